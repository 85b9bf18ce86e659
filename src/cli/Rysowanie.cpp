#include "cli/Rysowanie.h"

#include <cstdlib>

#include "cli/Opcje.h"

namespace kelmor::cli {

std::unique_ptr<QGuiApplication> aplikacjaBezOkna(QtMessageHandler wiadomosci) {
    if (QGuiApplication::instance()) return nullptr;
    qInstallMessageHandler(wiadomosci);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nazwa[] = "kelmor-cli";
    static char* argv[] = {nazwa, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

int opcjaRozkladu(const char* polecenie, const std::string* wartosc, OpcjeSchematu& o) {
    if (!wartosc) return kKodSukces;
    const std::string& z = *wartosc;
    o.kolor = true;
    if (z == "cisnienia" || z == "ciśnienia")
        o.rozklad = Rozklad::Cisnienia;
    else if (z == "predkosci" || z == "prędkości")
        o.rozklad = Rozklad::Predkosci;
    else if (z == "strumienie")
        o.rozklad = Rozklad::Strumienie;
    else
        return bladUzycia(polecenie,
                          "nieznany rozkład: " + z + " (cisnienia, predkosci, strumienie)");
    return kKodSukces;
}

}  // namespace kelmor::cli
