#include "ui/Uruchomienie.h"

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include "app/Edytor.h"
#include "app/OknoGlowne.h"
#include "ui/KanalGui.h"
#include "ui/OProgramie.h"
#include "ui/OknaWynikow.h"
#include "ui/Podedytory.h"
#include "ui/Polecenia.h"
#include "ui/Pomoc.h"
#include "ui/TEd.h"

namespace kelmor {

void zapiszZrzuty(TEd& okno, const QString& folder) {
    QDir().mkpath(folder);
    const char* nazwy[] = {"0_tytulowa", "1_katalog", "2_obiekt",
                           "3_tabela",   "4_trasa",   "5_obliczenia"};
    for (int i = 0; i < 6; ++i) {
        okno.wybierzZakladke(static_cast<Zakladka>(i));
        QApplication::processEvents();
        okno.grab().save(QDir(folder).filePath(QString(nazwy[i]) + ".png"));
    }
    // After a calculation, when this build can calculate.
    if (polecenieDostepne(Obliczanie)) {
        okno.wybierzZakladke(Zakladka::Obliczenia);
        QApplication::processEvents();
        wykonajObliczeniaOkna(okno.edytor());
        okno.odswiez();
        QApplication::processEvents();
        okno.grab().save(QDir(folder).filePath("6_po_obliczeniach.png"));
        okno.wybierzZakladke(Zakladka::TOS);
        QApplication::processEvents();
        okno.grab().save(QDir(folder).filePath("7_tabela_wyniki.png"));
        okno.wybierzZakladke(Zakladka::Obliczenia);
        zapiszZrzutyWynikow(okno, folder);
    }
    // The sheet of simplified formulas, as it shows with that method chosen.
    ustawMetode(okno.edytor(), 2, 4);
    okno.odswiez();
    okno.wybierzZakladke(Zakladka::Obliczenia);
    QApplication::processEvents();
    okno.grab().save(QDir(folder).filePath("8_metoda.png"));
    okno.wybierzZakladke(Zakladka::Wzory);
    QApplication::processEvents();
    okno.grab().save(QDir(folder).filePath("9_wzory.png"));
    okno.pomoc()->pokazTemat(40);
    QApplication::processEvents();
    okno.pomoc()->grab().save(QDir(folder).filePath("10_pomoc.png"));
    okno.pomoc()->close();
    zapiszZrzutyPodedytorow(okno, folder);
    okno.zapiszZrzutyNarzedzi(folder);
}

bool zaladujTlumaczenieQt(QApplication& app) {
    auto* tlumacz = new QTranslator(&app);
    const QString katalog = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!tlumacz->load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_", katalog) ||
        !QCoreApplication::installTranslator(tlumacz)) {
        delete tlumacz;
        return false;
    }
    return true;
}

int uruchom(QApplication& app) {
    zaladujTlumaczenieQt(app);
    // "." is the decimal point for every number the program shows or reads.
    QLocale::setDefault(QLocale::c());
    // KELMOR_ZRZUTY=<folder>: saves a picture of every tab and ends (for the docs).
    const QString zrzuty = qEnvironmentVariable("KELMOR_ZRZUTY");
    if (!zrzuty.isEmpty()) {
        // Nobody answers a dialog while the pictures are taken: any modal
        // window that waits in its own event loop (a message, a question),
        // from the start on, is written to stderr and closed as if
        // cancelled, so the run ends. Windows only shown for a picture run
        // in no loop of their own and stay.
        auto* straznik = new QTimer(&app);
        auto petlaGlowna = std::make_shared<bool>(false);
        QTimer::singleShot(0, &app, [petlaGlowna] { *petlaGlowna = true; });
        QObject::connect(straznik, &QTimer::timeout, &app, [petlaGlowna] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || QThread::currentThread()->loopLevel() <= (*petlaGlowna ? 1 : 0)) return;
            QString tekst = w->windowTitle();
            if (auto* m = qobject_cast<QMessageBox*>(w)) tekst += " " + m->text();
            std::fprintf(stderr, "KELMOR_ZRZUTY: zamknięto okno: %s\n", qPrintable(tekst));
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        });
        straznik->start(200);
    }
    KanalKomunikatowGui kanal;
    Edytor e(kanal);
    e.katalogProgramu = QApplication::applicationDirPath().toStdString();
    if (!e.katalogProgramu.empty() && e.katalogProgramu.back() != '/') e.katalogProgramu += '/';
    // Defaults and the help file check ("Brak pliku KELMOR5help.chm" ends the program).
    if (!ustawieniaStartowe(e)) return 1;

    // The windows, created once in their order and kept for the whole run.
    TEd okno(e);
    OknoOProgramie oProgramie(&okno);
    okno.ustawOknoOProgramie(&oProgramie);

    // The command line: catalogues and data files to load, or a batch run.
    std::vector<std::string> argumenty;
    const QStringList lista = app.arguments();
    for (int i = 1; i < lista.size(); ++i) argumenty.push_back(lista[i].toStdString());
    if (!argumenty.empty() && przetworzWierszPolecen(e, argumenty)) return 0;
    okno.odswiez();
    okno.show();
    if (!zrzuty.isEmpty()) {
        QTimer::singleShot(300, &okno, [&] {
            zapiszZrzuty(okno, zrzuty);
            okno.edytor().ob.stanPoczatkowy();
            okno.close();
        });
    }
    return app.exec();
}

}  // namespace kelmor
