#pragma once
// The document: one gas network with its three tables, parameters,
// column-use options, editor flags, result lists and route.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Kolumny.h"
#include "model/Parametry.h"
#include "model/Tabela.h"
#include "model/Wyniki.h"

namespace kelmor {

// Column-use options (stored with the data).
struct OpcjeKolumn {
    bool CheckBoxUlica = false;    // column 2 not used
    bool CheckBoxLiczbaO = false;  // consumer counts not used (8..12 hidden)
    bool CheckBoxrro = false;      // no distributed demands (13 hidden)
    bool CheckBoxrrw = false;      // no nodal demands (14 hidden)
    bool CheckBoxProcent = false;  // one percentage for the network (7 hidden)
    bool CheckBoxChro = false;     // one roughness for the network (18 hidden)
    bool CheckBoxTeren = false;    // no terrain elevations (17 hidden)
    bool CheckBoxXY = false;       // no coordinates (15, 16 hidden)
    bool CheckBoxOpory = false;    // no local resistances (19 hidden)
    bool operator==(const OpcjeKolumn&) const = default;
};

// One node of "my route" with the length of the segment joining it to the
// previous node (0 for the first).
struct TMojaTr {
    std::string wezel;
    double dlugosc = 0;
    bool operator==(const TMojaTr&) const = default;
};

// Base of the calculation model the engine builds; owned by the document so
// that it is freed with it and before every rebuild.
struct ModelSieciBaza {
    virtual ~ModelSieciBaza() = default;
};

// Node buffer of the row reversal: attributes of end nodes that a reversal
// would otherwise lose (100 entries).
struct WpisBuforaWezlow {
    std::string nazwa;
    int X = 0;
    int Y = 0;
    double pobor = 0;
    double rzedna = 0;
};
struct BuforWezlow {
    static constexpr int kRozmiar = 100;
    static constexpr int kPojemnosc = kRozmiar;
    std::vector<WpisBuforaWezlow> wpisy;  // at most kRozmiar
    int indeks = 0;                       // slot of the next stored entry
};

// Extent of the coordinates, for the schematic.
struct ZakresXY {
    int minX = 100000000, maxX = -100000000;
    int minY = 100000000, maxY = -100000000;
};

class Obiekt {
  public:
    Obiekt();
    Obiekt(const Obiekt&) = delete;
    Obiekt& operator=(const Obiekt&) = delete;

    Tabela Grid;
    Tabela ZrodlaGrid;
    Tabela RurGrid;

    Parametry parametry;
    OpcjeKolumn opcje;

    // Editor state flags. Read them freely; change them only through the
    // named events below, which set them together as the editor defines.
    bool DaneZmienione = false;     // data differ from the last file read or saved
    bool PotrzebnaAnaliza = true;   // tables changed since the last preliminary analysis
    bool WynikiAktualne = false;    // columns 20..28 hold results of the current data
    bool WezlyZmienione = false;    // node columns edited: start-node records stale
    bool KatalogZmieniony = false;  // catalogue differs from the last catalogue file
    bool DaneZGDO = false;          // data read from a file exported for GDO
    bool BrakWspolrzednych = true;  // coordinates too close together for a schematic

    // Row counts and error flags set by the validation of each table.
    int liczbaOdcinkow = 0;
    int liczbaZrodel = 0;
    int liczbaRur = 0;
    bool bladGrid = false;
    bool bladZrodel = false;
    bool bladRur = false;

    // Findings of the analysis and of the calculation, and the report labels.
    std::vector<std::string> ListBoxAnalizaDanych;
    std::vector<std::string> ListBoxWyni;
    std::string LaRaport1;
    std::string LaRaport2;

    std::vector<TMojaTr> trasa;

    // Numeric results of the last calculation while the result columns are
    // shown (Grid has 29 columns and WynikiAktualne is set); null otherwise,
    // so every edit that drops the columns drops them too.
    const Wyniki* wyniki() const;
    // Outcome of the last calculation (also an aborted one); null before the
    // first one and after the data are replaced.
    const ZakonczenieObliczen* ostatnieZakonczenie() const;
    // Set by the calculation: replaces the results and the outcome.
    void ustawWyniki(Wyniki w);
    // Only the outcome (an aborted calculation): the results are dropped.
    void ustawZakonczenie(ZakonczenieObliczen z);
    void usunWyniki();

    std::string OpisMetody;
    std::string OpisModeluPoborow = "komunalni i ogrzewający";
    ZakresXY zakres;

    std::unique_ptr<ModelSieciBaza> model;
    BuforWezlow buforWezlow;

    // ---- Events that change the editor flags -------------------------------
    // Start of the program: nothing edited, nothing analysed, no results.
    void stanPoczatkowy();
    // An edit of table data (cells, rows, sub-editors): DaneZmienione, a new
    // analysis, results no longer current and Grid back to 20 columns;
    // WezlyZmienione too for a node column (3, 4, 14..17) of Grid.
    // kolumna < 0: no particular column.
    void oznaczZmianeDanych(int kolumna = -1);
    // An edit of an object parameter or of a choice cell: as above, but Grid
    // keeps its columns until its tab is shown again.
    void oznaczZmianeParametru();
    // An edit that needs a new analysis but leaves the results true to the
    // data (title, order of rows that carry their results).
    void oznaczZmianeZWynikami();
    // An edit that touches no calculation input (the route, the default
    // for new rows): DaneZmienione only.
    void oznaczZmianeOpisu();
    // The tables changed in a way the analysis must see, without marking the
    // data edited: PotrzebnaAnaliza, results no longer current, 20 columns.
    void ustawPotrzebnaAnaliza();
    // An edit of the pipe catalogue: KatalogZmieniony when the catalogue
    // holds entries (by its row count), and a new analysis.
    void oznaczZmianeKatalogu();

    // Data read from a file (data, XML, PROFIL): nothing unsaved, a new
    // analysis, results gone. A read that failed half-way leaves tables that
    // match no file, with start-node records to refresh: oznaczNiepelnyOdczytDanych.
    void oznaczOdczytDanych();
    void oznaczNiepelnyOdczytDanych();
    // Data written to a file.
    void oznaczZapisDanych();
    // Catalogue read from its file, written to it.
    void oznaczOdczytKatalogu();
    void oznaczZapisKatalogu();
    // The catalogue holds entries no catalogue file holds (a read that
    // stopped half-way, a catalogue taken from an import).
    void oznaczKatalogNiezapisany();

    // The preliminary analysis ran on the current tables.
    void oznaczAnalize();
    // The analysis corrected the tables (segment directions, rows): the data
    // differ from the file; the analysis itself stays valid.
    void oznaczPoprawkeAnalizy();
    // The start-node records match the node columns again.
    void oznaczWezlyOdswiezone();
    // Results cleared: lists and labels emptied, not current, 20 columns.
    void wyczyscWyniki();
    // A calculation finished: results current, Grid with 29 columns.
    void oznaczWynikiObliczone();

    // Where the data came from: a data file exported for GDO or not (new
    // data, any other file).
    void oznaczDaneZGDO(bool zGDO);
    // The analysis measured the extent of the coordinates (`zakres`): the
    // schematic needs them to spread over more than a point.
    void oznaczZakresWspolrzednych(bool rozlozone);

    // New empty tables with the program's defaults.
    void nowaTabelaSieci();
    void nowaTabelaZrodel();
    void nowyKatalog();
    // Defaults of a new network row (columns 7..19).
    void domyslneWiersza(int wiersz);

    // Switches the demand model (0 household, 1 tariff), swapping the texts
    // of columns 8..11 with the ones kept for the other model.
    void zmienSposobPoborow(int nowy);

  private:
    std::optional<Wyniki> wyniki_;
    std::optional<ZakonczenieObliczen> zakonczenie_;
};

// Trimmed name cut to 16 characters, as names are compared.
std::string nazwaWezla(const std::string& tekst);

}  // namespace kelmor
