#pragma once
// The result window of a measures analysis, TotalAnalysResultat ("Resultat av totalanalys"): the
// three diagrams in tabs over the table of the steps and the table of the measures left out,
// built once when it loads; and its printed page TotalAnalysResultatPrint, never shown, printed
// as one landscape sheet with the diagram of the tab in view.
#include <QDialog>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "dialogs/economy/total_analys_result.h"

class QLabel;
class QMenu;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qn7 {
class TotalAnalysClass;
}

namespace qn7::gui {

class CanvasWidget;

inline constexpr char kTotalAnalysResultatName[] = "TotalAnalysResultat";
inline constexpr char kTotalAnalysResultatPrintName[] = "TotalAnalysResultatPrint";

class TotalAnalysResultat : public QDialog {
  Q_OBJECT

 public:
  // Loads on a copy of the analysis (the measures window's working copy as the run left it), so
  // that it shows and prints that run while the measures are changed beside it.
  explicit TotalAnalysResultat(TotalAnalysClass& analysis, QWidget* parent = nullptr);
  ~TotalAnalysResultat() override;

  static TotalAnalysResultat* Loaded();
  // A fresh load in front, the loaded one unloaded first.
  static TotalAnalysResultat* ShowFor(TotalAnalysClass& analysis, QWidget* parent = nullptr);
  static void Unload();

  const TotalAnalysResultTables& Tables() const { return tables_; }
  void CList_Scroll(int index);
  void Print_Click();

  QTabWidget* SSTab = nullptr;
  CanvasWidget* GD = nullptr;
  CanvasWidget* GL = nullptr;
  CanvasWidget* GLE = nullptr;
  QPushButton* Print = nullptr;
  QPushButton* Calcyl = nullptr;  // the investment calculation of the chosen measures
  QLabel* Label1 = nullptr;
  std::array<QListWidget*, TotalAnalysResultTables::kColumns> CList{};
  std::array<QLabel*, 16> ResLabel{};
  std::array<QLabel*, TotalAnalysResultTables::kColumns> Label3{};

 private:
  void Form_Load();
  std::unique_ptr<TotalAnalysClass> held_;
  TotalAnalysClass& analysis_;
  TotalAnalysResultTables tables_;
};

// The page: built from the analysis as it is when loaded; `TypeOfDiagram` 1 the energy diagram,
// 2 the running-cost diagram, 3 the total diagram.
class TotalAnalysResultatPrint : public QWidget {
  Q_OBJECT

 public:
  explicit TotalAnalysResultatPrint(TotalAnalysClass& analysis);
  ~TotalAnalysResultatPrint() override;

  void DrawDiagram(Single scale);
  void ShowDiss(bool show);
  const TotalAnalysResultTables& Tables() const { return tables_; }

  Integer TypeOfDiagram = 0;
  CanvasWidget* GL = nullptr;
  std::array<QListWidget*, TotalAnalysResultTables::kColumns> CList{};
  std::array<QListWidget*, 2> Comments{};
  std::array<QLabel*, 16> ResLabel{};
  std::array<QLabel*, TotalAnalysResultTables::kColumns> Label3{};

 private:
  TotalAnalysClass& analysis_;
  TotalAnalysResultTables tables_;
  // Twips the page grows by below its tables, so that each table holds all its rows.
  double moreSteps_ = 0, moreLeftOut_ = 0;
};

// Prints the page of the analysis with the diagram of `tab` (0 total, 1 energy, 2 running cost)
// as one landscape sheet through the program's printing. False when the printing is not there
// or the printer preparation was cancelled.
bool PrintTotalAnalysResultPage(TotalAnalysClass& analysis, int tab);

// The measures window's commands on the charts of its working copy: the report (measure
// descriptions, then the three charts on a page of their own) and the copies of one chart
// (0 total, 1 energy, 2 running cost) to the clipboard as a picture of the chart box.
bool PrintTotalAnalysReport(TotalAnalysClass& analysis);
void CopyTotalAnalysChart(TotalAnalysClass& analysis, int chart);
// True while the printing the report and the page need is installed.
bool TotalAnalysPrintingAvailable();

// The measures window's menu items of the report ("Arkiv") and of the chart copies ("Redigera"),
// working on the analysis `working` gives; the report waits, disabled, for the printing.
void AddTotalAnalysReportCommand(QMenu* arkiv, std::function<TotalAnalysClass&()> working);
void AddTotalAnalysChartCopyCommands(QMenu* redigera, std::function<TotalAnalysClass&()> working);

// Connects the measures window to the result window.
void InstallTotalAnalysResultLinks();

}  // namespace qn7::gui
