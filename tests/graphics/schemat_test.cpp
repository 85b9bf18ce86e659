// The schematic drawn into images: positions follow the transform of the
// plan (a margin of 1/20, proportions kept, centred on the free axis).
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "graphics/Schemat.h"
#include "model/Kolumny.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace kelmor {
namespace {

// Source Z at (0, 0) and one segment Z -> A ending at (100, 0).
struct Dokument {
    Obiekt ob;
    explicit Dokument(bool zWynikami) {
        ob.ZrodlaGrid.ustawTekst(kol::NazwaZrodla, 1, "Z");
        ob.ZrodlaGrid.ustawTekst(kol::Xzrodla, 1, "0");
        ob.ZrodlaGrid.ustawTekst(kol::Yzrodla, 1, "0");
        ob.Grid.ustawTekst(kol::NumerOdcinka, 1, "1");
        ob.Grid.ustawTekst(kol::WezelPocz, 1, "Z");
        ob.Grid.ustawTekst(kol::WezelKonc, 1, "A");
        ob.Grid.ustawTekst(kol::SrednicaNomin, 1, "DN50");
        ob.Grid.ustawTekst(kol::DlugoscMetry, 1, "100");
        ob.Grid.ustawTekst(kol::X, 1, "100");
        ob.Grid.ustawTekst(kol::Y, 1, "0");
        if (zWynikami) {
            ob.Grid.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
            ob.WynikiAktualne = true;
        }
    }
    // The results of the calculation for the segment, as numbers.
    void wyniki(double p0, double p1, bool krytPocz = false, bool krytKonc = false) {
        Wyniki w;
        WynikiOdcinka s;
        s.wiersz = 1;
        s.PPocz = p0;
        s.PKonc = p1;
        s.PredkoPocz = 5;
        s.PredkoKonc = 6;
        s.Q = 10;
        s.krytycznaPocz = krytPocz;
        s.krytycznaKonc = krytKonc;
        w.odcinki.push_back(s);
        w.indeksuj();
        ob.ustawWyniki(w);
    }
};

ProgiKlas progiTestowe() {
    ProgiKlas p;
    p.progi[0] = {1.5, 2.5, 3.0, 3.5};
    return p;
}

struct Rysunek {
    QImage obraz{420, 220, QImage::Format_RGB32};
    GeometriaSchematu g;
    RejestratorKomunikatow k;
    Rysunek(const Obiekt& ob, const OknoSchematu& okno, const OpcjeSchematu& o,
            const ProgiKlas& progi = progiTestowe()) {
        obraz.fill(Qt::gray);
        QPainter p(&obraz);
        g = RysujSchemat(p, obraz.rect(), ob, okno, progi, o, k);
    }
    QColor kolor(int x, int y) const { return obraz.pixelColor(x, y); }
};

const OknoSchematu kOkno{0, 100, 0, 0};

TEST(Schemat, PrzeksztalcenieZachowujeProporcjeISrodkuje) {
    Dokument d(false);
    Rysunek r(d.ob, kOkno, {});
    // Inner area 21..399 x 11..209; the X span sets the scale (378 / 100)
    // and the plan is centred vertically: 11 + 198 / 2.
    EXPECT_EQ(r.g.lewy, 21);
    EXPECT_EQ(r.g.gorny, 110);
    EXPECT_EQ(r.g.naPiksel(0, 0), QPoint(21, 110));
    EXPECT_EQ(r.g.naPiksel(100, 0), QPoint(399, 110));
    EXPECT_EQ(r.g.naPlan(210, 110), QPoint(50, 0));
    EXPECT_TRUE(r.k.wpisy.empty());
    // Black-and-white: a black line between the nodes, white elsewhere.
    EXPECT_LT(r.kolor(250, 110).lightness(), 60);
    EXPECT_EQ(r.kolor(250, 60), QColor(Qt::white));
}

TEST(Schemat, CzteryRowneCwiartkiOdKonca) {
    // 2.0 at the start, 4.0 at the end, thresholds 1.5, 2.5, 3.0, 3.5: from
    // the end red, yellow, lime, aqua, each a quarter of the length.
    Dokument d(true);
    d.wyniki(2.0, 4.0);
    OpcjeSchematu o;
    o.kolor = true;
    Rysunek r(d.ob, kOkno, o);
    const double L = 378;
    const QColor oczekiwane[] = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0),
                                 QColor(0, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        const int x = static_cast<int>(399 - L * (0.125 + 0.25 * i));
        EXPECT_EQ(r.kolor(x, 110), oczekiwane[i]) << "quarter " << i << " x " << x;
    }
    // The arrowhead at the end is red, beside the line too.
    EXPECT_EQ(r.kolor(390, 108), QColor(255, 0, 0));
    EXPECT_EQ(r.kolor(390, 112), QColor(255, 0, 0));
}

TEST(Schemat, WartosciZLiczbWynikowNieZKomorek) {
    // The cells say 2.00 and 4.00, the results 1.0 and 1.2: class 1 (blue)
    // over the whole length.
    Dokument d(true);
    d.ob.Grid.ustawTekst(kol::Ppocz, 1, "2.00");
    d.ob.Grid.ustawTekst(kol::Pkonc, 1, "4.00");
    d.wyniki(1.0, 1.2);
    ASSERT_NE(d.ob.wyniki(), nullptr);
    OpcjeSchematu o;
    o.kolor = true;
    Rysunek r(d.ob, kOkno, o);
    EXPECT_EQ(r.kolor(250, 110), QColor(0, 0, 255));
}

TEST(Schemat, NiepewnyWynikRysujeCzarno) {
    // A critical velocity at either end makes that end's pressure and
    // velocity invalid; a row without results has no values at all, whatever
    // its cells say.
    struct Przypadek {
        Rozklad rozklad;
        bool wyniki, krytPocz, krytKonc;
    };
    const Przypadek przypadki[] = {
        {Rozklad::Cisnienia, true, true, false},   {Rozklad::Cisnienia, true, false, true},
        {Rozklad::Predkosci, true, true, false},   {Rozklad::Predkosci, true, false, true},
        {Rozklad::Cisnienia, false, false, false},
    };
    for (const Przypadek& c : przypadki) {
        Dokument d(true);
        d.ob.Grid.ustawTekst(kol::Ppocz, 1, "2.00");
        d.ob.Grid.ustawTekst(kol::Pkonc, 1, "4.00");
        if (c.wyniki) d.wyniki(2.0, 4.0, c.krytPocz, c.krytKonc);
        OpcjeSchematu o;
        o.kolor = true;
        o.rozklad = c.rozklad;
        Rysunek r(d.ob, kOkno, o);
        const QColor k = r.kolor(250, 110);
        const std::string opis = std::to_string(static_cast<int>(c.rozklad)) + " " +
                                 std::to_string(c.wyniki) + std::to_string(c.krytPocz) +
                                 std::to_string(c.krytKonc);
        EXPECT_LT(k.lightness(), 60) << opis;
        EXPECT_EQ(k.red(), k.blue()) << opis;
        // The arrowhead is black too.
        EXPECT_LT(r.kolor(390, 108).lightness(), 60) << opis;
    }
    // Without the flag the same segment is coloured.
    Dokument d(true);
    d.wyniki(2.0, 4.0);
    OpcjeSchematu o;
    o.kolor = true;
    EXPECT_EQ(Rysunek(d.ob, kOkno, o).kolor(390, 110), QColor(255, 0, 0));
}

TEST(Schemat, ZaMalyFragment) {
    Dokument d(false);
    Rysunek r(d.ob, {0, 5, 0, 5}, {});
    ASSERT_EQ(r.k.wpisy.size(), 1u);
    EXPECT_EQ(r.k.wpisy[0].tekst, "Za mały fragment");
    EXPECT_FALSE(r.g.narysowano);
    for (int y = 0; y < r.obraz.height(); y += 3)
        for (int x = 0; x < r.obraz.width(); x += 3) ASSERT_EQ(r.kolor(x, y), QColor(Qt::white));
}

TEST(Schemat, ZaznaczenieWezszeNiz6JednostekNicNieZmienia) {
    Dokument d(false);
    Rysunek r(d.ob, {0, 100, 0, 100}, {});
    // Scale 1.98 px per unit: 5 units are about 10 px.
    const QPoint a = r.g.naPiksel(10, 60);
    EXPECT_FALSE(oknoZZaznaczenia(r.g, QRect(a, r.g.naPiksel(15, 20))).has_value());
    EXPECT_FALSE(oknoZZaznaczenia(r.g, QRect(a, r.g.naPiksel(50, 56))).has_value());
    auto o = oknoZZaznaczenia(r.g, QRect(r.g.naPiksel(50, 20), a));  // any corner order
    ASSERT_TRUE(o.has_value());
    // Back to plan units through the rounded pixels: within a unit.
    EXPECT_NEAR(o->Xmin, 10, 1);
    EXPECT_NEAR(o->Xmax, 50, 1);
    EXPECT_NEAR(o->Ymin, 20, 1);
    EXPECT_NEAR(o->Ymax, 60, 1);
}

TEST(Schemat, OpisWszystkichWezlowZatrzymujeGrotNaElipsie) {
    Dokument d(false);
    OpcjeSchematu o;
    Rysunek bez(d.ob, kOkno, o);
    o.opiszWezly = true;
    Rysunek z(d.ob, kOkno, o);
    // The rightmost dark pixel of the arrowhead beside the line (row 108):
    // near the node without symbols, at the rim of A's ellipse with them
    // (half width (width of "A" + 2/3 of the text height) / 2 = about 8).
    auto prawyGrot = [](const Rysunek& r) {
        int x = -1;
        for (int i = 300; i < 394; ++i)  // left of the name in the ellipse
            if (r.kolor(i, 108).lightness() < 128) x = i;
        return x;
    };
    EXPECT_GE(prawyGrot(bez), 390);
    EXPECT_GE(prawyGrot(z), 375);
    EXPECT_LE(prawyGrot(z), 392);
    // Inside the ellipse, before the name: no dark pixel (the rim may be
    // antialiased into it by a pixel, depending on the font).
    EXPECT_GE(z.kolor(393, 108).lightness(), 128);
}

// Bounding box of the dark pixels of an image.
QRect ciemne(const QImage& im) {
    QRect r;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixelColor(x, y).lightness() < 140) r |= QRect(x, y, 1, 1);
    return r;
}

QImage etykieta(QPoint a, QPoint b, const QString& g, const QString& d) {
    QImage im(300, 200, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setFont(CzcionkaSchematu(false));
    OpiszOdcinek(p, false, a, b, g, d);
    return im;
}

TEST(Schemat, EtykietaOdcinkaOdPrawejDoLewejStoiProsto) {
    const QImage gora = etykieta({250, 100}, {50, 100}, "DN100/200", "");
    const QImage dol = etykieta({250, 100}, {50, 100}, "", "odc");
    const QRect g = ciemne(gora), d = ciemne(dol);
    ASSERT_FALSE(g.isNull());
    ASSERT_FALSE(d.isNull());
    // Upright (wider than high), above and below the line with at least a
    // pixel free between text and line (pen 1 px wide), centred on it.
    EXPECT_GT(g.width(), g.height());
    EXPECT_LE(g.bottom(), 98);
    EXPECT_GE(d.top(), 102);
    EXPECT_NEAR(g.center().x(), 150, 4);
    EXPECT_NEAR(d.center().x(), 150, 4);
}

TEST(Schemat, EtykietaPionowaCzytanaWGore) {
    // A segment pointing down: the texts read upwards, left and right of it.
    const QImage im = etykieta({150, 20}, {150, 180}, "DN100/200", "");
    const QRect g = ciemne(im);
    ASSERT_FALSE(g.isNull());
    EXPECT_GT(g.height(), g.width());
    EXPECT_LE(g.right(), 148);  // a free pixel column beside the line
    EXPECT_NEAR(g.center().y(), 100, 4);
    const QRect d = ciemne(etykieta({150, 20}, {150, 180}, "", "odc"));
    ASSERT_FALSE(d.isNull());
    EXPECT_GE(d.left(), 152);
}

TEST(Schemat, EtykietyOdcinkowWWezleSieNieNakladaja) {
    // A horizontal segment leaving the node (150, 100) to the right and a
    // vertical one leaving it downwards or arriving from below, each with
    // texts nearly as long as itself: both put their lower text right of and
    // below the node. The texts keep clear of the node, so the labels do not
    // meet, and stay readable (shortened, not left out).
    const QFontMetrics fm(CzcionkaSchematu(false));
    QString t = "12.34 ul. ";
    while (fm.horizontalAdvance(t + "o") < 100 - 2) t += "o";
    ASSERT_LT(fm.horizontalAdvance(t), 100);
    const QRect poziomy = ciemne(etykieta({150, 100}, {250, 100}, t, t));
    ASSERT_FALSE(poziomy.isNull());
    EXPECT_GT(poziomy.width(), 50);
    for (auto [a, b] : {std::pair{QPoint(150, 100), QPoint(150, 200)},
                        std::pair{QPoint(150, 200), QPoint(150, 100)}}) {
        const QRect pionowy = ciemne(etykieta(a, b, t, t));
        ASSERT_FALSE(pionowy.isNull());
        EXPECT_GT(pionowy.height(), 50);
        // Right of the line and below the node, no pixel of both labels.
        const QRect cwiartka(151, 101, 60, 60);
        EXPECT_FALSE((poziomy & cwiartka).intersects(pionowy & cwiartka))
            << a.y() << ": " << (poziomy & cwiartka).left() << "," << (pionowy & cwiartka).top();
    }
}

TEST(Schemat, KrotkiOdcinekBezEtykiety) {
    // Wider text than a 10 px segment; shorter than the text height + 2.
    EXPECT_TRUE(ciemne(etykieta({100, 100}, {110, 100}, "DN100/200", "1")).isNull());
    EXPECT_TRUE(ciemne(etykieta({100, 100}, {108, 100}, "1", "1")).isNull());
    EXPECT_FALSE(ciemne(etykieta({100, 100}, {140, 100}, "1", "2")).isNull());
}

TEST(Schemat, TylkoNumeryWygrywaZOpisemOdcinkow) {
    Dokument d(false);
    OpcjeSchematu o;
    o.opiszOdcinki = true;
    Rysunek opis(d.ob, kOkno, o);
    o.tylkoNumery = true;
    Rysunek numery(d.ob, kOkno, o);
    // "DN50/100" above the line only without the numbers-only option.
    auto ciemnePowyzej = [](const Rysunek& r) {
        int n = 0;
        for (int y = 80; y < 108; ++y)
            for (int x = 100; x < 320; ++x) n += r.kolor(x, y).lightness() < 128;
        return n;
    };
    EXPECT_GT(ciemnePowyzej(opis), 20);
    EXPECT_EQ(ciemnePowyzej(numery), 0);
}

TEST(Schemat, KlasyIKolory) {
    const std::array<double, 4> T{1.5, 2.5, 3.0, 3.5};
    const std::pair<double, int> przypadki[] = {{1.5, 1}, {1.6, 2}, {2.5, 2}, {3.0, 3},
                                                {3.2, 4}, {3.5, 4}, {9, 5},   {-1, 1}};
    for (auto [v, k] : przypadki) EXPECT_EQ(KlasaWartosci(v, T), k) << v;
    // Out of order: the last test that holds wins.
    EXPECT_EQ(KlasaWartosci(5, {10, 0, 10, 0}), 5);
    EXPECT_EQ(KolorKlasy(4, true), QColor(255, 200, 0));
    EXPECT_EQ(KolorKlasy(5, true), QColor(255, 0, 130));
}

}  // namespace
}  // namespace kelmor
