#include "io/PlikDanych.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "io/PlikiTekstowe.h"
#include "io/ZapisAtomowy.h"
#include "model/Liczby.h"
#include "model/Tekst.h"
#include "model/Trasa.h"
#include "model/Walidacja.h"

namespace kelmor {

namespace {

constexpr const char* kBladNaglowka = "Błąd odczytu części wstępnej";
constexpr const char* kBladParametrow = "Plik nie zawiera poprawnych danych";
constexpr const char* kBladZrodel = "Błąd odczytu tabeli źródeł";
constexpr const char* kBladSieci = "Błąd odczytu Tabeli Opisu Sieci lub Trasy";

bool bialy(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// A free-text field: control characters read as blanks (the writer turns
// line ends into blanks too), blanks removed at both ends, in UTF-8.
std::string tekstPola(std::string_view pole) {
    std::string s(pole);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return zCp1250(przytnij(s));
}

// A number token: present and valid ("," read as ".").
bool liczba(std::string_view s, double& v) {
    if (s.empty()) return false;
    const auto w =
        s.find(',') == std::string_view::npos ? naLiczbe(s) : naLiczbe(przecinekNaKropke(s));
    if (!w) return false;
    v = *w;
    return true;
}
template <class T>
bool calkowita(std::string_view s, T& v) {
    if (s.empty()) return false;
    const auto w = naCalkowita(s);
    if (!w) return false;
    v = static_cast<T>(*w);
    return true;
}

// ---------------------------------------------------------------------------
// A cursor over the file's bytes, read in place. CR LF and bare LF end a
// line; any other CR counts as a blank. The fields of a line must stand on
// that line: a token missing before the line end, or a file ending where
// more is due, is a read error. Only a token that begins a line may be
// preceded by blank lines.
class Czytnik {
  public:
    explicit Czytnik(std::string_view t) : t_(t) {
        liczbaLinii_ = static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
        if (!t.empty() && t.back() != '\n') ++liczbaLinii_;
    }

    bool koniecPliku() const { return p_ >= t_.size(); }
    bool koniecLinii() const {
        return p_ >= t_.size() || t_[p_] == '\n' ||
               (t_[p_] == '\r' && p_ + 1 < t_.size() && t_[p_ + 1] == '\n');
    }
    // Nothing but blanks and line ends up to the end of the file.
    bool tylkoBialeDoKonca() const {
        for (std::size_t i = p_; i < t_.size(); ++i)
            if (!bialy(t_[i])) return false;
        return true;
    }
    // The last line has no line end.
    bool urwanaOstatniaLinia() const { return !t_.empty() && t_.back() != '\n'; }
    // Characters from the current one to the end of the line.
    std::size_t pozostaleZnakiLinii() const {
        std::size_t i = p_;
        while (i < t_.size() && t_[i] != '\n') ++i;
        return i - p_;
    }
    // Lines from the current one to the end of the file.
    std::size_t pozostaleLinie() const { return liczbaLinii_ > linia_ ? liczbaLinii_ - linia_ : 0; }

    void nastepnaLinia() {
        while (p_ < t_.size() && t_[p_] != '\n') ++p_;
        if (p_ < t_.size()) {
            ++p_;
            ++linia_;
        }
    }
    // Back to the start of line n (0-based) of the file.
    void przejdzDoLinii(std::size_t n) {
        p_ = 0;
        linia_ = 0;
        while (linia_ < n && p_ < t_.size()) nastepnaLinia();
    }
    void pomin(int n) {
        for (; n > 0 && !koniecLinii(); --n) ++p_;
    }
    std::string_view znaki(int n) {
        const std::size_t a = p_;
        pomin(n);
        return t_.substr(a, p_ - a);
    }
    // A name field: n characters (fewer at the line end), control characters
    // as blanks (as the writer puts them), blanks removed at both ends, in UTF-8.
    std::string nazwa(int n) { return nazwaPola(znaki(n)); }
    std::string_view resztaLinii() {
        const std::size_t a = p_;
        while (!koniecLinii()) ++p_;
        return t_.substr(a, p_ - a);
    }
    // The next token of the line; empty at the line end.
    std::string_view token() {
        while (!koniecLinii() && bialy(t_[p_])) ++p_;
        const std::size_t a = p_;
        while (p_ < t_.size() && !bialy(t_[p_])) ++p_;
        return t_.substr(a, p_ - a);
    }
    // The first token of a line, blank lines before it skipped; empty at the
    // end of the file.
    std::string_view tokenOdLinii() {
        while (p_ < t_.size() && bialy(t_[p_])) {
            if (t_[p_] == '\n') ++linia_;
            ++p_;
        }
        return token();
    }
    template <class T>
    bool calkowita(T& v) {
        return kelmor::calkowita(token(), v);
    }
    bool rzeczywista(double& v) { return liczba(token(), v); }
    template <class T>
    bool calkowitaOdLinii(T& v) {
        return kelmor::calkowita(tokenOdLinii(), v);
    }
    bool rzeczywistaOdLinii(double& v) { return liczba(tokenOdLinii(), v); }

    static std::string nazwaPola(std::string_view pole) {
        std::size_t a = 0, b = pole.size();
        while (a < b && bialy(pole[a])) ++a;
        while (b > a && bialy(pole[b - 1])) --b;
        std::string s = zCp1250(pole.substr(a, b - a));
        for (char& c : s)
            if (static_cast<unsigned char>(c) < ' ') c = ' ';
        return s;
    }

  private:
    std::string_view t_;
    std::size_t p_ = 0;
    std::size_t linia_ = 0;
    std::size_t liczbaLinii_ = 0;
};

// ---------------------------------------------------------------------------
// What a data file holds, parsed and not yet applied to a document.

struct ZrodloPliku {
    std::string nazwa;
    double p = 0, rzedna = 0;
    int x = 0, y = 0;
};

struct OdcinekPliku {
    int numer = 0;
    std::string nazwa, pocz, konc, dn;
    double dlugosc = 0;
    double procent = 0, chropo = 0, c9 = 0, c11 = 0, poborOdc = 0, poborWez = 0, rzedna = 0;
    int liczbaOporow = 0;
    int c8 = 0, c10 = 0, x = 0, y = 0;
    std::string sklepy;
    int znak = 1;
    std::string identyfikator;
    TdaneNWP nwp;
    TdodatkoweDaneNWK nwk;
    std::vector<TPrzylacze> przylaczaOdc, przylaczaWez;
    std::unique_ptr<ListaOporow> opory;
    std::string tekstOporow;
};

struct DanePliku {
    Parametry par;  // the document's, with the file's values over them
    OpcjeKolumn opcje;
    int numer = 0;  // format number, positive
    bool taryfy = false;
    bool najstarszy = false;
    int szerokosc = 16;  // name width of sources, segments and the route
    std::vector<ZrodloPliku> zrodla;
    std::vector<OdcinekPliku> odcinki;
    bool maTrase = false;
    std::vector<std::string> trasa;
};

// ---------------------------------------------------------------------------
// Header: title, format number, parameters, tariff demands, options.

bool czytajOpcje(Czytnik& cz, OpcjeKolumn& o, bool najstarszy) {
    bool* opcje[] = {&o.CheckBoxUlica, &o.CheckBoxLiczbaO, &o.CheckBoxrro,
                     &o.CheckBoxrrw,   &o.CheckBoxProcent, &o.CheckBoxChro,
                     &o.CheckBoxTeren, &o.CheckBoxXY,      &o.CheckBoxOpory};
    if (najstarszy) o.CheckBoxUlica = true;
    for (int i = najstarszy ? 1 : 0; i < 9; ++i) {
        int v = 0;
        if (!(i == (najstarszy ? 1 : 0) ? cz.calkowitaOdLinii(v) : cz.calkowita(v))) return false;
        *opcje[i] = v == 1;
    }
    cz.nastepnaLinia();
    return true;
}

// The parameters from `pmin` on (the unit has been read): PminDop, TcGazu,
// dGazu, HsGazu, urbanisation, default roughness and percentage.
bool czytajResztaParametrow(Czytnik& cz, Parametry& p, int& urbanizacja) {
    return cz.rzeczywista(p.PminDop) && cz.rzeczywista(p.TcGazu) && cz.rzeczywista(p.dGazu) &&
           cz.rzeczywista(p.HsGazu) && cz.calkowita(urbanizacja) &&
           cz.rzeczywista(p.ChropoDomyslne) && cz.rzeczywista(p.ProcentDomyslny);
}

// Formats 120..123: lines 3 to 5.
bool czytajParametry(Czytnik& cz, DanePliku& d, int& jednostka, int& urbanizacja) {
    cz.nastepnaLinia();
    if (!cz.calkowitaOdLinii(jednostka) || !czytajResztaParametrow(cz, d.par, urbanizacja))
        return false;
    cz.nastepnaLinia();
    if (d.taryfy) {
        if (!cz.rzeczywistaOdLinii(d.par.Q1W[0])) return false;
        for (int i = 1; i < 4; ++i)
            if (!cz.rzeczywista(d.par.Q1W[i])) return false;
        cz.nastepnaLinia();
    }
    return czytajOpcje(cz, d.opcje, false);
}

// The oldest variant: line 2 is the parameter line, line 3 holds eight options.
bool czytajParametryNajstarsze(Czytnik& cz, DanePliku& d, int& urbanizacja) {
    if (!czytajResztaParametrow(cz, d.par, urbanizacja)) return false;
    cz.nastepnaLinia();
    return czytajOpcje(cz, d.opcje, true);
}

// false when the read cannot go on ("Plik nie zawiera poprawnych danych");
// `ok` tells whether the header itself was read whole.
bool czytajNaglowek(Czytnik& cz, DanePliku& d, KanalKomunikatow& k, bool& ok) {
    d.par.Tytul = zCp1250(cz.resztaLinii());
    cz.nastepnaLinia();
    int numer = 0;
    ok = cz.calkowitaOdLinii(numer);
    d.taryfy = numer < 0;
    d.numer = d.taryfy ? -numer : numer;
    d.par.sposoby = d.taryfy ? 1 : 0;
    d.najstarszy = d.numer < 120 || d.numer > 123;
    int jednostka = d.par.jednostkaP, urbanizacja = d.par.urbanizacja;
    if (ok) {
        if (d.najstarszy) {
            jednostka = numer;
            ok = czytajParametryNajstarsze(cz, d, urbanizacja);
        } else {
            ok = czytajParametry(cz, d, jednostka, urbanizacja);
        }
    }
    if (!ok) {
        k.informacja(kBladNaglowka);
        // The sources begin after the fixed number of header lines.
        cz.przejdzDoLinii(d.najstarszy ? 3 : (d.taryfy ? 5 : 4));
    }
    if (jednostka < 0 || jednostka > 4 || urbanizacja < 1 || urbanizacja > 3) {
        k.informacja(kBladParametrow);
        return false;
    }
    d.par.ustawJednostke(jednostka);
    d.par.urbanizacja = urbanizacja;
    d.par.przelicz();
    return true;
}

// ---------------------------------------------------------------------------
// Sources.

// A line read whole and split into blank-separated tokens (tabs as blanks).
struct LiniaTokenow {
    explicit LiniaTokenow(std::string_view linia) : l(linia) {
        for (char& c : l)
            if (c == '\t') c = ' ';
    }
    std::string l;
    std::size_t p = 0;
    std::string_view nastepny() {
        while (p < l.size() && bialy(l[p])) ++p;
        const std::size_t a = p;
        while (p < l.size() && !bialy(l[p])) ++p;
        return std::string_view(l).substr(a, p - a);
    }
    std::string reszta() const {
        return przytnij(std::string_view(l).substr(std::min(p, l.size())));
    }
    // Name width from the characters at 1-based positions a, a+1 and b, b+1.
    int szerokosc(std::size_t a, std::size_t b) const {
        auto znak = [this](std::size_t poz) { return poz <= l.size() ? l[poz - 1] : ' '; };
        if (znak(a) != ' ' && znak(a + 1) == ' ') return 4;
        if (znak(b) != ' ' && znak(b + 1) == ' ') return 8;
        return 16;
    }
    // Fixed name fields of width 16, each followed by one blank, starting at
    // 0-based index `od`: the right-aligned layout the program writes.
    // A field is right-aligned: it ends in a character, or is all blank.
    bool polaSzesnastki(std::size_t od, int ile) const {
        for (int i = 0; i < ile; ++i) {
            const std::size_t koniec = od + 16 * (i + 1) + i;  // index of the blank after field i
            if (l.size() <= koniec || l[koniec] != ' ') return false;
            if (l[koniec - 1] == ' ' && l.find_first_not_of(' ', koniec - 16) < koniec)
                return false;
        }
        return true;
    }
};

bool czytajLiczbyZrodla(Czytnik& cz, ZrodloPliku& z) {
    return cz.rzeczywista(z.p) && cz.rzeczywista(z.rzedna) && cz.calkowita(z.x) &&
           cz.calkowita(z.y);
}

// The first source line gives the name width. Written by the program it
// holds a name field of 16 characters (a name may contain blanks); a line
// of another layout is split into blank-separated tokens and the width is
// detected from it.
bool czytajPierwszeZrodlo(std::string_view linia, DanePliku& d, ZrodloPliku& z,
                          KanalKomunikatow& k) {
    LiniaTokenow l(linia);
    if (!d.najstarszy && l.polaSzesnastki(1, 1)) {
        ZrodloPliku f;
        Czytnik reszta(std::string_view(l.l).substr(18));
        if (czytajLiczbyZrodla(reszta, f) && reszta.tylkoBialeDoKonca()) {
            f.nazwa = Czytnik::nazwaPola(std::string_view(l.l).substr(1, 16));
            z = std::move(f);
            d.szerokosc = 16;
            return true;
        }
    }
    d.szerokosc = l.szerokosc(5, 9);
    z.nazwa = parsujNazwe(k, zCp1250(l.nastepny()));
    return liczba(l.nastepny(), z.p) && liczba(l.nastepny(), z.rzedna) &&
           calkowita(l.nastepny(), z.x) && calkowita(l.reszta(), z.y);
}

bool czytajZrodla(Czytnik& cz, DanePliku& d, KanalKomunikatow& k) {
    int liczbaZrodel = 0;
    if (!cz.calkowitaOdLinii(liczbaZrodel) || liczbaZrodel < 0 ||
        static_cast<std::size_t>(liczbaZrodel) > cz.pozostaleLinie())
        return false;
    cz.nastepnaLinia();
    d.zrodla.reserve(static_cast<std::size_t>(liczbaZrodel));
    for (int i = 0; i < liczbaZrodel; ++i) {
        if (cz.koniecPliku()) return false;
        ZrodloPliku z;
        if (i == 0) {
            if (!czytajPierwszeZrodlo(cz.resztaLinii(), d, z, k)) return false;
        } else {
            cz.pomin(1);
            z.nazwa = cz.nazwa(d.szerokosc);
            if (!czytajLiczbyZrodla(cz, z)) return false;
        }
        cz.nastepnaLinia();
        d.zrodla.push_back(std::move(z));
    }
    return true;
}

// ---------------------------------------------------------------------------
// Segment blocks, one reader per line kind and format.

// The numbers of line b from the length on, with the four-character trade
// flag after one skipped character.
bool czytajLiczbyB(Czytnik& cz, OdcinekPliku& b) {
    if (!cz.rzeczywista(b.dlugosc) || !cz.rzeczywista(b.procent)) return false;
    if (!cz.calkowita(b.liczbaOporow) || b.liczbaOporow < 0) return false;
    if (!cz.rzeczywista(b.chropo)) return false;
    if (!cz.calkowita(b.c8) || !cz.rzeczywista(b.c9)) return false;
    if (!cz.calkowita(b.c10) || !cz.rzeczywista(b.c11)) return false;
    cz.pomin(1);
    const std::string_view sklepy = cz.znaki(4);
    if (sklepy.size() < 4) return false;
    b.sklepy = zCp1250(sklepy);
    if (!cz.rzeczywista(b.poborOdc) || !cz.rzeczywista(b.poborWez)) return false;
    if (!cz.rzeczywista(b.rzedna)) return false;
    return cz.calkowita(b.x) && cz.calkowita(b.y);
}

// Line b in fixed name fields of width w.
bool czytajLinieB(Czytnik& cz, OdcinekPliku& b, int w) {
    b.pocz = cz.nazwa(w);
    cz.pomin(1);
    b.konc = cz.nazwa(w);
    cz.pomin(1);
    b.dn = cz.nazwa(w);
    const bool ok = czytajLiczbyB(cz, b);
    cz.nastepnaLinia();
    return ok;
}

// Line b of the first segment of a file without sources: the fixed layout
// the program writes when the line has it, else blank-separated tokens with
// the name width detected from the line.
bool czytajPierwszaLinieB(Czytnik& cz, OdcinekPliku& b, int& szerokosc, KanalKomunikatow& k) {
    LiniaTokenow l(cz.resztaLinii());
    cz.nastepnaLinia();
    if (l.polaSzesnastki(0, 3)) {
        OdcinekPliku f;
        Czytnik liczby(std::string_view(l.l).substr(51));
        if (czytajLiczbyB(liczby, f) && liczby.tylkoBialeDoKonca()) {
            const std::string_view s(l.l);
            b.pocz = Czytnik::nazwaPola(s.substr(0, 16));
            b.konc = Czytnik::nazwaPola(s.substr(17, 16));
            b.dn = Czytnik::nazwaPola(s.substr(34, 16));
            b.dlugosc = f.dlugosc, b.procent = f.procent, b.liczbaOporow = f.liczbaOporow;
            b.chropo = f.chropo, b.c8 = f.c8, b.c9 = f.c9, b.c10 = f.c10, b.c11 = f.c11;
            b.sklepy = f.sklepy, b.poborOdc = f.poborOdc, b.poborWez = f.poborWez;
            b.rzedna = f.rzedna, b.x = f.x, b.y = f.y;
            szerokosc = 16;
            return true;
        }
    }
    szerokosc = l.szerokosc(4, 8);
    b.pocz = parsujNazwe(k, zCp1250(l.nastepny()));
    b.konc = parsujNazwe(k, zCp1250(l.nastepny()));
    b.dn = parsujNazwe(k, zCp1250(l.nastepny()));
    if (!liczba(l.nastepny(), b.dlugosc) || !liczba(l.nastepny(), b.procent)) return false;
    if (!calkowita(l.nastepny(), b.liczbaOporow) || b.liczbaOporow < 0) return false;
    if (!liczba(l.nastepny(), b.chropo)) return false;
    if (!calkowita(l.nastepny(), b.c8) || !liczba(l.nastepny(), b.c9)) return false;
    if (!calkowita(l.nastepny(), b.c10) || !liczba(l.nastepny(), b.c11)) return false;
    b.sklepy = zCp1250(l.nastepny());
    if (b.sklepy.empty()) return false;
    if (!liczba(l.nastepny(), b.poborOdc) || !liczba(l.nastepny(), b.poborWez)) return false;
    if (!liczba(l.nastepny(), b.rzedna)) return false;
    if (!calkowita(l.nastepny(), b.x)) return false;
    return calkowita(l.reszta(), b.y);
}

// The oldest variant: the whole block on one line with four-character names.
bool czytajOdcinekNajstarszy(Czytnik& cz, OdcinekPliku& b) {
    cz.pomin(1);
    return czytajLinieB(cz, b, 4);
}

// Format 122 (GDO): start name and identifier / start-node values / end
// name and identifier / diameter and the numbers of line b.
bool czytajOdcinek122(Czytnik& cz, OdcinekPliku& b, int w) {
    b.pocz = cz.nazwa(w);
    b.nwp.IdentyfikatorWezla = Czytnik::nazwaPola(cz.resztaLinii());
    cz.nastepnaLinia();
    if (!cz.rzeczywistaOdLinii(b.nwp.pobor) || !cz.rzeczywista(b.nwp.rzedna) ||
        !cz.calkowita(b.nwp.X) || !cz.calkowita(b.nwp.Y))
        return false;
    cz.pomin(1);
    if (cz.koniecLinii()) return false;
    b.konc = cz.nazwa(w);
    b.nwk.IdentyfikatorWezla = Czytnik::nazwaPola(cz.resztaLinii());
    cz.nastepnaLinia();
    b.dn = cz.nazwa(w);
    const bool ok = czytajLiczbyB(cz, b);
    cz.nastepnaLinia();
    return ok;
}

// A precise coordinate: a field of 16 characters holding a number.
bool czytajPoleDokladne(Czytnik& cz, double& v) {
    return liczba(cz.znaki(16), v);  // blanks around the number are skipped
}

// Format 123, lines c, d and e: direction, start node, end node.
bool czytajLinieCDE(Czytnik& cz, OdcinekPliku& b) {
    if (!cz.calkowitaOdLinii(b.znak)) return false;
    b.identyfikator = tekstPola(cz.resztaLinii());
    cz.nastepnaLinia();
    if (!cz.calkowitaOdLinii(b.nwp.X) || !cz.calkowita(b.nwp.Y)) return false;
    cz.pomin(1);
    if (!czytajPoleDokladne(cz, b.nwp.dokladneX)) return false;
    cz.pomin(1);
    if (!czytajPoleDokladne(cz, b.nwp.dokladneY) || !cz.rzeczywista(b.nwp.rzedna) ||
        !cz.rzeczywista(b.nwp.pobor))
        return false;
    cz.nastepnaLinia();
    if (cz.koniecPliku() || !czytajPoleDokladne(cz, b.nwk.dokladneX)) return false;
    cz.pomin(1);
    if (!czytajPoleDokladne(cz, b.nwk.dokladneY)) return false;
    cz.nastepnaLinia();
    return true;
}

// One level of a connection list: `n` entries, each followed (levels 1..3)
// by the count of its sub-entries and those entries.
bool czytajPoziom(Czytnik& cz, int poziom, int n, std::vector<TPrzylacze>& lista) {
    // Every entry takes a line: a larger count cannot be right.
    if (n < 0 || static_cast<std::size_t>(n) > cz.pozostaleLinie()) return false;
    lista.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        TPrzylacze p;
        if (!cz.calkowitaOdLinii(p.Lp)) return false;
        cz.pomin(8);  // "  pobor="
        if (!cz.rzeczywista(p.Strumien)) return false;
        cz.pomin(4);  // "  * "
        if (!cz.rzeczywista(p.Mnoznik)) return false;
        cz.pomin(1);
        p.Nazwa = zCp1250(cz.resztaLinii());
        cz.nastepnaLinia();
        if (poziom < 4) {
            int m = 0;
            if (!cz.calkowitaOdLinii(m)) return false;
            cz.nastepnaLinia();
            if (!czytajPoziom(cz, poziom + 1, m, p.Podrzedne)) return false;
        }
        lista.push_back(std::move(p));
    }
    return true;
}

bool czytajListePrzylaczy(Czytnik& cz, std::vector<TPrzylacze>& lista) {
    if (cz.koniecPliku()) return false;
    cz.pomin(4);  // "Pro=" or "Prw=", not compared
    int n = 0;
    if (!cz.calkowita(n)) return false;
    cz.nastepnaLinia();
    return czytajPoziom(cz, 1, n, lista);
}

// Entries of the fitting list until their piece counts add up to the number
// of fittings; a file that ends first is damaged.
bool czytajOpory(Czytnik& cz, OdcinekPliku& b, const Parametry& par) {
    b.opory = std::make_unique<ListaOporow>();
    int64_t suma = 0;
    while (suma < b.liczbaOporow) {
        int rodzaj = 0;
        if (!cz.calkowitaOdLinii(rodzaj)) return false;
        cz.nastepnaLinia();
        double p1 = 0, p2 = 0;
        int ile = 0;
        if (!cz.rzeczywistaOdLinii(p1) || !cz.rzeczywista(p2) || !cz.calkowita(ile)) return false;
        cz.nastepnaLinia();
        suma += ile;
        for (int i = 0; i < kLiczbaOporow; ++i) {
            if (kRodzajeOporow[i] != rodzaj) continue;
            TMOpor& w = b.opory->wpisy[i];
            w.Rodzaj = static_cast<uint8_t>(rodzaj);
            w.Par1 = (rodzaj == rodzajoporu::Zasuwa && p1 == 0 && ile >= 1) ? 1 : p1;
            w.Par2 = p2;
            w.Ile = ile;
            if (i == kWpisKompresora)
                b.tekstOporow = formatOgolny(p1, 8) + " " + par.NazwaJednostki;
            break;
        }
    }
    return true;
}

// The route line after its count -n: n names of the file's width.
bool czytajTrase(Czytnik& cz, DanePliku& d, int64_t n) {
    if (static_cast<uint64_t>(n) * 2 > cz.pozostaleZnakiLinii()) return false;
    d.trasa.clear();
    d.trasa.reserve(static_cast<std::size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
        if (cz.koniecLinii()) return false;
        cz.pomin(1);
        if (cz.koniecLinii()) return false;
        d.trasa.push_back(cz.nazwa(d.szerokosc));
    }
    d.maTrase = true;
    cz.nastepnaLinia();
    return true;
}

// One segment block after its number, in the layout of the file's format.
bool czytajOdcinek(Czytnik& cz, DanePliku& d, OdcinekPliku& b, bool pierwszy, KanalKomunikatow& k) {
    if (d.najstarszy) {
        if (!czytajOdcinekNajstarszy(cz, b)) return false;
    } else {
        b.nazwa = tekstPola(cz.resztaLinii());
        cz.nastepnaLinia();
        if (cz.koniecPliku()) return false;
        bool ok;
        if (d.numer == 122)
            ok = czytajOdcinek122(cz, b, d.szerokosc);
        else if (pierwszy && d.zrodla.empty())
            ok = czytajPierwszaLinieB(cz, b, d.szerokosc, k);
        else
            ok = czytajLinieB(cz, b, d.szerokosc);
        if (!ok) return false;
        if (d.numer == 123 && !czytajLinieCDE(cz, b)) return false;
        if (d.numer >= 121 && (!czytajListePrzylaczy(cz, b.przylaczaOdc) ||
                               !czytajListePrzylaczy(cz, b.przylaczaWez)))
            return false;
    }
    b.tekstOporow = std::to_string(b.liczbaOporow) + " szt";
    return b.liczbaOporow == 0 || czytajOpory(cz, b, d.par);
}

// Segment blocks and route lines up to the end of the file.
bool czytajOdcinki(Czytnik& cz, DanePliku& d, KanalKomunikatow& k) {
    // Lines a block takes at least, by format: a bound for the reservation.
    const std::size_t linieBloku = d.najstarszy ? 1 : d.numer == 123 ? 7 : d.numer >= 121 ? 3 : 2;
    d.odcinki.reserve(cz.pozostaleLinie() / linieBloku + 1);
    bool pierwszy = true;
    while (!cz.tylkoBialeDoKonca()) {
        int numer = 0;
        if (!cz.calkowitaOdLinii(numer)) return false;
        if (numer < 0) {
            if (!czytajTrase(cz, d, -static_cast<int64_t>(numer))) return false;
            continue;
        }
        OdcinekPliku b;
        b.numer = numer;
        if (!czytajOdcinek(cz, d, b, pierwszy, k)) return false;
        pierwszy = false;
        d.odcinki.push_back(std::move(b));
    }
    return true;
}

// Fixed p/d as the cells show it, unless that would lose the value read
// (a source pressure of 0.0025 MPa must not come back as "0.00").
std::string tekstStaly(double v, int p, int d) {
    std::string s = formatStaly(v, p, d);
    const auto w = naLiczbe(s);
    if (w && std::fabs(*w - v) <= 1e-12 * std::max(1.0, std::fabs(v))) return s;
    return formatOgolny(v, 8);
}

void dolaczListe(Tabela& g, int kolumna, int w, std::vector<TPrzylacze>&& lista) {
    if (lista.empty()) return;
    g.zapewnijRekord<ListaPrzylaczy>(kolumna, w).pozycje = std::move(lista);
}

// Puts a parsed segment block into row w of the network table.
void dopiszWiersz(Obiekt& ob, int w, OdcinekPliku& b,
                  const std::unordered_set<std::string>& zrodla) {
    Tabela& g = ob.Grid;
    g.ustawTekst(kol::NumerOdcinka, w, std::to_string(b.numer));
    g.ustawTekst(kol::NazwaOdcinka, w, std::move(b.nazwa));
    g.ustawTekst(kol::DlugoscMetry, w, formatOgolny(std::fabs(b.dlugosc), 8));
    g.ustawTekst(kol::ProcentDluNaOpory, w, formatOgolny(b.procent, 8));
    g.ustawTekst(kol::LiczbaOdbiorCeleKom, w, std::to_string(b.c8));
    g.ustawTekst(kol::JednostCeleKom, w, formatOgolny(b.c9, 8));
    g.ustawTekst(kol::LiczbaOdbiorGrzanie, w, std::to_string(b.c10));
    g.ustawTekst(kol::JednostGrzanie, w, formatOgolny(b.c11, 8));
    g.ustawTekst(kol::Sklepy, w, std::move(b.sklepy));
    g.ustawTekst(kol::PoborOdc, w, formatOgolny(b.poborOdc, 8));
    g.ustawTekst(kol::PoborWez, w, formatOgolny(b.poborWez, 8));
    g.ustawTekst(kol::X, w, std::to_string(b.x));
    g.ustawTekst(kol::Y, w, std::to_string(b.y));
    g.ustawTekst(kol::RzednaTe, w, formatStaly(b.rzedna, 8, 2));
    g.ustawTekst(kol::Chropo, w, formatOgolny(b.chropo, 8));
    g.ustawTekst(kol::IleOpo, w, std::move(b.tekstOporow));
    if (b.opory) g.ustawRekord(kol::IleOpo, w, std::move(b.opory));

    // The values of the demand model not in use are not stored: "0".
    const bool taryfy = ob.parametry.sposoby == 1;
    for (int kk = kol::LiczbaOdbiorCeleKom; kk <= kol::JednostGrzanie; ++kk) {
        auto t = std::make_unique<Ttaryfy>();
        t->komunalny = taryfy ? "0" : g.tekst(kk, w);
        t->taryfowy = taryfy ? g.tekst(kk, w) : "0";
        g.ustawRekord(kk, w, std::move(t));
    }
    if (std::signbit(b.dlugosc)) g.zapewnijRekord<TWycof>(kol::NumerOdcinka, w).wycofany = 1;
    auto kier = std::make_unique<TkierunekOdcinka>();
    kier->znak = b.znak;
    kier->identyfikator = std::move(b.identyfikator);
    g.ustawRekord(kol::NazwaOdcinka, w, std::move(kier));
    auto nwp = std::make_unique<TdaneNWP>(std::move(b.nwp));
    nwp->niepodlaczony = 0;
    nwp->WezelZrodlowy = zrodla.count(b.pocz) ? 1 : 0;
    g.ustawRekord(kol::WezelPocz, w, std::move(nwp));
    auto nwk = std::make_unique<TdodatkoweDaneNWK>(std::move(b.nwk));
    nwk->WezelZrodlowy = zrodla.count(b.konc) ? 1 : 0;
    g.ustawRekord(kol::WezelKonc, w, std::move(nwk));
    g.ustawTekst(kol::WezelPocz, w, std::move(b.pocz));
    g.ustawTekst(kol::WezelKonc, w, std::move(b.konc));
    g.ustawTekst(kol::SrednicaNomin, w, std::move(b.dn));
    dolaczListe(g, kol::PoborOdc, w, std::move(b.przylaczaOdc));
    dolaczListe(g, kol::PoborWez, w, std::move(b.przylaczaWez));
}

// Everything of the file, or false with the messages of the failed stages.
bool parsuj(std::string_view bajty, DanePliku& d, KanalKomunikatow& k) {
    Czytnik cz(bajty);
    // Every line of a data file ends with a line end: a file whose last line
    // has none was cut short, and the stage that read that line fails.
    auto urwany = [&cz] { return cz.tylkoBialeDoKonca() && cz.urwanaOstatniaLinia(); };
    bool naglowekOk = true;
    if (!czytajNaglowek(cz, d, k, naglowekOk)) return false;
    if (naglowekOk && urwany()) {
        k.informacja(kBladNaglowka);
        naglowekOk = false;
    }
    if (!czytajZrodla(cz, d, k) || urwany()) {
        k.informacja(kBladZrodel);
        return false;
    }
    if (!czytajOdcinki(cz, d, k) || urwany()) {
        k.informacja(kBladSieci);
        return false;
    }
    return naglowekOk;
}

// Puts a parsed file into the document in one step.
void zastosuj(Obiekt& ob, DanePliku& d, KanalKomunikatow& k) {
    ob.parametry = d.par;
    ob.OpisModeluPoborow = d.taryfy ? "według taryf" : "komunalni i ogrzewający";
    ob.opcje = d.opcje;
    ob.oznaczDaneZGDO(d.numer == 122);

    Tabela& z = ob.ZrodlaGrid;
    z.wyczyscDane(1);
    ob.liczbaZrodel = static_cast<int>(d.zrodla.size());
    std::unordered_set<std::string> nazwyZrodel;
    if (d.zrodla.empty()) {
        ob.nowaTabelaZrodel();
    } else {
        z.ustawLiczbeWierszy(ob.liczbaZrodel + 1);
        int w = 1;
        for (ZrodloPliku& zr : d.zrodla) {
            nazwyZrodel.insert(zr.nazwa);
            z.ustawTekst(kol::NazwaZrodla, w, std::move(zr.nazwa));
            z.ustawTekst(kol::Pzrodla, w, tekstStaly(zr.p, 4, 2));
            z.ustawTekst(kol::RzednaTeZrodla, w, tekstStaly(zr.rzedna, 4, 2));
            z.ustawTekst(kol::Xzrodla, w, std::to_string(zr.x));
            z.ustawTekst(kol::Yzrodla, w, std::to_string(zr.y));
            ++w;
        }
    }
    d.zrodla.clear();

    Tabela& g = ob.Grid;
    g.ustawLiczbeKolumn(LiczbaKolumnDanych);
    g.wyczyscDane(1);
    ob.liczbaOdcinkow = static_cast<int>(d.odcinki.size());
    if (d.odcinki.empty()) {
        ob.nowaTabelaSieci();
    } else {
        g.ustawLiczbeWierszy(ob.liczbaOdcinkow + 1);
        int w = 1;
        for (OdcinekPliku& b : d.odcinki) dopiszWiersz(ob, w++, b, nazwyZrodel);
    }
    std::vector<OdcinekPliku>().swap(d.odcinki);

    ob.trasa.clear();
    if (d.maTrase) trasaZNazw(ob, k, d.trasa);
    if (d.najstarszy || d.numer <= 121) odswiezRekordyPoczatkowe(ob, true);
}

}  // namespace

bool czytajDaneZTekstu(Obiekt& ob, KanalKomunikatow& k, std::string_view bajty) {
    DanePliku d;
    d.par = ob.parametry;
    if (!parsuj(bajty, d, k)) return false;
    zastosuj(ob, d, k);
    return true;
}

bool CzytajPlikDanych(Obiekt& ob, KanalKomunikatow& k, const std::string& sciezka) {
    std::string bajty;
    if (!wczytajPlik(sciezka, bajty)) {
        k.informacja("Nie znaleziono pliku " + sciezka);
        return false;
    }
    DanePliku d;
    d.par = ob.parametry;
    if (!parsuj(bajty, d, k)) return false;
    std::string().swap(bajty);  // the bytes are no longer needed
    zastosuj(ob, d, k);
    return true;
}

// ---------------------------------------------------------------------------
// Writing.

namespace {

const char* const kKoniecLinii = "\r\n";

std::string doPrawej(std::string s, std::size_t szerokosc) {
    const std::size_t n = liczbaZnakow(s);
    if (n < szerokosc) s.insert(0, szerokosc - n, ' ');
    return s;
}
// A text field must not end the line early.
std::string tekstT(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}
// A name field: at most 16 characters, no control characters, right-aligned.
std::string poleNazwy(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return doPrawej(nazwaWezla(s), DlugoscNazwy);
}
std::string poleF(double v, int w, int d) {
    return doPrawej(formatStaly(v, 15, d), w);
}
std::string poleI(long long v, int w = 0) {
    return doPrawej(std::to_string(v), w);
}
// Precise coordinate: the shortest general text (at most 15 digits) that
// fits the 16 characters the reader takes.
std::string poleDokladne(double v) {
    std::string s;
    for (int p = 15; p >= 1; --p) {
        s = formatOgolny(v, p);
        if (s.size() <= 16) break;
    }
    return doPrawej(s, 16);
}

// A cell as a number: an empty text or "-" is 0.
constexpr OpcjePustejLiczby kKomorka{.kreskaToZero = true};

void zapiszPoziom(std::string& o, const std::vector<TPrzylacze>& lista, int poziom) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const TPrzylacze& p = lista[i];
        o += poleI(static_cast<long long>(i + 1), 1 + 10 * poziom);
        o += "  pobor=" + poleF(p.Strumien, 10, 5) + "  * " + poleF(p.Mnoznik, 10, 5) + " " +
             tekstT(p.Nazwa) + kKoniecLinii;
        if (poziom < 4) {
            o += poleI(static_cast<long long>(p.Podrzedne.size()), 10 + 10 * poziom) + kKoniecLinii;
            zapiszPoziom(o, p.Podrzedne, poziom + 1);
        }
    }
}

void zapiszListe(std::string& o, const char* naglowek, const ListaPrzylaczy* lista) {
    const std::size_t n = lista ? lista->pozycje.size() : 0;
    o += std::string(naglowek) + poleI(static_cast<long long>(n), 3) + kKoniecLinii;
    if (lista) zapiszPoziom(o, lista->pozycje, 1);
}

// A gate valve opening 0 is read as fully open; a tiny opening that would
// print as 0.0000 is written as the smallest one the field shows instead.
double parametrDoZapisu(int klucz, double p) {
    if (kRodzajeOporow[klucz] == rodzajoporu::Zasuwa && p != 0 && std::fabs(p) < 0.00005)
        return std::copysign(0.0001, p);
    return p;
}

// Number of fittings as the file counts them: pieces of all 21 entries.
long long liczbaOporow(const ListaOporow* l) {
    long long n = 0;
    if (l)
        for (const auto& w : l->wpisy)
            if (w.Ile > 0) n += w.Ile;
    return n;
}

}  // namespace

bool tekstPlikuDanych(const Obiekt& ob, KanalKomunikatow& k, std::string& bajty) {
    bajty.clear();
    const Parametry& par = ob.parametry;
    const Tabela& g = ob.Grid;
    const Tabela& z = ob.ZrodlaGrid;
    std::string o;
    // About 700 bytes per segment block.
    o.reserve(512 + 80 * static_cast<std::size_t>(std::max(0, ob.liczbaZrodel)) +
              700 * static_cast<std::size_t>(std::max(0, ob.liczbaOdcinkow)));
    auto linia = [&o](const std::string& s) { o += s + kKoniecLinii; };

    linia(tekstT(par.Tytul));
    linia(std::to_string(par.sposoby == 1 ? -kNumerFormatuDanych : kNumerFormatuDanych));
    linia(poleI(par.jednostkaP) + " " + poleF(par.PminDop, 10, 4) + " " + poleF(par.TcGazu, 5, 2) +
          " " + poleF(par.dGazu, 8, 4) + " " + poleF(par.HsGazu, 8, 3) + " " +
          poleI(par.urbanizacja) + " " + poleF(par.ChropoDomyslne, 8, 4) + " " +
          poleF(par.ProcentDomyslny, 8, 2));
    if (par.sposoby == 1)
        linia(poleF(par.Q1W[0], 8, 4) + " " + poleF(par.Q1W[1], 8, 4) + " " +
              poleF(par.Q1W[2], 8, 4) + " " + poleF(par.Q1W[3], 8, 4));
    const OpcjeKolumn& op = ob.opcje;
    std::string opcje;
    for (bool b :
         {op.CheckBoxUlica, op.CheckBoxLiczbaO, op.CheckBoxrro, op.CheckBoxrrw, op.CheckBoxProcent,
          op.CheckBoxChro, op.CheckBoxTeren, op.CheckBoxXY, op.CheckBoxOpory})
        opcje += std::string(opcje.empty() ? "" : " ") + (b ? "1" : "0");
    linia(opcje);

    const int zrodel = std::clamp(ob.liczbaZrodel, 0, z.liczbaWierszy() - 1);
    linia(std::to_string(zrodel));
    for (int w = 1; w <= zrodel; ++w) {
        const auto p = naLiczbeLubZero(z.tekst(kol::Pzrodla, w), kKomorka);
        const auto rz = naLiczbeLubZero(z.tekst(kol::RzednaTeZrodla, w), kKomorka);
        const auto x = naCalkowitaLubZero(z.tekst(kol::Xzrodla, w), kKomorka);
        const auto y = naCalkowitaLubZero(z.tekst(kol::Yzrodla, w), kKomorka);
        if (!p || !rz || !x || !y) {
            k.informacja("Były błędy w tabeli źródeł");
            return false;
        }
        linia(" " + poleNazwy(z.tekst(kol::NazwaZrodla, w)) + " " + poleF(*p, 10, 5) + " " +
              poleF(*rz, 8, 2) + " " + poleI(*x) + " " + poleI(*y));
    }

    bool sukces = true;
    const int odcinkow = std::clamp(ob.liczbaOdcinkow, 0, g.liczbaWierszy() - 1);
    // The start-node records as they stand after a refresh (without sources);
    // a row without an end-node record takes its coordinates from columns 15, 16.
    const std::vector<TdaneNWP> poczatkowe = rekordyPoczatkowePoOdswiezeniu(ob);
    for (int w = 1; w <= odcinkow; ++w) {
        bool ok = true;
        auto R = [&](int kk) {
            const auto v = naLiczbeLubZero(g.tekst(kk, w), kKomorka);
            ok = ok && v;
            return v.value_or(0.0);
        };
        auto I = [&](int kk) -> long long {
            const auto v = naCalkowitaLubZero(g.tekst(kk, w), kKomorka);
            ok = ok && v;
            return v.value_or(0);
        };
        const long long numer = I(kol::NumerOdcinka);
        const double dl = R(kol::DlugoscMetry), proc = R(kol::ProcentDluNaOpory),
                     chro = R(kol::Chropo), c9 = R(kol::JednostCeleKom),
                     c11 = R(kol::JednostGrzanie), pOdc = R(kol::PoborOdc), pWez = R(kol::PoborWez),
                     rzedna = R(kol::RzednaTe);
        const long long c8 = I(kol::LiczbaOdbiorCeleKom), c10 = I(kol::LiczbaOdbiorGrzanie),
                        x = I(kol::X), y = I(kol::Y);
        if (!ok && sukces) {
            k.informacja("Były błędy w Tabeli Opisu Sieci");
            sukces = false;
        }
        const auto* opory = g.rekordTypu<ListaOporow>(kol::IleOpo, w);
        const long long nOporow = liczbaOporow(opory);
        // The sign of the length carries the withdrawn flag, whatever the value.
        const std::string dlugosc =
            doPrawej((wierszWycofany(g, w) ? "-" : "") + formatStaly(std::fabs(dl), 15, 2), 8);

        linia(poleI(numer, 5) + " " + tekstT(g.tekst(kol::NazwaOdcinka, w)));
        linia(poleNazwy(g.tekst(kol::WezelPocz, w)) + " " + poleNazwy(g.tekst(kol::WezelKonc, w)) +
              " " + poleNazwy(g.tekst(kol::SrednicaNomin, w)) + " " + dlugosc + " " +
              poleF(proc, 8, 2) + " " + poleI(nOporow) + " " + poleF(chro, 7, 3) + " " +
              poleI(c8, 8) + " " + poleF(c9, 7, 2) + " " + poleI(c10, 8) + " " + poleF(c11, 7, 2) +
              " " + (parsujHandel(g.tekst(kol::Sklepy, w)) ? "jest" : "brak") + " " +
              poleF(pOdc, 8, 3) + " " + poleF(pWez, 8, 3) + " " + poleF(rzedna, 8, 2) + " " +
              poleI(x) + " " + poleI(y));

        const auto* kier = g.rekordTypu<TkierunekOdcinka>(kol::NazwaOdcinka, w);
        if (kier)
            linia(poleI(kier->znak) + " " + tekstT(kier->identyfikator));
        else
            linia("1 " + tekstT(przytnij(g.tekst(kol::WezelPocz, w)) + "-" +
                                przytnij(g.tekst(kol::WezelKonc, w))));
        const TdaneNWP& nwp = poczatkowe[static_cast<std::size_t>(w)];
        linia(poleI(nwp.X) + " " + poleI(nwp.Y) + " " + poleDokladne(nwp.dokladneX) + " " +
              poleDokladne(nwp.dokladneY) + " " + poleF(nwp.rzedna, 7, 2) + " " +
              poleF(nwp.pobor, 8, 3));
        TdodatkoweDaneNWK nwk;
        if (const auto* r = g.rekordTypu<TdodatkoweDaneNWK>(kol::WezelKonc, w)) {
            nwk = *r;
        } else {
            nwk.dokladneX = naLiczbe(g.tekst(kol::X, w)).value_or(0);
            nwk.dokladneY = naLiczbe(g.tekst(kol::Y, w)).value_or(0);
        }
        linia(poleDokladne(nwk.dokladneX) + " " + poleDokladne(nwk.dokladneY));

        zapiszListe(o, "Pro=", g.rekordTypu<ListaPrzylaczy>(kol::PoborOdc, w));
        zapiszListe(o, "Prw=", g.rekordTypu<ListaPrzylaczy>(kol::PoborWez, w));

        if (opory) {
            for (int i = 0; i < kLiczbaOporow; ++i) {
                const TMOpor& e = opory->wpisy[i];
                if (e.Ile <= 0) continue;
                linia(poleI(kRodzajeOporow[i], 5));
                if (i == kWpisKompresora)
                    linia(poleF(e.Par1, 10, 4) + " 0 " + poleI(e.Ile));
                else
                    linia(poleF(parametrDoZapisu(i, e.Par1), 10, 4) + " " + poleF(e.Par2, 10, 4) +
                          poleI(e.Ile, 10));
            }
        }
    }

    if (!ob.trasa.empty()) {
        std::string t = "-" + std::to_string(ob.trasa.size());
        for (const auto& wz : ob.trasa) t += " " + poleNazwy(wz.wezel);
        linia(t);
    }

    return kodujCp1250(k, o, bajty) && sukces;
}

bool ZapiszPlikDanych(const Obiekt& ob, KanalKomunikatow& k, const std::string& sciezka) {
    std::string bajty;
    return tekstPlikuDanych(ob, k, bajty) && zapiszPlikWymiany(k, sciezka, bajty);
}

}  // namespace kelmor
