#pragma once
// The layer table UvalueMenu: one row per layer (1 to 12, rows 2 to 12 made and removed as the
// count asks), each with its number, name, type, thickness, lambda, stud share, stud lambda, Ri,
// U-value and a mark for moving rows; an edit of a cell is stored into the window's layer list,
// which recomputes the layer and shows its U-value. "Köldbryggor" shows a thermal-bridge section
// below the rows. The menu "Arkiv" saves and loads layer table files. No window opens it but the
// developer test menu (buildingWindowLinks().ShowUvalueMenu); it hands nothing on.
#include <array>

#include "model/envelope/u_val_layer_list.h"
#include "runtime/types.h"
#include "gui/platform/form_window.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace qn7::gui {

class UvalueMenu : public FormWindow<UvalueMenu> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit UvalueMenu(QWidget* parent = nullptr);
  ~UvalueMenu() override;

  // The controls of one row; cells[1..7] are the cell columns.
  struct Row {
    QFrame* Back_Shape = nullptr;
    QLabel* SkiktNr_Label = nullptr;
    std::array<QLineEdit*, 8> cells{};
    QComboBox* LayerType = nullptr;
    QCheckBox* CheckRow = nullptr;
  };

  UValLayerList& List() { return list_; }
  Integer NrOfLayerWanted = 0;
  Integer NrOfRowsShown = 0;
  // The window's outer height in twips as the layout last set it.
  double OuterHeight() const { return outerHeight_; }

  QMenuBar* menuBar = nullptr;
  QMenu* MNUArkiv = nullptr;
  QAction* MNU_Save = nullptr;
  QAction* MNU_Load = nullptr;
  QAction* MNU_Spc_1 = nullptr;
  QAction* MNU_Exit = nullptr;
  QWidget* Client = nullptr;  // the client area the twips count from
  QFrame* Back_Shape_0 = nullptr;
  // Index 0 heads the layer table, index 1 the thermal-bridge section; columns in the order
  // name, type, thickness, lambda, stud share, stud lambda, Ri, U.
  std::array<std::array<QLabel*, 8>, 2> HeaderLabel{};
  std::array<std::array<QLabel*, 8>, 2> UnitLabel{};
  std::array<QPushButton*, 2> AddRow{};
  std::array<QPushButton*, 2> SubRow{};
  std::array<QPushButton*, 2> MoveUp{};
  std::array<QPushButton*, 2> MoveDown{};
  std::array<QPushButton*, 2> Set_Lambda{};
  QLineEdit* NrOfLayer = nullptr;
  QLabel* NrOfLayer_Label = nullptr;
  QLineEdit* NrOfLayer_TB = nullptr;
  QLabel* NrOfLayer_TB_Label = nullptr;
  QCheckBox* Thermalbridge_Check = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
  Row Section;  // the thermal-bridge row

  void Form_Load();
  void AddRow_U(int row);
  void RemoveRow_U(int row);
  // The cell text box of that row (1..12) and column (1..7); nullptr for any other.
  QLineEdit* GetTextBox(int row, int column) const;
  void MoveTB();
  void MoveRow_TB(int row, double top);
  void NameIt();
  void NrOfLayer_Change();
  void AddRow_Click(int index);
  void SubRow_Click(int index);
  void ChangeTextbox(int column, int row);
  void ClickTextbox(int column, int row);
  void LayerType_Click(int row);
  void Set_Lambda_Click(int index);
  void MoveUp_Click(int index);
  void MoveDown_Click(int index);
  void Thermalbridge_Check_Click();
  void MNU_Save_Click();
  void mnu_load_Click();
  void MNU_Exit_Click();
  void ok_Click();
  void Cancel_Click();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Connect();
  Row MakeRow(int row, double top, bool section);
  void ConnectRow(int row);
  void MoveRows(bool down);
  void StepCount(int index, int step);

  UValLayerList list_;
  std::array<Row, 13> rows_{};  // 1..12
  int listRow_ = 1;             // the row whose lambda cell was clicked last
  double outerHeight_ = 0;
};

void InstallUvalueMenuLinks();

}  // namespace qn7::gui
