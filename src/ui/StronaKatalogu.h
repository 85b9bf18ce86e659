#pragma once
// The tab "Katalog rur": the pipe catalogue table and its row buttons.
#include "ui/StronaEdytora.h"

class QPushButton;

namespace kelmor {

class ModelTabeli;

class StronaKatalogu : public StronaEdytora {
  public:
    StronaKatalogu(const OknoStrony& okno, QWidget* rodzic);
    void pokaz() override;

  private:
    ModelTabeli* modelRur = nullptr;
    WidokTabeli* RurGrid = nullptr;
    QPushButton *BuNowyRu = nullptr, *BuWstawRu = nullptr, *BuKasujZr = nullptr;
};

}  // namespace kelmor
