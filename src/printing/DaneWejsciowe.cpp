// The working printout of the input data: the object parameters, the
// sources and the network table as the cells stand, with the local
// resistances of each segment. Needs no calculation.
#include <QFontMetrics>

#include "app/PodgladOporow.h"
#include "model/Kolumny.h"
#include "model/Liczby.h"
#include "model/Rekordy.h"
#include "printing/Siatka.h"
#include "printing/Wydruki.h"

namespace kelmor {

namespace {

struct KrawedzieDanych {
    int u, h, t, d, D1, S, D3, D4, D5, D6, D7, D8, D12;
    KrawedzieWezlow w;  // C1..C5, D9, D10, D11, X1..X3
};

KrawedzieDanych krawedzieDanych(const OpcjeKolumn& k, int M, Jednostki j) {
    KrawedzieDanych e{};
    const auto [u, h, t, d] = j;
    e.u = u, e.h = h, e.t = t, e.d = d;
    e.D1 = M + h;
    e.S = e.D1 + u;
    e.D3 = k.CheckBoxUlica ? e.D1 + u : e.S + u + h;
    e.D4 = e.D3 + t;
    e.D5 = e.D4 + u + t;
    e.D6 = e.D5 + 2 * u;
    e.D7 = e.D6 + h + (k.CheckBoxOpory ? 0 : u);
    e.D8 = e.D7 + h;
    e.w = krawedzieWezlow(e.D8, j, !k.CheckBoxLiczbaO, true);
    e.D12 = e.w.koniec;
    return e;
}

KrawedzieDanych krawedzieDanych(const SiatkaWydruku& s, const OpcjeKolumn& k) {
    int n = 15;
    if (!k.CheckBoxLiczbaO) n += 5;
    if (!k.CheckBoxOpory) ++n;
    if (!k.CheckBoxUlica) ++n;
    Jednostki j = jednostki(s, n);
    KrawedzieDanych e = krawedzieDanych(k, s.M, j);
    // A table wider than the page (the consumer columns take more than the
    // units they add) gets a smaller unit, so that it ends on the page.
    while (e.D12 > s.PW && j.u > 10) {
        int u = static_cast<int>(j.u * static_cast<double>(s.PW - s.M) / (e.D12 - s.M));
        u = std::max(10, std::min(u, j.u - 1));
        j = {u, u / 2, u / 3, u / 10};
        e = krawedzieDanych(k, s.M, j);
    }
    return e;
}

}  // namespace

bool DrukujDaneWejsciowe(QPagedPaintDevice& urz, const Obiekt& ob, const std::string& sciezkaDanych,
                         KanalKomunikatow& kanal, DziennikWydruku* dziennik) {
    SiatkaWydruku s(urz, 8, dziennik);
    if (!s.aktywna()) {
        kanal.bladWeWy(kBladRozpoczeciaDruku);
        return false;
    }
    const OpcjeKolumn& k = ob.opcje;
    const KrawedzieDanych e = krawedzieDanych(s, k);
    s.przesuniecie = e.h;
    const Tabela& g = ob.Grid;
    const Tabela& z = ob.ZrodlaGrid;
    const Parametry& par = ob.parametry;
    const int ht = s.wysokoscTekstu();
    // Segment numbers and their title end at D1, or further right where
    // they would otherwise start left of the table's box.
    int numer = s.szer("Odc");
    for (int r = 1; r < g.liczbaWierszy(); ++r)
        numer = std::max(numer, s.szer(Q(g.tekst(kol::NumerOdcinka, r))));
    const int D1 = std::max(e.D1, s.M + s.szer(" ") + numer);
    auto pioro = [&] { s.p.setPen(QPen(Qt::black, std::max(1, s.JednostkaDruku / 2))); };

    identyfikacja(s, {}, {}, e.D12);
    s.linia = 3;
    {
        const QString t = "D A N E   D O   P R O G R A M U   \"K E L M O R\"";
        const int x = (s.M + e.D12) / 2;
        s.tekst(x, t, Wyrownanie::Srodek);
        s.kreska(x - s.szer(t) / 2, x + s.szer(t) / 2, s.linia + 1);
    }
    s.nastepna(2);
    s.tekst(s.M, "Obiekt: ");
    const int xt = s.M + s.szer("Obiekt: ");
    s.ustawCzcionke(s.punkty() + 2, true);
    s.tekst(xt, Q(par.Tytul));
    s.ustawCzcionke(8);
    s.nastepna(2);
    for (const std::string& l : {"dane z pliku:       " + sciezkaDanych,
                                 "Najmniejsze dopuszczalne nadciśnienie w sieci = " +
                                     formatOgolny(par.PminDop, 8) + " " + par.NazwaJednostki,
                                 "Temperatura gazu = " + formatOgolny(par.TcGazu, 8) + " st.C",
                                 "Gęstość względna gazu = " + formatOgolny(par.dGazu, 8),
                                 "Ciepło spalania = " + formatOgolny(par.HsGazu, 8) + " MJ/m3"}) {
        s.tekst(s.M, Q(l));
        s.nastepna();
    }
    s.nastepna();

    // Sources.
    const int pz = e.w.X3 + e.h;
    const int xN = e.D3, xP = e.D6, xR = e.D8 + e.u;
    auto naglowekZrodel = [&] {
        pioro();
        s.p.setBrush(QColor(192, 192, 192));
        s.p.drawRect(s.M, s.y(s.linia) - ht / 4, pz - s.M, s.wysokoscLinii);
        s.tekstNaLinii(s.linia, (s.M + pz) / 2, "D A N E  dla źródeł", Wyrownanie::Srodek, -ht / 6);
        s.nastepna();
        s.p.setBrush(Qt::white);
        s.p.drawRect(s.M, s.y(s.linia) - ht / 4, pz - s.M, 3 * s.wysokoscLinii);
        s.p.setBrush(Qt::NoBrush);
        const std::pair<int, TytulKolumny> tytuly[] = {
            {xN, {"Pocz", "", ""}},
            {xP, {"Nadciśn.", "P", par.NazwaJednostki.c_str()}},
            {xR, {"Rzędna", "terenu", "m"}},
        };
        for (int wiersz = 0; wiersz < 3; ++wiersz) {
            s.sciana(s.M);
            s.sciana(pz);
            for (const auto& [x, t] : tytuly)
                if (*t[wiersz]) s.komorka(x, QString::fromUtf8(t[wiersz]));
            if (wiersz == 1) {
                s.wspolrzedne(e.w.X1, e.w.X2, e.w.X3, "x", "y", false);
            }
            s.wypiszKomorki(s.linia + wiersz);
        }
        s.nastepna(3);
    };
    auto naglowek = [&] {
        pioro();
        const int p1 = e.w.pobOdc + s.szer("."), l2 = e.w.pobOdc + s.szer("0"), p2 = e.D12;
        s.p.setBrush(QColor(192, 192, 192));
        const int gora = s.y(s.linia) - ht / 4;
        s.p.drawRect(s.M, gora, p1 - s.M, s.wysokoscLinii);
        s.p.drawRect(l2, gora, p2 - l2, s.wysokoscLinii);
        s.tekst((s.M + p1) / 2, "D A N E  dla odcinków,", Wyrownanie::Srodek);
        s.tekst((l2 + p2) / 2, "dla węzłów \"Końc\"", Wyrownanie::Srodek);
        s.nastepna();
        s.p.setBrush(Qt::white);
        const int g2 = s.y(s.linia) - ht / 4;
        s.p.drawRect(s.M, g2, p1 - s.M, 3 * s.wysokoscLinii);
        s.p.drawRect(l2, g2, p2 - l2, 3 * s.wysokoscLinii);
        s.p.setBrush(Qt::NoBrush);
        struct Tytul {
            int x;
            TytulKolumny t;
            Wyrownanie w = Wyrownanie::Prawo;
        };
        std::vector<Tytul> tytuly = {
            {D1, {"Odc", "", ""}},
            {e.D3, {"Pocz", "", ""}},
            {e.D4, {"Końc", "", ""}, Wyrownanie::Lewo},
            {e.D5, {"Dn", "", ""}},
            {e.D6, {"L", "", "m"}},
            {e.D8, {"Chrop", "", "mm"}, Wyrownanie::Lewo},
            {e.w.pobOdc, {"Pobór", "odcink.", "nm3/h"}},
            {e.w.pobWez, {"Pobór", "węzłowy", "nm3/h"}},
            {e.w.rzedna, {"Rzędna", "terenu", "m"}},
        };
        if (!k.CheckBoxUlica) tytuly.push_back({e.S, {"Nazwa", "", ""}});
        if (!k.CheckBoxOpory) tytuly.push_back({e.D7, {"Opory", "", ""}});
        if (!k.CheckBoxLiczbaO) {
            const auto t = tytulyOdbiorcow(par.sposoby == 1);
            const int c[] = {e.w.C1, e.w.C2, e.w.C3, e.w.C4};
            for (int i = 0; i < 4; ++i) tytuly.push_back({c[i], t[i]});
            tytuly.push_back({e.w.C5, {"Handel", "Usługi", ""}});
        }
        for (int wiersz = 0; wiersz < 3; ++wiersz) {
            for (int x : {s.M, p1, l2, p2}) s.sciana(x);
            for (const Tytul& t : tytuly)
                if (*t.t[wiersz]) s.komorka(t.x, QString::fromUtf8(t.t[wiersz]), t.w);
            if (wiersz == 1) s.wspolrzedne(e.w.X1, e.w.X2, e.w.X3, "x", "y", false);
            s.wypiszKomorki(s.linia + wiersz);
        }
        s.nastepna(3);
    };
    auto stronaNumer = [&] {
        s.nowaStrona();
        s.tekstNaLinii(2, e.w.pobOdc, "strona " + QString::number(s.strona), Wyrownanie::Lewo,
                       -2 * s.JednostkaDruku - s.wysokoscTekstu());
        s.linia = 3;
    };
    naglowekZrodel();
    for (int r = 1; r < z.liczbaWierszy(); ++r) {
        if (z.tekst(kol::NazwaZrodla, r).empty()) continue;
        if (s.linia >= s.liniiNaStronie) {
            stronaNumer();
            naglowekZrodel();
        }
        s.sciana(s.M);
        s.sciana(pz);
        s.komorka(xN, Q(z.tekst(kol::NazwaZrodla, r)));
        s.komorka(xP, Q(z.tekst(kol::Pzrodla, r)));
        s.komorka(xR, Q(z.tekst(kol::RzednaTeZrodla, r)));
        s.wspolrzedne(e.w.X1, e.w.X2, e.w.X3, Q(z.tekst(kol::Xzrodla, r)),
                      Q(z.tekst(kol::Yzrodla, r)), true);
        s.wypiszKomorki();
        s.nastepna();
    }
    s.nastepna();

    auto nowaStrona = [&](int potrzeba) {
        if (s.linia < s.liniiNaStronie - potrzeba) return;
        stronaNumer();
        naglowek();
    };
    nowaStrona(12);
    naglowek();
    const int miejsce = s.szer(" OPocz");
    for (int r = 1; r < g.liczbaWierszy(); ++r) {
        if (g.tekst(kol::NumerOdcinka, r).empty() && g.tekst(kol::WezelPocz, r).empty()) continue;
        nowaStrona(1);
        auto c = [&](int kk) { return Q(g.tekst(kk, r)); };
        s.sciana(s.M);
        s.komorka(D1, c(kol::NumerOdcinka));
        if (!k.CheckBoxUlica)
            s.komorka(std::max(e.S - s.szerMaly("Ulica"), D1 + s.szer(" ")), c(kol::NazwaOdcinka),
                      Wyrownanie::Lewo, true);
        s.komorka(e.D3, c(kol::WezelPocz), Wyrownanie::Prawo, false, miejsce);
        s.komorka((e.D3 + e.D4) / 2, "-");
        s.komorka(e.D4, c(kol::WezelKonc), Wyrownanie::Lewo, false, miejsce);
        s.komorka(e.D5, c(kol::SrednicaNomin));
        s.komorka(e.D6, c(kol::DlugoscMetry));
        const std::string pr = g.tekst(kol::ProcentDluNaOpory, r);
        if (!pr.empty() && pr != "0")
            s.komorka(e.D6 + 1, "+" + Q(pr) + "%", Wyrownanie::Lewo, true);
        if (!k.CheckBoxOpory) s.komorka(e.D7, c(kol::IleOpo));
        s.komorka(e.D8, c(kol::Chropo), Wyrownanie::Lewo);
        if (!k.CheckBoxLiczbaO) {
            const int cc[] = {e.w.C1, e.w.C2, e.w.C3, e.w.C4, e.w.C5};
            for (int i = 0; i < 5; ++i) s.komorka(cc[i], c(kol::LiczbaOdbiorCeleKom + i));
        }
        s.komorka(e.w.pobOdc, c(kol::PoborOdc));
        s.komorka(e.w.pobWez, c(kol::PoborWez));
        s.komorka(e.w.rzedna, c(kol::RzednaTe));
        s.wspolrzedne(e.w.X1, e.w.X2, e.w.X3, c(kol::X), c(kol::Y), true);
        s.sciana(e.D12);
        if (const auto* w = g.rekordTypu<TWycof>(kol::NumerOdcinka, r); w && w->wycofany)
            s.komorka(e.D12 + s.szer("00"), "wycofany", Wyrownanie::Lewo, true);
        s.wypiszKomorki();
        s.nastepna();
        if (const auto* lo = g.rekordTypu<ListaOporow>(kol::IleOpo, r)) {
            // The coefficients exist only after a calculation: not printed here.
            ListaOporow kopia = *lo;
            for (TMOpor& o : kopia.wpisy) o.Z = 0;
            const auto linie = liniePodgladuOporow(kopia, par.NazwaJednostki);
            if (!linie.empty()) {
                nowaStrona(2);
                s.tekst(s.M, "Opory miejscowe w odcinku " + c(kol::NumerOdcinka) + " :");
                s.nastepna();
            }
            for (const auto& l : linie) {
                nowaStrona(1);
                s.tekst(e.D1, Q(l));
                s.nastepna();
            }
        }
    }
    s.kreska(s.M, e.D12, s.linia);
    if (s.p.end()) return true;
    kanal.bladWeWy(kBladDruku);
    return false;
}

}  // namespace kelmor
