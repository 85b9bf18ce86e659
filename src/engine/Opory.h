#pragma once
// Loss coefficients of the fittings (local resistances) of one segment.
// The list itself (`ListaOporow`, 21 `TMOpor` entries keyed "0".."20") is in
// model/Rekordy.h.
#include <array>
#include <memory>
#include <string>

#include "model/Komunikaty.h"
#include "model/Rekordy.h"

namespace kelmor {

// Names of the 21 entries as the editor shows them, by key "0".."20".
extern const std::array<const char*, kLiczbaOporow> kNazwyOporow;

// Create list: the 21 entries with their kind codes and all numbers 0.
std::unique_ptr<ListaOporow> utworzListeOporow();

// The segment state a coefficient depends on.
struct StanDlaOporow {
    std::string etykieta;       // segment label used in messages
    double UdzialWyjscia = -1;  // flow ratio at the end junction (-1 = unusable)
    double UdzialWejscia = -1;  // flow ratio at the start junction (-1 = unusable)
    double lambda = 0;          // friction factor of the segment
    double Re = 0;              // Reynolds number (raised to 300 when below)
    double eps = 0;             // relative roughness k/D
    double D = 0;               // own inner diameter, mm
    // Messages of contractions and expansions are shown only in the first
    // pass of a calculation; tee and orifice messages every time.
    bool pierwszyPrzebieg = true;
};

// Coefficient of an entry: writes `wpis.Z` (ζ of one piece). Entries with
// Ile = 0 get Z = 0; the compressor entry (kind 21) is not touched. Messages
// of inputs out of a kind's range go to `kanal` when it is given.
void wspolczynnikOporu(TMOpor& wpis, const StanDlaOporow& stan, KanalKomunikatow* kanal);

// Sum over entries 0..19 of Ile x Z (the Z values as they stand).
double sumaOporow(const ListaOporow& lista);

// Computes the coefficient of entries 0..19 and returns their sum.
double policzOpory(ListaOporow& lista, const StanDlaOporow& stan, KanalKomunikatow* kanal);

// Pressure raise (+) or reduction (-) of the compressor entry, in the
// object's pressure unit; 0 when the segment has none.
double kompresorListy(const ListaOporow& lista);

// Linear interpolation between table points: the first point whose abscissa
// is not smaller than x and the one before it (the first two points for x at
// or below the first point; the last two above the last point).
double interpolujLiniowo(const double* xs, const double* ys, int n, double x);

}  // namespace kelmor
