// The sub-editor windows of the network table: the button over the cell,
// the resistance editor, its preview and the connection windows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include "model/Kolumny.h"
#include "okno_support.h"
#include "ui/OporyForm.h"
#include "ui/Podedytory.h"
#include "ui/PodgladOporowOkno.h"
#include "ui/PrzylaczaOkno.h"

namespace kelmor::test {
namespace {

class Podedytory_ : public ::testing::Test, public OknoTest {
  public:
    Podedytory_()
        : OknoTest([](Edytor& ed) {
              Tabela& g = ed.ob.Grid;
              ed.domyslneWierszaSieci(1);
              g.ustawTekst(kol::NumerOdcinka, 1, "1");
              g.ustawTekst(kol::WezelPocz, 1, "A");
              g.ustawTekst(kol::WezelKonc, 1, "B");
          }) {}
    Podedytory& p() { return *okno->podedytory(); }
};

TEST_F(Podedytory_, ButtonOverDemandAndFittingCells) {
    zakladka(Zakladka::TOS);
    struct Przypadek {
        int kolumna;
        bool widoczny;
    } przypadki[] = {{kol::PoborOdc, true},
                     {kol::IleOpo, true},
                     {kol::DlugoscMetry, false},
                     {kol::PoborWez, true}};
    for (const auto& c : przypadki) {
        komorka(c.kolumna, 1);
        EXPECT_EQ(kontrolka<QToolButton>("BBElip1")->isVisible(), c.widoczny) << c.kolumna;
        if (!c.widoczny) continue;
        const QRect k = grid()->visualRect(modelSieci()->index(0, c.kolumna));
        // Over the right end of the cell, 3 pixels below its top.
        const QRect b = kontrolka<QToolButton>("BBElip1")->geometry();
        EXPECT_EQ(b.right(), k.right() - 2) << c.kolumna;
        EXPECT_EQ(b.top(), k.top() + 3) << c.kolumna;
        EXPECT_EQ(b.width(), k.height() - 2) << c.kolumna;
        EXPECT_EQ(b.height(), k.height()) << c.kolumna;
    }
}

TEST_F(Podedytory_, ResistanceEditorWindowEditsAndWritesBack) {
    TOporyForm& f = *p().opory;
    e.siec = {kol::IleOpo, 1};
    f.pokazBezPetli(e);
    EXPECT_EQ(f.windowTitle(), "Opory miejscowe w odcinku: 1 (A - B)");
    f.pole("Edit21")->setFocus();
    QTest::keyClicks(f.pole("Edit21"), "150,5");
    EXPECT_EQ(f.pole("Edit21")->text(), "150.5");
    const QColor podswietlony = f.palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(f.panel("Pa2")->palette().color(QPalette::Window), podswietlony);
    EXPECT_NE(f.panel("Pa0")->palette().color(QPalette::Window), podswietlony);
    // The middle third of the diverging tee picture: variant 2.
    QTest::mouseClick(f.obrazTrojnika(6), Qt::LeftButton, {}, QPoint(90, 30));
    EXPECT_EQ(f.obrazTrojnika(6)->ramka, 2);
    EXPECT_EQ(f.panel("Pa6")->palette().color(QPalette::Window), podswietlony);
    f.zamknijOkno();
    EXPECT_EQ(grid(kol::IleOpo, 1), "2 szt");
    const auto* l = e.ob.Grid.rekordTypu<ListaOporow>(kol::IleOpo, 1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->wpisy[2].Par1, 150.5);
    EXPECT_EQ(l->wpisy[6].Par2, 2);

    // The preview lists both.
    p().podgladOkno->wypelnij(e);
    ASSERT_EQ(p().podgladOkno->ListBoxOpoM->count(), 2);
    EXPECT_EQ(p().podgladOkno->ListBoxOpoM->item(1)->text(),
              "Trójnik rozbieżny (odgałęzienie) na początku odcinka");
    EXPECT_EQ(p().podgladOkno->windowTitle(), "Opory miejscowe w odcinku 1 (A - B)");
}

TEST_F(Podedytory_, ConnectionWindowWritesTheSumIntoTheCell) {
    e.siec = {kol::PoborOdc, 1};
    ASSERT_TRUE(p().edycjaPrzylaczy().otworz());
    OknoPrzylaczy& o = *p().przylacza[0];
    o.otworz(QPoint(10, 10), true);
    EXPECT_EQ(o.windowTitle(), "Przyłącza do odcinka: 1 (A - B)");
    EXPECT_EQ(o.BuWstaw->text(), "&Wstaw sumę do odcinka");
    o.siatka->item(0, 1)->setText("Dom");
    o.siatka->item(0, 2)->setText("2,5");
    EXPECT_EQ(o.siatka->item(0, 2)->text(), "2.5");
    QTest::mouseClick(o.SBWstawnaK, Qt::LeftButton);
    ASSERT_EQ(o.siatka->rowCount(), 2);
    EXPECT_EQ(o.siatka->item(1, 0)->text(), "2");
    o.siatka->item(1, 2)->setText("1.5");
    EXPECT_EQ(o.LaSum->text(), "4");
    // The button of the next level over a flow cell.
    o.siatka->setCurrentCell(0, 2);
    EXPECT_TRUE(o.BBElip->isVisible());
    o.siatka->setCurrentCell(0, 1);
    EXPECT_FALSE(o.BBElip->isVisible());
    QTest::mouseClick(o.BuWstaw, Qt::LeftButton);
    EXPECT_FALSE(o.isVisible());
    EXPECT_EQ(grid(kol::PoborOdc, 1), "4");
    EXPECT_NE(e.ob.Grid.rekordTypu<ListaPrzylaczy>(kol::PoborOdc, 1), nullptr);

    // Again with a different sum: the question, answered Cancel, then No.
    ASSERT_TRUE(p().edycjaPrzylaczy().otworz());
    o.otworz(QPoint(10, 10), true);
    o.siatka->item(0, 2)->setText("3");
    std::vector<std::string> pytania;
    std::vector<OdpowiedzWstaw> odpowiedzi = {OdpowiedzWstaw::Anuluj, OdpowiedzWstaw::Nie};
    o.pytaj = [&](const std::string& t) {
        pytania.push_back(t);
        const auto a = odpowiedzi.front();
        odpowiedzi.erase(odpowiedzi.begin());
        return a;
    };
    QTest::mouseClick(o.BuWstaw, Qt::LeftButton);
    EXPECT_TRUE(o.isVisible());
    QTest::mouseClick(o.BuWstaw, Qt::LeftButton);
    EXPECT_FALSE(o.isVisible());
    ASSERT_EQ(pytania.size(), 2u);
    EXPECT_EQ(pytania[0], "Czy zastąpić poprzednią liczbę 4 sumą poborów 4.5 ?");
    EXPECT_EQ(grid(kol::PoborOdc, 1), "4");
    o.pytaj = nullptr;
}

TEST_F(Podedytory_, CancelOfLevelOneAfterWritingLevelTwoKeepsTheCell) {
    e.siec = {kol::PoborWez, 1};
    ASSERT_TRUE(p().edycjaPrzylaczy().otworz());
    OknoPrzylaczy& o1 = *p().przylacza[0];
    OknoPrzylaczy& o2 = *p().przylacza[1];
    o1.otworz(QPoint(10, 10), true);
    o1.siatka->item(0, 1)->setText("Blok");
    o1.siatka->setCurrentCell(0, 2);
    o1.otworzNastepny(true);
    EXPECT_TRUE(o2.isVisible());
    EXPECT_EQ(o2.windowTitle(), "Odgałęzienia przyłącza: Blok (Drugi poziom rozgałęzień)");
    EXPECT_EQ(o2.siatka->item(0, 1)->text(), "Blok");
    o2.siatka->item(0, 2)->setText("6");
    QTest::mouseClick(o2.BuWstaw, Qt::LeftButton);
    o1.przeladuj();
    EXPECT_EQ(o1.siatka->item(0, 2)->text(), "6");
    EXPECT_EQ(o1.LaSum->text(), "6");
    QTest::mouseClick(o1.Anuluj, Qt::LeftButton);
    EXPECT_EQ(p().edycjaPrzylaczy().glebokosc(), 0);
    EXPECT_EQ(grid(kol::PoborWez, 1), "0");
    EXPECT_EQ(e.ob.Grid.rekord(kol::PoborWez, 1), nullptr);
}

TEST_F(Podedytory_, EveryLevelShowsItsFourColumnsWithoutScrolling) {
    e.siec = {kol::PoborOdc, 1};
    ASSERT_TRUE(p().edycjaPrzylaczy().otworz());
    p().przylacza[0]->otworz(QPoint(10, 10), true);
    for (int i = 0; i < 4; ++i) {
        OknoPrzylaczy& o = *p().przylacza[i];
        if (i > 0) {
            p().przylacza[i - 1]->siatka->setCurrentCell(0, 2);
            p().przylacza[i - 1]->otworzNastepny(true);
        }
        QApplication::processEvents();
        ASSERT_TRUE(o.isVisible()) << i;
        EXPECT_EQ(o.siatka->horizontalScrollBar()->maximum(), 0) << i;
        const int mnoznik = o.siatka->columnViewportPosition(3);
        EXPECT_LE(mnoznik + 64, o.siatka->viewport()->width()) << i;
        // The name column shows its whole header.
        const QString naglowek = o.siatka->horizontalHeaderItem(1)->text();
        EXPECT_GE(o.siatka->columnWidth(1), o.siatka->fontMetrics().horizontalAdvance(naglowek))
            << i;
        // The next level's button: over the right end of the flow cell,
        // 3 pixels below its top.
        if (o.BBElip) {
            o.siatka->setCurrentCell(0, 2);
            const QRect k = o.siatka->visualRect(o.siatka->model()->index(0, 2));
            EXPECT_EQ(o.BBElip->geometry(),
                      QRect(k.right() + 1 - k.height(), k.top() + 3, k.height() - 2, k.height()))
                << i;
        }
    }
    for (int i = 3; i >= 0; --i) p().przylacza[i]->anuluj();
    EXPECT_EQ(p().edycjaPrzylaczy().glebokosc(), 0);
}

TEST_F(Podedytory_, TypingInALevelUpdatesTheSumAndEnterAppendsARow) {
    e.siec = {kol::PoborOdc, 1};
    ASSERT_TRUE(p().edycjaPrzylaczy().otworz());
    OknoPrzylaczy& o = *p().przylacza[0];
    o.otworz(QPoint(10, 10), true);
    QApplication::setActiveWindow(&o);
    o.siatka->setCurrentCell(0, 2);
    o.siatka->editItem(o.siatka->item(0, 2));
    QApplication::processEvents();
    auto* edytor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edytor, nullptr);
    QTest::keyClicks(edytor, "2,5");
    EXPECT_EQ(edytor->text(), "2.5");
    EXPECT_EQ(o.LaSum->text(), "2.5");
    QTest::keyClick(edytor, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(o.siatka->rowCount(), 2);
    EXPECT_EQ(o.siatka->item(0, 2)->text(), "2.5");
    EXPECT_EQ(o.siatka->currentRow(), 1);
    // The first row dragged by its margin below the second.
    o.siatka->item(1, 1)->setText("drugi");
    const QRect z = o.siatka->visualItemRect(o.siatka->item(0, 0));
    const QRect na = o.siatka->visualItemRect(o.siatka->item(1, 0));
    QTest::mousePress(o.siatka->viewport(), Qt::LeftButton, {}, z.center());
    QTest::mouseRelease(o.siatka->viewport(), Qt::LeftButton, {}, na.center());
    EXPECT_EQ(o.siatka->item(0, 1)->text(), "drugi");
    EXPECT_EQ(o.siatka->item(1, 2)->text(), "2.5");
    EXPECT_EQ(o.siatka->item(1, 0)->text(), "2");
    o.anuluj();
    EXPECT_EQ(grid(kol::PoborOdc, 1), "0");
}

}  // namespace
}  // namespace kelmor::test
