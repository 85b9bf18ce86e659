#include "app/PodgladOporow.h"

#include <algorithm>
#include <cmath>

#include "engine/Opory.h"
#include "model/Kolumny.h"
#include "model/Liczby.h"

namespace kelmor {

std::string tytulPodgladuOporow(const Tabela& g, int w) {
    return "Opory miejscowe w odcinku " + g.tekst(kol::NumerOdcinka, w) + " (" +
           g.tekst(kol::WezelPocz, w) + " - " + g.tekst(kol::WezelKonc, w) + ")";
}

namespace {

std::string ogolny(double v) {
    return formatOgolny(v, 8);
}

// Variant of a tee after normalisation: its whole part.
int wariant(double p2) {
    return static_cast<int>(std::floor(p2));
}

std::string liniaTrojnika(bool rozbiezny, int wariant) {
    static const char* kRozbiezny[] = {"(przelot główny)", "(odgałęzienie)", "(symetryczny)"};
    static const char* kZbiezny[] = {"(przelot główny)", "(dopływ z boku)", "(symetryczny)"};
    const int i = std::clamp(wariant, 1, 3) - 1;
    return rozbiezny ? std::string("Trójnik rozbieżny ") + kRozbiezny[i] + " na początku odcinka"
                     : std::string("Trójnik zbieżny ") + kZbiezny[i] + " na końcu odcinka";
}

}  // namespace

std::vector<std::string> liniePodgladuOporow(ListaOporow& lista, const std::string& jednostka) {
    using namespace rodzajoporu;
    std::vector<std::string> linie;
    for (TMOpor& o : lista.wpisy) {
        if (o.Ile <= 0) continue;
        const std::string p1 = ogolny(o.Par1), p2 = ogolny(o.Par2);
        const std::string n = formatCalkowity(o.Ile);
        std::string l;
        bool zKoncowka = true;
        switch (o.Rodzaj) {
            case KonfuzorPoczatek:
                l = "Konfuzor na początku odcinka, D[mm]=" + p1 + "  L[mm]=" + p2;
                break;
            case KonfuzorKoniec:
                l = "Konfuzor na końcu odcinka, d[mm]=" + p1 + "  L[mm]=" + p2;
                break;
            case ZwezenieNagle:
                l = "Zwężenie nagłe na początku odcinka, D[mm]=" + p1;
                break;
            case Dyfuzor:
                l = "Dyfuzor na końcu odcinka, D[mm]=" + p1 + "  alfa=" + p2;
                break;
            case RozszerzenieKoniec:
                l = "Rozszerzenie nagłe na końcu odcinka, D[mm]=" + p1;
                break;
            case RozszerzeniePoczatek:
                l = "Rozszerzenie nagłe na początku odcinka, d[mm]=" + p1;
                break;
            case TrojnikRozbiezny:
            case TrojnikZbiezny:
                if (o.Par2 < 1) o.Par2 = 1;
                if (o.Par2 > 3) o.Par2 = 2;
                l = liniaTrojnika(o.Rodzaj == TrojnikRozbiezny, wariant(o.Par2));
                break;
            case TrojnikZaslepiony:
                l = "Trójnik zaślepiony, sztuk=" + n;
                break;
            case Kryza:
                l = "Kryza ostrokrawędziowa, d[mm]=" + p1;
                break;
            case KolanoGiete1:
            case KolanoGiete2:
            case KolanoGiete3:
                l = "Kolano gięte,  R/d=" + p1 + "  alfa=" + p2 + "  sztuk=" + n;
                break;
            case Kolano3Segm1:
            case Kolano3Segm2:
                l = "Kolano 3-segm. R/d=" + p1 + "  alfa=" + p2 + "  sztuk=" + n;
                break;
            case Kolano2Segm1:
            case Kolano2Segm2:
                l = "Kolano 2 lub 1-segm. R/d=" + p1 + "  alfa=" + p2 + "  sztuk=" + n;
                break;
            case Zasuwa:
                l = "Zasuwa całkowicie lub częściowo otwarta, H/d=" + p1 + "  szt=" + n;
                break;
            case ZaworGrzybkowy:
                l = "Zawór grzybkowy całkowicie otwarty, sztuk=" + n;
                break;
            case Inny:
                l = "INNY z=" + formatStaly(o.Par1, 15, 4);
                zKoncowka = false;
                break;
            case Kompresor:
                l = o.Par1 > 0 ? "Kompresor zwiększający ciśnienie o " + p1 + " " + jednostka
                               : "Redukcja ciśnienia o " + p1 + " " + jednostka;
                zKoncowka = false;
                break;
            default:
                continue;
        }
        if (zKoncowka && o.Z > 0) l += " z=" + formatStaly(o.Z, 15, 4);
        linie.push_back(std::move(l));
    }
    return linie;
}

}  // namespace kelmor
