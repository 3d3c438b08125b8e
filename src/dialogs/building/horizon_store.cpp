/*
 * Ends the detailed horizon dialog's work in one of three ways: a finished horizon is copied into
 * the project's building or collector horizon, one grid row goes into the shading factors, or the
 * horizon travels to or from a file. The building store starts a calculation, while the collector
 * store only rebuilds its own factors. In the file functions the dialog helpers choose a path,
 * WriteHorizonFile and ReadHorizonFile move the record, and SaveHorizonFile and LoadHorizonFile
 * turn exceptions into a message and a result code.
 */
#include "dialogs/building/horizon_store.h"

#include <array>
#include <exception>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/input/bv_input.h"
#include "model/shading/horizon_form_table.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/refused_file_text.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "storage/system_file_io.h"

namespace qn7 {

namespace {

constexpr char kHorizonDeleteMenu[] = "MNUEdit_sunDelete";
constexpr char kHorizonFileFilter[] = "Textfil (*.txt)|*.txt|Alla filer (*.*)|*.*";
constexpr char kHorizonOpenTitle[] = "Hämta horisont";

std::string HorizonStoreText(Integer n) { return popt().Language().Strings(n); }

void ShowHorizonDeleteMenu() {
  // The main window may be absent or lack this menu; the command is then left alone without an
  // error.
  if (FormAccess* main = Forms().Find(kMainWindowFormName); main && main->HasControl(kHorizonDeleteMenu)) {
    main->SetVisible(kHorizonDeleteMenu, true);
  }
}

FileDialogRequest HorizonFileRequest(const std::string& title) {
  FileDialogRequest request;
  request.title = title;
  request.filter = kHorizonFileFilter;
  // Filter positions count from 1, so this preselects the *.txt pair.
  request.filterIndex = 1;
  request.fileName = "*.txt";
  request.defaultExt = "txt";
  request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
  // Makes a cancel arrive as the error cdlCancel, which HorizonChosenFile depends on to tell a
  // cancel from a failure.
  request.cancelError = true;
  return request;
}

// The chosen file, or "" after a cancel.
std::string HorizonChosenFile(const FileDialogRequest& request, bool open) {
  try {
    return (open ? ShowOpen(request) : ShowSave(request)).fileName.string();
  } catch (const RuntimeError& e) {
    // Only the cancel becomes an empty path. Other dialog errors go on to the caller, whose own
    // handler reports them as a failed save or load.
    if (e.Number() == cdlCancel) return {};
    throw;
  }
}

}  // namespace

void StoreBuildingHorizon(const ShadingFactor& work, Integer manual, const std::function<void()>& closeDialog) {
  ShadingFactor& building = BuildingHorizon();
  building.CopyOf(work);
  // Set after CopyOf, so that the box's value stands whatever the copy brought with it.
  building.Manual = manual;
  if (building.EditData == 1) ShowHorizonDeleteMenu();
  // `work` is not read after this point, so the callback may close the dialog that owns it. An
  // empty callback is skipped.
  if (closeDialog) closeDialog();
  MarkProjectChanged();
  AppState& app = appState();
  app.Ps_StoreResultPending = 1;
  // Lives to the end of the function and so covers the whole calculation run below.
  BusyPointer busy;
  app.CurrentOperation = kHorizonOperation;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

void StoreCollectorHorizon(const ShadingFactor& work, Integer manual, FormAccess& form) {
  ShadingFactor& collectors = CollectorHorizon();
  collectors.CopyOf(work);
  collectors.Manual = manual;
  // The order matters: the grid is read into the copied horizon first, and the factors by
  // temperature class are then rebuilt from that. A CopyOf placed later would overwrite what the
  // grid gave.
  collectors.SetFactor(form);
  collectors.TempDistrube_SFT();
  MarkProjectChanged();
}

bool PutShadingRowToProgram(FormAccess& form, int row) {
  // ShFak1..4 in their order: diffuse winter, direct winter, diffuse summer, direct summer.
  std::array<Single, 4> value{};
  // The four cells are read and converted before the first write to Bv(). A bad third cell
  // therefore leaves the project's first two factors as they were, and a number CSng cannot hold
  // raises its error before any write too.
  for (std::size_t c = 0; c < value.size(); ++c) {
    const ControlId box(kFactorBoxes[c].array, row);
    const std::string text = form.Text(box);
    double number = 0;
    if (!TryParseLocaleNumber(text, number)) {
      MsgBox(HorizonStoreText(kHorizonGridNotNumberText) + " \"" + text + "\"", vbExclamation);
      return false;
    }
    value[c] = CSng(number);
  }
  BvInput& bv = Bv();
  // The second index is the season, 0 winter and 1 summer, so the columns alternate between the
  // two arrays. Row 1 with cells 0.8, 0.6, 0.9 and 0.7 gives Diff(1,0)=0.8, Dir(1,0)=0.6,
  // Diff(1,1)=0.9 and Dir(1,1)=0.7.
  bv.Bv_ShadeFaktorDiff(row, 0) = value[0];
  bv.Bv_ShadeFaktorDir(row, 0) = value[1];
  bv.Bv_ShadeFaktorDiff(row, 1) = value[2];
  bv.Bv_ShadeFaktorDir(row, 1) = value[3];
  bv.Bv_ShadeOnTemp(row, 0) = 0;
  bv.Bv_ShadeOnTemp(row, 1) = 20;
  MarkProjectChanged();
  return true;
}

void WriteHorizonFile(const std::string& path, const ShadingFactor& horizon) {
  WriteSystemFile(path, [&](int fileNumber) { horizon.Save(fileNumber); });
}

void ReadHorizonFile(const std::string& path, ShadingFactor& horizon) {
  ReadSystemFile(path, [&](int fileNumber) { horizon.load(fileNumber); });
}

HorizonFileResult SaveHorizonFile(const ShadingFactor& horizon) {
  try {
    const std::string path = HorizonChosenFile(HorizonFileRequest(HorizonStoreText(kHorizonSaveTitleText)), false);
    if (path.empty()) return HorizonFileResult::Cancelled;
    // The folder is remembered before the write, so it stays the project folder even when the
    // write fails.
    popt().Adress().Project().SetDir(path);
    WriteHorizonFile(path, horizon);
    return HorizonFileResult::Done;
  } catch (const std::exception&) {
    MsgBox(HorizonStoreText(kHorizonSaveFailedText), vbExclamation);
    return HorizonFileResult::Failed;
  }
}

HorizonFileResult LoadHorizonFile(ShadingFactor& horizon) {
  // Declared outside the try block so that the handler can pass the path to RefusedFileText. It is
  // still empty if the dialog itself failed.
  std::string path;
  try {
    path = HorizonChosenFile(HorizonFileRequest(kHorizonOpenTitle), true);
    if (path.empty()) return HorizonFileResult::Cancelled;
    AdressSpec& climate = popt().Adress().Climate();
    if (climate.Update == 1) {
      // The settings' climate folder may be missing: that is no reason to refuse the file.
      try {
        ChDir(climate.Dir);
      } catch (const RuntimeError&) {
      }
    }
    // Comes after the optional ChDir to the climate folder and before the read, so a refused file
    // still moves the project folder to where it was chosen.
    popt().Adress().Project().SetDir(path);
    ReadHorizonFile(path, horizon);
    return HorizonFileResult::Done;
  } catch (const std::exception& e) {
    MsgBox(RefusedFileText(e, path, HorizonStoreText(kHorizonLoadFailedText)), vbExclamation);
    return HorizonFileResult::Failed;
  }
}

}  // namespace qn7
