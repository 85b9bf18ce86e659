#pragma once
// Text output split for the tests: lines, and the fields of a CSV line
// (";" separated, a quoted field may hold ";").
#include <sstream>
#include <string>
#include <vector>

namespace kelmor::test {

inline std::vector<std::string> linie(const std::string& s) {
    std::vector<std::string> r;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) r.push_back(l);
    return r;
}

// Fields of one line; the quotes themselves are dropped.
inline std::vector<std::string> pola(const std::string& l) {
    std::vector<std::string> r(1);
    bool cudzyslow = false;
    for (char c : l) {
        if (c == '"')
            cudzyslow = !cudzyslow;
        else if (c == ';' && !cudzyslow)
            r.emplace_back();
        else
            r.back() += c;
    }
    return r;
}

}  // namespace kelmor::test
