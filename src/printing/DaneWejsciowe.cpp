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
    int u, h, t, d, D1, S, D3, D4, D5, D6, D7, D8, C1, C2, C3, C4, C5, D9, D10, D11, X1, X2, X3,
        D12;
};

KrawedzieDanych krawedzieDanych(const SiatkaWydruku& s, const OpcjeKolumn& k) {
    KrawedzieDanych e{};
    int n = 15;
    if (!k.CheckBoxLiczbaO) n += 5;
    if (!k.CheckBoxOpory) ++n;
    if (!k.CheckBoxUlica) ++n;
    const int u = (s.PW - s.M) / n, h = u / 2, t = u / 3, d = u / 10;
    e.u = u, e.h = h, e.t = t, e.d = d;
    e.D1 = s.M + h;
    e.S = e.D1 + u;
    e.D3 = k.CheckBoxUlica ? e.D1 + u : e.S + u + h;
    e.D4 = e.D3 + t;
    e.D5 = e.D4 + u + t;
    e.D6 = e.D5 + 2 * u;
    e.D7 = e.D6 + h + (k.CheckBoxOpory ? 0 : u);
    e.D8 = e.D7 + h;
    if (!k.CheckBoxLiczbaO) {
        e.C1 = e.D8 + u + 2 * t;
        e.C2 = e.C1 + u + t;
        e.C3 = e.C2 + u + t;
        e.C4 = e.C3 + u + t;
        e.C5 = e.C4 + u;
    } else {
        e.C1 = e.C2 = e.C3 = e.C4 = e.C5 = e.D8;
    }
    e.D9 = e.C5 + u + h;
    e.D10 = e.D9 + 2 * u - t - 2 * d;
    e.D11 = e.D10 + u - 2 * d;
    e.X1 = e.D11 + h + 2 * d + t;
    e.X2 = e.X1 + d;
    e.X3 = e.X1 + 2 * d;
    e.D12 = e.X3 + h + 4 * d;
    return e;
}

}  // namespace

bool DrukujDaneWejsciowe(QPagedPaintDevice& urz, const Obiekt& ob,
                         const std::string& sciezkaDanych) {
    SiatkaWydruku s(urz, 8);
    if (!s.aktywna()) return false;
    const OpcjeKolumn& k = ob.opcje;
    const KrawedzieDanych e = krawedzieDanych(s, k);
    const Tabela& g = ob.Grid;
    const Tabela& z = ob.ZrodlaGrid;
    const Parametry& par = ob.parametry;
    const int ht = s.wysokoscTekstu();
    auto pioro = [&] { s.p.setPen(QPen(Qt::black, std::max(1, s.JednostkaDruku / 2))); };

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
    pioro();
    const int pz = e.X3 + e.h;
    s.p.setBrush(QColor(192, 192, 192));
    s.p.drawRect(s.M, s.y(s.linia) - ht / 4, pz - s.M, s.wysokoscLinii);
    s.tekst((s.M + pz) / 2, "D A N E  dla źródeł", Wyrownanie::Srodek);
    s.nastepna();
    s.p.setBrush(Qt::white);
    s.p.drawRect(s.M, s.y(s.linia) - ht / 4, pz - s.M, 3 * s.wysokoscLinii);
    s.p.setBrush(Qt::NoBrush);
    const int xN = e.D3, xP = e.D6, xR = e.D8 + e.u;
    s.tekst(xN, "Pocz", Wyrownanie::Prawo);
    s.tekst(xP, "Nadciśn.", Wyrownanie::Prawo);
    s.tekstNaLinii(s.linia + 1, xP, "P", Wyrownanie::Prawo);
    s.tekstNaLinii(s.linia + 2, xP, Q(par.NazwaJednostki), Wyrownanie::Prawo);
    s.tekst(xR, "Rzędna", Wyrownanie::Prawo);
    s.tekstNaLinii(s.linia + 1, xR, "terenu", Wyrownanie::Prawo);
    s.tekstNaLinii(s.linia + 2, xR, "m", Wyrownanie::Prawo);
    s.tekstNaLinii(s.linia + 1, e.X1, "(x", Wyrownanie::Prawo);
    s.tekstNaLinii(s.linia + 1, e.X2, ",");
    s.tekstNaLinii(s.linia + 1, e.X3, "y)");
    s.nastepna(3);
    for (int r = 1; r < z.liczbaWierszy(); ++r) {
        if (z.tekst(kol::NazwaZrodla, r).empty()) continue;
        if (s.linia >= s.liniiNaStronie) s.nowaStrona();
        s.tekst(xN, Q(z.tekst(kol::NazwaZrodla, r)), Wyrownanie::Prawo);
        s.tekst(xP, Q(z.tekst(kol::Pzrodla, r)), Wyrownanie::Prawo);
        s.tekst(xR, Q(z.tekst(kol::RzednaTeZrodla, r)), Wyrownanie::Prawo);
        s.malyTekst(e.X1, "(" + Q(z.tekst(kol::Xzrodla, r)), Wyrownanie::Prawo);
        s.malyTekst(e.X2, ",");
        s.malyTekst(e.X3, Q(z.tekst(kol::Yzrodla, r)) + ")");
        s.nastepna();
    }
    s.nastepna();

    auto naglowek = [&] {
        pioro();
        const int p1 = e.D9 + s.szer("."), l2 = e.D9 + s.szer("0"), p2 = e.D12;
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
        const int l = s.linia;
        auto t = [&](int w, int x, const QString& tx, Wyrownanie wy = Wyrownanie::Prawo) {
            s.tekstNaLinii(l + w, x, tx, wy);
        };
        t(0, e.D1, "Odc");
        if (!k.CheckBoxUlica) t(0, e.S, "Nazwa");
        t(0, e.D3, "Pocz");
        t(0, e.D4, "Końc", Wyrownanie::Lewo);
        t(0, e.D5, "Dn");
        t(0, e.D6, "L");
        t(2, e.D6, "m");
        if (!k.CheckBoxOpory) t(0, e.D7, "Opory");
        t(0, e.D8, "Chrop", Wyrownanie::Lewo);
        t(2, e.D8, "mm", Wyrownanie::Lewo);
        if (!k.CheckBoxLiczbaO) {
            const bool taryfy = par.sposoby == 1;
            const int c[] = {e.C1, e.C2, e.C3, e.C4};
            const char* n0[] = {"Liczba", taryfy ? "Liczba" : "Q1", "Liczba",
                                taryfy ? "Liczba" : "Q1"};
            const char* n1[] = {"odbior.", taryfy ? "odbior." : "komun.", "odbior.",
                                taryfy ? "odbior." : "ogrzew."};
            const char* n2[] = {taryfy ? "W-1" : "komun.", taryfy ? "W-2" : "nm3/h",
                                taryfy ? "W-3" : "ogrzew.", taryfy ? "W-4" : "nm3/h"};
            for (int i = 0; i < 4; ++i) {
                t(0, c[i], QString::fromUtf8(n0[i]));
                t(1, c[i], QString::fromUtf8(n1[i]));
                t(2, c[i], QString::fromUtf8(n2[i]));
            }
            t(0, e.C5, "Handel");
            t(1, e.C5, "Usługi");
        }
        t(0, e.D9, "Pobór");
        t(1, e.D9, "odcink.");
        t(2, e.D9, "nm3/h");
        t(0, e.D10, "Pobór");
        t(1, e.D10, "węzłowy");
        t(2, e.D10, "nm3/h");
        t(0, e.D11, "Rzędna");
        t(1, e.D11, "terenu");
        t(2, e.D11, "m");
        t(1, e.X1, "(x");
        t(1, e.X2, ",", Wyrownanie::Lewo);
        t(1, e.X3, "y)", Wyrownanie::Lewo);
        s.nastepna(3);
    };
    auto nowaStrona = [&](int potrzeba) {
        if (s.linia < s.liniiNaStronie - potrzeba) return;
        s.nowaStrona();
        s.p.setFont(QFont("Arial", s.punkty()));
        s.p.drawText(e.D9, s.y(2) - 2 * s.JednostkaDruku, "strona " + QString::number(s.strona));
        s.linia = 3;
        naglowek();
    };
    nowaStrona(12);
    naglowek();
    for (int r = 1; r < g.liczbaWierszy(); ++r) {
        if (g.tekst(kol::NumerOdcinka, r).empty() && g.tekst(kol::WezelPocz, r).empty()) continue;
        nowaStrona(1);
        auto c = [&](int kk) { return Q(g.tekst(kk, r)); };
        s.tekst(e.D1, c(kol::NumerOdcinka), Wyrownanie::Prawo);
        if (!k.CheckBoxUlica) s.malyTekst(e.S - s.szerMaly("Ulica"), c(kol::NazwaOdcinka));
        s.tekst(e.D3, c(kol::WezelPocz), Wyrownanie::Prawo);
        s.tekst((e.D3 + e.D4) / 2, "-", Wyrownanie::Prawo);
        s.tekst(e.D4, c(kol::WezelKonc));
        // Dn directly behind the end node when both do not fit.
        const int szK = s.szer(c(kol::WezelKonc) + " ");
        if (e.D4 + szK + s.szer(c(kol::SrednicaNomin)) > e.D5)
            s.tekst(e.D4 + szK, c(kol::SrednicaNomin));
        else
            s.tekst(e.D5, c(kol::SrednicaNomin), Wyrownanie::Prawo);
        s.tekst(e.D6, c(kol::DlugoscMetry), Wyrownanie::Prawo);
        const std::string pr = g.tekst(kol::ProcentDluNaOpory, r);
        if (!pr.empty() && pr != "0") s.malyTekst(e.D6, "+" + Q(pr) + "%");
        if (!k.CheckBoxOpory) s.tekst(e.D7, c(kol::IleOpo), Wyrownanie::Prawo);
        s.tekst(e.D8, c(kol::Chropo));
        if (!k.CheckBoxLiczbaO) {
            const int cc[] = {e.C1, e.C2, e.C3, e.C4, e.C5};
            for (int i = 0; i < 5; ++i)
                s.tekst(cc[i], c(kol::LiczbaOdbiorCeleKom + i), Wyrownanie::Prawo);
        }
        s.tekst(e.D9, c(kol::PoborOdc), Wyrownanie::Prawo);
        s.tekst(e.D10, c(kol::PoborWez), Wyrownanie::Prawo);
        s.tekst(e.D11, c(kol::RzednaTe), Wyrownanie::Prawo);
        s.malyTekst(e.X1, "(" + c(kol::X), Wyrownanie::Prawo);
        s.malyTekst(e.X2, ",");
        s.malyTekst(e.X3, c(kol::Y) + ")");
        if (const auto* w = g.rekordTypu<TWycof>(kol::NumerOdcinka, r); w && w->wycofany)
            s.malyTekst(e.D12 + s.szer("00"), "wycofany");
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
    return s.p.end();
}

}  // namespace kelmor
