// The command line of the desktop program, through the path the window
// takes at start-up: batch run that leaves the window open, unreadable
// catalogue and data files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Wsadowy.h"
#include "model/Liczby.h"
#include "okno_support.h"
#include "wspolne/Folder.h"
#include "wspolne/Pliki.h"

namespace kelmor::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class WierszPolecen : public ::testing::Test, public OknoTest {
  protected:
    Folder folder;
    std::string sciezka(const std::string& nazwa) const { return folder.plik(nazwa); }
};

TEST_F(WierszPolecen, BatchRunLeavingTheWindowOpenKeepsItsResults) {
    // The example asks to keep the program running after the calculation.
    const std::string we = sciezka("osiedle.xml");
    const std::string xml = czytajBajty(fs::path(KELMOR_EXAMPLES_DIR) / "osiedle.xml");
    ASSERT_NE(xml.find("<czyKonczycPrace>false</czyKonczycPrace>"), std::string::npos);
    zapiszBajty(we, xml);

    EXPECT_FALSE(przetworzWierszPolecen(e, {we}));
    okno->odswiez();
    QApplication::processEvents();

    EXPECT_TRUE(fs::exists(sciezka("osiedle_Wyniki.XML")));
    EXPECT_EQ(strony()->currentIndex(), static_cast<int>(Zakladka::Obliczenia));
    // The report and the result columns of the calculation are still there.
    EXPECT_TRUE(e.ob.WynikiAktualne);
    EXPECT_EQ(kontrolka<QLabel>("LaRaport1")->text(), "Koniec obliczeń");
    EXPECT_FALSE(kontrolka<QLabel>("LaRaport2")->text().isEmpty());
    EXPECT_TRUE(kontrolka<QPushButton>("BuRozklad")->isEnabled() || e.ob.BrakWspolrzednych);
    EXPECT_TRUE(kontrolka<QPushButton>("BuLiCi")->isEnabled());
    EXPECT_TRUE(kontrolka<QPushButton>("BuDruWyni")->isEnabled());
    zakladka(Zakladka::TOS);
    EXPECT_EQ(modelSieci()->columnCount(), LiczbaKolumnZWynikami);
    EXPECT_FALSE(e.ob.Grid.tekst(kol::Qoblicz, 1).empty());
    // Nothing was edited: closing asks nothing.
    kanal.wyczysc();
    EXPECT_TRUE(moznaZamknac(e));
    EXPECT_TRUE(kanal.wpisy.empty());
}

TEST_F(WierszPolecen, UnreadableCatalogueGivesOneMessageAndTheEmptyCatalogue) {
    struct Przypadek {
        const char* nazwa;
        const char* tresc;  // nullptr: no such file
    };
    for (const Przypadek& p : {Przypadek{"brak.rur", nullptr},
                               Przypadek{"zly.RUR", " PE32      32.00      3.00\r\nx\r\n"}}) {
        SCOPED_TRACE(p.nazwa);
        kanal.wyczysc();
        if (p.tresc) zapiszBajty(sciezka(p.nazwa), p.tresc);
        EXPECT_FALSE(przetworzWierszPolecen(e, {sciezka(p.nazwa)}));
        EXPECT_THAT(kanal.teksty(),
                    ElementsAre("Podany plik nie zawiera poprawnego katalogu rur."));
        EXPECT_EQ(e.ob.liczbaRur, 0);
        EXPECT_EQ(e.ob.RurGrid.liczbaWierszy(), 2);
        EXPECT_EQ(e.ob.RurGrid.tekst(kol::Dn, 1), "");
        EXPECT_FALSE(e.ob.KatalogZmieniony);
        EXPECT_EQ(e.okno.aktywna, Zakladka::Ogolne);
    }
}

TEST_F(WierszPolecen, UnreadableDataFileLeavesTheDefaultsAndNothingToSave) {
    // The head of a valid file, then a count of sources that is no number:
    // the parameters are read before the read fails.
    const std::string caly = czytajBajty(fs::path(KELMOR_EXAMPLES_DIR) / "osiedle.gaz");
    std::size_t koniec = 0;
    for (int i = 0; i < 4; ++i) koniec = caly.find('\n', koniec) + 1;
    zapiszBajty(sciezka("uciety.gaz"), caly.substr(0, koniec) + "abc\r\n");
    const Parametry domyslne;

    EXPECT_FALSE(przetworzWierszPolecen(e, {sciezka("uciety.gaz")}));
    okno->odswiez();
    ASSERT_FALSE(kanal.wpisy.empty());
    EXPECT_EQ(kanal.teksty().back(), "Podany plik nie zawiera poprawnych danych.");
    const Parametry& p = e.ob.parametry;
    EXPECT_EQ(p.Tytul, domyslne.Tytul);
    EXPECT_EQ(p.jednostkaP, domyslne.jednostkaP);
    EXPECT_DOUBLE_EQ(p.PminDop, domyslne.PminDop);
    EXPECT_DOUBLE_EQ(p.TcGazu, domyslne.TcGazu);
    EXPECT_DOUBLE_EQ(p.dGazu, domyslne.dGazu);
    EXPECT_DOUBLE_EQ(p.HsGazu, domyslne.HsGazu);
    EXPECT_DOUBLE_EQ(p.mnoznik, domyslne.mnoznik);
    EXPECT_EQ(okno->windowTitle(), "KELMOR 5.2");
    EXPECT_EQ(kontrolka<QLineEdit>("EdT")->text().toStdString(), formatOgolny(domyslne.TcGazu, 4));
    EXPECT_EQ(e.ob.liczbaOdcinkow, 0);
    EXPECT_EQ(grid(0, 1), "*");
    EXPECT_FALSE(e.ob.DaneZmienione);
    kanal.wyczysc();
    EXPECT_TRUE(moznaZamknac(e));
    EXPECT_TRUE(kanal.wpisy.empty()) << kanal.teksty().front();
}

}  // namespace
}  // namespace kelmor::test
