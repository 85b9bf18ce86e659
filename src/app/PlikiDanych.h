#pragma once
// The "&Plik" menu commands for the data file (.gaz/.gas) and the pipe
// catalogue (.rur): questions, validation, paths, caption, flags, tab and
// messages. The window only shows the file dialog each command describes.
//
// Each command comes in three pieces: przygotuj… (what happens before the
// dialog; nullopt = stop), then the dialog, then the piece that takes the
// chosen path (it sets the path and the start directory of both dialogs).
// polecenie… runs all three with a function that shows the dialog
// (returning nullopt on cancel).
#include <functional>
#include <optional>
#include <string>

#include "app/DialogPliku.h"
#include "app/Edytor.h"

namespace kelmor {

using WyborPliku = std::function<std::optional<std::string>(const DialogPliku&)>;

// The dialog of a file command: its title, the 1-based entry of the open or
// save filter list, the proposed file name, and as start directory the one
// of the editor's open or save dialogs.
DialogPliku dialogPliku(const Edytor& ed, bool zapis, const std::string& tytul, int filtr,
                        const std::string& nazwa);

// "Odczyt d&anych z pliku (*.gaz) lub (*.gas)..." (Ctrl+G)
std::optional<DialogPliku> przygotujOdczytDanych(Edytor& ed);
bool odczytajDane(Edytor& ed, const std::string& sciezka);
// The editor after a data file (.gaz/.gas or XML) has been read, from the
// menu or without a window alike: caption with the path, data unchanged,
// analysis needed, results and analysis list gone, "Obiekt" tab (with the
// title field focused when `fokusNaTytul`: the .gaz/.gas read), the table
// menus hidden.
void stanPoOdczycieDanych(Edytor& ed, const std::string& sciezka, bool fokusNaTytul);
// The editor after the data have been written to a file (.gaz/.gas or
// XML): caption with the path, data unchanged, the information panel
// "Dane zostały poprawnie zapisane w pliku " + path.
void stanPoZapisieDanych(Edytor& ed, const std::string& sciezka);
bool polecenieOdczytDanych(Edytor& ed, const WyborPliku& wybierz);

// "Zapis &danych do pliku (*.gaz) lub (*.gas)..." (Ctrl+S)
std::optional<DialogPliku> przygotujZapisDanych(Edytor& ed);
bool zapiszDane(Edytor& ed, const std::string& sciezka);
bool polecenieZapisDanych(Edytor& ed, const WyborPliku& wybierz);

// "Odczyt katalogu r&ur z pliku (*.rur)..."
std::optional<DialogPliku> przygotujOdczytKatalogu(Edytor& ed);
bool odczytajKatalog(Edytor& ed, const std::string& sciezka);
bool polecenieOdczytKatalogu(Edytor& ed, const WyborPliku& wybierz);

// "Zapis katalogu &rur do pliku (*.rur)..."
std::optional<DialogPliku> przygotujZapisKatalogu(Edytor& ed);
bool zapiszKatalog(Edytor& ed, const std::string& sciezka);
bool polecenieZapisKatalogu(Edytor& ed, const WyborPliku& wybierz);

}  // namespace kelmor
