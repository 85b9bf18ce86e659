#pragma once
// Line drawings of the fittings shown by the local resistance editor, with
// the dimensions their panels ask for marked on them.
#include <QRect>

class QPainter;

namespace kelmor {

enum class RysunekOporu {
    KonfuzorPoczatek,
    KonfuzorKoniec,
    ZwezenieNagle,
    Dyfuzor,
    RozszerzenieKoniec,
    RozszerzeniePoczatek,
    TrojnikiZaslepione,
    Kryza,
    KolanoGiete,
    Kolano3Segm,
    Kolano2Segm,
    Zasuwa,
    ZaworGrzybkowy,
    Inny,
    Kompresor,
};

// Size the drawings are made for (they scale to the rectangle given).
constexpr int kSzerokoscRysunku = 200;
constexpr int kWysokoscRysunku = 100;

void rysujOpor(QPainter& p, const QRect& r, RysunekOporu rodzaj);

// The three schemes of a diverging (start of the segment) or converging
// (end of the segment) tee, side by side on 180 x 60 pixels; the segment
// itself is drawn bold. `ramka` 1..3 draws the dotted frame of that scheme.
constexpr int kSzerokoscTrojnikow = 180;
constexpr int kWysokoscTrojnikow = 60;
void rysujTrojniki(QPainter& p, bool zbiezny, int ramka);

}  // namespace kelmor
