#include "model/Walidacja.h"

#include <algorithm>
#include <unordered_map>

#include "model/Liczby.h"
#include "model/Tekst.h"

namespace kelmor {

bool parsujRzeczywista(KanalKomunikatow& k, std::string_view tekst, double& cel) {
    if (auto v = naLiczbeLubZero(tekst, {.kreskaToZero = true})) {
        cel = *v;
        return true;
    }
    k.informacja("Błąd w zapisie liczby: " + std::string(tekst));
    return false;
}

bool parsujCalkowita(KanalKomunikatow& k, std::string_view tekst, int& cel) {
    if (auto v = naCalkowitaLubZero(tekst, {.kreskaToZero = true})) {
        cel = *v;
        return true;
    }
    k.informacja("Błąd w zapisie liczby całkowitej: " + std::string(tekst));
    return false;
}

bool parsujHandel(std::string_view tekst) {
    return przytnij(tekst) == "jest";
}

std::string parsujNazwe(KanalKomunikatow& k, std::string_view tekst) {
    const std::string t = przytnij(tekst);
    if (liczbaZnakow(t) > DlugoscNazwy) {
        k.informacja("Przekroczenie maksymalnej długości nazwy (do " +
                     std::to_string(DlugoscNazwy) + " znaków): " + t);
        return pierwszeZnaki(t, DlugoscNazwy);
    }
    return t;
}

namespace {

bool pusty(const Tabela& t, int k, int w) {
    return przytnij(t.tekst(k, w)).empty();
}
bool zaDluga(const Tabela& t, int k, int w) {
    return liczbaZnakow(przytnij(t.tekst(k, w))) > DlugoscNazwy;
}
bool rzeczywista(const Tabela& t, int k, int w) {
    return naLiczbe(t.tekst(k, w)).has_value();
}
bool calkowita(const Tabela& t, int k, int w) {
    return naCalkowita(przytnij(t.tekst(k, w))).has_value();
}
bool numerOdcinka(const Tabela& t, int w) {
    const auto v = naCalkowita(przytnij(t.tekst(kol::NumerOdcinka, w)));
    return v && *v >= NajmniejszyNumerOdcinka && *v <= NajwiekszyNumerOdcinka;
}

void blad(StanWiersza& s, int k) {
    s.rodzaj = StanWiersza::Blad;
    s.kolumna = k;
}

// ---- The network table

void sprawdzKomorkiSieci(const Tabela& t, int w, StanWiersza& s) {
    const int ostatnia = std::min(t.liczbaKolumn() - 1, kol::IleOpo);
    for (int k = 1; k <= ostatnia; ++k) {
        switch (typKolumnySieci(k)) {
            case TypKolumny::Calkowita:
                if (!calkowita(t, k, w)) return blad(s, k);
                if (k == kol::NumerOdcinka && !numerOdcinka(t, w)) {
                    s.pozaZakresem = true;
                    return blad(s, k);
                }
                break;
            case TypKolumny::Rzeczywista:
                if (!rzeczywista(t, k, w)) return blad(s, k);
                break;
            case TypKolumny::Nazwa:
                if (zaDluga(t, k, w)) blad(s, k);
                break;
            case TypKolumny::Tekst:
                break;
        }
    }
}

std::string komunikatSieci(const StanWiersza& s, int w, const std::string& cell) {
    const std::string wiersz = std::to_string(w);
    if (s.pozaZakresem)
        return "Numer odcinka spoza zakresu 1..9999 w wierszu " + wiersz +
               " Tabeli Opisu Sieci: " + cell;
    if (typKolumnySieci(s.kolumna) == TypKolumny::Nazwa)
        return "Za długa nazwa węzła lub za długi symbol średnicy nominalnej (tylko do 16 "
               "znaków!) w wierszu " +
               wiersz + " Tabeli Opisu Sieci: " + cell;
    if (typKolumnySieci(s.kolumna) == TypKolumny::Calkowita)
        return "Błąd liczby całkowitej w wierszu " + wiersz + " Tabeli Opisu Sieci: " + cell;
    return "Błąd liczby w wierszu " + wiersz + " Tabeli Opisu Sieci:" + cell;
}

// ---- The sources table

void sprawdzKomorkiZrodel(const Tabela& t, int w, StanWiersza& s) {
    if (zaDluga(t, kol::NazwaZrodla, w)) blad(s, kol::NazwaZrodla);
    if (!rzeczywista(t, kol::Pzrodla, w)) blad(s, kol::Pzrodla);
    if (!rzeczywista(t, kol::RzednaTeZrodla, w)) blad(s, kol::RzednaTeZrodla);
    if (!calkowita(t, kol::Xzrodla, w)) blad(s, kol::Xzrodla);
    if (!calkowita(t, kol::Yzrodla, w)) blad(s, kol::Yzrodla);
}

std::string komunikatZrodel(const StanWiersza& s, int w, const std::string& cell) {
    const std::string wiersz = std::to_string(w);
    if (s.kolumna == kol::NazwaZrodla)
        return "Za długa nazwa węzła (tylko do 16 znaków) w wierszu: " + wiersz +
               " w tabeli źródeł " + cell;
    if (s.kolumna == kol::Pzrodla || s.kolumna == kol::RzednaTeZrodla)
        return "Błąd liczby w wierszu " + wiersz + " tabeli źródeł: " + cell;
    return "Błąd liczby całkowitej w wierszu " + wiersz + " tabeli źródeł: " + cell;
}

// A source's elevation and coordinates go into the start-node records of the
// rows that start at it.
void przeniesDaneZrodla(Obiekt& ob, int wz) {
    const Tabela& z = ob.ZrodlaGrid;
    const std::string nazwa = nazwaWezla(z.tekst(kol::NazwaZrodla, wz));
    const double rzedna = naLiczbe(z.tekst(kol::RzednaTeZrodla, wz)).value_or(0);
    const int x = naCalkowita(przytnij(z.tekst(kol::Xzrodla, wz))).value_or(0);
    const int y = naCalkowita(przytnij(z.tekst(kol::Yzrodla, wz))).value_or(0);
    for (int w = 1; w < ob.Grid.liczbaWierszy(); ++w) {
        auto* r = ob.Grid.rekordTypu<TdaneNWP>(kol::WezelPocz, w);
        if (!r || nazwaWezla(ob.Grid.tekst(kol::WezelPocz, w)) != nazwa) continue;
        r->rzedna = rzedna;
        r->X = x;
        r->Y = y;
    }
}

// ---- The pipe catalogue

void sprawdzKomorkiKatalogu(const Tabela& t, int w, StanWiersza& s) {
    if (zaDluga(t, kol::Dn, w)) blad(s, kol::Dn);
    if (!rzeczywista(t, kol::Dzew, w)) blad(s, kol::Dzew);
    if (!rzeczywista(t, kol::Gru, w)) blad(s, kol::Gru);
}

std::string komunikatKatalogu(const StanWiersza& s, int w, const std::string& cell) {
    const std::string wiersz = std::to_string(w);
    if (s.kolumna == kol::Dn)
        return "Za długi symbol średnicy nominalnej (tylko do 16 znaków!) w wierszu " + wiersz +
               " w katalogu rur: " + cell;
    return "Błąd liczby w wierszu " + wiersz + " katalogu rur: " + cell;
}

}  // namespace

const OpisTabeli OpisTabeli::Siec = {
    .tabela = &Obiekt::Grid,
    .liczbaWierszy = &Obiekt::liczbaOdcinkow,
    .blad = &Obiekt::bladGrid,
    .kluczowe = kol::DlugoscMetry,
    .opcjonalna = kol::NazwaOdcinka,
    .miejsce = " w tabeli opisu sieci",
    .sprawdzKomorki = sprawdzKomorkiSieci,
    .komunikatBledu = komunikatSieci,
    .poDobrymWierszu = nullptr,
};

const OpisTabeli OpisTabeli::Zrodla = {
    .tabela = &Obiekt::ZrodlaGrid,
    .liczbaWierszy = &Obiekt::liczbaZrodel,
    .blad = &Obiekt::bladZrodel,
    .kluczowe = kol::Pzrodla,
    .opcjonalna = 0,
    .miejsce = " w tabeli źródeł",
    .sprawdzKomorki = sprawdzKomorkiZrodel,
    .komunikatBledu = komunikatZrodel,
    .poDobrymWierszu = przeniesDaneZrodla,
};

const OpisTabeli OpisTabeli::Katalog = {
    .tabela = &Obiekt::RurGrid,
    .liczbaWierszy = &Obiekt::liczbaRur,
    .blad = &Obiekt::bladRur,
    .kluczowe = kol::Gru,
    .opcjonalna = 0,
    .miejsce = " w katalogu rur",
    .sprawdzKomorki = sprawdzKomorkiKatalogu,
    .komunikatBledu = komunikatKatalogu,
    .poDobrymWierszu = nullptr,
};

StanWiersza sprawdzWiersz(const OpisTabeli& opis, const Tabela& t, int w) {
    int puste = 0;
    for (int k = 1; k <= opis.kluczowe; ++k)
        if (k != opis.opcjonalna && pusty(t, k, w)) ++puste;
    const int wymagane = opis.kluczowe - (opis.opcjonalna > 0 ? 1 : 0);
    StanWiersza s;
    if (puste == wymagane)
        s.rodzaj = StanWiersza::Pusty;
    else if (puste > 0)
        s.rodzaj = StanWiersza::Niepelny;
    else
        opis.sprawdzKomorki(t, w, s);
    return s;
}

void walidujTabele(Obiekt& ob, const OpisTabeli& opis, KanalKomunikatow& k) {
    Tabela& t = opis.tab(ob);
    bool blad = false;
    bool koniec = false;
    for (int w = 1; w < t.liczbaWierszy() && !koniec;) {
        const StanWiersza s = sprawdzWiersz(opis, t, w);
        switch (s.rodzaj) {
            case StanWiersza::Pusty:
                if (t.liczbaWierszy() == 2) {
                    koniec = true;  // the only data row stays, the count is 0
                    break;
                }
                t.usunWiersz(w);
                continue;
            case StanWiersza::Niepelny:
                ob.ListBoxAnalizaDanych.push_back("Wiersz " + std::to_string(w) + opis.miejsce +
                                                  " nie został cały wypełniony.");
                blad = true;
                break;
            case StanWiersza::Blad:
                k.informacja(opis.komunikatBledu(s, w, t.tekst(s.kolumna, w)));
                blad = true;
                break;
            case StanWiersza::Dobry:
                if (opis.poDobrymWierszu && !blad) opis.poDobrymWierszu(ob, w);
                break;
        }
        ++w;
    }
    ob.*opis.liczbaWierszy = koniec ? 0 : t.liczbaWierszy() - 1;
    ob.*opis.blad = blad;
}

void walidujTabele(Obiekt& ob, KanalKomunikatow& k) {
    for (const OpisTabeli* o : {&OpisTabeli::Siec, &OpisTabeli::Zrodla, &OpisTabeli::Katalog})
        walidujTabele(ob, *o, k);
    if (ob.liczbaZrodel == 0 && ob.liczbaOdcinkow >= 1)
        ob.ListBoxAnalizaDanych.push_back("Brak opisu źródeł");
}

namespace {

// First row (in row order) ending at each node name.
std::unordered_map<std::string, int> pierwszeKonce(const Tabela& g) {
    std::unordered_map<std::string, int> m;
    m.reserve(static_cast<std::size_t>(g.liczbaWierszy()) * 2);
    for (int e = 1; e < g.liczbaWierszy(); ++e)
        m.emplace(nazwaWezla(g.tekst(kol::WezelKonc, e)), e);
    return m;
}

// The start-node values of row r: from the first row ending at its start
// node or, with `zrodla`, from the source of that name.
void odswiezRekord(const Obiekt& ob, int r, const std::unordered_map<std::string, int>& konce,
                   const std::unordered_map<std::string, int>* zrodla, TdaneNWP& nwp) {
    const Tabela& g = ob.Grid;
    const std::string s = nazwaWezla(g.tekst(kol::WezelPocz, r));
    if (auto it = konce.find(s); it != konce.end()) {
        const int e = it->second;
        nwp.niepodlaczony = 0;
        nwp.pobor = naLiczbe(g.tekst(kol::PoborWez, e)).value_or(0);
        nwp.X = naCalkowita(przytnij(g.tekst(kol::X, e))).value_or(0);
        nwp.Y = naCalkowita(przytnij(g.tekst(kol::Y, e))).value_or(0);
        nwp.rzedna = naLiczbe(g.tekst(kol::RzednaTe, e)).value_or(0);
        if (auto* nwk = g.rekordTypu<TdodatkoweDaneNWK>(kol::WezelKonc, e)) {
            nwp.dokladneX = nwk->dokladneX;
            nwp.dokladneY = nwk->dokladneY;
        } else {
            nwp.dokladneX = naLiczbe(g.tekst(kol::X, e)).value_or(0);
            nwp.dokladneY = naLiczbe(g.tekst(kol::Y, e)).value_or(0);
        }
    } else if (zrodla) {
        if (auto iz = zrodla->find(s); iz != zrodla->end()) {
            const Tabela& z = ob.ZrodlaGrid;
            const int wz = iz->second;
            nwp.niepodlaczony = 0;
            nwp.pobor = 0;
            nwp.X = naCalkowita(przytnij(z.tekst(kol::Xzrodla, wz))).value_or(0);
            nwp.Y = naCalkowita(przytnij(z.tekst(kol::Yzrodla, wz))).value_or(0);
            nwp.rzedna = naLiczbe(z.tekst(kol::RzednaTeZrodla, wz)).value_or(0);
        }
    }
}

}  // namespace

void odswiezRekordyPoczatkowe(Obiekt& ob, bool zeZrodlami) {
    Tabela& g = ob.Grid;
    const int n = std::min(ob.liczbaOdcinkow, g.liczbaWierszy() - 1);
    const auto konce = pierwszeKonce(g);
    std::unordered_map<std::string, int> pierwszeZrodlo;
    if (zeZrodlami)
        for (int z = 1; z < ob.ZrodlaGrid.liczbaWierszy(); ++z)
            pierwszeZrodlo.emplace(nazwaWezla(ob.ZrodlaGrid.tekst(kol::NazwaZrodla, z)), z);

    for (int r = 1; r <= n; ++r) {
        TdaneNWP* nwp = g.rekordTypu<TdaneNWP>(kol::WezelPocz, r);
        if (!nwp) {
            nwp = &g.zapewnijRekord<TdaneNWP>(kol::WezelPocz, r);
            nwp->niepodlaczony = 1;
        }
        odswiezRekord(ob, r, konce, zeZrodlami ? &pierwszeZrodlo : nullptr, *nwp);
        if (!g.rekordTypu<TkierunekOdcinka>(kol::NazwaOdcinka, r)) {
            auto& kier = g.zapewnijRekord<TkierunekOdcinka>(kol::NazwaOdcinka, r);
            kier.znak = 1;
            kier.identyfikator =
                przytnij(g.tekst(kol::WezelPocz, r)) + "-" + przytnij(g.tekst(kol::WezelKonc, r));
        }
        if (!g.rekordTypu<TdodatkoweDaneNWK>(kol::WezelKonc, r)) {
            auto& nwk = g.zapewnijRekord<TdodatkoweDaneNWK>(kol::WezelKonc, r);
            nwk.dokladneX = naLiczbe(g.tekst(kol::X, r)).value_or(0);
            nwk.dokladneY = naLiczbe(g.tekst(kol::Y, r)).value_or(0);
        }
    }
}

std::vector<TdaneNWP> rekordyPoczatkowePoOdswiezeniu(const Obiekt& ob) {
    const Tabela& g = ob.Grid;
    const int n = std::max(0, std::min(ob.liczbaOdcinkow, g.liczbaWierszy() - 1));
    const auto konce = pierwszeKonce(g);
    std::vector<TdaneNWP> wynik(static_cast<std::size_t>(n) + 1);
    for (int r = 1; r <= n; ++r) {
        TdaneNWP& nwp = wynik[static_cast<std::size_t>(r)];
        if (const auto* jest = g.rekordTypu<TdaneNWP>(kol::WezelPocz, r))
            nwp = *jest;
        else
            nwp.niepodlaczony = 1;
        odswiezRekord(ob, r, konce, nullptr, nwp);
    }
    return wynik;
}

bool wezelIstnieje(const Obiekt& ob, KanalKomunikatow& k, const std::string& nazwa) {
    const std::string n = nazwaWezla(nazwa);
    for (int w = 1; w < ob.Grid.liczbaWierszy(); ++w)
        if (nazwaWezla(ob.Grid.tekst(kol::WezelPocz, w)) == n ||
            nazwaWezla(ob.Grid.tekst(kol::WezelKonc, w)) == n)
            return true;
    k.informacja("Nie ma takiego węzła!");
    return false;
}

int znajdzOdcinek(const Obiekt& ob, KanalKomunikatow& k, const std::string& a, const std::string& b,
                  double& dlugosc) {
    const std::string na = nazwaWezla(a), nb = nazwaWezla(b);
    for (int w = 1; w < ob.Grid.liczbaWierszy(); ++w) {
        const std::string p = nazwaWezla(ob.Grid.tekst(kol::WezelPocz, w));
        const std::string q = nazwaWezla(ob.Grid.tekst(kol::WezelKonc, w));
        if (!((p == na && q == nb) || (p == nb && q == na))) continue;
        if (wierszWycofany(ob.Grid, w)) {
            k.informacja("Odcinek (" + a + " - " + b + ") czasowo wycofany");
            return 0;
        }
        dlugosc = naLiczbe(ob.Grid.tekst(kol::DlugoscMetry, w)).value_or(0);
        return w;
    }
    k.informacja("Nie ma takiego odcinka: (" + a + " - " + b + ")");
    return 0;
}

bool wierszWycofany(const Tabela& grid, int wiersz) {
    const auto* r = grid.rekordTypu<TWycof>(kol::NumerOdcinka, wiersz);
    return r && r->wycofany;
}

}  // namespace kelmor
