#include "engine/Strata.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Opory.h"
#include "engine/Stale.h"
#include "model/Liczby.h"
#include "model/StanNormalny.h"
#include "model/Tekst.h"

namespace kelmor {

// ---------------------------------------------------------------- friction

double lambdaColebrooka(double Re, double eps, bool& blad) {
    blad = false;
    const double re = Re >= 4000 ? Re : 4000.0;
    auto F = [&](double l) {
        return 1.0 / std::sqrt(l) + 0.8686 * std::log(2.51 / (re * std::sqrt(l)) + eps / 3.71);
    };
    double a = eps < 0.001 ? 0.007 : 0.01;
    double b = 0.09;
    double fa = F(a), fb = F(b);
    for (int krok = 0; krok < 1000; ++krok) {
        if (fa == fb) break;
        const double l = (b * fa - a * fb) / (fa - fb);
        if (!(l > 0) || !std::isfinite(l)) break;
        const double f = F(l);
        if (!std::isfinite(f)) break;
        if (std::fabs(f) < 0.001) return l;
        // Replace the bracket end whose value has the same sign.
        if ((f > 0) == (fa > 0)) {
            a = l;
            fa = f;
        } else {
            b = l;
            fb = f;
        }
    }
    blad = true;
    return 0.01;
}

double wspolczynnikTarcia(double Re, double eps, bool& blad) {
    blad = false;
    if (Re < 10) return 6.4;
    double l = lambdaColebrooka(Re, eps, blad);
    if (blad) return l;
    if (Re < 2300) l = std::max(l, 64.0 / Re);
    return l;
}

// ------------------------------------------------------- simplified formulas

double wspolczynnikBielaLummerta(double d) {
    static const double K[] = {41.3, 45.7, 50.1, 54.6, 59.0, 63.4, 67.8,
                               72.2, 76.7, 81.1, 85.4, 89.8, 94.2};
    if (d <= 0.4) return K[0];
    if (d >= 1.0) return K[12];
    const double pos = (d - 0.4) / 0.05;
    int i = static_cast<int>(std::floor(pos));
    i = std::clamp(i, 0, 11);
    return K[i] + (K[i + 1] - K[i]) * (pos - i);
}

const std::array<std::string, 13>& tekstyWzorow() {
    static const std::array<std::string, 13> teksty = [] {
        const char* nazwy[13] = {"Biel-Lummerta",
                                 "Biel-Lummerta",
                                 "Biel-Lummerta-niskie ciśn.",
                                 "Biel-Lummerta-niskie ciśn.",
                                 "Panhandla",
                                 "Panhandla",
                                 "Renouarda-niskie ciśnienie",
                                 "Renouarda-niskie ciśnienie",
                                 "Renouarda",
                                 "Waldena 1",
                                 "Waldena 2",
                                 "Weymoutha",
                                 "Krajowej Dyspozycji Gazu"};
        std::array<std::string, 13> t;
        for (int i = 0; i < 13; ++i) {
            std::string s = nazwy[i];
            for (std::size_t n = liczbaZnakow(s); n < 26; ++n) s += ' ';
            t[i] = s + "()";
        }
        return t;
    }();
    return teksty;
}

namespace {

constexpr double kPi = std::numbers::pi;
// A loss below this fraction of the absolute pressure at the known end is
// within the rounding of the pressures (relative error above 1e-7).
constexpr double kStrataZaokraglenia = 1e-9;

struct Kontekst {
    const WejscieOdcinka& we;
    const Parametry& par;
    const WlasnosciGazu& gaz;
    KanalKomunikatow* kanal;
    WynikOdcinka& r;
    double c;  // PredkoscDzwieku
    double G;  // mass flux, kg/(m2 s)
};

enum class Rozwiazanie { Zwykle, Krytyczne, BrakZbieznosci };

// Velocity at the other end of one part of loss ζ, from the isothermal flow
// equation with c² = p/ρ of the real gas at the part's known end, where the
// velocity is w (a = c²/w², x = velocity ratio):
//   forward  a (x² - 1) / x² - 2 ln x = ζ, other end at x w;
//   backward a (x² - 1)      - 2 ln x = ζ, other end at w / x.
// Solved for y = x - 1, with log1p, by Newton's method kept inside a bracket:
// on slow parts a is 1e8 and more and y 1e-9 and less, where the equation in
// x cannot be evaluated to the precision the root needs. The iteration stops
// when the residual is small against the size of the terms.
double predkoscKonca(double c2, double w, double zeta, bool wstecz, double krytyczna,
                     Rozwiazanie& stan) {
    stan = Rozwiazanie::Zwykle;
    const double a = c2 / (w * w);
    // Left side of the equation and its derivative in y.
    auto F = [&](double y) {
        const double x = 1.0 + y;
        return wstecz ? a * y * (2.0 + y) - 2.0 * std::log1p(y)
                      : a * y * (2.0 + y) / (x * x) - 2.0 * std::log1p(y);
    };
    auto dF = [&](double y) {
        const double x = 1.0 + y;
        return wstecz ? 2.0 * a * x - 2.0 / x : 2.0 * a / (x * x * x) - 2.0 / x;
    };
    double lo = 0, hi = 0, y = 0;
    if (!wstecz) {
        // Near critical: the equation has no subsonic root (the left side
        // peaks at x = sqrt(a), where the end velocity reaches c).
        if (F(0.1) <= 0) {
            stan = Rozwiazanie::Krytyczne;
            return krytyczna;
        }
        hi = std::sqrt(a) - 1.0;
        if (zeta >= F(hi)) {
            stan = Rozwiazanie::Krytyczne;
            return krytyczna;
        }
        // Without the logarithm x = 1 / sqrt(1 - ζ/a): a lower bound of the root.
        y = std::min(std::expm1(-0.5 * std::log1p(-std::min(zeta / a, 0.5))), 0.5 * hi);
    } else {
        // Without the logarithm x = sqrt(1 + ζ/a), again below the root.
        y = std::expm1(0.5 * std::log1p(zeta / a));
        hi = std::max(y, 1e-300);
        for (int i = 0; F(hi) < zeta && i < 3000; ++i) hi *= 2;
    }
    if (!std::isfinite(y) || !std::isfinite(hi)) {
        stan = Rozwiazanie::BrakZbieznosci;
        return krytyczna;
    }
    y = std::clamp(y, lo, hi);
    for (int krok = 0; krok < 200; ++krok) {
        const double f = F(y) - zeta;
        // Converged when the residual is a rounding error of the terms.
        const double skala = zeta + 2.0 * std::log1p(y);
        if (std::fabs(f) <= 1e-13 * skala) break;
        (f < 0 ? lo : hi) = y;
        double yn = y - f / dF(y);
        if (!(yn > lo && yn < hi)) yn = 0.5 * (lo + hi);
        if (std::fabs(yn - y) <= 1e-15 * y || hi - lo <= 1e-15 * hi) {
            y = yn;
            break;
        }
        y = yn;
        if (krok == 199) {
            stan = Rozwiazanie::BrakZbieznosci;
            return krytyczna;
        }
    }
    return wstecz ? w / (1.0 + y) : w * (1.0 + y);
}

bool blad(WynikOdcinka& r, std::string tekst) {
    r.blad = true;
    r.tekst = std::move(tekst);
    return false;
}

// Exact method: the segment in n equal parts, the gas state at every part end.
bool metodaDokladna(const Kontekst& k, double zeta) {
    WynikOdcinka& r = k.r;
    const bool dzielic = k.we.Kompresor == 0;
    bool zgloszono = false;
    for (int n = 1;; ++n) {
        double p = k.we.p1, w = r.w1, rho = r.Gestosc1;
        bool dobrze = true;
        for (int cz = 0; cz < n; ++cz) {
            Rozwiazanie st;
            // c² = p/ρ of the real gas at the part's known end (IloczynRT Z/Zn).
            const double c2 = p * 1000.0 / rho;
            const double wf =
                predkoscKonca(c2, w, zeta / n, k.we.wstecz, kUlamekPredkosciDlawienia * k.c, st);
            if (st == Rozwiazanie::BrakZbieznosci && !zgloszono) {
                zgloszono = true;
                r.linieWynikow.push_back("Za duża prędkość w odcinku " + k.we.etykieta);
                r.tekst = "Wpocz=" + formatStaly(w, 15, 2) + " m/s";
            }
            const double pk = p * w / wf;
            const StanGazu s = k.gaz.stan(pk);
            if (s.blad) return blad(r, s.tekst);
            const double wk = k.G / s.Gestosc;
            if (dzielic && n < 100 && std::fabs(wf - wk) / wk * 100.0 > 0.1) {
                dobrze = false;
                break;
            }
            p = pk;
            w = wk;
            rho = s.Gestosc;
        }
        if (dobrze) {
            r.p2 = p;
            r.Gestosc2 = rho;
            r.czesci = n;
            return true;
        }
    }
}

// Universal method (Stoner, Szargut, Ochęduszko).
bool metodaUniwersalna(const Kontekst& k, double zeta) {
    WynikOdcinka& r = k.r;
    const double w1 = r.w1;
    // c² = p/ρ of the real gas at the known end (IloczynRT Z/Zn).
    const double c2 = k.we.p1 * 1000.0 / r.Gestosc1;
    double w2;
    if (!k.we.wstecz) {
        const double m = c2 - zeta * w1 * w1;
        w2 = m > 0 ? w1 * std::sqrt(c2 / m) : kUlamekPredkosciDlawienia * k.c;
    } else {
        w2 = w1 * std::sqrt(c2 / (c2 + zeta * w1 * w1));
    }
    r.p2 = k.we.p1 * w1 / w2;
    const StanGazu s = k.gaz.stan(r.p2);
    if (s.blad) return blad(r, s.tekst);
    r.Gestosc2 = s.Gestosc;
    r.czesci = 1;
    return true;
}

// Constants of three simplified formulas, converted from their published
// forms to the units of the list: Q nm3/h (0 C, 101.325 kPa), D mm, l m,
// T K, pressures in bar (p/100) or MPa (p/1000), p in kPa.
//
// Panhandle B, SI form: Q = 1.002e-2 E (Tb/pb)^1.02 ((p1² - p2²) /
// (Δ^0.961 T L Z))^0.51 D^2.53 with Q m3/day at Tb, pb, p kPa, L km, D mm,
// E = 1. Solved for p1² - p2² (1/0.51 = 1.96, 2.53/0.51 = 4.96) with
// Q_day = 24 Q, Tb = 273.15 K, pb = 101.325 kPa, L = l/1000, kPa² = 1e4 bar².
// The efficiency E = 0.92 is the one formula 5 (Panhandle A) carries.
const double kPanhandleB =
    1e-4 * 1e-3 *
    std::pow(24.0 / (0.92 * 1.002e-2 * std::pow(kTemperaturaNormalna / kCisnienieNormalne, 1.02)),
             1.96);
// Renouard, low pressure, with the gas viscosity: friction factor
// λ = 0.172 Re^-0.18 in Δp = λ (l/d) ρ w² / 2, Re = w d / ν, with the velocity
// and density of the normal state (w = 4 q / (π d²), ρn = 1.292923 Δ):
// Δp [Pa] = 0.086 (4/π)^1.82 1.292923 Δ ν^0.18 l q^1.82 / d^4.82 with q m3/s,
// d m, ν = μ/ρ1 m2/s; in bar with Q nm3/h and D mm.
const double kRenouardNiskie = 0.086 * std::pow(4.0 / std::numbers::pi, 1.82) *
                               kGestoscPowietrzaNormalna * 1e-5 *
                               std::pow(kSekundNaGodzine, -1.82) * std::pow(1000.0, 4.82);
// Walden's second formula: the quadratic flow equation of a long gas
// pipeline, p1² - p2² = 16 λ l ρn pn T Z q² / (π² d⁵ Tn) [Pa²], with his power
// law of the friction factor in the zone of quadratic resistance,
// λ = A (k/D)^0.1858. A = 0.0663 makes the power law tangent to the rough-pipe
// law λ = (2 log10(3.71 D/k))^-2 where its slope is 0.1858 (k/D = 7.8e-5).
// In MPa² with Q nm3/h and D mm.
const double kWalden2 = 0.0663 * 16 * kGestoscPowietrzaNormalna * (kCisnienieNormalne * 1000.0) /
                        (std::numbers::pi * std::numbers::pi * kTemperaturaNormalna *
                         kSekundNaGodzine * kSekundNaGodzine) *
                        1e15 * 1e-12;

// Simplified formulas (the entries of LBWzory).
bool wzorUproszczony(const Kontekst& k, const StanGazu& s1) {
    WynikOdcinka& r = k.r;
    const WejscieOdcinka& we = k.we;
    const int wzor = k.par.wzory.wzor;
    if (wzor < 0 || wzor > 12) {
        if (k.kanal) k.kanal->informacja(kTekstBrakWzoruDialog);
        return blad(r, kTekstBrakWzoru);
    }
    const double Q = we.Q, q = Q / kSekundNaGodzine, D = we.D, d = D / 1000.0;
    const double l = we.L + we.Le;
    const double T = k.par.TcGazu + kZeroCelsjusza;
    const double De = k.par.dGazu;
    const double Z = s1.Z;
    const double s = we.wstecz ? -1.0 : 1.0;
    const double p1 = we.p1;
    const double K = wspolczynnikBielaLummerta(De);
    const double eps = D > 0 ? we.k / D : 0;
    double p2 = 0;
    double kw = 0;  // the value under a square root, when the formula has one
    bool pierwiastek = true;
    switch (wzor) {
        case 0:
            kw = std::pow(p1 / 100, 2) - s * 0.8227 * K * l * Q * Q / std::pow(D, 5);
            p2 = 100 * std::sqrt(std::max(kw, 0.0));
            break;
        case 1:
            kw =
                std::pow(p1 / 1000, 2) - s * 0.008635 * K * l * std::pow(Q, 1.875) / std::pow(D, 5);
            p2 = 1000 * std::sqrt(std::max(kw, 0.0));
            break;
        case 2:
            pierwiastek = false;
            p2 = p1 - s * 42.604 * K * l * std::pow(Q, 1.875) / std::pow(D, 5);
            break;
        case 3:
            pierwiastek = false;
            p2 = (1000 * p1 - s * 6.93e-7 * K * T * l * std::pow(q, 1.875) / std::pow(d, 5)) / 1000;
            break;
        case 4:
            kw = std::pow(1000 * p1, 2) -
                 s * 13.414 * Z * T * l * De * std::pow(q, 1.8539) / std::pow(d, 4.8539);
            p2 = std::sqrt(std::max(kw, 0.0)) / 1000;
            break;
        case 5:
            kw = std::pow(p1 / 100, 2) - s * kPanhandleB * std::pow(De, 0.961) * Z * T * l *
                                             std::pow(Q, 1.96) / std::pow(D, 4.96);
            p2 = 100 * std::sqrt(std::max(kw, 0.0));
            break;
        case 6:
            pierwiastek = false;
            p2 = (1000 * p1 - s * 8.9244e-5 * T * l * De * std::pow(q, 1.8) / std::pow(d, 4.8)) /
                 1000;
            break;
        case 7:
            pierwiastek = false;
            p2 = 100 * (p1 / 100 - s * kRenouardNiskie * std::pow(s1.Lepkosc / s1.Gestosc, 0.18) *
                                       l * De * std::pow(Q, 1.82) / std::pow(D, 4.82));
            break;
        case 8:
            kw = std::pow(p1 / 1000, 2) -
                 s * 0.51515 * l * De * std::pow(Q, 1.82) / std::pow(D, 4.82);
            p2 = 1000 * std::sqrt(std::max(kw, 0.0));
            break;
        case 9:
            kw = std::pow(1000 * p1, 2) - s * 19.408 * std::pow(De, 0.835) * Z * T * l *
                                              std::pow(q, 1.835) / std::pow(d, 4.835);
            p2 = std::sqrt(std::max(kw, 0.0)) / 1000;
            break;
        case 10:
            kw = std::pow(p1 / 1000, 2) -
                 s * kWalden2 * std::pow(eps, 0.1858) * Z * T * l * De * Q * Q / std::pow(D, 5);
            p2 = 1000 * std::sqrt(std::max(kw, 0.0));
            break;
        case 11:
            kw = std::pow(1000 * p1, 2) - s * 8.056 * Z * T * l * De * q * q / std::pow(d, 5.33);
            p2 = std::sqrt(std::max(kw, 0.0)) / 1000;
            break;
        case 12:
            kw = std::pow(p1 / 1000, 2) - s * 0.001 * Z * T * l * De * std::pow(Q, 1.814882) /
                                              (std::pow(0.6714, 1.814882) * std::pow(D, 4.814882));
            p2 = 1000 * std::sqrt(std::max(kw, 0.0));
            break;
    }
    if ((pierwiastek && !(kw >= 0)) || !std::isfinite(p2) || p2 < 99) {
        return blad(r, kTekstZbytDuzaStrata);
    }
    r.p2 = p2;
    const StanGazu s2 = k.gaz.stan(p2);
    if (s2.blad) return blad(r, s2.tekst);
    r.Gestosc2 = s2.Gestosc;
    r.czesci = 1;
    return true;
}

void straty(WynikOdcinka& r, const WejscieOdcinka& we, const Parametry& par) {
    const double dp = std::fabs(we.p1 - r.p2);
    const double przel = par.PrzelicznikCisnienia > 0 ? par.PrzelicznikCisnienia : 1.0;
    r.DeltaP = dp / przel;
    r.gradient = we.L > 0 ? dp / we.L : 0.0;
    r.R = we.Q < 1e-12 ? r.DeltaP * 1e24 : r.DeltaP / (we.Q * we.Q);
}

}  // namespace

WynikOdcinka obliczOdcinek(const WejscieOdcinka& we, const Parametry& par, const WlasnosciGazu& gaz,
                           KanalKomunikatow* kanal) {
    WynikOdcinka r;
    const double c = gaz.PredkoscDzwieku();
    Kontekst k{we, par, gaz, kanal, r, c, 0};

    const StanGazu s1 = we.stan1 ? *we.stan1 : gaz.stan(we.p1);
    if (s1.blad) {
        blad(r, s1.tekst);
        return r;
    }
    if (!(we.D > 0)) {
        blad(r, "Brak katalogu rur, lub nie poprawna średnica nominalna\n\rw odcinku " +
                    we.etykieta + ".");
        return r;
    }
    r.Gestosc1 = s1.Gestosc;

    // 1. Flow area, mass flux and velocity at the known end.
    const double A = kPi * we.D * we.D / 4.0 * 1e-6;
    k.G = we.Q / A * gaz.GestoscNormalna() / kSekundNaGodzine;
    r.w1 = k.G / s1.Gestosc;

    // 2. Velocity limit at the known end.
    const bool bezLimitow = we.doborSrednicy || (we.zOczkami && we.przebieg <= 6);
    if (r.w1 > kUlamekPredkosciOstrzezenia * c && !bezLimitow) {
        blad(r, "Za duża prędkość na początku odcinka " + we.etykieta + "\n\r" +
                    "w=" + formatStaly(r.w1, 15, 0) + " m/s.");
        return r;
    }

    // 3.-4. Reynolds number, relative roughness, friction factor.
    r.Re = k.G * we.D * 0.001 / s1.Lepkosc;
    const double eps = we.k / we.D;
    bool bladLambdy = false;
    r.lambda = wspolczynnikTarcia(r.Re, eps, bladLambdy);
    if (bladLambdy) {
        blad(r, kTekstLambda);
        return r;
    }

    // 5. Fittings.
    if (we.opory) {
        StanDlaOporow so;
        so.etykieta = we.etykieta;
        so.UdzialWejscia = we.UdzialWejscia;
        so.UdzialWyjscia = we.UdzialWyjscia;
        so.lambda = r.lambda;
        so.Re = r.Re;
        so.eps = eps;
        so.D = we.D;
        so.pierwszyPrzebieg = we.przebieg <= 1;
        r.SumaZ = policzOpory(*we.opory, so, kanal);
    }

    // Resistance of the incompressible flow with the loss coefficient zeta:
    // zeta ρ1 w² / 2 per Q² in the object's pressure unit.
    auto oporNiescisliwy = [&](double z) {
        const double wNaQ =
            gaz.GestoscNormalna() / kSekundNaGodzine / A / r.Gestosc1;  // m/s per nm3/h
        const double przel = par.PrzelicznikCisnienia > 0 ? par.PrzelicznikCisnienia : 1.0;
        return z * r.Gestosc1 * wNaQ * wNaQ / 2.0 / 1000.0 / przel;
    };

    // 6. No flow: no loss. The resistance is its limit at vanishing flow
    // (creeping flow, λ = 6.4): the loop balancing needs a finite slope to
    // move a loop member off zero flow, which a huge value would pin there.
    if (r.w1 == 0) {
        r.w2 = 0;
        r.p2 = we.p1;
        r.Gestosc2 = r.Gestosc1;
        r.R = oporNiescisliwy(6.4 * (we.L + we.Le) / (we.D * 0.001) + r.SumaZ);
        return r;
    }
    // 7. No resistance.
    const double zeta = r.lambda * (we.L + we.Le) / (we.D * 0.001) + r.SumaZ;
    if (zeta == 0) {
        r.w2 = r.w1;
        r.p2 = we.p1;
        r.Gestosc2 = r.Gestosc1;
        r.R = 0;
        return r;
    }

    // 8. The method.
    bool ok;
    switch (par.wzory.metoda) {
        case 1:
            ok = metodaUniwersalna(k, zeta);
            break;
        case 2:
            ok = wzorUproszczony(k, s1);
            break;
        default:
            ok = metodaDokladna(k, zeta);
            break;
    }
    if (!ok) return r;
    r.w2 = k.G / r.Gestosc2;

    // 9. Loss, gradient, resistance. A flow so small that its loss is lost
    // in the rounding of the absolute pressure (a loop member balanced to a
    // residue of zero flow) gives no resistance from the loss, or one of
    // rounding noise: it takes the resistance of its incompressible flow,
    // which the loss approaches as the flow vanishes, as at zero flow.
    straty(r, we, par);
    if (std::fabs(we.p1 - r.p2) <= kStrataZaokraglenia * we.p1) r.R = oporNiescisliwy(zeta);

    // 10. Velocity limit at the other end.
    if (r.w2 > kUlamekPredkosciKrytycznej * c && !we.doborSrednicy) {
        if (!we.zOczkami)
            r.linieWynikow.push_back("Za duża prędkość na końcu odcinka " + we.etykieta);
        if (we.przebieg >= 11) {
            blad(r, "Za duża prędkość na końcu odcinka " + we.etykieta + "\n\r" +
                        "w=" + formatOgolny(r.w2, 15) + " m/s.");
        }
    }
    return r;
}

}  // namespace kelmor
