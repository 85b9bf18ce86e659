#pragma once
// The calculation: passes of sweeps that compute every segment from a node of
// known pressure, diameter selection for segments whose nominal diameter is
// "0", loop balancing, and the results written into columns 5 and 19..28 of
// Grid. Needs the model of `analizaWstepna`.
#include "engine/Model.h"
#include "model/Komunikaty.h"
#include "model/Obiekt.h"
#include "model/Wyniki.h"

namespace kelmor {

// Progress of a running calculation (for a busy panel or a log); every
// method has an empty default.
class PostepObliczen {
  public:
    virtual ~PostepObliczen() = default;
    // A new pass begins (1..100).
    virtual void przebieg(int /*numer*/) {}
};

// Largest number of passes: a calculation whose loops still do not close
// ends with approximate results.
constexpr int kMaksPrzebiegow = 100;

struct OpcjeObliczen {
    // Batch run: no catalogue warning dialog.
    bool trybWsadowy = false;
    // Pass limit; the program always uses kMaksPrzebiegow (tests lower it to
    // reach the approximate outcome on a small network).
    int maksPrzebiegow = kMaksPrzebiegow;
};

// Outcome of a calculation (the numbers themselves are in `Obiekt::wyniki()`).
struct WynikObliczen : ZakonczenieObliczen {
    using Stan = StanObliczen;
};

// Width of the Re column (26) while results are shown.
constexpr int kSzerokoscKolumnyRe = 90;

// Runs the calculation on the model of the last analysis. Writes LaRaport1,
// LaRaport2, ListBoxWyni and, on success, the result columns and the numeric
// results (`Obiekt::wyniki()`); marks the results calculated
// (`oznaczWynikiObliczone`) on success; leaves Grid with 20 columns on abort.
WynikObliczen obliczenia(Obiekt& ob, KanalKomunikatow& k, const OpcjeObliczen& opcje = {},
                         PostepObliczen* postep = nullptr);

}  // namespace kelmor
