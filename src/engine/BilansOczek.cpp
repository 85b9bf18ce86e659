// Loop balancing: Newton correction of the loop flows with the resistances
// of the last pass held fixed, until every loop closes within 1 Pa. The
// loop matrix is assembled on a fixed sparse pattern (segments grouped by
// their loop memberships) and solved by dense Gaussian elimination for a
// few loops or by a sparse LDLT factorisation for many.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/Kalkulacja.h"

namespace kelmor::obl {

bool rozwiazGaussem(std::vector<double>& M, std::vector<double>& b, std::vector<double>& dQ) {
    const int n = static_cast<int>(b.size());
    dQ.assign(n, 0);
    for (int c = 0; c < n; ++c) {
        int piv = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(M[r * n + c]) > std::fabs(M[piv * n + c])) piv = r;
        if (std::fabs(M[piv * n + c]) < 1e-30) return false;
        if (piv != c) {
            for (int k = 0; k < n; ++k) std::swap(M[c * n + k], M[piv * n + k]);
            std::swap(b[c], b[piv]);
        }
        for (int r = c + 1; r < n; ++r) {
            const double f = M[r * n + c] / M[c * n + c];
            if (f == 0) continue;
            for (int k = c; k < n; ++k) M[r * n + k] -= f * M[c * n + k];
            b[r] -= f * b[c];
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < n; ++k) s -= M[r * n + k] * dQ[k];
        dQ[r] = s / M[r * n + r];
    }
    return true;
}

void Kalkulacja::przygotujUklad() {
    const int n = static_cast<int>(m_.oczka.size());
    // Loop memberships of every segment in one flat array (segment by Id).
    const std::size_t liczbaOdc = m_.odcinki.size();
    std::vector<int> poczatek(liczbaOdc + 1, 0);
    for (const oczko& o : m_.oczka)
        for (const auto& sk : o.skladniki) ++poczatek[sk.odcinek->Id + 1];
    for (std::size_t i = 0; i < liczbaOdc; ++i) poczatek[i + 1] += poczatek[i];
    std::vector<std::pair<int, int>> czlonkostwo(poczatek[liczbaOdc]);
    {
        std::vector<int> wolne(poczatek.begin(), poczatek.end() - 1);
        for (int j = 0; j < n; ++j)
            for (const auto& sk : m_.oczka[j].skladniki)
                czlonkostwo[wolne[sk.odcinek->Id]++] = {j, sk.znak};
    }
    // Segments with the same memberships form one group, found by a hash of
    // the memberships.
    auto skrot = [&](int id) {
        uint64_t h = 1469598103934665603ull;
        for (int p = poczatek[id]; p < poczatek[id + 1]; ++p) {
            h = (h ^
                 static_cast<uint64_t>(czlonkostwo[p].first * 2 + (czlonkostwo[p].second > 0))) *
                1099511628211ull;
        }
        return h;
    };
    std::unordered_multimap<uint64_t, int> indeksGrupy;
    indeksGrupy.reserve(liczbaOdc);
    grupy_.clear();
    std::size_t liczbaWyrazow = n;
    for (dzialka& s : m_.odcinki) {
        const int b0 = poczatek[s.Id], b1 = poczatek[s.Id + 1];
        if (b0 == b1) continue;
        const uint64_t h = skrot(s.Id);
        int znaleziona = -1;
        auto [od, doKonca] = indeksGrupy.equal_range(h);
        for (auto it = od; it != doKonca && znaleziona < 0; ++it) {
            const auto& cz = grupy_[it->second].czlonkostwo;
            if (std::equal(cz.begin(), cz.end(), czlonkostwo.begin() + b0,
                           czlonkostwo.begin() + b1))
                znaleziona = it->second;
        }
        if (znaleziona < 0) {
            znaleziona = static_cast<int>(grupy_.size());
            indeksGrupy.emplace(h, znaleziona);
            grupy_.push_back({{czlonkostwo.begin() + b0, czlonkostwo.begin() + b1}, {}, {}});
            const std::size_t m = b1 - b0;
            liczbaWyrazow += m * (m + 1) / 2;
        }
        grupy_[znaleziona].odcinki.push_back(&s);
    }
    // Lower-triangle pattern built column by column (loops sharing a group
    // meet in one entry), without a list of duplicate terms.
    std::vector<int> poczatekGrup(n + 1, 0);
    for (const Grupa& g : grupy_)
        for (const auto& x : g.czlonkostwo) ++poczatekGrup[x.first + 1];
    for (int j = 0; j < n; ++j) poczatekGrup[j + 1] += poczatekGrup[j];
    std::vector<int> grupyOczka(poczatekGrup[n]);
    {
        std::vector<int> wolne(poczatekGrup.begin(), poczatekGrup.end() - 1);
        for (int gi = 0; gi < static_cast<int>(grupy_.size()); ++gi)
            for (const auto& x : grupy_[gi].czlonkostwo) grupyOczka[wolne[x.first]++] = gi;
    }
    std::vector<int> kolumny(n + 1, 0), wiersze, znacznik(n, -1);
    wiersze.reserve(std::min<std::size_t>(liczbaWyrazow, static_cast<std::size_t>(n) * n));
    for (int c = 0; c < n; ++c) {
        const std::size_t od = wiersze.size();
        znacznik[c] = c;
        wiersze.push_back(c);
        for (int p = poczatekGrup[c]; p < poczatekGrup[c + 1]; ++p)
            for (const auto& x : grupy_[grupyOczka[p]].czlonkostwo)
                if (x.first > c && znacznik[x.first] != c) {
                    znacznik[x.first] = c;
                    wiersze.push_back(x.first);
                }
        std::sort(wiersze.begin() + od, wiersze.end());
        kolumny[c + 1] = static_cast<int>(wiersze.size());
    }
    std::vector<double> zera(wiersze.size(), 0.0);
    A_ = Eigen::Map<const Eigen::SparseMatrix<double>>(n, n, static_cast<int>(wiersze.size()),
                                                       kolumny.data(), wiersze.data(), zera.data());
    auto slot = [&](int r, int c) {
        const int* b = A_.innerIndexPtr() + A_.outerIndexPtr()[c];
        const int* e = A_.innerIndexPtr() + A_.outerIndexPtr()[c + 1];
        return static_cast<int>(std::lower_bound(b, e, r) - A_.innerIndexPtr());
    };
    for (Grupa& g : grupy_) {
        const std::size_t m = g.czlonkostwo.size();
        g.pozycje.reserve(m * (m + 1) / 2);
        for (const auto& a : g.czlonkostwo)
            for (const auto& b : g.czlonkostwo)
                if (a.first >= b.first) g.pozycje.push_back(slot(a.first, b.first));
    }
    przekatna_.resize(n);
    for (int j = 0; j < n; ++j) przekatna_[j] = slot(j, j);
    if (n > kProgGaussa) ldlt_.analyzePattern(A_.selfadjointView<Eigen::Lower>());
    wzorzecGotowy_ = true;
}

bool Kalkulacja::rozwiaz(std::vector<double>& dQ, const std::vector<double>& h) {
    const int n = static_cast<int>(h.size());
    double* val = A_.valuePtr();
    std::fill(val, val + A_.nonZeros(), 0.0);
    for (const Grupa& g : grupy_) {
        double a = 0;
        // At zero flow the slope 2|Q|R vanishes and a loop whose own members
        // all carry nothing could never be moved: a small floor keeps it.
        for (const dzialka* s : g.odcinki) a += 2 * std::max(std::fabs(s->Q), 1e-3) * s->R;
        if (a == 0) continue;
        int p = 0;
        for (const auto& x : g.czlonkostwo)
            for (const auto& y : g.czlonkostwo)
                if (x.first >= y.first) val[g.pozycje[p++]] += x.second * y.second * a;
    }
    double sr = 0;
    for (int j = 0; j < n; ++j) sr += val[przekatna_[j]];
    sr /= n;
    if (sr == 0) sr = 1;
    for (int i = 0; i < A_.nonZeros(); ++i) val[i] /= sr;
    dQ.assign(n, 0);
    if (n <= kProgGaussa) {
        // Dense copy of the symmetric matrix for Gaussian elimination.
        std::vector<double> M(static_cast<std::size_t>(n) * n, 0.0), b(n);
        for (int c = 0; c < n; ++c)
            for (int p = A_.outerIndexPtr()[c]; p < A_.outerIndexPtr()[c + 1]; ++p) {
                const int r = A_.innerIndexPtr()[p];
                M[r * n + c] = val[p];
                M[c * n + r] = val[p];
            }
        for (int j = 0; j < n; ++j) b[j] = -h[j] / sr;
        return rozwiazGaussem(M, b, dQ);
    }
    ldlt_.factorize(A_.selfadjointView<Eigen::Lower>());
    if (ldlt_.info() != Eigen::Success) return false;
    if (ldlt_.vectorD().cwiseAbs().minCoeff() < 1e-30) return false;
    Eigen::VectorXd b(n);
    for (int j = 0; j < n; ++j) b[j] = -h[j] / sr;
    Eigen::VectorXd x = ldlt_.solve(b);
    if (!x.allFinite()) return false;
    for (int j = 0; j < n; ++j) dQ[j] = x[j];
    return true;
}

void Kalkulacja::bilansuj() {
    const int n = static_cast<int>(m_.oczka.size());
    if (!wzorzecGotowy_) przygotujUklad();
    const double f = par_.PrzelicznikCisnienia;
    if (pierwszeBilansowanie_) {
        pierwszeBilansowanie_ = false;
        for (const oczko& o : m_.oczka) {
            double sumaR = 0;
            for (const auto& sk : o.skladniki) sumaR += sk.odcinek->R;
            if (sumaR < 1e-30) {
                std::string t = "Zwarcie w oczku utworzonym przez odcinki o numerach:";
                for (const auto& sk : o.skladniki)
                    if (!sk.odcinek->pseudo()) t += " " + std::to_string(sk.odcinek->Numer);
                przerwij(t);
                return;
            }
        }
    }
    std::vector<double> h(n), dQ;
    for (int iter = 0; iter < kMaksIteracjiNewtona; ++iter) {
        // h_j = Ciag + sum over members of sign x sgn(Q) x R x Q^2, summed
        // group by group (members of a group share their loops and signs).
        for (int j = 0; j < n; ++j) h[j] = m_.oczka[j].Ciag;
        for (const Grupa& g : grupy_) {
            double strata = 0;
            for (const dzialka* s : g.odcinki) {
                const double sg = s->Q > 0 ? 1 : (s->Q < 0 ? -1 : 0);
                strata += sg * s->R * s->Q * s->Q;
            }
            if (strata == 0) continue;
            for (const auto& [j, znak] : g.czlonkostwo) h[j] += znak * strata;
        }
        double maks = 0;
        bool zbiezne = true;
        for (int j = 0; j < n; ++j) {
            maks = std::max(maks, std::fabs(h[j]));
            if (!(std::fabs(h[j]) * f * 1000 <= 1)) zbiezne = false;
        }
        if (maks > 1e60 || !std::isfinite(maks)) {
            przerwij("Brak rozwiazania (1). Proszę skontaktować się z autorem programu.");
            return;
        }
        if (zbiezne) return;
        zmienionoStrumien_ = true;
        if (!rozwiaz(dQ, h)) {
            komunikat_ = "Za małe pobory.";
            return;
        }
        for (const Grupa& g : grupy_) {
            double d = 0;
            for (const auto& [j, znak] : g.czlonkostwo) d += znak * dQ[j];
            for (dzialka* s : g.odcinki) {
                s->Q += d;
                if (s->WezelKonc) s->WezelKonc->Znacznik = s->Q;
            }
        }
    }
}

}  // namespace kelmor::obl
