// The report of a calculation: header, optional legend, object parameters,
// warnings beside the sources, total demand and the table with one line of
// data and results per segment.
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "app/PodgladOporow.h"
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
    int E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, C1, C2, C3, C4, C5, E11, E12, E13, X1, X2, X3, E14,
        R1, R2, R3, R4, R5, R6, E15;
};

Krawedzie krawedzie(const SiatkaWydruku& s, const OpcjeKolumn& k) {
    Krawedzie e{};
    int n = 20;
    if (!k.CheckBoxLiczbaO) n += 5;
    if (!k.CheckBoxTeren) ++n;
    if (!k.CheckBoxOpory) ++n;
    if (!k.CheckBoxUlica) ++n;
    const int u = (s.PW - s.M) / n, h = u / 2, t = u / 3, d = u / 10;
    e.u = u, e.h = h, e.t = t, e.d = d;
    e.E1 = s.M + h;
    e.E2 = k.CheckBoxUlica ? e.E1 : e.E1 + h;
    e.E3 = e.E2 + u + (k.CheckBoxUlica ? 0 : u);
    e.E4 = e.E3 + t;
    e.E5 = e.E4 + u + t;
    e.E6 = e.E5 + u;
    e.E7 = e.E6 + u;
    e.E8 = e.E7 + h;
    e.E9 = k.CheckBoxOpory ? e.E8 : e.E8 + u;
    e.E10 = e.E9 + h;
    if (!k.CheckBoxLiczbaO) {
        e.C1 = e.E10 + u + 2 * t;
        e.C2 = e.C1 + u + t;
        e.C3 = e.C2 + u + t;
        e.C4 = e.C3 + u + t;
        e.C5 = e.C4 + u;
    } else {
        e.C1 = e.C2 = e.C3 = e.C4 = e.C5 = e.E10;
    }
    e.E11 = e.C5 + u + h;
    e.E12 = e.E11 + 2 * u - t - 2 * d;
    e.E13 = k.CheckBoxTeren ? e.E12 : e.E12 + u - 2 * d;
    e.X1 = e.E13 + h + 2 * d + t;
    e.X2 = e.X1 + d;
    e.X3 = e.X1 + 2 * d;
    e.E14 = e.X3 + h + 4 * d;
    e.R1 = e.E14 + u + t;
    e.R2 = e.R1 + u;
    e.R3 = e.R2 + u;
    e.R4 = e.R3 + u + t;
    e.R5 = e.R4 + u;
    e.R6 = e.R5 + u;
    e.E15 = e.R6 + u - 2 * d;
    return e;
}

class Raport {
  public:
    Raport(QPagedPaintDevice& urz, const Obiekt& ob, const Wyniki& w, const std::string& sciezka,
           const OpcjeRaportu& o)
        : s_(urz, 8),
          ob_(ob),
          w_(w),
          sciezka_(sciezka),
          o_(o),
          k_(ob.opcje),
          e_(krawedzie(s_, ob.opcje)),
          punktyTabeli_(ob.opcje.CheckBoxLiczbaO ? 8 : 7) {}

    bool drukuj();

  private:
    void nowaStrona(bool zNaglowkiem);
    void naglowekTabeli();
    void linia(const WynikiOdcinka& o);
    void legenda();
    int zrodla(int start);
    int uwagi(int start);
    void przylacza(const std::vector<TPrzylacze>& poz, int poziom);

    SiatkaWydruku s_;
    const Obiekt& ob_;
    const Wyniki& w_;
    const std::string& sciezka_;
    OpcjeRaportu o_;
    OpcjeKolumn k_;
    Krawedzie e_;
    int punktyTabeli_;
};

void Raport::nowaStrona(bool zNaglowkiem) {
    s_.nowaStrona();
    const int pkt = s_.punkty();
    s_.ustawCzcionke(8);
    const QFont f("Arial", s_.punkty());
    s_.p.setFont(f);
    s_.p.drawText(e_.R4, s_.y(2) - 2 * s_.JednostkaDruku - QFontMetrics(f, s_.p.device()).descent(),
                  "strona " + QString::number(s_.strona));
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
    const int l1 = s_.M, p1 = e_.E11 + s_.szer("."), l2 = e_.E11 + z, p2 = e_.E14 - z / 2,
              l3 = e_.E14 + z / 2, p3 = e_.E15;
    s_.p.setBrush(QColor(192, 192, 192));
    for (auto [l, p] : {std::pair{l1, p1}, {l2, p2}, {l3, p3}})
        s_.p.drawRect(l, gora, p - l, s_.y(s_.linia + 1) - gora);
    s_.tekst((l1 + p1) / 2, "D A N E  dla odcinków,", Wyrownanie::Srodek);
    s_.tekst((l2 + p2) / 2, "dla węzłów \"Końc\"", Wyrownanie::Srodek);
    s_.tekst((l3 + p3) / 2, "W Y N I K I", Wyrownanie::Srodek);
    s_.nastepna();
    const int gora2 = s_.y(s_.linia) - ht / 4;
    s_.p.setBrush(Qt::white);
    for (auto [l, p] : {std::pair{l1, p1}, {l2, p2}, {l3, p3}})
        s_.p.drawRect(l, gora2, p - l, s_.y(s_.linia + 3) - gora2);
    s_.p.setBrush(Qt::NoBrush);
    const int k = s_.linia;
    auto t = [&](int wiersz, int x, const char* tx, Wyrownanie w = Wyrownanie::Prawo) {
        if (!*tx) return;
        const int dy = wiersz == 0 ? ht / 8 : wiersz == 1 ? ht / 16 : 0;
        const QFont f("Arial", s_.punkty());
        s_.p.setFont(f);
        const QString q = QString::fromUtf8(tx);
        const int sz = QFontMetrics(f, s_.p.device()).horizontalAdvance(q);
        const int x0 = w == Wyrownanie::Prawo ? x - sz : w == Wyrownanie::Srodek ? x - sz / 2 : x;
        s_.p.drawText(x0, s_.y(k + wiersz) + dy + QFontMetrics(f, s_.p.device()).ascent(), q);
    };
    t(0, e_.E1, "Odc");
    if (!k_.CheckBoxUlica) t(0, e_.E2 - s_.szer("Ulica") / 2, "Nazwa", Wyrownanie::Lewo);
    t(0, e_.E3, "Pocz");
    t(0, e_.E4, "Końc", Wyrownanie::Lewo);
    t(0, e_.E5, "Dn");
    t(0, e_.E6, "Dw");
    t(2, e_.E6, "mm");
    t(0, e_.E7, "L");
    t(2, e_.E7, "m");
    if (!k_.CheckBoxOpory) {
        t(0, e_.E9, "Suma Z");
        t(2, e_.E9, "-");
    }
    t(0, e_.E10, "Chrop", Wyrownanie::Lewo);
    t(2, e_.E10, "mm", Wyrownanie::Lewo);
    if (!k_.CheckBoxLiczbaO) {
        const bool taryfy = ob_.parametry.sposoby == 1;
        t(0, e_.C1, taryfy ? "Liczba" : "Liczba");
        t(1, e_.C1, "odbior.");
        t(2, e_.C1, taryfy ? "W-1" : "komun.");
        t(0, e_.C2, taryfy ? "Liczba" : "Q1");
        t(1, e_.C2, taryfy ? "odbior." : "komun.");
        t(2, e_.C2, taryfy ? "W-2" : "nm3/h");
        t(0, e_.C3, "Liczba");
        t(1, e_.C3, "odbior.");
        t(2, e_.C3, taryfy ? "W-3" : "ogrzew.");
        t(0, e_.C4, taryfy ? "Liczba" : "Q1");
        t(1, e_.C4, taryfy ? "odbior." : "ogrzew.");
        t(2, e_.C4, taryfy ? "W-4" : "nm3/h");
        t(0, e_.C5, "Handel");
        t(1, e_.C5, "Usługi");
    }
    t(0, e_.E11, "Pobór");
    t(1, e_.E11, "odcink.");
    t(2, e_.E11, "nm3/h");
    t(0, e_.E12, "Pobór");
    t(1, e_.E12, "węzłowy");
    t(2, e_.E12, "nm3/h");
    if (!k_.CheckBoxTeren) {
        t(0, e_.E13, "Rzędna");
        t(1, e_.E13, "terenu");
        t(2, e_.E13, "m");
    }
    t(1, e_.X1, "(x");
    t(1, e_.X2, ",", Wyrownanie::Lewo);
    t(1, e_.X3, "y)", Wyrownanie::Lewo);
    t(0, e_.R1, "Q");
    t(2, e_.R1, "nm3/h");
    t(0, e_.R2, "V");
    t(1, e_.R2, "Pocz");
    t(2, e_.R2, "m/s");
    t(0, e_.R3, "V");
    t(1, e_.R3, "Końc");
    t(2, e_.R3, "m/s");
    const std::string jedn = w_.jednostka;
    t(0, e_.R4, "P");
    t(1, e_.R4, "Pocz");
    t(2, e_.R4, jedn.c_str());
    t(0, e_.R5, "P");
    t(1, e_.R5, "Końc");
    t(2, e_.R5, jedn.c_str());
    t(0, e_.R6, "Delta P");
    t(2, e_.R6, jedn.c_str());
    s_.nastepna(3);
}

void Raport::linia(const WynikiOdcinka& o) {
    const Tabela& g = ob_.Grid;
    const int r = o.wiersz;
    const WynikiWezla& N = w_.wezly[o.wezelPocz];
    const WynikiWezla& K = w_.wezly[o.wezelKonc];
    s_.ustawCzcionke(punktyTabeli_);
    s_.tekst(e_.E1, QString::number(o.numer), Wyrownanie::Prawo);
    if (!k_.CheckBoxUlica)
        s_.malyTekst(e_.E2 - s_.szerMaly("Ulica"), Q(g.tekst(kol::NazwaOdcinka, r)));
    // Node names shrink until they fit the node column.
    const int miejsce = s_.szer(" OPocz");
    auto wezel = [&](int x, const QString& n, Wyrownanie w) {
        if (const int sz0 = s_.szer(n); sz0 <= miejsce) {
            s_.tekst(x, n, w);
            return sz0;
        }
        int pkt = s_.punkty();
        QFont f("Arial", pkt);
        while (pkt > 4 && QFontMetrics(f, s_.p.device()).horizontalAdvance(n) > miejsce)
            f.setPointSize(--pkt);
        const QFontMetrics fm(f, s_.p.device());
        s_.p.setFont(f);
        const int sz = fm.horizontalAdvance(n);
        s_.p.drawText(w == Wyrownanie::Prawo ? x - sz : x, s_.y(s_.linia) + fm.ascent(), n);
        return sz;
    };
    wezel(e_.E3, Q(N.nazwa), Wyrownanie::Prawo);
    s_.tekst((e_.E3 + e_.E4) / 2, "-", Wyrownanie::Prawo);
    const int szK = wezel(e_.E4, Q(K.nazwa), Wyrownanie::Lewo);
    s_.ustawCzcionke(punktyTabeli_);
    const QString dn = Q(o.Dn);
    if (e_.E4 + szK + s_.szer(dn) > e_.E5)
        s_.tekst(e_.E4 + szK + s_.szer(" "), dn);
    else
        s_.tekst(e_.E5, dn, Wyrownanie::Prawo);
    s_.tekst(e_.E6, Q(formatOgolny(std::round(o.Dwew * 10) / 10, 8)), Wyrownanie::Prawo);
    s_.tekst(e_.E7, Q(ogolnyD(o.Dlugosc, 2)), Wyrownanie::Prawo);
    const double procent = liczbaKomorki(g, kol::ProcentDluNaOpory, r);
    if (procent != 0) s_.malyTekst(e_.E7, "+" + Q(formatStaly(procent, 15, 0)) + "%");
    if (!k_.CheckBoxOpory)
        s_.tekst(e_.E9, o.SumaZ == 0 ? QString("0") : Q(formatStaly(o.SumaZ, 15, 2)),
                 Wyrownanie::Prawo);
    const double chrop = k_.CheckBoxChro
                             ? ob_.parametry.ChropoDomyslne
                             : liczbaKomorki(g, kol::Chropo, r, ob_.parametry.ChropoDomyslne);
    s_.tekst(e_.E10, Q(ogolnyD(chrop, 1)));
    if (!k_.CheckBoxLiczbaO) {
        const int c[] = {e_.C1, e_.C2, e_.C3, e_.C4};
        for (int i = 0; i < 4; ++i)
            s_.tekst(c[i], Q(g.tekst(kol::LiczbaOdbiorCeleKom + i, r)), Wyrownanie::Prawo);
        const std::string sk = g.tekst(kol::Sklepy, r);
        const bool jest = !sk.empty() && sk != "0" && sk != "N" && sk != "n";
        s_.tekst(e_.C5, jest ? "jest" : "brak", Wyrownanie::Prawo);
    }
    auto pobor = [&](int x, double v) {
        if (v == 0)
            s_.tekst(x - s_.szer("000"), "0", Wyrownanie::Prawo);
        else
            s_.tekst(x - s_.szer("00"), Q(ogolnyD(v, 2)), Wyrownanie::Prawo);
    };
    pobor(e_.E11, liczbaKomorki(g, kol::PoborOdc, r));
    pobor(e_.E12, liczbaKomorki(g, kol::PoborWez, r));
    if (!k_.CheckBoxTeren) s_.tekst(e_.E13, Q(formatStaly(K.Rzedna, 15, 0)), Wyrownanie::Prawo);
    s_.malyTekst(e_.X1, "(" + QString::number(K.X), Wyrownanie::Prawo);
    s_.malyTekst(e_.X2, ",");
    s_.malyTekst(e_.X3, QString::number(K.Y) + ")");
    s_.tekst(e_.R1 - s_.szer("0"), Q(formatQ(o.Q)), Wyrownanie::Prawo);
    s_.tekst(e_.R2, o.krytycznaPocz ? ">kryt" : Q(formatStaly(o.PredkoPocz, 15, 1)),
             Wyrownanie::Prawo);
    s_.tekst(e_.R3, o.krytycznaKonc ? ">kryt" : Q(formatStaly(o.PredkoKonc, 15, 1)),
             Wyrownanie::Prawo);
    s_.tekst(e_.R4, o.krytycznaPocz ? "????" : Q(formatQ(o.PPocz)), Wyrownanie::Prawo);
    s_.tekst(e_.R5, o.krytycznaKonc ? "???" : Q(formatQ(o.PKonc)), Wyrownanie::Prawo);
    const double dp = o.PPocz - o.PKonc, a = std::fabs(dp);
    s_.tekst(e_.R6,
             o.niepewne() ? "???"
                          : Q(formatStaly(dp, 15,
                                          a >= 100  ? 0
                                          : a >= 10 ? 1
                                                    : 2)),
             Wyrownanie::Prawo);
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
    const int xOpis = e_.E5 + e_.u;
    for (const auto& [skrot, opis] : pary) {
        if (k_.CheckBoxOpory && std::string(skrot) == "Suma Z") continue;
        if (*skrot) {
            s_.tekst(e_.E1, QString::fromUtf8(skrot));
            s_.tekst(xOpis - s_.szer("- "), "-");
        }
        s_.tekst(xOpis, QString::fromUtf8(opis));
        s_.nastepna();
    }
    s_.nastepna();
}

// Warnings at E14 beside the sources; returns the line after the block.
int Raport::uwagi(int start) {
    if (ob_.ListBoxWyni.empty()) return start;
    s_.linia = start;
    s_.tekst(e_.E14, "Uwaga!");
    s_.nastepna(2);
    bool ujemne = false;
    for (const auto& l : ob_.ListBoxWyni) {
        if (l.find("Wystąpiło ujemne ciśnienie") != std::string::npos) {
            if (ujemne) continue;
            ujemne = true;
        }
        if (s_.linia >= s_.liniiNaStronie) nowaStrona(false);
        s_.tekst(e_.E14, Q(l));
        s_.nastepna();
    }
    return s_.linia;
}

// The sources block at M; returns the line after it.
int Raport::zrodla(int start) {
    s_.linia = start;
    const int ht = s_.wysokoscTekstu();
    const int p1 = e_.X3 + e_.h;
    const int gora = s_.y(s_.linia) - ht / 4;
    s_.p.setPen(QPen(Qt::black, std::max(1, s_.JednostkaDruku / 2)));
    s_.p.setBrush(QColor(192, 192, 192));
    s_.p.drawRect(s_.M, gora, p1 - s_.M, s_.y(s_.linia + 1) - gora);
    s_.tekst((s_.M + p1) / 2, "Parametry źródeł gazu", Wyrownanie::Srodek);
    s_.nastepna();
    s_.p.setBrush(Qt::white);
    s_.p.drawRect(s_.M, s_.y(s_.linia) - ht / 4, p1 - s_.M, 3 * s_.wysokoscLinii);
    s_.p.setBrush(Qt::NoBrush);
    // Columns of the block: number, node, pressure, elevation, flow, (x , y).
    const int xOdc = e_.E1, xPocz = e_.E3, xP = e_.E6, xRz = e_.E9, xQ = e_.E11, xX = e_.X1;
    const int k = s_.linia;
    s_.tekstNaLinii(k, xOdc, "Odc", Wyrownanie::Prawo);
    s_.tekstNaLinii(k, xPocz, "Pocz", Wyrownanie::Prawo);
    s_.tekstNaLinii(k, xP, "Nadciśn.", Wyrownanie::Prawo);
    s_.tekstNaLinii(k + 1, xP, "P", Wyrownanie::Prawo);
    s_.tekstNaLinii(k + 2, xP, Q(w_.jednostka), Wyrownanie::Prawo);
    s_.tekstNaLinii(k, xRz, "Rzędna", Wyrownanie::Prawo);
    s_.tekstNaLinii(k + 1, xRz, "terenu", Wyrownanie::Prawo);
    s_.tekstNaLinii(k + 2, xRz, "m", Wyrownanie::Prawo);
    s_.tekstNaLinii(k, xQ, "Obciążenie", Wyrownanie::Prawo);
    s_.tekstNaLinii(k + 1, xQ, "Q", Wyrownanie::Prawo);
    s_.tekstNaLinii(k + 2, xQ, "nm3/h", Wyrownanie::Prawo);
    s_.tekstNaLinii(k + 1, xX, "(x", Wyrownanie::Prawo);
    s_.tekstNaLinii(k + 1, e_.X2, ",");
    s_.tekstNaLinii(k + 1, e_.X3, "y)");
    s_.nastepna(3);
    for (int i = 0; i < static_cast<int>(w_.wezly.size()); ++i) {
        const WynikiWezla& z = w_.wezly[i];
        if (!z.zrodlo) continue;
        double q = 0;
        for (const auto& o : w_.odcinki) {
            if (o.wezelPocz == i) q += o.Q;
            if (o.wezelKonc == i) q -= o.Q;
        }
        if (s_.linia >= s_.liniiNaStronie) nowaStrona(false);
        s_.tekst(xPocz, Q(z.nazwa), Wyrownanie::Prawo);
        s_.tekst(xP, Q(formatStaly(z.Cisnienie, 15, 2)), Wyrownanie::Prawo);
        s_.tekst(xRz, Q(formatStaly(z.Rzedna, 15, 0)), Wyrownanie::Prawo);
        s_.tekst(xQ, Q(formatQ(q)), Wyrownanie::Prawo);
        s_.malyTekst(xX, "(" + QString::number(z.X), Wyrownanie::Prawo);
        s_.malyTekst(e_.X2, ",");
        s_.malyTekst(e_.X3, QString::number(z.Y) + ")");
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
    if (!s_.aktywna()) return false;
    // Line 2: title, 10 points, half a line down.
    {
        QFont f("Arial", 10);
        const QFontMetrics fm(f, s_.p.device());
        const QString t = Q(ob_.parametry.Tytul) + " / Dane i wyniki symulacji";
        s_.p.setFont(f);
        s_.p.drawText(s_.M + (s_.PW - s_.M - fm.horizontalAdvance(t)) / 2,
                      s_.y(2) + s_.wysokoscLinii / 2 + fm.ascent(), t);
    }
    s_.ustawCzcionke(8);
    s_.kreska(s_.M, e_.E15 + s_.szer("O"), 5);
    s_.linia = 6;
    s_.ustawCzcionke(punktyTabeli_ == 7 ? 8 : 8);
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
        s_.tekst(s_.M, Q(l));
        s_.nastepna();
    }
    s_.nastepna();
    const int start = s_.linia;
    const int stronaStart = s_.strona;
    const int poZrodlach = zrodla(start);
    const int stronaZrodel = s_.strona;
    // The warnings start beside the sources, on the page the sources started.
    int poUwagach = start;
    if (stronaZrodel == stronaStart) poUwagach = uwagi(start);
    s_.linia = std::max(poZrodlach, s_.strona == stronaZrodel ? poUwagach : 0);
    if (s_.strona != stronaZrodel) s_.linia = std::max(s_.linia, poUwagach);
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
    s_.nastepna();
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
                         const OpcjeRaportu& opcje) {
    const Wyniki* w = ob.wyniki();
    if (!w) return false;
    Raport r(urz, ob, *w, sciezkaDanych, opcje);
    return r.drukuj();
}

}  // namespace kelmor
