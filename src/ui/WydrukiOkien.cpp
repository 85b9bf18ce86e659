#include "ui/WydrukiOkien.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include "engine/Model.h"
#include "printing/Strony.h"
#include "ui/OknaWydrukow.h"
#include "ui/TFormPiezo.h"
#include "ui/TSchemat.h"

namespace kelmor {

namespace {

// Puts `b` beside `sasiad` in the layout that holds it.
void wstawObok(QWidget* sasiad, QPushButton* b) {
    QLayout* l = sasiad->parentWidget() ? sasiad->parentWidget()->layout() : nullptr;
    if (auto* box = qobject_cast<QBoxLayout*>(l)) {
        box->insertWidget(box->indexOf(sasiad), b);
    } else if (auto* siatka = qobject_cast<QGridLayout*>(l)) {
        int w = 0, k = 0, ws = 0, ks = 0;
        siatka->getItemPosition(siatka->indexOf(sasiad), &w, &k, &ws, &ks);
        siatka->addWidget(b, siatka->rowCount(), k);
    } else if (l) {
        l->addWidget(b);
    }
}

OpcjeSchematu opcjeSchematu(const TSchemat& s) {
    OpcjeSchematu o;
    o.kolor = s.TrybRozkladow;
    o.rozklad = static_cast<Rozklad>(s.WybranyRozklad);
    o.opiszWezly = s.CheckOpiszWe && s.CheckOpiszWe->isChecked();
    o.opiszOdcinki = s.CheckOpiszOdc && s.CheckOpiszOdc->isChecked();
    o.tylkoNumery = s.CheckTylkoNr && s.CheckTylkoNr->isChecked();
    return o;
}

// At factor 2 or 3 the printed part is the one visible in the window.
OknoSchematu oknoWydruku(const TSchemat& s) {
    if (!s.UpDown1 || !s.ScrollBox1) return s.okno;
    return OknoWydrukuSchematu(
        s.okno, s.UpDown1->value(), s.ScrollBox1->viewport()->size(),
        {s.ScrollBox1->horizontalScrollBar()->value(), s.ScrollBox1->verticalScrollBar()->value()});
}

// The selected routes in list order; the information dialogs when there
// are none or when no number of routes per page is given.
std::vector<Ttrasa> zaznaczone(TFormPiezo& f, Edytor& e) {
    std::vector<Ttrasa> wynik;
    for (int i = 0; i < f.ListBoxTras->count() && i < static_cast<int>(f.trasy().size()); ++i)
        if (f.ListBoxTras->item(i)->isSelected()) wynik.push_back(f.trasy()[i]);
    if (wynik.empty()) {
        e.kanal.informacja("Proszę zaznaczyć na liście tras te trasy, które mają być drukowane.");
        return {};
    }
    if (f.UpDown1->value() == 0) {
        e.kanal.informacja("Proszę podać liczbę tras, które mają być rozmieszczone na 1 stronie.");
        return {};
    }
    return wynik;
}

}  // namespace

void dodajWydrukSchematu(TSchemat& s, Edytor& e) {
    auto* BuDrukuj = new QPushButton("Drukuj...", &s);
    BuDrukuj->setObjectName("BuDrukuj");
    auto* WydrukDoSchowka = new QPushButton("Wydruk do schowka", &s);
    WydrukDoSchowka->setObjectName("WydrukDoSchowka");
    if (s.BuWyjs) {
        wstawObok(s.BuWyjs, BuDrukuj);
        wstawObok(s.BuWyjs, WydrukDoSchowka);
    }
    QObject::connect(BuDrukuj, &QPushButton::clicked, &s, [&s, &e] {
        drukujZDialogiem(
            &s, kTytulSchematu, e.ob.parametry.Tytul,
            [&s, &e, okno = oknoWydruku(s)](QPrinter& p) {
                DrukujSchemat(p, e.ob, okno, s.progi, opcjeSchematu(s), e.kanal);
            },
            QPageLayout::Landscape);
    });
    QObject::connect(WydrukDoSchowka, &QPushButton::clicked, &s, [&s, &e] {
        QGuiApplication::clipboard()->setImage(
            ObrazSchowkaSchematu(e.ob, oknoWydruku(s), s.progi, opcjeSchematu(s), e.kanal));
    });
}

void dodajWydrukLiniiCisnien(TFormPiezo& f, Edytor& e) {
    auto* BuDruZaz = new QPushButton("Drukuj zaznaczone trasy...", &f);
    BuDruZaz->setObjectName("BuDruZaz");
    auto* WydrukDoSchowka = new QPushButton("Wydruk do schowka", &f);
    WydrukDoSchowka->setObjectName("WydrukDoSchowka");
    if (f.BuWyj) {
        wstawObok(f.BuWyj, BuDruZaz);
        wstawObok(f.BuWyj, WydrukDoSchowka);
    }
    QObject::connect(BuDruZaz, &QPushButton::clicked, &f, [&f, &e] {
        const std::vector<Ttrasa> trasy = zaznaczone(f, e);
        const ModelSieci* m = modelSieci(e.ob);
        if (trasy.empty() || !m) return;
        const int n = f.UpDown1->value();
        drukujZDialogiem(
            &f, kTytulLiniiCisnien, e.ob.parametry.Tytul,
            [&, trasy, n](QPrinter& p) {
                WykresTras w;
                ListaTras(e.ob, *m, w);
                DrukujLinieCisnien(p, e.ob, *m, trasy, w, n, e.kanal);
            },
            n == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    });
    QObject::connect(WydrukDoSchowka, &QPushButton::clicked, &f, [&f, &e] {
        const std::vector<Ttrasa> trasy = zaznaczone(f, e);
        const ModelSieci* m = modelSieci(e.ob);
        if (trasy.empty() || !m) return;
        WykresTras w;
        ListaTras(e.ob, *m, w);
        QGuiApplication::clipboard()->setImage(
            ObrazSchowkaLiniiCisnien(e.ob, *m, trasy, w, f.UpDown1->value(), e.kanal));
    });
}

}  // namespace kelmor
