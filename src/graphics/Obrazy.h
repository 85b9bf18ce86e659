#pragma once
// Pictures written to files: PNG (or any raster format Qt knows), SVG and
// PDF, chosen by the file name's extension.
#include <QPainter>
#include <QRect>
#include <QSize>
#include <functional>
#include <string>

namespace kelmor {

enum class FormatObrazu { Rastrowy, Svg, Pdf, Nieznany };
FormatObrazu formatZNazwy(const std::string& plik);

// Draws page `strona` (0-based) into the area given.
using RysujStrone = std::function<void(QPainter&, const QRect&, int strona)>;

// Writes `strony` pages of `rozmiar` pixels (a raster or SVG file takes only
// the first). Returns false with a Polish message in `blad` on failure.
bool zapiszObraz(const std::string& plik, QSize rozmiar, int strony, const RysujStrone& rysuj,
                 std::string& blad);

}  // namespace kelmor
