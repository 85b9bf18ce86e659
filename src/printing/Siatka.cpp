#include "printing/Siatka.h"

#include <QFontMetrics>
#include <cmath>

namespace kelmor {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

SiatkaWydruku::SiatkaWydruku(QPagedPaintDevice& urz, int punkty) : urz_(urz) {
    p.begin(&urz);
    PW = urz.width();
    PH = urz.height();
    poziomo = urz.pageLayout().orientation() == QPageLayout::Landscape;
    liniiNaStronie = poziomo ? 50 : 80;
    wysokoscLinii = std::max(1, PH / liniiNaStronie);
    M = PW / 20;
    JednostkaDruku = std::max(1, static_cast<int>(std::lround(urz.logicalDpiY() / 72.0)));
    ustawCzcionke(punkty);
    p.setBackgroundMode(Qt::TransparentMode);
}

void SiatkaWydruku::ustawCzcionke(int punkty, bool pogrubiona) {
    punkty_ = poziomo ? 10 : punkty;
    czcionka_ = QFont("Arial");
    czcionka_.setPointSize(punkty_);
    czcionka_.setBold(pogrubiona);
    mala_ = QFont("Arial");
    mala_.setPointSize(std::max(4, punkty_ - 2));
}

int SiatkaWydruku::szer(const QString& t) const {
    return QFontMetrics(czcionka_, &urz_).horizontalAdvance(t);
}
int SiatkaWydruku::szerMaly(const QString& t) const {
    return QFontMetrics(mala_, &urz_).horizontalAdvance(t);
}
int SiatkaWydruku::wysokoscTekstu() const {
    return QFontMetrics(czcionka_, &urz_).height();
}

void SiatkaWydruku::rysuj(int x, int yGora, const QString& t, Wyrownanie w, const QFont& f) {
    if (t.isEmpty()) return;
    const QFontMetrics fm(f, &urz_);
    const int s = fm.horizontalAdvance(t);
    if (w == Wyrownanie::Prawo) x -= s;
    if (w == Wyrownanie::Srodek) x -= s / 2;
    p.setFont(f);
    p.drawText(x, yGora + fm.ascent(), t);
}

void SiatkaWydruku::tekst(int x, const QString& t, Wyrownanie w) {
    tekstNaLinii(linia, x, t, w);
}

void SiatkaWydruku::tekstNaLinii(int k, int x, const QString& t, Wyrownanie w) {
    rysuj(x, y(k), t, w, czcionka_);
}

void SiatkaWydruku::malyTekst(int x, const QString& t, Wyrownanie w) {
    const int h0 = QFontMetrics(czcionka_, &urz_).boundingRect(QStringLiteral("0")).height();
    const int h1 = QFontMetrics(mala_, &urz_).boundingRect(QStringLiteral("0")).height();
    rysuj(x, y(linia) + (h0 - h1) / 2, t, w, mala_);
}

void SiatkaWydruku::kreska(int x1, int x2, int k) {
    p.setPen(QPen(Qt::black, std::max(1, JednostkaDruku / 2)));
    p.drawLine(x1, y(k), x2, y(k));
}

void SiatkaWydruku::nowaStrona() {
    urz_.newPage();
    ++strona;
    linia = 2;
}

}  // namespace kelmor
