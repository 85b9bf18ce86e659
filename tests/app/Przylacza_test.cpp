// The four connection editors: working copies, sums written into the
// parent, the questions, the default multiplier and name suggestion.
#include "app/Przylacza.h"

#include <gtest/gtest.h>

#include "PomocEdytora.h"
#include "io/DaneXML.h"
#include "io/PlikDanych.h"
#include "model/Walidacja.h"

namespace kelmor {
namespace {

using test::Srodowisko;

struct Przylacza : ::testing::Test {
    Srodowisko s;
    UstawieniaPrzylaczy u;
    EdycjaPrzylaczy ed{s.e, u};
    void SetUp() override {
        test::odcinek(s.e, 1, "1", "A", "B");
        test::odcinek(s.e, 2, "2", "B", "C");
        s.e.siec = {kol::PoborOdc, 1};
        s.e.ob.oznaczZapisDanych();
        s.e.ob.oznaczAnalize();
    }
    // Types a row of the top level: name, flow, multiplier.
    void wiersz(int w, const std::string& n, const std::string& q, const std::string& m = "") {
        auto& p = ed.poziom();
        while (static_cast<int>(p.wiersze.size()) < w) ed.wstawNaKoniec();
        ed.przejdz(1, w);
        ed.wpisz(1, w, n);
        ed.wpisz(2, w, q);
        if (!m.empty()) ed.wpisz(3, w, m);
    }
    bool wstawBezPytania() {
        EXPECT_EQ(ed.pytanieWstaw(), "");
        return ed.wstaw(OdpowiedzWstaw::Tak);
    }
    const ListaPrzylaczy* lista(int kolumna = kol::PoborOdc, int w = 1) {
        return s.g().rekordTypu<ListaPrzylaczy>(kolumna, w);
    }
};

TEST_F(Przylacza, OpensOnlyOnDemandColumnsWithTitlesAndButtons) {
    struct Przypadek {
        int kolumna;
        bool otwiera;
        std::string tytul, przycisk;
    } przypadki[] = {
        {kol::PoborOdc, true, "Przyłącza do odcinka: 1 (A - B)", "&Wstaw sumę do odcinka"},
        {kol::PoborWez, true, "Przyłącza do węzła: B", "&Wstaw sumę do węzła"},
        {kol::IleOpo, false, "", ""},
        {kol::DlugoscMetry, false, "", ""},
    };
    for (const auto& p : przypadki) {
        s.e.siec = {p.kolumna, 1};
        EXPECT_EQ(ed.otworz(), p.otwiera) << p.kolumna;
        if (!p.otwiera) continue;
        EXPECT_EQ(ed.poziom().tytul, p.tytul);
        EXPECT_EQ(ed.poziom().przyciskWstaw, p.przycisk);
        // An empty cell shows one row with the default multiplier.
        ASSERT_EQ(ed.poziom().wiersze.size(), 1u);
        EXPECT_EQ(ed.poziom().wiersze[0].nazwa, "");
        EXPECT_EQ(ed.poziom().wiersze[0].mnoznik, "1");
        EXPECT_EQ(ed.poziom().sumaTekst, "0");
        ed.anuluj();
    }
}

TEST_F(Przylacza, SumGoesIntoTheCellWithoutQuestionWhenCellIsZero) {
    ASSERT_TRUE(ed.otworz());
    wiersz(1, "Dom 1", "2,5");
    wiersz(2, "Dom 2", "1.5", "2");
    EXPECT_EQ(ed.poziom().wiersze[0].strumien, "2.5");
    EXPECT_EQ(ed.poziom().sumaTekst, "5.5");
    EXPECT_TRUE(wstawBezPytania());
    EXPECT_EQ(ed.glebokosc(), 0);
    EXPECT_EQ(s.g().tekst(kol::PoborOdc, 1), "5.5");
    ASSERT_NE(lista(), nullptr);
    ASSERT_EQ(lista()->pozycje.size(), 2u);
    EXPECT_EQ(lista()->pozycje[1].Nazwa, "Dom 2");
    EXPECT_EQ(lista()->pozycje[1].Mnoznik, 2);
    EXPECT_EQ(lista()->pozycje[1].Lp, 2);
    EXPECT_TRUE(s.e.ob.DaneZmienione);
    EXPECT_TRUE(s.e.ob.PotrzebnaAnaliza);
    EXPECT_TRUE(s.kanal.wpisy.empty());
}

TEST_F(Przylacza, ReplaceQuestionByDifferenceAndAnswer) {
    struct Przypadek {
        std::string tekstKomorki;
        std::string pytanie;  // "" = none
        OdpowiedzWstaw odp;
        bool zamyka;
        std::string tekstPo;
        bool maListe;
    } przypadki[] = {
        {"3", "Czy zastąpić poprzednią liczbę 3 sumą poborów 4 ?", OdpowiedzWstaw::Tak, true, "4",
         true},
        {"3", "Czy zastąpić poprzednią liczbę 3 sumą poborów 4 ?", OdpowiedzWstaw::Nie, true, "3",
         false},
        {"3", "Czy zastąpić poprzednią liczbę 3 sumą poborów 4 ?", OdpowiedzWstaw::Anuluj, false,
         "3", false},
        // Differing by less than a millionth of the sum: no question.
        {"4.0000001", "", OdpowiedzWstaw::Tak, true, "4", true},
        {"0", "", OdpowiedzWstaw::Tak, true, "4", true},
        {"", "", OdpowiedzWstaw::Tak, true, "4", true},
    };
    for (const auto& p : przypadki) {
        s.g().ustawRekord(kol::PoborOdc, 1, nullptr);
        s.g().ustawTekst(kol::PoborOdc, 1, p.tekstKomorki);
        ASSERT_TRUE(ed.otworz());
        wiersz(1, "X", "4");
        EXPECT_EQ(ed.pytanieWstaw(), p.pytanie) << p.tekstKomorki;
        EXPECT_EQ(ed.wstaw(p.odp), p.zamyka);
        EXPECT_EQ(s.g().tekst(kol::PoborOdc, 1), p.tekstPo);
        EXPECT_EQ(lista() != nullptr, p.maListe);
        if (!p.zamyka) {
            // Cancel at the question keeps everything typed.
            EXPECT_EQ(ed.glebokosc(), 1);
            EXPECT_EQ(ed.poziom().wiersze[0].strumien, "4");
            ed.anuluj();
        }
    }
}

TEST_F(Przylacza, ZeroSumDetachesTheListAndKeepsTheNumber) {
    ASSERT_TRUE(ed.otworz());
    wiersz(1, "A", "7");
    ASSERT_TRUE(wstawBezPytania());
    ASSERT_NE(lista(), nullptr);
    ASSERT_TRUE(ed.otworz());
    EXPECT_EQ(ed.poziom().wiersze[0].strumien, "7");
    ed.wpisz(2, 1, "0");
    EXPECT_EQ(ed.poziom().sumaTekst, "0");
    EXPECT_TRUE(wstawBezPytania());
    EXPECT_EQ(lista(), nullptr);
    EXPECT_EQ(s.g().tekst(kol::PoborOdc, 1), "7");
}

TEST_F(Przylacza, BranchesWrittenIntoConnectionThenCancelLevelOneChangesNothing) {
    // A stored hierarchy: one connection with one branch.
    ASSERT_TRUE(ed.otworz());
    wiersz(1, "Blok", "10");
    ASSERT_TRUE(ed.otworzNastepny());
    wiersz(1, "Klatka", "10");
    ASSERT_TRUE(wstawBezPytania());
    ASSERT_TRUE(wstawBezPytania());
    ASSERT_NE(lista(), nullptr);
    const auto przed = lista()->pozycje;
    s.e.ob.oznaczZapisDanych();
    s.e.ob.oznaczAnalize();

    // Edit level 2 and 3, write them up to level 1, then cancel level 1.
    ASSERT_TRUE(ed.otworz());
    ASSERT_TRUE(ed.otworzNastepny());
    EXPECT_EQ(ed.poziom().tytul, "Odgałęzienia przyłącza: Blok (Drugi poziom rozgałęzień)");
    ASSERT_EQ(ed.poziom().wiersze.size(), 1u);
    ed.wstawNaKoniec();
    // Name suggestion: the new branch row carries the connection's name.
    EXPECT_EQ(ed.poziom().wiersze[1].nazwa, "Blok");
    ed.wpisz(2, 2, "5");
    EXPECT_EQ(ed.pytanieWstaw(), "Czy zastąpić poprzednią liczbę 10 sumą poborów 15 ?");
    ASSERT_TRUE(ed.wstaw(OdpowiedzWstaw::Tak));
    EXPECT_EQ(ed.poziom().wiersze[0].strumien, "15");
    EXPECT_EQ(ed.poziom().wiersze[0].mnoznik, "1");
    EXPECT_EQ(ed.poziom().sumaTekst, "15");
    ed.anuluj();

    EXPECT_EQ(ed.glebokosc(), 0);
    EXPECT_EQ(s.g().tekst(kol::PoborOdc, 1), "10");
    ASSERT_EQ(lista()->pozycje.size(), przed.size());
    ASSERT_EQ(lista()->pozycje[0].Podrzedne.size(), 1u);
    EXPECT_EQ(lista()->pozycje[0].Podrzedne[0].Strumien, 10);
    EXPECT_EQ(lista()->pozycje[0].Podrzedne[0].Nazwa, "Klatka");
    EXPECT_EQ(lista()->pozycje[0].Podrzedne[0].Podrzedne.size(), 0u);
    EXPECT_EQ(lista()->pozycje[0].Nazwa, "Blok");
    EXPECT_EQ(lista()->pozycje[0].Strumien, 10);
}

TEST_F(Przylacza, TypingIntoAnyCellOfAnyLevelMarksTheDataChanged) {
    for (int kolumna = 1; kolumna <= 3; ++kolumna) {
        for (int poziom = 1; poziom <= 4; ++poziom) {
            ASSERT_TRUE(ed.otworz());
            for (int p = 2; p <= poziom; ++p) ASSERT_TRUE(ed.otworzNastepny());
            s.e.ob.oznaczZapisDanych();
            s.e.ob.oznaczAnalize();
            s.e.ob.oznaczWynikiObliczone();
            ed.wpisz(kolumna, 1, "2");
            EXPECT_TRUE(s.e.ob.DaneZmienione) << kolumna << " " << poziom;
            EXPECT_TRUE(s.e.ob.PotrzebnaAnaliza) << kolumna << " " << poziom;
            EXPECT_FALSE(s.e.ob.WynikiAktualne) << kolumna << " " << poziom;
            while (ed.glebokosc() > 0) ed.anuluj();
        }
    }
}

TEST_F(Przylacza, FourLevelsSumUpToTheNodeCell) {
    s.e.siec = {kol::PoborWez, 2};
    ASSERT_TRUE(ed.otworz());
    wiersz(1, "Budynek", "0");
    ASSERT_TRUE(ed.otworzNastepny());
    ASSERT_TRUE(ed.otworzNastepny());
    EXPECT_EQ(ed.poziom().tytul, "Odgałęzienia od: Budynek (Trzeci poziom rozgałęzień)");
    ed.wpisz(2, 1, "1");
    ASSERT_TRUE(ed.otworzNastepny());
    EXPECT_FALSE(ed.otworzNastepny());  // gas meters are the last level
    EXPECT_EQ(ed.poziom().naglowekNazwy, "Identyfikator licznika (nr mieszkania, nazwisko)");
    ed.wpisz(1, 1, "m. 1");
    ed.wpisz(2, 1, "1.2");
    wiersz(2, "m. 2", "1.3");
    // Levels 3 and 4 ask with their own wording.
    EXPECT_EQ(ed.pytanieWstaw(), "Czy zastąpic poprzednią liczbę 1 sumą poborów 2.5 ?");
    ASSERT_TRUE(ed.wstaw(OdpowiedzWstaw::Tak));
    ASSERT_TRUE(wstawBezPytania());  // level 3 into level 2 (its row held 0)
    ASSERT_TRUE(wstawBezPytania());  // level 2 into level 1
    EXPECT_EQ(ed.poziom().wiersze[0].strumien, "2.5");
    ASSERT_TRUE(wstawBezPytania());
    EXPECT_EQ(s.g().tekst(kol::PoborWez, 2), "2.5");
    EXPECT_TRUE(s.e.ob.WezlyZmienione);
    const auto* l = lista(kol::PoborWez, 2);
    ASSERT_NE(l, nullptr);
    const auto& liczniki = l->pozycje[0].Podrzedne[0].Podrzedne[0].Podrzedne;
    ASSERT_EQ(liczniki.size(), 2u);
    EXPECT_EQ(liczniki[1].Nazwa, "m. 2");
    EXPECT_TRUE(liczniki[1].Podrzedne.empty());
}

TEST_F(Przylacza, TypedMultiplierBecomesTheDefaultAtEveryLevel) {
    ASSERT_TRUE(ed.otworz());
    wiersz(1, "A", "1", "2");
    ed.wstawNaKoniec();
    EXPECT_EQ(ed.poziom().wiersze[1].mnoznik, "2");
    ASSERT_TRUE(ed.otworzNastepny());
    EXPECT_EQ(ed.poziom().wiersze[0].mnoznik, "2");
    ed.anuluj();
    ed.anuluj();
    EXPECT_EQ(u.DomyslnyMnoznik, 2);
}

TEST_F(Przylacza, RowCommands) {
    ASSERT_TRUE(ed.otworz());
    wiersz(1, "A", "1");
    wiersz(2, "B", "2");
    wiersz(3, "C", "3");
    // Insert between: a new row where row 2 was.
    ed.przejdz(1, 2);
    ed.wstawMiedzy();
    ASSERT_EQ(ed.poziom().wiersze.size(), 4u);
    EXPECT_EQ(ed.poziom().wiersze[1].nazwa, "");
    EXPECT_EQ(ed.poziom().wiersze[2].nazwa, "B");
    EXPECT_EQ(ed.poziom().wiersz, 2);
    // Deleting the last row asks and makes the row above current.
    s.kanal.odpowiedzi = {false, true};
    ed.przejdz(1, 4);
    EXPECT_FALSE(ed.kasujWiersz());
    EXPECT_TRUE(ed.kasujWiersz());
    EXPECT_EQ(s.kanal.teksty().back(), "Czy skasować wiersz nr 4 ?");
    EXPECT_EQ(ed.poziom().wiersz, 3);
    EXPECT_EQ(ed.poziom().sumaTekst, "3");
    EXPECT_TRUE(ed.kasujWszystkie());
    EXPECT_EQ(s.kanal.teksty().back(), "Czy skasować wszystkie przylącza?");
    ASSERT_EQ(ed.poziom().wiersze.size(), 1u);
    EXPECT_EQ(ed.poziom().sumaTekst, "0");
    // Deleting the only row leaves one empty row and a sum of 0.
    wiersz(1, "A", "9");
    EXPECT_TRUE(ed.kasujWiersz());
    EXPECT_EQ(ed.poziom().wiersze[0].nazwa, "");
    EXPECT_EQ(ed.poziom().wiersze[0].mnoznik, "1");
    EXPECT_EQ(ed.poziom().sumaTekst, "0");
}

TEST_F(Przylacza, RowDraggedByItsMarginTakesItsBranchesAlong) {
    ASSERT_TRUE(ed.otworz());
    wiersz(1, "A", "1");
    wiersz(2, "B", "2");
    wiersz(3, "C", "3");
    ed.poziom().wiersze[0].podrzedne.push_back({"a1", 1, 1, 1, {}});
    struct Przypadek {
        int z, na;
        std::string kolejnosc;
    } przypadki[] = {{1, 3, "BCA"}, {3, 1, "ABC"}, {2, 2, "ABC"}, {0, 2, "ABC"}, {1, 2, "BAC"}};
    for (const auto& p : przypadki) {
        ed.przeniesWiersz(p.z, p.na);
        std::string k;
        for (const auto& w : ed.poziom().wiersze) k += w.nazwa;
        EXPECT_EQ(k, p.kolejnosc) << p.z << "->" << p.na;
        for (const auto& w : ed.poziom().wiersze) EXPECT_EQ(w.podrzedne.empty(), w.nazwa != "A");
    }
    EXPECT_EQ(ed.poziom().wiersz, 2);
}

TEST_F(Przylacza, FaultyFlowCountsAsZeroWithItsDialog) {
    ASSERT_TRUE(ed.otworz());
    wiersz(1, "A", "2");
    wiersz(2, "B", "x1");
    EXPECT_EQ(ed.poziom().sumaTekst, "2");
    EXPECT_EQ(s.kanal.teksty().back(), "Błąd w zapisie liczby: x1");
}

TEST_F(Przylacza, HierarchySurvivesTheDataFileAndItsSumTheXml) {
    ASSERT_TRUE(ed.otworz());
    wiersz(1, "Blok", "0");
    ASSERT_TRUE(ed.otworzNastepny());
    wiersz(1, "K1", "3");
    wiersz(2, "K2", "4");
    ASSERT_TRUE(wstawBezPytania());
    ASSERT_TRUE(wstawBezPytania());
    ASSERT_EQ(s.g().tekst(kol::PoborOdc, 1), "7");
    test::zrodlo(s.e, 1, "A", "2", "0", "0", "0");
    walidujTabele(s.e.ob, s.kanal);

    std::string bajty;
    ASSERT_TRUE(tekstPlikuDanych(s.e.ob, s.kanal, bajty));
    const auto xml = daneXMLNaBajty(s.e.ob);
    ASSERT_TRUE(xml.blad.empty());
    {
        Srodowisko inne;
        ASSERT_TRUE(czytajDaneZTekstu(inne.e.ob, inne.kanal, bajty));
        UstawieniaPrzylaczy u2;
        EdycjaPrzylaczy ed2(inne.e, u2);
        inne.e.siec = {kol::PoborOdc, 1};
        ASSERT_TRUE(ed2.otworz());
        EXPECT_EQ(ed2.poziom().sumaTekst, "7");
        ASSERT_TRUE(ed2.otworzNastepny());
        ASSERT_EQ(ed2.poziom().wiersze.size(), 2u);
        EXPECT_EQ(ed2.poziom().wiersze[1].nazwa, "K2");
        EXPECT_EQ(ed2.poziom().wiersze[1].strumien, "4");
    }
    {
        // The XML data file carries the demand, not the hierarchy behind it.
        Srodowisko inne;
        bool konczyc = false;
        ASSERT_TRUE(CzytajDaneXMLZBajtow(inne.e.ob, xml.tekst, inne.kanal, konczyc));
        EXPECT_EQ(inne.g().tekst(kol::PoborOdc, 1), "7");
        EXPECT_EQ(inne.g().rekord(kol::PoborOdc, 1), nullptr);
    }
}

}  // namespace
}  // namespace kelmor
