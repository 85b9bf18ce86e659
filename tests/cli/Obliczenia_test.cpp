// kelmor-cli calc, batch and konwertuj on real networks: the bundled
// examples and small networks written for the outcomes.
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "Uruchomienie.h"
#include "app/PlikiBezOkna.h"
#include "app/SiecTestowa.h"
#include "io/DaneXML.h"
#include "model/Liczby.h"
#include "model/Rekordy.h"
#include "model/Tekst.h"
#include "wspolne/Csv.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace kelmor {
namespace {

using test::FolderTestu;
using test::linie;
using test::pola;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

const fs::path kPrzyklady = KELMOR_EXAMPLES_DIR;

// Data files among the examples (every kind the command reads).
std::vector<fs::path> przykladoweDane() {
    std::vector<fs::path> r;
    for (const auto& e : fs::directory_iterator(kPrzyklady)) {
        std::string ext = e.path().extension().string();
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".gaz" || ext == ".gas" || ext == ".xml" || ext == ".pro") r.push_back(e.path());
    }
    return r;
}

void zapiszXml(const Obiekt& ob, const std::string& sciezka) {
    RejestratorKomunikatow k;
    ASSERT_TRUE(ZapiszDaneXML(ob, sciezka, k));
}

// The examples and what the calculation with the bundled catalogue gives:
// the exit code and, when there are results, the design flow of the one
// segment that leaves the source.
struct Przyklad {
    const char* plik;
    int kod;
    int wierszZrodla;  // row of the segment leaving the source; 0 without results
};
const Przyklad kOczekiwane[] = {
    {"gdo.gaz", 0, 1},     {"osiedle.gaz", 0, 1},
    {"osiedle.xml", 0, 1}, {"siec.pro", 1, 0},  // PROFIL brings no sources
    {"stary.gas", 0, 1},   {"taryfy.gaz", 0, 1},
};

// The design flow leaving a single source, by hand from the tables: every
// consumer counts whole in every segment upstream of its own and half in its
// own, so the source's segment carries all consumers but half of its own.
// Household (and tariff W-1, W-2) and heating (W-3, W-4) flows are scaled by
// the simultaneity coefficient of the whole count, explicit demands by the
// multiplier.
double przeplywZeZrodla(const Obiekt& ob, int wierszZrodla) {
    const Parametry& p = ob.parametry;
    const int u = p.urbanizacja;
    const double fK = u == 1 ? 1.15 : u == 2 ? 1.25 : 1.33;
    const double fH = u == 1 ? 1.8 : u == 2 ? 1.9 : 2.1;
    auto phiK = [u](double n) {
        if (n <= 1) return 1.0;
        return u == 1 ? 0.975 / std::pow(n, 0.575) + 0.025 * std::pow(n, 0.03)
                      : 0.97 / std::pow(n, 0.57) + 0.03 * std::pow(n, u == 2 ? 0.02 : 0.025);
    };
    auto phiH = [u](double n) {
        if (n <= 1) return 1.0;
        const double a = u == 1 ? 0.8 : u == 2 ? 0.77 : 0.75;
        const double b = u == 1 ? 0.4 : u == 2 ? 0.37 : 0.35;
        return a / std::pow(n, b) + (1 - a);
    };
    const Tabela& g = ob.Grid;
    auto liczba = [&](int c, int w) { return naLiczbe(g.tekst(c, w)).value_or(0); };
    double nK = 0, nH = 0, sK = 0, sH = 0, inny = 0;
    std::map<std::string, double> wezly;
    for (int w = 1; w < g.liczbaWierszy(); ++w) {
        const auto* wyc = g.rekordTypu<TWycof>(kol::NumerOdcinka, w);
        if (wyc && wyc->wycofany) continue;
        double k, qk, h, qh;
        if (p.sposoby == 0) {
            k = liczba(8, w), qk = k * liczba(9, w), h = liczba(10, w), qh = h * liczba(11, w);
        } else {
            k = liczba(8, w) + liczba(9, w);
            qk = liczba(8, w) * p.Q1W[0] + liczba(9, w) * p.Q1W[1];
            h = liczba(10, w) + liczba(11, w);
            qh = liczba(10, w) * p.Q1W[2] + liczba(11, w) * p.Q1W[3];
        }
        const bool handel = przytnij(g.tekst(kol::Sklepy, w)) == "jest";
        const double czesc = w == wierszZrodla ? 0.5 : 1;
        nK += k;
        nH += h;
        sK += czesc * (handel ? fK : 1) * qk;
        sH += czesc * (handel ? fH : 1) * qh;
        inny += czesc * liczba(kol::PoborOdc, w) * p.mnoznik;
        wezly[przytnij(g.tekst(kol::WezelKonc, w))] = liczba(kol::PoborWez, w) * p.mnoznik;
    }
    for (const auto& [nazwa, pobor] : wezly) inny += pobor;
    return phiK(nK) * sK + phiH(nH) * sH + inny;
}

using CalcTest = FolderTestu;

TEST_F(CalcTest, EveryExampleInEveryFormat) {
    const std::string katalog = (kPrzyklady / "rury.rur").string();
    // Every bundled example has its expectation.
    std::set<std::string> nazwy;
    for (const auto& plik : przykladoweDane()) nazwy.insert(plik.filename().string());
    std::set<std::string> oczekiwane;
    for (const auto& p : kOczekiwane) oczekiwane.insert(p.plik);
    EXPECT_EQ(nazwy, oczekiwane);
    for (const auto& przyklad : kOczekiwane) {
        const fs::path plik = kPrzyklady / przyklad.plik;
        for (const std::string format : {"tabela", "csv", "xml"}) {
            const std::string opis = plik.filename().string() + " " + format;
            const auto w =
                uruchom({"calc", plik.string(), "--katalog", katalog, "--format", format});
            ASSERT_EQ(w.kod, przyklad.kod) << opis << "\n" << w.bledy;
            // The exit code agrees with the report on stderr.
            EXPECT_THAT(w.bledy, HasSubstr(w.kod == 0 ? "Koniec obliczeń\n"
                                                      : "Obliczenia nie zostały zakończone."))
                << opis;
            const bool wyniki = w.kod == 0;
            const auto l = linie(w.wyjscie);
            ASSERT_GE(l.size(), 2u) << opis;
            if (format == "csv") {
                const std::size_t kolumny = pola(l[0]).size();
                EXPECT_EQ(kolumny, wyniki ? 28u : 19u) << opis;
                for (std::size_t i = 1; i < l.size(); ++i)
                    EXPECT_EQ(pola(l[i]).size(), kolumny) << opis << " line " << i;
                if (!wyniki) continue;
                // The source's design flow, by hand. Consumer counts split where
                // loops close are rounded to whole consumers, which moves the
                // simultaneity coefficients a little (0.04 % in osiedle).
                RejestratorKomunikatow k;
                Edytor ed(k);
                ASSERT_TRUE(czytajDane(ed, plik.string(), rodzajPliku(plik.string())));
                const double q =
                    naLiczbe(pola(l.at(przyklad.wierszZrodla)).at(kol::Qoblicz - 1)).value_or(0);
                EXPECT_NEAR(q, przeplywZeZrodla(ed.ob, przyklad.wierszZrodla), 0.002 * q) << opis;
            } else if (format == "xml") {
                EXPECT_EQ(l[0].rfind("<?xml version=\"1.0\" encoding=\"windows-1250\"?>", 0), 0u)
                    << opis;
                EXPECT_THAT(w.wyjscie, HasSubstr("<DaneDlaKELMOR>")) << opis;
                EXPECT_EQ(w.wyjscie.find("<Rury>"), std::string::npos) << opis;
            } else {
                EXPECT_THAT(l[0], HasSubstr("Nr")) << opis;
                EXPECT_THAT(l[1], HasSubstr("odcinka")) << opis;
            }
        }
    }
}

TEST_F(CalcTest, BundledExampleBalancesItsColumns) {
    const auto w = uruchom({"calc", (kPrzyklady / "osiedle.gaz").string(), "--katalog",
                            (kPrzyklady / "rury.rur").string(), "--format", "csv"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    const auto l = linie(w.wyjscie);
    ASSERT_GT(l.size(), 2u);
    const auto h = pola(l[0]);
    EXPECT_EQ(h[kol::Ppocz - 1], "P pocz. kPa (nad)");
    for (std::size_t i = 1; i < l.size(); ++i) {
        const auto p = pola(l[i]);
        EXPECT_EQ(p[kol::NumerOdc - 1], p[kol::NumerOdcinka - 1]);
        const auto a = naLiczbe(p[kol::Ppocz - 1]), b = naLiczbe(p[kol::Pkonc - 1]),
                   d = naLiczbe(p[kol::DeltaP - 1]);
        ASSERT_TRUE(a && b && d) << l[i];
        // Loss = start - end, each shown to two decimals.
        EXPECT_NEAR(*a - *b, *d, 0.0101) << l[i];
    }
}

// The CSV bytes of every example as the command writes them, pinned in
// tests/data (results read from the calculation's numbers, names and texts
// from the cells), and of a calculated network whose names need quoting.
TEST_F(CalcTest, CsvBytesOfTheResultsTable) {
    const fs::path dane = KELMOR_TESTDATA_DIR;
    const std::string katalog = (kPrzyklady / "rury.rur").string();
    for (const auto& przyklad : kOczekiwane) {
        const auto w = uruchom({"calc", (kPrzyklady / przyklad.plik).string(), "--katalog", katalog,
                                "--format", "csv"});
        ASSERT_EQ(w.kod, przyklad.kod) << przyklad.plik << "\n" << w.bledy;
        EXPECT_EQ(w.wyjscie,
                  test::czytajBajty(dane / ("calc_" + std::string(przyklad.plik) + ".csv")))
            << przyklad.plik;
    }
    Obiekt ob;
    test::siecRozgaleziona(ob);
    ob.Grid.ustawTekst(kol::NazwaOdcinka, 2, "ul. Długa; róg");
    ob.Grid.ustawTekst(kol::NazwaOdcinka, 3, "\"Stara\"");
    ob.Grid.ustawTekst(kol::SrednicaNomin, 3, "0");  // selected by the calculation
    zapiszXml(ob, sciezka("nazwy.xml"));
    const auto w = uruchom({"calc", sciezka("nazwy.xml"), "--format", "csv"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, test::czytajBajty(dane / "calc_nazwy.csv"));
}

TEST_F(CalcTest, OutputFileAndOptionsChangeTheResult) {
    const std::string dane = (kPrzyklady / "osiedle.gaz").string();
    const std::string katalog = (kPrzyklady / "rury.rur").string();
    const auto zwykly = uruchom(
        {"calc", dane, "--katalog", katalog, "--format", "csv", "--wyjscie", sciezka("a.csv")});
    ASSERT_EQ(zwykly.kod, 0);
    EXPECT_EQ(zwykly.wyjscie, "");
    const std::string a = test::czytajBajty(sciezka("a.csv"));
    auto przeplyw = [](const std::string& csv) {
        return naLiczbe(pola(linie(csv).at(1)).at(kol::Qoblicz - 1)).value_or(-1);
    };
    const auto podwojne =
        uruchom({"calc", dane, "--katalog", katalog, "--format=csv", "--mnoznik", "2"});
    // Only the explicit demands double: 20.2 along row 7, 24.5 and 25 at the
    // ends of rows 20 and 27, all fed through row 1 (each flow to 2 decimals).
    EXPECT_NEAR(przeplyw(podwojne.wyjscie) - przeplyw(a), 20.2 + 24.5 + 25, 0.0101);
    const auto uniwersalna =
        uruchom({"calc", dane, "--katalog", katalog, "--format=csv", "--metoda", "uniwersalna"});
    EXPECT_EQ(uniwersalna.kod, 0) << uniwersalna.bledy;
    EXPECT_DOUBLE_EQ(przeplyw(uniwersalna.wyjscie), przeplyw(a));  // same demands
    const auto wzor =
        uruchom({"calc", dane, "--katalog", katalog, "--format=csv", "--metoda=wzor:3"});
    EXPECT_EQ(wzor.kod, 0) << wzor.bledy;
    EXPECT_NE(wzor.wyjscie, a);
}

TEST_F(CalcTest, ExitCodesOfTheOutcomes) {
    // Stopped: diameters to select while the smallest admissible pressure is too high.
    Obiekt dobor;
    test::siecRozgaleziona(dobor);
    dobor.parametry.PminDop = 3;
    dobor.Grid.ustawTekst(kol::SrednicaNomin, 1, "0");
    zapiszXml(dobor, sciezka("dobor.xml"));
    // Two sources of different pressure joined without demand balance.
    Obiekt dwa;
    test::siecDwochZrodel(dwa);
    zapiszXml(dwa, sciezka("dwa.xml"));
    // Not possible: no source.
    Obiekt bez;
    test::dodajOdcinek(bez, 1, "S", "A", "50", "10");
    zapiszXml(bez, sciezka("bez.xml"));

    auto w = uruchom({"calc", sciezka("dobor.xml")});
    EXPECT_EQ(w.kod, 1);
    EXPECT_THAT(w.bledy, HasSubstr("Przerwano na etapie doboru średnic.\nMinimalne dopuszczalne"));
    w = uruchom({"calc", sciezka("dwa.xml")});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(
        pola(linie(uruchom({"calc", sciezka("dwa.xml"), "--format", "csv"}).wyjscie)[0]).size(),
        28u);
    {
        // Not accurate: the loop through the stations needs a second pass.
        const auto limit = test::limitPrzebiegow(1);
        w = uruchom({"calc", sciezka("dwa.xml")});
        EXPECT_EQ(w.kod, 3);
        EXPECT_THAT(w.bledy, HasSubstr("Nie uzyskano wymaganej dokładności obliczeń.\n"
                                       "Orientacyjne wyniki liczbowe można oglądnąć w Tabeli "
                                       "Opisu Sieci.\n"));
        w = uruchom({"calc", sciezka("dwa.xml"), "--format", "csv"});
        EXPECT_EQ(w.kod, 3);
        EXPECT_EQ(pola(linie(w.wyjscie)[0]).size(), 28u);  // approximate results are shown
    }
    w = uruchom({"calc", sciezka("bez.xml")});
    EXPECT_EQ(w.kod, 1);
    EXPECT_THAT(w.bledy, HasSubstr("Brak opisu źródeł\n"));
    EXPECT_THAT(w.bledy, HasSubstr("Obliczenia nie zostały zakończone.\n"));
    // Unreadable data.
    test::zapiszBajty(sciezka("zle.gaz"), "tytul\r\nabc\r\n");
    EXPECT_EQ(uruchom({"calc", sciezka("zle.gaz")}).kod, 2);
}

using BatchCliTest = FolderTestu;

TEST_F(BatchCliTest, ExampleRunPrintsItsLogAndExitsZero) {
    fs::copy_file(kPrzyklady / "osiedle.xml", sciezka("siec.xml"));
    const auto w =
        uruchom({"batch", sciezka("siec.xml"), sciezka("pozniej.xml"), sciezka("x.doc")});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, "true\nDane z pliku " + sciezka("siec.xml") +
                             "\nMetoda dokładna\nWyniki w pliku " + sciezka("siec_Wyniki.XML") +
                             "\n");
    EXPECT_TRUE(fs::exists(sciezka("siec_Wyniki.XML")));
    EXPECT_FALSE(fs::exists(sciezka("pozniej.xml")));
}

TEST_F(BatchCliTest, EndFlagDecidesWhetherTheLaterArgumentsAreTaken) {
    std::string xml = test::czytajBajty(kPrzyklady / "osiedle.xml");
    test::zapiszBajty(sciezka("dalej.xml"), xml);
    const std::string flaga = "<czyKonczycPrace>false</czyKonczycPrace>";
    xml.replace(xml.find(flaga), flaga.size(), "<czyKonczycPrace>true</czyKonczycPrace>");
    test::zapiszBajty(sciezka("koniec.xml"), xml);
    const std::string brakKatalogu = "Podany plik nie zawiera poprawnego katalogu rur.";
    // false: the program goes on with the missing catalogue and says so.
    auto w = uruchom({"batch", sciezka("dalej.xml"), sciezka("brak.RUR")});
    EXPECT_EQ(w.kod, 0);
    EXPECT_THAT(w.bledy, HasSubstr(brakKatalogu));
    // true: the program ends after the calculation.
    w = uruchom({"batch", sciezka("koniec.xml"), sciezka("brak.RUR")});
    EXPECT_EQ(w.kod, 0);
    EXPECT_THAT(w.bledy, ::testing::Not(HasSubstr(brakKatalogu)));
}

TEST_F(BatchCliTest, StoppedCalculationExitsOne) {
    Obiekt dobor;
    test::siecRozgaleziona(dobor);
    dobor.parametry.PminDop = 3;
    dobor.Grid.ustawTekst(kol::SrednicaNomin, 2, "0");
    zapiszXml(dobor, sciezka("dobor.XML"));
    const auto w = uruchom({"batch", sciezka("dobor.XML")});
    EXPECT_EQ(w.kod, 1);
    EXPECT_THAT(w.wyjscie, ::testing::StartsWith("false\nDane z pliku "));
    EXPECT_FALSE(fs::exists(sciezka("dobor_Wyniki.XML")));
}

using KonwersjaTest = FolderTestu;

TEST_F(KonwersjaTest, ConvertedDataCalculateTheSame) {
    const std::string katalog = (kPrzyklady / "rury.rur").string();
    auto rodzaj = [](const fs::path& p) {
        std::string e = p.extension().string();
        for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return e == ".gas" ? std::string(".gaz") : e;
    };
    for (const auto& plik : przykladoweDane()) {
        const std::string opis = plik.filename().string();
        const auto przed =
            uruchom({"calc", plik.string(), "--katalog", katalog, "--format", "csv"});
        for (const std::string cel : {"kopia.gaz", "kopia.GAS", "kopia.xml"}) {
            const auto k =
                uruchom({"konwertuj", plik.string(), sciezka(cel), "--katalog", katalog});
            ASSERT_EQ(k.kod, 0) << opis << " -> " << cel << "\n" << k.bledy;
            const auto po =
                uruchom({"calc", sciezka(cel), "--katalog", katalog, "--format", "csv"});
            // The same outcome in every kind; written in its own kind, a network
            // calculates exactly as before (each kind carries a different part of
            // the data: .gaz the fittings and connections, XML the catalogue).
            EXPECT_EQ(po.kod, przed.kod) << opis << " -> " << cel << "\n" << po.bledy;
            if (rodzaj(plik) == rodzaj(cel)) {
                EXPECT_EQ(po.wyjscie, przed.wyjscie) << opis << " -> " << cel;
            }
        }
    }
    // A .gaz written by the conversion is format 123.
    const auto k = uruchom({"konwertuj", (kPrzyklady / "osiedle.xml").string(), sciezka("n.gaz")});
    ASSERT_EQ(k.kod, 0);
    EXPECT_EQ(linie(test::czytajBajty(sciezka("n.gaz"))).at(1).substr(0, 3), "123");
}

TEST(MakeRunTest, ExampleScriptCalculatesTheBundledNetwork) {
    const fs::path build = fs::path(KELMOR_BIN_DIR).parent_path();
    const test::Folder folder;
    const fs::path wyjscie = folder.sciezka / "wyjscie";
    const std::string polecenie =
        "bash " + test::wCudzyslowie(std::string(KELMOR_SOURCE_DIR) + "/scripts/run-example") +
        " " + test::wCudzyslowie(build.string()) + " >" + test::wCudzyslowie(wyjscie.string()) +
        " 2>&1";
    const int s = std::system(polecenie.c_str());
    const std::string tekst = test::czytajBajty(wyjscie);
    EXPECT_EQ(WEXITSTATUS(s), 0) << tekst;
    EXPECT_THAT(tekst, HasSubstr("Koniec obliczeń"));
    EXPECT_THAT(tekst, HasSubstr("Q obliczeniowe"));
}

}  // namespace
}  // namespace kelmor
