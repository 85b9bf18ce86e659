// The dialog "Co drukować?" of the calculation tab.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "model/Komunikaty.h"
#include "ui/OknaWydrukow.h"
#include "ui/TFormPiezo.h"
#include "ui/TSchemat.h"
#include "ui/WydrukiOkien.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace {

using namespace kelmor;

TEST(Codruko, PrzyciskiIOpcje) {
    RejestratorKomunikatow k;
    Edytor e(k);
    TFcodruko d(e, {}, nullptr);
    EXPECT_EQ(d.windowTitle(), "Co drukować?");
    auto* g = d.findChild<QGroupBox*>("GroupBox1");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->title(), "Tabela Danych i Wyników ma  zawierać:");
    const std::pair<QPushButton*, const char*> przyciski[] = {
        {d.BuDruTab, "Drukuj Tabelę Danych i Wyników..."},
        {d.BuWynikiXML, "Zapisz wyniki w formacie XML..."},
        {d.BuExpoPROFIL, "Eksport wyników do PROFIL"},
        {d.buEksportdoGDO, "Eksport do GDO"},
        {d.BuZestawRur, "Drukuj Zestawienie Rur..."},
        {d.BuWroc, "Wróć"}};
    for (const auto& [b, t] : przyciski) EXPECT_EQ(b->text(), QString::fromUtf8(t));
    EXPECT_TRUE(d.BuDruTab->isDefault());
    // Options start unticked and are read as the report's contents.
    EXPECT_EQ(d.opcje().CheckLegenda || d.opcje().CheckOporyM || d.opcje().CheckPrzylacza, false);
    d.CheckOporyM->setChecked(true);
    const OpcjeRaportu o = d.opcje();
    EXPECT_FALSE(o.CheckLegenda);
    EXPECT_TRUE(o.CheckOporyM);
    EXPECT_FALSE(o.CheckPrzylacza);
}

}  // namespace

namespace {

using namespace kelmor;

TEST(WydrukiOkien, PrzyciskiIKomunikatyBezZaznaczenia) {
    RejestratorKomunikatow k;
    Edytor e(k);
    TSchemat s(e, nullptr);
    dodajWydrukSchematu(s, e);
    ASSERT_NE(s.findChild<QPushButton*>("BuDrukuj"), nullptr);
    EXPECT_EQ(s.findChild<QPushButton*>("BuDrukuj")->text(), "Drukuj...");
    EXPECT_EQ(s.findChild<QPushButton*>("WydrukDoSchowka")->text(), "Wydruk do schowka");

    TFormPiezo f(e, nullptr);
    dodajWydrukLiniiCisnien(f, e);
    auto* druk = f.findChild<QPushButton*>("BuDruZaz");
    auto* schowek = f.findChild<QPushButton*>("WydrukDoSchowka");
    ASSERT_NE(druk, nullptr);
    ASSERT_NE(schowek, nullptr);
    EXPECT_EQ(druk->text(), "Drukuj zaznaczone trasy...");
    // Nothing selected: the information, and nothing printed or copied.
    druk->click();
    schowek->click();
    ASSERT_EQ(k.wpisy.size(), 2u);
    for (const auto& w : k.wpisy)
        EXPECT_EQ(w.tekst, "Proszę zaznaczyć na liście tras te trasy, które mają być drukowane.");
}

}  // namespace
