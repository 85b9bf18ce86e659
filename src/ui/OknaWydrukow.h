#pragma once
// The print commands of the calculation tab: "Roboczy wydruk danych..." and
// "Wydruk tabeli wyników..." with its dialog "Co drukować?" (the report and
// its options, the results XML, the PROFIL and GDO exports, the pipe
// summary). Every printout goes through the system print dialog, with a
// preview before it.
#include <QDialog>
#include <functional>

#include "app/Edytor.h"
#include "printing/Wydruki.h"

class QCheckBox;
class QPrinter;
class QPushButton;

namespace kelmor {

class TFcodruko : public QDialog {
  public:
    TFcodruko(Edytor& e, std::function<void()> poPoleceniu, QWidget* rodzic);

    QCheckBox *CheckLegenda = nullptr, *CheckOporyM = nullptr, *CheckPrzylacza = nullptr;
    QPushButton *BuDruTab = nullptr, *BuWynikiXML = nullptr, *BuExpoPROFIL = nullptr,
                *buEksportdoGDO = nullptr, *BuZestawRur = nullptr, *BuWroc = nullptr;

    OpcjeRaportu opcje() const;

  private:
    Edytor& e_;
    std::function<void()> poPoleceniu_;
};

// Shows the print dialog (printing to a PDF file allowed) and a preview,
// then prints with `drukuj`. Nothing happens when the dialog is cancelled.
void drukujZDialogiem(QWidget* rodzic, const QString& tytulZadania,
                      const std::function<void(QPrinter&)>& drukuj,
                      QPageLayout::Orientation orientacja = QPageLayout::Portrait);

// Wires the two print buttons of the calculation tab; `poPoleceniu` shows
// the editor state again after a command that changed it.
void podlaczWydruki(Edytor& e, QWidget* okno, QPushButton* BuDrukDane, QPushButton* BuDruWyni,
                    std::function<void()> poPoleceniu);

}  // namespace kelmor
