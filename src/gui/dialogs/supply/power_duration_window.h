#pragma once
// The window DurationOfPower ("Varaktighet av effekt"), not modal, from the main window's item
// MNU_DurationOfPower: the power-duration diagram of the last run for the chosen kind of power,
// unit, part of the year and part of the week. Its choices live in durationOfPowerSettings()
// until the program ends; OK stores them, Cancel and the close box do not.
#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "calc/power_duration_series.h"
#include "dialogs/supply/power_duration_chart.h"
#include "dialogs/supply/power_duration_table.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qn7 {
class Canvas;
}

namespace qn7::gui {

class CanvasWidget;

// The form-translation tool (Formhandler) for a window, which a right click on the window's
// background opens; empty until that tool is installed.
std::function<void(QWidget* window)>& PowerDurationFormhandlerLink();

class PowerDurationWindow : public QDialog {
  Q_OBJECT

 public:
  explicit PowerDurationWindow(QWidget* parent = nullptr);
  ~PowerDurationWindow() override;

  static PowerDurationWindow* ShowModeless();

  CanvasWidget* MyCurve = nullptr;
  QComboBox* TypeOfPower = nullptr;
  QComboBox* SortToShow = nullptr;
  QComboBox* YearPeriod = nullptr;
  QComboBox* DayPeriod = nullptr;
  QComboBox* WeekPeriod = nullptr;
  QCheckBox* ShowEndPart = nullptr;
  QCheckBox* FixTimescale = nullptr;
  QCheckBox* FixValuescale = nullptr;
  QLineEdit* Timescale = nullptr;
  QLineEdit* Valuescale = nullptr;
  QLabel* Valuesort = nullptr;
  std::array<QPushButton*, 3> color{};
  std::array<QLabel*, 3> Legend{};  // Label(7..9)
  QLabel* NoValuPic = nullptr;
  QLabel* XLabel = nullptr;
  QLabel* YLabel = nullptr;
  QPushButton* Export = nullptr;
  QPushButton* PrintGraph = nullptr;
  QPushButton* PrintTable = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

  // Refreshes the series and the curve and draws them on MyCurve.
  void DrawDuration();
  // The same drawing on another surface (the printed graph); the window's controls stay.
  DurationChartResult DrawDurationOn(Canvas& target);
  const PowerDurationSeries& Series() const { return *series_; }
  const PowerDurationCurve& Curve() const { return *curve_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  PowerDurationChoice Choice() const;
  PowerDurationTableTexts TableTexts() const;
  void ExportTable();
  void PrintTheTable();
  void PrintTheGraph();
  void SetLegend();
  void PickColour(int index);
  void Store();

  bool FormReady = false;
  std::array<long, 3> colours_{};
  std::unique_ptr<PowerDurationSeries> series_;
  std::unique_ptr<PowerDurationCurve> curve_;
  std::unique_ptr<PowerDurationRows> rows_;
  QTimer* ShowMouseTimer = nullptr;
};

void RegisterPowerDurationMenuCommand();

}  // namespace qn7::gui
