#pragma once
// Printouts of a network on any paged device (QPrinter for the printer,
// QPdfWriter for PDF files): the report of a calculation (data and results
// table), the working printout of the input data and the pipe summary.
//
// They read the document's tables and parameters and the typed results of
// the calculation (`Obiekt::wyniki()`), never the result cells. Each one
// lays its text out on a fixed line grid: 80 lines per portrait page, 50 per
// landscape page, left margin a twentieth of the page width.
#include <QPagedPaintDevice>
#include <QString>
#include <string>
#include <vector>

#include "model/Komunikaty.h"
#include "model/Obiekt.h"

namespace kelmor {

// Print job titles.
inline constexpr const char* kTytulRaportu = "KELMOR.tabela wyników";
inline constexpr const char* kTytulDanych = "KELMOR.Tabela danych";
inline constexpr const char* kTytulZestawienia = "KELMOR.Zestawienie rur";

// One text as it was drawn: page, line of the grid, left and right edge
// (device pixels, measured in the font it was drawn in) and its size in
// points.
struct NapisWydruku {
    int strona = 1;
    int linia = 0;
    double lewy = 0, prawy = 0;
    QString tekst;
    double punkty = 0;
};
using DziennikWydruku = std::vector<NapisWydruku>;

// Contents of the report ("Co drukować?").
struct OpcjeRaportu {
    bool CheckLegenda = false;    // legend of the abbreviations
    bool CheckOporyM = false;     // local resistances of each segment
    bool CheckPrzylacza = false;  // service connections of segments and nodes
};

// The report of the last calculation. Returns false (printing nothing) when
// the document holds no current results. `sciezkaDanych` is the data file
// named in the report.
// A printout that cannot start (the device refuses to paint) or fails is
// reported through `k`. `dziennik`, when given, gets every drawn text.
bool DrukujTabeleWynikow(QPagedPaintDevice& urz, const Obiekt& ob, const std::string& sciezkaDanych,
                         const OpcjeRaportu& opcje, KanalKomunikatow& k,
                         DziennikWydruku* dziennik = nullptr);

// The input data as typed in the tables; needs no calculation.
bool DrukujDaneWejsciowe(QPagedPaintDevice& urz, const Obiekt& ob, const std::string& sciezkaDanych,
                         KanalKomunikatow& k, DziennikWydruku* dziennik = nullptr);

// Segments grouped by nominal diameter with the length per diameter, the
// total length and the gas volume of the network. Needs current results.
bool DrukujZestawienieRur(QPagedPaintDevice& urz, const Obiekt& ob, KanalKomunikatow& k,
                          DziennikWydruku* dziennik = nullptr);

// Messages of a printout that could not start or did not end well.
inline constexpr const char* kBladRozpoczeciaDruku =
    "Nie można rozpocząć drukowania. Proszę sprawdzić drukarkę (albo plik wydruku) i spróbować "
    "ponownie.";
inline constexpr const char* kBladDruku = "Drukowanie zostało przerwane. Wydruk może być niepełny.";

// Totals of the pipe summary (also shown on its last page).
struct SumyZestawienia {
    double dlugosc = 0;    // m
    double pojemnosc = 0;  // m3
};
SumyZestawienia SumujZestawienie(const Wyniki& w);

}  // namespace kelmor
