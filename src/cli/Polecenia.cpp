#include "cli/Polecenia.h"

namespace kelmor::cli {

int polecenieGaz(const Argumenty& args);
int polecenieCalc(const Argumenty& args);
int polecenieBatch(const Argumenty& args);
int polecenieKonwertuj(const Argumenty& args);
int polecenieEksport(const Argumenty& args);
#ifdef KELMOR_RYSUJ
int polecenieRysuj(const Argumenty& args);
int polecenieDrukuj(const Argumenty& args);
#endif

const std::vector<Polecenie>& polecenia() {
    // Each command lives in its own file; add it here.
    static const std::vector<Polecenie> lista = {
        {"gas", "stan gazu (SGERG-88): Z, Zn, gęstość, lepkość", polecenieGaz},
        {"calc", "obliczenia sieci z pliku danych, tabela wyników na wyjściu", polecenieCalc},
        {"batch", "przebieg wsadowy pliku XML (wyniki i dziennik obok danych)", polecenieBatch},
        {"konwertuj", "zamiana pliku danych na *.gaz/*.gas lub XML", polecenieKonwertuj},
        {"eksport", "obliczenia sieci i wyniki dla GDO, PROFIL albo w pliku XML", polecenieEksport},
#ifdef KELMOR_RYSUJ
        {"rysuj", "schemat sieci i linie ciśnień jako obraz PNG, SVG lub PDF", polecenieRysuj},
        {"drukuj", "wydruki sieci (raport, dane, zestawienie rur, schemat, linie ciśnień) do PDF",
         polecenieDrukuj},
#endif
    };
    return lista;
}

}  // namespace kelmor::cli
