#pragma once
// A main window over an editor whose messages are recorded, with helpers to
// type into the network table the way a user does.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "app/Edytor.h"
#include "app/OknoGlowne.h"
#include "model/Komunikaty.h"
#include "ui/Polecenia.h"
#include "ui/TEd.h"
#include "ui/Tabele.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace kelmor::test {

struct OknoTest {
    RejestratorKomunikatow kanal{true};
    Edytor e{kanal};
    std::unique_ptr<TEd> okno;

    explicit OknoTest(const std::function<void(Edytor&)>& przedOknem = {}) {
        e.katalogProgramu = KELMOR_BIN_DIR;
        ustawieniaStartowe(e);
        if (przedOknem) przedOknem(e);
        okno = std::make_unique<TEd>(e);
        okno->show();
        QApplication::setActiveWindow(okno.get());
        QApplication::processEvents();
    }
    ~OknoTest() {
        // Nothing to ask about when the window goes.
        e.ob.oznaczZapisDanych();
        e.ob.oznaczZapisKatalogu();
        okno.reset();
    }

    // A control of one of the tabs by its name (the tabs keep theirs private).
    template <class T = QWidget>
    T* kontrolka(const char* nazwa) const {
        T* w = okno->centralWidget()->findChild<T*>(nazwa);
        EXPECT_NE(w, nullptr) << nazwa;
        return w;
    }
    // Any object of the window by its name: the tab control, menus,
    // actions, the information panel and its timer, the tool windows.
    template <class T>
    T* element(const char* nazwa) const {
        T* o = okno->findChild<T*>(nazwa);
        EXPECT_NE(o, nullptr) << nazwa;
        return o;
    }
    QTabWidget* strony() const { return element<QTabWidget>("Strony"); }
    QMenu* menuOkna(const char* nazwa) const { return element<QMenu>(nazwa); }
    QAction* akcja(const char* nazwa) const { return element<QAction>(nazwa); }
    WidokTabeli* grid() const { return kontrolka<WidokTabeli>("Grid"); }
    ModelTabeli* modelSieci() const { return grid()->modelTabeli(); }

    void zakladka(Zakladka z) {
        okno->wybierzZakladke(z);
        QApplication::processEvents();
    }
    // Makes a cell of the network table current as a click would.
    void komorka(int kol, int wiersz) {
        grid()->setCurrentIndex(modelSieci()->index(wiersz - 1, kol));
        QApplication::processEvents();
    }
    // Types text into the current cell of the network table, key by key.
    void wpisz(const QString& tekst) {
        QWidget* f = QApplication::focusWidget();
        if (f != grid() && !grid()->isAncestorOf(f)) grid()->setFocus();
        for (QChar c : tekst) {
            QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
            QTest::keyClick(cel, c.toLatin1());
        }
        QApplication::processEvents();
    }
    void enter() {
        QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
        QTest::keyClick(cel, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Text of a network table cell as the table shows it (column 0: the margin).
    std::string grid(int kol, int wiersz) const {
        return modelSieci()->index(wiersz - 1, kol).data().toString().toStdString();
    }
};

}  // namespace kelmor::test
