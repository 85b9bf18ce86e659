#pragma once
// The line grid shared by the text printouts: page size, lines per page,
// line height, margin, fonts and the current line.
#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <optional>

namespace kelmor {

enum class Wyrownanie { Lewo, Prawo, Srodek };

class SiatkaWydruku {
  public:
    // Starts painting on `urz`; the body font has `punkty` points in
    // portrait (10 in landscape).
    SiatkaWydruku(QPagedPaintDevice& urz, int punkty);

    QPainter p;
    int PW = 0, PH = 0;
    int liniiNaStronie = 80;
    int wysokoscLinii = 1;
    int M = 0;
    int JednostkaDruku = 1;
    int linia = 1;   // current line (1-based)
    int strona = 1;  // current page
    bool poziomo = false;

    bool aktywna() const { return p.isActive(); }
    // Top of line k.
    int y(int k) const { return k * wysokoscLinii; }

    // Body font in points (landscape always 10).
    void ustawCzcionke(int punkty, bool pogrubiona = false);
    int punkty() const { return punkty_; }
    // Text on the current line (or line k), top at the line's top.
    void tekst(int x, const QString& t, Wyrownanie w = Wyrownanie::Lewo);
    void tekstNaLinii(int k, int x, const QString& t, Wyrownanie w = Wyrownanie::Lewo);
    // Text 2 points smaller, vertically centred on the current line.
    void malyTekst(int x, const QString& t, Wyrownanie w = Wyrownanie::Lewo);
    int szer(const QString& t) const;
    int szerMaly(const QString& t) const;
    int wysokoscTekstu() const;
    void kreska(int x1, int x2, int k);
    void nastepna(int n = 1) { linia += n; }
    // A new page: the line grid restarts.
    void nowaStrona();

  private:
    void rysuj(int x, int yGora, const QString& t, Wyrownanie w, bool maly);
    QPagedPaintDevice& urz_;
    int punkty_ = 8;
    QFont czcionka_, mala_;
    bool pogrubiona_ = false;
    // Metrics of the two fonts on the device, kept while the size stays.
    std::optional<QFontMetrics> fm_, fmMala_;
    int przesuniecieMalego_ = 0;
};

QString Q(const std::string& s);

}  // namespace kelmor
