#pragma once
// Collection of the numeric results from the calculation model once the
// calculation has finished: segment and node values, terrain-corrected
// pressures, critical-velocity flags and the class thresholds.
#include <cstdint>
#include <vector>

#include "engine/Model.h"
#include "model/Parametry.h"
#include "model/Wyniki.h"

namespace kelmor {

// Results of the segments in `kolejnosc` (calculation order). `dobor`
// (by segment Id) marks the segments whose diameter was selected. Also
// stores each segment's DeltaP as the difference of its corrected pressures.
Wyniki zbierzWyniki(const ModelSieci& m, const std::vector<dzialka*>& kolejnosc,
                    const std::vector<uint8_t>& dobor, const Parametry& par);

// Class thresholds of the schematic and the extremes they come from.
ProgiKlas ustawProgiKlas(const ModelSieci& m, const std::vector<dzialka*>& kolejnosc,
                         double PminDop);

}  // namespace kelmor
