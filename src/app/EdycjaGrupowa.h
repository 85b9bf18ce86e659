#pragma once
// "Edycja grupy odcinków": one change applied to many segments at once,
// chosen as all segments or by a pattern of numbers and ranges
// ("1, 3, 5-12, 182-530, 103, 68").
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Edytor.h"

namespace kelmor {

// ---- The pattern of numbers and ranges ------------------------------------

// One item of the pattern: a range a-b (every whole number from `od` to `do_`,
// counting down when od > do_) or any other item, a segment number compared
// as text.
struct PozycjaWzoru {
    bool zakres = false;
    std::string tekst;  // the item as written (a single number)
    long long od = 0, do_ = 0;
    bool operator==(const PozycjaWzoru&) const = default;
};

struct WzorOdcinkow {
    std::vector<PozycjaWzoru> pozycje;
    // Why the pattern cannot be used ("" = it can).
    std::string blad;
    bool poprawny() const { return blad.empty(); }
    // How many items name segment number `numer` (the text of column 1):
    // a range counts when the text is the decimal form of one of its members,
    // a single item when it equals the text exactly.
    int ileRazy(const std::string& numer) const;

    // Built from `pozycje` by the parser, so that a pattern of thousands of
    // items is matched against thousands of rows quickly.
    void indeksuj();

  private:
    std::unordered_map<std::string, int> pojedyncze_;
    std::vector<long long> poczatki_, konce_;  // range bounds, each sorted
};

// Reads the pattern: spaces removed, items separated by commas, an item
// "a-b" is a range of whole numbers, any other item a single segment number
// (text). Empty items (a trailing comma) are skipped. A range bound that is
// not a whole number, or a pattern with no item, makes the pattern faulty.
WzorOdcinkow parsujWzorOdcinkow(const std::string& wzor);

// ---- The window -----------------------------------------------------------

// State of the window "Edycja grupy odcinków" (kept while the program runs).
struct EdycjaGrupowa {
    // "Wszystkie" (true) or "Wpisz numery odcinków i/lub zakresy " (false, at start).
    bool wszystkie = false;
    std::string EdZakresy;
    // "Zaznacz żądane zmiany:"
    bool usunac = false;       // "Bezpowrotnie usunąć wyżej wymienione odcinki"
    bool wycofac = false;      // "Chwilowo usunąć / przywrócić"
    bool zmienDn = false;      // "Zmienić średnicę na Dn ="
    bool zmienChropo = false;  // "Zmienić chropowatość na ="
    bool zmienOpory = false;   // "Zmienić zestaw oporów miejscowych"
    std::string EdDn, Edchr, EdNumer;
    // "Numery odcinków, w których dokonano zmian:"
    std::vector<std::string> zmienione;
};

// Text typed into EdDn or Edchr: a comma becomes a point.
std::string tekstPolaEdycjiGrupowej(const std::string& tekst);

// "Wprowadź zmiany". The pattern and the segment whose fittings are copied
// are checked first: when something is wrong a dialog says why and nothing
// changes (returns false). The diameter and the roughness are written as
// typed. Otherwise every chosen row is changed, the list of
// changed numbers is filled, the network table is validated (empty rows go)
// and the current row stays inside the table.
bool wprowadzZmiany(Edytor& e, EdycjaGrupowa& g);

}  // namespace kelmor
