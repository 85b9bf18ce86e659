#include "ui/OknaWynikow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

#include "ui/OknaWydrukow.h"
#include "ui/StronaObliczen.h"
#include "ui/TEd.h"
#include "ui/TFormPiezo.h"
#include "ui/TSchemat.h"
#include "ui/WydrukiOkien.h"

namespace kelmor {

void podlaczOknaWynikow(TEd& okno) {
    auto* schemat = new TSchemat(okno.edytor(), okno.pomoc(), &okno);
    auto* piezo = new TFormPiezo(okno.edytor(), okno.pomoc(), &okno);
    dodajWydrukSchematu(*schemat, okno.edytor());
    dodajWydrukLiniiCisnien(*piezo, okno.edytor());
    const StronaObliczen& strona = okno.stronaObliczen();
    QObject::connect(strona.przyciskSchematu(), &QPushButton::clicked, schemat,
                     [schemat] { schemat->otworz(false); });
    QObject::connect(strona.przyciskRozkladow(), &QPushButton::clicked, schemat,
                     [schemat] { schemat->otworz(true); });
    QObject::connect(strona.przyciskLiniiCisnien(), &QPushButton::clicked, piezo,
                     [piezo] { piezo->exec(); });
    podlaczWydruki(okno.edytor(), &okno, strona.przyciskDrukuDanych(),
                   strona.przyciskDrukuWynikow(), [&okno] { okno.odswiez(); });
    for (QPushButton* b :
         {strona.przyciskSchematu(), strona.przyciskRozkladow(), strona.przyciskLiniiCisnien(),
          strona.przyciskDrukuDanych(), strona.przyciskDrukuWynikow()})
        b->show();
}

void zapiszZrzutyWynikow(TEd& okno, const QString& folder) {
    TSchemat* s = oknoSchematu(okno);
    TFormPiezo* f = oknoLiniiCisnien(okno);
    if (!s || !f) return;
    auto zapisz = [&](QWidget* w, const char* nazwa) {
        QApplication::processEvents();
        w->grab().save(QDir(folder).filePath(QString(nazwa) + ".png"));
    };
    s->resize(1100, 760);
    s->otworz(false);
    zapisz(s, "11_schemat");
    s->CheckOpiszOdc->setChecked(true);
    zapisz(s, "12_schemat_opisy");
    s->CheckOpiszOdc->setChecked(false);
    if (!okno.stronaObliczen().przyciskRozkladow()->isEnabled()) {
        s->close();
        return;
    }
    s->otworz(true);
    const char* nazwy[] = {"13_rozklad_cisnien", "14_rozklad_predkosci", "15_rozklad_strumieni"};
    for (int r = 1; r <= 3; ++r) {
        s->CheckOpiszWe->setChecked(r == 1);
        s->findChild<QPushButton*>(r == 1 ? "BuCi" : r == 2 ? "BuW" : "BuG")->click();
        zapisz(s, nazwy[r - 1]);
    }
    // A zoomed corner of the plan with every node and segment described.
    s->BuCi->click();
    s->CheckOpiszOdc->setChecked(true);
    const QSize obraz = s->obraz().size();
    s->powieksz(QRect(QPoint(obraz.width() / 20, obraz.height() / 20),
                      QPoint(obraz.width() / 2, obraz.height() / 2)));
    zapisz(s, "16_powiekszenie");
    s->CheckOpiszOdc->setChecked(false);
    s->CheckOpiszWe->setChecked(false);
    s->BuPrzyw->click();
    s->close();

    f->resize(1100, 640);
    f->show();
    int moja = -1, trasa = -1;
    for (int i = 0; i < static_cast<int>(f->trasy().size()); ++i) {
        if (f->trasy()[i].MojaTrasa && moja < 0) moja = i;
        if (!f->trasy()[i].MojaTrasa && trasa < 0) trasa = i;
    }
    if (trasa >= 0) {
        f->BiezacaTrasa = trasa;
        f->PaintBox1->update();
        zapisz(f, "17_linie_cisnien");
    }
    if (moja >= 0) {
        f->BiezacaTrasa = moja;
        f->PaintBox1->update();
        zapisz(f, "18_moja_trasa");
    }
    f->close();
}

TSchemat* oknoSchematu(TEd& okno) {
    return okno.findChild<TSchemat*>("TSchemat");
}
TFormPiezo* oknoLiniiCisnien(TEd& okno) {
    return okno.findChild<TFormPiezo*>("TFormPiezo");
}

}  // namespace kelmor
