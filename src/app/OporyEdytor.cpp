#include "app/OporyEdytor.h"

#include <algorithm>

#include "app/EdycjaTabeli.h"
#include "engine/Opory.h"
#include "model/Kolumny.h"
#include "model/Liczby.h"
#include "model/Parametry.h"
#include "model/Walidacja.h"

namespace kelmor {

namespace {

enum class Co { Par1, Par2, Ile };
struct OpisPola {
    const char* nazwa;
    int klucz;
    Co co;
};

constexpr OpisPola kPola[] = {
    {"Edit01", 0, Co::Par1},   {"Edit02", 0, Co::Par2},  {"Edit11", 1, Co::Par1},
    {"Edit12", 1, Co::Par2},   {"Edit21", 2, Co::Par1},  {"Edit31", 3, Co::Par1},
    {"Edit32", 3, Co::Par2},   {"Edit41", 4, Co::Par1},  {"Edit51", 5, Co::Par1},
    {"Edit81", 8, Co::Ile},    {"Edit91", 9, Co::Par1},  {"Edit171", 17, Co::Par1},
    {"Edit172", 17, Co::Ile},  {"Edit181", 18, Co::Ile}, {"Edit191", 19, Co::Par1},
    {"Edit201", 20, Co::Par1},
};

const OpisPola* znajdzPole(const std::string& nazwa) {
    for (const OpisPola& p : kPola)
        if (nazwa == p.nazwa) return &p;
    return nullptr;
}

constexpr OpisSiatkiKolan kSiatki[] = {
    {"KolanoGiGrid", 10, 3, true},
    {"Kol3segGrid", 13, 2, false},
    {"Kol2segGrid", 15, 2, true},
};

// Parameters: up to 8 significant digits for keys 0..9, 4 above; empty for 0.
std::string tekstParametru(double v, int klucz) {
    return v == 0 ? std::string() : formatOgolny(v, klucz <= 9 ? 8 : 4);
}
std::string tekstSztuk(int n) {
    return n == 0 ? std::string() : formatCalkowity(n);
}

std::string bezPrzecinka(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

std::string kluczKolana(SiatkaKolan s, int w, int k) {
    return std::to_string(static_cast<int>(s)) + ":" + std::to_string(w) + ":" + std::to_string(k);
}

bool kolanoLiczy(const TMOpor& o) {
    return o.Par1 * o.Par2 * o.Ile > 0;
}

// The 3-segment elbows are 90-degree fittings: their angle is not typed.
constexpr double kKatKolana3Segm = 90;

}  // namespace

const OpisSiatkiKolan& opisSiatki(SiatkaKolan s) {
    return kSiatki[static_cast<int>(s)];
}

EdycjaOporow::EdycjaOporow(Edytor& e) : e_(e), wiersz_(e.siec.wiersz) {
    Obiekt& ob = e_.ob;
    tytul_ = tytulPodedytora(e_, Podedytor::OporyMiejscowe);
    lista_ = ob.Grid.rekordTypu<ListaOporow>(kol::IleOpo, wiersz_);
    if (!lista_) {
        auto nowa = utworzListeOporow();
        lista_ = nowa.get();
        ob.Grid.ustawRekord(kol::IleOpo, wiersz_, std::move(nowa));
    }
    auto& w = lista_->wpisy;
    for (const OpisPola& p : kPola) {
        const TMOpor& o = w[p.klucz];
        pola_[p.nazwa] = p.co == Co::Ile    ? tekstSztuk(o.Ile)
                         : p.co == Co::Par1 ? tekstParametru(o.Par1, p.klucz)
                                            : tekstParametru(o.Par2, p.klucz);
    }
    for (int s = 0; s < 3; ++s) {
        const OpisSiatkiKolan& d = kSiatki[s];
        for (int r = 1; r <= d.wiersze; ++r) {
            TMOpor& o = w[d.pierwszyKlucz + r - 1];
            if (!kolanoLiczy(o)) o.Z = 0;
            const auto sk = static_cast<SiatkaKolan>(s);
            kolana_[kluczKolana(sk, r, 0)] = tekstParametru(o.Par1, 10);
            const double alfa = (!d.alfaZapisywana && o.Par2 == 0) ? kKatKolana3Segm : o.Par2;
            kolana_[kluczKolana(sk, r, 1)] = tekstParametru(alfa, 10);
            kolana_[kluczKolana(sk, r, 2)] = tekstSztuk(o.Ile);
        }
    }
    const int j = std::clamp(ob.parametry.jednostkaP, 0, 4);
    jednostka_ = kNazwyJednostek[j];
}

std::string EdycjaOporow::tekst(const std::string& pole) const {
    auto it = pola_.find(pole);
    return it == pola_.end() ? std::string() : it->second;
}

std::string EdycjaOporow::tekstKolana(SiatkaKolan s, int w, int k) const {
    auto it = kolana_.find(kluczKolana(s, w, k));
    return it == kolana_.end() ? std::string() : it->second;
}

std::string EdycjaOporow::tekstZ(int klucz) const {
    if (!lista_ || klucz < 0 || klucz >= kLiczbaOporow) return {};
    return formatOgolny(lista_->wpisy[klucz].Z, klucz >= 10 && klucz <= 16 ? 4 : 8);
}

void EdycjaOporow::zmiana() {
    e_.ob.oznaczZmianeDanych(kol::IleOpo);
}

std::string EdycjaOporow::zmienPole(const std::string& pole, const std::string& tekst) {
    const OpisPola* p = znajdzPole(pole);
    if (!p || !lista_) return tekst;
    TMOpor& o = lista_->wpisy[p->klucz];
    std::string t = tekst;
    if (p->co == Co::Ile) {
        int n = o.Ile;
        if (parsujCalkowita(e_.kanal, t, n)) o.Ile = n;
    } else {
        t = bezPrzecinka(t);
        double v = p->co == Co::Par1 ? o.Par1 : o.Par2;
        if (parsujRzeczywista(e_.kanal, t, v)) (p->co == Co::Par1 ? o.Par1 : o.Par2) = v;
    }
    pola_[pole] = t;
    // Piece count by the kind's rule.
    switch (p->klucz) {
        case 0:
        case 1:
        case 3:
            o.Ile = o.Par1 * o.Par2 > 0 ? 1 : 0;
            break;
        case 2:
        case 4:
        case 5:
        case 9:
        case 19:
            o.Ile = o.Par1 > 0 ? 1 : 0;
            break;
        case 20:
            o.Ile = o.Par1 != 0 ? 1 : 0;
            break;
        default:
            break;  // 8, 17, 18: the typed count
    }
    zmiana();
    if (p->klucz == 17 && o.Ile >= 1 && (o.Par1 < 0.25 || o.Par1 > 1))
        e_.kanal.informacja("H/d ma być w przedziale od 0.25 do 1");
    return t;
}

void EdycjaOporow::odczytajSiatke(SiatkaKolan s) {
    const OpisSiatkiKolan& d = opisSiatki(s);
    for (int r = 1; r <= d.wiersze; ++r) {
        TMOpor& o = lista_->wpisy[d.pierwszyKlucz + r - 1];
        double v = o.Par1;
        if (parsujRzeczywista(e_.kanal, tekstKolana(s, r, 0), v)) o.Par1 = v;
        if (d.alfaZapisywana) {
            v = o.Par2;
            if (parsujRzeczywista(e_.kanal, tekstKolana(s, r, 1), v)) o.Par2 = v;
        } else if (o.Par2 == 0) {
            o.Par2 = kKatKolana3Segm;
        }
        int n = o.Ile;
        if (parsujCalkowita(e_.kanal, tekstKolana(s, r, 2), n)) o.Ile = n;
    }
}

std::string EdycjaOporow::zmienKolano(SiatkaKolan s, int wiersz, int kol,
                                      const std::string& tekst) {
    const OpisSiatkiKolan& d = opisSiatki(s);
    if (!lista_ || wiersz < 1 || wiersz > d.wiersze || kol < 0 || kol > 2) return tekst;
    const std::string t = kol == 2 ? tekst : bezPrzecinka(tekst);
    kolana_[kluczKolana(s, wiersz, kol)] = t;
    odczytajSiatke(s);
    zmiana();
    return t;
}

void EdycjaOporow::kliknijTrojnik(int klucz, int x) {
    if (!lista_ || (klucz != 6 && klucz != 7)) return;
    TMOpor& o = lista_->wpisy[klucz];
    o.Ile = 1;
    o.Par2 = x <= 59 ? 1 : x >= 120 ? 3 : 2;
    zmiana();
}

void EdycjaOporow::kliknijPanelTrojnika(int klucz) {
    if (!lista_ || (klucz != 6 && klucz != 7)) return;
    const bool byl = panelPodswietlony("Pa" + std::to_string(klucz));
    TMOpor& o = lista_->wpisy[klucz];
    o.Ile = 0;
    o.Par2 = 0;
    o.Z = 0;
    if (byl) zmiana();
}

int EdycjaOporow::ramkaTrojnika(int klucz) const {
    if (!lista_ || (klucz != 6 && klucz != 7)) return 0;
    const TMOpor& o = lista_->wpisy[klucz];
    if (o.Ile == 0) return 0;
    return std::clamp(static_cast<int>(o.Par2), 1, 3);
}

bool EdycjaOporow::panelPodswietlony(const std::string& panel) const {
    if (!lista_ || panel.size() < 3 || panel.compare(0, 2, "Pa") != 0) return false;
    const auto nr = naCalkowita(panel.substr(2));
    if (!nr || *nr < 0 || *nr > 20) return false;
    const auto& w = lista_->wpisy;
    auto kolana = [&](int od, int ile) {
        for (int k = od; k < od + ile; ++k)
            if (kolanoLiczy(w[k])) return true;
        return false;
    };
    switch (*nr) {
        case 10:
            return kolana(10, 3);
        case 11:
            return kolana(13, 2);
        case 12:
            return kolana(15, 2);
        case 13:
        case 14:
        case 15:
        case 16:
            return false;  // no such panels
        case 17:
            return w[17].Ile * w[17].Par1 > 0;
        default:
            return w[*nr].Ile >= 1;
    }
}

void EdycjaOporow::zamknij() {
    if (!lista_) return;
    Obiekt& ob = e_.ob;
    const int N = lista_->liczbaSztuk();
    const double P = lista_->wpisy[kWpisKompresora].Par1;
    if (N == 0 && P == 0) ob.Grid.ustawRekord(kol::IleOpo, wiersz_, nullptr);
    ob.Grid.ustawTekst(
        kol::IleOpo, wiersz_,
        P == 0 ? formatCalkowity(N) + " szt" : formatOgolny(P, 8) + " " + jednostka_);
    lista_ = nullptr;
    e_.okno.fokus = TabelaEdytora::Siec.kontrolka;
}

}  // namespace kelmor
