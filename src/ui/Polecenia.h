#pragma once
// What the window needs from the layers below that is not a single call:
// the calculation steps it hooks into the editor, the menu file commands
// with their dialogs, the method choice, the hidden columns and the summary
// of the preliminary analysis.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ChowanieKolumn.h"
#include "app/DialogPliku.h"
#include "app/Edytor.h"
#include "app/OknoGlowne.h"

class QWidget;

namespace kelmor {

enum RodzajPolecenia { PlikRur, PlikGaz, PlikXml, PlikProNowe, PlikProZmiany, Obliczanie };
// True when this build has the command.
bool polecenieDostepne(RodzajPolecenia r);
// The menu commands: the question, the dialog, the read or write, the state after.
void polecenieOdczytu(Edytor& e, RodzajPolecenia r, QWidget* rodzic);
void polecenieZapisu(Edytor& e, RodzajPolecenia r, QWidget* rodzic);
// The open or save dialog a file command asks for; nullopt when cancelled.
std::optional<std::string> pokazDialogPliku(const DialogPliku& d,
                                            const std::string& katalogProgramu, QWidget* rodzic);
// Replaces the file dialog (tests answer it without a window); empty = the real one.
void ustawDialogPliku(std::function<std::optional<std::string>(const DialogPliku&)> d);
// The command line: catalogues, data files, paths, or a batch run. True
// when the program should end now.
bool przetworzWierszPolecen(Edytor& e, const std::vector<std::string>& argumenty);

// "Wykonaj obliczenia".
void wykonajObliczeniaOkna(Edytor& e);

// The method choice, the hidden columns, the visible tabs and the summary
// of the analysis are rules of the window without widgets: app/OknoGlowne.h.
}  // namespace kelmor
