#pragma once
// The window EasyInput, "Starta projekt med standardbyggnad": a new project from a standard
// building of the catalogue, and in its edit mode the upkeep of the catalogue. Modeless, opened
// from the main window's "Standardbyggnad" (MNUTypicalBuilding). The logic is Qt-free
// (dialogs/common/easy_input_dialog.h); this window passes it the user's events.
#include <QDialog>

#include <memory>

#include "dialogs/common/easy_input_dialog.h"
#include "gui/platform/qt_form_access.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qn7::gui {

class PictureBox;

class EasyInput : public QDialog {
  Q_OBJECT

 public:
  explicit EasyInput(QWidget* parent = nullptr);
  ~EasyInput() override;

  // The open window, or a new one set up afresh; shown modeless and brought to the front.
  static EasyInput* ShowModeless();

  EasyInput_Dialog& logic() { return logic_; }
  QtFormAccess& form() { return *form_; }

  QListWidget* I_Type = nullptr;
  QListWidget* I_Constr = nullptr;
  QListWidget* I_Site = nullptr;
  QPlainTextEdit* I_Info = nullptr;
  QLabel* InfoLabel = nullptr;
  QLineEdit* I_BuildingLength = nullptr;
  QLineEdit* I_BuildingWidth = nullptr;
  QLineEdit* I_BuildingHeight = nullptr;
  QCheckBox* I_Advanced = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  PictureBox* NoInfoSh = nullptr;
  QPushButton* AddB = nullptr;
  PictureBox* I_TypeZero = nullptr;
  PictureBox* I_ConstrZer = nullptr;
  PictureBox* I_SiteZer = nullptr;
  QPushButton* NewType = nullptr;
  QPushButton* EditTyp = nullptr;
  QPushButton* SubType = nullptr;
  QPushButton* NewCon = nullptr;
  QPushButton* EditCon = nullptr;
  QPushButton* SubCon = nullptr;
  QPushButton* StoreInfo = nullptr;
  QPushButton* StoreData = nullptr;
  QPushButton* AddInfo = nullptr;
  PictureBox* ChangeMenu = nullptr;
  QLineEdit* ChangeName = nullptr;
  QPushButton* ChangeOk = nullptr;
  QPushButton* ChangeCancel = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape ends a dialog through here, not through its close event.
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  // Runs a handler of the logic; the list signals it causes are its own business.
  template <class Handler>
  void Run(Handler handler);
  void ok_Click();

  std::unique_ptr<QtFormAccess> form_;
  EasyInput_Dialog logic_;
  bool inLogic_ = false;
};

// Registers the main window's command MNUTypicalBuilding.
void RegisterEasyInputMenuCommand();

}  // namespace qn7::gui
