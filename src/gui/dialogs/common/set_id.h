#pragma once
// The project identification window set_id ("Projekt id"): the eleven identification texts of
// the project with their keep flags, the fields' labels, and a header file that stores or loads
// the whole header set-up. Modal; its logic is Qt-free
// (dialogs/common/project_identification_dialog.h).
#include <QDialog>

#include <array>

#include "dialogs/common/project_identification_dialog.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7::gui {

class set_id : public QDialog {
  Q_OBJECT

 public:
  explicit set_id(QWidget* parent = nullptr);
  ~set_id() override;

  // The menu command: opens the window modally over the main window.
  static void ShowModal();
  static set_id* Loaded();

  std::array<QLabel*, kIdentificationFieldCount> Beskr{};
  std::array<QLineEdit*, kIdentificationFieldCount> Texter{};
  std::array<QCheckBox*, kIdentificationFieldCount> DontChange{};
  QPushButton* okbutt = nullptr;
  QPushButton* Cancel = nullptr;
  QCheckBox* SetAdvaced = nullptr;
  QPushButton* ChangeFieldname = nullptr;
  QPushButton* BlanketHeader = nullptr;
  QPushButton* Filer = nullptr;
  std::array<QPushButton*, 3> Help{};
  QFrame* HelpView = nullptr;
  QLabel* ZeroBeskrivC = nullptr;
  QPushButton* ZeroBeskrivOk = nullptr;
  QFrame* RenameField = nullptr;
  QLabel* Label1 = nullptr;
  QListWidget* SelectFieldList = nullptr;
  QLineEdit* SelectFieldText = nullptr;
  QPushButton* Restoreoriginal = nullptr;
  QPushButton* RenameFieldOk = nullptr;
  QPushButton* RenameFieldCancel = nullptr;
  QFrame* StorLoadView = nullptr;
  QLabel* StorLoadViewC = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* MyFilename = nullptr;
  QPushButton* Command1 = nullptr;
  QCheckBox* Complete = nullptr;
  QPushButton* StorLoad_load = nullptr;
  QPushButton* StorLoad_Store = nullptr;
  QPushButton* StorLoadCancel = nullptr;

  // What the controls show, and back.
  IdentificationView View() const;
  void ShowView(const IdentificationView& view);

  void Form_Activate();
  void Help_Click(int index);
  void ChangeFieldname_Click();
  void Filer_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void SetKnapps(bool enabled);
  void SetAdvaced_Click();
  void okbutt_Click();
  void SelectFieldList_Click();
  void SelectFieldText_KeyUp();
  void Restoreoriginal_Click();
  void RenameFieldOk_Click();
  void RenameFieldCancel_Click();
  void MyFilename_Change();
  void Command1_Click();
  void StorLoad_load_Click();
  void StorLoad_Store_Click();
  void StorLoadCancel_Click();

  int selectedField_ = 0;
};

// Makes the menu command "Projekt" (MNUFile_id0) open the window.
void RegisterProjectIdentificationCommand();

}  // namespace qn7::gui
