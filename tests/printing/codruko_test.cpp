// The dialog "Co drukować?" of the calculation tab.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "model/Komunikaty.h"
#include "ui/OknaWydrukow.h"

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
