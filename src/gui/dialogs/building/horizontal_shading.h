#pragma once
// The detailed horizon dialog HorizontalShading ("Horisontavskuggning"): the sky line of the
// building's (Mode 1) or the solar collectors' (Mode 2) horizon as a list of parts, edited in a
// working copy (HorizonWorkCopy) that OK stores; the calculation with its progress and stop,
// the sun-curve diagram and the ten factor pictures, the typed-in factor grid, the horizon file,
// the part editor's previews and the help panels. The horizon object draws on it (a
// HorizonWindow).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/types.h"
#include "model/shading/horizon_window.h"
#include "platform/progress.h"
#include "gui/common/ranged_boxes.h"
#include "gui/platform/form_window.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace qn7::gui {

class CanvasWidget;
class QtTranslatableForm;

// The progress bar ActvC of the panel Actvate; the stop button sets the window's RunV itself.
class HorizonPanelProgress : public Progress {
 public:
  void SetRange(int minimum, int maximum) override;
  void SetValue(int value) override;
  void SetText(const std::string&) override {}
  bool StopRequested() override { return false; }
  QProgressBar* bar = nullptr;
};

// The form access and the progress exist before the horizon-window side that refers to them.
struct HorizontalShadingParts {
  explicit HorizontalShadingParts(QWidget* window);
  ~HorizontalShadingParts();
  std::unique_ptr<QtTranslatableForm> formAccess;
  HorizonPanelProgress panelProgress;
};

class HorizontalShading : public FormWindow<HorizontalShading>, private HorizontalShadingParts, public HorizonWindow {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit HorizontalShading(Integer mode, QWidget* parent = nullptr);
  ~HorizontalShading() override;

  // Unloads an open dialog and shows a new one for `mode`; modal or not. An open dialog of the
  // same mode is only brought to the front.
  static HorizontalShading* ShowFor(Integer mode, bool modal);
  static void Unload();

  Integer Mode = 1;
  Integer ActuNr = 0;
  Integer OkMode = 0;
  std::string FocusedBox;

  // Controls, by their names.
  QListWidget* PointList = nullptr;
  QPushButton* Add = nullptr;
  QPushButton* Del = nullptr;
  QPushButton* Change = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Print = nullptr;
  QPushButton* Load = nullptr;
  QPushButton* Save = nullptr;
  QPushButton* Detalj = nullptr;
  QPushButton* Simulate = nullptr;
  QCheckBox* Manual = nullptr;
  QCheckBox* Coarse = nullptr;
  QPushButton* Command1 = nullptr;
  std::array<QPushButton*, 9> Questionmark{};
  QFrame* Actvate = nullptr;
  QPushButton* Stop = nullptr;
  QLabel* ActV = nullptr;
  QFrame* Hide2 = nullptr;
  QFrame* Hide3 = nullptr;
  QWidget* AngleHelp = nullptr;
  QFrame* QuestionAnserFrame = nullptr;
  QLabel* QuestionAnser = nullptr;
  QPushButton* QuestionAnserCancel = nullptr;
  CanvasWidget* i1 = nullptr;
  CanvasWidget* I2 = nullptr;
  QFrame* PcPic = nullptr;
  CanvasWidget* PcPicture = nullptr;
  QPushButton* pc = nullptr;
  QTabWidget* SSTab1 = nullptr;
  CanvasWidget* DRW = nullptr;
  std::array<CanvasWidget*, 10> Result{};
  std::array<QLabel*, 10> SomV{};
  std::array<QLabel*, 10> VinV{};
  std::array<QLabel*, 10> ResLable{};
  QFrame* ManualMode = nullptr;
  std::array<std::array<QLineEdit*, 5>, 4> ShFak{};  // ShFak1..ShFak4, rows 0..4
  std::array<QPushButton*, 5> PutToTheProgram{};
  QFrame* PunktEditor = nullptr;
  QLineEdit* names = nullptr;
  QLabel* PunktEditor_descript = nullptr;
  std::array<QLineEdit*, 12> PunktEditor_Value{};  // 8 and 9 are not used
  std::array<CanvasWidget*, 3> Im{};
  CanvasWidget* Image3 = nullptr;

  // The handlers.
  void Form_Load();
  void PointList_Click();
  void PointList_DblClick();
  void Add_Click();
  void Change_Click();
  void Del_Click();
  void ok_Click();
  void Cancel_Click();
  void Manual_Click();
  void ShFak_GotFocus(int column);
  void ShFak_Change(int column);
  void PutToTheProgram_Click(int row);
  void Detalj_Click();
  void Load_Click();
  void Save_Click();
  void Print_Click();
  void Simulate_Click();
  void Stop_Click();
  void Command1_Click();
  void Questionmark_Click(int index);
  void QuestionAnserCancel_Click();
  void Image3_Click();
  void pc_Click();
  // The three previews from the part editor's boxes.
  void Draw();

  // HorizonWindow.
  void SetLabelTop(const ControlId& label, double top) override;
  void SetMousePointer(Integer pointer) override;
  void DoEvents() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildPartList();
  void BuildTabs();
  void BuildPointEditor(QWidget* tab);
  void BuildPanels();
  void Connect();
  void RegisterPictures();
  void ApplyManualRule();
  void RefillLists();
  void CloseEditorState();
  void Calculate();
  void UnloadForm();
  int SelectedLine() const;
  // The point editor's boxes and a row of the typed factors, with their quantities.
  std::vector<RangedBox> EditorBoxes() const;
  std::vector<RangedBox> FactorBoxes(int row) const;

  bool running_ = false;
};

// Installs the horizon links ShowHorizontalShading / UnloadHorizontalShading.
void InstallHorizontalShading();

}  // namespace qn7::gui
