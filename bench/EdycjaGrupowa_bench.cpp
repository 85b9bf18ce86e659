// Group edit over every row of a generated 9999-segment network: the
// changes, the validation of the table that follows, and the list of
// changed numbers. Target: under 0.5 s per edit.
#include <benchmark/benchmark.h>

#include "app/EdycjaGrupowa.h"
#include "app/Edytor.h"
#include "engine/Generator.h"
#include "model/Walidacja.h"

namespace {

using namespace kelmor;

constexpr int kOdcinki = 9999;

void przygotuj(Edytor& e) {
    test::ParametryGeneratora p;
    p.odcinki = kOdcinki;
    p.oczka = 1000;
    test::generujSiec(e.ob, p);
    walidujTabele(e.ob, e.kanal);
    odswiezRekordyPoczatkowe(e.ob, false);
}

enum Wariant { Wszystkie, Zakres, Pojedyncze };

// Diameter, roughness and withdrawal changed in every row. The rows are
// chosen as "Wszystkie", as the range "1-9999", or as 9999 single numbers.
void BM_EdycjaGrupowa(benchmark::State& st) {
    KanalCichy k;
    Edytor e(k);
    przygotuj(e);
    EdycjaGrupowa g;
    g.zmienDn = g.zmienChropo = g.wycofac = true;
    g.EdDn = "0";
    g.Edchr = "0.05";
    switch (static_cast<Wariant>(st.range(0))) {
        case Wszystkie:
            g.wszystkie = true;
            break;
        case Zakres:
            g.EdZakresy = "1-" + std::to_string(kOdcinki);
            break;
        case Pojedyncze:
            for (int i = 1; i <= kOdcinki; ++i) g.EdZakresy += std::to_string(i) + ", ";
            break;
    }
    bool ok = true;
    std::size_t zmienione = 0;
    for (auto _ : st) {
        ok &= wprowadzZmiany(e, g);
        zmienione = g.zmienione.size();
    }
    st.counters["wiersze"] = e.ob.liczbaOdcinkow;
    st.counters["zmienione"] = static_cast<double>(zmienione);
    st.counters["ok"] = ok;
}
BENCHMARK(BM_EdycjaGrupowa)
    ->Arg(Wszystkie)
    ->Arg(Zakres)
    ->Arg(Pojedyncze)
    ->Unit(benchmark::kMillisecond);

// Every segment deleted (the document is rebuilt outside the timed part).
void BM_EdycjaGrupowaUsun(benchmark::State& st) {
    KanalCichy k;
    Edytor wzor(k);
    przygotuj(wzor);
    EdycjaGrupowa g;
    g.wszystkie = true;
    g.usunac = true;
    bool ok = true;
    for (auto _ : st) {
        st.PauseTiming();
        Edytor e(k);
        e.ob.Grid = wzor.ob.Grid;
        e.ob.liczbaOdcinkow = wzor.ob.liczbaOdcinkow;
        st.ResumeTiming();
        ok &= wprowadzZmiany(e, g);
        ok &= e.ob.liczbaOdcinkow == 0;
    }
    st.counters["ok"] = ok;
}
BENCHMARK(BM_EdycjaGrupowaUsun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
