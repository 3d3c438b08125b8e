/*
 * Exercises the table of folders and file names that the program looks things up in. It has slots
 * 0 to 22, and except for slot 3 each entry is a shared object reached both by slot number and by
 * a named member. The tests fill the table through reset, Change, the registry or a settings-file
 * block, and then read it back directly or through DirName and FileName. Those two look-ups depend
 * on the parent settings object for the program folder and the selected language, so the fixture
 * connects a parent before each test. Messages the code would show are collected in boxes, where
 * the tests count them and queue answers.
 */
#include "settings/adress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program.h"
#include "common/registry_helpers.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// A table with a settings object as its parent, in the scratch world of the settings tests.
class AdressTest : public test::SettingsTest {
 protected:
  // The base class goes first, because the scratch root it sets up is used for the program folder
  // below.
  void SetUp() override {
    SettingsTest::SetUp();
    settings_ = std::make_unique<ProgramSettings>();
    // The blanks around the name must not reach a file name: the FileName tests expect
    // "[Svenska]".
    settings_->Language().DefinedLanguage = " Svenska ";
    // DirName searches under this folder when a stored folder no longer exists.
    settings_->Wsx = (Root() / "program").string();
    table.Parent = settings_.get();
  }
  // Undone in the reverse order of SetUp: open files first, then the settings object, the shared
  // state and at last the scratch world. Once settings_ is reset, table.Parent points at nothing
  // alive, so the table must not be used for look-ups after that.
  void TearDown() override {
    CloseAll();
    settings_.reset();
    ResetAllState();
    SettingsTest::TearDown();
  }

  ProgramSettings& Settings() { return *settings_; }
  std::string Base() const { return (Root() / "base").string(); }
  std::string PathOf(const char* name) const { return (Root() / name).string(); }

  Adress table;

 private:
  std::unique_ptr<ProgramSettings> settings_;
};

// ---- Creation and defaults --------------------------------------------------------------------

TEST_F(AdressTest, NewTableHasCreationValuesInSharedSlots) {
  // A new entry takes the process's current folder as its Dir, so the folder is noted before the
  // table is made.
  const std::string cwd = fs::current_path().string();
  // This local table hides the fixture's and has no parent, which creation and plain access do not
  // need.
  Adress table;
  for (Integer slot = 0; slot < Adress::kSlots; ++slot) {
    // Slot 3 belongs to no kind: it starts empty and has no named member. Loops over the slots
    // elsewhere in these tests step over it for that reason.
    if (slot == 3) {
      EXPECT_EQ(table.AressReg(slot), nullptr);
      EXPECT_EQ(table.NamedRef(slot), nullptr);
      continue;
    }
    AdressSpecRef entry = table.AressReg(slot);
    ASSERT_NE(entry, nullptr) << slot;
    EXPECT_EQ(entry, table.NamedRef(slot)) << slot;
    EXPECT_EQ(entry->Dir, cwd) << slot;
    EXPECT_EQ(entry->FileName, "") << slot;
    EXPECT_EQ(entry->InfoFilename, "") << slot;
    EXPECT_EQ(entry->Update, 1) << slot;
  }
  // The property of a kind and its slot are one object.
  table.Project().FileName = "x.qn7";
  EXPECT_EQ(table.AressReg(Adress::kProject)->FileName, "x.qn7");
}

// Read-only data stays under the base folder (the program folder); what the program writes goes
// to the user's data folder.
TEST_F(AdressTest, ResetSetsTheDataDefaultsUnderTheBaseFolderAndTheUsersOwnInTheDataFolder) {
  struct Case {
    // A pointer to the accessor lets one loop reach a different member for each row.
    AdressSpec& (Adress::*entry)();
    const char* dir;  // under the base folder ("" is the base itself), or under the user's data folder
    const char* fileName;
    const char* info;  // nullptr: not set
    bool own = false;  // in the user's data folder
  };
  const Case cases[] = {
      {&Adress::Program, "", "QN7_2017.EXE", nullptr},
      {&Adress::Ini, "", "QN7.INI", nullptr},
      {&Adress::Language, "/Language", "ENGLISH.COD", nullptr},
      {&Adress::Reports, "/Reports", "MyReport.QN7Report", nullptr, true},
      {&Adress::Project, "/Project", "PROJECT.QN7", nullptr, true},
      {&Adress::Climate, "/Climate", "37416 Stockholm.clm", "ClimateFiles.qni"},
      {&Adress::ClimateKLM, "/Climate/klm", "-", nullptr},
      {&Adress::Window, "/Window_Descript", "Window [Selected language].QNI", nullptr},
      {&Adress::People, "/People_Descript", "People [Selected language].QNI", nullptr},
      {&Adress::Authority, "/Authority_Descript", "Authority [Selected language].QNI", nullptr},
      {&Adress::Material, "/Material_Descript", "Material [Selected language].QNI", nullptr},
      {&Adress::Ashrae, "/Climate/InfoFiles", "Ashrae_SW.QNI", nullptr},
      {&Adress::Energy, "/Climate/InfoFiles", "Energy_SW.QNI", nullptr},
      {&Adress::AverageYear, "/Climate/InfoFiles", "AverageYear_SW.QNI", nullptr},
      {&Adress::TypeBuild, "/TypicalBuildings", "-", nullptr, true},
      {&Adress::HeatPlant, "/HeatPlants", "Data [Selected language].QN7HPData", "ClimateFiles.qni"},
      {&Adress::ClimateControl, "/HVAC_System", "System.qns", "ClimateControl fil"},
  };
  // The scratch world's application-data folder, with the program's own folder in it.
  const std::string own = (Root() / "data" / "QN7").string();
  // Kept from before reset, which must leave Schedule as it was created.
  const std::string created = table.Schedule().Dir;
  EXPECT_TRUE(table.reset(Base()));
  for (const Case& c : cases) {
    AdressSpec& e = (table.*c.entry)();
    // Project, marked as the user's own, is expected at data/QN7/Project under the scratch root,
    // while Climate is expected at base/Climate. An empty dir adds nothing, so Program and Ini lie
    // in the base folder itself.
    EXPECT_EQ(e.Dir, (c.own ? own : Base()) + c.dir) << c.fileName;
    EXPECT_EQ(e.FileName, c.fileName);
    EXPECT_EQ(e.InfoFilename, c.info ? c.info : "") << c.fileName;
  }
  struct Start {
    AdressSpecRef entry;
    const char* fileName;
    const char* info;
  };
  // These three accessors give a shared reference instead of the entry, so they do not fit the
  // accessor type of the table above.
  for (const Start& s : {Start{table.TypeStart1(), "Kontor.QN7", "Kontorstyp"},
                         Start{table.TypeStart2(), "Hyresfast.QN7", "Hyresfastihetstyp"},
                         Start{table.TypeStart3(), "Skola.QN7", "Skoltyp"}}) {
    EXPECT_EQ(s.entry->Dir, Base());
    EXPECT_EQ(s.entry->FileName, s.fileName);
    EXPECT_EQ(s.entry->InfoFilename, s.info);
  }
  // Schedule and Primenergy keep their creation values.
  EXPECT_EQ(table.Schedule().Dir, created);
  EXPECT_EQ(table.Primenergy().FileName, "");
  // A base folder given with a closing separator gets no second one.
  table.reset(Base() + "/");
  EXPECT_EQ(table.Language().Dir, Base() + "/Language");
  // Nothing is made by the defaults: the user's folders come with their first use.
  EXPECT_FALSE(fs::exists(own));
}

// ---- Entries, slots and references ------------------------------------------------------------

TEST_F(AdressTest, SlotAndNamedMemberPartWhenWrittenAlone) {
  // Holding the old reference shows afterwards that the slot still has the very same object, not
  // just equal values.
  AdressSpecRef original = table.AressReg(Adress::kClimate);
  auto other = std::make_shared<AdressSpec>();
  // This setter writes the named member alone. From here on, code that reads by slot and code that
  // reads by name see different entries; Change is the call that keeps the two together.
  table.SetClimate(other);
  EXPECT_EQ(&table.Climate(), other.get());
  EXPECT_EQ(table.AressReg(Adress::kClimate), original);

  // An empty reference is stored; the next read makes a fresh entry in the member only.
  table.SetProject(nullptr);
  AdressSpec& fresh = table.Project();
  EXPECT_NE(&fresh, table.AressReg(Adress::kProject).get());
  EXPECT_EQ(fresh.Update, 1);
}

TEST_F(AdressTest, ACopyPutBackWithChangeTakesTheSlotAndTheNamedMember) {
  table.reset(Base());
  table.HeatPlant().Update = 0;
  table.HeatPlant().InfoFilename = "Värmeverk";
  // The settings dialog edits whole copies of the entries and hands them back through Change.
  auto copy = std::make_shared<AdressSpec>(table.HeatPlant());
  // The copy is a separate object, so edits to it stay out of the table until Change is called.
  EXPECT_NE(copy.get(), &table.HeatPlant());
  EXPECT_EQ(copy->FileName, "Data [Selected language].QN7HPData");
  EXPECT_EQ(copy->Dir, Base() + "/HeatPlants");
  EXPECT_EQ(copy->Update, 0);
  copy->Dir = "/elsewhere";
  // Change stores the given reference itself in both places and makes no further copy. A later
  // edit through "copy" would therefore show in the table at once.
  table.Change(Adress::kHeatPlant, copy);
  EXPECT_EQ(&table.HeatPlant(), copy.get());
  EXPECT_EQ(table.AressReg(Adress::kHeatPlant), copy);
  EXPECT_EQ(table.HeatPlant().Dir, "/elsewhere");
  EXPECT_EQ(table.HeatPlant().InfoFilename, "Värmeverk");

  // Slot 3 has no named member and changes alone.
  auto third = std::make_shared<AdressSpec>();
  table.Change(3, third);
  EXPECT_EQ(table.AressReg(3), third);
  EXPECT_EQ(table.NamedRef(3), nullptr);
}

TEST_F(AdressTest, IndexOutsideTheSlotsIsError9AndChangesNothing) {
  auto entry = std::make_shared<AdressSpec>();
  // The nearest indexes on either side of the valid range 0 to 22.
  for (Integer bad : {Integer(-1), Integer(23)}) {
    try {
      table.Change(bad, entry);
      ADD_FAILURE() << bad;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
    EXPECT_THROW(table.AressReg(bad), RuntimeError);
  }
  // The index must be checked before anything is written, so the refused entry may not turn up in
  // any slot.
  for (Integer slot = 0; slot < Adress::kSlots; ++slot) EXPECT_NE(table.AressReg(slot), entry);
}

TEST_F(AdressTest, SetDirTakesTheFolderOfAFullName) {
  struct Case {
    const char* path;
    const char* dir;
  };
  // The folder is what stands before the last separator of either kind, so "C:\\A\\b.qn7" gives
  // "C:\\A". Without a folder part the old Dir is kept, not cleared, and a separator at the first
  // position counts as no folder part.
  const Case cases[] = {
      {"C:\\A\\b.qn7", "C:\\A"},  // a Windows name
      {"/home/u/p/b.qn7", "/home/u/p"},
      {"b.qn7", "unchanged"},
      {"\\b.qn7", "unchanged"},  // a separator only at the first position
      {"/b.qn7", "unchanged"},
  };
  for (const Case& c : cases) {
    AdressSpec e;
    e.Dir = "unchanged";
    e.SetDir(c.path);
    EXPECT_EQ(e.Dir, c.dir) << c.path;
  }
}

// ---- DirName ------------------------------------------------------------------------------------

TEST_F(AdressTest, DirNameOfAnExistingFolderDropsTheClosingSeparator) {
  const fs::path climate = Root() / "X" / "Climate";
  fs::create_directories(climate);
  table.Climate().Dir = climate.string() + "/";
  EXPECT_EQ(table.DirName("Climate"), climate.string());
  EXPECT_EQ(table.Climate().Dir, climate.string() + "/");  // the field is not changed
  table.Climate().Dir = climate.string() + "\\";
  EXPECT_EQ(table.DirName("Climate"), climate.string());
  // A Dir of "*" gives an empty name quietly; the check of the prompts below covers this case too.
  table.Climate().Dir = "*";
  EXPECT_EQ(table.DirName("Climate"), "");
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(AdressTest, DirNameFindsAMovedFolderUnderTheProgramFolder) {
  const std::string wsx = Settings().Wsx;
  struct Case {
    const char* dir;
    std::string expected;
  };
  // The end of a folder that is gone is put under the program folder: "/gone/Old/Climate" becomes
  // Climate under Wsx. For InfoFiles the parent Climate goes along, since that is where it lies in
  // the default layout. A text without a separator has no end part to move and gives an empty
  // name.
  const Case cases[] = {
      {"/gone/Old/Climate", wsx + "/Climate"},
      {"/gone/Old/Climate/InfoFiles", wsx + "/Climate/InfoFiles"},
      {"/gone/Old/Climate/InfoFiles/", wsx + "/Climate/InfoFiles"},
      {"D:/Old/Climate", wsx + "/Climate"},
      {"NoSeparator", ""},
      {"x", ""},
  };
  for (const Case& c : cases) {
    table.Ashrae().Dir = c.dir;
    EXPECT_EQ(table.DirName("Ashrae"), c.expected) << c.dir;
  }
}

TEST_F(AdressTest, DirNameKindTextsAreExact) {
  table.reset(Base());
  table.HeatPlant().Dir = "/gone/HeatPlants";
  // Set to a different folder from the heat plants', so the result below can come from the
  // HeatPlant entry alone.
  table.Primenergy().Dir = "/gone/Other";
  // PrimEnergy has no folder of its own: it shares the heat plants'.
  EXPECT_EQ(table.DirName("PrimEnergy"), Settings().Wsx + "/HeatPlants");
  // Kind texts are compared with their case, so "climate" is unknown. Schedule has an entry in the
  // table but no folder look-up, and ProgramIni is a kind that FileName knows and DirName does
  // not.
  for (const char* bad : {"climate", "Schedule", "ProgramIni"}) {
    // Cleared on each round, so that exactly one message can be asked for per bad name.
    boxes.Clear();
    EXPECT_EQ(table.DirName(bad), "");
    ASSERT_EQ(boxes.Prompts().size(), 1u);
    EXPECT_EQ(boxes.Prompts()[0], std::string("Not defined name in Class:Adress,Function:DirName,Name:") + bad);
  }
}

// ---- FileName -----------------------------------------------------------------------------------

TEST_F(AdressTest, FileNamePutsTheSelectedLanguageIntoLibraryNames) {
  table.reset(Base());
  struct Case {
    const char* kind;
    const char* expected;
  };
  // The text in brackets is replaced by the language, so "Material [Selected language].QNI" gives
  // "Material [Svenska].QNI". A name without brackets gets the language before its extension:
  // Kontor.QN7 becomes "Kontor [Svenska].QN7". The kinds from Project down return the stored name
  // unchanged.
  const Case cases[] = {
      {"Material", "Material [Svenska].QNI"},
      {"Window", "Window [Svenska].QNI"},
      {"People", "People [Svenska].QNI"},
      {"Authority", "Authority [Svenska].QNI"},
      {"HeatPlant", "Data [Svenska].QN7HPData"},
      {"TypeStart1", "Kontor [Svenska].QN7"},
      {"TypeStart2", "Hyresfast [Svenska].QN7"},
      {"PrimEnergy", " [Svenska].QN7"},  // its empty creation name
      {"Project", "PROJECT.QN7"},
      {"ProgramIni", "QN7.INI"},
      {"Program", "QN7_2017.EXE"},
      {"Climate", "37416 Stockholm.clm"},
      {"AverageYear", "AverageYear_SW.QNI"},
  };
  for (const Case& c : cases) EXPECT_EQ(table.FileName(c.kind), c.expected) << c.kind;
  // No point: the language is added; an old extension after "[" is dropped.
  table.Material().FileName = "Material";
  EXPECT_EQ(table.FileName("Material"), "Material [Svenska].QNI");
  table.Material().FileName = "Material [English].old";
  EXPECT_EQ(table.FileName("Material"), "Material [Svenska].QNI");
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(AdressTest, FileNameOfAnUnknownKindShowsItsMessage) {
  // TypeStart3 and Ini are entries of the table, yet not names this look-up accepts; the ini file
  // is asked for as "ProgramIni". "material" fails on its small letter.
  for (const char* bad : {"TypeStart3", "Ini", "material"}) {
    boxes.Clear();
    EXPECT_EQ(table.FileName(bad), "");
    ASSERT_EQ(boxes.Prompts().size(), 1u);
    EXPECT_EQ(boxes.Prompts()[0], std::string("Not defined name in Class:Adress,Function:FileName,Name:") + bad);
  }
}

TEST_F(AdressTest, LanguageFormNeedsAParent) {
  Adress orphan;
  orphan.reset(Base());
  // The project's name takes no language, so it works without a parent. Material needs the
  // selected language and fails with error 91, the number for an object that is not set.
  EXPECT_EQ(orphan.FileName("Project"), "PROJECT.QN7");
  try {
    orphan.FileName("Material");
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 91);
  }
}

// ---- Registry -----------------------------------------------------------------------------------

TEST_F(AdressTest, RegistryKeepsFourValuesPerKindWithCrossedNames) {
  table.reset(Base());
  // Differs from the creation value 1, so that a stored 0 can be told from an untouched entry.
  table.HeatPlant().Update = 0;
  table.Transfer_One_FromTo_Reg("Save");

  // The names are crossed: FileName is stored under "_InfoFilename", and InfoFilename under
  // "_Filename". The heat plant shows both halves, with its data file under the first and
  // ClimateFiles.qni under the second. Saving and reading must cross them alike, or the two fields
  // would change places on the way back and values already stored would be read wrongly.
  EXPECT_EQ(RegText("Project_InfoFilename"), "PROJECT.QN7");
  EXPECT_EQ(RegText("HeatPlant_InfoFilename"), "Data [Selected language].QN7HPData");
  EXPECT_EQ(RegText("HeatPlant_Filename"), "ClimateFiles.qni");
  EXPECT_EQ(RegText("HeatPlant_Dir"), Base() + "/HeatPlants");
  // The fallback 99 makes a missing value fail here, where a fallback of 0 would hide it.
  EXPECT_EQ(Registry().GetDword(HKEY_CURRENT_USER, kProgramRegKey, "HeatPlant_Update", 99), 0u);
  EXPECT_EQ(RegNumber("Project_Update"), 1);
  EXPECT_EQ(RegText("TypeStart3_InfoFilename"), "Skola.QN7");
  EXPECT_EQ(RegText("PrimEnergy_Dir"), table.Primenergy().Dir);
  EXPECT_EQ(RegText("Ini_Dir"), Base());
  // 22 entries of 4 values.
  int ours = 0;
  for (const std::string& name : Registry().ValueNames(HKEY_CURRENT_USER, kProgramRegKey)) {
    for (const char* suffix : {"_InfoFilename", "_Filename", "_Dir", "_Update"}) {
      const std::string s = suffix;
      // The length is compared first, so the subtraction cannot go below zero. A name ending in
      // "_InfoFilename" does not also end in "_Filename", so no value is counted twice.
      if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) ++ours;
    }
  }
  EXPECT_EQ(ours, 88);

  // A table without a parent is enough here, as the transfer itself needs no language or program
  // folder.
  Adress back;
  back.Transfer_One_FromTo_Reg("Read");
  for (Integer slot = 0; slot < Adress::kSlots; ++slot) {
    if (slot == 3) continue;
    const AdressSpec& a = *table.NamedRef(slot);
    const AdressSpec& b = *back.NamedRef(slot);
    EXPECT_EQ(b.Dir, a.Dir) << slot;
    EXPECT_EQ(b.FileName, a.FileName) << slot;
    EXPECT_EQ(b.InfoFilename, a.InfoFilename) << slot;
    EXPECT_EQ(b.Update, a.Update) << slot;
  }
}

TEST_F(AdressTest, RegistryReadConvertsWindowsFoldersAndClearsMissingValues) {
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Climate_Dir", "D:\\Old\\Climate");
  // Because of the crossed names, this value is expected in FileName further down.
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Climate_InfoFilename", "5560.clm");
  table.Project().FileName = "mine.qn7";
  table.Project().Update = 0;
  table.Transfer_One_FromTo_Reg("Read");
  // The separators are turned but the drive letter stays, so the folder does not exist here.
  // DirName then finds Climate under the program folder, as the last check shows.
  EXPECT_EQ(table.Climate().Dir, "D:/Old/Climate");
  EXPECT_EQ(table.Climate().FileName, "5560.clm");
  // Nothing stored for the project: empty text and 0 replace the fields.
  EXPECT_EQ(table.Project().FileName, "");
  EXPECT_EQ(table.Project().Update, 0);
  EXPECT_EQ(table.DirName("Climate"), Settings().Wsx + "/Climate");
}

// ---- Settings-file block ------------------------------------------------------------------------

TEST_F(AdressTest, SettingsFileBlockRoundTripsEveryFiledEntry) {
  table.reset(Base());
  int n = 0;
  for (Integer slot = 0; slot < Adress::kSlots; ++slot) {
    if (slot == 3) continue;
    AdressSpec& e = *table.NamedRef(slot);
    // Each entry gets texts with its own slot number, so a record that came back into the wrong
    // entry would show. Update runs through 1, 2, 0 and so also covers a value beyond the usual 0
    // and 1.
    e.Dir = Base() + "/dir" + std::to_string(slot);
    e.FileName = "file" + std::to_string(slot) + ".x";
    e.InfoFilename = "info " + std::to_string(slot);
    e.Update = static_cast<Integer>(++n % 3);
  }
  const std::string path = PathOf("block.ini");
  int fn = FreeFile();
  Open(path, OpenMode::Output, fn);
  std::string description = "LAdress";
  // The second argument chooses the direction, 1 to write and 2 to read, and the result is 1 when
  // the block went through.
  EXPECT_EQ(table.filing(fn, 1, description), 1);
  Close(fn);

  const std::string text = test::ReadFile(path);
  // rfind with position 0 can match at the very start alone, so this is a test of how the file
  // begins.
  EXPECT_EQ(text.rfind("AdressClass:\tLAdress\r\nProgramAdressSpec\tAdressSpecClass:\r\nDir\t", 0), 0u);
  EXPECT_NE(text.find("TySt1_AdrSpec \tAdressSpecClass:\r\n"), std::string::npos);
  EXPECT_NE(text.find("PrimEnergAdressSpec\tAdressSpecClass:\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Skola"), std::string::npos);  // TypeStart3 is not filed
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  // One heading line, then 21 records of five lines: the record's name, Dir, FileName,
  // InfoFileName and Update. That makes 106 lines.
  EXPECT_EQ(lines, 1u + 21u * 5u);

  Adress back;
  fn = FreeFile();
  Open(path, OpenMode::Input, fn);
  std::string readDescription;
  EXPECT_EQ(back.filing(fn, 2, readDescription), 1);
  Close(fn);
  EXPECT_EQ(readDescription, "LAdress");
  for (Integer slot = 0; slot < Adress::kSlots; ++slot) {
    // TypeStart3 is not part of the block, so its entry in the second table still has its creation
    // values and cannot be compared.
    if (slot == 3 || slot == Adress::kTypeStart3) continue;
    const AdressSpec& a = *table.NamedRef(slot);
    const AdressSpec& b = *back.NamedRef(slot);
    EXPECT_EQ(b.Dir, a.Dir) << slot;
    EXPECT_EQ(b.FileName, a.FileName) << slot;
    EXPECT_EQ(b.InfoFilename, a.InfoFilename) << slot;
    EXPECT_EQ(b.Update, a.Update) << slot;
  }
  // The AverageYear record, named like Ashrae's, still comes back into AverageYear.
  EXPECT_EQ(back.AverageYear().FileName, "file22.x");
  EXPECT_EQ(back.Ashrae().FileName, "file12.x");
  EXPECT_EQ(back.TypeStart3()->FileName, "");
}

TEST_F(AdressTest, HandMadeBlockFromTheWindowsProgramIsReadPositionally) {
  // Names that do not match are accepted: only the order counts. Folders come with "\".
  std::string block = "AdressClass:\tFromWindows\r\n";
  // The record number is built into each value, so the checks below can tell which record went to
  // which entry. Update is 1 for even records and 0 for odd ones.
  for (int r = 0; r < Adress::kFiledRecords; ++r) {
    block += "Whatever\tAdressSpecClass:\r\n";
    block += "Dir\tC:\\QN7 2017\\R" + std::to_string(r) + "\r\n";
    block += "FileName\tF" + std::to_string(r) + ".QNI\r\n";
    block += "InfoFileName\tI" + std::to_string(r) + "\r\n";
    block += "Update\t" + std::string(r % 2 ? "0" : "1") + "\r\n";
  }
  test::WriteFileMakingFolders(PathOf("windows.ini"), block);
  const int fn = FreeFile();
  Open(PathOf("windows.ini"), OpenMode::Input, fn);
  std::string description;
  EXPECT_EQ(table.filing(fn, 2, description), 1);
  Close(fn);
  EXPECT_EQ(description, "FromWindows");
  // The folder is converted to "/" on reading, with its drive letter and blank kept.
  EXPECT_EQ(table.Program().Dir, "C:/QN7 2017/R0");
  EXPECT_EQ(table.Reports().FileName, "F3.QNI");  // the record order, not the slot order
  EXPECT_EQ(table.Primenergy().InfoFilename, "I16");
  // Record 20 is the last of the 21, which gives AverageYear an Update of 1.
  EXPECT_EQ(table.AverageYear().Dir, "C:/QN7 2017/R20");
  EXPECT_EQ(table.AverageYear().Update, 1);
  EXPECT_EQ(table.ClimateControl().Update, 0);
}

TEST_F(AdressTest, BlockThatEndsEarlyStopsWithTheUsersAnswer) {
  table.reset(Base());
  // The block breaks off inside the first record, after its Dir line.
  std::string block = "AdressClass:\tLAdress\r\nProgramAdressSpec\tAdressSpecClass:\r\nDir\t/short\r\n";
  test::WriteFileMakingFolders(PathOf("short.ini"), block);
  const int fn = FreeFile();
  Open(PathOf("short.ini"), OpenMode::Input, fn);
  // The answer must be waiting before filing is called, because the question comes up in the
  // middle of the reading.
  boxes.QueueAnswer(vbNo);
  std::string description;
  // On a failed read the result is the button the user chose, not 1, so a caller has to compare
  // with 1 to know that the block was read.
  EXPECT_EQ(table.filing(fn, 2, description), vbNo);
  Close(fn);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);  // asked once, then nothing more is read
  // What was read before the end stays in the table: Dir comes from the file, while FileName and
  // the later entries keep their defaults. Nothing is rolled back, so a failed read can leave a
  // mixture of both.
  EXPECT_EQ(table.Program().Dir, "/short");
  EXPECT_EQ(table.Program().FileName, "QN7_2017.EXE");
  EXPECT_EQ(table.Project().Dir, (Root() / "data" / "QN7" / "Project").string());
}

// ---- The settings object ------------------------------------------------------------------------

TEST_F(AdressTest, SettingsObjectMakesAndResetsItsTable) {
  // The links are installed before the settings object is made, which is then expected to have a
  // table of its own.
  InstallAdressLinks();
  ProgramSettings ps;
  ASSERT_TRUE(ps.HasAdress());
  // The table points back at the settings object that holds it, which is what its language and
  // folder look-ups need.
  EXPECT_EQ(ps.Adress().Parent, &ps);
  EXPECT_EQ(ps.Adress().Program().Dir, ps.SROOTDIR);
  EXPECT_EQ(ps.Adress().Language().Dir, ps.SROOTDIR + "/Language");
  const std::string own = (Root() / "data" / "QN7").string();
  EXPECT_EQ(ps.Adress().Project().Dir, own + "/Project");
  EXPECT_EQ(ps.Adress().Reports().Dir, own + "/Reports");
  EXPECT_EQ(ps.Adress().TypeBuild().Dir, own + "/TypicalBuildings");
  // A new base folder moves the read-only data, such as Climate, but leaves the user's own folders
  // in the data folder.
  ps.NewSets(Base());
  EXPECT_EQ(ps.Adress().Climate().Dir, Base() + "/Climate");
  EXPECT_EQ(ps.Adress().Project().Dir, own + "/Project");
  // Saving the settings object also saves its table, without a separate call.
  ps.Transfer_FromTo_Reg("Save");
  EXPECT_EQ(RegText("Project_Dir"), own + "/Project");
}

// The dialogs start in the project folder; only the user's default one is made when missing.
TEST_F(AdressTest, TheProjectDialogFolderIsMadeOnlyForTheUsersDefault) {
  table.reset(Base());
  const fs::path own = Root() / "data" / "QN7" / "Project";
  // The reset above must not have made the folder, or the next check could not show that asking
  // for it does.
  ASSERT_FALSE(fs::exists(own));
  EXPECT_EQ(ProjectDialogFolder(table), own);
  EXPECT_TRUE(fs::is_directory(own));

  // A folder chosen by the user is returned as it stands even when it is missing, and the caller
  // must cope with that; making it could leave folders in unexpected places.
  table.Project().Dir = PathOf("saknas");
  EXPECT_EQ(ProjectDialogFolder(table), Root() / "saknas");
  EXPECT_FALSE(fs::exists(Root() / "saknas"));
}

}  // namespace
}  // namespace qn7
