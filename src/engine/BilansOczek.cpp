// Loop balancing: Newton correction of the flows in the loops with the
// resistances of the last pass held fixed, until every loop of the model
// closes within 1 Pa. The correction of the segment flows does not depend on
// which loops span the network, so it is solved in the nodal form: one
// potential per node of the loops, a sparse weighted Laplacian factorised by
// LDLT on a pattern analysed once. The loop form (the loop matrix, by dense
// Gaussian elimination for a few loops or sparse LDLT for many) remains for
// the steps the nodal form cannot take: a loop segment without resistance.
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
        }
        grupy_[znaleziona].odcinki.push_back(&s);
    }
    ukladGotowy_ = true;
    przygotujWezly();
}

void Kalkulacja::przygotujMacierzOczek() {
    const int n = static_cast<int>(m_.oczka.size());
    std::size_t liczbaWyrazow = n;
    for (const Grupa& g : grupy_) {
        const std::size_t m = g.czlonkostwo.size();
        liczbaWyrazow += m * (m + 1) / 2;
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
    wzorzecOczekGotowy_ = true;
}

// The nodal form. A Newton step moves the flows by dq = W (B^T y - t), where
// t is the loss of each loop segment (sgn(Q) R Q^2 less its compressor), W
// the inverse of its slope 2|Q|R and B the incidence of the segments on the
// nodes; the potentials y make dq balance at every node (B dq = 0), so that
// dq lies in the span of the loops and closes each of them to first order:
// L y = B W t with L = B W B^T. One node of each connected part of the loops
// is the reference (y = 0); a root whose pseudo-segment belongs to a loop is
// fixed instead at the pressure difference the loops give between the roots.
void Kalkulacja::przygotujWezly() {
    wezlowy_ = false;
    krawedzie_.clear();
    korzenieOczek_.clear();
    const int n = static_cast<int>(m_.oczka.size());
    // Nodes of the loops by the Id of the node's first record.
    std::vector<int> numer(m_.wezly.size(), -1);
    int liczbaWezlow = 0;
    auto wezelNr = [&](wezel* w) {
        int& k = numer[pierwszyRekord(w)->Id];
        if (k < 0) k = liczbaWezlow++;
        return k;
    };
    // Per loop the pseudo-segments of its two roots (+: the closing side).
    std::vector<std::pair<dzialka*, dzialka*>> korzenie(n, {nullptr, nullptr});
    for (const Grupa& g : grupy_)
        for (dzialka* s : g.odcinki) {
            if (s->pseudo()) {
                if (!s->WezelKonc) return;
                korzenieOczek_.push_back({s, wezelNr(s->WezelKonc)});
                for (const auto& [j, znak] : g.czlonkostwo) {
                    dzialka*& k = znak > 0 ? korzenie[j].first : korzenie[j].second;
                    if (k) return;
                    k = s;
                }
            } else {
                if (!s->WezelPocz || !s->WezelKonc) return;
                krawedzie_.push_back({s, wezelNr(s->WezelPocz), wezelNr(s->WezelKonc), -1, -1, -1});
            }
        }
    // Potentials of the roots in the loops: y(-) - y(+) = the loop's source
    // pressure difference less the compressors of its pseudo-segments.
    struct Wiez {
        int plus, minus;
        double roznica;
    };
    std::vector<Wiez> wiezy;
    for (int j = 0; j < n; ++j) {
        const auto [plus, minus] = korzenie[j];
        const oczko& o = m_.oczka[j];
        if (!plus && !minus) {
            if (o.CisnienieZrodla != 0) return;
            continue;
        }
        if (!plus || !minus) return;
        wiezy.push_back({numer[pierwszyRekord(plus->WezelKonc)->Id],
                         numer[pierwszyRekord(minus->WezelKonc)->Id],
                         o.CisnienieZrodla - plus->Kompresor + minus->Kompresor});
    }
    potencjalStaly_.assign(liczbaWezlow, 0.0);
    std::vector<uint8_t> staly(liczbaWezlow, 0);
    for (bool zmiana = true; zmiana;) {
        zmiana = false;
        for (const Wiez& w : wiezy) {
            if (staly[w.plus] && !staly[w.minus]) {
                potencjalStaly_[w.minus] = potencjalStaly_[w.plus] + w.roznica;
                staly[w.minus] = 1;
                zmiana = true;
            } else if (!staly[w.plus] && staly[w.minus]) {
                potencjalStaly_[w.plus] = potencjalStaly_[w.minus] - w.roznica;
                staly[w.plus] = 1;
                zmiana = true;
            }
        }
        if (!zmiana)
            for (const Wiez& w : wiezy)
                if (!staly[w.plus]) {
                    staly[w.plus] = 1;  // potential 0
                    zmiana = true;
                    break;
                }
    }
    for (const Wiez& w : wiezy) {
        const double r = potencjalStaly_[w.minus] - potencjalStaly_[w.plus];
        if (!(std::fabs(r - w.roznica) <= 1e-9 * std::max(1.0, std::fabs(w.roznica)))) return;
    }
    // Connected parts of the loops; a part without a fixed root gets its
    // first node as the reference.
    std::vector<int> rodzina(liczbaWezlow + 1);
    for (int v = 0; v <= liczbaWezlow; ++v) rodzina[v] = v;
    auto znajdz = [&](int v) {
        while (rodzina[v] != v) v = rodzina[v] = rodzina[rodzina[v]];
        return v;
    };
    auto polacz = [&](int a, int b) { rodzina[znajdz(a)] = znajdz(b); };
    for (const Krawedz& e : krawedzie_) polacz(e.a, e.b);
    const int ziemia = liczbaWezlow;
    for (int v = 0; v < liczbaWezlow; ++v)
        if (staly[v]) polacz(v, ziemia);
    for (int v = 0; v < liczbaWezlow; ++v) {
        const int r = znajdz(v);
        if (r != znajdz(ziemia)) {
            staly[v] = 1;
            polacz(v, ziemia);
        }
    }
    niewiadoma_.assign(liczbaWezlow, -1);
    int nU = 0;
    for (int v = 0; v < liczbaWezlow; ++v)
        if (!staly[v]) niewiadoma_[v] = nU++;
    // Lower-triangle pattern of L: the diagonal and one entry per pair of
    // unknown nodes joined by a segment.
    std::vector<std::pair<int, int>> wpisy;  // (column, row)
    wpisy.reserve(nU + krawedzie_.size());
    for (int u = 0; u < nU; ++u) wpisy.push_back({u, u});
    for (const Krawedz& e : krawedzie_) {
        const int ua = niewiadoma_[e.a], ub = niewiadoma_[e.b];
        if (ua >= 0 && ub >= 0 && ua != ub) wpisy.push_back({std::min(ua, ub), std::max(ua, ub)});
    }
    std::sort(wpisy.begin(), wpisy.end());
    wpisy.erase(std::unique(wpisy.begin(), wpisy.end()), wpisy.end());
    std::vector<int> kolumny(nU + 1, 0), wiersze(wpisy.size());
    for (std::size_t i = 0; i < wpisy.size(); ++i) {
        ++kolumny[wpisy[i].first + 1];
        wiersze[i] = wpisy[i].second;
    }
    for (int u = 0; u < nU; ++u) kolumny[u + 1] += kolumny[u];
    std::vector<double> zera(wiersze.size(), 0.0);
    L_ = Eigen::Map<const Eigen::SparseMatrix<double>>(nU, nU, static_cast<int>(wiersze.size()),
                                                       kolumny.data(), wiersze.data(), zera.data());
    auto slot = [&](int r, int c) {
        const int* b = L_.innerIndexPtr() + L_.outerIndexPtr()[c];
        const int* e = L_.innerIndexPtr() + L_.outerIndexPtr()[c + 1];
        return static_cast<int>(std::lower_bound(b, e, r) - L_.innerIndexPtr());
    };
    for (Krawedz& e : krawedzie_) {
        const int ua = niewiadoma_[e.a], ub = niewiadoma_[e.b];
        if (e.a == e.b) continue;
        if (ua >= 0) e.slotA = slot(ua, ua);
        if (ub >= 0) e.slotB = slot(ub, ub);
        if (ua >= 0 && ub >= 0) e.slotAB = slot(std::max(ua, ub), std::min(ua, ub));
    }
    if (nU > 0) {
        ldltW_.analyzePattern(L_);
        if (ldltW_.info() != Eigen::Success) return;
    }
    waga_.resize(krawedzie_.size());
    spadek_.resize(krawedzie_.size());
    dq_.resize(krawedzie_.size() + korzenieOczek_.size());
    bilans_.resize(liczbaWezlow);
    prawa_.resize(nU);
    wezlowy_ = true;
}

bool Kalkulacja::krokWezlowy() {
    double* val = L_.valuePtr();
    std::fill(val, val + L_.nonZeros(), 0.0);
    prawa_.setZero();
    for (std::size_t i = 0; i < krawedzie_.size(); ++i) {
        const Krawedz& e = krawedzie_[i];
        const dzialka* s = e.s;
        // The same slope as the loop form, with its floor at zero flow.
        const double w = 1 / (2 * std::max(std::fabs(s->Q), 1e-3) * s->R);
        if (!std::isfinite(w) || !(w > 0)) return false;
        const double sg = s->Q > 0 ? 1 : (s->Q < 0 ? -1 : 0);
        const double t = sg * s->R * s->Q * s->Q - s->Kompresor;
        waga_[i] = w;
        spadek_[i] = t;
        if (e.a == e.b) continue;
        const int ua = niewiadoma_[e.a], ub = niewiadoma_[e.b];
        if (ua >= 0) {
            val[e.slotA] += w;
            prawa_[ua] += w * t;
            if (ub < 0) prawa_[ua] += w * potencjalStaly_[e.b];
        }
        if (ub >= 0) {
            val[e.slotB] += w;
            prawa_[ub] -= w * t;
            if (ua < 0) prawa_[ub] += w * potencjalStaly_[e.a];
        }
        if (ua >= 0 && ub >= 0) val[e.slotAB] -= w;
    }
    if (L_.rows() > 0) {
        ldltW_.factorize(L_);
        if (ldltW_.info() != Eigen::Success || !(ldltW_.vectorD().minCoeff() > 0)) return false;
        potencjal_ = ldltW_.solve(prawa_);
        if (!potencjal_.allFinite()) return false;
    }
    auto y = [&](int v) {
        const int u = niewiadoma_[v];
        return u >= 0 ? potencjal_[u] : potencjalStaly_[v];
    };
    std::fill(bilans_.begin(), bilans_.end(), 0.0);
    for (std::size_t i = 0; i < krawedzie_.size(); ++i) {
        const Krawedz& e = krawedzie_[i];
        const double d = waga_[i] * (y(e.a) - y(e.b) - spadek_[i]);
        dq_[i] = d;
        bilans_[e.a] += d;
        bilans_[e.b] -= d;
    }
    // A root's pseudo-segment carries what its node sends into the loops.
    for (std::size_t i = 0; i < korzenieOczek_.size(); ++i)
        dq_[krawedzie_.size() + i] = bilans_[korzenieOczek_[i].second];
    return true;
}

bool Kalkulacja::rozwiaz(std::vector<double>& dQ, const std::vector<double>& h) {
    if (!wzorzecOczekGotowy_) przygotujMacierzOczek();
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
    if (!ukladGotowy_) przygotujUklad();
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
        if (wezlowy_ && krokWezlowy()) {
            for (std::size_t i = 0; i < krawedzie_.size(); ++i) {
                dzialka* s = krawedzie_[i].s;
                s->Q += dq_[i];
                s->WezelKonc->Znacznik = s->Q;
            }
            for (std::size_t i = 0; i < korzenieOczek_.size(); ++i) {
                dzialka* s = korzenieOczek_[i].first;
                s->Q += dq_[krawedzie_.size() + i];
                if (s->WezelKonc) s->WezelKonc->Znacznik = s->Q;
            }
            continue;
        }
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
