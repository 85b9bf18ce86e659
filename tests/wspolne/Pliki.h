#pragma once
// Whole files as bytes, for the tests that write and compare files.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kelmor::test {

inline std::string czytajBajty(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void zapiszBajty(const std::filesystem::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary);
    f << s;
}

}  // namespace kelmor::test
