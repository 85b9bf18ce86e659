#include "model/Wyniki.h"

#include <algorithm>

#include "model/Kolumny.h"
#include "model/Liczby.h"
#include "model/Obiekt.h"

namespace kelmor {

namespace {

constexpr const char* kNiepewne = "????";
constexpr const char* kKrytyczna = "W>kryt.";

}  // namespace

std::string tekstKolumnyWynikow(const WynikiOdcinka& o, int kolumna) {
    const bool kP = o.krytycznaPocz;
    const bool kK = o.krytycznaKonc;
    switch (kolumna) {
        case kol::SrednicaNomin:
            return o.Dn;
        case kol::IleOpo:
            if (o.Kompresor > 0)
                return "Z=" + formatOgolny(o.SumaZ, 15) + " Kompr=" + formatOgolny(o.Kompresor, 15);
            if (o.Kompresor < 0)
                return "Z=" + formatOgolny(o.SumaZ, 15) + " Reduk=" + formatOgolny(o.Kompresor, 15);
            return o.SumaZ == 0 ? "Z=0" : "Z=" + formatStaly(o.SumaZ, 15, 2);
        case kol::Qoblicz:
            return formatStaly(o.Q, 15, 2);
        case kol::PredkoPocz:
            return kP ? kKrytyczna : formatStaly(o.PredkoPocz, 15, 2);
        case kol::PredkoKonc:
            return kK ? kKrytyczna : formatStaly(o.PredkoKonc, 15, 2);
        case kol::Ppocz:
            return kP ? kNiepewne : formatStaly(o.PPocz, 15, 2);
        case kol::Pkonc:
            return kK ? kNiepewne : formatStaly(o.PKonc, 15, 2);
        case kol::DeltaP:
            return (kP || kK) ? kNiepewne : formatStaly(o.DeltaP, 15, 2);
        case kol::Re:
            return formatWykladniczy(o.Re, 5, 1);
        case kol::lambda:
            return formatStaly(o.lambda, 15, 4);
        default:
            return {};
    }
}

std::string tekstKomorkiWynikow(const Tabela& g, const WynikiOdcinka* o, int kolumna, int wiersz) {
    const bool zLiczb =
        kolumna == kol::SrednicaNomin || (kolumna >= kol::IleOpo && kolumna != kol::NumerOdc);
    return o && zLiczb ? tekstKolumnyWynikow(*o, kolumna) : g.tekst(kolumna, wiersz);
}

const WynikiOdcinka* Wyniki::odcinekWiersza(int wiersz) const {
    if (wiersz < 0 || wiersz >= static_cast<int>(wgWiersza_.size())) return nullptr;
    const int i = wgWiersza_[wiersz];
    return i < 0 ? nullptr : &odcinki[i];
}

int Wyniki::indeksWezla(const std::string& nazwa) const {
    const std::string n = nazwaWezla(nazwa);
    auto it = std::lower_bound(wgNazwy_.begin(), wgNazwy_.end(), n,
                               [&](int i, const std::string& x) { return wezly[i].nazwa < x; });
    return (it != wgNazwy_.end() && wezly[*it].nazwa == n) ? *it : -1;
}

void Wyniki::indeksuj() {
    int maks = 0;
    for (const auto& o : odcinki) maks = std::max(maks, o.wiersz);
    wgWiersza_.assign(odcinki.empty() ? 0 : maks + 1, -1);
    for (int i = 0; i < static_cast<int>(odcinki.size()); ++i)
        if (odcinki[i].wiersz >= 0) wgWiersza_[odcinki[i].wiersz] = i;
    wgNazwy_.resize(wezly.size());
    for (int i = 0; i < static_cast<int>(wezly.size()); ++i) wgNazwy_[i] = i;
    std::stable_sort(wgNazwy_.begin(), wgNazwy_.end(),
                     [&](int a, int b) { return wezly[a].nazwa < wezly[b].nazwa; });
}

}  // namespace kelmor
