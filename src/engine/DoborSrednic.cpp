// Diameter selection: the pipe catalogue ordered by inner diameter, the
// initial choice of a pipe by the velocity limit for segments with nominal
// diameter "0", and the refinement that grows or shrinks the pipe along the
// catalogue until its pressure gradient meets the allowed gradient of the
// network.
#include <map>

#include "engine/Kalkulacja.h"
#include "engine/Stale.h"
#include "model/Liczby.h"
#include "model/Tekst.h"

namespace kelmor::obl {

Katalog::Katalog(const Obiekt& ob, KanalKomunikatow& k) : ob_(ob), k_(k) {
    const int n = std::min(ob.liczbaRur, ob.RurGrid.liczbaWierszy() - 1);
    std::map<double, std::string> wgSrednicy;
    for (int r = 1; r <= n; ++r) {
        const std::string sym = nazwaWezla(ob.RurGrid.tekst(kol::Dn, r));
        pierwszyWiersz_.emplace(sym, r);
        auto dz = naLiczbe(ob.RurGrid.tekst(kol::Dzew, r));
        auto gr = naLiczbe(ob.RurGrid.tekst(kol::Gru, r));
        if (dz && gr && *dz - 2 * *gr > 0) wgSrednicy.emplace(*dz - 2 * *gr, sym);
    }
    liczba_ = n;
    for (const auto& [d, s] : wgSrednicy) posortowane_.push_back({s, d});
}

double Katalog::srednica(const std::string& sym) {
    auto c = pamiec_.find(sym);
    if (c != pamiec_.end()) return c->second;
    double d = 0;
    auto it = pierwszyWiersz_.find(sym);
    if (it != pierwszyWiersz_.end()) {
        const int r = it->second;
        auto dz = naLiczbe(ob_.RurGrid.tekst(kol::Dzew, r));
        auto gr = naLiczbe(ob_.RurGrid.tekst(kol::Gru, r));
        if (dz && gr)
            d = *dz - 2 * *gr;
        else
            k_.informacja("Nie poprawna liczba w " + std::to_string(r) + " wierszu katalogu rur");
    } else if (auto v = naLiczbe(sym)) {
        d = *v;
    } else {
        k_.informacja("Brak średnicy nominalnej " + sym + " w katalogu rur");
    }
    pamiec_.emplace(sym, d);
    return d;
}

bool Kalkulacja::wyborPoczatkowy(dzialka& s, double Q, double rho1) {
    const auto& rury = katalog_.wgSrednicy();
    if (rury.empty()) {
        s.Dwew = 0;
        return true;
    }
    const wezel* z = m_.pierwszyKorzen() ? m_.pierwszyKorzen()->WezelKonc : nullptr;
    const double pz = z ? z->Cisnienie * par_.PrzelicznikCisnienia + kCisnienieAtmosferyczne : 0;
    const double vmax =
        pz >= kCisnienieWysokie ? kPredkoscPoczatkowaWysokie : kPredkoscPoczatkowaNiskie;
    for (const Rura& r : rury)
        if (predkosc(Q, r.Dwew, rho1) < vmax) {
            s.Dn = r.symbol;
            s.Dwew = r.Dwew;
            return true;
        }
    const Rura& naj = rury.back();
    const double v = predkosc(Q, naj.Dwew, rho1);
    if (v < kPredkoscGraniczna) {
        s.Dn = naj.symbol;
        s.Dwew = naj.Dwew;
        return true;
    }
    przerwij("Dla odcinka " + s.Opis + " za małe średnice w katalogu rur." + "\n\r" +
                 formatStaly(v, 15, 2) + " m/s. " + naj.symbol,
             EtapObliczen::DoborSrednic);
    return false;
}

bool Kalkulacja::dopracujSrednice(dzialka& s, WejscieOdcinka& we, WynikOdcinka& w, double rho1) {
    auto licz = [&](double D, bool zDoborem) {
        we.D = D;
        we.doborSrednicy = zDoborem;
        return obliczOdcinek(we, par_, gaz_, &k_);
    };
    if (G_ < 0) {
        przerwij("Minimalne dopuszczalne ciśnienie w sieci jest większe od ciśnienia w źródle.",
                 EtapObliczen::DoborSrednic);
        return false;
    }
    const auto& rury = katalog_.wgSrednicy();
    int kierunek0 = 0;
    std::string poprzedniSym = s.Dn;
    double poprzedniD = s.Dwew;
    for (;;) {
        const int d = (kUlamekGradientu * w.gradient > G_) ? +1 : -1;
        if (kierunek0 == 0) {
            kierunek0 = d;
        } else if (d != kierunek0) {
            if (kierunek0 < 0) {
                s.Dn = poprzedniSym;
                s.Dwew = poprzedniD;
                w = licz(s.Dwew, false);
            }
            break;
        }
        poprzedniSym = s.Dn;
        poprzedniD = s.Dwew;
        const Rura* nowa = nullptr;
        if (d > 0) {
            for (const Rura& r : rury)
                if (r.Dwew > s.Dwew) {
                    nowa = &r;
                    break;
                }
            if (!nowa) break;
        } else {
            for (auto it = rury.rbegin(); it != rury.rend(); ++it)
                if (it->Dwew < s.Dwew && predkosc(s.Q, it->Dwew, rho1) < kPredkoscGraniczna) {
                    nowa = &*it;
                    break;
                }
            if (!nowa) break;
        }
        s.Dn = nowa->symbol;
        s.Dwew = nowa->Dwew;
        w = licz(s.Dwew, true);
        if (w.blad) break;
    }
    return true;
}

}  // namespace kelmor::obl
