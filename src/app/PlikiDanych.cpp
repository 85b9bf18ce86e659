#include "app/PlikiDanych.h"

#include "io/KatalogRur.h"
#include "io/PlikDanych.h"
#include "model/Walidacja.h"

namespace kelmor {

namespace {

// Filter entries of the program's file dialogs.
constexpr int kFiltrDanych = 2;    // "Dane do obliczeń (*.gaz;*.gas)"
constexpr int kFiltrKatalogu = 1;  // "Katalogi rur (*.rur)"

DialogPliku dialog(const Edytor& ed, bool zapis, const char* tytul, int filtr,
                   const char* rozszerzenie, const std::string& nazwa) {
    DialogPliku d = dialogPliku(ed, zapis, tytul, filtr, nazwa);
    d.rozszerzenie = rozszerzenie;
    return d;
}

// Validates one table; false, after `komunikat`, when it has errors.
bool bezBledow(Edytor& ed, const OpisTabeli& t, const char* komunikat) {
    walidujTabele(ed.ob, t, ed.kanal);
    if (!(ed.ob.*t.blad)) return true;
    ed.kanal.informacja(komunikat);
    return false;
}

// The chosen file becomes the command's path, its folder the start of both
// dialogs.
void ustawSciezke(Edytor& ed, std::string& sciezkaPolecenia, const std::string& sciezka) {
    sciezkaPolecenia = sciezka;
    ed.katalogOtwarcia = ed.katalogZapisu = katalogSciezki(sciezka);
}

bool wykonaj(Edytor& ed, std::optional<DialogPliku> d, const WyborPliku& wybierz,
             bool (*dalej)(Edytor&, const std::string&)) {
    if (!d) return false;
    const auto sciezka = wybierz(*d);
    if (!sciezka) return false;
    return dalej(ed, *sciezka);
}

}  // namespace

DialogPliku dialogPliku(const Edytor& ed, bool zapis, const std::string& tytul, int filtr,
                        const std::string& nazwa) {
    DialogPliku d;
    d.zapis = zapis;
    d.tytul = tytul;
    d.filtr = filtr;
    d.nazwaPliku = nazwa;
    d.katalog = zapis ? ed.katalogZapisu : ed.katalogOtwarcia;
    return d;
}

std::optional<DialogPliku> przygotujOdczytDanych(Edytor& ed) {
    if (ed.ob.DaneZmienione &&
        !ed.kanal.pytanie(
            "Odczyt danych spowoduje zniknięcie aktualnych danych. Czy mogą zniknąć?"))
        return std::nullopt;
    return dialog(ed, false, "Odczyt danych z pliku", kFiltrDanych, "", ed.SciezkaDanych);
}

void stanPoOdczycieDanych(Edytor& ed, const std::string& sciezka, bool fokusNaTytul) {
    Obiekt& ob = ed.ob;
    ed.ustawTytulPliku(sciezka);
    ob.oznaczOdczytDanych();
    ed.pomocWTrybiePrzewodnika(30);
    ed.okno.aktywna = Zakladka::Cisn;
    if (fokusNaTytul) ed.okno.fokus = "EdTytu";
    ed.ukryjMenuTOS();
    ob.ListBoxAnalizaDanych.clear();
    ed.wyczyscWyniki();
}

void stanPoZapisieDanych(Edytor& ed, const std::string& sciezka) {
    ed.ustawTytulPliku(sciezka);
    ed.ob.oznaczZapisDanych();
    ed.pokazInformacje("Dane zostały poprawnie zapisane w pliku " + sciezka);
}

bool odczytajDane(Edytor& ed, const std::string& sciezka) {
    ustawSciezke(ed, ed.SciezkaDanych, sciezka);
    // A read that fails leaves the document as it was.
    if (!CzytajPlikDanych(ed.ob, ed.kanal, sciezka)) {
        ed.kanal.informacja("Podany plik nie zawiera poprawnych danych");
        return false;
    }
    stanPoOdczycieDanych(ed, sciezka, true);
    return true;
}

bool polecenieOdczytDanych(Edytor& ed, const WyborPliku& wybierz) {
    return wykonaj(ed, przygotujOdczytDanych(ed), wybierz, odczytajDane);
}

std::optional<DialogPliku> przygotujZapisDanych(Edytor& ed) {
    if (!bezBledow(ed, OpisTabeli::Zrodla, "Błędy w tabeli źródeł. Dane nie zostały zapisane!") ||
        !bezBledow(ed, OpisTabeli::Siec, "Błędy w Tabeli Opisu Sieci. Dane nie zostały zapisane!"))
        return std::nullopt;
    return dialog(ed, true, "Zapis danych do pliku", kFiltrDanych, "gaz", ed.SciezkaDanych);
}

bool zapiszDane(Edytor& ed, const std::string& sciezka) {
    ustawSciezke(ed, ed.SciezkaDanych, sciezka);
    if (!ZapiszPlikDanych(ed.ob, ed.kanal, sciezka)) {
        ed.kanal.bladWeWy("Błąd zapisu. Zmiana dokonana w danych nie została zapisana.");
        return false;
    }
    stanPoZapisieDanych(ed, sciezka);
    return true;
}

bool polecenieZapisDanych(Edytor& ed, const WyborPliku& wybierz) {
    return wykonaj(ed, przygotujZapisDanych(ed), wybierz, zapiszDane);
}

std::optional<DialogPliku> przygotujOdczytKatalogu(Edytor& ed) {
    if (ed.ob.KatalogZmieniony &&
        !ed.kanal.pytanie(
            "Odczyt katalogu rur z pliku spowoduje zniknięcie aktualnego katalogu rur. "
            "Czy kontynuować odczyt?"))
        return std::nullopt;
    return dialog(ed, false, "Odczyt katalogu rur z pliku", kFiltrKatalogu, "", ed.SciezkaKatalogu);
}

bool odczytajKatalog(Edytor& ed, const std::string& sciezka) {
    ustawSciezke(ed, ed.SciezkaKatalogu, sciezka);
    bool zmieniono = false;
    if (!CzytajKatalogRur(ed.ob, ed.kanal, sciezka, &zmieniono)) {
        if (zmieniono) {
            // Part of the file was taken: the catalogue matches no file now.
            ed.ob.oznaczKatalogNiezapisany();
        }
        return false;
    }
    ed.pomocWTrybiePrzewodnika(25);
    ed.ob.oznaczOdczytKatalogu();
    ed.okno.aktywna = Zakladka::KatRur;
    ed.ukryjMenuTOS();
    ed.okno.fokus = TabelaEdytora::Katalog.kontrolka;
    return true;
}

bool polecenieOdczytKatalogu(Edytor& ed, const WyborPliku& wybierz) {
    return wykonaj(ed, przygotujOdczytKatalogu(ed), wybierz, odczytajKatalog);
}

std::optional<DialogPliku> przygotujZapisKatalogu(Edytor& ed) {
    if (!bezBledow(ed, OpisTabeli::Katalog, "Błędy w katalogu rur")) return std::nullopt;
    if (ed.ob.liczbaRur == 0) {
        ed.kanal.informacja("Brak katalogu rur");
        return std::nullopt;
    }
    return dialog(ed, true, "Zapis katalogu rur do pliku", kFiltrKatalogu, "rur",
                  ed.SciezkaKatalogu);
}

bool zapiszKatalog(Edytor& ed, const std::string& sciezka) {
    ustawSciezke(ed, ed.SciezkaKatalogu, sciezka);
    if (!ZapiszKatalogRur(ed.ob, ed.kanal, sciezka)) {
        ed.kanal.bladWeWy("Błąd zapisu. Zmiana dokonana w katalogu rur nie została zapisana.");
        return false;
    }
    if (ed.okno.aktywna == Zakladka::KatRur) ed.okno.fokus = TabelaEdytora::Katalog.kontrolka;
    ed.ob.oznaczZapisKatalogu();
    ed.pokazInformacje("Katalog rur został poprawnie zapisany w pliku " + sciezka);
    return true;
}

bool polecenieZapisKatalogu(Edytor& ed, const WyborPliku& wybierz) {
    return wykonaj(ed, przygotujZapisKatalogu(ed), wybierz, zapiszKatalog);
}

}  // namespace kelmor
