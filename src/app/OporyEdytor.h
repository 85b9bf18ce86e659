#pragma once
// The local resistance editor of one segment (the fittings list of column
// 19 of the current row). It edits the list in place and stores only the
// user's inputs; the coefficients Z shown are those of the last calculation.
// The window shows the texts held here and forwards every change.
#include <map>
#include <string>

#include "app/Edytor.h"
#include "model/Rekordy.h"

namespace kelmor {

// The three elbow grids: rows, first key, whether alfa is stored.
enum class SiatkaKolan { Giete = 0, Trzysegm = 1, Dwusegm = 2 };
struct OpisSiatkiKolan {
    const char* nazwa;  // "KolanoGiGrid", "Kol3segGrid", "Kol2segGrid"
    int pierwszyKlucz;  // 10, 13, 15
    int wiersze;        // 3, 2, 2
    bool alfaZapisywana;
};
const OpisSiatkiKolan& opisSiatki(SiatkaKolan s);

class EdycjaOporow {
  public:
    // Opens the editor on the current row of Grid: creates the list when
    // the cell has none and fills every field. The editor flags stay as
    // they were.
    explicit EdycjaOporow(Edytor& e);

    std::string tytul() const { return tytul_; }
    // Label58: the pressure unit of the compressor panel.
    std::string Label58() const { return jednostka_; }

    // Text of a field: "Edit01", "Edit02", "Edit11", ... "Edit201".
    std::string tekst(const std::string& pole) const;
    // Text of an elbow grid cell: row 1.., column 0 R/d, 1 alfa, 2 ile.
    std::string tekstKolana(SiatkaKolan s, int wiersz, int kol) const;
    // "Z=" label of an entry: keys 0..7, 9, 10..16 (elbow rows), 17, 18.
    std::string tekstZ(int klucz) const;

    // A change of a field. Returns the text the field now holds (a comma
    // in a parameter field becomes a point).
    std::string zmienPole(const std::string& pole, const std::string& tekst);
    // An edit of an elbow grid cell; all rows of that grid are read again.
    std::string zmienKolano(SiatkaKolan s, int wiersz, int kol, const std::string& tekst);

    // A click on the picture of tee "6" or "7" at horizontal position x (0..179).
    void kliknijTrojnik(int klucz, int x);
    // A click on the tee panel or its labels: the tee is cleared.
    void kliknijPanelTrojnika(int klucz);
    // Variant whose dotted frame is shown (0 = none).
    int ramkaTrojnika(int klucz) const;

    // Panels "Pa0".."Pa9", "Pa10" (bent elbows), "Pa11" (3-segment),
    // "Pa12" (2-segment), "Pa17".."Pa20": drawn highlighted?
    bool panelPodswietlony(const std::string& panel) const;

    // Closing ("WYJŚCIE", Esc, close box): column 19 gets "n szt" or the
    // pressure change; an empty list is dropped. Flags stay as they were.
    void zamknij();

    ListaOporow& lista() { return *lista_; }
    int wiersz() const { return wiersz_; }

  private:
    void odczytajSiatke(SiatkaKolan s);
    void zmiana();
    Edytor& e_;
    int wiersz_;
    ListaOporow* lista_;
    std::string tytul_, jednostka_;
    std::map<std::string, std::string> pola_;
    std::map<std::string, std::string> kolana_;  // "<grid>:<row>:<col>"
};

}  // namespace kelmor
