#pragma once
// Physical constants and fixed limits of the calculation, named once. The
// normal state of gas volumes and the gas values derived from it are in
// model/StanNormalny.h (the object parameters use them too).
#include "model/StanNormalny.h"

namespace kelmor {

// Atmospheric pressure added to gauge pressures, kPa (not the normal-state
// pressure kCisnienieNormalne).
constexpr double kCisnienieAtmosferyczne = 100;
// Density of air for the terrain correction of gas pressures, kg/m3 (not the
// normal-state density kGestoscPowietrzaNormalna).
constexpr double kGestoscPowietrza = 1.23;
// Gravitational acceleration, m/s2.
constexpr double kPrzyspieszenieZiemskie = 9.81;

// Velocity limits as fractions of the speed of sound c:
// above 0.6 c at the known end a segment is refused ("Za duża prędkość na
// początku odcinka"), except in diameter selection and early loop passes,
constexpr double kUlamekPredkosciOstrzezenia = 0.6;
// above 0.8 c the velocity is critical ("W>kryt.", pressures "????"),
constexpr double kUlamekPredkosciKrytycznej = 0.8;
// 0.81 c is the end velocity a choked segment is given.
constexpr double kUlamekPredkosciDlawienia = 0.81;

}  // namespace kelmor
