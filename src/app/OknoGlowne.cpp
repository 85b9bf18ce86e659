#include "app/OknoGlowne.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/EdycjaObiektu.h"
#include "app/KanalStderr.h"
#include "app/PlikiBezOkna.h"
#include "app/Przygotowanie.h"
#include "engine/Model.h"
#include "engine/Topologia.h"
#include "io/KatalogRur.h"

namespace kelmor {

std::string sciezkaPomocy(const Edytor& e) {
    return (std::filesystem::path(e.katalogProgramu) / kPlikPomocy).string();
}

bool ustawieniaStartowe(Edytor& e, bool sprawdzPomoc) {
    if (sprawdzPomoc) {
        std::error_code blad;
        if (!std::filesystem::is_regular_file(sciezkaPomocy(e), blad)) {
            e.kanal.informacja("Brak pliku KELMOR5help.chm");
            return false;
        }
    }
    Obiekt& ob = e.ob;
    ob.nowyKatalog();
    ob.liczbaRur = 0;
    domyslneDane(e);

    e.ukryjMenuTOS();
    e.okno.BBElip1 = false;
    e.okno.CBSklepy = false;
    e.okno.aktywna = Zakladka::Ogolne;
    e.okno.tytul = std::string("KELMOR ") + kWersjaProgramu;
    e.okno.BuSchemat = e.okno.BuRozklad = e.okno.BuLiCi = e.okno.BuDruWyni = false;
    e.katalog = BiezacaKomorka();

    ob.stanPoczatkowy();
    e.SciezkaEksportuGDO.clear();
    return true;
}

void domyslneDane(Edytor& e) {
    Obiekt& ob = e.ob;
    ob.parametry = Parametry();
    ob.opcje = OpcjeKolumn();
    ob.nowaTabelaZrodel();
    ob.nowaTabelaSieci();
    ob.liczbaOdcinkow = ob.liczbaZrodel = 0;
    ob.ListBoxAnalizaDanych.clear();
    ob.trasa.clear();
    ob.oznaczDaneZGDO(false);
    ob.OpisMetody.clear();
    ob.OpisModeluPoborow = "komunalni i ogrzewający";
    wypelnijPola(e);
    e.domyslneWierszaSieci(1);
    e.siec = e.zrodla = BiezacaKomorka();
    e.wyczyscWyniki();
    // As if a file holding the defaults had been read: nothing unsaved.
    ob.oznaczOdczytDanych();
    ob.oznaczWezlyOdswiezone();
}

bool katalogZWierszaPolecen(Edytor& e, const std::string& sciezka) {
    // The reader's own messages give way to the one message of the command line.
    KanalOdroczony odroczony(e.kanal);
    bool zmieniono = false;
    if (CzytajKatalogRur(e.ob, odroczony, sciezka, &zmieniono)) {
        odroczony.przekaz();
        e.SciezkaKatalogu = sciezka;
        e.ob.oznaczOdczytKatalogu();
        e.okno.aktywna = Zakladka::KatRur;
        return true;
    }
    e.kanal.informacja("Podany plik nie zawiera poprawnego katalogu rur.");
    if (zmieniono) {
        // Start-up goes on with the empty catalogue.
        e.ob.nowyKatalog();
        e.ob.liczbaRur = 0;
        e.katalog = BiezacaKomorka();
        e.ob.oznaczOdczytKatalogu();
    }
    return false;
}

bool daneZWierszaPolecen(Edytor& e, const std::string& sciezka) {
    if (czytajDane(e, sciezka, RodzajPliku::Gaz)) {
        wypelnijPola(e);
        if (e.ob.DaneZGDO) e.SciezkaEksportuGDO = sciezka.substr(0, sciezka.size() - 3) + "TXT";
        return true;
    }
    e.kanal.informacja("Podany plik nie zawiera poprawnych danych.");
    // Start-up goes on with the default data, nothing to save.
    domyslneDane(e);
    return false;
}

void pokazWczytaneDane(Edytor& e) {
    wypelnijPola(e);
    e.siec = e.zrodla = e.katalog = BiezacaKomorka();
    e.okno.BBElip1 = false;
    e.okno.CBSklepy = false;
}

std::string tytulZakladki(Zakladka z) {
    switch (z) {
        case Zakladka::Ogolne:
            return "Strona tytułowa";
        case Zakladka::KatRur:
            return "Katalog rur";
        case Zakladka::Cisn:
            return "Obiekt";
        case Zakladka::TOS:
            return "Tabela opisu sieci";
        case Zakladka::Trasa:
            return "Moja trasa";
        case Zakladka::Obliczenia:
            return "Obliczenia";
        case Zakladka::Wzory:
            return "Wzory uproszczone";
    }
    return {};
}

int tematPomocyZakladki(Zakladka z) {
    switch (z) {
        case Zakladka::Ogolne:
            return 20;
        case Zakladka::KatRur:
            return 25;
        case Zakladka::Cisn:
            return 30;
        case Zakladka::TOS:
            return 40;
        case Zakladka::Trasa:
            return 41;
        case Zakladka::Obliczenia:
            return 42;
        case Zakladka::Wzory:
            return 45;
    }
    return 13;
}

void ustawKolumnySieci(Edytor& e) {
    e.ob.Grid.ustawLiczbeKolumn(e.ob.WynikiAktualne ? LiczbaKolumnZWynikami : LiczbaKolumnDanych);
    if (e.siec.kolumna >= e.ob.Grid.liczbaKolumn()) e.siec.kolumna = 1;
}

namespace {

// Validation may have removed rows: the current row stays in the table.
void dopasujWiersz(Edytor& e, const TabelaEdytora& t) {
    t.komorka(e).wiersz = t.wierszZnacznika(e);
}

}  // namespace

void zmienZakladke(Edytor& e, Zakladka nowa) {
    if (nowa == e.okno.aktywna) return;
    if (e.okno.aktywna == Zakladka::Obliczenia) e.ob.ListBoxAnalizaDanych.clear();
    e.okno.aktywna = nowa;
    e.ukryjMenuTOS();
    switch (nowa) {
        case Zakladka::KatRur:
            dopasujWiersz(e, TabelaEdytora::Katalog);
            e.okno.fokus = TabelaEdytora::Katalog.kontrolka;
            break;
        case Zakladka::Cisn:
            oproznijBuforWezlow(e.ob);
            dopasujWiersz(e, TabelaEdytora::Zrodla);
            break;
        case Zakladka::TOS:
            e.pokazMenuTOS();
            ustawKolumnySieci(e);
            e.siec.kolumna = e.ob.WynikiAktualne ? LiczbaKolumnZWynikami - 1 : 1;
            dopasujWiersz(e, TabelaEdytora::Siec);
            e.okno.BBElip1 = false;
            e.okno.CBSklepy = false;
            e.okno.fokus = TabelaEdytora::Siec.kontrolka;
            break;
        case Zakladka::Trasa:
            e.okno.fokus = "EdTempWez";
            break;
        case Zakladka::Obliczenia:
            e.pomocWTrybiePrzewodnika(tematPomocyZakladki(nowa));
            if (e.przygotowanieObliczen)
                e.przygotowanieObliczen(e);
            else
                przygotujObliczenia(e);
            return;
        case Zakladka::Ogolne:
        case Zakladka::Wzory:
            break;
    }
    e.pomocWTrybiePrzewodnika(tematPomocyZakladki(nowa));
}

void przelaczPrzewodnik(Edytor& e, bool wcisniety) {
    e.okno.TrybPrzewodnika = wcisniety;
    if (wcisniety) e.otworzPomoc(20);
}

bool moznaZamknac(Edytor& e) {
    bool moze = true;
    if (e.ob.DaneZmienione &&
        !e.kanal.pytanie("Ostatnia wersja danych nie została zapamiętana! Czy może zniknąć?"))
        moze = false;
    if (e.ob.liczbaRur >= 1 && e.ob.KatalogZmieniony &&
        !e.kanal.pytanie("Katalog rur nie został zapamiętany! Czy może zniknąć?"))
        moze = false;
    return moze;
}

int liczbaWzorow() {
    return 13;
}

std::string tekstWzoru(int indeks) {
    return wpisWzoru(indeks);
}

void ustawMetode(Edytor& e, int metoda, int wzor) {
    Wzory& w = e.ob.parametry.wzory;
    if (metoda < 0 || metoda > 2) return;
    if (wzor < -1 || wzor >= liczbaWzorow()) wzor = -1;
    if (w.metoda == metoda && w.wzor == wzor) return;
    w.metoda = metoda;
    w.wzor = wzor;
    // Results of another method no longer belong to the data.
    e.ob.oznaczZmianeOpisu();
    e.wyczyscWyniki();
    ustawOpisMetody(e);
}

std::string etykietaWzoru(const Edytor& e) {
    return e.okno.LaJakiWzorWidoczny ? e.okno.LaJakiWzor : std::string();
}

bool zakladkaWidoczna(const Edytor& e, Zakladka z) {
    if (z != Zakladka::Wzory) return true;
    return e.ob.parametry.wzory.metoda == 2 || e.okno.aktywna == Zakladka::Wzory;
}

std::array<std::string, 6> wartosciGridOsie(const Edytor& e) {
    if (const ModelSieci* m = modelSieci(e.ob)) return m->GridOsie[2];
    return {};
}

}  // namespace kelmor
