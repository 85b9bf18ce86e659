#pragma once
// Pages of the schematic and of the pressure lines for the printer, PDF
// files and the clipboard bitmaps: the title block with the page border,
// the colour legend of the results mode, the label legend, and the header
// band and cell grid of several routes on one portrait page.
#include <QImage>
#include <QPagedPaintDevice>
#include <vector>

#include "graphics/Schemat.h"
#include "graphics/Trasy.h"

namespace kelmor {

inline constexpr const char* kTytulSchematu = "KELMOR.Schemat sieci";
inline constexpr const char* kTytulLiniiCisnien = "KELMOR.Linie ciśnień";

// Sizes of the clipboard bitmaps.
inline constexpr int kSzerokoscObrazu = 1200;
inline constexpr int kWysokoscPoziomo = 848;   // 1200 x 70 / 99
inline constexpr int kWysokoscPionowo = 1697;  // 1200 x 99 / 70

// The schematic page drawn on `p` over a page of PW x PH pixels. `druk`
// selects the printer variants; `JednostkaDruku` is the pen unit.
void RysujStroneSchematu(QPainter& p, int PW, int PH, int JednostkaDruku, bool druk,
                         const Obiekt& ob, const OknoSchematu& okno, const ProgiKlas& progi,
                         OpcjeSchematu o, KanalKomunikatow& k);

// The part of the plan a printed schematic shows: at factor 1 `okno`; at
// factor 2 or 3 the part visible in a scroll area of `klient` pixels
// scrolled by `przewiniecie`.
OknoSchematu OknoWydrukuSchematu(const OknoSchematu& okno, int czynnik, QSize klient,
                                 QPoint przewiniecie);

// The schematic on one landscape page of `urz` (orientation set here).
bool DrukujSchemat(QPagedPaintDevice& urz, const Obiekt& ob, const OknoSchematu& okno,
                   const ProgiKlas& progi, const OpcjeSchematu& o, KanalKomunikatow& k);
// The schematic page as the 1200 x 848 clipboard bitmap.
QImage ObrazSchowkaSchematu(const Obiekt& ob, const OknoSchematu& okno, const ProgiKlas& progi,
                            const OpcjeSchematu& o, KanalKomunikatow& k);

// The pressure lines of `trasy` (in that order), `naStronie` routes per
// page (1: landscape, one route per page with the title block; 2..10:
// portrait pages with the header band).
bool DrukujLinieCisnien(QPagedPaintDevice& urz, const Obiekt& ob, const ModelSieci& m,
                        const std::vector<Ttrasa>& trasy, const WykresTras& wzor, int naStronie,
                        KanalKomunikatow& k);
// The first page of that printout as a clipboard bitmap (1200 x 848 for one
// route per page, 1200 x 1697 otherwise).
QImage ObrazSchowkaLiniiCisnien(const Obiekt& ob, const ModelSieci& m,
                                const std::vector<Ttrasa>& trasy, const WykresTras& wzor,
                                int naStronie, KanalKomunikatow& k);

}  // namespace kelmor
