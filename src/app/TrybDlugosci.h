#pragma once
// "Włączanie i wyłączanie trybu obliczania długości odcinka": while the mode
// is on, entering a cell of column 6 computes the segment's length from the
// coordinates and elevations of its two nodes.
#include <array>
#include <string>

#include "app/Edytor.h"

namespace kelmor {

// The two items of the window's radio group.
extern const std::array<const char*, 2> kPozycjeTrybuDlugosci;

// Item chosen in the radio group: 0 = compute, 1 = do not compute.
int pozycjaTrybuDlugosci(const Edytor& e);
void wybierzTrybDlugosci(Edytor& e, int pozycja);

// After the window closed: the information box telling what the mode does now.
void poZamknieciuTrybuDlugosci(Edytor& e);

}  // namespace kelmor
