#include "model/Obiekt.h"

#include "model/Liczby.h"
#include "model/Tekst.h"

namespace kelmor {

Obiekt::Obiekt()
    : Grid(LiczbaKolumnDanych, 2, LiczbaKolumnZWynikami),
      ZrodlaGrid(LiczbaKolumnZrodel, 2),
      RurGrid(LiczbaKolumnKatalogu, 2) {
    nowaTabelaSieci();
    nowaTabelaZrodel();
    nowyKatalog();
}

void Obiekt::stanPoczatkowy() {
    DaneZmienione = false;
    KatalogZmieniony = false;
    WezlyZmienione = false;
    ustawPotrzebnaAnaliza();
}

void Obiekt::ustawPotrzebnaAnaliza() {
    PotrzebnaAnaliza = true;
    WynikiAktualne = false;
    Grid.ustawLiczbeKolumn(LiczbaKolumnDanych);
    wyniki_.reset();
}

const Wyniki* Obiekt::wyniki() const {
    if (!wyniki_ || !WynikiAktualne || Grid.liczbaKolumn() != LiczbaKolumnZWynikami) return nullptr;
    return &*wyniki_;
}

const ZakonczenieObliczen* Obiekt::ostatnieZakonczenie() const {
    return zakonczenie_ ? &*zakonczenie_ : nullptr;
}

void Obiekt::ustawWyniki(Wyniki w) {
    zakonczenie_ = w.zakonczenie;
    wyniki_ = std::move(w);
}

void Obiekt::ustawZakonczenie(ZakonczenieObliczen z) {
    zakonczenie_ = std::move(z);
    wyniki_.reset();
}

void Obiekt::usunWyniki() {
    wyniki_.reset();
    zakonczenie_.reset();
}

void Obiekt::oznaczZmianeDanych(int kolumna) {
    DaneZmienione = true;
    ustawPotrzebnaAnaliza();
    if (kolumna == kol::WezelPocz || kolumna == kol::WezelKonc ||
        (kolumna >= kol::PoborWez && kolumna <= kol::RzednaTe))
        WezlyZmienione = true;
}

void Obiekt::oznaczZmianeParametru() {
    DaneZmienione = true;
    PotrzebnaAnaliza = true;
    WynikiAktualne = false;
}

void Obiekt::oznaczZmianeZWynikami() {
    DaneZmienione = true;
    PotrzebnaAnaliza = true;
}

void Obiekt::oznaczZmianeOpisu() {
    DaneZmienione = true;
}

void Obiekt::oznaczZmianeKatalogu() {
    if (liczbaRur < 1) return;
    KatalogZmieniony = true;
    ustawPotrzebnaAnaliza();
}

void Obiekt::oznaczOdczytDanych() {
    DaneZmienione = false;
    wyczyscWyniki();
    ustawPotrzebnaAnaliza();
}

void Obiekt::oznaczNiepelnyOdczytDanych() {
    wyczyscWyniki();
    oznaczZmianeDanych();
    WezlyZmienione = true;
}

void Obiekt::oznaczZapisDanych() {
    DaneZmienione = false;
}

void Obiekt::oznaczOdczytKatalogu() {
    KatalogZmieniony = false;
    ustawPotrzebnaAnaliza();
}

void Obiekt::oznaczKatalogNiezapisany() {
    KatalogZmieniony = true;
    ustawPotrzebnaAnaliza();
}

void Obiekt::oznaczZapisKatalogu() {
    KatalogZmieniony = false;
}

void Obiekt::oznaczAnalize() {
    PotrzebnaAnaliza = false;
}

void Obiekt::oznaczPoprawkeAnalizy() {
    DaneZmienione = true;
}

void Obiekt::oznaczWezlyOdswiezone() {
    WezlyZmienione = false;
}

void Obiekt::wyczyscWyniki() {
    ListBoxWyni.clear();
    LaRaport1.clear();
    LaRaport2.clear();
    WynikiAktualne = false;
    Grid.ustawLiczbeKolumn(LiczbaKolumnDanych);
}

void Obiekt::oznaczWynikiObliczone() {
    WynikiAktualne = true;
    PotrzebnaAnaliza = false;
    Grid.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
}

void Obiekt::oznaczDaneZGDO(bool zGDO) {
    DaneZGDO = zGDO;
}

void Obiekt::oznaczZakresWspolrzednych(bool rozlozone) {
    BrakWspolrzednych = !rozlozone;
}

void Obiekt::domyslneWiersza(int w) {
    Grid.ustawTekst(kol::ProcentDluNaOpory, w, formatOgolny(parametry.ProcentDomyslny, 15));
    for (int k : {kol::LiczbaOdbiorCeleKom, kol::JednostCeleKom, kol::LiczbaOdbiorGrzanie,
                  kol::JednostGrzanie, kol::PoborOdc, kol::PoborWez, kol::X, kol::Y, kol::RzednaTe})
        Grid.ustawTekst(k, w, "0");
    Grid.ustawTekst(kol::Sklepy, w, "brak");
    Grid.ustawTekst(kol::Chropo, w, formatOgolny(parametry.ChropoDomyslne, 15));
    Grid.ustawTekst(kol::IleOpo, w, "0 szt");
}

void Obiekt::nowaTabelaSieci() {
    Grid.ustawLiczbeKolumn(LiczbaKolumnDanych);
    usunWyniki();
    Grid.wyczyscDane(2);
    domyslneWiersza(1);
}

void Obiekt::nowaTabelaZrodel() {
    ZrodlaGrid.wyczyscDane(2);
    for (int k : {kol::RzednaTeZrodla, kol::Xzrodla, kol::Yzrodla})
        ZrodlaGrid.ustawTekst(k, 1, "0");
}

void Obiekt::nowyKatalog() {
    RurGrid.wyczyscDane(2);
}

void Obiekt::zmienSposobPoborow(int nowy) {
    if (nowy != 0 && nowy != 1) return;
    if (nowy == parametry.sposoby) return;
    for (int w = 1; w < Grid.liczbaWierszy(); ++w) {
        for (int k = kol::LiczbaOdbiorCeleKom; k <= kol::JednostGrzanie; ++k) {
            Ttaryfy* r = Grid.rekordTypu<Ttaryfy>(k, w);
            if (!r) {
                r = &Grid.zapewnijRekord<Ttaryfy>(k, w);
                r->komunalny = "0";
                r->taryfowy = "0";
            }
            std::string biezacy = Grid.tekst(k, w);
            if (nowy == 1) {
                r->komunalny = std::move(biezacy);
                Grid.ustawTekst(k, w, r->taryfowy);
            } else {
                r->taryfowy = std::move(biezacy);
                Grid.ustawTekst(k, w, r->komunalny);
            }
        }
    }
    parametry.sposoby = nowy;
    OpisModeluPoborow = nowy == 1 ? "według taryf" : "komunalni i ogrzewający";
}

std::string nazwaWezla(const std::string& tekst) {
    return pierwszeZnaki(przytnij(tekst), DlugoscNazwy);
}

}  // namespace kelmor
