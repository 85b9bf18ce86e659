#pragma once
// The tab "Wzory uproszczone": the list of simplified loss formulas, shown
// while the simplified method is chosen.
#include "ui/StronaEdytora.h"

class QListWidget;

namespace kelmor {

class StronaWzorow : public StronaEdytora {
  public:
    StronaWzorow(const OknoStrony& okno, QWidget* rodzic);
    void pokaz() override;

  private:
    void wybierzWzor(int indeks);

    QListWidget* LBWzory = nullptr;
};

}  // namespace kelmor
