// Preliminary analysis and calculation of generated meshed networks.
// Peak memory is the process's maximum resident set; run one size per
// process (--benchmark_filter) to read it per size.
#include <benchmark/benchmark.h>

#include "Pamiec.h"
#include "engine/Analiza.h"
#include "engine/Generator.h"
#include "engine/Model.h"
#include "engine/Obliczenia.h"
#include "engine/SiecTestowa.h"
#include "model/Walidacja.h"

namespace {

using namespace kelmor;

void przygotujDane(Obiekt& ob, int odcinki, int oczka, KanalKomunikatow& k) {
    test::ParametryGeneratora p;
    p.odcinki = odcinki;
    p.oczka = oczka;
    p.zrodla = odcinki >= 10000 ? 2 : 1;
    test::generujSiec(ob, p);
    walidujTabele(ob, k);
    odswiezRekordyPoczatkowe(ob, false);
    ob.WezlyZmienione = false;
}

// Analysis only.
void BM_Analiza(benchmark::State& st) {
    KanalCichy k;
    Obiekt ob;
    przygotujDane(ob, static_cast<int>(st.range(0)), static_cast<int>(st.range(1)), k);
    for (auto _ : st) {
        ob.ListBoxAnalizaDanych.clear();
        benchmark::DoNotOptimize(analizaWstepna(ob, k));
    }
    st.counters["szczyt_MB"] = szczytPamieciMB();
}

// A fresh document holding the validated tables and parameters of `wzor`.
void kopiujDane(const Obiekt& wzor, Obiekt& ob) {
    ob.Grid = wzor.Grid;
    ob.ZrodlaGrid = wzor.ZrodlaGrid;
    ob.RurGrid = wzor.RurGrid;
    ob.parametry = wzor.parametry;
    ob.liczbaOdcinkow = wzor.liczbaOdcinkow;
    ob.liczbaZrodel = wzor.liczbaZrodel;
    ob.liczbaRur = wzor.liczbaRur;
}

// One timed run: a fresh copy of `wzor` (not timed), its analysis and its
// calculation; `ok` stays true while every run ends with "Koniec obliczeń".
WynikObliczen analizaIObliczenia(benchmark::State& st, const Obiekt& wzor, Obiekt& ob,
                                 KanalKomunikatow& k, bool& ok) {
    st.PauseTiming();
    kopiujDane(wzor, ob);
    st.ResumeTiming();
    ok &= analizaWstepna(ob, k);
    const WynikObliczen w = obliczenia(ob, k, {.trybWsadowy = true});
    ok &= w.stan == WynikObliczen::Stan::Koniec;
    return w;
}

// Analysis plus calculation from the same tables (diameters "0" are reset
// before every run so that the selection runs each time).
void BM_AnalizaIObliczenia(benchmark::State& st) {
    KanalCichy k;
    Obiekt wzor;
    przygotujDane(wzor, static_cast<int>(st.range(0)), static_cast<int>(st.range(1)), k);
    int przebiegi = 0;
    bool ok = true;
    for (auto _ : st) {
        Obiekt ob;
        const WynikObliczen w = analizaIObliczenia(st, wzor, ob, k, ok);
        przebiegi = w.przebiegi;
        if (w.stan != WynikObliczen::Stan::Koniec) st.SetLabel(ob.LaRaport1 + " " + w.komunikat);
    }
    st.counters["przebiegi"] = przebiegi;
    st.counters["ok"] = ok;
    st.counters["szczyt_MB"] = szczytPamieciMB();
}

// Analysis of tables with 5 % of the tree rows written backwards, in random
// row order: the directions are repaired on the table before the first build
// (`budowy` counts the builds, `odwrocenia` the list lines).
void BM_AnalizaZNaprawa(benchmark::State& st) {
    KanalCichy k;
    Obiekt wzor;
    test::ParametryGeneratora p;
    p.odcinki = static_cast<int>(st.range(0));
    p.oczka = static_cast<int>(st.range(1));
    p.wymieszaj = true;
    p.udzialOdwroconych = 0.05;
    test::generujSiec(wzor, p);
    walidujTabele(wzor, k);
    odswiezRekordyPoczatkowe(wzor, false);
    std::size_t linie = 0;
    int budowy = 0;
    for (auto _ : st) {
        st.PauseTiming();
        Obiekt ob;
        kopiujDane(wzor, ob);
        st.ResumeTiming();
        benchmark::DoNotOptimize(analizaWstepna(ob, k));
        linie = ob.ListBoxAnalizaDanych.size();
        budowy = modelSieci(ob) ? modelSieci(ob)->LiczbaBudow : 0;
    }
    st.counters["odwrocenia"] = static_cast<double>(linie);
    st.counters["budowy"] = budowy;
    st.counters["szczyt_MB"] = szczytPamieciMB();
}

// The pair for the repair: the same generated network (same draws, same
// diameters) calculated from its rows in order (argument 2 = 0) and from a
// table with 5 % of the tree rows written backwards and all rows shuffled
// (1); each run times the analysis, which repairs the directions, and the
// calculation. The second should stay within 1.5 x the first.
void BM_NaprawaIObliczenia(benchmark::State& st) {
    KanalCichy k;
    Obiekt wzor;
    test::ParametryGeneratora p;
    p.odcinki = static_cast<int>(st.range(0));
    p.oczka = static_cast<int>(st.range(1));
    const bool naprawa = st.range(2) != 0;
    p.wymieszaj = naprawa;
    p.udzialOdwroconych = naprawa ? 0.05 : 0;
    test::generujSiec(wzor, p);
    walidujTabele(wzor, k);
    odswiezRekordyPoczatkowe(wzor, false);
    std::size_t linie = 0;
    int budowy = 0, przebiegi = 0;
    bool ok = true;
    for (auto _ : st) {
        Obiekt ob;
        przebiegi = analizaIObliczenia(st, wzor, ob, k, ok).przebiegi;
        linie = ob.ListBoxAnalizaDanych.size();
        budowy = modelSieci(ob) ? modelSieci(ob)->LiczbaBudow : 0;
    }
    st.SetLabel(naprawa ? "wstecz_5%_pomieszane" : "w_kolejnosci");
    st.counters["odwrocenia"] = static_cast<double>(linie);
    st.counters["budowy"] = budowy;
    st.counters["przebiegi"] = przebiegi;
    st.counters["ok"] = ok;
}

void rozmiary(benchmark::internal::Benchmark* b) {
    b->Args({1000, 100})->Args({5000, 500})->Args({10000, 1000})->Args({20000, 2000});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Analiza)->Apply(rozmiary);
BENCHMARK(BM_AnalizaIObliczenia)->Apply(rozmiary);
BENCHMARK(BM_AnalizaZNaprawa)->Args({1000, 100})->Args({5000, 500})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaprawaIObliczenia)
    ->ArgsProduct({{1000}, {100}, {0, 1}})
    ->ArgsProduct({{5000}, {500}, {0, 1}})
    ->ArgsProduct({{10000}, {1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
