// Formatting of the numeric results: the result columns 5 and 19..28 of Grid
// (each cell's text from tekstKolumnyWynikow, model/Wyniki.h), the two
// report labels of every outcome, and the results-list line of low
// pressures.
#include "engine/FormatWynikow.h"

#include "model/Kolumny.h"
#include "model/Liczby.h"

namespace kelmor {

namespace {

constexpr const char* kNiezakonczone = "Obliczenia nie zostały zakończone.";
constexpr const char* kAnalizaNieDopuszcza = "Wstępna analiza danych nie dopuszcza obliczeń";

}  // namespace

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
        case EtapObliczen::AnalizaDanych:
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
    switch (z.etap) {
        case EtapObliczen::BezModelu:
            return " ";
        case EtapObliczen::AnalizaDanych:
            return z.komunikat.empty() ? kAnalizaNieDopuszcza
                                       : std::string(kAnalizaNieDopuszcza) + ": " + z.komunikat;
        default:
            return z.komunikat;
    }
}

void pokazWyniki(Obiekt& ob, Wyniki w) {
    ob.LaRaport1 = tekstZakonczenia(w.zakonczenie);
    ob.LaRaport2 = tekstKomunikatu(w.zakonczenie);
    Tabela& g = ob.Grid;
    g.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    for (const WynikiOdcinka& o : w.odcinki) {
        const int r = o.wiersz;
        for (int k : {kol::SrednicaNomin, kol::IleOpo, kol::Qoblicz, kol::PredkoPocz,
                      kol::PredkoKonc, kol::Ppocz, kol::Pkonc, kol::DeltaP, kol::Re, kol::lambda})
            g.ustawTekst(k, r, tekstKolumnyWynikow(o, k));
        g.ustawTekst(kol::NumerOdc, r, g.tekst(kol::NumerOdcinka, r));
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
