// Routes cut from the calculated tree and the profile of one route.
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <functional>

#include "engine/Model.h"
#include "graphics/Trasy.h"
#include "model/Kolumny.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace kelmor {
namespace {

// A calculated tree built by hand: the model's nodes with their distance
// from the source, and the results of the calculation with each node's
// pressure corrected for the terrain (the model's own pressures stay 0 and
// the uncorrected ones differ, so a chart drawn from them would show).
struct Drzewo {
    ModelSieci m;
    Wyniki wyniki;
    int wiersz = 0;
    wezel* wezelo(const std::string& nazwa, double odl, double p) {
        wezel& w = m.wezly.emplace_back();
        w.Nazwa = nazwa;
        w.Odleglosc = odl;
        WynikiWezla& n = wyniki.wezly.emplace_back();
        n.nazwa = nazwa;
        n.Cisnienie = p + 0.4;
        n.CisnienieSkorygowane = p;
        wyniki.progi.CisnienieMaksymalne = std::max(wyniki.progi.CisnienieMaksymalne, p);
        w.Lisc = 1;
        w.Pierwszy = &w;
        return &w;
    }
    wezel* korzen(const std::string& nazwa, double p) {
        wezel* w = wezelo(nazwa, 0, p);
        dzialka& d = m.odcinki.emplace_back();
        d.Numer = kNumerZrodla;
        d.WezelKonc = w;
        w->Zasilajacy = &d;
        m.korzenie.push_back(&d);
        return w;
    }
    wezel* odcinek(wezel* a, const std::string& nazwa, double dl, double p) {
        wezel* b = wezelo(nazwa, a->Odleglosc + dl, p);
        dzialka& d = m.odcinki.emplace_back();
        d.NumerWiersza = ++wiersz;
        d.Dlugosc = dl;
        d.WezelPocz = a;
        d.WezelKonc = b;
        d.Ostatni = 1;
        d.Nastepny = a->Zasilajacy;
        b->Zasilajacy = &d;
        if (!a->PierwszyOdcinek) {
            a->PierwszyOdcinek = &d;
        } else {
            dzialka* s = a->PierwszyOdcinek;
            while (!s->Ostatni) s = s->Nastepny;
            s->Ostatni = 0;
            s->Nastepny = &d;
        }
        a->Lisc = 0;
        return b;
    }
    // The document showing these results.
    void pokazWyniki(Obiekt& ob) {
        wyniki.indeksuj();
        ob.Grid.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
        ob.WynikiAktualne = true;
        ob.ustawWyniki(wyniki);
    }
};

std::vector<std::string> teksty(const std::vector<Ttrasa>& l) {
    std::vector<std::string> t;
    for (const auto& r : l) t.push_back(r.tekst());
    return t;
}

TEST(Trasy, LancuchToJednaTrasa) {
    Drzewo d;
    wezel* z = d.korzen("Z", 3);
    d.odcinek(d.odcinek(d.odcinek(z, "A", 100, 2.5), "B", 100, 2), "C", 100, 1.5);
    Obiekt ob;
    WykresTras w;
    const auto l = ListaTras(ob, d.m, w);
    EXPECT_EQ(teksty(l), std::vector<std::string>{"Z - C"});
    EXPECT_DOUBLE_EQ(w.NajdluzszaTrasa, 300);
}

TEST(Trasy, GalazMartwaNaTrasieIGalazCiaglaJakoNowaTrasa) {
    // A leads on to B, to the dead end D and on to E.
    Drzewo d;
    wezel* z = d.korzen("Z", 3);
    wezel* a = d.odcinek(z, "A", 100, 2.8);
    d.odcinek(d.odcinek(a, "B", 100, 2.5), "B1", 50, 2.4);
    d.odcinek(a, "D", 30, 2.7);
    d.odcinek(d.odcinek(a, "E", 100, 2.6), "E1", 400, 2.0);
    Obiekt ob;
    WykresTras w;
    const auto l = ListaTras(ob, d.m, w);
    EXPECT_EQ(teksty(l), (std::vector<std::string>{"Z - B1", "A - E1"}));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].WezelStartowy, a);
    EXPECT_EQ(l[1].PierwszyWezel->Nazwa, "E");
    // The longest route (A - E1 measured from A) is 500 m.
    EXPECT_DOUBLE_EQ(w.NajdluzszaTrasa, 500);
}

TEST(Trasy, MojaTrasaPierwszaOdDwochWezlow) {
    Drzewo d;
    d.odcinek(d.korzen("Z", 3), "A", 100, 2);
    Obiekt ob;
    WykresTras w;
    ob.trasa = {{"Z", 0}};
    EXPECT_EQ(teksty(ListaTras(ob, d.m, w)), std::vector<std::string>{"Z - A"});
    ob.trasa = {{"Z", 0}, {"A", 100}};
    EXPECT_EQ(teksty(ListaTras(ob, d.m, w)), (std::vector<std::string>{"Moja trasa", "Z - A"}));
}

TEST(Trasy, KrokSiatki) {
    EXPECT_EQ(KrokSiatki(3.2, 1), 1000);
    EXPECT_EQ(KrokSiatki(250, 1), 100000);
    EXPECT_EQ(KrokSiatki(250, 0.1), 10000);  // hPa
    EXPECT_EQ(KrokSiatki(0.0015, 1), 0);     // below 2 Pa: no grid
}

// Chart drawn into a 600 x 400 image: margin 60, axis at 400 - 80.
struct Wykres {
    Drzewo d;
    Obiekt ob;
    WykresTras w;
    RejestratorKomunikatow k;
    QImage obraz{600, 400, QImage::Format_RGB32};
    std::vector<Ttrasa> lista;
    static constexpr int M = 60, Os = 320;
    // Z -> A -> B -> C (100 m each, 3.0, 2.5, 2.0, 1.5 kPa), PminDop 1.
    Wykres()
        : Wykres([](Drzewo& s) {
              wezel* z = s.korzen("Z", 3);
              s.odcinek(s.odcinek(s.odcinek(z, "A", 100, 2.5), "B", 100, 2), "C", 100, 1.5);
          }) {}
    explicit Wykres(const std::function<void(Drzewo&)>& siec, double PminDop = 1) {
        siec(d);
        d.pokazWyniki(ob);
        ob.parametry.PminDop = PminDop;
        lista = ListaTras(ob, d.m, w);
        obraz.fill(Qt::gray);
    }
    void rysuj(const Ttrasa& t) {
        QPainter p(&obraz);
        RysujTrase(p, obraz.rect(), ob, d.m, t, w, false, true, k);
    }
    bool ciemny(int x, int y) const { return obraz.pixelColor(x, y).lightness() < 128; }
    // Any ink, also the light edge of a smoothed glyph.
    bool tusz(int x, int y) const { return obraz.pixelColor(x, y).lightness() < 230; }
    int tuszW(QRect r) const {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += tusz(x, y);
        return n;
    }
    int ciemneW(QRect r) const {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += ciemny(x, y);
        return n;
    }
    // Dots of a dotted grid line on a row: a dark pixel every 10 px from the
    // plot's left edge with a light one between (left part, where the unit
    // label stands, not counted).
    int kropki(int y) const {
        int n = 0;
        for (int x = M + 40; x + 5 <= 600 - M; x += 10) n += ciemny(x, y) && !ciemny(x + 5, y);
        return n;
    }
    // Height of the chart's text (Arial 7 pt, the normal size).
    static int wysokoscTekstu() {
        QFont f("Arial");
        f.setStyleHint(QFont::SansSerif);
        f.setPointSize(7);
        return QFontMetrics(f).height();
    }
};

TEST(Trasy, WykresTrasy) {
    Wykres t;
    t.rysuj(t.lista.at(0));
    EXPECT_EQ(t.w.MarginesLewy, Wykres::M);
    EXPECT_EQ(t.w.LiniaBazowa, Wykres::Os);
    // 4/7 of the height for the highest pressure, 3 kPa.
    const double sp = 400 * 4.0 / 7.0 / 3;
    EXPECT_DOUBLE_EQ(t.w.SkalaPionowa, sp);
    EXPECT_DOUBLE_EQ(t.w.SkalaPozioma, 480.0 / 300);
    // Red minimum-pressure line at 1 kPa across the route.
    const int yMin = 320 - static_cast<int>(std::lround(sp));
    EXPECT_EQ(t.obraz.pixelColor(305, yMin), QColor(Qt::red));
    EXPECT_EQ(t.obraz.pixelColor(535, yMin), QColor(Qt::red));
    // Blue pressure line through A (160 px from the start, 2.5 kPa after
    // the terrain correction).
    const QColor a = t.obraz.pixelColor(220, 320 - static_cast<int>(std::lround(2.5 * sp)));
    EXPECT_GT(a.blue(), 200);
    EXPECT_LT(a.red(), 90);
    // Labels under the ticks of A, B, C and nothing far between them.
    for (int x : {220, 380, 540}) EXPECT_GT(t.ciemneW(QRect(x - 8, 322, 16, 16)), 3) << x;
    EXPECT_EQ(t.ciemneW(QRect(290, 322, 20, 16)), 0);
    // The ticks (3 px under the axis) stand clear of the labels: a free row
    // under each tick before its label.
    for (int x : {220, 380, 540}) {
        for (int y = 321; y <= 323; ++y) EXPECT_TRUE(t.ciemny(x, y)) << x << "," << y;
        EXPECT_EQ(t.tuszW(QRect(x - 6, 324, 13, 1)), 0) << x;
    }
    // Left of the plot "0.0" (centred on the axis row) and the start label
    // "Z" (centred under the plot's left edge) have a free row between them.
    std::vector<int> wiersze;
    for (int y = 300; y < 345; ++y)
        if (t.tuszW(QRect(20, y, 50, 1)) > 0) wiersze.push_back(y);
    ASSERT_GE(wiersze.size(), 2u);
    bool przerwa = false;
    for (size_t i = 1; i < wiersze.size(); ++i) przerwa |= wiersze[i] > wiersze[i - 1] + 1;
    EXPECT_TRUE(przerwa);
    EXPECT_TRUE(t.k.wpisy.empty());
}

TEST(Trasy, MartwaGalazNaWykresieTrasy) {
    // Route 1 of the tree with the dead end D at A (30 m, 2.0 kPa): the piece
    // A -> D is drawn in blue and D is labelled on the second label row.
    Wykres t([](Drzewo& d) {
        wezel* z = d.korzen("Z", 3);
        wezel* a = d.odcinek(z, "A", 100, 2.8);
        d.odcinek(d.odcinek(a, "B", 100, 2.5), "B1", 50, 2.4);
        d.odcinek(a, "D", 30, 2.0);
        d.odcinek(d.odcinek(a, "E", 100, 2.6), "E1", 400, 2.2);
    });
    ASSERT_EQ(t.lista.size(), 2u);
    t.rysuj(t.lista[0]);
    // 480 px for the longest route (A - E1, 500 m); 4/7 of 400 px for 3 kPa.
    const double sx = 480.0 / 500, sp = 400 * 4.0 / 7.0 / 3;
    auto x = [&](double odl) { return Wykres::M + static_cast<int>(std::lround(odl * sx)); };
    auto y = [&](double p) { return Wykres::Os - static_cast<int>(std::lround(p * sp)); };
    // Halfway between A and D.
    const int xs = (x(100) + x(130)) / 2;
    const double ys = (y(2.8) + y(2.0)) / 2.0;
    bool niebieski = false;
    for (int dy = -2; dy <= 2; ++dy) {
        const QColor c = t.obraz.pixelColor(xs, static_cast<int>(std::lround(ys)) + dy);
        niebieski |= c.blue() > 200 && c.red() < 90 && c.green() < 90;
    }
    EXPECT_TRUE(niebieski) << xs << "," << ys;
    // Second label row: its top one text height below the first (axis + 4).
    const int h = Wykres::wysokoscTekstu();
    const int drugi = Wykres::Os + 3 + h;
    EXPECT_GT(t.ciemneW(QRect(x(130) - 6, drugi, 12, h)), 3);
    // Not on the first row (A's label lies 29 px to the left).
    EXPECT_EQ(t.ciemneW(QRect(x(130) - 4, Wykres::Os + 4, 8, h - 3)), 0);
}

TEST(Trasy, SiatkaCisnien) {
    // The grid step for the highest pressure (3.2 kPa: 1.0; 250 kPa: 100),
    // a dotted row at the axis minus k x the rounded step in pixels, no row
    // between, and none up in the title band.
    struct Przypadek {
        double Cmax, PminDop, krok;
    };
    for (const Przypadek c : {Przypadek{3.2, 1.5, 1.0}, Przypadek{250, 130, 100}}) {
        Wykres t(
            [&](Drzewo& d) {
                wezel* z = d.korzen("Z", c.Cmax);
                d.odcinek(d.odcinek(z, "A", 100, c.Cmax * 0.8), "B", 100, c.Cmax * 0.7);
            },
            c.PminDop);
        t.rysuj(t.lista.at(0));
        const double sp = 400 * 4.0 / 7.0 / c.Cmax;
        const int odstep = static_cast<int>(std::lround(c.krok * sp));
        // The title's band: from half the band height, one text height and
        // two free rows.
        const int tytul = (2 * (400 / 10)) / 2 + Wykres::wysokoscTekstu() + 2;
        std::vector<int> siatka;
        for (int y = Wykres::Os - odstep; y > tytul; y -= odstep) siatka.push_back(y);
        ASSERT_GE(siatka.size(), 2u) << c.Cmax;
        for (int y : siatka) EXPECT_GE(t.kropki(y), 30) << c.Cmax << " row " << y;
        for (int y = 1; y < Wykres::Os - 2; ++y) {
            bool blisko = false;
            for (int g : siatka) blisko |= std::abs(y - g) <= 1;
            if (blisko) continue;
            if (y <= tytul)
                EXPECT_LT(t.kropki(y), 10) << c.Cmax << " row " << y;  // the title's letters
            else
                EXPECT_LE(t.kropki(y), 3) << c.Cmax << " row " << y;
        }
    }
}

TEST(Trasy, MojaTrasaBrakWezla) {
    Wykres t;
    t.ob.trasa = {{"Z", 0}, {"X", 100}};
    Ttrasa moja;
    moja.MojaTrasa = 1;
    t.rysuj(moja);
    ASSERT_EQ(t.k.wpisy.size(), 1u);
    EXPECT_EQ(t.k.wpisy[0].tekst, "Nie znaleziono w sieci węzła o nazwie X");
    t.k.wyczysc();
    t.ob.trasa = {{"Z", 0}, {"A", 0}};
    t.rysuj(moja);
    ASSERT_EQ(t.k.wpisy.size(), 1u);
    EXPECT_EQ(t.k.wpisy[0].tekst, "Za krótka Moja Trasa");
    // Only the white frame was drawn.
    EXPECT_EQ(t.ciemneW(t.obraz.rect()), 0);
}

}  // namespace
}  // namespace kelmor
