#include "ui/WydrukiOkien.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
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

// The box layout under `l` (itself or nested) that holds `w`, or null.
QBoxLayout* ukladZ(QLayout* l, QWidget* w) {
    if (!l) return nullptr;
    if (auto* box = qobject_cast<QBoxLayout*>(l); box && box->indexOf(w) >= 0) return box;
    for (int i = 0; i < l->count(); ++i)
        if (QBoxLayout* b = ukladZ(l->itemAt(i)->layout(), w)) return b;
    return nullptr;
}

// Puts `b` into the box layout that holds `sasiad`, before it or after it.
void wstawObok(QWidget* sasiad, QPushButton* b, bool po = false) {
    QWidget* okno = sasiad->parentWidget();
    if (QBoxLayout* box = ukladZ(okno ? okno->layout() : nullptr, sasiad))
        box->insertWidget(box->indexOf(sasiad) + (po ? 1 : 0), b);
    else if (okno && okno->layout())
        okno->layout()->addWidget(b);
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
    BuDrukuj->setAutoDefault(false);
    auto* WydrukDoSchowka = new QPushButton("Wydruk do schowka", &s);
    WydrukDoSchowka->setObjectName("WydrukDoSchowka");
    WydrukDoSchowka->setAutoDefault(false);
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
    BuDruZaz->setAutoDefault(false);
    auto* WydrukDoSchowka = new QPushButton("Wydruk do schowka", &f);
    WydrukDoSchowka->setObjectName("WydrukDoSchowka");
    WydrukDoSchowka->setAutoDefault(false);
    // Under the number of routes per page, which they use.
    if (f.UpDown1) {
        wstawObok(f.UpDown1, WydrukDoSchowka, true);
        wstawObok(f.UpDown1, BuDruZaz, true);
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
