#include "app/ChowanieKolumn.h"

#include "app/EdycjaTabeli.h"
#include "model/Kolumny.h"

namespace kelmor {

bool kolumnaUkryta(const OpcjeKolumn& o, int k) {
    switch (k) {
        case kol::NazwaOdcinka:
            return o.CheckBoxUlica;
        case kol::ProcentDluNaOpory:
            return o.CheckBoxProcent;
        case kol::LiczbaOdbiorCeleKom:
        case kol::JednostCeleKom:
        case kol::LiczbaOdbiorGrzanie:
        case kol::JednostGrzanie:
        case kol::Sklepy:
            return o.CheckBoxLiczbaO;
        case kol::PoborOdc:
            return o.CheckBoxrro;
        case kol::PoborWez:
            return o.CheckBoxrrw;
        case kol::X:
        case kol::Y:
            return o.CheckBoxXY;
        case kol::RzednaTe:
            return o.CheckBoxTeren;
        case kol::Chropo:
            return o.CheckBoxChro;
        case kol::IleOpo:
            return o.CheckBoxOpory;
        default:
            return false;
    }
}

const std::array<PoleOpcjiKolumn, 9> kPolaOpcjiKolumn = {{
    {"CheckBoxUlica", "Nie korzystam z kolumny \"Nazwa odcinka\".", "",
     &OpcjeKolumn::CheckBoxUlica},
    {"CheckBoxLiczbaO",
     "Nie korzystam z możliwości podawania liczby odbiorców - pięć kolumn obsługujących tę opcję "
     "są zbędne.",
     "", &OpcjeKolumn::CheckBoxLiczbaO},
    {"CheckBoxrro",
     "Nie podaję poborów odcinkowych - kolumna \"Pobór odcinkowy nm3/h\" jest zbędna.", "",
     &OpcjeKolumn::CheckBoxrro},
    {"CheckBoxrrw", "Nie podaję poborów węzłowych - kolumna \"Pobór węzłowy nm3/h\" jest zbędna.",
     "", &OpcjeKolumn::CheckBoxrrw},
    {"CheckBoxProcent",
     "Dodatkowy procent długości z tytułu oporów miejscowych jest w całej sieci jednakowy",
     "i równy wartości domyślnej określonej na stronie \"Obiekt\" - kolumna \"%L za opory \" jest "
     "zbędna.",
     &OpcjeKolumn::CheckBoxProcent},
    {"CheckBoxChro", "Chropowatość rur jest w całej sieci jednakowa",
     "i równa wartości domyślnej określonej na stronie \"Obiekt\" - kolumna \"Chropowatość mm\" "
     "jest zbędna.",
     &OpcjeKolumn::CheckBoxChro},
    {"CheckBoxTeren", "Nie podaję rzędnej terenu - kolumna \"Rzędna terenu m\" jest zbędna.", "",
     &OpcjeKolumn::CheckBoxTeren},
    {"CheckBoxXY", "Nie podaję współrzędnych X,Y - kolumny X i Y są zbędne.", "",
     &OpcjeKolumn::CheckBoxXY},
    {"CheckBoxOpory", "Nie wyszczególniam oporów miejscowych - kolumna \"Opory\" jest zbędna.", "",
     &OpcjeKolumn::CheckBoxOpory},
}};

bool zatwierdzOpcjeKolumn(Edytor& e, const OpcjeKolumn& nowe) {
    if (!(nowe == e.ob.opcje)) e.ob.oznaczZmianeOpisu();
    e.ob.opcje = nowe;
    odswiezPrzyciskiKomorki(e);
    if (nowe.CheckBoxLiczbaO && nowe.CheckBoxrro && nowe.CheckBoxrrw) {
        e.kanal.informacja(
            "Równoczesne ukrycie kolumn dotyczących liczby odbiorców oraz poboru odcinkowego i "
            "węzłowego uniemożliwi wprowadzenie informacji o poborach.");
        return false;
    }
    return true;
}

}  // namespace kelmor
