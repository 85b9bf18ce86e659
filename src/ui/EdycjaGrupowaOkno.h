#pragma once
// The non-modal window "Edycja grupy odcinków". It reads its controls into
// the group edit state, runs the change and lists the changed numbers.
#include <QDialog>

#include "app/EdycjaGrupowa.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kelmor {

class TEdycjaGrupy : public QDialog {
    Q_OBJECT
  public:
    TEdycjaGrupy(Edytor& e, QWidget* rodzic = nullptr);
    EdycjaGrupowa& stan() { return stan_; }
    // Shows the state in the controls (after tests or the screenshots set it).
    void pokazStan();

    QRadioButton *RBWszystkie = nullptr, *RBZakresy = nullptr;
    QLineEdit* EdZakresy = nullptr;
    QCheckBox *CBUsun = nullptr, *CBWycofaj = nullptr, *CBDn = nullptr, *CBChr = nullptr,
              *CBOpory = nullptr;
    QLineEdit *EdDn = nullptr, *Edchr = nullptr, *EdNumer = nullptr;
    QPushButton *BuWprowadz = nullptr, *BuWyjscie = nullptr;
    QListWidget* LBZmienione = nullptr;

  signals:
    // The document changed: the main window shows it again.
    void zmieniono();
    void pomoc(int temat);

  protected:
    bool eventFilter(QObject* o, QEvent* ev) override;

  private:
    void wprowadz();
    // The list of changed numbers holds five of them a line.
    void ulozListe();
    Edytor& e_;
    EdycjaGrupowa stan_;
};

}  // namespace kelmor
