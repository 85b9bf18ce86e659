#pragma once
// Results of one calculation as numbers, held by the document (`Obiekt`).
//
// The calculation fills a `Wyniki` once, at its end; the result columns of
// Grid (5, 19..28), the report labels and the results list are formatted from
// it in one place. Every later reader (results XML, CSV, PROFIL and GDO
// exports, the schematic, the pressure lines, the printouts) reads these
// numbers instead of parsing the two-decimal cells back.
//
// Units: pressures are gauge pressures in the object's pressure unit
// (`jednostka`, `PrzelicznikCisnienia` kPa per unit, both copied from the
// parameters of the calculation so that a later change of unit cannot
// mislabel them); flows nm3/h; velocities m/s; lengths and elevations m;
// diameters mm; densities kg/m3.
//
// Pressures come in two forms:
//   - `Cisnienie...`: the node pressure the calculation computed, before the
//     terrain correction (the value the class extremes use);
//   - `P...`: corrected for terrain to the elevation of the first source,
//     P = Cisnienie - (z0 - z) x (rho_air - rho) x g / 1000 / PrzelicznikCisnienia,
//     the value the result columns 23..25 and the pressure lines show.
// A segment whose velocity at one end exceeds 0.8 x the speed of sound has
// `krytycznaPocz`/`krytycznaKonc` set: its column shows "W>kryt." for the
// velocity and "????" for the pressure and DeltaP, and a drawing should treat
// those values as invalid (the numbers are still stored).
//
// Lifetime: `Obiekt::wyniki()` returns them only while the result columns are
// shown (29 columns and `WynikiAktualne`); any edit that drops the columns
// drops them. The outcome of the last calculation (also of an aborted one)
// stays readable through `Obiekt::ostatnieZakonczenie()`.
#include <array>
#include <string>
#include <vector>

namespace kelmor {

// How a calculation ended.
enum class StanObliczen {
    Koniec,       // loops closed: "Koniec obliczeń"
    NieDokladne,  // 100 passes without closing: "Nie uzyskano wymaganej dokładności obliczeń."
    Przerwane     // stopped, no numeric results
};

// Where an aborted calculation stopped (Brak for one that did not abort).
enum class EtapObliczen {
    Brak,
    BezModelu,          // no usable model of the analysis: nothing computed
    DoborSrednic,       // "Przerwano na etapie doboru średnic."
    WstepneStrumienie,  // "Przerwano na etapie wstępnego obliczania strumieni w odcinkach."
    OporyHydrauliczne,  // "Przerwano na etapie liczenia oporów hydraulicznych."
    PoPrzebiegu,        // after the sweeps (unfinished sweep, loop balancing):
                        // "Obliczenia nie zostały zakończone."
    AnalizaDanych       // the preliminary analysis does not allow the calculation:
                        // "Obliczenia nie zostały zakończone." and "Wstępna analiza
                        // danych nie dopuszcza obliczeń" with its last finding
};

struct ZakonczenieObliczen {
    StanObliczen stan = StanObliczen::Przerwane;
    EtapObliczen etap = EtapObliczen::BezModelu;
    std::string komunikat;  // the message (the second report label on abort)
    int przebiegi = 0;      // passes run
    bool sukces() const { return stan != StanObliczen::Przerwane; }
    // Aborted by the evaluation of a segment, at a named stage (the labels
    // and the batch log word it differently from an abort after the sweeps).
    bool przerwanoNaEtapie() const {
        return stan == StanObliczen::Przerwane &&
               (etap == EtapObliczen::DoborSrednic || etap == EtapObliczen::WstepneStrumienie ||
                etap == EtapObliczen::OporyHydrauliczne);
    }
    bool operator==(const ZakonczenieObliczen&) const = default;
};

// One node (all records of a node that closes loops give one entry).
struct WynikiWezla {
    std::string nazwa;
    double Cisnienie = 0;             // computed gauge pressure, before terrain correction
    double CisnienieSkorygowane = 0;  // corrected to the elevation of the first source
    double Rzedna = 0;                // terrain elevation
    double Gestosc = 0;               // gas density at the node
    double Odleglosc = 0;             // distance from its source along the tree
    int X = 0, Y = 0;                 // plan coordinates (as in the tables)
    bool zrodlo = false;              // the node of a source
    bool operator==(const WynikiWezla&) const = default;
};

// One segment, a row of Grid.
struct WynikiOdcinka {
    int wiersz = 0;     // row of Grid (1-based)
    int numer = 0;      // segment number (column 1)
    int wezelPocz = 0;  // indices into Wyniki::wezly
    int wezelKonc = 0;
    std::string Dn;        // nominal diameter symbol (the chosen one after selection)
    double Dwew = 0;       // inner diameter
    bool dobrano = false;  // the diameter was selected by the calculation ("0" in the data)
    double Dlugosc = 0;
    double Q = 0;              // negative when the gas flows from the end to the start node
    double PredkoPocz = 0;     // velocity at the start node
    double PredkoKonc = 0;     // velocity at the end node
    double CisnieniePocz = 0;  // node pressures before terrain correction
    double CisnienieKonc = 0;
    double PPocz = 0;  // corrected pressures (columns 23, 24)
    double PKonc = 0;
    double DeltaP = 0;  // PPocz - PKonc (column 25)
    double Re = 0;
    double lambda = 0;
    double SumaZ = 0;            // sum of the local resistance coefficients
    double Kompresor = 0;        // pressure raise (> 0) or reduction (< 0) in the segment
    bool krytycznaPocz = false;  // PredkoPocz > 0.8 c: "W>kryt." / "????"
    bool krytycznaKonc = false;  // PredkoKonc > 0.8 c
    bool ponizejPmin = false;    // PPocz or PKonc below the lowest allowed pressure
    // Pressures of this row are not valid numbers for display ("????").
    bool niepewne() const { return krytycznaPocz || krytycznaKonc; }
    bool operator==(const WynikiOdcinka&) const = default;
};

// Class thresholds of the schematic's result mode and the extremes they come
// from. Quantity index: 0 pressures, 1 velocities, 2 flows; T1 <= ... <= T4.
struct ProgiKlas {
    std::array<std::array<double, 4>, 3> progi{};
    double CisnienieMinimalne = 0;   // lowest node pressure (before correction)
    double CisnienieMaksymalne = 0;  // highest node pressure
    double StrumienMaksymalny = 0;   // largest segment flow (signed), nm3/h
    double PredkoscMaksymalna = 0;   // largest velocity at either end of a segment
    bool operator==(const ProgiKlas&) const = default;
};

struct Wyniki {
    ZakonczenieObliczen zakonczenie;
    // Units and limits the numbers were computed with.
    std::string jednostka;            // "kPa", ...
    double PrzelicznikCisnienia = 1;  // kPa per pressure unit
    double PminDop = 0;               // lowest allowed pressure, pressure unit
    double PredkoscDzwieku = 0;       // m/s
    double RzednaOdniesienia = 0;     // z0: elevation of the first source

    std::vector<WynikiOdcinka> odcinki;  // tree by tree from the roots (calculation order)
    std::vector<WynikiWezla> wezly;      // in order of first appearance
    ProgiKlas progi;

    // Segment of a Grid row, or null.
    const WynikiOdcinka* odcinekWiersza(int wiersz) const;
    // Index of a node by name (trimmed, 16 characters), or -1.
    int indeksWezla(const std::string& nazwa) const;

    // Rebuilds the lookups after `odcinki` and `wezly` are filled.
    void indeksuj();

  private:
    std::vector<int> wgWiersza_;  // row -> index into odcinki, -1
    std::vector<int> wgNazwy_;    // indices of wezly sorted by name
};

// Text of result column `kolumna` (5 or 19..27 of Grid) of a segment, as
// the table shows it: fixed decimals, "????" and "W>kryt." for critical
// velocities, Re in exponent form, the fittings cell. Column 28 repeats the
// text of column 1 and is not formatted here. Every writer of result texts
// (the table, the results XML, the CSV table) goes through this function.
std::string tekstKolumnyWynikow(const WynikiOdcinka& o, int kolumna);

class Tabela;

// Text of cell (kolumna, wiersz) of Grid as a writer of the results gives
// it: the result columns (5, 19..27) of a calculated segment `o` from its
// numbers (tekstKolumnyWynikow); any other cell, and every cell of a row
// without results (`o` null), as the table holds it.
std::string tekstKomorkiWynikow(const Tabela& g, const WynikiOdcinka* o, int kolumna, int wiersz);

}  // namespace kelmor
