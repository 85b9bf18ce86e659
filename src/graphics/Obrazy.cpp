#include "graphics/Obrazy.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace kelmor {

FormatObrazu formatZNazwy(const std::string& plik) {
    const QString roz = QFileInfo(QString::fromStdString(plik)).suffix().toLower();
    if (roz == "svg") return FormatObrazu::Svg;
    if (roz == "pdf") return FormatObrazu::Pdf;
    if (!roz.isEmpty() && QImageWriter::supportedImageFormats().contains(roz.toLatin1()))
        return FormatObrazu::Rastrowy;
    return FormatObrazu::Nieznany;
}

bool zapiszObraz(const std::string& plik, QSize rozmiar, int strony, const RysujStrone& rysuj,
                 std::string& blad) {
    const QString nazwa = QString::fromStdString(plik);
    const QRect obszar(QPoint(0, 0), rozmiar);
    switch (formatZNazwy(plik)) {
        case FormatObrazu::Rastrowy: {
            QImage obraz(rozmiar, QImage::Format_RGB32);
            obraz.fill(Qt::white);
            {
                QPainter p(&obraz);
                rysuj(p, obszar, 0);
            }
            if (!obraz.save(nazwa)) {
                blad = "Nie można zapisać pliku " + plik;
                return false;
            }
            return true;
        }
        case FormatObrazu::Svg: {
            QSvgGenerator svg;
            svg.setFileName(nazwa);
            svg.setSize(rozmiar);
            svg.setViewBox(obszar);
            svg.setTitle("KELMOR");
            QPainter p;
            if (!p.begin(&svg)) {
                blad = "Nie można zapisać pliku " + plik;
                return false;
            }
            p.fillRect(obszar, Qt::white);
            rysuj(p, obszar, 0);
            return p.end();
        }
        case FormatObrazu::Pdf: {
            QPdfWriter pdf(nazwa);
            pdf.setTitle("KELMOR");
            pdf.setCreator("KELMOR");
            // One pixel of the picture is one pixel at 96 dpi on the page.
            pdf.setResolution(96);
            pdf.setPageSize(
                QPageSize(QSizeF(rozmiar.width() / 96.0 * 25.4, rozmiar.height() / 96.0 * 25.4),
                          QPageSize::Millimeter));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter p;
            if (!p.begin(&pdf)) {
                blad = "Nie można zapisać pliku " + plik;
                return false;
            }
            for (int i = 0; i < std::max(strony, 1); ++i) {
                if (i > 0) pdf.newPage();
                const QRect r(QPoint(0, 0), QSize(pdf.width(), pdf.height()));
                p.fillRect(r, Qt::white);
                rysuj(p, r, i);
            }
            return p.end();
        }
        case FormatObrazu::Nieznany:
            break;
    }
    blad = "Nieznany format pliku " + plik + " (PNG, SVG lub PDF)";
    return false;
}

}  // namespace kelmor
