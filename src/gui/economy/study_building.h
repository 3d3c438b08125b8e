#pragma once
// The building study window ParametricstudiesGenerell ("Parameterstudier för byggnaden"): one
// correction of the building stepped from a minimum to a maximum, each value calculated on a copy
// of the open project (side by side), five yearly energies per value charted as the rows finish,
// "Stopp" ending the sweep after the runs under way, and "export to excel" writing the values into
// a new workbook opened with the user's spreadsheet program. The open project is never changed.
#include <QDialog>

#include <atomic>
#include <vector>

#include "economy/batch/batch_ranges.h"
#include "economy/batch/study_sweep.h"
#include "platform/chart_control.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7::gui {

class QtChartControl;

inline constexpr char kParametricstudiesGenerellName[] = "ParametricstudiesGenerell";

class ParametricstudiesGenerell : public QDialog {
  Q_OBJECT

 public:
  explicit ParametricstudiesGenerell(QWidget* parent = nullptr);
  ~ParametricstudiesGenerell() override;

  static void ShowModal();

  QComboBox* Analys = nullptr;
  QLabel* AnalysLabel[2] = {};
  QComboBox* SystemNr = nullptr;
  QListWidget* Variablelista = nullptr;
  QLineEdit* ParamMin = nullptr;
  QLineEdit* ParamMax = nullptr;
  QLineEdit* ParamStep = nullptr;
  // The labels "Minvärde", "Maxvärde", "Steg" beside the three boxes.
  QLabel* BoxLabel[3] = {};
  QLabel* Actval = nullptr;
  QLabel* Sortdescr = nullptr;
  QComboBox* Diagrphsel = nullptr;
  QtChartControl* ParamChart = nullptr;
  QPushButton* Draw = nullptr;
  QPushButton* Stop = nullptr;
  QPushButton* EXCEL = nullptr;
  QPushButton* Cancel = nullptr;

  void RitaRutor();
  void Draw_Click();
  void Stop_Click();
  void EXCEL_Click();
  void Variablelista_Click();
  void Analys_Click();

  const ChartGrid& Table() const { return chartTable_; }
  const std::vector<StudyRow>& Rows() const { return rows_; }
  // Set when the sweep has handed the chart its last rows.
  bool Drawing() const { return drawing_; }

 signals:
  void RowsFinished(int count);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The rows into the table, and the table to the chart unless `chart` is false.
  void ShowRows(bool chart = true);
  StudyBoxesCheck CheckBoxes() const;

  std::vector<Single> values_;
  std::vector<StudyRow> rows_;
  ChartGrid chartTable_;
  ChartGrid chartTable2_;
  Single studyStep_ = 0;
  std::atomic<bool> stopRequested_{false};
  bool drawing_ = false;
};

void RegisterStudyMenuCommands();

}  // namespace qn7::gui
