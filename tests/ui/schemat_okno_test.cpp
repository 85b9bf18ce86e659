// The schematic and pressure-line windows opened from the tab "Obliczenia".
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include "io/KatalogRur.h"
#include "io/PlikDanych.h"
#include "model/Liczby.h"
#include "okno_support.h"
#include "printing/Strony.h"
#include "ui/OknaWynikow.h"
#include "ui/TFormPiezo.h"
#include "ui/TSchemat.h"

namespace kelmor::test {
namespace {

struct Wyniki : ::testing::Test, OknoTest {
    TSchemat* s = nullptr;
    TFormPiezo* f = nullptr;
    void SetUp() override {
        ASSERT_TRUE(CzytajKatalogRur(e.ob, kanal, KELMOR_EXAMPLES_DIR "/rury.rur"));
        ASSERT_TRUE(CzytajPlikDanych(e.ob, kanal, KELMOR_EXAMPLES_DIR "/osiedle.gaz"));
        e.ob.ustawPotrzebnaAnaliza();
        okno->odswiez();
        zakladka(Zakladka::Obliczenia);
        s = oknoSchematu(*okno);
        f = oknoLiniiCisnien(*okno);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(f, nullptr);
    }
    bool oblicz() {
        QTest::mouseClick(kontrolka<QPushButton>("BuOblicz"), Qt::LeftButton);
        return e.ob.WynikiAktualne;
    }
    void TearDown() override {
        s->close();
        f->close();
    }
};

TEST_F(Wyniki, SchematCzarnoBialyPrzedObliczeniami) {
    ASSERT_TRUE(kontrolka<QPushButton>("BuSchemat")->isEnabled());
    EXPECT_FALSE(kontrolka<QPushButton>("BuRozklad")->isEnabled());
    EXPECT_FALSE(kontrolka<QPushButton>("BuLiCi")->isEnabled());
    QTest::mouseClick(kontrolka<QPushButton>("BuSchemat"), Qt::LeftButton);
    ASSERT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), "Schemat sieci");
    EXPECT_FALSE(s->Panel3->isVisible());
    EXPECT_FALSE(s->BuCi->isVisible());
    EXPECT_EQ(s->CheckTylkoNr->text(), "Tylko numery odcinków");
    EXPECT_EQ(s->okno, oknoZZakresu(e.ob.zakres));
    EXPECT_EQ(s->obraz().size(), s->ScrollBox1->viewport()->size());
    // The print and clipboard buttons.
    EXPECT_NE(s->findChild<QPushButton*>("BuDrukuj"), nullptr);
    EXPECT_NE(s->findChild<QPushButton*>("WydrukDoSchowka"), nullptr);
}

TEST_F(Wyniki, PowiekszanieProstokatem) {
    QTest::mouseClick(kontrolka<QPushButton>("BuSchemat"), Qt::LeftButton);
    const OknoSchematu pelne = s->okno;
    const QSize rozmiar = s->obraz().size();
    // A selection a few pixels wide (under 6 plan units) changes nothing.
    QTest::mousePress(s->Image1, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseRelease(s->Image1, Qt::LeftButton, {}, QPoint(103, 300));
    EXPECT_EQ(s->okno, pelne);
    QTest::mousePress(s->Image1, Qt::LeftButton, {},
                      QPoint(rozmiar.width() / 2, rozmiar.height() / 2));
    QTest::mouseRelease(s->Image1, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_GT(s->okno.Xmin, pelne.Xmin - 1);
    EXPECT_LT(s->okno.Xmax, pelne.Xmax);
    EXPECT_LT(s->okno.Ymin, s->okno.Ymax);
    // Enlarged x2: a larger image, the normal cursor and no zooming.
    const OknoSchematu powiekszone = s->okno;
    s->UpDown1->setValue(2);
    EXPECT_EQ(s->obraz().size(), s->ScrollBox1->viewport()->size() * 2);
    EXPECT_EQ(s->Image1->cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(s->Image1, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(s->Image1, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(s->okno, powiekszone);
    QTest::mouseClick(s->BuPrzyw, Qt::LeftButton);
    EXPECT_EQ(s->okno, pelne);
    EXPECT_EQ(s->UpDown1->value(), 1);
    EXPECT_EQ(s->Image1->cursor().shape(), Qt::CrossCursor);
}

TEST_F(Wyniki, RozkladyIProgi) {
    if (!oblicz()) GTEST_SKIP() << "no calculation in this build";
    ASSERT_TRUE(kontrolka<QPushButton>("BuRozklad")->isEnabled());
    QTest::mouseClick(kontrolka<QPushButton>("BuRozklad"), Qt::LeftButton);
    EXPECT_EQ(s->windowTitle(), "Rozkład ciśnień w sieci (nadciśnienia)");
    EXPECT_TRUE(s->Panel3->isVisible());
    EXPECT_EQ(s->LaJedn->text(), "[kPa]");
    EXPECT_EQ(s->CheckTylkoNr->text(), "Strumienie/Nr odcinków");
    // Edit4 holds T1 = PminDop.
    EXPECT_EQ(s->Edit[3]->text().toStdString(), formatOgolny(e.ob.parametry.PminDop, 5));
    QTest::mouseClick(s->BuW, Qt::LeftButton);
    EXPECT_EQ(s->windowTitle(), "Prędkości liniowe w odcinkach sieci");
    EXPECT_EQ(s->LaJedn->text(), "[m/s]");
    EXPECT_EQ(s->Edit[0]->text(), "20");
    EXPECT_EQ(s->Edit[3]->text(), "4");
    // A typed comma becomes a point; "Zastosuj" takes the thresholds.
    s->Edit[3]->clear();
    QTest::keyClicks(s->Edit[3], "2,5");
    EXPECT_EQ(s->Edit[3]->text(), "2.5");
    QTest::mouseClick(s->BuPrzery, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(s->progi.progi[1][0], 2.5);
    // A faulty number is reported and the threshold keeps its value.
    s->Edit[2]->setText("1x");
    QTest::mouseClick(s->BuPrzery, Qt::LeftButton);
    EXPECT_EQ(kanal.teksty().back(), "Błąd w zapisie liczby: 1x");
    EXPECT_DOUBLE_EQ(s->progi.progi[1][1], 10);
    QTest::mouseClick(s->BuG, Qt::LeftButton);
    EXPECT_EQ(s->windowTitle(), "Rozkład strumieni w sieci");
    // The edited thresholds stay when the window opens again.
    s->close();
    QTest::mouseClick(kontrolka<QPushButton>("BuRozklad"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(s->progi.progi[1][0], 2.5);
    EXPECT_EQ(s->WybranyRozklad, 3);
}

TEST_F(Wyniki, LinieCisnienNawigacja) {
    if (!oblicz()) GTEST_SKIP() << "no calculation in this build";
    ASSERT_TRUE(kontrolka<QPushButton>("BuLiCi")->isEnabled());
    f->show();
    const int n = f->ListBoxTras->count();
    ASSERT_GT(n, 2);
    EXPECT_EQ(f->ListBoxTras->item(0)->text(), "Moja trasa");
    EXPECT_EQ(f->LaLi2->text(), "1");
    f->BiezacaTrasa = 0;
    QTest::mouseClick(f->BuPopTra, Qt::LeftButton);
    EXPECT_EQ(f->BiezacaTrasa, n - 1);
    QTest::mouseClick(f->BuNast, Qt::LeftButton);
    EXPECT_EQ(f->BiezacaTrasa, 0);
    // The only selected route is the current one: nothing happens.
    QTest::mouseClick(f->BuNastZaz, Qt::LeftButton);
    EXPECT_EQ(f->BiezacaTrasa, 0);
    f->ListBoxTras->item(2)->setSelected(true);
    QTest::mouseClick(f->BuNastZaz, Qt::LeftButton);
    EXPECT_EQ(f->BiezacaTrasa, 2);
    QTest::mouseClick(f->BuNastZaz, Qt::LeftButton);
    EXPECT_EQ(f->BiezacaTrasa, 0);
    QTest::mouseClick(f->BuPopZaz, Qt::LeftButton);
    EXPECT_EQ(f->BiezacaTrasa, 2);
    QTest::mouseClick(f->Button1BuZazWszy, Qt::LeftButton);
    EXPECT_EQ(f->LaLi2->text(), QString::number(n));
    QTest::mouseClick(f->BuCofZaz, Qt::LeftButton);
    EXPECT_EQ(f->LaLi2->text(), "0");
    QTest::mouseClick(f->BuNastZaz, Qt::LeftButton);
    EXPECT_EQ(f->BiezacaTrasa, 0);
    // A click toggles an item.
    const QRect r = f->ListBoxTras->visualItemRect(f->ListBoxTras->item(1));
    QTest::mouseClick(f->ListBoxTras->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(f->LaLi2->text(), "1");
    QTest::mouseClick(f->ListBoxTras->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(f->LaLi2->text(), "0");
}

TEST_F(Wyniki, LinieCisnienDoSchowka) {
    if (!oblicz()) GTEST_SKIP() << "no calculation in this build";
    f->show();
    QApplication::processEvents();
    // Routes per page: the label and the up-down 0..10, starting at 0.
    auto* Laile = f->findChild<QLabel*>("Laile");
    ASSERT_NE(Laile, nullptr);
    EXPECT_TRUE(Laile->isVisible());
    EXPECT_EQ(Laile->text(), "Ile tras umieścić na 1 stronie wydruku?");
    EXPECT_TRUE(f->UpDown1->isVisible());
    EXPECT_EQ(f->UpDown1->value(), 0);
    EXPECT_EQ(f->UpDown1->maximum(), 10);
    auto* schowek = f->findChild<QPushButton*>("WydrukDoSchowka");
    ASSERT_NE(schowek, nullptr);
    QTest::mouseClick(f->Button1BuZazWszy, Qt::LeftButton);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(schowek, Qt::LeftButton);
    EXPECT_EQ(kanal.teksty().back(),
              "Proszę podać liczbę tras, które mają być rozmieszczone na 1 stronie.");
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    // Four routes a page: the first portrait page as a bitmap.
    for (int i = 0; i < 4; ++i) f->UpDown1->stepUp();
    EXPECT_EQ(f->UpDown1->value(), 4);
    const size_t komunikaty = kanal.wpisy.size();
    QTest::mouseClick(schowek, Qt::LeftButton);
    EXPECT_EQ(kanal.wpisy.size(), komunikaty);
    const QImage im = QGuiApplication::clipboard()->image();
    EXPECT_EQ(im.size(), QSize(1200, 1697));
    int ciemne = 0;
    for (int y = 0; y < im.height(); y += 4)
        for (int x = 0; x < im.width(); x += 4) ciemne += im.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(ciemne, 200);
}

TEST_F(Wyniki, SchematDoSchowkaWidocznaCzesc) {
    // At factor 2, scrolled to the far corner, the clipboard shows the part
    // of the plan visible in the window: the scale s of the enlarged
    // drawing, the scroll offsets over s from Xmin and Ymax, half the spans.
    QTest::mouseClick(kontrolka<QPushButton>("BuSchemat"), Qt::LeftButton);
    s->UpDown1->setValue(2);
    QApplication::processEvents();
    auto* h = s->ScrollBox1->horizontalScrollBar();
    auto* v = s->ScrollBox1->verticalScrollBar();
    h->setValue(h->maximum());
    v->setValue(v->maximum());
    const OknoSchematu o = s->okno;
    const QSize klient = s->ScrollBox1->viewport()->size();
    const double sk = std::min(2.0 * klient.width() / (o.Xmax - o.Xmin),
                               2.0 * klient.height() / (o.Ymax - o.Ymin));
    OknoSchematu widoczne;
    widoczne.Xmin = static_cast<int>(std::lround(h->value() / sk)) + o.Xmin;
    widoczne.Xmax = widoczne.Xmin + (o.Xmax - o.Xmin) / 2;
    widoczne.Ymax = o.Ymax - static_cast<int>(std::lround(v->value() / sk));
    widoczne.Ymin = widoczne.Ymax - (o.Ymax - o.Ymin) / 2;
    ASSERT_GT(h->value() + v->value(), 0);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(s->findChild<QPushButton*>("WydrukDoSchowka"), Qt::LeftButton);
    const QImage im = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(im.size(), QSize(1200, 848));
    OpcjeSchematu opcje;
    const QImage oczekiwany = ObrazSchowkaSchematu(e.ob, widoczne, s->progi, opcje, kanal)
                                  .convertToFormat(QImage::Format_RGB32);
    const QImage calosc =
        ObrazSchowkaSchematu(e.ob, o, s->progi, opcje, kanal).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(im == oczekiwany);
    EXPECT_FALSE(im == calosc);
    s->UpDown1->setValue(1);
}

}  // namespace
}  // namespace kelmor::test
