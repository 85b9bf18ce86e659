#pragma once
// The tab "Obliczenia": the counts of the network, the method choice, the
// calculation button, the analysis list, the report with the results list
// and the buttons of the result windows; the busy panel covers it during
// the long steps.
#include "ui/StronaEdytora.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kelmor {

class StronaObliczen : public StronaEdytora {
  public:
    // `oblicz` runs the calculation behind the busy panel.
    StronaObliczen(const OknoStrony& okno, const std::function<void()>& oblicz, QWidget* rodzic);
    void pokaz() override;
    // The busy panel over the whole tab.
    void pokazPanelTrwa(bool widoczny, const QString& tekst);
    void ulozPanelTrwa();

    // The buttons that open the result windows.
    QPushButton* przyciskSchematu() const { return BuSchemat; }
    QPushButton* przyciskRozkladow() const { return BuRozklad; }
    QPushButton* przyciskLiniiCisnien() const { return BuLiCi; }
    // The buttons of the printouts.
    QPushButton* przyciskDrukuDanych() const { return BuDrukDane; }
    QPushButton* przyciskDrukuWynikow() const { return BuDruWyni; }

  private:
    void pokazListy();
    void pokazMetode();

    QTableWidget* GridOsie = nullptr;
    QListWidget* ListBoxAnalizaDanych = nullptr;
    QPushButton *BuSchemat = nullptr, *BuDrukDane = nullptr, *BuOblicz = nullptr;
    QLabel *Lawybor1 = nullptr, *LaJakiWzor = nullptr, *Lamnoznik = nullptr;
    QComboBox* CBstrata = nullptr;
    QToolButton *BBhelp300 = nullptr, *BBhelp310 = nullptr;
    QLineEdit* Edmnoznik = nullptr;
    QGroupBox* Raport = nullptr;
    QLabel *LaRaport1 = nullptr, *LaRaport2 = nullptr;
    QListWidget* ListBoxWyni = nullptr;
    QPushButton *BuRozklad = nullptr, *BuLiCi = nullptr, *BuDruWyni = nullptr, *BuKoniec2 = nullptr;
    QLabel* PanelTrwa = nullptr;
};

}  // namespace kelmor
