#pragma once
// The window Extrem_Show ("Innetemperaturer"), modal, from the main window's item
// MNUHelp_ShowExtremTemp: how many hours a year the indoor temperature (or the outdoor, the damped
// outdoor temperature, the solar gain) lies at or above five levels, by day and by night, with the
// values at the highest and the lowest class. The levels are kept in the program settings.
#include <QDialog>

#include <array>

#include "results/charts/extremes_bars.h"
#include "results/charts/temperature_extremes.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class CanvasWidget;

class Extrem_Show : public QDialog {
  Q_OBJECT

 public:
  explicit Extrem_Show(QWidget* parent = nullptr) : Extrem_Show(parent, false) {}
  ~Extrem_Show() override;

  // Modal to the whole program, without a nested wait.
  static Extrem_Show* ShowModal();

  std::array<QLineEdit*, 5> inputv{};
  std::array<QLineEdit*, 5> dvarde{}, nvarde{}, dvardev{}, nvardev{}, dvardeh{}, nvardeh{};
  std::array<QLineEdit*, 2> dvardet{}, nvardet{};
  std::array<QLabel*, 7> Maxbeskr{};
  std::array<QRadioButton*, 4> Typeofvalues{};
  std::array<QRadioButton*, 2> Fixlimit{};
  QGroupBox* timframe = nullptr;
  QGroupBox* temperrertid = nullptr;
  // Covers the weekday and holiday columns while they are not wanted.
  QFrame* HideIt = nullptr;
  QPushButton* cancel_knapp = nullptr;
  QPushButton* print_knapp = nullptr;
  QPushButton* ShowExt = nullptr;

  Integer ValueType = 2;
  Integer FixMode = 1;

  void inputv_Change(int index);
  void Fixlimit_Click(int index);
  void Typeofvalues_Click(int index);
  // What the window does each time it becomes the active one.
  void Form_Activate();

 protected:
  // `chartWindow`: the table-and-chart variant ExtremTab, with the bar chart of the indoor hours.
  Extrem_Show(QWidget* parent, bool chartWindow);
  bool event(QEvent* e) override;

  // The chart variant's parts; null in the plain window.
  CanvasWidget* Staples_G = nullptr;
  QWidget* MousePlace = nullptr;
  std::array<QLabel*, 5> Value{};
  QLabel* WT_Text = nullptr;
  std::array<QPushButton*, 2> TYpd{};
  ExtremesChartChoice chart_;

 public:
  void DrawStaples();
  void TYpd_Click(int index);
  void Staples_G_MouseMove(double x, double y);
  const ExtremesChartChoice& ChartChoice() const { return chart_; }
  QLabel* ValueLabel(int i) const { return Value[static_cast<std::size_t>(i)]; }
  QPushButton* DayTypeButton(int i) const { return TYpd[static_cast<std::size_t>(i)]; }
  CanvasWidget* Chart() const { return Staples_G; }

 private:
  void Evaluate();
  // A level box left with a text that is no number in range: refused, given back its level.
  void LevelBoxDone(int index);
  bool filling_ = false;
  bool chartWindow_ = false;
};

// The table-and-chart variant, from the extremes window's "Visa ny variant".
class ExtremTab : public Extrem_Show {
  Q_OBJECT

 public:
  explicit ExtremTab(QWidget* parent = nullptr) : Extrem_Show(parent, true) {}
  static ExtremTab* ShowModal();
};

void RegisterResultChartMenuCommands();

}  // namespace qn7::gui
