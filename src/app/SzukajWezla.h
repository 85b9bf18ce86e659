#pragma once
// Finding a node by name in the network table, walking down from the row
// after the current one.
#include <string>

#include "app/Edytor.h"

namespace kelmor {

// Which column the search looks in: end nodes (column 4, Ctrl+W) or start
// nodes (column 3, Ctrl+P).
enum class KolumnaSzukania { WezlyKoncowe, WezlyPoczatkowe };

// State of the find-node window (kept while the program runs).
struct SzukanieWezla {
    // The last name searched for; the field EdNazwaWezla starts with it.
    std::string nazwa;
};

// "Szukaj": the field's text after the name check becomes the name searched
// for. Returns true when there is a name to search for.
bool potwierdzSzukanie(Edytor& e, SzukanieWezla& s, const std::string& EdNazwaWezla);

// The search after a confirmed window: rows after the current one down to
// the last row; the first whose node equals the name becomes current.
// Otherwise the information box "W wierszach od aktualnie zaznaczonego do
// końca tabeli nie znaleziono węzła końcowego/początkowego " + name.
// Runs only while the menu "Szukaj" is shown (tab "Tabela opisu sieci").
// Returns the row found, or 0.
int szukajWezla(Edytor& e, const SzukanieWezla& s, KolumnaSzukania k);

}  // namespace kelmor
