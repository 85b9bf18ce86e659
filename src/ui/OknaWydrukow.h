#pragma once
// The print commands of the calculation tab: "Roboczy wydruk danych..." and
// "Wydruk tabeli wyników..." with its dialog "Co drukować?" (the report and
// its options, the results XML, the PROFIL and GDO exports, the pipe
// summary). Every printout goes through the system print dialog, then a
// preview that prints.
#include <QDialog>
#include <functional>

#include "app/Edytor.h"
#include "printing/Wydruki.h"

class QCheckBox;
class QPrinter;
class QPrintPreviewWidget;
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

// The preview after the print dialog: the pages as they will come out and
// "Drukuj", which prints them to the printer (or PDF file) the dialog chose.
class PodgladWydruku : public QDialog {
  public:
    PodgladWydruku(QPrinter& drukarka, std::function<void(QPrinter&)> drukuj, QWidget* rodzic);
    QPrintPreviewWidget* podglad = nullptr;
    QPushButton *BuDrukuj = nullptr, *BuAnuluj = nullptr;
};

// A PDF file chosen in the print dialog gets the network's title as its
// document title (a printer keeps the job title).
void ustawTytulDokumentu(QPrinter& drukarka, const std::string& tytulSieci);

// Shows the print dialog (printing to a PDF file allowed), then the preview
// (`PodgladWydruku`), whose "Drukuj" prints with `drukuj`. Nothing happens
// when either is cancelled.
void drukujZDialogiem(QWidget* rodzic, const QString& tytulZadania, const std::string& tytulSieci,
                      const std::function<void(QPrinter&)>& drukuj,
                      QPageLayout::Orientation orientacja = QPageLayout::Portrait);

// Wires the two print buttons of the calculation tab; `poPoleceniu` shows
// the editor state again after a command that changed it.
void podlaczWydruki(Edytor& e, QWidget* okno, QPushButton* BuDrukDane, QPushButton* BuDruWyni,
                    std::function<void()> poPoleceniu);

}  // namespace kelmor
