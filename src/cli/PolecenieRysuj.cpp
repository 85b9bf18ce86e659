// kelmor-cli rysuj: the network schematic and the pressure lines along
// routes written as PNG, SVG or PDF pictures, without a window.
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "app/KanalStderr.h"
#include "app/PlikiBezOkna.h"
#include "app/Przygotowanie.h"
#include "cli/Obliczanie.h"
#include "cli/Opcje.h"
#include "cli/Rysowanie.h"
#include "engine/Model.h"
#include "graphics/Obrazy.h"
#include "graphics/Schemat.h"
#include "graphics/Trasy.h"
#include "model/Liczby.h"
#include "model/Tekst.h"

namespace kelmor::cli {

namespace {

constexpr char kNazwa[] = "rysuj";
constexpr char kZaMalyFragment[] = "Za mały fragment";

void pomocRysuj() {
    std::printf(
        "Użycie: kelmor-cli rysuj DANE [OPCJE...] --schemat PLIK\n"
        "        kelmor-cli rysuj DANE [OPCJE...] --trasy PLIK [--trasa N]\n\n"
        "Wczytuje sieć z pliku DANE (*.gaz, *.gas, *.xml lub *.pro) i zapisuje schemat\n"
        "sieci albo linie ciśnień wzdłuż tras jako obraz. Rodzaj obrazu wynika z\n"
        "rozszerzenia pliku: .png, .svg albo .pdf. Rozkłady na schemacie i linie\n"
        "ciśnień wymagają obliczeń, które polecenie wykonuje; czarno-biały schemat\n"
        "sieci rysuje się bez obliczeń.\n\n"
        "Opcje:\n"
        "  --katalog PLIK.rur   katalog rur (zastępuje katalog zapisany w danych XML)\n"
        "  --metoda METODA      dokladna (domyślna), uniwersalna albo wzor:N (1..13)\n"
        "  --schemat PLIK       schemat sieci\n"
        "  --rozklad ROZKŁAD    rozkład na schemacie: cisnienia (nadciśnienia),\n"
        "                       predkosci albo strumienie; bez tej opcji schemat\n"
        "                       czarno-biały\n"
        "  --opisz-wezly        opis wszystkich węzłów\n"
        "  --opisz-odcinki      opis odcinków (średnica/długość i nazwa)\n"
        "  --numery             tylko numery odcinków (i strumienie po obliczeniach)\n"
        "  --okno XMIN,XMAX,YMIN,YMAX\n"
        "                       rysowany fragment planu (domyślnie cały zakres\n"
        "                       współrzędnych)\n"
        "  --trasy PLIK         linie ciśnień: w pliku PDF każda trasa na osobnej\n"
        "                       stronie, w obrazie PNG lub SVG trasa wskazana opcją\n"
        "                       --trasa\n"
        "  --trasa N            numer trasy na liście tras (od 1)\n"
        "  --rozmiar SZERxWYS   rozmiar obrazu w pikselach (domyślnie 1200x800)\n"
        "  --help               ten opis\n\n"
        "Kod wyjścia: 0 - obraz zapisany, 3 - nie uzyskano wymaganej dokładności\n"
        "obliczeń (obraz z wynikami orientacyjnymi), 1 - obliczenia przerwane lub\n"
        "niemożliwe, brak współrzędnych albo błąd zapisu, 2 - błędne wywołanie\n"
        "(także okno --okno nie szersze ani nie wyższe niż 5 jednostek: \"Za mały\n"
        "fragment\") albo nie można wczytać danych.\n");
}

bool czytajOkno(const std::string& t, OknoSchematu& o) {
    std::stringstream s(t);
    std::string czesc;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        if (!std::getline(s, czesc, ',')) return false;
        const auto n = naCalkowita(czesc);
        if (!n) return false;
        v[i] = *n;
    }
    if (std::getline(s, czesc, ',')) return false;
    o = {v[0], v[1], v[2], v[3]};
    return true;
}

bool czytajRozmiar(const std::string& t, QSize& r) {
    const auto x = t.find_first_of("xX");
    if (x == std::string::npos) return false;
    const auto w = naCalkowita(t.substr(0, x));
    const auto h = naCalkowita(t.substr(x + 1));
    if (!w || !h || *w < 50 || *h < 50 || *w > 20000 || *h > 20000) return false;
    r = QSize(*w, *h);
    return true;
}

}  // namespace

int polecenieRysuj(const Argumenty& wejscie) {
    Argumenty args;
    bool opiszWezly = false, opiszOdcinki = false, numery = false;
    for (const auto& a : wejscie) {
        if (a == "--opisz-wezly")
            opiszWezly = true;
        else if (a == "--opisz-odcinki")
            opiszOdcinki = true;
        else if (a == "--numery")
            numery = true;
        else
            args.push_back(a);
    }
    const RozbiorArgumentow r = rozbierz(args, {"--katalog", "--metoda", "--schemat", "--rozklad",
                                                "--okno", "--rozmiar", "--trasy", "--trasa"});
    if (r.pomoc) {
        pomocRysuj();
        return kKodSukces;
    }
    if (!r.blad.empty()) return bladUzycia(kNazwa, r.blad);
    if (r.pozycyjne.empty())
        return bladUzycia(kNazwa, "brak pliku danych (zob. kelmor-cli rysuj --help)");
    if (r.pozycyjne.size() > 1) return bladUzycia(kNazwa, "nadmiarowy argument: " + r.pozycyjne[1]);
    auto opcja = [&r](const char* n) -> const std::string* {
        const auto it = r.opcje.find(n);
        return it == r.opcje.end() ? nullptr : &it->second;
    };
    const std::string* schemat = opcja("--schemat");
    const std::string* trasy = opcja("--trasy");
    if (!schemat && !trasy) return bladUzycia(kNazwa, "brak opcji --schemat PLIK ani --trasy PLIK");
    for (const std::string* plik : {schemat, trasy})
        if (plik && formatZNazwy(*plik) == FormatObrazu::Nieznany)
            return bladUzycia(kNazwa, "nieznany rodzaj obrazu: " + *plik + " (.png, .svg, .pdf)");
    OpcjeSchematu o;
    o.opiszWezly = opiszWezly;
    o.opiszOdcinki = opiszOdcinki;
    o.tylkoNumery = numery;
    if (const int kod = opcjaRozkladu(kNazwa, opcja("--rozklad"), o)) return kod;
    OknoSchematu okno;
    const bool maOkno = opcja("--okno") != nullptr;
    if (maOkno && !czytajOkno(*opcja("--okno"), okno))
        return bladUzycia(kNazwa, "błędne okno: " + *opcja("--okno") + " (XMIN,XMAX,YMIN,YMAX)");
    if (maOkno && zaMalyFragment(okno)) return bladUzycia(kNazwa, kZaMalyFragment);
    QSize rozmiar(1200, 800);
    if (const std::string* s = opcja("--rozmiar"); s && !czytajRozmiar(*s, rozmiar))
        return bladUzycia(kNazwa, "błędny rozmiar: " + *s + " (SZERxWYS, od 50 do 20000)");
    int numerTrasy = 0;
    if (const std::string* t = opcja("--trasa")) {
        const auto n = naCalkowita(*t);
        if (!n || *n < 1) return bladUzycia(kNazwa, "błędny numer trasy: " + *t);
        numerTrasy = *n;
    }
    if (trasy && !numerTrasy && formatZNazwy(*trasy) != FormatObrazu::Pdf)
        return bladUzycia(kNazwa, "obraz PNG lub SVG mieści jedną trasę: podaj --trasa N");
    OpcjeObliczenCli oo;
    if (const int kod = sprawdzOpcjeObliczen(kNazwa, r, oo)) return kod;

    KanalStderr kanal;
    Edytor ed(kanal);
    // Without a window no warning of the calculation waits; the report leaves
    // out the analysis list.
    KrokiPrzedWyjsciem kroki;
    kroki.policz = o.kolor || trasy;
    const int kod = wczytajPrzedWyjsciem(kNazwa, oo, ed, kroki);
    if (kod == kKodBladWejscia || kod == kKodPrzerwano) return kod;
    auto app = aplikacjaBezOkna(wiadomoscQt<kNazwa>);
    std::string blad;
    if (schemat) {
        if (!maOkno) {
            if (ed.ob.BrakWspolrzednych) {
                std::fprintf(stderr, "kelmor-cli rysuj: brak współrzędnych węzłów sieci\n");
                return kKodPrzerwano;
            }
            okno = oknoZZakresu(ed.ob.zakres);
        }
        ProgiKlas progi;
        if (const Wyniki* w = ed.ob.wyniki()) progi = w->progi;
        const bool ok = zapiszObraz(
            *schemat, rozmiar, 1,
            [&](QPainter& p, const QRect& obszar, int) {
                RysujSchemat(p, obszar, ed.ob, okno, progi, o, kanal);
            },
            blad);
        if (!ok) {
            std::fprintf(stderr, "kelmor-cli rysuj: %s\n", blad.c_str());
            return kKodPrzerwano;
        }
    }
    if (trasy) {
        const ModelSieci* m = modelSieci(ed.ob);
        if (!m) return kKodPrzerwano;
        WykresTras w;
        const std::vector<Ttrasa> lista = ListaTras(ed.ob, *m, w);
        if (lista.empty()) {
            std::fprintf(stderr, "kelmor-cli rysuj: sieć nie ma tras\n");
            return kKodPrzerwano;
        }
        if (numerTrasy > static_cast<int>(lista.size())) {
            return bladUzycia(kNazwa, "nie ma trasy nr " + std::to_string(numerTrasy) +
                                          " (tras: " + std::to_string(lista.size()) + ")");
        }
        const int strony = numerTrasy ? 1 : static_cast<int>(lista.size());
        const bool ok = zapiszObraz(
            *trasy, rozmiar, strony,
            [&](QPainter& p, const QRect& obszar, int strona) {
                const int i = numerTrasy ? numerTrasy - 1 : strona;
                RysujTrase(p, obszar, ed.ob, *m, lista[i], w, false, true, kanal);
            },
            blad);
        if (!ok) {
            std::fprintf(stderr, "kelmor-cli rysuj: %s\n", blad.c_str());
            return kKodPrzerwano;
        }
    }
    return kod;
}

}  // namespace kelmor::cli
