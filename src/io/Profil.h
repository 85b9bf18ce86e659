#pragma once
// Exchange with PROFIL: import of a ".pro" file (network geometry and an
// optional pipe catalogue) as new data or as changes, and the results file
// written for PROFIL (pressure range and the pressures of every segment).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Komunikaty.h"
#include "model/Obiekt.h"

namespace kelmor {

// Most segment lines and catalogue lines one import takes; a longer file is
// a read error (a network has at most 9999 segments).
constexpr int kMaksWierszyPROFIL = 9999;

// Imports the file into the tables. New data: the network table, the route
// and the analysis list are emptied first. Changes: the connector rows of an
// earlier import (length "0" at the end of the table) are removed, rows whose
// direction identifier matches a segment line get its geometry, the other
// segment lines are appended. Then source nodes are marked and coincident
// nodes of different names are joined by connector rows "dodatkowy" + number.
// Returns false when the file cannot be opened ("Nie znaleziono pliku ") or a
// line cannot be read ("Błąd importu z PROFIL."); the rows read so far stay.
bool CzytajPlikPROFIL(Obiekt& ob, const std::string& sciezka, bool noweDane, KanalKomunikatow& k);
// The same from the file's bytes (Windows-1250).
bool CzytajPROFILZBajtow(Obiekt& ob, std::string_view bajty, bool noweDane, KanalKomunikatow& k);

// Lowest and highest gauge pressure shown in the start and end pressure cells
// of the rows not withdrawn, in the chosen unit (0 and 0 when there is none).
// Only two decimals: the calculation's own values are better where at hand.
void zakresCisnien(const Obiekt& ob, double& minimalne, double& maksymalne);

// Start and end gauge pressure of one row as calculated, in the chosen unit.
struct CisnieniaOdcinka {
    double Ppocz = 0;
    double Pkonc = 0;
};
// Indexed by the row of Grid; a row without a value is written from its cells.
using CisnieniaOdcinkow = std::vector<std::optional<CisnieniaOdcinka>>;

// The lines of the results file for PROFIL (UTF-8). The pressures of a row
// are the calculated ones when `obliczone` has them (the cells show only two
// decimals), else its cells read as numbers. A pressure cell that is not a
// number ("????": critical velocity) is reported ("Błąd w zapisie liczby: ")
// and written as it stands instead of a number.
std::vector<std::string> liniePROFIL(const Obiekt& ob, double cisnienieMinimalne,
                                     double cisnienieMaksymalne, KanalKomunikatow& k,
                                     const CisnieniaOdcinkow& obliczone = {});
bool ZapiszWynikiPROFIL(const Obiekt& ob, const std::string& sciezka, double cisnienieMinimalne,
                        double cisnienieMaksymalne, KanalKomunikatow& k,
                        const CisnieniaOdcinkow& obliczone = {});

}  // namespace kelmor
