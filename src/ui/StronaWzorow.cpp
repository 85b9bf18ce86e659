#include "ui/StronaWzorow.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/OknoGlowne.h"

namespace kelmor {

StronaWzorow::StronaWzorow(const OknoStrony& okno, QWidget* rodzic)
    : StronaEdytora(okno, "Wzory", rodzic) {
    auto* u = new QVBoxLayout(this);
    auto* l1 = new QLabel(
        "Uwaga! Wzory uproszczone nie są przeznaczone do sieci z rur o różnej "
        "chropowatości,",
        this);
    auto* l2 = new QLabel(
        "ani do sieci o różnych średnicach i znacznie różniących się liczbach "
        "Reynoldsa.",
        this);
    auto* l3 = new QLabel("Zaznacz wzór, według którego ma być liczona strata ciśnienia:", this);
    for (auto* l : {l1, l2}) l->setStyleSheet("color: red; font-weight: bold;");
    u->addWidget(l1);
    u->addWidget(l2);
    u->addSpacing(8);
    u->addWidget(l3);
    LBWzory = new QListWidget(this);
    LBWzory->setObjectName("LBWzory");
    LBWzory->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (int i = 0; i < liczbaWzorow(); ++i)
        LBWzory->addItem(QString::fromStdString(tekstWzoru(i)));
    u->addWidget(LBWzory, 1);
    connect(LBWzory, &QListWidget::currentRowChanged, this, &StronaWzorow::wybierzWzor);
}

void StronaWzorow::pokaz() {
    const int wzor = e_.ob.parametry.wzory.wzor;
    if (LBWzory->currentRow() != wzor) LBWzory->setCurrentRow(wzor);
}

void StronaWzorow::wybierzWzor(int indeks) {
    if (synchronizacja() || indeks < 0) return;
    wykonaj([&] { ustawMetode(e_, e_.ob.parametry.wzory.metoda, indeks); });
}

}  // namespace kelmor
