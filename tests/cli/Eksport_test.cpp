// kelmor-cli eksport: the result files for GDO, PROFIL and the results XML
// written after the calculation, with the calc exit codes.
#include <gmock/gmock.h>

#include <sstream>

#include "Uruchomienie.h"
#include "app/SiecTestowa.h"
#include "io/DaneXML.h"
#include "model/Liczby.h"
#include "model/Tekst.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace kelmor {
namespace {

using test::FolderTestu;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

const fs::path kPrzyklady = KELMOR_EXAMPLES_DIR;
const std::string kKatalog = (kPrzyklady / "rury.rur").string();

// The lines of a Windows-1250 file with CR LF, in UTF-8, split at `separator`
// (blanks: any run of them).
std::vector<std::vector<std::string>> pola(const std::string& bajty, char separator) {
    std::vector<std::vector<std::string>> r;
    std::istringstream in(zCp1250(bajty));
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.emplace_back();
        if (separator == ' ') {
            std::istringstream pl(l);
            for (std::string p; pl >> p;) r.back().push_back(p);
        } else {
            std::istringstream pl(l);
            for (std::string p; std::getline(pl, p, separator);) r.back().push_back(p);
        }
    }
    return r;
}

void zapiszXml(const Obiekt& ob, const std::string& sciezka) {
    RejestratorKomunikatow k;
    ASSERT_TRUE(ZapiszDaneXML(ob, sciezka, k));
}

using EksportTest = FolderTestu;

TEST_F(EksportTest, GdoFileKeepsEveryIdentifierWithItsNode) {
    const std::string plik = sciezka("wyniki.txt");
    const auto w = uruchom(
        {"eksport", (kPrzyklady / "gdo.gaz").string(), "--katalog", kKatalog, "--gdo", plik});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    // The calculation reverses segment 5 (K-104 -> K-101 in GDO's data).
    EXPECT_THAT(w.bledy, HasSubstr("zmieniam kierunek w odcinku 5\n"));
    EXPECT_THAT(w.bledy, HasSubstr("Wyniki dla GDO zostały poprawnie zapisane w pliku " + plik));
    const auto l = pola(test::czytajBajty(plik), '\t');
    ASSERT_EQ(l.size(), 7u);
    // GDO numbers its nodes: source SG-Północ N-0001, node K-1nn N-01nn.
    auto id = [](const std::string& wezel) {
        return wezel == "SG-Północ" ? std::string("N-0001") : "N-0" + wezel.substr(2);
    };
    for (std::size_t i = 1; i < l.size(); ++i) {
        ASSERT_EQ(l[i].size(), 25u) << i;
        EXPECT_EQ(l[i][3], id(l[i][2])) << i;
        EXPECT_EQ(l[i][6], id(l[i][5])) << i;
        EXPECT_EQ(l[i][4], l[i][2] == "SG-Północ" ? "1" : "0") << i;
        EXPECT_EQ(l[i][7], "0") << i;
    }
    // Segment 5 in GDO's own direction; its gas flows the other way.
    EXPECT_EQ(std::vector<std::string>(l[5].begin(), l[5].begin() + 8),
              (std::vector<std::string>{"5", "ul. Słowackiego", "K-104", "N-0104", "0", "K-101",
                                        "N-0101", "0"}));
    const double q = naLiczbe(l[5][17]).value_or(0), dp = naLiczbe(l[5][22]).value_or(0);
    EXPECT_LT(q, 0);
    EXPECT_LT(dp, 0);
}

TEST_F(EksportTest, ProfilFileInMegapascals) {
    // A low-pressure network described in MPa: 0.003 MPa at the source.
    Obiekt ob;
    test::siecRozgaleziona(ob);
    ob.parametry.ustawJednostke(4);
    ob.parametry.PminDop = 0.002;
    ob.ZrodlaGrid.ustawTekst(kol::Pzrodla, 1, "0.003");
    ob.Grid.ustawTekst(kol::PoborWez, 2, "12");
    ob.Grid.ustawTekst(kol::PoborWez, 3, "9");
    zapiszXml(ob, sciezka("mpa.xml"));
    const std::string plik = sciezka("dla_profil.txt");
    const auto w = uruchom({"eksport", sciezka("mpa.xml"), "--profil", plik});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_THAT(w.bledy, HasSubstr("Wyniki zostały zapisane w pliku " + plik));
    const auto l = pola(test::czytajBajty(plik), ' ');
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], (std::vector<std::string>{"0.0020", "0.0030", "0.0020", "MPa"}));
    // Every pressure lies between the smallest admissible and the source's.
    for (std::size_t i = 1; i < l.size(); ++i) {
        ASSERT_EQ(l[i].size(), 5u) << i;
        for (std::size_t p : {3u, 4u}) {
            const double v = naLiczbe(l[i][p]).value_or(0);
            EXPECT_GE(v, 0.002) << i;
            EXPECT_LE(v, 0.003) << i;
        }
    }
}

TEST_F(EksportTest, ResultsXmlIsTheFileCalcWrites) {
    const std::string dane = (kPrzyklady / "osiedle.xml").string();
    const auto w = uruchom({"eksport", dane, "--wyniki-xml", sciezka("a.xml")});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    const auto c = uruchom({"calc", dane, "--format", "xml", "--wyjscie", sciezka("b.xml")});
    ASSERT_EQ(c.kod, 0);
    EXPECT_EQ(test::czytajBajty(sciezka("a.xml")), test::czytajBajty(sciezka("b.xml")));
    EXPECT_THAT(test::czytajBajty(sciezka("a.xml")), HasSubstr("<Qoblicz>"));
}

TEST_F(EksportTest, ExitCodesFollowTheCalculation) {
    // Finished (0): two sources of different pressure joined without demand
    // balance (the loop through them carries the flow between the stations).
    Obiekt dwa;
    test::siecDwochZrodel(dwa);
    zapiszXml(dwa, sciezka("dwa.xml"));
    auto w = uruchom({"eksport", sciezka("dwa.xml"), "--gdo", sciezka("dwa.txt")});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_THAT(w.bledy, Not(HasSubstr("Nie uzyskano wymaganej dokładności obliczeń.")));
    EXPECT_EQ(pola(test::czytajBajty(sciezka("dwa.txt")), '\t').size(), 3u);

    // Not accurate (3): the approximate results are still written.
    {
        const auto limit = test::limitPrzebiegow(1);
        w = uruchom({"eksport", sciezka("dwa.xml"), "--gdo", sciezka("dwa3.txt")});
        EXPECT_EQ(w.kod, 3) << w.bledy;
        EXPECT_THAT(w.bledy, HasSubstr("Nie uzyskano wymaganej dokładności obliczeń.\n"));
        EXPECT_EQ(pola(test::czytajBajty(sciezka("dwa3.txt")), '\t').size(), 3u);
        w = uruchom({"eksport", sciezka("dwa.xml"), "--wyniki-xml", sciezka("dwa3.xml")});
        EXPECT_EQ(w.kod, 3) << w.bledy;
        EXPECT_THAT(test::czytajBajty(sciezka("dwa3.xml")), HasSubstr("<Qoblicz>"));
    }

    // Not possible (1): no source. Nothing is written, an old file stays.
    Obiekt bez;
    test::dodajOdcinek(bez, 1, "S", "A", "50", "10");
    zapiszXml(bez, sciezka("bez.xml"));
    test::zapiszBajty(sciezka("stary.txt"), "poprzedni");
    w = uruchom({"eksport", sciezka("bez.xml"), "--profil", sciezka("stary.txt")});
    EXPECT_EQ(w.kod, 1);
    EXPECT_THAT(w.bledy, HasSubstr("Brak opisu źródeł\n"));
    EXPECT_THAT(w.bledy, HasSubstr("brak wyników obliczeń, plik " + sciezka("stary.txt") +
                                   " nie został zapisany\n"));
    EXPECT_EQ(test::czytajBajty(sciezka("stary.txt")), "poprzedni");

    // The file cannot be written (1).
    w = uruchom({"eksport", sciezka("dwa.xml"), "--wyniki-xml", sciezka("brak/w.xml")});
    EXPECT_EQ(w.kod, 1);
    EXPECT_THAT(w.bledy, HasSubstr("nie można zapisać pliku " + sciezka("brak/w.xml")));

    // Method and multiplier as in calc: a larger multiplier, a larger flow.
    const std::string dane = (kPrzyklady / "osiedle.gaz").string();
    auto przeplyw = [&](const std::vector<std::string>& opcje) {
        std::vector<std::string> a = {"eksport", dane,    "--katalog",
                                      kKatalog,  "--gdo", sciezka("o.txt")};
        a.insert(a.end(), opcje.begin(), opcje.end());
        const auto r = uruchom(a);
        EXPECT_EQ(r.kod, 0) << r.bledy;
        return naLiczbe(pola(test::czytajBajty(sciezka("o.txt")), '\t').at(1).at(17)).value_or(0);
    };
    const double zwykly = przeplyw({});
    EXPECT_GT(przeplyw({"--mnoznik", "2"}), zwykly);
    EXPECT_DOUBLE_EQ(przeplyw({"--metoda=uniwersalna"}), zwykly);
}

}  // namespace
}  // namespace kelmor
