#pragma once
// Physical constants and fixed limits of the calculation, named once.
// (Strata.cpp, Gaz.cpp and Rozplyw.cpp still spell some of them as bare
// numbers; they are to read them from here.)

namespace kelmor {

// Atmospheric pressure added to gauge pressures, kPa.
constexpr double kCisnienieAtmosferyczne = 100;
// Density of air for the terrain correction of gas pressures, kg/m3.
constexpr double kGestoscPowietrza = 1.23;
// Gravitational acceleration, m/s2.
constexpr double kPrzyspieszenieZiemskie = 9.81;

// Velocity limits as fractions of the speed of sound c:
// above 0.6 c at the start of a segment the evaluation warns,
constexpr double kUlamekPredkosciOstrzezenia = 0.6;
// above 0.8 c the velocity is critical ("W>kryt.", pressures "????"),
constexpr double kUlamekPredkosciKrytycznej = 0.8;
// 0.81 c is the end velocity a choked segment is given.
constexpr double kUlamekPredkosciDlawienia = 0.81;

}  // namespace kelmor
