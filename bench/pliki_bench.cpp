// Reading and writing the data files of a generated meshed network: the
// .gaz/.gas text file and the XML data file, from bytes in memory (the disk
// is left out). Peak memory is the process's maximum resident set; run one
// benchmark per process (--benchmark_filter) to read it per case.
#include <benchmark/benchmark.h>

#include "Pamiec.h"
#include "engine/Generator.h"
#include "io/DaneXML.h"
#include "io/PlikDanych.h"
#include "model/Walidacja.h"

namespace {

using namespace kelmor;

void siec(Obiekt& ob, int odcinki, KanalKomunikatow& k) {
    test::ParametryGeneratora p;
    p.odcinki = odcinki;
    p.oczka = odcinki / 10;
    p.zrodla = odcinki >= 10000 ? 2 : 1;
    test::generujSiec(ob, p);
    walidujTabele(ob, k);
    odswiezRekordyPoczatkowe(ob, false);
}

std::string bajtyGaz(int odcinki) {
    KanalCichy k;
    Obiekt ob;
    siec(ob, odcinki, k);
    std::string b;
    tekstPlikuDanych(ob, k, b);
    return b;
}

std::string bajtyXML(int odcinki) {
    KanalCichy k;
    Obiekt ob;
    siec(ob, odcinki, k);
    return daneXMLNaBajty(ob).tekst;
}

void BM_OdczytGaz(benchmark::State& st) {
    const std::string b = bajtyGaz(static_cast<int>(st.range(0)));
    KanalCichy k;
    for (auto _ : st) {
        Obiekt ob;
        benchmark::DoNotOptimize(czytajDaneZTekstu(ob, k, b));
    }
    st.counters["MB_pliku"] = b.size() / 1e6;
    st.counters["szczyt_MB"] = szczytPamieciMB();
}

void BM_OdczytXML(benchmark::State& st) {
    const std::string b = bajtyXML(static_cast<int>(st.range(0)));
    KanalCichy k;
    for (auto _ : st) {
        Obiekt ob;
        bool konczyc = false;
        benchmark::DoNotOptimize(CzytajDaneXMLZBajtow(ob, b, k, konczyc));
    }
    st.counters["MB_pliku"] = b.size() / 1e6;
    st.counters["szczyt_MB"] = szczytPamieciMB();
}

void BM_ZapisGaz(benchmark::State& st) {
    KanalCichy k;
    Obiekt ob;
    siec(ob, static_cast<int>(st.range(0)), k);
    for (auto _ : st) {
        std::string b;
        benchmark::DoNotOptimize(tekstPlikuDanych(ob, k, b));
    }
}

void BM_ZapisXML(benchmark::State& st) {
    KanalCichy k;
    Obiekt ob;
    siec(ob, static_cast<int>(st.range(0)), k);
    for (auto _ : st) benchmark::DoNotOptimize(daneXMLNaBajty(ob));
}

}  // namespace

BENCHMARK(BM_OdczytGaz)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdczytXML)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisGaz)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisXML)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
