#include "app/Przygotowanie.h"

#include <algorithm>
#include <optional>

#include "model/Liczby.h"
#include "model/Tekst.h"
#include "model/Walidacja.h"

#include "engine/Analiza.h"
#include "engine/FormatWynikow.h"
#include "engine/Obliczenia.h"
#include "engine/Strata.h"

namespace kelmor {

namespace {

// Integer coordinate of a cell; an empty cell or "-" is 0, a cell that is
// not an integer does not count.
std::optional<int> wspolrzedna(const Tabela& t, int kol, int wiersz) {
    return naCalkowitaLubZero(t.tekst(kol, wiersz), {.kreskaToZero = true});
}

struct Zbieracz {
    ZakresXY z;
    void x(std::optional<int> v) {
        if (!v) return;
        z.minX = std::min(z.minX, *v);
        z.maxX = std::max(z.maxX, *v);
    }
    void y(std::optional<int> v) {
        if (!v) return;
        z.minY = std::min(z.minY, *v);
        z.maxY = std::max(z.maxY, *v);
    }
};

}  // namespace

void zakresWspolrzednych(Edytor& ed) {
    Obiekt& ob = ed.ob;
    const Tabela& g = ob.Grid;
    Zbieracz zb;
    const int odcinki = std::min(ob.liczbaOdcinkow, g.liczbaWierszy() - 1);
    for (int w = 1; w <= odcinki; ++w) {
        if (wierszWycofany(g, w)) continue;
        zb.x(wspolrzedna(g, kol::X, w));
        zb.y(wspolrzedna(g, kol::Y, w));
        if (const auto* p = g.rekordTypu<TdaneNWP>(kol::WezelPocz, w); p && !p->niepodlaczony) {
            zb.x(p->X);
            zb.y(p->Y);
        }
    }
    const Tabela& zr = ob.ZrodlaGrid;
    const int zrodla = std::min(ob.liczbaZrodel, zr.liczbaWierszy() - 1);
    for (int w = 1; w <= zrodla; ++w) {
        zb.x(wspolrzedna(zr, kol::Xzrodla, w));
        zb.y(wspolrzedna(zr, kol::Yzrodla, w));
    }
    ob.zakres = zb.z;
    // 64-bit spans: the extremes may lie at both ends of the integer range.
    const long long szerokosc = static_cast<long long>(zb.z.maxX) - zb.z.minX;
    const long long wysokosc = static_cast<long long>(zb.z.maxY) - zb.z.minY;
    ob.oznaczZakresWspolrzednych(szerokosc > 5 || wysokosc >= 6);
    ed.okno.BuSchemat = !ob.BrakWspolrzednych;
}

bool przygotujObliczenia(Edytor& ed, const PanelTrwa& panel) {
    Obiekt& ob = ed.ob;
    walidujTabele(ob, ed.kanal);  // also "Brak opisu źródeł"
    const bool analiza = ob.PotrzebnaAnaliza;
    if (analiza) zakresWspolrzednych(ed);
    if (ob.WezlyZmienione) {
        odswiezRekordyPoczatkowe(ob, false);
        ob.oznaczWezlyOdswiezone();
    }
    if (analiza) {
        if (panel) panel(true, "Trwa wstępna analiza danych. Proszę czekać.");
        ed.okno.BuOblicz = analizaWstepna(ob, ed.kanal);
        if (panel) panel(false, "");
        ob.oznaczAnalize();
        ed.wyczyscWyniki();
    }
    return ed.okno.BuOblicz;
}

RodzajWyniku rodzajWyniku(const Obiekt& ob) {
    const ZakonczenieObliczen* z = ob.ostatnieZakonczenie();
    if (!z) return RodzajWyniku::NieZakonczone;
    switch (z->stan) {
        case StanObliczen::Koniec:
            return RodzajWyniku::Koniec;
        case StanObliczen::NieDokladne:
            return RodzajWyniku::NieDokladne;
        case StanObliczen::Przerwane:
            break;
    }
    // During the sweeps the labels name the stage; after them the
    // calculation counts as not finished.
    return z->przerwanoNaEtapie() ? RodzajWyniku::Przerwano : RodzajWyniku::NieZakonczone;
}

RodzajWyniku wykonajObliczenia(Edytor& ed, bool wsadowy, const PanelTrwa& panel) {
    Obiekt& ob = ed.ob;
    ob.ListBoxWyni.clear();
    ob.LaRaport1.clear();
    ob.LaRaport2.clear();
    if (!ed.okno.BuOblicz) {
        // The analysis found the network unusable: say so instead of calculating.
        ed.wyczyscWyniki();
        ZakonczenieObliczen z;
        z.stan = StanObliczen::Przerwane;
        z.etap = EtapObliczen::AnalizaDanych;
        if (!ob.ListBoxAnalizaDanych.empty()) z.komunikat = ob.ListBoxAnalizaDanych.back();
        pokazPrzerwanie(ob, z);
    } else {
        OpcjeObliczen opcje;
        opcje.trybWsadowy = wsadowy;
        opcje.maksPrzebiegow = ed.maksPrzebiegow;
        if (panel) panel(true, "Trwają obliczenia. Proszę czekać.");
        obliczenia(ob, ed.kanal, opcje);
        if (panel) panel(false, "");
    }
    const RodzajWyniku w = rodzajWyniku(ob);
    const bool wyniki = w == RodzajWyniku::Koniec || w == RodzajWyniku::NieDokladne;
    ed.okno.BuRozklad = wyniki && !ob.BrakWspolrzednych;
    ed.okno.BuLiCi = wyniki;
    ed.okno.BuDruWyni = wyniki;
    return w;
}

std::string wpisWzoru(int indeks) {
    const auto& wpisy = tekstyWzorow();
    if (indeks < 0 || indeks >= static_cast<int>(wpisy.size())) return {};
    return wpisy[static_cast<std::size_t>(indeks)];
}

void ustawOpisMetody(Edytor& ed) {
    const Wzory& w = ed.ob.parametry.wzory;
    switch (w.metoda) {
        case 1:
            ed.ob.OpisMetody = "Metoda uniwersalna";
            ed.okno.LaJakiWzorWidoczny = false;
            break;
        case 2: {
            ed.okno.LaJakiWzorWidoczny = true;
            const std::string wpis = wpisWzoru(w.wzor);
            if (wpis.empty()) {
                ed.okno.LaJakiWzor = "Nie wybrano wzoru";
                ed.ob.OpisMetody = "Nie wybrano wzoru";
            } else {
                ed.okno.LaJakiWzor = "Wybrano wzór " + wpis;
                ed.ob.OpisMetody = "Wzór " + wpis;
            }
            break;
        }
        default:
            ed.ob.OpisMetody = "Metoda dokładna";
            ed.okno.LaJakiWzorWidoczny = false;
            break;
    }
}

}  // namespace kelmor
