// kelmor-cli rysuj as a user runs it on the examples.
#include <gtest/gtest.h>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "wspolne/Folder.h"
#include "wspolne/Pliki.h"

namespace {

namespace fs = std::filesystem;

struct Rysuj : ::testing::Test {
    kelmor::test::Folder folder;
    const fs::path& katalog = folder.sciezka;
    int uruchom(const std::string& argumenty) {
        const std::string polecenie = std::string(KELMOR_BIN_DIR) + "/kelmor-cli rysuj " +
                                      argumenty + " >" + (katalog / "out").string() + " 2>" +
                                      (katalog / "err").string();
        const int s = std::system(polecenie.c_str());
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    std::string plik(const std::string& n) const { return (katalog / n).string(); }
    std::string tresc(const std::string& n) const { return kelmor::test::czytajBajty(plik(n)); }
    const std::string dane = std::string(KELMOR_EXAMPLES_DIR) + "/osiedle.gaz --katalog " +
                             KELMOR_EXAMPLES_DIR + "/rury.rur";
};

TEST_F(Rysuj, SchematWTrzechFormatach) {
    EXPECT_EQ(uruchom(dane + " --schemat " + plik("s.png") + " --rozmiar 640x480"), 0);
    QImage im(QString::fromStdString(plik("s.png")));
    EXPECT_EQ(im.size(), QSize(640, 480));
    EXPECT_EQ(uruchom(dane + " --schemat " + plik("s.svg") + " --rozklad cisnienia"), 0);
    EXPECT_NE(tresc("s.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(uruchom(dane + " --schemat " + plik("s.pdf") + " --rozklad strumienie --numery"), 0);
    EXPECT_EQ(tresc("s.pdf").rfind("%PDF", 0), 0u);
}

TEST_F(Rysuj, RozkladCisnienMaKoloryKlas) {
    ASSERT_EQ(uruchom(dane + " --schemat " + plik("c.png") + " --rozklad cisnienia"), 0);
    QImage im(QString::fromStdString(plik("c.png")));
    int kolorowe = 0;
    for (int y = 0; y < im.height(); y += 2)
        for (int x = 0; x < im.width(); x += 2) {
            const QColor c = im.pixelColor(x, y);
            kolorowe +=
                c == QColor(255, 0, 0) || c == QColor(0, 255, 255) || c == QColor(0, 255, 0);
        }
    EXPECT_GT(kolorowe, 50);
}

TEST_F(Rysuj, TrasyKazdaNaStronie) {
    ASSERT_EQ(uruchom(dane + " --trasy " + plik("t.pdf")), 0);
    const std::string pdf = tresc("t.pdf");
    size_t strony = 0;
    for (size_t i = pdf.find("/Type /Page\n"); i != std::string::npos;
         i = pdf.find("/Type /Page\n", i + 1))
        ++strony;
    EXPECT_GT(strony, 2u);
    EXPECT_EQ(uruchom(dane + " --trasy " + plik("t.png") + " --trasa 2"), 0);
    EXPECT_FALSE(QImage(QString::fromStdString(plik("t.png"))).isNull());
}

TEST_F(Rysuj, BledyWywolania) {
    const std::string przypadki[] = {
        dane,                                                   // no picture asked for
        dane + " --schemat " + plik("a.bmpx"),                  // unknown picture type
        dane + " --schemat " + plik("a.png") + " --rozklad x",  // unknown quantity
        dane + " --schemat " + plik("a.png") + " --okno 1,2,3",
        dane + " --schemat " + plik("a.png") + " --rozmiar 10x10",
        dane + " --trasy " + plik("a.png"),  // one route per image: --trasa needed
        dane + " --trasy " + plik("a.png") + " --trasa 999",
        "nie-ma.gaz --schemat " + plik("a.png"),
    };
    for (const auto& a : przypadki) {
        EXPECT_EQ(uruchom(a), 2) << a;
        EXPECT_NE(tresc("err").find("kelmor-cli"), std::string::npos) << a;
        EXPECT_FALSE(fs::exists(plik("a.png"))) << a;
    }
    // A window spanning 5 plan units or less both ways: the message of the
    // window, as a line of the command, and no blank image.
    for (const char* okno : {"0,5,0,5", "100,95,7,3"}) {
        EXPECT_EQ(uruchom(dane + " --schemat " + plik("a.png") + " --okno " + okno), 2) << okno;
        EXPECT_EQ(tresc("err"), "kelmor-cli rysuj: Za mały fragment\n") << okno;
        EXPECT_FALSE(fs::exists(plik("a.png"))) << okno;
    }
    // Six units one way is enough.
    EXPECT_EQ(uruchom(dane + " --schemat " + plik("a.png") + " --okno 0,6,0,0"), 0);
    EXPECT_TRUE(fs::exists(plik("a.png")));
    EXPECT_EQ(uruchom("--help"), 0);
    EXPECT_NE(tresc("out").find("Użycie: kelmor-cli rysuj"), std::string::npos);
}

}  // namespace
