#include "ui/TFormPiezo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/Model.h"
#include "ui/Pomoc.h"

namespace kelmor {

// The chart area.
class WykresTrasy : public QWidget {
  public:
    explicit WykresTrasy(TFormPiezo& f) : QWidget(&f), f_(f) {
        setObjectName("PaintBox1");
        setMinimumSize(300, 200);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        f_.rysujWykres(p, rect());
    }

  private:
    TFormPiezo& f_;
};

TFormPiezo::TFormPiezo(Edytor& e, OknoPomocy* pomoc, QWidget* rodzic)
    : QDialog(rodzic), e_(e), pomoc_(pomoc) {
    setObjectName("TFormPiezo");
    setWindowTitle("Linie ciśnień wzdłuż odcinków i linia ciśnienia minimalnego (pozioma).");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(true);
    resize(1000, 640);

    ListBoxTras = new QListWidget(this);
    ListBoxTras->setObjectName("ListBoxTras");
    ListBoxTras->setSelectionMode(QAbstractItemView::MultiSelection);
    ListBoxTras->setFixedWidth(200);
    PaintBox1 = new WykresTrasy(*this);

    auto przycisk = [this](const char* tekst, const char* nazwa) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), this);
        b->setObjectName(nazwa);
        b->setAutoDefault(false);
        return b;
    };
    BuNast = przycisk("Następna trasa", "BuNast");
    BuPopTra = przycisk("Poprzednia trasa", "BuPopTra");
    BuNastZaz = przycisk("Następna z zaznaczonych", "BuNastZaz");
    BuPopZaz = przycisk("Poprzednia z zaznaczonych", "BuPopZaz");
    Button1BuZazWszy = przycisk("Zaznacz wszystkie", "Button1BuZazWszy");
    BuCofZaz = przycisk("Cofnij zaznaczenia", "BuCofZaz");
    BuObja = przycisk("Objaśnienia", "BuObja");
    BuWyj = przycisk("Wyjście", "BuWyj");
    LaLiczba = new QLabel("Liczba zaznaczonych:", this);
    LaLi2 = new QLabel("0", this);
    LaLi2->setObjectName("LaLi2");
    Laile = new QLabel("Ile tras umieścić na 1 stronie wydruku?", this);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(0, 10);
    UpDown1->setValue(0);
    UpDown1->findChild<QLineEdit*>()->setReadOnly(true);
    Laile->setObjectName("Laile");
    Laile->setWordWrap(true);

    auto* lewy = new QVBoxLayout;
    lewy->addWidget(ListBoxTras, 1);
    auto* licz = new QHBoxLayout;
    licz->addWidget(LaLiczba);
    licz->addWidget(LaLi2);
    licz->addStretch(1);
    lewy->addLayout(licz);
    lewy->addWidget(Laile);
    lewy->addWidget(UpDown1);
    auto* dol = new QGridLayout;
    dol->addWidget(BuPopTra, 0, 0);
    dol->addWidget(BuNast, 0, 1);
    dol->addWidget(BuPopZaz, 1, 0);
    dol->addWidget(BuNastZaz, 1, 1);
    dol->addWidget(Button1BuZazWszy, 0, 2);
    dol->addWidget(BuCofZaz, 1, 2);
    dol->setColumnStretch(3, 1);
    dol->addWidget(BuObja, 0, 4);
    dol->addWidget(BuWyj, 1, 4);
    auto* prawy = new QVBoxLayout;
    prawy->addWidget(PaintBox1, 1);
    prawy->addLayout(dol);
    auto* uklad = new QHBoxLayout(this);
    uklad->addLayout(lewy);
    uklad->addLayout(prawy, 1);

    connect(BuNast, &QPushButton::clicked, this, &TFormPiezo::nastepna);
    connect(BuPopTra, &QPushButton::clicked, this, &TFormPiezo::poprzednia);
    connect(BuNastZaz, &QPushButton::clicked, this, [this] { nastepnaZaznaczona(1); });
    connect(BuPopZaz, &QPushButton::clicked, this, [this] { nastepnaZaznaczona(-1); });
    connect(Button1BuZazWszy, &QPushButton::clicked, this, [this] {
        ListBoxTras->selectAll();
        policz();
    });
    connect(BuCofZaz, &QPushButton::clicked, this, [this] {
        ListBoxTras->clearSelection();
        policz();
    });
    connect(ListBoxTras, &QListWidget::itemSelectionChanged, this, &TFormPiezo::policz);
    connect(BuObja, &QPushButton::clicked, this, [this] {
        if (pomoc_) pomoc_->pokazTemat(190);
    });
    connect(BuWyj, &QPushButton::clicked, this, &QDialog::close);
}

void TFormPiezo::przygotuj() {
    ListBoxTras->clear();
    trasy_.clear();
    zgloszona_ = -1;
    if (const ModelSieci* m = modelSieci(e_.ob)) trasy_ = ListaTras(e_.ob, *m, wykres_);
    for (const Ttrasa& t : trasy_) ListBoxTras->addItem(QString::fromStdString(t.tekst()));
    if (ListBoxTras->count() > 0) {
        ListBoxTras->item(0)->setSelected(true);
        ListBoxTras->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    policz();
}

void TFormPiezo::showEvent(QShowEvent* ev) {
    przygotuj();
    QDialog::showEvent(ev);
}

int TFormPiezo::liczbaZaznaczonych() const {
    int n = 0;
    for (int i = 0; i < ListBoxTras->count(); ++i) n += ListBoxTras->item(i)->isSelected();
    return n;
}

void TFormPiezo::policz() {
    LaLi2->setText(QString::number(liczbaZaznaczonych()));
}

void TFormPiezo::rysujWykres(QPainter& p, const QRect& obszar) {
    const int n = static_cast<int>(trasy_.size());
    p.fillRect(obszar, Qt::white);
    if (BiezacaTrasa < 0 || BiezacaTrasa >= n) {
        BiezacaTrasa = 0;
        for (int i = 0; i < n; ++i)
            if (ListBoxTras->item(i)->isSelected()) {
                BiezacaTrasa = i;
                break;
            }
    }
    const ModelSieci* m = modelSieci(e_.ob);
    if (!m || n == 0) return;
    wykres_.PokazPodzialke = true;
    komunikaty_.teksty.clear();
    RysujTrase(p, obszar, e_.ob, *m, trasy_[BiezacaTrasa], wykres_, false, true, komunikaty_);
    // Dialogs of the user's route once per choice of the route, after the paint.
    if (!komunikaty_.teksty.empty() && zgloszona_ != BiezacaTrasa) {
        zgloszona_ = BiezacaTrasa;
        QTimer::singleShot(0, this, [this, teksty = komunikaty_.teksty] {
            for (const auto& t : teksty) e_.kanal.informacja(t);
        });
    }
}

void TFormPiezo::nastepna() {
    const int n = static_cast<int>(trasy_.size());
    if (n == 0) return;
    BiezacaTrasa = BiezacaTrasa + 1 >= n ? 0 : BiezacaTrasa + 1;
    PaintBox1->update();
}

void TFormPiezo::poprzednia() {
    const int n = static_cast<int>(trasy_.size());
    if (n == 0) return;
    BiezacaTrasa = BiezacaTrasa - 1 < 0 ? n - 1 : BiezacaTrasa - 1;
    PaintBox1->update();
}

void TFormPiezo::nastepnaZaznaczona(int kierunek) {
    const int n = static_cast<int>(trasy_.size());
    const int zazn = liczbaZaznaczonych();
    if (n == 0) return;
    if (zazn == 1 && BiezacaTrasa < n && ListBoxTras->item(BiezacaTrasa)->isSelected()) return;
    if (zazn == 0) {
        BiezacaTrasa = 0;
    } else {
        int i = BiezacaTrasa;
        for (int krok = 0; krok < n; ++krok) {
            i = (i + kierunek + n) % n;
            if (ListBoxTras->item(i)->isSelected()) break;
        }
        BiezacaTrasa = i;
    }
    PaintBox1->update();
}

}  // namespace kelmor
