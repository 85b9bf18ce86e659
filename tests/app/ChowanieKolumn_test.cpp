#include "app/ChowanieKolumn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "app/EdycjaTabeli.h"
#include "app/PomocEdytora.h"

using namespace kelmor;
using namespace kelmor::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr const char* kBezPoborow =
    "Równoczesne ukrycie kolumn dotyczących liczby odbiorców oraz poboru odcinkowego i węzłowego "
    "uniemożliwi wprowadzenie informacji o poborach.";

struct Ukrycie {
    bool OpcjeKolumn::*opcja;
    std::set<int> kolumny;
};

class KolumnyOpcji : public ::testing::TestWithParam<Ukrycie> {};

TEST_P(KolumnyOpcji, EachOptionHidesItsColumnsOnly) {
    const Ukrycie p = GetParam();
    OpcjeKolumn o;
    o.*p.opcja = true;
    for (int k = 0; k < LiczbaKolumnZWynikami; ++k)
        EXPECT_EQ(kolumnaUkryta(o, k), p.kolumny.count(k) == 1) << k;
}

INSTANTIATE_TEST_SUITE_P(Opcje, KolumnyOpcji,
                         ::testing::Values(Ukrycie{&OpcjeKolumn::CheckBoxUlica, {2}},
                                           Ukrycie{&OpcjeKolumn::CheckBoxLiczbaO,
                                                   {8, 9, 10, 11, 12}},
                                           Ukrycie{&OpcjeKolumn::CheckBoxrro, {13}},
                                           Ukrycie{&OpcjeKolumn::CheckBoxrrw, {14}},
                                           Ukrycie{&OpcjeKolumn::CheckBoxProcent, {7}},
                                           Ukrycie{&OpcjeKolumn::CheckBoxChro, {18}},
                                           Ukrycie{&OpcjeKolumn::CheckBoxTeren, {17}},
                                           Ukrycie{&OpcjeKolumn::CheckBoxXY, {15, 16}},
                                           Ukrycie{&OpcjeKolumn::CheckBoxOpory, {19}}));

TEST(ChowanieKolumn, NoOptionHidesNothing) {
    for (int k = 0; k < LiczbaKolumnZWynikami; ++k) EXPECT_FALSE(kolumnaUkryta({}, k)) << k;
}

TEST(ChowanieKolumn, TheBoxesAreTheNineOptionsInOrder) {
    std::vector<std::string> nazwy;
    for (const auto& p : kPolaOpcjiKolumn) nazwy.push_back(p.nazwa);
    EXPECT_THAT(nazwy, ElementsAre("CheckBoxUlica", "CheckBoxLiczbaO", "CheckBoxrro", "CheckBoxrrw",
                                   "CheckBoxProcent", "CheckBoxChro", "CheckBoxTeren", "CheckBoxXY",
                                   "CheckBoxOpory"));
    // Each box shows its own option.
    for (const auto& p : kPolaOpcjiKolumn) {
        OpcjeKolumn o;
        o.*p.opcja = true;
        int ile = 0;
        for (const auto& q : kPolaOpcjiKolumn) ile += o.*q.opcja ? 1 : 0;
        EXPECT_EQ(ile, 1) << p.nazwa;
    }
}

TEST(ChowanieKolumn, OkTakesTheBoxesAndMarksOnlyARealChange) {
    Srodowisko s;
    s.e.ob.oznaczAnalize();
    OpcjeKolumn o;
    EXPECT_TRUE(zatwierdzOpcjeKolumn(s.e, o));
    EXPECT_FALSE(s.e.ob.DaneZmienione);
    o.CheckBoxXY = true;
    EXPECT_TRUE(zatwierdzOpcjeKolumn(s.e, o));
    EXPECT_TRUE(s.e.ob.opcje.CheckBoxXY);
    EXPECT_TRUE(s.e.ob.DaneZmienione);
    // Hiding columns keeps their contents and the analysis.
    EXPECT_FALSE(s.e.ob.PotrzebnaAnaliza);
    EXPECT_THAT(s.kanal.teksty(), IsEmpty());
}

TEST(ChowanieKolumn, HidingAllDemandColumnsWarnsKeepsTheWindowAndApplies) {
    Srodowisko s;
    OpcjeKolumn o;
    o.CheckBoxLiczbaO = o.CheckBoxrro = o.CheckBoxrrw = true;
    EXPECT_FALSE(zatwierdzOpcjeKolumn(s.e, o));
    EXPECT_THAT(s.kanal.teksty(), ElementsAre(kBezPoborow));
    EXPECT_EQ(s.e.ob.opcje, o);
    // Two of the three are fine.
    s.kanal.wyczysc();
    o.CheckBoxrrw = false;
    EXPECT_TRUE(zatwierdzOpcjeKolumn(s.e, o));
    EXPECT_THAT(s.kanal.teksty(), IsEmpty());
}

TEST(ChowanieKolumn, HidingTheFittingsColumnHidesTheSubEditorButtonAtOnce) {
    Srodowisko s;
    odcinek(s.e, 1, "1", "S", "A");
    przejdzDoKomorkiSieci(s.e, kol::IleOpo, 1);
    ASSERT_TRUE(s.e.okno.BBElip1);
    OpcjeKolumn o;
    o.CheckBoxOpory = true;
    zatwierdzOpcjeKolumn(s.e, o);
    EXPECT_FALSE(s.e.okno.BBElip1);
}

}  // namespace
