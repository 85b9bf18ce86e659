#pragma once
// "Ukrywanie zbędnych kolumn w tabeli opisu sieci": the nine column-use
// options, which columns of the network table each hides, and the window's
// "OK". Hidden columns keep their contents and are still calculated with.
#include <array>

#include "app/Edytor.h"

namespace kelmor {

// Whether a column of the network table is hidden by the column options.
bool kolumnaUkryta(const OpcjeKolumn& o, int kolumna);

// One check box of the window: its name, its text, the note below it ("" =
// none) and the option it shows.
struct PoleOpcjiKolumn {
    const char* nazwa;
    const char* tekst;
    const char* uwaga;
    bool OpcjeKolumn::*opcja;
};
extern const std::array<PoleOpcjiKolumn, 9> kPolaOpcjiKolumn;

// "OK" with the boxes in `nowe`: DaneZmienione when an option changes, the
// options take the boxes (the columns follow them at once, the sub-editor
// button goes with a hidden column). Hiding the consumer counts and both
// demand columns together leaves no way to enter a demand: a dialog says so
// and the window stays open (returns false); otherwise it closes (true).
bool zatwierdzOpcjeKolumn(Edytor& e, const OpcjeKolumn& nowe);

}  // namespace kelmor
