#pragma once
// The windows of the results (schematic, pressure lines), created once with
// the main window and opened by the buttons of the tab "Obliczenia".
class QString;

namespace kelmor {

class TEd;
class TSchemat;
class TFormPiezo;

// Creates both windows as children of the main window and connects the
// buttons "Schemat sieci", "Rozkłady na schemacie" and "Rzędne linii ciśnień".
void podlaczOknaWynikow(TEd& okno);

// Pictures of both windows for the documentation, into `folder`: the black
// and white schematic, the three distributions, a zoomed view, a route
// chart and "Moja trasa" (the last ones need a calculation done).
void zapiszZrzutyWynikow(TEd& okno, const QString& folder);

TSchemat* oknoSchematu(TEd& okno);
TFormPiezo* oknoLiniiCisnien(TEd& okno);

}  // namespace kelmor
