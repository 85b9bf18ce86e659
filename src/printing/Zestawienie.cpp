// The pipe summary: segments of the calculated network grouped by nominal
// diameter, the length of each group, the total length and the gas volume
// (sum over the groups of length x pi/4 x inner diameter squared).
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Liczby.h"
#include "printing/Siatka.h"
#include "printing/Wydruki.h"

namespace kelmor {

namespace {

std::string maleLitery(const std::string& s) {
    return QString::fromStdString(s).toLower().toStdString();
}

// Distinct diameter symbols in case-insensitive text order.
std::vector<std::string> symbole(const Wyniki& w) {
    std::vector<std::string> s;
    for (const auto& o : w.odcinki)
        if (std::find(s.begin(), s.end(), o.Dn) == s.end()) s.push_back(o.Dn);
    std::stable_sort(s.begin(), s.end(), [](const std::string& a, const std::string& b) {
        return maleLitery(a) < maleLitery(b);
    });
    return s;
}

double przekroj(double DwewMm) {
    const double d = DwewMm / 1000;
    return std::numbers::pi / 4 * d * d;
}

}  // namespace

SumyZestawienia SumujZestawienie(const Wyniki& w) {
    SumyZestawienia s;
    for (const auto& dn : symbole(w)) {
        double L = 0, A = -1;
        for (const auto& o : w.odcinki) {
            if (o.Dn != dn) continue;
            if (A < 0) A = przekroj(o.Dwew);
            L += o.Dlugosc;
        }
        s.dlugosc += L;
        s.pojemnosc += L * A;
    }
    return s;
}

bool DrukujZestawienieRur(QPagedPaintDevice& urz, const Obiekt& ob, KanalKomunikatow& kanal,
                          DziennikWydruku* dziennik) {
    const Wyniki* w = ob.wyniki();
    if (!w) return false;
    SiatkaWydruku s(urz, 8, dziennik);
    if (!s.aktywna()) {
        kanal.bladWeWy(kBladRozpoczeciaDruku);
        return false;
    }
    const int c = (s.PW - s.M) / 12, h = c / 2, t = c / 3;
    const int P1 = s.M + h, P2 = P1 + c, P3 = P2 + c + h, P4 = P3 + c, P6 = P4 + t,
              P5 = (P4 + P6) / 2, P7 = P6 + 2 * c + t, P8 = P7 + h;

    identyfikacja(s, {}, Q(w->zakonczenie.komunikat), s.PW - s.M);
    s.ustawCzcionke(10);
    s.tekstNaLinii(2, (s.M + s.PW) / 2, Q(ob.parametry.Tytul) + " / Zestawienie rur",
                   Wyrownanie::Srodek, s.wysokoscLinii / 2);
    s.kreska(s.M, s.PW - s.M, 5);
    s.linia = 6;

    auto naglowek = [&] {
        s.ustawCzcionke(10);
        s.p.setPen(QPen(Qt::black, std::max(1, s.JednostkaDruku / 2)));
        s.p.setBrush(QColor(192, 192, 192));
        s.p.drawRect(s.M, s.y(s.linia), P8 - s.M, 2 * s.wysokoscLinii);
        s.p.setBrush(Qt::NoBrush);
        s.sciana(s.M);
        s.komorka(P1, "Dn", Wyrownanie::Lewo);
        s.komorka(P2, "Dw[mm]", Wyrownanie::Lewo);
        s.komorka(P3 - s.szer("O"), "Odc.");
        s.komorka(P4, "Pocz");
        s.komorka(P5, "-");
        s.komorka(P6, "Konc", Wyrownanie::Lewo);
        s.komorka(P7, "L[m]");
        s.sciana(P8);
        s.wypiszKomorki(s.linia, s.wysokoscTekstu() / 8);
        s.nastepna(3);
    };
    auto nowaStrona = [&] {
        s.nowaStrona();
        s.ustawCzcionke(8);
        s.tekstNaLinii(s.linia, s.PW - s.M - s.szer("strona 5"),
                       "strona " + QString::number(s.strona), Wyrownanie::Lewo,
                       -2 * s.JednostkaDruku - s.wysokoscTekstu());
        s.linia = 3;
        naglowek();
    };

    naglowek();
    double suma = 0, pojemnosc = 0;
    for (const auto& dn : symbole(*w)) {
        double L = 0, A = 0;
        bool pierwszy = true;
        for (const auto& o : w->odcinki) {
            if (o.Dn != dn) continue;
            s.ustawCzcionke(10);
            if (pierwszy) {
                s.komorka(P1, Q(dn), Wyrownanie::Lewo);
                s.komorka(P2, Q(formatStaly(o.Dwew, 15, 1)), Wyrownanie::Lewo);
                A = przekroj(o.Dwew);
                pierwszy = false;
            }
            L += o.Dlugosc;
            s.komorka(P3 - s.szer("0"), QString::number(o.numer));
            s.komorka(P4, Q(w->wezly[o.wezelPocz].nazwa));
            s.komorka(P5, "-");
            s.komorka(P6, Q(w->wezly[o.wezelKonc].nazwa), Wyrownanie::Lewo);
            s.komorka(P7, Q(formatStaly(o.Dlugosc, 15, 1)));
            s.wypiszKomorki();
            s.nastepna();
            if (s.linia >= s.liniiNaStronie) nowaStrona();
        }
        s.kreska((P6 + P7) / 2, P8, s.linia);
        s.ustawCzcionke(8);
        s.tekst(P7 - s.szer("Razem m9999999.0"), "Razem", Wyrownanie::Prawo);
        s.ustawCzcionke(10);
        s.tekst(P7, Q(formatStaly(L, 15, 1)), Wyrownanie::Prawo);
        s.nastepna(2);
        suma += L;
        pojemnosc += L * A;
        if (s.linia > s.liniiNaStronie - 10) nowaStrona();
    }
    s.kreska(s.M, P8, s.linia);
    s.nastepna();
    s.ustawCzcionke(10);
    s.tekst(s.M, "Sumaryczna długość sieci [m]");
    s.tekst(P6, "=");
    s.tekst(P7, Q(formatStaly(suma, 15, 1)), Wyrownanie::Prawo);
    s.nastepna();
    s.tekst(s.M, "Pojemność sieci [m3]");
    s.tekst(P6, "=");
    s.tekst(P7, Q(formatStaly(pojemnosc, 15, 2)), Wyrownanie::Prawo);
    if (s.p.end()) return true;
    kanal.bladWeWy(kBladDruku);
    return false;
}

}  // namespace kelmor
