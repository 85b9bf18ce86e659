// kelmor-cli calc: reads a network, prepares and calculates it, and writes
// the network table with the results.
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/KanalStderr.h"
#include "app/PlikiBezOkna.h"
#include "app/Przygotowanie.h"
#include "app/TabelaTekstowa.h"
#include "cli/Obliczanie.h"
#include "cli/Opcje.h"
#include "model/Liczby.h"
#include "model/Tekst.h"

namespace kelmor::cli {

namespace {

constexpr const char* kNazwa = "calc";

void pomocCalc() {
    std::printf(
        "Użycie: kelmor-cli calc DANE [OPCJE...]\n\n"
        "Wczytuje sieć z pliku DANE (*.gaz, *.gas, *.xml lub *.pro - rodzaj według\n"
        "rozszerzenia, bez względu na wielkość liter), przeprowadza wstępną analizę\n"
        "danych i obliczenia, a potem wypisuje Tabelę Opisu Sieci z wynikami.\n"
        "Komunikaty, wyniki analizy danych, lista wyników i raport z przebiegu\n"
        "obliczeń trafiają na standardowe wyjście błędów.\n\n"
        "Opcje:\n"
        "  --katalog PLIK.rur   katalog rur (zastępuje katalog zapisany w danych XML)\n"
        "  --metoda METODA      metoda obliczania straty ciśnienia: dokladna (domyślna),\n"
        "                       uniwersalna albo wzor:N (wzór uproszczony nr N, 1..13)\n"
        "  --mnoznik X          mnożnik poborów jawnych (zastępuje wartość z danych)\n"
        "  --format FORMAT      tabela (domyślny: wyrównane kolumny), csv (pola\n"
        "                       rozdzielone \";\", kropka dziesiętna, UTF-8) albo xml\n"
        "                       (plik wyników XML, kodowanie windows-1250)\n"
        "  --wyjscie PLIK       zapis do pliku zamiast na standardowe wyjście\n"
        "  --help               ten opis\n\n"
        "Kod wyjścia: 0 - koniec obliczeń, 3 - nie uzyskano wymaganej dokładności\n"
        "obliczeń (wyniki orientacyjne), 1 - obliczenia przerwane lub niemożliwe,\n"
        "2 - błędne wywołanie albo nie można wczytać danych.\n");
}

bool zapiszTekst(const std::string& sciezka, const std::string& tekst) {
    if (sciezka.empty()) {
        std::fwrite(tekst.data(), 1, tekst.size(), stdout);
        std::fflush(stdout);
        return true;
    }
    std::ofstream f(sciezka, std::ios::binary | std::ios::trunc);
    f << tekst;
    f.flush();
    return static_cast<bool>(f);
}

// The results XML to a file, or through a temporary file to stdout.
bool zapiszXml(Edytor& ed, const std::string& sciezka) {
    if (!sciezka.empty()) return zapiszWynikiXml(ed, sciezka);
    std::error_code ec;
    const auto tymczasowy = std::filesystem::temp_directory_path(ec) /
                            ("kelmor-cli-" + std::to_string(::getpid()) + ".xml");
    if (ec) return false;
    bool ok = zapiszWynikiXml(ed, tymczasowy.string());
    if (ok) {
        // Copied in pieces: a large network's file is never held whole.
        std::ifstream f(tymczasowy, std::ios::binary);
        std::string kawalek(std::size_t{1} << 16, '\0');
        while (ok && f) {
            f.read(kawalek.data(), static_cast<std::streamsize>(kawalek.size()));
            const auto n = static_cast<std::size_t>(f.gcount());
            ok = std::fwrite(kawalek.data(), 1, n, stdout) == n;
        }
        ok = ok && std::fflush(stdout) == 0;
    }
    std::filesystem::remove(tymczasowy, ec);
    return ok;
}

}  // namespace

int polecenieCalc(const Argumenty& args) {
    const RozbiorArgumentow r =
        rozbierz(args, {"--katalog", "--metoda", "--mnoznik", "--format", "--wyjscie"});
    if (r.pomoc) {
        pomocCalc();
        return kKodSukces;
    }
    if (!r.blad.empty()) return bladUzycia(kNazwa, r.blad);
    OpcjeObliczenCli oo;
    if (const int kod = sprawdzOpcjeObliczen(kNazwa, r, oo)) return kod;
    auto opcja = [&r](const char* n) -> const std::string* {
        const auto it = r.opcje.find(n);
        return it == r.opcje.end() ? nullptr : &it->second;
    };
    const std::string format = opcja("--format") ? *opcja("--format") : "tabela";
    if (format != "tabela" && format != "csv" && format != "xml")
        return bladUzycia(kNazwa, "nieznany format: " + format + " (tabela, csv, xml)");

    KanalStderr kanal;
    Edytor ed(kanal);
    const std::optional<RodzajWyniku> wynik = wczytajIPolicz(kNazwa, oo, ed);
    if (!wynik) return kKodBladWejscia;

    const std::string* wyjscie = opcja("--wyjscie");
    const std::string cel = wyjscie ? *wyjscie : std::string();
    bool zapisane;
    if (format == "xml")
        zapisane = zapiszXml(ed, cel);
    else
        zapisane = zapiszTekst(cel, format == "csv" ? tabelaCsv(ed.ob) : tabelaTekstowa(ed.ob));

    wypiszRaport(ed.ob);
    if (!zapisane) {
        std::fprintf(stderr, "kelmor-cli calc: nie można zapisać pliku %s\n", cel.c_str());
        return kKodPrzerwano;
    }
    return kodWyniku(*wynik);
}

}  // namespace kelmor::cli
