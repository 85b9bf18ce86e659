#include "ui/TabelaQ1Okno.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/TabelaQ1.h"

namespace kelmor {

namespace {

QString linie(const std::vector<std::string>& l) {
    QStringList r;
    for (const auto& s : l) r << QString::fromStdString(s);
    return r.join('\n');
}

QTableWidgetItem* komorka(const QString& tekst, bool naglowek = false) {
    auto* i = new QTableWidgetItem(tekst);
    i->setTextAlignment(Qt::AlignCenter);
    i->setFlags(Qt::ItemIsEnabled);
    if (naglowek) {
        QFont f = i->font();
        f.setBold(true);
        i->setFont(f);
    }
    return i;
}

}  // namespace

TJakieQ1::TJakieQ1(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("TJakieQ1");
    setWindowTitle(QString::fromUtf8(kTytulTabeliQ1));
    setModal(true);
    auto* u = new QVBoxLayout(this);

    // Columns: kind, variant, maximum, average, heating. Two header rows:
    // the groups, then "maksymalne" and "średnie" under "Cele komunalne".
    const auto& wiersze = wierszeTabeliQ1();
    const int naglowki = 2;
    Tabela = new QTableWidget(naglowki + static_cast<int>(wiersze.size()), 5, this);
    Tabela->setObjectName("Tabela");
    Tabela->horizontalHeader()->hide();
    Tabela->verticalHeader()->hide();
    Tabela->setSelectionMode(QAbstractItemView::NoSelection);
    Tabela->setFocusPolicy(Qt::NoFocus);
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const auto& n = kNaglowkiTabeliQ1;
    Tabela->setItem(0, 0, komorka(linie(n[0]), true));
    Tabela->setSpan(0, 0, 2, 2);
    Tabela->setItem(0, 2, komorka(linie(n[1]), true));
    Tabela->setSpan(0, 2, 1, 2);
    Tabela->setItem(1, 2, komorka(linie(n[2]), true));
    Tabela->setItem(1, 3, komorka(linie(n[3]), true));
    Tabela->setItem(0, 4, komorka(linie(n[4]), true));
    Tabela->setSpan(0, 4, 2, 1);
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        const WierszTabeliQ1& w = wiersze[i];
        const int r = naglowki + static_cast<int>(i);
        // A kind shared with the row above is one cell over both.
        const bool jakWyzej = i > 0 && wiersze[i - 1].typ == w.typ;
        if (!jakWyzej) {
            Tabela->setItem(r, 0, komorka(linie(w.typ)));
            int ile = 1;
            while (i + ile < wiersze.size() && wiersze[i + ile].typ == w.typ) ++ile;
            if (w.wariant.empty())
                Tabela->setSpan(r, 0, ile, 2);
            else if (ile > 1)
                Tabela->setSpan(r, 0, ile, 1);
        }
        if (!w.wariant.empty()) Tabela->setItem(r, 1, komorka(linie(w.wariant)));
        Tabela->setItem(r, 2, komorka(QString::fromStdString(w.maksymalne)));
        Tabela->setItem(r, 3, komorka(QString::fromStdString(w.srednie)));
        Tabela->setItem(r, 4, komorka(QString::fromStdString(w.ogrzewanie)));
    }
    // Sizes from the text: spanned cells are not measured by the view.
    QFont pogrubiona = Tabela->font();
    pogrubiona.setBold(true);
    const QFontMetrics fm(Tabela->font()), fmb(pogrubiona);
    auto szerokosc = [](const QFontMetrics& m, const std::vector<std::string>& l) {
        int w = 0;
        for (const auto& t : l) w = std::max(w, m.horizontalAdvance(QString::fromStdString(t)));
        return w + 20;
    };
    int k0 = 0, k1 = 0, k01 = szerokosc(fmb, n[0]);
    int k2 = szerokosc(fmb, n[2]), k3 = szerokosc(fmb, n[3]), k4 = szerokosc(fmb, n[4]);
    for (const auto& w : wiersze) {
        if (w.wariant.empty()) {
            k01 = std::max(k01, szerokosc(fm, w.typ));
        } else {
            k0 = std::max(k0, szerokosc(fm, w.typ));
            k1 = std::max(k1, szerokosc(fm, w.wariant));
        }
        k2 = std::max(k2, szerokosc(fm, {w.maksymalne}));
        k3 = std::max(k3, szerokosc(fm, {w.srednie}));
        k4 = std::max(k4, szerokosc(fm, {w.ogrzewanie}));
    }
    k1 = std::max(k1, k01 - k0);
    const int cele = szerokosc(fmb, n[1]);
    if (k2 + k3 < cele) k2 = k3 = (cele + 1) / 2;
    const int kolumny[5] = {k0, k1, k2, k3, k4};
    for (int k = 0; k < 5; ++k) Tabela->setColumnWidth(k, kolumny[k]);
    const int linia = fm.lineSpacing();
    Tabela->setRowHeight(0, 2 * linia + 10);
    Tabela->setRowHeight(1, linia + 10);
    // Rows of one kind share the height its lines need.
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        const WierszTabeliQ1& w = wiersze[i];
        std::size_t ile = 1;
        while (i >= ile && wiersze[i - ile].typ == w.typ) ++ile;
        std::size_t razem = 1;
        while (i + razem < wiersze.size() && wiersze[i + razem].typ == w.typ) ++razem;
        const int wspolne = static_cast<int>(w.typ.size()) * linia + 10;
        const int swoje = static_cast<int>(std::max<std::size_t>(1, w.wariant.size())) * linia + 10;
        const int r = naglowki + static_cast<int>(i);
        Tabela->setRowHeight(r, std::max(swoje, (wspolne + static_cast<int>(ile + razem) - 2) /
                                                    static_cast<int>(ile + razem - 1)));
    }
    int szer = 2 * Tabela->frameWidth(), wys = 2 * Tabela->frameWidth();
    for (int k = 0; k < 5; ++k) szer += Tabela->columnWidth(k);
    for (int r = 0; r < Tabela->rowCount(); ++r) wys += Tabela->rowHeight(r);
    Tabela->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Tabela->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Tabela->setFixedSize(szer, wys);
    u->addWidget(Tabela);
    auto* zrodlo = new QLabel(QString::fromUtf8(kZrodloTabeliQ1), this);
    zrodlo->setObjectName("LaZrodlo");
    QFont f = zrodlo->font();
    f.setItalic(true);
    zrodlo->setFont(f);
    u->addWidget(zrodlo);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BuOK = new QPushButton("OK", this);
    BuOK->setObjectName("BuOK");
    dol->addWidget(BuOK);
    u->addLayout(dol);
    connect(BuOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { emit pomoc(55); });
    u->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace kelmor
