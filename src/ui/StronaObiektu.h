#pragma once
// The tab "Obiekt": the fields of the object, the demand calculation group
// and the sources table.
#include "ui/StronaEdytora.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace kelmor {

class ModelTabeli;

class StronaObiektu : public StronaEdytora {
  public:
    StronaObiektu(const OknoStrony& okno, QWidget* rodzic);
    void pokaz() override;
    void pokazStatus();
    // The focus moved from `stary` to `nowy`: leaving the sources table
    // (its cell editor counts as part of it) validates it.
    void fokusZmieniony(QWidget* stary, QWidget* nowy);

  protected:
    bool eventFilter(QObject* o, QEvent* ev) override;

  private:
    QLineEdit *EdTytu = nullptr, *EdPminDop = nullptr, *EdT = nullptr, *EddGazu = nullptr,
              *EdHs = nullptr, *EdChro = nullptr, *Edlz = nullptr;
    QLineEdit* EdQ1W[4] = {};
    QComboBox *CBjed1 = nullptr, *CBKomuna = nullptr, *CBUrban = nullptr;
    QLabel* Lajed1 = nullptr;
    QToolButton* BBhelp320 = nullptr;
    ModelTabeli* modelZrodel = nullptr;
    WidokTabeli* ZrodlaGrid = nullptr;
    QPushButton *BuNowyZr = nullptr, *BuWstawZr = nullptr, *SpeedButton3 = nullptr;
    QStatusBar* StaZrodla = nullptr;
};

}  // namespace kelmor
