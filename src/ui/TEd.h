#pragma once
// The main window: the main menu, the tab control with its seven tabs (one
// class each, ui/Strona*.h), the information panel and its timer. Every
// event goes to the editor behaviour (src/app); then the window shows the
// editor's state again (odswiez), each tab its own part.
#include <QMainWindow>
#include <functional>
#include <string>

#include "app/Edytor.h"
#include "app/SzukajWezla.h"
#include "ui/StronaEdytora.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace kelmor {

class OknoPomocy;
class StronaTytulowa;
class StronaKatalogu;
class StronaObiektu;
class StronaSieci;
class StronaTrasy;
class StronaObliczen;
class StronaWzorow;
class OknoOProgramie;
class Podedytory;
// ---- Tools of the network table (begin)
class TEdycjaGrupy;
class TFSzukajwezel;
class TFMikrorejon;
class TCochowac;
class TUstawTrybLiczL;
class TJakieQ1;
// ---- Tools of the network table (end)

class TEd : public QMainWindow {
    Q_OBJECT
  public:
    explicit TEd(Edytor& e, QWidget* rodzic = nullptr);
    ~TEd() override;

    Edytor& edytor() { return e_; }
    // Shows the editor's state: caption, tab, menus, tables, fields, lists,
    // buttons, focus, help topics asked for and the information panel.
    void odswiez();

    OknoPomocy* pomoc() const { return pomoc_; }
    Podedytory* podedytory() const { return podedytory_; }
    void ustawOknoOProgramie(OknoOProgramie* o) { oProgramie_ = o; }

    // Shows or hides the "Proszę czekać" panel with the wait cursor, for the
    // long steps of the preparation and the calculation.
    std::function<void(bool, const std::string&)> panelTrwa();

    // The tabs that other windows attach to.
    StronaSieci& stronaSieci() const { return *TOS; }
    StronaObliczen& stronaObliczen() const { return *Obliczenia; }

    // Switches to tab `z` as a click on its tab does.
    void wybierzZakladke(Zakladka z);

    // ---- Tools of the network table (begin)
    // The commands behind the menu items and the tool button.
    void pokazEdycjeGrupy();
    void szukajWezlaMenu(KolumnaSzukania k);
    void trybDlugosciMenu();
    void mikrorejonMenu();
    void ukrywanieKolumnMenu();
    void tabelaQ1();
    // Saves a picture of each tool window into `folder`.
    void zapiszZrzutyNarzedzi(const QString& folder);
    // ---- Tools of the network table (end)

  protected:
    void closeEvent(QCloseEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;

  private:
    void budujMenu();
    void budujPanelInformacji();
    // What the tabs need from the window.
    OknoStrony oknoStrony();
    // The table tabs' links to the other windows of the network table.
    void podlaczTabele();

    // Runs one editor command and shows the state afterwards.
    void wykonaj(const std::function<void()>& polecenie);
    void zmianaZakladki(int indeks);
    void pokazStatus();
    void pokazInformacje(const QString& tekst);
    void ukryjInformacje();
    void ustawFokus();
    void oblicz();
    void odczytPliku(int rodzaj);
    void zapisPliku(int rodzaj);
    void fokusZmieniony(QWidget* stary, QWidget* nowy);
    // ---- Tools of the network table (begin)
    void budujNarzedzia();
    void pokazNarzedzia();
    // ---- Tools of the network table (end)

    Edytor& e_;
    // The frame; each control has an object name (tests find them by it).
    QTabWidget* Strony = nullptr;
    QMenu *menuPlik = nullptr, *menuEdycja = nullptr, *menuSzukaj = nullptr,
          *menuNarzedzia = nullptr, *menuOpcje = nullptr, *menuPomoc = nullptr;
    QAction *actOdczytKatalogu = nullptr, *actOdczytDanych = nullptr, *actOdczytXml = nullptr,
            *actImportNowe = nullptr, *actImportZmiany = nullptr, *actZapisKatalogu = nullptr,
            *actZapisDanych = nullptr, *actZapisXml = nullptr, *actKoniec = nullptr,
            *actSpisTresci = nullptr, *actAutor = nullptr;

    // The information panel (at the foot of "Moja trasa", shown on top of
    // the active window) and its timer.
    QLabel* PanelInformacji = nullptr;
    QTimer* Timerhint = nullptr;

    // ---- Tools of the network table (begin)
    // Menus "Edycja", "Szukaj", "Narzędzia", "Opcje" and the tool button
    // "Q1=?"; the windows are created once and kept.
    QAction *actEdycjaGrupy = nullptr, *actSzukajKoncowy = nullptr, *actSzukajPoczatkowy = nullptr,
            *actDlugoscOdcinka = nullptr, *actMikrorejon = nullptr, *actUkrywanieKolumn = nullptr;
    TEdycjaGrupy* EdycjaGrupy = nullptr;
    TFSzukajwezel* FSzukajwezel = nullptr;
    TFMikrorejon* FMikrorejon = nullptr;
    TCochowac* Cochowac = nullptr;
    TUstawTrybLiczL* UstawTrybLiczL = nullptr;
    TJakieQ1* JakieQ1 = nullptr;
    // ---- Tools of the network table (end)

    StronaTytulowa* Ogolne = nullptr;
    StronaKatalogu* KatRur = nullptr;
    StronaObiektu* Cisn = nullptr;
    StronaSieci* TOS = nullptr;
    StronaTrasy* Trasa = nullptr;
    StronaObliczen* Obliczenia = nullptr;
    StronaWzorow* Wzory = nullptr;
    OknoPomocy* pomoc_ = nullptr;
    OknoOProgramie* oProgramie_ = nullptr;
    Podedytory* podedytory_ = nullptr;
    int synchronizacja_ = 0;
    bool zajety_ = false;
    int widzianaInformacja_ = 0;
    QWidget* rodzicInformacji_ = nullptr;
    // The editor's steps as they were before the window wrapped them.
    std::function<void(Edytor&)> przygotowanieBezOkna_, analizaBezOkna_;
};

}  // namespace kelmor
