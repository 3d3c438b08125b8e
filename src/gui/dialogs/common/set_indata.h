#pragma once
// The typical-values helper "Hjälp till indata": tabs that offer values from built-in tables and
// write a chosen one into the project (person heat from the flats, standard user data for the hot
// water and the indoor temperature). Modeless; the main window stays locked while it is open and
// "Stäng fönstret" is the only way out, which runs the calculation twice when a value was applied
// and remembers the tab's choices in the project.
#include <QDialog>
#include <QString>

#include <array>

#include "dialogs/common/set_indata_tabs.h"
#include "model/hvac/vvc_pipes_class.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QFrame;
class QTabWidget;

namespace qn7::gui {

inline constexpr char kSetIndataName[] = "SetIndata";

class SetIndata : public QDialog {
  Q_OBJECT

 public:
  explicit SetIndata(QWidget* parent = nullptr);
  ~SetIndata() override;

  static SetIndata* ShowModeless();
  static SetIndata* Loaded();

  QTabWidget* TabMenu = nullptr;
  QPushButton* Cancel = nullptr;
  // Person heat from flats.
  std::array<QLabel*, kFlatSizes> AntalPersonerDescript{};
  std::array<QLineEdit*, kFlatSizes> AntalLägenheter{};
  std::array<QLabel*, 15> AntalPersoner{};
  std::array<QLabel*, 6> TotAntalPerson_label{};
  std::array<QLineEdit*, 2> PersonDygnsFördelning{};
  QComboBox* Källa_BoendestatestikSelect = nullptr;
  QCheckBox* PersonAntal = nullptr;
  QPushButton* Set_PersonHeat_1 = nullptr;
  QComboBox* SelectNorm = nullptr;
  // Standard user data: row 0 on the indoor-temperature tab, rows 1..3 on the hot-water tab.
  std::array<QCheckBox*, kNormRows> DataSelect{};
  std::array<QLabel*, kNormRows> Data{};
  std::array<QLabel*, kNormRows> Sort{};
  QPushButton* Set_IndoorTemp = nullptr;
  QPushButton* Set_HotWater = nullptr;
  // Window U-value and solar factor: List(0..2) type, U-value, solar factor, paged by Scroll(0).
  std::array<QListWidget*, 3> List{};
  QScrollBar* Scroll = nullptr;
  QComboBox* Combo1 = nullptr;
  QLineEdit* Text1 = nullptr;
  std::array<QPushButton*, kWindowTargetRows> Set_Window_U{};
  std::array<QPushButton*, kWindowTargetRows> Set_Window_S{};
  // Person heat per activity and room: List(3) activity, List(4) heat per person, paged by Scroll(1).
  std::array<QListWidget*, 2> ActivityList{};
  QScrollBar* ActivityScroll = nullptr;
  QLineEdit* PersonPerM2 = nullptr;
  QLabel* RoomSelectionLabel = nullptr;
  QComboBox* RoomSelection = nullptr;
  QLabel* ResultToRoom = nullptr;
  std::array<QLabel*, 2> WeekPartLabel{};
  std::array<QPushButton*, kActivityButtons> Set_PersonHeat_2{};
  // Hot-water circulation pipes.
  std::array<QLineEdit*, 10> VVC_Text{};
  std::array<QLabel*, 16> VVC_Label{};
  std::array<QComboBox*, 2> VVC_Combo{};
  QListWidget* vvcpipes = nullptr;
  std::array<QPushButton*, 5> vvc_Command_add{};
  QFrame* VVC_Picture = nullptr;

  bool EditDone() const { return editDone_; }
  // Recomputes the person totals of the flats tab.
  void Calc1();
  void Källa_BoendestatestikSelect_Click();
  void AntalLägenheter_Change(int size);
  void PersonDygnsFördelning_Change(int k);
  void Set_PersonHeat_1_Click();
  void SelectNorm_Click();
  void Set_IndoorTemp_Click();
  void Set_HotWater_Click();
  void Scroll_Change(int first);
  void List_Click(int index);
  void Combo1_Click();
  void Set_Window_U_Click(int row);
  void Set_Window_S_Click(int row);
  void RoomSelection_Click();
  void ActivityScroll_Change(int first);
  void ActivityList_Click(int index);
  void CalcActivityHeat();
  void Set_PersonHeat_2_Click(int i);
  void vvc_Command_add_Click(int i);
  void VVC_Combo_Click(int kind);
  void CalcPipes();

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load();
  void ShowNormRows(int n);
  void FillPipeList();
  bool editDone_ = false;
  bool locked_ = false;
  bool closed_ = false;
  int source_ = 3;
  int roomSelected_ = 1;
  double activityHeat_ = 0;
  QString focus_;
};

// The pipes the helper edits: kept while the program runs, stored in no project.
VVC_PIPES_Class& SetIndataPipes();

void InstallSetIndataOpener();

}  // namespace qn7::gui
