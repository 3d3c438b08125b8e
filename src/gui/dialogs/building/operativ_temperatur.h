#pragma once
// The operative-temperature window OperativTemperatur ("Yt-Temperatur"): an observer placed in a
// schematic room, up to three chosen temperatures (inner surfaces of walls and windows per facade,
// operative, indoor and outdoor) over the outdoor-temperature classes of the last run, by day or
// by night, in a temperature and a duration diagram. Every input and every mouse movement over a
// diagram repeats the whole pass. It reads the project and the run's tables and changes neither
// (the solar function files its radiation as in a run); its settings live in
// OperativTempSettings(). One instance, not modal; the main menu's "Yttemperaturer" and the
// developer test menu's "Operativtemp" open it.
#include <QDialog>

#include <vector>

#include "calc/operativ_temp_calc.h"
#include "calc/operativ_temp_diagrams.h"
#include "gui/common/ranged_boxes.h"
#include "platform/canvas.h"
#include "printing/operativ_temp_print.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace qn7::gui {

class CanvasWidget;

inline constexpr char kOperativTemperaturName[] = "OperativTemperatur";

class OperativTemperatur : public QDialog {
  Q_OBJECT

 public:
  explicit OperativTemperatur(QWidget* parent = nullptr);
  ~OperativTemperatur() override;

  static OperativTemperatur* Loaded();
  // The open window brought to the front, else a new one.
  static OperativTemperatur* ShowModeless();

  QMenuBar* menuBar = nullptr;
  QMenu* mnu_arkiv = nullptr;
  QAction* mnu_reset = nullptr;
  QAction* mnu_store = nullptr;
  QAction* mnu_load = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2[2] = {};
  QComboBox* Combo[4] = {};  // Combo1..Combo3 the curves of lines 1..3, Combo4 the part of day
  QPushButton* Color_Command[3] = {};
  QFrame* Shape[3] = {};
  CanvasWidget* Sida = nullptr;
  QScrollBar* Höjd = nullptr;
  CanvasWidget* Ovan = nullptr;
  QScrollBar* Fasadnära = nullptr;
  QScrollBar* Fasadpos = nullptr;
  QLabel* Label3[3] = {};
  QLineEdit* Text2[3] = {};  // x, Y, Z
  QLabel* Label4[4] = {};
  QLabel* Label5[2] = {};
  QLineEdit* Text1 = nullptr;
  QPushButton* PrintCommand = nullptr;
  QPushButton* Command1 = nullptr;
  CanvasWidget* PictureDuransP = nullptr;  // PictureDuransP(0), on screen
  CanvasWidget* PictureView = nullptr;
  // The printout's hidden pictures: PicturePrint and PictureDuransP(1).
  RecordingCanvas PicturePrint{kOperativPrintPictureWidth, kOperativPrintPictureHeight};
  RecordingCanvas PictureDuransPPrint{kOperativPrintPictureWidth, kOperativPrintPictureHeight};

  // The window's state of the pass.
  bool FormLoaded = false;
  double Reflectance = 0;
  OperativTempCalcState calc;
  OperativTempDrawState draw;

  void Form_Load();
  void Calc();
  void Text2_Change(int index);
  void Fasadnära_Scroll(int value);
  void Fasadpos_Scroll(int value);
  void Höjd_Scroll(int value);
  void Text1_Change();
  void Combo_Click(int index);
  void Color_Command_Click(int index);
  void Command1_Click();
  void mnu_reset_Click();
  void mnu_store_Click();
  void mnu_load_Click();
  void PrintCommand_Click();
  void PictureView_MouseDown(int button, int shift, double x, double y);
  void PictureView_MouseMove(int button, int shift, double x, double y);
  void PictureDuransP_MouseDown(int button, int shift, double x, double y);
  void PictureDuransP_MouseMove(int button, int shift, double x, double y);

 private:
  void Build();
  void Connect();
  std::vector<RangedBox> TypedBoxes() const;
  void ShowLineColour(int line);
  void DiagramMouseDown(OperativTempDiagram diagram, double x, double y);
  void DiagramMouseMove(OperativTempDiagram diagram, int button, double x, double y);
};

void RegisterOperativTemperaturMenuCommand();
// The developer test menu's entry.
void InstallOperativTemperaturLinks();

}  // namespace qn7::gui
