#include "engine/Analiza.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Rozplyw.h"
#include "engine/Topologia.h"
#include "model/Liczby.h"
#include "model/Tekst.h"
#include "model/Walidacja.h"

namespace kelmor {

namespace {

double zaokraglijDo(double v, int miejsca) {
    const double f = std::pow(10.0, miejsca);
    return std::round(v * f) / f;
}

// Node records reached from the i-th root get NumerDrzewa = i (from 1).
// Returns the number of records (one per root plus one per record reached).
int numerujDrzewa(ModelSieci& m) {
    int licznik = 0;
    std::vector<dzialka*> stos;
    for (std::size_t i = 0; i < m.korzenie.size(); ++i) {
        const int nr = static_cast<int>(i) + 1;
        wezel* w = m.korzenie[i]->WezelKonc;
        if (!w) continue;
        w->NumerDrzewa = nr;
        ++licznik;
        if (w->PierwszyOdcinek) stos.push_back(w->PierwszyOdcinek);
        while (!stos.empty()) {
            dzialka* s = stos.back();
            stos.pop_back();
            s->WezelKonc->NumerDrzewa = nr;
            ++licznik;
            if (!s->Ostatni) stos.push_back(s->Nastepny);
            if (s->WezelKonc->PierwszyOdcinek) stos.push_back(s->WezelKonc->PierwszyOdcinek);
        }
    }
    return licznik;
}

// Trees of unconnected start nodes: a tree that touches another tree through
// a node record is turned round so that it hangs from that node.
bool napraw(Obiekt& ob, ModelSieci& m, KanalKomunikatow& k) {
    bool przebudowa = false;
    std::vector<dzialka*> stos;
    for (dzialka* korzen : m.korzenie) {
        if (korzen->Numer != kNumerNiepodlaczony || !korzen->WezelKonc) continue;
        wezel* rw = korzen->WezelKonc;
        const int nr = rw->NumerDrzewa;
        wezel* styk = nullptr;
        stos.clear();
        if (rw->PierwszyOdcinek) stos.push_back(rw->PierwszyOdcinek);
        while (!stos.empty() && !styk) {
            dzialka* s = stos.back();
            stos.pop_back();
            wezel* w = s->WezelKonc;
            if (pierwszyRekord(w)->LiczbaKopii > 1) {
                for (wezel* c = pierwszyRekord(w); c; c = c->NastepnaKopia)
                    if (c != w && c->NumerDrzewa != nr) {
                        styk = w;
                        break;
                    }
                if (styk) break;
            }
            if (!s->Ostatni) stos.push_back(s->Nastepny);
            if (w->PierwszyOdcinek) stos.push_back(w->PierwszyOdcinek);
        }
        if (styk) {
            for (dzialka* s = styk->Zasilajacy; s && !s->pseudo(); s = rodzic(s)) {
                ob.ListBoxAnalizaDanych.push_back("Zmieniam kierunek w odcinku: " +
                                                  std::to_string(s->Numer));
                odwrocWiersz(ob, s->NumerWiersza, k);
            }
            przebudowa = true;
        } else {
            ob.ListBoxAnalizaDanych.push_back("Brak połączenia sieci z węzłem " + rw->Nazwa);
        }
    }
    return przebudowa;
}

// Circles of row directions (a node reached again along the directions of
// the rows, copies of a node counted as the node) would make the flow
// summation meet the circle and stop; each such meeting costs a rebuild. A
// depth-first walk over the nodes finds them all at once: every row that
// leads back to a node still on the walk's path is reversed. Rows reversed
// this way point from an ancestor of the walk to a descendant, so the rebuilt
// table has no circle left. Returns true when a row was reversed.
bool odwrocKola(Obiekt& ob, ModelSieci& m, KanalKomunikatow& k) {
    const std::size_t n = m.wezly.size();
    // 0 not visited, 1 on the path, 2 done; by the Id of the node's first record.
    std::vector<uint8_t> stan(n, 0);
    // Outgoing segments of a node: those of its record that has any.
    std::vector<dzialka*> pierwszy(n, nullptr);
    for (wezel& w : m.wezly)
        if (w.PierwszyOdcinek) pierwszy[pierwszyRekord(&w)->Id] = w.PierwszyOdcinek;
    struct Ramka {
        int32_t wezel;
        dzialka* s;
    };
    std::vector<Ramka> stos;
    std::vector<dzialka*> doOdwrocenia;
    auto przejdz = [&](int32_t start) {
        if (stan[start]) return;
        stan[start] = 1;
        stos.push_back({start, pierwszy[start]});
        while (!stos.empty()) {
            Ramka& r = stos.back();
            if (!r.s) {
                stan[r.wezel] = 2;
                stos.pop_back();
                continue;
            }
            dzialka* s = r.s;
            r.s = s->Ostatni ? nullptr : s->Nastepny;
            const int32_t v = pierwszyRekord(s->WezelKonc)->Id;
            if (stan[v] == 1) {
                doOdwrocenia.push_back(s);
            } else if (stan[v] == 0) {
                stan[v] = 1;
                stos.push_back({v, pierwszy[v]});  // invalidates r
            }
        }
    };
    for (dzialka* korzen : m.korzenie)
        if (korzen->WezelKonc) przejdz(pierwszyRekord(korzen->WezelKonc)->Id);
    for (wezel& w : m.wezly) przejdz(pierwszyRekord(&w)->Id);
    for (dzialka* s : doOdwrocenia) {
        ob.ListBoxAnalizaDanych.push_back("Podczas sumowania zmieniam kierunek w odcinku " +
                                          std::to_string(s->Numer));
        odwrocWiersz(ob, s->NumerWiersza, k);
    }
    return !doOdwrocenia.empty();
}

void odleglosci(ModelSieci& m) {
    m.Lmax = 0;
    m.SumaDlugosci = 0;
    m.WezelLmax.clear();
    std::vector<dzialka*> stos;
    for (dzialka* korzen : m.korzenie) {
        wezel* w = korzen->WezelKonc;
        if (!w) continue;
        w->Odleglosc = 0;
        if (w->PierwszyOdcinek) stos.push_back(w->PierwszyOdcinek);
        while (!stos.empty()) {
            dzialka* s = stos.back();
            stos.pop_back();
            wezel* e = s->WezelKonc;
            e->Odleglosc = s->WezelPocz->Odleglosc + s->Dlugosc;
            m.SumaDlugosci += s->Dlugosc;
            if (e->Odleglosc > m.Lmax) {
                m.Lmax = e->Odleglosc;
                m.WezelLmax = e->Nazwa;
            }
            if (!s->Ostatni) stos.push_back(s->Nastepny);
            if (e->PierwszyOdcinek) stos.push_back(e->PierwszyOdcinek);
        }
    }
}

// Directions of the rows repaired on the table before the first build, so
// that a table written partly backwards needs one or two builds instead of
// one per repair. Rows are reversed only where the builds would reverse
// them: a row that is the only way to reach its start node from a source
// (the node is reached against the row), and a row closing a circle of
// directions. Returns true when a row was reversed.
bool naprawKierunki(Obiekt& ob, KanalKomunikatow& k) {
    const Tabela& g = ob.Grid;
    const int n = std::min(ob.liczbaOdcinkow, g.liczbaWierszy() - 1);
    std::unordered_map<std::string, int32_t> id;
    auto wezel = [&](const std::string& nazwa) {
        auto [it, nowy] = id.emplace(nazwa, static_cast<int32_t>(id.size()));
        return it->second;
    };
    std::vector<int32_t> S(n + 1, -1), E(n + 1, -1);
    for (int r = 1; r <= n; ++r) {
        if (wierszWycofany(g, r)) continue;
        const std::string a = nazwaWezla(g.tekst(kol::WezelPocz, r));
        const std::string b = nazwaWezla(g.tekst(kol::WezelKonc, r));
        if (a == b) continue;
        S[r] = wezel(a);
        E[r] = wezel(b);
    }
    std::vector<int32_t> zrodla;
    const int nz = std::min(ob.liczbaZrodel, ob.ZrodlaGrid.liczbaWierszy() - 1);
    for (int r = 1; r <= nz; ++r)
        zrodla.push_back(wezel(nazwaWezla(ob.ZrodlaGrid.tekst(kol::NazwaZrodla, r))));
    const std::size_t nw = id.size();
    std::vector<std::vector<int32_t>> incydentne(nw);  // rows touching a node
    for (int r = 1; r <= n; ++r)
        if (S[r] >= 0) {
            incydentne[S[r]].push_back(r);
            incydentne[E[r]].push_back(r);
        }
    bool odwrocono = false;
    IndeksKoncow konce;
    bool jestIndeks = false;
    auto odwroc = [&](int r, const std::string& linia) {
        ob.ListBoxAnalizaDanych.push_back(linia + przytnij(g.tekst(kol::NumerOdcinka, r)));
        if (!jestIndeks) {
            konce = indeksKoncow(ob);
            jestIndeks = true;
        }
        odwrocWiersz(ob, r, k, &konce);
        std::swap(S[r], E[r]);
        odwrocono = true;
    };

    // 1. Reach every node from the sources along the rows; where only a row
    // pointing into the reached part leads on, that row is reversed.
    std::vector<uint8_t> osiagniety(nw, 0);
    std::vector<int32_t> kolejka, kandydaci;
    std::size_t glowa = 0, glowaK = 0;
    auto osiagnij = [&](int32_t v) {
        osiagniety[v] = 1;
        kolejka.push_back(v);
    };
    for (int32_t z : zrodla)
        if (!osiagniety[z]) osiagnij(z);
    for (;;) {
        while (glowa < kolejka.size()) {
            const int32_t u = kolejka[glowa++];
            for (int r : incydentne[u]) {
                if (S[r] == u && !osiagniety[E[r]]) osiagnij(E[r]);
                if (E[r] == u && !osiagniety[S[r]]) kandydaci.push_back(r);
            }
        }
        bool dalej = false;
        while (glowaK < kandydaci.size()) {
            const int r = kandydaci[glowaK++];
            if (osiagniety[S[r]]) continue;
            const int32_t w = S[r];
            odwroc(r, "Zmieniam kierunek w odcinku: ");
            osiagnij(w);
            dalej = true;
            break;
        }
        if (!dalej) break;
    }

    // 2. Circles of directions: a depth-first walk from the sources reverses
    // every row leading back to a node on its path.
    std::vector<uint8_t> stan(nw, 0);
    struct Ramka {
        int32_t u;
        std::size_t i;
    };
    std::vector<Ramka> stos;
    auto przejdz = [&](int32_t start) {
        if (stan[start]) return;
        stan[start] = 1;
        stos.push_back({start, 0});
        while (!stos.empty()) {
            Ramka& f = stos.back();
            if (f.i == incydentne[f.u].size()) {
                stan[f.u] = 2;
                stos.pop_back();
                continue;
            }
            const int r = incydentne[f.u][f.i++];
            if (S[r] != f.u) continue;
            const int32_t v = E[r];
            if (stan[v] == 1) {
                odwroc(r, "Podczas sumowania zmieniam kierunek w odcinku ");
            } else if (stan[v] == 0) {
                stan[v] = 1;
                stos.push_back({v, 0});  // invalidates f
            }
        }
    };
    for (int32_t z : zrodla) przejdz(z);
    for (std::size_t v = 0; v < nw; ++v)
        if (osiagniety[v]) przejdz(static_cast<int32_t>(v));
    return odwrocono;
}

}  // namespace

bool analizaWstepna(Obiekt& ob, KanalKomunikatow& k) {
    // A model left from an earlier analysis is freed.
    ob.model = std::make_unique<ModelSieci>();
    ModelSieci& m = *modelSieci(ob);
    auto& osie = m.GridOsie;
    osie[2] = {formatCalkowity(ob.liczbaZrodel),
               formatCalkowity(ob.liczbaOdcinkow),
               " 0",
               " 0",
               " 0",
               " 0"};

    if (ob.bladGrid || ob.bladZrodel) ob.ListBoxAnalizaDanych.push_back("Były błędy formalne.");
    bool stop = ob.bladGrid || ob.bladZrodel || ob.liczbaZrodel <= 0 || ob.liczbaOdcinkow <= 0;
    m.RoboczyWydrukDanych = ob.liczbaZrodel >= 1 || ob.liczbaOdcinkow >= 1;
    if (stop) {
        m.Przerwano = true;
        m.BuOblicz = false;
        return false;
    }

    if (naprawKierunki(ob, k)) ob.oznaczPoprawkeAnalizy();

    int rekordy = 0;
    bool przebudowa = true;
    int budowy = 0;
    const int maksBudow = 2 * ob.liczbaOdcinkow + 20;
    while (przebudowa && !stop) {
        przebudowa = false;
        if (++budowy > maksBudow) {
            ob.ListBoxAnalizaDanych.push_back("Nie udało się ustalić kierunków odcinków.");
            stop = true;
            break;
        }
        const WynikBudowy wb = zbudujSiec(ob, m, k);
        if (wb.przerwano) stop = true;
        przebudowa = wb.przebudowa;
        if (!stop && !przebudowa) {
            rekordy = numerujDrzewa(m);
            przebudowa = napraw(ob, m, k);
        }
        if (!stop && !przebudowa) przebudowa = odwrocKola(ob, m, k);
        if (!stop && !przebudowa) {
            odleglosci(m);
            const WynikSumowania ws = sumujStrumienie(ob, m, k);
            if (ws.przerwano) stop = true;
            if (ws.przebudowa) przebudowa = true;
            m.SumaPoborow = 0;
            for (const dzialka* r : m.korzenie) m.SumaPoborow += r->Q;
        }
        if (przebudowa) ob.oznaczPoprawkeAnalizy();
    }
    if (!stop && !przygotujOczka(m, k)) stop = true;

    m.LiczbaBudow = budowy;
    m.LiczbaWezlow = rekordy - m.LiczbaOczek;
    osie[2][2] = formatCalkowity(m.LiczbaWezlow);
    osie[2][3] = formatCalkowity(m.LiczbaOczek);
    osie[2][4] = formatOgolny(zaokraglijDo(m.SumaPoborow, 4), 8) + " nm3/h";
    osie[2][5] = formatOgolny(zaokraglijDo(m.SumaDlugosci, 2), 8) + " m";

    if (m.LiczbaOczek > kMaksOczek) {
        k.informacja(
            "W związku z liczbą oczek > 2000 konieczne są zmiany w programie. Proszę skontaktować "
            "się z autorem.");
        stop = true;
    }
    m.Przerwano = stop;
    m.BuOblicz = !stop;
    return !stop;
}

}  // namespace kelmor
