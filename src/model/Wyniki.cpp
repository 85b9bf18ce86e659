#include "model/Wyniki.h"

#include <algorithm>

#include "model/Obiekt.h"

namespace kelmor {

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
