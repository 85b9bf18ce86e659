#pragma once
// The four connection editors of a demand (columns 13 and 14 of the network
// table): connections, branches, branches of branches and gas meters. Each
// open level is a working copy of its parent's list (texts of the grid and
// deep copies of the lists below each row); nothing reaches the network cell
// until level 1 writes its sum. Cancelling a level drops its working copy.
#include <string>
#include <vector>

#include "app/Edytor.h"
#include "model/Rekordy.h"

namespace kelmor {

// Settings shared by the four windows for the whole run.
struct UstawieniaPrzylaczy {
    double DomyslnyMnoznik = 1.0;  // multiplier of every new row, at any level
    // "Podpowiadanie nazw" of levels 2, 3, 4 (ticked at start).
    bool podpowiadanie[3] = {true, true, true};
};

// One row of a level's grid: texts of columns 1..3 and the list of the next
// level attached to column 2 (empty = none).
struct WierszPrzylacza {
    std::string nazwa, strumien, mnoznik;
    std::vector<TPrzylacze> podrzedne;
};

struct PoziomPrzylaczy {
    int numer = 1;                         // 1..4
    std::vector<WierszPrzylacza> wiersze;  // grid rows 1.. (index 0 = row 1)
    int wiersz = 1;                        // current row
    int kolumna = 1;                       // current column
    std::string nazwaRodzica;              // name of the row the level was opened from
    std::string tytul;
    std::string naglowekNazwy;       // header of column 1
    std::string naglowekStrumienia;  // header of column 2
    std::string przyciskWstaw, podpowiedzWstaw;
    std::string sumaTekst = "0";  // LaSum1..LaSum4
};

enum class OdpowiedzWstaw { Tak, Nie, Anuluj };

class EdycjaPrzylaczy {
  public:
    EdycjaPrzylaczy(Edytor& e, UstawieniaPrzylaczy& u) : e_(e), u_(u) {}

    // Opens level 1 for the current cell of Grid (column 13 or 14). False
    // when the current cell is in another column.
    bool otworz();
    // Opens the next level for the current row of the top level (levels 1..3).
    bool otworzNastepny();

    int glebokosc() const { return static_cast<int>(poziomy_.size()); }
    PoziomPrzylaczy& poziom() { return poziomy_.back(); }
    const PoziomPrzylaczy& poziom() const { return poziomy_.back(); }
    PoziomPrzylaczy& poziom(int numer) { return poziomy_[numer - 1]; }

    // Label text of the sum pair.
    static std::string etykietaSumy() { return "Suma strumieni nm3/h:"; }

    // Typing into cell (kol 1..3, wiersz) of the top level; marks the data
    // changed at once. Returns the text as the cell keeps it (a comma in
    // columns 2 and 3 becomes a point).
    std::string wpisz(int kol, int wiersz, const std::string& tekst);
    // The user moves to another cell of the top level.
    void przejdz(int kol, int wiersz);

    // Level value of the rows shown (parse dialogs for faulty cells, which
    // count as 0); also refreshes the sum text of the level.
    double przeliczSume();

    void wstawNaKoniec();   // SBWstawnaK and Enter
    void wstawMiedzy();     // SBWstawM
    bool kasujWiersz();     // SBKasujWiersz (asks)
    bool kasujWszystkie();  // SBKasujWszystkie (asks)
    // A row dragged by its margin from row `z` to row `na` (1-based), with
    // the list attached to it; it becomes the current row.
    void przeniesWiersz(int z, int na);

    // "Wstaw": the question to ask before writing ("" = no question).
    std::string pytanieWstaw();
    // Writes the level into its parent with the user's answer (Tak when no
    // question was asked). Returns true when the level closes (Tak or Nie);
    // false on Anuluj (the window stays open with everything typed).
    bool wstaw(OdpowiedzWstaw odp);
    // "Anuluj zmiany": the level closes, nothing is written.
    void anuluj();

  private:
    WierszPrzylacza nowyWiersz() const;
    void wypelnij(PoziomPrzylaczy& p, const std::vector<TPrzylacze>& lista);
    std::vector<TPrzylacze> budujListe(double& suma, KanalKomunikatow& k);
    Edytor& e_;
    UstawieniaPrzylaczy& u_;
    std::vector<PoziomPrzylaczy> poziomy_;
    int kolumnaSieci_ = 0, wierszSieci_ = 0;
};

}  // namespace kelmor
