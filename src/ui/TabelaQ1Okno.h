#pragma once
// The window "Zużycie gazu GZ-50 przez jednego odbiorcę w zależności od typu
// zabudowy": a static reference table of unit demands.
#include <QDialog>

class QPushButton;
class QTableWidget;

namespace kelmor {

class TJakieQ1 : public QDialog {
    Q_OBJECT
  public:
    explicit TJakieQ1(QWidget* rodzic = nullptr);
    QTableWidget* Tabela = nullptr;
    QPushButton* BuOK = nullptr;

  signals:
    void pomoc(int temat);
};

}  // namespace kelmor
