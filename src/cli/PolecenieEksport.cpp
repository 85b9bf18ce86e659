// kelmor-cli eksport: reads and calculates a network as calc does, then
// writes one of the result files for other programs with the writer the
// print-choice window uses.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/KanalStderr.h"
#include "app/PlikiProfil.h"
#include "app/PlikiXML.h"
#include "cli/Obliczanie.h"

namespace kelmor::cli {

namespace {

constexpr const char* kNazwa = "eksport";

void pomocEksport() {
    std::printf(
        "Użycie: kelmor-cli eksport DANE [OPCJE...] (--gdo PLIK | --profil PLIK |\n"
        "                                            --wyniki-xml PLIK)\n\n"
        "Wczytuje sieć z pliku DANE (*.gaz, *.gas, *.xml lub *.pro - rodzaj według\n"
        "rozszerzenia, bez względu na wielkość liter), przeprowadza wstępną analizę\n"
        "danych i obliczenia tak jak polecenie calc, a potem zapisuje wyniki w pliku\n"
        "dla innego programu, tak samo jak program z oknem:\n"
        "  --gdo PLIK           wyniki dla programu GDO (tekst rozdzielany tabulatorami,\n"
        "                       odcinki w kierunkach, w jakich podał je GDO)\n"
        "  --profil PLIK        wyniki dla programu PROFIL (zakres ciśnień i ciśnienia\n"
        "                       na początku i końcu każdego odcinka)\n"
        "  --wyniki-xml PLIK    plik wyników XML (kodowanie windows-1250)\n"
        "Podaje się dokładnie jeden z tych plików. Komunikaty, wyniki analizy danych,\n"
        "lista wyników i raport z przebiegu obliczeń trafiają na standardowe wyjście\n"
        "błędów.\n\n"
        "Opcje:\n"
        "  --katalog PLIK.rur   katalog rur (zastępuje katalog zapisany w danych XML)\n"
        "  --metoda METODA      metoda obliczania straty ciśnienia: dokladna (domyślna),\n"
        "                       uniwersalna albo wzor:N (wzór uproszczony nr N, 1..13)\n"
        "  --mnoznik X          mnożnik poborów jawnych (zastępuje wartość z danych)\n"
        "  --help               ten opis\n\n"
        "Kod wyjścia: 0 - koniec obliczeń, wyniki zapisane; 3 - nie uzyskano wymaganej\n"
        "dokładności obliczeń, wyniki (orientacyjne) zapisane; 1 - obliczenia przerwane\n"
        "lub niemożliwe albo nie można zapisać wyników (plik nie zostaje zapisany);\n"
        "2 - błędne wywołanie albo nie można wczytać danych.\n");
}

enum class Cel { GDO, PROFIL, WynikiXML };

}  // namespace

int polecenieEksport(const Argumenty& args) {
    const RozbiorArgumentow r =
        rozbierz(args, {"--katalog", "--metoda", "--mnoznik", "--gdo", "--profil", "--wyniki-xml"});
    if (r.pomoc) {
        pomocEksport();
        return kKodSukces;
    }
    if (!r.blad.empty()) return bladUzycia(kNazwa, r.blad);

    std::vector<std::pair<Cel, std::string>> cele;
    for (const auto& [opcja, cel] :
         {std::pair{"--gdo", Cel::GDO}, std::pair{"--profil", Cel::PROFIL},
          std::pair{"--wyniki-xml", Cel::WynikiXML}}) {
        const auto it = r.opcje.find(opcja);
        if (it == r.opcje.end()) continue;
        if (it->second.empty())
            return bladUzycia(kNazwa, std::string("opcja ") + opcja + " wymaga nazwy pliku");
        cele.emplace_back(cel, it->second);
    }
    if (cele.size() != 1)
        return bladUzycia(kNazwa, cele.empty()
                                      ? "brak pliku wyników: --gdo, --profil albo --wyniki-xml "
                                        "(zob. kelmor-cli eksport --help)"
                                      : "podaje się tylko jeden z plików: --gdo, --profil, "
                                        "--wyniki-xml");
    OpcjeObliczenCli o;
    if (const int kod = sprawdzOpcjeObliczen(kNazwa, r, o); kod != kKodSukces) return kod;
    const std::string& plik = cele.front().second;
    std::error_code ec;
    if (std::filesystem::is_directory(plik, ec))
        return bladUzycia(kNazwa, "plik wyników jest folderem: " + plik);
    // The results never replace the data they come from.
    for (const std::string* wejscie : {&o.dane, o.katalog ? &*o.katalog : nullptr}) {
        if (wejscie && std::filesystem::equivalent(plik, *wejscie, ec))
            return bladUzycia(kNazwa, "plik wyników nie może zastąpić pliku wejściowego: " + plik);
    }

    KanalStderr kanal;
    Edytor ed(kanal);
    const auto wynik = wczytajIPolicz(kNazwa, o, ed);
    if (!wynik) return kKodBladWejscia;
    wypiszRaport(ed.ob);
    const Cel cel = cele.front().first;
    const int kod = kodWyniku(*wynik);
    if (kod == kKodPrzerwano) {
        std::fprintf(stderr,
                     "kelmor-cli eksport: brak wyników obliczeń, plik %s nie został zapisany\n",
                     plik.c_str());
        return kod;
    }
    // The print-choice window's commands, with the file the dialog would give.
    bool zapisane = false;
    switch (cel) {
        case Cel::GDO:
            // Data without direction records: the command says so and stops.
            if (!dialogEksportuGDO(ed)) return kKodPrzerwano;
            zapisane = eksportGDO(ed, plik);
            break;
        case Cel::PROFIL:
            zapisane = eksportPROFIL(ed, plik);
            break;
        case Cel::WynikiXML:
            zapisane = zapisWynikowXML(ed, plik);
            break;
    }
    if (!zapisane) {
        std::fprintf(stderr, "kelmor-cli eksport: nie można zapisać pliku %s\n", plik.c_str());
        return kKodPrzerwano;
    }
    return kod;
}

}  // namespace kelmor::cli
