#include "ui/StronaKatalogu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Kolumny.h"
#include "ui/Tabele.h"

namespace kelmor {

StronaKatalogu::StronaKatalogu(const OknoStrony& okno, QWidget* rodzic)
    : StronaEdytora(okno, "KatRur", rodzic) {
    auto* u = new QHBoxLayout(this);
    modelRur = new ModelTabeli(TabelaEdytora::Katalog, e_, this);
    RurGrid = new WidokTabeli(modelRur, this);
    RurGrid->setObjectName(TabelaEdytora::Katalog.kontrolka);
    RurGrid->setMinimumWidth(330);
    RurGrid->setMaximumWidth(460);
    u->addWidget(RurGrid, 0);
    auto* prawa = new QVBoxLayout;
    BuNowyRu = new QPushButton("Wstaw nowy wiersz na &koniec tabeli", this);
    BuNowyRu->setObjectName("BuNowyRu");
    BuNowyRu->setToolTip("Przygotowuje pusty wiersz do wypełnienia");
    BuWstawRu = new QPushButton("Wstaw nowy wiersz &między wiersze  ", this);
    BuWstawRu->setObjectName("BuWstawRu");
    BuWstawRu->setToolTip("Przygotowuje pusty wiersz do wypełnienia");
    BuKasujZr = new QPushButton("Kasuj wskazany wiersz", this);
    BuKasujZr->setObjectName("BuKasujZr");
    BuKasujZr->setToolTip("Usuwa wiersz z tabeli");
    for (auto* b : {BuNowyRu, BuWstawRu, BuKasujZr}) prawa->addWidget(b);
    prawa->addSpacing(24);
    for (const char* l : kLegendaKatalogu) prawa->addWidget(etykieta(QString::fromUtf8(l), this));
    prawa->addSpacing(24);
    prawa->addWidget(etykieta("Lewy margines tabeli służy do przemieszczania wierszy", this));
    prawa->addWidget(etykieta("metodą 'ciągnij i upuść'.", this));
    prawa->addStretch(1);
    auto* kolumna = new QWidget(this);
    kolumna->setLayout(prawa);
    kolumna->setMaximumWidth(440);
    u->addWidget(kolumna, 0, Qt::AlignTop);
    u->addStretch(1);
    przyciskiWierszy(TabelaEdytora::Katalog, BuNowyRu, BuWstawRu, BuKasujZr);
    podlaczTabele(TabelaEdytora::Katalog, RurGrid);
}

void StronaKatalogu::pokaz() {
    const BiezacaKomorka& b = TabelaEdytora::Katalog.komorka(e_);
    RurGrid->odswiez(b.kolumna, b.wiersz);
}

}  // namespace kelmor
