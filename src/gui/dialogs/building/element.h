#pragma once
// The facade-element window Element ("CAV Inställningar"): one element of a facade of the
// detailed wall model edited on a working copy (areas, U-values and air leakages of the wall,
// its doors and its windows, the thermal-mass class, the windows' g-value and glass share),
// beside a sketch of the element whose openings stand in proportion to their areas, with the
// element's checks shown in the heading and a red background. Opened from the facade window with
// one of its parts (element mode) or from the main menu with none (facade list mode). "Ok"
// writes the edited values back into the element they were copied from, and into the facade
// model's element that the facade window's copy stands for, and closes. One window in the
// program, modeless.
#include <QDialog>
#include <QPalette>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "gui/dialogs/building/envelope_dialog_support.h"
#include "model/envelope/element_sketch.h"
#include "runtime/types.h"
#include "runtime/function_ref.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7 {
class W_Element;
}

namespace qn7::gui {

class CanvasWidget;

inline constexpr char kElementFormName[] = "Element";

class Element : public QDialog {
  Q_OBJECT

 public:
  explicit Element(QWidget* parent = nullptr);
  ~Element() override;

  static Element* Loaded();
  // Sets Source and ActIndex of the one window (made when needed) and shows it in front.
  static Element* ShowFor(QWidget* source, Integer actIndex);

  // The window that opened this one, and the index of its part (-1: facade list mode).
  QPointer<QWidget> Source;
  Integer ActIndex = -1;
  std::shared_ptr<W_Element> ThisElement;

  QLabel* Element_Text = nullptr;
  QLineEdit* Element_InputText = nullptr;
  CanvasWidget* SegmentPlace = nullptr;
  std::array<QLabel*, 3> Label1{};
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  std::array<QLineEdit*, 3> Area_S{};
  std::array<QLineEdit*, 3> Uval_S{};
  std::array<QLineEdit*, 3> AirLeak_S{};
  QComboBox* Tyngd_S = nullptr;
  QLineEdit* Gval_S = nullptr;
  QLineEdit* GlasPart_S = nullptr;
  QPushButton* WallMaterial_Command = nullptr;
  QPushButton* Ports_Command = nullptr;
  QPushButton* Windows_Command = nullptr;
  // The wall picture's column: the wall, the window and door openings and the bands behind them.
  CanvasWidget* WallFig = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
  QLabel* Label8 = nullptr;
  QListWidget* Fasad_Lista = nullptr;
  QLabel* Label9 = nullptr;
  QListWidget* FasadDel_Lista = nullptr;

  const ElementSketch& Sketch() const { return sketch_; }
  bool InErrorState() const { return sketch_.red; }

  void Form_Activate();
  void UpdateElementFigure();
  void ShowElementValues();
  void Box_Change(QLineEdit* box);
  void Tyngd_S_Click(int index);
  void WallMaterial_Command_Click();
  void Windows_Command_Click();
  void Ports_Command_Click();
  void WallFig_MouseDown(double x, double y);
  void Figure_Click(double x, double y);
  void Fasad_Lista_Click();
  void FasadDel_Lista_Click();
  void Ok_Click();
  void Cancel_Click();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void Connect();
  void SetCaptions();
  void ShowHeading();
  void ShowBackground();
  void ShowSourcePicture();
  void Message(const char* text);
  void Run(FunctionRef<void()> handler);
  W_Element& Working();
  // The parts of the facade chosen in the facade list, the chosen part kept where it still is.
  void FillPartList();

  ElementSketch sketch_;
  std::string elementTitle_;
  bool activated_ = false;
  bool loaded_ = false;
  bool unloaded_ = false;
  bool showingValues_ = false;
  int ownMessages_ = 0;
  OwnMessageActivation activation_;
  QPalette ownPalette_;
  // Where Ok writes back: the element copied at the activation, and the facade model's element
  // that the source window's copy stands for.
  std::weak_ptr<W_Element> copiedFrom_;
  std::weak_ptr<W_Element> modelElement_;
};

// Installs buildingWindowLinks().ShowElement and registers the main window's command
// MNU_Construc_Fasaddelar, which opens the window in facade list mode.
void InstallElementLinks();
void RegisterElementMenuCommand();

}  // namespace qn7::gui
