#include "app/TrybDlugosci.h"

namespace kelmor {

const std::array<const char*, 2> kPozycjeTrybuDlugosci = {
    "Obliczaj długość poszczególnego odcinka po kliknięciu w kolumnie \"L[m]\".",
    "Nie obliczaj długości odcinków. "};

int pozycjaTrybuDlugosci(const Edytor& e) {
    return e.TrybLiczeniaDlugosci ? 0 : 1;
}

void wybierzTrybDlugosci(Edytor& e, int pozycja) {
    if (pozycja == 0 || pozycja == 1) e.TrybLiczeniaDlugosci = pozycja == 0;
}

void poZamknieciuTrybuDlugosci(Edytor& e) {
    if (e.TrybLiczeniaDlugosci)
        e.kanal.informacja(
            "Uwaga! W momencie każdorazowego uaktywnienia komórki w kolumnie \"L[m]\" nastąpi "
            "automatyczne obliczenie długości odcinka i wpisanie obliczonej wartości do komórki.\n"
            "Obliczenie wykonuje się na podstawie współrzędnych X,Y oraz rzędnej terenu "
            "T.Współrzędne X,Y powinny określać w metrach rzeczywiste położenie punktu w terenie.");
    else
        e.kanal.informacja("Program nie oblicza długości odcinków.");
}

}  // namespace kelmor
