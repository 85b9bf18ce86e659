#include "ui/ChowanieKolumnOkno.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace kelmor {

TCochowac::TCochowac(Edytor& e, QWidget* rodzic) : QDialog(rodzic), e_(e) {
    setObjectName("TCochowac");
    setWindowTitle("Ukrywanie zbędnych kolumn w tabeli opisu sieci");
    setModal(true);
    auto* u = new QVBoxLayout(this);
    for (std::size_t i = 0; i < kPolaOpcjiKolumn.size(); ++i) {
        const PoleOpcjiKolumn& p = kPolaOpcjiKolumn[i];
        pola[i] = new QCheckBox(QString::fromUtf8(p.tekst), this);
        pola[i]->setObjectName(p.nazwa);
        u->addWidget(pola[i]);
        if (*p.uwaga) {
            auto* l = new QLabel(QString::fromUtf8(p.uwaga), this);
            l->setIndent(22);
            u->addWidget(l);
        }
    }
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BuOK = new QPushButton("OK", this);
    BuOK->setObjectName("BuOK");
    BuOK->setDefault(true);
    BuAnuluj = new QPushButton("Anuluj", this);
    BuAnuluj->setObjectName("BuAnuluj");
    dol->addWidget(BuOK);
    dol->addWidget(BuAnuluj);
    u->addSpacing(8);
    u->addLayout(dol);
    connect(BuOK, &QPushButton::clicked, this, [this] {
        const bool zamknij = zatwierdzOpcjeKolumn(e_, zaznaczone());
        emit zmieniono();
        if (zamknij) accept();
    });
    connect(BuAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { emit pomoc(53); });
}

void TCochowac::przygotuj() {
    for (std::size_t i = 0; i < pola.size(); ++i)
        pola[i]->setChecked(e_.ob.opcje.*kPolaOpcjiKolumn[i].opcja);
}

OpcjeKolumn TCochowac::zaznaczone() const {
    OpcjeKolumn o;
    for (std::size_t i = 0; i < pola.size(); ++i)
        o.*kPolaOpcjiKolumn[i].opcja = pola[i]->isChecked();
    return o;
}

}  // namespace kelmor
