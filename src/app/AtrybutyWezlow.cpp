#include "app/AtrybutyWezlow.h"

#include <string>

#include "engine/Topologia.h"
#include "model/Kolumny.h"
#include "model/Tekst.h"

namespace kelmor {

bool uzupelnijAtrybutyWezlaKoncowego(Obiekt& ob, int w) {
    const std::string E = nazwaWezla(ob.Grid.tekst(kol::WezelKonc, w));
    if (E.empty()) return false;
    bool znaleziono = false;
    if (const int wz = wierszZrodla(ob, E)) {
        przepiszWezelZeZrodla(ob, w, wz);
        znaleziono = true;
    }
    if (const int inny = innyWierszKonczacySie(ob, E, w)) {
        przepiszWezelZWiersza(ob.Grid, w, inny);
        znaleziono = true;
    }
    return znaleziono;
}

void rozpowszechnijAtrybutWezla(Obiekt& ob, int w, int kolumna) {
    if (kolumna < kol::PoborWez || kolumna > kol::RzednaTe) return;
    Tabela& g = ob.Grid;
    const std::string E = nazwaWezla(g.tekst(kol::WezelKonc, w));
    if (E.empty()) return;
    const std::string wartosc = g.tekst(kolumna, w);
    const int n = g.liczbaWierszy() - 1;
    for (int r = 1; r <= n; ++r)
        if (r != w && nazwaWezla(g.tekst(kol::WezelKonc, r)) == E)
            g.ustawTekst(kolumna, r, wartosc);
    if (kolumna == kol::PoborWez) return;
    const int kz = kolumna == kol::X   ? kol::Xzrodla
                   : kolumna == kol::Y ? kol::Yzrodla
                                       : kol::RzednaTeZrodla;
    Tabela& zr = ob.ZrodlaGrid;
    for (int r = 1; r < zr.liczbaWierszy(); ++r)
        if (nazwaWezla(zr.tekst(kol::NazwaZrodla, r)) == E) zr.ustawTekst(kz, r, wartosc);
}

int innyWierszZNumerem(const Obiekt& ob, int w) {
    const std::string nr = przytnij(ob.Grid.tekst(kol::NumerOdcinka, w));
    if (nr.empty()) return 0;
    const int n = ob.Grid.liczbaWierszy() - 1;
    for (int r = 1; r <= n; ++r)
        if (r != w && przytnij(ob.Grid.tekst(kol::NumerOdcinka, r)) == nr) return r;
    return 0;
}

}  // namespace kelmor
