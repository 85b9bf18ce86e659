#include "ui/TEd.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/EdycjaTabeli.h"
#include "app/OknoGlowne.h"
#include "app/Przygotowanie.h"
#include "graphics/NapisyQt.h"
#include "ui/OProgramie.h"
#include "ui/OknaWydrukow.h"
#include "ui/OknaWynikow.h"
#include "ui/Podedytory.h"
#include "ui/Polecenia.h"
#include "ui/Pomoc.h"
#include "ui/StronaKatalogu.h"
#include "ui/StronaObiektu.h"
#include "ui/StronaObliczen.h"
#include "ui/StronaSieci.h"
#include "ui/StronaTrasy.h"
#include "ui/StronaTytulowa.h"
#include "ui/StronaWzorow.h"
// ---- Tools of the network table (begin)
#include <QDir>
#include <QMenu>

#include "app/TrybDlugosci.h"
#include "ui/ChowanieKolumnOkno.h"
#include "ui/EdycjaGrupowaOkno.h"
#include "ui/MikrorejonOkno.h"
#include "ui/SzukajWezlaOkno.h"
#include "ui/TabelaQ1Okno.h"
#include "ui/TrybDlugosciOkno.h"
// ---- Tools of the network table (end)

namespace kelmor {

TEd::TEd(Edytor& e, QWidget* rodzic) : QMainWindow(rodzic), e_(e) {
    setObjectName("TEd");
    setWindowTitle(q(e_.okno.tytul));

    pomoc_ = new OknoPomocy(q(sciezkaPomocy(e_)), this);

    Strony = new QTabWidget(this);
    Strony->setObjectName("Strony");
    const OknoStrony o = oknoStrony();
    Strony->addTab(Ogolne = new StronaTytulowa(o, this), q(tytulZakladki(Zakladka::Ogolne)));
    Strony->addTab(KatRur = new StronaKatalogu(o, this), q(tytulZakladki(Zakladka::KatRur)));
    Strony->addTab(Cisn = new StronaObiektu(o, this), q(tytulZakladki(Zakladka::Cisn)));
    Strony->addTab(TOS = new StronaSieci(o, this), q(tytulZakladki(Zakladka::TOS)));
    Strony->addTab(Trasa = new StronaTrasy(o, this), q(tytulZakladki(Zakladka::Trasa)));
    Strony->addTab(Obliczenia = new StronaObliczen(
                       o, [this] { oblicz(); }, this),
                   q(tytulZakladki(Zakladka::Obliczenia)));
    Strony->addTab(Wzory = new StronaWzorow(o, this), q(tytulZakladki(Zakladka::Wzory)));
    budujPanelInformacji();
    Strony->setTabVisible(static_cast<int>(Zakladka::Wzory), false);
    setCentralWidget(Strony);
    budujMenu();
    podlaczTabele();
    // Sub-editors of columns 13, 14, 19 and the fittings preview.
    podedytory_ = new Podedytory(*this);
    budujNarzedzia();  // tools of the network table

    Timerhint = new QTimer(this);
    Timerhint->setObjectName("Timerhint");
    Timerhint->setSingleShot(true);
    Timerhint->setInterval(7000);
    connect(Timerhint, &QTimer::timeout, this, &TEd::ukryjInformacje);

    connect(Strony, &QTabWidget::currentChanged, this, &TEd::zmianaZakladki);
    connect(qApp, &QApplication::focusChanged, this, &TEd::fokusZmieniony);

    // F1 opens the topic of the active tab; the window's own topic is 13.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        const int t = tematPomocyZakladki(static_cast<Zakladka>(Strony->currentIndex()));
        wykonaj([&] { e_.otworzPomoc(t > 0 ? t : 13); });
    });

    // The long steps of the preparation and the calculation run behind the
    // busy panel.
    przygotowanieBezOkna_ = e_.przygotowanieObliczen;
    analizaBezOkna_ = e_.analizaWstepna;
    e_.przygotowanieObliczen = [this](Edytor& ed) { przygotujObliczenia(ed, panelTrwa()); };
    if (e_.analizaWstepna) {
        auto krok = e_.analizaWstepna;
        e_.analizaWstepna = [this, krok](Edytor& ed) {
            const auto panel = panelTrwa();
            panel(true, "Trwa wstępna analiza danych. Proszę czekać.");
            krok(ed);
            panel(false, "");
        };
    }

    podlaczOknaWynikow(*this);
    resize(1180, 720);
    odswiez();
}

TEd::~TEd() {
    // ~QWidget closes the window and deletes the tabs and tool windows after
    // this class is gone; what that signals (focus, tab and tool changes)
    // must not reach its slots.
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject* o : findChildren<QObject*>()) disconnect(o, nullptr, this, nullptr);
    // The editor outlives the window: its steps run without the busy panel again.
    e_.przygotowanieObliczen = przygotowanieBezOkna_;
    e_.analizaWstepna = analizaBezOkna_;
}

// ------------------------------------------------------------------ menus

void TEd::budujMenu() {
    menuPlik = menuBar()->addMenu("&Plik");
    menuPlik->setObjectName("Plik");
    actOdczytKatalogu = menuPlik->addAction("Odczyt katalogu r&ur z pliku (*.rur)...");
    actOdczytDanych = menuPlik->addAction("Odczyt d&anych z pliku (*.gaz) lub (*.gas)...");
    actOdczytDanych->setShortcut(QKeySequence("Ctrl+G"));
    actOdczytXml = menuPlik->addAction("Odczyt danych z pliku (*.xml)...");
    QMenu* import = menuPlik->addMenu("Import danych z PROFIL (*.pro)...");
    import->setObjectName("ImportPROFIL");
    actImportNowe = import->addAction("Nowe dane z PROFIL...");
    actImportNowe->setShortcut(QKeySequence("Ctrl+I"));
    actImportZmiany = import->addAction("Zmiany w danych...");
    actImportZmiany->setShortcut(QKeySequence("Ctrl+P"));
    menuPlik->addSeparator();
    actZapisKatalogu = menuPlik->addAction("Zapis katalogu &rur do pliku (*.rur)...");
    actZapisDanych = menuPlik->addAction("Zapis &danych do pliku (*.gaz) lub (*.gas)...");
    actZapisDanych->setShortcut(QKeySequence("Ctrl+S"));
    actZapisXml = menuPlik->addAction("Zapis danych do pliku (*.xml)...");
    menuPlik->addSeparator();
    actKoniec = menuPlik->addAction("Koniec pracy");
    connect(actKoniec, &QAction::triggered, this, &QWidget::close);

    connect(actOdczytKatalogu, &QAction::triggered, this, [this] { odczytPliku(PlikRur); });
    connect(actOdczytDanych, &QAction::triggered, this, [this] { odczytPliku(PlikGaz); });
    connect(actOdczytXml, &QAction::triggered, this, [this] { odczytPliku(PlikXml); });
    connect(actImportNowe, &QAction::triggered, this, [this] { odczytPliku(PlikProNowe); });
    connect(actImportZmiany, &QAction::triggered, this, [this] { odczytPliku(PlikProZmiany); });
    connect(actZapisKatalogu, &QAction::triggered, this, [this] { zapisPliku(PlikRur); });
    connect(actZapisDanych, &QAction::triggered, this, [this] { zapisPliku(PlikGaz); });
    connect(actZapisXml, &QAction::triggered, this, [this] { zapisPliku(PlikXml); });
    // Commands whose file format is not part of this build stay out of the menu.
    actOdczytKatalogu->setVisible(polecenieDostepne(PlikRur));
    actZapisKatalogu->setVisible(polecenieDostepne(PlikRur));
    actOdczytDanych->setVisible(polecenieDostepne(PlikGaz));
    actZapisDanych->setVisible(polecenieDostepne(PlikGaz));
    actOdczytXml->setVisible(polecenieDostepne(PlikXml));
    actZapisXml->setVisible(polecenieDostepne(PlikXml));
    actImportNowe->setVisible(polecenieDostepne(PlikProNowe));
    actImportZmiany->setVisible(polecenieDostepne(PlikProZmiany));
    import->menuAction()->setVisible(polecenieDostepne(PlikProNowe));

    // Menus of the network table tab. Their tools are separate windows;
    // the menu shows only when it holds a command of this build.
    menuEdycja = menuBar()->addMenu("Edycja");
    menuEdycja->setObjectName("Edycja");
    menuSzukaj = menuBar()->addMenu("Szukaj");
    menuSzukaj->setObjectName("Szukaj");
    menuNarzedzia = menuBar()->addMenu("&Narzędzia");
    menuNarzedzia->setObjectName("Narzedzia");
    menuOpcje = menuBar()->addMenu("&Opcje");
    menuOpcje->setObjectName("Opcje");

    menuPomoc = menuBar()->addMenu("Pomoc");
    menuPomoc->setObjectName("Pomoc");
    actSpisTresci = menuPomoc->addAction("Spis treści");
    actAutor = menuPomoc->addAction("Autor programu");
    const std::pair<QAction*, const char*> nazwy[] = {{actOdczytKatalogu, "actOdczytKatalogu"},
                                                      {actOdczytDanych, "actOdczytDanych"},
                                                      {actOdczytXml, "actOdczytXml"},
                                                      {actImportNowe, "actImportNowe"},
                                                      {actImportZmiany, "actImportZmiany"},
                                                      {actZapisKatalogu, "actZapisKatalogu"},
                                                      {actZapisDanych, "actZapisDanych"},
                                                      {actZapisXml, "actZapisXml"},
                                                      {actKoniec, "actKoniec"},
                                                      {actSpisTresci, "actSpisTresci"},
                                                      {actAutor, "actAutor"}};
    for (const auto& [a, nazwa] : nazwy) a->setObjectName(nazwa);
    connect(actSpisTresci, &QAction::triggered, this,
            [this] { wykonaj([&] { e_.otworzPomoc(10); }); });
    connect(actAutor, &QAction::triggered, this, [this] {
        if (oProgramie_) oProgramie_->exec();
    });
}

// ------------------------------------------------------------------ tabs

void TEd::budujPanelInformacji() {
    // Its home is the foot of the route tab.
    PanelInformacji = new QLabel(Trasa);
    PanelInformacji->setObjectName("PanelInformacji");
    PanelInformacji->setAutoFillBackground(true);
    QPalette pi = PanelInformacji->palette();
    pi.setColor(QPalette::Window, QColor(0xff, 0xff, 0xe1));
    pi.setColor(QPalette::WindowText, Qt::black);
    PanelInformacji->setPalette(pi);
    PanelInformacji->setFrameShape(QFrame::Box);
    PanelInformacji->setMinimumHeight(28);
    PanelInformacji->hide();
    Trasa->layout()->addWidget(PanelInformacji);
    rodzicInformacji_ = Trasa;
}

OknoStrony TEd::oknoStrony() {
    return {e_, [this](const std::function<void()>& polecenie) { wykonaj(polecenie); },
            [this] { pokazStatus(); }, [this] { return synchronizacja_ > 0; }};
}

void TEd::podlaczTabele() {
    TOS->naOpory = [this] { podedytory_->podglad(); };
}

// ------------------------------------------------------------------ events

void TEd::wykonaj(const std::function<void()>& polecenie) {
    polecenie();
    odswiez();
}

void TEd::zmianaZakladki(int indeks) {
    if (synchronizacja_ > 0 || indeks < 0) return;
    wykonaj([&] { zmienZakladke(e_, static_cast<Zakladka>(indeks)); });
}

void TEd::wybierzZakladke(Zakladka z) {
    Strony->setCurrentIndex(static_cast<int>(z));
}

void TEd::fokusZmieniony(QWidget* stary, QWidget* nowy) {
    if (synchronizacja_ > 0 || !stary) return;
    TOS->fokusZmieniony(stary, nowy);
    Cisn->fokusZmieniony(stary, nowy);
}

void TEd::closeEvent(QCloseEvent* ev) {
    bool moznaKonczyc = false;
    wykonaj([&] { moznaKonczyc = moznaZamknac(e_); });
    if (moznaKonczyc) {
        if (pomoc_) pomoc_->close();
        ev->accept();
    } else {
        ev->ignore();
    }
}

void TEd::resizeEvent(QResizeEvent* ev) {
    QMainWindow::resizeEvent(ev);
    if (!TOS) return;
    TOS->ukryjPrzyciskPodedytora();
    Obliczenia->ulozPanelTrwa();
    Trasa->ulozTrase();
}

std::function<void(bool, const std::string&)> TEd::panelTrwa() {
    return [this](bool widoczny, const std::string& tekst) {
        if (widoczny) {
            if (!zajety_) QApplication::setOverrideCursor(Qt::WaitCursor);
            zajety_ = true;
            Obliczenia->pokazPanelTrwa(true, q(tekst));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } else {
            if (zajety_) QApplication::restoreOverrideCursor();
            zajety_ = false;
            Obliczenia->pokazPanelTrwa(false, QString());
        }
    };
}

void TEd::oblicz() {
    wykonaj([&] { wykonajObliczenia(e_, false, panelTrwa()); });
}

void TEd::odczytPliku(int rodzaj) {
    wykonaj([&] { polecenieOdczytu(e_, static_cast<RodzajPolecenia>(rodzaj), this); });
}

void TEd::zapisPliku(int rodzaj) {
    wykonaj([&] { polecenieZapisu(e_, static_cast<RodzajPolecenia>(rodzaj), this); });
}

// ------------------------------------------------------------------ showing

void TEd::odswiez() {
    ++synchronizacja_;
    setWindowTitle(q(e_.okno.tytul));
    const int aktywna = static_cast<int>(e_.okno.aktywna);
    if (Strony->currentIndex() != aktywna) {
        Strony->setTabVisible(aktywna, true);
        Strony->setCurrentIndex(aktywna);
    }
    // Menus of the network table tab; a menu without a command of this
    // build stays out of sight.
    auto menu = [](QMenu* m, bool widoczne) {
        bool maPolecenie = false;
        for (QAction* a : m->actions()) maPolecenie = maPolecenie || a->isVisible();
        m->menuAction()->setVisible(widoczne && maPolecenie);
    };
    menu(menuEdycja, e_.okno.menuEdycja);
    menu(menuSzukaj, e_.okno.menuSzukaj);
    menu(menuNarzedzia, e_.okno.menuNarzedzia);
    menu(menuOpcje, e_.okno.menuOpcje);
    pokazNarzedzia();  // tools of the network table
    for (StronaEdytora* s :
         std::initializer_list<StronaEdytora*>{Ogolne, KatRur, Cisn, TOS, Trasa, Obliczenia, Wzory})
        s->pokaz();
    podedytory_->pokazPrzycisk();
    for (int i = 0; i < Strony->count(); ++i)
        Strony->setTabVisible(i, zakladkaWidoczna(e_, static_cast<Zakladka>(i)));
    pokazStatus();
    --synchronizacja_;

    ustawFokus();
    if (!e_.tematyPomocy.empty()) {
        const auto tematy = e_.tematyPomocy;
        e_.tematyPomocy.clear();
        for (int t : tematy) pomoc_->pokazTemat(t);
    }
    if (e_.licznikInformacji != widzianaInformacja_) {
        widzianaInformacja_ = e_.licznikInformacji;
        pokazInformacje(q(e_.informacja));
    }
}

void TEd::pokazStatus() {
    TOS->pokazStatus();
    Cisn->pokazStatus();
}

void TEd::ustawFokus() {
    const std::string f = e_.okno.fokus;
    if (f.empty()) return;
    e_.okno.fokus.clear();
    // The tables by their control names, any other control by its name.
    QWidget* w = findChild<QWidget*>(q(f));
    if (w && w->isVisible()) w->setFocus();
}

void TEd::pokazInformacje(const QString& tekst) {
    // Shown on top of whichever window is active.
    QWidget* okno = QApplication::activeWindow();
    if (!okno) okno = this;
    PanelInformacji->setParent(okno);
    PanelInformacji->setText("  " + tekst);
    const QFontMetrics fm(PanelInformacji->font());
    const int szer = std::min(okno->width() - 8, fm.horizontalAdvance("  " + tekst) + 24);
    const int wys = fm.height() + 14;
    PanelInformacji->setGeometry(4, okno->height() - wys - 4, szer, wys);
    PanelInformacji->raise();
    PanelInformacji->show();
    Timerhint->stop();
    Timerhint->setInterval(7000);
    Timerhint->start();
}

void TEd::ukryjInformacje() {
    Timerhint->stop();
    Timerhint->setInterval(7000);
    PanelInformacji->hide();
    // Back to its place on the route tab.
    if (PanelInformacji->parentWidget() != rodzicInformacji_) {
        PanelInformacji->setParent(rodzicInformacji_);
        if (auto* u = qobject_cast<QVBoxLayout*>(rodzicInformacji_->layout()))
            u->addWidget(PanelInformacji);
        PanelInformacji->hide();
    }
}

// ---- Tools of the network table (begin) ----------------------------------

void TEd::budujNarzedzia() {
    actEdycjaGrupy = menuEdycja->addAction("Edytuj grupę odcinków");
    actSzukajKoncowy = menuSzukaj->addAction("Szukaj węzła w kolumnie węzłów końcowych...");
    actSzukajKoncowy->setShortcut(QKeySequence("Ctrl+W"));
    actSzukajPoczatkowy = menuSzukaj->addAction("Szukaj węzła w kolumnie węzłów początkowych...");
    actSzukajPoczatkowy->setShortcut(QKeySequence("Ctrl+P"));
    actDlugoscOdcinka = menuNarzedzia->addAction("&Obliczanie długości odcinka...");
    actMikrorejon = menuNarzedzia->addAction("Obliczanie poborów mikrorejonu...");
    actUkrywanieKolumn = menuOpcje->addAction("&Ukrywanie zbędnych kolumn...");
    for (QAction* a : {actSzukajKoncowy, actSzukajPoczatkowy})
        a->setShortcutContext(Qt::WindowShortcut);
    const std::pair<QAction*, const char*> nazwy[] = {{actEdycjaGrupy, "actEdycjaGrupy"},
                                                      {actSzukajKoncowy, "actSzukajKoncowy"},
                                                      {actSzukajPoczatkowy, "actSzukajPoczatkowy"},
                                                      {actDlugoscOdcinka, "actDlugoscOdcinka"},
                                                      {actMikrorejon, "actMikrorejon"},
                                                      {actUkrywanieKolumn, "actUkrywanieKolumn"}};
    for (const auto& [a, nazwa] : nazwy) a->setObjectName(nazwa);
    connect(actEdycjaGrupy, &QAction::triggered, this, &TEd::pokazEdycjeGrupy);
    connect(actSzukajKoncowy, &QAction::triggered, this,
            [this] { szukajWezlaMenu(KolumnaSzukania::WezlyKoncowe); });
    connect(actSzukajPoczatkowy, &QAction::triggered, this,
            [this] { szukajWezlaMenu(KolumnaSzukania::WezlyPoczatkowe); });
    connect(actDlugoscOdcinka, &QAction::triggered, this, &TEd::trybDlugosciMenu);
    connect(actMikrorejon, &QAction::triggered, this, &TEd::mikrorejonMenu);
    connect(actUkrywanieKolumn, &QAction::triggered, this, &TEd::ukrywanieKolumnMenu);

    // The windows, created once and kept for the whole run.
    EdycjaGrupy = new TEdycjaGrupy(e_, this);
    FSzukajwezel = new TFSzukajwezel(e_, this);
    FMikrorejon = new TFMikrorejon(e_, this);
    Cochowac = new TCochowac(e_, this);
    UstawTrybLiczL = new TUstawTrybLiczL(e_, this);
    JakieQ1 = new TJakieQ1(this);
    connect(EdycjaGrupy, &TEdycjaGrupy::zmieniono, this, &TEd::odswiez);
    connect(Cochowac, &TCochowac::zmieniono, this, &TEd::odswiez);
    auto pomoc = [this](int t) { wykonaj([&] { e_.otworzPomoc(t); }); };
    connect(EdycjaGrupy, &TEdycjaGrupy::pomoc, this, pomoc);
    connect(FSzukajwezel, &TFSzukajwezel::pomoc, this, pomoc);
    connect(FMikrorejon, &TFMikrorejon::pomoc, this, pomoc);
    connect(Cochowac, &TCochowac::pomoc, this, pomoc);
    connect(UstawTrybLiczL, &TUstawTrybLiczL::pomoc, this, pomoc);
    connect(JakieQ1, &TJakieQ1::pomoc, this, pomoc);

    // "Q1=?" on the tool bar of the network table shows the unit-demand table
    // (and a column hidden by the column options is 2 pixels wide).
    TOS->wlaczTabeleQ1([this] { tabelaQ1(); });
}

void TEd::pokazNarzedzia() {
    // The searches run only on the network table tab. There Ctrl+P searches
    // the start nodes; on the other tabs it stays with "Zmiany w danych...".
    const bool tos = e_.okno.menuSzukaj;
    actSzukajKoncowy->setEnabled(tos);
    actSzukajPoczatkowy->setEnabled(tos);
    const QKeySequence importZmian = tos ? QKeySequence() : QKeySequence("Ctrl+P");
    if (actImportZmiany && actImportZmiany->shortcut() != importZmian)
        actImportZmiany->setShortcut(importZmian);
}

void TEd::pokazEdycjeGrupy() {
    EdycjaGrupy->pokazStan();
    EdycjaGrupy->show();
    EdycjaGrupy->raise();
    EdycjaGrupy->activateWindow();
}

void TEd::szukajWezlaMenu(KolumnaSzukania k) {
    if (!e_.okno.menuSzukaj) return;
    if (!FSzukajwezel->pokaz()) return;
    wykonaj([&] { szukajWezla(e_, FSzukajwezel->stan(), k); });
}

void TEd::trybDlugosciMenu() {
    UstawTrybLiczL->przygotuj();
    UstawTrybLiczL->exec();
    wykonaj([&] { poZamknieciuTrybuDlugosci(e_); });
}

void TEd::mikrorejonMenu() {
    FMikrorejon->przygotuj();
    FMikrorejon->exec();
    odswiez();
}

void TEd::ukrywanieKolumnMenu() {
    Cochowac->przygotuj();
    Cochowac->exec();
    odswiez();
}

void TEd::tabelaQ1() {
    JakieQ1->exec();
}

void TEd::zapiszZrzutyNarzedzi(const QString& folder) {
    const QDir katalog(folder);
    auto zapisz = [&](QWidget* w, const char* nazwa) {
        w->show();
        w->raise();
        QApplication::processEvents();
        w->grab().save(katalog.filePath(QString(nazwa) + ".png"));
        w->hide();
    };
    Strony->setCurrentIndex(static_cast<int>(Zakladka::TOS));
    QApplication::processEvents();
    // The four menus of the network table, opened.
    const std::pair<QMenu*, const char*> menu[] = {{menuEdycja, "11_menu_edycja"},
                                                   {menuSzukaj, "12_menu_szukaj"},
                                                   {menuNarzedzia, "13_menu_narzedzia"},
                                                   {menuOpcje, "14_menu_opcje"}};
    for (const auto& [m, nazwa] : menu) {
        m->popup(mapToGlobal(QPoint(40, 40)));
        QApplication::processEvents();
        m->grab().save(katalog.filePath(QString(nazwa) + ".png"));
        m->hide();
    }
    // Group edit: the numbers of a range listed (no change ticked, so the
    // data stay as they are), then a change ticked as the user would.
    EdycjaGrupowa& g = EdycjaGrupy->stan();
    g.EdZakresy = "1, 3, 5-12";
    wprowadzZmiany(e_, g);
    g.zmienDn = true;
    g.EdDn = "0";
    EdycjaGrupy->pokazStan();
    odswiez();
    zapisz(EdycjaGrupy, "15_edycja_grupy");
    FSzukajwezel->stan().nazwa = "W12";
    FSzukajwezel->przygotuj();
    zapisz(FSzukajwezel, "16_szukaj_wezla");
    FMikrorejon->przygotuj();
    zapisz(FMikrorejon, "17_mikrorejon");
    Cochowac->przygotuj();
    zapisz(Cochowac, "18_ukrywanie_kolumn");
    // The table with the consumer columns and the coordinates hidden.
    const OpcjeKolumn opcje = e_.ob.opcje;
    e_.ob.opcje.CheckBoxLiczbaO = e_.ob.opcje.CheckBoxXY = true;
    odswiez();
    QApplication::processEvents();
    grab().save(katalog.filePath("21_tabela_ukryte_kolumny.png"));
    e_.ob.opcje = opcje;
    odswiez();
    UstawTrybLiczL->przygotuj();
    zapisz(UstawTrybLiczL, "19_tryb_dlugosci");
    zapisz(JakieQ1, "20_tabela_q1");
}

// ---- Tools of the network table (end) ------------------------------------

}  // namespace kelmor
