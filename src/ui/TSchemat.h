#pragma once
// The schematic window "Schemat sieci": the plan of the network in black and
// white or coloured by classes of pressures, velocities or flows, with
// zooming by a dragged rectangle and enlargement x2/x3.
#include <QDialog>
#include <QImage>
#include <array>
#include <optional>

#include "app/Edytor.h"
#include "graphics/Schemat.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRubberBand;
class QScrollArea;
class QSpinBox;
class QTimer;
class QWidget;

namespace kelmor {

class OknoPomocy;
class ObrazSchematu;

class TSchemat : public QDialog {
    Q_OBJECT
  public:
    TSchemat(Edytor& e, OknoPomocy* pomoc, QWidget* rodzic = nullptr);

    // Opens the window: results mode (`rozklady`) or black and white.
    void otworz(bool rozklady);
    // Draws again into the image (the repaint of the window).
    void rysuj();
    // Zoom to a rectangle of image pixels (as the mouse selects it).
    void powieksz(const QRect& piksele);

    bool TrybRozkladow = false;
    int WybranyRozklad = 1;  // 1 pressures, 2 velocities, 3 flows
    OknoSchematu okno;       // the part of the plan drawn
    ProgiKlas progi;         // thresholds in use (editable)
    const QImage& obraz() const { return obraz_; }
    const GeometriaSchematu& geometria() const { return geometria_; }

    QScrollArea* ScrollBox1 = nullptr;
    QWidget* Image1 = nullptr;  // the drawing (mouse events zoom)
    QWidget* Panel2 = nullptr;
    QPushButton *BuCi = nullptr, *BuW = nullptr, *BuG = nullptr;
    QCheckBox *CheckOpiszWe = nullptr, *CheckOpiszOdc = nullptr, *CheckTylkoNr = nullptr;
    QLabel* LaSkala = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QPushButton* BuPrzyw = nullptr;
    QWidget* Panel3 = nullptr;
    std::array<QFrame*, 5> Shape{};
    std::array<QLineEdit*, 4> Edit{};  // Edit1..Edit4 = T4..T1
    QLabel* LaJedn = nullptr;
    QPushButton *BuPrzery = nullptr, *BuObjaSchem = nullptr, *BuWyjs = nullptr;

  protected:
    void resizeEvent(QResizeEvent* ev) override;

  private:
    void pokaz();  // FormShow
    void wybierzRozklad(int r);
    bool zastosuj();
    void odswiezProgi();

    Edytor& e_;
    OknoPomocy* pomoc_;
    QButtonGroup* rozklady_ = nullptr;
    QTimer* opoznienie_ = nullptr;
    ObrazSchematu* rysunek_ = nullptr;
    QImage obraz_;
    GeometriaSchematu geometria_;
    int widok_ = 0;     // view in use (0 before the first showing)
    int skalaRys_ = 1;  // factor last drawn
    std::optional<ZakresXY> zakresWidziany_;
    std::optional<ProgiKlas> progiObliczen_;

    friend class ObrazSchematu;
};

}  // namespace kelmor
