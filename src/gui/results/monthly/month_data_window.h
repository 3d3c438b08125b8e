#pragma once
// The window MonthData ("Månadsdata"): the last run's results by month, one column for the year
// and one per month, for a chosen part of day; exported to a workbook or printed on a page.
#include <QDialog>

#include <memory>

#include "results/monthly/month_data.h"

class QPushButton;

namespace qn7::gui {

class QtFormAccess;

class MonthData : public QDialog {
  Q_OBJECT

 public:
  explicit MonthData(QWidget* parent = nullptr);
  ~MonthData() override;

  // The one window, made when there is none, shown modeless in front.
  static MonthData* ShowModeless();

  QPushButton* Export = nullptr;
  QPushButton* Print = nullptr;

  FormAccess& Form();
  // The caption of item `item` of a table row's label array ("Res<row>").
  QString Cell(Integer row, int item) const;
  void Export_Click();
  void Print_Click();

 private:
  std::unique_ptr<QtFormAccess> form_;
  MonthDataState state_;
  MonthDataState printState_;
  bool loaded_ = false;
};

// The main window's "Månadsvärden".
void RegisterMonthDataMenuCommand();

}  // namespace qn7::gui
