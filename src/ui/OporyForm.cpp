#include "ui/OporyForm.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "graphics/NapisyQt.h"
#include "ui/OporyRysunki.h"

namespace kelmor {

namespace {

QString kluczKolana(SiatkaKolan s, int w, int k) {
    return QString("%1:%2:%3").arg(static_cast<int>(s)).arg(w).arg(k);
}

// A fitting drawing of fixed size.
class Rysunek : public QWidget {
  public:
    Rysunek(RysunekOporu r, QWidget* rodzic) : QWidget(rodzic), r_(r) {
        setFixedSize(kSzerokoscRysunku, kWysokoscRysunku);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        rysujOpor(p, rect(), r_);
        p.setPen(QColor(150, 150, 150));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

  private:
    RysunekOporu r_;
};

// Text of a Z label.
QString tekstZ(EdycjaOporow& ed, int klucz) {
    return "Z= " + q(ed.tekstZ(klucz));
}

}  // namespace

// ------------------------------------------------------------- tee picture

ObrazTrojnikow::ObrazTrojnikow(bool zbiezny, QWidget* rodzic) : QWidget(rodzic), zbiezny_(zbiezny) {
    setFixedSize(kSzerokoscTrojnikow, kWysokoscTrojnikow);
    setCursor(Qt::PointingHandCursor);
}

void ObrazTrojnikow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    rysujTrojniki(p, zbiezny_, ramka);
}

void ObrazTrojnikow::mousePressEvent(QMouseEvent* ev) {
    if (naKlikniecie) naKlikniecie(static_cast<int>(ev->position().x()));
}

// ------------------------------------------------------------------ window

TOporyForm::TOporyForm(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("TOporyForm");
    buduj();
    resize(660, 760);
}

TOporyForm::~TOporyForm() = default;

QWidget* TOporyForm::nowyPanel(const QString& nazwa, const QStringList& tytuly, int rysunek) {
    auto* pa = new QFrame;
    pa->setObjectName(nazwa);
    pa->setFrameShape(QFrame::Panel);
    pa->setFrameShadow(QFrame::Raised);
    pa->setAutoFillBackground(true);
    auto* h = new QHBoxLayout(pa);
    h->setContentsMargins(6, 6, 6, 6);
    if (rysunek >= 0) {
        h->addWidget(new Rysunek(static_cast<RysunekOporu>(rysunek), pa), 0, Qt::AlignTop);
    }
    auto* prawa = new QVBoxLayout;
    prawa->setSpacing(3);
    for (const QString& t : tytuly) {
        auto* la = new QLabel(t, pa);
        QFont f = la->font();
        if (&t == &tytuly.front()) f.setBold(true);
        la->setFont(f);
        la->setWordWrap(true);
        prawa->addWidget(la);
    }
    auto* pola = new QGridLayout;
    pola->setObjectName("pola");
    pola->setHorizontalSpacing(6);
    prawa->addLayout(pola);
    prawa->addStretch(1);
    h->addLayout(prawa, 1);
    kolumna_->addWidget(pa);
    panele_[nazwa] = pa;
    return pa;
}

static QGridLayout* siatkaPol(QWidget* panel) {
    return panel->findChild<QGridLayout*>("pola");
}

void TOporyForm::dodajPole(QWidget* panel, const QString& etykieta, const QString& nazwa) {
    QGridLayout* g = siatkaPol(panel);
    const int w = g->rowCount();
    auto* la = new QLabel(etykieta, panel);
    auto* ed = new QLineEdit(panel);
    ed->setObjectName(nazwa);
    ed->setMaximumWidth(110);
    g->addWidget(la, w, 0, Qt::AlignRight);
    g->addWidget(ed, w, 1, Qt::AlignLeft);
    g->setColumnStretch(2, 1);
    pola_[nazwa] = ed;
    connect(ed, &QLineEdit::textEdited, this, [this, ed, nazwa](const QString& t) {
        if (wypelnianie_ || !ed_) return;
        const QString nowy = q(ed_->zmienPole(s(nazwa), s(t)));
        if (nowy != t) {
            const int kursor = ed->cursorPosition();
            ed->setText(nowy);
            ed->setCursorPosition(kursor);
        }
        pokoloruj();
    });
}

void TOporyForm::dodajSiatke(QWidget* panel, SiatkaKolan sk) {
    const OpisSiatkiKolan& d = opisSiatki(sk);
    auto* siatka = new QWidget(panel);
    siatka->setObjectName(d.nazwa);
    auto* g = new QGridLayout(siatka);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    const char* naglowki[] = {"R/d", "alfa", "ile", "Z [1szt]"};
    for (int k = 0; k < 4; ++k) {
        auto* la = new QLabel(naglowki[k], siatka);
        la->setAlignment(Qt::AlignCenter);
        g->addWidget(la, 0, k + 1);
    }
    for (int r = 1; r <= d.wiersze; ++r) {
        g->addWidget(new QLabel(QString::number(r), siatka), r, 0);
        for (int k = 0; k < 3; ++k) {
            auto* ed = new QLineEdit(siatka);
            ed->setFixedWidth(64);
            ed->setObjectName(QString("%1_%2_%3").arg(d.nazwa).arg(r).arg(k));
            g->addWidget(ed, r, k + 1);
            kolana_[kluczKolana(sk, r, k)] = ed;
            connect(ed, &QLineEdit::textEdited, this, [this, ed, sk, r, k](const QString& t) {
                if (wypelnianie_ || !ed_) return;
                const QString nowy = q(ed_->zmienKolano(sk, r, k, s(t)));
                if (nowy != t) {
                    const int kursor = ed->cursorPosition();
                    ed->setText(nowy);
                    ed->setCursorPosition(kursor);
                }
                pokoloruj();
            });
        }
        auto* z = new QLabel(siatka);
        const QString nazwaZ = QString("LaZZ%1").arg(d.pierwszyKlucz + r - 1);
        z->setObjectName(nazwaZ);
        z->setMinimumWidth(60);
        g->addWidget(z, r, 4);
        etykietyZ_[nazwaZ] = z;
    }
    siatkaPol(panel)->addWidget(siatka, 0, 0, 1, 3, Qt::AlignLeft);
}

void TOporyForm::buduj() {
    auto* u = new QVBoxLayout(this);
    u->setContentsMargins(0, 0, 0, 4);
    obszar_ = new QScrollArea(this);
    obszar_->setObjectName("ScrollBox1");
    obszar_->setWidgetResizable(true);
    auto* wnetrze = new QWidget;
    kolumna_ = new QVBoxLayout(wnetrze);
    kolumna_->setSpacing(4);
    kolumna_->setContentsMargins(4, 4, 4, 4);

    auto etykietaZ = [&](QWidget* pa, int klucz) {
        auto* z = new QLabel(pa);
        z->setObjectName(QString("LaZ%1").arg(klucz));
        siatkaPol(pa)->addWidget(z, siatkaPol(pa)->rowCount(), 0, 1, 2, Qt::AlignLeft);
        etykietyZ_[z->objectName()] = z;
    };
    auto uwaga = [&](QWidget* pa, const QString& t) {
        auto* la = new QLabel(t, pa);
        QFont f = la->font();
        f.setItalic(true);
        la->setFont(f);
        siatkaPol(pa)->addWidget(la, siatkaPol(pa)->rowCount(), 0, 1, 3, Qt::AlignLeft);
    };
    using R = RysunekOporu;
    QWidget* pa =
        nowyPanel("Pa0", {"Konfuzor zlokalizowany na początku odcinka"}, int(R::KonfuzorPoczatek));
    dodajPole(pa, "D[mm]=", "Edit01");
    dodajPole(pa, "L[mm]=", "Edit02");
    uwaga(pa, "D-średnica poprzedniego odcinka");
    etykietaZ(pa, 0);
    pa = nowyPanel("Pa1", {"Konfuzor zlokalizowany na końcu odcinka"}, int(R::KonfuzorKoniec));
    dodajPole(pa, "d[mm]=", "Edit11");
    dodajPole(pa, "L[mm]=", "Edit12");
    uwaga(pa, "d-średnica następnego odcinka");
    etykietaZ(pa, 1);
    pa = nowyPanel("Pa2", {"Zwężenie nagłe na początku odcinka"}, int(R::ZwezenieNagle));
    dodajPole(pa, "D[mm]=", "Edit21");
    uwaga(pa, "D-średnica poprzedniego odcinka");
    etykietaZ(pa, 2);
    pa = nowyPanel("Pa3", {"Dyfuzor zlokalizowany na końcu odcinka"}, int(R::Dyfuzor));
    dodajPole(pa, "D[mm]=", "Edit31");
    dodajPole(pa, "α [stopnie]=", "Edit32");
    uwaga(pa, "D-średnica następnego odcinka");
    etykietaZ(pa, 3);
    pa = nowyPanel("Pa4", {"Rozszerzenie nagłe na końcu odcinka"}, int(R::RozszerzenieKoniec));
    dodajPole(pa, "D[mm]=", "Edit41");
    uwaga(pa, "D-średnica następnego odcinka");
    etykietaZ(pa, 4);
    pa = nowyPanel("Pa5", {"Rozszerzenie nagłe na początku odcinka"}, int(R::RozszerzeniePoczatek));
    dodajPole(pa, "d[mm]=", "Edit51");
    uwaga(pa, "d-średnica poprzedniego odcinka");
    etykietaZ(pa, 5);
    for (int klucz : {6, 7}) {
        const bool zbiezny = klucz == 7;
        pa = nowyPanel(
            QString("Pa%1").arg(klucz),
            {zbiezny ? "Trójnik zbieżny na końcu odcinka" : "Trójnik rozbieżny na początku odcinka",
             zbiezny ? "(Kliknąć odpowiedni schemat lub planszę)"
                     : "(Kliknąć odpowiedni schemat lub planszę) "},
            -1);
        auto* obraz = new ObrazTrojnikow(zbiezny, pa);
        obraz->setObjectName(zbiezny ? "Image8" : "Image7");
        (zbiezny ? Image8 : Image7) = obraz;
        obraz->naKlikniecie = [this, klucz](int x) {
            if (!ed_) return;
            ed_->kliknijTrojnik(klucz, x);
            pokoloruj();
        };
        static_cast<QHBoxLayout*>(pa->layout())->insertWidget(0, obraz, 0, Qt::AlignTop);
        auto* opis = new QLabel(zbiezny ? "1 - przelot główny,  2 - dopływ z boku,  3 - symetryczny"
                                        : "1 - przelot główny,  2 - odgałęzienie,  3 - symetryczny",
                                pa);
        siatkaPol(pa)->addWidget(opis, 0, 0, 1, 3);
        etykietaZ(pa, klucz);
        // A click on the panel or its labels clears the tee.
        pa->installEventFilter(this);
        for (QLabel* la : pa->findChildren<QLabel*>()) la->installEventFilter(this);
    }
    pa = nowyPanel("Pa8", {"Trójniki zaślepione"}, int(R::TrojnikiZaslepione));
    dodajPole(pa, "ile sztuk=", "Edit81");
    siatkaPol(pa)->addWidget(new QLabel("Z [1szt]= 1.3", pa), siatkaPol(pa)->rowCount(), 0, 1, 2);
    pa = nowyPanel("Pa9", {"Kryza ostrokrawędziowa"}, int(R::Kryza));
    dodajPole(pa, "d[mm]=", "Edit91");
    etykietaZ(pa, 9);
    pa = nowyPanel("Pa10", {"Kolano gięte"}, int(R::KolanoGiete));
    dodajSiatke(pa, SiatkaKolan::Giete);
    pa = nowyPanel("Pa11", {"Kolano 3-segmentowe, 90 stopni"}, int(R::Kolano3Segm));
    dodajSiatke(pa, SiatkaKolan::Trzysegm);
    pa = nowyPanel("Pa12", {"Kolano 2 lub 1-segmentowe (dla alfa<60 jeden segment)"},
                   int(R::Kolano2Segm));
    dodajSiatke(pa, SiatkaKolan::Dwusegm);
    pa = nowyPanel("Pa17", {"Zasuwa całkowicie lub częściowo otwarta "}, int(R::Zasuwa));
    dodajPole(pa, "H/d =", "Edit171");
    dodajPole(pa, "ile =", "Edit172");
    {
        auto* z = new QLabel(pa);
        z->setObjectName("LaZZ17");
        siatkaPol(pa)->addWidget(z, siatkaPol(pa)->rowCount(), 0, 1, 2);
        etykietyZ_["LaZZ17"] = z;
    }
    pa = nowyPanel("Pa18", {"Zawór grzybkowy całkowicie otwarty"}, int(R::ZaworGrzybkowy));
    dodajPole(pa, "ile =", "Edit181");
    {
        auto* z = new QLabel(pa);
        z->setObjectName("LaZZ18");
        siatkaPol(pa)->addWidget(z, siatkaPol(pa)->rowCount(), 0, 1, 2);
        etykietyZ_["LaZZ18"] = z;
    }
    pa = nowyPanel("Pa19", {"Opór miejscowy nie ujęty w powyższym spisie"}, int(R::Inny));
    dodajPole(pa, "Z =", "Edit191");
    pa = nowyPanel("Pa20", {"Kompresor (+) / Reduktor (-)"}, int(R::Kompresor));
    dodajPole(pa, "Wzrost/Redukcja ciśnienia  =", "Edit201");
    Label58 = new QLabel("kPa", pa);
    Label58->setObjectName("Label58");
    siatkaPol(pa)->addWidget(Label58, siatkaPol(pa)->rowCount() - 1, 2, Qt::AlignLeft);

    Button1 = new QPushButton("WYJŚCIE", wnetrze);
    Button1->setObjectName("Button1");
    Button1->setMinimumHeight(32);
    connect(Button1, &QPushButton::clicked, this, [this] { accept(); });
    kolumna_->addWidget(Button1);
    kolumna_->addStretch(1);
    obszar_->setWidget(wnetrze);
    u->addWidget(obszar_);
}

QLineEdit* TOporyForm::poleKolana(SiatkaKolan sk, int w, int k) const {
    return kolana_.value(kluczKolana(sk, w, k));
}

void TOporyForm::wypelnij() {
    ++wypelnianie_;
    setWindowTitle(q(ed_->tytul()));
    for (auto it = pola_.begin(); it != pola_.end(); ++it)
        it.value()->setText(q(ed_->tekst(s(it.key()))));
    for (int sk = 0; sk < 3; ++sk) {
        const auto siatka = static_cast<SiatkaKolan>(sk);
        for (int r = 1; r <= opisSiatki(siatka).wiersze; ++r)
            for (int k = 0; k < 3; ++k)
                poleKolana(siatka, r, k)->setText(q(ed_->tekstKolana(siatka, r, k)));
    }
    Label58->setText(q(ed_->Label58()));
    pokazZ();
    pokoloruj();
    obszar_->verticalScrollBar()->setValue(0);
    --wypelnianie_;
}

void TOporyForm::pokazZ() {
    for (int klucz : {0, 1, 2, 3, 4, 5, 6, 7, 9})
        etykietyZ_.value(QString("LaZ%1").arg(klucz))->setText(tekstZ(*ed_, klucz));
    for (int klucz = 10; klucz <= 18; ++klucz)
        if (QLabel* z = etykietyZ_.value(QString("LaZZ%1").arg(klucz)))
            z->setText(klucz >= 17 ? "Z[1szt] = " + q(ed_->tekstZ(klucz)) : q(ed_->tekstZ(klucz)));
}

void TOporyForm::pokoloruj() {
    if (!ed_) return;
    for (auto it = panele_.begin(); it != panele_.end(); ++it) {
        const bool jest = ed_->panelPodswietlony(s(it.key()));
        QPalette pal = palette();
        QColor tlo = it.key() == "Pa20" ? QColor(255, 255, 160) : pal.color(QPalette::Button);
        QColor tekst = Qt::black;
        if (jest) {
            tlo = pal.color(QPalette::Active, QPalette::Highlight);
            tekst = Qt::white;
        }
        pal.setColor(QPalette::Window, tlo);
        pal.setColor(QPalette::WindowText, tekst);
        it.value()->setPalette(pal);
    }
    Image7->ramka = ed_->ramkaTrojnika(6);
    Image8->ramka = ed_->ramkaTrojnika(7);
    Image7->update();
    Image8->update();
}

void TOporyForm::pokazBezPetli(Edytor& e) {
    e_ = &e;
    ed_ = std::make_unique<EdycjaOporow>(e);
    zamkniety_ = false;
    wypelnij();
    show();
}

void TOporyForm::otworz(Edytor& e) {
    e_ = &e;
    ed_ = std::make_unique<EdycjaOporow>(e);
    zamkniety_ = false;
    wypelnij();
    exec();
}

void TOporyForm::zamknijOkno() {
    done(QDialog::Accepted);
}

void TOporyForm::done(int r) {
    if (!zamkniety_ && ed_) ed_->zamknij();
    zamkniety_ = true;
    QDialog::done(r);
}

void TOporyForm::keyPressEvent(QKeyEvent* ev) {
    if (ev->key() == Qt::Key_F1 && pomoc) {
        pomoc(110);
        return;
    }
    // Enter must not close the window while typing.
    if (ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(ev);
}

bool TOporyForm::eventFilter(QObject* o, QEvent* ev) {
    if (ev->type() == QEvent::MouseButtonPress && ed_) {
        for (int klucz : {6, 7}) {
            QWidget* pa = panele_.value(QString("Pa%1").arg(klucz));
            if (o == pa || (o->parent() == pa && qobject_cast<QLabel*>(o))) {
                ed_->kliknijPanelTrojnika(klucz);
                pokoloruj();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, ev);
}

}  // namespace kelmor
