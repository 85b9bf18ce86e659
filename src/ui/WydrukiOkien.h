#pragma once
// The print and clipboard buttons of the schematic window and of the
// pressure-line window: "Drukuj..." / "Drukuj zaznaczone trasy..." through
// the system print dialog, and "Wydruk do schowka" putting the same page as
// a bitmap on the clipboard.
namespace kelmor {

class Edytor;
class TSchemat;
class TFormPiezo;

void dodajWydrukSchematu(TSchemat& s, Edytor& e);
void dodajWydrukLiniiCisnien(TFormPiezo& f, Edytor& e);

}  // namespace kelmor
