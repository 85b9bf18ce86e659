// kelmor-cli gas: the gas state (SGERG-88) at one pressure and temperature.
#include <cstdio>
#include <optional>
#include <string>

#include "cli/Opcje.h"
#include "engine/Gaz.h"
#include "model/Liczby.h"

namespace kelmor::cli {

namespace {

constexpr const char* kNazwa = "gas";

void pomocGaz() {
    std::printf(
        "Użycie: kelmor-cli gas --hs MJ_NA_M3 --d GĘSTOŚĆ_WZGL --t STOPNIE_C --p KPA_ABS\n"
        "                       [--co2 UDZIAŁ] [--h2 UDZIAŁ]\n\n"
        "Stan gazu ziemnego wg SGERG-88 przy danym ciśnieniu i temperaturze.\n\n"
        "  --hs    ciepło spalania, MJ/m3 (20..48)\n"
        "  --d     gęstość względna gazu, powietrze = 1 (0.55..0.9)\n"
        "  --t     temperatura gazu, C (-23..65)\n"
        "  --p     ciśnienie bezwzględne, kPa (do 12000)\n"
        "  --co2   udział molowy CO2, 0..1 (domyślnie 0)\n"
        "  --h2    udział molowy H2, 0..1 (domyślnie 0; CO = 0.0964 x H2)\n\n"
        "Opcje przyjmują też postać --opcja=WARTOŚĆ.\n"
        "Wypisuje wiersze: Z, Zn, rho (kg/m3), mu (Pa s), 17 cyfr znaczących.\n"
        "Kod wyjścia: 0 - wynik, 1 - dane poza zakresem metody, 2 - błędne wywołanie.\n");
}

}  // namespace

int polecenieGaz(const Argumenty& args) {
    const RozbiorArgumentow r = rozbierz(args, {"--hs", "--d", "--t", "--p", "--co2", "--h2"});
    if (r.pomoc) {
        pomocGaz();
        return kKodSukces;
    }
    if (!r.blad.empty()) return bladUzycia(kNazwa, r.blad + " (zob. kelmor-cli gas --help)");
    if (!r.pozycyjne.empty()) return bladUzycia(kNazwa, "nadmiarowy argument: " + r.pozycyjne[0]);
    std::optional<double> hs, d, t, p;
    double co2 = 0, h2 = 0;
    const std::pair<const char*, std::optional<double>*> wymagane[] = {
        {"--hs", &hs}, {"--d", &d}, {"--t", &t}, {"--p", &p}};
    const std::pair<const char*, double*> dowolne[] = {{"--co2", &co2}, {"--h2", &h2}};
    auto liczba = [&r](const char* nazwa, std::optional<double>& v) {
        const auto it = r.opcje.find(nazwa);
        if (it == r.opcje.end()) return true;
        v = naLiczbe(it->second);
        return v.has_value();
    };
    for (const auto& [nazwa, v] : wymagane) {
        if (!liczba(nazwa, *v))
            return bladUzycia(kNazwa, std::string("niepoprawna liczba w opcji ") + nazwa + ": " +
                                          r.opcje.at(nazwa));
        if (!*v) return bladUzycia(kNazwa, std::string("brak wymaganej opcji ") + nazwa);
    }
    for (const auto& [nazwa, cel] : dowolne) {
        std::optional<double> v;
        if (!liczba(nazwa, v))
            return bladUzycia(kNazwa, std::string("niepoprawna liczba w opcji ") + nazwa + ": " +
                                          r.opcje.at(nazwa));
        if (v) *cel = *v;
    }

    const WlasnosciGazu gaz(*hs, *d, *t, co2, h2);
    const StanGazu s = gaz.stan(*p);
    if (s.blad) {
        std::printf("mu %s\n", formatOgolny(s.Lepkosc, 17).c_str());
        std::fprintf(stderr, "%s\n", s.tekst.c_str());
        return 1;
    }
    std::printf("Z %s\n", formatOgolny(s.Z, 17).c_str());
    std::printf("Zn %s\n", formatOgolny(s.Zn, 17).c_str());
    std::printf("rho %s\n", formatOgolny(s.Gestosc, 17).c_str());
    std::printf("mu %s\n", formatOgolny(s.Lepkosc, 17).c_str());
    return 0;
}

}  // namespace kelmor::cli
