#pragma once
// Between the File menu and the calculation: making a loaded, new or saved project the active
// one, the save question, save-as, and a few services around them (the floor area of a project
// file, the end after a fatal error, copying a document to its target, one row of a result table).
//
// The main and result windows are reached by name through the Forms collection ("Grunden",
// "Res"); what the main window offers beyond its controls goes through MainWindowServices.
#include <string>

#include "runtime/types.h"
#include "runtime/variant.h"
#include "storage/change_stamp.h"  // MarkProjectUnchanged, which the recent list calls

namespace qn7 {

class FormAccess;

// The product name at the head of the main window's caption.
inline constexpr char kProductCaption[] = "QN7 2017";

// Makes the project the active one: checks that the building has an envelope and a floor area,
// sets the solar factors for the site, sets the captions from the project's name, runs the
// calculation and, with `show`, redraws the result diagrams and shows the main menus. `mode`
// -1 (true) says the project has a file: its name is taken from Ps_AktuelProjectFile even when
// the settings' start text is empty. Errors are shown (with the step reached), not passed on.
void AktivateProj(Integer mode, bool show = true);
// The checks of an activation without windows: an envelope and a floor area (each refusal shown
// as a box), then the solar factors set for the site. True when the project can be calculated.
bool ReadyForCalculation();
// AktivateProj with mode 1.
void AktivateProjDefault(bool show = true);
// The variant used after save-as: the same checks and run, no pointer changes, the name from the
// file when mode is -1 and the unnamed-project text otherwise, the main window's caption kept.
void AktivateProjPresent(Integer mode, bool show = true);

// Asks whether to save the changed project (language text 1742, Yes/No/Cancel, No the default).
// It asks whenever the project has unsaved changes (Pv_ChangeTime differs from
// Pv_SavedChangeTime); an `answer` of 6 (Yes), 7 (No) or 2 (Cancel) is taken as the reply and
// nothing is shown. False: the caller stops (Cancel, or an unnamed project whose save-as was
// cancelled, or a save that failed). An unnamed project (ProjectIsUnnamed) is saved through
// SaveProjectAs, to which `mode` is handed. The title argument is not used.
bool AskSaveChanges(const std::string& title, Integer mode, const Variant& answer = Variant());

// The save dialog for the project (language texts 215, 216; extension "qn7"; overwriting asked by
// the dialog), starting from `fileName`. A chosen name becomes the current project file, is put
// first in the recent list and is written: as a project when it ends in "QN7" (any case),
// otherwise as a template; the project is then activated without display (mode 2 through
// AktivateProjPresent). False on Cancel or any failure after the dialog; a write that failed
// leaves the project's names as they were and activates nothing.
bool SaveProjectAs(std::string& fileName, Integer mode);

// The heated floor area stored in a project file (m²), read without touching the open project.
// A missing file ("No File: " and the path), a file that cannot be read or one that ends before
// the area give the open project's floor area.
Single ReadProjectFileArea(const std::string& path);

// After a fatal error: RunMode 0 ends the program; in an unattended run (RunMode 1 or -99)
// RunMode becomes -99, which stops the run; other values do nothing.
void EndProgramOrFlagError();

// Copies the document `source` to `target`. A target that is read-only or a folder makes the
// user choose another name (which `target` then takes) or give up. Without a source, a missing
// target is created empty and an existing one is left alone. The target is replaced only once the
// copy is complete. Failures copying to the name passed in reach the caller; failures copying to
// a name the user chose end quietly. `kind` "rtf" offers rich-text names in the dialog.
void AskRtfSaveFileName(const std::string& source, std::string& target, const std::string& description,
                        const std::string& kind);

// The power and energy of a result record for its three periods (0 total, 1 day, 2 night).
struct ResultPeriodValues {
  Single MaxEff[3] = {};
  Single Ene[3] = {};
};
template <class Record>
ResultPeriodValues PeriodValuesOf(const Record& record) {
  ResultPeriodValues v;
  for (Integer p = 0; p <= 2; ++p) {
    v.MaxEff[p] = record.MaxEff(p);
    v.Ene[p] = record.Ene(p);
  }
  return v;
}

// Writes one result row into a result-table window's label arrays Resdag, Resnatt and Restot:
// the power at `powerRow` and the energy at `energyRow`, each through FormatSignificant with the
// window's number of decimals, the display argument and `digits`. Mode 1 writes the values as
// they are (per m²), mode 2 multiplied by the floor area Bv_Totalyta; other modes write nothing.
void ShowResultValues(FormAccess& window, Integer nrOfDecimals, Integer powerRow, Integer energyRow,
                      const ResultPeriodValues& result, double powerDisplay, double energyDisplay, Integer mode,
                      Integer digits);
template <class Record>
void ShowResultValues(FormAccess& window, Integer nrOfDecimals, Integer powerRow, Integer energyRow,
                      const Record& result, double powerDisplay, double energyDisplay, Integer mode, Integer digits) {
  ShowResultValues(window, nrOfDecimals, powerRow, energyRow, PeriodValuesOf(result), powerDisplay, energyDisplay,
                   mode, digits);
}

// Whether the open project has changes that were not saved.
bool ProjectHasUnsavedChanges();
// True while the project has no file of its own (Ps_AktuelProjectFile empty) or carries the
// unnamed-project name (language text 222): every save of it goes through the save dialog.
bool ProjectIsUnnamed();

// The project-file names of AppState, kept to be put back when a save under a new name fails.
struct ProjectFileNames {
  std::string aktuel, name, title, saveFile, newProjectTitle;
  static ProjectFileNames Current();
  void Restore() const;
};

}  // namespace qn7
