#include "io/Gdo.h"

#include <gtest/gtest.h>

#include <tuple>

#include "io/SiecWymiany.h"
#include "wspolne/RejestratorKomunikatow.h"

using namespace kelmor;
using namespace wymiana;

namespace {

// Three rows as GDO prepared them and the calculation left them: row 2, in
// GDO A -> B, was reversed (sign -1; the reversal swaps the names and the
// node attributes, the identifiers stay in their records), row 3 is withdrawn
// and has no results. The calculation's numbers of rows 1 and 2 carry more
// decimals than their cells show; `krytyczny` marks row 2 as running above
// the critical velocity at its end ("????").
void zbudujWynikiGDO(Obiekt& ob, bool krytyczny = false) {
    ob.ZrodlaGrid.ustawTekst(kol::NazwaZrodla, 1, "S1");
    ob.ZrodlaGrid.ustawTekst(kol::Pzrodla, 1, "2.5");
    Tabela& g = ob.Grid;
    g.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    g.ustawLiczbeWierszy(4);
    ustawWiersz(
        g, 1, {"1",   "Główna", "S1",  "A",      "de110",  "120",   "10",     "0",   "0",   "0",
               "0",   "brak",   "0",   "0",      "0",      "120",   "112.50", "0.1", "Z=0", "45.2",
               "2.1", "2.3",    "2.3", "2.1234", "0.1766", "52340", "0.0312", "1"});
    ustawWiersz(g, 2,
                {"2",   "Leśna", "B",   "A",    "de90", "85",   "10",     "12",  "1.2", "8",
                 "2.1", "brak",  "0.5", "3.5",  "0",    "120",  "112.50", "0.1", "Z=0", "12.5",
                 "1.1", "1.2",   "2",   "2.31", "0.31", "8120", "0.0345", "2"});
    ustawWiersz(g, 3,
                {"3", "Ślepa", "C", "E", "de40", "40", "10", "3", "1.2", "3", "2.1", "brak", "0",
                 "0", "150", "200", "114.60", "0.1", "0 szt"});
    auto& p1 = g.zapewnijRekord<TdaneNWP>(kol::WezelPocz, 1);
    p1.IdentyfikatorWezla = "G-S1";
    p1.WezelZrodlowy = 1;
    g.zapewnijRekord<TdodatkoweDaneNWK>(kol::WezelKonc, 1).IdentyfikatorWezla = "G-A";
    auto& p2 = g.zapewnijRekord<TdaneNWP>(kol::WezelPocz, 2);
    p2.IdentyfikatorWezla = "G-A";
    p2.pobor = 1.25;  // B's demand, moved here by the reversal
    g.zapewnijRekord<TdodatkoweDaneNWK>(kol::WezelKonc, 2).IdentyfikatorWezla = "G-B";
    g.zapewnijRekord<TkierunekOdcinka>(kol::NazwaOdcinka, 1).identyfikator = "S1-A";
    auto& k2 = g.zapewnijRekord<TkierunekOdcinka>(kol::NazwaOdcinka, 2);
    k2.identyfikator = "A-B";
    k2.znak = -1;
    g.zapewnijRekord<TkierunekOdcinka>(kol::NazwaOdcinka, 3).identyfikator = "C-E";
    g.zapewnijRekord<TWycof>(kol::NumerOdcinka, 3).wycofany = 1;
    Wyniki wyniki;
    for (auto [wiersz, q, dp] : {std::tuple{1, 45.2031, 0.17663}, {2, 12.4987, 0.31499}}) {
        WynikiOdcinka o;
        o.wiersz = o.numer = wiersz;
        o.Q = q;
        o.DeltaP = dp;
        o.krytycznaKonc = krytyczny && wiersz == 2;
        wyniki.odcinki.push_back(o);
    }
    if (krytyczny) g.ustawTekst(kol::DeltaP, 2, "????");
    wyniki.indeksuj();
    ob.ustawWyniki(std::move(wyniki));
    ob.oznaczWynikiObliczone();
}

}  // namespace

TEST(Gdo, FileMatchesTheHandWrittenLayout) {
    Folder f;
    Obiekt ob;
    zbudujWynikiGDO(ob);
    RejestratorKomunikatow k;
    const std::string p = f.plik("wyniki.txt");
    ASSERT_TRUE(ZapiszWynikiGDO(ob, p, k));
    EXPECT_TRUE(k.wpisy.empty());
    EXPECT_EQ(bajty(p), bajty(std::string(KELMOR_TESTDATA_DIR) + "/gdo_oczekiwane.txt"));
}

TEST(Gdo, ReversedRowSwapsEndsAndNegatesFlowAndLoss) {
    Obiekt ob;
    zbudujWynikiGDO(ob);
    RejestratorKomunikatow k;
    std::vector<std::string> linie;
    ASSERT_TRUE(linieGDO(ob, k, linie));
    ASSERT_EQ(linie.size(), 4u);
    EXPECT_NE(linie[2].find("\tA\tG-A\t0\tB\tG-B\t0\t"), std::string::npos);
    EXPECT_NE(linie[2].find("\t-12.5\t1.2\t1.1\t2.31\t2\t-0.31\t"), std::string::npos);
}

TEST(Gdo, IdentifiersAndSourceMarksStayWithTheirNodes) {
    // Row read from GDO as S1 -> A, then reversed: the table shows A -> S1 and
    // the identifiers stay in the records the reader filled.
    Obiekt ob;
    zbudujWynikiGDO(ob);
    Tabela& g = ob.Grid;
    g.ustawTekst(kol::WezelPocz, 1, "A");
    g.ustawTekst(kol::WezelKonc, 1, "S1");
    g.zapewnijRekord<TkierunekOdcinka>(kol::NazwaOdcinka, 1).znak = -1;
    // Source marks as a .gaz file written after the reversal and read again
    // leaves them (by the names as they then stand): the mark follows the name.
    g.zapewnijRekord<TdaneNWP>(kol::WezelPocz, 1).WezelZrodlowy = 0;
    g.zapewnijRekord<TdodatkoweDaneNWK>(kol::WezelKonc, 1).WezelZrodlowy = 1;
    RejestratorKomunikatow k;
    std::vector<std::string> linie;
    ASSERT_TRUE(linieGDO(ob, k, linie));
    EXPECT_EQ(linie[1].substr(0, linie[1].find("\tde110")), "1\tGłówna\tS1\tG-S1\t1\tA\tG-A\t0");
    // Twice reversed: back to the reader's sides.
    g.ustawTekst(kol::WezelPocz, 1, "S1");
    g.ustawTekst(kol::WezelKonc, 1, "A");
    g.zapewnijRekord<TkierunekOdcinka>(kol::NazwaOdcinka, 1).znak = 1;
    ASSERT_TRUE(linieGDO(ob, k, linie));
    EXPECT_EQ(linie[1].substr(0, linie[1].find("\tde110")), "1\tGłówna\tS1\tG-S1\t1\tA\tG-A\t0");
}

TEST(Gdo, DataWithoutDirectionRecordsAreNotFromGdo) {
    Obiekt ob;
    EXPECT_FALSE(daneDlaGDO(ob));
    zbudujWynikiGDO(ob);
    EXPECT_TRUE(daneDlaGDO(ob));
}

TEST(Gdo, LossThatIsNotANumberWritesNothingAndKeepsTheOldFile) {
    Obiekt ob;
    zbudujWynikiGDO(ob, true);
    zapisOdrzucony(
        "wyniki.txt", "poprzedni eksport", "Błąd w zapisie liczby: ????",
        [&](const std::string& p, KanalKomunikatow& k) { return ZapiszWynikiGDO(ob, p, k); });
}
