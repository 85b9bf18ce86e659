// The calculation driver: passes of sweeps that evaluate every segment from
// a node of known pressure (the segment evaluation itself is in Strata.cpp),
// loop balancing after each pass until the loops close, and the hand-over
// of the numeric results to the formatting of the result columns.
#include "engine/Obliczenia.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/FormatWynikow.h"
#include "engine/Kalkulacja.h"
#include "engine/Stale.h"
#include "engine/ZbiorWynikow.h"
#include "model/Liczby.h"
#include "model/Tekst.h"

namespace kelmor {

namespace obl {

namespace {

// Stage an abort of the gas model names. The inconsistency of relative
// density and heating value is reported at the stage of diameter selection,
// every other check at the stage of the hydraulic resistances.
EtapObliczen etapBleduGazu(const StanGazu& s) {
    return s.kod == kodgazu::Spojnosc ? EtapObliczen::DoborSrednic
                                      : EtapObliczen::OporyHydrauliczne;
}

}  // namespace

void Kalkulacja::podzielOdcinki() {
    // A segment feeds a loop when it is a loop member, ends at a node where a
    // loop closes, or lies on the path from a root to such a segment.
    std::vector<uint8_t> zasila(m_.odcinki.size(), 0);
    auto oznacz = [&](dzialka* s) {
        for (; s && !zasila[s->Id]; s = rodzic(s)) zasila[s->Id] = 1;
    };
    for (const oczko& o : m_.oczka)
        for (const skladnikOczka& sk : o.skladniki) oznacz(sk.odcinek);
    pozycja_.assign(m_.odcinki.size(), 0);
    for (std::size_t i = 0; i < kolejnosc_.size(); ++i) {
        dzialka* s = kolejnosc_[i];
        pozycja_[s->Id] = static_cast<int>(i);
        if (s->WezelKonc && pierwszyRekord(s->WezelKonc)->LiczbaKopii > 1) oznacz(s);
    }
    for (dzialka* s : kolejnosc_) (zasila[s->Id] ? zasilajace_ : pozostale_).push_back(s);
}

void Kalkulacja::reset() {
    for (dzialka* s : kolejnosc_) s->Policzony = 0;
    for (wezel& w : m_.wezly) {
        const bool zrodlo = w.Zasilajacy && w.Zasilajacy->Numer == kNumerZrodla &&
                            w.Zasilajacy->indeksKorzenia >= 0;
        if (!zrodlo) w.Cisnienie = kNieznane;
    }
}

bool Kalkulacja::znany(wezel* w) {
    if (w->Cisnienie != kNieznane) return true;
    wezel* p = pierwszyRekord(w);
    if (p->LiczbaKopii == 1) return false;
    for (wezel* c = p; c; c = c->NastepnaKopia)
        if (c != w && c->Cisnienie != kNieznane) {
            w->Cisnienie = c->Cisnienie;
            return true;
        }
    return false;
}

bool Kalkulacja::ocen(dzialka& s, wezel* K, bool wstecz) {
    const double f = par_.PrzelicznikCisnienia;
    wezel* A = s.WezelPocz;
    wezel* B = s.WezelKonc;
    wezel* O = (K == A) ? B : A;
    const double Le = s.ProcentL / 100 * s.Dlugosc;
    const double p1 = K->Cisnienie * f + kCisnienieAtmosferyczne + s.Kompresor * f;
    if (p1 <= 0) {
        przerwij("Zbyt duże straty ciśnienia w odcinku " + s.Opis + " lub sąsiednim.",
                 EtapObliczen::OporyHydrauliczne);
        return false;
    }
    const StanGazu stan1 = gaz_.stan(p1);
    if (stan1.blad) {
        przerwij(stan1.tekst, etapBleduGazu(stan1));
        return false;
    }
    K->Gestosc = stan1.Gestosc;

    const bool dobor = przytnij(s.Dn) == "0";
    if (dobor) dobor_[s.Id] = 1;
    if (dobor) {
        if (s.Q == kNieznane) {
            przerwij("Źródła powinny być połączone z siecią\n\rza pomocą tylko jednego odcinka.",
                     EtapObliczen::WstepneStrumienie);
            return false;
        }
        if (!wyborPoczatkowy(s, s.Q, stan1.Gestosc)) return false;
    } else {
        s.Dwew = katalog_.srednica(s.Dn);
    }
    if (s.Dwew == 0) {
        przerwij(
            "Brak katalogu rur, lub nie poprawna średnica nominalna\n\rw odcinku " + s.Opis + ".",
            EtapObliczen::DoborSrednic);
        return false;
    }
    // Evaluating from the start needs Q >= 0, from the end Q <= 0.
    if (!wstecz && ((K == A && s.Q < 0) || (K == B && s.Q > 0))) {
        przerwij("Przeciwny kierunek obliczeń w odcinku" + s.Opis, EtapObliczen::DoborSrednic);
        return false;
    }
    if (nrPrzebiegu_ <= 2 && !odlozone_) udzialy(s);

    WejscieOdcinka we;
    we.Q = std::fabs(s.Q);
    we.D = s.Dwew;
    we.L = s.Dlugosc;
    we.Le = Le;
    we.k = s.Chropo;
    we.p1 = p1;
    we.stan1 = stan1;
    we.wstecz = wstecz;
    we.Kompresor = s.Kompresor;
    we.opory = opory_[s.Id];
    we.UdzialWejscia = s.UdzialWejscia;
    we.UdzialWyjscia = s.UdzialWyjscia;
    we.etykieta = s.Opis;
    we.przebieg = nrPrzebiegu_;
    we.zOczkami = m_.LiczbaOczek > 0;
    we.doborSrednicy = dobor;

    auto licz = [&](double D, bool zDoborem) {
        we.D = D;
        we.doborSrednicy = zDoborem;
        return obliczOdcinek(we, par_, gaz_, &k_);
    };
    WynikOdcinka w = licz(s.Dwew, dobor);
    if (!w.blad && dobor && !dopracujSrednice(s, we, w, stan1.Gestosc)) return false;
    for (auto& l : w.linieWynikow) linie_.push_back({obieg_, pozycja_[s.Id], std::move(l)});
    if (w.blad) {
        // A diameter that is no number > 0 fails at the stage of selection.
        przerwij(w.tekst, we.D > 0 ? EtapObliczen::OporyHydrauliczne : EtapObliczen::DoborSrednic);
        return false;
    }

    s.Policzony = 1;
    const bool zrodloO =
        O->Zasilajacy && O->Zasilajacy->Numer == kNumerZrodla && O->Zasilajacy->indeksKorzenia >= 0;
    if (!zrodloO) O->Cisnienie = (w.p2 - kCisnienieAtmosferyczne) / f;
    O->Gestosc = w.Gestosc2;
    if (K == A) {
        s.PredkoPocz = w.w1;
        s.PredkoKonc = w.w2;
    } else {
        s.PredkoPocz = w.w2;
        s.PredkoKonc = w.w1;
    }
    s.R = w.R;
    s.DeltaP = w.DeltaP;
    s.Re = w.Re;
    s.lambda = w.lambda;
    s.SumaZ = w.SumaZ;
    return true;
}

// Shares of the segment's flow in the flows through its start node and into
// its end node (fittings of branches and junctions).
void Kalkulacja::udzialy(dzialka& s) {
    const double zA = s.WezelPocz->Znacznik;
    s.UdzialWejscia = (s.Q > 0 && zA > 0 && s.Q <= zA) ? s.Q / zA : -1;
    wezel* pB = pierwszyRekord(s.WezelKonc);
    if (pB->LiczbaKopii == 1) {
        s.UdzialWyjscia = 1;
    } else {
        double suma = 0;
        for (wezel* c = pB; c; c = c->NastepnaKopia) suma += c->Znacznik;
        s.UdzialWyjscia = (s.Q > 0 && suma > 0 && s.Q <= suma) ? s.Q / suma : -1;
    }
}

bool Kalkulacja::przebieg(const std::vector<dzialka*>& odcinki) {
    zostalo_ = odcinki;
    const std::size_t n = odcinki.size();
    std::size_t liczbaPrzejsc = 0;
    bool drugaSzansa = false;
    while (!zostalo_.empty()) {
        if (++liczbaPrzejsc > n + 1) break;
        obieg_ = static_cast<int>(liczbaPrzejsc);
        bool postep = false;
        std::size_t j = 0;
        for (std::size_t i = 0; i < zostalo_.size(); ++i) {
            dzialka* s = zostalo_[i];
            if (!s->Policzony) {
                wezel* K = nullptr;
                bool wstecz = false;
                if (s->Q >= 0 && znany(s->WezelPocz)) {
                    K = s->WezelPocz;
                } else if (s->Q <= 0 && znany(s->WezelKonc)) {
                    K = s->WezelKonc;
                } else if (drugaSzansa) {
                    wezel* dol = s->Q >= 0 ? s->WezelKonc : s->WezelPocz;
                    if (znany(dol)) {
                        K = dol;
                        wstecz = true;
                    }
                }
                if (K) {
                    if (!ocen(*s, K, wstecz)) return false;
                    postep = true;
                }
            }
            if (!s->Policzony) zostalo_[j++] = s;
        }
        zostalo_.resize(j);
        if (postep) {
            drugaSzansa = false;
        } else if (!drugaSzansa) {
            drugaSzansa = true;
        } else {
            break;
        }
    }
    if (!zostalo_.empty()) {
        przerwij("Nie policzono wszystkich odcinków.");
        return false;
    }
    return true;
}

WynikObliczen Kalkulacja::licz() {
    par_.przelicz();
    gaz_ = WlasnosciGazu(par_);
    const dzialka* pk = m_.pierwszyKorzen();
    const double pz = (pk && pk->WezelKonc) ? pk->WezelKonc->Cisnienie : 0;
    G_ = (pz - par_.PminDop) * par_.PrzelicznikCisnienia / m_.Lmax;
    dlaKazdegoOdcinka(m_, [&](dzialka& s) { kolejnosc_.push_back(&s); });
    opory_.assign(m_.odcinki.size(), nullptr);
    for (dzialka* s : kolejnosc_)
        opory_[s->Id] = ob_.Grid.rekordTypu<ListaOporow>(kol::IleOpo, s->NumerWiersza);
    dobor_.assign(m_.odcinki.size(), 0);

    // Catalogue warnings.
    if (katalog_.pusty()) {
        if (!opcje_.trybWsadowy)
            k_.informacja(
                "Ostrzeżenie!\r\nZ powodu braku katalogu rur\r\nwszystkie średnice nominalne będą "
                "traktowane jak wewnętrzne.");
    } else {
        std::set<std::string> brak;
        for (const dzialka* s : kolejnosc_) {
            const std::string d = przytnij(s->Dn);
            if (d != "0" && !katalog_.zawiera(d)) brak.insert(d);
        }
        if (!brak.empty()) {
            std::string t =
                "Ostrzeżenie!\r\nNastępujących średnic nominalnych nie ma w katalogu rur: \r\n";
            for (const auto& b : brak) t += b + ", ";
            t += "\r\ntoteż będą potraktowane jako średnice wewnętrzne.";
            k_.informacja(t);
        }
    }

    podzielOdcinki();
    const int maksPrzebiegow = std::max(1, opcje_.maksPrzebiegow);
    for (;;) {
        ++nrPrzebiegu_;
        if (postep_) postep_->przebieg(nrPrzebiegu_);
        linie_.clear();
        reset();
        zmienionoStrumien_ = false;
        // Only the first pass evaluates the segments that feed no loop: their
        // flows never change, and the loops do not depend on their pressures.
        // Their entry and exit shares follow the loop flows of the first
        // balancing, as when every pass evaluates them.
        if (!przebieg(nrPrzebiegu_ == 1 ? kolejnosc_ : zasilajace_) &&
            etap_ != EtapObliczen::PoPrzebiegu)
            return przerwanie();
        if (nrPrzebiegu_ == 2)
            for (dzialka* s : pozostale_) udzialy(*s);
        if (!przerwano_ && m_.LiczbaOczek > 0) bilansuj();
        if (przerwano_) return przerwanie();
        if (!zmienionoStrumien_ || nrPrzebiegu_ >= maksPrzebiegow) break;
    }
    // After a later pass the segments that feed no loop are evaluated once
    // more, from the final pressures, with the number of the last pass. An
    // abort of theirs that first holds in a middle pass (a velocity limit
    // that applies from pass 7 or 11, a pressure that falls to zero) thus
    // surfaces only here, after the last pass and its balancing.
    if (nrPrzebiegu_ > 1 && !pozostale_.empty()) {
        odlozone_ = true;
        if (!przebieg(pozostale_)) return przerwanie();
    }

    // Still changing after the last pass: the loops did not close within 1 Pa.
    WynikObliczen wynik;
    wynik.stan = zmienionoStrumien_ ? StanObliczen::NieDokladne : StanObliczen::Koniec;
    wynik.etap = EtapObliczen::Brak;
    wynik.przebiegi = nrPrzebiegu_;
    wynik.komunikat = komunikat_;
    pokazLinie();
    ob_.oznaczWynikiObliczone();
    Wyniki w = zbierzWyniki(m_, kolejnosc_, dobor_, par_);
    w.zakonczenie = wynik;
    pokazWyniki(ob_, std::move(w));
    return wynik;
}

WynikObliczen Kalkulacja::przerwanie() {
    WynikObliczen wynik;
    wynik.stan = StanObliczen::Przerwane;
    wynik.etap = etap_;
    wynik.przebiegi = nrPrzebiegu_;
    wynik.komunikat = komunikat_;
    pokazLinie();
    pokazPrzerwanie(ob_, wynik);
    return wynik;
}

// The results-list lines of the last pass, in the order of evaluation (the
// later sweep of the segments that feed no loop falls into place).
void Kalkulacja::pokazLinie() {
    std::stable_sort(linie_.begin(), linie_.end(), [](const Linia& a, const Linia& b) {
        return a.obieg != b.obieg ? a.obieg < b.obieg : a.pozycja < b.pozycja;
    });
    ob_.ListBoxWyni.clear();
    for (Linia& l : linie_) ob_.ListBoxWyni.push_back(std::move(l.tekst));
    linie_.clear();
}

}  // namespace obl

WynikObliczen obliczenia(Obiekt& ob, KanalKomunikatow& k, const OpcjeObliczen& opcje,
                         PostepObliczen* postep) {
    ModelSieci* m = modelSieci(ob);
    if (!m || m->Przerwano || m->korzenie.empty()) {
        WynikObliczen w;
        w.stan = StanObliczen::Przerwane;
        w.etap = EtapObliczen::BezModelu;
        pokazPrzerwanie(ob, w);
        return w;
    }
    obl::Kalkulacja kalk(ob, *m, k, opcje, postep);
    return kalk.licz();
}

}  // namespace kelmor
