#pragma once
// The simple total analysis window Total_Simple_Form ("Totalanalys"): the calculated building as
// the ground case, further calculated variants as alternatives with their costs and lives, the
// places of the analysis with the building stored for one of them, and the analysis in .tos files.
#include <QDialog>

#include <string>
#include <vector>

#include "dialogs/economy/total_simple.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace qn7::gui {

inline constexpr char kTotalSimpleFormName[] = "Total_Simple_Form";

class Total_Simple_Form : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kRows = TotalSimpleSession::kRows;

  explicit Total_Simple_Form(QWidget* parent = nullptr);
  static Total_Simple_Form* Loaded();
  // The open window in front, else a new one on the program's simple analysis.
  static Total_Simple_Form* ShowModeless();

  TotalSimpleSession& Session() { return session_; }

  void SetProp_II(const std::string& mode);
  void DrawX();
  void SetRow(int row, bool shown);
  void SetVisibleMeasure(bool shown);

  void New_Click();
  void Grund_Command_Click();
  void NewMeasure_Click();
  void StoreFile_Click();
  void Command1_Click();
  void Nummer_List_Click();
  void Delete_Click();
  void Upp_Command_Click();
  void Down_Command_Click();
  void QN7_Click();
  void ok_Click(int index);
  void Cancel_Click(int index);
  void MNUStore_Click();
  void MNU_Load_Click();

  QMenuBar* Menu = nullptr;
  QMenu* MNU_Arkiv = nullptr;
  QAction* MNUStore = nullptr;
  QAction* MNU_Load = nullptr;
  QLabel* Name_Label[2] = {};
  QLineEdit* Name_Text[2] = {};
  QPushButton* New = nullptr;
  QPushButton* Grund_Command = nullptr;
  QPushButton* NewMeasure = nullptr;
  QPushButton* StoreFile = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* CloseMeny = nullptr;

  QFrame* Property = nullptr;
  QLabel* Description_Label = nullptr;
  QLineEdit* Description_Text = nullptr;
  QLabel* Investeringskostnads_Label = nullptr;
  QLineEdit* Investeringskostnads_Text = nullptr;
  QLabel* Maintenance_Label = nullptr;
  QLineEdit* Maintenance_Text = nullptr;
  QLabel* LifeTime_Label = nullptr;
  QLineEdit* LifeTime_Text = nullptr;
  QPushButton* ok[3] = {};
  QPushButton* Cancel[3] = {};

  QFrame* AlternitivList = nullptr;
  QLineEdit* Text1[kRows] = {};
  QLineEdit* Saving_Text[kRows] = {};
  QLineEdit* Investering_Text[kRows] = {};
  QLineEdit* NUValue_Text[kRows] = {};
  QLineEdit* Internal_Rent_Text[kRows] = {};
  QPushButton* Select_Alternative[kRows] = {};
  QCheckBox* Select_Check[kRows] = {};
  QScrollBar* Alt_VScroll = nullptr;
  QPushButton* Delete_alternative = nullptr;

  QFrame* Edit_Picture = nullptr;
  QListWidget* Nummer_List = nullptr;
  QPushButton* QN7 = nullptr;
  QPushButton* Delete = nullptr;
  QPushButton* Upp_Command = nullptr;
  QPushButton* Down_Command = nullptr;

 private:
  void Build();
  QFrame* BuildProperty();
  QFrame* BuildAlternatives();
  QFrame* BuildEdit();
  void Refresh();
  void EnterEdit(bool newPlace);
  void FillPlaces();
  void ShowPlaceFields(int i);
  void CloseEdit();

  TotalSimpleSession session_;
  bool filling_ = false;
  // The alternatives checked, by number from 1: the check boxes follow them when the rows move.
  std::vector<char> checked_;
  void Delete_alternative_Click();
  std::vector<int> CheckedAlternatives() const;
};

}  // namespace qn7::gui
