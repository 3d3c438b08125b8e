#pragma once
// The measures package window Set_totalmeasures ("Välj totalmetods åtgärder"): the measures of
// the project's measures analysis, or of a template file chosen in the window, each with a box;
// "Lägg in åtgärderna" carries the ticked ones out on the open project in order and calculates
// it. The project's own measures analysis is never changed. Every measure gets a box (the list
// scrolls), not only the first 25.
#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace qn7 {
class TotalAnalysClass;
}

namespace qn7::gui {

inline constexpr char kSetTotalmeasuresName[] = "Set_totalmeasures";

class Set_totalmeasures : public QDialog {
  Q_OBJECT

 public:
  explicit Set_totalmeasures(QWidget* parent = nullptr);
  ~Set_totalmeasures() override;

  static Set_totalmeasures* ShowModeless();

  std::vector<QCheckBox*> Check1;
  QPushButton* Command1 = nullptr;
  QPushButton* Implement = nullptr;
  QPushButton* Cancel = nullptr;

  void Command1_Click();
  void Implement_Click();
  // The boxes listed (the window's analysis' measures), in order.
  int Listed() const { return listed_; }

 private:
  void ListAnalysis();

  std::unique_ptr<TotalAnalysClass> analys_;
  QVBoxLayout* boxes_ = nullptr;
  int listed_ = 0;
};

}  // namespace qn7::gui
