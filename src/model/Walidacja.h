#pragma once
// Parsing of cell text and validation of whole tables.
#include <string>
#include <string_view>
#include <vector>

#include "model/Komunikaty.h"
#include "model/Obiekt.h"

namespace kelmor {

// Segment numbers the network table accepts.
constexpr int NajmniejszyNumerOdcinka = 1;
constexpr int NajwiekszyNumerOdcinka = 9999;

// Text -> real. Empty text or "-" gives 0. On failure shows
// "Błąd w zapisie liczby: " + text and leaves `cel` unchanged.
bool parsujRzeczywista(KanalKomunikatow& k, std::string_view tekst, double& cel);
// Text -> 32-bit integer, likewise ("Błąd w zapisie liczby całkowitej: ").
bool parsujCalkowita(KanalKomunikatow& k, std::string_view tekst, int& cel);
// Column 12: "jest" (after trimming) is true, anything else false.
bool parsujHandel(std::string_view tekst);
// Text -> name of at most 16 characters, with the dialog when it is longer.
std::string parsujNazwe(KanalKomunikatow& k, std::string_view tekst);

// Status of one row: empty, incomplete, error in a column, or good.
struct StanWiersza {
    enum Rodzaj { Pusty, Niepelny, Blad, Dobry } rodzaj = Dobry;
    int kolumna = 0;            // faulty column for Blad
    bool pozaZakresem = false;  // Blad: a segment number outside 1..9999
};

// One of the document's three tables (OpisTabeli::Siec, ::Zrodla, ::Katalog)
// as its validation sees it: where it lives, where the validation leaves
// its row count and error flag, which columns a row must fill, how the
// cells of a filled row are checked and how the findings read. The editor's
// description of a table (app/Edytor.h, TabelaEdytora) refers to it.
struct OpisTabeli {
    Tabela Obiekt::*tabela;      // the table in the document
    int Obiekt::*liczbaWierszy;  // its row count as the last validation left it
    bool Obiekt::*blad;          // its error flag, likewise
    // Key columns 1..kluczowe: a row with all of them empty is empty, with
    // some of them empty incomplete; `opcjonalna` (0 none) may stay empty.
    int kluczowe;
    int opcjonalna;
    // Place of an incomplete row in its finding ("Wiersz 3" + miejsce + ...).
    const char* miejsce;
    // The cells of a filled row: sets `s` to Blad at the first fault.
    void (*sprawdzKomorki)(const Tabela& t, int wiersz, StanWiersza& s);
    // The dialog text of a faulty cell (its text is `komorka`).
    std::string (*komunikatBledu)(const StanWiersza& s, int wiersz, const std::string& komorka);
    // A good row while the table has no errors so far (null: nothing).
    void (*poDobrymWierszu)(Obiekt& ob, int wiersz);

    Tabela& tab(Obiekt& ob) const { return ob.*tabela; }
    const Tabela& tab(const Obiekt& ob) const { return ob.*tabela; }

    static const OpisTabeli Siec, Zrodla, Katalog;
};

// Status of row `wiersz` of `t`, a table of the kind `opis` describes (the
// document's own or one being built).
StanWiersza sprawdzWiersz(const OpisTabeli& opis, const Tabela& t, int wiersz);

// Validates one table of the document: removes empty rows, reports
// incomplete rows in the analysis list and faulty cells in dialogs, sets the
// table's row count and error flag in the document.
void walidujTabele(Obiekt& ob, const OpisTabeli& opis, KanalKomunikatow& k);
// Grid, ZrodlaGrid and RurGrid in this order, then "Brak opisu źródeł".
void walidujTabele(Obiekt& ob, KanalKomunikatow& k);

// Refreshes the start-node records of segment rows 1 .. ob.liczbaOdcinkow.
void odswiezRekordyPoczatkowe(Obiekt& ob, bool zeZrodlami);
// The start-node records of those rows (index = row, entry 0 unused) as the
// refresh without sources would leave them, the document untouched.
std::vector<TdaneNWP> rekordyPoczatkowePoOdswiezeniu(const Obiekt& ob);

// True when a row of Grid has the name as start or end node; otherwise the
// dialog "Nie ma takiego węzła!".
bool wezelIstnieje(const Obiekt& ob, KanalKomunikatow& k, const std::string& nazwa);

// Finds a row joining A and B in either direction (length from column 6).
// Returns the row, or 0 with its dialog when there is none or it is withdrawn.
int znajdzOdcinek(const Obiekt& ob, KanalKomunikatow& k, const std::string& a, const std::string& b,
                  double& dlugosc);

bool wierszWycofany(const Tabela& grid, int wiersz);

}  // namespace kelmor
