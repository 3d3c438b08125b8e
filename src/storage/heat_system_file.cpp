/*
 * Saves and loads the heat supply system, either whole or as a single unit, in binary files. The
 * dialog functions obtain a path and pass it to the path-based functions, which do the file work
 * inside a try block and answer with true or false. In both kinds of file the main record is
 * written first and the records kept beside the units follow, so readers must take them in that
 * order. Loading a whole system also starts a recalculation, which the path-based reader leaves to
 * its caller.
 */
#include "storage/heat_system_file.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/unit_beside_record.h"
#include "model/supply/production_unit.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/refused_file_text.h"
#include "settings/settings_state.h"
#include "storage/storage_links.h"
#include "storage/system_file_io.h"

namespace qn7 {

namespace {

constexpr const char* kHeatSaveFailed = "Misslyckade att lagra Uppvärmningssystem";
constexpr const char* kHeatLoadFailed = "Misslyckade att hämta Uppvärmningssystem";
constexpr const char* kHeatChangedItem = "Uppvärmningssystem";
constexpr const char* kSystemFilter = "QN7 Värmesystem (*.qnh)|*.qnh|Alla filer (*.*)|*.*";
constexpr const char* kPartFilter = "QN7 Värmesystemsdel (*.qhp)|*.qhp|Alla filer (*.*)|*.*";

// Returns false so that a caller can report and leave in one statement.
bool HeatFailure(const char* text) {
  MsgBox(text, vbOKOnly);
  return false;
}

// Holds what the load and save dialogs share; callers add their flags and, for loading, the start
// folder. The extension "qnh" gives the file name pattern "*.qnh".
FileDialogRequest HeatDialog(const char* title, const char* filter, const char* extension) {
  FileDialogRequest request;
  request.title = title;
  request.filter = filter;
  request.filterIndex = 1;
  request.fileName = std::string("*.") + extension;
  request.defaultExt = extension;
  request.cancelError = true;
  return request;
}

// The chosen path (its folder becomes the project folder), or "" after a cancel.
std::string Chosen(const FileDialogRequest& request, bool open) {
  std::string path;
  try {
    path = (open ? ShowOpen(request) : ShowSave(request)).fileName.string();
  } catch (const RuntimeError&) {
    // No error number is looked at: any runtime error from the dialog counts as no choice, and the
    // callers answer the empty path with their failure message.
    return {};
  }
  if (!path.empty()) popt().Adress().Project().SetDir(path);
  return path;
}

}  // namespace

bool WriteHeatSystemFile(const std::string& path) {
  try {
    WriteSystemFile(path, [](int fileNumber) {
      Long version = kHeatSystemFileVersion;
      Primärenergi& supply = *MyPrimEnergy();
      // The version goes in twice, as a Single and as a Long; both come from the same constant and
      // must agree.
      supply.FileIt(fileNumber, "Save", static_cast<Single>(version), version);
      std::array<PrimärEnergiUnits*, kMaxUnits> all{};
      PutBesideRecords(fileNumber, UnitsInPlaces(supply.Units, supply.UnitNr, all));
    });
    return true;
  } catch (const std::exception&) {
    return HeatFailure(kHeatSaveFailed);
  }
}

bool ReadHeatSystemFile(const std::string& path) {
  // Read as the program's own version, which the writer uses too: the record's first field is
  // taken as its marker.
  try {
    ReadSystemFile(path, [&](int fileNumber) {
      Long version = popt().FileVersion;
      MyPrimEnergy()->ReadRecord(fileNumber, static_cast<Single>(version), version,
                                 [&](const FixedTable<Primärenergi::UnitRef, UnitPlace>& units, Integer count) {
                                   // The units and their count come from the callback's arguments,
                                   // not from the supply object as in the writer.
                                   std::array<PrimärEnergiUnits*, kMaxUnits> all{};
                                   GetBesideRecords(fileNumber, UnitsInPlaces(units, count, all));
                                 });
    });
    return true;
  } catch (const std::exception& e) {
    // Unlike a failed save, a refused file is reported with a text built from the error and the
    // path.
    MsgBox(RefusedFileText(e, path, kHeatLoadFailed), vbOKOnly);
    return false;
  }
}

bool WriteHeatSystemPartFile(const std::string& path, Integer unitIndex) {
  try {
    // Fetched inside the try block, so an exception for a bad index is reported like a failed
    // write.
    PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(unitIndex);
    WriteSystemFile(path, [&](int fileNumber) {
      unit.FileIt(fileNumber, "Save", static_cast<Single>(kHeatSystemFileVersion), kHeatSystemFileVersion);
      // The beside-record functions work on a group of units; here the group has one member.
      PrimärEnergiUnits* const units[] = {&unit};
      PutBesideRecords(fileNumber, units);
    });
    return true;
  } catch (const std::exception&) {
    return HeatFailure(kHeatSaveFailed);
  }
}

bool ReadHeatSystemPartFile(const std::string& path, PrimärEnergiUnits& unit, std::string* refusal) {
  try {
    // The file is read into a local unit and moved to the caller's only after the whole read has
    // succeeded, so a refused file leaves `unit` untouched.
    PrimärEnergiUnits read;
    ReadSystemFile(path, [&](int fileNumber) {
      read.FileIt(fileNumber, "Read", static_cast<Single>(kHeatSystemFileVersion), kHeatSystemFileVersion);
      PrimärEnergiUnits* const units[] = {&read};
      GetBesideRecords(fileNumber, units);
    });
    unit = std::move(read);
    return true;
  } catch (const std::exception& e) {
    // No message box is shown here: the reason goes to the caller, who may pass null to do without
    // it.
    if (refusal) *refusal = RefusedFileText(e, path, {});
    return false;
  }
}

bool LoadHeatSystemFile() {
  FileDialogRequest request = HeatDialog("Hämta Uppvärmningssystem", kSystemFilter, "qnh");
  request.initialFolder = popt().Adress().Project().Dir;
  request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
  const std::string path = Chosen(request, true);
  if (path.empty()) return HeatFailure(kHeatLoadFailed);
  // The reader has already shown its message, so a second one is not needed. The recalculation
  // below runs only for a system that was read whole.
  if (!ReadHeatSystemFile(path)) return false;
  RecalculateAfterSystemLoad(kHeatChangedItem);
  return true;
}

bool SaveHeatSystemFile() {
  FileDialogRequest request = HeatDialog("Spara uppvärmningssystem", kSystemFilter, "qnh");
  request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
  const std::string path = Chosen(request, false);
  if (path.empty()) return HeatFailure(kHeatSaveFailed);
  // The writer reports its own failure; this function speaks up only when no path was chosen.
  return WriteHeatSystemFile(path);
}

bool SaveHeatSystemPartFile(Integer unitIndex) {
  FileDialogRequest request = HeatDialog("Spara uppvärmningssystems del", kPartFilter, "qhp");
  request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
  const std::string path = Chosen(request, false);
  if (path.empty()) return HeatFailure(kHeatSaveFailed);
  // The index is not checked before the dialog; it is first used when the unit is fetched for
  // writing.
  return WriteHeatSystemPartFile(path, unitIndex);
}

}  // namespace qn7
