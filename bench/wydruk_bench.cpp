// The report of a calculated large generated network written as PDF, the
// way kelmor-cli drukuj and the print dialog produce it.
#include <benchmark/benchmark.h>
#include <QPdfWriter>
#include <cstdio>
#include <filesystem>

#include "app/Edytor.h"
#include "app/Przygotowanie.h"
#include "engine/Generator.h"
#include "printing/Wydruki.h"

namespace kelmor {
namespace {

struct CichyKanal : KanalKomunikatow {
    void informacja(const std::string&) override {}
    bool pytanie(const std::string&) override { return true; }
    void bladWeWy(const std::string&) override {}
};

// range(0): segments; range(1): 0 report, 1 pipe summary.
void BM_Wydruk(benchmark::State& st) {
    CichyKanal k;
    Edytor ed(k);
    test::ParametryGeneratora p;
    p.odcinki = static_cast<int>(st.range(0));
    p.oczka = p.odcinki / 10;
    test::generujSiec(ed.ob, p);
    przygotujObliczenia(ed);
    wykonajObliczenia(ed, true);
    if (!ed.ob.wyniki()) {
        st.SkipWithError("brak wyników obliczeń");
        return;
    }
    const auto plik = std::filesystem::temp_directory_path() / "kelmor_wydruk_bench.pdf";
    for (auto _ : st) {
        QPdfWriter w(QString::fromStdString(plik.string()));
        w.setResolution(600);
        w.setPageSize(QPageSize(QPageSize::A4));
        if (st.range(1))
            DrukujZestawienieRur(w, ed.ob, k);
        else
            DrukujTabeleWynikow(w, ed.ob, "siec.gaz", {}, k);
    }
    st.counters["odcinki"] = static_cast<double>(ed.ob.wyniki()->odcinki.size());
    std::filesystem::remove(plik);
}
BENCHMARK(BM_Wydruk)->Args({9999, 0})->Args({9999, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmor
