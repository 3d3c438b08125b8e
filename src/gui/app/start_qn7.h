#pragma once
// StartQN7: six folder settings, each changed by picking a folder on a drive or by typing a
// network path; its completion status ("running", then "ok") is for a caller to poll. The
// window does not close itself.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>

namespace qn7::gui {

class DirListBox;
class DriveListBox;

class StartQN7 : public QWidget {
  Q_OBJECT

 public:
  explicit StartQN7(QWidget* parent = nullptr);

  std::array<QLineEdit*, 6> Directory{};
  std::array<QPushButton*, 6> change{};
  QLabel* Description1 = nullptr;
  QLineEdit* Anser = nullptr;
  QPushButton* ok = nullptr;
  QGroupBox* Change_Menu = nullptr;
  std::array<QRadioButton*, 2> Where{};
  std::array<QWidget*, 2> sets{};
  DriveListBox* Change_Drive = nullptr;
  DirListBox* Change_Dir = nullptr;
  QLineEdit* NetAdress = nullptr;
  QPushButton* Change_ok = nullptr;
  QPushButton* Change_Cancel = nullptr;

  void change_Click(int index);
  void Where_Click(int index);
  void Change_ok_Click();
  void Change_Cancel_Click();
  void ok_Click();

 private:
  int row_ = 0;
};

}  // namespace qn7::gui
