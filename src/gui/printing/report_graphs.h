#pragma once
// The report generator window's diagram list and its graph overlay, the window's own chart
// objects and their chart on the simulation-files page (drawn by "TestChart"), the chart
// options window opened on a chosen chart file, and "Print all", the catalogue dump.
#include <QObject>

#include "dialogs/common/graph_option.h"
#include "dialogs/printing/report_graphs.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7::gui {

class GraphOption;
class QtChartControl;
class ReportGenerate;

class ReportGraphs : public QObject, public GraphOptionTarget {
  Q_OBJECT

 public:
  static constexpr double kPanelWidthTwips = 6000;
  static constexpr double kPanelHeightTwips = 4800;

  // Builds the controls into `window` and wires them; the window owns the result.
  static ReportGraphs* Install(ReportGenerate* window);

  ReportGraphsSession& session() { return session_; }

  Graph& GraphDefinition() override { return graph_; }
  Legends& Legend() override { return legend_; }
  FileReader& Reader() override { return reader_; }
  ChartControl& Chart() override;
  void InitMe() override {}

  QLabel* DiagramListl = nullptr;
  QListWidget* DiagramList = nullptr;
  QPushButton* DiagramListAdd = nullptr;
  QPushButton* DiagramListDel = nullptr;
  QPushButton* GraphEdit = nullptr;
  QFrame* GraphSelectPanel = nullptr;
  QLabel* Label6 = nullptr;
  QListWidget* Graphlist = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* MyName = nullptr;
  QPushButton* GraphOptions = nullptr;
  QPushButton* GraphOk = nullptr;
  QPushButton* GraphCancel = nullptr;
  QtChartControl* mschart = nullptr;
  // "Print all", the catalogue dump, beside the template and report frames.
  QPushButton* printall = nullptr;

  // Copies the session's view into the controls.
  void ShowGraphView();
  // Opens the chart options window on the selected chart file with the report's values; none
  // without a selected file.
  GraphOption* GraphOptions_Click();
  // Draws what the window's chart objects hold and copies the chart's picture.
  void TestChart_Click();
  void printall_Click();

 protected:
  // A double click on the open graph panel opens it again, one level deeper on the stack.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ReportGraphs(ReportGenerate* window);
  void OpenPanel();
  void ClosePanel();
  void RefreshDiagramFiles();

  ReportGenerate* window_;
  ReportGraphsSession session_;
  Graph graph_;
  Legends legend_;
  FileReader reader_;
};

// The window's diagram controls (null before they are installed).
ReportGraphs* ReportGraphsOf(ReportGenerate* window);

// Makes the generation run draw each chart of a report on its window's chart control and hand
// over the control's picture, at the control's size.
void InstallReportChartLinks();

}  // namespace qn7::gui
