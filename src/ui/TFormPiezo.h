#pragma once
// The window of pressure lines along routes: the list of routes with a
// toggling multi-selection and the profile of the current route.
#include <QDialog>
#include <vector>

#include "app/Edytor.h"
#include "graphics/Trasy.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace kelmor {

class OknoPomocy;

class TFormPiezo : public QDialog {
    Q_OBJECT
  public:
    TFormPiezo(Edytor& e, OknoPomocy* pomoc, QWidget* rodzic = nullptr);

    // FormShow: builds the route list from the calculated model.
    void przygotuj();
    // Draws the current route into a painter area (the chart's paint).
    void rysujWykres(QPainter& p, const QRect& obszar);

    int BiezacaTrasa = 0;  // kept between openings
    const std::vector<Ttrasa>& trasy() const { return trasy_; }
    int liczbaZaznaczonych() const;

    QListWidget* ListBoxTras = nullptr;
    QWidget* PaintBox1 = nullptr;  // the chart
    QPushButton *BuNast = nullptr, *BuPopTra = nullptr, *BuNastZaz = nullptr, *BuPopZaz = nullptr,
                *Button1BuZazWszy = nullptr, *BuCofZaz = nullptr, *BuObja = nullptr,
                *BuWyj = nullptr;
    QLabel *LaLiczba = nullptr, *LaLi2 = nullptr, *Laile = nullptr;
    QSpinBox* UpDown1 = nullptr;

    void nastepna();
    void poprzednia();
    void nastepnaZaznaczona(int kierunek);  // +1 next, -1 previous

  protected:
    void showEvent(QShowEvent* ev) override;

  private:
    void policz();
    void pokazKomunikaty();

    Edytor& e_;
    OknoPomocy* pomoc_;
    std::vector<Ttrasa> trasy_;
    WykresTras wykres_;
    KanalOdlozony komunikaty_;
    int zgloszona_ = -1;  // route whose messages were shown
};

}  // namespace kelmor
