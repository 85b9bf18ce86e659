#pragma once
// "Obliczanie poborów odcinkowych dla mikrorejonu": one total demand spread
// over all segments in proportion to their lengths.
#include <string>
#include <vector>

#include "app/Edytor.h"

namespace kelmor {

// State of the window (kept while the program runs): the text of Edit1
// and its value, the total demand of the micro-region in nm3/h.
struct Mikrorejon {
    std::string Edit1 = "0";
    double calkowite = 0;
};

// Edit1 changed: a comma becomes a point and the text is read as a number
// (a bad number shows its dialog and keeps the last value). Returns the text
// now in the field.
std::string zmienCalkowite(Edytor& e, Mikrorejon& m, const std::string& tekst);

// "Oblicz pobory": column 13 of every segment := total x L / (sum of L),
// fixed point with 2 decimals. A length that is not a number, or lengths
// summing to 0, write nothing. Returns true when the demands were written.
bool obliczPoboryMikrorejonu(Edytor& e, const Mikrorejon& m);

// Lines of the explanation shown in the window.
const std::vector<std::string>& objasnienieMikrorejonu();

}  // namespace kelmor
