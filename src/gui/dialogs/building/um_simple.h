#pragma once
// The simple mean U-value dialog UM ("Um"): four pages of area groups, U-value groups, linear and
// point thermal bridges over a mean U-value of its own, and a picture of the definition of the
// mean U-value. It works on a new UmClass of its own at each opening: it neither reads nor changes
// the project, and its OK and Cancel only close it. The dialog is not translated.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "gui/platform/form_window.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qn7 {
class UmClass;
}

namespace qn7::gui {

class CanvasWidget;

inline constexpr char kUmSimpleFormName[] = "UM";
inline constexpr Integer kUmSimpleSelectText = 9835;  // "Du måste välja någon att ändra i"

class UM : public FormWindow<UM> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit UM(QWidget* parent = nullptr);
  ~UM() override;

  const UmClass& LocalUm() const { return *localUm_; }
  const std::string& LastAreaList() const { return lastAreaList_; }
  Integer SelectedUval() const { return selectedUval_; }

  QTabWidget* SSTab = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Description = nullptr;
  QPushButton* HideCom = nullptr;
  QFrame* Descript = nullptr;
  CanvasWidget* Descriptp = nullptr;

  // Page 0: area groups and the result.
  QLineEdit* Area_Nr = nullptr;
  QPushButton* Command5 = nullptr;
  QListWidget* Area_VName = nullptr;
  QListWidget* Area_VNr = nullptr;
  QListWidget* Area_VArea = nullptr;
  QPushButton* Command6 = nullptr;
  QCheckBox* UseArea = nullptr;
  QFrame* UseAreaScreen = nullptr;
  QLabel* SumAreaValue = nullptr;
  QGroupBox* ResultatFrame = nullptr;
  QLabel* Umres = nullptr;

  // Page 1: U-value groups.
  QLineEdit* Uval_Nr = nullptr;
  QPushButton* Command3 = nullptr;
  QListWidget* Uval_VName = nullptr;
  QListWidget* Uval_VNr = nullptr;
  QListWidget* Uval_VUval = nullptr;
  QListWidget* Uval_VArea = nullptr;
  QPushButton* UvalEdit = nullptr;
  QPushButton* UvalDelete = nullptr;
  QFrame* UvalEditPic = nullptr;
  QLineEdit* Uval_VNameEd = nullptr;
  QLineEdit* Uval_VNrEd = nullptr;
  QLineEdit* Uval_VUvalEd = nullptr;
  QLineEdit* Uval_VAreaEd = nullptr;
  QPushButton* UvalEditOk = nullptr;
  QPushButton* UvalEditCancel = nullptr;

  // Page 2: linear thermal bridges.
  QLineEdit* LK_Nr = nullptr;
  QPushButton* Command1 = nullptr;
  QListWidget* LK_VName = nullptr;
  QListWidget* LK_VNr = nullptr;
  QListWidget* LK_VUval = nullptr;
  QListWidget* LK_VLength = nullptr;
  QPushButton* Command2 = nullptr;

  // Page 3: point thermal bridges.
  QLineEdit* PK_Nr = nullptr;
  QPushButton* AddPoint = nullptr;
  QListWidget* PK_VName = nullptr;
  QListWidget* PK_VNr = nullptr;
  QListWidget* PK_VUval = nullptr;
  QPushButton* DeletePoint = nullptr;

  // Handlers.
  void Form_Load();
  void Form_Resize();
  void Description_Click();
  void HideCom_Click();
  void ok_Click();
  void Cancel_Click();
  void Area_Nr_Change();
  void Uval_Nr_Change();
  void LK_Nr_Change();
  void PK_Nr_Change();
  void AreaList_Click(QListWidget* list, int row);
  void Area_VArea_KeyUp();
  void Area_VArea_LostFocus();
  void UvalList_Click(int row);
  void UvalEdit_Click();
  void UvalEditOk_Click();
  void UvalEditCancel_Click();
  // Add and Delete of the area, linear and point groups of the dialog's own model.
  void AddGroup(int family);
  void DeleteGroup(int family);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  QWidget* BuildAreaPage();
  QWidget* BuildUvalPage();
  QWidget* BuildLinearPage();
  QWidget* BuildPointPage();
  void Connect();
  void ShowResult();
  void AskForARow();

  std::shared_ptr<UmClass> localUm_;
  std::string lastAreaList_;
  Integer selectedUval_ = 0;
};

// The main window's item for the mean thermal transmittance opens the dialog.
void RegisterUmSimpleMenuCommand();

}  // namespace qn7::gui
