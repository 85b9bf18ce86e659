// Pressure loss of one segment: friction factor, the exact and universal
// methods checked against the isothermal flow equation and against the
// real-gas momentum equation integrated here, slow segments, the simplified
// formulas by hand values and against the exact method, the velocity limits
// and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/Opory.h"
#include "engine/Strata.h"
#include "wspolne/RejestratorKomunikatow.h"

using namespace kelmor;

namespace {

constexpr double kPi = std::numbers::pi;

// Colebrook-White by fixed-point iteration on 1/sqrt(lambda).
double colebrook(double Re, double eps) {
    double x = 7;
    for (int i = 0; i < 200; ++i) x = -0.8686 * std::log(2.51 * x / Re + eps / 3.71);
    return 1 / (x * x);
}

double resztaColebrooka(double lambda, double Re, double eps) {
    return 1 / std::sqrt(lambda) + 0.8686 * std::log(2.51 / (Re * std::sqrt(lambda)) + eps / 3.71);
}

struct Odcinek {
    double p1, Q, D, L;
    bool wstecz;
};

WejscieOdcinka wejscie(const Odcinek& o) {
    WejscieOdcinka we;
    we.p1 = o.p1;
    we.Q = o.Q;
    we.D = o.D;
    we.L = o.L;
    we.k = 0.1;
    we.wstecz = o.wstecz;
    we.etykieta = "1 (A - B)";
    return we;
}

double strumienMasy(const WlasnosciGazu& g, double Q, double D) {
    return Q / (kPi * D * D / 4e6) * g.GestoscNormalna() / 3600;
}

// Steady isothermal flow of the real gas: d(p + G²/ρ) = -(λ/D) G²/(2ρ) dx,
// i.e. d(p + G w)/dζ = -+ G²/(2ρ(p)) with ζ = λ x / D, the density from the
// gas model at every pressure. Integrated by RK4 for the change of the
// momentum flux from the known end; p is recovered from the flux by a fixed
// point (the velocity term is small). Returns the pressure (kPa) at ζ.
double calkaPedu(const WlasnosciGazu& g, double p1, double G, double zeta, bool wstecz,
                 int N = 2000) {
    const double P1 = p1 * 1000;  // Pa
    const double G2 = G * G;
    const double m1 = G2 / g.stan(p1).Gestosc;
    // Pressure change d (Pa) for a change f of p + G²/ρ.
    auto dp = [&](double f, double d0) {
        double d = d0;
        for (int i = 0; i < 60; ++i) {
            const double dn = f - (G2 / g.stan((P1 + d) / 1000).Gestosc - m1);
            if (std::fabs(dn - d) <= 1e-13 * (std::fabs(d) + 1e-12)) return dn;
            d = dn;
        }
        return d;
    };
    const double zn = wstecz ? 1 : -1;
    auto pochodna = [&](double d) { return zn * G2 / (2 * g.stan((P1 + d) / 1000).Gestosc); };
    const double h = zeta / N;
    double f = 0, d = 0;
    for (int i = 0; i < N; ++i) {
        const double k1 = pochodna(d);
        const double d2 = dp(f + h / 2 * k1, d);
        const double k2 = pochodna(d2);
        const double d3 = dp(f + h / 2 * k2, d2);
        const double k3 = pochodna(d3);
        const double d4 = dp(f + h * k3, d3);
        const double k4 = pochodna(d4);
        f += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        d = dp(f, d4);
    }
    return (P1 + d) / 1000;
}

class Strata : public ::testing::Test {
  protected:
    Parametry par;
    WlasnosciGazu gaz{par};
};

}  // namespace

// ------------------------------------------------------------------ friction

TEST(Tarcie, ColebrookSpelniaRownanie) {
    for (double Re : {4000.0, 2e4, 1e5, 1e6, 1e7}) {
        for (double eps : {0.0, 1e-4, 0.001, 0.005}) {
            bool blad = true;
            const double l = wspolczynnikTarcia(Re, eps, blad);
            ASSERT_FALSE(blad);
            EXPECT_LT(std::fabs(resztaColebrooka(l, Re, eps)), 0.001) << Re << " " << eps;
            EXPECT_NEAR(l / colebrook(Re, eps), 1.0, 5e-4) << Re << " " << eps;
        }
    }
    // Moody chart: smooth pipe at Re 1e5 about 0.018.
    bool blad;
    EXPECT_NEAR(wspolczynnikTarcia(1e5, 0, blad), 0.018, 0.0005);
}

TEST(Tarcie, ZakresyLiczbyReynoldsa) {
    bool blad;
    EXPECT_EQ(wspolczynnikTarcia(5, 0.001, blad), 6.4);
    EXPECT_FALSE(blad);
    EXPECT_EQ(wspolczynnikTarcia(0, 0.001, blad), 6.4);
    // Re 1000: Colebrook at 4000 is about 0.04, the laminar 64/Re = 0.064 wins.
    EXPECT_DOUBLE_EQ(wspolczynnikTarcia(1000, 0.0, blad), 0.064);
    // Re 3000: Colebrook at 4000 (above 64/3000).
    EXPECT_DOUBLE_EQ(wspolczynnikTarcia(3000, 0.0, blad), lambdaColebrooka(4000, 0.0, blad));
    EXPECT_NEAR(wspolczynnikTarcia(3000, 0.0, blad), colebrook(4000, 0.0), 5e-5);
    // Re 2000: Colebrook at 4000 (about 0.040) is above 64/2000 = 0.032.
    EXPECT_NEAR(wspolczynnikTarcia(2000, 0.0, blad), colebrook(4000, 0.0), 5e-5);
}

TEST(Tarcie, BrakRozwiazania) {
    // A smooth pipe at Re 1e9 has its root below the bracket [0.007, 0.09];
    // the false-position step leaves the admissible range.
    bool blad = false;
    const double l = wspolczynnikTarcia(1e9, 0.0, blad);
    EXPECT_TRUE(blad);
    EXPECT_EQ(l, 0.01);
}

// ----------------------------------------------------------- common steps

TEST_F(Strata, BezPrzeplywu) {
    WejscieOdcinka we = wejscie({102, 0, 100, 500, false});
    const WynikOdcinka r = obliczOdcinek(we, par, gaz, nullptr);
    ASSERT_FALSE(r.blad);
    EXPECT_EQ(r.p2, 102);
    EXPECT_EQ(r.w1, 0);
    EXPECT_EQ(r.w2, 0);
    EXPECT_EQ(r.DeltaP, 0);
    EXPECT_EQ(r.Gestosc2, r.Gestosc1);
    // The resistance is the limit of DeltaP / Q² at vanishing flow: that of
    // a very small flow (Re below 10, where the friction factor is 6.4).
    const WynikOdcinka maly =
        obliczOdcinek(wejscie({102, 0.01, 100, 500, false}), par, gaz, nullptr);
    ASSERT_EQ(maly.lambda, 6.4);
    EXPECT_NEAR(r.R / maly.R, 1, 1e-5);
}

// A flow so small that its loss is lost in the rounding of the absolute
// pressure (the residue a balanced loop leaves on a member that carries
// nothing) keeps the resistance of vanishing flow under every method, so the
// loop balancing can still move it: neither zero nor rounding noise.
TEST_F(Strata, ZnikomyPrzeplywMaOporZerowegoPrzeplywu) {
    const double R0 = obliczOdcinek(wejscie({102, 0, 100, 500, false}), par, gaz, nullptr).R;
    ASSERT_GT(R0, 0);
    const std::pair<int, int> metody[] = {{0, -1}, {1, -1}, {2, 0}, {2, 7}};
    for (const auto& [metoda, wzor] : metody) {
        par.wzory.metoda = metoda;
        par.wzory.wzor = wzor;
        for (const double Q : {1e-4, 1e-8, 1e-13})
            for (const bool wstecz : {false, true}) {
                const WynikOdcinka r =
                    obliczOdcinek(wejscie({102, Q, 100, 500, wstecz}), par, gaz, nullptr);
                ASSERT_FALSE(r.blad);
                EXPECT_NEAR(r.R / R0, 1, 1e-9) << metoda << " " << wzor << " " << Q;
                EXPECT_LT(r.DeltaP, 1e-7);
            }
    }
}

TEST_F(Strata, ZerowaDlugoscBezOporow) {
    WejscieOdcinka we = wejscie({102, 50, 100, 0, false});
    const WynikOdcinka r = obliczOdcinek(we, par, gaz, nullptr);
    ASSERT_FALSE(r.blad);
    EXPECT_EQ(r.p2, 102);
    EXPECT_EQ(r.w2, r.w1);
    EXPECT_GT(r.w1, 0);
    EXPECT_EQ(r.R, 0);
    EXPECT_EQ(r.DeltaP, 0);
    EXPECT_EQ(r.gradient, 0);
}

TEST_F(Strata, PredkoscReynoldsIJednostkaStraty) {
    par.ustawJednostke(0);  // Pa
    WejscieOdcinka we = wejscie({400, 1000, 100, 1000, false});
    const WynikOdcinka r = obliczOdcinek(we, par, gaz, nullptr);
    ASSERT_FALSE(r.blad);
    const StanGazu s1 = gaz.stan(400);
    const double G = strumienMasy(gaz, 1000, 100);
    EXPECT_NEAR(r.w1, G / s1.Gestosc, 1e-12);
    EXPECT_NEAR(r.Re, G * 0.1 / s1.Lepkosc, 1e-6);
    EXPECT_NEAR(r.w2, G / gaz.stan(r.p2).Gestosc, 1e-9);
    EXPECT_NEAR(r.Gestosc1, s1.Gestosc, 1e-12);
    EXPECT_NEAR(r.DeltaP, (400 - r.p2) * 1000, 1e-6);  // Pa
    EXPECT_NEAR(r.R, r.DeltaP / 1e6, 1e-12);
    EXPECT_NEAR(r.gradient, (400 - r.p2) / 1000, 1e-12);  // kPa per metre
}

TEST_F(Strata, OporyMiejscoweWchodzaDoSumyZ) {
    ListaOporow lista;
    lista.wpisy[8].Ile = 2;  // blind tees 2 x 1.3
    lista.wpisy[20].Ile = 1;
    lista.wpisy[20].Par1 = 10;
    WejscieOdcinka we = wejscie({400, 1000, 100, 1000, false});
    WynikOdcinka bez = obliczOdcinek(we, par, gaz, nullptr);
    we.opory = &lista;
    const WynikOdcinka r = obliczOdcinek(we, par, gaz, nullptr);
    ASSERT_FALSE(r.blad);
    EXPECT_NEAR(r.SumaZ, 2.6, 1e-12);
    EXPECT_NEAR(lista.wpisy[8].Z, 1.3, 1e-12);
    EXPECT_LT(r.p2, bez.p2);
}

TEST_F(Strata, BladModeluGazu) {
    WejscieOdcinka we = wejscie({12500, 1000, 100, 1000, false});
    const WynikOdcinka r = obliczOdcinek(we, par, gaz, nullptr);
    EXPECT_TRUE(r.blad);
    EXPECT_EQ(r.tekst, "Ciśnienie bezwzględne gazu nie może przekraczać 12000 kPa.");
}

// ------------------------------------------------------------ exact method

class MetodaDokladna : public ::testing::TestWithParam<Odcinek> {
  protected:
    Parametry par;
    WlasnosciGazu gaz{par};
};

// One part: p2 solves (c²/w1²)(x² - 1)/x² - 2 ln x = ζ (forward, x = p1/p2)
// or (c²/w1²)(x² - 1) - 2 ln x = ζ (backward, x = p2/p1), c² = p1/ρ1.
TEST_P(MetodaDokladna, JednaCzescSpelniaRownanieIzotermiczne) {
    const Odcinek o = GetParam();
    const WynikOdcinka r = obliczOdcinek(wejscie(o), par, gaz, nullptr);
    ASSERT_FALSE(r.blad) << r.tekst;
    ASSERT_EQ(r.czesci, 1);
    const double G = strumienMasy(gaz, o.Q, o.D);
    const double w1 = G / gaz.stan(o.p1).Gestosc;
    EXPECT_NEAR(r.w1 / w1, 1, 1e-12);
    EXPECT_LT(std::fabs(resztaColebrooka(r.lambda, r.Re, 0.1 / o.D)), 0.001);
    const double zeta = r.lambda * o.L / (o.D / 1000);
    const double a = o.p1 * 1000 / gaz.stan(o.p1).Gestosc / (w1 * w1);
    const double x = o.wstecz ? r.p2 / o.p1 : o.p1 / r.p2;
    const double F = o.wstecz ? a * (x * x - 1) - 2 * std::log(x) - zeta
                              : a * (x * x - 1) / (x * x) - 2 * std::log(x) - zeta;
    EXPECT_LT(std::fabs(F), 1e-7 * zeta);
    EXPECT_EQ(o.wstecz, r.p2 > o.p1);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, MetodaDokladna,
                         ::testing::Values(Odcinek{102, 100, 100, 1000, false},  // 2 kPa gauge
                                           Odcinek{102, 100, 100, 1000, true},
                                           Odcinek{102, 60, 50, 1000, false},
                                           Odcinek{400, 1000, 100, 1000, true},
                                           Odcinek{6100, 20000, 200, 100, false},  // 6 MPa gauge
                                           Odcinek{6100, 20000, 200, 100, true}));

class MetodaDokladnaPodzial : public MetodaDokladna {};

// Several parts: the result follows the real-gas momentum equation to within
// the 0.1 % per part the division allows.
TEST_P(MetodaDokladnaPodzial, ZgodnaZCalkaRownania) {
    const Odcinek o = GetParam();
    const WynikOdcinka r = obliczOdcinek(wejscie(o), par, gaz, nullptr);
    ASSERT_FALSE(r.blad) << r.tekst;
    EXPECT_GT(r.czesci, 1);
    const double G = strumienMasy(gaz, o.Q, o.D);
    const double zeta = r.lambda * o.L / (o.D / 1000);
    const double p2 = calkaPedu(gaz, o.p1, G, zeta, o.wstecz);
    EXPECT_NEAR((r.p2 - p2) / (o.p1 - p2), 0, 3e-3) << r.p2 << " " << p2;
}

INSTANTIATE_TEST_SUITE_P(Przypadki, MetodaDokladnaPodzial,
                         ::testing::Values(Odcinek{102, 60, 50, 3000, false},
                                           Odcinek{400, 1000, 100, 5000, false},
                                           Odcinek{400, 1000, 100, 5000, true},
                                           Odcinek{6100, 50000, 300, 20000, false},
                                           Odcinek{6100, 50000, 300, 60000, true}));

// Both methods against the real-gas momentum equation, from 2 kPa gauge to
// 10 MPa, forward and backward: the loss within 1 %.
struct PrzypadekGazuRzeczywistego {
    double p1, Q, D, L;
};

class GazRzeczywisty : public ::testing::TestWithParam<PrzypadekGazuRzeczywistego> {
  protected:
    Parametry par;
    WlasnosciGazu gaz{par};
};

TEST_P(GazRzeczywisty, StrataZgodnaZCalkaRownaniaPedu) {
    const auto& c = GetParam();
    for (int metoda : {0, 1}) {
        for (bool wstecz : {false, true}) {
            par.wzory.metoda = metoda;
            const WynikOdcinka r =
                obliczOdcinek(wejscie({c.p1, c.Q, c.D, c.L, wstecz}), par, gaz, nullptr);
            ASSERT_FALSE(r.blad) << r.tekst;
            ASSERT_TRUE(r.linieWynikow.empty());
            const double G = strumienMasy(gaz, c.Q, c.D);
            const double p2 = calkaPedu(gaz, c.p1, G, r.lambda * c.L / (c.D / 1000), wstecz);
            const double odchylka = (r.p2 - c.p1) / (p2 - c.p1) - 1;
            EXPECT_LT(std::fabs(odchylka), 0.01)
                << "metoda " << metoda << (wstecz ? " wstecz" : " naprzód");
            std::printf(
                "p1 %6.0f kPa  metoda %d %-7s  strata %10.5g kPa  całka %10.5g kPa  %+.3f %%\n",
                c.p1, metoda, wstecz ? "wstecz" : "naprzód", std::fabs(r.p2 - c.p1),
                std::fabs(p2 - c.p1), 100 * odchylka);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OdNiskichDoWysokich, GazRzeczywisty,
                         ::testing::Values(PrzypadekGazuRzeczywistego{102, 100, 100, 1000},
                                           PrzypadekGazuRzeczywistego{500, 2000, 100, 200},
                                           PrzypadekGazuRzeczywistego{2000, 20000, 200, 1500},
                                           PrzypadekGazuRzeczywistego{6000, 100000, 300, 5000},
                                           PrzypadekGazuRzeczywistego{10000, 200000, 300, 4000}));

// Slow segments (PE 110, inner 90 mm, 200 m, 3 kPa gauge and 400 kPa gauge):
// the exact method agrees with the universal one and with the momentum
// equation down to 0.001 m/s, without any velocity message.
TEST_F(Strata, WolnyOdcinek) {
    for (double p1 : {103.0, 500.0}) {
        const double rho = gaz.stan(p1).Gestosc;
        for (double w : {0.001, 0.01, 0.04, 0.1, 1.0}) {
            const double A = kPi * 0.09 * 0.09 / 4;
            const double Q = w * rho * A * 3600 / gaz.GestoscNormalna();
            for (bool wstecz : {false, true}) {
                WejscieOdcinka we = wejscie({p1, Q, 90, 200, wstecz});
                par.wzory.metoda = 0;
                const WynikOdcinka d = obliczOdcinek(we, par, gaz, nullptr);
                par.wzory.metoda = 1;
                const WynikOdcinka u = obliczOdcinek(we, par, gaz, nullptr);
                ASSERT_FALSE(d.blad) << d.tekst;
                EXPECT_TRUE(d.linieWynikow.empty()) << w;
                EXPECT_TRUE(d.tekst.empty()) << d.tekst;
                const double G = strumienMasy(gaz, Q, 90);
                const double p2 = calkaPedu(gaz, p1, G, d.lambda * 200 / 0.09, wstecz);
                EXPECT_NEAR((d.p2 - p1) / (p2 - p1), 1, 0.01) << p1 << " " << w << " " << wstecz;
                EXPECT_NEAR((d.p2 - p1) / (u.p2 - p1), 1, 0.01) << p1 << " " << w << " " << wstecz;
            }
        }
    }
}

// 1 nm3/h at 3 kPa gauge and 2 nm3/h at 400 kPa gauge through the same pipe:
// the exact loss agrees with the universal one (a few tenths of a pascal).
TEST_F(Strata, MalePrzeplywyWRurzePE110) {
    for (auto [p1, Q] : {std::pair{103.0, 1.0}, std::pair{500.0, 2.0}}) {
        WejscieOdcinka we = wejscie({p1, Q, 90, 200, false});
        par.wzory.metoda = 0;
        const WynikOdcinka d = obliczOdcinek(we, par, gaz, nullptr);
        par.wzory.metoda = 1;
        const WynikOdcinka u = obliczOdcinek(we, par, gaz, nullptr);
        ASSERT_FALSE(d.blad);
        EXPECT_TRUE(d.linieWynikow.empty());
        EXPECT_NEAR(d.DeltaP / u.DeltaP, 1, 0.01);
        std::printf("p1 %.0f kPa, %.0f nm3/h: exact %.4f Pa, universal %.4f Pa\n", p1, Q,
                    d.DeltaP * 1000, u.DeltaP * 1000);
    }
}

// The exact method reports a high velocity only where the flow is near
// critical: never while the velocity stays below 0.6 c.
TEST_F(Strata, BezKomunikatuPredkosciPonizej06c) {
    const double c = gaz.PredkoscDzwieku();
    for (double p1 : {102.0, 400.0, 6000.0}) {
        const double rho = gaz.stan(p1).Gestosc;
        for (double w = 1e-3; w < 0.6 * c; w *= 1.7) {
            const double Q = w * rho * kPi * 0.01 / 4 * 3600 / gaz.GestoscNormalna();
            for (bool wstecz : {false, true}) {
                const WynikOdcinka r =
                    obliczOdcinek(wejscie({p1, Q, 100, 10, wstecz}), par, gaz, nullptr);
                if (r.w2 > 0.6 * c) continue;
                EXPECT_FALSE(r.blad) << r.tekst;
                for (const auto& l : r.linieWynikow)
                    EXPECT_FALSE(l.starts_with("Za duża prędkość w odcinku")) << p1 << " " << w;
            }
        }
    }
}

TEST_F(Strata, DlugiOdcinekPotrzebujeWiecejCzesci) {
    const WynikOdcinka krotki =
        obliczOdcinek(wejscie({102, 60, 50, 1000, false}), par, gaz, nullptr);
    const WynikOdcinka dlugi =
        obliczOdcinek(wejscie({102, 60, 50, 3000, false}), par, gaz, nullptr);
    ASSERT_FALSE(krotki.blad);
    ASSERT_FALSE(dlugi.blad);
    EXPECT_GT(dlugi.czesci, krotki.czesci);
}

TEST_F(Strata, KompresorNigdyNieDzieli) {
    WejscieOdcinka we = wejscie({6100, 50000, 300, 20000, false});
    we.Kompresor = 100;
    const WynikOdcinka r = obliczOdcinek(we, par, gaz, nullptr);
    ASSERT_FALSE(r.blad);
    EXPECT_EQ(r.czesci, 1);
}

TEST_F(Strata, PrzeplywBliskiKrytycznego) {
    // The flow cannot pass the segment: the end velocity is taken as
    // 0.81 c at the end of each part, which the end limit then reports.
    WejscieOdcinka we = wejscie({200, 1000, 50, 500, false});
    const WynikOdcinka r = obliczOdcinek(we, par, gaz, nullptr);
    ASSERT_FALSE(r.blad) << r.tekst;
    EXPECT_NEAR(r.w2 / (0.81 * gaz.PredkoscDzwieku()), 1, 2e-3);
    ASSERT_EQ(r.linieWynikow.size(), 1u);
    EXPECT_EQ(r.linieWynikow[0], "Za duża prędkość na końcu odcinka 1 (A - B)");
}

// --------------------------------------------------------- universal method

TEST_F(Strata, MetodaUniwersalnaBliskaDokladnejPrzyNiskimCisnieniu) {
    for (bool wstecz : {false, true}) {
        par.wzory.metoda = 0;
        const WynikOdcinka d =
            obliczOdcinek(wejscie({102, 100, 100, 1000, wstecz}), par, gaz, nullptr);
        par.wzory.metoda = 1;
        const WynikOdcinka u =
            obliczOdcinek(wejscie({102, 100, 100, 1000, wstecz}), par, gaz, nullptr);
        ASSERT_FALSE(u.blad);
        EXPECT_NEAR((u.p2 - 102) / (d.p2 - 102), 1, 1e-3);
        // w2 = w1 sqrt(c² / (c² -+ ζ w1²)), p2 = p1 w1 / w2, c² = p1/ρ1, by hand.
        const double c2 = 102e3 / gaz.stan(102).Gestosc, w1 = u.w1;
        const double zeta = u.lambda * 1000 / 0.1;
        const double w2 = w1 * std::sqrt(c2 / (c2 + (wstecz ? 1 : -1) * zeta * w1 * w1));
        EXPECT_NEAR(u.p2, 102 * w1 / w2, 1e-9);
    }
}

// ------------------------------------------------------- simplified formulas

TEST(WzoryUproszczone, WspolczynnikBielaLummerta) {
    EXPECT_NEAR(wspolczynnikBielaLummerta(0.62), 60.76, 1e-9);
    EXPECT_NEAR(wspolczynnikBielaLummerta(0.6), 59.0, 1e-9);
    EXPECT_NEAR(wspolczynnikBielaLummerta(0.4), 41.3, 1e-12);
    EXPECT_NEAR(wspolczynnikBielaLummerta(0.3), 41.3, 1e-12);
    EXPECT_NEAR(wspolczynnikBielaLummerta(1.0), 94.2, 1e-12);
    EXPECT_NEAR(wspolczynnikBielaLummerta(1.2), 94.2, 1e-12);
    EXPECT_NEAR(wspolczynnikBielaLummerta(0.975), 92.0, 1e-9);
}

TEST(WzoryUproszczone, TekstyListy) {
    const auto& t = tekstyWzorow();
    EXPECT_EQ(t[0], "Biel-Lummerta             ()");
    EXPECT_EQ(t[2], "Biel-Lummerta-niskie ciśn.()");
    EXPECT_EQ(t[6], "Renouarda-niskie ciśnienie()");
    EXPECT_EQ(t[12], "Krajowej Dyspozycji Gazu  ()");
    for (const auto& s : t) EXPECT_EQ(s.substr(s.size() - 2), "()");
}

struct PrzypadekWzoru {
    int wzor;
    double Q, L, Le;
    bool wstecz;
    double p2;  // by hand, kPa absolute
};

class WzorUproszczony : public ::testing::TestWithParam<PrzypadekWzoru> {
  protected:
    Parametry par;
    WlasnosciGazu gaz{par};
};

// p1 = 400 kPa, D = 100 mm, k = 0.1 mm, dGazu 0.6 (K = 59.0), T = 283.15 K,
// Z = 0.991024 at the known end; values worked out by hand from the formulas.
TEST_P(WzorUproszczony, WartoscRecznie) {
    const auto& c = GetParam();
    par.wzory.metoda = 2;
    par.wzory.wzor = c.wzor;
    WejscieOdcinka we = wejscie({400, c.Q, 100, c.L, c.wstecz});
    we.Le = c.Le;
    const WynikOdcinka r = obliczOdcinek(we, par, gaz, nullptr);
    ASSERT_FALSE(r.blad) << r.tekst;
    EXPECT_NEAR(r.p2, c.p2, 1e-6 * c.p2) << "wzór " << c.wzor + 1;
    EXPECT_NEAR(r.Gestosc2, gaz.stan(r.p2).Gestosc, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Trzynascie, WzorUproszczony,
    ::testing::Values(PrzypadekWzoru{0, 1000, 800, 200, false, 333.85730484744533},
                      PrzypadekWzoru{0, 1000, 800, 200, true, 456.6610340285232},
                      PrzypadekWzoru{1, 1000, 800, 200, false, 372.1774295790595},
                      PrzypadekWzoru{2, 1000, 800, 200, false, 294.00084879077923},
                      PrzypadekWzoru{3, 1000, 800, 200, false, 295.1581626647165},
                      PrzypadekWzoru{4, 1000, 800, 200, false, 380.77550025707956},
                      PrzypadekWzoru{6, 1000, 800, 200, false, 304.63207300773183},
                      PrzypadekWzoru{8, 1000, 800, 200, false, 373.6022299391871},
                      PrzypadekWzoru{9, 1000, 800, 200, false, 369.898409396987},
                      PrzypadekWzoru{11, 1000, 800, 200, false, 370.9781901533003},
                      PrzypadekWzoru{12, 1000, 800, 200, false, 370.6023751865703}));

// Formulas 6, 8 and 11 against their published forms, evaluated here in
// their own units: p1 = 400 kPa, D = 100 mm, k = 0.1 mm, forward.
TEST(WzoryUproszczone, OpublikowanePostaci) {
    Parametry par;
    WlasnosciGazu gaz{par};
    par.wzory.metoda = 2;
    const StanGazu s1 = gaz.stan(400);
    const double T = par.TcGazu + 273.15, De = par.dGazu;
    auto p2 = [&](int wzor, double Q, double L) {
        par.wzory.wzor = wzor;
        const WynikOdcinka r = obliczOdcinek(wejscie({400, Q, 100, L, false}), par, gaz, nullptr);
        EXPECT_FALSE(r.blad) << r.tekst;
        return r.p2;
    };
    // 6, Panhandle B in SI units: Q [m3/day at 273.15 K, 101.325 kPa] =
    // 1.002e-2 (Tb/pb)^1.02 ((p1² - p2²) [kPa²] / (Δ^0.961 T L[km] Z))^0.51
    // D[mm]^2.53, with the list's rounded exponents 1.96 and 4.96 and the
    // efficiency E = 0.92 of formula 5.
    {
        const double Qd = 1000 * 24.0;
        const double C = 0.92 * 1.002e-2 * std::pow(273.15 / 101.325, 1.02);
        const double roznica =
            std::pow(De, 0.961) * T * 1.0 * s1.Z * std::pow(Qd / C, 1.96) / std::pow(100.0, 4.96);
        EXPECT_NEAR(p2(5, 1000, 1000), std::sqrt(400.0 * 400 - roznica), 1e-9);
    }
    // 8, Renouard at low pressure: Darcy-Weisbach with λ = 0.172 Re^-0.18,
    // velocity and density of the normal state, ν = μ/ρ1.
    {
        const double d = 0.1, q = 100 / 3600.0, w = q / (kPi * d * d / 4);
        const double nu = s1.Lepkosc / s1.Gestosc;
        const double lambda = 0.172 * std::pow(w * d / nu, -0.18);
        const double dp = lambda * 100 / d * gaz.GestoscNormalna() * w * w / 2;  // Pa
        EXPECT_NEAR(p2(7, 100, 100), 400 - dp / 1000, 1e-9);
    }
    // 11, Walden: p1² - p2² = 16 λ l ρn pn T Z q² / (π² d⁵ Tn) in Pa² with
    // λ = 0.0663 (k/D)^0.1858.
    {
        const double d = 0.1, q = 1000 / 3600.0;
        const double lambda = 0.0663 * std::pow(0.1 / 100, 0.1858);
        const double roznica = 16 * lambda * 1000 * gaz.GestoscNormalna() * 101325 * T * s1.Z * q *
                               q / (kPi * kPi * std::pow(d, 5) * 273.15);
        EXPECT_NEAR(p2(10, 1000, 1000), std::sqrt(400e3 * 400e3 - roznica) / 1000, 1e-9);
    }
}

// Every formula against the exact method on a low-pressure case (2.5 kPa
// gauge, 50 nm3/h, inner 100 mm, 500 m) and a medium-pressure one (400 kPa
// gauge, 300 nm3/h, 100 mm, 1 km; the low-pressure formulas 3, 4, 7 and 8
// left out): the loss within a factor 2.5 of the exact loss.
TEST(WzoryUproszczone, StrataBliskaMetodyDokladnej) {
    struct Przypadek {
        double p1, Q, L;
        bool niskie;
    };
    for (const Przypadek& c : {Przypadek{102.5, 50, 500, true}, Przypadek{500, 300, 1000, false}}) {
        Parametry par;
        WlasnosciGazu gaz{par};
        const WejscieOdcinka we = wejscie({c.p1, c.Q, 100, c.L, false});
        par.wzory.metoda = 0;
        const WynikOdcinka d = obliczOdcinek(we, par, gaz, nullptr);
        ASSERT_FALSE(d.blad);
        par.wzory.metoda = 2;
        for (int wzor = 0; wzor < 13; ++wzor) {
            par.wzory.wzor = wzor;
            const WynikOdcinka r = obliczOdcinek(we, par, gaz, nullptr);
            ASSERT_FALSE(r.blad) << "wzór " << wzor + 1 << " " << r.tekst;
            const double stosunek = (c.p1 - r.p2) / (c.p1 - d.p2);
            std::printf("p1 %5.1f kPa  wzór %2d  strata / dokładna %.3f\n", c.p1, wzor + 1,
                        stosunek);
            const bool niskiego = wzor == 2 || wzor == 3 || wzor == 6 || wzor == 7;
            if (!c.niskie && niskiego) continue;
            // Panhandle B (6) is fitted to transmission lines (Re 4e6 to 4e7);
            // at Re 1.3e4 of the low-pressure case its loss is 0.39 of the exact.
            const double granica = (wzor == 5 && c.niskie) ? 3.0 : 2.5;
            EXPECT_GT(stosunek, 1 / granica) << "wzór " << wzor + 1;
            EXPECT_LT(stosunek, 2.5) << "wzór " << wzor + 1;
        }
    }
}

TEST_F(Strata, BrakWybranegoWzoru) {
    par.wzory.metoda = 2;
    par.wzory.wzor = -1;
    RejestratorKomunikatow kanal;
    const WynikOdcinka r = obliczOdcinek(wejscie({400, 1000, 100, 1000, false}), par, gaz, &kanal);
    EXPECT_TRUE(r.blad);
    EXPECT_EQ(r.tekst, "Nie wybrano wzoru na zakładce \"Wzory uproszczone\"");
    ASSERT_EQ(kanal.wpisy.size(), 1u);
    EXPECT_EQ(kanal.wpisy[0].tekst,
              "Proszę zaznaczyć odpowiedni wzór na zakładce \"Wzory uproszczone\"");
}

TEST_F(Strata, ZbytDuzaStrataWzoru) {
    par.wzory.metoda = 2;
    const std::string tekst =
        "Wzór uproszczony wykazał zbyt dużą stratę ciśnienia. Proszę zmienić wzór.";
    par.wzory.wzor = 0;  // negative under the square root
    WynikOdcinka r = obliczOdcinek(wejscie({400, 5000, 100, 1000, false}), par, gaz, nullptr);
    EXPECT_TRUE(r.blad);
    EXPECT_EQ(r.tekst, tekst);
    par.wzory.wzor = 2;  // linear formula below 99 kPa
    r = obliczOdcinek(wejscie({102, 200, 50, 1000, false}), par, gaz, nullptr);
    EXPECT_TRUE(r.blad);
    EXPECT_EQ(r.tekst, tekst);
}

// ------------------------------------------------------------ velocity limits

TEST_F(Strata, GranicaPredkosciNaPoczatku) {
    // w1 about 233 m/s > 0.6 c.
    WejscieOdcinka we = wejscie({102, 1600, 50, 10, false});
    WynikOdcinka r = obliczOdcinek(we, par, gaz, nullptr);
    ASSERT_GT(r.w1, 0.6 * gaz.PredkoscDzwieku());
    EXPECT_TRUE(r.blad);
    EXPECT_EQ(r.tekst, "Za duża prędkość na początku odcinka 1 (A - B)\n\rw=" +
                           std::to_string(static_cast<long>(std::lround(r.w1))) + " m/s.");
    // Not while a diameter is selected, nor in the first 6 passes with loops.
    we.doborSrednicy = true;
    EXPECT_FALSE(obliczOdcinek(we, par, gaz, nullptr).blad);
    we.doborSrednicy = false;
    we.zOczkami = true;
    we.przebieg = 6;
    EXPECT_FALSE(
        obliczOdcinek(we, par, gaz, nullptr).tekst.starts_with("Za duża prędkość na początku"));
    we.przebieg = 7;
    EXPECT_TRUE(
        obliczOdcinek(we, par, gaz, nullptr).tekst.starts_with("Za duża prędkość na początku"));
}

TEST_F(Strata, GranicaPredkosciNaKoncu) {
    // w1 about 200 m/s (< 0.6 c), the end velocity exceeds 0.8 c.
    WejscieOdcinka we = wejscie({102, 1300, 50, 20, false});
    WynikOdcinka r = obliczOdcinek(we, par, gaz, nullptr);
    ASSERT_FALSE(r.blad) << r.tekst;
    ASSERT_GT(r.w2, 0.8 * gaz.PredkoscDzwieku());
    ASSERT_EQ(r.linieWynikow.size(), 1u);
    EXPECT_EQ(r.linieWynikow[0], "Za duża prędkość na końcu odcinka 1 (A - B)");
    // With loops: no line; from the 11th pass on a failure.
    we.zOczkami = true;
    we.przebieg = 10;
    r = obliczOdcinek(we, par, gaz, nullptr);
    EXPECT_FALSE(r.blad);
    EXPECT_TRUE(r.linieWynikow.empty());
    we.przebieg = 11;
    r = obliczOdcinek(we, par, gaz, nullptr);
    EXPECT_TRUE(r.blad);
    EXPECT_TRUE(r.tekst.starts_with("Za duża prędkość na końcu odcinka 1 (A - B)\n\rw="));
    EXPECT_TRUE(r.tekst.ends_with(" m/s."));
    // Never while a diameter is selected.
    we.doborSrednicy = true;
    r = obliczOdcinek(we, par, gaz, nullptr);
    EXPECT_FALSE(r.blad);
    EXPECT_TRUE(r.linieWynikow.empty());
}
