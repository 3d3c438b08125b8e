#pragma once
// The measures window's outputs of its analysis: the preview of the export table (a panel of two
// label grids over the window), the new workbook for the spreadsheet program and the input file
// of the outside measure tool, all through one export object kept while the window is open.
#include <QFrame>

#include <array>
#include <functional>
#include <memory>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace qn7 {
class TotalAnalysClass;
class Total_Export_Class;
}  // namespace qn7

namespace qn7::gui {

class TotalAnalysExportCommands : public QObject {
  Q_OBJECT

 public:
  static constexpr int kRows = 10, kColumns = 22;
  // Buttons ToExcel 0 and 1 and ToBelok into `where`; the preview panel over `window`.
  TotalAnalysExportCommands(QWidget* window, QBoxLayout* where, std::function<TotalAnalysClass&()> working);
  ~TotalAnalysExportCommands() override;

  // The label of a cell of grid 1 (or of grid 2): rows 1..10, else none; a column outside 0..21
  // is error 9.
  QLabel* Object_PreView_ExcelLabel(int row, int column);

  void ToExcel_Click(int index);
  void ToBelok_Click();
  void hideprewie_Click();

  std::array<QPushButton*, 3> ToExcel{};
  QPushButton* ToBelok = nullptr;
  QPushButton* hideprewie = nullptr;
  QFrame* PreView_Excel = nullptr;
  std::array<std::array<QLabel*, kColumns>, 2> Header{};
  std::array<std::array<std::array<QLabel*, kColumns>, kRows>, 2> Cells{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Total_Export_Class& Exporter();
  QWidget* window_;
  std::function<TotalAnalysClass&()> working_;
  std::unique_ptr<Total_Export_Class> exporter_;
};

}  // namespace qn7::gui
