#pragma once
// The normal state of gas volumes (nm3: 0 C, 101.325 kPa) and the gas values
// derived from it, the relative density and the temperature of the gas.
// Computed here once, for the object parameters and the gas model alike.

namespace kelmor {

// 0 C in kelvin.
constexpr double kZeroCelsjusza = 273.15;
// The normal state: temperature, K, and absolute pressure, kPa.
constexpr double kTemperaturaNormalna = kZeroCelsjusza;
constexpr double kCisnienieNormalne = 101.325;
// Density of dry air at the normal state, kg/m3; a gas of relative density d
// has d times it.
constexpr double kGestoscPowietrzaNormalna = 1.292923;
// Molar volume of an ideal gas at the normal state, m3/kmol.
constexpr double kObjetoscMolowaNormalna = 22.414097;
// Universal gas constant, J/(kmol K).
constexpr double kStalaGazowa = 8314.5;
// Seconds in an hour: flows are given in nm3/h.
constexpr double kSekundNaGodzine = 3600;

// Values derived from the gas's relative density and temperature.
struct StaleGazu {
    double GestoscNormalna = 0;  // density at the normal state, kg/m3
    double IloczynRT = 0;        // R T / M of the ideal gas at its temperature, J/kg
    double PredkoscDzwieku = 0;  // sqrt(IloczynRT), m/s (0 when IloczynRT is not positive)
};

// dGazu: relative density (air = 1); TcGazu: gas temperature, C.
StaleGazu staleGazu(double dGazu, double TcGazu);

}  // namespace kelmor
