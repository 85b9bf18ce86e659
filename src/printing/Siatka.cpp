#include "printing/Siatka.h"

#include "model/Wersja.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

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
    mala_ = CzcionkaDruku(malePunkty());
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
    if (dziennik_) dziennik_->push_back({strona, k, x, x + s, t, f.pointSizeF()});
}

// Small texts are two points smaller than the body, but never below the
// smallest size: the 7-point table keeps them readable.
double SiatkaWydruku::malePunkty() const {
    return std::max(kNajmniejszyStopien, punkty_ - 2.0);
}

QFont SiatkaWydruku::czcionka(double punkty, bool maly) const {
    return CzcionkaDruku(punkty, !maly && pogrubiona_);
}

const QFontMetricsF& SiatkaWydruku::metryka(double punkty, bool maly) const {
    const bool gruba = !maly && pogrubiona_;
    const int klucz = static_cast<int>(std::lround(punkty * 2)) * 2 + (gruba ? 1 : 0);
    auto it = metryki_.find(klucz);
    if (it == metryki_.end())
        it = metryki_.emplace(klucz, QFontMetricsF(czcionka(punkty, maly), &urz_)).first;
    return it->second;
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
    const size_t n = ks.size();
    // Share of a cell's width left of its anchor: 0 left-aligned, 1
    // right-aligned, 1/2 centred.
    auto wLewo = [&](size_t i) {
        return ks[i].w == Wyrownanie::Prawo ? 1.0 : ks[i].w == Wyrownanie::Srodek ? 0.5 : 0.0;
    };
    const double odstep = fm_->horizontalAdvance(QStringLiteral(" "));
    const double dozwolony = przesuniecie > 0 ? przesuniecie : odstep;
    // Size, width and left edge of each text.
    std::vector<double> pt(n), sz(n), x(n);
    std::vector<bool> sciskany(n, false);
    auto szerokosc = [&](size_t i) {
        return metryka(pt[i], ks[i].maly).horizontalAdvance(ks[i].t);
    };
    auto najmniej = [&](size_t i) {
        return std::min(kNajmniejszyStopien, ks[i].maly ? malePunkty() : double(punkty_));
    };
    for (size_t i = 0; i < n; ++i) {
        if (ks[i].sciana) continue;
        pt[i] = ks[i].maly ? malePunkty() : punkty_;
        sz[i] = szerokosc(i);
        // A capped text: one point smaller at a time.
        while (ks[i].maks > 0 && sz[i] > ks[i].maks && pt[i] - 1 >= najmniej(i)) {
            pt[i] -= 1;
            sz[i] = szerokosc(i);
        }
    }
    // The texts between two walls (`L`, `R`; infinite without a wall).
    const double brak = std::numeric_limits<double>::infinity();
    auto uloz = [&](size_t b, size_t e, double L, double R) {
        const size_t m = e - b;
        if (m == 0) return;
        std::vector<double> cel(m), off(m), y(m);
        std::vector<size_t> blok(m);
        bool scisniete = false;
        for (;;) {
            // Left edges wanted, and offsets of the texts packed tightly.
            double o = 0;
            for (size_t j = 0; j < m; ++j) {
                const size_t i = b + j;
                if (j > 0) o += sz[i - 1] + (ks[i].przylega ? 0.0 : odstep);
                off[j] = o;
                cel[j] = ks[i].x - wLewo(i) * sz[i];
            }
            const double lo = L == -brak ? -brak : L + odstep;
            const double hi = R == brak ? brak : R - odstep - off[m - 1] - sz[e - 1];
            // Least squares moves keeping the order (pool adjacent
            // violators), then held between the walls.
            struct Pula {
                double suma;
                size_t ile, od;
            };
            std::vector<Pula> pule;
            for (size_t j = 0; j < m; ++j) {
                pule.push_back({cel[j] - off[j], 1, j});
                while (pule.size() > 1) {
                    Pula& a = pule[pule.size() - 2];
                    const Pula& c = pule.back();
                    if (a.suma / a.ile <= c.suma / c.ile) break;
                    a.suma += c.suma;
                    a.ile += c.ile;
                    pule.pop_back();
                }
            }
            for (size_t q = 0; q < pule.size(); ++q)
                for (size_t j = pule[q].od; j < pule[q].od + pule[q].ile; ++j) {
                    y[j] = pule[q].suma / pule[q].ile;
                    blok[j] = q;
                }
            const bool miesci = lo <= hi;
            for (size_t j = 0; j < m; ++j) {
                if (miesci) y[j] = std::clamp(y[j], lo, hi);
                x[b + j] = y[j] + off[j];
            }
            if (!miesci && scisniete) {
                // Squeezed to the room: packed from the left wall.
                for (size_t j = 0; j < m; ++j) x[b + j] = (L == -brak ? cel[0] : lo) + off[j];
                break;
            }
            if (!miesci) {
                // No room even at the smallest size: all set smaller to fit.
                bool mniejsze = false;
                for (size_t j = 0; j < m && !mniejsze; ++j) mniejsze = pt[b + j] > najmniej(b + j);
                if (!mniejsze) {
                    double teksty = 0;
                    for (size_t i = b; i < e; ++i) teksty += sz[i];
                    const double wolne =
                        std::max(0.0, R - L - 2 * odstep - (off[m - 1] + sz[e - 1] - teksty));
                    const double f = teksty > 0 ? std::min(1.0, wolne / teksty) : 1.0;
                    for (size_t i = b; i < e; ++i) {
                        sz[i] *= f;
                        sciskany[i] = true;
                    }
                    scisniete = true;
                    continue;
                }
            }
            // The text moved furthest and the crowd around it: the texts
            // packed tightly together with it.
            size_t jm = 0;
            double ruch = 0;
            for (size_t j = 0; j < m; ++j) {
                const double r = std::fabs(x[b + j] - cel[j]);
                if (r > ruch) {
                    ruch = r;
                    jm = j;
                }
            }
            if (miesci && ruch <= dozwolony) break;
            size_t od = 0, doo = m;
            if (miesci) {
                // Held at a wall, every text pushed there is one crowd.
                od = doo = jm;
                while (od > 0 && (blok[od - 1] == blok[jm] || y[od - 1] == y[jm])) --od;
                while (doo < m && (blok[doo] == blok[jm] || y[doo] == y[jm])) ++doo;
            }
            // The widest of the texts pushed off their anchors; a text of
            // up to three characters gains nothing by being smaller.
            size_t najszerszy = m;
            for (size_t j = od; j < doo; ++j)
                if (pt[b + j] > najmniej(b + j) && ks[b + j].t.size() > 3 &&
                    std::fabs(x[b + j] - cel[j]) > odstep / 2 &&
                    (najszerszy == m || sz[b + j] > sz[b + najszerszy]))
                    najszerszy = j;
            if (najszerszy == m) break;
            const size_t i = b + najszerszy;
            pt[i] = std::max(najmniej(i), pt[i] - 0.5);
            sz[i] = szerokosc(i);
        }
    };
    double L = -brak;
    size_t b = 0;
    for (size_t i = 0; i <= n; ++i) {
        if (i < n && !ks[i].sciana) continue;
        const double R = i < n ? ks[i].x : brak;
        uloz(b, i, L, R);
        L = R;
        b = i + 1;
    }
    double koniec = 0;
    for (size_t i = 0; i < n; ++i) {
        if (ks[i].sciana) continue;
        const QFontMetricsF& fm = ks[i].maly ? *fmMala_ : *fm_;
        const double baza = y(k) + dy + (ks[i].maly ? przesuniecieMalego_ : 0) + fm.ascent();
        double s = sz[i];
        QFont f = czcionka(pt[i], ks[i].maly);
        // Squeezed between walls: as large as its room allows, anchored
        // within it as the cell.
        if (sciskany[i]) f = dopasuj(ks[i].t, f, sz[i], s);
        const double x0 = x[i] + wLewo(i) * (sz[i] - s);
        rysuj(x0, baza, ks[i].t, f, s, k);
        koniec = std::max(koniec, x0 + s);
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
