// kelmor-cli drukuj: the printouts of a network written as PDF files
// without a window: the report of the calculation, the working printout of
// the data, the pipe summary, the schematic page and the pressure-line pages.
#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/KanalStderr.h"
#include "cli/Obliczanie.h"
#include "cli/Rysowanie.h"
#include "engine/Model.h"
#include "model/Liczby.h"
#include "printing/Strony.h"
#include "printing/Wydruki.h"

namespace kelmor::cli {

namespace {

constexpr char kNazwa[] = "drukuj";

void pomocDrukuj() {
    std::printf(
        "Użycie: kelmor-cli drukuj DANE [OPCJE...] WYDRUK PLIK.pdf [--poziomo]\n\n"
        "Wczytuje sieć z pliku DANE (*.gaz, *.gas, *.xml lub *.pro), wykonuje obliczenia,\n"
        "gdy wydruk ich wymaga, i zapisuje wydruk jako plik PDF (arkusz A4, tytuł\n"
        "dokumentu = nazwa obiektu).\n\n"
        "Wydruk (jeden z):\n"
        "  --raport PLIK.pdf     tabela danych i wyników obliczeń\n"
        "      --legenda         z objaśnieniem skrótów i symboli\n"
        "      --opory           z danymi oporów miejscowych odcinków\n"
        "      --przylacza       z opisem przyłączy do odcinków i węzłów\n"
        "  --dane PLIK.pdf       roboczy wydruk danych (bez obliczeń)\n"
        "  --zestawienie PLIK.pdf\n"
        "                        zestawienie rur według średnic, długość i pojemność sieci\n"
        "  --schemat PLIK.pdf    schemat sieci (strona pozioma)\n"
        "      --rozklad ROZKŁAD cisnienia, predkosci albo strumienie (schemat barwny)\n"
        "      --opisz-wezly     opis wszystkich węzłów\n"
        "      --opisz-odcinki   opis odcinków\n"
        "  --trasy PLIK.pdf      linie ciśnień wszystkich tras\n"
        "      --na-stronie N    liczba tras na stronie, 1..10 (domyślnie 1)\n\n"
        "Opcje:\n"
        "  --katalog PLIK.rur    katalog rur (zastępuje katalog zapisany w danych XML)\n"
        "  --metoda METODA       dokladna (domyślna), uniwersalna albo wzor:N (1..13)\n"
        "  --poziomo             strony poziome (raport, dane, zestawienie)\n"
        "  --help                ten opis\n\n"
        "Kod wyjścia: 0 - wydruk zapisany, 3 - nie uzyskano wymaganej dokładności\n"
        "obliczeń (wydruk z wynikami orientacyjnymi), 1 - obliczenia przerwane lub\n"
        "niemożliwe albo błąd zapisu, 2 - błędne wywołanie albo nie można wczytać danych.\n");
}

std::unique_ptr<QPdfWriter> pdf(const std::string& plik, const std::string& tytul, bool poziomo) {
    auto w = std::make_unique<QPdfWriter>(QString::fromStdString(plik));
    w->setTitle(QString::fromStdString(tytul));
    w->setCreator("KELMOR");
    w->setResolution(600);
    w->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                 poziomo ? QPageLayout::Landscape : QPageLayout::Portrait,
                                 QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    return w;
}

}  // namespace

int polecenieDrukuj(const Argumenty& wejscie) {
    Argumenty args;
    bool legenda = false, opory = false, przylacza = false, poziomo = false;
    bool opiszWezly = false, opiszOdcinki = false;
    for (const auto& a : wejscie) {
        if (a == "--legenda")
            legenda = true;
        else if (a == "--opory")
            opory = true;
        else if (a == "--przylacza")
            przylacza = true;
        else if (a == "--poziomo")
            poziomo = true;
        else if (a == "--opisz-wezly")
            opiszWezly = true;
        else if (a == "--opisz-odcinki")
            opiszOdcinki = true;
        else
            args.push_back(a);
    }
    const RozbiorArgumentow r =
        rozbierz(args, {"--katalog", "--metoda", "--raport", "--dane", "--zestawienie", "--schemat",
                        "--rozklad", "--trasy", "--na-stronie"});
    if (r.pomoc) {
        pomocDrukuj();
        return kKodSukces;
    }
    if (!r.blad.empty()) return bladUzycia(kNazwa, r.blad);
    auto opcja = [&r](const char* n) -> const std::string* {
        const auto it = r.opcje.find(n);
        return it == r.opcje.end() ? nullptr : &it->second;
    };
    const char* rodzaje[] = {"--raport", "--dane", "--zestawienie", "--schemat", "--trasy"};
    const char* wybrany = nullptr;
    for (const char* n : rodzaje) {
        if (!opcja(n)) continue;
        if (wybrany)
            return bladUzycia(kNazwa, "jeden wydruk naraz: " + std::string(wybrany) + " albo " + n);
        wybrany = n;
    }
    if (!wybrany)
        return bladUzycia(kNazwa,
                          "brak wydruku: --raport, --dane, --zestawienie, --schemat albo --trasy");
    const std::string plik = *opcja(wybrany);
    const std::string rodzaj = wybrany;
    OpcjeSchematu os;
    os.opiszWezly = opiszWezly;
    os.opiszOdcinki = opiszOdcinki;
    if (const int kod = opcjaRozkladu(kNazwa, opcja("--rozklad"), os)) return kod;
    int naStronie = 1;
    if (const std::string* n = opcja("--na-stronie")) {
        const auto v = naCalkowita(*n);
        if (!v || *v < 1 || *v > 10)
            return bladUzycia(kNazwa, "błędna liczba tras na stronie: " + *n + " (1..10)");
        naStronie = *v;
    }
    OpcjeObliczenCli o;
    if (const int kod = sprawdzOpcjeObliczen(kNazwa, r, o)) return kod;

    KanalStderr kanal;
    Edytor ed(kanal);
    const bool obliczenia = rodzaj != "--dane" && (rodzaj != "--schemat" || os.kolor);
    KrokiPrzedWyjsciem kroki;
    kroki.przygotuj = rodzaj != "--dane";
    kroki.policz = obliczenia;
    kroki.wsadowy = false;
    kroki.analiza = true;
    const int kod = wczytajPrzedWyjsciem(kNazwa, o, ed, kroki);
    if (kod == kKodBladWejscia || kod == kKodPrzerwano) return kod;
    auto app = aplikacjaBezOkna(wiadomoscQt<kNazwa>);
    const Obiekt& ob = ed.ob;
    auto urz = pdf(plik, ob.parametry.Tytul, poziomo);
    bool ok = false;
    if (rodzaj == "--raport") {
        OpcjeRaportu op;
        op.CheckLegenda = legenda;
        op.CheckOporyM = opory;
        op.CheckPrzylacza = przylacza;
        ok = DrukujTabeleWynikow(*urz, ob, o.dane, op, kanal);
    } else if (rodzaj == "--dane") {
        ok = DrukujDaneWejsciowe(*urz, ob, o.dane, kanal);
    } else if (rodzaj == "--zestawienie") {
        ok = DrukujZestawienieRur(*urz, ob, kanal);
    } else if (rodzaj == "--schemat") {
        if (ob.BrakWspolrzednych) {
            std::fprintf(stderr, "kelmor-cli drukuj: brak współrzędnych węzłów sieci\n");
            return kKodPrzerwano;
        }
        ProgiKlas progi;
        if (const Wyniki* w = ob.wyniki()) progi = w->progi;
        ok = DrukujSchemat(*urz, ob, oknoZZakresu(ob.zakres), progi, os, kanal);
    } else {
        const ModelSieci* m = modelSieci(ob);
        if (!m) return kKodPrzerwano;
        WykresTras w;
        const std::vector<Ttrasa> lista = ListaTras(ob, *m, w);
        if (lista.empty()) {
            std::fprintf(stderr, "kelmor-cli drukuj: sieć nie ma tras\n");
            return kKodPrzerwano;
        }
        ok = DrukujLinieCisnien(*urz, ob, *m, lista, w, naStronie, kanal);
    }
    urz.reset();
    if (!ok) {
        std::fprintf(stderr, "kelmor-cli drukuj: nie można zapisać wydruku w pliku %s\n",
                     plik.c_str());
        return kKodPrzerwano;
    }
    return kod;
}

}  // namespace kelmor::cli
