#pragma once
// The sub-editors of the network table: the resistance editor and its
// preview, the four connection editors, and the button BBElip1 that opens
// them from a cell of column 13, 14 or 19. Created once with the main window.
#include <QObject>
#include <QString>
#include <memory>

#include "app/Przylacza.h"

namespace kelmor {

class TEd;
class TOporyForm;
class TFpodglOpoM;
class OknoPrzylaczy;

class Podedytory : public QObject {
    Q_OBJECT
  public:
    explicit Podedytory(TEd& okno);
    ~Podedytory() override;

    // Places BBElip1 over the current cell or hides it, as the editor says.
    void pokazPrzycisk();
    // BBElip1 clicked: the sub-editor of the current cell, modal.
    void otworz();
    // Button12: the preview of the current segment's fittings.
    void podglad();

    TOporyForm* opory = nullptr;
    TFpodglOpoM* podgladOkno = nullptr;
    OknoPrzylaczy* przylacza[4] = {};
    UstawieniaPrzylaczy ustawienia;
    EdycjaPrzylaczy& edycjaPrzylaczy() { return *edycja_; }

  private:
    TEd& okno_;
    std::unique_ptr<EdycjaPrzylaczy> edycja_;
};

// Screenshot mode: pictures of every sub-editor window, opened on row 1.
void zapiszZrzutyPodedytorow(TEd& okno, const QString& folder);

}  // namespace kelmor
