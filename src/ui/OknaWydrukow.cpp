#include "ui/OknaWydrukow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/PlikiProfil.h"
#include "app/PlikiXML.h"
#include "ui/Polecenia.h"

namespace kelmor {

void drukujZDialogiem(QWidget* rodzic, const QString& tytulZadania,
                      const std::function<void(QPrinter&)>& drukuj,
                      QPageLayout::Orientation orientacja) {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setDocName(tytulZadania);
    drukarka.setPageOrientation(orientacja);
    QPrintDialog dialog(&drukarka, rodzic);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) return;
    QPrintPreviewDialog podglad(&drukarka, rodzic);
    QObject::connect(&podglad, &QPrintPreviewDialog::paintRequested, rodzic,
                     [&drukuj](QPrinter* p) { drukuj(*p); });
    podglad.exec();
}

TFcodruko::TFcodruko(Edytor& e, std::function<void()> poPoleceniu, QWidget* rodzic)
    : QDialog(rodzic), e_(e), poPoleceniu_(std::move(poPoleceniu)) {
    setObjectName("TFcodruko");
    setWindowTitle("Co drukować?");
    setModal(true);
    auto* uklad = new QVBoxLayout(this);
    auto* GroupBox1 = new QGroupBox("Tabela Danych i Wyników ma  zawierać:", this);
    GroupBox1->setObjectName("GroupBox1");
    auto* opcjeUklad = new QVBoxLayout(GroupBox1);
    CheckLegenda = new QCheckBox("Objaśnienia skrótów i symboli", GroupBox1);
    CheckOporyM = new QCheckBox("Dane dla oporów miejscowych", GroupBox1);
    CheckPrzylacza = new QCheckBox("Opis przyłączy do odcinków i węzłów", GroupBox1);
    CheckLegenda->setObjectName("CheckLegenda");
    CheckOporyM->setObjectName("CheckOporyM");
    CheckPrzylacza->setObjectName("CheckPrzylacza");
    for (auto* c : {CheckLegenda, CheckOporyM, CheckPrzylacza}) opcjeUklad->addWidget(c);
    uklad->addWidget(GroupBox1);
    auto przycisk = [&](const char* nazwa, const char* tekst) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), this);
        b->setObjectName(nazwa);
        b->setAutoDefault(false);
        uklad->addWidget(b);
        return b;
    };
    BuDruTab = przycisk("BuDruTab", "Drukuj Tabelę Danych i Wyników...");
    BuDruTab->setDefault(true);
    BuWynikiXML = przycisk("BuWynikiXML", "Zapisz wyniki w formacie XML...");
    BuExpoPROFIL = przycisk("BuExpoPROFIL", "Eksport wyników do PROFIL");
    buEksportdoGDO = przycisk("buEksportdoGDO", "Eksport do GDO");
    BuZestawRur = przycisk("BuZestawRur", "Drukuj Zestawienie Rur...");
    BuWroc = przycisk("BuWroc", "Wróć");
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto wybor = [this](const DialogPliku& d) {
        return pokazDialogPliku(d, e_.katalogProgramu, this);
    };
    connect(BuDruTab, &QPushButton::clicked, this, [this] {
        const OpcjeRaportu o = opcje();
        drukujZDialogiem(this, kTytulRaportu, [this, o](QPrinter& p) {
            DrukujTabeleWynikow(p, e_.ob, e_.SciezkaDanych, o, e_.kanal);
        });
    });
    connect(BuZestawRur, &QPushButton::clicked, this, [this] {
        drukujZDialogiem(this, kTytulZestawienia,
                         [this](QPrinter& p) { DrukujZestawienieRur(p, e_.ob, e_.kanal); });
    });
    connect(BuWynikiXML, &QPushButton::clicked, this, [this, wybor] {
        polecenieZapisWynikowXML(e_, wybor);
        if (poPoleceniu_) poPoleceniu_();
    });
    connect(BuExpoPROFIL, &QPushButton::clicked, this, [this, wybor] {
        polecenieEksportPROFIL(e_, wybor);
        if (poPoleceniu_) poPoleceniu_();
    });
    connect(buEksportdoGDO, &QPushButton::clicked, this, [this, wybor] {
        polecenieEksportGDO(e_, wybor);
        if (poPoleceniu_) poPoleceniu_();
    });
    connect(BuWroc, &QPushButton::clicked, this, &QDialog::reject);
}

OpcjeRaportu TFcodruko::opcje() const {
    return {CheckLegenda->isChecked(), CheckOporyM->isChecked(), CheckPrzylacza->isChecked()};
}

void podlaczWydruki(Edytor& e, QWidget* okno, QPushButton* BuDrukDane, QPushButton* BuDruWyni,
                    std::function<void()> poPoleceniu) {
    // The dialog lives as long as the window, so its options survive.
    auto* codruko = new TFcodruko(e, std::move(poPoleceniu), okno);
    QObject::connect(BuDruWyni, &QPushButton::clicked, okno, [codruko] { codruko->exec(); });
    QObject::connect(BuDrukDane, &QPushButton::clicked, okno, [&e, okno] {
        drukujZDialogiem(okno, kTytulDanych, [&e](QPrinter& p) {
            DrukujDaneWejsciowe(p, e.ob, e.SciezkaDanych, e.kanal);
        });
    });
}

}  // namespace kelmor
