#pragma once
// Exchange with PROFIL: import of a ".pro" file (network geometry and an
// optional pipe catalogue) as new data or as changes, and the results file
// written for PROFIL (pressure range and the pressures of every segment).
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

// The lines of the results file for PROFIL (UTF-8), from the numbers of the
// last calculation (`Obiekt::wyniki()`; the cells show only two decimals,
// too few for MPa or BAR). Header: the smaller of the lowest node pressure
// and PminDop, the highest node pressure, PminDop, the unit (0 for the
// pressures without results). Rows: the corrected start and end pressure
// (columns 23, 24), 0 for a row without results; a pressure at a critical
// velocity ("????") is reported ("Błąd w zapisie liczby: ") and written as
// that text.
std::vector<std::string> liniePROFIL(const Obiekt& ob, KanalKomunikatow& k);
bool ZapiszWynikiPROFIL(const Obiekt& ob, const std::string& sciezka, KanalKomunikatow& k);

}  // namespace kelmor
