#pragma once
// Runs kelmor-cli from the build tree and collects its exit code and output.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "wspolne/Folder.h"
#include "wspolne/Pliki.h"

namespace kelmor::test {

namespace fs = std::filesystem;

inline std::string wCudzyslowie(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'')
            r += "'\\''";
        else
            r += c;
    }
    return r + "'";
}

struct Wynik {
    int kod = -1;
    std::string wyjscie;  // stdout
    std::string bledy;    // stderr
};

// A fresh folder per test, and the program run inside it.
struct FolderTestu : ::testing::Test {
    Folder folder;
    const fs::path& dir = folder.sciezka;
    std::string sciezka(const std::string& nazwa) const { return folder.plik(nazwa); }

    Wynik uruchom(const std::vector<std::string>& argumenty) const {
        const fs::path program = fs::path(KELMOR_BIN_DIR) / "kelmor-cli";
        EXPECT_TRUE(fs::exists(program)) << "build kelmor-cli first: " << program;
        std::string polecenie = wCudzyslowie(program.string());
        for (const auto& a : argumenty) polecenie += " " + wCudzyslowie(a);
        const fs::path out = dir / ".stdout", err = dir / ".stderr";
        polecenie += " >" + wCudzyslowie(out.string()) + " 2>" + wCudzyslowie(err.string());
        Wynik w;
        const int s = std::system(polecenie.c_str());
        w.kod = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        w.wyjscie = czytajBajty(out);
        w.bledy = czytajBajty(err);
        fs::remove(out);
        fs::remove(err);
        return w;
    }
};

// Sets an environment variable of the programs the test runs, for its scope.
struct ZmiennaSrodowiska {
    std::string nazwa;
    ZmiennaSrodowiska(const char* n, const char* wartosc) : nazwa(n) { setenv(n, wartosc, 1); }
    ~ZmiennaSrodowiska() { unsetenv(nazwa.c_str()); }
    ZmiennaSrodowiska(const ZmiennaSrodowiska&) = delete;
    ZmiennaSrodowiska& operator=(const ZmiennaSrodowiska&) = delete;
};

// The pass limit of the calculation, lowered for the programs the test runs
// (a test seam of kelmor-cli, not an option).
inline ZmiennaSrodowiska limitPrzebiegow(int n) {
    return ZmiennaSrodowiska("KELMOR_MAKS_PRZEBIEGOW", std::to_string(n).c_str());
}

inline int liczbaLinii(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

}  // namespace kelmor::test
