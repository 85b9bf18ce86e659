#pragma once
// The line grid shared by the text printouts: page size, lines per page,
// line height, margin, fonts and the current line; and the cells of one
// line, each kept between its neighbours (a text too wide for the room its
// neighbours leave is set in a smaller size, never over them).
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "printing/Wydruki.h"

namespace kelmor {

enum class Wyrownanie { Lewo, Prawo, Srodek };

// The printouts' font: Arial, or a metric-compatible substitute where the
// system has no Arial, else the system's sans serif.
QFont CzcionkaDruku(double punkty, bool pogrubiona = false);

class SiatkaWydruku {
  public:
    // Starts painting on `urz`; the body font has `punkty` points in
    // portrait (10 in landscape). Drawn texts are noted in `dziennik`.
    SiatkaWydruku(QPagedPaintDevice& urz, int punkty, DziennikWydruku* dziennik = nullptr);

    QPainter p;
    int PW = 0, PH = 0;
    int liniiNaStronie = 80;
    int wysokoscLinii = 1;
    int M = 0;
    int JednostkaDruku = 1;
    int linia = 1;   // current line (1-based)
    int strona = 1;  // current page
    bool poziomo = false;
    // How far a text of a line may move from its anchor before the widest
    // texts of its crowd are set smaller (device pixels; 0: one blank).
    int przesuniecie = 0;

    bool aktywna() const { return p.isActive(); }
    // Top of line k.
    int y(int k) const { return k * wysokoscLinii; }

    // Body font in points (landscape always 10).
    void ustawCzcionke(int punkty, bool pogrubiona = false);
    int punkty() const { return punkty_; }
    // Text on the current line (or line k), top at the line's top (moved
    // down by `dy`).
    void tekst(int x, const QString& t, Wyrownanie w = Wyrownanie::Lewo);
    void tekstNaLinii(int k, int x, const QString& t, Wyrownanie w = Wyrownanie::Lewo, int dy = 0);
    // Text 2 points smaller, vertically centred on the current line.
    void malyTekst(int x, const QString& t, Wyrownanie w = Wyrownanie::Lewo);
    int szer(const QString& t) const;
    int szerMaly(const QString& t) const;
    int wysokoscTekstu() const;
    void kreska(int x1, int x2, int k);
    void nastepna(int n = 1) { linia += n; }
    // A new page: the line grid restarts.
    void nowaStrona();

    // Cells of one line: queued, then drawn together by `wypiszKomorki`.
    // A cell is anchored at `x` (its left edge, right edge or middle);
    // a text wider than `maks` is set one point smaller at a time, down to
    // the smallest size. Texts of neighbouring cells keep a blank between
    // them: where they would meet, they move apart into the free room
    // around them, and a crowd that would have to move further than
    // `przesuniecie` has its widest texts set smaller (half a point at a time, not
    // below the smallest size) until it fits. A wall is an edge no text
    // crosses (a rule of the table); only where the walls leave no room at
    // the smallest size are texts set smaller still.
    // `przylega`: no gap to the cell before (parts of one text).
    void komorka(int x, const QString& t, Wyrownanie w = Wyrownanie::Prawo, bool maly = false,
                 int maks = 0, bool przylega = false);
    // "(x , y)" with "(x" ending at x1, "," from x2 and "y)" from x3.
    void wspolrzedne(int x1, int x2, int x3, const QString& x, const QString& y, bool maly);
    void sciana(int x);
    // The smallest size of a text kept between its neighbours, in points.
    static constexpr double kNajmniejszyStopien = 6;
    // Draws the queued cells on line k (top moved down by `dy`); returns
    // the right edge of the rightmost text.
    double wypiszKomorki(int k, int dy = 0);
    double wypiszKomorki() { return wypiszKomorki(linia); }

  private:
    struct Komorka {
        double x;
        QString t;
        Wyrownanie w;
        bool maly;
        double maks;
        bool sciana;
        bool przylega;
    };
    // `f`, made smaller until `t` is at most `maks` wide (0: no limit);
    // `s` gets the text's width in it.
    QFont dopasuj(const QString& t, const QFont& f, double maks, double& s) const;
    // Draws `t` (width `s`) from `x` with its baseline at `baza`.
    void rysuj(double x, double baza, const QString& t, const QFont& f, double s, int k);
    // The printout's font at `punkty` (the body's weight unless `maly`)
    // and its metrics on the device, kept per half point.
    QFont czcionka(double punkty, bool maly) const;
    const QFontMetricsF& metryka(double punkty, bool maly) const;
    double malePunkty() const;
    QPagedPaintDevice& urz_;
    DziennikWydruku* dziennik_;
    int punkty_ = 8;
    QFont czcionka_, mala_;
    bool pogrubiona_ = false;
    // Metrics of the two fonts on the device, kept while the size stays.
    std::optional<QFontMetricsF> fm_, fmMala_;
    double przesuniecieMalego_ = 0;
    std::vector<Komorka> komorki_;
    mutable std::map<int, QFontMetricsF> metryki_;
};

QString Q(const std::string& s);

// Units of a column grid of n units across the page: u = (PW - M) / n,
// h = u / 2, t = u / 3, d = u / 10.
struct Jednostki {
    int u, h, t, d;
};
Jednostki jednostki(const SiatkaWydruku& s, int n);

// Edges of the consumer columns and of the node group of the network
// table, shared by the report and the data printout, counted from the
// roughness column's left edge `od`: right edges of the four consumer
// columns and of the trade flag (all `od` without consumer columns), of the
// distributed and the nodal demand and of the elevation (the nodal demand's
// edge without it); "(x" ends at X1, "," starts at X2, "y)" at X3; `koniec`
// closes the group.
struct KrawedzieWezlow {
    int C1, C2, C3, C4, C5, pobOdc, pobWez, rzedna, X1, X2, X3, koniec;
};
KrawedzieWezlow krawedzieWezlow(int od, Jednostki j, bool odbiorcy, bool teren);

// Three title lines of each of the four consumer columns by demand model.
using TytulKolumny = std::array<const char*, 3>;
std::array<TytulKolumny, 4> tytulyOdbiorcow(bool taryfy);

// Lines 1 and 4 of a first page: the program and the date of the printout,
// the data file and `uwaga` (the state of the results) on the right, all
// in the small font; `prawy` is the right edge.
void identyfikacja(SiatkaWydruku& s, const std::string& sciezkaDanych, const QString& uwaga,
                   int prawy);

}  // namespace kelmor
