// Drawing the schematic of a large generated network into an image, as the
// window does at every repaint (labels off).
#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>

#include "engine/Generator.h"
#include "graphics/Schemat.h"
#include "model/Kolumny.h"
#include "model/Liczby.h"
#include "model/Walidacja.h"

namespace kelmor {
namespace {

OknoSchematu zakres(const Obiekt& ob) {
    OknoSchematu o{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
    auto dodaj = [&o](const std::string& x, const std::string& y) {
        const auto a = naCalkowita(x), b = naCalkowita(y);
        if (!a || !b) return;
        o.Xmin = std::min(o.Xmin, *a);
        o.Xmax = std::max(o.Xmax, *a);
        o.Ymin = std::min(o.Ymin, *b);
        o.Ymax = std::max(o.Ymax, *b);
    };
    for (int r = 1; r < ob.Grid.liczbaWierszy(); ++r)
        dodaj(ob.Grid.tekst(kol::X, r), ob.Grid.tekst(kol::Y, r));
    for (int r = 1; r < ob.ZrodlaGrid.liczbaWierszy(); ++r)
        dodaj(ob.ZrodlaGrid.tekst(kol::Xzrodla, r), ob.ZrodlaGrid.tekst(kol::Yzrodla, r));
    return o;
}

// range(0): segments; range(1): 0 black and white, 1 pressure classes.
void BM_RysujSchemat(benchmark::State& st) {
    KanalCichy k;
    Obiekt ob;
    test::ParametryGeneratora p;
    p.odcinki = static_cast<int>(st.range(0));
    p.oczka = p.odcinki / 10;
    test::generujSiec(ob, p);
    walidujTabele(ob, k);
    OpcjeSchematu o;
    ProgiKlas progi;
    if (st.range(1)) {
        // Results as a calculation leaves them: pressures falling with the row.
        ob.Grid.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
        ob.oznaczWynikiObliczone();
        const int n = ob.Grid.liczbaWierszy();
        Wyniki w;
        for (int r = 1; r < n; ++r) {
            WynikiOdcinka s;
            s.wiersz = r;
            s.PPocz = 400.0 - 300.0 * r / n;
            s.PKonc = 399.0 - 300.0 * r / n;
            w.odcinki.push_back(s);
        }
        w.indeksuj();
        ob.ustawWyniki(std::move(w));
        progi.progi[0] = {50, 137.5, 225, 312.5};
        o.kolor = true;
    }
    const OknoSchematu okno = zakres(ob);
    QImage obraz(1600, 1000, QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter pn(&obraz);
        benchmark::DoNotOptimize(RysujSchemat(pn, obraz.rect(), ob, okno, progi, o, k));
    }
    st.counters["odcinki"] = static_cast<double>(ob.Grid.liczbaWierszy() - 1);
}

BENCHMARK(BM_RysujSchemat)
    ->Args({1000, 0})
    ->Args({9999, 0})
    ->Args({9999, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmor
