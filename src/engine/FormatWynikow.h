#pragma once
// The one place where the numeric results become the texts the user sees:
// the result columns of Grid, the report labels and the lines of the
// results list.
#include <string>

#include "model/Obiekt.h"
#include "model/Wyniki.h"

namespace kelmor {

// First report label of an outcome ("Koniec obliczeń", the stage, ...).
std::string tekstZakonczenia(const ZakonczenieObliczen& z);
// Second report label of an outcome (for AnalizaDanych the message is the
// last finding of the analysis, or empty).
std::string tekstKomunikatu(const ZakonczenieObliczen& z);

// A finished calculation: report labels, Grid widened to 29 columns, the
// result columns of every segment and the low-pressure lines appended to
// ListBoxWyni; the results are then held by the document.
void pokazWyniki(Obiekt& ob, Wyniki w);
// An aborted calculation: report labels, Grid back to 20 columns, results
// dropped and the outcome kept.
void pokazPrzerwanie(Obiekt& ob, const ZakonczenieObliczen& z);

}  // namespace kelmor
