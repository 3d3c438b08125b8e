#pragma once
// The building-part dialog BuildPart, "Byggnadsdel": one body of the drawn building, edited in a
// working copy beside the shape editor (modeless). Save ("Spara") checks the copy and writes it
// into the body, then has the editor redraw; OK saves and, when the body was written, has the
// editor rebuild its plan and closes; Cancel drops the copy. The checks and the writing are
// dialogs/building/build_part_check.h.
#include <QDialog>
#include <array>
#include <memory>

#include "dialogs/building/build_part_check.h"
#include "runtime/types.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qn7::gui {

class QtFormAccess;

class BuildPart : public QDialog {
  Q_OBJECT

 public:
  explicit BuildPart(QWidget* parent = nullptr);
  ~BuildPart() override;

  // The open dialog, or nullptr.
  static BuildPart* Loaded();
  // The editor's part menu: the open dialog re-reads body valdFigur, else a new one loads it;
  // shown modeless either way.
  static BuildPart* ShowFor(Integer valdFigur);

  Integer ValdFigur = 1;  // the body being edited
  Integer Status = 0;     // 1 once loaded

  void Form_Load();
  void SetLists();
  void SetData();
  void SetDataToForm();
  void SetDataFromBase();
  bool NoChanges();
  void SetDataRefTemp(Integer side, Integer value);
  // The facade-data window has stored record myIndexToEdit for side myFasadNr.
  void SetFasadDataRefTemp(Integer myFasadNr, Integer myIndexToEdit);
  const BuildPartValues& WorkingCopy() const { return work_; }

  QLabel* NamnL = nullptr;
  QLineEdit* Namn = nullptr;
  QComboBox* PartSelection = nullptr;
  QLabel* MyNrL = nullptr;
  QLineEdit* Xo = nullptr;
  QLineEdit* Yo = nullptr;
  QLineEdit* XL = nullptr;
  QLineEdit* YL = nullptr;
  QLineEdit* Angle = nullptr;
  QLineEdit* Heights = nullptr;
  QLineEdit* NrFloor = nullptr;
  QLineEdit* Baselevel = nullptr;
  QLineEdit* UndergroundLevel = nullptr;
  QLineEdit* fleffekt = nullptr;
  QGroupBox* Frame3D3 = nullptr;
  std::array<QRadioButton*, 3> Tyngd{};
  // By side 0..5 (the headings keep their own indexes: side 0 is FasadHeader(4)).
  std::array<QGroupBox*, kBuildPartFaces> FasadHeader{};
  std::array<QComboBox*, kBuildPartFaces> SelFasade{};
  std::array<QPushButton*, kBuildPartFaces> Change{};
  QPushButton* MultiHeight = nullptr;
  QFrame* MultiHeightMenu = nullptr;
  QLabel* MultiHeightText = nullptr;
  QListWidget* MultiHeightList = nullptr;
  QPushButton* MultiHeightDo = nullptr;
  QPushButton* MultiHeightCancel = nullptr;
  QFrame* ChangeOBS = nullptr;
  QPushButton* Apply = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QTimer* Timer = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build();
  // The shown boxes each a figure in its range; otherwise the first one outside it is named.
  bool TypedInRange();
  bool Apply_Click();
  void ok_Click();
  void cancel_Click();
  void PartSelection_Click(int position);
  void SelFasade_Click(int side);
  void Change_Click(int side);
  void MultiHeight_Click();
  void MultiHeightList_Selected();
  void MultiHeightDo_Click();
  void Timer_Timer();
  // A typed box's number into its field: false (the box shows the field again) when refused.
  bool ReadBox(QLineEdit* box, Single& field);
  void BoxEdited(QLineEdit* box, bool showMarker);
  void ShowChangeMarker();
  void MarkEdited(QWidget* control);
  void ResetChangeColors();
  void ShowChangeButton(int side);
  void ShowChangeAvailability();
  void Translate();
  // Runs a handler under the top-level catch.
  template <class F>
  void Run(F&& handler);

  std::unique_ptr<QtFormAccess> form_;
  BuildPartValues work_;
  bool filling_ = false;
  bool cancelled_ = false;
};

// Installs buildingWindowLinks().ShowBuildPart.
void InstallBuildPartLinks();

}  // namespace qn7::gui
