// Whole-run timing of town-district meshes, phase by phase.
//
// A mesh is a square grid of mains (k x k loops) fed at one corner by one
// source, with tree branches hanging from the grid nodes, explicit nodal
// demands on every node and no consumer counts. The run is the one of
// `kelmor-cli calc ... --format xml`: read the .gaz file, the preliminary
// analysis, the calculation, the results XML.
//
//   siatka_bench generuj SEGMENTS LOOPS FILE.gaz   writes the mesh
//   siatka_bench licz FILE.gaz [uniwersalna]        times one run
//   siatka_bench                                    all sizes, each run in its own process
//
// "licz" prints one line: read, analysis, calculation and write in ms of
// process CPU time, the
// passes, the outcome and the peak resident memory of the process (MB), so
// run it in a process of its own (the default mode does).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Pamiec.h"
#include "app/Edytor.h"
#include "app/PlikiBezOkna.h"
#include "app/Przygotowanie.h"
#include "engine/SiecTestowa.h"
#include "model/Komunikaty.h"

namespace {

using namespace kelmor;

// The mesh: (k+1) x (k+1) grid nodes 200 m apart joined by steel mains, the
// source Z at the corner, and branches of smaller pipes grown as trees from
// random grid or branch nodes until the segment count is reached.
void generuj(Obiekt& ob, int odcinki, int oczka) {
    const int k = static_cast<int>(std::lround(std::sqrt(double(oczka))));
    const int bok = k + 1;
    std::mt19937 los(20261211);
    std::vector<test::Odc> odc;
    int nr = 0;
    auto wezel = [&](int x, int y) { return "M" + std::to_string(x) + "_" + std::to_string(y); };
    odc.push_back({.nr = ++nr, .S = "Z", .E = wezel(0, 0), .Dn = "486", .L = 50, .qWez = 1});
    for (int y = 0; y < bok; ++y)
        for (int x = 0; x < bok; ++x) {
            if (x + 1 < bok)
                odc.push_back({.nr = ++nr,
                               .S = wezel(x, y),
                               .E = wezel(x + 1, y),
                               .Dn = "207.3",
                               .L = 200,
                               .qWez = 1,
                               .X = (x + 1) * 200,
                               .Y = y * 200});
            if (y + 1 < bok)
                odc.push_back({.nr = ++nr,
                               .S = wezel(x, y),
                               .E = wezel(x, y + 1),
                               .Dn = "207.3",
                               .L = 200,
                               .qWez = 1,
                               .X = x * 200,
                               .Y = (y + 1) * 200});
        }
    // Branch nodes hang from a grid node or from an earlier branch node.
    std::vector<std::string> wezly;
    for (int y = 0; y < bok; ++y)
        for (int x = 0; x < bok; ++x) wezly.push_back(wezel(x, y));
    const std::size_t siatka = wezly.size();
    int b = 0;
    while (static_cast<int>(odc.size()) < odcinki) {
        std::uniform_int_distribution<std::size_t> wybor(0, wezly.size() - 1);
        std::size_t i = wybor(los);
        // Keep branches short: half of them start from the grid itself.
        if (i >= siatka && los() % 2) i = los() % siatka;
        const std::string nazwa = "B" + std::to_string(++b);
        odc.push_back({.nr = ++nr,
                       .S = wezly[i],
                       .E = nazwa,
                       .Dn = i < siatka ? "73.6" : "51.4",
                       .L = 40,
                       .qWez = 0.5});
        wezly.push_back(nazwa);
    }
    // Diameters are inner diameters (mm): a .gaz file holds no catalogue.
    test::ustawSiec(ob, odc, {{.nazwa = "Z", .p = 300}});
    ob.opcje.CheckBoxLiczbaO = true;
}

// CPU time of the process in ms: on a shared machine wall time mostly
// measures the other processes.
double czasCPU() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int licz(const std::string& plik, bool uniwersalna) {
    KanalCichy k;
    Edytor ed(k);
    const auto t0 = czasCPU();
    if (!czytajDane(ed, plik, RodzajPliku::Gaz)) return 2;
    if (uniwersalna) ed.ob.parametry.wzory = {1, -1};
    const auto t1 = czasCPU();
    przygotujObliczenia(ed);
    const auto t2 = czasCPU();
    const RodzajWyniku w = wykonajObliczenia(ed, false);
    const auto t3 = czasCPU();
    const std::string xml = plik + ".wyniki.xml";
    const bool zapisane = zapiszWynikiXml(ed, xml);
    const auto t4 = czasCPU();
    std::filesystem::remove(xml);
    const ZakonczenieObliczen* z = ed.ob.ostatnieZakonczenie();
    std::printf("%8.1f %8.1f %8.1f %8.1f %8.1f %6d %6.1f  %s\n", t1 - t0, t2 - t1, t3 - t2, t4 - t3,
                t4 - t0, z ? z->przebiegi : 0, szczytPamieciMB(),
                zapisane ? ed.ob.LaRaport1.c_str() : "zapis nieudany");
    return w == RodzajWyniku::Koniec ? 0 : 1;
}

int generujDoPliku(int odcinki, int oczka, const std::string& plik) {
    KanalCichy k;
    Edytor ed(k);
    generuj(ed.ob, odcinki, oczka);
    return zapiszDane(ed, plik, RodzajPliku::Gaz) ? 0 : 2;
}

// Runs this program again with the given arguments and waits for it.
int uruchom(const char* program, std::vector<std::string> argumenty) {
    std::fflush(stdout);
    const pid_t p = fork();
    if (p == 0) {
        std::vector<char*> a{const_cast<char*>(program)};
        for (auto& s : argumenty) a.push_back(s.data());
        a.push_back(nullptr);
        execv(program, a.data());
        _exit(127);
    }
    int stan = 0;
    waitpid(p, &stan, 0);
    return WIFEXITED(stan) ? WEXITSTATUS(stan) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 4 && a[0] == "generuj")
        return generujDoPliku(std::stoi(a[1]), std::stoi(a[2]), a[3]);
    if ((a.size() == 2 || a.size() == 3) && a[0] == "licz")
        return licz(a[1], a.size() == 3 && a[2] == "uniwersalna");
    if (!a.empty()) {
        std::fprintf(stderr,
                     "siatka_bench [generuj N OCZKA PLIK.gaz | licz PLIK.gaz [uniwersalna]]\n");
        return 2;
    }
    const auto katalog = std::filesystem::temp_directory_path();
    std::printf("%-22s %8s %8s %8s %8s %8s %6s %6s\n", "siatka (odc/oczka)", "odczyt", "analiza",
                "oblicz", "zapis", "razem", "przeb", "MB");
    for (auto [n, l] : {std::pair{1000, 169}, {5000, 961}, {9999, 1936}}) {
        const std::string plik = (katalog / ("siatka_" + std::to_string(n) + ".gaz")).string();
        uruchom(argv[0], {"generuj", std::to_string(n), std::to_string(l), plik});
        for (const char* metoda : {"dokladna", "uniwersalna"}) {
            std::printf("%5d/%-5d %-10s ", n, l, metoda);
            std::vector<std::string> arg{"licz", plik};
            if (std::string(metoda) == "uniwersalna") arg.push_back(metoda);
            uruchom(argv[0], arg);
        }
        std::filesystem::remove(plik);
    }
    return 0;
}
