#pragma once
// Pressure lines along routes: the calculated tree cut into routes from a
// start node to a dead end, and the profile of one route (distance against
// gauge pressure, with the line of the smallest admissible pressure).
#include <QPainter>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Komunikaty.h"
#include "model/Obiekt.h"

namespace kelmor {

class ModelSieci;
struct wezel;

// One route of the list.
struct Ttrasa {
    const wezel* WezelStartowy = nullptr;
    const wezel* PierwszyWezel = nullptr;
    std::string NazwaPoczatku;
    std::string NazwaKonca;
    uint8_t MojaTrasa = 0;  // the user's own route ("Moja trasa")
    // Text of the list item.
    std::string tekst() const;
};

// Geometry and settings of the chart.
struct WykresTras {
    int MarginesLewy = 0;
    int WysokoscPasa = 0;
    int LiniaBazowa = 0;
    double SkalaPionowa = 1;         // pixels per pressure unit
    double NajdluzszaTrasa = 0.001;  // m, set while the list is built
    double SkalaPozioma = 1;         // pixels per metre
    int WysokoscTekstu = 0;
    bool PokazPodzialke = true;
    double JednostkaDruku = 0;                 // device pixels per point when printing
    int trasNaStronie = 0;                     // routes per printed page (0: screen)
    std::array<int, 4> rozmiary{6, 7, 8, 10};  // small, normal, medium, large (points)
    double CisnienieMaksymalne = 0;            // highest node pressure of the network
};

// Chart geometry for an area of W x H pixels at (x0, top).
void UkladWykresu(WykresTras& w, int x0, int top, int W, int H);

// Highest computed node pressure (`Wyniki::progi`); 0 without results.
double CisnienieMaksymalneSieci(const Obiekt& ob);

// The route list: "Moja trasa" first when the user's route has two or more
// nodes, then the routes of every tree. Sets w.NajdluzszaTrasa.
std::vector<Ttrasa> ListaTras(const Obiekt& ob, const ModelSieci& m, WykresTras& w);

// Gauge pressure of a node as the result columns show it (corrected for the
// terrain to the elevation of the first source); 0 for a node the results
// lack.
double RzednaCisnienia(const Wyniki& w, const std::string& nazwa);

// Draws one route into the area (frame filled white first when `ramka`):
// the walk follows the tree of `m`, the pressures are the document's typed
// results (`Obiekt::wyniki()`; nothing but the frame without them). The
// user's route reports missing nodes and a too short route through `k`.
void RysujTrase(QPainter& p, const QRect& obszar, const Obiekt& ob, const ModelSieci& m,
                const Ttrasa& t, WykresTras& w, bool druk, bool ramka, KanalKomunikatow& k);

// Pressure grid step in Pa for the highest pressure (in the unit with
// `przelicznik` kPa each); 0 when the pressure is too low for a grid.
double KrokSiatki(double CisnienieMaksymalne, double przelicznik);

}  // namespace kelmor
