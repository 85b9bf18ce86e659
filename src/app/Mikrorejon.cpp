#include "app/Mikrorejon.h"

#include <algorithm>

#include "app/EdycjaTabeli.h"
#include "model/Liczby.h"
#include "model/Tekst.h"
#include "model/Walidacja.h"

namespace kelmor {

std::string zmienCalkowite(Edytor& e, Mikrorejon& m, const std::string& tekst) {
    m.Edit1 = przecinekNaKropke(tekst);
    parsujRzeczywista(e.kanal, m.Edit1, m.calkowite);
    return m.Edit1;
}

bool obliczPoboryMikrorejonu(Edytor& e, const Mikrorejon& m) {
    Obiekt& ob = e.ob;
    Tabela& g = ob.Grid;
    // Every row holding a segment, withdrawn ones included.
    std::vector<int> wiersze;
    for (int r = 1; r < g.liczbaWierszy(); ++r)
        if (sprawdzWiersz(OpisTabeli::Siec, g, r).rodzaj != StanWiersza::Pusty)
            wiersze.push_back(r);
    std::vector<double> dlugosci;
    double suma = 0;
    for (int r : wiersze) {
        const auto l = naLiczbe(g.tekst(kol::DlugoscMetry, r));
        if (!l) {
            e.kanal.informacja("Błąd liczby w kolumnie L Tabeli Opisu Sieci");
            suma = 0;
            break;
        }
        dlugosci.push_back(*l);
        suma += *l;
    }
    if (suma == 0) {
        e.kanal.informacja("Najpierw proszę wypełnić Tabelę Opisu Sieci");
        return false;
    }
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        g.ustawTekst(kol::PoborOdc, wiersze[i],
                     formatStaly(m.calkowite * dlugosci[i] / suma, 15, 2));
    e.kanal.informacja("Obliczone pobory odcinkowe zostały wpisane do Tabeli Opisu Sieci");
    ob.oznaczZmianeDanych(kol::PoborOdc);
    e.siec.kolumna = std::min(e.siec.kolumna, g.liczbaKolumn() - 1);
    odswiezPrzyciskiKomorki(e);
    return true;
}

const std::vector<std::string>& objasnienieMikrorejonu() {
    static const std::vector<std::string> kTekst = {
        "OBJAŚNIENIE",
        "Mikrorejon charakteryzuje się równomiernym rozkładem poborów wzdłuż wszystkich odcinków. ",
        "Z zastosowanej tu metody można skorzystać gdy znane jest całkowite zapotrzebowanie "
        "(obciążenie) ",
        "całej sieci. ",
        "Program rozdzieli wpisane zapotrzebowanie  na wszystkie odcinki sieci proporcjonalnie do "
        "ich długości.",
        "",
        "Kolejność czynności:",
        "1. Wypełnić Tabelę Opisu Sieci pozostawiając wszystkie pobory odcinkowe równe",
        "    zeru. Jako długości odcinków zadeklarować TYMCZASOWO długości",
        "    odzwierciedlające stopień obciążenia każdego odcinka.",
        "    Oznacza to, że:",
        "        - Odcinek zasilający odbiorców znajdujących się po obu jego stronach",
        "          ma otrzymać pełną swoją długość geometryczną.",
        "        - Odcinek zasilający odbiorców znajdujących się po jednej stronie",
        "          ma otrzymać połowę długości geometrycznej.",
        "        - Odcinek biegnący przez puste tereny ma być odpowiednio \"skrócony\".",
        "        - Odcinki nie posiadające przyłączy powinny mieć długość = 0.",
        "",
        "2. Wpisać (powyżej) całkowite zapotrzebowanie mikrorejonu i kliknąć w",
        "     przycisk [Oblicz pobory]. Program obliczy  pobór przypadający na",
        "     każdy odcinek i wyniki zostaną wpisane do Tabeli Opisu Sieci w kolumnie \"Pobór "
        "odcinkowy\".",
        "",
        "3.  Skorygować długości odcinków do rzeczywistych długości geometrycznych.",
    };
    return kTekst;
}

}  // namespace kelmor
