#pragma once
// Building the calculation model from the tables, the row reversal with its
// node buffer, and loop paths.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Model.h"
#include "model/Komunikaty.h"
#include "model/Obiekt.h"

namespace kelmor {

// Outcome of one build.
struct WynikBudowy {
    bool przerwano = false;   // a failure stopped the build
    bool przebudowa = false;  // a row was reversed: build again
};

// Builds the model (cleared first) from rows 1..ob.liczbaOdcinkow of Grid and
// rows 1..ob.liczbaZrodel of ZrodlaGrid. Withdraws X->X rows and reverses
// rows that would close a directed circle (list lines in
// ListBoxAnalizaDanych).
WynikBudowy zbudujSiec(Obiekt& ob, ModelSieci& m, KanalKomunikatow& k);

// Loop paths and heads (CisnienieZrodla, Ciag) for every loop record.
// False (after its dialog) when a path walk runs away.
bool przygotujOczka(ModelSieci& m, KanalKomunikatow& k);

// Reverses row `wiersz` of Grid: start and end swap and every node keeps its
// attributes (columns 14..17, the records of columns 2, 3 and 4), with the
// document's node buffer for end nodes that would otherwise be lost.
void odwrocWiersz(Obiekt& ob, int wiersz, KanalKomunikatow& k);

// Rows ending at every node name, for many reversals in a row: with it the
// reversal looks rows up instead of scanning the table, and keeps it current.
struct IndeksKoncow {
    std::unordered_map<std::string, std::vector<int>> wiersze;
};
IndeksKoncow indeksKoncow(const Obiekt& ob);
void odwrocWiersz(Obiekt& ob, int wiersz, KanalKomunikatow& k, IndeksKoncow* indeks);

// Empties the node buffer of the row reversal (entering the tab "Obiekt").
void oproznijBuforWezlow(Obiekt& ob);

// Node lookups and copies of the row reversal, shared with the node attribute
// helpers of the table editor (app/AtrybutyWezlow.h). Every row of the tables
// counts, also rows typed since the last validation.
//
// Row of ZrodlaGrid holding the source `nazwa` (a node name), 0 when none.
int wierszZrodla(const Obiekt& ob, const std::string& nazwa);
// First row of Grid other than `pomin` that ends at node `nazwa`, 0 when none.
int innyWierszKonczacySie(const Obiekt& ob, const std::string& nazwa, int pomin);
// The end-node columns of Grid row `wiersz` from row `zrodlo` of ZrodlaGrid:
// its elevation, X and Y (columns 3, 4, 5 -> 17, 15, 16) and demand "0" (14).
void przepiszWezelZeZrodla(Obiekt& ob, int wiersz, int zrodlo);
// Columns 14..17 of row `wiersz` from row `zWiersza` of the same table.
void przepiszWezelZWiersza(Tabela& g, int wiersz, int zWiersza);

}  // namespace kelmor
