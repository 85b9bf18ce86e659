#pragma once
// The tab "Strona tytułowa": the program name over a sketch of a network,
// the guide switch and "Koniec pracy".
#include "ui/StronaEdytora.h"

class QPushButton;
class QToolButton;

namespace kelmor {

class StronaTytulowa : public StronaEdytora {
  public:
    StronaTytulowa(const OknoStrony& okno, QWidget* rodzic);
    void pokaz() override;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QToolButton* SBuPrzewo = nullptr;
    QPushButton* BuKoniec = nullptr;
};

}  // namespace kelmor
