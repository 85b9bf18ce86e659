#include "app/TabelaTekstowa.h"

#include <gtest/gtest.h>

#include "SiecTestowa.h"
#include "model/Tekst.h"
#include "model/Wyniki.h"
#include "wspolne/Csv.h"

namespace kelmor {
namespace {

using test::linie;
using test::pola;

TEST(TabelaCsvTest, HeaderLineAndOneLinePerRow) {
    Obiekt ob;
    test::siecRozgaleziona(ob);
    ob.Grid.ustawTekst(kol::NazwaOdcinka, 2, "ul. Długa; róg");
    ob.Grid.ustawTekst(kol::NazwaOdcinka, 3, "\"Stara\"");
    const auto l = linie(tabelaCsv(ob));
    ASSERT_EQ(l.size(), 4u);
    const auto h = pola(l[0]);
    ASSERT_EQ(h.size(), 19u);
    EXPECT_EQ(h[0], "Nr odcinka");
    EXPECT_EQ(h[2], "Węzeł początkowy");
    EXPECT_EQ(h[4], "Dn");
    EXPECT_EQ(h[5], "Długość odcinka L [m]");
    EXPECT_EQ(pola(l[1])[2], "S");
    EXPECT_EQ(pola(l[1])[5], "100");
    EXPECT_EQ(l[2].rfind("2;\"ul. Długa; róg\";A;", 0), 0u) << l[2];
    EXPECT_EQ(l[3].rfind("3;\"\"\"Stara\"\"\";A;", 0), 0u) << l[3];
}

TEST(TabelaCsvTest, ResultColumnsWithThePressureUnit) {
    Obiekt ob;
    test::siecRozgaleziona(ob);
    ob.parametry.ustawJednostke(3);
    ob.Grid.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    ob.Grid.ustawTekst(kol::Ppocz, 1, "2.50");
    const auto l = linie(tabelaCsv(ob));
    const auto h = pola(l[0]);
    ASSERT_EQ(h.size(), 28u);
    EXPECT_EQ(h[kol::Ppocz - 1], "P pocz. BAR (nad)");
    EXPECT_EQ(h[kol::DeltaP - 1], "Strata BAR");
    EXPECT_EQ(h[kol::NumerOdc - 1], "Nr odcinka");
    EXPECT_EQ(pola(l[1])[kol::Ppocz - 1], "2.50");
}

TEST(TabelaCsvTest, CalculatedRowsShowTheNumbersOfTheCalculation) {
    Obiekt ob;
    test::siecRozgaleziona(ob);
    ob.oznaczWynikiObliczone();
    for (int w = 1; w <= 3; ++w)
        for (int k = kol::Qoblicz; k <= kol::NumerOdc; ++k) ob.Grid.ustawTekst(k, w, "komórka");
    Wyniki wyniki;
    WynikiOdcinka s;
    s.wiersz = 2;
    s.Dn = "50";  // selected by the calculation; the cell still says 40
    s.Q = 5.004;
    s.PredkoPocz = 1.5;
    s.krytycznaKonc = true;
    s.PPocz = 2.466;
    s.Re = 31720;
    s.lambda = 0.04231;
    s.SumaZ = 1.5;
    s.Kompresor = 20;
    wyniki.odcinki.push_back(s);
    wyniki.indeksuj();
    ob.ustawWyniki(wyniki);
    ASSERT_NE(ob.wyniki(), nullptr);

    const auto l = linie(tabelaCsv(ob));
    ASSERT_EQ(l.size(), 4u);
    const auto p = pola(l[2]);
    EXPECT_EQ(p[kol::NazwaOdcinka - 1], "");
    EXPECT_EQ(p[kol::SrednicaNomin - 1], "50");
    EXPECT_EQ(p[kol::IleOpo - 1], "Z=1.5 Kompr=20");
    EXPECT_EQ(p[kol::Qoblicz - 1], "5.00");
    EXPECT_EQ(p[kol::PredkoPocz - 1], "1.50");
    EXPECT_EQ(p[kol::PredkoKonc - 1], "W>kryt.");
    EXPECT_EQ(p[kol::Ppocz - 1], "2.47");
    EXPECT_EQ(p[kol::Pkonc - 1], "????");
    EXPECT_EQ(p[kol::DeltaP - 1], "????");
    EXPECT_EQ(p[kol::Re - 1], "3.1720E+4");
    EXPECT_EQ(p[kol::lambda - 1], "0.0423");
    EXPECT_EQ(p[kol::NumerOdc - 1], "komórka");  // column 28 is a copy of the cell
    // A row the calculation has no numbers for keeps its cells.
    EXPECT_EQ(pola(l[1])[kol::SrednicaNomin - 1], "50");
    EXPECT_EQ(pola(l[1])[kol::Qoblicz - 1], "komórka");
    EXPECT_EQ(pola(l[3])[kol::SrednicaNomin - 1], "40");
    // Without current results every cell is written as it stands.
    ob.oznaczZmianeDanych(kol::DlugoscMetry);
    ob.Grid.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    EXPECT_EQ(pola(linie(tabelaCsv(ob))[2])[kol::SrednicaNomin - 1], "40");
}

TEST(TabelaTekstowaTest, ColumnsAlignedByCharacters) {
    Obiekt ob;
    test::siecRozgaleziona(ob);
    ob.Grid.ustawTekst(kol::WezelKonc, 2, "Żółw");
    const auto l = linie(tabelaTekstowa(ob));
    ASSERT_EQ(l.size(), 5u);                                 // two header lines, three rows
    EXPECT_EQ(l[0].rfind("     Nr  Nazwa", 0), 0u) << l[0];  // numbers right, names left
    EXPECT_EQ(l[1].rfind("odcinka  odcinka", 0), 0u) << l[1];
    // The column of end nodes starts at the same character in every line.
    auto kolumna = [](const std::string& linia, const std::string& co) {
        return liczbaZnakow(linia.substr(0, linia.find(co)));
    };
    EXPECT_EQ(kolumna(l[0], "Węzeł  "), kolumna(l[2], "S"));
    const std::size_t koniec = kolumna(l[3], "Żółw");
    EXPECT_EQ(kolumna(l[2], " A ") + 1, koniec);
    EXPECT_EQ(kolumna(l[4], " C ") + 1, koniec);
}

TEST(TabelaTekstowaTest, EmptyTableHasOnlyHeaders) {
    Obiekt ob;
    EXPECT_EQ(linie(tabelaTekstowa(ob)).size(), 2u);
    EXPECT_EQ(linie(tabelaCsv(ob)).size(), 1u);
}

}  // namespace
}  // namespace kelmor
