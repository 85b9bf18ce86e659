// Collection of the numeric results: every segment in calculation order with
// its node pressures before and after the terrain correction, the flags of
// critical velocity and of pressure below the allowed minimum, one entry per
// node, and the class thresholds of the schematic.
#include "engine/ZbiorWynikow.h"

#include <algorithm>
#include <cmath>

#include "engine/Stale.h"

namespace kelmor {

namespace {

bool wezelZrodla(const wezel* w) {
    return w->Zasilajacy && w->Zasilajacy->Numer == kNumerZrodla &&
           w->Zasilajacy->indeksKorzenia >= 0;
}

}  // namespace

ProgiKlas ustawProgiKlas(const ModelSieci& m, const std::vector<dzialka*>& kolejnosc,
                         double PminDop) {
    ProgiKlas p;
    const dzialka* pk = m.pierwszyKorzen();
    if (pk && pk->WezelKonc) {
        p.CisnienieMinimalne = p.CisnienieMaksymalne = pk->WezelKonc->Cisnienie;
        p.StrumienMaksymalny = pk->Q;
    }
    for (const dzialka* s : kolejnosc) {
        const double c = s->WezelKonc->Cisnienie;
        p.CisnienieMinimalne = std::min(p.CisnienieMinimalne, c);
        p.CisnienieMaksymalne = std::max(p.CisnienieMaksymalne, c);
        p.StrumienMaksymalny = std::max(p.StrumienMaksymalny, s->Q);
        p.PredkoscMaksymalna = std::max({p.PredkoscMaksymalna, s->PredkoPocz, s->PredkoKonc});
    }
    const double zakres = p.CisnienieMaksymalne - PminDop;
    p.progi[0] = {PminDop, PminDop + zakres * 0.25, PminDop + zakres * 0.5,
                  PminDop + zakres * 0.75};
    p.progi[1] = {4, 10, 15, 20};
    const double q = p.StrumienMaksymalny;
    p.progi[2] = {0, std::nearbyint(q / 4), std::nearbyint(q / 2), std::nearbyint(q * 3 / 4)};
    return p;
}

Wyniki zbierzWyniki(const ModelSieci& m, const std::vector<dzialka*>& kolejnosc,
                    const std::vector<uint8_t>& dobor, const Parametry& par) {
    Wyniki w;
    w.jednostka = par.NazwaJednostki;
    w.PrzelicznikCisnienia = par.PrzelicznikCisnienia;
    w.PminDop = par.PminDop;
    w.PredkoscDzwieku = par.PredkoscDzwieku;
    const dzialka* pk = m.pierwszyKorzen();
    const double z0 = (pk && pk->WezelKonc) ? pk->WezelKonc->Rzedna : 0;
    w.RzednaOdniesienia = z0;
    const double f = par.PrzelicznikCisnienia;
    auto skorygowane = [&](const wezel* x) {
        return x->Cisnienie - (z0 - x->Rzedna) * (kGestoscPowietrza - x->Gestosc) *
                                  kPrzyspieszenieZiemskie / 1000 / f;
    };
    const double krytyczna = kUlamekPredkosciKrytycznej * par.PredkoscDzwieku;

    // One entry per node, from its first record, in order of first appearance.
    std::vector<int> indeks(m.wezly.size(), -1);
    auto wezelWynikow = [&](const wezel* rekord) {
        const wezel* x = pierwszyRekord(const_cast<wezel*>(rekord));
        int& i = indeks[x->Id];
        if (i < 0) {
            i = static_cast<int>(w.wezly.size());
            WynikiWezla n;
            n.nazwa = x->Nazwa;
            n.Cisnienie = x->Cisnienie;
            n.CisnienieSkorygowane = skorygowane(x);
            n.Rzedna = x->Rzedna;
            n.Gestosc = x->Gestosc;
            n.Odleglosc = x->Odleglosc;
            n.X = x->X;
            n.Y = x->Y;
            for (const wezel* c = x; c && !n.zrodlo; c = c->NastepnaKopia)
                n.zrodlo = wezelZrodla(c);
            w.wezly.push_back(std::move(n));
        }
        return i;
    };

    w.odcinki.reserve(kolejnosc.size());
    w.wezly.reserve(kolejnosc.size() + 1);
    for (dzialka* s : kolejnosc) {
        WynikiOdcinka o;
        o.wiersz = s->NumerWiersza;
        o.numer = s->Numer;
        o.wezelPocz = wezelWynikow(s->WezelPocz);
        o.wezelKonc = wezelWynikow(s->WezelKonc);
        o.Dn = s->Dn;
        o.Dwew = s->Dwew;
        o.dobrano = s->Id < static_cast<int>(dobor.size()) && dobor[s->Id];
        o.Dlugosc = s->Dlugosc;
        o.Q = s->Q;
        o.PredkoPocz = s->PredkoPocz;
        o.PredkoKonc = s->PredkoKonc;
        o.CisnieniePocz = s->WezelPocz->Cisnienie;
        o.CisnienieKonc = s->WezelKonc->Cisnienie;
        o.PPocz = skorygowane(s->WezelPocz);
        o.PKonc = skorygowane(s->WezelKonc);
        o.DeltaP = o.PPocz - o.PKonc;
        s->DeltaP = o.DeltaP;
        o.Re = s->Re;
        o.lambda = s->lambda;
        o.SumaZ = s->SumaZ;
        o.Kompresor = s->Kompresor;
        o.krytycznaPocz = s->PredkoPocz > krytyczna;
        o.krytycznaKonc = s->PredkoKonc > krytyczna;
        o.ponizejPmin = o.PPocz < par.PminDop || o.PKonc < par.PminDop;
        w.odcinki.push_back(std::move(o));
    }
    w.progi = ustawProgiKlas(m, kolejnosc, par.PminDop);
    w.indeksuj();
    return w;
}

}  // namespace kelmor
