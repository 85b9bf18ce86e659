#pragma once
// Node attribute helpers of the table editor: when the user leaves a cell of
// the network table, the end node's data are filled in from where the node is
// already known and an edited node attribute is spread to every row and
// source of that node. Every row of the tables counts, also rows typed since
// the last validation.
#include "model/Obiekt.h"

namespace kelmor {

// Fills the end-node attributes of a row: from the source of that name
// (columns 3, 4, 5 -> 17, 15, 16 and "0" -> 14), then from the first other
// row with the same end node (columns 17, 14, 15, 16). True when one was found.
bool uzupelnijAtrybutyWezlaKoncowego(Obiekt& ob, int wiersz);
// Spreads the value of column 14, 15, 16 or 17 of a row to every other row
// with the same end node, and columns 15, 16, 17 to columns 4, 5, 3 of every
// source of that name.
void rozpowszechnijAtrybutWezla(Obiekt& ob, int wiersz, int kolumna);
// Another row with the same segment number (column 1), or 0.
int innyWierszZNumerem(const Obiekt& ob, int wiersz);

}  // namespace kelmor
