#pragma once
// The heat-sources editor user_2017_edit ("ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL"), modeless,
// opened by the "Ändra" buttons of user_2017 over that dialog's working list: the sources of one
// kind, season, day type and zone, their values, options and switch points. What it does apart
// from its widgets is dialogs/loads/heat_source_editor.h. Its texts are its own Swedish ones: the
// window is not translated.
#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "dialogs/loads/heat_source_editor.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qn7 {
struct User2017EditOpening;
}

namespace qn7::gui {

class CanvasWidget;

class user_2017_edit : public QDialog {
  Q_OBJECT

 public:
  // returned: run by OK once the source's values are stored (user_2017 takes the list back).
  user_2017_edit(const HeatSourceEditorOpening& opening, std::function<void()> returned, QWidget* parent = nullptr);
  ~user_2017_edit() override;

  static user_2017_edit* Loaded();
  // Replaces an open editor (its list has just been reloaded for the new opening).
  static user_2017_edit* ShowFor(const User2017EditOpening& opening, std::function<void()> returned);

  HeatSourceEditor& Core() { return *core_; }

  QLabel* ThisMeny = nullptr;
  QComboBox* NrSourcesCombo = nullptr;
  QPushButton* AddHeats = nullptr;
  QPushButton* Remove = nullptr;
  std::array<QRadioButton*, kHeatSourceValueModes> Option_Simple{};
  QComboBox* NrSourcesComboSource = nullptr;
  QComboBox* ZonCombo = nullptr;
  QLineEdit* AndelBrukarEl = nullptr;
  QLabel* AndelBrukarEl_Sort = nullptr;
  QLabel* Sort = nullptr;
  QGroupBox* IndataFrame = nullptr;
  std::array<QRadioButton*, 2> Option_Type{};
  QLabel* Power_Average_Head = nullptr;
  std::array<QLineEdit*, 2> Power_Average{};
  std::array<QLabel*, 2> tex{};
  QLabel* Sammanlagring_Energy_Head = nullptr;
  std::array<QLineEdit*, 2> Sammanlagring_Energy{};
  QLabel* Sammanlagring_Power_Head = nullptr;
  std::array<QLineEdit*, 2> Sammanlagring_Power{};
  std::array<QCheckBox*, kHeatSourceOptions> Options{};
  QLabel* LPersonVärme = nullptr;
  QLineEdit* LPersonVärmeVal = nullptr;
  QLabel* LPersonVärmes = nullptr;
  QLabel* Andelsomvärmzon = nullptr;
  QLineEdit* Andelsomvärmzon_value = nullptr;
  QLabel* Andelsomvärmzon_sort = nullptr;
  QPushButton* Parameter_IndoorTemp = nullptr;
  QPushButton* Parameter_OutdoorTemp = nullptr;
  QPushButton* SummerDef = nullptr;
  CanvasWidget* DIAGRAM = nullptr;
  QPushButton* ok_knapp = nullptr;
  QPushButton* cancel_knapp = nullptr;
  QPushButton* Command1 = nullptr;
  // The switch points.
  QLabel* Klockan = nullptr;
  std::array<QListWidget*, 2> Kl_List{};
  QLabel* ValueL = nullptr;
  QListWidget* Value_List = nullptr;
  QPushButton* Add = nullptr;
  QPushButton* Del = nullptr;
  QFrame* Sched_Input = nullptr;
  QLineEdit* InputValue = nullptr;
  QPushButton* Sceduele_Ok = nullptr;
  QPushButton* Sceduele_Cancel = nullptr;

  // The point editor over a row: 0 its end time, 1 its value (what a press on that list opens).
  void OpenPointEditor(int column, int row);
  int Row() const { return row_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Connect();
  // Shows the chosen source: its choices, boxes, lists and picture.
  void Activate();
  void ShowChoices();
  void DrwClock();
  void DrawDiagram();
  void SelectRow(int row);
  void StorePoint();
  void ClosePointEditor();
  void Ok();
  // The OK's refusal of a shown box that is no number in its range, before any is read.
  bool TypedValuesInRange();

  std::unique_ptr<HeatSourceEditor> core_;
  std::function<void()> returned_;
  int row_ = -1;
  int kolumnval_ = 0;
  bool showing_ = false;  // the window sets its controls: their signals store nothing
};

// Installs user_2017's "Ändra" entry.
void InstallUser2017EditLinks();

}  // namespace qn7::gui
