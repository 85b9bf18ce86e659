// Fuzzes the data file reader. A file that reads and validates must also
// survive a round trip: written, read again and written again it gives the
// same bytes. Inputs that once failed are kept in tests/data (gaz-fuzz-*),
// where the test suite replays them.
// seeds: examples/*.gaz examples/*.gas tests/data/gaz-fuzz-*
#include <cstdint>
#include <string>

#include "io/PlikDanych.h"
#include "model/Walidacja.h"

using namespace kelmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t n) {
    const std::string_view bajty(reinterpret_cast<const char*>(dane), n);
    Obiekt ob;
    KanalCichy k;
    if (!czytajDaneZTekstu(ob, k, bajty)) return 0;
    walidujTabele(ob, OpisTabeli::Zrodla, k);
    walidujTabele(ob, OpisTabeli::Siec, k);
    if (ob.bladZrodel || ob.bladGrid) return 0;
    std::string w1;
    if (!tekstPlikuDanych(ob, k, w1)) return 0;
    Obiekt ob2;
    if (!czytajDaneZTekstu(ob2, k, w1)) __builtin_trap();
    std::string w2;
    if (!tekstPlikuDanych(ob2, k, w2)) __builtin_trap();
    if (w1 != w2) __builtin_trap();
    return 0;
}
