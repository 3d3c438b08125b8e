#pragma once
// The logic of the report generator window, free of the window toolkit: what the window shows
// when it is created and activated, the list of stored report definitions, picking one, a new
// definition, the panel its menu commands show, the field separator's check and the save. The
// window copies `ReportGenerateView` into its controls after every handler.
//
// The definition and the value memory outlive the window (closing it resets only its controls),
// so they live in `reportGeneratorTables()` for the program's life.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

struct ReportDefinition;
struct ReportValueMemory;

struct ReportGeneratorTables {
  ReportGeneratorTables();
  ~ReportGeneratorTables();
  std::unique_ptr<ReportDefinition> def;
  std::unique_ptr<ReportValueMemory> memory;
};
ReportGeneratorTables& reportGeneratorTables();
// A fresh definition and memory (tests start from one).
void ResetReportGeneratorTables();

class ReportGenerateSession;

// The document layer's part of the window: filling the template (generate) and opening it for
// editing. Commands whose link is empty are disabled with the "not available yet" tip.
struct ReportGenerateLinks {
  std::function<void(ReportGenerateSession&)> RunReportGeneration;
  std::function<void(const std::string& templatePath)> EditTemplate;
};
ReportGenerateLinks& reportGenerateLinks();

// The panels the menu commands show, one at a time, at the window's top left.
enum class ReportPanel { None, Propertyes, FrameVariable, ChoisRefFile };

struct ReportGenerateView {
  std::string Caption;
  // The report list panel.
  bool InstrucFileMenuVisible = true;
  std::vector<std::string> InstrucFileList;
  bool ArrowVisible = false;
  bool SelectHelpVisible = true;
  std::string SelectHelp;
  std::array<std::string, 4> InstLabel{"", "", "Saving it in the file", ""};
  std::array<bool, 4> InstLabelVisible{};
  bool EditVisible = false;
  bool EditEnabled = false;
  bool GenerateWVisible = false;
  bool GenerateWEnabled = false;
  bool SelectedReportVisible = false;
  std::array<std::string, 6> RefFile{};
  std::array<bool, 6> RefFileVisible{};
  std::string Description;
  bool HelpVieWPVisible = false;
  std::string HelpTextr;
  // Menus and panels.
  bool MNUSaveRIFEnabled = true;
  bool MNUGenerateEnabled = false;
  ReportPanel Panel = ReportPanel::None;
  std::vector<std::string> SSignList;
  int SSignListIndex = -1;
  // The simulation-files panel: RefFiles(1..NrReffile).
  std::vector<std::string> RefFileList;
  std::vector<std::string> NrOfDigChoise;
  int NrOfDigChoiseIndex = -1;
  // Off while the variable or the graph overlay is open.
  bool MainControlsEnabled = true;
};

// The summary of what generating will do with the template T, the folder F and the file name N;
// `wherL` and `label3` are the captions of the folder's and the file name's labels.
std::string ReportDescription(bool saveReport, std::string_view T, std::string_view F, std::string_view N,
                              std::string_view wherL, std::string_view label3);
// The help panel's text: thirteen lines joined by CR LF.
std::string ReportVariableHelpText();

// Where an overlay and its upper caption go, in twips of the window's inner area.
struct ReportOverlayPlacement {
  double left = 0;
  double top = 0;
  std::string caption;  // the panel's name and the stack's depth
  double captionTop = 0;
  double captionHeight = 0;
  double lowerTop = 0;  // the lower caption, as high as the upper one
};
// The overlay centred in the inner area (top and left 0 where it does not fit), its captions in
// the middle thirds of the gaps above and below it.
ReportOverlayPlacement PlaceReportOverlay(std::string_view panel, Integer depth, double panelWidth, double panelHeight,
                                          double innerWidth, double innerHeight);
// The message when the folder chooser cannot list the drive (`useDrive`) or the network folder.
std::string ReportFolderUnreachableText(bool useDrive, std::string_view drive, std::string_view url);

class ReportGenerateSession {
 public:
  static constexpr double kWindowWidthTwips = 12660;
  static constexpr double kWindowHeightTwips = 8265;

  explicit ReportGenerateSession(ReportGeneratorTables& tables = reportGeneratorTables());

  ReportDefinition& def() { return *tables_.def; }
  ReportValueMemory& memory() { return *tables_.memory; }
  const ReportGenerateView& view() const { return view_; }

  void Form_Load();
  void Form_Activate();

  // A row of the report list; rows outside the list do nothing.
  void InstrucFileList_Click(int row);
  void InstrucFileNew_Click();
  void Edit_Click() { view_.InstrucFileMenuVisible = false; }

  // The menu commands' panels.
  void MNUProperties_Click() { Clean(ReportPanel::Propertyes); }
  void MNUVaiables_Click() { Clean(ReportPanel::FrameVariable); }
  void MNUSimulationFiles_Click() { Clean(ReportPanel::ChoisRefFile); }
  void PropertyesOK_Click() { HidePanel(ReportPanel::Propertyes); }
  void FilesOK_Click() { HidePanel(ReportPanel::ChoisRefFile); }
  void FrameVariableOK_Click() { HidePanel(ReportPanel::FrameVariable); }

  // A row of the separator list: the separator becomes the program's; saving is refused while a
  // name, code, text or file name of the definition holds it (one message naming the place).
  void SSignList_Click(int row);

  // The template name typed or chosen: generating needs an existing file.
  void TempletFileName_Change(const std::string& text);

  // "Save Report Instruction File" after its dialog (`path` empty: cancelled). True when written.
  bool MNUSaveRIF_Click(const std::string& path);
  // The menu command itself: the save dialog in the reports folder, then the save.
  bool SaveFile();
  // "...": an existing .docx template; its folder becomes the project folder. Cancel changes nothing.
  void TempletFileBrows_Click();

  // The simulation files and the reference project. Each asks for a project file; Cancel changes
  // nothing.
  void AddSimulation_Click();
  // `selectedRow` of the list, -1 for none: after a Yes the files behind it move up one.
  void DelSimulation_Click(int selectedRow);
  // Index 0 on the simulation-files panel, 1 on the report list: both set ReferenceFile(0).
  void Command1_Click(int Index);
  // Row Index (0..5) of the report list's files: simulation file Index + 1, the count unchanged.
  void RefFileGet_Click(int Index);
  void ViewAllRefFiles();

  // The summary line after a change of the template, the folder, the file name or the save box.
  void Describe();
  void Help_Click(int /*Index*/) {
    view_.HelpTextr = ReportVariableHelpText();
    view_.HelpVieWPVisible = true;
  }
  void HelpOk_Click() { view_.HelpVieWPVisible = false; }
  static constexpr std::string_view kWherLCaption = "Name of map where the file is stored";
  static constexpr std::string_view kLabel3Caption = "Name of reportfile";

  // The overlay stack: entry 0 the window, 1..PanelTop the overlays opened, oldest first.
  static constexpr Integer kLastPanel = 99;
  Integer PanelTop() const { return PanelTop_; }
  bool Hide_allVisible() const { return PanelTop_ > 0; }
  // Opens `panel` over the backdrop; a push beyond the stack's room is ignored (the overlay
  // shows, the depth stays).
  ReportOverlayPlacement SetHidePlog(std::string_view panel, double panelWidth, double panelHeight, double innerWidth,
                                     double innerHeight);
  // The controls of the main area that an open variable or graph overlay locks, in the order
  // they are set. "Cancel" is the report list's; the overlay's own panel is unlocked again by its
  // opener. The two "Edit" commands are locked with their lists: either would open a second
  // overlay over the first.
  static constexpr std::array<std::string_view, 20> kMainControls{
      "VariableListAdd", "VariableListdel", "ChangeDir", "Multireport", "TempletFileName", "SaveReport",
      "ReportName", "GraphSelectPanel", "MNUGenerate", "InstrucFileCancel", "DiagramListDel", "DiagramListAdd",
      "TempletFileBrows", "VariableList", "DiagramList", "SaveArea", "SaveReport", "ChoisRefFile",
      "GraphEdit", "VariabelEdit"};
  void DisableMainControls() { view_.MainControlsEnabled = false; }
  void EnableMainControls() { view_.MainControlsEnabled = true; }
  // Any overlay's close empties the stack at once.
  void CloseOverlays() { PanelTop_ = 0; }
  // The folder chooser's Ok: the folder becomes the report's folder.
  void SelecDirOk_Click(const std::string& TheResults);

  const std::string& MyReportFile() const { return MyReportFile_; }
  Integer ReportDiagramNr() const { return static_cast<Integer>(ReportDiagramFiles_.size()); }
  // 1..ReportDiagramNr.
  const std::string& ReportDiagramFile(Integer i) const { return ReportDiagramFiles_.at(static_cast<std::size_t>(i - 1)); }

 private:
  void Clean(ReportPanel panel) { view_.Panel = panel; }
  void HidePanel(ReportPanel panel) {
    if (view_.Panel == panel) view_.Panel = ReportPanel::None;
  }
  void ShowDefinitionRead();
  void ShowNoDefinition();

  ReportGeneratorTables& tables_;
  ReportGenerateView view_;
  std::string MyReportFile_;
  // The common dialog's initial folder, which the definition's save sets.
  std::string dialogInitDir_;
  Integer PanelTop_ = 0;
  std::vector<std::string> ReportDiagramFiles_;
};

}  // namespace qn7
