#include "graphics/Schemat.h"

#include <QFontMetrics>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/NapisyQt.h"
#include "model/Kolumny.h"
#include "model/Liczby.h"
#include "model/Walidacja.h"

namespace kelmor {

namespace {

constexpr double kPi = 3.14159265358979323846;

int zaokr(double v) {
    return static_cast<int>(std::lround(v));
}

struct Polozenie {
    int x = 0, y = 0;
    bool zrodlo = false;
};

// Where every node lies on the plan: sources first, then the first row of
// Grid ending at the node.
class MapaWezlow {
  public:
    explicit MapaWezlow(const Obiekt& ob) {
        const Tabela& z = ob.ZrodlaGrid;
        for (int r = 1; r < z.liczbaWierszy(); ++r) {
            std::string n = nazwaWezla(z.tekst(kol::NazwaZrodla, r));
            if (n.empty() || mapa_.count(n)) continue;
            auto x = naCalkowita(z.tekst(kol::Xzrodla, r));
            auto y = naCalkowita(z.tekst(kol::Yzrodla, r));
            if (!x || !y) continue;
            mapa_.emplace(std::move(n), Polozenie{*x, *y, true});
        }
        const Tabela& g = ob.Grid;
        for (int r = 1; r < g.liczbaWierszy(); ++r) {
            std::string n = nazwaWezla(g.tekst(kol::WezelKonc, r));
            if (n.empty() || mapa_.count(n)) continue;
            auto x = naCalkowita(g.tekst(kol::X, r));
            auto y = naCalkowita(g.tekst(kol::Y, r));
            if (!x || !y) continue;
            mapa_.emplace(std::move(n), Polozenie{*x, *y, false});
        }
    }
    const Polozenie* znajdz(const std::string& n) const {
        auto it = mapa_.find(n);
        return it == mapa_.end() ? nullptr : &it->second;
    }

  private:
    std::unordered_map<std::string, Polozenie> mapa_;
};

// Value pair of a row for the quantity shown; each end valid or not.
struct Para {
    bool ok0 = false, ok1 = false;
    double v0 = 0, v1 = 0;
    bool oba() const { return ok0 && ok1; }
};

// The values of a calculated row, read from the typed results: a pressure
// or velocity at an end where the gas reaches the critical velocity is not
// a valid number (the table shows "????" and "W>kryt." there).
Para wartosciWiersza(const WynikiOdcinka* o, Rozklad rozklad) {
    Para p;
    if (!o) return p;
    switch (rozklad) {
        case Rozklad::Cisnienia:
            p = {!o->krytycznaPocz, !o->krytycznaKonc, o->PPocz, o->PKonc};
            break;
        case Rozklad::Predkosci:
            p = {!o->krytycznaPocz, !o->krytycznaKonc, o->PredkoPocz, o->PredkoKonc};
            break;
        case Rozklad::Strumienie:
            p = {true, true, o->Q, o->Q};
            break;
    }
    return p;
}

}  // namespace

bool zaMalyFragment(const OknoSchematu& o) {
    return std::llabs(static_cast<long long>(o.Xmax) - o.Xmin) <= 5 &&
           std::llabs(static_cast<long long>(o.Ymax) - o.Ymin) <= 5;
}

OknoSchematu oknoZZakresu(const ZakresXY& z) {
    return {z.minX, z.maxX, z.minY, z.maxY};
}

QPoint GeometriaSchematu::naPiksel(int x, int y) const {
    return {zaokr(static_cast<double>((x - okno.Xmin) * skala)) + lewy,
            zaokr(static_cast<double>((okno.Ymax - y) * skala)) + gorny};
}

QPoint GeometriaSchematu::naPlan(int kolumna, int wiersz) const {
    return {zaokr(static_cast<double>((kolumna - lewy) / skala + okno.Xmin)),
            zaokr(static_cast<double>(okno.Ymax - (wiersz - gorny) / skala))};
}

std::optional<OknoSchematu> oknoZZaznaczenia(const GeometriaSchematu& g, const QRect& piksele) {
    if (!g.narysowano) return std::nullopt;
    const QRect r = piksele.normalized();
    const QPoint lg = g.naPlan(r.left(), r.top());
    const QPoint pd = g.naPlan(r.right(), r.bottom());
    OknoSchematu o{lg.x(), pd.x(), pd.y(), lg.y()};
    if (std::abs(o.Xmax - o.Xmin) <= 5 || std::abs(o.Ymax - o.Ymin) <= 5) return std::nullopt;
    return o;
}

int KlasaWartosci(double v, const std::array<double, 4>& T) {
    int k = 1;
    if (v > T[0]) k = 2;
    if (v > T[1]) k = 3;
    if (v > T[2]) k = 4;
    if (v > T[3]) k = 5;
    return k;
}

QColor KolorKlasy(int klasa, bool druk) {
    switch (klasa) {
        case 1:
            return QColor(0, 0, 255);
        case 2:
            return QColor(0, 255, 255);
        case 3:
            return QColor(0, 255, 0);
        case 4:
            return druk ? QColor(255, 200, 0) : QColor(255, 255, 0);
        default:
            return druk ? QColor(255, 0, 130) : QColor(255, 0, 0);
    }
}

QFont CzcionkaSchematu(bool druk) {
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(druk ? 6 : 8);
    return f;
}

void RysujOdcinekWKolorach(QPainter& p, QPoint a, QPoint b, double v0, double v1,
                           const std::array<double, 4>& T, bool druk) {
    QPointF P = a, Q = b;
    double Vh = v0, Vl = v1;
    if (v1 > v0) std::swap(P, Q), std::swap(Vh, Vl);
    QPen pen = p.pen();
    for (int krok = 0; krok < 5; ++krok) {
        int h = KlasaWartosci(Vh, T), l = KlasaWartosci(Vl, T);
        double f = 1;
        double granica = h >= 2 ? T[h - 2] : Vl;
        if (h != l && Vh != Vl) f = (Vh - granica) / (Vh - Vl);
        f = std::clamp(f, 0.0, 1.0);
        QPointF koniec(P.x() + zaokr(f * (Q.x() - P.x())), P.y() + zaokr(f * (Q.y() - P.y())));
        pen.setColor(KolorKlasy(h, druk));
        p.setPen(pen);
        p.drawLine(P, koniec);
        if (f >= 1) break;
        // The rest starts at the threshold, in a lower class than h.
        P = koniec;
        Vh = granica;
        if (KlasaWartosci(Vh, T) >= h) break;  // thresholds out of order
    }
    pen.setColor(KolorKlasy(KlasaWartosci(v1, T), druk));
    p.setPen(pen);
}

void RysujGrot(QPainter& p, QPoint przes, double pozycja, QPoint a, QPoint b) {
    QFontMetrics fm(p.font());
    const int dl = fm.height();
    const int pol = dl / 3;
    const QPointF grot(a.x() + pozycja * (b.x() - a.x()), a.y() + pozycja * (b.y() - a.y()));
    const QPoint t(zaokr(grot.x()), zaokr(grot.y()));
    if (std::hypot(t.x() - a.x(), t.y() - a.y()) <= dl) return;
    QPolygonF tr;
    tr << QPointF(t);
    if (std::abs(t.x() - a.x()) < 2) {
        const int y = a.y() > t.y() ? t.y() + dl : t.y() - dl;
        tr << QPointF(t.x() - pol, y) << QPointF(t.x() + pol, y);
    } else {
        const double d = std::hypot(b.x() - a.x(), b.y() - a.y());
        const double ux = (b.x() - a.x()) / d, uy = (b.y() - a.y()) / d;
        const double nx = -uy, ny = ux;
        const double bx = t.x() - dl * ux, by = t.y() - dl * uy;
        tr << QPointF(bx + pol * nx, by + pol * ny) << QPointF(bx - pol * nx, by - pol * ny);
    }
    tr.translate(przes);
    p.save();
    QPen pen = p.pen();
    pen.setWidthF(std::min(pen.widthF(), 1.0));
    p.setPen(pen);
    p.setBrush(pen.color());
    p.drawPolygon(tr);
    p.restore();
}

void OpiszOdcinek(QPainter& p, bool druk, QPoint a, QPoint b, const QString& gora,
                  const QString& dol) {
    (void)druk;
    const int dx = b.x() - a.x();
    const int dy = a.y() - b.y();
    const int s = dx >= 0 ? 1 : -1;
    const double dlug = std::hypot(dx, dy);
    const int L = zaokr(dlug);
    QFontMetrics fm(p.font());
    const int W1 = fm.horizontalAdvance(gora), W2 = fm.horizontalAdvance(dol);
    const int H = fm.height();
    if (H + 2 >= L) return;
    double kat = s * std::asin(std::clamp(dy / dlug, -1.0, 1.0));
    bool pionowoWDol = false;
    if (std::cos(kat) < 0.000001) {
        kat = dy < 1 ? -kPi / 2 : kPi / 2;
        pionowoWDol = dy < 1;
    }
    int e = zaokr(kat * 1800 / kPi);
    if (pionowoWDol) e = 900;
    if (!(W1 < L && W2 < L)) return;
    // Clear of the line by a pixel and the pen's width, and clear of the
    // ends by the band the label of a segment meeting there takes: a text
    // longer than that is shortened with an ellipsis.
    const int d = 1 + zaokr(p.pen().widthF());
    const int wolne = L - 2 * (H + d + 1);
    auto skroc = [&](const QString& t, int szer) {
        if (szer <= wolne) return t;
        const QString k = fm.elidedText(t, Qt::ElideRight, std::max(wolne, 0));
        return k == QStringLiteral("\u2026") ? QString() : k;
    };
    const QString tg = skroc(gora, W1), td = skroc(dol, W2);
    const int w1 = fm.horizontalAdvance(tg), w2 = fm.horizontalAdvance(td);
    QPoint g, d0;
    if (!pionowoWDol) {
        int m = (L - s * w1) / 2;
        const double r = std::hypot(m, H);
        const double bk = std::asin(H / r);
        g = QPoint(a.x() + s * static_cast<int>(std::trunc(std::cos(kat + s * bk) * r)),
                   a.y() - s * static_cast<int>(std::trunc(std::sin(kat + s * bk) * r)));
        m = (L - s * w2) / 2;
        d0 = QPoint(a.x() + s * static_cast<int>(std::trunc(std::cos(kat) * std::abs(m))),
                    a.y() - s * static_cast<int>(std::trunc(std::sin(kat) * std::abs(m))));
    } else {
        g = QPoint(a.x() - H, a.y() + (L + w1) / 2);
        d0 = QPoint(a.x(), a.y() + (L + w2) / 2);
    }
    // `odsuniecie` moves the text across its baseline, away from the line.
    auto pisz = [&](QPoint o, const QString& t, int odsuniecie) {
        if (t.isEmpty()) return;
        p.save();
        p.translate(o);
        p.rotate(-e / 10.0);
        p.drawText(QPointF(0, fm.ascent() + odsuniecie), t);
        p.restore();
    };
    pisz(g, tg, -d);
    pisz(d0, td, d);
}

GeometriaSchematu RysujSchemat(QPainter& p, const QRect& obszar, const Obiekt& ob,
                               const OknoSchematu& okno, const ProgiKlas& progi,
                               const OpcjeSchematu& o, KanalKomunikatow& k) {
    GeometriaSchematu g;
    g.okno = okno;
    const int L = obszar.x(), T = obszar.y();
    const int R = obszar.x() + obszar.width(), B = obszar.y() + obszar.height();
    p.save();
    const double JD = o.druk ? o.JednostkaDruku : 0;
    const int jd = zaokr(JD);
    if (!o.druk) p.fillRect(obszar, Qt::white);
    int lewy = L + (R - L) / 20, prawy = R - (R - L) / 20;
    int gorny = T + (B - T) / 20, dolny = B - (B - T) / 20;
    const long long spanX = static_cast<long long>(okno.Xmax) - okno.Xmin;
    const long long spanY = static_cast<long long>(okno.Ymax) - okno.Ymin;
    if (zaMalyFragment(okno)) {
        p.restore();
        k.informacja("Za mały fragment");
        return g;
    }
    const long double sx =
        std::llabs(spanX) < 1 ? (long double)(prawy - lewy) : (long double)(prawy - lewy) / spanX;
    const long double sy =
        std::llabs(spanY) < 1 ? (long double)(dolny - gorny) : (long double)(dolny - gorny) / spanY;
    if (sx <= sy) {
        g.skala = sx;
        gorny += zaokr(static_cast<double>(((dolny - gorny) - spanY * sx) / 2));
    } else {
        g.skala = sy;
        lewy += zaokr(static_cast<double>(((prawy - lewy) - spanX * sy) / 2));
    }
    g.lewy = lewy;
    g.gorny = gorny;
    g.narysowano = true;

    if (o.wygladzanie && !o.druk) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(0.5, 0.5);  // one-pixel lines on pixel centres
    } else {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, o.wygladzanie);
    }
    const double szerPiora = o.druk ? (o.kolor ? 2 * JD : JD) : 1;
    QPen pioro(Qt::black, std::max(szerPiora, 1.0), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!o.druk) pioro.setWidth(1);
    p.setPen(pioro);
    p.setBrush(Qt::white);
    p.setFont(CzcionkaSchematu(o.druk));
    const QFontMetrics fm(p.font());
    const int hA = fm.height();

    const MapaWezlow mapa(ob);
    const Tabela& G = ob.Grid;
    const int wiersze = G.liczbaWierszy();
    const bool WA = ob.WynikiAktualne && G.liczbaKolumn() >= LiczbaKolumnZWynikami;
    const Wyniki* wyniki = ob.wyniki();
    auto wynikiWiersza = [&](int r) { return wyniki ? wyniki->odcinekWiersza(r) : nullptr; };
    // Text of a result cell as the table shows it, from the numbers.
    auto wynik = [&](int kolumna, int r) {
        return q(tekstKomorkiWynikow(G, wynikiWiersza(r), kolumna, r));
    };
    const auto& Tq = progi.progi[static_cast<int>(o.rozklad) - 1];
    auto wewnatrz = [&](QPoint q) { return L <= q.x() && q.x() <= R && T <= q.y() && q.y() <= B; };
    auto widoczny = [&](QPoint a, QPoint b) {
        return !(a.x() < L && b.x() < L) && !(a.x() > R && b.x() > R) &&
               !(a.y() < T && b.y() < T) && !(a.y() > B && b.y() > B);
    };
    auto ustawKolor = [&](const QColor& c) {
        QPen pen = p.pen();
        pen.setColor(c);
        p.setPen(pen);
    };
    auto koniecWiersza = [&](int r) -> std::optional<QPoint> {
        auto x = naCalkowita(G.tekst(kol::X, r));
        auto y = naCalkowita(G.tekst(kol::Y, r));
        if (!x || !y) return std::nullopt;
        return g.naPiksel(*x, *y);
    };
    auto pominWiersz = [&](int r) {
        return G.tekst(kol::WezelKonc, r).empty() || wierszWycofany(G, r);
    };

    // First pass: lines, arrowheads, segment labels; the frames of the
    // sources are drawn when all lines are.
    struct RamkaZrodla {
        QPoint a;
        QString nazwa;
        QColor kolor;
    };
    std::vector<RamkaZrodla> ramkiZrodel;
    for (int r = 1; r < wiersze; ++r) {
        if (pominWiersz(r)) continue;
        const std::string start = nazwaWezla(G.tekst(kol::WezelPocz, r));
        Para para;
        if (o.kolor) para = wartosciWiersza(wynikiWiersza(r), o.rozklad);
        ustawKolor(o.kolor && para.oba() ? KolorKlasy(KlasaWartosci(para.v0, Tq), o.druk)
                                         : QColor(Qt::black));
        const Polozenie* ps = mapa.znajdz(start);
        if (!ps) continue;
        const QPoint a = g.naPiksel(ps->x, ps->y);
        if (!o.opiszWezly && ps->zrodlo && wewnatrz(a))
            ramkiZrodel.push_back({a, q(start), p.pen().color()});
        const auto b = koniecWiersza(r);
        if (!b || !widoczny(a, *b)) continue;
        if (o.kolor && para.oba()) {
            QPen pen = p.pen();
            const double w = pen.widthF();
            if (!o.druk) pen.setWidth(2);
            p.setPen(pen);
            RysujOdcinekWKolorach(p, a, *b, para.v0, para.v1, Tq, o.druk);
            pen = p.pen();
            pen.setWidthF(w);
            p.setPen(pen);
        } else {
            p.drawLine(a, *b);
        }
        if (!o.opiszWezly) RysujGrot(p, QPoint(0, 0), 1.0, a, *b);
        ustawKolor(Qt::black);
        if (o.tylkoNumery) {
            OpiszOdcinek(p, o.druk, a, *b, WA ? wynik(kol::Qoblicz, r) : QString(),
                         q(G.tekst(kol::NumerOdcinka, r)));
        } else if (o.opiszOdcinki) {
            const QString gora =
                q(nazwaWezla(G.tekst(kol::SrednicaNomin, r)) + "/" + G.tekst(kol::DlugoscMetry, r));
            const QString dol = WA ? wynik(kol::Qoblicz, r) + " " + q(G.tekst(kol::NazwaOdcinka, r))
                                   : q(G.tekst(kol::NazwaOdcinka, r));
            OpiszOdcinek(p, o.druk, a, *b, gora, dol);
        }
    }

    // Source frames over the lines that leave them, so that no line crosses
    // a source's name.
    for (const auto& [a, n, kolor] : ramkiZrodel) {
        const int hw = (fm.horizontalAdvance(n) + (2 * hA) / 3) / 2 + jd;
        const int hh = (2 * hA) / 3 + jd;
        const QRect ramka(a.x() - hw, a.y() - hh, 2 * hw, 2 * hh);
        ustawKolor(kolor);
        p.drawRect(ramka);
        p.drawText(ramka, Qt::AlignCenter, n);
    }
    ustawKolor(Qt::black);

    // Second pass: node symbols with names (and pressures) over the lines.
    if (o.opiszWezly) {
        int hw = 0, hh = 0;
        auto opisz = [&](QPoint w, const QString& nazwa, const QString& druga, bool elipsa) {
            const QString miara =
                fm.horizontalAdvance(druga) > fm.horizontalAdvance(nazwa) ? druga : nazwa;
            hw = (fm.horizontalAdvance(miara) + (2 * hA) / 3) / 2 + jd;
            hh = WA ? hA + (elipsa ? 2 * jd : jd) : (2 * hA) / 3;
            if (!wewnatrz(w)) return;
            const QRect ramka(w.x() - hw, w.y() - hh, 2 * hw, 2 * hh);
            if (elipsa)
                p.drawEllipse(ramka);
            else
                p.drawRect(ramka);
            const QPen pen = p.pen();
            p.setPen(Qt::black);
            if (WA) {
                p.drawText(QRect(w.x() - hw, w.y() - hA, 2 * hw, hA),
                           Qt::AlignHCenter | Qt::AlignBottom, nazwa);
                p.drawText(QRect(w.x() - hw, w.y(), 2 * hw, hA), Qt::AlignHCenter | Qt::AlignTop,
                           druga);
            } else {
                p.drawText(ramka, Qt::AlignCenter, nazwa);
            }
            p.setPen(pen);
        };
        for (int r = 1; r < wiersze; ++r) {
            if (pominWiersz(r)) continue;
            const std::string start = nazwaWezla(G.tekst(kol::WezelPocz, r));
            Para para;
            if (o.kolor) para = wartosciWiersza(wynikiWiersza(r), o.rozklad);
            ustawKolor(o.kolor && para.ok0 ? KolorKlasy(KlasaWartosci(para.v0, Tq), o.druk)
                                           : QColor(Qt::black));
            const Polozenie* ps = mapa.znajdz(start);
            if (!ps) continue;
            const QPoint a = g.naPiksel(ps->x, ps->y);
            if (ps->zrodlo) opisz(a, q(start), WA ? wynik(kol::Ppocz, r) : QString(), false);
            const auto b = koniecWiersza(r);
            if (!b) continue;
            ustawKolor(o.kolor && para.ok1 ? KolorKlasy(KlasaWartosci(para.v1, Tq), o.druk)
                                           : QColor(Qt::black));
            opisz(*b, q(nazwaWezla(G.tekst(kol::WezelKonc, r))),
                  WA ? wynik(kol::Pkonc, r) : QString(), true);
            double poz = 0.75;
            const int dx = std::abs(a.x() - b->x()), dy = std::abs(a.y() - b->y());
            if (dy < dx)
                poz = double(dx - hw) / dx;
            else if (dy > 0)
                poz = double(dy - hh) / dy;
            if (o.kolor && para.oba())
                ustawKolor(
                    KolorKlasy(KlasaWartosci(para.v0 - (para.v0 - para.v1) * poz, Tq), o.druk));
            if (widoczny(a, *b)) RysujGrot(p, QPoint(0, 0), poz, a, *b);
        }
    }
    p.restore();
    return g;
}

}  // namespace kelmor
