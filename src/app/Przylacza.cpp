#include "app/Przylacza.h"

#include <algorithm>
#include <cmath>

#include "app/EdycjaTabeli.h"
#include "model/Kolumny.h"
#include "model/Liczby.h"
#include "model/Walidacja.h"

namespace kelmor {

namespace {

std::string liczba8(double v) {
    return formatOgolny(v, 8);
}

std::string bezPrzecinka(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    return t;
}

}  // namespace

WierszPrzylacza EdycjaPrzylaczy::nowyWiersz() const {
    WierszPrzylacza w;
    const PoziomPrzylaczy& p = poziomy_.back();
    if (p.numer > 1 && u_.podpowiadanie[p.numer - 2]) w.nazwa = p.nazwaRodzica;
    w.mnoznik = liczba8(u_.DomyslnyMnoznik);
    return w;
}

void EdycjaPrzylaczy::wypelnij(PoziomPrzylaczy& p, const std::vector<TPrzylacze>& lista) {
    p.wiersze.clear();
    for (const TPrzylacze& x : lista)
        p.wiersze.push_back(
            {x.Nazwa, liczba8(x.Strumien), liczba8(x.Mnoznik), x.Podrzedne});  // deep copy
    p.wiersz = 1;
    p.kolumna = 1;
    if (p.wiersze.empty()) p.wiersze.push_back(nowyWiersz());
    przeliczSume();
}

bool EdycjaPrzylaczy::otworz() {
    const Podedytor pe = podedytorKolumny(e_, e_.siec.kolumna);
    if (pe != Podedytor::PrzylaczaOdcinka && pe != Podedytor::PrzylaczaWezla) return false;
    poziomy_.clear();
    kolumnaSieci_ = e_.siec.kolumna;
    wierszSieci_ = e_.siec.wiersz;
    PoziomPrzylaczy p;
    p.numer = 1;
    p.tytul = tytulPodedytora(e_, pe);
    p.naglowekNazwy = "Nazwa przyłącza";
    p.naglowekStrumienia = "Strumień";
    if (pe == Podedytor::PrzylaczaOdcinka) {
        p.przyciskWstaw = "&Wstaw sumę do odcinka";
        p.podpowiedzWstaw = "Sumuje i wstawia sumę do odcinka wymienionego w tytule";
    } else {
        p.przyciskWstaw = "&Wstaw sumę do węzła";
        p.podpowiedzWstaw = "Sumuje i wstawia sumę do węzła wymienionego w tytule";
    }
    poziomy_.push_back(std::move(p));
    static const std::vector<TPrzylacze> kPusta;
    const auto* lista = e_.ob.Grid.rekordTypu<ListaPrzylaczy>(kolumnaSieci_, wierszSieci_);
    wypelnij(poziomy_.back(), lista ? lista->pozycje : kPusta);
    return true;
}

bool EdycjaPrzylaczy::otworzNastepny() {
    if (poziomy_.empty() || poziomy_.size() >= 4) return false;
    const PoziomPrzylaczy& rodzic = poziomy_.back();
    if (rodzic.wiersz < 1 || rodzic.wiersz > static_cast<int>(rodzic.wiersze.size())) return false;
    const WierszPrzylacza& w = rodzic.wiersze[rodzic.wiersz - 1];
    PoziomPrzylaczy p;
    p.numer = rodzic.numer + 1;
    p.nazwaRodzica = w.nazwa;
    p.naglowekStrumienia = "Strumień ";
    switch (p.numer) {
        case 2:
            p.tytul = "Odgałęzienia przyłącza: " + w.nazwa + " (Drugi poziom rozgałęzień)";
            p.naglowekNazwy = "Nazwa odgałęzienia";
            p.przyciskWstaw = "&Wstaw sumę do przyłącza";
            p.podpowiedzWstaw = "Sumuje i wstawia do przyłącza wymienionego w tytule";
            break;
        case 3:
            p.tytul = "Odgałęzienia od: " + w.nazwa + " (Trzeci poziom rozgałęzień)";
            p.naglowekNazwy = "Nazwa odgałęzienia";
            p.przyciskWstaw = "&Wstaw sumę do odgałęzienia";
            p.podpowiedzWstaw = "Sumuje i wstawia do odgałęzienia wymienionego w tytule";
            break;
        default:
            p.tytul = "Liczniki przyłączone do: " + w.nazwa + " (Czwarty poziom rozgałęzień)";
            p.naglowekNazwy = "Identyfikator licznika (nr mieszkania, nazwisko)";
            p.przyciskWstaw = "&Wstaw sumę do odgałęzienia";
            p.podpowiedzWstaw = "Sumuje i wstawia do odgałęzienia wymienionego w tytule";
            break;
    }
    const std::vector<TPrzylacze> lista = w.podrzedne;  // copy: the push may move the parent
    poziomy_.push_back(std::move(p));
    wypelnij(poziomy_.back(), lista);
    return true;
}

std::string EdycjaPrzylaczy::wpisz(int kol, int wiersz, const std::string& tekst) {
    if (poziomy_.empty()) return tekst;
    PoziomPrzylaczy& p = poziom();
    if (wiersz < 1 || wiersz > static_cast<int>(p.wiersze.size())) return tekst;
    WierszPrzylacza& w = p.wiersze[wiersz - 1];
    std::string t = tekst;
    // Typing is an edit of the data, even if "Anuluj zmiany" drops it later.
    e_.ob.oznaczZmianeDanych();
    switch (kol) {
        case 1:
            w.nazwa = t;
            break;
        case 2:
            w.strumien = t = bezPrzecinka(t);
            przeliczSume();
            break;
        case 3: {
            w.mnoznik = t = bezPrzecinka(t);
            double m = u_.DomyslnyMnoznik;
            if (parsujRzeczywista(e_.kanal, t, m)) u_.DomyslnyMnoznik = m;
            przeliczSume();
            break;
        }
        default:
            break;
    }
    return t;
}

void EdycjaPrzylaczy::przejdz(int kol, int wiersz) {
    if (poziomy_.empty()) return;
    PoziomPrzylaczy& p = poziom();
    if (wiersz >= 1 && wiersz <= static_cast<int>(p.wiersze.size())) p.wiersz = wiersz;
    if (kol >= 0 && kol <= 3) p.kolumna = kol;
}

double EdycjaPrzylaczy::przeliczSume() {
    if (poziomy_.empty()) return 0;
    PoziomPrzylaczy& p = poziom();
    double s = 0;
    for (const WierszPrzylacza& w : p.wiersze) {
        double q = 0, m = 0;
        const bool okQ = parsujRzeczywista(e_.kanal, w.strumien, q);
        const bool okM = parsujRzeczywista(e_.kanal, w.mnoznik, m);
        if (okQ && okM) s += q * m;
    }
    p.sumaTekst = liczba8(s);
    return s;
}

void EdycjaPrzylaczy::wstawNaKoniec() {
    if (poziomy_.empty()) return;
    PoziomPrzylaczy& p = poziom();
    p.wiersze.push_back(nowyWiersz());
    p.wiersz = static_cast<int>(p.wiersze.size());
    p.kolumna = 1;
}

void EdycjaPrzylaczy::wstawMiedzy() {
    if (poziomy_.empty()) return;
    PoziomPrzylaczy& p = poziom();
    const int r = std::clamp(p.wiersz, 1, static_cast<int>(p.wiersze.size()));
    p.wiersze.insert(p.wiersze.begin() + (r - 1), nowyWiersz());
    p.wiersz = r;
    p.kolumna = 1;
}

bool EdycjaPrzylaczy::kasujWiersz() {
    if (poziomy_.empty()) return false;
    PoziomPrzylaczy& p = poziom();
    const int r = p.wiersz;
    if (!e_.kanal.pytanie("Czy skasować wiersz nr " + std::to_string(r) + " ?")) return false;
    if (p.wiersze.size() <= 1) {
        p.wiersze.assign(1, WierszPrzylacza{});
        p.wiersze[0].mnoznik = liczba8(u_.DomyslnyMnoznik);
        p.wiersz = 1;
    } else {
        p.wiersze.erase(p.wiersze.begin() + (r - 1));
        if (r > static_cast<int>(p.wiersze.size())) p.wiersz = static_cast<int>(p.wiersze.size());
    }
    przeliczSume();
    return true;
}

bool EdycjaPrzylaczy::kasujWszystkie() {
    if (poziomy_.empty()) return false;
    PoziomPrzylaczy& p = poziom();
    const char* pytanie = p.numer == 1 ? "Czy skasować wszystkie przylącza?"
                                       : "Czy skasować wszystkie odgalęzienia ?";
    if (!e_.kanal.pytanie(pytanie)) return false;
    p.wiersze.assign(1, WierszPrzylacza{});
    p.wiersze[0].mnoznik = liczba8(u_.DomyslnyMnoznik);
    p.wiersz = 1;
    p.kolumna = 1;
    p.sumaTekst = "0";
    return true;
}

void EdycjaPrzylaczy::przeniesWiersz(int z, int na) {
    if (poziomy_.empty()) return;
    PoziomPrzylaczy& p = poziom();
    const int n = static_cast<int>(p.wiersze.size());
    if (z < 1 || z > n || na < 1 || na > n || z == na) return;
    auto it = p.wiersze.begin();
    if (z < na)
        std::rotate(it + (z - 1), it + z, it + na);
    else
        std::rotate(it + (na - 1), it + (z - 1), it + z);
    p.wiersz = na;
}

std::vector<TPrzylacze> EdycjaPrzylaczy::budujListe(double& suma, KanalKomunikatow& k) {
    const PoziomPrzylaczy& p = poziom();
    std::vector<TPrzylacze> lista;
    int lp = 0;
    for (const WierszPrzylacza& w : p.wiersze) {
        TPrzylacze x;
        x.Nazwa = w.nazwa;
        x.Strumien = 0;
        x.Mnoznik = 0;
        parsujRzeczywista(k, w.strumien, x.Strumien);
        parsujRzeczywista(k, w.mnoznik, x.Mnoznik);
        x.Lp = ++lp;
        if (p.numer < 4) x.Podrzedne = w.podrzedne;
        lista.push_back(std::move(x));
    }
    suma = wartoscPoziomu(lista);
    return lista;
}

std::string EdycjaPrzylaczy::pytanieWstaw() {
    if (poziomy_.empty()) return {};
    double s = 0;
    budujListe(s, e_.kanal);
    if (s == 0) return {};
    const PoziomPrzylaczy& p = poziom();
    const std::string T =
        p.numer == 1 ? e_.ob.Grid.tekst(kolumnaSieci_, wierszSieci_)
                     : poziom(p.numer - 1).wiersze[poziom(p.numer - 1).wiersz - 1].strumien;
    double B = 0;
    parsujRzeczywista(e_.kanal, T, B);
    if (B == 0 || std::fabs(B - s) < std::fabs(s) * 0.000001) return {};
    const char* zastapic = p.numer <= 2 ? "Czy zastąpić" : "Czy zastąpic";
    return std::string(zastapic) + " poprzednią liczbę " + T + " sumą poborów " + liczba8(s) + " ?";
}

bool EdycjaPrzylaczy::wstaw(OdpowiedzWstaw odp) {
    if (poziomy_.empty()) return true;
    if (odp == OdpowiedzWstaw::Anuluj) return false;
    // The faulty cells were reported when the question was prepared.
    KanalCichy cicho;
    double s = 0;
    std::vector<TPrzylacze> lista = budujListe(s, cicho);
    const int numer = poziom().numer;
    if (numer == 1) {
        Tabela& g = e_.ob.Grid;
        if (s == 0) {
            // A zero sum only detaches the hierarchy; the number stays.
            if (g.rekord(kolumnaSieci_, wierszSieci_)) {
                g.ustawRekord(kolumnaSieci_, wierszSieci_, nullptr);
                e_.ob.oznaczZmianeDanych(kolumnaSieci_);
            }
        } else if (odp == OdpowiedzWstaw::Tak) {
            auto nowa = std::make_unique<ListaPrzylaczy>();
            nowa->pozycje = std::move(lista);
            g.ustawRekord(kolumnaSieci_, wierszSieci_, std::move(nowa));
            g.ustawTekst(kolumnaSieci_, wierszSieci_, liczba8(s));
            e_.ob.oznaczZmianeDanych(kolumnaSieci_);
        }
        e_.okno.fokus = TabelaEdytora::Siec.kontrolka;
        poziomy_.pop_back();
        return true;
    }
    PoziomPrzylaczy& rodzic = poziom(numer - 1);
    WierszPrzylacza& w = rodzic.wiersze[rodzic.wiersz - 1];
    if (s == 0) {
        w.podrzedne.clear();
    } else if (odp == OdpowiedzWstaw::Tak) {
        w.podrzedne = std::move(lista);
        w.strumien = liczba8(s);
        w.mnoznik = "1";
    }
    poziomy_.pop_back();
    przeliczSume();
    return true;
}

void EdycjaPrzylaczy::anuluj() {
    if (poziomy_.empty()) return;
    if (poziomy_.size() == 1) e_.okno.fokus = TabelaEdytora::Siec.kontrolka;
    poziomy_.pop_back();
}

}  // namespace kelmor
