// Random connected networks (a random tree plus extra edges, one or two
// sources, rows in random directions and random order, explicit nodal
// demands): every one is repaired and calculated, every node balances, every
// node has one pressure, and the same rows in another order give the same
// pressures.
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
    std::vector<Zrodlo> zrodla;
    std::map<std::string, double> pobory;  // demand of every node, by name
};

SiecLosowa losuj(uint32_t ziarno, int liczbaZrodel) {
    std::mt19937 g(ziarno);
    auto los = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    SiecLosowa s;
    const int n = los(4, 24) + liczbaZrodel;
    std::vector<std::string> nazwy;
    for (int i = 0; i < liczbaZrodel; ++i) {
        nazwy.push_back("Z" + std::to_string(i + 1));
        s.zrodla.push_back({.nazwa = nazwy.back(), .p = 100000});
    }
    for (int i = liczbaZrodel; i < n; ++i) nazwy.push_back("W" + std::to_string(i));
    std::shuffle(nazwy.begin(), nazwy.end(), g);
    // Edges: a random tree, then a few extra edges between distinct pairs.
    std::set<std::pair<int, int>> krawedzie;
    std::vector<std::pair<int, int>> lista;
    auto dodaj = [&](int a, int b) {
        if (a == b || krawedzie.count({std::min(a, b), std::max(a, b)})) return;
        krawedzie.insert({std::min(a, b), std::max(a, b)});
        lista.push_back({a, b});
    };
    for (int i = 1; i < n; ++i) dodaj(i, los(0, i - 1));
    const int dodatkowe = los(0, 5);
    for (int i = 0; i < dodatkowe; ++i) dodaj(los(0, n - 1), los(0, n - 1));
    for (const std::string& w : nazwy)
        if (w[0] == 'W') s.pobory[w] = los(1, 20);
    std::shuffle(lista.begin(), lista.end(), g);
    int nr = 1;
    for (auto [a, b] : lista) {
        if (los(0, 1)) std::swap(a, b);
        Odc o{.nr = nr++, .S = nazwy[a], .E = nazwy[b], .Dn = "150", .L = double(los(50, 400))};
        s.odcinki.push_back(o);
    }
    // A node's demand goes with every row ending at it; a node no row ends
    // at has no demand in this table.
    std::set<std::string> konce;
    for (Odc& o : s.odcinki) {
        konce.insert(o.E);
        if (s.pobory.count(o.E)) o.qWez = s.pobory[o.E];
    }
    for (auto& [w, q] : s.pobory)
        if (!konce.count(w)) q = 0;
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
    for (const Zrodlo& z : s.zrodla)
        if (r.cisnienia.count(z.nazwa)) {
            EXPECT_NEAR(r.cisnienia[z.nazwa], 100000, 1.0);
        }
    return r;
}

class SiecLosowaTest : public ::testing::TestWithParam<int> {};

TEST_P(SiecLosowaTest, KazdaSiecSpojnaLiczySieNiezaleznieOdKolejnosci) {
    const int zrodla = GetParam();
    int nieudane = 0;
    double maksRoznica = 0;
    for (uint32_t ziarno = 1; ziarno <= 150; ++ziarno) {
        const SiecLosowa s = losuj(ziarno * 7919 + zrodla, zrodla);
        const Wynik a = licz(s, s.odcinki);
        if (!a.ok) {
            ++nieudane;
            ADD_FAILURE() << "ziarno " << ziarno << ": " << a.tekst;
            continue;
        }
        // The same rows in another order.
        std::vector<Odc> inne = s.odcinki;
        std::mt19937 g(ziarno);
        std::shuffle(inne.begin(), inne.end(), g);
        const Wynik b = licz(s, inne);
        ASSERT_TRUE(b.ok) << "ziarno " << ziarno << ": " << b.tekst;
        for (const auto& [n, p] : a.cisnienia) {
            ASSERT_TRUE(b.cisnienia.count(n)) << n;
            EXPECT_NEAR(b.cisnienia.at(n), p, 2.0) << "ziarno " << ziarno << " węzeł " << n;
            maksRoznica = std::max(maksRoznica, std::fabs(b.cisnienia.at(n) - p));
        }
    }
    EXPECT_EQ(nieudane, 0);
    std::printf("largest difference between the two orders: %.2f Pa\n", maksRoznica);
}

INSTANTIATE_TEST_SUITE_P(JednoIDwaZrodla, SiecLosowaTest, ::testing::Values(1, 2));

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
