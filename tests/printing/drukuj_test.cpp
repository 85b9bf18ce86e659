// kelmor-cli drukuj as a user runs it on the examples.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "wspolne/Folder.h"

namespace {

namespace fs = std::filesystem;

struct Drukuj : ::testing::Test {
    kelmor::test::Folder folder;
    const fs::path& katalog = folder.sciezka;
    int uruchom(const std::string& argumenty) {
        const std::string polecenie = std::string(KELMOR_BIN_DIR) + "/kelmor-cli drukuj " +
                                      argumenty + " >" + plik("out") + " 2>" + plik("err");
        const int s = std::system(polecenie.c_str());
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    std::string plik(const std::string& n) const { return (katalog / n).string(); }
    std::string tresc(const std::string& n) const {
        std::ifstream f(plik(n), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    std::string polecenie(const std::string& p) {
        EXPECT_EQ(std::system((p + " >" + plik("p.txt")).c_str()), 0) << p;
        return tresc("p.txt");
    }
    const std::string dane = std::string(KELMOR_EXAMPLES_DIR) + "/osiedle.gaz --katalog " +
                             KELMOR_EXAMPLES_DIR + "/rury.rur";
};

TEST_F(Drukuj, KazdyWydrukJakoPdfZTytulemObiektu) {
    for (const std::string w : {"--raport", "--dane", "--zestawienie", "--schemat", "--trasy"}) {
        const std::string pdf = plik("w.pdf");
        ASSERT_EQ(uruchom(dane + " " + w + " " + pdf), 0) << w << tresc("err");
        EXPECT_EQ(tresc("w.pdf").rfind("%PDF", 0), 0u) << w;
        const std::string info = polecenie("pdfinfo " + pdf);
        EXPECT_NE(info.find("Osiedle Zielone"), std::string::npos) << w << info;
        fs::remove(pdf);
    }
}

TEST_F(Drukuj, PoziomoIKilkaTrasNaStronie) {
    ASSERT_EQ(uruchom(dane + " --raport " + plik("r.pdf") + " --poziomo --legenda"), 0);
    // A4 across.
    EXPECT_NE(polecenie("pdfinfo " + plik("r.pdf")).find("842 x 595"), std::string::npos);
    ASSERT_EQ(uruchom(dane + " --trasy " + plik("t.pdf") + " --na-stronie 4"), 0);
    const std::string t = polecenie("pdftotext -layout " + plik("t.pdf") + " -");
    EXPECT_NE(t.find("Linie ciśnień i linia Pmin"), std::string::npos);
}

TEST_F(Drukuj, BledneWywolania) {
    struct Przypadek {
        std::string argumenty;
        int kod;
    };
    for (const auto& p : std::vector<Przypadek>{
             {dane, 2},
             {dane + " --raport a.pdf --dane b.pdf", 2},
             {dane + " --trasy t.pdf --na-stronie 11", 2},
             {dane + " --schemat s.pdf --rozklad temperatury", 2},
             {"brak.gaz --raport a.pdf", 2},
         }) {
        EXPECT_EQ(uruchom(p.argumenty), p.kod) << p.argumenty;
        EXPECT_NE(tresc("err").find("kelmor-cli drukuj:"), std::string::npos) << p.argumenty;
    }
    EXPECT_EQ(uruchom("--help"), 0);
    EXPECT_NE(tresc("out").find("Użycie: kelmor-cli drukuj"), std::string::npos);
}

}  // namespace
