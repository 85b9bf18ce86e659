#pragma once
// The program's version: the caption, the About box, the help's contents,
// `kelmor-cli --version`. The build reads the project version from this line.
namespace kelmor {

inline constexpr const char* kWersjaProgramu = "5.2";

}  // namespace kelmor
