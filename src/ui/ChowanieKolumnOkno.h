#pragma once
// The window "Ukrywanie zbędnych kolumn w tabeli opisu sieci": nine check
// boxes of the column-use options, "OK" and "Anuluj".
#include <QDialog>
#include <array>

#include "app/ChowanieKolumn.h"

class QCheckBox;
class QPushButton;

namespace kelmor {

class TCochowac : public QDialog {
    Q_OBJECT
  public:
    TCochowac(Edytor& e, QWidget* rodzic = nullptr);
    // The boxes show the current options; called before the window shows.
    void przygotuj();
    OpcjeKolumn zaznaczone() const;

    std::array<QCheckBox*, 9> pola{};
    QPushButton *BuOK = nullptr, *BuAnuluj = nullptr;

  signals:
    // The options changed (the window may stay open): the table follows.
    void zmieniono();
    void pomoc(int temat);

  private:
    Edytor& e_;
};

}  // namespace kelmor
