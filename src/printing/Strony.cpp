// Page layouts of the schematic and the pressure lines.
#include "printing/Strony.h"

#include <QFontMetrics>
#include <cmath>

#include "model/Liczby.h"
#include "printing/Siatka.h"
#include "printing/Wydruki.h"

namespace kelmor {

namespace {

QFont arial(int punkty) {
    return CzcionkaDruku(punkty);
}

// Row unit: three heights of "W" at 8 points on this canvas.
int jednostkaWiersza(QPainter& p) {
    return 3 * QFontMetrics(arial(8), p.device()).boundingRect(QStringLiteral("W")).height();
}

// Title block and page border; returns the block's left edge and middle.
std::pair<int, int> tabliczka(QPainter& p, int PW, int PH, int JD, int b, int m, int grubosc,
                              const std::string& tytul, int szerokosc = 0) {
    p.setPen(QPen(Qt::black, grubosc));
    p.setBrush(Qt::NoBrush);
    const int prawy = PW - JD, dol = PH - JD, gora = PH - 4 * b;
    const int lewy = prawy - std::max({8 * b, PW / 4, szerokosc});
    const int c = (lewy + prawy) / 2;
    const int x0 = JD + b / 3;
    const QPoint ramka[] = {{x0, m}, {PW - JD, m}, {PW - JD, PH - JD}, {x0, PH - JD}};
    p.drawPolygon(ramka, 4);
    p.drawRect(lewy, gora, prawy - lewy, dol - gora);
    for (int y : {PH - 2 * b - 2 * (b / 3), PH - 4 * (b / 3), PH - 2 * (b / 3)})
        p.drawLine(lewy, y, prawy, y);
    p.setFont(arial(8));
    const QFontMetrics f8(arial(8), p.device());
    p.drawText(lewy + b / 4, PH - 2 * b - 3 * (b / 5) + f8.ascent(), "Obiekt:");
    QFont ft = arial(10);
    const QString t = Q(tytul);
    if (QFontMetrics(ft, p.device()).horizontalAdvance(t) > prawy - lewy) ft = arial(8);
    const QFontMetrics fm(ft, p.device());
    p.setFont(ft);
    p.drawText(c - fm.horizontalAdvance(t) / 2, PH - 2 * b - fm.height() / 2 + fm.ascent(), t);
    return {lewy, c};
}

const char* tytulRozkladu(const OpcjeSchematu& o) {
    if (!o.kolor) return "Schemat sieci";
    switch (o.rozklad) {
        case Rozklad::Cisnienia:
            return "Rozkład ciśnień w sieci";
        case Rozklad::Predkosci:
            return "Rozkład prędkości w sieci";
        case Rozklad::Strumienie:
            return "Rozkład strumieni w sieci";
    }
    return "Schemat sieci";
}

// Label legend: what the texts on segments and at nodes mean.
void legendaOpisow(QPainter& p, int xL, int xR, int y, int b, const Obiekt& ob,
                   const OpcjeSchematu& o) {
    const int a = b / 2, f = a / 2;
    const QFontMetrics f6(arial(6), p.device());
    const QFontMetrics f8(arial(8), p.device());
    const int xt = xR + 2 * a;
    auto opis = [&](int yy, const char* t) {
        p.setFont(arial(8));
        p.drawText(xt, yy - f8.height() / 2 + f8.ascent(), QString::fromUtf8(t));
    };
    if (o.opiszOdcinki) {
        p.drawLine(xL, y, xR, y);
        p.setFont(arial(6));
        OpiszOdcinek(p, o.druk, {xL, y}, {xR, y}, "200/640", "24.01");
        const int mid = (xL + xR) / 2, hA = f6.boundingRect("A").height();
        const int x1 = mid - f6.horizontalAdvance("00"), x2 = mid + f6.horizontalAdvance("64");
        p.drawPolyline(QPolygon({{x1, y - hA}, {x1, y - 2 * a - f}, {xt, y - 2 * a - f}}));
        p.drawPolyline(QPolygon({{x2, y - hA}, {x2, y - a - f}, {xt, y - a - f}}));
        p.drawPolyline(QPolygon({{mid, y + hA}, {mid, y + a + f}, {xt, y + a + f}}));
        opis(y - 2 * a - f, " średnica nominalna");
        opis(y - a - f, " długość [m]");
        opis(y + a + f, " strumień w odcinku nm3/h");
    }
    if (o.opiszWezly && ob.WynikiAktualne) {
        p.setFont(arial(6));
        const int w = f6.horizontalAdvance("32.55") + f6.height();
        const int h = 2 * f6.height() + f6.height() / 2;
        p.drawEllipse(QPoint(xR, y), w / 2, h / 2);
        p.drawText(xR - f6.horizontalAdvance("15a") / 2, y - 2, "15a");
        p.drawText(xR - f6.horizontalAdvance("32.55") / 2, y + f6.ascent(), "32.55");
        const QString nadcisnienie = " nadciśnienie [" + Q(ob.parametry.NazwaJednostki) + "]";
        if (o.opiszOdcinki) {
            // The segment's explanations take the rows beside the node:
            // the node's go above and below them, led up and down from
            // the frame.
            const int yg = y - 3 * a - f, yd = y + 2 * a + f;
            p.drawPolyline(QPolygon({{xR, y - h / 2}, {xR, yg}, {xt, yg}}));
            p.drawPolyline(QPolygon({{xR, y + h / 2}, {xR, yd}, {xt, yd}}));
            opis(yg, " nazwa węzła");
            p.setFont(arial(8));
            p.drawText(xt, yd - f8.height() / 2 + f8.ascent(), nadcisnienie);
        } else {
            const int xk = xR + w / 2 + 2 * a;
            p.drawLine(xR + w / 2, y, xk, y - f - h / 2);
            p.drawLine(xR + w / 2, y, xk, y + f + h / 2);
            p.setFont(arial(8));
            p.drawText(xk, y - f - h / 2 - f8.height() / 2 + f8.ascent(), " nazwa węzła");
            p.drawText(xk, y + f + h / 2 - f8.height() / 2 + f8.ascent(), nadcisnienie);
        }
    }
}

// Width of the title block: at least a quarter of the page, and so wide
// that the label legend's texts, which start right of its middle, end
// inside the page.
int szerokoscBloku(QPainter& p, int PW, int b, const Obiekt& ob, const OpcjeSchematu& o) {
    int tekst = 0;
    const QFontMetrics f8(arial(8), p.device());
    const QFontMetrics f6(arial(6), p.device());
    if (o.opiszOdcinki) tekst = f8.horizontalAdvance(" strumień w odcinku nm3/h");
    int wezel = 0;
    if (o.opiszWezly) {
        tekst = std::max(
            tekst, f8.horizontalAdvance(" nadciśnienie [" + Q(ob.parametry.NazwaJednostki) + "]"));
        // Without the segment sample the texts start behind the frame.
        if (!o.opiszOdcinki) wezel = (f6.horizontalAdvance("32.55") + f6.height()) / 2;
    }
    const int polowa = b / 2 + wezel + b + tekst + b / 2;
    return std::max({8 * b, PW / 4, tekst ? 2 * polowa : 0});
}

int jednostkaUrzadzenia(const QPaintDevice& d, double dzielnik) {
    return std::max(1, static_cast<int>(std::lround(d.logicalDpiY() / dzielnik)));
}

}  // namespace

void RysujStroneSchematu(QPainter& p, int PW, int PH, int JD, bool druk, const Obiekt& ob,
                         const OknoSchematu& okno, const ProgiKlas& progi, OpcjeSchematu o,
                         KanalKomunikatow& k) {
    p.save();
    p.setFont(arial(8));
    const int b = jednostkaWiersza(p);
    o.druk = druk;
    o.JednostkaDruku = druk ? JD : 0;
    // The block's left edge bounds the drawing; compute it first.
    const int szerokosc = szerokoscBloku(p, PW, b, ob, o);
    const int lewyBloku = PW - JD - szerokosc;
    const QRect obszar(JD + b / 3, PH / 40, lewyBloku - (JD + b / 3), PH - JD - PH / 40);
    p.setPen(QPen(Qt::black, JD));
    p.setBrush(Qt::white);
    RysujSchemat(p, obszar, ob, okno, progi, o, k);
    p.setBrush(Qt::NoBrush);
    const auto [lewy, c] =
        tabliczka(p, PW, PH, JD, b, PH / 40, druk ? JD : 2, ob.parametry.Tytul, szerokosc);
    p.setFont(arial(10));
    const QFontMetrics f10(arial(10), p.device());
    const QString tyt = QString::fromUtf8(tytulRozkladu(o));
    p.drawText(c - f10.horizontalAdvance(tyt) / 2, PH - 18 * b + f10.ascent(), tyt);
    if (o.kolor) {
        const int q = static_cast<int>(o.rozklad) - 1;
        const auto& T = progi.progi[q];
        const QString jedn = o.rozklad == Rozklad::Cisnienia ? " " + Q(ob.parametry.NazwaJednostki)
                             : o.rozklad == Rozklad::Predkosci ? QString(" m/s")
                                                               : QString(" nm3/h");
        for (int i = 0; i < 5; ++i) {
            p.setBrush(KolorKlasy(5 - i, druk));
            p.drawRect(c - b / 2, PH - (15 - i) * b, b / 2, b);
        }
        p.setBrush(Qt::white);
        p.setFont(arial(8));
        const QFontMetrics f8(arial(8), p.device());
        for (int i = 0; i < 4; ++i) {
            const int y = PH - (14 - i) * b;
            p.drawLine(c, y, c + b / 2, y);
            p.drawText(c + b / 2, y - f8.height() / 2 + f8.ascent(),
                       " " + Q(formatOgolny(T[3 - i], 5)) + jedn);
        }
    }
    if (o.opiszWezly || o.opiszOdcinki)
        legendaOpisow(p, lewy + b / 2, c - b / 2, PH - 7 * b, b, ob, o);
    p.restore();
}

OknoSchematu OknoWydrukuSchematu(const OknoSchematu& okno, int czynnik, QSize klient,
                                 QPoint przewiniecie) {
    const int dx = okno.Xmax - okno.Xmin, dy = okno.Ymax - okno.Ymin;
    if (czynnik <= 1 || dx <= 0 || dy <= 0) return okno;
    const double s = std::min(czynnik * klient.width() / static_cast<double>(dx),
                              czynnik * klient.height() / static_cast<double>(dy));
    if (s <= 0) return okno;
    OknoSchematu w;
    w.Xmin = static_cast<int>(std::lround(przewiniecie.x() / s)) + okno.Xmin;
    w.Xmax = w.Xmin + dx / czynnik;
    w.Ymax = okno.Ymax - static_cast<int>(std::lround(przewiniecie.y() / s));
    w.Ymin = w.Ymax - dy / czynnik;
    return w;
}

bool DrukujSchemat(QPagedPaintDevice& urz, const Obiekt& ob, const OknoSchematu& okno,
                   const ProgiKlas& progi, const OpcjeSchematu& o, KanalKomunikatow& k) {
    // Landscape for this page; the device keeps the orientation it had.
    const QPageLayout::Orientation byla = urz.pageLayout().orientation();
    urz.setPageOrientation(QPageLayout::Landscape);
    QPainter p;
    bool ok = p.begin(&urz);
    if (!ok) {
        k.bladWeWy(kBladRozpoczeciaDruku);
    } else {
        RysujStroneSchematu(p, urz.width(), urz.height(), jednostkaUrzadzenia(urz, 72), true, ob,
                            okno, progi, o, k);
        ok = p.end();
        if (!ok) k.bladWeWy(kBladDruku);
    }
    urz.setPageOrientation(byla);
    return ok;
}

QImage ObrazSchowkaSchematu(const Obiekt& ob, const OknoSchematu& okno, const ProgiKlas& progi,
                            const OpcjeSchematu& o, KanalKomunikatow& k) {
    QImage obraz(kSzerokoscObrazu, kWysokoscPoziomo, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    RysujStroneSchematu(p, obraz.width(), obraz.height(), 1, false, ob, okno, progi, o, k);
    return obraz;
}

namespace {

// Draws the pages of the pressure-line printout on `p`; `nowaStrona` turns
// the page (null: only the first page is drawn).
void rysujLinie(QPainter& p, int PW, int PH, int JD, bool druk, const Obiekt& ob,
                const ModelSieci& m, const std::vector<Ttrasa>& trasy, const WykresTras& wzor,
                int N, const std::function<bool()>& nowaStrona, KanalKomunikatow& k) {
    WykresTras w = wzor;
    w.JednostkaDruku = JD;
    w.trasNaStronie = N;
    w.rozmiary = druk ? std::array<int, 4>{6, 7, 8, 10} : std::array<int, 4>{8, 10, 10, 12};
    const int b = jednostkaWiersza(p);
    if (N == 1) {
        const int mg = PH / 20;
        for (size_t i = 0; i < trasy.size(); ++i) {
            if (i > 0 && (!nowaStrona || !nowaStrona())) return;
            w.PokazPodzialke = true;
            RysujTrase(p, QRect(0, mg, PW, (PH / 4) * 3), ob, m, trasy[i], w, druk, false, k);
            tabliczka(p, PW, PH, JD, b, mg, druk ? JD : 2, ob.parametry.Tytul);
            p.setFont(arial(10));
            const QFontMetrics f10(arial(10), p.device());
            const QString t = "Linia ciśnienia i linia Pmin";
            p.drawText((PW - f10.horizontalAdvance(t)) / 2, mg + w.WysokoscPasa / 4 + f10.ascent(),
                       t);
        }
        return;
    }
    const int s = druk ? PW / 20 : 60, u = PH / 40, B = 3 * u;
    const bool dwieKolumny = N >= 6;
    const int naStronie = dwieKolumny ? 10 : N;
    auto pasek = [&] {
        p.setPen(QPen(Qt::black, JD));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(s, u / 3), QPoint(PW - 1, PH - 1)));
        p.drawLine(s, 3 * u, PW, 3 * u);
        p.setFont(arial(10));
        const QFontMetrics f10(arial(10), p.device());
        const QString t = Q(ob.parametry.Tytul) + " / Linie ciśnień i linia Pmin";
        p.drawText((PW - s - f10.horizontalAdvance(t)) / 2 + s,
                   u + u / 2 - f10.height() / 2 + f10.ascent(), t);
    };
    pasek();
    for (size_t i = 0; i < trasy.size(); ++i) {
        const int j = static_cast<int>(i) % naStronie;
        if (i > 0 && j == 0) {
            if (!nowaStrona || !nowaStrona()) return;
            pasek();
        }
        QRect kom;
        if (!dwieKolumny) {
            const int h = (PH - B) / N;
            kom = QRect(s, B + ((PH - B) * j) / N, PW - s, h);
            // Every route has the same horizontal scale: one bar a page, in
            // its last cell (a last page left part empty has none).
            w.PokazPodzialke = N == 2 || j == N - 1;
        } else {
            const int kol = j / 5, wiersz = j % 5;
            const int sz = (PW - s) / 2;
            kom = QRect(s + kol * sz, B + ((PH - B) * wiersz) / 5, sz, (PH - B) / 5);
            w.PokazPodzialke = i == 4;
        }
        RysujTrase(p, kom, ob, m, trasy[i], w, druk, false, k);
    }
}

}  // namespace

bool DrukujLinieCisnien(QPagedPaintDevice& urz, const Obiekt& ob, const ModelSieci& m,
                        const std::vector<Ttrasa>& trasy, const WykresTras& wzor, int naStronie,
                        KanalKomunikatow& k) {
    if (trasy.empty() || naStronie < 1) return false;
    // One route a page is printed across the page; the device keeps the
    // orientation it had.
    const QPageLayout::Orientation byla = urz.pageLayout().orientation();
    if (naStronie == 1) urz.setPageOrientation(QPageLayout::Landscape);
    QPainter p;
    bool ok = p.begin(&urz);
    if (!ok) {
        k.bladWeWy(kBladRozpoczeciaDruku);
    } else {
        rysujLinie(
            p, urz.width(), urz.height(), jednostkaUrzadzenia(urz, 72), true, ob, m, trasy, wzor,
            std::min(naStronie, 10), [&] { return urz.newPage(); }, k);
        ok = p.end();
        if (!ok) k.bladWeWy(kBladDruku);
    }
    urz.setPageOrientation(byla);
    return ok;
}

QImage ObrazSchowkaLiniiCisnien(const Obiekt& ob, const ModelSieci& m,
                                const std::vector<Ttrasa>& trasy, const WykresTras& wzor,
                                int naStronie, KanalKomunikatow& k) {
    const bool poziomo = naStronie == 1;
    QImage obraz(kSzerokoscObrazu, poziomo ? kWysokoscPoziomo : kWysokoscPionowo,
                 QImage::Format_RGB32);
    obraz.fill(Qt::white);
    if (trasy.empty() || naStronie < 1) return obraz;
    QPainter p(&obraz);
    rysujLinie(p, obraz.width(), obraz.height(), jednostkaUrzadzenia(obraz, 24), false, ob, m,
               trasy, wzor, std::min(naStronie, 10), nullptr, k);
    return obraz;
}

}  // namespace kelmor
