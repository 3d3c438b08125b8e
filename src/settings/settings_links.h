#pragma once
// Work that the settings object hands to its sub-objects and to other parts of the program whose
// classes are declared elsewhere. Each link is filled by the part that owns the work (or replaced
// by a direct call once that part's header is included by the settings code); an empty link is
// skipped, and one that gives a value gives its neutral value (empty text, 0).
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class ProgramSettings;
class CopySizeClass;
class UvalBaseType;
class LagerMaterialTyp;
struct SettingsPartMakers;

// Values of a saved graph size, as the settings' defaults give them.
struct CopySizeValues {
  std::string Name;
  Single Fontsize = 12;
  std::string FontName = "Arial";
  bool FontBold = false;
  bool FontItalic = false;
  Single Height = 0;
  Single Width = 0;
  bool Legend = true;
};

// A folder and a file name of one entry of the directory table.
struct AdressEntryRef {
  std::string* Dir = nullptr;
  std::string* FileName = nullptr;
};

struct SettingsLinks {
  // Directory table: Parent = the settings, then reset with the base folder.
  std::function<void(ProgramSettings&, const std::string& folder)> AdressReset;
  std::function<void(ProgramSettings&, const std::string& direction)> AdressTransfer;
  // Entries "Language" and "Program".
  std::function<AdressEntryRef(ProgramSettings&, const std::string& entry)> AdressEntry;

  // Printer properties: Parent = the settings, then Initialize.
  std::function<void(ProgramSettings&)> PrintsInitialize;
  std::function<void(CopySizeClass&, const CopySizeValues&)> FillCopySize;

  // Schedule group: InitializeI; Initialize and then the names of schedules 1 and 2 emptied.
  std::function<void(ProgramSettings&)> ScheduleInitializeI;
  std::function<void(ProgramSettings&)> ScheduleInitializeStandard;

  // Base U-value data and layer lists.
  std::function<void(UvalBaseType&)> UvalBaseInitialize;
  std::function<void(LagerMaterialTyp&)> LayerListInitialize;
  std::function<void(LagerMaterialTyp&, Integer nr, Single thickness, bool exist, bool edited)> LayerListSet;

  // Defaults of the calculation's per-class tables for the current user day and of the
  // power-dimensioning record.
  std::function<void()> RunDefaults;

  // Printed-form header: the standard layout.
  std::function<void(ProgramSettings&)> ResetBlanket;
  // Settings file: read (result 0 no file, 1 read, 6 recreated) and write into a folder.
  std::function<Integer(ProgramSettings&, const std::string& file)> Load_ProgramImage_ADM;
  std::function<void(ProgramSettings&, const std::string& folder)> SaveIniFile;

  // The schedule group's block of the settings file ("ShemaGrupp:" and its schedules): direction
  // 1 writes, 2 reads; the status of the last line (1, or the user's 6/7 at the end of the file).
  // Empty: the settings file has no schedule block.
  std::function<Integer(ProgramSettings&, int fileNumber, Integer direction, std::string& description)>
      ScheduleFiling;

  // The open project counts as unchanged: its saved edit stamp takes its current edit stamp.
  std::function<void()> MarkProjectUnchanged;
  // A new settings object starts the run on user day 1 (the run's tables live in the model).
  std::function<void()> StartFirstUserDay;
};

SettingsLinks& settingsLinks();

// The links and makers whose work the settings' own parts do: printer properties, saved graph
// sizes, printed-form header, settings file. The tables start with them; tests that cleared the
// tables put them back with InstallSettingsFileLinks().
void AddSettingsFileLinks(SettingsLinks& links, SettingsPartMakers& makers);
void InstallSettingsFileLinks();

}  // namespace qn7
