// Node attribute helpers of the table editor.
#include "app/AtrybutyWezlow.h"

#include <gtest/gtest.h>

#include "app/SiecTestowa.h"
#include "model/Walidacja.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace kelmor {
namespace {

TEST(AtrybutyWezla, UzupelnianieIRozpowszechnianie) {
    Obiekt ob;
    RejestratorKomunikatow k;
    test::dodajZrodlo(ob, "Z", "3");
    test::dodajZrodlo(ob, "Y", "3", 4, 6);
    ob.ZrodlaGrid.ustawTekst(kol::RzednaTeZrodla, 1, "0");
    ob.ZrodlaGrid.ustawTekst(kol::RzednaTeZrodla, 2, "8");
    test::dodajOdcinek(ob, 1, "Z", "A", "100", "100", 1, 2);
    test::dodajOdcinek(ob, 2, "Y", "A", "100", "100");
    test::dodajOdcinek(ob, 3, "A", "Y", "100", "100");
    test::dodajOdcinek(ob, 1, "A", "B", "100", "100");
    for (int w = 1; w <= 4; ++w) {
        ob.Grid.ustawTekst(kol::PoborWez, w, w == 1 ? "2" : "0");
        ob.Grid.ustawTekst(kol::RzednaTe, w, w == 1 ? "5" : "0");
    }
    walidujTabele(ob, k);
    EXPECT_TRUE(uzupelnijAtrybutyWezlaKoncowego(ob, 2));
    EXPECT_EQ(ob.Grid.tekst(kol::PoborWez, 2), "2");
    EXPECT_EQ(ob.Grid.tekst(kol::RzednaTe, 2), "5");
    EXPECT_TRUE(uzupelnijAtrybutyWezlaKoncowego(ob, 3));
    EXPECT_EQ(ob.Grid.tekst(kol::RzednaTe, 3), "8");
    EXPECT_EQ(ob.Grid.tekst(kol::PoborWez, 3), "0");
    EXPECT_FALSE(uzupelnijAtrybutyWezlaKoncowego(ob, 4));

    ob.Grid.ustawTekst(kol::X, 3, "77");
    rozpowszechnijAtrybutWezla(ob, 3, kol::X);
    EXPECT_EQ(ob.ZrodlaGrid.tekst(kol::Xzrodla, 2), "77");
    ob.Grid.ustawTekst(kol::PoborWez, 1, "9");
    rozpowszechnijAtrybutWezla(ob, 1, kol::PoborWez);
    EXPECT_EQ(ob.Grid.tekst(kol::PoborWez, 2), "9");

    EXPECT_EQ(innyWierszZNumerem(ob, 1), 4);
    EXPECT_EQ(innyWierszZNumerem(ob, 2), 0);
}

// Names compare as node names: trimmed and cut to 16 characters. A source
// row's data come first, another row ending at the node overrides them.
TEST(AtrybutyWezla, NazwyWezlowPrzycieteIObcieteDo16Znakow) {
    Obiekt ob;
    test::dodajZrodlo(ob, " STACJA_POLNOCNA_1 ", "3", 4, 6);
    ob.ZrodlaGrid.ustawTekst(kol::RzednaTeZrodla, 1, "8");
    test::dodajOdcinek(ob, 1, "A", "STACJA_POLNOCNA_2", "100", "100");
    test::dodajOdcinek(ob, 2, "B", "  STACJA_POLNOCNA_", "100", "100", 9, 9);
    ob.Grid.ustawTekst(kol::RzednaTe, 2, "7");
    ob.Grid.ustawTekst(kol::PoborWez, 2, "1.5");

    EXPECT_TRUE(uzupelnijAtrybutyWezlaKoncowego(ob, 1));
    EXPECT_EQ(ob.Grid.tekst(kol::RzednaTe, 1), "7");
    EXPECT_EQ(ob.Grid.tekst(kol::PoborWez, 1), "1.5");
    EXPECT_EQ(ob.Grid.tekst(kol::X, 1), "9");

    ob.Grid.ustawTekst(kol::RzednaTe, 1, "12");
    rozpowszechnijAtrybutWezla(ob, 1, kol::RzednaTe);
    EXPECT_EQ(ob.Grid.tekst(kol::RzednaTe, 2), "12");
    EXPECT_EQ(ob.ZrodlaGrid.tekst(kol::RzednaTeZrodla, 1), "12");
    ob.Grid.ustawTekst(kol::Y, 2, "33");
    rozpowszechnijAtrybutWezla(ob, 2, kol::Y);
    EXPECT_EQ(ob.Grid.tekst(kol::Y, 1), "33");
    EXPECT_EQ(ob.ZrodlaGrid.tekst(kol::Yzrodla, 1), "33");
    EXPECT_EQ(ob.ZrodlaGrid.tekst(kol::Xzrodla, 1), "4");
}

}  // namespace
}  // namespace kelmor
