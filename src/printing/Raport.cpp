// The report of a calculation: header, optional legend, object parameters,
// warnings beside the sources, total demand and the table with one line of
// data and results per segment.
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "app/PodgladOporow.h"
#include "engine/Model.h"
#include "model/Kolumny.h"
#include "model/Liczby.h"
#include "model/Rekordy.h"
#include "printing/Siatka.h"
#include "printing/Wydruki.h"

namespace kelmor {

namespace {

// Flow and pressure format: no decimals from 1000 up, 1 from 100 up, else 2.
std::string formatQ(double v) {
    const double a = std::fabs(v);
    return formatStaly(v, 15, a >= 1000 ? 0 : a >= 100 ? 1 : 2);
}

// General format rounded to `d` decimals (no trailing zeros).
std::string ogolnyD(double v, int d) {
    const double k = std::pow(10.0, d);
    return formatOgolny(std::round(v * k) / k, 15);
}

double liczbaKomorki(const Tabela& t, int kol, int wiersz, double dom = 0) {
    return naLiczbe(t.tekst(kol, wiersz)).value_or(dom);
}

// Column edges of the big table.
struct Krawedzie {
    int u, h, t, d;
    int E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E14, R1, R2, R3, R4, R5, R6, E15;
    KrawedzieWezlow w;  // C1..C5, E11, E12, E13, X1..X3
};

Krawedzie krawedzie(const OpcjeKolumn& k, int M, Jednostki j) {
    Krawedzie e{};
    const auto [u, h, t, d] = j;
    e.u = u, e.h = h, e.t = t, e.d = d;
    e.E1 = M + h;
    e.E2 = k.CheckBoxUlica ? e.E1 : e.E1 + h;
    e.E3 = e.E2 + u + (k.CheckBoxUlica ? 0 : u);
    e.E4 = e.E3 + t;
    e.E5 = e.E4 + u + t;
    e.E6 = e.E5 + u;
    e.E7 = e.E6 + u;
    e.E8 = e.E7 + h;
    e.E9 = k.CheckBoxOpory ? e.E8 : e.E8 + u;
    e.E10 = e.E9 + h;
    e.w = krawedzieWezlow(e.E10, j, !k.CheckBoxLiczbaO, !k.CheckBoxTeren);
    e.E14 = e.w.koniec;
    e.R1 = e.E14 + u + t;
    e.R2 = e.R1 + u;
    e.R3 = e.R2 + u;
    e.R4 = e.R3 + u + t;
    e.R5 = e.R4 + u;
    e.R6 = e.R5 + u;
    e.E15 = e.R6 + u - 2 * d;
    return e;
}

Krawedzie krawedzie(const SiatkaWydruku& s, const OpcjeKolumn& k) {
    int n = 20;
    if (!k.CheckBoxLiczbaO) n += 5;
    if (!k.CheckBoxTeren) ++n;
    if (!k.CheckBoxOpory) ++n;
    if (!k.CheckBoxUlica) ++n;
    Jednostki j = jednostki(s, n);
    Krawedzie e = krawedzie(k, s.M, j);
    // The consumer columns take more than the five units they add: the
    // table would run past the page's right edge. The unit is made smaller
    // until the table with its closing "O" ends on the page.
    const int prawy = s.PW - s.szer("O");
    while (e.E15 > prawy && j.u > 10) {
        int u = static_cast<int>(j.u * static_cast<double>(prawy - s.M) / (e.E15 - s.M));
        u = std::max(10, std::min(u, j.u - 1));
        j = {u, u / 2, u / 3, u / 10};
        e = krawedzie(k, s.M, j);
    }
    return e;
}

class Raport {
  public:
    Raport(QPagedPaintDevice& urz, const Obiekt& ob, const Wyniki& w, const std::string& sciezka,
           const OpcjeRaportu& o, DziennikWydruku* dziennik)
        : s_(urz, 8, dziennik),
          ob_(ob),
          w_(w),
          sciezka_(sciezka),
          o_(o),
          k_(ob.opcje),
          e_(krawedzie(s_, ob.opcje)),
          punktyTabeli_(ob.opcje.CheckBoxLiczbaO ? 8 : 7) {
        s_.przesuniecie = e_.h;
    }

    bool aktywny() const { return s_.aktywna(); }
    bool drukuj();

  private:
    void nowaStrona(bool zNaglowkiem);
    void naglowekTabeli();
    void linia(const WynikiOdcinka& o);
    void legenda();
    void naglowekZrodel();
    int zrodla(int start);
    std::vector<std::string> tekstyUwag() const;
    void przylacza(const std::vector<TPrzylacze>& poz, int poziom);

    SiatkaWydruku s_;
    const Obiekt& ob_;
    const Wyniki& w_;
    const std::string& sciezka_;
    OpcjeRaportu o_;
    OpcjeKolumn k_;
    Krawedzie e_;
    int punktyTabeli_;
    // Right edges of the segment numbers in the table and of the sources'
    // pseudo-segment number: E1, or further right where the numbers (or
    // their title) would otherwise start left of their box.
    int odc_ = 0, odcZrodel_ = 0;
};

void Raport::nowaStrona(bool zNaglowkiem) {
    s_.nowaStrona();
    const int pkt = s_.punkty();
    s_.ustawCzcionke(8);
    s_.tekstNaLinii(2, e_.R4, "strona " + QString::number(s_.strona), Wyrownanie::Lewo,
                    -2 * s_.JednostkaDruku - s_.wysokoscTekstu());
    s_.ustawCzcionke(pkt);
    s_.linia = 3;
    if (zNaglowkiem) naglowekTabeli();
}

void Raport::naglowekTabeli() {
    s_.ustawCzcionke(punktyTabeli_);
    s_.p.setPen(QPen(Qt::black, std::max(1, s_.JednostkaDruku / 2)));
    const int ht = s_.wysokoscTekstu();
    const int z = s_.szer("0");
    const int gora = s_.y(s_.linia) - ht / 4;
    const int l1 = s_.M, p1 = e_.w.pobOdc + s_.szer("."), l2 = e_.w.pobOdc + z, p2 = e_.E14 - z / 2,
              l3 = e_.E14 + z / 2, p3 = e_.E15;
    const std::pair<int, int> pola[] = {{l1, p1}, {l2, p2}, {l3, p3}};
    auto sciany = [&] {
        for (auto [l, p] : pola) {
            s_.sciana(l);
            s_.sciana(p);
        }
    };
    s_.p.setBrush(QColor(192, 192, 192));
    for (auto [l, p] : pola) s_.p.drawRect(l, gora, p - l, s_.y(s_.linia + 1) - gora);
    sciany();
    s_.komorka((l1 + p1) / 2, "D A N E  dla odcinków,", Wyrownanie::Srodek);
    s_.komorka((l2 + p2) / 2, "dla węzłów \"Końc\"", Wyrownanie::Srodek);
    s_.komorka((l3 + p3) / 2, "W Y N I K I", Wyrownanie::Srodek);
    s_.wypiszKomorki();
    s_.nastepna();
    const int gora2 = s_.y(s_.linia) - ht / 4;
    s_.p.setBrush(Qt::white);
    for (auto [l, p] : pola) s_.p.drawRect(l, gora2, p - l, s_.y(s_.linia + 3) - gora2);
    s_.p.setBrush(Qt::NoBrush);
    // Titles of the columns: three lines, right-aligned at their edges
    // unless said otherwise.
    struct Tytul {
        int x;
        TytulKolumny t;
        Wyrownanie w = Wyrownanie::Prawo;
    };
    const char* jedn = w_.jednostka.c_str();
    std::vector<Tytul> tytuly = {{odc_, {"Odc", "", ""}},
                                 {e_.E3, {"Pocz", "", ""}},
                                 {e_.E4, {"Końc", "", ""}, Wyrownanie::Lewo},
                                 {e_.E5, {"Dn", "", ""}},
                                 {e_.E6, {"Dw", "", "mm"}},
                                 {e_.E7, {"L", "", "m"}},
                                 {e_.E10, {"Chrop", "", "mm"}, Wyrownanie::Lewo},
                                 {e_.w.pobOdc, {"Pobór", "odcink.", "nm3/h"}},
                                 {e_.w.pobWez, {"Pobór", "węzłowy", "nm3/h"}},
                                 {e_.R1, {"Q", "", "nm3/h"}},
                                 {e_.R2, {"V", "Pocz", "m/s"}},
                                 {e_.R3, {"V", "Końc", "m/s"}},
                                 {e_.R4, {"P", "Pocz", jedn}},
                                 {e_.R5, {"P", "Końc", jedn}},
                                 {e_.R6, {"Delta P", "", jedn}}};
    if (!k_.CheckBoxUlica)
        tytuly.push_back({std::max(e_.E2 - s_.szer("Ulica") / 2, odc_ + s_.szer(" ")),
                          {"Nazwa", "", ""},
                          Wyrownanie::Lewo});
    if (!k_.CheckBoxOpory) tytuly.push_back({e_.E9, {"Suma Z", "", "-"}});
    if (!k_.CheckBoxLiczbaO) {
        const auto t = tytulyOdbiorcow(ob_.parametry.sposoby == 1);
        const int c[] = {e_.w.C1, e_.w.C2, e_.w.C3, e_.w.C4};
        for (int i = 0; i < 4; ++i) tytuly.push_back({c[i], t[i]});
        tytuly.push_back({e_.w.C5, {"Handel", "Usługi", ""}});
    }
    if (!k_.CheckBoxTeren) tytuly.push_back({e_.w.rzedna, {"Rzędna", "terenu", "m"}});
    const int k = s_.linia;
    for (int wiersz = 0; wiersz < 3; ++wiersz) {
        sciany();
        for (const Tytul& t : tytuly)
            if (*t.t[wiersz]) s_.komorka(t.x, QString::fromUtf8(t.t[wiersz]), t.w);
        if (wiersz == 1) s_.wspolrzedne(e_.w.X1, e_.w.X2, e_.w.X3, "x", "y", false);
        s_.wypiszKomorki(k + wiersz, wiersz == 0 ? ht / 8 : wiersz == 1 ? ht / 16 : 0);
    }
    s_.nastepna(3);
}

// A demand: right-aligned one "00"-width left of `x`, "0" one
// "000"-width left of it; a multiplier other than 1 marked behind it.
void komorkaPoboru(SiatkaWydruku& s, int x, double v, double mnoznik) {
    if (v == 0) {
        s.komorka(x - s.szer("000"), "0");
        return;
    }
    const int koniec = x - s.szer("00");
    s.komorka(koniec, Q(ogolnyD(v, 2)));
    if (mnoznik != 1)
        s.komorka(koniec + 1, "*" + Q(formatStaly(mnoznik, 15, 1)), Wyrownanie::Lewo, true);
}

void Raport::linia(const WynikiOdcinka& o) {
    const Tabela& g = ob_.Grid;
    const int r = o.wiersz;
    const WynikiWezla& N = w_.wezly[o.wezelPocz];
    const WynikiWezla& K = w_.wezly[o.wezelKonc];
    s_.ustawCzcionke(punktyTabeli_);
    s_.sciana(s_.M);
    s_.komorka(odc_, QString::number(o.numer));
    if (!k_.CheckBoxUlica)
        s_.komorka(std::max(e_.E2 - s_.szerMaly("Ulica"), odc_ + s_.szer(" ")),
                   Q(g.tekst(kol::NazwaOdcinka, r)), Wyrownanie::Lewo, true);
    // Node names are made smaller until they fit the node column.
    const int miejsce = s_.szer(" OPocz");
    s_.komorka(e_.E3, Q(N.nazwa), Wyrownanie::Prawo, false, miejsce);
    s_.komorka((e_.E3 + e_.E4) / 2, "-");
    s_.komorka(e_.E4, Q(K.nazwa), Wyrownanie::Lewo, false, miejsce);
    s_.komorka(e_.E5, Q(o.Dn));
    s_.komorka(e_.E6, Q(formatOgolny(std::round(o.Dwew * 10) / 10, 8)));
    s_.komorka(e_.E7, Q(ogolnyD(o.Dlugosc, 2)));
    const double procent = liczbaKomorki(g, kol::ProcentDluNaOpory, r);
    if (procent != 0)
        s_.komorka(e_.E7 + 1, "+" + Q(formatStaly(procent, 15, 0)) + "%", Wyrownanie::Lewo, true);
    if (!k_.CheckBoxOpory)
        s_.komorka(e_.E9, o.SumaZ == 0 ? QString("0") : Q(formatStaly(o.SumaZ, 15, 2)));
    const double chrop = k_.CheckBoxChro
                             ? ob_.parametry.ChropoDomyslne
                             : liczbaKomorki(g, kol::Chropo, r, ob_.parametry.ChropoDomyslne);
    s_.komorka(e_.E10, Q(ogolnyD(chrop, 1)), Wyrownanie::Lewo);
    if (!k_.CheckBoxLiczbaO) {
        const int c[] = {e_.w.C1, e_.w.C2, e_.w.C3, e_.w.C4};
        for (int i = 0; i < 4; ++i) s_.komorka(c[i], Q(g.tekst(kol::LiczbaOdbiorCeleKom + i, r)));
        const std::string sk = g.tekst(kol::Sklepy, r);
        const bool jest = !sk.empty() && sk != "0" && sk != "N" && sk != "n";
        s_.komorka(e_.w.C5, jest ? "jest" : "brak");
    }
    const double mnoznik = ob_.parametry.mnoznik;
    komorkaPoboru(s_, e_.w.pobOdc, liczbaKomorki(g, kol::PoborOdc, r), mnoznik);
    komorkaPoboru(s_, e_.w.pobWez, liczbaKomorki(g, kol::PoborWez, r), mnoznik);
    if (!k_.CheckBoxTeren) s_.komorka(e_.w.rzedna, Q(formatStaly(K.Rzedna, 15, 0)));
    s_.wspolrzedne(e_.w.X1, e_.w.X2, e_.w.X3, QString::number(K.X), QString::number(K.Y), true);
    s_.sciana(e_.E14);
    s_.komorka(e_.R1 - s_.szer("0"), Q(formatQ(o.Q)));
    s_.komorka(e_.R2, o.krytycznaPocz ? ">kryt" : Q(formatStaly(o.PredkoPocz, 15, 1)));
    s_.komorka(e_.R3, o.krytycznaKonc ? ">kryt" : Q(formatStaly(o.PredkoKonc, 15, 1)));
    s_.komorka(e_.R4, o.krytycznaPocz ? "????" : Q(formatQ(o.PPocz)));
    s_.komorka(e_.R5, o.krytycznaKonc ? "???" : Q(formatQ(o.PKonc)));
    const double dp = o.PPocz - o.PKonc, a = std::fabs(dp);
    s_.komorka(e_.R6, o.niepewne() ? "???"
                                   : Q(formatStaly(dp, 15,
                                                   a >= 100  ? 0
                                                   : a >= 10 ? 1
                                                             : 2)));
    s_.wypiszKomorki();
    s_.p.setPen(QPen(Qt::black, std::max(1, s_.JednostkaDruku / 2)));
    s_.p.drawLine(e_.E14, s_.y(s_.linia), e_.E14, s_.y(s_.linia + 1));
    s_.nastepna();
}

void Raport::legenda() {
    s_.tekst(s_.M, "Objaśnienie skrótów:");
    s_.nastepna();
    std::vector<std::pair<const char*, const char*>> pary = {
        {"Odc", "numer odcinka"},
        {"Pocz", "nazwa węzła początkowego odcinka"},
        {"Końc", "nazwa węzła końcowego odcinka"},
        {"Dn", "średnica nominalna"},
        {"Dw", "średnica wewnętrzna"},
        {"L", "długość odcinka"},
        {"Suma Z", "suma współczynnikow strat oporów miejscowych w odcinku"},
        {"Chrop", "chropowatość wewnętrznej ściany rury"}};
    if (!k_.CheckBoxLiczbaO) {
        pary.push_back({"Liczba odbior. komun.",
                        "Liczba odbiorców na cele komunalne (gotowanie + podgrzewanie wody)"});
        pary.push_back({"Q1 komun.", "Zużycie gazu przez jednego odbiorcę na cele komunalne"});
        pary.push_back(
            {"Liczba odbior. ogrzew.", "Liczba odbiorców ogrzewających gazem pomieszczenia"});
        pary.push_back(
            {"Q1 ogrzew.", "Zużycie gazu przez jednego odbiorcę na ogrzewanie pomieszczeń"});
        pary.push_back({"Handel Usługi", "Występowanie na odcinku odbiorców pozakomunalnych"});
    }
    pary.push_back({"Pobory odcinkowy i węzłowy", "pobory wody odpowiednio"});
    pary.push_back({"", "rozłożony na odcinku i skupiony w węźle końcowym"});
    if (!k_.CheckBoxTeren)
        pary.push_back(
            {"Rzędna terenu", "T - poziom terenu w węźle końcowym względem przyjętego zera"});
    for (const auto& p : std::vector<std::pair<const char*, const char*>>{
             {"(x , y)", "współrzędne węzła końcowego na schemacie sieci"},
             {"Q", "strumień w odcinku (minus oznacza odwrotny kierunek)"},
             {"V Pocz", "prędkość liniowa na początku odcinka"},
             {"V Końc", "prędkość liniowa na końcu odcinka"},
             {"P Pocz", "nadciśnienie gazu w węźle początkowym odcinka"},
             {"P Końc", "nadciśnienie gazu w węźle końcowym odcinka"},
             {"Delta P", "strata ciśnienia w odcinku"}})
        pary.push_back(p);
    // The explanations start right of the longest abbreviation.
    int najdluzszy = 0;
    for (const auto& p : pary)
        najdluzszy = std::max(najdluzszy, s_.szer(QString::fromUtf8(p.first)));
    const int xOpis = std::max(e_.E5 + e_.u, e_.E1 + najdluzszy + s_.szer(" - "));
    for (const auto& [skrot, opis] : pary) {
        if (k_.CheckBoxOpory && std::string(skrot) == "Suma Z") continue;
        if (s_.linia >= s_.liniiNaStronie) nowaStrona(false);
        if (*skrot) {
            s_.tekst(e_.E1, QString::fromUtf8(skrot));
            s_.tekst(xOpis - s_.szer("- "), "-");
        }
        s_.tekst(xOpis, QString::fromUtf8(opis));
        s_.nastepna();
    }
    s_.nastepna();
}

// Warning lines printed under "Uwaga!": the negative-pressure warning once.
std::vector<std::string> Raport::tekstyUwag() const {
    std::vector<std::string> t;
    bool ujemne = false;
    for (const auto& l : ob_.ListBoxWyni) {
        if (l.find("Wystąpiło ujemne ciśnienie") != std::string::npos) {
            if (ujemne) continue;
            ujemne = true;
        }
        t.push_back(l);
    }
    return t;
}

// The title box and the column titles of the sources block.
void Raport::naglowekZrodel() {
    const int ht = s_.wysokoscTekstu();
    const int p1 = e_.w.X3 + e_.h;
    const int gora = s_.y(s_.linia) - ht / 4;
    s_.p.setPen(QPen(Qt::black, std::max(1, s_.JednostkaDruku / 2)));
    s_.p.setBrush(QColor(192, 192, 192));
    s_.p.drawRect(s_.M, gora, p1 - s_.M, s_.y(s_.linia + 1) - gora);
    // Raised a little so that the box's lower edge clears the descenders.
    s_.tekstNaLinii(s_.linia, (s_.M + p1) / 2, "Parametry źródeł gazu", Wyrownanie::Srodek,
                    -ht / 6);
    s_.nastepna();
    s_.p.setBrush(Qt::white);
    s_.p.drawRect(s_.M, s_.y(s_.linia) - ht / 4, p1 - s_.M, 3 * s_.wysokoscLinii);
    s_.p.setBrush(Qt::NoBrush);
    const int k = s_.linia;
    const std::pair<int, TytulKolumny> tytuly[] = {
        {odcZrodel_, {"Odc", "", ""}},
        {e_.E3, {"Pocz", "", ""}},
        {e_.E6, {"Nadciśn.", "P", w_.jednostka.c_str()}},
        {e_.E9, {"Rzędna", "terenu", "m"}},
        {e_.w.pobOdc, {"Obciążenie", "Q", "nm3/h"}},
    };
    for (int wiersz = 0; wiersz < 3; ++wiersz) {
        s_.sciana(s_.M);
        s_.sciana(p1);
        for (const auto& [x, t] : tytuly)
            if (*t[wiersz]) s_.komorka(x, QString::fromUtf8(t[wiersz]));
        if (wiersz == 1) {
            s_.wspolrzedne(e_.w.X1, e_.w.X2, e_.w.X3, "x", "y", false);
        }
        s_.wypiszKomorki(k + wiersz);
    }
    s_.nastepna(3);
}

// The sources block at M; returns the line after it. A block longer than
// the page goes on on the next page under its titles again.
int Raport::zrodla(int start) {
    s_.linia = start;
    naglowekZrodel();
    for (int i = 0; i < static_cast<int>(w_.wezly.size()); ++i) {
        const WynikiWezla& z = w_.wezly[i];
        if (!z.zrodlo) continue;
        double q = 0;
        for (const auto& o : w_.odcinki) {
            if (o.wezelPocz == i) q += o.Q;
            if (o.wezelKonc == i) q -= o.Q;
        }
        if (s_.linia >= s_.liniiNaStronie) {
            nowaStrona(false);
            naglowekZrodel();
        }
        // The pseudo-segment of a source.
        s_.sciana(s_.M);
        s_.sciana(e_.w.X3 + e_.h);
        s_.komorka(odcZrodel_, QString::number(kNumerZrodla));
        s_.komorka(e_.E3, Q(z.nazwa));
        s_.komorka(e_.E6, Q(formatStaly(z.Cisnienie, 15, 2)));
        s_.komorka(e_.E9, Q(formatStaly(z.Rzedna, 15, 0)));
        s_.komorka(e_.w.pobOdc, Q(formatQ(q)));
        s_.wspolrzedne(e_.w.X1, e_.w.X2, e_.w.X3, QString::number(z.X), QString::number(z.Y), true);
        s_.sciana(e_.E14);
        s_.wypiszKomorki();
        s_.nastepna();
    }
    return s_.linia;
}

void Raport::przylacza(const std::vector<TPrzylacze>& poz, int poziom) {
    const int x[] = {s_.M, e_.E3, e_.E5, e_.E7};
    int nr = 0;
    for (const auto& p : poz) {
        if (s_.linia >= s_.liniiNaStronie) nowaStrona(true);
        s_.tekst(x[std::min(poziom, 3)], QString::number(++nr) + ". " + Q(p.Nazwa) + "  " +
                                             Q(formatStaly(p.Strumien * p.Mnoznik, 15, 1)) +
                                             " nm3/h");
        s_.nastepna();
        przylacza(p.Podrzedne, poziom + 1);
    }
}

bool Raport::drukuj() {
    int najwiekszy = 0;
    for (const auto& o : w_.odcinki) najwiekszy = std::max(najwiekszy, o.numer);
    s_.ustawCzcionke(punktyTabeli_);
    odc_ = std::max(e_.E1, s_.M + s_.szer(" ") +
                               std::max(s_.szer("Odc"), s_.szer(QString::number(najwiekszy))));
    s_.ustawCzcionke(8);
    odcZrodel_ =
        std::max(e_.E1, s_.M + s_.szer(" ") +
                            std::max(s_.szer("Odc"), s_.szer(QString::number(kNumerZrodla))));
    identyfikacja(s_, sciezka_, Q(w_.zakonczenie.komunikat), e_.E15 + s_.szer("O"));
    // Line 2: title, 10 points, half a line down.
    s_.ustawCzcionke(10);
    s_.tekstNaLinii(2, (s_.M + s_.PW) / 2, Q(ob_.parametry.Tytul) + " / Dane i wyniki symulacji",
                    Wyrownanie::Srodek, s_.wysokoscLinii / 2);
    s_.ustawCzcionke(8);
    s_.kreska(s_.M, e_.E15 + s_.szer("O"), 5);
    s_.linia = 6;
    if (o_.CheckLegenda) legenda();
    const Parametry& par = ob_.parametry;
    std::vector<std::string> par_ = {"dane z pliku:       " + sciezka_,
                                     "Najmniejsze dopuszczalne nadciśnienie w sieci = " +
                                         formatOgolny(par.PminDop, 8) + " " + par.NazwaJednostki,
                                     "Temperatura gazu = " + formatOgolny(par.TcGazu, 8) + " st.C",
                                     "Gęstość względna gazu = " + formatOgolny(par.dGazu, 8),
                                     "Ciepło spalania = " + formatOgolny(par.HsGazu, 8) + " MJ/m3",
                                     "Sposób zliczania odbiorców: " + ob_.OpisModeluPoborow};
    if (ob_.OpisModeluPoborow == "według taryf")
        par_.push_back("Pobory jednostkowe taryf: W-1=" + formatOgolny(par.Q1W[0], 8) + " W-2=" +
                       formatOgolny(par.Q1W[1], 8) + " W-3=" + formatOgolny(par.Q1W[2], 8) +
                       " W-4=" + formatOgolny(par.Q1W[3], 8));
    for (const auto& l : par_) {
        if (s_.linia >= s_.liniiNaStronie) nowaStrona(false);
        s_.tekst(s_.M, Q(l));
        s_.nastepna();
    }
    s_.nastepna();
    // Warnings beside the sources when they fit on this page, else below
    // them across the page.
    const std::vector<std::string> uwagi = tekstyUwag();
    const int start = s_.linia;
    const bool obok =
        uwagi.empty() || start + 2 + static_cast<int>(uwagi.size()) <= s_.liniiNaStronie;
    int poUwagach = start;
    if (obok && !uwagi.empty()) {
        s_.tekstNaLinii(start, e_.E14, "Uwaga!");
        int k = start + 2;
        for (const auto& l : uwagi) {
            s_.sciana(s_.PW);
            s_.komorka(e_.E14, Q(l), Wyrownanie::Lewo);
            s_.wypiszKomorki(k++);
        }
        poUwagach = k;
    }
    const int strona = s_.strona;
    const int poZrodlach = zrodla(start);
    s_.linia = s_.strona == strona ? std::max(poZrodlach, poUwagach) : poZrodlach;
    if (!obok) {
        s_.nastepna();
        s_.tekst(s_.M, "Uwaga!");
        s_.nastepna(2);
        for (const auto& l : uwagi) {
            if (s_.linia >= s_.liniiNaStronie) nowaStrona(false);
            s_.sciana(s_.PW);
            s_.komorka(s_.M, Q(l), Wyrownanie::Lewo);
            s_.wypiszKomorki();
            s_.nastepna();
        }
    }
    s_.nastepna();
    if (s_.linia > s_.liniiNaStronie - 14) nowaStrona(false);
    double suma = 0;
    for (int i = 0; i < static_cast<int>(w_.wezly.size()); ++i) {
        if (!w_.wezly[i].zrodlo) continue;
        for (const auto& o : w_.odcinki) {
            if (o.wezelPocz == i) suma += o.Q;
            if (o.wezelKonc == i) suma -= o.Q;
        }
    }
    s_.tekst(s_.M, "Suma poborów =" + Q(formatOgolny(suma, 5)) + " nm3/h");
    // One line more than the bare grid: the header's box starts above its
    // line and would cut through the total.
    s_.nastepna(2);
    if (s_.linia > s_.liniiNaStronie - 12) nowaStrona(false);
    naglowekTabeli();
    int wLinii = 0;
    for (int r = 1; r < ob_.Grid.liczbaWierszy(); ++r) {
        const WynikiOdcinka* o = w_.odcinekWiersza(r);
        if (!o) continue;
        linia(*o);
        if (++wLinii % 5 == 0) {
            s_.nastepna();
            if (s_.linia >= s_.liniiNaStronie - 6) nowaStrona(true);
        } else if (s_.linia >= s_.liniiNaStronie) {
            nowaStrona(true);
        }
        s_.ustawCzcionke(punktyTabeli_);
        if (o_.CheckOporyM && !k_.CheckBoxOpory) {
            if (const auto* lo = ob_.Grid.rekordTypu<ListaOporow>(kol::IleOpo, r)) {
                ListaOporow kopia = *lo;
                const auto linie = liniePodgladuOporow(kopia, w_.jednostka);
                if (!linie.empty()) {
                    if (s_.linia >= s_.liniiNaStronie - 2) nowaStrona(true);
                    s_.tekst(s_.M, "Opory miejscowe w odcinku " + QString::number(o->numer) + " :");
                    s_.nastepna();
                }
                for (const auto& l : linie) {
                    if (s_.linia >= s_.liniiNaStronie) nowaStrona(true);
                    s_.tekst(e_.E1, Q(l));
                    s_.nastepna();
                }
            }
        }
        if (o_.CheckPrzylacza) {
            const auto* po = ob_.Grid.rekordTypu<ListaPrzylaczy>(kol::PoborOdc, r);
            const auto* pw = ob_.Grid.rekordTypu<ListaPrzylaczy>(kol::PoborWez, r);
            if (po && !po->pozycje.empty()) {
                if (s_.linia >= s_.liniiNaStronie - 1) nowaStrona(true);
                s_.tekst(s_.M, "Przyłącza odcinka " + QString::number(o->numer) + ":");
                s_.nastepna();
                przylacza(po->pozycje, 0);
            }
            if (pw && !pw->pozycje.empty()) {
                if (s_.linia >= s_.liniiNaStronie - 1) nowaStrona(true);
                s_.tekst(s_.M, "Przyłącza węzła " + Q(w_.wezly[o->wezelKonc].nazwa));
                s_.nastepna();
                przylacza(pw->pozycje, 0);
            }
        }
    }
    s_.kreska(s_.M, e_.E15, s_.linia);
    return s_.p.end();
}

}  // namespace

bool DrukujTabeleWynikow(QPagedPaintDevice& urz, const Obiekt& ob, const std::string& sciezkaDanych,
                         const OpcjeRaportu& opcje, KanalKomunikatow& k,
                         DziennikWydruku* dziennik) {
    const Wyniki* w = ob.wyniki();
    if (!w) return false;
    Raport r(urz, ob, *w, sciezkaDanych, opcje, dziennik);
    if (!r.aktywny()) {
        k.bladWeWy(kBladRozpoczeciaDruku);
        return false;
    }
    if (r.drukuj()) return true;
    k.bladWeWy(kBladDruku);
    return false;
}

}  // namespace kelmor
