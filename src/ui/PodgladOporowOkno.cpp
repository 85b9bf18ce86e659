#include "ui/PodgladOporowOkno.h"

#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Edytor.h"
#include "app/PodgladOporow.h"
#include "model/Kolumny.h"
#include "model/Parametry.h"

namespace kelmor {

TFpodglOpoM::TFpodglOpoM(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint) {
    setObjectName("TFpodglOpoM");
    setWindowTitle("Podgląd oporów miejscowych");
    auto* u = new QVBoxLayout(this);
    u->setContentsMargins(0, 0, 0, 0);
    ListBoxOpoM = new QListWidget(this);
    ListBoxOpoM->setObjectName("ListBoxOpoM");
    u->addWidget(ListBoxOpoM);
    resize(560, 260);
}

bool TFpodglOpoM::wypelnij(Edytor& e) {
    const int w = e.siec.wiersz;
    auto* lista = e.ob.Grid.rekordTypu<ListaOporow>(kol::IleOpo, w);
    ListBoxOpoM->clear();
    if (!lista) return false;
    setWindowTitle(QString::fromStdString(tytulPodgladuOporow(e.ob.Grid, w)));
    const int j = std::clamp(e.ob.parametry.jednostkaP, 0, 4);
    for (const std::string& l : liniePodgladuOporow(*lista, kNazwyJednostek[j]))
        ListBoxOpoM->addItem(QString::fromStdString(l));
    return true;
}

}  // namespace kelmor
