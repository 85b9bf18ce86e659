#include "ui/StronaObliczen.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/EdycjaObiektu.h"
#include "app/OknoGlowne.h"
#include "engine/Model.h"
#include "graphics/NapisyQt.h"
#include "model/Parametry.h"

namespace kelmor {

StronaObliczen::StronaObliczen(const OknoStrony& okno, const std::function<void()>& oblicz,
                               QWidget* rodzic)
    : StronaEdytora(okno, "Obliczenia", rodzic) {
    QWidget* w = this;
    auto* u = new QHBoxLayout(w);
    auto* lewa = new QVBoxLayout;

    GridOsie = new QTableWidget(3, 6, w);
    GridOsie->setObjectName("GridOsie");
    GridOsie->setToolTip("Taką sieć widzi program");
    GridOsie->horizontalHeader()->hide();
    GridOsie->verticalHeader()->hide();
    GridOsie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridOsie->setSelectionMode(QAbstractItemView::NoSelection);
    GridOsie->setFocusPolicy(Qt::NoFocus);
    GridOsie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridOsie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const char* r1[] = {"źródeł", "odcinków", "węzłów", "oczek", "poborów", "długości"};
    for (int k = 0; k < 6; ++k) {
        auto* a = new QTableWidgetItem(k < 4 ? "Liczba" : "Suma");
        auto* b = new QTableWidgetItem(r1[k]);
        for (auto* it : {a, b}) it->setBackground(palette().button());
        GridOsie->setItem(0, k, a);
        GridOsie->setItem(1, k, b);
        GridOsie->setItem(2, k, new QTableWidgetItem);
    }
    const int wys = fontMetrics().height() + 6;
    for (int k = 0; k < 6; ++k)
        GridOsie->setColumnWidth(
            k, std::max(k >= 4 ? 80 : 64, fontMetrics().horizontalAdvance(r1[k]) + 14));
    for (int r = 0; r < 3; ++r) GridOsie->setRowHeight(r, r == 2 ? std::max(22, wys) : wys);
    int szer = 2, wysT = 2;
    for (int k = 0; k < 6; ++k) szer += GridOsie->columnWidth(k);
    for (int r = 0; r < 3; ++r) wysT += GridOsie->rowHeight(r);
    GridOsie->setFixedSize(szer, wysT);
    lewa->addWidget(GridOsie);

    ListBoxAnalizaDanych = new QListWidget(w);
    ListBoxAnalizaDanych->setObjectName("ListBoxAnalizaDanych");
    ListBoxAnalizaDanych->hide();

    auto* przyciski = new QHBoxLayout;
    BuSchemat = new QPushButton("Schemat sieci", w);
    BuSchemat->setObjectName("BuSchemat");
    BuSchemat->setToolTip("Schemat w wersji czarno-białej");
    BuDrukDane = new QPushButton("Roboczy wydruk danych...", w);
    BuDrukDane->setObjectName("BuDrukDane");
    BuDrukDane->setToolTip("Drukuje dane");
    przyciski->addWidget(BuSchemat);
    przyciski->addWidget(BuDrukDane);
    przyciski->addStretch(1);
    lewa->addLayout(przyciski);

    auto* metoda = new QGridLayout;
    Lawybor1 = new QLabel("Wybór metody obliczania straty ciśnienia w odcinku", w);
    Lawybor1->setObjectName("Lawybor1");
    CBstrata = new QComboBox(w);
    CBstrata->setObjectName("CBstrata");
    for (const char* m : kMetodyStraty) CBstrata->addItem(q(m));
    BBhelp300 = przyciskPomocy(w, "BBhelp300");
    LaJakiWzor = new QLabel(w);
    LaJakiWzor->setObjectName("LaJakiWzor");
    LaJakiWzor->setStyleSheet("color: red;");
    // The formula entries are laid out for a fixed-width font.
    LaJakiWzor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    LaJakiWzor->hide();
    metoda->addWidget(Lawybor1, 0, 0, 1, 2);
    metoda->addWidget(CBstrata, 1, 0);
    metoda->addWidget(BBhelp300, 1, 1);
    metoda->addWidget(LaJakiWzor, 2, 0, 1, 2);
    Lamnoznik = new QLabel("Mnożnik poborów jawnych", w);
    Lamnoznik->setObjectName("Lamnoznik");
    Edmnoznik = new QLineEdit(w);
    Edmnoznik->setObjectName("Edmnoznik");
    Edmnoznik->setMaximumWidth(90);
    BBhelp310 = przyciskPomocy(w, "BBhelp310");
    auto* mn = new QHBoxLayout;
    mn->addWidget(Lamnoznik);
    mn->addWidget(Edmnoznik);
    mn->addWidget(BBhelp310);
    mn->addStretch(1);
    metoda->addLayout(mn, 3, 0, 1, 2);
    metoda->setColumnStretch(0, 1);
    lewa->addLayout(metoda);

    BuOblicz = new QPushButton("Wykonaj obliczenia", w);
    BuOblicz->setObjectName("BuOblicz");
    BuOblicz->setToolTip("Dobór średnic i obliczenia symulacyjne");
    BuOblicz->setMinimumHeight(36);
    QFont fb = BuOblicz->font();
    fb.setBold(true);
    BuOblicz->setFont(fb);
    lewa->addWidget(BuOblicz);
    lewa->addWidget(ListBoxAnalizaDanych, 10);
    lewa->addStretch(1);
    u->addLayout(lewa, 2);

    Raport = new QGroupBox("Raport z przebiegu obliczeń i wyniki", w);
    Raport->setObjectName("Raport");
    auto* ru = new QVBoxLayout(Raport);
    LaRaport1 = new QLabel(Raport);
    LaRaport1->setObjectName("LaRaport1");
    LaRaport2 = new QLabel(Raport);
    LaRaport2->setObjectName("LaRaport2");
    for (auto* l : {LaRaport1, LaRaport2}) {
        l->setWordWrap(true);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    ListBoxWyni = new QListWidget(Raport);
    ListBoxWyni->setObjectName("ListBoxWyni");
    ListBoxWyni->hide();
    ru->addWidget(LaRaport1);
    ru->addWidget(LaRaport2);
    ru->addWidget(ListBoxWyni, 10);
    ru->addStretch(1);
    BuRozklad = new QPushButton("Rozkłady na schemacie", Raport);
    BuRozklad->setObjectName("BuRozklad");
    BuLiCi = new QPushButton("Rzędne linii ciśnień", Raport);
    BuLiCi->setObjectName("BuLiCi");
    BuDruWyni = new QPushButton("Wydruk tabeli wyników...", Raport);
    BuDruWyni->setObjectName("BuDruWyni");
    BuKoniec2 = new QPushButton("Koniec pracy", Raport);
    BuKoniec2->setObjectName("BuKoniec2");
    for (auto* b : {BuRozklad, BuLiCi, BuDruWyni, BuKoniec2}) ru->addWidget(b);
    u->addWidget(Raport, 3);

    // The schematic, the pressure lines and the printouts are separate
    // windows that this build does not have.
    for (auto* b : {BuSchemat, BuDrukDane, BuRozklad, BuLiCi, BuDruWyni}) b->hide();

    PanelTrwa = new QLabel("Proszę czekać", w);
    PanelTrwa->setObjectName("PanelTrwa");
    PanelTrwa->setAlignment(Qt::AlignCenter);
    PanelTrwa->setAutoFillBackground(true);
    QFont ft = PanelTrwa->font();
    ft.setPointSize(ft.pointSize() + 4);
    ft.setBold(true);
    PanelTrwa->setFont(ft);
    PanelTrwa->hide();

    connect(BuOblicz, &QPushButton::clicked, this, oblicz);
    connect(BuKoniec2, &QPushButton::clicked, this, [this] { window()->close(); });
    connect(BBhelp300, &QToolButton::clicked, this,
            [this] { wykonaj([&] { e_.otworzPomoc(300); }); });
    connect(BBhelp310, &QToolButton::clicked, this,
            [this] { wykonaj([&] { e_.otworzPomoc(310); }); });
    connect(CBstrata, &QComboBox::activated, this, [this](int indeks) {
        wykonaj([&] { ustawMetode(e_, indeks, e_.ob.parametry.wzory.wzor); });
    });
    connect(Edmnoznik, &QLineEdit::textEdited, this, [this](const QString& t) {
        std::string wynik;
        wykonaj([&] { wynik = zmienPole(e_, PoleObiektu::Edmnoznik, s(t)); });
        if (Edmnoznik->text() != q(wynik)) {
            const int kursor = Edmnoznik->cursorPosition();
            Edmnoznik->setText(q(wynik));
            Edmnoznik->setCursorPosition(kursor);
        }
    });
}

void StronaObliczen::pokaz() {
    BuSchemat->setEnabled(e_.okno.BuSchemat);
    BuRozklad->setEnabled(e_.okno.BuRozklad);
    BuLiCi->setEnabled(e_.okno.BuLiCi);
    BuDruWyni->setEnabled(e_.okno.BuDruWyni);
    const ModelSieci* m = modelSieci(e_.ob);
    BuDrukDane->setEnabled(m && m->RoboczyWydrukDanych);
    BuOblicz->setEnabled(e_.okno.BuOblicz);
    const QString mnoznik = q(e_.pola.Edmnoznik);
    if (Edmnoznik->text() != mnoznik) Edmnoznik->setText(mnoznik);
    pokazListy();
    pokazMetode();
}

void StronaObliczen::pokazListy() {
    auto lista = [](QListWidget* l, const std::vector<std::string>& wiersze) {
        bool inna = l->count() != static_cast<int>(wiersze.size());
        for (int i = 0; !inna && i < l->count(); ++i)
            inna = l->item(i)->text() != QString::fromStdString(wiersze[i]);
        if (inna) {
            l->clear();
            for (const auto& w : wiersze) l->addItem(QString::fromStdString(w));
        }
        // The lists are hidden while they are empty.
        l->setVisible(!wiersze.empty());
    };
    lista(ListBoxAnalizaDanych, e_.ob.ListBoxAnalizaDanych);
    lista(ListBoxWyni, e_.ob.ListBoxWyni);
    LaRaport1->setText(q(e_.ob.LaRaport1));
    LaRaport2->setText(q(e_.ob.LaRaport2));

    const auto osie = wartosciGridOsie(e_);
    bool szersza = false;
    for (int k = 0; k < 6; ++k) {
        GridOsie->item(2, k)->setText(q(osie[k]));
        const int w = GridOsie->fontMetrics().horizontalAdvance(q(osie[k])) + 14;
        if (w > GridOsie->columnWidth(k)) {
            GridOsie->setColumnWidth(k, w);
            szersza = true;
        }
    }
    if (szersza) {
        int szer = 2;
        for (int k = 0; k < 6; ++k) szer += GridOsie->columnWidth(k);
        GridOsie->setFixedWidth(szer);
    }
}

void StronaObliczen::pokazMetode() {
    const int metoda = e_.ob.parametry.wzory.metoda;
    if (CBstrata->currentIndex() != metoda) CBstrata->setCurrentIndex(metoda);
    LaJakiWzor->setVisible(e_.okno.LaJakiWzorWidoczny);
    LaJakiWzor->setText(q(etykietaWzoru(e_)));
}

void StronaObliczen::pokazPanelTrwa(bool widoczny, const QString& tekst) {
    if (!widoczny) {
        PanelTrwa->hide();
        return;
    }
    PanelTrwa->setText(tekst);
    PanelTrwa->setGeometry(rect());
    PanelTrwa->raise();
    PanelTrwa->show();
    PanelTrwa->repaint();
}

void StronaObliczen::ulozPanelTrwa() {
    if (PanelTrwa->isVisible()) PanelTrwa->setGeometry(rect());
}

}  // namespace kelmor
