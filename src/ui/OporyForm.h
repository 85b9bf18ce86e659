#pragma once
// TOporyForm: the local resistance editor of the current segment, one tall
// scrolling column of panels. It shows the texts of EdycjaOporow and
// forwards every change to it.
#include <QDialog>
#include <QMap>
#include <functional>
#include <memory>

#include "app/OporyEdytor.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace kelmor {

class ObrazTrojnikow;

class TOporyForm : public QDialog {
    Q_OBJECT
  public:
    explicit TOporyForm(QWidget* rodzic = nullptr);
    ~TOporyForm() override;

    // Opens on the current row of the editor's table (modal). Returns after
    // the window closed and the list was written back.
    void otworz(Edytor& e);
    // The same without running the modal loop (the window stays shown;
    // zamknijOkno() closes it). For screenshots and tests.
    void pokazBezPetli(Edytor& e);
    void zamknijOkno();

    // Help of the window (F1), topic 110.
    std::function<void(int)> pomoc;

    EdycjaOporow* edycja() { return ed_.get(); }
    QScrollArea* obszar() const { return obszar_; }
    QLineEdit* pole(const QString& nazwa) const { return pola_.value(nazwa); }
    QWidget* panel(const QString& nazwa) const { return panele_.value(nazwa); }
    QLineEdit* poleKolana(SiatkaKolan s, int wiersz, int kol) const;
    ObrazTrojnikow* obrazTrojnika(int klucz) const { return klucz == 6 ? Image7 : Image8; }
    QLabel* Label58 = nullptr;
    QPushButton* Button1 = nullptr;

  protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* ev) override;
    bool eventFilter(QObject* o, QEvent* ev) override;

  private:
    void buduj();
    QWidget* nowyPanel(const QString& nazwa, const QStringList& tytuly, int rysunek);
    void dodajPole(QWidget* panel, const QString& etykieta, const QString& nazwa);
    void dodajSiatke(QWidget* panel, SiatkaKolan s);
    void wypelnij();
    void pokoloruj();
    void pokazZ();

    std::unique_ptr<EdycjaOporow> ed_;
    Edytor* e_ = nullptr;
    QScrollArea* obszar_ = nullptr;
    QVBoxLayout* kolumna_ = nullptr;
    QMap<QString, QLineEdit*> pola_;
    QMap<QString, QWidget*> panele_;
    QMap<QString, QLabel*> etykietyZ_;  // LaZ0.., LaZZ10..LaZZ18
    QMap<QString, QLineEdit*> kolana_;  // "<grid>:<row>:<col>"
    ObrazTrojnikow *Image7 = nullptr, *Image8 = nullptr;
    int wypelnianie_ = 0;
    bool zamkniety_ = true;
};

// The tee picture: three schemes, a click chooses one.
class ObrazTrojnikow : public QWidget {
    Q_OBJECT
  public:
    ObrazTrojnikow(bool zbiezny, QWidget* rodzic);
    int ramka = 0;
    std::function<void(int)> naKlikniecie;  // x of the click

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* ev) override;

  private:
    bool zbiezny_;
};

}  // namespace kelmor
