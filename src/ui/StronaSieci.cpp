#include "ui/StronaSieci.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ChowanieKolumn.h"
#include "app/EdycjaTabeli.h"
#include "graphics/NapisyQt.h"
#include "model/Kolumny.h"
#include "ui/Tabele.h"

namespace kelmor {

StronaSieci::StronaSieci(const OknoStrony& okno, QWidget* rodzic)
    : StronaEdytora(okno, "TOS", rodzic) {
    QWidget* w = this;
    auto* u = new QVBoxLayout(w);
    u->setContentsMargins(2, 2, 2, 0);
    ToolBar1 = new QToolBar(w);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto przycisk = [&](QToolButton*& b, const char* nazwa, const QString& tekst,
                        const std::function<void()>& polecenie) {
        b = new QToolButton(ToolBar1);
        b->setObjectName(nazwa);
        b->setText(tekst);
        b->setToolTip(q(podpowiedzPrzycisku(nazwa)));
        ToolBar1->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, polecenie] { wykonaj(polecenie); });
    };
    przycisk(Button2, "Button2", "⇑ Pierwszy", [this] { doPierwszegoWiersza(e_); });
    przycisk(Button1, "Button1", "⇓ Ostatni", [this] { doOstatniegoWiersza(e_); });
    przycisk(Button3, "Button3", "⇐ Kol. 1", [this] { doPierwszejKolumny(e_); });
    przycisk(Button4, "Button4", "Kol. ost. ⇒", [this] { doOstatniejKolumny(e_); });
    ToolBar1->addSeparator();
    przycisk(SBWstawnaK, "SBWstawnaK", "&k",
             [this] { wstawWierszNaKoniec(e_, TabelaEdytora::Siec); });
    przycisk(SBWstawM, "SBWstawM", "&m", [this] { wstawWierszMiedzy(e_, TabelaEdytora::Siec); });
    przycisk(Button7, "Button7", "Kasuj wiersz",
             [this] { usunBiezacyWiersz(e_, TabelaEdytora::Siec); });
    przycisk(Button8, "Button8", "Wycofaj / przywróć", [this] { wycofajLubPrzywroc(e_); });
    ToolBar1->addSeparator();
    przycisk(Button9, "Button9", "Zmień kierunek", [this] { zmienKierunekBiezacego(e_); });
    przycisk(SpeedButton13, "SpeedButton13", "Kierunki ujemnych",
             [this] { zmienKierunkiUjemnym(e_); });
    przycisk(BuDn0, "BuDn0", "Dn=0", [this] { zerujSrednice(e_); });
    ToolBar1->addSeparator();
    przycisk(Button10, "Button10", "Kasuj tabelę", [this] { kasujTabeleSieci(e_); });
    przycisk(Button12, "Button12", "Opory", [this] {
        if (naOpory) naOpory();
    });
    przycisk(SBTabelka, "SBTabelka", "Q1=?", [] {});
    // The unit-demand table is a separate window that this build does not have.
    for (QAction* a : ToolBar1->actions()) {
        QWidget* b = ToolBar1->widgetForAction(a);
        if (b == SBTabelka) a->setVisible(false);
    }
    ToolBar1->installEventFilter(this);
    u->addWidget(ToolBar1);

    modelSieci = new ModelTabeli(TabelaEdytora::Siec, e_, this);
    Grid = new WidokTabeli(modelSieci, w);
    Grid->setObjectName(TabelaEdytora::Siec.kontrolka);
    u->addWidget(Grid, 1);

    BBElip1 = new QToolButton(Grid->viewport());
    BBElip1->setObjectName("BBElip1");
    BBElip1->setText("...");
    BBElip1->setToolTip("Do podedytora");
    BBElip1->hide();

    CBSklepy = new QComboBox(Grid->viewport());
    CBSklepy->setObjectName("CBSklepy");
    CBSklepy->addItems({"jest", "brak"});
    CBSklepy->hide();
    connect(CBSklepy, &QComboBox::activated, this,
            [this](int i) { wykonaj([&] { wybierzCBSklepy(e_, s(CBSklepy->itemText(i))); }); });

    StaHint = new QStatusBar(w);
    StaHint->setObjectName("StaHint");
    StaHint->setSizeGripEnabled(false);
    u->addWidget(StaHint);

    podlaczTabele(TabelaEdytora::Siec, Grid);
    // The in-cell choice of column 12 follows its cell.
    connect(Grid->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { pokazCBSklepy(); });
    connect(Grid->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { pokazCBSklepy(); });
    connect(Grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { pokazCBSklepy(); });
}

void StronaSieci::wlaczTabeleQ1(const std::function<void()>& tabelaQ1) {
    // A column hidden by the column options is 2 pixels wide.
    Grid->horizontalHeader()->setMinimumSectionSize(2);
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == SBTabelka) a->setVisible(true);
    connect(SBTabelka, &QToolButton::clicked, this, tabelaQ1);
}

void StronaSieci::pokaz() {
    const BiezacaKomorka& b = TabelaEdytora::Siec.komorka(e_);
    Grid->odswiez(b.kolumna, b.wiersz);
    pokazKolumnyUkryte();
    pokazCBSklepy();
}

void StronaSieci::pokazKolumnyUkryte() {
    QSet<int> ukryte;
    for (int k = 1; k < modelSieci->columnCount(); ++k)
        if (kolumnaUkryta(e_.ob.opcje, k)) ukryte.insert(k);
    if (ukryte == ukryteKolumny_) {
        for (int k : ukryte) Grid->setColumnWidth(k, 2);
        return;
    }
    Grid->ustawSzerokosci();
    for (int k : ukryte) Grid->setColumnWidth(k, 2);
    ukryteKolumny_ = ukryte;
}

void StronaSieci::pokazCBSklepy() {
    if (!e_.okno.CBSklepy || e_.siec.kolumna != kol::Sklepy) {
        CBSklepy->hide();
        return;
    }
    const QModelIndex i = modelSieci->index(e_.siec.wiersz - 1, kol::Sklepy);
    const QRect r = Grid->visualRect(i);
    if (!i.isValid() || r.isEmpty()) {
        CBSklepy->hide();
        return;
    }
    const QString t = q(tekstCBSklepy(e_));
    if (CBSklepy->currentText() != t) CBSklepy->setCurrentIndex(t == "jest" ? 0 : 1);
    CBSklepy->setGeometry(r.left() + 2, r.top(), std::max(r.width(), 60), r.height());
    CBSklepy->show();
    CBSklepy->raise();
}

void StronaSieci::pokazStatus() {
    if (StaHint->currentMessage() != q(e_.okno.StaHint)) StaHint->showMessage(q(e_.okno.StaHint));
}

void StronaSieci::fokusZmieniony(QWidget* stary, QWidget* nowy) {
    if (stary == CBSklepy && nowy != CBSklepy && !(nowy && CBSklepy->isAncestorOf(nowy)) &&
        !(nowy && CBSklepy->view()->isAncestorOf(nowy)) && nowy != CBSklepy->view()) {
        wykonaj([&] { CBSklepyTraciFokus(e_, s(CBSklepy->currentText())); });
    }
}

void StronaSieci::ukryjPrzyciskPodedytora() {
    ukryjBBElip1(e_);
    BBElip1->hide();
}

bool StronaSieci::eventFilter(QObject* o, QEvent* ev) {
    // Moving over the tool bar clears the column hint.
    const bool mysz = ev->type() == QEvent::Enter || ev->type() == QEvent::MouseMove;
    if (mysz && o == ToolBar1) {
        myszNadTabelaSieci(e_, -1);
        pokazStatusOkna();
    }
    return StronaEdytora::eventFilter(o, ev);
}

}  // namespace kelmor
