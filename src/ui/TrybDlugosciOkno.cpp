#include "ui/TrybDlugosciOkno.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace kelmor {

TUstawTrybLiczL::TUstawTrybLiczL(Edytor& e, QWidget* rodzic) : QDialog(rodzic), e_(e) {
    setObjectName("TUstawTrybLiczL");
    setWindowTitle("Włączanie i wyłączanie trybu obliczania długości odcinka");
    setModal(true);
    auto* u = new QVBoxLayout(this);
    auto* ramka = new QGroupBox(this);
    auto* ru = new QVBoxLayout(ramka);
    grupa_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        pozycje[i] = new QRadioButton(QString::fromUtf8(kPozycjeTrybuDlugosci[i]), ramka);
        pozycje[i]->setObjectName(i == 0 ? "RBObliczaj" : "RBNieObliczaj");
        grupa_->addButton(pozycje[i], i);
        ru->addWidget(pozycje[i]);
    }
    u->addWidget(ramka);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BuOK = new QPushButton("OK", this);
    BuOK->setObjectName("BuOK");
    BuOK->setDefault(true);
    dol->addWidget(BuOK);
    u->addLayout(dol);
    // A click in the group sets the mode at once.
    connect(grupa_, &QButtonGroup::idClicked, this,
            [this](int id) { wybierzTrybDlugosci(e_, id); });
    connect(BuOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { emit pomoc(54); });
}

void TUstawTrybLiczL::przygotuj() {
    pozycje[pozycjaTrybuDlugosci(e_)]->setChecked(true);
}

}  // namespace kelmor
