// Formatting of the numeric results: the texts of the result columns 5 and
// 19..28 of Grid ("????" and "W>kryt." for critical velocities, pressures
// with two decimals, Re in exponent form, the fittings cell), the two report
// labels of every outcome, and the results-list line of low pressures.
#include "engine/FormatWynikow.h"

#include "model/Kolumny.h"
#include "model/Liczby.h"

namespace kelmor {

namespace {

constexpr const char* kNiepewne = "????";
constexpr const char* kKrytyczna = "W>kryt.";
constexpr const char* kNiezakonczone = "Obliczenia nie zostały zakończone.";

std::string tekstOporow(const WynikiOdcinka& o) {
    if (o.Kompresor > 0)
        return "Z=" + formatOgolny(o.SumaZ, 15) + " Kompr=" + formatOgolny(o.Kompresor, 15);
    if (o.Kompresor < 0)
        return "Z=" + formatOgolny(o.SumaZ, 15) + " Reduk=" + formatOgolny(o.Kompresor, 15);
    return o.SumaZ == 0 ? "Z=0" : "Z=" + formatStaly(o.SumaZ, 15, 2);
}

}  // namespace

EtapObliczen etapZKomunikatu(const std::string& komunikat) {
    auto zaczyna = [&](const char* p) { return komunikat.rfind(p, 0) == 0; };
    if (zaczyna("B") || zaczyna("D") || zaczyna("M") || zaczyna("P"))
        return EtapObliczen::DoborSrednic;
    if (zaczyna("Ź")) return EtapObliczen::WstepneStrumienie;
    return EtapObliczen::OporyHydrauliczne;
}

std::string tekstZakonczenia(const ZakonczenieObliczen& z) {
    switch (z.stan) {
        case StanObliczen::Koniec:
            return "Koniec obliczeń";
        case StanObliczen::NieDokladne:
            return "Nie uzyskano wymaganej dokładności obliczeń.";
        case StanObliczen::Przerwane:
            break;
    }
    switch (z.etap) {
        case EtapObliczen::DoborSrednic:
            return "Przerwano na etapie doboru średnic.";
        case EtapObliczen::WstepneStrumienie:
            return "Przerwano na etapie wstępnego obliczania strumieni w odcinkach.";
        case EtapObliczen::OporyHydrauliczne:
            return "Przerwano na etapie liczenia oporów hydraulicznych.";
        case EtapObliczen::Brak:
        case EtapObliczen::BezModelu:
        case EtapObliczen::PoPrzebiegu:
            break;
    }
    return kNiezakonczone;
}

std::string tekstKomunikatu(const ZakonczenieObliczen& z) {
    switch (z.stan) {
        case StanObliczen::Koniec:
            return "Wyniki liczbowe można oglądnąć w Tabeli Opisu Sieci";
        case StanObliczen::NieDokladne:
            return "Orientacyjne wyniki liczbowe można oglądnąć w Tabeli Opisu Sieci.";
        case StanObliczen::Przerwane:
            break;
    }
    return z.etap == EtapObliczen::BezModelu ? " " : z.komunikat;
}

void pokazWyniki(Obiekt& ob, Wyniki w) {
    ob.LaRaport1 = tekstZakonczenia(w.zakonczenie);
    ob.LaRaport2 = tekstKomunikatu(w.zakonczenie);
    Tabela& g = ob.Grid;
    g.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    for (const WynikiOdcinka& o : w.odcinki) {
        const int r = o.wiersz;
        const bool kP = o.krytycznaPocz;
        const bool kK = o.krytycznaKonc;
        g.ustawTekst(kol::Ppocz, r, kP ? kNiepewne : formatStaly(o.PPocz, 15, 2));
        g.ustawTekst(kol::Pkonc, r, kK ? kNiepewne : formatStaly(o.PKonc, 15, 2));
        g.ustawTekst(kol::DeltaP, r, (kP || kK) ? kNiepewne : formatStaly(o.DeltaP, 15, 2));
        g.ustawTekst(kol::PredkoPocz, r, kP ? kKrytyczna : formatStaly(o.PredkoPocz, 15, 2));
        g.ustawTekst(kol::PredkoKonc, r, kK ? kKrytyczna : formatStaly(o.PredkoKonc, 15, 2));
        g.ustawTekst(kol::Re, r, formatWykladniczy(o.Re, 5, 1));
        g.ustawTekst(kol::lambda, r, formatStaly(o.lambda, 15, 4));
        g.ustawTekst(kol::Qoblicz, r, formatStaly(o.Q, 15, 2));
        g.ustawTekst(kol::NumerOdc, r, g.tekst(kol::NumerOdcinka, r));
        g.ustawTekst(kol::IleOpo, r, tekstOporow(o));
        g.ustawTekst(kol::SrednicaNomin, r, o.Dn);
        if (o.ponizejPmin)
            ob.ListBoxWyni.push_back("Wystąpiło ciśnienie mniejsze od dopuszczalnego.");
    }
    ob.ustawWyniki(std::move(w));
}

void pokazPrzerwanie(Obiekt& ob, const ZakonczenieObliczen& z) {
    ob.LaRaport1 = tekstZakonczenia(z);
    ob.LaRaport2 = tekstKomunikatu(z);
    ob.Grid.ustawLiczbeKolumn(LiczbaKolumnDanych);
    ob.ustawZakonczenie(z);
}

}  // namespace kelmor
