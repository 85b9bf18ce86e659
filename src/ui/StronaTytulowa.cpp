#include "ui/StronaTytulowa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/OknoGlowne.h"

namespace kelmor {

StronaTytulowa::StronaTytulowa(const OknoStrony& okno, QWidget* rodzic)
    : StronaEdytora(okno, "Ogolne", rodzic) {
    auto* u = new QVBoxLayout(this);
    u->setContentsMargins(40, 30, 40, 30);
    auto* la1 = new QLabel("KELMOR", this);
    QFont f = la1->font();
    f.setPointSize(44);
    f.setBold(true);
    la1->setFont(f);
    la1->setStyleSheet("color: #17375e;");
    auto* la2 = new QLabel("Dobór średnic i symulacja", this);
    auto* la3 = new QLabel("sieci  gazociągowych", this);
    QFont f2 = la2->font();
    f2.setPointSize(20);
    la2->setFont(f2);
    la3->setFont(f2);
    la2->setStyleSheet("color: #17375e;");
    la3->setStyleSheet("color: #17375e;");
    for (auto* l : {la1, la2, la3}) l->setAlignment(Qt::AlignHCenter);
    u->addStretch(1);
    u->addWidget(la1);
    u->addWidget(la2);
    u->addWidget(la3);
    u->addStretch(2);
    auto* dol = new QHBoxLayout;
    SBuPrzewo = new QToolButton(this);
    SBuPrzewo->setObjectName("SBuPrzewo");
    SBuPrzewo->setText("Przewodnik");
    SBuPrzewo->setToolTip("Do każdej zakładki dołącza objaśnienia");
    SBuPrzewo->setCheckable(true);
    SBuPrzewo->setMinimumSize(120, 32);
    BuKoniec = new QPushButton("Koniec pracy", this);
    BuKoniec->setObjectName("BuKoniec");
    BuKoniec->setToolTip("Wyjście do WINDOWS");
    BuKoniec->setMinimumSize(120, 32);
    dol->addWidget(SBuPrzewo);
    dol->addStretch(1);
    dol->addWidget(BuKoniec);
    u->addLayout(dol);
    connect(SBuPrzewo, &QToolButton::toggled, this,
            [this](bool wcisniety) { wykonaj([&] { przelaczPrzewodnik(e_, wcisniety); }); });
    connect(BuKoniec, &QPushButton::clicked, this, [this] { window()->close(); });
}

void StronaTytulowa::pokaz() {
    SBuPrzewo->setChecked(e_.okno.TrybPrzewodnika);
}

// A quiet gradient with a sketch of a pipe network behind the program name.
void StronaTytulowa::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(0xdc, 0xe8, 0xf4));
    g.setColorAt(1, QColor(0x9c, 0xb8, 0xd8));
    p.fillRect(rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 120), 6, Qt::SolidLine, Qt::RoundCap));
    const int w = width(), h = height();
    const QPoint wezly[] = {{w / 10, h * 7 / 10},     {w * 3 / 10, h * 6 / 10},
                            {w / 2, h * 8 / 10},      {w * 7 / 10, h * 6 / 10},
                            {w * 9 / 10, h * 7 / 10}, {w * 3 / 10, h * 9 / 10},
                            {w * 7 / 10, h * 9 / 10}};
    const int odcinki[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {1, 5}, {5, 2}, {2, 6}, {6, 3}};
    for (const auto& o : odcinki) p.drawLine(wezly[o[0]], wezly[o[1]]);
    p.setBrush(QColor(255, 255, 255, 160));
    p.setPen(Qt::NoPen);
    for (const auto& pt : wezly) p.drawEllipse(pt, 8, 8);
}

}  // namespace kelmor
