#include "ui/EdycjaGrupowaOkno.h"
#include "graphics/NapisyQt.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace kelmor {

namespace {
constexpr int kTematPomocy = 50;
}  // namespace

TEdycjaGrupy::TEdycjaGrupy(Edytor& e, QWidget* rodzic) : QDialog(rodzic), e_(e) {
    setObjectName("TEdycjaGrupy");
    setWindowTitle("Edycja grupy odcinków");
    setModal(false);
    auto* u = new QVBoxLayout(this);

    auto* wybor = new QGroupBox("Wskaż odcinki do edycji:", this);
    auto* wu = new QVBoxLayout(wybor);
    RBWszystkie = new QRadioButton("Wszystkie", wybor);
    RBWszystkie->setObjectName("RBWszystkie");
    RBZakresy = new QRadioButton("Wpisz numery odcinków i/lub zakresy ", wybor);
    RBZakresy->setObjectName("RBZakresy");
    RBZakresy->setChecked(true);
    EdZakresy = new QLineEdit(wybor);
    EdZakresy->setObjectName("EdZakresy");
    wu->addWidget(RBWszystkie);
    wu->addWidget(RBZakresy);
    wu->addWidget(new QLabel("Wzór: 1, 3, 5-12, 182-530, 103, 68", wybor));
    wu->addWidget(EdZakresy);
    u->addWidget(wybor);

    auto* zmiany = new QGroupBox("Zaznacz żądane zmiany:", this);
    auto* zu = new QGridLayout(zmiany);
    CBUsun = new QCheckBox("Bezpowrotnie usunąć wyżej wymienione odcinki", zmiany);
    CBUsun->setObjectName("CBUsun");
    CBWycofaj = new QCheckBox("Chwilowo usunąć / przywrócić", zmiany);
    CBWycofaj->setObjectName("CBWycofaj");
    CBDn = new QCheckBox("Zmienić średnicę na Dn =", zmiany);
    CBDn->setObjectName("CBDn");
    EdDn = new QLineEdit(zmiany);
    EdDn->setObjectName("EdDn");
    EdDn->setToolTip("Wpisać wymaganą średnicę nominalną lub zero.");
    CBChr = new QCheckBox("Zmienić chropowatość na =", zmiany);
    CBChr->setObjectName("CBChr");
    Edchr = new QLineEdit(zmiany);
    Edchr->setObjectName("Edchr");
    Edchr->setToolTip("Wpisać wymaganą chropowatość [mm]");
    CBOpory = new QCheckBox("Zmienić zestaw oporów miejscowych", zmiany);
    CBOpory->setObjectName("CBOpory");
    EdNumer = new QLineEdit(zmiany);
    EdNumer->setObjectName("EdNumer");
    EdNumer->setToolTip("Wpisać numer odcinka z wymaganym zestawem oporów.");
    for (auto* ed : {EdDn, Edchr, EdNumer}) ed->setMaximumWidth(110);
    zu->addWidget(CBUsun, 0, 0, 1, 2);
    zu->addWidget(CBWycofaj, 1, 0, 1, 2);
    zu->addWidget(CBDn, 2, 0);
    zu->addWidget(EdDn, 2, 1);
    zu->addWidget(CBChr, 3, 0);
    zu->addWidget(Edchr, 3, 1);
    zu->addWidget(CBOpory, 4, 0, 1, 2);
    zu->addWidget(new QLabel("na taki, jak w odcinku:", zmiany), 5, 0, Qt::AlignRight);
    zu->addWidget(EdNumer, 5, 1);
    u->addWidget(zmiany);

    BuWprowadz = new QPushButton("Wprowadź zmiany", this);
    BuWprowadz->setObjectName("BuWprowadz");
    u->addWidget(BuWprowadz);
    u->addWidget(new QLabel("Numery odcinków, w których dokonano zmian:", this));
    LBZmienione = new QListWidget(this);
    LBZmienione->setObjectName("LBZmienione");
    LBZmienione->setFlow(QListView::LeftToRight);
    LBZmienione->setWrapping(true);
    LBZmienione->setResizeMode(QListView::Adjust);
    LBZmienione->setUniformItemSizes(true);
    LBZmienione->setMinimumHeight(110);
    // Five numbers a line at any width of the window. The scroll bar is
    // always there, so the lines are laid out on the viewport's own width.
    LBZmienione->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LBZmienione->viewport()->installEventFilter(this);
    u->addWidget(LBZmienione, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BuWyjscie = new QPushButton("Wyjście", this);
    BuWyjscie->setObjectName("BuWyjscie");
    dol->addWidget(BuWyjscie);
    u->addLayout(dol);

    // A typed comma becomes a point in the diameter and roughness fields.
    for (QLineEdit* ed : {EdDn, Edchr}) {
        connect(ed, &QLineEdit::textEdited, this, [ed](const QString& t) {
            const QString n = q(tekstPolaEdycjiGrupowej(s(t)));
            if (n == t) return;
            const int kursor = ed->cursorPosition();
            ed->setText(n);
            ed->setCursorPosition(kursor);
        });
    }
    connect(BuWprowadz, &QPushButton::clicked, this, &TEdycjaGrupy::wprowadz);
    connect(BuWyjscie, &QPushButton::clicked, this, &QDialog::close);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { emit pomoc(kTematPomocy); });
    resize(430, 520);
}

void TEdycjaGrupy::pokazStan() {
    RBWszystkie->setChecked(stan_.wszystkie);
    RBZakresy->setChecked(!stan_.wszystkie);
    EdZakresy->setText(q(stan_.EdZakresy));
    CBUsun->setChecked(stan_.usunac);
    CBWycofaj->setChecked(stan_.wycofac);
    CBDn->setChecked(stan_.zmienDn);
    CBChr->setChecked(stan_.zmienChropo);
    CBOpory->setChecked(stan_.zmienOpory);
    EdDn->setText(q(stan_.EdDn));
    Edchr->setText(q(stan_.Edchr));
    EdNumer->setText(q(stan_.EdNumer));
    LBZmienione->clear();
    for (const auto& n : stan_.zmienione) LBZmienione->addItem(q(n));
    ulozListe();
}

void TEdycjaGrupy::ulozListe() {
    const int szer = std::max(20, (LBZmienione->viewport()->width() - 1) / 5);
    const QSize siatka(szer, LBZmienione->fontMetrics().height() + 4);
    if (LBZmienione->gridSize() != siatka) LBZmienione->setGridSize(siatka);
}

bool TEdycjaGrupy::eventFilter(QObject* o, QEvent* ev) {
    if (o == LBZmienione->viewport() && ev->type() == QEvent::Resize) ulozListe();
    return QDialog::eventFilter(o, ev);
}

void TEdycjaGrupy::wprowadz() {
    stan_.wszystkie = RBWszystkie->isChecked();
    stan_.EdZakresy = s(EdZakresy->text());
    stan_.usunac = CBUsun->isChecked();
    stan_.wycofac = CBWycofaj->isChecked();
    stan_.zmienDn = CBDn->isChecked();
    stan_.zmienChropo = CBChr->isChecked();
    stan_.zmienOpory = CBOpory->isChecked();
    stan_.EdDn = s(EdDn->text());
    stan_.Edchr = s(Edchr->text());
    stan_.EdNumer = s(EdNumer->text());
    wprowadzZmiany(e_, stan_);
    pokazStan();
    emit zmieniono();
}

}  // namespace kelmor
