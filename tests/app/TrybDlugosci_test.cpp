#include "app/TrybDlugosci.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/EdycjaTabeli.h"
#include "app/PomocEdytora.h"
#include "app/TabelaQ1.h"

using namespace kelmor;
using namespace kelmor::test;
using ::testing::ElementsAre;

namespace {

TEST(TrybDlugosci, TheRadioGroupSetsTheModeAndClosingSaysWhatItDoes) {
    Srodowisko s;
    EXPECT_EQ(pozycjaTrybuDlugosci(s.e), 1);
    wybierzTrybDlugosci(s.e, 0);
    EXPECT_TRUE(s.e.TrybLiczeniaDlugosci);
    EXPECT_EQ(pozycjaTrybuDlugosci(s.e), 0);
    poZamknieciuTrybuDlugosci(s.e);
    wybierzTrybDlugosci(s.e, 1);
    EXPECT_FALSE(s.e.TrybLiczeniaDlugosci);
    poZamknieciuTrybuDlugosci(s.e);
    wybierzTrybDlugosci(s.e, 5);  // no such item
    EXPECT_FALSE(s.e.TrybLiczeniaDlugosci);
    EXPECT_THAT(
        s.kanal.teksty(),
        ElementsAre("Uwaga! W momencie każdorazowego uaktywnienia komórki w kolumnie \"L[m]\" "
                    "nastąpi automatyczne obliczenie długości odcinka i wpisanie obliczonej "
                    "wartości do komórki.\nObliczenie wykonuje się na podstawie współrzędnych X,Y "
                    "oraz rzędnej terenu T.Współrzędne X,Y powinny określać w metrach rzeczywiste "
                    "położenie punktu w terenie.",
                    "Program nie oblicza długości odcinków."));
}

TEST(TrybDlugosci, WithTheModeOnEnteringTheLengthCellComputesIt) {
    Srodowisko s;
    // S at (0,0) elevation 0 is a source; A at (30,40) elevation 0; B at (30,40) elevation 12.
    zrodlo(s.e, 1, "S", "2", "0", "0", "0");
    odcinek(s.e, 1, "1", "S", "A", "");
    atrybuty(s.e, 1, "0", "30", "40", "0");
    odcinek(s.e, 2, "2", "A", "B", "");
    atrybuty(s.e, 2, "0", "30", "40", "12");
    s.e.siec = {1, 1};
    przejdzDoKomorkiSieci(s.e, kol::DlugoscMetry, 1);
    EXPECT_EQ(s.g().tekst(kol::DlugoscMetry, 1), "");  // the mode is off
    wybierzTrybDlugosci(s.e, 0);
    przejdzDoKomorkiSieci(s.e, kol::DlugoscMetry, 2);
    przejdzDoKomorkiSieci(s.e, kol::DlugoscMetry, 1);
    EXPECT_EQ(s.g().tekst(kol::DlugoscMetry, 1), "50.00");  // 3-4-5 triangle
    EXPECT_EQ(s.g().tekst(kol::DlugoscMetry, 2), "12.00");  // straight up
    EXPECT_TRUE(s.e.ob.DaneZmienione);
}

TEST(TabelaQ1, HoldsTheFiveKindsOfDevelopment) {
    const auto& w = wierszeTabeliQ1();
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0].typ, w[1].typ);  // two variants of one kind
    EXPECT_THAT(w[1].wariant, ElementsAre("z wykorzystaniem", "GGWP"));
    EXPECT_EQ(w[0].maksymalne, "1.1");
    EXPECT_EQ(w[0].srednie, "0.85 - 1.05");
    EXPECT_EQ(w[2].ogrzewanie, "0.5 - 1.9");
    EXPECT_EQ(w[3].ogrzewanie, "1.2 - 2.8");
    EXPECT_EQ(w[4].maksymalne, "5.1 - 4.7");
    EXPECT_EQ(w[4].srednie, "5.0 - 4.0");
    EXPECT_EQ(w[4].ogrzewanie, "2.8 - 2.0");
}

}  // namespace
