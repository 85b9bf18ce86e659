#pragma once
// The preview of a segment's fittings: one line in words per present entry
// of the list of column 19, with the coefficient of the last calculation.
#include <string>
#include <vector>

#include "model/Rekordy.h"
#include "model/Tabela.h"

namespace kelmor {

// "Opory miejscowe w odcinku " + number + " (" + start + " - " + end + ")".
std::string tytulPodgladuOporow(const Tabela& grid, int wiersz);

// The lines of the preview, in key order. A tee variant out of 1..3 is
// normalised in the list itself (below 1 -> 1, above 3 -> 2). `jednostka`
// is the label of the object's pressure unit.
std::vector<std::string> liniePodgladuOporow(ListaOporow& lista, const std::string& jednostka);

}  // namespace kelmor
