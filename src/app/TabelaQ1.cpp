#include "app/TabelaQ1.h"

namespace kelmor {

const char* const kTytulTabeliQ1 =
    "Zużycie gazu GZ-50 przez jednego odbiorcę w zależności od typu zabudowy";

const std::array<std::vector<std::string>, 5> kNaglowkiTabeliQ1 = {{
    {"Typ zabudowy"},
    {"Cele komunalne", "nm3/h"},
    {"maksymalne"},
    {"średnie"},
    {"Indywidualne ogrzewanie", "pomieszczeń", "nm3/h"},
}};

const char* const kZrodloTabeliQ1 =
    "Wartości orientacyjne według literatury dotyczącej projektowania sieci gazowych.";

const std::vector<WierszTabeliQ1>& wierszeTabeliQ1() {
    static const std::vector<WierszTabeliQ1> kWiersze = {
        {{"Zabudowa", "śródmiejska", "(budownictwo", "wielkoblokowe)"},
         {"z centralnym", "rozprowadzaniem", "ciepłej wody"},
         "1.1",
         "0.85 - 1.05",
         "_"},
        {{"Zabudowa", "śródmiejska", "(budownictwo", "wielkoblokowe)"},
         {"z wykorzystaniem", "GGWP"},
         "5.0",
         "3.5 - 4.5",
         "_"},
        {{"Zabudowa śródmiejska", "(stare budownictwo)"}, {}, "4.3", "2.7 - 4.1", "0.5 - 1.9"},
        {{"Zabudowa zagrodowa"}, {}, "4.3", "2.7 - 4.1", "1.2 - 2.8"},
        {{"Podmiejskie osiedla domków", "jednorodzinnych"},
         {},
         "5.1 - 4.7",
         "5.0 - 4.0",
         "2.8 - 2.0"},
    };
    return kWiersze;
}

}  // namespace kelmor
