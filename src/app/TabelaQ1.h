#pragma once
// "Zużycie gazu GZ-50 przez jednego odbiorcę w zależności od typu zabudowy":
// a reference table of unit demands for the consumer columns 9 and 11.
#include <array>
#include <string>
#include <vector>

namespace kelmor {

struct WierszTabeliQ1 {
    // Kind of development (lines of text); rows of one kind share it.
    std::vector<std::string> typ;
    // The variant within that kind (lines; empty when the kind has none).
    std::vector<std::string> wariant;
    std::string maksymalne;  // household use, nm3/h
    std::string srednie;     // household use, nm3/h
    std::string ogrzewanie;  // individual space heating, nm3/h
};

extern const char* const kTytulTabeliQ1;
// Header lines: "Typ zabudowy"; "Cele komunalne" "nm3/h" over "maksymalne"
// and "średnie"; "Indywidualne ogrzewanie" "pomieszczeń" "nm3/h".
extern const std::array<std::vector<std::string>, 5> kNaglowkiTabeliQ1;
extern const char* const kZrodloTabeliQ1;
const std::vector<WierszTabeliQ1>& wierszeTabeliQ1();

}  // namespace kelmor
