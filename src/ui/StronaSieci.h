#pragma once
// The tab "Tabela opisu sieci": the tool bar, the network table with its
// in-cell choice of column 12 and the sub-editor button, and the hint bar.
#include <QSet>

#include "ui/StronaEdytora.h"

class QComboBox;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace kelmor {

class ModelTabeli;

class StronaSieci : public StronaEdytora {
  public:
    StronaSieci(const OknoStrony& okno, QWidget* rodzic);
    void pokaz() override;
    void pokazStatus();
    // The focus moved from `stary` to `nowy`: leaving the in-cell choice
    // of column 12 takes its item.
    void fokusZmieniony(QWidget* stary, QWidget* nowy);
    // The window changed its size: the sub-editor button goes.
    void ukryjPrzyciskPodedytora();
    // The tool button "Q1=?" shows and runs `tabelaQ1`.
    void wlaczTabeleQ1(const std::function<void()>& tabelaQ1);

    // What the sub-editors place themselves by.
    WidokTabeli* tabela() const { return Grid; }
    QToolButton* przyciskPodedytora() const { return BBElip1; }
    QToolButton* przyciskOporow() const { return Button12; }
    // Button12 runs this (the preview of the segment's fittings).
    std::function<void()> naOpory;

  protected:
    bool eventFilter(QObject* o, QEvent* ev) override;

  private:
    void pokazKolumnyUkryte();
    void pokazCBSklepy();

    ModelTabeli* modelSieci = nullptr;
    WidokTabeli* Grid = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                *SBWstawnaK = nullptr, *SBWstawM = nullptr, *Button8 = nullptr, *Button9 = nullptr,
                *SpeedButton13 = nullptr, *Button7 = nullptr, *BuDn0 = nullptr, *Button10 = nullptr,
                *Button12 = nullptr, *SBTabelka = nullptr;
    QToolButton* BBElip1 = nullptr;
    QComboBox* CBSklepy = nullptr;
    QStatusBar* StaHint = nullptr;
    QSet<int> ukryteKolumny_;
};

}  // namespace kelmor
