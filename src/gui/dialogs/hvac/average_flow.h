#pragma once
// The dialog AverageFlow ("Medelflöde"), modal from the main window's item MNUAverageflow
// ("Medel värden"): the mean supply-air flows of the last run by user day and day part, for the
// kind of mean chosen in TypeOfFlowS. The logic is dialogs/hvac/average_flow_dialog.h.
#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace qn7::gui {

class QtFormAccess;

class AverageFlow : public QDialog {
  Q_OBJECT

 public:
  explicit AverageFlow(QWidget* parent = nullptr);
  ~AverageFlow() override;

  // The dialog shown modal until it closes.
  static void ShowModal();

  QLabel* TypeOfFlow = nullptr;
  QComboBox* TypeOfFlowS = nullptr;
  std::array<QLabel*, 9> Value{};
  // 0..2 the columns' headings, 3..5 the rows', 6..8 the rows' unit.
  std::array<QLabel*, 9> Descr{};
  QPushButton* Cancel = nullptr;

 private:
  void TypeOfFlowS_Click();

  std::unique_ptr<QtFormAccess> form_;
};

// The main window's item "Medel värden".
void RegisterAverageFlowMenuCommand();

}  // namespace qn7::gui
