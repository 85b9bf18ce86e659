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
    const int nowe = poziomo ? 10 : punkty;
    if (fm_ && nowe == punkty_ && pogrubiona == pogrubiona_) return;
    punkty_ = nowe;
    pogrubiona_ = pogrubiona;
    czcionka_ = QFont("Arial");
    czcionka_.setPointSize(punkty_);
    czcionka_.setBold(pogrubiona);
    mala_ = QFont("Arial");
    mala_.setPointSize(std::max(4, punkty_ - 2));
    fm_.emplace(czcionka_, &urz_);
    fmMala_.emplace(mala_, &urz_);
    przesuniecieMalego_ = (fm_->boundingRect(QStringLiteral("0")).height() -
                           fmMala_->boundingRect(QStringLiteral("0")).height()) /
                          2;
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

void SiatkaWydruku::rysuj(int x, int yGora, const QString& t, Wyrownanie w, bool maly) {
    if (t.isEmpty()) return;
    const QFontMetrics& fm = maly ? *fmMala_ : *fm_;
    const int s = fm.horizontalAdvance(t);
    if (w == Wyrownanie::Prawo) x -= s;
    if (w == Wyrownanie::Srodek) x -= s / 2;
    const QFont& f = maly ? mala_ : czcionka_;
    if (p.font() != f) p.setFont(f);
    p.drawText(x, yGora + fm.ascent(), t);
}

void SiatkaWydruku::tekst(int x, const QString& t, Wyrownanie w) {
    tekstNaLinii(linia, x, t, w);
}

void SiatkaWydruku::tekstNaLinii(int k, int x, const QString& t, Wyrownanie w) {
    rysuj(x, y(k), t, w, false);
}

void SiatkaWydruku::malyTekst(int x, const QString& t, Wyrownanie w) {
    rysuj(x, y(linia) + przesuniecieMalego_, t, w, true);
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
