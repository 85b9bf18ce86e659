// Numeric results of the calculation: they agree with the written columns,
// keep flow conservation exactly, carry the critical-velocity flags and the
// class thresholds, and live only as long as the result columns.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/Generator.h"
#include "engine/Obliczenia.h"
#include "engine/SiecTestowa.h"
#include "model/Liczby.h"
#include "model/Walidacja.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace kelmor {
namespace {

using test::Odc;
using test::Zrodlo;

// A loop with a branch: Z feeds A; A-B-C-A is closed; C feeds D.
void siecZOczkiem(Obiekt& ob) {
    test::ustawSiec(ob,
                    {{.nr = 1, .S = "Z", .E = "A", .Dn = "100", .L = 300, .qWez = 5},
                     {.nr = 2, .S = "A", .E = "B", .Dn = "80", .L = 200, .qWez = 12, .rzedna = 8},
                     {.nr = 3, .S = "B", .E = "C", .Dn = "50", .L = 150, .qWez = 7},
                     {.nr = 4, .S = "A", .E = "C", .Dn = "65", .L = 250, .qOdc = 4, .qWez = 7},
                     {.nr = 5, .S = "C", .E = "D", .Dn = "40", .L = 80, .qWez = 3, .rzedna = -4}},
                    {{.nazwa = "Z", .p = 3}});
}

TEST(Wyniki, ZgodneZKolumnamiIBilansemPrzeplywow) {
    Obiekt ob;
    RejestratorKomunikatow k;
    siecZOczkiem(ob);
    ASSERT_TRUE(test::przygotuj(ob, k));
    ASSERT_EQ(obliczenia(ob, k).stan, StanObliczen::Koniec) << ob.LaRaport2;
    const Wyniki* w = ob.wyniki();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->zakonczenie.stan, StanObliczen::Koniec);
    EXPECT_EQ(w->jednostka, "kPa");
    ASSERT_EQ(w->odcinki.size(), 5u);
    EXPECT_EQ(w->wezly.size(), 5u);

    std::map<std::string, double> bilans;
    for (int r = 1; r <= 5; ++r) {
        const WynikiOdcinka* o = w->odcinekWiersza(r);
        ASSERT_NE(o, nullptr) << r;
        EXPECT_EQ(o->wiersz, r);
        EXPECT_EQ(std::to_string(o->numer), ob.Grid.tekst(kol::NumerOdcinka, r));
        // The cells are these numbers, formatted.
        EXPECT_EQ(ob.Grid.tekst(kol::Qoblicz, r), formatStaly(o->Q, 15, 2));
        EXPECT_EQ(ob.Grid.tekst(kol::Ppocz, r), formatStaly(o->PPocz, 15, 2));
        EXPECT_EQ(ob.Grid.tekst(kol::Pkonc, r), formatStaly(o->PKonc, 15, 2));
        EXPECT_EQ(ob.Grid.tekst(kol::PredkoPocz, r), formatStaly(o->PredkoPocz, 15, 2));
        EXPECT_EQ(ob.Grid.tekst(kol::lambda, r), formatStaly(o->lambda, 15, 4));
        EXPECT_EQ(ob.Grid.tekst(kol::SrednicaNomin, r), o->Dn);
        EXPECT_NEAR(o->DeltaP, o->PPocz - o->PKonc, 1e-12);
        EXPECT_FALSE(o->niepewne());
        const WynikiWezla& a = w->wezly[o->wezelPocz];
        const WynikiWezla& b = w->wezly[o->wezelKonc];
        EXPECT_EQ(a.nazwa, ob.Grid.tekst(kol::WezelPocz, r));
        EXPECT_EQ(b.nazwa, ob.Grid.tekst(kol::WezelKonc, r));
        // Node pressures agree within the 1 Pa closure of the loop.
        EXPECT_NEAR(o->CisnieniePocz, a.Cisnienie, 1e-3);
        EXPECT_NEAR(o->CisnienieKonc, b.Cisnienie, 1e-3);
        bilans[a.nazwa] -= o->Q;
        bilans[b.nazwa] += o->Q;
    }
    // Unrounded flows conserve mass at every node: what enters minus what
    // leaves is the nodal demand plus half the distributed demands.
    EXPECT_NEAR(bilans["A"], 5 + 2, 1e-6);
    EXPECT_NEAR(bilans["B"], 12, 1e-6);
    EXPECT_NEAR(bilans["C"], 7 + 2, 1e-6);
    EXPECT_NEAR(bilans["D"], 3, 1e-6);
    EXPECT_NEAR(bilans["Z"], -(5 + 12 + 7 + 4 + 3), 1e-6);

    // Terrain correction: flat source node, B 8 m higher: gas lighter than
    // air gains (1.23 - rho) x g x dz Pa on the way up.
    const WynikiWezla& B = w->wezly[w->indeksWezla("B")];
    EXPECT_NEAR(B.CisnienieSkorygowane - B.Cisnienie, 8 * (1.23 - B.Gestosc) * 9.81 / 1000, 1e-12);
    EXPECT_GT(B.Gestosc, 0.5);
    EXPECT_TRUE(w->wezly[w->indeksWezla("Z")].zrodlo);
    EXPECT_FALSE(B.zrodlo);
    EXPECT_EQ(w->indeksWezla("nie ma"), -1);
}

TEST(Wyniki, ProgiKlasZEkstremow) {
    Obiekt ob;
    RejestratorKomunikatow k;
    ob.parametry.PminDop = 1;
    siecZOczkiem(ob);
    ASSERT_TRUE(test::przygotuj(ob, k));
    ASSERT_TRUE(obliczenia(ob, k).sukces());
    const Wyniki& w = *ob.wyniki();
    const ProgiKlas& p = w.progi;
    double pmin = 1e9, pmax = -1e9, qmax = 0, vmax = 0;
    for (const WynikiWezla& n : w.wezly) {
        pmin = std::min(pmin, n.Cisnienie);
        pmax = std::max(pmax, n.Cisnienie);
    }
    for (const WynikiOdcinka& o : w.odcinki) {
        qmax = std::max(qmax, o.Q);
        vmax = std::max({vmax, o.PredkoPocz, o.PredkoKonc});
    }
    EXPECT_NEAR(p.CisnienieMaksymalne, 3, 1e-12);  // the source
    EXPECT_NEAR(p.CisnienieMinimalne, pmin, 1e-3);
    EXPECT_EQ(p.StrumienMaksymalny, 31);  // all of the demand leaves the source
    EXPECT_EQ(p.PredkoscMaksymalna, vmax);
    EXPECT_EQ(qmax, 31);
    const double d = pmax - 1;
    EXPECT_THAT(p.progi[0], ::testing::ElementsAre(1, 1 + d / 4, 1 + d / 2, 1 + 3 * d / 4));
    EXPECT_THAT(p.progi[1], ::testing::ElementsAre(4, 10, 15, 20));
    EXPECT_THAT(p.progi[2], ::testing::ElementsAre(0, 8, 16, 23));
}

TEST(Wyniki, FlagiPredkosciKrytycznejIDoboru) {
    Obiekt ob;
    RejestratorKomunikatow k;
    test::ustawSiec(ob,
                    {{.nr = 1, .S = "Z", .E = "A", .Dn = "20", .L = 100, .qWez = 400},
                     {.nr = 2, .S = "Z", .E = "B", .Dn = "0", .L = 100, .qWez = 10}},
                    {{.nazwa = "Z", .p = 100}}, {{"PE32", 32, 3}, {"PE63", 63, 5.8}});
    ASSERT_TRUE(test::przygotuj(ob, k));
    ASSERT_TRUE(obliczenia(ob, k).sukces()) << ob.LaRaport2;
    const Wyniki& w = *ob.wyniki();
    const WynikiOdcinka& o = *w.odcinekWiersza(1);
    EXPECT_FALSE(o.krytycznaPocz);
    EXPECT_TRUE(o.krytycznaKonc);
    EXPECT_TRUE(o.niepewne());
    EXPECT_GT(o.PredkoKonc, 0.8 * w.PredkoscDzwieku);
    EXPECT_FALSE(o.dobrano);
    const WynikiOdcinka& d = *w.odcinekWiersza(2);
    EXPECT_TRUE(d.dobrano);
    EXPECT_EQ(d.Dn, ob.Grid.tekst(kol::SrednicaNomin, 2));
    EXPECT_TRUE(d.Dn == "PE32" || d.Dn == "PE63") << d.Dn;
    EXPECT_NEAR(d.Dwew, d.Dn == "PE32" ? 26 : 51.4, 1e-9);
}

TEST(Wyniki, ZnikajaRazemZKolumnamiWynikow) {
    Obiekt ob;
    RejestratorKomunikatow k;
    siecZOczkiem(ob);
    ASSERT_TRUE(test::przygotuj(ob, k));
    ASSERT_TRUE(obliczenia(ob, k).sukces());
    ASSERT_NE(ob.wyniki(), nullptr);
    // Columns cut back by any path: the numbers are gone with them.
    ob.Grid.ustawLiczbeKolumn(LiczbaKolumnDanych);
    EXPECT_EQ(ob.wyniki(), nullptr);
    ob.Grid.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    ob.oznaczZmianeDanych(kol::DlugoscMetry);
    EXPECT_EQ(ob.wyniki(), nullptr);
    ASSERT_NE(ob.ostatnieZakonczenie(), nullptr);
    EXPECT_EQ(ob.ostatnieZakonczenie()->stan, StanObliczen::Koniec);
    ob.nowaTabelaSieci();
    EXPECT_EQ(ob.ostatnieZakonczenie(), nullptr);
}

TEST(Wyniki, PrzerwanieZostawiaTylkoZakonczenie) {
    struct Przypadek {
        std::vector<Odc> odc;
        EtapObliczen etap;
        const char* raport1;
    };
    const std::vector<Przypadek> przypadki = {
        {{{.nr = 1, .S = "Z", .E = "A", .Dn = "abc", .L = 100, .qWez = 10}},
         EtapObliczen::DoborSrednic,
         "Przerwano na etapie doboru średnic."},
        // 500 nm3/h through 10 mm: about 1700 m/s at the start, over 0.6 c.
        {{{.nr = 1, .S = "Z", .E = "A", .Dn = "10", .L = 100, .qWez = 500}},
         EtapObliczen::OporyHydrauliczne,
         "Przerwano na etapie liczenia oporów hydraulicznych."},
        {{{.nr = 1, .S = "Z", .E = "A", .L = 0, .qWez = 10},
          {.nr = 2, .S = "Z", .E = "A", .L = 0, .qWez = 10}},
         EtapObliczen::PoPrzebiegu,
         "Obliczenia nie zostały zakończone."},
    };
    for (const auto& p : przypadki) {
        Obiekt ob;
        RejestratorKomunikatow k;
        test::ustawSiec(ob, p.odc, {{.nazwa = "Z", .p = 3}});
        ASSERT_TRUE(test::przygotuj(ob, k));
        const WynikObliczen r = obliczenia(ob, k);
        EXPECT_EQ(r.stan, StanObliczen::Przerwane);
        EXPECT_EQ(r.etap, p.etap);
        EXPECT_EQ(ob.LaRaport1, p.raport1);
        EXPECT_EQ(ob.LaRaport2, r.komunikat);
        EXPECT_EQ(ob.wyniki(), nullptr);
        ASSERT_NE(ob.ostatnieZakonczenie(), nullptr);
        EXPECT_EQ(*ob.ostatnieZakonczenie(), static_cast<const ZakonczenieObliczen&>(r));
    }
    // No model at all.
    Obiekt ob;
    RejestratorKomunikatow k;
    const WynikObliczen r = obliczenia(ob, k);
    EXPECT_EQ(r.etap, EtapObliczen::BezModelu);
    EXPECT_EQ(ob.LaRaport1, "Obliczenia nie zostały zakończone.");
    EXPECT_EQ(ob.LaRaport2, " ");
}

}  // namespace
}  // namespace kelmor
