#pragma once
// What the commands that draw or print (rysuj, drukuj) share: the Qt
// application object they need without a window, and the --rozklad option.
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "graphics/Schemat.h"

namespace kelmor::cli {

// Qt's critical and fatal messages as "kelmor-cli POLECENIE: text" lines on
// stderr; its other notes (such as a missing runtime directory) are no
// concern of the user of a command line tool.
template <const char* Polecenie>
void wiadomoscQt(QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
    if (typ == QtCriticalMsg || typ == QtFatalMsg)
        std::fprintf(stderr, "kelmor-cli %s: %s\n", Polecenie, tekst.toLocal8Bit().constData());
}

// The application object fonts need, on the offscreen platform unless
// QT_QPA_PLATFORM names another, with `wiadomosci` handling Qt's messages.
// Null when one exists already.
std::unique_ptr<QGuiApplication> aplikacjaBezOkna(QtMessageHandler wiadomosci);

// The --rozklad option (`wartosc`, null when not given): "cisnienia"
// ("ciśnienia"), "predkosci" ("prędkości") or "strumienie" make the
// schematic a colour one with that distribution. An unknown name writes the
// usage error line and returns its exit code (2); 0 otherwise.
int opcjaRozkladu(const char* polecenie, const std::string* wartosc, OpcjeSchematu& o);

}  // namespace kelmor::cli
