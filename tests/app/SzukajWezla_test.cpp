#include "app/SzukajWezla.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/PomocEdytora.h"

using namespace kelmor;
using namespace kelmor::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr const char* kBrakKoncowego =
    "W wierszach od aktualnie zaznaczonego do końca tabeli nie znaleziono węzła końcowego ";
constexpr const char* kBrakPoczatkowego =
    "W wierszach od aktualnie zaznaczonego do końca tabeli nie znaleziono węzła początkowego ";

// Rows: 1 S-A, 2 A-B, 3 B-C, 4 A-D, 5 D-B.
struct Siec : Srodowisko {
    Siec() {
        const char* w[][2] = {{"S", "A"}, {"A", "B"}, {"B", "C"}, {"A", "D"}, {"D", "B"}};
        for (int i = 0; i < 5; ++i) odcinek(e, i + 1, std::to_string(i + 1), w[i][0], w[i][1]);
        e.pokazMenuTOS();
        e.siec = {1, 1};
    }
};

struct Przypadek {
    const char* nazwa;
    KolumnaSzukania kolumna;
    int odWiersza;
    int znaleziony;  // 0: not found
};

class Szukanie : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Szukanie, WalksDownFromTheRowAfterTheCurrentOne) {
    const Przypadek p = GetParam();
    Siec s;
    s.e.siec = {2, p.odWiersza};
    SzukanieWezla sz;
    ASSERT_TRUE(potwierdzSzukanie(s.e, sz, p.nazwa));
    EXPECT_EQ(szukajWezla(s.e, sz, p.kolumna), p.znaleziony);
    if (p.znaleziony) {
        EXPECT_THAT(s.kanal.teksty(), IsEmpty());
        EXPECT_EQ(s.e.siec.wiersz, p.znaleziony);
        EXPECT_EQ(s.e.siec.kolumna,
                  p.kolumna == KolumnaSzukania::WezlyKoncowe ? kol::WezelKonc : kol::WezelPocz);
        EXPECT_EQ(TabelaEdytora::Siec.wierszZnacznika(s.e), p.znaleziony);
    } else {
        const std::string poczatek =
            p.kolumna == KolumnaSzukania::WezlyKoncowe ? kBrakKoncowego : kBrakPoczatkowego;
        EXPECT_THAT(s.kanal.teksty(), ElementsAre(poczatek + sz.nazwa));
        EXPECT_EQ(s.e.siec.wiersz, p.odWiersza);
    }
}

INSTANTIATE_TEST_SUITE_P(Wezly, Szukanie,
                         ::testing::Values(Przypadek{"B", KolumnaSzukania::WezlyKoncowe, 1, 2},
                                           Przypadek{"B", KolumnaSzukania::WezlyKoncowe, 2, 5},
                                           Przypadek{"B", KolumnaSzukania::WezlyKoncowe, 5, 0},
                                           Przypadek{"A", KolumnaSzukania::WezlyPoczatkowe, 1, 2},
                                           Przypadek{"A", KolumnaSzukania::WezlyPoczatkowe, 2, 4},
                                           Przypadek{"A", KolumnaSzukania::WezlyPoczatkowe, 4, 0},
                                           // The start node column is not searched for end nodes.
                                           Przypadek{"S", KolumnaSzukania::WezlyKoncowe, 1, 0},
                                           Przypadek{"S", KolumnaSzukania::WezlyPoczatkowe, 1, 0},
                                           Przypadek{"  C ", KolumnaSzukania::WezlyKoncowe, 1, 3},
                                           Przypadek{"c", KolumnaSzukania::WezlyKoncowe, 1, 0}));

TEST(SzukajWezla, TheLastRowNeverMatchesItself) {
    Siec s;
    s.e.siec = {1, 5};
    SzukanieWezla sz;
    potwierdzSzukanie(s.e, sz, "B");
    EXPECT_EQ(szukajWezla(s.e, sz, KolumnaSzukania::WezlyKoncowe), 0);
    EXPECT_THAT(s.kanal.teksty(), ElementsAre(std::string(kBrakKoncowego) + "B"));
}

TEST(SzukajWezla, RepeatingTheSearchWalksDownAndTheNameIsKept) {
    Siec s;
    SzukanieWezla sz;
    potwierdzSzukanie(s.e, sz, "B");
    EXPECT_EQ(szukajWezla(s.e, sz, KolumnaSzukania::WezlyKoncowe), 2);
    EXPECT_EQ(szukajWezla(s.e, sz, KolumnaSzukania::WezlyKoncowe), 5);
    EXPECT_EQ(sz.nazwa, "B");
}

TEST(SzukajWezla, ALongNameIsCutWithItsDialog) {
    Siec s;
    SzukanieWezla sz;
    EXPECT_TRUE(potwierdzSzukanie(s.e, sz, "ABCDEFGHIJKLMNOPQ"));
    EXPECT_EQ(sz.nazwa, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(s.kanal.teksty().size(), 1u);
}

TEST(SzukajWezla, AnEmptyNameSearchesNothing) {
    Siec s;
    SzukanieWezla sz;
    sz.nazwa = "A";
    EXPECT_FALSE(potwierdzSzukanie(s.e, sz, "   "));
    EXPECT_EQ(szukajWezla(s.e, sz, KolumnaSzukania::WezlyKoncowe), 0);
    EXPECT_THAT(s.kanal.teksty(), IsEmpty());
}

TEST(SzukajWezla, RunsOnlyWhileTheSearchMenuIsShown) {
    Siec s;
    s.e.ukryjMenuTOS();
    SzukanieWezla sz;
    potwierdzSzukanie(s.e, sz, "B");
    EXPECT_EQ(szukajWezla(s.e, sz, KolumnaSzukania::WezlyKoncowe), 0);
    EXPECT_EQ(s.e.siec.wiersz, 1);
    EXPECT_THAT(s.kanal.teksty(), IsEmpty());
}

TEST(SzukajWezla, ARepeatedNumberInTheRowBeingLeftKeepsTheUserThere) {
    Siec s;
    s.g().ustawTekst(kol::NumerOdcinka, 1, "3");
    s.e.siec = {kol::NumerOdcinka, 1};
    SzukanieWezla sz;
    potwierdzSzukanie(s.e, sz, "B");
    EXPECT_EQ(szukajWezla(s.e, sz, KolumnaSzukania::WezlyKoncowe), 0);
    EXPECT_EQ(s.e.siec.wiersz, 1);
    EXPECT_THAT(s.kanal.teksty(), ElementsAre("W wierszach 3 , 1 powtarzają się numery odcinka."));
}

}  // namespace
