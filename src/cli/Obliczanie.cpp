#include "cli/Obliczanie.h"

#include <cstdio>
#include <cstdlib>

#include "app/KanalStderr.h"
#include "model/Liczby.h"
#include "model/Tekst.h"

namespace kelmor::cli {

std::optional<Wzory> metodaZTekstu(const std::string& tekst) {
    if (tekst == "dokladna" || tekst == "dokładna") return Wzory{0, -1};
    if (tekst == "uniwersalna") return Wzory{1, -1};
    if (tekst.rfind("wzor:", 0) == 0 || tekst.rfind("wzór:", 0) == 0) {
        const auto n = naCalkowita(tekst.substr(tekst.find(':') + 1));
        if (n && *n >= 1 && *n <= 13) return Wzory{2, *n - 1};
    }
    return std::nullopt;
}

int sprawdzOpcjeObliczen(const char* polecenie, const RozbiorArgumentow& r, OpcjeObliczenCli& o) {
    if (r.pozycyjne.empty())
        return bladUzycia(
            polecenie, std::string("brak pliku danych (zob. kelmor-cli ") + polecenie + " --help)");
    if (r.pozycyjne.size() > 1)
        return bladUzycia(polecenie, "nadmiarowy argument: " + r.pozycyjne[1]);
    if (const auto it = r.opcje.find("--metoda"); it != r.opcje.end()) {
        o.metoda = metodaZTekstu(it->second);
        if (!o.metoda)
            return bladUzycia(polecenie, "nieznana metoda: " + it->second +
                                             " (dokladna, uniwersalna, wzor:1..13)");
    }
    if (const auto it = r.opcje.find("--mnoznik"); it != r.opcje.end()) {
        o.mnoznik = naLiczbe(przecinekNaKropke(it->second));
        if (!o.mnoznik) return bladUzycia(polecenie, "błędna wartość mnożnika: " + it->second);
    }
    o.dane = r.pozycyjne[0];
    o.rodzaj = rodzajPliku(o.dane);
    if (o.rodzaj != RodzajPliku::Gaz && o.rodzaj != RodzajPliku::Xml &&
        o.rodzaj != RodzajPliku::Pro)
        return bladUzycia(
            polecenie, "nieznany rodzaj pliku danych: " + o.dane + " (*.gaz, *.gas, *.xml, *.pro)");
    if (!plikIstnieje(o.dane)) return bladUzycia(polecenie, "nie ma pliku " + o.dane);
    if (const auto it = r.opcje.find("--katalog"); it != r.opcje.end()) {
        o.katalog = it->second;
        if (!plikIstnieje(*o.katalog)) return bladUzycia(polecenie, "nie ma pliku " + *o.katalog);
    }
    return kKodSukces;
}

bool wczytajDoObliczen(const char* polecenie, const OpcjeObliczenCli& o, Edytor& ed) {
    // Test seam, not an option: a lower pass limit reaches the approximate
    // outcome on a small network.
    if (const char* v = std::getenv("KELMOR_MAKS_PRZEBIEGOW"))
        if (const auto n = naCalkowita(v); n && *n >= 1) ed.maksPrzebiegow = *n;
    if (!czytajDane(ed, o.dane, o.rodzaj)) {
        bladUzycia(polecenie, "nie można wczytać danych z pliku " + o.dane);
        return false;
    }
    if (o.katalog && !czytajKatalog(ed, *o.katalog)) {
        bladUzycia(polecenie, "nie można wczytać katalogu rur " + *o.katalog);
        return false;
    }
    if (o.metoda) ed.ob.parametry.wzory = *o.metoda;
    if (o.mnoznik) ed.ob.parametry.mnoznik = *o.mnoznik;
    ustawOpisMetody(ed);
    return true;
}

std::optional<RodzajWyniku> wczytajIPolicz(const char* polecenie, const OpcjeObliczenCli& o,
                                           Edytor& ed) {
    if (!wczytajDoObliczen(polecenie, o, ed)) return std::nullopt;
    przygotujObliczenia(ed);
    return wykonajObliczenia(ed, false);
}

namespace {

void wypiszRaport(const Obiekt& ob, bool analiza) {
    auto wypisz = [](const std::string& linia) {
        if (!linia.empty()) std::fprintf(stderr, "%s\n", KanalStderr::jednaLinia(linia).c_str());
    };
    if (analiza)
        for (const auto& l : ob.ListBoxAnalizaDanych) wypisz(l);
    for (const auto& l : ob.ListBoxWyni) wypisz(l);
    wypisz(ob.LaRaport1);
    wypisz(ob.LaRaport2);
}

}  // namespace

void wypiszRaport(const Obiekt& ob) {
    wypiszRaport(ob, true);
}

int wczytajPrzedWyjsciem(const char* polecenie, const OpcjeObliczenCli& o, Edytor& ed,
                         const KrokiPrzedWyjsciem& kroki) {
    if (!wczytajDoObliczen(polecenie, o, ed)) return kKodBladWejscia;
    if (kroki.przygotuj) przygotujObliczenia(ed);
    if (!kroki.policz) return kKodSukces;
    const RodzajWyniku wynik = wykonajObliczenia(ed, kroki.wsadowy);
    wypiszRaport(ed.ob, kroki.analiza);
    return kodWyniku(wynik);
}

int kodWyniku(RodzajWyniku w) {
    switch (w) {
        case RodzajWyniku::Koniec:
            return kKodSukces;
        case RodzajWyniku::NieDokladne:
            return kKodNiedokladne;
        default:
            return kKodPrzerwano;
    }
}

}  // namespace kelmor::cli
