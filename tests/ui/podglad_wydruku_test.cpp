// The print flow of the printout buttons: the system print dialog, then one
// preview whose "Drukuj" prints to what the dialog chose.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "ui/OknaWydrukow.h"
#include "wspolne/Pliki.h"

namespace kelmor {
namespace {

namespace fs = std::filesystem;

std::string plikTymczasowy(const char* nazwa) {
    return (fs::temp_directory_path() /
            (std::string("kelmor-podglad-") +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + nazwa))
        .string();
}

// The document title as a PDF writes it: UTF-16BE after a byte order mark.
std::string tytulPdf(const QString& t) {
    std::string r = "(\xfe\xff";
    for (QChar c : t) {
        r += static_cast<char>(c.unicode() >> 8);
        r += static_cast<char>(c.unicode() & 0xff);
    }
    return r + ")";
}

// One page with a line of text.
void strona(QPrinter& p) {
    QPainter pn(&p);
    pn.drawText(200, 200, "strona");
}

TEST(PodgladWydruku, DrukujePoPodgladzie) {
    const std::string plik = plikTymczasowy("a.pdf");
    fs::remove(plik);
    QPrinter d(QPrinter::HighResolution);
    d.setOutputFormat(QPrinter::PdfFormat);
    d.setOutputFileName(QString::fromStdString(plik));
    d.setDocName("KELMOR.Schemat sieci");
    ustawTytulDokumentu(d, "Osiedle Lipowa ");
    EXPECT_EQ(d.docName(), "Osiedle Lipowa");
    int wywolania = 0;
    PodgladWydruku p(
        d,
        [&](QPrinter& pr) {
            ++wywolania;
            strona(pr);
        },
        nullptr);
    p.show();
    QApplication::processEvents();
    // The preview drew the pages, nothing is printed yet.
    EXPECT_GE(wywolania, 1);
    EXPECT_FALSE(fs::exists(plik));
    const int przed = wywolania;
    p.BuDrukuj->click();
    EXPECT_EQ(wywolania, przed + 1);
    EXPECT_EQ(p.result(), QDialog::Accepted);
    const std::string pdf = test::czytajBajty(plik);
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find("/Title " + tytulPdf("Osiedle Lipowa")), std::string::npos);
    fs::remove(plik);
}

TEST(PodgladWydruku, BezTytuluSieciZostajeTytulZadania) {
    QPrinter d(QPrinter::HighResolution);
    d.setOutputFormat(QPrinter::PdfFormat);
    d.setDocName("KELMOR.Linie ciśnień");
    ustawTytulDokumentu(d, "  ");
    EXPECT_EQ(d.docName(), "KELMOR.Linie ciśnień");
}

TEST(PodgladWydruku, JedenDialogDrukuIJedenPodglad) {
    // The print dialog is answered with a PDF file, then the preview's
    // "Drukuj" prints: no second dialog on the way.
    const std::string plik = plikTymczasowy("b.pdf");
    fs::remove(plik);
    int dialogi = 0, podglady = 0, inne = 0, kroki = 0;
    std::function<void()> odpowiedz = [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QPrintDialog*>(w)) {
            ++dialogi;
            if (auto* drukarki = d->findChild<QComboBox*>("printers"))
                drukarki->setCurrentIndex(drukarki->count() - 1);  // print to file (PDF)
            if (auto* nazwa = d->findChild<QLineEdit*>("filename"))
                nazwa->setText(QString::fromStdString(plik));
            d->accept();
        } else if (auto* p = dynamic_cast<PodgladWydruku*>(w)) {
            ++podglady;
            p->BuDrukuj->click();
            return;
        } else if (w) {
            ++inne;
            w->close();
        }
        if (++kroki < 200) QTimer::singleShot(20, odpowiedz);
    };
    QTimer::singleShot(20, odpowiedz);
    drukujZDialogiem(nullptr, "KELMOR.Schemat sieci", "Sieć testowa", strona);
    EXPECT_EQ(dialogi, 1);
    EXPECT_EQ(podglady, 1);
    EXPECT_EQ(inne, 0);
    const std::string pdf = test::czytajBajty(plik);
    EXPECT_NE(pdf.find("/Title " + tytulPdf("Sieć testowa")), std::string::npos);
    fs::remove(plik);
}

}  // namespace
}  // namespace kelmor
