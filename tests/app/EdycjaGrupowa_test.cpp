#include "app/EdycjaGrupowa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/PomocEdytora.h"
#include "model/Walidacja.h"

using namespace kelmor;
using namespace kelmor::test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// ---- The pattern ----------------------------------------------------------

struct WzorPoprawny {
    const char* wzor;
    // Segment numbers (column 1 texts) and how many items name each.
    std::vector<std::pair<const char*, int>> trafienia;
};

class WzorySpelnione : public ::testing::TestWithParam<WzorPoprawny> {};

TEST_P(WzorySpelnione, CountsEveryItemNamingANumber) {
    const WzorPoprawny p = GetParam();
    const WzorOdcinkow w = parsujWzorOdcinkow(p.wzor);
    ASSERT_TRUE(w.poprawny()) << w.blad;
    for (const auto& [numer, ile] : p.trafienia) EXPECT_EQ(w.ileRazy(numer), ile) << numer;
}

void PrintTo(const WzorPoprawny& p, std::ostream* os) {
    *os << "'" << p.wzor << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Wzory, WzorySpelnione,
    ::testing::Values(WzorPoprawny{"7", {{"7", 1}, {"8", 0}, {"07", 0}, {" 7", 0}}},
                      WzorPoprawny{"1, 3, 5-12, 182-530, 103, 68",
                                   {{"1", 1},
                                    {"2", 0},
                                    {"3", 1},
                                    {"4", 0},
                                    {"5", 1},
                                    {"12", 1},
                                    {"13", 0},
                                    {"181", 0},
                                    {"182", 1},
                                    {"300", 1},
                                    {"530", 1},
                                    {"531", 0},
                                    {"103", 1},
                                    {"68", 1}}},
                      // Spaces anywhere are removed, also inside a number.
                      WzorPoprawny{" 1 2 , 5 - 6 ", {{"12", 1}, {"1", 0}, {"5", 1}, {"6", 1}}},
                      // A range counts down when it starts higher.
                      WzorPoprawny{"12-10", {{"12", 1}, {"11", 1}, {"10", 1}, {"9", 0}, {"13", 0}}},
                      WzorPoprawny{"5-5", {{"5", 1}, {"4", 0}}},
                      // Repeated and overlapping items name a number several times.
                      WzorPoprawny{"4, 4", {{"4", 2}}},
                      WzorPoprawny{"1-10, 5-7, 6", {{"6", 3}, {"5", 2}, {"1", 1}, {"11", 0}}},
                      // A single item is compared as text; range members as plain decimals.
                      WzorPoprawny{"012", {{"012", 1}, {"12", 0}}},
                      WzorPoprawny{"010-012",
                                   {{"10", 1}, {"11", 1}, {"12", 1}, {"010", 0}, {"012", 0}}},
                      WzorPoprawny{"+5", {{"+5", 1}, {"5", 0}}},
                      // Any item that is not a range names a segment by its text.
                      WzorPoprawny{"a", {{"a", 1}, {"A", 0}, {"0", 0}}},
                      WzorPoprawny{"1;3", {{"1;3", 1}, {"1", 0}, {"3", 0}}},
                      WzorPoprawny{"3, 5..7", {{"3", 1}, {"5..7", 1}, {"6", 0}}},
                      WzorPoprawny{"-", {{"-", 1}, {"0", 0}}},
                      WzorPoprawny{"A1, 2", {{"A1", 1}, {"2", 1}, {"1", 0}}},
                      // Empty items (doubled or trailing commas) are skipped.
                      WzorPoprawny{"1,,2,", {{"1", 1}, {"2", 1}, {"", 0}}},
                      // A leading hyphen is a sign: "-3" is one number, "-2-2" a range.
                      WzorPoprawny{"-3", {{"-3", 1}, {"3", 0}}},
                      WzorPoprawny{"-2-2", {{"1", 1}, {"2", 1}, {"0", 1}, {"3", 0}}},
                      WzorPoprawny{"3--1", {{"3", 1}, {"1", 1}, {"-1", 1}, {"4", 0}}},
                      // A large range is not expanded, only compared.
                      WzorPoprawny{"1-2000000000", {{"9999", 1}, {"1999999999", 1}}},
                      WzorPoprawny{"2147483647", {{"2147483647", 1}}}));

struct WzorBledny {
    const char* wzor;
    const char* blad;
};

class WzoryBledne : public ::testing::TestWithParam<WzorBledny> {};

TEST_P(WzoryBledne, SayWhyAndHoldNoItem) {
    const WzorBledny p = GetParam();
    const WzorOdcinkow w = parsujWzorOdcinkow(p.wzor);
    EXPECT_FALSE(w.poprawny());
    EXPECT_EQ(w.blad, p.blad);
    EXPECT_THAT(w.pozycje, IsEmpty());
}

void PrintTo(const WzorBledny& p, std::ostream* os) {
    *os << "'" << p.wzor << "'";
}

constexpr const char* kPusty =
    "Nie wpisano numerów odcinków (wzór: 1, 3, 5-12). Nie wprowadzono zmian.";

INSTANTIATE_TEST_SUITE_P(
    Wzory, WzoryBledne,
    ::testing::Values(
        WzorBledny{"", kPusty}, WzorBledny{"   ", kPusty}, WzorBledny{",, ,", kPusty},
        WzorBledny{"5-",
                   "Błędny zakres \"5-\": początek i koniec zakresu muszą być liczbami "
                   "całkowitymi. Nie wprowadzono zmian."},
        WzorBledny{"1, 5-x",
                   "Błędny zakres \"5-x\": początek i koniec zakresu muszą być liczbami "
                   "całkowitymi. Nie wprowadzono zmian."},
        WzorBledny{"1-2-3",
                   "Błędny zakres \"1-2-3\": początek i koniec zakresu muszą być liczbami "
                   "całkowitymi. Nie wprowadzono zmian."},
        WzorBledny{"1.5-3",
                   "Błędny zakres \"1.5-3\": początek i koniec zakresu muszą być liczbami "
                   "całkowitymi. Nie wprowadzono zmian."},
        WzorBledny{"1-99999999999",
                   "Błędny zakres \"1-99999999999\": początek i koniec zakresu muszą być "
                   "liczbami całkowitymi. Nie wprowadzono zmian."},
        WzorBledny{"a-1",
                   "Błędny zakres \"a-1\": początek i koniec zakresu muszą być liczbami "
                   "całkowitymi. Nie wprowadzono zmian."}));

// ---- The group edit -------------------------------------------------------

// Segments numbered 1..n with start node "W<i-1>" and end node "W<i>".
void siec(Srodowisko& s, int n) {
    for (int i = 1; i <= n; ++i)
        odcinek(s.e, i, std::to_string(i), "W" + std::to_string(i - 1), "W" + std::to_string(i));
    s.e.ob.liczbaOdcinkow = n;
    s.e.ob.oznaczZapisDanych();
    s.e.ob.oznaczAnalize();
}

std::vector<std::string> numery(const Tabela& g) {
    std::vector<std::string> r;
    for (int w = 1; w < g.liczbaWierszy(); ++w) r.push_back(g.tekst(kol::NumerOdcinka, w));
    return r;
}

TEST(EdycjaGrupowa, RangesChangeTheNamedSegmentsAndListThemInRowOrder) {
    Srodowisko s;
    siec(s, 12);
    EdycjaGrupowa g;
    g.EdZakresy = "3, 5-7, 12-10";
    g.zmienDn = true;
    g.EdDn = "150";
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(g.zmienione, ElementsAre("3", "5", "6", "7", "10", "11", "12"));
    for (int w = 1; w <= 12; ++w) {
        const bool zmieniony = w == 3 || (w >= 5 && w <= 7) || w >= 10;
        EXPECT_EQ(s.g().tekst(kol::SrednicaNomin, w), zmieniony ? "150" : "100") << w;
    }
    EXPECT_TRUE(s.e.ob.DaneZmienione);
    EXPECT_TRUE(s.e.ob.PotrzebnaAnaliza);
    EXPECT_THAT(s.kanal.teksty(), IsEmpty());
}

TEST(EdycjaGrupowa, ARepeatedNumberTogglesTheWithdrawalTwice) {
    Srodowisko s;
    siec(s, 5);
    EdycjaGrupowa g;
    g.EdZakresy = "4, 4";
    g.wycofac = true;
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(g.zmienione, ElementsAre("4", "4"));
    EXPECT_FALSE(wierszWycofany(s.g(), 4));
    // Once more with a single item: withdrawn; the same again: back.
    g.EdZakresy = "4";
    wprowadzZmiany(s.e, g);
    EXPECT_TRUE(wierszWycofany(s.g(), 4));
    wprowadzZmiany(s.e, g);
    EXPECT_FALSE(wierszWycofany(s.g(), 4));
}

TEST(EdycjaGrupowa, ANumberWithASpaceIsNotMatched) {
    Srodowisko s;
    siec(s, 8);
    s.g().ustawTekst(kol::NumerOdcinka, 7, " 7");
    EdycjaGrupowa g;
    g.EdZakresy = "7";
    g.zmienChropo = true;
    g.Edchr = "0,5";
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(g.zmienione, IsEmpty());
    EXPECT_EQ(s.g().tekst(kol::Chropo, 7), "0.1");
}

TEST(EdycjaGrupowa, AFaultyPatternChangesNothingAndSaysWhy) {
    Srodowisko s;
    siec(s, 6);
    s.e.ob.Grid.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    s.e.ob.WynikiAktualne = true;
    const Tabela przed = s.g();
    EdycjaGrupowa g;
    g.EdZakresy = "1, 2-x, 3";
    g.usunac = true;
    g.zmienione = {"stare"};
    EXPECT_FALSE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(s.kanal.teksty(),
                ElementsAre("Błędny zakres \"2-x\": początek i koniec zakresu muszą być liczbami "
                            "całkowitymi. Nie wprowadzono zmian."));
    EXPECT_THAT(g.zmienione, IsEmpty());
    EXPECT_EQ(numery(s.g()), numery(przed));
    EXPECT_EQ(s.g().liczbaKolumn(), LiczbaKolumnZWynikami);
    EXPECT_TRUE(s.e.ob.WynikiAktualne);
    EXPECT_FALSE(s.e.ob.DaneZmienione);
    EXPECT_FALSE(s.e.ob.PotrzebnaAnaliza);
}

struct PoleBledne {
    const char* nazwa;
    void (*ustaw)(EdycjaGrupowa&);
    const char* blad;
};

class PolaBledne : public ::testing::TestWithParam<PoleBledne> {};

TEST_P(PolaBledne, ChangeNothingAndSayWhy) {
    const PoleBledne p = GetParam();
    Srodowisko s;
    siec(s, 4);
    EdycjaGrupowa g;
    g.wszystkie = true;
    g.wycofac = true;  // would change every row, were the fields right
    p.ustaw(g);
    EXPECT_FALSE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(s.kanal.teksty(), ElementsAre(p.blad));
    for (int w = 1; w <= 4; ++w) EXPECT_FALSE(wierszWycofany(s.g(), w));
    EXPECT_FALSE(s.e.ob.DaneZmienione);
}

INSTANTIATE_TEST_SUITE_P(
    Pola, PolaBledne,
    ::testing::Values(
        PoleBledne{"BrakOdcinkaWzorcowego",
                   [](EdycjaGrupowa& g) {
                       g.zmienOpory = true;
                       g.EdNumer = "99";
                   },
                   "Nie ma odcinka o numerze 99. Nie wprowadzono zmian."},
        PoleBledne{"PustyNumerWzorcowy",
                   [](EdycjaGrupowa& g) {
                       g.zmienOpory = true;
                       g.EdNumer = "";
                   },
                   "Wpisz numer odcinka z wymaganym zestawem oporów. Nie wprowadzono zmian."}),
    [](const auto& i) { return std::string(i.param.nazwa); });

struct PoleWpisane {
    const char* nazwa;
    bool dn;  // the diameter (else the roughness)
    const char* pole;
    const char* komorka;  // text written into column 5 or 18
    // Dialogs of the table validation that follows the change.
    std::vector<std::string> komunikaty;
};

class PolaWpisane : public ::testing::TestWithParam<PoleWpisane> {};

TEST_P(PolaWpisane, AreWrittenAsTyped) {
    const PoleWpisane p = GetParam();
    Srodowisko s;
    siec(s, 3);
    EdycjaGrupowa g;
    g.EdZakresy = "2-3";
    (p.dn ? g.zmienDn : g.zmienChropo) = true;
    (p.dn ? g.EdDn : g.Edchr) = p.pole;
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(g.zmienione, ElementsAre("2", "3"));
    EXPECT_EQ(s.kanal.teksty(), p.komunikaty);
    const int k = p.dn ? kol::SrednicaNomin : kol::Chropo;
    EXPECT_THAT(kolumna(s.g(), k), ElementsAre(p.dn ? "100" : "0.1", p.komorka, p.komorka));
    EXPECT_TRUE(s.e.ob.DaneZmienione);
}

std::vector<std::string> bledyChropowatosci(const std::string& tekst) {
    return {"Błąd liczby w wierszu 2 Tabeli Opisu Sieci:" + tekst,
            "Błąd liczby w wierszu 3 Tabeli Opisu Sieci:" + tekst};
}

INSTANTIATE_TEST_SUITE_P(
    Pola, PolaWpisane,
    ::testing::Values(PoleWpisane{"Srednica", true, "150", "150", {}},
                      PoleWpisane{"SrednicaBezSpacji", true, " 80 ", "80", {}},
                      PoleWpisane{"PustaSrednica", true, "  ", "", {}},
                      PoleWpisane{"SrednicaTekstem", true, "PE 63", "PE 63", {}},
                      PoleWpisane{"Chropowatosc", false, "0,25", "0.25", {}},
                      PoleWpisane{"ChropowatoscTekstem", false, "0.1x", "0.1x",
                                  bledyChropowatosci("0.1x")},
                      PoleWpisane{"PustaChropowatosc", false, "", "", bledyChropowatosci("")}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST(EdycjaGrupowa, AnItemThatIsNotANumberNamesASegmentByItsText) {
    Srodowisko s;
    siec(s, 4);
    s.g().ustawTekst(kol::NumerOdcinka, 3, "a");
    EdycjaGrupowa g;
    g.EdZakresy = "a, 1, b";
    g.zmienDn = true;
    g.EdDn = "50";
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(g.zmienione, ElementsAre("1", "a"));
    EXPECT_THAT(kolumna(s.g(), kol::SrednicaNomin), ElementsAre("50", "100", "50", "100"));
    // The validation that follows still reports the number that is no number.
    EXPECT_THAT(s.kanal.teksty(),
                ElementsAre("Błąd liczby całkowitej w wierszu 3 Tabeli Opisu Sieci: a"));
}

TEST(EdycjaGrupowa, ATooLongDiameterIsCutWithItsDialogShownOnce) {
    Srodowisko s;
    siec(s, 3);
    EdycjaGrupowa g;
    g.wszystkie = true;
    g.zmienDn = true;
    g.EdDn = "12345678901234567";
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_EQ(s.kanal.teksty().size(), 1u);
    for (int w = 1; w <= 3; ++w) EXPECT_EQ(s.g().tekst(kol::SrednicaNomin, w), "1234567890123456");
}

TEST(EdycjaGrupowa, AllChangesEverySegmentOnceAndSkipsEmptyRows) {
    Srodowisko s;
    siec(s, 3);
    // A row appended at the end and left empty (only the new-row defaults).
    s.g().ustawLiczbeWierszy(5);
    s.e.domyslneWierszaSieci(4);
    EdycjaGrupowa g;
    g.wszystkie = true;
    g.EdZakresy = "nie czytane";
    g.zmienChropo = true;
    g.Edchr = "0,25";
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(g.zmienione, ElementsAre("1", "2", "3"));
    EXPECT_THAT(kolumna(s.g(), kol::Chropo), ElementsAre("0.25", "0.25", "0.25"));
    // Validation removed the empty rows and counted the segments.
    EXPECT_EQ(s.g().liczbaWierszy(), 4);
    EXPECT_EQ(s.e.ob.liczbaOdcinkow, 3);
}

TEST(EdycjaGrupowa, IncompleteRowsAreLeftForTheCalculationTabToList) {
    Srodowisko s;
    siec(s, 3);
    s.g().ustawTekst(kol::DlugoscMetry, 2, "");
    EdycjaGrupowa g;
    g.wszystkie = true;
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(s.e.ob.ListBoxAnalizaDanych, IsEmpty());
    EXPECT_EQ(s.e.ob.liczbaOdcinkow, 3);
}

TEST(EdycjaGrupowa, WithNoChangeTickedTheRowsAreOnlyListed) {
    Srodowisko s;
    siec(s, 3);
    EdycjaGrupowa g;
    g.EdZakresy = "2-3";
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(g.zmienione, ElementsAre("2", "3"));
    EXPECT_FALSE(s.e.ob.DaneZmienione);
}

TEST(EdycjaGrupowa, DeletedRowsGoAndTakeNoOtherChange) {
    Srodowisko s;
    siec(s, 5);
    s.e.siec = {6, 5};
    EdycjaGrupowa g;
    g.EdZakresy = "2, 4-5";
    g.usunac = true;
    g.zmienDn = true;  // must not bring a deleted row back
    g.EdDn = "0";
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(g.zmienione, ElementsAre("2", "4", "5"));
    EXPECT_THAT(numery(s.g()), ElementsAre("1", "3"));
    EXPECT_EQ(s.e.ob.liczbaOdcinkow, 2);
    EXPECT_THAT(kolumna(s.g(), kol::SrednicaNomin), ElementsAre("100", "100"));
    // The current row was deleted: the last row is current and marked.
    EXPECT_EQ(s.e.siec.wiersz, 2);
    EXPECT_THAT(margines(s.e, TabelaEdytora::Siec), ElementsAre("", "*"));
    EXPECT_TRUE(s.e.ob.DaneZmienione);
    EXPECT_TRUE(s.e.ob.WezlyZmienione);
}

TEST(EdycjaGrupowa, DeletingEverySegmentLeavesOneRowWithTheNewRowDefaults) {
    Srodowisko s;
    siec(s, 3);
    s.e.pola.EdChro = "0.05";
    s.e.siec = {5, 3};
    EdycjaGrupowa g;
    g.wszystkie = true;
    g.usunac = true;
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_EQ(s.g().liczbaWierszy(), 2);
    EXPECT_EQ(s.e.ob.liczbaOdcinkow, 0);
    EXPECT_THAT(margines(s.e, TabelaEdytora::Siec), ElementsAre("*"));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.g().tekst(k, 1), "") << k;
    for (int k : {13, 14, 15, 16, 17}) EXPECT_EQ(s.g().tekst(k, 1), "0") << k;
    EXPECT_EQ(s.g().tekst(kol::Chropo, 1), "0.05");
    EXPECT_EQ(s.g().tekst(kol::IleOpo, 1), "0 szt");
    EXPECT_EQ(s.g().tekst(kol::Sklepy, 1), "brak");
    EXPECT_EQ(s.e.siec.wiersz, 1);
    EXPECT_EQ(s.e.siec.kolumna, 1);
    EXPECT_EQ(s.e.okno.fokus, "Grid");
}

ListaOporow lista(std::initializer_list<std::tuple<int, double, double, int, double>> wpisy) {
    ListaOporow l;
    for (auto [i, p1, p2, ile, z] : wpisy) {
        l.wpisy[i].Par1 = p1;
        l.wpisy[i].Par2 = p2;
        l.wpisy[i].Ile = ile;
        l.wpisy[i].Z = z;
    }
    return l;
}

TEST(EdycjaGrupowa, FittingsAreCopiedFromTheNamedSegmentWithoutTheirCoefficients) {
    Srodowisko s;
    siec(s, 4);
    // Segment 2 holds the pattern: two kinds with pieces, one entry without.
    s.g().ustawRekord(kol::IleOpo, 2,
                      std::make_unique<ListaOporow>(
                          lista({{0, 90, 1.5, 2, 0.7}, {7, 0, 0, 3, 1.1}, {9, 45, 0, 0, 0.3}})));
    s.g().ustawTekst(kol::IleOpo, 2, "5 szt");
    // Segment 3 has a list of its own, to be replaced.
    s.g().ustawRekord(kol::IleOpo, 3, std::make_unique<ListaOporow>(lista({{4, 1, 1, 9, 2}})));
    s.g().ustawTekst(kol::IleOpo, 3, "9 szt");
    EdycjaGrupowa g;
    g.EdZakresy = "3-4";
    g.zmienOpory = true;
    g.EdNumer = "2";
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    for (int w : {3, 4}) {
        const auto* l = s.g().rekordTypu<ListaOporow>(kol::IleOpo, w);
        ASSERT_NE(l, nullptr) << w;
        EXPECT_EQ(s.g().tekst(kol::IleOpo, w), "5 szt");
        EXPECT_EQ(l->liczbaSztuk(), 5);
        EXPECT_EQ(l->wpisy[0].Par1, 90);
        EXPECT_EQ(l->wpisy[0].Par2, 1.5);
        EXPECT_EQ(l->wpisy[0].Ile, 2);
        EXPECT_EQ(l->wpisy[7].Ile, 3);
        EXPECT_EQ(l->wpisy[4].Ile, 0);
        EXPECT_EQ(l->wpisy[9].Par1, 0);  // entries without pieces are not copied
        for (int i = 0; i < kLiczbaOporow; ++i) {
            EXPECT_EQ(l->wpisy[i].Z, 0);
            EXPECT_EQ(l->wpisy[i].Rodzaj, kRodzajeOporow[i]);
        }
    }
    // The pattern segment keeps its own list.
    EXPECT_EQ(s.g().rekordTypu<ListaOporow>(kol::IleOpo, 2)->wpisy[0].Z, 0.7);
}

// The changed rows take the pattern's column-19 text, so they must not keep
// fittings of their own that the text no longer tells and the calculation
// would still use.
TEST(EdycjaGrupowa, APatternSegmentWithoutFittingsClearsTheChangedRowsLists) {
    Srodowisko s;
    siec(s, 3);
    s.g().ustawRekord(kol::IleOpo, 3, std::make_unique<ListaOporow>(lista({{4, 1, 1, 9, 2}})));
    s.g().ustawTekst(kol::IleOpo, 3, "9 szt");
    EdycjaGrupowa g;
    g.EdZakresy = "3";
    g.zmienOpory = true;
    g.EdNumer = "1";
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_EQ(s.g().tekst(kol::IleOpo, 3), "0 szt");
    EXPECT_EQ(s.g().rekordTypu<ListaOporow>(kol::IleOpo, 3), nullptr);
}

TEST(EdycjaGrupowa, TheFittingsPatternIsTakenBeforeItsSegmentIsDeleted) {
    Srodowisko s;
    siec(s, 3);
    s.g().ustawRekord(kol::IleOpo, 1, std::make_unique<ListaOporow>(lista({{2, 0, 0, 1, 0}})));
    s.g().ustawTekst(kol::IleOpo, 1, "1 szt");
    EdycjaGrupowa g;
    g.wszystkie = true;
    g.zmienOpory = true;
    g.EdNumer = "1";
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    // Then segment 1 goes; the others keep the copy.
    g.wszystkie = false;
    g.EdZakresy = "1";
    g.zmienOpory = false;
    g.usunac = true;
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_THAT(numery(s.g()), ElementsAre("2", "3"));
    EXPECT_THAT(kolumna(s.g(), kol::IleOpo), ElementsAre("1 szt", "1 szt"));
}

TEST(EdycjaGrupowa, ChangesCutTheResultColumnsBack) {
    Srodowisko s;
    siec(s, 3);
    s.e.ob.Grid.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    s.e.ob.WynikiAktualne = true;
    s.e.siec = {25, 2};
    EdycjaGrupowa g;
    g.EdZakresy = "2";
    g.zmienDn = true;
    g.EdDn = "0";
    ASSERT_TRUE(wprowadzZmiany(s.e, g));
    EXPECT_EQ(s.g().liczbaKolumn(), LiczbaKolumnDanych);
    EXPECT_FALSE(s.e.ob.WynikiAktualne);
    EXPECT_LT(s.e.siec.kolumna, LiczbaKolumnDanych);
}

TEST(EdycjaGrupowa, FieldTextsTurnCommasIntoPoints) {
    EXPECT_EQ(tekstPolaEdycjiGrupowej("0,15"), "0.15");
    EXPECT_EQ(tekstPolaEdycjiGrupowej("100a"), "100a");
}

}  // namespace
