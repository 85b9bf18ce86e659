#include "ui/OporyRysunki.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kelmor {

namespace {

const QColor kLinia(20, 20, 20);
const QColor kWymiar(20, 60, 170);
const QColor kPrzeplyw(170, 30, 30);
const QColor kOdcinek(200, 225, 255);

QPointF norm(QPointF v) {
    const double d = std::hypot(v.x(), v.y());
    return d > 0 ? v / d : v;
}

// Arrow head with its tip at `tip`, pointing along `kierunek`.
void grot(QPainter& p, QPointF tip, QPointF kierunek, double dl = 6, const QColor& c = kWymiar) {
    const QPointF u = norm(kierunek);
    const QPointF n(-u.y(), u.x());
    QPolygonF t;
    t << tip << tip - u * dl + n * dl * 0.35 << tip - u * dl - n * dl * 0.35;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(t);
    p.restore();
}

void tekst(QPainter& p, QPointF srodek, const QString& t, const QColor& c = kWymiar) {
    p.save();
    p.setPen(c);
    const QRectF r(srodek.x() - 70, srodek.y() - 9, 140, 18);
    p.drawText(r, Qt::AlignCenter, t);
    p.restore();
}

// Dimension between two points with arrows at both ends and a label beside it.
void wymiar(QPainter& p, QPointF a, QPointF b, const QString& t, QPointF przesuniecieTekstu) {
    p.save();
    p.setPen(QPen(kWymiar, 1));
    p.drawLine(a, b);
    grot(p, a, a - b);
    grot(p, b, b - a);
    p.restore();
    tekst(p, (a + b) / 2 + przesuniecieTekstu, t);
}

// Thin extension line of a dimension.
void pomocnicza(QPainter& p, QPointF a, QPointF b) {
    p.save();
    p.setPen(QPen(kWymiar, 0.8, Qt::SolidLine));
    p.drawLine(a, b);
    p.restore();
}

void os(QPainter& p, QPointF a, QPointF b) {
    p.save();
    p.setPen(QPen(QColor(120, 120, 120), 0.8, Qt::DashDotLine));
    p.drawLine(a, b);
    p.restore();
}

void przeplyw(QPainter& p, QPointF a, QPointF b) {
    p.save();
    p.setPen(QPen(kPrzeplyw, 1.4));
    p.drawLine(a, b - norm(b - a) * 4);
    p.restore();
    grot(p, b, b - a, 7, kPrzeplyw);
}

void podpis(QPainter& p, QPointF srodek, const QString& t) {
    p.save();
    QFont f = p.font();
    f.setPixelSize(11);
    f.setItalic(true);
    p.setFont(f);
    tekst(p, srodek, t, QColor(90, 90, 90));
    p.restore();
}

// A pipe of radius r along a path: both walls, open ends, mitre joints.
// The inside is filled with `wnetrze`.
void rura(QPainter& p, const QPainterPath& sciezka, double r, const QColor& wnetrze = Qt::white) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLinia, 2 * r + 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(sciezka);
    p.setPen(QPen(wnetrze, 2 * r - 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // Extend the inside a little past the ends so that they stay open.
    p.drawPath(sciezka);
    p.restore();
}

QPainterPath lamana(std::initializer_list<QPointF> punkty) {
    QPainterPath s;
    bool pierwszy = true;
    for (QPointF q : punkty) {
        if (pierwszy)
            s.moveTo(q);
        else
            s.lineTo(q);
        pierwszy = false;
    }
    return s;
}

// Seam of a mitre joint at `w` between directions u1 and u2.
void szew(QPainter& p, QPointF w, QPointF u1, QPointF u2, double r) {
    u1 = norm(u1);
    u2 = norm(u2);
    const QPointF b = norm(u1 + u2);
    const QPointF n(-b.y(), b.x());
    const double c = QPointF::dotProduct(b, u1);
    const double h = c > 0.1 ? r / c : r;
    p.save();
    p.setPen(QPen(kLinia, 1.2));
    p.drawLine(w - n * h, w + n * h);
    p.restore();
}

// Outline of a pipe made of straight wall pieces (steps and cones): the top
// wall through `gora` (y above the axis at 50), mirrored below.
void obrys(QPainter& p, const std::vector<QPointF>& gora, double osY = 50) {
    p.save();
    p.setPen(QPen(kLinia, 1.6));
    for (size_t i = 1; i < gora.size(); ++i) {
        p.drawLine(gora[i - 1], gora[i]);
        const QPointF a(gora[i - 1].x(), 2 * osY - gora[i - 1].y());
        const QPointF b(gora[i].x(), 2 * osY - gora[i].y());
        p.drawLine(a, b);
    }
    p.restore();
}

void szwyKrzyz(QPainter& p, double x, double y1, double y2) {
    p.save();
    p.setPen(QPen(QColor(110, 110, 110), 0.8));
    p.drawLine(QPointF(x, y1), QPointF(x, y2));
    p.restore();
}

void konfuzorPoczatek(QPainter& p) {
    obrys(p, {{8, 22}, {70, 22}, {122, 36}, {192, 36}});
    szwyKrzyz(p, 70, 22, 78);
    szwyKrzyz(p, 122, 36, 64);
    os(p, {4, 50}, {196, 50});
    wymiar(p, {34, 22}, {34, 78}, "D", {9, -12});
    pomocnicza(p, {70, 80}, {70, 96});
    pomocnicza(p, {122, 66}, {122, 96});
    wymiar(p, {70, 92}, {122, 92}, "L", {0, -9});
    przeplyw(p, {140, 44}, {180, 44});
    podpis(p, {157, 26}, "odcinek");
}

void konfuzorKoniec(QPainter& p) {
    obrys(p, {{8, 22}, {80, 22}, {132, 36}, {192, 36}});
    szwyKrzyz(p, 80, 22, 78);
    szwyKrzyz(p, 132, 36, 64);
    os(p, {4, 50}, {196, 50});
    wymiar(p, {168, 36}, {168, 64}, "d", {9, -8});
    pomocnicza(p, {80, 80}, {80, 96});
    pomocnicza(p, {132, 66}, {132, 96});
    wymiar(p, {80, 92}, {132, 92}, "L", {0, -9});
    przeplyw(p, {20, 44}, {60, 44});
    podpis(p, {44, 12}, "odcinek");
}

void zwezenieNagle(QPainter& p) {
    obrys(p, {{8, 20}, {96, 20}, {96, 36}, {192, 36}});
    os(p, {4, 50}, {196, 50});
    wymiar(p, {40, 20}, {40, 80}, "D", {9, -14});
    przeplyw(p, {120, 44}, {170, 44});
    podpis(p, {146, 26}, "odcinek");
}

void dyfuzor(QPainter& p) {
    obrys(p, {{8, 36}, {80, 36}, {140, 20}, {192, 20}});
    szwyKrzyz(p, 80, 36, 64);
    szwyKrzyz(p, 140, 20, 80);
    wymiar(p, {172, 20}, {172, 80}, "D", {9, -14});
    // The cone angle: the walls produced back to the apex on the axis.
    const QPointF szczyt(80 - 14 * 60.0 / 16.0, 50);
    p.save();
    p.setPen(QPen(kWymiar, 0.8, Qt::DashLine));
    p.drawLine(szczyt, QPointF(80, 36));
    p.drawLine(szczyt, QPointF(80, 64));
    p.setPen(QPen(kWymiar, 1));
    const double kat = qRadiansToDegrees(std::atan(16.0 / 60.0));
    const double R = 44;
    p.drawArc(QRectF(szczyt.x() - R, szczyt.y() - R, 2 * R, 2 * R), int(-kat * 16),
              int(2 * kat * 16));
    p.restore();
    tekst(p, {szczyt.x() + R + 8, 50}, "α");
    przeplyw(p, {100, 50}, {130, 50});
    podpis(p, {44, 26}, "odcinek");
}

void rozszerzenieKoniec(QPainter& p) {
    obrys(p, {{8, 36}, {100, 36}, {100, 20}, {192, 20}});
    os(p, {4, 50}, {196, 50});
    wymiar(p, {160, 20}, {160, 80}, "D", {9, -14});
    przeplyw(p, {30, 44}, {80, 44});
    podpis(p, {54, 26}, "odcinek");
}

void rozszerzeniePoczatek(QPainter& p) {
    obrys(p, {{8, 36}, {100, 36}, {100, 20}, {192, 20}});
    os(p, {4, 50}, {196, 50});
    wymiar(p, {40, 36}, {40, 64}, "d", {9, -8});
    przeplyw(p, {120, 42}, {170, 42});
    podpis(p, {146, 12}, "odcinek");
}

void trojnikiZaslepione(QPainter& p) {
    p.save();
    p.setPen(QPen(kLinia, 25.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(12, 36), QPointF(160, 36));
    p.drawLine(QPointF(96, 36), QPointF(96, 98));
    p.setPen(QPen(Qt::white, 22.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(10, 36), QPointF(158.4, 36));
    p.drawLine(QPointF(96, 36), QPointF(96, 100));
    // The blind end: a cap plate with hatching.
    p.setPen(QPen(kLinia, 1.6));
    p.drawRect(QRectF(160, 20, 8, 32));
    p.setPen(QPen(kLinia, 0.8));
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(160, 28 + 6 * i), QPointF(168, 22 + 6 * i));
    p.restore();
    przeplyw(p, {20, 36}, {70, 36});
    przeplyw(p, {96, 52}, {96, 92});
    podpis(p, {150, 66}, "zaślepka");
}

void kryza(QPainter& p) {
    rura(p, lamana({{6, 50}, {194, 50}}), 25);
    os(p, {4, 50}, {196, 50});
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kLinia);
    p.drawRect(QRectF(98, 25, 4, 17));
    p.drawRect(QRectF(98, 58, 4, 17));
    p.restore();
    wymiar(p, {116, 42}, {116, 58}, "d", {10, 0});
    pomocnicza(p, {102, 42}, {120, 42});
    pomocnicza(p, {102, 58}, {120, 58});
    wymiar(p, {34, 25}, {34, 75}, "D", {9, -13});
    przeplyw(p, {140, 40}, {180, 40});
}

void kolanoGiete(QPainter& p) {
    // Straight in, a bend of radius R through alfa = 60 degrees, straight out.
    const QPointF C(70, 76);
    const double R = 46, r = 10;
    const double alfa = 60;
    QPainterPath s;
    s.moveTo(8, C.y() - R);
    s.lineTo(C.x(), C.y() - R);
    s.arcTo(QRectF(C.x() - R, C.y() - R, 2 * R, 2 * R), 90, -alfa);
    const double t = qDegreesToRadians(90 - alfa);
    const QPointF koniecLuku(C.x() + R * std::cos(t), C.y() - R * std::sin(t));
    const QPointF u(std::sin(t), std::cos(t));
    s.lineTo(koniecLuku + u * 34);
    rura(p, s, r);
    p.save();
    p.setPen(QPen(QColor(120, 120, 120), 0.8, Qt::DashDotLine));
    p.drawPath(s);
    p.restore();
    // R along the radius at the start of the bend; alfa between the radii
    // at its ends.
    wymiar(p, C, QPointF(C.x(), C.y() - R), "R", {-9, 6});
    p.save();
    p.setPen(QPen(kWymiar, 0.8, Qt::DashLine));
    p.drawLine(C, C + (koniecLuku - C) * ((R - r) / R));
    p.setPen(QPen(kWymiar, 1));
    p.drawArc(QRectF(C.x() - 16, C.y() - 16, 32, 32), 16 * int(90 - alfa), 16 * int(alfa));
    p.restore();
    const double m = qDegreesToRadians(90 - alfa / 2);
    tekst(p, C + QPointF(24 * std::cos(m), -24 * std::sin(m)), "α");
    wymiar(p, {16, C.y() - R - r}, {16, C.y() - R + r}, "d", {9, 0});
    przeplyw(p, {34, C.y() - R}, {62, C.y() - R});
}

// Dashed arc of the equivalent bend: centre O, radius R, from angle `od`
// through `rozpietosc` degrees (Qt's angles: counter-clockwise from 3 o'clock).
void lukZastepczy(QPainter& p, QPointF O, double R, double od, double rozpietosc) {
    p.save();
    p.setPen(QPen(kWymiar, 0.8, Qt::DashLine));
    p.drawArc(QRectF(O.x() - R, O.y() - R, 2 * R, 2 * R), int(od * 16), int(rozpietosc * 16));
    p.restore();
}

void kolano3Segm(QPainter& p) {
    // Three segments, two mitre joints of 45 degrees: 90 degrees in all.
    const double r = 10;
    const QPointF a(8, 18), b(80, 18), c(116, 54), d(116, 92);
    rura(p, lamana({a, b, c, d}), r);
    szew(p, b, b - a, c - b, r);
    szew(p, c, c - b, d - c, r);
    os(p, a, b);
    os(p, b, c);
    os(p, c, d);
    // The equivalent bend: tangent to both straight legs and touching the
    // middle segment at its midpoint, R from its centre to that point.
    const QPointF M = (b + c) / 2;
    const double R = (d.x() - M.x()) / (1 - std::sqrt(0.5));
    const QPointF O(d.x() - R, a.y() + R);
    lukZastepczy(p, O, R, 0, 90);
    wymiar(p, O, M, "R", {-12, -8});
    wymiar(p, {16, 8}, {16, 28}, "d", {9, 0});
    przeplyw(p, {30, 18}, {62, 18});
    tekst(p, {165, 40}, "90°");
}

void kolano2Segm(QPainter& p) {
    // Two segments, one mitre joint, deflection alfa.
    const double r = 10;
    const double alfaSt = 50.0;
    const double alfa = qDegreesToRadians(alfaSt);
    const QPointF a(8, 30), b(96, 30);
    const QPointF u(std::cos(alfa), std::sin(alfa));
    const QPointF c = b + u * 78;
    rura(p, lamana({a, b, c}), r);
    szew(p, b, b - a, c - b, r);
    os(p, a, b);
    os(p, b, c);
    p.save();
    p.setPen(QPen(kWymiar, 0.8, Qt::DashLine));
    p.drawLine(b, b + QPointF(70, 0));
    p.setPen(QPen(kWymiar, 1));
    p.drawArc(QRectF(b.x() - 50, b.y() - 50, 100, 100), 0, int(-alfaSt * 16));
    p.restore();
    tekst(p, b + QPointF(60, 24), "α");
    // The equivalent bend of radius R, tangent to both legs; R drawn to the
    // middle of its arc.
    const double R = 40;
    const double t = R * std::tan(alfa / 2);
    const QPointF O(b.x() - t, b.y() + R);
    lukZastepczy(p, O, R, 90 - alfaSt, alfaSt);
    const double srodek = qDegreesToRadians(90 - alfaSt / 2);
    wymiar(p, O, O + QPointF(R * std::cos(srodek), -R * std::sin(srodek)), "R", {-11, -3});
    wymiar(p, {16, 20}, {16, 40}, "d", {9, 0});
    przeplyw(p, {30, 30}, {62, 30});
}

void zasuwa(QPainter& p) {
    rura(p, lamana({{6, 62}, {194, 62}}), 22);
    os(p, {4, 62}, {196, 62});
    p.save();
    p.setPen(QPen(kLinia, 1.6));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(86, 16, 28, 23));  // bonnet
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(96, 32, 8, 36));  // the gate, lowered
    p.drawLine(QPointF(100, 16), QPointF(100, 4));
    p.drawLine(QPointF(86, 4), QPointF(114, 4));
    p.restore();
    wymiar(p, {124, 68}, {124, 84}, "H", {10, 0});
    pomocnicza(p, {104, 68}, {128, 68});
    wymiar(p, {38, 40}, {38, 84}, "d", {9, -12});
    przeplyw(p, {140, 76}, {176, 76});
}

void zaworGrzybkowy(QPainter& p) {
    rura(p, lamana({{6, 62}, {74, 62}}), 12);
    rura(p, lamana({{126, 62}, {194, 62}}), 12);
    p.save();
    p.setPen(QPen(kLinia, 1.6));
    p.setBrush(Qt::white);
    QPolygonF lewy, prawy;
    lewy << QPointF(74, 44) << QPointF(100, 62) << QPointF(74, 80);
    prawy << QPointF(126, 44) << QPointF(100, 62) << QPointF(126, 80);
    p.drawPolygon(lewy);
    p.drawPolygon(prawy);
    p.setBrush(kLinia);
    p.drawEllipse(QPointF(100, 62), 5, 5);
    p.drawLine(QPointF(100, 57), QPointF(100, 22));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(84, 22), QPointF(116, 22));
    p.restore();
    przeplyw(p, {20, 62}, {56, 62});
    podpis(p, {100, 91}, "w pełni otwarty");
}

void inny(QPainter& p) {
    rura(p, lamana({{6, 50}, {70, 50}}), 12);
    rura(p, lamana({{130, 50}, {194, 50}}), 12);
    p.save();
    p.setPen(QPen(kLinia, 1.6));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(QRectF(70, 26, 60, 48));
    QFont f = p.font();
    f.setPixelSize(17);
    p.setFont(f);
    p.drawText(QRectF(70, 26, 60, 48), Qt::AlignCenter, "ζ = ?");
    p.restore();
    przeplyw(p, {20, 50}, {56, 50});
}

void kompresor(QPainter& p) {
    rura(p, lamana({{4, 56}, {34, 56}}), 8);
    rura(p, lamana({{78, 56}, {122, 56}}), 8);
    rura(p, lamana({{166, 56}, {196, 56}}), 8);
    p.save();
    p.setPen(QPen(kLinia, 1.6));
    p.setBrush(Qt::white);
    // Compressor: a circle with the lines narrowing in the direction of flow.
    p.drawEllipse(QPointF(56, 56), 22, 22);
    p.drawLine(QPointF(38, 43), QPointF(76, 50));
    p.drawLine(QPointF(38, 69), QPointF(76, 62));
    // Reducer: a valve with an arrow across it.
    QPolygonF lewy, prawy;
    lewy << QPointF(122, 42) << QPointF(144, 56) << QPointF(122, 70);
    prawy << QPointF(166, 42) << QPointF(144, 56) << QPointF(166, 70);
    p.drawPolygon(lewy);
    p.drawPolygon(prawy);
    p.drawLine(QPointF(128, 76), QPointF(160, 36));
    p.restore();
    grot(p, {160, 36}, {32, -40}, 8, kLinia);
    tekst(p, {56, 18}, "+Δp");
    tekst(p, {144, 18}, "−Δp");
    podpis(p, {56, 90}, "kompresor");
    podpis(p, {144, 90}, "reduktor");
}

}  // namespace

void rysujOpor(QPainter& p, const QRect& r, RysunekOporu rodzaj) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Qt::white);
    const double s =
        std::min(r.width() / double(kSzerokoscRysunku), r.height() / double(kWysokoscRysunku));
    p.translate(r.x() + (r.width() - s * kSzerokoscRysunku) / 2,
                r.y() + (r.height() - s * kWysokoscRysunku) / 2);
    p.scale(s, s);
    QFont f = p.font();
    f.setPixelSize(13);
    p.setFont(f);
    switch (rodzaj) {
        case RysunekOporu::KonfuzorPoczatek:
            konfuzorPoczatek(p);
            break;
        case RysunekOporu::KonfuzorKoniec:
            konfuzorKoniec(p);
            break;
        case RysunekOporu::ZwezenieNagle:
            zwezenieNagle(p);
            break;
        case RysunekOporu::Dyfuzor:
            dyfuzor(p);
            break;
        case RysunekOporu::RozszerzenieKoniec:
            rozszerzenieKoniec(p);
            break;
        case RysunekOporu::RozszerzeniePoczatek:
            rozszerzeniePoczatek(p);
            break;
        case RysunekOporu::TrojnikiZaslepione:
            trojnikiZaslepione(p);
            break;
        case RysunekOporu::Kryza:
            kryza(p);
            break;
        case RysunekOporu::KolanoGiete:
            kolanoGiete(p);
            break;
        case RysunekOporu::Kolano3Segm:
            kolano3Segm(p);
            break;
        case RysunekOporu::Kolano2Segm:
            kolano2Segm(p);
            break;
        case RysunekOporu::Zasuwa:
            zasuwa(p);
            break;
        case RysunekOporu::ZaworGrzybkowy:
            zaworGrzybkowy(p);
            break;
        case RysunekOporu::Inny:
            inny(p);
            break;
        case RysunekOporu::Kompresor:
            kompresor(p);
            break;
    }
    p.restore();
}

void rysujTrojniki(QPainter& p, bool zbiezny, int ramka) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, kSzerokoscTrojnikow, kWysokoscTrojnikow), Qt::white);
    const double r = 5;
    for (int i = 0; i < 3; ++i) {
        const double x0 = 60.0 * i;
        const QPointF L(x0 + 6, 22), P(x0 + 54, 22), S(x0 + 30, 22), D(x0 + 30, 56);
        // Walls of the run and the branch, then the inside.
        p.setPen(QPen(kLinia, 2 * r + 1.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(L, P);
        p.drawLine(S, D);
        p.setPen(QPen(Qt::white, 2 * r - 1.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(L - QPointF(1, 0), P + QPointF(1, 0));
        p.drawLine(S, D + QPointF(0, 1));
        // Which leg is the segment: scheme 1 the run, 2 the branch, 3 one side
        // of a symmetric tee.
        p.setPen(QPen(kOdcinek, 2 * r - 1.4, Qt::SolidLine, Qt::FlatCap));
        const bool odgalezienie = i == 1;
        const QPointF odA =
            odgalezienie ? S + QPointF(0, r) : (zbiezny ? L - QPointF(1, 0) : S + QPointF(r, 0));
        const QPointF odB =
            odgalezienie ? D + QPointF(0, 1) : (zbiezny ? S - QPointF(r, 0) : P + QPointF(1, 0));
        p.drawLine(odA, odB);
        // Flows.
        auto f = [&](QPointF a, QPointF b) {
            p.setPen(QPen(kPrzeplyw, 1.2));
            p.drawLine(a, b - norm(b - a) * 3);
            grot(p, b, b - a, 5, kPrzeplyw);
        };
        if (!zbiezny) {
            if (i < 2) {
                f(L + QPointF(2, 0), S - QPointF(6, 0));
                f(S + QPointF(6, 0), P - QPointF(1, 0));
                f(S + QPointF(0, 8), D - QPointF(0, 2));
            } else {
                f(D - QPointF(0, 2), S + QPointF(0, 8));
                f(S - QPointF(6, 0), L + QPointF(1, 0));
                f(S + QPointF(6, 0), P - QPointF(1, 0));
            }
        } else {
            if (i < 2) {
                f(L + QPointF(1, 0), S - QPointF(6, 0));
                f(D - QPointF(0, 1), S + QPointF(0, 8));
                f(S + QPointF(6, 0), P - QPointF(2, 0));
            } else {
                f(L + QPointF(1, 0), S - QPointF(6, 0));
                f(P - QPointF(1, 0), S + QPointF(6, 0));
                f(S + QPointF(0, 8), D - QPointF(0, 2));
            }
        }
        p.setPen(QColor(60, 60, 60));
        QFont fo = p.font();
        fo.setPixelSize(10);
        p.setFont(fo);
        p.drawText(QRectF(x0 + 36, 38, 20, 14), Qt::AlignCenter, QString::number(i + 1));
    }
    if (ramka >= 1 && ramka <= 3) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(2 + 60 * (ramka - 1), 2, 56, 56));
    }
    p.restore();
}

}  // namespace kelmor
