#pragma once
// The four connection editor windows (connections, branches, branches of
// branches, gas meters). They show the level EdycjaPrzylaczy holds and
// forward every edit and button to it.
#include <QDialog>
#include <functional>

#include "app/Przylacza.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kelmor {

class OknoPrzylaczy : public QDialog {
    Q_OBJECT
  public:
    OknoPrzylaczy(int numer, EdycjaPrzylaczy& ed, UstawieniaPrzylaczy& u, QWidget* rodzic);

    // Shows the level already opened in the editor at `pozycja` (screen),
    // modal; `bezPetli` shows it and returns at once (screenshots, tests).
    void otworz(QPoint pozycja, bool bezPetli = false);
    // Re-reads the level into the grid and the sum label.
    void przeladuj();

    OknoPrzylaczy* nastepny = nullptr;  // the window of the next level
    std::function<void(int)> pomoc;

    int numer() const { return numer_; }
    QTableWidget* siatka = nullptr;
    QToolButton *SBWstawnaK = nullptr, *SBWstawM = nullptr, *SBKasujWiersz = nullptr,
                *SBKasujWszystkie = nullptr;
    QPushButton *BuWstaw = nullptr, *Anuluj = nullptr, *BuPomoc = nullptr;
    QToolButton* BBElip = nullptr;  // BBElip2 / BBElip3, none at level 4
    QLabel *LaSuma = nullptr, *LaSum = nullptr;
    QCheckBox* CBPodpowie = nullptr;

    // "Wstaw" with the answer to the replace question given by `pytaj`
    // (the window asks with a Yes/No/Cancel box when it is not set).
    std::function<OdpowiedzWstaw(const std::string&)> pytaj;
    void wstaw();
    void anuluj();
    void otworzNastepny(bool bezPetli = false);

  protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* ev) override;

  private:
    void polecenie(const std::function<void()>& f);
    void pokazBBElip();
    int numer_;
    EdycjaPrzylaczy& ed_;
    UstawieniaPrzylaczy& u_;
    int wypelnianie_ = 0;
    int przeciagany_ = -1;  // grid row dragged by its margin
    bool zakonczony_ = true;
};

// The four windows, one instance each.
class TPrzylaczaForm1 : public OknoPrzylaczy {
    Q_OBJECT
  public:
    TPrzylaczaForm1(EdycjaPrzylaczy& ed, UstawieniaPrzylaczy& u, QWidget* r)
        : OknoPrzylaczy(1, ed, u, r) {}
};
class TPrzylaczaNastForm2 : public OknoPrzylaczy {
    Q_OBJECT
  public:
    TPrzylaczaNastForm2(EdycjaPrzylaczy& ed, UstawieniaPrzylaczy& u, QWidget* r)
        : OknoPrzylaczy(2, ed, u, r) {}
};
class TNastNastForm3 : public OknoPrzylaczy {
    Q_OBJECT
  public:
    TNastNastForm3(EdycjaPrzylaczy& ed, UstawieniaPrzylaczy& u, QWidget* r)
        : OknoPrzylaczy(3, ed, u, r) {}
};
class TLicznikiForm4 : public OknoPrzylaczy {
    Q_OBJECT
  public:
    TLicznikiForm4(EdycjaPrzylaczy& ed, UstawieniaPrzylaczy& u, QWidget* r)
        : OknoPrzylaczy(4, ed, u, r) {}
};

}  // namespace kelmor
