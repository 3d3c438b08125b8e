#pragma once
// The report generator window ReportGenerate: the list of stored report definitions, the
// template and report settings, the field separator, and the menu that shows each panel. Its
// logic is ReportGenerateSession; the window shows the session's view after every handler.
#include <QDialog>

#include <array>
#include <string_view>

#include "dialogs/printing/report_generate.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QPlainTextEdit;
class QRadioButton;

namespace qn7::gui {

class DirListBox;
class DriveListBox;
class ReportEquationPanel;
class ReportVariablePanel;

class ReportGenerate : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kFormName = "ReportGenerate";

  explicit ReportGenerate(QWidget* parent = nullptr);
  ~ReportGenerate() override;

  // Opens the one window without blocking the others.
  static ReportGenerate* ShowModeless();

  ReportGenerateSession& session() { return session_; }

  QMenuBar* menuBar = nullptr;
  QMenu* MNUFiles = nullptr;
  QMenu* MnuCommands = nullptr;
  QAction* MNUSaveRIF = nullptr;
  QAction* MNUProperties = nullptr;
  QAction* MNUVaiables = nullptr;
  QAction* MNUSimulationFiles = nullptr;
  QAction* MNUGenerate = nullptr;

  QWidget* client = nullptr;
  QFrame* InstrucFileMenu = nullptr;
  QListWidget* InstrucFileList = nullptr;
  QLabel* SelectHelp = nullptr;
  QLabel* Arrow = nullptr;
  QPushButton* InstrucFileNew = nullptr;
  QPushButton* Edit = nullptr;
  QPushButton* GenerateW = nullptr;
  QPushButton* InstrucFileCancel = nullptr;
  std::array<QLabel*, 4> InstLabel{};
  QFrame* SelectedReport = nullptr;
  std::array<QLineEdit*, 6> RefFile{};
  std::array<QLabel*, 6> RefFileLabel{};
  std::array<QPushButton*, 6> RefFileGet{};
  std::array<QPushButton*, 2> Command1{};

  QFrame* Propertyes = nullptr;
  QLabel* SignSplit = nullptr;
  QListWidget* SSignList = nullptr;
  QPushButton* PropertyesOK = nullptr;
  QFrame* FrameVariable = nullptr;
  QFrame* EditFunkFrame = nullptr;
  QPushButton* EditFunk = nullptr;
  QPushButton* FrameVariableOK = nullptr;
  ReportEquationPanel* EquationView = nullptr;
  ReportVariablePanel* Variables = nullptr;
  QFrame* ChoisRefFile = nullptr;
  QCheckBox* Multireport = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 2> RefFileOption{};
  QLineEdit* ReferenceFile = nullptr;
  QPushButton* ReadData = nullptr;
  QPushButton* TestChart = nullptr;
  QLabel* Label2 = nullptr;
  QListWidget* RefFileList = nullptr;
  QPushButton* AddSimulation = nullptr;
  QPushButton* DelSimulation = nullptr;
  QPushButton* FilesOK = nullptr;

  QGroupBox* TempletFrame = nullptr;
  QLineEdit* TempletFileName = nullptr;
  QPushButton* TempletFileBrows = nullptr;
  QPushButton* Editinword = nullptr;
  QGroupBox* ReportFrame = nullptr;
  QLineEdit* ReportName = nullptr;
  QCheckBox* SaveReport = nullptr;
  QLineEdit* SaveArea = nullptr;
  QLabel* WherL = nullptr;
  QLabel* Label3 = nullptr;
  QGroupBox* DescriptFrame = nullptr;
  QLabel* Description = nullptr;
  QPushButton* ChangeDir = nullptr;
  QFrame* Hide_all = nullptr;
  std::array<QLabel*, 2> InfosName{};
  QFrame* SelecDir = nullptr;
  std::array<QRadioButton*, 2> UnitType{};
  DriveListBox* Drive = nullptr;
  QLineEdit* Url = nullptr;
  QPushButton* UrlOk = nullptr;
  DirListBox* Dirs = nullptr;
  QLineEdit* TheResults = nullptr;
  QPushButton* SelecDirOk = nullptr;
  QPushButton* SelecDirCancel = nullptr;
  QFrame* HelpVieWP = nullptr;
  QPlainTextEdit* HelpTextr = nullptr;
  QPushButton* HelpOk = nullptr;
  QFrame* LoadView = nullptr;
  QListWidget* LoadviewList = nullptr;
  QPushButton* LoadViewOk = nullptr;

  // Copies the session's view and the definition's properties into the controls.
  void ShowView();
  // The main controls locked while the variable or the graph overlay is open, unlocked when it
  // closes (also by Cancel).
  void SyncMainControls();

 protected:
  bool event(QEvent* e) override;

 private:
  void Form_Activate();
  void ChangeDir_Click();
  // Points the folder list at the chosen drive or network folder; a message when it cannot.
  void LoadFolderList();
  void CloseSelecDir();
  // An overlay centred over the backdrop, one level deeper in the window's stack.
  void OpenOnBackdrop(QWidget* panel, std::string_view name, double widthTwips, double heightTwips);
  // The variable selection panel closed: the stack is emptied and the backdrop hidden.
  void CloseVariableOverlay();
  // The reading's list and its command; generating under the hourglass.
  void BuildReadingControls();
  void ReadData_Click();
  void RunGenerationBusy();
  // The variable panel's equation editor and its "Edit".
  void BuildEquationEditor();
  void ApplyMainControls();
  ReportGenerateSession session_;
};

}  // namespace qn7::gui
