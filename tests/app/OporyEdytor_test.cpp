// The local resistance editor and its preview: what each field stores, the
// piece-count rules, the panels, the tees, closing, and the preview lines.
#include "app/OporyEdytor.h"

#include <gtest/gtest.h>

#include <optional>

#include "PomocEdytora.h"
#include "SiecTestowa.h"
#include "app/PodgladOporow.h"
#include "app/Przygotowanie.h"
#include "engine/Opory.h"
#include "io/DaneXML.h"
#include "io/PlikDanych.h"
#include "model/Walidacja.h"

namespace kelmor {
namespace {

using test::Srodowisko;

struct Opory : ::testing::Test {
    Srodowisko s;
    void SetUp() override {
        test::odcinek(s.e, 1, "7", "A", "B");
        s.e.siec = {kol::IleOpo, 1};
        s.e.ob.oznaczZapisDanych();
        s.e.ob.oznaczAnalize();
        s.e.ob.WynikiAktualne = true;
    }
    ListaOporow* lista() { return s.g().rekordTypu<ListaOporow>(kol::IleOpo, 1); }
};

TEST_F(Opory, OpenAndCloseAtOnceChangesNothing) {
    {
        EdycjaOporow ed(s.e);
        EXPECT_EQ(ed.tytul(), "Opory miejscowe w odcinku: 7 (A - B)");
        EXPECT_EQ(ed.Label58(), "kPa");
        EXPECT_NE(lista(), nullptr);
        EXPECT_EQ(ed.tekst("Edit01"), "");
        EXPECT_EQ(ed.tekstKolana(SiatkaKolan::Trzysegm, 1, 1), "90");
        ed.zamknij();
    }
    EXPECT_EQ(lista(), nullptr);
    EXPECT_EQ(s.g().tekst(kol::IleOpo, 1), "0 szt");
    EXPECT_FALSE(s.e.ob.DaneZmienione);
    EXPECT_FALSE(s.e.ob.PotrzebnaAnaliza);
    EXPECT_TRUE(s.e.ob.WynikiAktualne);
}

TEST_F(Opory, FieldsStoreParametersAndPieceCounts) {
    struct Przypadek {
        std::vector<std::pair<std::string, std::string>> wpisy;
        int klucz;
        double par1, par2;
        int ile;
        std::string panel;
        bool podswietlony;
    } przypadki[] = {
        {{{"Edit01", "100"}, {"Edit02", "0"}}, 0, 100, 0, 0, "Pa0", false},
        {{{"Edit01", "150"}, {"Edit02", "30,5"}}, 0, 150, 30.5, 1, "Pa0", true},
        {{{"Edit11", "80"}, {"Edit12", "50"}}, 1, 80, 50, 1, "Pa1", true},
        {{{"Edit21", "150"}}, 2, 150, 0, 1, "Pa2", true},
        {{{"Edit31", "200"}, {"Edit32", "60"}}, 3, 200, 60, 1, "Pa3", true},
        {{{"Edit41", "200"}}, 4, 200, 0, 1, "Pa4", true},
        {{{"Edit51", "-5"}}, 5, -5, 0, 0, "Pa5", false},
        {{{"Edit81", "2"}}, 8, 0, 0, 2, "Pa8", true},
        {{{"Edit91", "40"}}, 9, 40, 0, 1, "Pa9", true},
        {{{"Edit171", "0.5"}, {"Edit172", "0"}}, 17, 0.5, 0, 0, "Pa17", false},
        {{{"Edit172", "2"}}, 17, 0, 0, 2, "Pa17", false},  // no H/d: not highlighted
        {{{"Edit181", "3"}}, 18, 0, 0, 3, "Pa18", true},
        {{{"Edit191", "2.5"}}, 19, 2.5, 0, 1, "Pa19", true},
        {{{"Edit201", "-20"}}, 20, -20, 0, 1, "Pa20", true},
    };
    for (const auto& p : przypadki) {
        s.g().ustawRekord(kol::IleOpo, 1, nullptr);
        EdycjaOporow ed(s.e);
        for (const auto& [pole, tekst] : p.wpisy) ed.zmienPole(pole, tekst);
        const TMOpor& o = lista()->wpisy[p.klucz];
        EXPECT_EQ(o.Par1, p.par1) << p.wpisy[0].first;
        EXPECT_EQ(o.Par2, p.par2) << p.wpisy[0].first;
        EXPECT_EQ(o.Ile, p.ile) << p.wpisy[0].first;
        EXPECT_EQ(ed.panelPodswietlony(p.panel), p.podswietlony) << p.wpisy[0].first;
    }
    EXPECT_TRUE(s.e.ob.DaneZmienione);
    EXPECT_TRUE(s.e.ob.PotrzebnaAnaliza);
    EXPECT_FALSE(s.e.ob.WynikiAktualne);
}

TEST_F(Opory, FaultyNumberKeepsThePreviousValue) {
    EdycjaOporow ed(s.e);
    ed.zmienPole("Edit21", "150");
    EXPECT_EQ(ed.zmienPole("Edit21", "15x"), "15x");
    EXPECT_EQ(lista()->wpisy[2].Par1, 150);
    EXPECT_EQ(s.kanal.teksty().back(), "Błąd w zapisie liczby: 15x");
    ed.zmienPole("Edit81", "1.5");
    EXPECT_EQ(lista()->wpisy[8].Ile, 0);
    EXPECT_EQ(s.kanal.teksty().back(), "Błąd w zapisie liczby całkowitej: 1.5");
}

TEST_F(Opory, BlindTeesAndElbowsGiveThePieceCountOfTheColumn) {
    {
        EdycjaOporow ed(s.e);
        ed.zmienPole("Edit81", "2");
        ed.zmienKolano(SiatkaKolan::Giete, 2, 0, "1");
        ed.zmienKolano(SiatkaKolan::Giete, 2, 1, "90");
        ed.zmienKolano(SiatkaKolan::Giete, 2, 2, "3");
        EXPECT_TRUE(ed.panelPodswietlony("Pa10"));
        EXPECT_FALSE(ed.panelPodswietlony("Pa11"));
        ed.zamknij();
    }
    EXPECT_EQ(s.g().tekst(kol::IleOpo, 1), "5 szt");
    ASSERT_NE(lista(), nullptr);
    EXPECT_EQ(lista()->wpisy[11].Par1, 1);
    EXPECT_EQ(lista()->wpisy[11].Par2, 90);
    EXPECT_EQ(lista()->wpisy[11].Ile, 3);
}

TEST_F(Opory, ThreeSegmentElbowIsNinetyDegreesWhateverIsTyped) {
    EdycjaOporow ed(s.e);
    ed.zmienKolano(SiatkaKolan::Trzysegm, 1, 0, "2,5");
    ed.zmienKolano(SiatkaKolan::Trzysegm, 1, 2, "1");
    ed.zmienKolano(SiatkaKolan::Trzysegm, 1, 1, "45");
    EXPECT_EQ(ed.tekstKolana(SiatkaKolan::Trzysegm, 1, 0), "2.5");
    const TMOpor& o = lista()->wpisy[13];
    EXPECT_EQ(o.Par1, 2.5);
    EXPECT_EQ(o.Par2, 90);
    EXPECT_EQ(o.Ile, 1);
    EXPECT_TRUE(ed.panelPodswietlony("Pa11"));
}

TEST_F(Opory, CompressorOrReducerKeepsTheList) {
    struct Przypadek {
        int jednostka;
        std::string tekst, komorka;
    } przypadki[] = {{2, "50", "50 kPa"}, {2, "-20", "-20 kPa"}, {3, "0.5", "0.5 BAR"}};
    for (const auto& p : przypadki) {
        s.g().ustawRekord(kol::IleOpo, 1, nullptr);
        s.e.ob.parametry.jednostkaP = p.jednostka;
        EdycjaOporow ed(s.e);
        ed.zmienPole("Edit201", p.tekst);
        ed.zamknij();
        EXPECT_EQ(s.g().tekst(kol::IleOpo, 1), p.komorka);
        EXPECT_NE(lista(), nullptr);
    }
}

TEST_F(Opory, TeeChosenByClickAndClearedByThePanel) {
    struct Przypadek {
        int x, wariant;
    } przypadki[] = {{0, 1}, {59, 1}, {60, 2}, {119, 2}, {120, 3}, {179, 3}};
    EdycjaOporow ed(s.e);
    EXPECT_EQ(ed.ramkaTrojnika(6), 0);
    for (const auto& p : przypadki) {
        ed.kliknijTrojnik(6, p.x);
        EXPECT_EQ(lista()->wpisy[6].Par2, p.wariant) << p.x;
        EXPECT_EQ(lista()->wpisy[6].Ile, 1);
        EXPECT_EQ(ed.ramkaTrojnika(6), p.wariant);
        EXPECT_TRUE(ed.panelPodswietlony("Pa6"));
    }
    s.e.ob.oznaczZapisDanych();
    ed.kliknijPanelTrojnika(6);
    EXPECT_EQ(lista()->wpisy[6].Ile, 0);
    EXPECT_EQ(lista()->wpisy[6].Par2, 0);
    EXPECT_EQ(ed.ramkaTrojnika(6), 0);
    EXPECT_TRUE(s.e.ob.DaneZmienione);
    // Clearing a panel that shows nothing is not an edit.
    s.e.ob.oznaczZapisDanych();
    ed.kliknijPanelTrojnika(7);
    EXPECT_FALSE(s.e.ob.DaneZmienione);
}

TEST_F(Opory, GateValveRangeIsWarnedOnEveryChange) {
    EdycjaOporow ed(s.e);
    ed.zmienPole("Edit172", "1");
    ed.zmienPole("Edit171", "1.5");
    ed.zmienPole("Edit171", "1.5");
    ed.zmienPole("Edit171", "0.5");
    const auto t = s.kanal.teksty();
    // "ile" alone (H/d 0) warns as well, then twice for 1.5, not for 0.5.
    EXPECT_EQ(std::count(t.begin(), t.end(), "H/d ma być w przedziale od 0.25 do 1"), 3);
    EXPECT_EQ(lista()->wpisy[17].Par1, 0.5);
}

TEST_F(Opory, FieldsShowStoredValuesAndZ) {
    auto l = utworzListeOporow();
    l->wpisy[0] = {3, 150.123456789, 30, 0.0123456789, 1};
    l->wpisy[11] = {9, 1.23456, 90, 0.2345678, 2};
    l->wpisy[12] = {10, 0, 90, 0.5, 1};  // R/d 0: its Z is not shown
    l->wpisy[17] = {15, 0.45, 0, 8.65, 1};
    s.g().ustawRekord(kol::IleOpo, 1, std::move(l));
    EdycjaOporow ed(s.e);
    EXPECT_EQ(ed.tekst("Edit01"), "150.12346");
    EXPECT_EQ(ed.tekst("Edit02"), "30");
    EXPECT_EQ(ed.tekstZ(0), "0.012345679");
    EXPECT_EQ(ed.tekstKolana(SiatkaKolan::Giete, 2, 0), "1.235");
    EXPECT_EQ(ed.tekstKolana(SiatkaKolan::Giete, 2, 2), "2");
    EXPECT_EQ(ed.tekstZ(11), "0.2346");
    EXPECT_EQ(ed.tekstZ(12), "0");
    EXPECT_EQ(ed.tekst("Edit171"), "0.45");
    EXPECT_EQ(ed.tekst("Edit172"), "1");
    EXPECT_EQ(ed.tekstZ(17), "8.65");
    EXPECT_TRUE(ed.panelPodswietlony("Pa17"));
    EXPECT_FALSE(s.e.ob.DaneZmienione);
}

TEST(PodgladOporow, LinesInKeyOrderAndWording) {
    auto l = utworzListeOporow();
    auto& w = l->wpisy;
    w[0] = {3, 150, 30, 0, 1};
    w[1] = {33, 80, 50, 0.25, 1};
    w[2] = {4, 150, 0, 0.2778, 1};
    w[3] = {5, 200, 60, 0, 1};
    w[4] = {6, 200, 0, 0, 1};
    w[5] = {66, 50, 0, 0, 1};
    w[6] = {1, 0, 2, 0, 1};
    w[7] = {2, 0, 5, 0, 1};  // variant 5 becomes 2
    w[8] = {22, 0, 0, 1.3, 2};
    w[9] = {7, 40, 0, 0, 1};
    w[10] = {8, 1, 90, 0, 3};
    w[13] = {11, 2, 90, 0, 1};
    w[15] = {13, 1.5, 45, 0, 2};
    w[17] = {15, 0.45, 0, 8.65, 1};
    w[18] = {16, 0, 0, 0, 1};
    w[19] = {20, 2.5, 0, 0, 1};
    w[20] = {21, -20, 0, 0, 1};
    const std::vector<std::string> oczekiwane = {
        "Konfuzor na początku odcinka, D[mm]=150  L[mm]=30",
        "Konfuzor na końcu odcinka, d[mm]=80  L[mm]=50 z=0.2500",
        "Zwężenie nagłe na początku odcinka, D[mm]=150 z=0.2778",
        "Dyfuzor na końcu odcinka, D[mm]=200  alfa=60",
        "Rozszerzenie nagłe na końcu odcinka, D[mm]=200",
        "Rozszerzenie nagłe na początku odcinka, d[mm]=50",
        "Trójnik rozbieżny (odgałęzienie) na początku odcinka",
        "Trójnik zbieżny (dopływ z boku) na końcu odcinka",
        "Trójnik zaślepiony, sztuk=2 z=1.3000",
        "Kryza ostrokrawędziowa, d[mm]=40",
        "Kolano gięte,  R/d=1  alfa=90  sztuk=3",
        "Kolano 3-segm. R/d=2  alfa=90  sztuk=1",
        "Kolano 2 lub 1-segm. R/d=1.5  alfa=45  sztuk=2",
        "Zasuwa całkowicie lub częściowo otwarta, H/d=0.45  szt=1 z=8.6500",
        "Zawór grzybkowy całkowicie otwarty, sztuk=1",
        "INNY z=2.5000",
        "Redukcja ciśnienia o -20 kPa",
    };
    EXPECT_EQ(liniePodgladuOporow(*l, "kPa"), oczekiwane);
    EXPECT_EQ(w[7].Par2, 2);  // stored normalised
}

TEST(PodgladOporow, CompressorAloneAndTitle) {
    auto l = utworzListeOporow();
    l->wpisy[20] = {21, 50, 0, 0, 1};
    EXPECT_EQ(liniePodgladuOporow(*l, "kPa"),
              std::vector<std::string>{"Kompresor zwiększający ciśnienie o 50 kPa"});
    Tabela g(LiczbaKolumnDanych, 2);
    g.ustawTekst(kol::NumerOdcinka, 1, "12");
    g.ustawTekst(kol::WezelPocz, 1, "A");
    g.ustawTekst(kol::WezelKonc, 1, "B");
    EXPECT_EQ(tytulPodgladuOporow(g, 1), "Opory miejscowe w odcinku 12 (A - B)");
}

TEST_F(Opory, FittingsSurviveTheDataFile) {
    {
        EdycjaOporow ed(s.e);
        ed.zmienPole("Edit21", "150");
        ed.kliknijTrojnik(7, 130);
        ed.zmienKolano(SiatkaKolan::Dwusegm, 2, 0, "1.5");
        ed.zmienKolano(SiatkaKolan::Dwusegm, 2, 1, "45");
        ed.zmienKolano(SiatkaKolan::Dwusegm, 2, 2, "2");
        ed.zamknij();
    }
    EXPECT_EQ(s.g().tekst(kol::IleOpo, 1), "4 szt");
    test::zrodlo(s.e, 1, "A", "2", "0", "0", "0");
    walidujTabele(s.e.ob, s.kanal);
    std::string bajty;
    ASSERT_TRUE(tekstPlikuDanych(s.e.ob, s.kanal, bajty));
    const auto xml = daneXMLNaBajty(s.e.ob);
    ASSERT_TRUE(xml.blad.empty());
    {
        Srodowisko inne;
        ASSERT_TRUE(czytajDaneZTekstu(inne.e.ob, inne.kanal, bajty));
        auto* l = inne.g().rekordTypu<ListaOporow>(kol::IleOpo, 1);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->wpisy[2].Par1, 150);
        EXPECT_EQ(l->wpisy[7].Par2, 3);
        EXPECT_EQ(l->wpisy[16].Ile, 2);
        EXPECT_EQ(liniePodgladuOporow(*l, "kPa").size(), 3u);
    }
    {
        // The XML data file keeps the text of the column; a count gives no list.
        Srodowisko inne;
        bool konczyc = false;
        ASSERT_TRUE(CzytajDaneXMLZBajtow(inne.e.ob, xml.tekst, inne.kanal, konczyc));
        EXPECT_EQ(inne.g().tekst(kol::IleOpo, 1), "4 szt");
        EXPECT_EQ(inne.g().rekord(kol::IleOpo, 1), nullptr);
    }
}

}  // namespace
}  // namespace kelmor

namespace kelmor {
namespace {

// Pressure loss (column 25) of row 2 after a calculation of the branched
// test network, with a free coefficient typed for that segment or none.
double strataOdcinka2(const std::string& Z, std::string* kolumna19) {
    test::KanalZOdpowiedziami k;
    Edytor e(k);
    test::siecRozgaleziona(e.ob);
    if (!Z.empty()) {
        e.siec = {kol::IleOpo, 2};
        EdycjaOporow ed(e);
        ed.zmienPole("Edit191", Z);
        ed.zamknij();
    }
    EXPECT_TRUE(przygotujObliczenia(e));
    EXPECT_EQ(wykonajObliczenia(e, true), RodzajWyniku::Koniec);
    if (kolumna19) *kolumna19 = e.ob.Grid.tekst(kol::IleOpo, 2);
    double dp = 0;
    EXPECT_TRUE(parsujRzeczywista(k, e.ob.Grid.tekst(kol::DeltaP, 2), dp));
    return dp;
}

TEST(OporyWObliczeniach, TypedCoefficientRaisesTheLossOfItsSegment) {
    std::string bez, z;
    const double dpBez = strataOdcinka2("", &bez);
    const double dpZ = strataOdcinka2("10", &z);
    EXPECT_EQ(bez, "Z=0");
    EXPECT_EQ(z, "Z=10.00");
    EXPECT_GT(dpZ, dpBez * 1.05);
}

}  // namespace
}  // namespace kelmor
