#include "app/SzukajWezla.h"

#include "app/EdycjaTabeli.h"
#include "model/Walidacja.h"

namespace kelmor {

bool potwierdzSzukanie(Edytor& e, SzukanieWezla& s, const std::string& EdNazwaWezla) {
    s.nazwa = parsujNazwe(e.kanal, EdNazwaWezla);
    return !s.nazwa.empty();
}

int szukajWezla(Edytor& e, const SzukanieWezla& s, KolumnaSzukania k) {
    if (!e.okno.menuSzukaj || s.nazwa.empty()) return 0;
    const Tabela& g = e.ob.Grid;
    const int kolumna = k == KolumnaSzukania::WezlyKoncowe ? kol::WezelKonc : kol::WezelPocz;
    for (int r = e.siec.wiersz + 1; r < g.liczbaWierszy(); ++r) {
        if (nazwaWezla(g.tekst(kolumna, r)) != s.nazwa) continue;
        // The node's cell becomes current, as a click on it would make it.
        if (!przejdzDoKomorkiSieci(e, kolumna, r)) return 0;
        e.okno.fokus = TabelaEdytora::Siec.kontrolka;
        return r;
    }
    e.kanal.informacja(
        std::string("W wierszach od aktualnie zaznaczonego do końca tabeli nie znaleziono węzła ") +
        (k == KolumnaSzukania::WezlyKoncowe ? "końcowego " : "początkowego ") + s.nazwa);
    return 0;
}

}  // namespace kelmor
