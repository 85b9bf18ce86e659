#pragma once
// The editor without widgets: the document plus the state of the main
// window that commands change (caption, active tab, visible menus, enabled
// buttons, current cells, field texts, paths). The desktop program forwards
// every event to a function of src/app and then shows this state; tests
// read it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/Komunikaty.h"
#include "model/Obiekt.h"
#include "model/Walidacja.h"
#include "model/Wersja.h"

namespace kelmor {

// Tab sheets of the main window, in page order.
enum class Zakladka { Ogolne = 0, KatRur, Cisn, TOS, Trasa, Obliczenia, Wzory };

struct StanOkna {
    std::string tytul = std::string("KELMOR ") + kWersjaProgramu;
    Zakladka aktywna = Zakladka::Ogolne;
    // Menus shown only on the network table tab.
    bool menuNarzedzia = false, menuEdycja = false, menuSzukaj = false, menuOpcje = false;
    // Buttons of the "Obliczenia" tab.
    bool BuSchemat = false, BuRozklad = false, BuLiCi = false, BuDruWyni = false;
    bool TrybPrzewodnika = false;
    // "Wykonaj obliczenia": available after an analysis that found the network usable.
    bool BuOblicz = false;
    // Red label of the chosen simplified formula on the "Obliczenia" tab.
    bool LaJakiWzorWidoczny = false;
    std::string LaJakiWzor;
    // The main window is minimised while a batch run works.
    bool Zminimalizowane = false;
    // Name of the control that should take the focus after a command ("" = none):
    // a table's (TabelaEdytora::kontrolka), "EdTytu", "EdTempWez".
    std::string fokus;

    // Network table tab: the sub-editor button over the current cell (the
    // cell is in column 13, 14 or 19 and that column is not hidden), the
    // in-cell choice over column 12, the status bar text.
    bool BBElip1 = false;
    bool CBSklepy = false;
    std::string StaHint;
    // "Obiekt" tab: status bar of the sources table.
    std::string StaZrodla;
};

// Texts of the fields of the "Obiekt" tab and of `Edmnoznik`, as shown. The
// window shows these texts and forwards every change to zmienPole().
struct PolaObiektu {
    std::string EdTytu;
    std::string EdPminDop, EdT, EddGazu, EdHs, EdChro, Edlz;
    std::array<std::string, 4> EdQ1W;
    std::string Edmnoznik;
    int CBjed1 = 2;    // pressure unit index
    int CBKomuna = 0;  // demand model index
    int CBUrban = 1;   // urbanisation index (urbanizacja - 1)
    std::string Lajed1 = "kPa";
    bool EdQ1Wwlaczone = false;  // EdQ1W1..EdQ1W4 enabled (tariff model)
};

// Current cell of a table (column, row). It is the only record of the
// current row: the table shows the marker "*" in its margin from it.
struct BiezacaKomorka {
    int kolumna = 1;
    int wiersz = 1;
};

class Edytor {
  public:
    // Starts with the default parameters shown in the fields.
    explicit Edytor(KanalKomunikatow& kanal);
    Edytor(const Edytor&) = delete;
    Edytor& operator=(const Edytor&) = delete;

    Obiekt ob;
    KanalKomunikatow& kanal;
    StanOkna okno;
    PolaObiektu pola;

    // Current cells: AktualnaKolumna/AktualnyWiersz of Grid, and the
    // remembered current cells of the sources table and the catalogue.
    BiezacaKomorka siec, zrodla, katalog;
    int& AktualnyWiersz() { return siec.wiersz; }
    int& AktualnaKolumna() { return siec.kolumna; }

    // Length-from-coordinates mode of the tools menu.
    bool TrybLiczeniaDlugosci = false;

    // Pass limit of the calculation (OpcjeObliczen::maksPrzebiegow): always
    // 100 in the program; tests lower it to reach the approximate outcome.
    int maksPrzebiegow = 100;

    // "Moja trasa": the text of EdTempWez and the node name parsed from it.
    std::string EdTempWez;
    std::string wezelTrasy;

    // Two long steps, set by the constructor to the program's own: the
    // preparation for the calculation on entering "Obliczenia"
    // (przygotujObliczenia) and the preliminary analysis when `Edmnoznik`
    // changes (analizaWstepna). The window may wrap them (busy panel); tests
    // may replace them.
    std::function<void(Edytor&)> przygotowanieObliczen;
    std::function<void(Edytor&)> analizaWstepna;

    // Paths that last for the run.
    std::string katalogProgramu;
    std::string SciezkaDanych, SciezkaKatalogu;
    std::string SciezkaDanychWejsciowych, SciezkaWynikowXML, SciezkaLogu, SciezkaEksportuGDO;
    std::string SciezkaImportuPROFIL, SciezkaEksportuPROFIL;
    // Start directories of the open and save dialogs ("" = the program's own).
    std::string katalogOtwarcia, katalogZapisu;
    // Read from an XML data file: end the program after a successful batch run.
    bool czyKonczycPrace = false;

    // Transient information panel: the text shown and a counter that grows
    // with every call, so the window knows to show it again.
    std::string informacja;
    int licznikInformacji = 0;
    void pokazInformacje(const std::string& tekst) {
        informacja = tekst;
        ++licznikInformacji;
    }

    // Help topics asked for since the window last looked (it opens and clears them).
    std::vector<int> tematyPomocy;
    void otworzPomoc(int temat) { tematyPomocy.push_back(temat); }
    void pomocWTrybiePrzewodnika(int temat) {
        if (okno.TrybPrzewodnika) otworzPomoc(temat);
    }

    // Caption after a file: "KELMOR <version> " + path.
    void ustawTytulPliku(const std::string& sciezka) {
        okno.tytul = std::string("KELMOR ") + kWersjaProgramu + " " + sciezka;
    }
    void ukryjMenuTOS() {
        okno.menuNarzedzia = okno.menuEdycja = okno.menuSzukaj = okno.menuOpcje = false;
    }
    void pokazMenuTOS() {
        okno.menuNarzedzia = okno.menuEdycja = okno.menuSzukaj = okno.menuOpcje = true;
    }
    // Results gone: lists and labels emptied, 20 columns, result buttons off.
    void wyczyscWyniki() {
        ob.wyczyscWyniki();
        okno.BuRozklad = okno.BuLiCi = okno.BuDruWyni = false;
    }

    // Defaults of a new network row, columns 7 and 18 from the texts of the
    // fields Edlz and EdChro.
    void domyslneWierszaSieci(int wiersz);
};

// One of the three tables the editor shows (TabelaEdytora::Siec, ::Zrodla,
// ::Katalog): the document's table it shows (its model-level description,
// OpisTabeli), its control, its current cell, how its columns look and which
// commands stand behind its cells and rows. The shared row commands and the
// window's table widgets read everything that differs between the tables
// from here.
struct TabelaEdytora {
    const OpisTabeli& opis;           // the table in the document
    const char* kontrolka;            // name of its control: "Grid", "ZrodlaGrid", "RurGrid"
    BiezacaKomorka Edytor::*biezaca;  // its current cell

    // Columns as shown.
    Naglowek (*naglowek)(const Obiekt& ob, int kolumna);
    std::string (*podpowiedz)(int kolumna);  // hint of a column ("" none)
    int (*szerokosc)(int kolumna);           // width in the table's units
    bool (*kolumnaNazw)(int kolumna);        // grows with its longest name
    bool (*kolumnaWyniku)(int kolumna);      // result cell: highlighted, never typed into
    bool (*kolumnaWyboru)(int kolumna);      // set through an in-cell choice, not typed
    bool (*wierszWycofany)(const Obiekt& ob, int wiersz);  // drawn struck through

    // The cell commands: a typed text (returns the text now in the cell), a
    // move to a cell (false: refused, the current cell stays), the mouse
    // over a column (-1: elsewhere; null: the table has no hints).
    std::string (*wpisz)(Edytor& e, int kolumna, int wiersz, const std::string& tekst);
    bool (*przejdz)(Edytor& e, int kolumna, int wiersz);
    void (*myszNad)(Edytor& e, int kolumna);

    // The row commands: deleting asks first; a new row gets its defaults; a
    // new row at the end is entered as a move (or only marked); after a
    // delete (`pusta`: no row left) and after a move by the margin.
    bool pytajPrzedUsunieciem;
    void (*nowyWiersz)(Edytor& e, int wiersz);
    void (*wejdzDoNowego)(Edytor& e, int kolumna, int wiersz);
    void (*poUsunieciu)(Edytor& e, bool pusta);
    void (*poPrzeniesieniu)(Edytor& e);

    Tabela& tab(Obiekt& ob) const { return opis.tab(ob); }
    const Tabela& tab(const Obiekt& ob) const { return opis.tab(ob); }
    int& liczbaWierszy(Obiekt& ob) const { return ob.*opis.liczbaWierszy; }
    BiezacaKomorka& komorka(Edytor& e) const { return e.*biezaca; }
    const BiezacaKomorka& komorka(const Edytor& e) const { return e.*biezaca; }
    // The row whose margin shows the marker "*": the current row, kept
    // inside the table as the view keeps its current cell.
    int wierszZnacznika(const Edytor& e) const;

    static const TabelaEdytora Siec, Zrodla, Katalog;
    static constexpr int kLiczba = 3;
    // The three in the order of their tabs: catalogue, sources, network.
    static const TabelaEdytora* const wszystkie[kLiczba];
};

}  // namespace kelmor
