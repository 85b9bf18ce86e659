#include "ui/Podedytory.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include "app/EdycjaTabeli.h"
#include "model/Kolumny.h"
#include "ui/OporyForm.h"
#include "ui/PodgladOporowOkno.h"
#include "ui/Pomoc.h"
#include "ui/PrzylaczaOkno.h"
#include "ui/StronaSieci.h"
#include "ui/TEd.h"
#include "ui/Tabele.h"

namespace kelmor {

Podedytory::Podedytory(TEd& okno) : QObject(&okno), okno_(okno) {
    Edytor& e = okno.edytor();
    edycja_ = std::make_unique<EdycjaPrzylaczy>(e, ustawienia);
    auto pomoc = [this](int t) {
        if (okno_.pomoc()) okno_.pomoc()->pokazTemat(t);
    };
    opory = new TOporyForm(&okno);
    opory->pomoc = pomoc;
    podgladOkno = new TFpodglOpoM(&okno);
    przylacza[0] = new TPrzylaczaForm1(*edycja_, ustawienia, &okno);
    przylacza[1] = new TPrzylaczaNastForm2(*edycja_, ustawienia, &okno);
    przylacza[2] = new TNastNastForm3(*edycja_, ustawienia, &okno);
    przylacza[3] = new TLicznikiForm4(*edycja_, ustawienia, &okno);
    for (int i = 0; i < 4; ++i) {
        przylacza[i]->pomoc = pomoc;
        if (i < 3) przylacza[i]->nastepny = przylacza[i + 1];
    }
    const StronaSieci& strona = okno.stronaSieci();
    connect(strona.przyciskPodedytora(), &QToolButton::clicked, this, [this] { otworz(); });
    // The button follows its cell when the table scrolls or a column is sized.
    auto sledz = [this] { pokazPrzycisk(); };
    WidokTabeli* g = strona.tabela();
    connect(g->verticalScrollBar(), &QScrollBar::valueChanged, this, sledz);
    connect(g->horizontalScrollBar(), &QScrollBar::valueChanged, this, sledz);
    connect(g->horizontalHeader(), &QHeaderView::sectionResized, this, sledz);
}

Podedytory::~Podedytory() = default;

void Podedytory::pokazPrzycisk() {
    Edytor& e = okno_.edytor();
    QToolButton* b = okno_.stronaSieci().przyciskPodedytora();
    if (!e.okno.BBElip1 || podedytorKolumny(e, e.siec.kolumna) == Podedytor::Brak) {
        b->hide();
        return;
    }
    WidokTabeli* g = okno_.stronaSieci().tabela();
    const QRect k = g->visualRect(g->model()->index(e.siec.wiersz - 1, e.siec.kolumna));
    if (!k.isValid() || !g->viewport()->rect().intersects(k)) {
        b->hide();
        return;
    }
    const int h = k.height();
    b->setGeometry(k.right() + 1 - h, k.top() + 3, h - 2, h);
    b->show();
    b->raise();
}

void Podedytory::otworz() {
    Edytor& e = okno_.edytor();
    WidokTabeli* g = okno_.stronaSieci().tabela();
    const Podedytor p = podedytorKolumny(e, e.siec.kolumna);
    if (p == Podedytor::OporyMiejscowe) {
        opory->otworz(e);
    } else if (p != Podedytor::Brak && edycja_->otworz()) {
        // Left edge at the cell's, top four row heights below its top.
        const QRect k = g->visualRect(g->model()->index(e.siec.wiersz - 1, e.siec.kolumna));
        const QPoint poz = g->viewport()->mapToGlobal(QPoint(k.left(), k.top() + 4 * k.height()));
        przylacza[0]->otworz(poz);
    } else {
        return;
    }
    poZamknieciuPodedytora(e);
    okno_.odswiez();
}

void Podedytory::podglad() {
    Edytor& e = okno_.edytor();
    if (!podgladOporow(e)) return;
    podgladOkno->wypelnij(e);
    // Right edge at the button's, top at the top of the table.
    QToolButton* b = okno_.stronaSieci().przyciskOporow();
    const QPoint prawo = b->mapToGlobal(QPoint(b->width(), 0));
    const QPoint gora = okno_.stronaSieci().tabela()->mapToGlobal(QPoint(0, 0));
    podgladOkno->move(prawo.x() - podgladOkno->frameGeometry().width(), gora.y());
    podgladOkno->exec();
    okno_.odswiez();
}

}  // namespace kelmor

namespace kelmor {

void zapiszZrzutyPodedytorow(TEd& okno, const QString& folder) {
    Edytor& e = okno.edytor();
    Podedytory& p = *okno.podedytory();
    if (e.ob.Grid.liczbaWierszy() < 2) return;
    auto zapisz = [&](QWidget* w, const char* nazwa) {
        QApplication::processEvents();
        w->grab().save(QDir(folder).filePath(QString(nazwa) + ".png"));
    };
    okno.wybierzZakladke(Zakladka::TOS);
    QApplication::processEvents();
    // The sub-editor button over a demand cell, entered as the user does.
    przejdzDoKomorkiSieci(e, kol::PoborOdc, 1);
    okno.odswiez();
    zapisz(&okno, "22_przycisk_podedytora");
    przejdzDoKomorkiSieci(e, kol::IleOpo, 1);
    okno.odswiez();

    // The resistance editor on a segment with a few fittings, top to bottom.
    auto lista = std::make_unique<ListaOporow>();
    auto& w = lista->wpisy;
    w[2].Par1 = 150, w[2].Ile = 1, w[2].Z = 0.2778;
    w[6].Par2 = 2, w[6].Ile = 1;
    w[10].Par1 = 1, w[10].Par2 = 90, w[10].Ile = 3, w[10].Z = 0.21;
    w[17].Par1 = 0.45, w[17].Ile = 1, w[17].Z = 8.65;
    w[20].Par1 = -20, w[20].Ile = 1;
    e.ob.Grid.ustawRekord(kol::IleOpo, 1, std::move(lista));
    p.opory->pokazBezPetli(e);
    QScrollBar* pasek = p.opory->obszar()->verticalScrollBar();
    const char* nazwy[] = {"11_opory_1", "12_opory_2", "13_opory_3", "14_opory_4"};
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        pasek->setValue(pasek->maximum() * i / 3);
        zapisz(p.opory, nazwy[i]);
    }
    p.opory->zamknijOkno();
    p.podgladOkno->wypelnij(e);
    p.podgladOkno->show();
    zapisz(p.podgladOkno, "15_podglad_oporow");
    p.podgladOkno->hide();

    // The four connection levels opened one from another.
    przejdzDoKomorkiSieci(e, kol::PoborOdc, 1);
    okno.odswiez();
    EdycjaPrzylaczy& ed = p.edycjaPrzylaczy();
    if (!ed.otworz()) return;
    ed.wpisz(1, 1, "Budynek nr 5");
    ed.wpisz(2, 1, "12.5");
    ed.wstawNaKoniec();
    ed.wpisz(1, 2, "Szkoła");
    ed.wpisz(2, 2, "8");
    ed.wpisz(3, 2, "2");
    ed.przejdz(2, 1);
    p.przylacza[0]->otworz(okno.mapToGlobal(QPoint(40, 160)), true);
    zapisz(p.przylacza[0], "16_przylacza_1");
    const char* poziomy[] = {"17_przylacza_2", "18_przylacza_3", "19_przylacza_4"};
    for (int i = 0; i < 3; ++i) {
        p.przylacza[i]->otworzNastepny(true);
        ed.wpisz(2, 1, "1.2");
        ed.wstawNaKoniec();
        ed.wpisz(2, 2, "0.8");
        ed.przejdz(2, 1);
        p.przylacza[i + 1]->przeladuj();
        zapisz(p.przylacza[i + 1], poziomy[i]);
    }
    for (int i = 3; i >= 0; --i) p.przylacza[i]->anuluj();
    okno.odswiez();
}

}  // namespace kelmor
