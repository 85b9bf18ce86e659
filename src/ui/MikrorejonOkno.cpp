#include "ui/MikrorejonOkno.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace kelmor {

TFMikrorejon::TFMikrorejon(Edytor& e, QWidget* rodzic) : QDialog(rodzic), e_(e) {
    setObjectName("TFMikrorejon");
    setWindowTitle("Obliczanie poborów odcinkowych dla mikrorejonu");
    setModal(true);
    auto* u = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    gora->addWidget(new QLabel("Całkowite zapotrzebowanie mikrorejonu", this));
    Edit1 = new QLineEdit(QString::fromStdString(stan_.Edit1), this);
    Edit1->setObjectName("Edit1");
    Edit1->setMaximumWidth(110);
    gora->addWidget(Edit1);
    gora->addWidget(new QLabel("nm3/h", this));
    gora->addStretch(1);
    BuOblicz = new QPushButton("Oblicz pobory", this);
    BuOblicz->setObjectName("BuOblicz");
    BuAnuluj = new QPushButton("Anuluj", this);
    BuAnuluj->setObjectName("BuAnuluj");
    gora->addWidget(BuOblicz);
    gora->addWidget(BuAnuluj);
    u->addLayout(gora);
    Objasnienie = new QPlainTextEdit(this);
    Objasnienie->setObjectName("Objasnienie");
    Objasnienie->setReadOnly(true);
    Objasnienie->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Objasnienie->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList linie;
    for (const auto& l : objasnienieMikrorejonu()) linie << QString::fromStdString(l);
    Objasnienie->setPlainText(linie.join('\n'));
    u->addWidget(Objasnienie, 1);

    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString n = QString::fromStdString(zmienCalkowite(e_, stan_, t.toStdString()));
        if (n == Edit1->text()) return;
        const int kursor = Edit1->cursorPosition();
        Edit1->setText(n);
        Edit1->setCursorPosition(kursor);
    });
    // The window closes whatever the calculation said.
    connect(BuOblicz, &QPushButton::clicked, this, [this] {
        obliczPoboryMikrorejonu(e_, stan_);
        accept();
    });
    connect(BuAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { emit pomoc(52); });
    resize(820, 430);
}

void TFMikrorejon::przygotuj() {
    Edit1->setText(QString::fromStdString(stan_.Edit1));
    Edit1->setFocus();
}

}  // namespace kelmor
