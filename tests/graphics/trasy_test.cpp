// Routes cut from the calculated tree and the profile of one route.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "engine/Model.h"
#include "graphics/Trasy.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace kelmor {
namespace {

// A calculated tree built by hand: nodes with their distance from the
// source and their pressure (all at one elevation, so no terrain correction).
struct Drzewo {
    ModelSieci m;
    int wiersz = 0;
    wezel* wezelo(const std::string& nazwa, double odl, double p) {
        wezel& w = m.wezly.emplace_back();
        w.Nazwa = nazwa;
        w.Odleglosc = odl;
        w.Cisnienie = p;
        w.Gestosc = 0.7;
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

// Chart of Z -> A -> B -> C (100 m each, 3.0, 2.5, 2.0, 1.5 kPa), PminDop 1.
struct Wykres {
    Drzewo d;
    Obiekt ob;
    WykresTras w;
    RejestratorKomunikatow k;
    QImage obraz{600, 400, QImage::Format_RGB32};
    std::vector<Ttrasa> lista;
    Wykres() {
        wezel* z = d.korzen("Z", 3);
        d.odcinek(d.odcinek(d.odcinek(z, "A", 100, 2.5), "B", 100, 2), "C", 100, 1.5);
        ob.parametry.PminDop = 1;
        lista = ListaTras(ob, d.m, w);
        obraz.fill(Qt::gray);
    }
    void rysuj(const Ttrasa& t) {
        QPainter p(&obraz);
        RysujTrase(p, obraz.rect(), ob, d.m, t, w, false, true, k);
    }
    int ciemneW(QRect r) const {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += obraz.pixelColor(x, y).lightness() < 128;
        return n;
    }
};

TEST(Trasy, WykresTrasy) {
    Wykres t;
    t.rysuj(t.lista.at(0));
    // Margin 60, axis at 400 - 80, 4/7 of the height for 3 kPa.
    EXPECT_EQ(t.w.MarginesLewy, 60);
    EXPECT_EQ(t.w.LiniaBazowa, 320);
    const double sp = 400 * 4.0 / 7.0 / 3;
    EXPECT_DOUBLE_EQ(t.w.SkalaPionowa, sp);
    EXPECT_DOUBLE_EQ(t.w.SkalaPozioma, 480.0 / 300);
    // Red minimum-pressure line at 1 kPa across the route.
    const int yMin = 320 - static_cast<int>(std::lround(sp));
    EXPECT_EQ(t.obraz.pixelColor(305, yMin), QColor(Qt::red));
    EXPECT_EQ(t.obraz.pixelColor(535, yMin), QColor(Qt::red));
    // Blue pressure line through A (160 px from the start, 2.5 kPa).
    const QColor a = t.obraz.pixelColor(220, 320 - static_cast<int>(std::lround(2.5 * sp)));
    EXPECT_GT(a.blue(), 200);
    EXPECT_LT(a.red(), 90);
    // Labels under the ticks of A, B, C and nothing far between them.
    for (int x : {220, 380, 540}) EXPECT_GT(t.ciemneW(QRect(x - 8, 322, 16, 14)), 3) << x;
    EXPECT_EQ(t.ciemneW(QRect(290, 322, 20, 14)), 0);
    EXPECT_TRUE(t.k.wpisy.empty());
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
