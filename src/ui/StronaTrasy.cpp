#include "ui/StronaTrasy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/MojaTrasa.h"
#include "graphics/NapisyQt.h"

namespace kelmor {

StronaTrasy::StronaTrasy(const OknoStrony& okno, QWidget* rodzic)
    : StronaEdytora(okno, "Trasa", rodzic) {
    auto* u = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    auto* panel = new QWidget(this);
    panel->setObjectName("PanelWezla");
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(0xc0, 0x20, 0x20));
    pal.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(pal);
    auto* pu = new QHBoxLayout(panel);
    auto* la = new QLabel("Węzeł:", panel);
    EdTempWez = new QLineEdit(panel);
    EdTempWez->setObjectName("EdTempWez");
    EdTempWez->setToolTip("Tu wpisz nazwę węzła");
    EdTempWez->setMaximumWidth(180);
    pu->addWidget(la);
    pu->addWidget(EdTempWez);
    MojaTrasaArrow = new QToolButton(this);
    MojaTrasaArrow->setObjectName("MojaTrasaArrow");
    MojaTrasaArrow->setArrowType(Qt::DownArrow);
    MojaTrasaArrow->setToolTip("Dołącz węzeł do trasy");
    MojaTrasaArrow->setMinimumSize(32, 32);
    BuTrasa1 = new QPushButton("Kasuj ostatni węzeł", this);
    BuTrasa1->setObjectName("BuTrasa1");
    BuTrasa2 = new QPushButton("Kasuj całą trasę", this);
    BuTrasa2->setObjectName("BuTrasa2");
    gora->addWidget(panel);
    gora->addWidget(MojaTrasaArrow);
    gora->addStretch(1);
    gora->addWidget(BuTrasa1);
    gora->addWidget(BuTrasa2);
    u->addLayout(gora);
    LBMojaTrasa = new QListWidget(this);
    LBMojaTrasa->setObjectName("LBMojaTrasa");
    LBMojaTrasa->setToolTip("Opis \"mojej trasy\". Szczegóły w przewodniku.");
    LBMojaTrasa->setFlow(QListView::TopToBottom);
    LBMojaTrasa->setWrapping(true);
    LBMojaTrasa->setResizeMode(QListView::Adjust);
    LBMojaTrasa->setUniformItemSizes(true);
    u->addWidget(LBMojaTrasa, 1);

    connect(EdTempWez, &QLineEdit::textEdited, this,
            [this](const QString& t) { wykonaj([&] { zmienWezelTrasy(e_, t.toStdString()); }); });
    connect(EdTempWez, &QLineEdit::returnPressed, this,
            [this] { wykonaj([&] { dodajWezelDoTrasy(e_); }); });
    connect(MojaTrasaArrow, &QToolButton::clicked, this, [this] {
        wykonaj([&] {
            dodajWezelDoTrasy(e_);
            e_.okno.fokus = "EdTempWez";
        });
    });
    connect(BuTrasa1, &QPushButton::clicked, this,
            [this] { wykonaj([&] { usunOstatniWezelTrasy(e_); }); });
    connect(BuTrasa2, &QPushButton::clicked, this, [this] { wykonaj([&] { kasujTrase(e_); }); });
}

void StronaTrasy::pokaz() {
    std::vector<std::string> trasa;
    for (const auto& t : e_.ob.trasa) trasa.push_back(t.wezel);
    bool inna = LBMojaTrasa->count() != static_cast<int>(trasa.size());
    for (int i = 0; !inna && i < LBMojaTrasa->count(); ++i)
        inna = LBMojaTrasa->item(i)->text() != q(trasa[i]);
    if (inna) {
        LBMojaTrasa->clear();
        for (const auto& t : trasa) LBMojaTrasa->addItem(q(t));
    }
    if (EdTempWez->text() != q(e_.EdTempWez)) EdTempWez->setText(q(e_.EdTempWez));
    ulozTrase();
}

void StronaTrasy::ulozTrase() {
    const int szer = std::max(40, (LBMojaTrasa->viewport()->width() - 2) / 10);
    const QSize siatka(szer, LBMojaTrasa->fontMetrics().height() + 6);
    if (LBMojaTrasa->gridSize() != siatka) LBMojaTrasa->setGridSize(siatka);
}

}  // namespace kelmor
