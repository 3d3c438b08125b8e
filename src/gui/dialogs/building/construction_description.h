#pragma once
// The layered-construction editor Construction_Description: the cross-section of construction 0
// of element 0 of facade 0 of the detailed wall model, a layer's values when the pointer rests on
// its cell (a click fixes the choice), and the edits on that layer. It works on a copy that every
// activation takes afresh; "Ok" and "Avbryt" close it and nothing reaches the project. One
// window in the program, shown modeless from the facade-element window.
#include <QPointer>

#include <array>
#include <functional>

#include "runtime/types.h"
#include "gui/dialogs/building/envelope_dialog_support.h"
#include "model/envelope/construction_description.h"
#include "gui/platform/form_window.h"
#include "runtime/function_ref.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qn7::gui {

class CanvasWidget;

inline constexpr char kConstructionDescriptionFormName[] = "Construction_Description";

class Construction_Description : public FormWindow<Construction_Description> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Construction_Description(QWidget* parent = nullptr);
  ~Construction_Description() override;

  // Shown in front, made on first use; `source` and its `actIndex` as the opener passes them.
  static Construction_Description* ShowFor(QWidget* source, Integer actIndex);

  // The window that opened it; not read here.
  QPointer<QWidget> Source;
  ConstructionDescription State;

  QMenuBar* menuBar = nullptr;
  QMenu* MNU_File = nullptr;
  QAction* MNU_Save = nullptr;
  QAction* MNU_Load = nullptr;
  QLabel* Construction_Description_HeadText = nullptr;
  QLabel* ActIndex = nullptr;
  QGroupBox* FasadType_Frame = nullptr;
  QLineEdit* FasadType_Text = nullptr;
  QLabel* FasadType_Info_1 = nullptr;
  QCheckBox* FasadType_Check = nullptr;
  QPushButton* FasadType_Command = nullptr;
  // The drawing with FixFrame's margin around it; its scale is the frame's twips.
  CanvasWidget* Template = nullptr;
  QWidget* LayerPanel = nullptr;
  std::array<QLabel*, 3> Label1{};
  QLabel* Material_Label = nullptr;
  QFrame* Material_Color = nullptr;
  std::array<QLabel*, 5> Material_Description_Head{};
  std::array<QLabel*, 5> Material_Description{};
  QLineEdit* Tjocklek = nullptr;
  QLineEdit* Procent = nullptr;
  QPushButton* AddLayer = nullptr;
  QPushButton* DeleteLayer = nullptr;
  QPushButton* AddDetail = nullptr;
  QPushButton* DeleteDetail = nullptr;
  QPushButton* CopyCommand = nullptr;
  QPushButton* PasteCommand = nullptr;
  std::array<QRadioButton*, 2> ShowOption{};
  QFrame* SelectMaterial_Frame = nullptr;
  std::array<QFrame*, kConstructionMaterialRows> ListOfMaterial_Picture{};
  std::array<QLabel*, kConstructionMaterialRows> ListOfMaterial_Name{};
  std::array<QLabel*, kConstructionMaterialRows> ListOfMaterial_Edit{};
  QScrollBar* ListOfMaterial_Scroll = nullptr;
  QPushButton* EditList = nullptr;
  QFrame* AverageInfo_Pic = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  void Form_Activate();
  void CopyData(Integer index);
  // Shows the working state in the controls and redraws.
  void Refresh();
  // The pointer and the mouse button over the drawing, at a point of the frame in twips.
  void Template_MouseMove(double x, double y);
  void Template_MouseDown(double x, double y);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void BuildLayerPanel(QWidget* frame);
  void BuildMaterialList(QWidget* frame);
  void Connect();
  void SetCaptions();
  void FillMaterialRows();
  void DrawTemplate();
  void SetBox(QLineEdit* box, const std::string& text);
  void SetNameTyping(bool typing);
  void Run(FunctionRef<void()> handler);

  QWidget* body_ = nullptr;
  int ownMessages_ = 0;
  OwnMessageActivation activation_;
};

// The building menu's "Väggelement" opens the editor.
void RegisterConstructionDescriptionMenuCommand();
// Installs buildingWindowLinks().ShowConstructionDescription.
void InstallConstructionDescriptionLinks();

}  // namespace qn7::gui
