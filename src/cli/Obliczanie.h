#pragma once
// Reading and calculating a network from the command line: the options
// --katalog, --metoda and --mnoznik, the data file, the preparation and the
// calculation, and the report that goes to stderr.
#include <optional>
#include <string>

#include "app/Edytor.h"
#include "app/PlikiBezOkna.h"
#include "app/Przygotowanie.h"
#include "cli/Opcje.h"
#include "model/Parametry.h"

namespace kelmor::cli {

// The options --metoda and --mnoznik and the files, checked.
struct OpcjeObliczenCli {
    std::string dane;
    RodzajPliku rodzaj = RodzajPliku::Inny;
    std::optional<std::string> katalog;
    std::optional<Wzory> metoda;
    std::optional<double> mnoznik;
};

// "dokladna" (or "dokładna"), "uniwersalna", "wzor:N" (or "wzór:N"), N 1..13.
std::optional<Wzory> metodaZTekstu(const std::string& tekst);

// Checks the one positional argument (the data file: its kind and that it
// exists) and the options --katalog, --metoda, --mnoznik. On a fault writes
// the usage error line and returns its exit code (2); 0 when all is well.
int sprawdzOpcjeObliczen(const char* polecenie, const RozbiorArgumentow& r, OpcjeObliczenCli& o);

// Reads the data and the catalogue (the catalogue asked for wins over one
// held in XML data), sets the method and the multiplier. False when the data
// or the catalogue cannot be read (the usage error line is written).
bool wczytajDoObliczen(const char* polecenie, const OpcjeObliczenCli& o, Edytor& ed);

// wczytajDoObliczen, then the preparation and the calculation. Nothing when
// the files cannot be read.
std::optional<RodzajWyniku> wczytajIPolicz(const char* polecenie, const OpcjeObliczenCli& o,
                                           Edytor& ed);

// Writes the analysis list, the results list and the report labels to
// stderr, one line each.
void wypiszRaport(const Obiekt& ob);

// The steps before a picture or a printout: what the output needs.
struct KrokiPrzedWyjsciem {
    bool przygotuj = true;  // the preparation (coordinate extent, analysis)
    bool policz = false;    // the calculation, then its report on stderr
    bool wsadowy = true;    // no warning of the calculation (wykonajObliczenia)
    bool analiza = false;   // the report begins with the analysis list
};

// wczytajDoObliczen, then the steps. Returns the exit code so far: 2 when
// the files cannot be read, after a calculation its kodWyniku, otherwise 0.
int wczytajPrzedWyjsciem(const char* polecenie, const OpcjeObliczenCli& o, Edytor& ed,
                         const KrokiPrzedWyjsciem& kroki);

// Exit code of an outcome: 0 finished, 3 not accurate, 1 otherwise.
int kodWyniku(RodzajWyniku w);

}  // namespace kelmor::cli
