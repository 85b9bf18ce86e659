#pragma once
// Element names of a segment in the XML files, in the order they are
// written: columns 1..28 of the network table as the results file names them
// (consumer counts by the household model), and a segment's list built
// from them.
#include <string>
#include <vector>

namespace wymiana {

inline const std::vector<std::string> kKolumnyWynikowXML = {"NumerOdcinka",
                                                            "NazwaOdcinka",
                                                            "WezelPocz",
                                                            "WezelKonc",
                                                            "SrednicaNomin",
                                                            "DlugoscMetry",
                                                            "ProcentDluNaOpory",
                                                            "LiczbaOdbiorCeleKom",
                                                            "JednostCeleKom",
                                                            "LiczbaOdbiorGrzanie",
                                                            "JednostGrzanie",
                                                            "Sklepy",
                                                            "PoborOdc",
                                                            "PoborWez",
                                                            "X",
                                                            "Y",
                                                            "RzednaTe",
                                                            "Chropo",
                                                            "IleOpo",
                                                            "Qoblicz",
                                                            "PredkoPocz",
                                                            "PredkoKonc",
                                                            "Ppocz",
                                                            "Pkonc",
                                                            "DeltaP",
                                                            "Re",
                                                            "lambda",
                                                            "NumerOdc"};

// `przed`, the elements of columns 1..`kolumn`, then `po`.
inline std::vector<std::string> elementyOdcinka(std::vector<std::string> przed, int kolumn,
                                                const std::vector<std::string>& po = {}) {
    przed.insert(przed.end(), kKolumnyWynikowXML.begin(), kKolumnyWynikowXML.begin() + kolumn);
    przed.insert(przed.end(), po.begin(), po.end());
    return przed;
}

}  // namespace wymiana
