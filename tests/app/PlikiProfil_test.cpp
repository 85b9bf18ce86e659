#include "app/PlikiProfil.h"

#include <gtest/gtest.h>

#include <sstream>

#include "SiecTestowa.h"
#include "app/DialogTestowy.h"
#include "app/Przygotowanie.h"
#include "io/SiecWymiany.h"
#include "model/Liczby.h"
#include "wspolne/RejestratorKomunikatow.h"

using namespace kelmor;
using namespace wymiana;

namespace {
const std::string kPrzyklad = std::string(KELMOR_EXAMPLES_DIR) + "/siec.pro";

using test::Dialog;

}  // namespace

TEST(PlikiProfil, ImportCommandShowsTheNetworkTable) {
    RejestratorKomunikatow k;
    Edytor ed(k);
    zbudujOsiedle(ed.ob);
    ed.okno.TrybPrzewodnika = true;
    ed.ob.ListBoxWyni = {"w"};
    ed.ob.LaRaport2 = "r";
    ed.ob.oznaczZmianeOpisu();
    ed.SciezkaImportuPROFIL = "/stary/plik.pro";

    Dialog anuluj;
    EXPECT_FALSE(polecenieImportPROFIL(ed, true, anuluj.wybor()));
    EXPECT_EQ(ed.ob.Grid.liczbaWierszy(), 7);  // cancel changes nothing
    const DialogPliku& nowe = anuluj.pokazane.at(0);
    EXPECT_EQ(nowe.tytul, "Import danych z programu PROFIL (nowe dane)");
    EXPECT_EQ(nowe.nazwaPliku, "/stary/plik.pro");
    EXPECT_EQ(nowe.filtr, 4);
    EXPECT_EQ(przygotujImportPROFIL(ed, false).tytul, "Import danych z programu PROFIL (poprawki)");

    Dialog ok{kPrzyklad};
    ASSERT_TRUE(polecenieImportPROFIL(ed, true, ok.wybor()));
    EXPECT_TRUE(k.wpisy.empty());
    EXPECT_EQ(ed.SciezkaImportuPROFIL, kPrzyklad);
    EXPECT_EQ(ed.katalogOtwarcia, std::string(KELMOR_EXAMPLES_DIR) + "/");
    EXPECT_EQ(ed.katalogZapisu, ed.katalogOtwarcia);
    EXPECT_EQ(ed.okno.tytul, "KELMOR 5.2 " + kPrzyklad);
    EXPECT_FALSE(ed.ob.DaneZmienione);
    EXPECT_TRUE(ed.ob.PotrzebnaAnaliza);
    EXPECT_TRUE(ed.ob.ListBoxWyni.empty());
    EXPECT_EQ(ed.ob.LaRaport2, "");
    EXPECT_EQ(ed.okno.aktywna, Zakladka::TOS);
    EXPECT_TRUE(ed.okno.menuNarzedzia && ed.okno.menuEdycja && ed.okno.menuSzukaj &&
                ed.okno.menuOpcje);
    EXPECT_EQ(ed.tematyPomocy, std::vector<int>{40});
    EXPECT_EQ(ed.ob.Grid.liczbaWierszy(), 10);
}

TEST(PlikiProfil, FailedImportSaysSoAndMarksTheDataChanged) {
    Folder f;
    RejestratorKomunikatow k;
    Edytor ed(k);
    const std::string p = f.plik("zly.pro");
    zapisz(p, "1 a A B 10 de40 0 0 1 5 5 2\r\n2 b B\r\n");
    EXPECT_FALSE(importujPROFIL(ed, true, p));
    EXPECT_EQ(k.teksty(), (std::vector<std::string>{
                              "Błąd importu z PROFIL.\nPodany plik nie zawiera poprawnych danych",
                              "Podany plik nie zawiera poprawnych danych"}));
    EXPECT_EQ(ed.ob.Grid.liczbaWierszy(), 2);
    EXPECT_TRUE(ed.ob.DaneZmienione);
    EXPECT_EQ(ed.okno.tytul, "KELMOR 5.2");

    k.wyczysc();
    Edytor ed2(k);
    EXPECT_FALSE(importujPROFIL(ed2, false, f.plik("brak.pro")));
    EXPECT_EQ(k.teksty(), (std::vector<std::string>{"Nie znaleziono pliku " + f.plik("brak.pro"),
                                                    "Podany plik nie zawiera poprawnych danych"}));
    EXPECT_FALSE(ed2.ob.DaneZmienione);
}

TEST(PlikiProfil, ExportCommandConfirmsTheFile) {
    Folder f;
    RejestratorKomunikatow k;
    Edytor ed(k);
    zbudujOsiedle(ed.ob);
    // The node pressure extremes of a calculation.
    Wyniki wyniki;
    wyniki.progi.CisnienieMinimalne = 2.0;
    wyniki.progi.CisnienieMaksymalne = 2.2;
    ed.ob.ustawWyniki(std::move(wyniki));
    ed.ob.oznaczWynikiObliczone();
    Dialog anuluj;
    EXPECT_FALSE(polecenieEksportPROFIL(ed, anuluj.wybor()));
    const std::string p = f.plik("profil.txt");
    Dialog ok{p};
    ASSERT_TRUE(polecenieEksportPROFIL(ed, ok.wybor()));
    EXPECT_EQ(ed.SciezkaEksportuPROFIL, p);
    EXPECT_EQ(przygotujEksportPROFIL(ed).nazwaPliku, p);
    EXPECT_EQ(k.teksty(), (std::vector<std::string>{"Wyniki zostały zapisane w pliku " + p}));
    EXPECT_EQ(bajty(p).substr(0, 38), "    1.8000     2.2000     1.8000 kPa\r\n");
}

namespace {

// The lines of a file split into their blank-separated fields.
std::vector<std::vector<std::string>> polaLinii(const std::string& tekst) {
    std::vector<std::vector<std::string>> r;
    std::istringstream in(tekst);
    for (std::string l; std::getline(in, l);) {
        std::istringstream pl(l);
        r.emplace_back();
        for (std::string p; pl >> p;) r.back().push_back(p);
    }
    return r;
}

double liczba(const std::string& t) {
    const auto v = naLiczbe(t);
    EXPECT_TRUE(v) << t;
    return v.value_or(-1e9);
}

}  // namespace

TEST(PlikiProfil, ExportWritesTheCalculatedPressuresInEveryUnit) {
    // A branched network at 3 kPa over uneven ground, calculated once in kPa
    // and once in MPa (the same gas and pressures, 1 MPa = 1000 kPa).
    auto policz = [](int jednostka, double mnoznik, const std::string& plik) {
        RejestratorKomunikatow k;
        Edytor ed(k);
        test::siecRozgaleziona(ed.ob);
        Obiekt& ob = ed.ob;
        ob.parametry.ustawJednostke(jednostka);
        ob.parametry.PminDop = 2 / mnoznik;
        ob.ZrodlaGrid.ustawTekst(kol::Pzrodla, 1, formatOgolny(3 / mnoznik, 8));
        ob.ZrodlaGrid.ustawTekst(kol::RzednaTeZrodla, 1, "100");
        const char* rzedne[] = {"110", "95", "120"};
        for (int w = 1; w <= 3; ++w) ob.Grid.ustawTekst(kol::RzednaTe, w, rzedne[w - 1]);
        ob.Grid.ustawTekst(kol::PoborWez, 2, "12");
        ob.Grid.ustawTekst(kol::PoborWez, 3, "9");
        przygotujObliczenia(ed);
        EXPECT_EQ(wykonajObliczenia(ed, false), RodzajWyniku::Koniec) << ob.LaRaport2;
        EXPECT_TRUE(eksportujPROFIL(ed, plik));
        std::vector<std::pair<std::string, std::string>> komorki;
        for (int w = 1; w <= 3; ++w)
            komorki.emplace_back(ob.Grid.tekst(kol::Ppocz, w), ob.Grid.tekst(kol::Pkonc, w));
        return std::make_pair(polaLinii(bajty(plik)), komorki);
    };
    Folder f;
    const auto [kPa, komorkiKPa] = policz(2, 1, f.plik("kpa.txt"));
    const auto [MPa, komorkiMPa] = policz(4, 1000, f.plik("mpa.txt"));
    ASSERT_EQ(kPa.size(), 4u);
    ASSERT_EQ(MPa.size(), 4u);
    // Header: the source pressure is the highest, PminDop the third value.
    EXPECT_EQ(kPa[0], (std::vector<std::string>{"2.0000", "3.0000", "2.0000", "kPa"}));
    EXPECT_EQ(MPa[0], (std::vector<std::string>{"0.0020", "0.0030", "0.0020", "MPa"}));
    for (std::size_t w = 1; w <= 3; ++w) {
        // The rows have no names: number, start, end, two pressures.
        ASSERT_EQ(kPa[w].size(), 5u);
        ASSERT_EQ(MPa[w].size(), 5u);
        for (std::size_t p : {3u, 4u}) {
            const double a = liczba(kPa[w][p]);
            // Four decimals that round to the two of the result cells, which
            // the calculation corrected for the terrain ...
            const std::string& komorka =
                p == 3 ? komorkiKPa[w - 1].first : komorkiKPa[w - 1].second;
            EXPECT_NEAR(a, liczba(komorka), 0.005 + 1e-9) << w << " " << p;
            // ... and the same pressure in MPa, to the 0.0001 MPa the file shows.
            EXPECT_NEAR(liczba(MPa[w][p]) * 1000, a, 0.05 + 1e-6) << w << " " << p;
        }
    }
    // The cells in MPa hold too few decimals to tell these pressures apart.
    EXPECT_EQ(komorkiMPa[0].first, "0.00");
}

TEST(PlikiProfil, GdoExportCommand) {
    Folder f;
    RejestratorKomunikatow k;
    Edytor ed(k);
    // Data not from GDO: no direction record in row 1.
    Dialog d0;
    EXPECT_FALSE(polecenieEksportGDO(ed, d0.wybor()));
    EXPECT_TRUE(d0.pokazane.empty());
    EXPECT_EQ(k.teksty(),
              (std::vector<std::string>{
                  "Dane nie pochodzą z GDO i dlatego eksport do GDO nie został wykonany."}));
    k.wyczysc();

    zbudujOsiedle(ed.ob);
    // Cancelling with no proposed path writes nothing and says nothing.
    Dialog anuluj;
    EXPECT_FALSE(polecenieEksportGDO(ed, anuluj.wybor()));
    const DialogPliku& d = anuluj.pokazane.at(0);
    EXPECT_EQ(d.tytul, "Eksport wyników dla GDO do pliku");
    EXPECT_EQ(d.rozszerzenie, "TXT");
    EXPECT_EQ(d.filtr, 4);
    EXPECT_TRUE(k.wpisy.empty());

    // Cancelling after GDO gave a path still writes that file.
    ed.SciezkaEksportuGDO = f.plik("gdo.TXT");
    ASSERT_TRUE(polecenieEksportGDO(ed, anuluj.wybor()));
    EXPECT_TRUE(fs::exists(f.plik("gdo.TXT")));
    EXPECT_EQ(k.teksty(),
              (std::vector<std::string>{"Wyniki dla GDO zostały poprawnie zapisane w pliku " +
                                        f.plik("gdo.TXT")}));
    // A chosen path is used but not kept.
    Dialog inny{f.plik("inny.txt")};
    ASSERT_TRUE(polecenieEksportGDO(ed, inny.wybor()));
    EXPECT_TRUE(fs::exists(f.plik("inny.txt")));
    EXPECT_EQ(przygotujEksportGDO(ed)->nazwaPliku, f.plik("gdo.TXT"));
}

TEST(PlikiProfil, TwoStepFormForTheWindow) {
    Folder f;
    RejestratorKomunikatow k;
    Edytor ed(k);
    EXPECT_EQ(dialogImportuPROFIL(ed, false).filtr, 4);
    EXPECT_FALSE(importPROFIL(ed, true, std::nullopt));
    ASSERT_TRUE(importPROFIL(ed, true, kPrzyklad));
    EXPECT_EQ(ed.ob.Grid.liczbaWierszy(), 10);
    EXPECT_TRUE(dialogEksportuPROFIL(ed).zapis);
    ASSERT_TRUE(eksportPROFIL(ed, f.plik("p.txt")));
    ed.SciezkaEksportuGDO = f.plik("g.txt");
    ASSERT_TRUE(dialogEksportuGDO(ed).has_value());
    EXPECT_EQ(dialogEksportuGDO(ed)->filtr, 4);
    ASSERT_TRUE(eksportGDO(ed, std::nullopt));
    EXPECT_TRUE(fs::exists(f.plik("g.txt")));
}
