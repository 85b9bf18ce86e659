#include "app/EdycjaGrupowa.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "app/EdycjaTabeli.h"
#include "model/Liczby.h"
#include "model/Tekst.h"
#include "model/Walidacja.h"

namespace kelmor {

namespace {

const char* const kNicNieZmieniono = " Nie wprowadzono zmian.";

std::optional<long long> calkowita(const std::string& t) {
    if (t.empty()) return std::nullopt;
    if (auto v = naCalkowita(t)) return *v;
    return std::nullopt;
}

}  // namespace

void WzorOdcinkow::indeksuj() {
    pojedyncze_.clear();
    poczatki_.clear();
    konce_.clear();
    for (const PozycjaWzoru& p : pozycje) {
        if (p.zakres) {
            poczatki_.push_back(std::min(p.od, p.do_));
            konce_.push_back(std::max(p.od, p.do_));
        } else {
            ++pojedyncze_[p.tekst];
        }
    }
    std::sort(poczatki_.begin(), poczatki_.end());
    std::sort(konce_.begin(), konce_.end());
}

int WzorOdcinkow::ileRazy(const std::string& numer) const {
    int ile = 0;
    if (auto it = pojedyncze_.find(numer); it != pojedyncze_.end()) ile = it->second;
    // Members of a range are written as plain decimal integers, so only a
    // number in that form can be one of them.
    const std::optional<long long> n = calkowita(numer);
    if (!n || std::to_string(*n) != numer) return ile;
    // Ranges holding n: those starting at or below n less those ending below n.
    const auto zaczete =
        std::upper_bound(poczatki_.begin(), poczatki_.end(), *n) - poczatki_.begin();
    const auto skonczone = std::lower_bound(konce_.begin(), konce_.end(), *n) - konce_.begin();
    return ile + static_cast<int>(zaczete - skonczone);
}

WzorOdcinkow parsujWzorOdcinkow(const std::string& wzor) {
    WzorOdcinkow w;
    std::string bezSpacji;
    for (char c : wzor)
        if (c != ' ') bezSpacji += c;
    std::size_t poczatek = 0;
    while (poczatek <= bezSpacji.size()) {
        std::size_t koniec = bezSpacji.find(',', poczatek);
        if (koniec == std::string::npos) koniec = bezSpacji.size();
        const std::string pozycja = bezSpacji.substr(poczatek, koniec - poczatek);
        poczatek = koniec + 1;
        if (pozycja.empty()) continue;
        PozycjaWzoru p;
        p.tekst = pozycja;
        // A hyphen after the first character joins the two ends of a range
        // (a leading one is the sign of a number).
        const std::size_t minus = pozycja.find('-', 1);
        if (minus != std::string::npos) {
            const auto od = calkowita(pozycja.substr(0, minus));
            const auto doN = calkowita(pozycja.substr(minus + 1));
            if (!od || !doN) {
                w.blad = "Błędny zakres \"" + pozycja +
                         "\": początek i koniec zakresu muszą być liczbami całkowitymi." +
                         kNicNieZmieniono;
                w.pozycje.clear();
                return w;
            }
            p.zakres = true;
            p.od = *od;
            p.do_ = *doN;
        }
        // Any other item is a segment number compared as text ("a", "012").
        w.pozycje.push_back(std::move(p));
    }
    if (w.pozycje.empty())
        w.blad = std::string("Nie wpisano numerów odcinków (wzór: 1, 3, 5-12).") + kNicNieZmieniono;
    w.indeksuj();
    return w;
}

std::string tekstPolaEdycjiGrupowej(const std::string& tekst) {
    return przecinekNaKropke(tekst);
}

namespace {

// What one row change writes, decided before any row changes.
struct Zmiana {
    std::string dn;
    std::string chropowatosc;
    bool maListeOporow = false;
    ListaOporow oporyWzoru;
    std::string tekstOporow;
};

// A fresh list holding the kind, both parameters and the piece count of
// every entry of the pattern that has pieces (coefficients start at 0).
ListaOporow swiezaLista(const ListaOporow& wzor) {
    ListaOporow nowa;
    for (const TMOpor& z : wzor.wpisy) {
        if (z.Ile <= 0) continue;
        for (TMOpor& n : nowa.wpisy) {
            if (n.Rodzaj != z.Rodzaj) continue;
            n.Par1 = z.Par1;
            n.Par2 = z.Par2;
            n.Ile = z.Ile;
            break;
        }
    }
    return nowa;
}

void oproznijWiersz(Tabela& g, int w) {
    for (int k = 0; k < g.liczbaKolumn(); ++k) {
        g.ustawTekst(k, w, "");
        g.ustawRekord(k, w, nullptr);
    }
}

// Rows 1.. that hold a segment (rows typed since the last validation too).
std::vector<int> wierszeOdcinkow(const Tabela& g) {
    std::vector<int> w;
    w.reserve(static_cast<std::size_t>(g.liczbaWierszy()));
    for (int r = 1; r < g.liczbaWierszy(); ++r)
        if (sprawdzWiersz(OpisTabeli::Siec, g, r).rodzaj != StanWiersza::Pusty) w.push_back(r);
    return w;
}

// Checks the fields of the ticked changes; "" when they can be applied.
std::string przygotujZmiane(Edytor& e, const EdycjaGrupowa& g, const std::vector<int>& wiersze,
                            Zmiana& z) {
    const Tabela& grid = e.ob.Grid;
    // The diameter and the roughness are written as typed (an empty or
    // faulty one is reported by the validation before a calculation).
    if (g.zmienDn) z.dn = parsujNazwe(e.kanal, tekstPolaEdycjiGrupowej(g.EdDn));
    if (g.zmienChropo) z.chropowatosc = tekstPolaEdycjiGrupowej(g.Edchr);
    if (g.zmienOpory) {
        const std::string nr = przytnij(g.EdNumer);
        if (nr.empty())
            return std::string("Wpisz numer odcinka z wymaganym zestawem oporów.") +
                   kNicNieZmieniono;
        int wzor = 0;
        for (int r : wiersze)
            if (grid.tekst(kol::NumerOdcinka, r) == nr) {
                wzor = r;
                break;
            }
        if (wzor == 0) return "Nie ma odcinka o numerze " + nr + "." + kNicNieZmieniono;
        // A pattern segment without fittings takes the changed rows' lists
        // away too: a row whose column 19 tells its fittings must not keep
        // others for the calculation.
        if (const auto* l = grid.rekordTypu<ListaOporow>(kol::IleOpo, wzor)) {
            z.maListeOporow = true;
            z.oporyWzoru = swiezaLista(*l);
        }
        z.tekstOporow = grid.tekst(kol::IleOpo, wzor);
    }
    return {};
}

void zmienWiersz(Edytor& e, const EdycjaGrupowa& g, const Zmiana& z, int w) {
    Obiekt& ob = e.ob;
    Tabela& grid = ob.Grid;
    if (g.wycofac) {
        if (auto* r = grid.rekordTypu<TWycof>(kol::NumerOdcinka, w))
            r->wycofany = r->wycofany ? 0 : 1;
        else
            grid.zapewnijRekord<TWycof>(kol::NumerOdcinka, w).wycofany = 1;
        ob.oznaczZmianeDanych();
    }
    if (g.usunac) {
        oproznijWiersz(grid, w);
        ob.oznaczZmianeDanych(kol::WezelKonc);
        // An emptied row takes no other change, so that validation removes it.
        return;
    }
    if (g.zmienDn) {
        grid.ustawTekst(kol::SrednicaNomin, w, z.dn);
        ob.oznaczZmianeDanych(kol::SrednicaNomin);
    }
    if (g.zmienChropo) {
        grid.ustawTekst(kol::Chropo, w, z.chropowatosc);
        ob.oznaczZmianeDanych(kol::Chropo);
    }
    if (g.zmienOpory) {
        if (z.maListeOporow)
            grid.ustawRekord(kol::IleOpo, w, std::make_unique<ListaOporow>(z.oporyWzoru));
        else
            grid.ustawRekord(kol::IleOpo, w, nullptr);
        grid.ustawTekst(kol::IleOpo, w, z.tekstOporow);
        ob.oznaczZmianeDanych(kol::IleOpo);
    }
}

}  // namespace

bool wprowadzZmiany(Edytor& e, EdycjaGrupowa& g) {
    g.zmienione.clear();
    Obiekt& ob = e.ob;
    Tabela& grid = ob.Grid;
    WzorOdcinkow wzor;
    if (!g.wszystkie) {
        wzor = parsujWzorOdcinkow(g.EdZakresy);
        if (!wzor.poprawny()) {
            e.kanal.informacja(wzor.blad);
            return false;
        }
    }
    const std::vector<int> wiersze = wierszeOdcinkow(grid);
    Zmiana z;
    if (const std::string blad = przygotujZmiane(e, g, wiersze, z); !blad.empty()) {
        e.kanal.informacja(blad);
        return false;
    }

    for (int w : wiersze) {
        const std::string numer = grid.tekst(kol::NumerOdcinka, w);
        const int ile = g.wszystkie ? 1 : wzor.ileRazy(numer);
        for (int i = 0; i < ile; ++i) {
            g.zmienione.push_back(numer);
            zmienWiersz(e, g, z, w);
        }
    }

    // Incomplete rows are listed when the calculation tab validates the
    // tables; here the table is only tidied and counted.
    const std::size_t linie = ob.ListBoxAnalizaDanych.size();
    walidujTabele(ob, OpisTabeli::Siec, e.kanal);
    ob.ListBoxAnalizaDanych.resize(linie);
    if (ob.liczbaOdcinkow == 0) {
        oproznijWiersz(grid, 1);
        e.domyslneWierszaSieci(1);
        e.siec = {1, 1};
        e.okno.fokus = TabelaEdytora::Siec.kontrolka;
    }
    e.siec.wiersz = std::clamp(e.siec.wiersz, 1, grid.liczbaWierszy() - 1);
    e.siec.kolumna = std::clamp(e.siec.kolumna, 1, grid.liczbaKolumn() - 1);
    odswiezPrzyciskiKomorki(e);
    return true;
}

}  // namespace kelmor
