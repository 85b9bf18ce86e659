#pragma once
// The main window as a whole, without widgets: start-up defaults, tab
// switching, guide mode, help buttons, closing.
#include <array>
#include <string>

#include "app/ChowanieKolumn.h"
#include "app/Edytor.h"

namespace kelmor {

constexpr const char* kPlikPomocy = "KELMOR5help.chm";

// Help file path: the program's directory + "KELMOR5help.chm".
std::string sciezkaPomocy(const Edytor& e);

// Start-up defaults of the window. Returns false after the dialog
// "Brak pliku KELMOR5help.chm" when the help file is missing (and
// sprawdzPomoc is set): the program then ends. The command line is handled
// by the caller afterwards.
bool ustawieniaStartowe(Edytor& e, bool sprawdzPomoc = true);

// The data as at start-up: default parameters and column options, empty
// network and sources tables, no route, no results, the fields filled,
// nothing unsaved. The catalogue stays.
void domyslneDane(Edytor& e);

// A catalogue file named on the command line. On success "Katalog rur"
// becomes the active tab; a file that cannot be read gives the one message
// "Podany plik nie zawiera poprawnego katalogu rur." (in place of the
// reader's) and start-up goes on with the empty catalogue.
bool katalogZWierszaPolecen(Edytor& e, const std::string& sciezka);
// A data file (.gaz/.gas) named on the command line. On success the fields
// show it; a file that cannot be read gives "Podany plik nie zawiera
// poprawnych danych." and start-up goes on with the default data, with
// nothing to save.
bool daneZWierszaPolecen(Edytor& e, const std::string& sciezka);

// After a data file (gaz, XML, PROFIL) was read into e.ob: the fields show
// the loaded parameters (wypelnijPola), the current cells go back to row 1
// of each table. The flags stay as the read set them.
void pokazWczytaneDane(Edytor& e);

// Caption of each tab and the help topic opened for it in guide mode.
std::string tytulZakladki(Zakladka z);
int tematPomocyZakladki(Zakladka z);

// The active tab changes to `nowa`: menus, columns of Grid, focus, guide
// help, and on "Obliczenia" the preparation for the calculation.
void zmienZakladke(Edytor& e, Zakladka nowa);

// Grid gets 29 columns while results are current, otherwise 20.
void ustawKolumnySieci(Edytor& e);

// SBuPrzewo toggled: guide mode on/off; going on opens help topic 20.
void przelaczPrzewodnik(Edytor& e, bool wcisniety);

// Pressure-loss method 0..2 and simplified formula (-1 none): the method
// description follows, and results of the previous method are cleared
// (the data count as changed; no new analysis is needed).
void ustawMetode(Edytor& e, int metoda, int wzor);
// Text of the red label beside the method choice ("" with methods 0 and 1).
std::string etykietaWzoru(const Edytor& e);
// The list of simplified formulas: its length and its entries.
int liczbaWzorow();
std::string tekstWzoru(int indeks);

// Which columns the column options hide: kolumnaUkryta (app/ChowanieKolumn.h).

// Whether the tab is shown: "Wzory uproszczone" only with the method of
// simplified formulas (or while it is the active tab); every other tab always.
bool zakladkaWidoczna(const Edytor& e, Zakladka z);

// Row 2 of GridOsie: sources, segments, nodes, loops, total demand, total
// length, as the last preliminary analysis found them (empty before one).
std::array<std::string, 6> wartosciGridOsie(const Edytor& e);

// "Koniec pracy" or closing the window: asks about unsaved data and an
// unsaved catalogue. Returns true when the program may end.
bool moznaZamknac(Edytor& e);

}  // namespace kelmor
