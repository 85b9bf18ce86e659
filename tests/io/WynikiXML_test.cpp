// The results XML is written straight into a buffer: its bytes are checked
// against the same document built as a tree and serialised by the XML
// library (two-space indent, CR LF, a CR inside a text as "&#13;").
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <sstream>

#include "io/DaneXML.h"
#include "io/ElementyXML.h"
#include "io/SiecWymiany.h"
#include "model/Kolumny.h"
#include "model/Liczby.h"
#include "model/Rekordy.h"
#include "model/Tekst.h"
#include "model/Walidacja.h"
#include "wspolne/Pliki.h"
#include "wspolne/RejestratorKomunikatow.h"

namespace kelmor {
namespace {

// The file as the library would write it from a tree of the same content.
std::string zDrzewa(const Obiekt& ob) {
    pugi::xml_document doc;
    auto dekl = doc.append_child(pugi::node_declaration);
    dekl.append_attribute("version") = "1.0";
    dekl.append_attribute("encoding") = "windows-1250";
    auto root = doc.append_child("DaneDlaKELMOR");
    auto dodaj = [](pugi::xml_node n, const std::string& nazwa, const std::string& t) {
        n.append_child(nazwa.c_str()).text().set(t.c_str());
    };
    const Parametry& p = ob.parametry;
    auto d = root.append_child("DaneOgolne");
    dodaj(d, "Tytul", p.Tytul);
    dodaj(d, "jednostkaP", std::to_string(p.jednostkaP));
    for (auto [n, v] : {std::pair{"PminDop", p.PminDop},
                        {"TcGazu", p.TcGazu},
                        {"dGazu", p.dGazu},
                        {"HsGazu", p.HsGazu}})
        dodaj(d, n, formatOgolny(v, 4));
    dodaj(d, "sposoby", std::to_string(p.sposoby));
    for (int i = 0; i < 4; ++i) dodaj(d, "Q1W" + std::to_string(i + 1), formatOgolny(p.Q1W[i], 4));
    dodaj(d, "urbanizacja", std::to_string(p.urbanizacja));
    dodaj(d, "wzory",
          p.wzory.metoda == 2 && p.wzory.wzor >= 0 ? "2," + std::to_string(p.wzory.wzor)
                                                   : std::to_string(p.wzory.metoda));
    dodaj(d, "mnoznik", formatOgolny(p.mnoznik, 4));
    auto z = root.append_child("Zrodla");
    for (int w = 1; w < ob.ZrodlaGrid.liczbaWierszy(); ++w) {
        auto r = z.append_child("Zrodlo");
        int k = 1;
        for (const char* n : {"NazwaZrodla", "Pzrodla", "RzednaTeZrodla", "Xzrodla", "Yzrodla"})
            dodaj(r, n, ob.ZrodlaGrid.tekst(k++, w));
    }
    auto o = root.append_child("Odcinki");
    const Tabela& g = ob.Grid;
    for (int w = 1; w < g.liczbaWierszy(); ++w) {
        if (wierszWycofany(g, w)) continue;
        auto r = o.append_child("Odcinek");
        const auto* kier = g.rekordTypu<TkierunekOdcinka>(kol::NazwaOdcinka, w);
        dodaj(r, "Identyfikator", kier ? kier->identyfikator : "");
        dodaj(r, "Kierunek", kier ? std::to_string(kier->znak) : "1");
        for (int k = 1; k <= 28; ++k) dodaj(r, wymiana::kKolumnyWynikowXML[k - 1], g.tekst(k, w));
    }
    std::ostringstream os;
    doc.save(os, "  ", pugi::format_indent, pugi::encoding_utf8);
    std::string crlf;
    for (char c : os.str()) {
        if (c == '\r') {
            crlf += "&#13;";
            continue;
        }
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return naCp1250(crlf).tekst;
}

TEST(WynikiXML, TeSameBajtyCoZDrzewaDokumentu) {
    Obiekt ob;
    wymiana::zbudujOsiedle(ob);
    Tabela& g = ob.Grid;
    g.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    for (int w = 1; w <= 6; ++w)
        for (int c = kol::Qoblicz; c <= kol::NumerOdc; ++c)
            g.ustawTekst(c, w, std::to_string(w * 1.25) + "e" + std::to_string(c));
    // Characters the writer must escape, line breaks, a tab, an empty cell.
    ob.parametry.Tytul = "A & B <C> \"D\" 'E'\r\nżółć\tkoniec";
    g.ustawTekst(kol::NazwaOdcinka, 2, "");
    g.ustawTekst(kol::Re, 3, "????");
    g.ustawTekst(kol::Qoblicz, 4, "x\ny");
    g.ustawTekst(kol::IleOpo, 5, "Z=1.5 Kompr=20");
    const auto w = wynikiXMLNaBajty(ob);
    ASSERT_EQ(w.blad, "");
    EXPECT_EQ(w.tekst, zDrzewa(ob));
}

TEST(WynikiXML, PusteTabele) {
    Obiekt ob;
    ob.ZrodlaGrid.ustawLiczbeWierszy(1);
    ob.Grid.ustawLiczbeWierszy(1);
    const auto w = wynikiXMLNaBajty(ob);
    ASSERT_EQ(w.blad, "");
    EXPECT_EQ(w.tekst, zDrzewa(ob));
    EXPECT_NE(w.tekst.find("<Odcinki />"), std::string::npos);
}

TEST(WynikiXML, ZnakSpozaStronyKodowejToBlad) {
    Obiekt ob;
    ob.parametry.Tytul = "sieć ★";
    EXPECT_NE(wynikiXMLNaBajty(ob).blad, "");
}

// XML 1.0 forbids control characters other than the tab and the line ends,
// even as references: they are left out, and the save says so once.
TEST(WynikiXML, ZnakiSterujacePominieteZJednymKomunikatem) {
    wymiana::Folder f;
    Obiekt ob;
    wymiana::zbudujOsiedle(ob);
    ob.parametry.Tytul = "Sie\x01ć";
    ob.Grid.ustawTekst(kol::NazwaOdcinka, 2, "Ul\x02ica");
    RejestratorKomunikatow k;
    const std::string plik = f.plik("wyniki.xml");
    ASSERT_TRUE(ZapiszWynikiXML(ob, plik, k));
    EXPECT_EQ(k.teksty(),
              (std::vector<std::string>{"Znaki sterujące w tytule lub w tabelach zostały pominięte "
                                        "w zapisanym pliku XML."}));
    const std::string b = wymiana::bajty(plik);
    EXPECT_EQ(b.find("&#1;"), std::string::npos);
    EXPECT_EQ(b.find("&#2;"), std::string::npos);
    EXPECT_EQ(b.find('\x01'), std::string::npos);
    EXPECT_EQ(b.find('\x02'), std::string::npos);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(plik.c_str()));
    EXPECT_EQ(zCp1250(doc.child("DaneDlaKELMOR").child("DaneOgolne").child_value("Tytul")), "Sieć");
    const std::string numer = ob.Grid.tekst(kol::NumerOdcinka, 2);
    std::string nazwa = "(brak)";
    for (auto o : doc.child("DaneDlaKELMOR").child("Odcinki").children("Odcinek"))
        if (numer == o.child_value("NumerOdcinka")) nazwa = zCp1250(o.child_value("NazwaOdcinka"));
    EXPECT_EQ(nazwa, "Ulica");

    // Without control characters nothing is said.
    k.wyczysc();
    ob.parametry.Tytul = "Sieć";
    ob.Grid.ustawTekst(kol::NazwaOdcinka, 2, "Ulica");
    ASSERT_TRUE(ZapiszWynikiXML(ob, plik, k));
    EXPECT_TRUE(k.wpisy.empty());
}

TEST(WynikiXML, DuzyPlikZapisanyKawalkamiTakJakZDrzewa) {
    // Over 1 MB: the file goes out in several pieces, Polish letters on
    // every row (converted piece by piece).
    wymiana::Folder f;
    const std::string plik = f.plik("wyniki.xml");
    Obiekt ob;
    wymiana::zbudujOsiedle(ob);
    Tabela& g = ob.Grid;
    g.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    const int n = 3000;
    g.ustawLiczbeWierszy(n + 1);
    for (int w = 2; w <= n; ++w)
        for (int c = 1; c < LiczbaKolumnZWynikami; ++c) g.ustawTekst(c, w, g.tekst(c, 1));
    for (int w = 1; w <= n; ++w) {
        g.ustawTekst(kol::NazwaOdcinka, w, "żółć " + std::to_string(w));
        g.ustawTekst(kol::Qoblicz, w, std::to_string(w * 0.5));
    }
    RejestratorKomunikatow k;
    ASSERT_TRUE(ZapiszWynikiXML(ob, plik, k));
    const std::string oczekiwane = zDrzewa(ob);
    ASSERT_GT(oczekiwane.size(), std::size_t{2} << 20);
    EXPECT_EQ(test::czytajBajty(plik), oczekiwane);
    EXPECT_TRUE(k.wpisy.empty());

    // A character outside the code page on the last row: the error is
    // reported and the old file stays as it was.
    g.ustawTekst(kol::NazwaOdcinka, n, "★");
    EXPECT_FALSE(ZapiszWynikiXML(ob, plik, k));
    ASSERT_EQ(k.wpisy.size(), 1u);
    EXPECT_EQ(k.wpisy[0].tekst, wynikiXMLNaBajty(ob).blad);
    EXPECT_EQ(test::czytajBajty(plik), oczekiwane);
    std::size_t pliki = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(f.sciezka)) ++pliki;
    EXPECT_EQ(pliki, 1u);  // no temporary file left behind
}

}  // namespace
}  // namespace kelmor
