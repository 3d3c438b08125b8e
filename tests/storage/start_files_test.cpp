// The type buildings the start window offers (data/Kontor.QN7, Hyresfast.QN7, Skola.QN7) are new
// projects of the office, dwelling and school types as the started program (its heat-plant
// catalogue read) makes them and our writer writes them. After a change of
// the defaults or of the format, write them again:
//   QN7_WRITE_START_FILES=1 build/qn7_core_tests --gtest_filter='StartFiles.TheShipped*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/app_state.h"
#include "runtime/date.h"
#include "runtime/file_io.h"
#include "model/economy/total_analys_atgard_class.h"
#include "model/economy/total_analys_class.h"
#include "model/loads/shema_grupp.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "regulation/swedish_rules.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "storage/new_project.h"
#include "storage/project_file_reader.h"
#include "storage/project_file_writer.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

struct StartFile {
  Integer templateType;
  const char* name;
  Integer systemval;  // office 3, dwelling 4, school 1
  Single setTemp;
};
const StartFile kStartFiles[] = {{1, "Kontor.QN7", 3, 23}, {2, "Hyresfast.QN7", 4, 21}, {3, "Skola.QN7", 1, 21}};

class StartFiles : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartProgram();
  }
  // The program as it starts in Swedish, with the shipped climates and language.
  void StartProgram() {
    ResetAllState();
    popt().SDECIMAL = ",";
    popt().SetGS(MakePart<ShemaGrupp>());
    popt().Adress().reset(QN7_BUILD_DATA_DIR);
    // The climate-link list is read once a process; a test that ran first without the shipped
    // climates would leave it empty, and the passive-house record would lose the site's locality.
    SwedishRoules().LoadLinkFile();
    Language& language = popt().Language();
    language.Detached.LanguageDir = (fs::path(QN7_DATA_DIR) / "Language").string();
    std::string file = "svenska.cod";
    ASSERT_EQ(language.SetLanguage(file), 2);
    language.DefinedLanguage = "SVENSKA";
    // The heat-plant catalogue the program reads at start, from the shipped file itself: a new
    // project's first heat source is its standard one.
    Integer fn = static_cast<Integer>(FreeFile());
    Open((fs::path(QN7_DATA_DIR) / "HeatPlants" / "Data [Svenska].QN7HPData").string(), OpenMode::Input, fn);
    HeatCatalogue().ReadData(fn);
    ASSERT_EQ(HeatCatalogue().Heaters.StandardNr, 2);
  }
  // Where two byte strings first differ, every byte compared: the end of the shorter where one
  // is the other with more after it; npos when they are equal.
  static std::size_t FirstDifference(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    const std::size_t at = static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(common), b.begin()).first - a.begin());
    if (at < common || a.size() != b.size()) return at;
    return std::string::npos;
  }
  void TearDown() override {
    CloseAll();
    StateTest::TearDown();
  }

  // The new project of the type as the writer writes it. The drawing block's first save of a
  // fresh drawing settles a value it stores, so the second save is the one shipped.
  std::string Generate(const StartFile& f) {
    StartProgram();
    FormAccess* window = nullptr;
    if (!NewProject(window, f.templateType)) {
      ADD_FAILURE() << "no new project of type " << f.templateType;
      return {};
    }
    // The path the file stores: its own name, not the folder it was made in. The measures the
    // analysis stores (its measures and the blank one after them) are dated when they are made:
    // one date, not the moment the files were written.
    appState().Ps_AktuelProjectFile = f.name;
    TotalAnalysClass& analysis = ProjectTotalAnalys();
    for (int m = 0; m <= analysis.AntalÅtgärder + 1; ++m) analysis.RawSlot(m).Datum = DateSerial(2017, 5, 1);
    const std::string path = (folder_ / f.name).string();
    for (int pass = 0; pass < 2; ++pass) WriteSystemFile(path, [](int fn) { WriteProjectFields(fn); });
    return test::ReadFile(path);
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
};

TEST_F(StartFiles, TheShippedFilesAreWhatTheWriterWritesNow) {
  const bool rewrite = std::getenv("QN7_WRITE_START_FILES") != nullptr;
  for (const StartFile& f : kStartFiles) {
    SCOPED_TRACE(f.name);
    const std::string bytes = Generate(f);
    ASSERT_GT(bytes.size(), 1000u);
    // Made once more, it is the same to the byte.
    EXPECT_EQ(FirstDifference(Generate(f), bytes), std::string::npos);
    const fs::path shipped = fs::path(QN7_DATA_DIR) / f.name;
    if (rewrite) test::WriteFile(shipped, bytes);
    const std::string shippedBytes = test::ReadFile(shipped);
    EXPECT_EQ(FirstDifference(shippedBytes, bytes), std::string::npos)
        << "first differing byte; shipped " << shippedBytes.size() << " bytes, written " << bytes.size();
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  EXPECT_TRUE(dialogs_.Records().empty());
}

// Each is a building of its type heated by the catalogue's standard heat source, district
// heating bought in kWh at efficiency 1: every kWh delivered is a kWh bought.
TEST_F(StartFiles, EachReadsBackAsItsBuildingTypeHeatedByDistrictHeating) {
  for (const StartFile& f : kStartFiles) {
    SCOPED_TRACE(f.name);
    // What the reader leaves in the first unit comes from the file, not from before.
    Primärenergi& supply = *MyPrimEnergy();
    supply.Unit(1).Heater_Nr = 7;
    supply.Unit(1).Efficiency = -3.0f;
    supply.Unit(1).Energy = 0.0f;
    supply.Unit(1).FuelNr = 9;
    supply.Unit(1).SortNr = -1;
    const int fn = FreeFile();
    Open((fs::path(QN7_DATA_DIR) / f.name).string(), OpenMode::Binary, fn, OpenAccess::Read);
    Single version = 0;
    Get(fn, version);
    EXPECT_EQ(version, 201705.0f);
    EXPECT_EQ(ReadProjectFields(fn, version), 0);
    Close(fn);
    EXPECT_EQ(Bv().Bv_Systemval.at(1), f.systemval);
    EXPECT_EQ(Bv().Bv_Systemval.at(2), f.systemval);
    EXPECT_EQ(Lv().Lv_BörTemp.at(1, 1), f.setTemp);
    EXPECT_EQ(Lv().Lv_BörTemp.at(2, 1), f.setTemp);
    EXPECT_EQ(Bv().Bv_Totalyta, 600.0f);
    EXPECT_EQ(Ps().Ps_Typename.at(1), "Rumstyp 1");
    EXPECT_EQ(Pv().Pv_ChangeTime, 999999999999.0);

    ASSERT_EQ(supply.UnitNr, 1);
    const PrimärEnergiUnits& unit = supply.Unit(1);
    EXPECT_EQ(unit.Name, "Fjärrvärme");
    EXPECT_EQ(unit.Heater_Nr, 2);
    EXPECT_EQ(unit.Heater_TypeNr, 1);  // a boiler-like source: delivered = bought x efficiency x content
    EXPECT_EQ(unit.Efficiency, 1.0f);
    EXPECT_EQ(unit.FuelNr, 2);
    EXPECT_EQ(unit.Fuel.nr, 2);
    EXPECT_EQ(unit.Fuel.Name, "Fjärrvärme");
    EXPECT_EQ(unit.Energy, 1.0f);  // kWh per kWh
    EXPECT_EQ(unit.SortNr, 0);     // counted in the bought energy
    EXPECT_EQ(unit.Sort, "kWh");
    EXPECT_EQ(unit.DoRad + unit.DoVent + unit.DoWater, 3);
    EXPECT_EQ(unit.Price.Value(0), 0.95f);
  }
}

// A new project's measures analysis is a new one, whatever the project before held, and the
// shipped files carry it: the standard list of five measures, the defaults and the group names.
TEST_F(StartFiles, ANewProjectAndEachShippedFileHoldTheStandardAnalysis) {
  auto expectStandard = [](TotalAnalysClass& a, bool made) {
    EXPECT_EQ(a.Namn, "");
    ASSERT_EQ(a.AntalÅtgärder, 5);
    // A new analysis keeps nothing of the measures before, past the list either.
    for (int m = 6; made && m < TotalAnalysClass::kSlots; ++m) EXPECT_FALSE(a.HasÅtgärd(m)) << m;
    struct Row {
      int slot;
      Integer typ;
      const char* namn;
      Integer kombination;
    };
    for (const Row& r : {Row{1, 2, "Tilläggsisolering fasader", 1}, Row{2, 3, "Byte av fönster", 1},
                         Row{3, 1, "Spara på varmvatten", 0}, Row{4, 6, "Sänkning av luftflöde till 0,3 l/sm2", 0},
                         Row{5, 1, "Byte av värmesystem", 0}}) {
      SCOPED_TRACE(r.namn);
      EXPECT_EQ(a.Åtgärd(r.slot).typ, r.typ);
      EXPECT_EQ(a.Åtgärd(r.slot).Namn, r.namn);
      EXPECT_EQ(a.Åtgärd(r.slot).KombinationsIndex, r.kombination);
      EXPECT_EQ(a.Åtgärd(r.slot).Parent, &a);
    }
    // Two decimals, by the decimal sign of the system that wrote the list.
    const std::string facade = a.Åtgärd(1).Data(1);
    EXPECT_TRUE(facade == "0.20" || facade == "0,20") << facade;
    EXPECT_EQ(a.ValKod, 2);
    EXPECT_EQ(a.Combine, 1);
    // Heat is priced by the heating units (the district heat's 0.95 kr/kWh); the typed 0.8 only
    // counts once the user chooses a price of the analysis's own.
    EXPECT_EQ(a.PrisVärmeVal, 1);
    EXPECT_EQ(a.PrisVärme, 0.8f);
    EXPECT_EQ(a.PrisEl, 1.0f);
    EXPECT_EQ(a.MedelBrukstid, 30.0f);
    EXPECT_EQ(a.AntalBrukstider, 3);
    EXPECT_EQ(a.BrukstidsTid(2), 30.0f);
    EXPECT_EQ(a.BrukstidsFärg(3), 255);
    EXPECT_EQ(a.Gruppnamn(2, 1), "Fasad & fönsterbyte");
    EXPECT_EQ(a.Gruppnamn(2, 2), "Kombinationsgrupp nr 2");
    EXPECT_EQ(a.Gruppnamn(1, 25), "Skallrupp nr 25");
    EXPECT_EQ(a.GruppKostnadsSort(3, 7), 1);
    // The catalogue is no part of the file: it is the program's own.
    EXPECT_EQ(a.GetÅtgärdsTypNamn(4, 2), "Tilläg av skikt med uvärde");
    EXPECT_EQ(a.GetÅtgärdsTypNamn(2, 2), "Tillägg av skikt med uvärde");
    EXPECT_EQ(a.ÅtgärdsSubTypAntal(13), 0);
  };
  for (const StartFile& f : kStartFiles) {
    SCOPED_TRACE(f.name);
    StartProgram();
    NewProjectTotalAnalys();
    ProjectTotalAnalys().Namn = "Förra projektet";
    ProjectTotalAnalys().Åtgärd(8).Namn = "Förra projektets åtgärd";
    FormAccess* window = nullptr;
    ASSERT_TRUE(NewProject(window, f.templateType));
    expectStandard(ProjectTotalAnalys(), true);

    // Read into a program whose analysis held other measures: the file's list replaces them.
    StartProgram();
    NewProjectTotalAnalys();
    ProjectTotalAnalys().Deldata(2);
    ProjectTotalAnalys().Åtgärd(9).Namn = "Annan åtgärd";
    const int fn = FreeFile();
    Open((fs::path(QN7_DATA_DIR) / f.name).string(), OpenMode::Binary, fn, OpenAccess::Read);
    Single version = 0;
    Get(fn, version);
    EXPECT_EQ(ReadProjectFields(fn, version), 0);
    Close(fn);
    expectStandard(ProjectTotalAnalys(), false);
  }
}

// The catalogue's standard buildings (Arkiv > Standardbyggnad) carry the hot-water power sized
// from their own use, as a new project does, and are what the writer writes of them. An older
// file that holds the fixed power every new project once started with is sized when read; a power
// typed stays. After a change of the format, write them again:
//   QN7_WRITE_START_FILES=1 build/qn7_core_tests --gtest_filter='StartFiles.TheCatalogue*'
struct CatalogueFile {
  const char* path;
  double power;  // W/m2 by hand: the year's hot water / 365 days x the busiest hour's share
  Integer category;  // the regulation's building category of its kind: 1 a block of flats, 2 premises
};
const CatalogueFile kCatalogueFiles[] = {
    {"Kontor/Typkontor.qn7", 5000.0 / 365.0 / 5.0, 2},        // premises: 5 kWh/m2, a fifth  = 2.740
    {"Skola/Typskola.qn7", 5000.0 / 365.0 / 5.0, 2},          // premises: 5 kWh/m2          = 2.740
    {"Bostad/Hyresfastighet.qn7", 30000.0 / 365.0 / 8.0, 1},  // a dwelling: 30 kWh/m2, an eighth = 10.274
};

// The catalogue's buildings are also checked as the type buildings of their kind: an office or a
// school as premises, the flats as a block of flats, under the regulation the type buildings
// start with (BBR 29), and carry the measures analysis the start files carry.
TEST_F(StartFiles, TheCatalogueBuildingsCarryTheirSizedHotWaterPowerAndTheRegulationOfTheirKind) {
  const bool rewrite = std::getenv("QN7_WRITE_START_FILES") != nullptr;
  for (const CatalogueFile& f : kCatalogueFiles) {
    SCOPED_TRACE(f.path);
    const fs::path shipped = fs::path(QN7_DATA_DIR) / "TypicalBuildings" / f.path;
    const std::string shippedBytes = test::ReadFile(shipped);
    // The path the file names as its own: after the version, up to the first UTF-16 zero.
    std::string stored;
    for (std::size_t i = 6; i + 1 < shippedBytes.size() && (shippedBytes[i] != 0 || shippedBytes[i + 1] != 0); i += 2)
      stored += shippedBytes[i];
    std::string written;
    {
      // Opened as the program opens a project, and written as it saves one.
      test::StartedProgram program((fs::path("TypicalBuildings") / f.path).string().c_str());
      ASSERT_TRUE(program.loaded());
      for (int p = 0; p <= 2; ++p) EXPECT_NEAR(QVV().Eff(p), f.power, 0.001) << p;
      BBR_Class& check = RegulationCheck();
      if (rewrite) {
        check.Version = 29;
        check.SetVersion(29);
        check.Byggnads_Index = f.category;
        NewProjectTotalAnalys();
      }
      EXPECT_EQ(check.Version, 29);
      EXPECT_EQ(check.Byggnads_Index, f.category);
      // The measures analysis a new project and the start files start with: heat at the heating
      // units' prices, electricity and cooling at 1 kr/kWh (0.8 for heat of the analysis's own),
      // the measure types, the life classes and the standard measures.
      TotalAnalysClass& a = ProjectTotalAnalys();
      EXPECT_EQ(a.PrisVärmeVal, 1);
      EXPECT_EQ(a.PrisVärme, 0.8f);
      EXPECT_EQ(a.PrisEl, 1.0f);
      EXPECT_EQ(a.PrisKyla, 1.0f);
      EXPECT_EQ(a.ÅtgärdsTypAntal, 17);
      EXPECT_EQ(a.AntalBrukstider, 3);
      EXPECT_EQ(a.BrukstidsTid(2), 30.0f);
      EXPECT_EQ(a.AntalÅtgärder, 5);
      appState().Ps_AktuelProjectFile = stored;
      test::ScratchFolder folder;
      const std::string out = (folder.path() / "out.qn7").string();
      WriteSystemFile(out, [](int n) { WriteProjectFields(n); });
      written = test::ReadFile(out);
    }
    if (rewrite) test::WriteFile(shipped, written);
    EXPECT_EQ(FirstDifference(test::ReadFile(shipped), written), std::string::npos);
  }
}

// A file saved with the old fixed power gets the sized one; the same file with a power the user
// typed (130 W/m2 in the day, 129 at night) keeps it.
TEST_F(StartFiles, AnOlderFileWithTheOldFixedHotWaterPowerIsSizedWhenRead) {
  struct Case {
    Single day, night;
    double expected;  // W/m2
  };
  // The office: 2 kWh/m2 a year, 2000 / 365 / 5 = 1.096 W/m2.
  const Case cases[] = {{129.0f, 129.0f, 2000.0 / 365.0 / 5.0}, {130.0f, 129.0f, -1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    StartProgram();
    FormAccess* window = nullptr;
    ASSERT_TRUE(NewProject(window, 1));
    QVV().SetEff(0, std::max(c.day, c.night));
    QVV().SetEff(1, c.day);
    QVV().SetEff(2, c.night);
    const std::string path = (folder_ / "older.qn7").string();
    WriteSystemFile(path, [](int fn) { WriteProjectFields(fn); });
    StartProgram();
    const int fn = FreeFile();
    Open(path, OpenMode::Binary, fn, OpenAccess::Read);
    Single version = 0;
    Get(fn, version);
    EXPECT_EQ(ReadProjectFields(fn, version), 0);
    Close(fn);
    EXPECT_NEAR(QVV().Eff(1), c.expected > 0 ? c.expected : c.day, 0.001);
    EXPECT_NEAR(QVV().Eff(2), c.expected > 0 ? c.expected : c.night, 0.001);
  }
}

TEST_F(StartFiles, TheDirectoryTableOfTheProgramFolderNamesThem) {
  popt().Adress().reset(QN7_DATA_DIR);
  Adress& table = popt().Adress();
  const AdressSpecRef entries[] = {table.TypeStart1(), table.TypeStart2(), table.TypeStart3()};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(kStartFiles[i].name);
    ASSERT_TRUE(entries[i]);
    EXPECT_EQ(entries[i]->FileName, kStartFiles[i].name);
    const fs::path path = fs::path(entries[i]->Dir) / entries[i]->FileName;
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_TRUE(fs::equivalent(path, fs::path(QN7_DATA_DIR) / kStartFiles[i].name));
  }
}

}  // namespace
}  // namespace qn7
