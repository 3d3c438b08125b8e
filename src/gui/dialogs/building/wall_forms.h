#pragma once
// The facade windows of the building: Wall ("Fasadbeskrivning"), the parts of facade 0 of the
// detailed wall model drawn as rectangles with their size and position, edited on a copy that
// every activation takes afresh; Walls ("Väggar"), the list of facades of the simple-wall input,
// which opens Wall_Simple for a facade described simply and WallParts ("Väggdelar") for any
// other. Each exists once in the program and is shown modeless.
#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "gui/dialogs/building/envelope_dialog_support.h"
#include "runtime/function_ref.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7 {
class W_Facade;
}

namespace qn7::gui {

class CanvasWidget;

inline constexpr char kWallFormName[] = "Wall";
inline constexpr char kWallsFormName[] = "Walls";
inline constexpr char kWallPartsFormName[] = "WallParts";

class Wall : public QDialog {
  Q_OBJECT

 public:
  explicit Wall(QWidget* parent = nullptr);
  ~Wall() override;

  static Wall* Loaded();
  static Wall* ShowModeless();

  // The copy of facade 0 the window edits.
  std::shared_ptr<W_Facade> This_Facade;

  QLabel* ValAvPeriod_Text = nullptr;
  QLabel* ActIndex = nullptr;  // the current part's index, as text
  QListWidget* FasadSelection_List = nullptr;
  CanvasWidget* SegmentPlace_Small = nullptr;
  QPushButton* Add_Command = nullptr;
  QPushButton* Del_Command = nullptr;
  QGroupBox* FasadType_Frame = nullptr;
  CanvasWidget* SegmentPlace = nullptr;
  QLineEdit* FasadType_Text = nullptr;
  QLabel* FasadType_Info_1 = nullptr;
  QCheckBox* FasadType_Check = nullptr;
  QPushButton* FasadType_Command = nullptr;
  std::array<QLineEdit*, 7> Text1{};
  std::array<QLabel*, 7> Label1{};
  QPushButton* LeftMove = nullptr;
  QPushButton* RightMove = nullptr;
  QPushButton* UpMove = nullptr;    // UpMove(1)
  QPushButton* DownMove = nullptr;  // DownMove(3)
  QFrame* Shape1 = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  // The current part's index as ActIndex holds it.
  Integer CurrentPart() const;

  void Form_Activate();
  void FillPartList(bool reselect);
  void ShowPart(Integer i);
  void FasadSelection_List_Click();
  void Text1_Change(int i);
  void SizeTyped();
  void FasadType_Text_Edited();
  void FasadType_Text_Enter();
  void FasadType_Check_Click();
  void FasadType_Command_Click();
  void LeftMove_Click();
  void RightMove_Click();
  void SegmentPlace_MouseDown(double x, double y);
  void Add_Command_Click();
  void Cancel_Click();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void Connect();
  void SetCaptions();
  void Draw();
  void SetNameTyping(bool typing);
  void Run(FunctionRef<void()> handler);

  bool loaded_ = false;
  bool unloaded_ = false;
  int ownMessages_ = 0;
  OwnMessageActivation activation_;
};

class Walls : public QDialog {
  Q_OBJECT

 public:
  explicit Walls(QWidget* parent = nullptr);
  ~Walls() override;

  static Walls* Loaded();
  static Walls* ShowModeless();

  QLabel* NrOfFacades_Label = nullptr;
  QLineEdit* NrOfFacades = nullptr;
  QListWidget* Facade_List = nullptr;
  QPushButton* Facade_Add = nullptr;
  QPushButton* Facade_Remove = nullptr;
  QPushButton* Facade_Edit = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  void Facade_List_Click();
  void Facade_Edit_Click();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void Form_Load();
  void Form_Activate();
  void SetCaptions();

  bool unloaded_ = false;
};

class WallParts : public QDialog {
  Q_OBJECT

 public:
  explicit WallParts(QWidget* parent = nullptr);
  ~WallParts() override;

  static WallParts* Loaded();
  // Shows the window for facade `wallIndex` of the simple-wall input.
  static WallParts* ShowFor(Integer wallIndex);

  Integer WallIndex = 0;

  QLineEdit* Text1 = nullptr;
  QPushButton* ComplexWall = nullptr;
  QLabel* Namn_Label = nullptr;
  QLineEdit* Namn_Text = nullptr;
  QLabel* NrOfFacadesPart_Label = nullptr;
  QLineEdit* NrOfFacadeParts = nullptr;
  QLabel* Label1 = nullptr;
  QListWidget* Facade_List = nullptr;
  QPushButton* FacadePart_Add = nullptr;
  QPushButton* FacadePart_Remove = nullptr;
  QPushButton* FacadePart_Edit = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void SetCaptions();

  bool unloaded_ = false;
};

// Installs the construction summary's way to the facade list (its button New) and registers the
// main window's command MNU_Construc_Fasad, which shows Wall.
void InstallWallFormsLinks();
void RegisterWallMenuCommand();

}  // namespace qn7::gui
