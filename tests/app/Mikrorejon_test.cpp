#include "app/Mikrorejon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/PomocEdytora.h"

using namespace kelmor;
using namespace kelmor::test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

constexpr const char* kWpisane = "Obliczone pobory odcinkowe zostały wpisane do Tabeli Opisu Sieci";
constexpr const char* kNajpierw = "Najpierw proszę wypełnić Tabelę Opisu Sieci";
constexpr const char* kBladL = "Błąd liczby w kolumnie L Tabeli Opisu Sieci";

struct Przypadek {
    const char* nazwa;
    const char* calkowite;
    std::vector<std::string> dlugosci;
    std::vector<std::string> pobory;  // column 13 afterwards
    std::vector<std::string> komunikaty;
};

class Rozdzial : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Rozdzial, SpreadsTheTotalByLength) {
    const Przypadek p = GetParam();
    Srodowisko s;
    for (std::size_t i = 0; i < p.dlugosci.size(); ++i)
        odcinek(s.e, static_cast<int>(i) + 1, std::to_string(i + 1), "W" + std::to_string(i),
                "W" + std::to_string(i + 1), p.dlugosci[i]);
    s.e.ob.oznaczAnalize();
    Mikrorejon m;
    zmienCalkowite(s.e, m, p.calkowite);
    const bool zapisane = obliczPoboryMikrorejonu(s.e, m);
    EXPECT_EQ(zapisane, p.komunikaty.back() == kWpisane);
    EXPECT_EQ(kolumna(s.g(), kol::PoborOdc), p.pobory);
    EXPECT_EQ(s.kanal.teksty(), p.komunikaty);
    EXPECT_EQ(s.e.ob.DaneZmienione, zapisane);
    EXPECT_EQ(s.e.ob.PotrzebnaAnaliza, zapisane);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Rozdzial,
    ::testing::Values(
        Przypadek{
            "Proporcjonalnie", "100", {"30", "70", "0"}, {"30.00", "70.00", "0.00"}, {kWpisane}},
        Przypadek{"Przecinek", "10,5", {"1", "2"}, {"3.50", "7.00"}, {kWpisane}},
        Przypadek{"Ulamki", "1", {"1", "1", "1"}, {"0.33", "0.33", "0.33"}, {kWpisane}},
        Przypadek{"PustaDlugosc", "100", {"30", "", "70"}, {"0", "0", "0"}, {kBladL, kNajpierw}},
        Przypadek{"ZlaDlugosc", "100", {"3x", "5"}, {"0", "0"}, {kBladL, kNajpierw}},
        Przypadek{"DlugosciZerowe", "100", {"0", "0"}, {"0", "0"}, {kNajpierw}},
        Przypadek{"BrakOdcinkow", "100", {}, {"0"}, {kNajpierw}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST(Mikrorejon, WithdrawnSegmentsShareTheTotalToo) {
    Srodowisko s;
    odcinek(s.e, 1, "1", "S", "A", "25");
    odcinek(s.e, 2, "2", "A", "B", "75");
    s.g().zapewnijRekord<TWycof>(kol::NumerOdcinka, 2).wycofany = 1;
    Mikrorejon m;
    zmienCalkowite(s.e, m, "8");
    ASSERT_TRUE(obliczPoboryMikrorejonu(s.e, m));
    EXPECT_THAT(kolumna(s.g(), kol::PoborOdc), ElementsAre("2.00", "6.00"));
}

TEST(Mikrorejon, AConnectionListStaysWithItsCellUnderTheNewNumber) {
    // The list is the user's record of the connections; like a number typed
    // over it, the spread leaves it for the connection editor to write again.
    Srodowisko s;
    odcinek(s.e, 1, "1", "S", "A", "10");
    auto lista = std::make_unique<ListaPrzylaczy>();
    lista->pozycje.push_back({"Dom", 3, 1, 1, {}});
    s.g().ustawRekord(kol::PoborOdc, 1, std::move(lista));
    s.g().ustawTekst(kol::PoborOdc, 1, "3");
    Mikrorejon m;
    zmienCalkowite(s.e, m, "5");
    ASSERT_TRUE(obliczPoboryMikrorejonu(s.e, m));
    EXPECT_THAT(kolumna(s.g(), kol::PoborOdc), ElementsAre("5.00"));
    const auto* l = s.g().rekordTypu<ListaPrzylaczy>(kol::PoborOdc, 1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->wartosc(), 3);
}

TEST(Mikrorejon, ABadTotalShowsItsDialogAndKeepsTheLastValue) {
    Srodowisko s;
    Mikrorejon m;
    EXPECT_EQ(m.Edit1, "0");
    EXPECT_EQ(m.calkowite, 0);
    EXPECT_EQ(zmienCalkowite(s.e, m, "12,5"), "12.5");
    EXPECT_EQ(m.calkowite, 12.5);
    EXPECT_EQ(zmienCalkowite(s.e, m, "12.5x"), "12.5x");
    EXPECT_EQ(m.calkowite, 12.5);
    EXPECT_THAT(s.kanal.teksty(), ElementsAre("Błąd w zapisie liczby: 12.5x"));
    zmienCalkowite(s.e, m, "");
    EXPECT_EQ(m.calkowite, 0);
}

TEST(Mikrorejon, ResultsAreCutBack) {
    Srodowisko s;
    odcinek(s.e, 1, "1", "S", "A", "10");
    s.e.ob.Grid.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    s.e.ob.WynikiAktualne = true;
    s.e.siec = {27, 1};
    Mikrorejon m;
    zmienCalkowite(s.e, m, "5");
    ASSERT_TRUE(obliczPoboryMikrorejonu(s.e, m));
    EXPECT_EQ(s.g().liczbaKolumn(), LiczbaKolumnDanych);
    EXPECT_FALSE(s.e.ob.WynikiAktualne);
    EXPECT_LT(s.e.siec.kolumna, LiczbaKolumnDanych);
}

TEST(Mikrorejon, ExplanationHasItsLines) {
    const auto& t = objasnienieMikrorejonu();
    ASSERT_EQ(t.size(), 23u);
    EXPECT_EQ(t.front(), "OBJAŚNIENIE");
    EXPECT_EQ(t.back(),
              "3.  Skorygować długości odcinków do rzeczywistych długości geometrycznych.");
}

}  // namespace
