#include "ui/TSchemat.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "graphics/NapisyQt.h"
#include "model/Liczby.h"
#include "ui/Pomoc.h"

namespace kelmor {

// The drawing with the rubber band of the zoom.
class ObrazSchematu : public QWidget {
  public:
    explicit ObrazSchematu(TSchemat& s) : QWidget(nullptr), s_(s) {
        setObjectName("Image1");
        pasek_ = new QRubberBand(QRubberBand::Rectangle, this);
    }
    void ustaw(const QImage& im) {
        setFixedSize(im.size());
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, s_.obraz_);
    }
    void mousePressEvent(QMouseEvent* ev) override {
        if (s_.UpDown1->value() != 1) return;
        ciagnie_ = true;
        kotwica_ = ev->position().toPoint();
        pasek_->setGeometry(QRect(kotwica_, QSize()));
        pasek_->show();
    }
    void mouseMoveEvent(QMouseEvent* ev) override {
        if (ciagnie_) pasek_->setGeometry(QRect(kotwica_, ev->position().toPoint()).normalized());
    }
    void mouseReleaseEvent(QMouseEvent* ev) override {
        if (!ciagnie_) return;
        ciagnie_ = false;
        pasek_->hide();
        s_.powieksz(QRect(kotwica_, ev->position().toPoint()));
    }

  private:
    TSchemat& s_;
    QRubberBand* pasek_;
    bool ciagnie_ = false;
    QPoint kotwica_;
};

namespace {

// Thresholds of the last calculation, while its results are shown.
std::optional<ProgiKlas> progiObliczen(const Obiekt& ob) {
    if (const Wyniki* w = ob.wyniki()) return w->progi;
    return std::nullopt;
}

}  // namespace

TSchemat::TSchemat(Edytor& e, OknoPomocy* pomoc, QWidget* rodzic)
    : QDialog(rodzic), e_(e), pomoc_(pomoc) {
    setObjectName("TSchemat");
    setWindowTitle("Schemat sieci");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(false);
    resize(980, 680);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    rysunek_ = new ObrazSchematu(*this);
    Image1 = rysunek_;
    ScrollBox1->setWidget(Image1);
    ScrollBox1->viewport()->setCursor(Qt::CrossCursor);
    Image1->setCursor(Qt::CrossCursor);

    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFixedWidth(190);
    auto* pl = new QVBoxLayout(Panel2);
    pl->setContentsMargins(6, 6, 6, 6);
    BuCi = new QPushButton("Nadciśnienia", Panel2);
    BuW = new QPushButton("Prędkości ", Panel2);
    BuG = new QPushButton("Strumienie", Panel2);
    rozklady_ = new QButtonGroup(this);
    int id = 1;
    for (QPushButton* b : {BuCi, BuW, BuG}) {
        b->setObjectName(id == 1 ? "BuCi" : id == 2 ? "BuW" : "BuG");
        b->setCheckable(true);
        rozklady_->addButton(b, id++);
        pl->addWidget(b);
    }
    rozklady_->setExclusive(true);
    CheckOpiszWe = new QCheckBox("Opisz wszystkie węzły", Panel2);
    CheckOpiszWe->setObjectName("CheckOpiszWe");
    CheckOpiszOdc = new QCheckBox("Opisz odcinki", Panel2);
    CheckOpiszOdc->setObjectName("CheckOpiszOdc");
    CheckTylkoNr = new QCheckBox("Tylko numery odcinków", Panel2);
    CheckTylkoNr->setObjectName("CheckTylkoNr");
    for (auto* c : {CheckOpiszWe, CheckOpiszOdc, CheckTylkoNr}) pl->addWidget(c);
    auto* skala = new QHBoxLayout;
    LaSkala = new QLabel("Skala x,y", Panel2);
    UpDown1 = new QSpinBox(Panel2);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(1, 3);
    UpDown1->setValue(1);
    UpDown1->findChild<QLineEdit*>()->setReadOnly(true);
    skala->addWidget(LaSkala);
    skala->addWidget(UpDown1);
    pl->addLayout(skala);
    BuPrzyw = new QPushButton("Przywróć pierwotną skalę", Panel2);
    BuPrzyw->setObjectName("BuPrzyw");
    pl->addWidget(BuPrzyw);

    Panel3 = new QWidget(Panel2);
    Panel3->setObjectName("Panel3");
    auto* lg = new QGridLayout(Panel3);
    lg->setContentsMargins(0, 8, 0, 0);
    lg->setVerticalSpacing(0);
    for (int i = 0; i < 5; ++i) {
        Shape[i] = new QFrame(Panel3);
        Shape[i]->setObjectName(QString("Shape%1").arg(i + 1));
        Shape[i]->setFixedSize(28, 22);
        Shape[i]->setFrameShape(QFrame::Box);
        Shape[i]->setAutoFillBackground(true);
        QPalette pal = Shape[i]->palette();
        pal.setColor(QPalette::Window, KolorKlasy(5 - i, false));
        Shape[i]->setPalette(pal);
        lg->addWidget(Shape[i], 2 * i, 0, 2, 1);
    }
    for (int i = 0; i < 4; ++i) {
        Edit[i] = new QLineEdit(Panel3);
        Edit[i]->setObjectName(QString("Edit%1").arg(i + 1));
        Edit[i]->setFixedWidth(90);
        lg->addWidget(Edit[i], 2 * i + 1, 1, 2, 1);
        connect(Edit[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            if (t.contains(',')) {
                const int poz = Edit[i]->cursorPosition();
                Edit[i]->setText(QString(t).replace(',', '.'));
                Edit[i]->setCursorPosition(poz);
            }
        });
    }
    LaJedn = new QLabel(Panel3);
    LaJedn->setObjectName("LaJedn");
    lg->addWidget(LaJedn, 10, 0, 1, 2);
    BuPrzery = new QPushButton("Zastosuj", Panel3);
    BuPrzery->setObjectName("BuPrzery");
    lg->addWidget(BuPrzery, 11, 0, 1, 2);
    pl->addWidget(Panel3);
    pl->addStretch(1);
    BuObjaSchem = new QPushButton("Objaśnienia", Panel2);
    BuObjaSchem->setObjectName("BuObjaSchem");
    BuWyjs = new QPushButton("Wyjście", Panel2);
    BuWyjs->setObjectName("BuWyjs");
    pl->addWidget(BuObjaSchem);
    pl->addWidget(BuWyjs);

    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(ScrollBox1, 1);
    uklad->addWidget(Panel2);

    opoznienie_ = new QTimer(this);
    opoznienie_->setSingleShot(true);
    opoznienie_->setInterval(30);
    connect(opoznienie_, &QTimer::timeout, this, [this] { rysuj(); });

    connect(rozklady_, &QButtonGroup::idClicked, this, [this](int r) { wybierzRozklad(r); });
    for (auto* c : {CheckOpiszWe, CheckOpiszOdc, CheckTylkoNr})
        connect(c, &QCheckBox::toggled, this, [this] { rysuj(); });
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int k) {
        if (k != skalaRys_) rysuj();
    });
    connect(BuPrzyw, &QPushButton::clicked, this, [this] {
        UpDown1->blockSignals(true);
        UpDown1->setValue(1);
        UpDown1->blockSignals(false);
        okno = oknoZZakresu(e_.ob.zakres);
        rysuj();
    });
    connect(BuPrzery, &QPushButton::clicked, this, [this] {
        if (zastosuj()) rysuj();
    });
    connect(BuObjaSchem, &QPushButton::clicked, this, [this] {
        if (pomoc_) pomoc_->pokazTemat(180);
    });
    connect(BuWyjs, &QPushButton::clicked, this, &QDialog::close);
}

void TSchemat::otworz(bool rozklady) {
    TrybRozkladow = rozklady;
    // The full extent again after the coordinates changed.
    const ZakresXY& z = e_.ob.zakres;
    if (!zakresWidziany_ || zakresWidziany_->minX != z.minX || zakresWidziany_->maxX != z.maxX ||
        zakresWidziany_->minY != z.minY || zakresWidziany_->maxY != z.maxY) {
        zakresWidziany_ = z;
        okno = oknoZZakresu(z);
    }
    // Thresholds of a new calculation replace the edited ones.
    const auto nowe = progiObliczen(e_.ob);
    if (nowe && (!progiObliczen_ || !(*nowe == *progiObliczen_))) {
        progiObliczen_ = nowe;
        progi = *nowe;
    }
    pokaz();
    show();
    raise();
    activateWindow();
    rysuj();
}

void TSchemat::pokaz() {
    CheckTylkoNr->setText(e_.ob.WynikiAktualne ? "Strumienie/Nr odcinków"
                                               : "Tylko numery odcinków");
    if (!TrybRozkladow) {
        widok_ = 1;
        setWindowTitle("Schemat sieci");
        for (QWidget* w : {static_cast<QWidget*>(Panel3), static_cast<QWidget*>(BuCi),
                           static_cast<QWidget*>(BuW), static_cast<QWidget*>(BuG)})
            w->hide();
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(Panel3), static_cast<QWidget*>(BuCi),
                       static_cast<QWidget*>(BuW), static_cast<QWidget*>(BuG)})
        w->show();
    widok_ = WybranyRozklad;
    rozklady_->button(WybranyRozklad)->setChecked(true);
    switch (WybranyRozklad) {
        case 1:
            setWindowTitle("Rozkład ciśnień w sieci (nadciśnienia)");
            LaJedn->setText(q("[" + e_.ob.parametry.NazwaJednostki + "]"));
            break;
        case 2:
            setWindowTitle("Prędkości liniowe w odcinkach sieci");
            LaJedn->setText("[m/s]");
            break;
        default:
            setWindowTitle("Rozkład strumieni w sieci");
            LaJedn->setText("[nm3/h]");
            break;
    }
    odswiezProgi();
}

void TSchemat::odswiezProgi() {
    const auto& T = progi.progi[widok_ - 1];
    for (int i = 0; i < 4; ++i) Edit[i]->setText(q(formatOgolny(T[3 - i], 5)));
}

void TSchemat::wybierzRozklad(int r) {
    WybranyRozklad = r;
    pokaz();
    rysuj();
}

bool TSchemat::zastosuj() {
    if (!TrybRozkladow || widok_ < 1) return true;
    auto& T = progi.progi[widok_ - 1];
    for (int i = 0; i < 4; ++i) {
        const std::string t = Edit[i]->text().trimmed().toStdString();
        const auto v = naLiczbe(t);
        if (!v) {
            e_.kanal.informacja("Błąd w zapisie liczby: " + t);
            Edit[i]->setText(q(formatOgolny(T[3 - i], 5)));
            return false;
        }
        T[3 - i] = *v;
    }
    return true;
}

void TSchemat::rysuj() {
    if (widok_ == 0) pokaz();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int k = UpDown1->value();
    skalaRys_ = k;
    const QSize rozmiar = ScrollBox1->viewport()->size() * k;
    obraz_ = QImage(rozmiar.expandedTo(QSize(50, 50)), QImage::Format_RGB32);
    obraz_.fill(Qt::white);
    OpcjeSchematu o;
    o.kolor = TrybRozkladow;
    o.rozklad = static_cast<Rozklad>(std::clamp(WybranyRozklad, 1, 3));
    o.opiszWezly = CheckOpiszWe->isChecked();
    o.opiszOdcinki = CheckOpiszOdc->isChecked();
    o.tylkoNumery = CheckTylkoNr->isChecked();
    {
        QPainter p(&obraz_);
        geometria_ = RysujSchemat(p, obraz_.rect(), e_.ob, okno, progi, o, e_.kanal);
    }
    rysunek_->ustaw(obraz_);
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    QApplication::restoreOverrideCursor();
    const Qt::CursorShape kursor = k > 1 ? Qt::ArrowCursor : Qt::CrossCursor;
    ScrollBox1->viewport()->setCursor(kursor);
    Image1->setCursor(kursor);
}

void TSchemat::powieksz(const QRect& piksele) {
    if (UpDown1->value() != 1) return;
    if (const auto nowe = oknoZZaznaczenia(geometria_, piksele)) {
        okno = *nowe;
        rysuj();
    }
}

void TSchemat::resizeEvent(QResizeEvent* ev) {
    QDialog::resizeEvent(ev);
    if (isVisible()) opoznienie_->start();
}

}  // namespace kelmor
