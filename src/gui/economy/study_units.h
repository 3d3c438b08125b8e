#pragma once
// The heating-unit study window ParametricstudiesPrimHeat ("Parameterstudier för
// uppvärmningsenheter"): one parameter of one production unit stepped from a minimum to a maximum,
// each value written into the unit of a copy of the open project and calculated side by side, the
// heat of each ticked output charted as the rows finish. The open project's units keep their
// values; "Stopp" ends the sweep after the runs under way.
#include <QDialog>

#include <atomic>
#include <vector>

#include "economy/batch/batch_ranges.h"
#include "economy/batch/study_units.h"
#include "platform/chart_control.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7::gui {

class QtChartControl;

inline constexpr char kParametricstudiesPrimHeatName[] = "ParametricstudiesPrimHeat";

class ParametricstudiesPrimHeat : public QDialog {
  Q_OBJECT

 public:
  explicit ParametricstudiesPrimHeat(QWidget* parent = nullptr);
  ~ParametricstudiesPrimHeat() override;

  static void ShowModal();

  QComboBox* Analys = nullptr;
  QComboBox* SystemNr = nullptr;
  QLabel* AnalysLabel[2] = {};
  QLabel* Selectedsys = nullptr;
  QListWidget* Variablelista = nullptr;
  QLabel* Actval[2] = {};
  QLineEdit* ParamValue = nullptr;
  QLineEdit* ParamMin = nullptr;
  QLineEdit* ParamMax = nullptr;
  QLineEdit* ParamStep = nullptr;
  // The labels "Minvärde", "Maxvärde", "Steg" beside the three boxes.
  QLabel* BoxLabel[3] = {};
  QLabel* Sortdescr = nullptr;
  QCheckBox* ShowOption[4] = {};
  QtChartControl* ParamChart = nullptr;
  QLabel* NoStud = nullptr;
  QPushButton* Draw = nullptr;
  QPushButton* Stop = nullptr;
  QPushButton* EXCEL = nullptr;
  QPushButton* Cancel = nullptr;

  void RitaRutor();
  void Draw_Click();
  void EXCEL_Click();
  void Variablelista_Click();
  void SystemNr_Click();

  const ChartGrid& Table() const { return chartTable_; }
  const std::vector<StudyRow>& Rows() const { return rows_; }
  Integer ChosenUnit() const { return chosenUnit_; }

 signals:
  void RowsFinished(int count);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillUnitParameterLists();
  // The rows into the table, and the table to the chart unless `chart` is false.
  void ShowRows(bool chart = true);
  StudyBoxesCheck CheckBoxes() const;

  std::vector<Single> values_;
  std::vector<Integer> outputs_;
  std::vector<StudyRow> rows_;
  ChartGrid chartTable_;
  Single studyStep_ = 0;
  Integer chosenUnit_ = 1;
  std::atomic<bool> stopRequested_{false};
  bool drawing_ = false;
};

}  // namespace qn7::gui
