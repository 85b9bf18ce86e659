#pragma once
// The borderless window of the node search: a name field, "Szukaj" and
// "Anuluj" (Esc). It remembers the last name searched for.
#include <QDialog>

#include "app/SzukajWezla.h"

class QLineEdit;
class QPushButton;

namespace kelmor {

class TFSzukajwezel : public QDialog {
    Q_OBJECT
  public:
    TFSzukajwezel(Edytor& e, QWidget* rodzic = nullptr);
    SzukanieWezla& stan() { return stan_; }
    // Fills the field with the last name; called before the window shows.
    void przygotuj();
    // Shows the window (modal); true when "Szukaj" confirmed a name.
    bool pokaz();

    QLineEdit* EdNazwaWezla = nullptr;
    QPushButton *BuSzukaj = nullptr, *BuAnuluj = nullptr;

  signals:
    void pomoc(int temat);

  private:
    Edytor& e_;
    SzukanieWezla stan_;
    bool potwierdzone_ = false;
};

}  // namespace kelmor
