#pragma once
// The directory table: where each kind of file lives and what it is called by default. One
// `Adress` is owned by the settings object (ProgramSettings::Adress(), field LAdress); each kind
// has one `AdressSpec` entry with a folder, a file name, an info-file name and an update flag.
//
// Entries are shared: a kind's slot (AressReg) and its named member refer to the same entry
// until one of the two is written on its own, so entries are held by shared pointers. A kind
// property read (Project(), Climate(), ...) makes a fresh entry when its named member is empty.
//
// Folders are kept with "/" between names. A folder read from an older settings file or the
// registry with "\" between names is converted once when it is read.
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "settings/settings_part.h"

namespace qn7 {

class ProgramSettings;
struct SettingsLinks;
struct SettingsPartMakers;

class AdressSpec {
 public:
  // Dir is the process's current folder at the moment of creation; Update is 1.
  AdressSpec();

  // ---- Public fields, in this order --------------------------------------------------------
  std::string FileName;      // default file name of the kind (a bare name)
  std::string InfoFilename;  // accompanying info file or short label; kept and stored only
  std::string Dir;           // folder of the kind, normally without a trailing separator
  Integer Update = 1;        // 1: the folder follows the file the user last picked

  // The entry's five named-value lines (record name, Dir, FileName, InfoFileName, Update).
  // Direction 1 writes, 2 reads; the status of the last line filed.
  Integer filing(int FileNr, Integer Direction, std::string& Description);
  // "Save" or "Read" the four registry values whose names begin with the prefix Description.
  void FromTo_Reg(const std::string& Direction, const std::string& Description);
  // Dir := the folder of a full file name (the text before its last separator, which must stand
  // at the second character or later; otherwise Dir is unchanged).
  void SetDir(const std::string& LongFileName);
};

using AdressSpecRef = std::shared_ptr<AdressSpec>;

class Adress {
 public:
  static constexpr int kSlots = 23;  // AressReg 0..22; slot 3 stays empty
  static constexpr int kFiledRecords = 21;

  // Every entry created with its creation values, each put into its slot and named member.
  Adress();
  ~Adress();
  Adress(const Adress&) = delete;
  Adress& operator=(const Adress&) = delete;

  // ---- Public members, in this order -------------------------------------------------------
  // The named entry, or nullptr (nothing is made).
  AdressSpecRef TypeStart1() const { return named_[kTypeStart1]; }
  AdressSpecRef TypeStart2() const { return named_[kTypeStart2]; }
  AdressSpecRef TypeStart3() const { return named_[kTypeStart3]; }

  // The entry in slot Index (nullptr for slot 3). Error 9 outside 0..22.
  AdressSpecRef AressReg(Integer Index) const;

  // The owning settings object: the language name and text 3700 are read through it.
  ProgramSettings* Parent = nullptr;

  // Accepts an object and keeps nothing.
  void SetSource(const void* /*Vdata*/) {}

  // Kind properties. Read gives the kind's entry, making a fresh one (kept in the named member,
  // not in the slot) when the member is empty; write stores the reference in the named member,
  // an empty one included, and leaves the slot alone.
  AdressSpec& Program() { return Named(kProgram); }
  AdressSpec& Ini() { return Named(kIni); }
  AdressSpec& Language() { return Named(kLanguage); }
  AdressSpec& Reports() { return Named(kReports); }
  AdressSpec& Climate() { return Named(kClimate); }
  AdressSpec& ClimateControl() { return Named(kClimateControl); }
  AdressSpec& Primenergy() { return Named(kPrimenergy); }
  AdressSpec& ClimateKLM() { return Named(kClimateKLM); }
  AdressSpec& Schedule() { return Named(kSchedule); }
  AdressSpec& Project() { return Named(kProject); }
  AdressSpec& Material() { return Named(kMaterial); }
  AdressSpec& Window() { return Named(kWindow); }
  AdressSpec& People() { return Named(kPeople); }
  AdressSpec& Authority() { return Named(kAuthority); }
  AdressSpec& Ashrae() { return Named(kAshrae); }
  AdressSpec& AverageYear() { return Named(kAverageYear); }
  AdressSpec& Energy() { return Named(kEnergy); }
  AdressSpec& TypeBuild() { return Named(kTypeBuild); }
  AdressSpec& HeatPlant() { return Named(kHeatPlant); }
  void SetProgram(AdressSpecRef Vdata) { named_[kProgram] = std::move(Vdata); }
  void SetIni(AdressSpecRef Vdata) { named_[kIni] = std::move(Vdata); }
  void SetLanguage(AdressSpecRef Vdata) { named_[kLanguage] = std::move(Vdata); }
  void SetReports(AdressSpecRef Vdata) { named_[kReports] = std::move(Vdata); }
  void SetClimate(AdressSpecRef Vdata) { named_[kClimate] = std::move(Vdata); }
  void SetClimateControl(AdressSpecRef Vdata) { named_[kClimateControl] = std::move(Vdata); }
  void SetPrimenergy(AdressSpecRef Vdata) { named_[kPrimenergy] = std::move(Vdata); }
  void SetClimateKLM(AdressSpecRef Vdata) { named_[kClimateKLM] = std::move(Vdata); }
  void SetSchedule(AdressSpecRef Vdata) { named_[kSchedule] = std::move(Vdata); }
  void SetProject(AdressSpecRef Vdata) { named_[kProject] = std::move(Vdata); }
  void SetMaterial(AdressSpecRef Vdata) { named_[kMaterial] = std::move(Vdata); }
  void SetWindow(AdressSpecRef Vdata) { named_[kWindow] = std::move(Vdata); }
  void SetPeople(AdressSpecRef Vdata) { named_[kPeople] = std::move(Vdata); }
  void SetAuthority(AdressSpecRef Vdata) { named_[kAuthority] = std::move(Vdata); }
  void SetAshrae(AdressSpecRef Vdata) { named_[kAshrae] = std::move(Vdata); }
  void SetAverageYear(AdressSpecRef Vdata) { named_[kAverageYear] = std::move(Vdata); }
  void SetEnergy(AdressSpecRef Vdata) { named_[kEnergy] = std::move(Vdata); }
  void SetTypeBuild(AdressSpecRef Vdata) { named_[kTypeBuild] = std::move(Vdata); }
  void SetHeatPlant(AdressSpecRef Vdata) { named_[kHeatPlant] = std::move(Vdata); }
  // The shared reference of a kind's named member (nullptr when empty), for code that keeps it.
  AdressSpecRef NamedRef(Integer Index) const;

  // Slot Index and its named member both refer to NewAdress afterwards (slot 3 changes alone).
  // Error 9 outside 0..22, before anything changes.
  void Change(Integer Index, AdressSpecRef NewAdress);
  // The default folders and names: the shipped data's under the base folder Curdir_, the
  // project, report and catalogue folders the user's own (UserProjectFolder, ...); true.
  bool reset(const std::string& Curdir_);
  // Always empty.
  std::string Full_Climate_name(const std::string& /*FileName*/) const { return {}; }
  // The folder of a kind, resolved against the program folder when it has gone missing.
  // A kind text the table does not know shows a message and gives "".
  std::string DirName(const std::string& Name);
  // A folder as DirName finds it: itself while it exists, else its last part under the program
  // folder.
  std::string FolderFound(std::string folder) const;
  // The default file name of a kind; the language libraries get the selected language's name.
  // A kind text the table does not know shows a message and gives "".
  std::string FileName(const std::string& Name);
  // The table's block of the settings file: "AdressClass:" and the 21 entries. Direction 1
  // writes, 2 reads (positionally; the description read is stored into Description).
  Integer filing(int FileNr, Integer Direction, std::string& Description);
  // "Save" or "Read" all 22 entries in the program's registry key.
  void Transfer_One_FromTo_Reg(const std::string& Direction);

  // Slot numbers of the kinds.
  enum Slot : int {
    kProgram = 0,
    kIni = 1,
    kLanguage = 2,
    kClimate = 4,
    kClimateKLM = 5,
    kSchedule = 6,
    kProject = 7,
    kMaterial = 8,
    kWindow = 9,
    kPeople = 10,
    kAuthority = 11,
    kAshrae = 12,
    kEnergy = 13,
    kTypeBuild = 14,
    kReports = 15,
    kHeatPlant = 16,
    kPrimenergy = 17,
    kTypeStart1 = 18,
    kTypeStart2 = 19,
    kClimateControl = 20,
    kTypeStart3 = 21,
    kAverageYear = 22,
  };

 private:
  AdressSpec& Named(int slot);
  // The selected user-interface language's name, trimmed (error 91 without Parent).
  std::string SelectedLanguage() const;

  std::array<AdressSpecRef, kSlots> slots_;
  std::array<AdressSpecRef, kSlots> named_;  // by slot number; [3] stays empty
};

// A folder text as stored by the Windows program ("C:\A\B") with "/" between names; texts that
// already hold a "/" are taken as they are.
std::string StoredFolderToNative(const std::string& folder);

// The default folders of what the program writes, in the user's data folder: "Project",
// "Reports" and the user's own standard-building catalogue "TypicalBuildings".
std::string UserProjectFolder();
std::string UserReportsFolder();
std::string UserCatalogueFolder();
// The catalogue shipped below the program folder, which the program only reads; "" while the
// program folder is not known.
std::string ShippedCatalogueFolder(const std::string& programFolder);
// The folder the project dialogs start in: the project entry's folder, made when it is the
// user's default project folder and still missing.
std::filesystem::path ProjectDialogFolder(Adress& table);

// Makes the settings object's directory table and connects it to the settings: the maker of
// settingsPartMakers() and the links AdressReset (Parent, then reset), AdressTransfer and
// AdressEntry (the "Language" and "Program" entries) of settingsLinks().
PartPtr<Adress> MakeAdress();
// Connects the table to the settings object (done by default; tests that replace the links
// call this to put the real connection back).
void AddAdressLinks(SettingsLinks& links, SettingsPartMakers& makers);
void InstallAdressLinks();

}  // namespace qn7
