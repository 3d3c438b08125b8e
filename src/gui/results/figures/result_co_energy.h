#pragma once
// The window ResultCoEnergy: what each production unit of the heat supply did over the year as
// the last calculation left it, per m² of floor and by use, in three blocks (heat produced beside
// the demand passed to it, fuel bought, fuel cost) with sums and a sufficiency message, and the
// bar chart of the same figures as building totals. One instance, not modal; the figures are
// taken when it loads.
#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QRadioButton;
class QPushButton;

namespace qn7::gui {

class QtChartControl;
class QtFormAccess;

class ResultCoEnergy : public QDialog {
  Q_OBJECT

 public:
  explicit ResultCoEnergy(QWidget* parent = nullptr);
  ~ResultCoEnergy() override;

  static ResultCoEnergy* ShowModeless();

  std::array<QRadioButton*, 4> Graf{};  // 1..3
  QtChartControl* ChartEP = nullptr;
  QPushButton* Cancel = nullptr;
  QLabel* PrimEnergyMessage = nullptr;

  void Form_Activate();
  void Graf_Click(int index);
  void RenameHole();
  void SetPrimenergySiff();
  void DrawPrimEnergy();

  QtFormAccess& form() { return *form_; }

 protected:
  bool event(QEvent* e) override;

 private:
  std::unique_ptr<QtFormAccess> form_;
};

}  // namespace qn7::gui
