#pragma once
// The network schematic drawn on any QPainter (window, image, SVG, PDF,
// printer): a plan of the segments from the node coordinates of the tables,
// optionally coloured by five value classes of one result quantity.
#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

#include "model/Komunikaty.h"
#include "model/Obiekt.h"
#include "model/Wyniki.h"

namespace kelmor {

// The part of the plan that is drawn, in plan units.
struct OknoSchematu {
    int Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    bool operator==(const OknoSchematu&) const = default;
};

// A window spanning 5 plan units or less both ways: "Za mały fragment".
bool zaMalyFragment(const OknoSchematu& o);

// The full extent of the coordinates the preparation computed.
OknoSchematu oknoZZakresu(const ZakresXY& z);

// Result quantity of the coloured mode.
enum class Rozklad { Cisnienia = 1, Predkosci = 2, Strumienie = 3 };

struct OpcjeSchematu {
    bool kolor = false;         // results mode (classes of `rozklad`)
    bool druk = false;          // printer variants (colours, pens, 6 pt font)
    bool opiszWezly = false;    // "Opisz wszystkie węzły"
    bool opiszOdcinki = false;  // "Opisz odcinki"
    bool tylkoNumery = false;   // "Tylko numery odcinków"
    Rozklad rozklad = Rozklad::Cisnienia;
    double JednostkaDruku = 0;  // device pixels per point when printing
    bool wygladzanie = true;    // antialiased lines and text (screen, images)
};

// Geometry of the last drawing, to turn device pixels back into plan units.
struct GeometriaSchematu {
    bool narysowano = false;
    int lewy = 0, gorny = 0;  // inner area after centring
    long double skala = 1;    // pixels per plan unit
    OknoSchematu okno;
    QPoint naPiksel(int x, int y) const;
    // Plan coordinates of a device pixel (nearest integers).
    QPoint naPlan(int kolumna, int wiersz) const;
};

// The window a rectangle dragged over the last drawing selects (device
// pixels, any corner order); none when it spans 5 plan units or less either
// way, so that a slip of the mouse changes nothing.
std::optional<OknoSchematu> oknoZZaznaczenia(const GeometriaSchematu& g, const QRect& piksele);

// Class 1..5 of a value: T1 < v makes 2, T2 < v 3, T3 < v 4, T4 < v 5.
int KlasaWartosci(double v, const std::array<double, 4>& T);
// Colour of a class on the screen or on the printer.
QColor KolorKlasy(int klasa, bool druk);

// Draws the schematic into `obszar`. `progi` are the thresholds of the
// coloured mode (`Wyniki::progi` of the calculation, or edited ones); the
// values come from the document's typed results (`Obiekt::wyniki()`): a
// row without them, and an end at the critical velocity, is drawn black.
// Shows "Za mały fragment" through `k` when the
// window spans 5 plan units or less both ways, and then draws nothing.
GeometriaSchematu RysujSchemat(QPainter& p, const QRect& obszar, const Obiekt& ob,
                               const OknoSchematu& okno, const ProgiKlas& progi,
                               const OpcjeSchematu& o, KanalKomunikatow& k);

// A segment coloured along its length by the classes of a value varying
// linearly from v0 (at a) to v1 (at b). Leaves the pen in the colour of v1.
void RysujOdcinekWKolorach(QPainter& p, QPoint a, QPoint b, double v0, double v1,
                           const std::array<double, 4>& T, bool druk);

// Filled arrowhead on the segment a -> b with its tip at a + pozycja (b - a),
// in the pen colour; length is the text height of "A", half width a third of
// it. Nothing when the tip lies no further than that length from a.
void RysujGrot(QPainter& p, QPoint przesuniecie, double pozycja, QPoint a, QPoint b);

// Two texts along the segment a -> b, rotated with it, readable from left
// to right: the first above the line, the second below, both centred.
void OpiszOdcinek(QPainter& p, bool druk, QPoint a, QPoint b, const QString& gora,
                  const QString& dol);

// The font of the schematic (Arial 8 pt, 6 pt when printing).
QFont CzcionkaSchematu(bool druk);

}  // namespace kelmor
