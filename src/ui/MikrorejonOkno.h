#pragma once
// The window "Obliczanie poborów odcinkowych dla mikrorejonu".
#include <QDialog>

#include "app/Mikrorejon.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelmor {

class TFMikrorejon : public QDialog {
    Q_OBJECT
  public:
    TFMikrorejon(Edytor& e, QWidget* rodzic = nullptr);
    Mikrorejon& stan() { return stan_; }
    // Shows the remembered total; called before the window shows.
    void przygotuj();

    QLineEdit* Edit1 = nullptr;
    QPushButton *BuOblicz = nullptr, *BuAnuluj = nullptr;
    QPlainTextEdit* Objasnienie = nullptr;

  signals:
    void pomoc(int temat);

  private:
    Edytor& e_;
    Mikrorejon stan_;
};

}  // namespace kelmor
