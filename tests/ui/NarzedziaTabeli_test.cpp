// The tools of the network table driven from the main window: the four
// menus with their shortcuts, the group edit window, the node search, the
// micro-region, the column options, the length mode and the Q1 table.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "okno_support.h"
#include "ui/ChowanieKolumnOkno.h"
#include "ui/EdycjaGrupowaOkno.h"
#include "ui/MikrorejonOkno.h"
#include "ui/Pomoc.h"
#include "ui/SzukajWezlaOkno.h"
#include "ui/TabelaQ1Okno.h"
#include "ui/TrybDlugosciOkno.h"

namespace kelmor::test {
namespace {

// Twelve segments 1..12 in a chain W0 - W1 - ... - W12.
void siec(Edytor& e) {
    Tabela& g = e.ob.Grid;
    g.ustawLiczbeWierszy(13);
    for (int w = 1; w <= 12; ++w) {
        e.domyslneWierszaSieci(w);
        g.ustawTekst(kol::NumerOdcinka, w, std::to_string(w));
        g.ustawTekst(kol::WezelPocz, w, "W" + std::to_string(w - 1));
        g.ustawTekst(kol::WezelKonc, w, "W" + std::to_string(w));
        g.ustawTekst(kol::SrednicaNomin, w, "100");
        g.ustawTekst(kol::DlugoscMetry, w, std::to_string(10 * w));
    }
    e.ob.liczbaOdcinkow = 12;
}

class Narzedzia : public ::testing::Test, public OknoTest {
  public:
    Narzedzia() : OknoTest(siec) {}

    // Runs `krok` once the next modal window is up.
    void gdyModalne(std::function<void(QWidget*)> krok) {
        QTimer::singleShot(0, okno.get(), [krok] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            krok(w);
        });
    }
};

TEST_F(Narzedzia, MenusHoldTheirItemsAndShortcuts) {
    zakladka(Zakladka::TOS);
    auto teksty = [](QMenu* m) {
        QStringList r;
        for (QAction* a : m->actions())
            r << a->text() + (a->shortcut().isEmpty() ? "" : " " + a->shortcut().toString());
        return r;
    };
    EXPECT_EQ(teksty(menuOkna("Edycja")), QStringList{"Edytuj grupę odcinków"});
    EXPECT_EQ(teksty(menuOkna("Szukaj")),
              (QStringList{"Szukaj węzła w kolumnie węzłów końcowych... Ctrl+W",
                           "Szukaj węzła w kolumnie węzłów początkowych... Ctrl+P"}));
    EXPECT_EQ(teksty(menuOkna("Narzedzia")), (QStringList{"&Obliczanie długości odcinka...",
                                                          "Obliczanie poborów mikrorejonu..."}));
    EXPECT_EQ(teksty(menuOkna("Opcje")), QStringList{"&Ukrywanie zbędnych kolumn..."});
    for (QMenu* m :
         {menuOkna("Edycja"), menuOkna("Szukaj"), menuOkna("Narzedzia"), menuOkna("Opcje")})
        EXPECT_TRUE(m->menuAction()->isVisible());
}

TEST_F(Narzedzia, CtrlPSearchesOnTheTableTabAndImportsChangesElsewhere) {
    zakladka(Zakladka::Cisn);
    EXPECT_EQ(akcja("actImportZmiany")->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_FALSE(akcja("actSzukajPoczatkowy")->isEnabled());
    EXPECT_FALSE(akcja("actSzukajKoncowy")->isEnabled());
    zakladka(Zakladka::TOS);
    EXPECT_TRUE(akcja("actImportZmiany")->shortcut().isEmpty());
    EXPECT_TRUE(akcja("actSzukajPoczatkowy")->isEnabled());
    zakladka(Zakladka::Trasa);
    EXPECT_EQ(akcja("actImportZmiany")->shortcut(), QKeySequence("Ctrl+P"));
}

TEST_F(Narzedzia, GroupEditStaysOpenChangesTheTableAndListsTheNumbers) {
    zakladka(Zakladka::TOS);
    akcja("actEdycjaGrupy")->trigger();
    QApplication::processEvents();
    TEdycjaGrupy* g = element<TEdycjaGrupy>("TEdycjaGrupy");
    ASSERT_TRUE(g->isVisible());
    EXPECT_FALSE(g->isModal());
    EXPECT_EQ(g->windowTitle(), "Edycja grupy odcinków");
    EXPECT_TRUE(g->RBZakresy->isChecked());
    g->EdZakresy->setText("3, 5-7, 12-10");
    g->CBDn->setChecked(true);
    QTest::keyClicks(g->EdDn, "0");
    g->CBChr->setChecked(true);
    QTest::keyClicks(g->Edchr, "0,2");
    EXPECT_EQ(g->Edchr->text(), "0.2");
    QTest::mouseClick(g->BuWprowadz, Qt::LeftButton);
    QStringList lista;
    for (int i = 0; i < g->LBZmienione->count(); ++i) lista << g->LBZmienione->item(i)->text();
    EXPECT_EQ(lista, (QStringList{"3", "5", "6", "7", "10", "11", "12"}));
    // Five numbers a line, also after the window is resized.
    for (int szerokosc : {g->width(), g->width() + 170}) {
        g->resize(szerokosc, g->height());
        QApplication::processEvents();
        auto gora = [g](int i) {
            return g->LBZmienione->visualItemRect(g->LBZmienione->item(i)).top();
        };
        EXPECT_EQ(gora(4), gora(0)) << szerokosc;
        EXPECT_GT(gora(5), gora(4)) << szerokosc;
    }
    EXPECT_EQ(grid(kol::SrednicaNomin, 6), "0");
    EXPECT_EQ(grid(kol::Chropo, 11), "0.2");
    EXPECT_EQ(grid(kol::SrednicaNomin, 4), "100");
    EXPECT_EQ(modelSieci()->index(5, kol::SrednicaNomin).data().toString(), "0");
    EXPECT_TRUE(e.ob.DaneZmienione);
    EXPECT_TRUE(g->isVisible());

    // A faulty pattern says why and changes nothing.
    g->EdZakresy->setText("1-x");
    QTest::mouseClick(g->BuWprowadz, Qt::LeftButton);
    ASSERT_FALSE(kanal.wpisy.empty());
    EXPECT_EQ(kanal.wpisy.back().tekst,
              "Błędny zakres \"1-x\": początek i koniec zakresu muszą być liczbami całkowitymi. "
              "Nie wprowadzono zmian.");
    EXPECT_EQ(g->LBZmienione->count(), 0);
    EXPECT_EQ(grid(kol::SrednicaNomin, 1), "100");
    QTest::mouseClick(g->BuWyjscie, Qt::LeftButton);
    EXPECT_FALSE(g->isVisible());
}

TEST_F(Narzedzia, FindNodeSelectsTheRowAndRemembersTheName) {
    zakladka(Zakladka::TOS);
    komorka(kol::NumerOdcinka, 1);
    gdyModalne([](QWidget* w) {
        auto* s = qobject_cast<TFSzukajwezel*>(w);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->windowFlags() & Qt::FramelessWindowHint);
        s->EdNazwaWezla->setText("W7");
        QTest::mouseClick(s->BuSzukaj, Qt::LeftButton);
    });
    akcja("actSzukajKoncowy")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(e.siec.wiersz, 7);
    EXPECT_EQ(grid()->currentIndex().row(), 6);
    EXPECT_EQ(grid()->currentIndex().column(), kol::WezelKonc);

    // The field starts with the last name; "Anuluj" searches nothing.
    gdyModalne([](QWidget* w) {
        auto* s = qobject_cast<TFSzukajwezel*>(w);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->EdNazwaWezla->text(), "W7");
        QTest::mouseClick(s->BuAnuluj, Qt::LeftButton);
    });
    akcja("actSzukajPoczatkowy")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(e.siec.wiersz, 7);

    // Searching on: W7 starts only row 8; the start nodes after row 8 do not hold it.
    gdyModalne([](QWidget* w) {
        QTest::mouseClick(qobject_cast<TFSzukajwezel*>(w)->BuSzukaj, Qt::LeftButton);
    });
    akcja("actSzukajPoczatkowy")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(e.siec.wiersz, 8);
    kanal.wyczysc();
    gdyModalne([](QWidget* w) {
        QTest::mouseClick(qobject_cast<TFSzukajwezel*>(w)->BuSzukaj, Qt::LeftButton);
    });
    akcja("actSzukajPoczatkowy")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(kanal.wpisy.size(), 1u);
    EXPECT_EQ(kanal.wpisy[0].tekst,
              "W wierszach od aktualnie zaznaczonego do końca tabeli nie znaleziono węzła "
              "początkowego W7");
}

TEST_F(Narzedzia, MicroRegionWritesTheDemandsAndKeepsItsTotal) {
    zakladka(Zakladka::TOS);
    gdyModalne([](QWidget* w) {
        auto* m = qobject_cast<TFMikrorejon*>(w);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Edit1->text(), "0");
        m->Edit1->clear();
        QTest::keyClicks(m->Edit1, "78");
        QTest::mouseClick(m->BuOblicz, Qt::LeftButton);
    });
    akcja("actMikrorejon")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(element<TFMikrorejon>("TFMikrorejon")->isVisible());
    // Lengths 10..120 sum to 780: segment w takes 78 x 10w / 780 = w.
    EXPECT_EQ(grid(kol::PoborOdc, 1), "1.00");
    EXPECT_EQ(grid(kol::PoborOdc, 12), "12.00");
    EXPECT_EQ(modelSieci()->index(11, kol::PoborOdc).data().toString(), "12.00");
    gdyModalne([](QWidget* w) {
        auto* m = qobject_cast<TFMikrorejon*>(w);
        EXPECT_EQ(m->Edit1->text(), "78");
        QTest::mouseClick(m->BuAnuluj, Qt::LeftButton);
    });
    akcja("actMikrorejon")->trigger();
    QApplication::processEvents();
}

TEST_F(Narzedzia, HiddenColumnsNarrowAtOnceAndTheDemandWarningKeepsTheWindow) {
    zakladka(Zakladka::TOS);
    const int szer = grid()->columnWidth(kol::X);
    gdyModalne([](QWidget* w) {
        auto* c = qobject_cast<TCochowac*>(w);
        ASSERT_NE(c, nullptr);
        c->findChild<QCheckBox*>("CheckBoxXY")->setChecked(true);
        QTest::mouseClick(c->BuOK, Qt::LeftButton);
    });
    akcja("actUkrywanieKolumn")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(e.ob.opcje.CheckBoxXY);
    EXPECT_EQ(grid()->columnWidth(kol::X), 2);
    EXPECT_EQ(grid()->columnWidth(kol::Y), 2);
    EXPECT_FALSE(element<TCochowac>("TCochowac")->isVisible());

    kanal.wyczysc();
    gdyModalne([this](QWidget* w) {
        auto* c = qobject_cast<TCochowac*>(w);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->findChild<QCheckBox*>("CheckBoxXY")->isChecked());
        c->findChild<QCheckBox*>("CheckBoxXY")->setChecked(false);
        for (const char* n : {"CheckBoxLiczbaO", "CheckBoxrro", "CheckBoxrrw"})
            c->findChild<QCheckBox*>(n)->setChecked(true);
        QTest::mouseClick(c->BuOK, Qt::LeftButton);
        // Still open, with the options already applied.
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(grid()->columnWidth(kol::PoborWez), 2);
        QTest::mouseClick(c->BuAnuluj, Qt::LeftButton);
    });
    akcja("actUkrywanieKolumn")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(kanal.wpisy.size(), 1u);
    EXPECT_EQ(kanal.wpisy[0].tekst,
              "Równoczesne ukrycie kolumn dotyczących liczby odbiorców oraz poboru odcinkowego i "
              "węzłowego uniemożliwi wprowadzenie informacji o poborach.");
    EXPECT_EQ(grid()->columnWidth(kol::X), szer);
    EXPECT_EQ(grid()->columnWidth(kol::Sklepy), 2);
}

TEST_F(Narzedzia, LengthModeIsSetInItsWindowAndExplainedAfter) {
    zakladka(Zakladka::TOS);
    gdyModalne([](QWidget* w) {
        auto* t = qobject_cast<TUstawTrybLiczL*>(w);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->pozycje[1]->isChecked());
        QTest::mouseClick(t->pozycje[0], Qt::LeftButton);
        QTest::mouseClick(t->BuOK, Qt::LeftButton);
    });
    akcja("actDlugoscOdcinka")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(e.TrybLiczeniaDlugosci);
    ASSERT_EQ(kanal.wpisy.size(), 1u);
    EXPECT_EQ(kanal.wpisy[0].tekst.rfind("Uwaga! W momencie", 0), 0u);
}

TEST_F(Narzedzia, TheQ1ButtonShowsTheUnitDemandTable) {
    zakladka(Zakladka::TOS);
    ASSERT_TRUE(kontrolka<QToolButton>("SBTabelka")->isVisible());
    EXPECT_EQ(kontrolka<QToolButton>("SBTabelka")->toolTip(),
              "Jednostkowe zużycia gazu - tabelka pomocnicza");
    bool pokazana = false;
    gdyModalne([&pokazana](QWidget* w) {
        auto* t = qobject_cast<TJakieQ1*>(w);
        ASSERT_NE(t, nullptr);
        pokazana = true;
        EXPECT_EQ(t->Tabela->item(2, 2)->text(), "1.1");
        EXPECT_EQ(t->Tabela->item(6, 4)->text(), "2.8 - 2.0");
        QTest::mouseClick(t->BuOK, Qt::LeftButton);
    });
    QTest::mouseClick(kontrolka<QToolButton>("SBTabelka"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(pokazana);
}

// A network of 9999 segments in a chain, edited as a whole from the window.
TEST(NarzedziaDuzaSiec, GroupEditAndSearchWorkOnNineThousandRows) {
    constexpr int n = 9999;
    OknoTest t([](Edytor& e) {
        Tabela& g = e.ob.Grid;
        g.ustawLiczbeWierszy(n + 1);
        for (int w = 1; w <= n; ++w) {
            e.domyslneWierszaSieci(w);
            g.ustawTekst(kol::NumerOdcinka, w, std::to_string(w));
            g.ustawTekst(kol::WezelPocz, w, "W" + std::to_string(w - 1));
            g.ustawTekst(kol::WezelKonc, w, "W" + std::to_string(w));
            g.ustawTekst(kol::SrednicaNomin, w, "100");
            g.ustawTekst(kol::DlugoscMetry, w, "10");
        }
        e.ob.liczbaOdcinkow = n;
    });
    t.zakladka(Zakladka::TOS);
    t.akcja("actEdycjaGrupy")->trigger();
    TEdycjaGrupy* g = t.element<TEdycjaGrupy>("TEdycjaGrupy");
    g->RBWszystkie->setChecked(true);
    g->CBDn->setChecked(true);
    g->EdDn->setText("0");
    QTest::mouseClick(g->BuWprowadz, Qt::LeftButton);
    EXPECT_EQ(g->LBZmienione->count(), n);
    EXPECT_EQ(t.grid(kol::SrednicaNomin, 1), "0");
    EXPECT_EQ(t.grid(kol::SrednicaNomin, n), "0");
    EXPECT_EQ(t.modelSieci()->rowCount(), n);
    // Every second segment deleted by ranges and single numbers.
    std::string wzor;
    for (int w = 2; w <= n; w += 2) wzor += std::to_string(w) + ",";
    g->RBZakresy->setChecked(true);
    g->EdZakresy->setText(QString::fromStdString(wzor));
    g->CBDn->setChecked(false);
    g->CBUsun->setChecked(true);
    QTest::mouseClick(g->BuWprowadz, Qt::LeftButton);
    EXPECT_EQ(t.e.ob.liczbaOdcinkow, (n + 1) / 2);
    EXPECT_EQ(t.modelSieci()->rowCount(), (n + 1) / 2);
    EXPECT_EQ(t.grid(kol::NumerOdcinka, (n + 1) / 2), std::to_string(n));
    g->close();
    // The search finds the node near the end.
    t.komorka(kol::NumerOdcinka, 1);
    QTimer::singleShot(0, t.okno.get(), [] {
        auto* s = qobject_cast<TFSzukajwezel*>(QApplication::activeModalWidget());
        ASSERT_NE(s, nullptr);
        s->EdNazwaWezla->setText("W9997");
        QTest::mouseClick(s->BuSzukaj, Qt::LeftButton);
    });
    t.akcja("actSzukajKoncowy")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(t.grid(kol::NumerOdcinka, t.e.siec.wiersz), "9997");
}

TEST_F(Narzedzia, HelpHasATopicForEachToolAndTheMenus) {
    for (int t = 49; t <= 55; ++t) EXPECT_TRUE(okno->pomoc()->maTemat(t)) << t;
}

}  // namespace
}  // namespace kelmor::test
