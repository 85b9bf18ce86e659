#pragma once
// The tab "Moja trasa": the node field, the route list and its buttons.
// The window's information panel lives at the foot of this tab.
#include "ui/StronaEdytora.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace kelmor {

class StronaTrasy : public StronaEdytora {
  public:
    StronaTrasy(const OknoStrony& okno, QWidget* rodzic);
    void pokaz() override;
    // The route list shows its nodes in ten columns.
    void ulozTrase();

  private:
    QListWidget* LBMojaTrasa = nullptr;
    QToolButton* MojaTrasaArrow = nullptr;
    QLineEdit* EdTempWez = nullptr;
    QPushButton *BuTrasa1 = nullptr, *BuTrasa2 = nullptr;
};

}  // namespace kelmor
