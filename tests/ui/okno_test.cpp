// The main window driven as a user drives it: keys into the network table,
// tab switches, closing, the busy panel, the information panel, help.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "app/EdycjaTabeli.h"
#include "engine/Model.h"
#include "io/KatalogRur.h"
#include "io/PlikDanych.h"
#include "model/Kolumny.h"
#include "okno_support.h"
#include "ui/Pomoc.h"

namespace kelmor::test {
namespace {

class Okno : public ::testing::Test, public OknoTest {};

TEST_F(Okno, StartujeZTytulemIStronaTytulowa) {
    EXPECT_EQ(okno->windowTitle(), "KELMOR 5.2");
    EXPECT_EQ(strony()->currentIndex(), 0);
    EXPECT_EQ(strony()->count(), 7);
    EXPECT_EQ(strony()->tabText(3), "Tabela opisu sieci");
    EXPECT_FALSE(strony()->isTabVisible(static_cast<int>(Zakladka::Wzory)));
    EXPECT_FALSE(kontrolka<QListWidget>("ListBoxAnalizaDanych")->isVisible());
    EXPECT_FALSE(kontrolka<QListWidget>("ListBoxWyni")->isVisible());
    EXPECT_FALSE(kontrolka<QToolButton>("BBElip1")->isVisible());
    EXPECT_FALSE(kontrolka<QComboBox>("CBSklepy")->isVisible());
    EXPECT_FALSE(kontrolka<QLabel>("PanelTrwa")->isVisible());
}

TEST_F(Okno, PrzecinekWpisanyDoKomorkiStajeSieKropka) {
    zakladka(Zakladka::TOS);
    komorka(kol::DlugoscMetry, 1);
    wpisz("1,5");
    EXPECT_EQ(grid(kol::DlugoscMetry, 1), "1.5");
    auto* edytor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edytor, nullptr);
    EXPECT_EQ(edytor->text(), "1.5");
    // A comma as the first key opens the cell editor with a point.
    komorka(kol::ProcentDluNaOpory, 1);
    wpisz(",5");
    EXPECT_EQ(grid(kol::ProcentDluNaOpory, 1), ".5");
    // A lone point is not a number yet: its dialog, and the cell keeps the text.
    ASSERT_EQ(kanal.wpisy.size(), 1u);
    kanal.wyczysc();
    komorka(kol::JednostCeleKom, 1);
    wpisz("2,5");
    EXPECT_EQ(grid(kol::JednostCeleKom, 1), "2.5");
    EXPECT_TRUE(kanal.wpisy.empty());
    EXPECT_TRUE(e.ob.DaneZmienione);
}

TEST_F(Okno, EnterWTrakciePisaniaDopisujeWierszIPrzechodziDoNiego) {
    zakladka(Zakladka::TOS);
    komorka(kol::NumerOdcinka, 1);
    wpisz("12");
    enter();
    EXPECT_EQ(grid(kol::NumerOdcinka, 1), "12");
    EXPECT_EQ(modelSieci()->rowCount(), 2);
    EXPECT_EQ(grid()->currentIndex().row(), 1);
    EXPECT_EQ(grid()->currentIndex().column(), kol::NumerOdcinka);
    EXPECT_EQ(e.siec.wiersz, 2);
    EXPECT_EQ(grid(0, 2), "*");
    EXPECT_EQ(grid(0, 1), "");
    EXPECT_EQ(grid(kol::Sklepy, 2), "brak");
    EXPECT_EQ(grid(kol::IleOpo, 2), "0 szt");
}

TEST_F(Okno, PowtorzonyNumerOdcinkaZatrzymujeWWierszu) {
    zakladka(Zakladka::TOS);
    komorka(kol::NumerOdcinka, 1);
    wpisz("5");
    enter();
    wpisz("5");
    komorka(kol::NumerOdcinka, 1);
    ASSERT_FALSE(kanal.wpisy.empty());
    EXPECT_EQ(kanal.wpisy.back().tekst, "W wierszach 1 , 2 powtarzają się numery odcinka.");
    EXPECT_EQ(grid()->currentIndex().row(), 1);
    EXPECT_EQ(e.siec.wiersz, 2);
    // With another number the move goes through.
    wpisz("6");
    kanal.wyczysc();
    komorka(kol::NumerOdcinka, 1);
    EXPECT_TRUE(kanal.wpisy.empty());
    EXPECT_EQ(grid()->currentIndex().row(), 0);
}

TEST_F(Okno, MenuTabeliSaWidoczneTylkoNaJejZakladce) {
    const QMenu* menu[] = {menuOkna("Edycja"), menuOkna("Szukaj"), menuOkna("Narzedzia"),
                           menuOkna("Opcje")};
    for (int i = 0; i <= static_cast<int>(Zakladka::Obliczenia); ++i) {
        zakladka(static_cast<Zakladka>(i));
        const bool tos = i == static_cast<int>(Zakladka::TOS);
        EXPECT_EQ(e.okno.menuEdycja, tos) << i;
        EXPECT_EQ(e.okno.menuSzukaj, tos) << i;
        EXPECT_EQ(e.okno.menuNarzedzia, tos) << i;
        EXPECT_EQ(e.okno.menuOpcje, tos) << i;
        if (!tos) {
            for (const QMenu* m : menu) EXPECT_FALSE(m->menuAction()->isVisible()) << i;
        }
    }
    EXPECT_TRUE(menuOkna("Plik")->menuAction()->isVisible());
    EXPECT_TRUE(menuOkna("Pomoc")->menuAction()->isVisible());
}

TEST_F(Okno, KolumnyWynikowZnikajaPoEdycji) {
    // Results as a calculation leaves them.
    e.ob.Grid.ustawLiczbeKolumn(LiczbaKolumnZWynikami);
    e.ob.Grid.ustawTekst(kol::Qoblicz, 1, "12.5");
    e.ob.WynikiAktualne = true;
    e.ob.oznaczAnalize();
    zakladka(Zakladka::TOS);
    EXPECT_EQ(modelSieci()->columnCount(), LiczbaKolumnZWynikami);
    EXPECT_EQ(grid()->currentIndex().column(), LiczbaKolumnZWynikami - 1);
    komorka(kol::DlugoscMetry, 1);
    wpisz("7");
    EXPECT_EQ(modelSieci()->columnCount(), LiczbaKolumnDanych);
    EXPECT_FALSE(e.ob.WynikiAktualne);
    // The editor keeps working after the columns went.
    wpisz("5");
    EXPECT_EQ(grid(kol::DlugoscMetry, 1), "75");
}

TEST_F(Okno, ObliczenieNaPrzykladziePokazujeWyniki) {
    ASSERT_TRUE(CzytajKatalogRur(e.ob, kanal, KELMOR_EXAMPLES_DIR "/rury.rur"));
    ASSERT_TRUE(CzytajPlikDanych(e.ob, kanal, KELMOR_EXAMPLES_DIR "/osiedle.gaz"));
    e.ob.ustawPotrzebnaAnaliza();
    okno->odswiez();
    zakladka(Zakladka::Obliczenia);
    EXPECT_FALSE(kontrolka<QTableWidget>("GridOsie")->item(2, 1)->text().isEmpty());
    ASSERT_TRUE(kontrolka<QPushButton>("BuOblicz")->isEnabled()) << e.ob.LaRaport2;
    QTest::mouseClick(kontrolka<QPushButton>("BuOblicz"), Qt::LeftButton);
    if (e.ob.LaRaport2 == "Brak modułu obliczeń.") GTEST_SKIP() << "no calculation in this build";
    EXPECT_EQ(kontrolka<QLabel>("LaRaport1")->text().toStdString(), e.ob.LaRaport1);
    EXPECT_TRUE(e.ob.WynikiAktualne);
    zakladka(Zakladka::TOS);
    EXPECT_EQ(modelSieci()->columnCount(), LiczbaKolumnZWynikami);
    EXPECT_FALSE(modelSieci()
                     ->data(modelSieci()->index(0, kol::Qoblicz), Qt::DisplayRole)
                     .toString()
                     .isEmpty());
}

TEST_F(Okno, ZamykanieZadajeObaPytania) {
    kanal.odpowiedz = false;
    e.ob.oznaczZmianeOpisu();
    e.ob.RurGrid.ustawTekst(kol::Dn, 1, "100");
    e.ob.liczbaRur = 1;
    e.ob.oznaczKatalogNiezapisany();
    EXPECT_FALSE(okno->close());
    EXPECT_TRUE(okno->isVisible());
    const std::vector<std::string> pytania = {
        "Ostatnia wersja danych nie została zapamiętana! Czy może zniknąć?",
        "Katalog rur nie został zapamiętany! Czy może zniknąć?"};
    EXPECT_EQ(kanal.teksty(), pytania);
    kanal.wyczysc();
    kanal.odpowiedz = true;
    EXPECT_TRUE(okno->close());
    EXPECT_EQ(kanal.teksty(), pytania);
}

TEST_F(Okno, ZamykanieBezZmianNicNiePyta) {
    kanal.odpowiedz = false;
    QTest::mouseClick(kontrolka<QPushButton>("BuKoniec"), Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(kanal.wpisy.empty());
}

TEST_F(Okno, PrzeciagniecieMarginesuPrzenosiWiersz) {
    zakladka(Zakladka::TOS);
    komorka(kol::NumerOdcinka, 1);
    wpisz("1");
    enter();
    wpisz("2");
    enter();
    wpisz("3");
    auto przeciagnij = [&](int z, int na) {
        QWidget* v = grid()->viewport();
        const QRect rz = grid()->visualRect(modelSieci()->index(z - 1, 0));
        const QRect rna = grid()->visualRect(modelSieci()->index(na - 1, 0));
        QTest::mousePress(v, Qt::LeftButton, {}, rz.center());
        QTest::mouseMove(v, rna.center());
        QTest::mouseRelease(v, Qt::LeftButton, {}, rna.center());
    };
    komorka(kol::NumerOdcinka, 1);
    przeciagnij(1, 3);
    EXPECT_EQ(grid(kol::NumerOdcinka, 1), "2");
    EXPECT_EQ(grid(kol::NumerOdcinka, 2), "3");
    EXPECT_EQ(grid(kol::NumerOdcinka, 3), "1");
    EXPECT_TRUE(e.ob.PotrzebnaAnaliza);
    // Any row is grabbed by its margin, not only the current one; the moved
    // row becomes the current row.
    komorka(kol::DlugoscMetry, 1);
    przeciagnij(3, 1);
    EXPECT_EQ(grid(kol::NumerOdcinka, 1), "1");
    EXPECT_EQ(grid(kol::NumerOdcinka, 2), "2");
    EXPECT_EQ(grid(kol::NumerOdcinka, 3), "3");
    EXPECT_EQ(e.siec.wiersz, 1);
    EXPECT_TRUE(kanal.wpisy.empty());
}

TEST_F(Okno, OdmowaPrzejsciaZostawiaZaznaczonaPoprzedniaKomorke) {
    zakladka(Zakladka::TOS);
    komorka(kol::NumerOdcinka, 1);
    wpisz("7");
    enter();
    wpisz("7");
    // Leaving a repeated segment number is refused, by a click as by a key.
    const QModelIndex numer = modelSieci()->index(1, kol::NumerOdcinka);
    const QModelIndex cel = modelSieci()->index(1, kol::DlugoscMetry);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(cel).center());
    QApplication::processEvents();
    EXPECT_EQ(kanal.teksty().back(), "W wierszach 1 , 2 powtarzają się numery odcinka.");
    EXPECT_EQ(grid()->currentIndex(), numer);
    EXPECT_EQ(grid()->selectionModel()->selectedIndexes(), QModelIndexList{numer});
    EXPECT_EQ(e.siec.kolumna, kol::NumerOdcinka);
    kanal.wyczysc();
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(kanal.wpisy.size(), 1u);
    EXPECT_EQ(grid()->currentIndex(), numer);
    EXPECT_EQ(grid()->selectionModel()->selectedIndexes(), QModelIndexList{numer});
}

TEST_F(Okno, MarginesWidacPoWejsciuIPoPowrocieDoKolumny1) {
    zakladka(Zakladka::TOS);
    auto* pasek = grid()->horizontalScrollBar();
    auto marginesWidac = [&] {
        const QRect r = grid()->visualRect(modelSieci()->index(0, 0));
        return r.left() >= 0 && r.right() < grid()->viewport()->width();
    };
    EXPECT_TRUE(marginesWidac());
    // At the far right, "⇐ Kol. 1" brings the margin back into sight.
    QTest::mouseClick(kontrolka<QToolButton>("Button4"), Qt::LeftButton);
    pasek->setValue(pasek->maximum());
    ASSERT_FALSE(marginesWidac());
    QTest::mouseClick(kontrolka<QToolButton>("Button3"), Qt::LeftButton);
    EXPECT_EQ(e.siec.kolumna, 1);
    EXPECT_TRUE(marginesWidac());
    // Leaving the tab scrolled to the right and coming back.
    pasek->setValue(pasek->maximum());
    zakladka(Zakladka::Cisn);
    zakladka(Zakladka::TOS);
    EXPECT_TRUE(marginesWidac());
}

TEST_F(Okno, WycofanyWierszZostajeWTabeli) {
    zakladka(Zakladka::TOS);
    komorka(kol::NumerOdcinka, 1);
    wpisz("4");
    QTest::mouseClick(kontrolka<QToolButton>("Button8"), Qt::LeftButton);
    EXPECT_TRUE(wierszSieciWycofany(e, 1));
    EXPECT_EQ(grid(kol::NumerOdcinka, 1), "4");
    QTest::mouseClick(kontrolka<QToolButton>("Button8"), Qt::LeftButton);
    EXPECT_FALSE(wierszSieciWycofany(e, 1));
}

TEST_F(Okno, PodpowiedzKolumnyNaPaskuStanu) {
    zakladka(Zakladka::TOS);
    const QRect r = grid()->visualRect(modelSieci()->index(0, kol::DlugoscMetry));
    QTest::mouseMove(grid()->viewport(), r.center());
    EXPECT_EQ(kontrolka<QStatusBar>("StaHint")->currentMessage(), "Rzeczywista długość odcinka");
}

TEST_F(Okno, PanelInformacjiZnikaPoCzasie) {
    e.pokazInformacje("Dane zostały zapisane");
    okno->odswiez();
    EXPECT_TRUE(element<QLabel>("PanelInformacji")->isVisible());
    EXPECT_EQ(element<QLabel>("PanelInformacji")->text(), "  Dane zostały zapisane");
    EXPECT_TRUE(element<QTimer>("Timerhint")->isActive());
    EXPECT_EQ(element<QTimer>("Timerhint")->interval(), 7000);
    element<QTimer>("Timerhint")->start(1);
    QTest::qWait(30);
    EXPECT_FALSE(element<QLabel>("PanelInformacji")->isVisible());
    EXPECT_EQ(element<QTimer>("Timerhint")->interval(), 7000);
    EXPECT_EQ(element<QLabel>("PanelInformacji")->parentWidget(), kontrolka<QWidget>("Trasa"));
}

TEST_F(Okno, WyborWzoruUproszczonego) {
    zakladka(Zakladka::Obliczenia);
    EXPECT_TRUE(kontrolka<QComboBox>("CBstrata")->isVisible());
    kontrolka<QComboBox>("CBstrata")->setCurrentIndex(2);
    emit kontrolka<QComboBox>("CBstrata")->activated(2);
    EXPECT_TRUE(strony()->isTabVisible(static_cast<int>(Zakladka::Wzory)));
    EXPECT_TRUE(kontrolka<QLabel>("LaJakiWzor")->isVisible());
    EXPECT_EQ(kontrolka<QLabel>("LaJakiWzor")->text(), "Nie wybrano wzoru");
    EXPECT_EQ(e.ob.OpisMetody, "Nie wybrano wzoru");
    kontrolka<QListWidget>("LBWzory")->setCurrentRow(4);
    EXPECT_EQ(e.ob.parametry.wzory.wzor, 4);
    EXPECT_EQ(kontrolka<QLabel>("LaJakiWzor")->text().toStdString(),
              "Wybrano wzór " + tekstWzoru(4));
    EXPECT_EQ(e.ob.OpisMetody, "Wzór " + tekstWzoru(4));
    kontrolka<QComboBox>("CBstrata")->setCurrentIndex(0);
    emit kontrolka<QComboBox>("CBstrata")->activated(0);
    EXPECT_FALSE(kontrolka<QLabel>("LaJakiWzor")->isVisible());
    EXPECT_FALSE(strony()->isTabVisible(static_cast<int>(Zakladka::Wzory)));
    EXPECT_EQ(e.ob.OpisMetody, "Metoda dokładna");
}

// Records what the busy panel shows at the moment it appears.
class ObserwatorPanelu : public QObject {
  public:
    int pokazan = 0;
    QString tekst;
    bool kursor = false;
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (ev->type() == QEvent::Show) {
            ++pokazan;
            tekst = static_cast<QLabel*>(o)->text();
            kursor = QApplication::overrideCursor() &&
                     QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        }
        return false;
    }
};

TEST_F(Okno, AnalizaBiegnieZaPanelemTrwaZKursoremOczekiwania) {
    ObserwatorPanelu obserwator;
    kontrolka<QLabel>("PanelTrwa")->installEventFilter(&obserwator);
    zakladka(Zakladka::Obliczenia);
    EXPECT_EQ(obserwator.pokazan, 1);
    EXPECT_TRUE(obserwator.kursor);
    EXPECT_EQ(obserwator.tekst, "Trwa wstępna analiza danych. Proszę czekać.");
    EXPECT_FALSE(kontrolka<QLabel>("PanelTrwa")->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(e.ob.PotrzebnaAnaliza);
    // A second visit without edits runs no analysis behind the panel.
    zakladka(Zakladka::TOS);
    zakladka(Zakladka::Obliczenia);
    EXPECT_EQ(obserwator.pokazan, 1);
}

TEST_F(Okno, OdczytDanychZMenuWypelniaPolaIPodpis) {
    std::vector<DialogPliku> dialogi;
    const std::string plik = KELMOR_EXAMPLES_DIR "/osiedle.gaz";
    ustawDialogPliku([&](const DialogPliku& d) -> std::optional<std::string> {
        dialogi.push_back(d);
        return plik;
    });
    akcja("actOdczytDanych")->trigger();
    ustawDialogPliku({});
    ASSERT_EQ(dialogi.size(), 1u);
    EXPECT_EQ(dialogi[0].tytul, "Odczyt danych z pliku");
    EXPECT_FALSE(dialogi[0].zapis);
    EXPECT_EQ(okno->windowTitle().toStdString(), "KELMOR 5.2 " + plik);
    EXPECT_EQ(kontrolka<QLineEdit>("EdTytu")->text(),
              "Osiedle Zielone Wzgórze - sieć niskiego ciśnienia");
    EXPECT_EQ(kontrolka<QLineEdit>("EdPminDop")->text(), "1.8");
    EXPECT_EQ(strony()->currentIndex(), static_cast<int>(Zakladka::Cisn));
    EXPECT_FALSE(e.ob.DaneZmienione);
    EXPECT_TRUE(e.ob.PotrzebnaAnaliza);
    EXPECT_EQ(modelSieci()->rowCount(), e.ob.Grid.liczbaWierszy() - 1);
}

TEST_F(Okno, AnulowanyDialogNicNieZmienia) {
    ustawDialogPliku([](const DialogPliku&) -> std::optional<std::string> { return std::nullopt; });
    akcja("actOdczytDanych")->trigger();
    akcja("actZapisXml")->trigger();
    ustawDialogPliku({});
    EXPECT_EQ(okno->windowTitle(), "KELMOR 5.2");
    EXPECT_EQ(kontrolka<QLineEdit>("EdTytu")->text(), "");
    EXPECT_FALSE(e.ob.DaneZmienione);
}

TEST_F(Okno, WyborHandluWKolumnie12) {
    zakladka(Zakladka::TOS);
    komorka(kol::Sklepy, 1);
    ASSERT_TRUE(kontrolka<QComboBox>("CBSklepy")->isVisible());
    EXPECT_EQ(kontrolka<QComboBox>("CBSklepy")->currentText(), "brak");
    const QRect r = grid()->visualRect(modelSieci()->index(0, kol::Sklepy));
    EXPECT_EQ(kontrolka<QComboBox>("CBSklepy")->geometry().left(), r.left() + 2);
    kontrolka<QComboBox>("CBSklepy")->setCurrentIndex(0);
    emit kontrolka<QComboBox>("CBSklepy")->activated(0);
    EXPECT_EQ(grid(kol::Sklepy, 1), "jest");
    EXPECT_TRUE(e.ob.DaneZmienione);
    komorka(kol::PoborOdc, 1);
    EXPECT_FALSE(kontrolka<QComboBox>("CBSklepy")->isVisible());
}

TEST_F(Okno, TrasaBudowanaZPolaWezla) {
    ASSERT_TRUE(CzytajPlikDanych(e.ob, kanal, KELMOR_EXAMPLES_DIR "/osiedle.gaz"));
    e.ob.trasa.clear();
    okno->odswiez();
    zakladka(Zakladka::Trasa);
    for (const char* w : {"ST1", "W01", "W02"}) {
        QTest::keyClicks(kontrolka<QLineEdit>("EdTempWez"), w);
        QTest::keyClick(kontrolka<QLineEdit>("EdTempWez"), Qt::Key_Return);
    }
    // Not joined to W02 by a segment: refused with its dialog.
    QTest::keyClicks(kontrolka<QLineEdit>("EdTempWez"), "W12");
    QTest::keyClick(kontrolka<QLineEdit>("EdTempWez"), Qt::Key_Return);
    ASSERT_EQ(kontrolka<QListWidget>("LBMojaTrasa")->count(), 3);
    EXPECT_EQ(kontrolka<QListWidget>("LBMojaTrasa")->item(2)->text(), "W02");
    EXPECT_EQ(kanal.teksty().back(), "Nie ma takiego odcinka: (W02 - W12)");
    EXPECT_EQ(e.ob.trasa[1].dlugosc, 50);
    QTest::mouseClick(kontrolka<QPushButton>("BuTrasa1"), Qt::LeftButton);
    EXPECT_EQ(kontrolka<QListWidget>("LBMojaTrasa")->count(), 2);
    QTest::mouseClick(kontrolka<QPushButton>("BuTrasa2"), Qt::LeftButton);
    EXPECT_EQ(kontrolka<QListWidget>("LBMojaTrasa")->count(), 0);
}

TEST_F(Okno, PomocMaKazdyTematKtoryOknoOtwieraIOpisujeTylkoIstniejaceMenu) {
    const QString plik = QString(KELMOR_BIN_DIR) + "/KELMOR5help.chm";
    ASSERT_TRUE(QFile::exists(plik));
    OknoPomocy pomoc(plik);
    // The topics of the visible tabs, of the help buttons, the window's own
    // and the table of contents.
    std::vector<int> tematy = {10, 13};
    for (int i = 0; i < strony()->count(); ++i) {
        const int t = tematPomocyZakladki(static_cast<Zakladka>(i));
        const bool osiagalna = strony()->isTabVisible(i) || i == static_cast<int>(Zakladka::Wzory);
        if (osiagalna) tematy.push_back(t);
    }
    for (auto* b : okno->findChildren<QToolButton*>(QRegularExpression("^BBhelp(\\d+)$")))
        tematy.push_back(b->objectName().mid(6).toInt());
    for (int t : tematy) EXPECT_TRUE(pomoc.maTemat(t)) << t;
    EXPECT_FALSE(pomoc.maTemat(9999));

    // Every link leads to a topic of the file.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(f.readAll());
    static const QRegularExpression link("href=\"#t(\\d+)\"");
    for (auto it = link.globalMatch(tekst); it.hasNext();) {
        const int t = it.next().captured(1).toInt();
        EXPECT_TRUE(pomoc.maTemat(t)) << "link to " << t;
    }
    // A menu is described only when the window has a command in it.
    for (QMenu* m :
         {menuOkna("Edycja"), menuOkna("Szukaj"), menuOkna("Narzedzia"), menuOkna("Opcje")}) {
        const QString nazwa = m->title().remove('&');
        bool maPolecenie = false;
        for (QAction* a : m->actions()) maPolecenie = maPolecenie || a->isVisible();
        if (!maPolecenie) {
            EXPECT_FALSE(tekst.contains("„" + nazwa + "”")) << nazwa.toStdString();
        }
    }
}

TEST_F(Okno, PrzewodnikOtwieraTematZakladki) {
    kontrolka<QToolButton>("SBuPrzewo")->click();
    EXPECT_TRUE(e.okno.TrybPrzewodnika);
    EXPECT_EQ(okno->pomoc()->aktualnyTemat(), 20);
    zakladka(Zakladka::Cisn);
    EXPECT_EQ(okno->pomoc()->aktualnyTemat(), 30);
    okno->pomoc()->close();
}

}  // namespace
}  // namespace kelmor::test
