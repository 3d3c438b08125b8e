/*
 * Takes a project through its checks, solar factors, naming and calculation, and guards its
 * unsaved edits. AskSaveChanges either writes to the existing file or hands an unnamed project to
 * SaveProjectAs, which writes first and then activates the project under its new name. File names,
 * the progress step and the run mode are shared through AppState, so the order in which they are
 * set matters. The functions at the end stand apart: they read an area from a project file, end
 * the program or flag an error, copy a document and fill result labels.
 */
#include "app/project_activation.h"

#include <exception>
#include <string_view>

#include "calc/run_driver.h"
#include "calc/solar_factors.h"
#include "common/app_state.h"
#include "common/file_info.h"
#include "common/path_helpers.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_save.h"

namespace qn7 {

namespace {

// Numbers of language texts, turned into words by ActivationText; they must stay in step with the
// language's text table.
constexpr Integer kUnnamedProjectText = 222;
constexpr Integer kFileNotFoundText = 1191;
constexpr Integer kErrorText = 1192;
constexpr Integer kNoEnvelopeText = 408;
constexpr Integer kNotCalculatedText = 409;
constexpr Integer kNoFloorAreaText = 410;
constexpr Integer kSaveQuestionText = 1742;
constexpr Integer kProjectFilterText = 215;
constexpr Integer kSaveAsTitleText = 216;

constexpr char kActivationErrorTitle[] = "Module:GLOBAL-AktivateProj";
constexpr char kSaveQuestionTitle[] = "QN7";
// Pairs of shown text and file pattern, separated by bars, as the file dialog expects them.
constexpr char kRtfFilter[] = "RTF filer (*.rtf)|*.rtf|Text filer (*.txt)|*.txt|Alla filer (*.*)|*.*";

// Fetched anew on each call, so a box or caption uses the language set at that moment.
std::string ActivationText(Integer n) { return popt().Language().Strings(n); }

// A RuntimeError is shown by its Description(); other exceptions fall back on what().
std::string Describe(const std::exception& e) {
  if (const auto* error = dynamic_cast<const RuntimeError*>(&e)) return error->Description();
  return e.what();
}

FormAccess* OpenForm(std::string_view name) { return Forms().Find(name); }

// A window that is not found is passed over, so activation also works without it.
void SetFormCaption(std::string_view formName, const std::string& caption) {
  if (FormAccess* form = OpenForm(formName)) form->SetCaption(ControlId(""), caption);
}

void SetResultCaption() {
  const AppState& s = appState();
  SetFormCaption(kResultWindowFormName, s.ResultCaptionPrefix + s.Ps_ProjectFileName);
}

// The loaded windows, first to last: does one carry the caption?
bool AnyWindowHasCaption(const std::string& caption) {
  FormsCollection& forms = Forms();
  for (const std::string& name : forms.Names()) {
    FormAccess* form = forms.Find(name);
    if (form != nullptr && form->Caption(ControlId("")) == caption) return true;
  }
  return false;
}

void EnableMainWindowItem(const char* item) {
  FormAccess* main = OpenForm(kMainWindowFormName);
  if (main != nullptr && main->HasControl(item)) main->SetEnabled(item, true);
}

// The supply is looked up at each call, so a run gets the one that is current then.
void RunCalculation() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0); }

// The roof area plus the four wall areas must reach 0.1 m².
bool EnvelopeOk(bool resetPointer) {
  const BvInput& bv = Bv();
  // Element 0 of the roof and of each wall direction is added up. With no roof and four walls of
  // 0.02 the sum is 0.08, which is refused, and the box shows that sum.
  Single sum = bv.Bv_Roof[0];
  for (int d = 0; d <= 3; ++d) sum += bv.Bv_Wall(d, 0);
  if (sum >= 0.1f) return true;
  // Comes before the box, so that the user does not answer it under an hourglass. Callers that set
  // no hourglass pass false.
  if (resetPointer) SetMainWindowPointer(kPointerDefault);
  MsgBox(ActivationText(kNoEnvelopeText) + CStr(sum) + "m²" + "\n" + ActivationText(kNotCalculatedText), vbOKOnly | vbInformation);
  return false;
}

// The heated floor area must reach 0.1 m².
bool FloorAreaOk(bool resetPointer) {
  if (Bv().Bv_Totalyta >= 0.1f) return true;
  if (resetPointer) SetMainWindowPointer(kPointerDefault);
  MsgBox(ActivationText(kNoFloorAreaText) + "\n" + ActivationText(kNotCalculatedText), vbOKOnly | vbInformation);
  return false;
}

// The project file's name as the file system has it; language text 1191 when it is not there.
std::string NameOfProjectFile() {
  const std::string& path = appState().Ps_AktuelProjectFile;
  // An empty path is not handed to Dir and gives the not-found text. With vbDirectory a folder of
  // that name matches too.
  const std::string found = path.empty() ? std::string() : Dir(path, vbDirectory);
  return found.empty() ? ActivationText(kFileNotFoundText) : found;
}

}  // namespace

// ---- Activation ---------------------------------------------------------------------------------

void AktivateProj(Integer mode, bool show) {
  AppState& s = appState();
  try {
    // Each mark is set once the step before it is done, so the number in the error box places the
    // failure: an exception out of the first calculation below shows 8, one out of the second
    // shows 14.
    s.ProgressMark = 0;
    if (show) {
      SetMainWindowPointer(kPointerHourglass);
      EnableMainWindowItem("MNUHelp_ShowResInSiff");
    }
    s.ProgressMark = 1;
    // Both checks come before any name or caption is touched, so a refused project leaves them as
    // they were.
    if (!EnvelopeOk(show)) return;
    s.ProgressMark = 2;
    if (!FloorAreaOk(show)) return;
    s.ProgressMark = 3;
    SetSolarFactorsForLatitude();
    if (show) SetMainWindowPointer(kPointerDefault);

    // The unnamed text needs both conditions: with mode 1 and a start text that is not empty, the
    // name still comes from the file.
    if (popt().StartString.empty() && mode != -1) {
      s.Ps_ProjectFileName = ActivationText(kUnnamedProjectText);
    } else {
      s.Ps_ProjectFileName = NameOfProjectFile();
    }
    s.ProgressMark = 4;
    const std::string productCaption = kProductCaption;
    SetResultCaption();
    s.ProgressMark = 5;

    if (show) {
      // SetResultCaption has just given the result window this very text, so an open result window
      // counts as found. The calculation then runs here, before the resize, and again below.
      const bool found = AnyWindowHasCaption(s.ResultCaptionPrefix + s.Ps_ProjectFileName);
      s.ProgressMark = 7;
      if (found) {
        s.CurrentOperation = "AktivateProjGrunden 1";
        s.ProgressMark = 8;
        RunCalculation();
        s.ProgressMark = 9;
        MainWindowResize();
        s.ProgressMark = 10;
      } else {
        SetFormCaption(kMainWindowFormName, productCaption + " " + s.Ps_ProjectFileName);
        s.ProgressMark = 11;
        SetResultCaption();
        s.ProgressMark = 12;
      }
    }

    s.ProgressMark = 13;
    s.CurrentOperation = "AktivateProjGrunden 2";
    s.ProgressMark = 14;
    // Runs with or without display; with show false it is the only calculation of the activation.
    RunCalculation();
    s.ProgressMark = 15;

    if (show) {
      // Has to follow the calculation, whose results the diagrams show.
      DrawResultDiagrams();
      s.ProgressMark = 16;
      SetFormCaption(kMainWindowFormName, productCaption);
      ProcessPendingEvents();
      s.ProgressMark = 17;
      // Handlers may have run while the pending events were processed, so the caption is written
      // again after them.
      SetResultCaption();
      SetMainWindowPointer(kPointerDefault);
      s.ProgressMark = 18;
      MainWindowEnableMenus(true);
      s.ProgressMark = 19;
    }
    s.ProgressMark = 20;
  } catch (const std::exception& e) {
    // The exception ends here and nothing is returned, so a caller such as SaveProjectAs does not
    // learn that the activation failed.
    SetMainWindowPointer(kPointerDefault);
    MsgBox(ActivationText(kErrorText) + "\n" + "Läge är " + CStr(s.ProgressMark) + "\n" + Describe(e), vbOKOnly | vbExclamation,
           kActivationErrorTitle);
  }
}

void AktivateProjDefault(bool show) { AktivateProj(1, show); }

bool ReadyForCalculation() {
  // No hourglass is put up here, so the checks are told to leave the pointer alone.
  if (!EnvelopeOk(false)) return false;
  if (!FloorAreaOk(false)) return false;
  SetSolarFactorsForLatitude();
  return true;
}

void AktivateProjPresent(Integer mode, bool show) {
  AppState& s = appState();
  try {
    if (!ReadyForCalculation()) return;
    s.Ps_ProjectFileName = mode == -1 ? NameOfProjectFile() : ActivationText(kUnnamedProjectText);
    SetResultCaption();

    // show is tested first: without display no window is searched and only the calculation below
    // runs.
    if (show && AnyWindowHasCaption(s.ResultCaptionPrefix + s.Ps_ProjectFileName)) {
      s.CurrentOperation = "AktivateProjPresent 1";
      RunCalculation();
      MainWindowResize();
    }
    s.CurrentOperation = "AktivateProjPresent 2";
    RunCalculation();

    if (show) {
      DrawResultDiagrams();
      ProcessPendingEvents();
      SetResultCaption();
      MainWindowEnableMenus(true);
    }
  } catch (const std::exception& e) {
    // No step number is given, because this variant does not set ProgressMark and the value there
    // would come from an earlier activation.
    MsgBox(ActivationText(kErrorText) + "\n" + Describe(e), vbOKOnly | vbExclamation, kActivationErrorTitle);
  }
}

// ---- Save question and save-as ------------------------------------------------------------------


bool ProjectHasUnsavedChanges() {
  // Either condition is enough: Pl_OpenBroughtIntoRange makes the project count as unsaved even
  // while the two stamps are equal.
  return Pv().Pv_ChangeTime != appState().Pv_SavedChangeTime || storageState().Pl_OpenBroughtIntoRange;
}

ProjectFileNames ProjectFileNames::Current() {
  const AppState& s = appState();
  // Filled by position in the order aktuel, name, title, saveFile, newProjectTitle. All are
  // strings, so the compiler would not notice two that are swapped; a new member has to be added
  // here and in Restore.
  return {s.Ps_AktuelProjectFile, s.Ps_ProjectFileName, s.Ps_ProjectFileTitle, s.Ps_SaveFile, s.NewProjectTitle};
}

void ProjectFileNames::Restore() const {
  AppState& s = appState();
  s.Ps_AktuelProjectFile = aktuel;
  s.Ps_ProjectFileName = name;
  s.Ps_ProjectFileTitle = title;
  s.Ps_SaveFile = saveFile;
  s.NewProjectTitle = newProjectTitle;
}

bool ProjectIsUnnamed() {
  const AppState& s = appState();
  return s.Ps_AktuelProjectFile.empty() || s.Ps_ProjectFileName.empty() ||
         s.Ps_ProjectFileName == ActivationText(kUnnamedProjectText);
}

bool AskSaveChanges(const std::string& /*title*/, Integer mode, const Variant& answer) {
  // Every save and load makes the two stamps equal, and every edit after them sets a new one, so
  // this asks exactly while something is unsaved.
  if (!ProjectHasUnsavedChanges()) return true;

  // 0 means that no reply is known yet. An answer of 6 is taken as Yes and 3 becomes No, while an
  // empty, non-numeric or zero answer leaves 0 and brings up the box.
  int reply = 0;
  if (!IsEmpty(answer) && IsNumeric(answer)) {
    const double given = CDbl(answer);
    if (given == vbYes || given == vbNo || given == vbCancel) reply = static_cast<int>(given);
    else if (given != 0) reply = vbNo;  // an answer no box gives saves nothing and lets the caller go on
  }
  if (reply == 0) {
    reply = MsgBox(ActivationText(kSaveQuestionText), vbYesNoCancel | vbQuestion | vbDefaultButton2, kSaveQuestionTitle);
  }
  if (reply == vbCancel) return false;
  // No also returns true: the caller may go on and the edits stay unsaved.
  if (reply != vbYes) return true;

  AppState& s = appState();
  if (ProjectIsUnnamed()) {
    // Save-as has chosen the file, registered it and written the project (or the template the
    // chosen name asks for); writing again here would turn a template into a project file.
    std::string offered = s.Ps_ProjectFileTitle;
    // offered is a copy, because SaveProjectAs takes a reference and sets Ps_ProjectFileTitle
    // itself while it works.
    return SaveProjectAs(offered, mode);
  }
  // Registered (and so marked saved) only once written: a failed save keeps the question for
  // the next time and stops the caller, whose edits would otherwise be lost.
  if (!SaveInTheFormatOfItsName()) return false;
  popt().SetMemory(s.Ps_AktuelProjectFile);
  return true;
}

bool SaveProjectAs(std::string& fileName, Integer mode) {
  FileDialogRequest request;
  request.filter = ActivationText(kProjectFilterText);
  request.filterIndex = 1;
  request.defaultExt = "qn7";
  request.title = ActivationText(kSaveAsTitleText);
  // Makes Cancel arrive as an exception, which the catch around ShowSave turns into false.
  request.cancelError = true;
  request.flags = cdlOFNHideReadOnly | cdlOFNOverwritePrompt;
  request.fileName = fileName;
  // A name with its folder starts there; any other starts in the project folder.
  if (!request.fileName.has_parent_path()) request.initialFolder = ProjectDialogFolder(popt().Adress());

  FileDialogResult chosen;
  try {
    chosen = ShowSave(request);
  } catch (const std::exception&) {
    return false;  // Cancel (or a dialog that failed): nothing changes
  }

  bool saved = false;
  AppState& s = appState();
  // A name the project could not be written under is not the project's: the names go back.
  const ProjectFileNames before = ProjectFileNames::Current();
  try {
    SetMainWindowPointer(kPointerHourglass);
    const std::string file = chosen.fileName.string();
    // With an empty name nothing is written or renamed; saved stays false and is returned after
    // the caption and pointer are set.
    if (!file.empty()) {
      AdressSpec& projectEntry = popt().Adress().Project();
      projectEntry.SetDir(file);
      s.Ps_ProjectFileTitle = chosen.fileTitle.empty() ? GetFileNamePart(file) : chosen.fileTitle;
      // The save call below takes no path, so the new names must be in AppState before it runs.
      s.Ps_ProjectFileName = file;
      s.Ps_AktuelProjectFile = file;
      s.Ps_SaveFile = file;
      s.NewProjectTitle = file;
      if (projectEntry.Update != 0) projectEntry.Dir = GetFolderOfPath(s.Ps_ProjectFileName);
      saved = SaveInTheFormatOfItsName();
      if (saved) {
        popt().SetMemory(file);
        // Mode -1 goes to both variants because the project now has a file. Once the checks pass,
        // the activation replaces the full path in Ps_ProjectFileName with the name found on disk.
        if (mode == 2) {
          AktivateProjPresent(-1, false);
        } else {
          AktivateProj(-1, false);
        }
        MainWindowActivate();
      } else {
        before.Restore();
      }
    }
    SetResultCaption();
    SetMainWindowPointer(kPointerDefault);
  } catch (const std::exception&) {
    // After a successful write the new names are kept even if a later step throws, since the file
    // they name now exists; the result is still false.
    if (!saved) before.Restore();
    SetMainWindowPointer(kPointerDefault);
    return false;
  }
  return saved;
}

// ---- Services -----------------------------------------------------------------------------------

Single ReadProjectFileArea(const std::string& path) {
  const Single current = Bv().Bv_Totalyta;
  if (path.empty() || !FileExists(path)) {
    MsgBox("No File: " + path, vbOKOnly);
    return current;
  }
  const int fn = FreeFile();
  try {
    Open(path, OpenMode::Binary, fn, OpenAccess::Read);
    Single single = 0;
    Integer flag = 0;
    // Each Get moves the file position by the size of its variable, so the type and order of these
    // reads must match the stored layout; one read too few or too many shifts everything after it.
    // Between the header string and the area lie 51 Singles, 11 Integers and one more string.
    auto skipSingles = [&](int count) {
      for (int i = 0; i < count; ++i) Get(fn, single);
    };

    Get(fn, single);  // format stamp
    const std::string header = ReadFileString(fn);  // decimal sign and path
    if (appState().Ps_WorkMode == "test") MsgBox(header);
    // Walls: areas, heaviness and U-values by direction with their input flags.
    skipSingles(4);
    Get(fn, flag);
    skipSingles(4);
    Get(fn, flag);
    skipSingles(4);
    skipSingles(4);
    Get(fn, flag);
    // Windows, the same way.
    skipSingles(4);
    Get(fn, flag);
    skipSingles(4);
    Get(fn, flag);
    skipSingles(4);
    Get(fn, flag);
    skipSingles(4);
    // Outside-shading flags, roof values, then base, floor and the temperature limits.
    for (int k = 0; k < 4; ++k) Get(fn, flag);
    skipSingles(4);
    skipSingles(15);
    ReadFileString(fn);  // reserved text
    Get(fn, flag);       // solar-load switch
    Single area = 0;
    Get(fn, area);
    // Asked while the file is still open. At the end of the file the value just read is not
    // trusted, and the open project's area is returned instead.
    const bool complete = !Eof(fn);
    Close(fn);
    return complete ? area : current;
  } catch (const std::exception&) {
    Close(fn);
    return current;
  }
}

void EndProgramOrFlagError() {
  AppState& s = appState();
  // Once RunMode is -99, further errors leave it there, so the flag survives until other code
  // resets it.
  if (s.RunMode == 0) {
    MainWindowEndProgram();
  } else if (s.RunMode == 1 || s.RunMode == -99) {
    s.RunMode = -99;
  }
}

void AskRtfSaveFileName(const std::string& source, std::string& target, const std::string& description,
                        const std::string& kind) {
  FileDialogRequest request;
  if (kind == "rtf") {
    request.fileName = "*.rtf";
    request.filter = kRtfFilter;
    request.defaultExt = "rtf";
  }

  if (!FileExists(source)) {
    if (!FileExists(target)) {
      const int fn = FreeFile();
      // Opening for output creates the file, and closing it at once leaves it empty.
      Open(target, OpenMode::Output, fn);
      Close(fn);
    }
    return;
  }

  bool chosenByUser = false;
  // Each pass tests the current target, so a newly chosen name is checked like the first. If A is
  // read-only and the user picks B, which is a folder, the question comes again; picking a
  // writable C leads on to the copy.
  while (true) {
    FileInformationRecord info;
    // A target for which no information is found, such as one that does not exist yet, goes
    // straight to the copy.
    if (GetFileInformation(target, info) && (info.ReadOnly || info.IsDirectory)) {
      const int reply = MsgBox("Filen " + target + " kan ej lagras, vill du byta namn?", vbYesNo,
                               "Kan inte lagra " + description + "!");
      if (reply != vbYes) return;
      request.cancelError = true;
      request.title = "Välj " + description;
      request.flags = cdlOFNOverwritePrompt;
      FileDialogResult chosen;
      try {
        chosen = ShowSave(request);
      } catch (const RuntimeError&) {
        return;
      }
      const std::string file = chosen.fileName.string();
      if (file.empty()) return;
      popt().Adress().Project().SetDir(file);
      target = file;
      chosenByUser = true;
      continue;
    }
    // The copy replaces an existing target only once it is complete, so a failed copy leaves the
    // old document in place.
    if (!chosenByUser) {
      FileCopy(source, target);
      return;
    }
    try {
      FileCopy(source, target);
    } catch (const RuntimeError&) {
      // A name the user picked that cannot be written: the document simply stays unsaved.
    }
    return;
  }
}

void ShowResultValues(FormAccess& window, Integer nrOfDecimals, Integer powerRow, Integer energyRow,
                      const ResultPeriodValues& result, double powerDisplay, double energyDisplay, Integer mode,
                      Integer digits) {
  if (mode != 1 && mode != 2) return;
  // Whole-building values: the per-m² value times the floor area, as a Single product.
  const auto scaled = [mode](Single value) -> double {
    // The product is rounded to Single before it is widened. In mode 2 a value of 45.5 with a
    // floor area of 120 gives 5460; in mode 1 it stays 45.5.
    return mode == 2 ? static_cast<double>(static_cast<Single>(value * Bv().Bv_Totalyta)) : static_cast<double>(value);
  };
  struct Column {
    const char* labels;
    int period;
  };
  // The total is written last but sits at index 0 of the record, so label order and period index
  // differ.
  constexpr Column kColumns[] = {{"Resdag", 1}, {"Resnatt", 2}, {"Restot", 0}};
  for (const Column& column : kColumns) {
    const double power = scaled(result.MaxEff[column.period]);
    const double energy = scaled(result.Ene[column.period]);
    window.SetCaption(ControlId(column.labels, powerRow), FormatSignificant(nrOfDecimals, power, powerDisplay, digits));
    window.SetCaption(ControlId(column.labels, energyRow),
                      FormatSignificant(nrOfDecimals, energy, energyDisplay, digits));
  }
}

}  // namespace qn7
