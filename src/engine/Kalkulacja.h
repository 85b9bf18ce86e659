#pragma once
// Working state of one calculation, shared by the files of the driver
// (Obliczenia.cpp), diameter selection (DoborSrednic.cpp) and loop balancing
// (BilansOczek.cpp). Internal to the engine.
#include <Eigen/Sparse>
#include <cstdint>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Gaz.h"
#include "engine/Model.h"
#include "engine/Obliczenia.h"
#include "engine/Strata.h"
#include "model/Obiekt.h"

namespace kelmor::obl {

constexpr int kProgGaussa = 200;  // loops solved densely up to this count
constexpr int kMaksIteracjiNewtona = 200;
// Selection grows the pipe while 0.6 x its gradient exceeds the allowed one.
constexpr double kUlamekGradientu = 0.6;
// Initial choice: the velocity a pipe must stay below, m/s: 20 when the
// first source is at least 500 kPa absolute, else 4.
constexpr double kCisnienieWysokie = 500;
constexpr double kPredkoscPoczatkowaWysokie = 20;
constexpr double kPredkoscPoczatkowaNiskie = 4;
// Velocity no smaller catalogue pipe may exceed, m/s.
constexpr double kPredkoscGraniczna = 100;

struct Rura {
    std::string symbol;
    double Dwew = 0;
};

// The pipe catalogue as the calculation uses it.
class Katalog {
  public:
    Katalog(const Obiekt& ob, KanalKomunikatow& k);
    bool pusty() const { return liczba_ == 0; }
    bool zawiera(const std::string& sym) const { return pierwszyWiersz_.count(sym) > 0; }
    const std::vector<Rura>& wgSrednicy() const { return posortowane_; }
    // Inner diameter of a symbol (mm), 0 with its dialog when there is none.
    double srednica(const std::string& sym);

  private:
    const Obiekt& ob_;
    KanalKomunikatow& k_;
    int liczba_ = 0;
    std::unordered_map<std::string, int> pierwszyWiersz_;
    std::unordered_map<std::string, double> pamiec_;
    std::vector<Rura> posortowane_;
};

// Gaussian elimination with partial pivoting of the dense n x n system M x = b
// (row-major; both are overwritten); false on a pivot below 1e-30.
bool rozwiazGaussem(std::vector<double>& M, std::vector<double>& b, std::vector<double>& x);

class Kalkulacja {
  public:
    Kalkulacja(Obiekt& ob, ModelSieci& m, KanalKomunikatow& k, const OpcjeObliczen& op,
               PostepObliczen* postep)
        : ob_(ob),
          m_(m),
          k_(k),
          opcje_(op),
          postep_(postep),
          par_(ob.parametry),
          gaz_(ob.parametry),
          katalog_(ob, k) {}

    WynikObliczen licz();

  private:
    void reset();
    bool znany(wezel* w);
    void podzielOdcinki();
    bool przebieg(const std::vector<dzialka*>& odcinki);  // sweeps; false on abort
    bool ocen(dzialka& s, wezel* K, bool wstecz);
    void udzialy(dzialka& s);
    WynikObliczen przerwanie();
    void pokazLinie();
    bool wyborPoczatkowy(dzialka& s, double Q, double rho1);
    // Diameter refinement in selection mode; false on abort.
    bool dopracujSrednice(dzialka& s, WejscieOdcinka& we, WynikOdcinka& w, double rho1);
    void bilansuj();
    bool rozwiaz(std::vector<double>& dQ, const std::vector<double>& h);  // loop form
    // Stops the calculation; `etap` names the stage of an abort raised by a
    // segment's evaluation (PoPrzebiegu: after the sweeps).
    void przerwij(const std::string& tekst, EtapObliczen etap = EtapObliczen::PoPrzebiegu) {
        przerwano_ = true;
        komunikat_ = tekst;
        etap_ = etap;
    }
    double predkosc(double Q, double D, double rho) const {
        const double A = std::numbers::pi * D * D / 4 * 1e-6;
        return std::fabs(Q) / A * par_.GestoscNormalna / kSekundNaGodzine / rho;
    }

    Obiekt& ob_;
    ModelSieci& m_;
    KanalKomunikatow& k_;
    OpcjeObliczen opcje_;
    PostepObliczen* postep_;
    Parametry& par_;
    WlasnosciGazu gaz_;
    Katalog katalog_;

    std::vector<dzialka*> kolejnosc_;  // segments in sweep order
    // Segments evaluated in every pass: the loop members and the segments on
    // the paths from the roots to them; the others (branches that feed no
    // loop) are evaluated in the first pass and once after the last one.
    std::vector<dzialka*> zasilajace_;
    std::vector<dzialka*> pozostale_;
    std::vector<int> pozycja_;         // place in kolejnosc_, by Id
    std::vector<ListaOporow*> opory_;  // fittings of each segment, by Id
    std::vector<dzialka*> zostalo_;
    std::vector<uint8_t> dobor_;  // diameter selected, by Id
    // Results-list lines of the current pass with the sweep and the place of
    // the segment that gave them (the list shows them in evaluation order).
    struct Linia {
        int obieg = 0;
        int pozycja = 0;
        std::string tekst;
    };
    std::vector<Linia> linie_;
    int obieg_ = 0;          // sweep of the current pass
    bool odlozone_ = false;  // the sweep of pozostale_ after the last pass
    int nrPrzebiegu_ = 0;
    bool przerwano_ = false;
    EtapObliczen etap_ = EtapObliczen::PoPrzebiegu;
    std::string komunikat_ = " ";
    bool zmienionoStrumien_ = false;
    bool pierwszeBilansowanie_ = true;
    double G_ = 0;  // allowed gradient, kPa/m

    // Loop system: segments grouped by their loop memberships (a chain of
    // segments shared by the same loops adds to the same entries).
    struct Grupa {
        std::vector<std::pair<int, int>> czlonkostwo;  // (loop, sign)
        std::vector<int> pozycje;                      // value slot of each pair j >= k
        std::vector<dzialka*> odcinki;
    };
    std::vector<Grupa> grupy_;
    bool ukladGotowy_ = false;
    void przygotujUklad();

    // Loop form of the Newton step: the fixed sparse pattern of the loop
    // matrix, built when first needed.
    Eigen::SparseMatrix<double> A_;
    std::vector<int> przekatna_;  // value slot of A_jj
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt_;
    bool wzorzecOczekGotowy_ = false;
    void przygotujMacierzOczek();

    // Nodal form of the same step: the segments of the loops between the
    // nodes of the loops (copies of a node are one node), the potentials of
    // the nodes as unknowns.
    struct Krawedz {
        dzialka* s;
        int a, b;                  // node of the start and of the end
        int slotA, slotB, slotAB;  // value slots of L_aa, L_bb, L_ab (-1: none)
    };
    std::vector<Krawedz> krawedzie_;
    std::vector<std::pair<dzialka*, int>> korzenieOczek_;  // root pseudo-segment, its node
    std::vector<int> niewiadoma_;         // unknown of each node, -1 for a fixed one
    std::vector<double> potencjalStaly_;  // potential of a fixed node
    Eigen::SparseMatrix<double> L_;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldltW_;
    std::vector<double> waga_, spadek_, dq_, bilans_;
    Eigen::VectorXd prawa_, potencjal_;
    bool wezlowy_ = false;  // the nodal form applies to this network
    void przygotujWezly();
    bool krokWezlowy();
};

}  // namespace kelmor::obl
