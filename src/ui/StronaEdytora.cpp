#include "ui/StronaEdytora.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/EdycjaTabeli.h"
#include "ui/Tabele.h"

namespace kelmor {

StronaEdytora::StronaEdytora(const OknoStrony& okno, const char* nazwa, QWidget* rodzic)
    : QWidget(rodzic), e_(okno.e), okno_(okno) {
    setObjectName(nazwa);
}

void StronaEdytora::podlaczTabele(const TabelaEdytora& t, WidokTabeli* v) {
    v->modelTabeli()->naZmianeTekstu = [this, &t](int k, int w, const std::string& tekst) {
        t.wpisz(e_, k, w, tekst);
    };
    v->naOpuszczenie = [this, &t](int, int, int k, int w) {
        bool wolno = true;
        wykonaj([&] { wolno = t.przejdz(e_, k, w); });
        return wolno;
    };
    v->naEnter = [this, &t] { wykonaj([&] { wstawWierszNaKoniec(e_, t); }); };
    v->naPrzesuniecie = [this, &t](int z, int na) {
        wykonaj([&] { przeniesWiersz(e_, t, z, na); });
    };
    if (t.myszNad) {
        v->naPodpowiedz = [this, &t](int k) {
            t.myszNad(e_, k);
            pokazStatusOkna();
        };
    }
}

void StronaEdytora::przyciskiWierszy(const TabelaEdytora& t, QPushButton* naKoniec,
                                     QPushButton* miedzy, QPushButton* kasuj) {
    connect(naKoniec, &QPushButton::clicked, this,
            [this, &t] { wykonaj([&] { wstawWierszNaKoniec(e_, t); }); });
    connect(miedzy, &QPushButton::clicked, this,
            [this, &t] { wykonaj([&] { wstawWierszMiedzy(e_, t); }); });
    connect(kasuj, &QPushButton::clicked, this,
            [this, &t] { wykonaj([&] { usunBiezacyWiersz(e_, t); }); });
}

QToolButton* przyciskPomocy(QWidget* rodzic, const char* nazwa) {
    auto* b = new QToolButton(rodzic);
    b->setObjectName(nazwa);
    b->setText("?");
    b->setToolTip("Pomoc");
    b->setAutoRaise(false);
    return b;
}

QLabel* etykieta(const QString& tekst, QWidget* rodzic) {
    return new QLabel(tekst, rodzic);
}

}  // namespace kelmor
