#include "ui/PrzylaczaOkno.h"
#include "graphics/NapisyQt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Tabele.h"

namespace kelmor {

namespace {

const char* kNazwySiatek[] = {"PrzylaczaGrid", "OdgalGrid", "OdgalGrid3", "OdgalGrid4"};
const char* kNazwyOkien[] = {"TPrzylaczaForm1", "TPrzylaczaNastForm2", "TNastNastForm3",
                             "TLicznikiForm4"};
const int kSzerokosciKolumn[] = {29, 242, 119, 64};

// Cell editor of the level grids: every change reaches the level at once
// (the sum follows the typing), a comma in the flow and multiplier columns
// becomes a point, and Enter appends a row even while typing.
class DelegatPrzylaczy : public QStyledItemDelegate {
  public:
    DelegatPrzylaczy(QObject* rodzic, std::function<void()> enter)
        : QStyledItemDelegate(rodzic), enter_(std::move(enter)) {}
    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem&,
                          const QModelIndex& i) const override {
        // Columns 2 and 3 (flow, multiplier) hold numbers.
        return edytorKomorki(rodzic, const_cast<DelegatPrzylaczy*>(this), i.column() >= 2);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* ev) override {
        auto* e = qobject_cast<QLineEdit*>(o);
        if (e && ev->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(ev)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                emit commitData(e);
                emit closeEditor(e, QAbstractItemDelegate::NoHint);
                if (enter_) enter_();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(o, ev);
    }

  private:
    std::function<void()> enter_;
};

OdpowiedzWstaw zapytaj(QWidget* rodzic, const std::string& pytanie) {
    QMessageBox box(QMessageBox::Question, QString(), q(pytanie),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, rodzic);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return OdpowiedzWstaw::Tak;
        case QMessageBox::No:
            return OdpowiedzWstaw::Nie;
        default:
            return OdpowiedzWstaw::Anuluj;
    }
}

}  // namespace

OknoPrzylaczy::OknoPrzylaczy(int numer, EdycjaPrzylaczy& ed, UstawieniaPrzylaczy& u,
                             QWidget* rodzic)
    : QDialog(rodzic), numer_(numer), ed_(ed), u_(u) {
    setObjectName(kNazwyOkien[numer - 1]);
    auto* uk = new QVBoxLayout(this);
    auto* pasek = new QToolBar(this);
    pasek->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto przycisk = [&](QToolButton*& b, const char* nazwa, const QString& tekst,
                        const QString& podpowiedz, const std::function<void()>& f) {
        b = new QToolButton(pasek);
        b->setObjectName(nazwa);
        b->setText(tekst);
        b->setToolTip(podpowiedz);
        pasek->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, f] { polecenie(f); });
    };
    przycisk(SBWstawnaK, "SBWstawnaK", "&k", "Wstaw nowy wiersz na koniec tabeli (Enter)",
             [this] { ed_.wstawNaKoniec(); });
    przycisk(SBWstawM, "SBWstawM", "&m", "Wstaw nowy wiersz między wiersze",
             [this] { ed_.wstawMiedzy(); });
    przycisk(SBKasujWiersz, "SBKasujWiersz", "Kasuj wiersz", "Kasuj wskazany wiersz",
             [this] { ed_.kasujWiersz(); });
    przycisk(SBKasujWszystkie, "SBKasujWszystkie", "Kasuj wszystko", "Kasuj całą tabelę",
             [this] { ed_.kasujWszystkie(); });
    uk->addWidget(pasek);

    siatka = new QTableWidget(1, 4, this);
    siatka->setObjectName(kNazwySiatek[numer - 1]);
    siatka->verticalHeader()->hide();
    siatka->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    siatka->horizontalHeader()->setStretchLastSection(true);
    siatka->setMinimumWidth(29 + 242 + 119 + 64 + 24);
    for (int k = 0; k < 4; ++k) siatka->setColumnWidth(k, kSzerokosciKolumn[k]);
    siatka->verticalHeader()->setDefaultSectionSize(siatka->fontMetrics().height() + 8);
    siatka->installEventFilter(this);
    siatka->viewport()->installEventFilter(this);
    siatka->setItemDelegate(
        new DelegatPrzylaczy(siatka, [this] { polecenie([this] { ed_.wstawNaKoniec(); }); }));
    uk->addWidget(siatka, 1);
    connect(siatka, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (wypelnianie_) return;
        const QString t = it->text();
        const QString nowy = q(ed_.wpisz(it->column(), it->row() + 1, s(t)));
        ++wypelnianie_;
        if (nowy != t) it->setText(nowy);
        LaSum->setText(q(ed_.poziom().sumaTekst));
        --wypelnianie_;
    });
    connect(siatka, &QTableWidget::currentCellChanged, this, [this](int w, int k, int, int) {
        if (wypelnianie_ || w < 0) return;
        ed_.przejdz(k, w + 1);
        pokazBBElip();
    });
    connect(siatka->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { pokazBBElip(); });
    connect(siatka->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { pokazBBElip(); });
    connect(siatka->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { pokazBBElip(); });

    if (numer < 4) {
        BBElip = new QToolButton(siatka->viewport());
        BBElip->setObjectName(numer == 1 ? "BBElip2" : "BBElip3");
        BBElip->setText("...");
        BBElip->setToolTip("Do podedytora");
        BBElip->hide();
        connect(BBElip, &QToolButton::clicked, this, [this] { otworzNastepny(); });
    }

    auto* dol = new QHBoxLayout;
    LaSuma = new QLabel(this);
    LaSuma->setObjectName(QString("LaSuma%1").arg(numer));
    LaSum = new QLabel("0", this);
    LaSum->setObjectName(QString("LaSum%1").arg(numer));
    QFont f = LaSum->font();
    f.setBold(true);
    LaSum->setFont(f);
    QPalette pal = LaSum->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    LaSum->setPalette(pal);
    dol->addWidget(LaSuma);
    dol->addWidget(LaSum);
    dol->addStretch(1);
    if (numer > 1) {
        CBPodpowie = new QCheckBox("Podpowiadanie nazw", this);
        CBPodpowie->setObjectName(QString("CBPodpowie%1").arg(numer));
        CBPodpowie->setToolTip("Wpisuje poprzednią nazwę do kolumny Nazwa");
        CBPodpowie->setChecked(u_.podpowiadanie[numer - 2]);
        connect(CBPodpowie, &QCheckBox::toggled, this,
                [this](bool b) { u_.podpowiadanie[numer_ - 2] = b; });
        dol->addWidget(CBPodpowie);
    }
    uk->addLayout(dol);

    auto* przyciski = new QHBoxLayout;
    BuWstaw = new QPushButton(this);
    BuWstaw->setObjectName("BuWstaw");
    connect(BuWstaw, &QPushButton::clicked, this, [this] { wstaw(); });
    Anuluj = new QPushButton("&Anuluj zmiany", this);
    Anuluj->setObjectName("Anuluj");
    Anuluj->setToolTip("Anuluje wprowadzone zmiany");
    connect(Anuluj, &QPushButton::clicked, this, [this] { anuluj(); });
    przyciski->addWidget(BuWstaw);
    przyciski->addWidget(Anuluj);
    if (numer == 1) {
        BuPomoc = new QPushButton("Pomoc", this);
        BuPomoc->setObjectName("BuPomoc");
        connect(BuPomoc, &QPushButton::clicked, this, [this] {
            if (pomoc) pomoc(85);
        });
        przyciski->addWidget(BuPomoc);
    }
    przyciski->addStretch(1);
    uk->addLayout(przyciski);
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    resize(29 + 242 + 119 + 64 + 40, 340);
}

void OknoPrzylaczy::przeladuj() {
    ++wypelnianie_;
    const PoziomPrzylaczy& p = ed_.poziom();
    setWindowTitle(q(p.tytul));
    BuWstaw->setText(q(p.przyciskWstaw));
    BuWstaw->setToolTip(q(p.podpowiedzWstaw));
    siatka->setHorizontalHeaderLabels(
        {"Lp", q(p.naglowekNazwy), q(p.naglowekStrumienia), "Mnożnik"});
    // The name column is wide enough for its header, and the window for the
    // four columns side by side (no horizontal scroll bar at its first size).
    const int naglowek = siatka->fontMetrics().horizontalAdvance(q(p.naglowekNazwy)) + 24;
    if (siatka->columnWidth(1) < naglowek) siatka->setColumnWidth(1, naglowek);
    const int kolumny = siatka->columnWidth(0) + siatka->columnWidth(1) + siatka->columnWidth(2) +
                        kSzerokosciKolumn[3];
    const int potrzebna =
        kolumny + 2 * siatka->frameWidth() + siatka->verticalScrollBar()->sizeHint().width();
    if (siatka->minimumWidth() < potrzebna) {
        siatka->setMinimumWidth(potrzebna);
        layout()->activate();
        if (width() < minimumSizeHint().width()) resize(minimumSizeHint().width(), height());
    }
    siatka->setRowCount(static_cast<int>(p.wiersze.size()));
    for (int w = 0; w < siatka->rowCount(); ++w) {
        const WierszPrzylacza& x = p.wiersze[w];
        auto* lp = new QTableWidgetItem(QString::number(w + 1));
        lp->setFlags(Qt::ItemIsEnabled);
        lp->setBackground(palette().color(QPalette::Button));
        siatka->setItem(w, 0, lp);
        siatka->setItem(w, 1, new QTableWidgetItem(q(x.nazwa)));
        siatka->setItem(w, 2, new QTableWidgetItem(q(x.strumien)));
        siatka->setItem(w, 3, new QTableWidgetItem(q(x.mnoznik)));
    }
    LaSuma->setText(q(EdycjaPrzylaczy::etykietaSumy()));
    LaSum->setText(q(p.sumaTekst));
    siatka->setCurrentCell(p.wiersz - 1, std::max(1, p.kolumna));
    --wypelnianie_;
    pokazBBElip();
}

void OknoPrzylaczy::pokazBBElip() {
    if (!BBElip) return;
    const PoziomPrzylaczy& p = ed_.poziom();
    if (ed_.glebokosc() != numer_ || siatka->currentColumn() != 2 || p.wiersz < 1) {
        BBElip->hide();
        return;
    }
    const QRect k = siatka->visualRect(siatka->model()->index(p.wiersz - 1, 2));
    const int h = k.height();
    BBElip->setGeometry(k.right() + 1 - h, k.top() + 3, h - 2, h);
    BBElip->show();
    BBElip->raise();
}

void OknoPrzylaczy::polecenie(const std::function<void()>& f) {
    f();
    przeladuj();
    siatka->setFocus();
}

void OknoPrzylaczy::otworz(QPoint pozycja, bool bezPetli) {
    zakonczony_ = false;
    przeladuj();
    move(pozycja);
    siatka->setFocus();
    if (bezPetli)
        show();
    else
        exec();
}

void OknoPrzylaczy::otworzNastepny(bool bezPetli) {
    if (!nastepny || !ed_.otworzNastepny()) return;
    const int w = ed_.poziom(numer_).wiersz - 1;
    const QRect k = siatka->visualRect(siatka->model()->index(w, 1));
    const QPoint poz = siatka->viewport()->mapToGlobal(QPoint(k.left(), k.top() + 2 * k.height()));
    nastepny->otworz(poz, bezPetli);
    if (!bezPetli) {
        przeladuj();
        siatka->setFocus();
    }
}

void OknoPrzylaczy::wstaw() {
    const std::string pytanie = ed_.pytanieWstaw();
    OdpowiedzWstaw odp = OdpowiedzWstaw::Tak;
    if (!pytanie.empty()) odp = pytaj ? pytaj(pytanie) : zapytaj(this, pytanie);
    if (ed_.wstaw(odp)) {
        zakonczony_ = true;
        accept();
    }
}

void OknoPrzylaczy::anuluj() {
    reject();
}

void OknoPrzylaczy::done(int r) {
    // Esc, the close box and "Anuluj zmiany" drop the working copy.
    if (!zakonczony_ && ed_.glebokosc() == numer_) ed_.anuluj();
    zakonczony_ = true;
    QDialog::done(r);
}

bool OknoPrzylaczy::eventFilter(QObject* o, QEvent* ev) {
    // Rows are moved by dragging their margin (column "Lp").
    if (o == siatka->viewport() && ev->type() == QEvent::MouseButtonPress) {
        const QPoint m = static_cast<QMouseEvent*>(ev)->position().toPoint();
        przeciagany_ = siatka->columnAt(m.x()) == 0 ? siatka->rowAt(m.y()) : -1;
    } else if (o == siatka->viewport() && ev->type() == QEvent::MouseButtonRelease) {
        const QPoint m = static_cast<QMouseEvent*>(ev)->position().toPoint();
        const int z = przeciagany_, na = siatka->rowAt(m.y());
        przeciagany_ = -1;
        if (z >= 0 && na >= 0 && z != na) {
            polecenie([this, z, na] { ed_.przeniesWiersz(z + 1, na + 1); });
            return true;
        }
    }
    if (o == siatka && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // An open cell editor takes its own keys; this is Enter in the grid.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            polecenie([this] { ed_.wstawNaKoniec(); });
            return true;
        }
    }
    return QDialog::eventFilter(o, ev);
}

}  // namespace kelmor
