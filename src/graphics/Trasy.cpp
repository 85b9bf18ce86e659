#include "graphics/Trasy.h"

#include <QFontMetrics>
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Model.h"
#include "graphics/NapisyQt.h"
#include "model/Walidacja.h"

namespace kelmor {

namespace {

int zaokr(double v) {
    return static_cast<int>(std::lround(v));
}

QFont czcionka(int punkty) {
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(punkty);
    return f;
}

// Everything one drawing of a route needs.
struct Plotno {
    QPainter& p;
    const Obiekt& ob;
    const Wyniki& wyniki;
    WykresTras& w;
    bool druk;
    int x0, top, W, H;
    int prawaKrawedz = INT_MIN;  // right edge of the last label drawn
    int lewaKrawedz = INT_MAX;   // left edge of the first label drawn

    double szerCienka() const { return druk ? std::max(1.0, w.JednostkaDruku / 2) : 1; }
    double szerGruba() const { return druk ? std::max(1.0, 2 * w.JednostkaDruku) : 2; }
    int wiersz(double rzedna) const { return w.LiniaBazowa - zaokr(rzedna * w.SkalaPionowa); }
    double rzedna(const std::string& nazwa) const { return RzednaCisnienia(wyniki, nazwa); }
    // Node labels stand clear of the ticks under the axis and of the grid
    // label "0" beside it: 4 pixels down on the screen, 3 points on paper.
    int rzadEtykiet(int rzad) const {
        const int od = druk ? std::max(4, zaokr(3 * w.JednostkaDruku)) : 4;
        return w.LiniaBazowa + od + (rzad == 1 ? 0 : w.WysokoscTekstu - 1);
    }
    QFont czcionkaTytulu() const {
        return druk && w.trasNaStronie >= 1 && w.trasNaStronie <= 5 ? czcionka(w.rozmiary[3])
                                                                    : p.font();
    }

    // Axis with a tick, the minimum-pressure line and the pressure line of
    // one piece between the abscissas xa and xb.
    void odcinek(int xa, double ra, int xb, double rb) {
        p.setPen(QPen(Qt::black, szerCienka()));
        p.drawLine(xa, w.LiniaBazowa, xb, w.LiniaBazowa);
        p.drawLine(xb, w.LiniaBazowa, xb, w.LiniaBazowa + 3);
        const int yMin = wiersz(ob.parametry.PminDop);
        p.setPen(QPen(Qt::red, szerGruba(), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(xa, yMin, xb, yMin);
        p.setPen(QPen(Qt::blue, szerGruba(), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(xa, wiersz(ra), xb, wiersz(rb));
        p.setPen(QPen(Qt::black, szerCienka()));
    }

    // A node label under the axis; `zawsze` draws it even when it overlaps.
    void etykieta(int x, const std::string& nazwa, int rzad, bool zawsze) {
        const QFontMetrics fm(p.font());
        const QString t = q(nazwa);
        const int h = fm.horizontalAdvance(t) / 2;
        if (!zawsze && x - h <= prawaKrawedz) return;
        prawaKrawedz = x + h;
        lewaKrawedz = std::min(lewaKrawedz, x - h);
        p.drawText(QPointF(x - h, rzad + fm.ascent()), t);
    }

    void tytul(const std::string& tekst) {
        const QFont f = p.font();
        p.setFont(czcionkaTytulu());
        const QFontMetrics fm(p.font());
        const QString t = q(tekst);
        p.drawText(
            QPointF(x0 + (W - fm.horizontalAdvance(t)) / 2, top + w.WysokoscPasa / 2 + fm.ascent()),
            t);
        p.setFont(f);
    }

    void poczatek(const std::string& nazwa, int rzad) {
        const QFontMetrics fm(p.font());
        const QString t = q(nazwa);
        const int sz = fm.horizontalAdvance(t);
        if (x0 + w.MarginesLewy + sz / 2 < lewaKrawedz)
            p.drawText(QPointF(x0 + w.MarginesLewy - sz / 2, rzad + fm.ascent()), t);
    }

    void skale();
};

void Plotno::skale() {
    const QFont f = p.font();
    const QFontMetrics fm(f);
    const int M = w.MarginesLewy;
    if (w.PokazPodzialke) {
        const int rzad = druk ? w.LiniaBazowa + 3 * w.WysokoscTekstu : top + H - w.WysokoscTekstu;
        p.setPen(QPen(Qt::black, druk ? std::max(1.0, 2 * w.JednostkaDruku) : 3, Qt::SolidLine,
                      Qt::FlatCap));
        const int km = zaokr(1000 * w.SkalaPozioma);
        QString opis = " = 1km";
        int dl = km;
        if (x0 + M + km + fm.horizontalAdvance(" =1km") > x0 + W) {
            opis = " = 100m";
            dl = zaokr(100 * w.SkalaPozioma);
        }
        p.drawLine(x0 + M, rzad, x0 + M + dl, rzad);
        p.setPen(QPen(Qt::black, szerCienka()));
        p.drawText(QPointF(x0 + M + dl, rzad - fm.height() / 2 + fm.ascent()), opis);
    }
    const double przel = ob.parametry.PrzelicznikCisnienia;
    const double S = KrokSiatki(w.CisnienieMaksymalne, przel);
    if (S <= 0) return;
    const double wartoscKroku = S / (1000 * przel);
    const int odstep = zaokr(wartoscKroku * w.SkalaPionowa);
    if (odstep <= 0) return;
    // The grid stays below the title band, so that no line runs through the title.
    const int granica =
        top + w.WysokoscPasa / 2 + QFontMetrics(czcionkaTytulu(), p.device()).height() + 2;
    p.setFont(czcionka(odstep >= 2 * w.WysokoscTekstu ? w.rozmiary[1] : w.rozmiary[0]));
    const QFontMetrics fe(p.font());
    const int zero = fe.horizontalAdvance("0");
    const int t = druk ? std::max(1, zaokr(w.JednostkaDruku) / 4) : 1;
    p.setPen(QPen(Qt::black, druk ? t : 1));
    int rzad = w.LiniaBazowa;
    int najwyzszy = rzad;
    for (int i = 0; rzad > granica; ++i, rzad -= odstep) {
        const double v = i * wartoscKroku;
        const QString opis = w.CisnienieMaksymalne >= 10 ? QString::number(std::lround(v))
                                                         : QString::number(v, 'f', 1);
        const int sz = fe.horizontalAdvance(opis);
        const int yt = rzad - fe.height() / 2 + fe.ascent();
        p.drawText(QPointF(x0 + M - zero - sz, yt), opis);
        for (int x = x0 + M; x <= x0 + W - M; x += 10 * t) {
            if (druk)
                p.drawLine(x, rzad, x + t, rzad);
            else  // the whole pixel (a smoothed point would come out grey)
                p.fillRect(QRectF(x - 0.5, rzad - 0.5, 1, 1), Qt::black);
        }
        if (!(druk && w.trasNaStronie >= 6)) p.drawText(QPointF(x0 + W - M + zero, yt), opis);
        najwyzszy = rzad;
    }
    // Just under the highest grid line, clear of its dots.
    const int luz = druk ? std::max(2, zaokr(1.5 * w.JednostkaDruku)) : 2;
    p.drawText(QPointF(x0 + M, najwyzszy + luz + fe.ascent()),
               q("[" + ob.parametry.NazwaJednostki + "]"));
    p.setFont(f);
}

// Walk of one tree: measures a route or draws it, and names the start of
// the next route.
struct Przejscie {
    Przejscie(const wezel* start, const wezel* koniecTrasy, Plotno* plotno = nullptr)
        : S(start), F(koniecTrasy), rys(plotno) {}
    const wezel* S;
    const wezel* F;
    Plotno* rys;  // null: measure only
    bool wTrasie = false, pomin = false, koniec = false;
    const wezel* nS = nullptr;
    const wezel* nF = nullptr;
    std::string nazwaPocz, nazwaKonca;
    int rzad = 1;
    double najdluzsza = 0;

    int odcieta(const wezel* n) const {
        return rys->x0 + zaokr((n->Odleglosc - S->Odleglosc) * rys->w.SkalaPozioma) +
               rys->w.MarginesLewy;
    }

    void idz(const wezel* N) {
        if (koniec) return;
        if (N->Lisc && wTrasie && nazwaKonca.empty()) {
            nazwaKonca = N->Nazwa;
            rzad = 2;
        }
        const dzialka* s = N->PierwszyOdcinek;
        while (s && !koniec) {
            const wezel* C = s->WezelKonc;
            const bool wejscie = N == S && C == F;
            if (wejscie) {
                wTrasie = true;
                rzad = 1;
                pomin = false;
                nS = nF = nullptr;
            }
            if (wTrasie && !pomin && C) {
                if (!rys) {
                    najdluzsza = std::max(najdluzsza, C->Odleglosc - S->Odleglosc);
                } else {
                    rys->odcinek(odcieta(N), rys->rzedna(N->Nazwa), odcieta(C),
                                 rys->rzedna(C->Nazwa));
                    rys->etykieta(odcieta(C), C->Nazwa, rys->rzadEtykiet(rzad), rzad == 2);
                }
            }
            if (!pomin && C) idz(C);
            pomin = false;
            if (koniec) return;
            if (wejscie) {
                nazwaPocz = N->Nazwa;
                wTrasie = false;
                if (rys) {
                    rys->poczatek(nazwaPocz, rys->rzadEtykiet(1));
                    rys->tytul("Trasa " + nazwaPocz + " - " + nazwaKonca);
                    rys->skale();
                }
                if (nS) {
                    koniec = true;
                    return;
                }
            }
            s = s->Ostatni ? nullptr : s->Nastepny;
            if (!s) break;
            const wezel* D = s->WezelKonc;
            if (D && !D->Lisc) {
                if (wTrasie) pomin = true;
                if (!nS) {
                    nS = N;
                    nF = D;
                    // Once the route is finished nothing else can change.
                    if (!wTrasie && !nazwaPocz.empty()) koniec = true;
                }
            }
        }
    }
};

// Root node of the tree a node record belongs to.
const wezel* korzenDrzewa(const wezel* n) {
    while (n && n->Zasilajacy && !n->Zasilajacy->pseudo() && n->Zasilajacy->WezelPocz)
        n = n->Zasilajacy->WezelPocz;
    return n;
}

}  // namespace

std::string Ttrasa::tekst() const {
    return MojaTrasa ? "Moja trasa" : NazwaPoczatku + " - " + NazwaKonca;
}

void UkladWykresu(WykresTras& w, int x0, int top, int W, int H) {
    (void)x0;
    w.MarginesLewy = W / 10;
    w.WysokoscPasa = 2 * (H / 10);
    w.LiniaBazowa = top + H - w.WysokoscPasa;
    w.SkalaPionowa = (H * 4.0 / 7.0) / std::max(std::abs(w.CisnienieMaksymalne), 0.1);
    w.SkalaPozioma = (W - 2 * w.MarginesLewy) / std::max(w.NajdluzszaTrasa, 0.001);
}

double KrokSiatki(double Cmax, double przel) {
    const double granica = Cmax * przel * 1000;
    for (double S = 10000000; S >= 1; S /= 10)
        if (2 * S <= granica) return S;
    return 0;
}

double CisnienieMaksymalneSieci(const Obiekt& ob) {
    const Wyniki* w = ob.wyniki();
    return w ? w->progi.CisnienieMaksymalne : 0;
}

double RzednaCisnienia(const Wyniki& w, const std::string& nazwa) {
    const int i = w.indeksWezla(nazwa);
    return i < 0 ? 0 : w.wezly[i].CisnienieSkorygowane;
}

std::vector<Ttrasa> ListaTras(const Obiekt& ob, const ModelSieci& m, WykresTras& w) {
    std::vector<Ttrasa> lista;
    if (ob.trasa.size() >= 2) {
        Ttrasa t;
        t.MojaTrasa = 1;
        lista.push_back(t);
    }
    double najdl = 0;
    const size_t limit = m.odcinki.size() + 1;
    for (const dzialka* k : m.korzenie) {
        const wezel* R = k->WezelKonc;
        if (!R || R->Lisc || !R->PierwszyOdcinek) continue;
        const wezel* S = R;
        const wezel* F = R->PierwszyOdcinek->WezelKonc;
        size_t n = 0;
        while (S && F && n++ < limit) {
            Przejscie p(S, F);
            p.idz(R);
            Ttrasa t;
            t.WezelStartowy = S;
            t.PierwszyWezel = F;
            t.NazwaPoczatku = p.nazwaPocz.empty() ? S->Nazwa : p.nazwaPocz;
            t.NazwaKonca = p.nazwaKonca;
            lista.push_back(t);
            najdl = std::max(najdl, p.najdluzsza);
            S = p.nS;
            F = p.nF;
        }
    }
    w.NajdluzszaTrasa = najdl > 0 ? najdl : 0.001;
    return lista;
}

// The route's nodes point into the model; the walk needs nothing else of it.
void RysujTrase(QPainter& p, const QRect& obszar, const Obiekt& ob, const ModelSieci& /*m*/,
                const Ttrasa& t, WykresTras& w, bool druk, bool ramka, KanalKomunikatow& k) {
    p.save();
    if (!druk) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(0.5, 0.5);  // one-pixel lines on pixel centres
    }
    if (ramka) {
        p.setPen(Qt::white);
        p.setBrush(Qt::white);
        p.drawRect(obszar);
    }
    const Wyniki* wyniki = ob.wyniki();
    if (!wyniki) {
        p.restore();
        return;
    }
    p.setBrush(Qt::NoBrush);
    w.CisnienieMaksymalne = CisnienieMaksymalneSieci(ob);
    UkladWykresu(w, obszar.x(), obszar.y(), obszar.width(), obszar.height());
    p.setFont(czcionka(w.rozmiary[1]));
    w.WysokoscTekstu = QFontMetrics(p.font()).height();
    Plotno pl{p, ob, *wyniki, w, druk, obszar.x(), obszar.y(), obszar.width(), obszar.height()};

    if (!t.MojaTrasa) {
        if (t.WezelStartowy && t.PierwszyWezel) {
            Przejscie pr(t.WezelStartowy, t.PierwszyWezel, &pl);
            pr.idz(korzenDrzewa(t.WezelStartowy));
        }
        p.restore();
        return;
    }

    // The user's route: every node must be one of the calculated network.
    for (const TMojaTr& e : ob.trasa) {
        if (wyniki->indeksWezla(e.wezel) < 0) {
            k.informacja("Nie znaleziono w sieci węzła o nazwie " + e.wezel);
            p.restore();
            return;
        }
    }
    double suma = 0;
    for (const TMojaTr& e : ob.trasa) suma += e.dlugosc;
    if (suma < 0.001) {
        k.informacja("Za krótka Moja Trasa");
        p.restore();
        return;
    }
    const double skalaTras = w.SkalaPozioma;
    w.SkalaPozioma = (obszar.width() - 2 * w.MarginesLewy) / suma;
    auto odc = [&](double d) { return obszar.x() + zaokr(d * w.SkalaPozioma) + w.MarginesLewy; };
    double odl = 0;
    for (size_t i = 1; i < ob.trasa.size(); ++i) {
        double dl = 0;
        if (znajdzOdcinek(ob, k, ob.trasa[i - 1].wezel, ob.trasa[i].wezel, dl) <= 0) continue;
        const int xa = odc(odl);
        odl += dl;
        const int xb = odc(odl);
        pl.odcinek(xa, pl.rzedna(ob.trasa[i - 1].wezel), xb, pl.rzedna(ob.trasa[i].wezel));
        pl.etykieta(xb, ob.trasa[i].wezel, pl.rzadEtykiet(1), false);
    }
    pl.poczatek(ob.trasa.front().wezel, pl.rzadEtykiet(1));
    pl.tytul("Moja trasa " + ob.trasa.front().wezel + " - " + ob.trasa.back().wezel);
    pl.skale();
    w.SkalaPozioma = skalaTras;
    p.restore();
}

}  // namespace kelmor
