#pragma once
// TFpodglOpoM: the read-only preview of the current segment's fittings,
// always on top, one line per present entry.
#include <QDialog>

class QListWidget;

namespace kelmor {

class Edytor;

class TFpodglOpoM : public QDialog {
    Q_OBJECT
  public:
    explicit TFpodglOpoM(QWidget* rodzic = nullptr);
    // Fills the list from column 19 of the editor's current row (which must
    // carry a list of fittings); returns false when it has none.
    bool wypelnij(Edytor& e);
    QListWidget* ListBoxOpoM = nullptr;
};

}  // namespace kelmor
