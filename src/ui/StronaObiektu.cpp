#include "ui/StronaObiektu.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/EdycjaObiektu.h"
#include "graphics/NapisyQt.h"
#include "model/Parametry.h"
#include "ui/Tabele.h"

namespace kelmor {

StronaObiektu::StronaObiektu(const OknoStrony& okno, QWidget* rodzic)
    : StronaEdytora(okno, "Cisn", rodzic) {
    QWidget* w = this;
    auto* u = new QVBoxLayout(w);
    auto* gora = new QHBoxLayout;

    auto* pola = new QGridLayout;
    pola->setHorizontalSpacing(8);
    // A number field: each change goes to the editor, the field shows the
    // text the editor kept (a comma becomes a point).
    auto podlaczPole = [this](QLineEdit* ed, PoleObiektu p) {
        connect(ed, &QLineEdit::textEdited, this, [this, ed, p](const QString& t) {
            std::string wynik;
            wykonaj([&] { wynik = zmienPole(e_, p, s(t)); });
            poprawWpisywanyTekst(ed, q(wynik));
        });
    };
    auto pole = [&](int wiersz, const QString& opis, const char* nazwa, const QString& jednostka,
                    PoleObiektu p) {
        auto* ed = new QLineEdit(w);
        ed->setObjectName(nazwa);
        ed->setMaximumWidth(110);
        pola->addWidget(etykieta(opis, w), wiersz, 0);
        pola->addWidget(ed, wiersz, 1);
        if (!jednostka.isEmpty()) pola->addWidget(etykieta(jednostka, w), wiersz, 2);
        podlaczPole(ed, p);
        return ed;
    };
    EdTytu = new QLineEdit(w);
    EdTytu->setObjectName("EdTytu");
    EdTytu->setToolTip("Dowolny tekst");
    pola->addWidget(etykieta("Obiekt", w), 0, 0);
    pola->addWidget(EdTytu, 0, 1, 1, 3);
    connect(EdTytu, &QLineEdit::textEdited, this, [this](const QString& t) {
        wykonaj([&] { zmienPole(e_, PoleObiektu::EdTytu, s(t)); });
    });
    CBjed1 = new QComboBox(w);
    CBjed1->setObjectName("CBjed1");
    for (const char* o : kOpisyJednostek) CBjed1->addItem(q(o));
    pola->addWidget(etykieta("Wybór jednostki dla ciśnień", w), 1, 0);
    pola->addWidget(CBjed1, 1, 1);
    connect(CBjed1, &QComboBox::activated, this,
            [this](int i) { wykonaj([&] { zmienJednostke(e_, i); }); });
    EdPminDop = pole(2, "Najmniejsze dopuszczalne nadciśnienie w sieci", "EdPminDop", "",
                     PoleObiektu::EdPminDop);
    Lajed1 = new QLabel(w);
    Lajed1->setObjectName("Lajed1");
    pola->addWidget(Lajed1, 2, 2);
    EdT = pole(3, "Temperatura gazu", "EdT", "st. C", PoleObiektu::EdT);
    EddGazu = pole(4, "Gęstość względna gazu", "EddGazu", "--", PoleObiektu::EddGazu);
    EdHs = pole(5, "Ciepło spalania", "EdHs", "MJ/m3", PoleObiektu::EdHs);
    EdChro = pole(6, "Domyślna chropowatość", "EdChro", "mm", PoleObiektu::EdChro);
    Edlz = pole(7, "Domyślna długość zastępująca opory  miejscowe", "Edlz", "%", PoleObiektu::Edlz);
    pola->setColumnStretch(3, 1);
    gora->addLayout(pola, 3);

    auto* grupa = new QGroupBox("Obliczanie zapotrzebowania na gaz", w);
    grupa->setObjectName("GrupaZapotrzebowanie");
    auto* g = new QGridLayout(grupa);
    CBKomuna = new QComboBox(grupa);
    CBKomuna->setObjectName("CBKomuna");
    for (const char* o : kSposobyPoborow) CBKomuna->addItem(q(o));
    BBhelp320 = przyciskPomocy(grupa, "BBhelp320");
    g->addWidget(etykieta("Wybór sposobu zliczania odbiorców", grupa), 0, 0, 1, 3);
    g->addWidget(CBKomuna, 1, 0, 1, 2);
    g->addWidget(BBhelp320, 1, 2);
    connect(CBKomuna, &QComboBox::activated, this,
            [this](int i) { wykonaj([&] { zmienModelPoborow(e_, i); }); });
    connect(BBhelp320, &QToolButton::clicked, this,
            [this] { wykonaj([&] { e_.otworzPomoc(320); }); });
    const PoleObiektu pq[4] = {PoleObiektu::EdQ1W1, PoleObiektu::EdQ1W2, PoleObiektu::EdQ1W3,
                               PoleObiektu::EdQ1W4};
    for (int i = 0; i < 4; ++i) {
        auto* ed = new QLineEdit(grupa);
        ed->setObjectName(QString("EdQ1W%1").arg(i + 1));
        ed->setMaximumWidth(90);
        EdQ1W[i] = ed;
        g->addWidget(etykieta(QString("Jednostkowy pobór dla W-%1").arg(i + 1), grupa), 2 + i, 0);
        g->addWidget(ed, 2 + i, 1);
        g->addWidget(etykieta("nm3/h", grupa), 2 + i, 2);
        const PoleObiektu p = pq[i];
        podlaczPole(ed, p);
    }
    CBUrban = new QComboBox(grupa);
    CBUrban->setObjectName("CBUrban");
    for (const char* o : kStopnieUrbanizacji) CBUrban->addItem(q(o));
    g->addWidget(etykieta("Stopień urbanizacji  całego obiektu", grupa), 6, 0);
    g->addWidget(CBUrban, 6, 1, 1, 2);
    connect(CBUrban, &QComboBox::activated, this,
            [this](int i) { wykonaj([&] { zmienUrbanizacje(e_, i); }); });
    gora->addWidget(grupa, 2);
    u->addLayout(gora);

    auto* zr = new QGroupBox("Lokalizacje i ciśnienia źródeł", w);
    zr->setObjectName("GrupaZrodla");
    auto* zu = new QHBoxLayout(zr);
    zr->installEventFilter(this);
    modelZrodel = new ModelTabeli(TabelaEdytora::Zrodla, e_, this);
    ZrodlaGrid = new WidokTabeli(modelZrodel, zr);
    ZrodlaGrid->setObjectName(TabelaEdytora::Zrodla.kontrolka);
    ZrodlaGrid->setToolTip("Tabela opisu źródeł");
    zu->addWidget(ZrodlaGrid, 1);
    auto* zp = new QVBoxLayout;
    BuNowyZr = new QPushButton("na &koniec", zr);
    BuNowyZr->setObjectName("BuNowyZr");
    BuWstawZr = new QPushButton("&między", zr);
    BuWstawZr->setObjectName("BuWstawZr");
    SpeedButton3 = new QPushButton("Kasuj  ", zr);
    SpeedButton3->setObjectName("SpeedButton3");
    zp->addWidget(etykieta("Nowy wiersz:", zr));
    zp->addWidget(BuNowyZr);
    zp->addWidget(BuWstawZr);
    zp->addSpacing(12);
    zp->addWidget(SpeedButton3);
    zp->addStretch(1);
    zp->addWidget(etykieta("źródło = stacja gazowa zasilająca sieć.", zr));
    zu->addLayout(zp);
    u->addWidget(zr, 1);
    przyciskiWierszy(TabelaEdytora::Zrodla, BuNowyZr, BuWstawZr, SpeedButton3);
    podlaczTabele(TabelaEdytora::Zrodla, ZrodlaGrid);

    StaZrodla = new QStatusBar(w);
    StaZrodla->setObjectName("StaZrodla");
    StaZrodla->setSizeGripEnabled(false);
    u->addWidget(StaZrodla);
}

void StronaObiektu::pokaz() {
    const BiezacaKomorka& b = TabelaEdytora::Zrodla.komorka(e_);
    ZrodlaGrid->odswiez(b.kolumna, b.wiersz);

    const PolaObiektu& p = e_.pola;
    auto tekst = [](QLineEdit* ed, const std::string& t) {
        const QString n = QString::fromStdString(t);
        if (ed->text() != n) ed->setText(n);
    };
    tekst(EdTytu, p.EdTytu);
    tekst(EdPminDop, p.EdPminDop);
    tekst(EdT, p.EdT);
    tekst(EddGazu, p.EddGazu);
    tekst(EdHs, p.EdHs);
    tekst(EdChro, p.EdChro);
    tekst(Edlz, p.Edlz);
    for (int i = 0; i < 4; ++i) {
        tekst(EdQ1W[i], p.EdQ1W[i]);
        EdQ1W[i]->setEnabled(p.EdQ1Wwlaczone);
    }
    if (CBjed1->currentIndex() != p.CBjed1) CBjed1->setCurrentIndex(p.CBjed1);
    if (CBKomuna->currentIndex() != p.CBKomuna) CBKomuna->setCurrentIndex(p.CBKomuna);
    if (CBUrban->currentIndex() != p.CBUrban) CBUrban->setCurrentIndex(p.CBUrban);
    Lajed1->setText(q(p.Lajed1));
}

void StronaObiektu::pokazStatus() {
    if (StaZrodla->currentMessage() != q(e_.okno.StaZrodla))
        StaZrodla->showMessage(q(e_.okno.StaZrodla));
}

void StronaObiektu::fokusZmieniony(QWidget* stary, QWidget* nowy) {
    if (ZrodlaGrid->isAncestorOf(stary) || stary == ZrodlaGrid) {
        if (nowy && (nowy == ZrodlaGrid || ZrodlaGrid->isAncestorOf(nowy))) return;
        if (QApplication::activeModalWidget()) return;
        wykonaj([&] { zrodlaTracaFokus(e_); });
    }
}

bool StronaObiektu::eventFilter(QObject* o, QEvent* ev) {
    // Moving over the sources group (outside its table) clears the hint.
    const bool mysz = ev->type() == QEvent::Enter || ev->type() == QEvent::MouseMove;
    if (mysz && o == ZrodlaGrid->parentWidget()) {
        myszNadTabelaZrodel(e_, -1);
        pokazStatusOkna();
    }
    return StronaEdytora::eventFilter(o, ev);
}

}  // namespace kelmor
