#include "io/DaneXML.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "io/PlikiTekstowe.h"
#include "io/ZapisAtomowy.h"
#include "model/Kolumny.h"
#include "model/Liczby.h"
#include "model/Rekordy.h"
#include "model/Trasa.h"
#include "model/Walidacja.h"
#include "model/Wyniki.h"

namespace kelmor {

namespace {

// Most rows one table of an XML file may fill; a file asking for more is
// refused instead of exhausting memory.
constexpr int kMaksWierszyXML = 100000;

const char* const kNazwyKomunalne[4] = {"LiczbaOdbiorCeleKom", "JednostCeleKom",
                                        "LiczbaOdbiorGrzanie", "JednostGrzanie"};
const char* const kNazwyTaryfowe[4] = {"LiczbaW1", "LiczbaW2", "LiczbaW3", "LiczbaW4"};
const char* const kNazwyWynikow[9] = {"Qoblicz", "PredkoPocz", "PredkoKonc", "Ppocz",   "Pkonc",
                                      "DeltaP",  "Re",         "lambda",     "NumerOdc"};

// XML 1.0 has no place for control characters other than the tab and the
// line ends, not even as references: they are left out of every text.
bool znakSterujacy(char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
}
bool maZnakSterujacy(const std::string& s) {
    return std::any_of(s.begin(), s.end(), znakSterujacy);
}

void dodaj(pugi::xml_node rodzic, const char* nazwa, const std::string& tekst) {
    if (!maZnakSterujacy(tekst)) {
        rodzic.append_child(nazwa).text().set(tekst.c_str());
        return;
    }
    std::string czysty;
    std::copy_if(tekst.begin(), tekst.end(), std::back_inserter(czysty),
                 [](char c) { return !znakSterujacy(c); });
    rodzic.append_child(nazwa).text().set(czysty.c_str());
}

// A text the data file holds has control characters that it leaves out.
bool daneZeZnakamiSterujacymi(const Obiekt& ob) {
    if (maZnakSterujacy(ob.parametry.Tytul)) return true;
    for (const Tabela* t : {&ob.ZrodlaGrid, &ob.Grid, &ob.RurGrid}) {
        const int kolumn = std::min(t->liczbaKolumn(), LiczbaKolumnDanych);
        for (int w = 1; w < t->liczbaWierszy(); ++w)
            for (int c = 1; c < kolumn; ++c)
                if (maZnakSterujacy(t->tekst(c, w))) return true;
    }
    return std::any_of(ob.trasa.begin(), ob.trasa.end(),
                       [](const TMojaTr& w) { return maZnakSterujacy(w.wezel); });
}

pugi::xml_node nowyDokument(pugi::xml_document& doc) {
    auto dekl = doc.append_child(pugi::node_declaration);
    dekl.append_attribute("version") = "1.0";
    dekl.append_attribute("encoding") = "windows-1250";
    return doc.append_child("DaneDlaKELMOR");
}

std::string tekstWzorow(const Wzory& w) {
    if (w.metoda == 2 && w.wzor >= 0) return "2," + std::to_string(w.wzor);
    return std::to_string(w.metoda);
}

void daneOgolne(pugi::xml_node root, const Obiekt& ob, bool zKoncem) {
    const Parametry& p = ob.parametry;
    auto n = root.append_child("DaneOgolne");
    if (zKoncem) dodaj(n, "czyKonczycPrace", "false");
    dodaj(n, "Tytul", p.Tytul);
    dodaj(n, "jednostkaP", std::to_string(p.jednostkaP));
    dodaj(n, "PminDop", formatOgolny(p.PminDop, 4));
    dodaj(n, "TcGazu", formatOgolny(p.TcGazu, 4));
    dodaj(n, "dGazu", formatOgolny(p.dGazu, 4));
    dodaj(n, "HsGazu", formatOgolny(p.HsGazu, 4));
    dodaj(n, "sposoby", std::to_string(p.sposoby));
    for (int i = 0; i < 4; ++i)
        dodaj(n, ("Q1W" + std::to_string(i + 1)).c_str(), formatOgolny(p.Q1W[i], 4));
    dodaj(n, "urbanizacja", std::to_string(p.urbanizacja));
    dodaj(n, "wzory", tekstWzorow(p.wzory));
    dodaj(n, "mnoznik", formatOgolny(p.mnoznik, 4));
}

void zrodla(pugi::xml_node root, const Obiekt& ob) {
    auto n = root.append_child("Zrodla");
    const Tabela& t = ob.ZrodlaGrid;
    static const std::pair<const char*, int> kolumny[] = {{"NazwaZrodla", kol::NazwaZrodla},
                                                          {"Pzrodla", kol::Pzrodla},
                                                          {"RzednaTeZrodla", kol::RzednaTeZrodla},
                                                          {"Xzrodla", kol::Xzrodla},
                                                          {"Yzrodla", kol::Yzrodla}};
    for (int w = 1; w < t.liczbaWierszy(); ++w) {
        auto z = n.append_child("Zrodlo");
        for (const auto& [nazwa, k] : kolumny) dodaj(z, nazwa, t.tekst(k, w));
    }
}

const char* const* nazwyPoborow(const Obiekt& ob) {
    return ob.parametry.sposoby == 1 ? kNazwyTaryfowe : kNazwyKomunalne;
}

void kolumny1do7(pugi::xml_node o, const Tabela& g, int w) {
    static const std::pair<const char*, int> kolumny[] = {
        {"NumerOdcinka", kol::NumerOdcinka},
        {"NazwaOdcinka", kol::NazwaOdcinka},
        {"WezelPocz", kol::WezelPocz},
        {"WezelKonc", kol::WezelKonc},
        {"SrednicaNomin", kol::SrednicaNomin},
        {"DlugoscMetry", kol::DlugoscMetry},
        {"ProcentDluNaOpory", kol::ProcentDluNaOpory}};
    for (const auto& [nazwa, k] : kolumny) dodaj(o, nazwa, g.tekst(k, w));
}

// Line ends of the serialised tree become CR LF. The library writes a CR
// inside a text as it stands, which a reader would take for a line end: it
// goes out as a character reference so that the text comes back unchanged.
std::string przeksztalcNaCrLf(const std::string& s) {
    std::string r;
    r.reserve(s.size() + s.size() / 16);
    for (char c : s) {
        if (c == '\r') {
            r += "&#13;";
            continue;
        }
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

WynikKonwersji naBajty(const pugi::xml_document& doc) {
    std::ostringstream os;
    doc.save(os, "  ", pugi::format_indent, pugi::encoding_utf8);
    return naCp1250(przeksztalcNaCrLf(os.str()));
}

}  // namespace

WynikKonwersji daneXMLNaBajty(const Obiekt& ob) {
    pugi::xml_document doc;
    auto root = nowyDokument(doc);
    daneOgolne(root, ob, true);
    zrodla(root, ob);

    auto odc = root.append_child("Odcinki");
    const Tabela& g = ob.Grid;
    const char* const* poborNazwy = nazwyPoborow(ob);
    for (int w = 1; w < g.liczbaWierszy(); ++w) {
        auto o = odc.append_child("Odcinek");
        dodaj(o, "Identyfikator", std::to_string(w));
        dodaj(o, "Wycofany", wierszWycofany(g, w) ? "True" : "False");
        kolumny1do7(o, g, w);
        for (int k = 0; k < 4; ++k)
            dodaj(o, poborNazwy[k], g.tekst(kol::LiczbaOdbiorCeleKom + k, w));
        dodaj(o, "Sklepy", g.tekst(kol::Sklepy, w));
        dodaj(o, "PoborOdc", g.tekst(kol::PoborOdc, w));
        const auto* nwp = g.rekordTypu<TdaneNWP>(kol::WezelPocz, w);
        dodaj(o, "PoborWezPocz", nwp ? formatOgolny(nwp->pobor, 8) : "0");
        dodaj(o, "XPocz", nwp ? std::to_string(nwp->X) : "0");
        dodaj(o, "YPocz", nwp ? std::to_string(nwp->Y) : "0");
        dodaj(o, "RzednaTePocz", nwp ? formatOgolny(nwp->rzedna, 8) : "0");
        static const char* const dalej[6] = {"PoborWez", "X", "Y", "RzednaTe", "Chropo", "IleOpo"};
        for (int k = 0; k < 6; ++k) dodaj(o, dalej[k], g.tekst(kol::PoborWez + k, w));
    }

    auto rury = root.append_child("Rury");
    const Tabela& r = ob.RurGrid;
    for (int w = 1; w < r.liczbaWierszy(); ++w) {
        auto rr = rury.append_child("Rura");
        dodaj(rr, "Dn", r.tekst(kol::Dn, w));
        dodaj(rr, "Dzew", r.tekst(kol::Dzew, w));
        dodaj(rr, "Gru", r.tekst(kol::Gru, w));
    }

    if (!ob.trasa.empty()) {
        std::string t;
        for (std::size_t i = 0; i < ob.trasa.size(); ++i) {
            if (i) t += ",";
            t += nazwaWezla(ob.trasa[i].wezel);
        }
        dodaj(root, "MojaTrasa", t);
    }
    return naBajty(doc);
}

namespace {

// The results file written straight into one buffer, byte for byte what the
// document tree of the data writer would serialise to (two-space indent,
// CR LF line ends, "&#13;" for a CR inside a text), then converted to
// Windows-1250 in one pass. Results files of large networks are written
// after every calculation; the tree would cost a node and a string per cell.
class PisarzXML {
  public:
    explicit PisarzXML(std::size_t rozmiar) { s_.reserve(rozmiar); }
    void deklaracja() { s_ += "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"; }
    void otworz(const char* nazwa) {
        wciecie();
        s_ += '<';
        s_ += nazwa;
        s_ += ">\r\n";
        ++glebokosc_;
    }
    void zamknij(const char* nazwa) {
        --glebokosc_;
        wciecie();
        s_ += "</";
        s_ += nazwa;
        s_ += ">\r\n";
    }
    void pusty(const char* nazwa) {
        wciecie();
        s_ += '<';
        s_ += nazwa;
        s_ += " />\r\n";
    }
    void element(const char* nazwa, std::string_view tekst) {
        wciecie();
        s_ += '<';
        s_ += nazwa;
        s_ += '>';
        // Runs of characters that need no escaping are appended at once.
        auto zwykly = [](char c) {
            return c != '&' && c != '<' && c != '>' &&
                   (static_cast<unsigned char>(c) >= 32 || c == '\t');
        };
        for (std::size_t i = 0; i < tekst.size(); ++i) {
            const std::size_t od = i;
            while (i < tekst.size() && zwykly(tekst[i])) ++i;
            s_.append(tekst.data() + od, i - od);
            if (i == tekst.size()) break;
            const char c = tekst[i];
            switch (c) {
                case '&':
                    s_ += "&amp;";
                    break;
                case '<':
                    s_ += "&lt;";
                    break;
                case '>':
                    s_ += "&gt;";
                    break;
                case '\r':
                    s_ += "&#13;";
                    break;
                case '\n':
                    s_ += "\r\n";
                    break;
                default:
                    // Any other control character: XML 1.0 has no place for it.
                    pominieto_ = true;
            }
        }
        s_ += "</";
        s_ += nazwa;
        s_ += ">\r\n";
    }
    // The buffer converted to Windows-1250.
    WynikKonwersji bajty() {
        WynikKonwersji w;
        if (!konwertuj())
            w.blad = blad_;
        else
            w.tekst = std::move(s_);
        return w;
    }
    // Between elements: the buffer converted and handed to `ujscie` once it
    // holds a piece (`wszystko`: whatever it holds), then emptied; false when
    // the conversion (blad() then says why) or `ujscie` fails.
    bool oproznij(const std::function<bool(std::string_view)>& ujscie, bool wszystko) {
        if (!wszystko && s_.size() < kKawalek) return true;
        if (!konwertuj() || !ujscie(s_)) return false;
        s_.clear();
        return true;
    }
    const std::string& blad() const { return blad_; }
    static constexpr std::size_t kKawalek = std::size_t{1} << 20;
    // A control character was left out of some text.
    bool pominieto() const { return pominieto_; }

  private:
    // The buffer converted to Windows-1250 in place: ASCII stays, each run of
    // bytes above 0x7F (whole UTF-8 sequences) is converted on its own and is
    // never longer in the code page, so no second copy of the file is made.
    bool konwertuj() {
        const std::size_t n = s_.size();
        std::size_t o = 0;
        for (std::size_t i = 0; i < n;) {
            if (static_cast<unsigned char>(s_[i]) < 0x80) {
                s_[o++] = s_[i++];
                continue;
            }
            std::size_t j = i;
            while (j < n && static_cast<unsigned char>(s_[j]) >= 0x80) ++j;
            WynikKonwersji c = naCp1250(std::string_view(s_).substr(i, j - i));
            if (!c.blad.empty()) {
                blad_ = std::move(c.blad);
                return false;
            }
            std::copy(c.tekst.begin(), c.tekst.end(), s_.begin() + o);
            o += c.tekst.size();
            i = j;
        }
        s_.resize(o);
        return true;
    }

    void wciecie() { s_.append(2 * static_cast<std::size_t>(glebokosc_), ' '); }
    std::string s_;
    std::string blad_;
    int glebokosc_ = 0;
    bool pominieto_ = false;
};

}  // namespace

namespace {

// The results file into `x`; with `ujscie`, handed there piece by piece (the
// last piece stays in `x`). False when a piece could not be handed over.
bool piszWynikiXML(const Obiekt& ob, PisarzXML& x,
                   const std::function<bool(std::string_view)>* ujscie) {
    const Tabela& g = ob.Grid;
    const Tabela& t = ob.ZrodlaGrid;
    x.deklaracja();
    x.otworz("DaneDlaKELMOR");

    const Parametry& p = ob.parametry;
    x.otworz("DaneOgolne");
    x.element("Tytul", p.Tytul);
    x.element("jednostkaP", std::to_string(p.jednostkaP));
    x.element("PminDop", formatOgolny(p.PminDop, 4));
    x.element("TcGazu", formatOgolny(p.TcGazu, 4));
    x.element("dGazu", formatOgolny(p.dGazu, 4));
    x.element("HsGazu", formatOgolny(p.HsGazu, 4));
    x.element("sposoby", std::to_string(p.sposoby));
    for (int i = 0; i < 4; ++i)
        x.element(("Q1W" + std::to_string(i + 1)).c_str(), formatOgolny(p.Q1W[i], 4));
    x.element("urbanizacja", std::to_string(p.urbanizacja));
    x.element("wzory", tekstWzorow(p.wzory));
    x.element("mnoznik", formatOgolny(p.mnoznik, 4));
    x.zamknij("DaneOgolne");

    static const char* const nazwyZrodel[5] = {"NazwaZrodla", "Pzrodla", "RzednaTeZrodla",
                                               "Xzrodla", "Yzrodla"};
    if (t.liczbaWierszy() <= 1) {
        x.pusty("Zrodla");
    } else {
        x.otworz("Zrodla");
        for (int w = 1; w < t.liczbaWierszy(); ++w) {
            x.otworz("Zrodlo");
            for (int k = 0; k < 5; ++k) x.element(nazwyZrodel[k], t.tekst(k + 1, w));
            x.zamknij("Zrodlo");
        }
        x.zamknij("Zrodla");
    }

    // Result texts come from the numbers while they are current; otherwise
    // (no calculation since the last edit) the cells are written as they are.
    const Wyniki* wyniki = ob.wyniki();
    const char* const* poborNazwy = nazwyPoborow(ob);
    static const char* const nazwy1do7[7] = {"NumerOdcinka",     "NazwaOdcinka",  "WezelPocz",
                                             "WezelKonc",        "SrednicaNomin", "DlugoscMetry",
                                             "ProcentDluNaOpory"};
    static const char* const dalej[8] = {"Sklepy", "PoborOdc", "PoborWez", "X",
                                         "Y",      "RzednaTe", "Chropo",   "IleOpo"};
    bool saOdcinki = false;
    for (int w = 1; w < g.liczbaWierszy(); ++w) {
        if (wierszWycofany(g, w)) continue;
        if (!saOdcinki) x.otworz("Odcinki");
        saOdcinki = true;
        const WynikiOdcinka* o = wyniki ? wyniki->odcinekWiersza(w) : nullptr;
        auto tekst = [&](int k) { return tekstKomorkiWynikow(g, o, k, w); };
        x.otworz("Odcinek");
        const auto* kier = g.rekordTypu<TkierunekOdcinka>(kol::NazwaOdcinka, w);
        x.element("Identyfikator", kier ? kier->identyfikator : "");
        x.element("Kierunek", kier ? std::to_string(kier->znak) : "1");
        for (int k = 0; k < 7; ++k) x.element(nazwy1do7[k], tekst(k + 1));
        for (int k = 0; k < 4; ++k) x.element(poborNazwy[k], tekst(kol::LiczbaOdbiorCeleKom + k));
        for (int k = 0; k < 8; ++k) x.element(dalej[k], tekst(kol::Sklepy + k));
        for (int k = 0; k < 9; ++k) x.element(kNazwyWynikow[k], tekst(kol::Qoblicz + k));
        x.zamknij("Odcinek");
        if (ujscie && !x.oproznij(*ujscie, false)) return false;
    }
    if (saOdcinki)
        x.zamknij("Odcinki");
    else
        x.pusty("Odcinki");
    x.zamknij("DaneDlaKELMOR");
    return true;
}

}  // namespace

WynikKonwersji wynikiXMLNaBajty(const Obiekt& ob) {
    PisarzXML x(static_cast<std::size_t>(ob.Grid.liczbaWierszy()) * 1200 + 4096);
    piszWynikiXML(ob, x, nullptr);
    return x.bajty();
}

namespace {

void zglosPominieteZnaki(KanalKomunikatow& k) {
    k.informacja(
        "Znaki sterujące w tytule lub w tabelach zostały pominięte w zapisanym pliku XML.");
}

bool zapisz(const WynikKonwersji& w, const std::string& sciezka, KanalKomunikatow& k) {
    if (!w.blad.empty()) {
        k.bladWeWy(w.blad);
        return false;
    }
    return zapiszPlikWymiany(k, sciezka, w.tekst);
}

}  // namespace

bool ZapiszDaneXML(const Obiekt& ob, const std::string& sciezka, KanalKomunikatow& k) {
    if (!zapisz(daneXMLNaBajty(ob), sciezka, k)) return false;
    if (daneZeZnakamiSterujacymi(ob)) zglosPominieteZnaki(k);
    return true;
}

// Written piece by piece: a large network's file is never held whole.
bool ZapiszWynikiXML(const Obiekt& ob, const std::string& sciezka, KanalKomunikatow& k) {
    std::string blad;
    bool pominieto = false;
    const auto tworz = [&ob, &pominieto](const std::function<bool(std::string_view)>& dopisz,
                                         std::string& bladTworzenia) {
        PisarzXML x(PisarzXML::kKawalek + 65536);
        if (piszWynikiXML(ob, x, &dopisz) && x.oproznij(dopisz, true)) {
            pominieto = x.pominieto();
            return true;
        }
        bladTworzenia = x.blad();
        return false;
    };
    if (!zapiszAtomowo(sciezka, tworz, &blad)) {
        k.bladWeWy(blad);
        return false;
    }
    if (pominieto) zglosPominieteZnaki(k);
    return true;
}

// ---------------------------------------------------------------- reading

namespace {

bool bialy(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view bezBialych(std::string_view s) {
    while (!s.empty() && bialy(s.front())) s.remove_prefix(1);
    while (!s.empty() && bialy(s.back())) s.remove_suffix(1);
    return s;
}

// Element text as a number: blanks around it ignored, "," read as ".",
// empty or "-" is 0.
std::optional<double> rzeczywista(std::string_view tekst) {
    return naLiczbeLubZero(bezBialych(tekst), {.kreskaToZero = true, .przecinek = true});
}

std::optional<int32_t> calkowita(std::string_view tekst) {
    return naCalkowitaLubZero(bezBialych(tekst), {.kreskaToZero = true, .przecinek = true});
}

std::optional<bool> logiczna(std::string_view tekst) {
    std::string s(bezBialych(tekst));
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
    return std::nullopt;
}

bool rowneBezWielkosci(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The file declares UTF-8: a UTF-8 byte-order mark (`bom`), or a
// declaration naming UTF-8. Anything else is Windows-1250.
bool deklarujeUtf8(std::string_view b, bool& bom) {
    bom = b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom) return true;
    if (b.substr(0, 5) != "<?xml") return false;
    const auto koniec = b.find("?>");
    const std::string_view dekl = b.substr(0, koniec == std::string_view::npos ? 0 : koniec);
    const auto e = dekl.find("encoding");
    if (e == std::string_view::npos) return false;
    auto reszta = dekl.substr(e + 8);
    const auto q = reszta.find_first_of("\"'");
    if (q == std::string_view::npos) return false;
    const char cudz = reszta[q];
    reszta.remove_prefix(q + 1);
    const auto nazwa = reszta.substr(0, reszta.find(cudz));
    return rowneBezWielkosci(nazwa, "utf-8") || rowneBezWielkosci(nazwa, "utf8");
}

// The file's text in UTF-8, into `tekst`, converted in one pass. `wlasne`,
// when given, owns the bytes `b` views: a UTF-8 file is then taken over as
// it stands, and the bytes are freed either way. False for a file that
// says UTF-8 by its byte-order mark and is not.
bool tekstPliku(std::string_view b, std::string& tekst, std::string* wlasne = nullptr) {
    bool bom = false;
    if (deklarujeUtf8(b, bom)) {
        const std::string_view tresc = b.substr(bom ? 3 : 0);
        if (poprawneUtf8(tresc)) {
            if (wlasne) {
                tekst = std::move(*wlasne);
                if (bom) tekst.erase(0, 3);
            } else {
                tekst.assign(tresc);
            }
            return true;
        }
        if (bom) return false;
    }
    tekst = zCp1250(b);
    if (wlasne) std::string().swap(*wlasne);
    return true;
}

// The elements the reader acts on.
enum class Pole : uint8_t {
    czyKonczycPrace,
    Tytul,
    jednostkaP,
    PminDop,
    TcGazu,
    dGazu,
    HsGazu,
    mnoznik,
    Q1W1,
    Q1W2,
    Q1W3,
    Q1W4,
    sposoby,
    urbanizacja,
    NazwaZrodla,
    Pzrodla,
    RzednaTeZrodla,
    Xzrodla,
    Yzrodla,
    Identyfikator,
    Wycofany,
    NumerOdcinka,
    NazwaOdcinka,
    WezelPocz,
    WezelKonc,
    SrednicaNomin,
    DlugoscMetry,
    ProcentDluNaOpory,
    LiczbaW1,
    LiczbaW2,
    LiczbaW3,
    LiczbaW4,
    LiczbaOdbiorCeleKom,
    JednostCeleKom,
    LiczbaOdbiorGrzanie,
    JednostGrzanie,
    Sklepy,
    PoborOdc,
    PoborWezPocz,
    XPocz,
    YPocz,
    RzednaTePocz,
    PoborWez,
    X,
    Y,
    RzednaTe,
    Chropo,
    IleOpo,
    Dn,
    Dzew,
    Gru,
    MojaTrasa,
};

const std::unordered_map<std::string_view, Pole>& pola() {
    static const std::unordered_map<std::string_view, Pole> m = {
        {"czyKonczycPrace", Pole::czyKonczycPrace},
        {"Tytul", Pole::Tytul},
        {"jednostkaP", Pole::jednostkaP},
        {"PminDop", Pole::PminDop},
        {"TcGazu", Pole::TcGazu},
        {"dGazu", Pole::dGazu},
        {"HsGazu", Pole::HsGazu},
        {"mnoznik", Pole::mnoznik},
        {"Q1W1", Pole::Q1W1},
        {"Q1W2", Pole::Q1W2},
        {"Q1W3", Pole::Q1W3},
        {"Q1W4", Pole::Q1W4},
        {"sposoby", Pole::sposoby},
        {"urbanizacja", Pole::urbanizacja},
        {"NazwaZrodla", Pole::NazwaZrodla},
        {"Pzrodla", Pole::Pzrodla},
        {"RzednaTeZrodla", Pole::RzednaTeZrodla},
        {"Xzrodla", Pole::Xzrodla},
        {"Yzrodla", Pole::Yzrodla},
        {"Identyfikator", Pole::Identyfikator},
        {"Wycofany", Pole::Wycofany},
        {"NumerOdcinka", Pole::NumerOdcinka},
        {"NazwaOdcinka", Pole::NazwaOdcinka},
        {"WezelPocz", Pole::WezelPocz},
        {"WezelKonc", Pole::WezelKonc},
        {"SrednicaNomin", Pole::SrednicaNomin},
        {"DlugoscMetry", Pole::DlugoscMetry},
        {"ProcentDluNaOpory", Pole::ProcentDluNaOpory},
        {"LiczbaW1", Pole::LiczbaW1},
        {"LiczbaW2", Pole::LiczbaW2},
        {"LiczbaW3", Pole::LiczbaW3},
        {"LiczbaW4", Pole::LiczbaW4},
        {"LiczbaOdbiorCeleKom", Pole::LiczbaOdbiorCeleKom},
        {"JednostCeleKom", Pole::JednostCeleKom},
        {"LiczbaOdbiorGrzanie", Pole::LiczbaOdbiorGrzanie},
        {"JednostGrzanie", Pole::JednostGrzanie},
        {"Sklepy", Pole::Sklepy},
        {"PoborOdc", Pole::PoborOdc},
        {"PoborWezPocz", Pole::PoborWezPocz},
        {"XPocz", Pole::XPocz},
        {"YPocz", Pole::YPocz},
        {"RzednaTePocz", Pole::RzednaTePocz},
        {"PoborWez", Pole::PoborWez},
        {"X", Pole::X},
        {"Y", Pole::Y},
        {"RzednaTe", Pole::RzednaTe},
        {"Chropo", Pole::Chropo},
        {"IleOpo", Pole::IleOpo},
        {"Dn", Pole::Dn},
        {"Dzew", Pole::Dzew},
        {"Gru", Pole::Gru},
        {"MojaTrasa", Pole::MojaTrasa},
    };
    return m;
}

// What an XML data file holds, read into fresh tables. A table of which
// the file holds a row replaces the document's; the others stay.
struct DanePlikuXML {
    explicit DanePlikuXML(const Obiekt& ob, bool konczycPrace)
        : par(ob.parametry), opisModelu(ob.OpisModeluPoborow), konczyc(konczycPrace) {}
    Parametry par;
    std::string opisModelu;
    bool konczyc;
    Tabela zrodla{LiczbaKolumnZrodel, 1};
    Tabela siec{LiczbaKolumnDanych, 1};
    Tabela rury{LiczbaKolumnKatalogu, 1};
    int liczbaZrodel = 0, liczbaOdcinkow = 0, liczbaRur = 0;
    std::string trasa;  // node names joined by commas; empty: no route
};

class CzytnikXML {
  public:
    explicit CzytnikXML(DanePlikuXML& dane) : d(dane) {}

    // Acts on one element that holds text; false ends the read as failed.
    bool element(Pole pole, std::string_view tekst);

  private:
    bool nowyWiersz(Tabela& t, int& licznik) {
        if (licznik >= kMaksWierszyXML) return false;
        ++licznik;
        t.ustawLiczbeWierszy(licznik + 1);
        return true;
    }
    // Cell of the current row; nothing before the first row has started.
    bool komorka(Tabela& t, int licznik, int kol, std::string_view tekst, bool jakJest) {
        if (licznik < 1) return true;
        if (jakJest || tekst.find(',') == std::string_view::npos)
            t.ustawTekst(kol, licznik, std::string(tekst));
        else
            t.ustawTekst(kol, licznik, przecinekNaKropke(tekst));
        return true;
    }
    TdaneNWP* poczatkowy() {
        if (d.liczbaOdcinkow < 1) return nullptr;
        auto& r = d.siec.zapewnijRekord<TdaneNWP>(kol::WezelPocz, d.liczbaOdcinkow);
        r.niepodlaczony = 0;
        return &r;
    }
    bool pobor(int nr, bool taryfowy, std::string_view tekst);
    bool ileOpo(std::string_view tekst);
    bool nowyOdcinek(std::string_view identyfikator);

    DanePlikuXML& d;
};

bool CzytnikXML::pobor(int nr, bool taryfowy, std::string_view tekst) {
    if (d.liczbaOdcinkow < 1) return true;
    Tabela& g = d.siec;
    const int w = d.liczbaOdcinkow;
    const int c = kol::LiczbaOdbiorCeleKom + nr;
    std::string t = przecinekNaKropke(tekst);
    if ((d.par.sposoby == 1) == taryfowy) g.ustawTekst(c, w, t);
    auto& r = g.zapewnijRekord<Ttaryfy>(c, w);
    (taryfowy ? r.taryfowy : r.komunalny) = std::move(t);
    return true;
}

bool CzytnikXML::ileOpo(std::string_view surowy) {
    if (d.liczbaOdcinkow < 1) return true;
    Tabela& g = d.siec;
    const int w = d.liczbaOdcinkow;
    std::string tekst = przecinekNaKropke(surowy);
    // From the third character on: "Z=1.5" carries the total coefficient.
    std::size_t od = 0;
    for (int znak = 0; znak < 2 && od < tekst.size(); ++znak) {
        ++od;
        while (od < tekst.size() && (static_cast<unsigned char>(tekst[od]) & 0xC0) == 0x80) ++od;
    }
    const std::string_view liczba = std::string_view(tekst).substr(od);
    const auto v = naLiczbe(liczba);
    const bool brak = !v || liczba == "0";
    const double wartosc = v.value_or(0);
    g.ustawTekst(kol::IleOpo, w, std::move(tekst));
    if (brak) {
        g.ustawRekord(kol::IleOpo, w, nullptr);
        return true;
    }
    auto lista = std::make_unique<ListaOporow>();
    TMOpor& e = lista->wpisy[19];
    e.Par1 = wartosc;
    e.Z = wartosc;
    e.Ile = 1;
    g.ustawRekord(kol::IleOpo, w, std::move(lista));
    return true;
}

bool CzytnikXML::nowyOdcinek(std::string_view identyfikator) {
    Tabela& g = d.siec;
    if (!nowyWiersz(g, d.liczbaOdcinkow)) return false;
    const int w = d.liczbaOdcinkow;
    for (int c = kol::LiczbaOdbiorCeleKom; c <= kol::JednostGrzanie; ++c) {
        g.ustawTekst(c, w, "0");
        auto t = std::make_unique<Ttaryfy>();
        t->komunalny = "0";
        t->taryfowy = "0";
        g.ustawRekord(c, w, std::move(t));
    }
    auto kier = std::make_unique<TkierunekOdcinka>();
    kier->znak = 1;
    kier->identyfikator = std::string(identyfikator);
    g.ustawRekord(kol::NazwaOdcinka, w, std::move(kier));
    g.ustawRekord(kol::WezelKonc, w, std::make_unique<TdodatkoweDaneNWK>());
    g.ustawRekord(kol::WezelPocz, w, std::make_unique<TdaneNWP>());
    g.ustawRekord(kol::NumerOdcinka, w, std::make_unique<TWycof>());
    return true;
}

bool CzytnikXML::element(Pole pole, std::string_view t) {
    Parametry& p = d.par;
    Tabela& g = d.siec;
    const int w = d.liczbaOdcinkow;
    auto parametr = [&t](double& cel) {
        const auto v = rzeczywista(t);
        if (!v) return false;
        cel = *v;
        return true;
    };
    switch (pole) {
        case Pole::czyKonczycPrace: {
            const auto b = logiczna(t);
            if (!b) return false;
            d.konczyc = *b;
            return true;
        }
        case Pole::Tytul:
            p.Tytul = std::string(t);
            return true;
        case Pole::jednostkaP: {
            const auto v = calkowita(t);
            // An index outside 0..4 would leave the unit without label or
            // factor and make every later data file unreadable: refused.
            if (!v || *v < 0 || *v > 4) return false;
            p.ustawJednostke(*v);
            return true;
        }
        case Pole::PminDop:
            return parametr(p.PminDop);
        case Pole::TcGazu: {
            double v = 0;
            if (!parametr(v)) return false;
            p.ustawTemperature(v);
            return true;
        }
        case Pole::dGazu: {
            double v = 0;
            if (!parametr(v)) return false;
            p.ustawGestoscWzgledna(v);
            return true;
        }
        case Pole::HsGazu:
            return parametr(p.HsGazu);
        case Pole::mnoznik:
            return parametr(p.mnoznik);
        case Pole::Q1W1:
        case Pole::Q1W2:
        case Pole::Q1W3:
        case Pole::Q1W4:
            return parametr(p.Q1W[static_cast<int>(pole) - static_cast<int>(Pole::Q1W1)]);
        case Pole::sposoby: {
            const auto v = calkowita(t);
            if (!v || *v < 0 || *v > 1) return false;
            p.sposoby = *v;
            d.opisModelu = *v == 1 ? "według taryf" : "komunalni i ogrzewający";
            return true;
        }
        case Pole::urbanizacja: {
            const auto v = calkowita(t);
            if (!v || *v < 1 || *v > 3) return false;
            p.urbanizacja = *v;
            return true;
        }
        case Pole::NazwaZrodla:
            if (!nowyWiersz(d.zrodla, d.liczbaZrodel)) return false;
            return komorka(d.zrodla, d.liczbaZrodel, kol::NazwaZrodla, t, true);
        case Pole::Pzrodla:
            return komorka(d.zrodla, d.liczbaZrodel, kol::Pzrodla, t, false);
        case Pole::RzednaTeZrodla:
            return komorka(d.zrodla, d.liczbaZrodel, kol::RzednaTeZrodla, t, false);
        case Pole::Xzrodla:
            return komorka(d.zrodla, d.liczbaZrodel, kol::Xzrodla, t, false);
        case Pole::Yzrodla:
            return komorka(d.zrodla, d.liczbaZrodel, kol::Yzrodla, t, false);
        case Pole::Identyfikator:
            return nowyOdcinek(t);
        case Pole::Wycofany:
            if (w < 1) return true;
            g.zapewnijRekord<TWycof>(kol::NumerOdcinka, w).wycofany = t == "False" ? 0 : 1;
            return true;
        case Pole::NumerOdcinka:
            return komorka(g, w, kol::NumerOdcinka, t, false);
        case Pole::NazwaOdcinka:
            return komorka(g, w, kol::NazwaOdcinka, t, true);
        case Pole::WezelPocz:
            return komorka(g, w, kol::WezelPocz, t, true);
        case Pole::WezelKonc:
            return komorka(g, w, kol::WezelKonc, t, true);
        case Pole::SrednicaNomin:
            return komorka(g, w, kol::SrednicaNomin, t, true);
        case Pole::DlugoscMetry:
            return komorka(g, w, kol::DlugoscMetry, t, false);
        case Pole::ProcentDluNaOpory:
            return komorka(g, w, kol::ProcentDluNaOpory, t, false);
        case Pole::LiczbaW1:
        case Pole::LiczbaW2:
        case Pole::LiczbaW3:
        case Pole::LiczbaW4:
            return pobor(static_cast<int>(pole) - static_cast<int>(Pole::LiczbaW1), true, t);
        case Pole::LiczbaOdbiorCeleKom:
        case Pole::JednostCeleKom:
        case Pole::LiczbaOdbiorGrzanie:
        case Pole::JednostGrzanie:
            return pobor(static_cast<int>(pole) - static_cast<int>(Pole::LiczbaOdbiorCeleKom),
                         false, t);
        case Pole::Sklepy:
            return komorka(g, w, kol::Sklepy, t, false);
        case Pole::PoborOdc:
            return komorka(g, w, kol::PoborOdc, t, false);
        case Pole::PoborWezPocz:
        case Pole::RzednaTePocz: {
            const auto v = rzeczywista(t);
            if (!v) return false;
            if (auto* r = poczatkowy()) (pole == Pole::PoborWezPocz ? r->pobor : r->rzedna) = *v;
            return true;
        }
        case Pole::XPocz:
        case Pole::YPocz: {
            const auto v = calkowita(t);
            if (!v) return false;
            if (auto* r = poczatkowy()) (pole == Pole::XPocz ? r->X : r->Y) = *v;
            return true;
        }
        case Pole::PoborWez:
            return komorka(g, w, kol::PoborWez, t, false);
        case Pole::X:
            return komorka(g, w, kol::X, t, false);
        case Pole::Y:
            return komorka(g, w, kol::Y, t, false);
        case Pole::RzednaTe:
            return komorka(g, w, kol::RzednaTe, t, false);
        case Pole::Chropo:
            return komorka(g, w, kol::Chropo, t, false);
        case Pole::IleOpo:
            return ileOpo(t);
        case Pole::Dn:
            if (!nowyWiersz(d.rury, d.liczbaRur)) return false;
            return komorka(d.rury, d.liczbaRur, kol::Dn, t, true);
        case Pole::Dzew:
            return komorka(d.rury, d.liczbaRur, kol::Dzew, t, false);
        case Pole::Gru:
            return komorka(d.rury, d.liczbaRur, kol::Gru, t, false);
        case Pole::MojaTrasa:
            d.trasa = std::string(t);
            return true;
    }
    return true;
}

// Walks the tree depth first in document order, without recursion, and
// hands every element that holds text to the reader.
bool przejdzDrzewo(pugi::xml_node root, CzytnikXML& czytnik) {
    const auto& mapa = pola();
    std::string zlozony;  // text of an element made of several pieces
    pugi::xml_node n = root;
    while (n) {
        if (n.type() == pugi::node_element) {
            const auto it = mapa.find(n.name());
            bool dzieci = false;
            int kawalki = 0;
            std::string_view t;
            for (auto c = n.first_child(); c; c = c.next_sibling()) {
                if (c.type() == pugi::node_element) {
                    dzieci = true;
                } else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                    if (kawalki++ == 0) {
                        t = c.value();
                    } else {
                        if (kawalki == 2) zlozony.assign(t);
                        zlozony += c.value();
                    }
                }
            }
            if (kawalki > 1) t = zlozony;
            if (it != mapa.end() && (!dzieci || !bezBialych(t).empty()) &&
                !czytnik.element(it->second, t))
                return false;
        }
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != root && !n.next_sibling()) n = n.parent();
        if (!n || n == root) break;
        n = n.next_sibling();
    }
    return true;
}

// A table read from the file takes the place of the document's.
void zastapTabele(Tabela& cel, Tabela& nowa, int wiersze) {
    if (wiersze < 1) return;
    nowa.ustawLiczbeWierszy(wiersze + 1);
    cel = std::move(nowa);
}

// Parses the UTF-8 text in place and, when the whole file reads, applies it.
bool czytajTekstXML(Obiekt& ob, std::string& tekst, KanalKomunikatow& k, bool& czyKonczycPrace) {
    pugi::xml_document doc;
    const auto wynik =
        doc.load_buffer_inplace(tekst.data(), tekst.size(),
                                pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!wynik) return false;
    const pugi::xml_node root = doc.document_element();
    if (!root) return false;

    DanePlikuXML d(ob, czyKonczycPrace);
    CzytnikXML czytnik(d);
    if (!przejdzDrzewo(root, czytnik)) return false;
    doc.reset();
    std::string().swap(tekst);

    // The whole file has been read: now the document changes, in one step.
    ob.parametry = d.par;
    ob.OpisModeluPoborow = d.opisModelu;
    czyKonczycPrace = d.konczyc;
    ob.ustawPotrzebnaAnaliza();
    zastapTabele(ob.ZrodlaGrid, d.zrodla, d.liczbaZrodel);
    zastapTabele(ob.Grid, d.siec, d.liczbaOdcinkow);
    zastapTabele(ob.RurGrid, d.rury, d.liczbaRur);
    // The route is replaced: empty when the file has none.
    ob.trasa.clear();
    if (!d.trasa.empty()) trasaZTekstu(ob, k, d.trasa);
    return true;
}

}  // namespace

bool CzytajDaneXMLZBajtow(Obiekt& ob, std::string_view bajty, KanalKomunikatow& k,
                          bool& czyKonczycPrace) {
    std::string tekst;
    if (!tekstPliku(bajty, tekst)) return false;
    return czytajTekstXML(ob, tekst, k, czyKonczycPrace);
}

bool CzytajDaneXML(Obiekt& ob, const std::string& sciezka, KanalKomunikatow& k,
                   bool& czyKonczycPrace) {
    auto bajty = czytajPlikWymiany(sciezka);
    if (!bajty) return false;
    std::string tekst;
    if (!tekstPliku(*bajty, tekst, &*bajty)) return false;
    bajty.reset();
    return czytajTekstXML(ob, tekst, k, czyKonczycPrace);
}

}  // namespace kelmor
