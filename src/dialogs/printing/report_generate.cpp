#include "dialogs/printing/report_generate.h"

#include <algorithm>
#include <span>
#include <string>

#include "common/app_state.h"
#include "common/path_helpers.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_definition_file.h"
#include "printing/report/report_value_memory.h"
#include "results/data_container.h"
#include "runtime/file_system.h"
#include "settings/adress.h"
#include "printing/report/report_messages.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kReportGenerateTitleText = 4321;
// "The template is a .doc file; save it as .docx ..."
constexpr Integer kDocTemplateRefusedText = 9771;
constexpr std::string_view kReportDiagramExtension = ".QN7ReportDiagram";
// The chart table holds 999 names; further files are not offered.
constexpr std::size_t kReportDiagramFilesMax = 999;
constexpr int kDecimalChoices = 26;  // "0".."25"
constexpr Integer kProjectFilterText = 214;
constexpr Integer kOpenProjectTitleText = 220;
// "The list holds 999 files, the most a report can name."
constexpr Integer kSimulationListFullText = 9772;

// The open-project dialog of the file lists; empty when cancelled.
std::string AskReportProjectFile() {
  FileDialogRequest request;
  request.fileName = "*.qn7";
  request.filter = popt().Language().Strings(kProjectFilterText);
  request.defaultExt = "qn7";
  request.cancelError = false;
  request.filterIndex = 1;
  request.title = popt().Language().Strings(kOpenProjectTitleText);
  request.flags = 4100;
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled) return {};
  return chosen.fileName.string();
}

// The project entry of the folder table follows the file picked.
void RememberReportProjectFolder(const std::string& path) {
  AdressSpec& project = popt().Adress().Project();
  project.SetDir(path);
  if (project.Update != 0) project.Dir = GetFolderOfPath(path);
}

std::string ReportGenerateTitle() { return popt().Language().Strings(kReportGenerateTitleText); }

// The names of the reports folder's files matching `pattern`, as the folder listing gives them.
std::vector<std::string> ReportFolderNames(std::string_view pattern, std::size_t most) {
  std::vector<std::string> names;
  const std::string folder = popt().Adress().Reports().Dir;
  if (folder.empty()) return names;
  for (std::string name = Dir(folder + "/" + std::string(pattern)); !name.empty() && names.size() < most;
       name = Dir())
    names.push_back(name);
  return names;
}

// Where the separator first occurs in the definition's texts, in the order the check searches;
// empty when nowhere.
std::string SeparatorFoundIn(const ReportDefinition& def, std::string_view sign) {
  const auto holds = [sign](const std::string& text) { return text.find(sign) != std::string::npos; };
  for (Integer i = 1; i <= def.TemplateVariableNr; ++i) {
    const std::string n = std::to_string(i);
    if (holds(def.TemplateVariableName(i))) return CaptionByLanguage("Mallnamn nr ", "Name of template name nr ") + n;
    if (holds(def.CodeVariable(i))) return CaptionByLanguage("Kod för variabel nr ", "Codestring of variable nr ") + n;
    if (holds(def.NameVariable(i))) return CaptionByLanguage("Namn på variabel nr ", "Name of variable ") + n;
  }
  for (Integer i = 1; i <= def.NrReffile; ++i)
    if (holds(def.RefFiles(i))) return CaptionByLanguage("Namn på fil nr ", "Name of file nr ") + std::to_string(i);
  for (Integer g = 1; g <= def.GraphNr; ++g) {
    if (holds(def.MallNameGraph(g))) return CaptionByLanguage("Namn på diagram nr ", "Name of graph ") + std::to_string(g);
    const Integer levels = std::min<Integer>(def.NrOfLevelsv(g), ReportDefinition::kLastStaple);
    const Integer staples = std::min<Integer>(def.NrOfStapesv(g), ReportDefinition::kLastStaple);
    for (Integer l = 1; l <= levels; ++l)
      for (Integer s = 1; s <= staples; ++s)
        if (holds(def.LevelsRefText(g, l, s)))
          return CaptionByLanguage("Infotext i diagram ", "Infotext in graph ") + std::to_string(g) +
                 CaptionByLanguage(", stapel ", " to staple ") + std::to_string(s) +
                 CaptionByLanguage(", nivå ", " level ") + std::to_string(l);
  }
  return {};
}

}  // namespace

std::string ReportDescription(bool saveReport, std::string_view T, std::string_view F, std::string_view N,
                              std::string_view wherL, std::string_view label3) {
  // The boxes are named as the window shows them.
  const std::string where = CaptionByLanguage("Namn på mappen där filen lagras", std::string(wherL));
  const std::string name = CaptionByLanguage("Namn på rapportfilen", std::string(label3));
  if (T.empty()) return CaptionByLanguage("Ange namnet på mallfilen", "You must add the name of the Template file");
  const std::string start = CaptionByLanguage("Rapporten blir som dokumentet ", "The report will be as the word file ") +
                            std::string(T);
  if (!saveReport)
    return start + CaptionByLanguage(". Resultatfilen sparas inte: spara den själv.",
                                     " The result file will not be saved. Do this manually");
  if (F.empty()) return CaptionByLanguage("Fyll i ", "You must add data in pos ") + where;
  if (N.empty()) return CaptionByLanguage("Fyll i ", "You must add data in pos ") + name;
  return start + CaptionByLanguage(". Resultatfilen sparas i mappen ", " The result file will be saved in the library ") +
         std::string(F) + CaptionByLanguage(". Rapportfilen blir ", " The reportfile will be ") + std::string(N);
}

std::string ReportVariableHelpText() {
  static constexpr std::string_view english[] = {
      "Here you can select type of data:",
      "1 : Indata",
      "   Here you can select the figures from input data",
      "2 : Results",
      "   Here you can select the figures from result of simulation",
      "3 : Economy",
      "   Here you can select the figures of the economy calculation",
      "4 : Functions",
      "   Here you can build your own function. Press the EDit button to go to the function edit screen",
      "5 : Multi economy",
      "   Here you can select the figures from the multi economial analys",
      "6 : From staples",
      "   Here you can select the figures from the staple diagram",
  };
  static constexpr std::string_view swedish[] = {
      "Här väljer du typ av data:",
      "1 : Indata",
      "   Här väljer du värden ur indata",
      "2 : Resultat",
      "   Här väljer du värden ur simuleringens resultat",
      "3 : Ekonomi",
      "   Här väljer du värden ur ekonomiberäkningen",
      "4 : Funktioner",
      "   Här bygger du en egen funktion. Tryck på Ändra för att komma till funktionsredigeringen",
      "5 : Flera ekonomiberäkningar",
      "   Här väljer du värden ur analysen av flera ekonomiberäkningar",
      "6 : Från staplar",
      "   Här väljer du värden ur stapeldiagrammet",
  };
  std::string text;
  for (std::string_view line : IsEnglishLanguage() ? std::span<const std::string_view>(english)
                                                   : std::span<const std::string_view>(swedish)) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

void ReportGenerateSession::Describe() {
  const ReportDefinition& d = def();
  view_.Description = ReportDescription(d.SaveReport != 0, d.TempletFileName, d.SaveArea, d.ReportName, kWherLCaption,
                                        kLabel3Caption);
}

ReportOverlayPlacement PlaceReportOverlay(std::string_view panel, Integer depth, double panelWidth, double panelHeight,
                                          double innerWidth, double innerHeight) {
  ReportOverlayPlacement p;
  const double dh = innerHeight - panelHeight;
  const double dw = innerWidth - panelWidth;
  p.top = dh < 0 ? 0 : dh / 2;
  p.left = dw < 0 ? 0 : dw / 2;
  p.caption = std::string(panel) + std::to_string(depth);
  p.captionHeight = p.top / 3;
  p.captionTop = p.top / 3;
  p.lowerTop = innerHeight - 2 * p.top / 3;
  return p;
}

std::string ReportFolderUnreachableText(bool useDrive, std::string_view drive, std::string_view url) {
  if (useDrive) return CaptionByLanguage("Mappen kan inte läsas: ", "The folder cannot be read: ") + std::string(drive);
  if (url.find("//") != std::string_view::npos)
    return CaptionByLanguage("Adressen nås inte: skriv \\\\ i stället för //.", "The address cannot be reached: write \\\\ instead of //.");
  return CaptionByLanguage("Adressen nås inte: ", "The address cannot be reached: ") + std::string(url);
}

ReportOverlayPlacement ReportGenerateSession::SetHidePlog(std::string_view panel, double panelWidth,
                                                          double panelHeight, double innerWidth, double innerHeight) {
  if (PanelTop_ < kLastPanel) ++PanelTop_;
  return PlaceReportOverlay(panel, PanelTop_, panelWidth, panelHeight, innerWidth, innerHeight);
}

void ReportGenerateSession::SelecDirOk_Click(const std::string& TheResults) {
  def().SaveArea = TheResults;
  CloseOverlays();
  Describe();
}

ReportGenerateLinks& reportGenerateLinks() {
  static ReportGenerateLinks links;
  return links;
}

ReportGeneratorTables::ReportGeneratorTables()
    : def(std::make_unique<ReportDefinition>()), memory(std::make_unique<ReportValueMemory>()) {}
ReportGeneratorTables::~ReportGeneratorTables() = default;

namespace {
std::unique_ptr<ReportGeneratorTables>& ReportGeneratorTablesSlot() {
  static std::unique_ptr<ReportGeneratorTables> slot;
  return slot;
}
}  // namespace

ReportGeneratorTables& reportGeneratorTables() {
  auto& slot = ReportGeneratorTablesSlot();
  if (!slot) slot = std::make_unique<ReportGeneratorTables>();
  return *slot;
}

void ResetReportGeneratorTables() { ReportGeneratorTablesSlot() = std::make_unique<ReportGeneratorTables>(); }

ReportGenerateSession::ReportGenerateSession(ReportGeneratorTables& tables) : tables_(tables) {}

void ReportGenerateSession::Form_Load() {
  memory().DataReadFlag = 0;
  view_.Caption = ReportGenerateTitle();
  resetReportVariables();
  view_.SSignList = SeparatorListEntries();
  // The program's separator is one the list holds unless a file brought another; then no row is
  // selected and no check runs.
  const int row = SeparatorListIndex(appState().SplitSign);
  if (row >= 0) SSignList_Click(row);
  def().Multireport = 0;
  def().ReportName = "QN7Outfile.doc";
  FillReportMemoryAtLoad(memory(), def(), ReportVariables());
  ViewAllRefFiles();
  Describe();
}

void ReportGenerateSession::Form_Activate() {
  view_.InstrucFileList.clear();
  const std::string ext(kReportFileExtension);
  for (const std::string& name : ReportFolderNames("*" + ext, static_cast<std::size_t>(-1)))
    view_.InstrucFileList.push_back(StripExtension(name));
  view_.ArrowVisible = !view_.InstrucFileList.empty();
  view_.SelectHelp = view_.ArrowVisible
                         ? CaptionByLanguage("Välj den rapport du vill skapa", "Select the report you want to generate")
                         : CaptionByLanguage("Lägg till en ny rapport med knappen Ny ovanför!",
                                             "Add a new report by pressing the new button above!");
  ReportDiagramFiles_ = ReportFolderNames("*" + std::string(kReportDiagramExtension), kReportDiagramFilesMax);
  view_.NrOfDigChoise.clear();
  for (int d = 0; d < kDecimalChoices; ++d) view_.NrOfDigChoise.push_back(std::to_string(d));
  view_.NrOfDigChoiseIndex = 1;
}

void ReportGenerateSession::InstrucFileList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(view_.InstrucFileList.size())) return;
  MyReportFile_ = view_.InstrucFileList[static_cast<std::size_t>(row)];
  view_.ArrowVisible = false;
  view_.SelectHelpVisible = false;
  FillReportMemoryForExamples(memory(), def(), ReportVariables());
  const std::string file = MyReportFile_ + std::string(kReportFileExtension);
  if (!FileExists(WithDir(file))) {
    ShowNoDefinition();
    return;
  }
  // A damaged file is refused with its message and changes nothing; the list then offers no
  // generation from it, as for a missing one.
  if (!OpenReportDefinition(file, def())) {
    view_.Caption = ReportGenerateTitle();
    ShowNoDefinition();
    return;
  }
  view_.Caption = ReportGenerateTitle() + ":" + MyReportFile_;
  view_.InstLabel[0] = CaptionByLanguage("Rapporten skapas av mallen:", "Creating a report from the template:");
  view_.InstLabel[1] = MyReportFile_;
  view_.InstLabelVisible[0] = view_.InstLabelVisible[1] = true;
  view_.EditVisible = view_.EditEnabled = true;
  view_.GenerateWVisible = view_.GenerateWEnabled = true;
  ShowDefinitionRead();
  ViewAllRefFiles();
  // The definition may bring its own separator.
  const int sign = SeparatorListIndex(appState().SplitSign);
  if (sign >= 0) SSignList_Click(sign);
  TempletFileName_Change(def().TempletFileName);
}

void ReportGenerateSession::ShowDefinitionRead() {
  const ReportDefinition& d = def();
  if (d.NrReffile > 0) {
    view_.SelectedReportVisible = true;
    for (std::size_t i = 0; i < view_.RefFile.size(); ++i) {
      const bool shown = static_cast<Integer>(i) < d.NrReffile;
      view_.RefFileVisible[i] = shown;
      view_.RefFile[i] = shown ? d.RefFiles(static_cast<Integer>(i + 1)) : std::string();
    }
  } else if (d.RefFileCurrent) {
    view_.SelectedReportVisible = false;
  } else {
    view_.RefFileVisible.fill(false);
  }
  view_.InstLabelVisible[2] = true;
  if (d.SaveReport != 0) {
    view_.InstLabel[2] = CaptionByLanguage("Den sparas i filen", "Saving it in the file");
    view_.InstLabel[3] = d.Url + " " + d.ReportName;
    view_.InstLabelVisible[3] = true;
  } else {
    view_.InstLabel[2] = CaptionByLanguage("Spara rapporten från ordbehandlaren under ett lämpligt filnamn.",
                                           "You must save the report from word to an appropriate file name.");
    view_.InstLabelVisible[3] = false;
  }
}

void ReportGenerateSession::ShowNoDefinition() {
  view_.InstLabel[0] = CaptionByLanguage("Det finns ingen giltig mallfil!", "There is no valid template file!");
  view_.InstLabelVisible[0] = true;
  view_.InstLabelVisible[1] = false;
  view_.InstLabel[2] = CaptionByLanguage("Filen är:", "The file is:");
  view_.InstLabel[3] = def().TempletFileName;
  view_.InstLabelVisible[2] = view_.InstLabelVisible[3] = true;
  view_.EditEnabled = false;
  view_.GenerateWEnabled = false;
  view_.SelectedReportVisible = false;
}

void ReportGenerateSession::InstrucFileNew_Click() {
  MyReportFile_ = "NewFile";
  def().GraphNr = 0;
  def().TemplateVariableNr = 0;
  def().Multireport = 0;
  TempletFileName_Change("");
  view_.InstrucFileMenuVisible = false;
}

void ReportGenerateSession::SSignList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(view_.SSignList.size())) return;
  const std::string& entry = view_.SSignList[static_cast<std::size_t>(row)];
  // The entry is the character, " (", three digits and ")".
  const std::string sign = entry.substr(0, entry.size() - 6);
  view_.SSignListIndex = row;
  const std::string place = SeparatorFoundIn(def(), sign);
  if (!place.empty()) MsgBox(ReportMessage(kReportSignInTextsText), vbOKOnly, place);
  view_.MNUSaveRIFEnabled = place.empty();
  appState().SplitSign = sign;
}

void ReportGenerateSession::TempletFileName_Change(const std::string& text) {
  def().TempletFileName = text;
  view_.MNUGenerateEnabled = !text.empty() && FileExists(text);
  Describe();
}

bool ReportGenerateSession::MNUSaveRIF_Click(const std::string& path) {
  if (!view_.MNUSaveRIFEnabled) return false;
  return SaveReportDefinitionAs(path, def());
}

bool ReportGenerateSession::SaveFile() {
  if (!view_.MNUSaveRIFEnabled) return false;
  FileDialogRequest request;
  request.initialFolder = popt().Adress().Reports().Dir;
  request.fileName = MyReportFile_;
  request.filter = "QN7Rapport (*.QN7Report)|*.QN7Report|Alla filer (*.*)|*.*";
  request.defaultExt = "QN7Report";
  request.title = "Lagra Rapport";
  const FileDialogResult chosen = ShowSave(request);
  if (chosen.cancelled) return false;
  if (!MNUSaveRIF_Click(chosen.fileName.string())) return false;
  dialogInitDir_ = popt().Adress().Reports().Dir;
  return true;
}

void ReportGenerateSession::AddSimulation_Click() {
  if (def().NrReffile >= ReportDefinition::kLastEntry) {
    MsgBox(popt().Language().Strings(kSimulationListFullText), vbOKOnly | vbExclamation);
    return;
  }
  const std::string path = AskReportProjectFile();
  if (path.empty()) return;
  RememberReportProjectFolder(path);
  def().NrReffile = static_cast<Integer>(def().NrReffile + 1);
  def().RefFiles(def().NrReffile) = path;
  ViewAllRefFiles();
}

void ReportGenerateSession::DelSimulation_Click(int selectedRow) {
  ReportDefinition& d = def();
  if (d.NrReffile <= 0 || selectedRow < 0 || selectedRow >= d.NrReffile) return;
  const auto p = static_cast<Integer>(selectedRow + 1);
  if (MsgBox(ReportMessage(kReportDeleteFileText) + " " + d.RefFiles(p) + "?", vbYesNo, CaptionByLanguage("Ta bort", "Delete")) !=
      vbYes)
    return;
  for (Integer i = p; i <= d.NrReffile - 1; ++i) d.RefFiles(i) = d.RefFiles(static_cast<Integer>(i + 1));
  d.NrReffile = static_cast<Integer>(d.NrReffile - 1);
  ViewAllRefFiles();
}

void ReportGenerateSession::Command1_Click(int /*Index*/) {
  const std::string path = AskReportProjectFile();
  if (path.empty()) return;
  RememberReportProjectFolder(path);
  def().ReferenceFile = path;
  MsgBox(dialogInitDir_, vbOKOnly);
}

void ReportGenerateSession::RefFileGet_Click(int Index) {
  if (Index < 0 || Index >= static_cast<int>(view_.RefFile.size())) return;
  const std::string path = AskReportProjectFile();
  if (path.empty()) return;
  popt().Adress().Project().Dir = GetFolderOfPath(path);
  view_.RefFile[static_cast<std::size_t>(Index)] = path;
  def().RefFiles(static_cast<Integer>(Index + 1)) = path;
  ViewAllRefFiles();
}

void ReportGenerateSession::ViewAllRefFiles() {
  view_.RefFileList.clear();
  for (Integer i = 1; i <= def().NrReffile; ++i) view_.RefFileList.push_back(def().RefFiles(i));
}

void ReportGenerateSession::TempletFileBrows_Click() {
  FileDialogRequest request;
  request.fileName = "*.docx";
  request.filter = CaptionByLanguage("Dokument (*.docx)|*.docx|Alla filer (*.*)|*.*", "Wordfile (*.docx)|*.docx|All files (*.*)|*.*");
  request.defaultExt = "docx";
  request.title = CaptionByLanguage("Hämta mall", "Get template");
  request.flags = 4100;
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled) return;
  const std::string path = chosen.fileName.string();
  // The older binary format cannot be filled in; say so rather than fail at generation.
  if (path.size() >= 4 && (path.compare(path.size() - 4, 4, ".doc") == 0 || path.compare(path.size() - 4, 4, ".DOC") == 0)) {
    MsgBox(popt().Language().Strings(kDocTemplateRefusedText) + "\n" + path, vbOKOnly | vbExclamation);
    return;
  }
  popt().Adress().Project().SetDir(path);
  TempletFileName_Change(path);
}

}  // namespace qn7
