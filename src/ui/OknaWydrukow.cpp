#include "ui/OknaWydrukow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/PlikiProfil.h"
#include "app/PlikiXML.h"
#include "ui/Polecenia.h"

namespace kelmor {

PodgladWydruku::PodgladWydruku(QPrinter& drukarka, std::function<void(QPrinter&)> drukuj,
                               QWidget* rodzic)
    : QDialog(rodzic) {
    setObjectName("PodgladWydruku");
    setWindowTitle("Podgląd wydruku");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(900, 800);
    podglad = new QPrintPreviewWidget(&drukarka, this);
    podglad->setObjectName("podglad");
    connect(podglad, &QPrintPreviewWidget::paintRequested, this,
            [drukuj = std::move(drukuj)](QPrinter* p) { drukuj(*p); });
    auto przycisk = [this](const char* nazwa, const char* tekst) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), this);
        b->setObjectName(nazwa);
        b->setAutoDefault(false);
        return b;
    };
    auto* BuPomniejsz = przycisk("BuPomniejsz", "Pomniejsz");
    auto* BuPowieksz = przycisk("BuPowieksz", "Powiększ");
    auto* BuCalaStrona = przycisk("BuCalaStrona", "Cała strona");
    BuDrukuj = przycisk("BuDrukuj", "Drukuj");
    BuDrukuj->setDefault(true);
    BuAnuluj = przycisk("BuAnuluj", "Anuluj");
    auto* przyciski = new QHBoxLayout;
    for (auto* b : {BuPomniejsz, BuPowieksz, BuCalaStrona}) przyciski->addWidget(b);
    przyciski->addStretch(1);
    przyciski->addWidget(BuDrukuj);
    przyciski->addWidget(BuAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(podglad, 1);
    uklad->addLayout(przyciski);
    connect(BuPomniejsz, &QPushButton::clicked, podglad, [this] { podglad->zoomOut(); });
    connect(BuPowieksz, &QPushButton::clicked, podglad, [this] { podglad->zoomIn(); });
    connect(BuCalaStrona, &QPushButton::clicked, podglad, &QPrintPreviewWidget::fitInView);
    connect(BuDrukuj, &QPushButton::clicked, this, [this] {
        podglad->print();
        accept();
    });
    connect(BuAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void ustawTytulDokumentu(QPrinter& drukarka, const std::string& tytulSieci) {
    drukarka.setCreator("KELMOR");
    const QString t = QString::fromStdString(tytulSieci).trimmed();
    if (drukarka.outputFormat() == QPrinter::PdfFormat && !t.isEmpty()) drukarka.setDocName(t);
}

void drukujZDialogiem(QWidget* rodzic, const QString& tytulZadania, const std::string& tytulSieci,
                      const std::function<void(QPrinter&)>& drukuj,
                      QPageLayout::Orientation orientacja) {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setDocName(tytulZadania);
    drukarka.setPageOrientation(orientacja);
    QPrintDialog dialog(&drukarka, rodzic);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) return;
    ustawTytulDokumentu(drukarka, tytulSieci);
    PodgladWydruku podglad(drukarka, drukuj, rodzic);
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
        drukujZDialogiem(this, kTytulRaportu, e_.ob.parametry.Tytul, [this, o](QPrinter& p) {
            DrukujTabeleWynikow(p, e_.ob, e_.SciezkaDanych, o, e_.kanal);
        });
    });
    connect(BuZestawRur, &QPushButton::clicked, this, [this] {
        drukujZDialogiem(this, kTytulZestawienia, e_.ob.parametry.Tytul,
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
        drukujZDialogiem(okno, kTytulDanych, e.ob.parametry.Tytul, [&e](QPrinter& p) {
            DrukujDaneWejsciowe(p, e.ob, e.SciezkaDanych, e.kanal);
        });
    });
}

}  // namespace kelmor
