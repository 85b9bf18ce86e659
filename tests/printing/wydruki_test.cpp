// The printouts written to PDF and read back as text with pdftotext.
#include <gtest/gtest.h>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/Edytor.h"
#include "app/PlikiBezOkna.h"
#include "app/Przygotowanie.h"
#include "engine/Model.h"
#include "model/Kolumny.h"
#include "model/Komunikaty.h"
#include "model/Liczby.h"
#include "model/Rekordy.h"
#include "printing/Strony.h"
#include "printing/Wydruki.h"
#include "wspolne/Folder.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace {

namespace fs = std::filesystem;
using namespace kelmor;

struct Wydruki : ::testing::Test {
    test::Folder folder;
    const fs::path& katalog = folder.sciezka;
    RejestratorKomunikatow kanal;
    Edytor ed{kanal};

    std::string plik(const std::string& n) const { return (katalog / n).string(); }

    void wczytaj(bool licz) {
        ASSERT_TRUE(
            czytajDane(ed, std::string(KELMOR_EXAMPLES_DIR) + "/osiedle.gaz", RodzajPliku::Gaz));
        ASSERT_TRUE(czytajKatalog(ed, std::string(KELMOR_EXAMPLES_DIR) + "/rury.rur"));
        if (!licz) return;
        przygotujObliczenia(ed);
        ASSERT_EQ(wykonajObliczenia(ed, true), RodzajWyniku::Koniec);
        ASSERT_NE(ed.ob.wyniki(), nullptr);
    }
    std::unique_ptr<QPdfWriter> pdf(const std::string& n, bool poziomo = false) {
        auto w = std::make_unique<QPdfWriter>(QString::fromStdString(plik(n)));
        w->setResolution(300);
        w->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     poziomo ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        return w;
    }
    // Text of the PDF (or of one page), laid out as on the page.
    std::string tekst(const std::string& n, int strona = 0) {
        std::string opcje = "-layout";
        if (strona) opcje += " -f " + std::to_string(strona) + " -l " + std::to_string(strona);
        const std::string wyj = plik(n + ".txt");
        const std::string pol = "pdftotext " + opcje + " " + plik(n) + " " + wyj;
        EXPECT_EQ(std::system(pol.c_str()), 0) << pol;
        std::ifstream f(wyj, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static int strony(const std::string& t) {
        return static_cast<int>(std::count(t.begin(), t.end(), '\f'));
    }
};

std::vector<std::string> linie(const std::string& t) {
    std::vector<std::string> l;
    std::stringstream s(t);
    for (std::string x; std::getline(s, x);) l.push_back(x);
    return l;
}

// The segment number a table line starts with (it may touch the street).
std::optional<int> numerLinii(const std::string& l) {
    static const std::regex r("^ *([0-9]+)([^0-9.]|$)");
    std::smatch m;
    if (!std::regex_search(l, m, r)) return std::nullopt;
    return std::stoi(m[1]);
}

std::string bezSpacji(std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

std::vector<std::string> slowa(const std::string& l);

// A table line with the lines below it down to the next table line:
// pdftotext may break a line where small and large texts meet.
std::string liniaTabeli(const std::vector<std::string>& ls, size_t i) {
    std::string l = ls[i];
    for (size_t j = i + 1; j < ls.size() && !numerLinii(ls[j]) && !slowa(ls[j]).empty(); ++j)
        l += " " + ls[j];
    return l;
}

// Whitespace-separated words of a line.
std::vector<std::string> slowa(const std::string& l) {
    std::vector<std::string> w;
    std::stringstream s(l);
    for (std::string x; s >> x;) w.push_back(x);
    return w;
}

TEST_F(Wydruki, RaportMaNaglowekParametryIZrodla) {
    wczytaj(true);
    auto w = pdf("r.pdf");
    ASSERT_TRUE(DrukujTabeleWynikow(*w, ed.ob, "osiedle.gaz", {}, kanal));
    w.reset();
    const std::string t = tekst("r.pdf");
    EXPECT_NE(t.find(ed.ob.parametry.Tytul + " / Dane i wyniki symulacji"), std::string::npos);
    EXPECT_NE(t.find("dane z pliku:"), std::string::npos);
    EXPECT_NE(t.find("Temperatura gazu = 10 st.C"), std::string::npos);
    EXPECT_NE(t.find("Parametry źródeł gazu"), std::string::npos);
    EXPECT_NE(t.find("D A N E dla odcinków,"), std::string::npos);
    EXPECT_NE(bezSpacji(t).find("WYNIKI"), std::string::npos);
    // The total demand equals the flow out of the one source (its segment 1).
    const Wyniki& wy = *ed.ob.wyniki();
    const std::regex suma("Suma poborów =([0-9.]+) nm3/h");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(t, m, suma));
    EXPECT_NEAR(std::stod(m[1]), wy.odcinekWiersza(1)->Q, 0.01 * wy.odcinekWiersza(1)->Q);
    // No legend unless asked for.
    EXPECT_EQ(t.find("Objaśnienie skrótów:"), std::string::npos);
}

TEST_F(Wydruki, LiniaOdcinkaZDanymiIWynikami) {
    wczytaj(true);
    auto w = pdf("r.pdf");
    ASSERT_TRUE(DrukujTabeleWynikow(*w, ed.ob, "osiedle.gaz", {}, kanal));
    w.reset();
    const Wyniki& wy = *ed.ob.wyniki();
    const WynikiOdcinka& o = *wy.odcinekWiersza(2);
    const std::string t = tekst("r.pdf");
    bool znaleziono = false;
    const auto ls = linie(t);
    for (size_t i = 0; i < ls.size(); ++i) {
        if (numerLinii(ls[i]) != o.numer) continue;
        const std::string l = liniaTabeli(ls, i);
        if (l.find(wy.wezly[o.wezelPocz].nazwa) == std::string::npos) continue;
        const auto s = slowa(l);
        znaleziono = true;
        // Flow, velocities and pressures of the segment's results, the last
        // six numbers of the line.
        ASSERT_GE(s.size(), 6u);
        EXPECT_NEAR(std::stod(s[s.size() - 6]), o.Q, 0.06);
        EXPECT_NEAR(std::stod(s[s.size() - 5]), o.PredkoPocz, 0.051);
        EXPECT_NEAR(std::stod(s[s.size() - 3]), o.PPocz, 0.0051);
        EXPECT_NEAR(std::stod(s[s.size() - 2]), o.PKonc, 0.0051);
        EXPECT_NEAR(std::stod(s[s.size() - 1]), o.PPocz - o.PKonc, 0.0051);
        EXPECT_NE(l.find(wy.wezly[o.wezelKonc].nazwa), std::string::npos);
        EXPECT_NE(l.find(o.Dn), std::string::npos);
    }
    EXPECT_TRUE(znaleziono) << t;
}

TEST_F(Wydruki, NowaStronaPowtarzaNaglowekTabeli) {
    wczytaj(true);
    // The legend, fittings and connections make the report of this network
    // longer than one page; the table goes on on page 2.
    auto w = pdf("r.pdf");
    ASSERT_TRUE(DrukujTabeleWynikow(*w, ed.ob, "osiedle.gaz", {true, true, true}, kanal));
    w.reset();
    const std::string t = tekst("r.pdf");
    ASSERT_GE(strony(t), 2);
    EXPECT_NE(t.find("Objaśnienie skrótów:"), std::string::npos);
    EXPECT_NE(t.find("Przyłącza węzła"), std::string::npos);
    const auto l2 = linie(tekst("r.pdf", 2));
    // "strona 2" first, then the table header on the lines below it.
    std::vector<std::string> niepuste;
    for (const auto& l : l2)
        if (!slowa(l).empty()) niepuste.push_back(l);
    ASSERT_GE(niepuste.size(), 3u);
    EXPECT_NE(niepuste[0].find("strona 2"), std::string::npos);
    EXPECT_NE(niepuste[1].find("D A N E dla odcinków,"), std::string::npos);
    // Every segment printed exactly once over the pages.
    const Wyniki& wy = *ed.ob.wyniki();
    std::map<int, int> ile;
    const auto ls = linie(t);
    for (size_t i = 0; i < ls.size(); ++i) {
        const auto n = numerLinii(ls[i]);
        const std::string l = liniaTabeli(ls, i);
        if (!n) continue;
        const WynikiOdcinka* o = wy.odcinekWiersza(*n);
        if (o && l.find(wy.wezly[o->wezelPocz].nazwa) != std::string::npos &&
            l.find(wy.wezly[o->wezelKonc].nazwa) != std::string::npos)
            ++ile[*n];
    }
    EXPECT_EQ(ile.size(), wy.odcinki.size());
    for (const auto& [n, k] : ile) EXPECT_EQ(k, 1) << n;
}

TEST_F(Wydruki, PoziomoPiecdziesiatLiniiNaStronie) {
    wczytaj(true);
    auto pion = pdf("p.pdf");
    ASSERT_TRUE(DrukujTabeleWynikow(*pion, ed.ob, "osiedle.gaz", {true, true, true}, kanal));
    pion.reset();
    auto poziom = pdf("l.pdf", true);
    ASSERT_TRUE(DrukujTabeleWynikow(*poziom, ed.ob, "osiedle.gaz", {true, true, true}, kanal));
    poziom.reset();
    // Fewer lines a page: more pages.
    EXPECT_GT(strony(tekst("l.pdf")), strony(tekst("p.pdf")));
}

TEST_F(Wydruki, ZestawienieRurSumujeDlugosciIPojemnosc) {
    wczytaj(true);
    auto w = pdf("z.pdf");
    ASSERT_TRUE(DrukujZestawienieRur(*w, ed.ob, kanal));
    w.reset();
    const std::string t = tekst("z.pdf");
    EXPECT_NE(t.find(ed.ob.parametry.Tytul + " / Zestawienie rur"), std::string::npos);
    // Independent totals: lengths from the length column of the table, the
    // volume segment by segment with its own inner diameter.
    double dlugosc = 0, pojemnosc = 0;
    std::set<std::string> srednice;
    const Wyniki& wy = *ed.ob.wyniki();
    for (int r = 1; r < ed.ob.Grid.liczbaWierszy(); ++r) {
        const WynikiOdcinka* o = wy.odcinekWiersza(r);
        if (!o) continue;
        const double L = *naLiczbe(ed.ob.Grid.tekst(kol::DlugoscMetry, r));
        dlugosc += L;
        pojemnosc += std::numbers::pi / 4 * std::pow(o->Dwew / 1000, 2) * L;
        srednice.insert(o->Dn);
    }
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(t, m, std::regex("Sumaryczna długość sieci \\[m\\] += +([0-9.]+)")));
    EXPECT_NEAR(std::stod(m[1]), dlugosc, 0.05);
    ASSERT_TRUE(std::regex_search(t, m, std::regex("Pojemność sieci \\[m3\\] += +([0-9.]+)")));
    EXPECT_NEAR(std::stod(m[1]), pojemnosc, 0.005);
    // One "Razem" per diameter symbol, and the group lengths add up.
    double grupy = 0;
    int razem = 0;
    for (const auto& l : linie(t)) {
        const auto s = slowa(l);
        if (s.size() == 2 && s[0] == "Razem") {
            ++razem;
            grupy += std::stod(s[1]);
        }
    }
    EXPECT_EQ(razem, static_cast<int>(srednice.size()));
    EXPECT_NEAR(grupy, dlugosc, 0.05 * razem);
    EXPECT_NEAR(SumujZestawienie(wy).pojemnosc, pojemnosc, 1e-9);
}

TEST_F(Wydruki, BezWynikowNieMaRaportuAniZestawienia) {
    wczytaj(false);
    auto w = pdf("x.pdf");
    EXPECT_FALSE(DrukujTabeleWynikow(*w, ed.ob, "", {}, kanal));
    EXPECT_FALSE(DrukujZestawienieRur(*w, ed.ob, kanal));
}

TEST_F(Wydruki, DaneWejscioweBezObliczenZWycofanymWierszem) {
    wczytaj(false);
    ed.ob.Grid.zapewnijRekord<TWycof>(kol::NumerOdcinka, 3).wycofany = 1;
    auto w = pdf("d.pdf");
    ASSERT_TRUE(DrukujDaneWejsciowe(*w, ed.ob, "osiedle.gaz", kanal));
    w.reset();
    const std::string t = tekst("d.pdf");
    EXPECT_NE(t.find("D A N E D O P R O G R A M U \"K E L M O R\""), std::string::npos) << t;
    EXPECT_NE(t.find("D A N E dla źródeł"), std::string::npos);
    EXPECT_NE(t.find("Obiekt: " + ed.ob.parametry.Tytul), std::string::npos);
    // One mark, printed between the withdrawn row and the next one.
    const std::string przed =
        ed.ob.Grid.tekst(kol::WezelPocz, 3) + " - " + ed.ob.Grid.tekst(kol::WezelKonc, 3);
    const std::string po =
        ed.ob.Grid.tekst(kol::WezelPocz, 4) + " - " + ed.ob.Grid.tekst(kol::WezelKonc, 4);
    const auto znak = t.find("wycofany");
    ASSERT_NE(znak, std::string::npos);
    EXPECT_EQ(t.find("wycofany", znak + 1), std::string::npos);
    EXPECT_LT(t.find(przed), znak);
    EXPECT_GT(t.find(po), znak);
    EXPECT_EQ(t.find("W Y N I K I"), std::string::npos);
}

TEST_F(Wydruki, ObrazySchowkaMajaRozmiary) {
    wczytaj(true);
    OpcjeSchematu o;
    o.kolor = true;
    const QImage s =
        ObrazSchowkaSchematu(ed.ob, oknoZZakresu(ed.ob.zakres), ed.ob.wyniki()->progi, o, kanal);
    EXPECT_EQ(s.size(), QSize(1200, 848));
    const ModelSieci* m = modelSieci(ed.ob);
    ASSERT_NE(m, nullptr);
    WykresTras wt;
    const auto trasy = ListaTras(ed.ob, *m, wt);
    ASSERT_FALSE(trasy.empty());
    EXPECT_EQ(ObrazSchowkaLiniiCisnien(ed.ob, *m, trasy, wt, 1, kanal).size(), QSize(1200, 848));
    EXPECT_EQ(ObrazSchowkaLiniiCisnien(ed.ob, *m, trasy, wt, 4, kanal).size(), QSize(1200, 1697));
}

// Texts drawn on the same line of the same page must not overlap: each
// ends before the next one starts (half a pixel for rounding).
void bezNakladania(const DziennikWydruku& d, const std::string& opis) {
    ASSERT_FALSE(d.empty()) << opis;
    std::map<std::pair<int, int>, std::vector<const NapisWydruku*>> linie;
    for (const auto& n : d) linie[{n.strona, n.linia}].push_back(&n);
    for (auto& [gdzie, napisy] : linie) {
        std::sort(napisy.begin(), napisy.end(),
                  [](const NapisWydruku* a, const NapisWydruku* b) { return a->lewy < b->lewy; });
        for (size_t i = 0; i + 1 < napisy.size(); ++i)
            EXPECT_LE(napisy[i]->prawy, napisy[i + 1]->lewy + 0.5)
                << opis << ": strona " << gdzie.first << ", linia " << gdzie.second << ": \""
                << napisy[i]->tekst.toStdString() << "\" wchodzi na \""
                << napisy[i + 1]->tekst.toStdString() << "\"";
    }
}

// Every text inside the page from the left margin (a twentieth of the
// width) to the right edge, and none smaller than 6 points.
void naStronieICzytelne(const DziennikWydruku& d, double PW, const std::string& opis) {
    for (const auto& n : d) {
        EXPECT_GE(n.lewy, std::floor(PW / 20) - 0.5)
            << opis << ": \"" << n.tekst.toStdString() << "\"";
        EXPECT_LE(n.prawy, PW + 0.5) << opis << ": \"" << n.tekst.toStdString() << "\"";
        EXPECT_GE(n.punkty, 6 - 1e-9) << opis << ": \"" << n.tekst.toStdString() << "\"";
    }
}

// Words of a PDF with their boxes, as pdftotext -bbox finds them, and the
// page size in points.
struct SlowoPdf {
    int strona;
    double x0, y0, x1, y1;
    std::string s;
};
std::vector<SlowoPdf> slowaPdf(const std::string& plikPdf, const std::string& plikHtml,
                               double* szerokosc = nullptr, double* wysokosc = nullptr) {
    const std::string pol = "pdftotext -bbox " + plikPdf + " " + plikHtml;
    EXPECT_EQ(std::system(pol.c_str()), 0) << pol;
    std::ifstream f(plikHtml);
    const std::string t{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::vector<SlowoPdf> w;
    int strona = 0;
    const std::regex r(
        "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.]+)\" "
        "yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (auto it = std::sregex_iterator(t.begin(), t.end(), r); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        if (m[1].matched) {
            ++strona;
            if (szerokosc) *szerokosc = std::stod(m[1]);
            if (wysokosc) *wysokosc = std::stod(m[2]);
            continue;
        }
        w.push_back(
            {strona, std::stod(m[3]), std::stod(m[4]), std::stod(m[5]), std::stod(m[6]), m[7]});
    }
    return w;
}

// Word boxes of a PDF as pdftotext finds them; on one line (the boxes'
// heights overlap by more than half) no two boxes overlap across.
void slowaPdfNieNakladajaSie(const std::string& plikPdf, const std::string& plikHtml) {
    const std::vector<SlowoPdf> slowa = slowaPdf(plikPdf, plikHtml);
    ASSERT_GT(slowa.size(), 100u);
    for (size_t i = 0; i < slowa.size(); ++i)
        for (size_t j = i + 1; j < slowa.size(); ++j) {
            const SlowoPdf &a = slowa[i], &b = slowa[j];
            if (a.strona != b.strona) continue;
            const double wspolne = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (wspolne < 0.5 * std::min(a.y1 - a.y0, b.y1 - b.y0)) continue;
            const double poziomo = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            EXPECT_LE(poziomo, 0.2)
                << plikPdf << " strona " << a.strona << ": \"" << a.s << "\" i \"" << b.s << "\"";
        }
}

TEST_F(Wydruki, TekstyKolumnNieNakladajaSie) {
    wczytaj(true);
    // The table's widest forms: every column shown, household and tariff
    // demand models, portrait and landscape, multiplier marks, and the
    // narrowest, every optional column hidden.
    struct Wariant {
        const char* opis;
        bool poziomo;
        bool wszystkieKolumny;
        int sposoby;
    };
    for (const Wariant& v :
         {Wariant{"pionowo", false, true, 0}, Wariant{"poziomo", true, true, 0},
          Wariant{"taryfy", false, true, 1}, Wariant{"bez_kolumn", false, false, 0}}) {
        Obiekt& ob = ed.ob;
        ob.opcje.CheckBoxLiczbaO = ob.opcje.CheckBoxOpory = ob.opcje.CheckBoxUlica =
            ob.opcje.CheckBoxTeren = !v.wszystkieKolumny;
        ob.parametry.sposoby = v.sposoby;
        ob.parametry.mnoznik = 1.5;
        ASSERT_NE(ob.wyniki(), nullptr);
        const std::string n = std::string(v.opis) + ".pdf";
        DziennikWydruku raport, dane, zestawienie;
        double PW = 0;
        {
            auto w = pdf("r" + n, v.poziomo);
            PW = w->width();
            ASSERT_TRUE(
                DrukujTabeleWynikow(*w, ob, "osiedle.gaz", {true, true, true}, kanal, &raport));
        }
        {
            auto w = pdf("d" + n, v.poziomo);
            ASSERT_TRUE(DrukujDaneWejsciowe(*w, ob, "osiedle.gaz", kanal, &dane));
        }
        {
            auto w = pdf("z" + n, v.poziomo);
            ASSERT_TRUE(DrukujZestawienieRur(*w, ob, kanal, &zestawienie));
        }
        bezNakladania(raport, std::string("raport ") + v.opis);
        bezNakladania(dane, std::string("dane ") + v.opis);
        bezNakladania(zestawienie, std::string("zestawienie ") + v.opis);
        naStronieICzytelne(raport, PW, std::string("raport ") + v.opis);
        naStronieICzytelne(dane, PW, std::string("dane ") + v.opis);
        naStronieICzytelne(zestawienie, PW, std::string("zestawienie ") + v.opis);
        for (const char* r : {"r", "d", "z"})
            slowaPdfNieNakladajaSie(plik(r + n), plik(r + n + ".html"));
    }
}

TEST_F(Wydruki, MnoznikPoborowOznaczonyGwiazdka) {
    wczytaj(true);
    ed.ob.parametry.mnoznik = 1.5;
    auto w = pdf("r.pdf");
    ASSERT_TRUE(DrukujTabeleWynikow(*w, ed.ob, "osiedle.gaz", {}, kanal));
    w.reset();
    const std::string t = tekst("r.pdf");
    // Segment 7's distributed demand 20.2 carries the mark; zero demands not.
    EXPECT_TRUE(std::regex_search(t, std::regex("20\\.2 ?\\*1\\.5"))) << t;
    EXPECT_EQ(t.find("0*1.5"), std::string::npos);
    ed.ob.parametry.mnoznik = 1;
    auto w1 = pdf("r1.pdf");
    ASSERT_TRUE(DrukujTabeleWynikow(*w1, ed.ob, "osiedle.gaz", {}, kanal));
    w1.reset();
    EXPECT_EQ(tekst("r1.pdf").find("*1"), std::string::npos);
}

TEST_F(Wydruki, PierwszaStronaIdentyfikujeProgramPlikIStanWynikow) {
    wczytaj(true);
    auto w = pdf("r.pdf");
    ASSERT_TRUE(DrukujTabeleWynikow(*w, ed.ob, "/dane/osiedle.gaz", {}, kanal));
    w.reset();
    const auto ls = linie(tekst("r.pdf", 1));
    std::vector<std::string> niepuste;
    for (const auto& l : ls)
        if (!slowa(l).empty()) niepuste.push_back(l);
    ASSERT_GE(niepuste.size(), 3u);
    EXPECT_TRUE(std::regex_search(niepuste[0], std::regex("^ *KELMOR [0-9.]+ .*wydruk z dnia "
                                                          "[0-9]{4}-[0-9]{2}-[0-9]{2}")))
        << niepuste[0];
    EXPECT_NE(niepuste[1].find("/ Dane i wyniki symulacji"), std::string::npos);
    EXPECT_NE(niepuste[2].find("plik danych: osiedle.gaz"), std::string::npos) << niepuste[2];
    EXPECT_NE(niepuste[2].find(ed.ob.wyniki()->zakonczenie.komunikat), std::string::npos);
}

TEST_F(Wydruki, BlokZrodelDluzszyOdStronyCiagnieSieNaNastepnej) {
    wczytaj(true);
    Wyniki w = *ed.ob.wyniki();
    // 120 more sources than the one of the network: the block needs two pages.
    for (int i = 1; i <= 120; ++i) {
        WynikiWezla z;
        z.nazwa = "Z" + std::to_string(i);
        z.zrodlo = true;
        z.Cisnienie = 2.5;
        w.wezly.push_back(z);
    }
    ed.ob.ustawWyniki(w);
    ASSERT_NE(ed.ob.wyniki(), nullptr);
    kanal.wyczysc();
    auto pw = pdf("r.pdf");
    DziennikWydruku d;
    ASSERT_TRUE(DrukujTabeleWynikow(*pw, ed.ob, "osiedle.gaz", {}, kanal, &d));
    pw.reset();
    EXPECT_TRUE(kanal.wpisy.empty());
    bezNakladania(d, "źródła");
    // Every source once; the block's titles on every page it runs over.
    std::map<std::string, int> ile;
    std::set<int> stronyTytulu, stronyZrodel;
    for (const auto& n : d) {
        const std::string t = n.tekst.toStdString();
        if (std::regex_match(t, std::regex("Z[0-9]+"))) {
            ++ile[t];
            stronyZrodel.insert(n.strona);
        }
        if (t == "Parametry źródeł gazu") stronyTytulu.insert(n.strona);
    }
    EXPECT_EQ(ile.size(), 120u);
    for (const auto& [z, k] : ile) EXPECT_EQ(k, 1) << z;
    ASSERT_GE(stronyZrodel.size(), 2u);
    EXPECT_EQ(stronyTytulu, stronyZrodel);
    const std::string t2 = tekst("r.pdf", 2);
    EXPECT_NE(t2.find("strona 2"), std::string::npos);
}

TEST_F(Wydruki, NiedostepnePlikWydrukuZglaszaBladBezWydruku) {
    wczytaj(true);
    kanal.wyczysc();
    QPdfWriter w(QString::fromStdString(plik("brak/katalogu/w.pdf")));
    EXPECT_FALSE(DrukujTabeleWynikow(w, ed.ob, "osiedle.gaz", {}, kanal));
    EXPECT_FALSE(DrukujDaneWejsciowe(w, ed.ob, "osiedle.gaz", kanal));
    EXPECT_FALSE(DrukujZestawienieRur(w, ed.ob, kanal));
    const ModelSieci* m = modelSieci(ed.ob);
    ASSERT_NE(m, nullptr);
    WykresTras wt;
    const auto trasy = ListaTras(ed.ob, *m, wt);
    EXPECT_FALSE(DrukujLinieCisnien(w, ed.ob, *m, trasy, wt, 1, kanal));
    EXPECT_FALSE(
        DrukujSchemat(w, ed.ob, oknoZZakresu(ed.ob.zakres), ed.ob.wyniki()->progi, {}, kanal));
    ASSERT_EQ(kanal.wpisy.size(), 5u);
    for (const auto& k : kanal.wpisy) {
        EXPECT_EQ(k.rodzaj, RejestratorKomunikatow::Rodzaj::BladWeWy);
        EXPECT_EQ(k.tekst, kBladRozpoczeciaDruku);
    }
    EXPECT_FALSE(fs::exists(plik("brak")));
}

// The distance bar's text: " = 1km" or " = 100m" after the bar.
bool opisPodzialki(const SlowoPdf& s) {
    return s.s == "100m" || s.s == "1km";
}

TEST_F(Wydruki, PodzialkaOdlegosciWOstatniejKomorceStrony) {
    wczytaj(true);
    const ModelSieci* m = modelSieci(ed.ob);
    ASSERT_NE(m, nullptr);
    WykresTras wt;
    const auto wszystkie = ListaTras(ed.ob, *m, wt);
    ASSERT_FALSE(wszystkie.empty());
    // As many routes as a case needs (the network's own, repeated).
    auto trasy = [&](size_t ile) {
        std::vector<Ttrasa> t;
        for (size_t i = 0; i < ile; ++i) t.push_back(wszystkie[i % wszystkie.size()]);
        return t;
    };
    struct Przypadek {
        size_t trasy;
        int naStronie;
        std::vector<int> podzialkiNaStronach;
        // The cell of the bar: the last of `wiersze` rows under the header
        // band (3 page heights / 40), in the left column when there are two.
        int wiersze;
        bool lewaKolumna;
    };
    for (const Przypadek& c :
         {Przypadek{7, 3, {1, 1, 0}, 3, false}, Przypadek{12, 8, {1, 0}, 5, true}}) {
        const std::string n = "t" + std::to_string(c.naStronie) + ".pdf";
        {
            auto w = pdf(n);
            ASSERT_TRUE(DrukujLinieCisnien(*w, ed.ob, *m, trasy(c.trasy), wt, c.naStronie, kanal));
        }
        double szer = 0, wys = 0;
        const auto slowa = slowaPdf(plik(n), plik(n + ".html"), &szer, &wys);
        ASSERT_GT(wys, 0);
        // Top of the last row in PDF points (the page has 10 mm margins).
        const double margines = 10 / 25.4 * 72, PH = wys - 2 * margines, B = 3 * PH / 40;
        const double gora = margines + B + (PH - B) * (c.wiersze - 1) / c.wiersze;
        std::vector<int> ile(c.podzialkiNaStronach.size(), 0);
        for (const auto& s : slowa) {
            if (!opisPodzialki(s)) continue;
            ASSERT_GE(s.strona, 1);
            ASSERT_LE(s.strona, static_cast<int>(ile.size())) << n;
            ++ile[s.strona - 1];
            EXPECT_GT(s.y0, gora) << n << " strona " << s.strona;
            if (c.lewaKolumna) {
                EXPECT_LT(s.x1, szer / 2) << n;
            }
        }
        EXPECT_EQ(strony(tekst(n)), static_cast<int>(ile.size())) << n;
        EXPECT_EQ(ile, c.podzialkiNaStronach) << n;
    }
    // The clipboard image of four routes a page holds the first page only:
    // nine routes give the picture of the first four.
    const auto pierwsze4 = trasy(4);
    std::vector<Ttrasa> dziewiec = pierwsze4;
    for (size_t i = 0; i < 5; ++i) dziewiec.push_back(wszystkie[(i + 1) % wszystkie.size()]);
    const QImage obraz = ObrazSchowkaLiniiCisnien(ed.ob, *m, dziewiec, wt, 4, kanal);
    EXPECT_EQ(obraz.size(), QSize(1200, 1697));
    EXPECT_EQ(obraz, ObrazSchowkaLiniiCisnien(ed.ob, *m, pierwsze4, wt, 4, kanal));
    if (wszystkie.size() > 1) {
        const std::vector<Ttrasa> inne(dziewiec.begin() + 4, dziewiec.begin() + 8);
        EXPECT_NE(obraz, ObrazSchowkaLiniiCisnien(ed.ob, *m, inne, wt, 4, kanal));
    }
}

TEST_F(Wydruki, SchematILinieCisnienZostawiajaOrientacjeUrzadzenia) {
    wczytaj(true);
    const ModelSieci* m = modelSieci(ed.ob);
    ASSERT_NE(m, nullptr);
    WykresTras wt;
    const auto trasy = ListaTras(ed.ob, *m, wt);
    ASSERT_FALSE(trasy.empty());
    for (const bool poziomo : {false, true}) {
        const auto orientacja = poziomo ? QPageLayout::Landscape : QPageLayout::Portrait;
        auto s = pdf("s.pdf", poziomo);
        ASSERT_TRUE(
            DrukujSchemat(*s, ed.ob, oknoZZakresu(ed.ob.zakres), ed.ob.wyniki()->progi, {}, kanal));
        EXPECT_EQ(s->pageLayout().orientation(), orientacja);
        for (int n : {1, 3}) {
            auto t = pdf("t.pdf", poziomo);
            ASSERT_TRUE(DrukujLinieCisnien(*t, ed.ob, *m, trasy, wt, n, kanal));
            EXPECT_EQ(t->pageLayout().orientation(), orientacja) << n;
        }
    }
}

}  // namespace

namespace {

using namespace kelmor;

TEST(WydrukSchematu, CzescWidocznaPrzyPowiekszeniu) {
    const OknoSchematu plan{0, 1000, 0, 600};
    // Factor 1: the whole window, wherever the scroll bars are.
    EXPECT_EQ(OknoWydrukuSchematu(plan, 1, {500, 300}, {40, 40}), plan);
    // Factor 2 in a 500 x 300 view: 1 pixel a unit; scrolled to the
    // middle, the middle quarter of the plan (y grows upwards).
    EXPECT_EQ(OknoWydrukuSchematu(plan, 2, {500, 300}, {250, 150}),
              (OknoSchematu{250, 750, 150, 450}));
    // Factor 3 at the top left corner: the top left ninth.
    EXPECT_EQ(OknoWydrukuSchematu(plan, 3, {500, 300}, {0, 0}), (OknoSchematu{0, 333, 400, 600}));
}

}  // namespace
