#include "io/Gdo.h"

#include "io/PlikiTekstowe.h"
#include "model/Kolumny.h"
#include "model/Liczby.h"
#include "model/Rekordy.h"
#include "model/Tekst.h"
#include "model/Wyniki.h"

namespace kelmor {

namespace {

const char* const kNaglowkiGDO[25] = {"odc",
                                      "nazwa_odc",
                                      "poczatek",
                                      "poczatek_id",
                                      "zrodlo_gazu_p",
                                      "koniec",
                                      "koniec_id",
                                      "zrodlo_gazu_k",
                                      "Dn",
                                      "liczba_komun",
                                      "Q1_komun",
                                      "liczba_ogrz",
                                      "Q1_ogrz",
                                      "pobor_odc",
                                      "pobor_wezl_pocz",
                                      "pobor_wezl_konc",
                                      "chrop",
                                      "Q",
                                      "v_pocz",
                                      "v_konc",
                                      "P_pocz",
                                      "P_konc",
                                      "delta_P",
                                      "liczba_Re",
                                      "wspolczynnik_tarcia"};

std::string polacz(const std::vector<std::string>& pola) {
    std::string r;
    for (std::size_t i = 0; i < pola.size(); ++i) {
        if (i) r += '\t';
        r += pola[i];
    }
    return r;
}

// Flow or pressure loss of a reversed row for GDO: the value its column
// shows (two decimals, so that both orientations carry the same figure),
// times the direction sign, general 8.
std::string zeZnakiem(const WynikiOdcinka& o, int kolumna, int znak) {
    return formatOgolny(naLiczbe(tekstKolumnyWynikow(o, kolumna)).value_or(0) * znak, 8);
}

bool jestZrodlem(const Obiekt& ob, const std::string& wezel) {
    const std::string n = nazwaWezla(wezel);
    if (n.empty()) return false;
    for (int r = 1; r < ob.ZrodlaGrid.liczbaWierszy(); ++r)
        if (nazwaWezla(ob.ZrodlaGrid.tekst(kol::NazwaZrodla, r)) == n) return true;
    return false;
}

}  // namespace

bool daneDlaGDO(const Obiekt& ob) {
    return ob.Grid.rekordTypu<TkierunekOdcinka>(kol::NazwaOdcinka, 1) != nullptr;
}

bool linieGDO(const Obiekt& ob, KanalKomunikatow& k, std::vector<std::string>& linie) {
    const Tabela& g = ob.Grid;
    linie.clear();
    linie.push_back(polacz({std::begin(kNaglowkiGDO), std::end(kNaglowkiGDO)}));
    const Wyniki* wyniki = ob.wyniki();
    for (int w = 1; w < g.liczbaWierszy(); ++w) {
        auto t = [&](int c) { return g.tekst(c, w); };
        // A row without results (withdrawn) has empty result cells.
        const WynikiOdcinka* o = wyniki ? wyniki->odcinekWiersza(w) : nullptr;
        if (o && o->niepewne()) {
            // No pressure loss could be computed ("????"): not a number for GDO.
            k.bladWeWy("Błąd w zapisie liczby: " + tekstKolumnyWynikow(*o, kol::DeltaP) +
                       " (wiersz " + std::to_string(w) + "). Eksport do GDO nie został wykonany.");
            return false;
        }
        const auto* kier = g.rekordTypu<TkierunekOdcinka>(kol::NazwaOdcinka, w);
        const int znak = kier ? kier->znak : 1;
        const bool prosto = znak == 1;
        // GDO's start and end of the segment: the row's own ends, exchanged
        // when the row has been reversed.
        const std::string pocz = prosto ? t(kol::WezelPocz) : t(kol::WezelKonc);
        const std::string konc = prosto ? t(kol::WezelKonc) : t(kol::WezelPocz);
        // The node identifiers stay in the records the data file filled, on
        // GDO's side: a reversal swaps the names and the node attributes but
        // not them.
        const auto* nwp = g.rekordTypu<TdaneNWP>(kol::WezelPocz, w);
        const auto* nwk = g.rekordTypu<TdodatkoweDaneNWK>(kol::WezelKonc, w);
        const std::string idP = nwp ? nwp->IdentyfikatorWezla : "";
        const std::string idK = nwk ? nwk->IdentyfikatorWezla : "";
        // A node is a source when the sources table names it (as the data
        // file's reader decides it), so the mark follows the name whatever
        // happened to the row since.
        const std::string zrP = jestZrodlem(ob, pocz) ? "1" : "0";
        const std::string zrK = jestZrodlem(ob, konc) ? "1" : "0";
        const std::string poborP = formatOgolny(nwp ? nwp->pobor : 0.0, 8);
        std::vector<std::string> p;
        p.reserve(25);
        p.push_back(t(kol::NumerOdcinka));
        p.push_back(t(kol::NazwaOdcinka));
        p.push_back(pocz);
        p.push_back(idP);
        p.push_back(zrP);
        p.push_back(konc);
        p.push_back(idK);
        p.push_back(zrK);
        p.push_back(t(kol::SrednicaNomin));
        for (int c = kol::LiczbaOdbiorCeleKom; c <= kol::JednostGrzanie; ++c) p.push_back(t(c));
        p.push_back(t(kol::PoborOdc));
        p.push_back(prosto ? poborP : t(kol::PoborWez));
        p.push_back(prosto ? t(kol::PoborWez) : poborP);
        p.push_back(t(kol::Chropo));
        p.push_back(prosto ? t(kol::Qoblicz) : o ? zeZnakiem(*o, kol::Qoblicz, znak) : "");
        p.push_back(prosto ? t(kol::PredkoPocz) : t(kol::PredkoKonc));
        p.push_back(prosto ? t(kol::PredkoKonc) : t(kol::PredkoPocz));
        p.push_back(prosto ? t(kol::Ppocz) : t(kol::Pkonc));
        p.push_back(prosto ? t(kol::Pkonc) : t(kol::Ppocz));
        p.push_back(prosto ? t(kol::DeltaP) : o ? zeZnakiem(*o, kol::DeltaP, znak) : "");
        p.push_back(t(kol::Re));
        p.push_back(t(kol::lambda));
        linie.push_back(polacz(p));
    }
    return true;
}

bool ZapiszWynikiGDO(const Obiekt& ob, const std::string& sciezka, KanalKomunikatow& k) {
    std::vector<std::string> linie;
    if (!linieGDO(ob, k, linie)) return false;
    return zapiszLinieWymiany(k, sciezka, linie);
}

}  // namespace kelmor
