#pragma once
// Text between the program (UTF-8 std::string) and Qt (QString).
#include <QString>
#include <string>

namespace kelmor {

inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}

inline std::string s(const QString& t) {
    return t.toStdString();
}

}  // namespace kelmor
