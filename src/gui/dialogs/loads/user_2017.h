#pragma once
// The internal-loads dialog user_2017 ("Intern värmegenerering") of the 2017 input version,
// modeless, from the developer test window's entry "User version 2017" and from the main
// window's internal-loads item when LoadsDialogVersion is 2017. Six rows of heat sources with
// value boxes and schedule pictures in columns by season and day type for one zone at a time;
// its state, layout and OK are dialogs/loads/user_2017_dialog.h. Its Swedish captions take their
// English in the English program.
#include <QDialog>

#include <array>
#include <memory>

#include "dialogs/loads/user_2017_dialog.h"

class QAction;
class QCheckBox;
class QComboBox;
class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QShowEvent;

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

class user_2017 : public QDialog {
  Q_OBJECT

 public:
  explicit user_2017(QWidget* parent = nullptr);
  ~user_2017() override;

  static user_2017* Loaded();
  static user_2017* ShowModeless();

  User2017Dialog& Core() { return *core_; }

  template <class W>
  using Rows = std::array<W*, kUser2017Rows>;
  template <class W>
  using Columns = std::array<Rows<W>, kUser2017Columns>;

  QMenuBar* menuBar = nullptr;
  QMenu* MNU_File = nullptr;
  QAction* MNU_Load = nullptr;
  QAction* MNU_Store = nullptr;
  QAction* MNU_Line_1 = nullptr;
  QAction* MNU_Ok = nullptr;
  QAction* MNU_Cancel = nullptr;
  QMenu* MNU_Options = nullptr;
  QAction* MNU_2016 = nullptr;
  QAction* MNU_UseSimpleMenu = nullptr;
  QAction* MNU_WeekDevided = nullptr;
  QAction* MNU_YearDevided = nullptr;

  QLabel* Label2 = nullptr;
  std::array<QPushButton*, 2> WorkingDay_Weekend{};
  QPushButton* Summer = nullptr;
  QPushButton* Winter = nullptr;
  std::array<QPushButton*, kUser2017ZoneButtons> Room{};
  QComboBox* Zon_Combo = nullptr;
  Rows<QLabel> HeadP{}, Dag_Head{}, Night_Head{};
  // Items 0 (schedule head) and 1 (value head) of each column; column 3 has item 2, the year head.
  std::array<std::array<QLabel*, 3>, kUser2017Columns> SCHGRA{};
  Columns<QLineEdit> DayBox{}, NightBox{};
  Rows<QPushButton> Edit{};
  Columns<CanvasWidget> Gra{};
  Rows<CanvasWidget> Gra_Year{};
  std::array<QFrame*, 2> ThisIs{};
  QCheckBox* WeekDevided = nullptr;
  QCheckBox* YearDevided = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The pictures drawn at the load took their boxes' size before the window had one.
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void Connect();
  // Runs a handler of the core, then shows the heads' carriage returns as line breaks.
  template <class F>
  void Handle(F&& handler);
  void ShowHeadLines();
  void ShowMenuReasons();
  void MNU_Ok_Click();

  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<User2017Dialog> core_;
};

// The main window's internal-loads command: the dialog of LoadsDialogVersion, modeless.
void MNUBuilding_user_Click();
// Installs the command for the 2017 dialog's switch back. The main window's item is registered
// only once the older dialog User is installed (user2017Links().ShowUser): the default version
// opens it, so until then the item stays greyed.
void RegisterLoadsDialogMenuCommand();

}  // namespace qn7::gui
