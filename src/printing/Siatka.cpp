#include "printing/Siatka.h"

#include "model/Wersja.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace kelmor {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QFont CzcionkaDruku(double punkty, bool pogrubiona) {
    QFont f;
    // Liberation Sans and Arimo have Arial's widths, so the columns hold
    // what they were laid out for.
    f.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkty);
    f.setBold(pogrubiona);
    return f;
}

SiatkaWydruku::SiatkaWydruku(QPagedPaintDevice& urz, int punkty, DziennikWydruku* dziennik)
    : urz_(urz), dziennik_(dziennik) {
    p.begin(&urz);
    PW = urz.width();
    PH = urz.height();
    poziomo = urz.pageLayout().orientation() == QPageLayout::Landscape;
    liniiNaStronie = poziomo ? 50 : 80;
    wysokoscLinii = std::max(1, PH / liniiNaStronie);
    M = PW / 20;
    JednostkaDruku = std::max(1, static_cast<int>(std::lround(urz.logicalDpiY() / 72.0)));
    ustawCzcionke(punkty);
    p.setBackgroundMode(Qt::TransparentMode);
}

void SiatkaWydruku::ustawCzcionke(int punkty, bool pogrubiona) {
    const int nowe = poziomo ? 10 : punkty;
    if (fm_ && nowe == punkty_ && pogrubiona == pogrubiona_) return;
    punkty_ = nowe;
    pogrubiona_ = pogrubiona;
    czcionka_ = CzcionkaDruku(punkty_, pogrubiona);
    mala_ = CzcionkaDruku(std::max(4, punkty_ - 2));
    fm_.emplace(czcionka_, &urz_);
    fmMala_.emplace(mala_, &urz_);
    przesuniecieMalego_ = (fm_->boundingRect(QStringLiteral("0")).height() -
                           fmMala_->boundingRect(QStringLiteral("0")).height()) /
                          2;
}

int SiatkaWydruku::szer(const QString& t) const {
    return static_cast<int>(std::ceil(fm_->horizontalAdvance(t)));
}
int SiatkaWydruku::szerMaly(const QString& t) const {
    return static_cast<int>(std::ceil(fmMala_->horizontalAdvance(t)));
}
int SiatkaWydruku::wysokoscTekstu() const {
    return static_cast<int>(std::ceil(fm_->height()));
}

QFont SiatkaWydruku::dopasuj(const QString& t, const QFont& f, double maks, double& s) const {
    QFont uzyta = f;
    s = QFontMetricsF(uzyta, &urz_).horizontalAdvance(t);
    if (maks <= 0 || s <= maks) return uzyta;
    // Smaller until it fits; widths grow about in proportion to the size.
    const double pt = f.pointSizeF(), najmniej = pt * 0.4;
    double nowy = pt * maks / s;
    for (;;) {
        uzyta.setPointSizeF(std::max(nowy, najmniej));
        s = QFontMetricsF(uzyta, &urz_).horizontalAdvance(t);
        if (s <= maks || nowy <= najmniej) return uzyta;
        nowy *= 0.97;
    }
}

void SiatkaWydruku::rysuj(double x, double baza, const QString& t, const QFont& f, double s,
                          int k) {
    if (p.font() != f) p.setFont(f);
    p.drawText(QPointF(x, baza), t);
    if (dziennik_) dziennik_->push_back({strona, k, x, x + s, t});
}

void SiatkaWydruku::tekst(int x, const QString& t, Wyrownanie w) {
    tekstNaLinii(linia, x, t, w);
}

void SiatkaWydruku::tekstNaLinii(int k, int x, const QString& t, Wyrownanie w, int dy) {
    if (t.isEmpty()) return;
    const double s = fm_->horizontalAdvance(t);
    const double x0 = w == Wyrownanie::Prawo ? x - s : w == Wyrownanie::Srodek ? x - s / 2 : x;
    rysuj(x0, y(k) + dy + fm_->ascent(), t, czcionka_, s, k);
}

void SiatkaWydruku::malyTekst(int x, const QString& t, Wyrownanie w) {
    if (t.isEmpty()) return;
    const double s = fmMala_->horizontalAdvance(t);
    const double x0 = w == Wyrownanie::Prawo ? x - s : w == Wyrownanie::Srodek ? x - s / 2 : x;
    rysuj(x0, y(linia) + przesuniecieMalego_ + fmMala_->ascent(), t, mala_, s, linia);
}

void SiatkaWydruku::kreska(int x1, int x2, int k) {
    p.setPen(QPen(Qt::black, std::max(1, JednostkaDruku / 2)));
    p.drawLine(x1, y(k), x2, y(k));
}

void SiatkaWydruku::nowaStrona() {
    urz_.newPage();
    ++strona;
    linia = 2;
}

void SiatkaWydruku::komorka(int x, const QString& t, Wyrownanie w, bool maly, int maks,
                            bool przylega) {
    if (t.isEmpty()) return;
    komorki_.push_back(
        {static_cast<double>(x), t, w, maly, static_cast<double>(maks), false, przylega});
}

void SiatkaWydruku::wspolrzedne(int x1, int x2, int x3, const QString& x, const QString& y,
                                bool maly) {
    komorka(x1, "(" + x, Wyrownanie::Prawo, maly);
    komorka(x2, ",", Wyrownanie::Lewo, maly, 0, true);
    komorka(x3, y + ")", Wyrownanie::Lewo, maly, 0, true);
}

void SiatkaWydruku::sciana(int x) {
    komorki_.push_back({static_cast<double>(x), {}, Wyrownanie::Srodek, false, 0, true, false});
}

double SiatkaWydruku::wypiszKomorki(int k, int dy) {
    std::vector<Komorka> ks;
    ks.swap(komorki_);
    std::stable_sort(ks.begin(), ks.end(),
                     [](const Komorka& a, const Komorka& b) { return a.x < b.x; });
    // Width of each text as it would be drawn, within its cap.
    const size_t n = ks.size();
    std::vector<double> sz(n);
    for (size_t i = 0; i < n; ++i) {
        if (ks[i].sciana) continue;
        sz[i] = (ks[i].maly ? *fmMala_ : *fm_).horizontalAdvance(ks[i].t);
        if (ks[i].maks > 0) sz[i] = std::min(sz[i], ks[i].maks);
    }
    // Share of a cell's width left of its anchor: 0 left-aligned, 1
    // right-aligned, 1/2 centred. A cell grows away from its anchor by its
    // shares; a wall does not grow.
    auto wLewo = [&](size_t i) {
        return ks[i].sciana                    ? 0.0
               : ks[i].w == Wyrownanie::Prawo  ? 1.0
               : ks[i].w == Wyrownanie::Srodek ? 0.5
                                               : 0.0;
    };
    auto wPrawo = [&](size_t i) { return ks[i].sciana ? 0.0 : 1.0 - wLewo(i); };
    const double odstep = std::max(1.0, 0.6 * fm_->horizontalAdvance(QStringLiteral(" ")));
    for (size_t i = 0; i + 1 < n; ++i) {
        const size_t j = i + 1;
        // What the two reach towards each other must fit between the anchors.
        const double miejsce = std::max(0.0, ks[j].x - ks[i].x - (ks[j].przylega ? 0.0 : odstep));
        double zi = wPrawo(i) * sz[i], zj = wLewo(j) * sz[j];
        if (zi + zj <= miejsce) continue;
        if (wPrawo(i) == 0) {
            zj = std::max(0.0, miejsce - zi);
        } else if (wLewo(j) == 0) {
            zi = std::max(0.0, miejsce - zj);
        } else {
            // Both grow: the right one keeps what it needs up to half.
            zj = std::min(zj, std::max(miejsce / 2, miejsce - zi));
            zi = std::min(zi, miejsce - zj);
        }
        if (wPrawo(i) > 0) sz[i] = zi / wPrawo(i);
        if (wLewo(j) > 0) sz[j] = zj / wLewo(j);
    }
    double koniec = 0;
    for (size_t i = 0; i < n; ++i) {
        if (ks[i].sciana) continue;
        const QFontMetricsF& fm = ks[i].maly ? *fmMala_ : *fm_;
        const double baza = y(k) + dy + (ks[i].maly ? przesuniecieMalego_ : 0) + fm.ascent();
        double s = 0;
        const QFont f = dopasuj(ks[i].t, ks[i].maly ? mala_ : czcionka_, sz[i], s);
        // Anchored as the cell: a smaller text still ends (starts) at its edge.
        const double x = ks[i].x - wLewo(i) * s;
        rysuj(x, baza, ks[i].t, f, s, k);
        koniec = std::max(koniec, x + s);
    }
    return koniec;
}

Jednostki jednostki(const SiatkaWydruku& s, int n) {
    const int u = (s.PW - s.M) / n;
    return {u, u / 2, u / 3, u / 10};
}

KrawedzieWezlow krawedzieWezlow(int od, Jednostki j, bool odbiorcy, bool teren) {
    const auto [u, h, t, d] = j;
    KrawedzieWezlow e{};
    if (odbiorcy) {
        e.C1 = od + u + 2 * t;
        e.C2 = e.C1 + u + t;
        e.C3 = e.C2 + u + t;
        e.C4 = e.C3 + u + t;
        e.C5 = e.C4 + u;
    } else {
        e.C1 = e.C2 = e.C3 = e.C4 = e.C5 = od;
    }
    e.pobOdc = e.C5 + u + h;
    e.pobWez = e.pobOdc + 2 * u - t - 2 * d;
    e.rzedna = teren ? e.pobWez + u - 2 * d : e.pobWez;
    e.X1 = e.rzedna + h + 2 * d + t;
    e.X2 = e.X1 + d;
    e.X3 = e.X1 + 2 * d;
    e.koniec = e.X3 + h + 4 * d;
    return e;
}

std::array<TytulKolumny, 4> tytulyOdbiorcow(bool taryfy) {
    if (taryfy)
        return {{{"Liczba", "odbior.", "W-1"},
                 {"Liczba", "odbior.", "W-2"},
                 {"Liczba", "odbior.", "W-3"},
                 {"Liczba", "odbior.", "W-4"}}};
    return {{{"Liczba", "odbior.", "komun."},
             {"Q1", "komun.", "nm3/h"},
             {"Liczba", "odbior.", "ogrzew."},
             {"Q1", "ogrzew.", "nm3/h"}}};
}

void identyfikacja(SiatkaWydruku& s, const std::string& sciezkaDanych, const QString& uwaga,
                   int prawy) {
    const int linia = s.linia;
    s.linia = 1;
    s.malyTekst(s.M, QStringLiteral("KELMOR ") + QString::fromUtf8(kWersjaProgramu) +
                         QStringLiteral(" - obliczenia sieci gazowych"));
    s.malyTekst(prawy,
                "wydruk z dnia " +
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                Wyrownanie::Prawo);
    s.linia = 4;
    if (!sciezkaDanych.empty())
        s.malyTekst(s.M,
                    "plik danych: " + QFileInfo(QString::fromStdString(sciezkaDanych)).fileName());
    s.malyTekst(prawy, uwaga, Wyrownanie::Prawo);
    s.linia = linia;
}

}  // namespace kelmor
