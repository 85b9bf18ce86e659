#pragma once
// The common ground of the main window's tabs. Each tab lays out its own
// controls, forwards their events to the editor behaviour (src/app) through
// the window and shows its part of the editor's state (pokaz).
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "app/Edytor.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace kelmor {

class WidokTabeli;

// What a tab needs from the window that holds it.
struct OknoStrony {
    Edytor& e;
    // Runs one editor command, then shows the editor's state in the window.
    std::function<void(const std::function<void()>&)> wykonaj;
    // Shows the hints of the status bars again (the mouse moved).
    std::function<void()> pokazStatus;
    // True while the window shows the editor's state; the change handlers
    // of the controls stay quiet then.
    std::function<bool()> synchronizacja;
};

class StronaEdytora : public QWidget {
  public:
    StronaEdytora(const OknoStrony& okno, const char* nazwa, QWidget* rodzic);

    // Shows the editor's state in the controls of the tab.
    virtual void pokaz() {}

  protected:
    void wykonaj(const std::function<void()>& polecenie) const { okno_.wykonaj(polecenie); }
    bool synchronizacja() const { return okno_.synchronizacja(); }
    void pokazStatusOkna() const { okno_.pokazStatus(); }
    // The wiring of a table widget to its commands, the same for the three.
    void podlaczTabele(const TabelaEdytora& t, WidokTabeli* v);
    void przyciskiWierszy(const TabelaEdytora& t, QPushButton* naKoniec, QPushButton* miedzy,
                          QPushButton* kasuj);

    Edytor& e_;

  private:
    OknoStrony okno_;
};

// Small helpers shared by the tabs.
QToolButton* przyciskPomocy(QWidget* rodzic, const char* nazwa);
QLabel* etykieta(const QString& tekst, QWidget* rodzic);

}  // namespace kelmor
