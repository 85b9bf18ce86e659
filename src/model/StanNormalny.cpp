#include "model/StanNormalny.h"

#include <cmath>

namespace kelmor {

StaleGazu staleGazu(double dGazu, double TcGazu) {
    StaleGazu s;
    s.GestoscNormalna = dGazu * kGestoscPowietrzaNormalna;
    // The molar mass is ρn Vmn: R T / M = T R / (ρn Vmn).
    s.IloczynRT = s.GestoscNormalna > 0 ? (TcGazu + kZeroCelsjusza) * kStalaGazowa /
                                              (s.GestoscNormalna * kObjetoscMolowaNormalna)
                                        : 0;
    s.PredkoscDzwieku = s.IloczynRT > 0 ? std::sqrt(s.IloczynRT) : 0;
    return s;
}

}  // namespace kelmor
