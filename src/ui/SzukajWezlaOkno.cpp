#include "ui/SzukajWezlaOkno.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace kelmor {

TFSzukajwezel::TFSzukajwezel(Edytor& e, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint), e_(e) {
    setObjectName("TFSzukajwezel");
    setModal(true);
    // Without a border of its own the window draws a frame around its controls.
    auto* ramka = new QFrame(this);
    ramka->setFrameShape(QFrame::Panel);
    ramka->setFrameShadow(QFrame::Raised);
    ramka->setLineWidth(2);
    auto* zew = new QVBoxLayout(this);
    zew->setContentsMargins(0, 0, 0, 0);
    zew->addWidget(ramka);
    auto* u = new QVBoxLayout(ramka);
    u->addWidget(new QLabel("Nazwa węzła:", ramka));
    EdNazwaWezla = new QLineEdit(ramka);
    EdNazwaWezla->setObjectName("EdNazwaWezla");
    u->addWidget(EdNazwaWezla);
    auto* p = new QHBoxLayout;
    BuSzukaj = new QPushButton("Szukaj", ramka);
    BuSzukaj->setObjectName("BuSzukaj");
    BuSzukaj->setDefault(true);
    BuAnuluj = new QPushButton("Anuluj", ramka);
    BuAnuluj->setObjectName("BuAnuluj");
    p->addWidget(BuSzukaj);
    p->addWidget(BuAnuluj);
    u->addLayout(p);
    connect(BuSzukaj, &QPushButton::clicked, this, [this] {
        potwierdzone_ = potwierdzSzukanie(e_, stan_, EdNazwaWezla->text().toStdString());
        accept();
    });
    // Esc rejects the dialog as "Anuluj" does.
    connect(BuAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { emit pomoc(51); });
    resize(260, 110);
}

void TFSzukajwezel::przygotuj() {
    potwierdzone_ = false;
    EdNazwaWezla->setText(QString::fromStdString(stan_.nazwa));
    EdNazwaWezla->selectAll();
    EdNazwaWezla->setFocus();
}

bool TFSzukajwezel::pokaz() {
    przygotuj();
    exec();
    return potwierdzone_;
}

}  // namespace kelmor
