// The standard buttons and dialogs speak Polish once Qt's own translation
// is loaded, as the program does at start.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/KanalGui.h"
#include "ui/Uruchomienie.h"

namespace kelmor {
namespace {

class Tlumaczenie : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(zaladujTlumaczenieQt(*qApp)) << "Qt's Polish translation is not installed";
    }
};

TEST_F(Tlumaczenie, QuestionBoxSaysTakNie) {
    KanalKomunikatowGui kanal;
    QString tak, nie;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        tak = box->button(QMessageBox::Yes)->text();
        nie = box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    kanal.pytanie("Czy skasować wskazany wiersz?");
    EXPECT_EQ(tak.remove('&'), "Tak");
    EXPECT_EQ(nie.remove('&'), "Nie");
}

TEST_F(Tlumaczenie, InformationBoxOk) {
    KanalKomunikatowGui kanal;
    QString ok;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ok = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    });
    kanal.informacja("Brak katalogu rur");
    EXPECT_EQ(ok.remove('&'), "OK");
}

TEST_F(Tlumaczenie, FileDialogCaptions) {
    QFileDialog d(nullptr, "Odczyt danych z pliku");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList etykiety;
    for (QLabel* l : d.findChildren<QLabel*>()) etykiety << l->text().remove('&');
    EXPECT_TRUE(etykiety.contains("Szukaj w:")) << etykiety.join(" | ").toStdString();
    EXPECT_TRUE(etykiety.contains("Nazwa pliku:")) << etykiety.join(" | ").toStdString();
    EXPECT_FALSE(etykiety.contains("Look in:"));
    EXPECT_FALSE(etykiety.contains("File name:"));
    auto* przyciski = d.findChild<QDialogButtonBox*>();
    ASSERT_NE(przyciski, nullptr);
    QStringList napisy;
    for (QAbstractButton* b : przyciski->buttons()) napisy << b->text().remove('&');
    EXPECT_TRUE(napisy.contains("Anuluj")) << napisy.join(" | ").toStdString();
    EXPECT_FALSE(napisy.contains("Cancel"));
    EXPECT_FALSE(napisy.contains("Open"));
}

}  // namespace
}  // namespace kelmor
