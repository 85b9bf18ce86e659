// Random connected networks (a random tree plus extra edges, one or two
// sources, rows in random directions and random order, explicit nodal
// demands and elevations): every one is repaired and calculated, every node
// balances, every node has one pressure, and the same network written in
// another order with part of its rows reversed gives the same pressures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <set>

#include "engine/Model.h"
#include "engine/Obliczenia.h"
#include "engine/SiecTestowa.h"
#include "model/Liczby.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace kelmor {
namespace {

using test::Odc;
using test::Zrodlo;

struct SiecLosowa {
    std::vector<Odc> odcinki;
    // The same network written differently: the rows in another order and
    // part of them in the other direction.
    std::vector<Odc> inne;
    std::vector<Zrodlo> zrodla;
    std::map<std::string, double> pobory;  // demand of every node, by name
    Wzory wzory;                           // the pressure-loss method
};

// A row joining the nodes a and b (written from a to b or the other way).
struct Krawedz {
    int a = 0, b = 0;
    double L = 0;
};

SiecLosowa losuj(uint32_t ziarno, int liczbaZrodel) {
    std::mt19937 g(ziarno);
    auto los = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    SiecLosowa s;
    const int n = los(4, 24) + liczbaZrodel;
    std::vector<std::string> nazwy;
    for (int i = 0; i < liczbaZrodel; ++i) nazwy.push_back("Z" + std::to_string(i + 1));
    for (int i = liczbaZrodel; i < n; ++i) nazwy.push_back("W" + std::to_string(i));
    std::shuffle(nazwy.begin(), nazwy.end(), g);
    // Edges: a random tree, then a few extra edges between distinct pairs.
    std::set<std::pair<int, int>> krawedzie;
    std::vector<Krawedz> lista;
    auto dodaj = [&](int a, int b) {
        if (a == b || krawedzie.count({std::min(a, b), std::max(a, b)})) return;
        krawedzie.insert({std::min(a, b), std::max(a, b)});
        lista.push_back({a, b, double(los(50, 400))});
    };
    for (int i = 1; i < n; ++i) dodaj(i, los(0, i - 1));
    const int dodatkowe = los(0, 5);
    for (int i = 0; i < dodatkowe; ++i) dodaj(los(0, n - 1), los(0, n - 1));
    std::shuffle(lista.begin(), lista.end(), g);

    // First writing: the rows in random directions. Second writing: the rows
    // in another random order, a random part of them the other way round.
    std::vector<bool> odwr1(lista.size()), odwr2(lista.size());
    for (std::size_t i = 0; i < lista.size(); ++i) {
        odwr1[i] = los(0, 1);
        odwr2[i] = los(0, 2) == 0 ? !odwr1[i] : odwr1[i];
    }
    std::vector<std::size_t> kolejnosc2(lista.size());
    for (std::size_t i = 0; i < lista.size(); ++i) kolejnosc2[i] = i;
    std::shuffle(kolejnosc2.begin(), kolejnosc2.end(), g);
    auto koniec = [&](std::size_t i, bool odwr) { return odwr ? lista[i].a : lista[i].b; };

    // The table keeps a node's demand and elevation on the rows ending at
    // it: a node gets them only where a row ends at it in both writings
    // (sources: their elevation from the sources table, no demand).
    std::set<int> konce1, konce2;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        konce1.insert(koniec(i, odwr1[i]));
        konce2.insert(koniec(i, odwr2[i]));
    }
    std::vector<double> pobor(n, 0), rzedna(n, 0);
    for (int v = 0; v < n; ++v) {
        const bool zrodlo = nazwy[v][0] == 'Z';
        const bool oboje = konce1.count(v) && konce2.count(v);
        if (zrodlo || oboje) rzedna[v] = los(0, 40);
        if (!zrodlo) s.pobory[nazwy[v]] = oboje ? los(1, 20) : 0;
        if (!zrodlo) pobor[v] = s.pobory[nazwy[v]];
    }
    for (int i = 0; i < liczbaZrodel; ++i) {
        const std::string z = "Z" + std::to_string(i + 1);
        const int v = int(std::find(nazwy.begin(), nazwy.end(), z) - nazwy.begin());
        s.zrodla.push_back({.nazwa = z, .p = 100000, .rzedna = rzedna[v]});
    }
    auto wiersz = [&](std::size_t i, bool odwr) {
        const int a = odwr ? lista[i].b : lista[i].a;
        const int b = odwr ? lista[i].a : lista[i].b;
        return Odc{.nr = int(i) + 1,
                   .S = nazwy[a],
                   .E = nazwy[b],
                   .Dn = "150",
                   .L = lista[i].L,
                   .qWez = pobor[b],
                   .rzedna = rzedna[b]};
    };
    for (std::size_t i = 0; i < lista.size(); ++i) s.odcinki.push_back(wiersz(i, odwr1[i]));
    for (std::size_t i : kolejnosc2) s.inne.push_back(wiersz(i, odwr2[i]));
    return s;
}

struct Wynik {
    bool ok = false;
    std::string tekst;
    std::map<std::string, double> cisnienia;  // Pa gauge, by node name
};

// Analysis and calculation; checks the balance of every node and that every
// node shows one pressure.
Wynik licz(const SiecLosowa& s, const std::vector<Odc>& odcinki) {
    Obiekt ob;
    RejestratorKomunikatow k;
    test::ustawSiec(ob, odcinki, s.zrodla);
    ob.parametry.ustawJednostke(0);  // Pa
    ob.parametry.wzory = s.wzory;
    Wynik r;
    if (!test::przygotuj(ob, k)) {
        r.tekst = "analiza: " + ob.LaRaport2;
        for (const auto& l : ob.ListBoxAnalizaDanych) r.tekst += " | " + l;
        return r;
    }
    const WynikObliczen w = obliczenia(ob, k, {.trybWsadowy = true});
    if (w.stan != WynikObliczen::Stan::Koniec) {
        r.tekst = ob.LaRaport1 + " " + ob.LaRaport2;
        return r;
    }
    r.ok = true;
    // Balance: inflow - outflow = demand at every node but the sources.
    const ModelSieci& m = *modelSieci(ob);
    std::map<std::string, double> bilans;
    dlaKazdegoOdcinka(m, [&](const dzialka& d) {
        bilans[d.WezelPocz->Nazwa] -= d.Q;
        bilans[d.WezelKonc->Nazwa] += d.Q;
    });
    for (const auto& [wezel, b] : bilans) {
        auto it = s.pobory.find(wezel);
        if (it == s.pobory.end()) continue;  // a source
        EXPECT_NEAR(b, it->second, 1e-6) << wezel;
    }
    // One pressure per node. Every loop closes within 1 Pa, so two records
    // of a node closing two loops differ by at most 2 Pa.
    for (int i = 1; i <= ob.liczbaOdcinkow; ++i) {
        for (auto [kw, kp] :
             {std::pair{kol::WezelPocz, kol::Ppocz}, {kol::WezelKonc, kol::Pkonc}}) {
            const std::string n = ob.Grid.tekst(kw, i);
            const double p = naLiczbe(ob.Grid.tekst(kp, i)).value_or(NAN);
            auto [it, nowy] = r.cisnienia.emplace(n, p);
            if (!nowy) {
                EXPECT_NEAR(p, it->second, 2.0) << n;
            }
        }
    }
    // Every source keeps its pressure (the cells are corrected for terrain
    // to the first source's elevation, the computed pressure is not).
    const Wyniki* wyniki = ob.wyniki();
    EXPECT_NE(wyniki, nullptr);
    if (wyniki)
        for (const Zrodlo& z : s.zrodla) {
            const int i = wyniki->indeksWezla(z.nazwa);
            if (i >= 0) {
                EXPECT_NEAR(wyniki->wezly[i].Cisnienie, 100000, 1.0) << z.nazwa;
            }
        }
    return r;
}

// One random network calculated in both writings; false when the first
// writing does not calculate. Keeps the largest pressure difference between
// the two writings.
bool sprawdzZiarno(uint32_t ziarno, int zrodla, Wzory wzory, double& maksRoznica) {
    SiecLosowa s = losuj(ziarno * 7919 + zrodla, zrodla);
    s.wzory = wzory;
    const Wynik a = licz(s, s.odcinki);
    if (!a.ok) {
        ADD_FAILURE() << "ziarno " << ziarno << ": " << a.tekst;
        return false;
    }
    // The same network in another order, part of the rows reversed.
    const Wynik b = licz(s, s.inne);
    EXPECT_TRUE(b.ok) << "ziarno " << ziarno << ": " << b.tekst;
    if (!b.ok) return true;
    // Each calculation stops once every loop (and every path between two
    // sources) closes within 1 Pa, so each is within about 1 Pa of the
    // balanced network and the two may differ by up to twice that.
    for (const auto& [n, p] : a.cisnienia) {
        EXPECT_TRUE(b.cisnienia.count(n)) << n;
        if (!b.cisnienia.count(n)) continue;
        EXPECT_NEAR(b.cisnienia.at(n), p, 2.0) << "ziarno " << ziarno << " węzeł " << n;
        maksRoznica = std::max(maksRoznica, std::fabs(b.cisnienia.at(n) - p));
    }
    return true;
}

class SiecLosowaTest : public ::testing::TestWithParam<int> {};

TEST_P(SiecLosowaTest, KazdaSiecSpojnaLiczySieNiezaleznieOdKolejnosci) {
    const int zrodla = GetParam();
    int nieudane = 0;
    double maksRoznica = 0;
    for (uint32_t ziarno = 1; ziarno <= 150; ++ziarno)
        if (!sprawdzZiarno(ziarno, zrodla, {}, maksRoznica)) ++nieudane;
    EXPECT_EQ(nieudane, 0);
    std::printf("largest difference between the two writings: %.2f Pa\n", maksRoznica);
}

INSTANTIATE_TEST_SUITE_P(JednoIDwaZrodla, SiecLosowaTest, ::testing::Values(1, 2));

// Networks of a larger seed range that did not close: a loop member balanced
// to a residue of zero flow (1e-12 nm3/h) whose loss vanished in the rounding
// of the pressure took no resistance, and the balancing stood still pass
// after pass.
TEST(SiecLosowa, ZnikomyPrzeplywWOczku) {
    struct Przypadek {
        uint32_t ziarno;
        int zrodla;
        Wzory wzory;
    };
    const Przypadek przypadki[] = {
        {1052, 2, {.metoda = 0}},             // exact method, the second writing
        {2760, 2, {.metoda = 0}},             // exact method
        {1903, 1, {.metoda = 1}},             // universal method
        {2911, 1, {.metoda = 1}},             // universal method
        {1121, 2, {.metoda = 2, .wzor = 0}},  // Biel-Lummert formula
        {813, 2, {.metoda = 2, .wzor = 7}},   // Renouard formula, the second writing
    };
    for (const Przypadek& c : przypadki) {
        double maksRoznica = 0;
        EXPECT_TRUE(sprawdzZiarno(c.ziarno, c.zrodla, c.wzory, maksRoznica))
            << "ziarno " << c.ziarno << " źródła " << c.zrodla;
    }
}

// The two networks that failed before: a ring between two stations written
// all the way round, and one source with rows A->B, B->Z, Z->A.
TEST(SiecLosowa, PierscienPrzezStacjeIOdwrotnyTrojkat) {
    SiecLosowa pierscien;
    pierscien.zrodla = {{.nazwa = "Z1", .p = 100000}, {.nazwa = "Z2", .p = 100000}};
    pierscien.pobory = {{"A", 10}, {"B", 20}};
    pierscien.odcinki = {{.nr = 1, .S = "Z1", .E = "A", .Dn = "150", .qWez = 10},
                         {.nr = 2, .S = "A", .E = "Z2", .Dn = "150"},
                         {.nr = 3, .S = "Z2", .E = "B", .Dn = "150", .qWez = 20},
                         {.nr = 4, .S = "B", .E = "Z1", .Dn = "150"}};
    EXPECT_TRUE(licz(pierscien, pierscien.odcinki).ok);

    SiecLosowa trojkat;
    trojkat.zrodla = {{.nazwa = "Z", .p = 100000}};
    trojkat.pobory = {{"A", 5}, {"B", 7}};
    trojkat.odcinki = {{.nr = 1, .S = "A", .E = "B", .Dn = "150", .qWez = 7},
                       {.nr = 2, .S = "B", .E = "Z", .Dn = "150"},
                       {.nr = 3, .S = "Z", .E = "A", .Dn = "150", .qWez = 5}};
    const Wynik a = licz(trojkat, trojkat.odcinki);
    ASSERT_TRUE(a.ok) << a.tekst;
    // Written Z->A, A->B, B->Z the same pressures come out.
    const std::vector<Odc> poKolei = {trojkat.odcinki[2], trojkat.odcinki[0], trojkat.odcinki[1]};
    const Wynik b = licz(trojkat, poKolei);
    ASSERT_TRUE(b.ok) << b.tekst;
    for (const auto& [n, p] : a.cisnienia) EXPECT_NEAR(b.cisnienia.at(n), p, 1.0) << n;
}

}  // namespace
}  // namespace kelmor
