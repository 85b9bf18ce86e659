#pragma once
// The window "Włączanie i wyłączanie trybu obliczania długości odcinka".
#include <QDialog>

#include "app/TrybDlugosci.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace kelmor {

class TUstawTrybLiczL : public QDialog {
    Q_OBJECT
  public:
    TUstawTrybLiczL(Edytor& e, QWidget* rodzic = nullptr);
    // The radio group shows the current mode; called before the window shows.
    void przygotuj();

    QRadioButton* pozycje[2] = {};
    QPushButton* BuOK = nullptr;

  signals:
    void pomoc(int temat);

  private:
    Edytor& e_;
    QButtonGroup* grupa_ = nullptr;
};

}  // namespace kelmor
