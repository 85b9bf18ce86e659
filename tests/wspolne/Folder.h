#pragma once
// A fresh temporary folder for the running test, removed with everything in
// it when the test ends (also after the test made it read-only).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace kelmor::test {

struct Folder {
    // Named after the process, the running test and a count of the folders
    // made, so that neither test programs run in parallel nor two folders of
    // one test share one.
    Folder() : sciezka(nowaSciezka()) {
        std::filesystem::remove_all(sciezka);
        std::filesystem::create_directories(sciezka);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::permissions(sciezka, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(sciezka, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // Path of a file in the folder.
    std::string plik(const std::string& nazwa) const { return (sciezka / nazwa).string(); }

    const std::filesystem::path sciezka;

  private:
    static std::filesystem::path nowaSciezka() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        static int licznik = 0;
        std::string nazwa =
            "kelmor-" + std::to_string(::getpid()) + "-" + std::to_string(++licznik);
        if (info) nazwa += std::string("-") + info->test_suite_name() + "-" + info->name();
        // Parameterised tests have "/" in their names.
        std::replace(nazwa.begin(), nazwa.end(), '/', '_');
        return std::filesystem::temp_directory_path() / nazwa;
    }
};

}  // namespace kelmor::test
