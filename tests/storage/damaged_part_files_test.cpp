// The files whose values go into the project (a unit, a unit list, a heat system and one of its
// parts, a vent system, a measures analysis, a template), each written by the program from the
// office and then given a NaN or an infinity at every place a Single can start: the reader either
// refuses the file, changing nothing, or the project it fed saves and opens again as it was.
// Before, such a file was taken without a word and every later open refused the project.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/app_state.h"
#include "economy/measures/analysis_files.h"
#include "model/climate/climate_loader.h"
#include "model/economy/total_analys_class.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/run/solar_load_rules.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "regulation/swedish_rules.h"
#include "runtime/file_io.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/heat_system_file.h"
#include "storage/project_file_reader.h"
#include "storage/project_copy.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "storage/project_save.h"
#include "storage/storage_links.h"
#include "storage/template_file.h"
#include "storage/vent_system_file.h"
#include "old_file_bytes.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

constexpr Integer kDamagedText = 9845;
constexpr const char* kDamaged = "<damaged>";

class DamagedPartFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    resetStorageState();
    fs::create_directories(folder_.path() / "Climate");
    for (const auto& e : fs::directory_iterator(fs::path(QN7_BUILD_DATA_DIR) / "Climate"))
      if (e.path().filename().string().starts_with("37405") ||
          e.path().filename() == Swedish_Roules_Class::kLinkFileName)
        fs::copy(e.path(), folder_.path() / "Climate" / e.path().filename(), fs::copy_options::overwrite_existing);
    popt().Adress().reset(folder_.path().string());
    popt().Language().DefinedLanguage = "English";
    popt().Language().SetStrings(kDamagedText, kDamaged);
    FillSolarLoadTable(Pv().Pv_SolLastFlyttningFacLat);
    siteFactors_ = std::exchange(storageLinks().ApplySvebySiteFactors, nullptr);
    recalculate_ = std::exchange(storageLinks().Recalculate, [] {});
    ASSERT_EQ(Read(test::ReadFile(fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7")), 0);
    LoadClimateFile(projectInput().Kv_ProjectSiteNr);
    office_ = Written();
  }
  void TearDown() override {
    storageLinks().ApplySvebySiteFactors = std::move(siteFactors_);
    storageLinks().Recalculate = std::move(recalculate_);
    CloseAll();
    resetStorageState();
    ResetAllState();
  }

  std::string Written() {
    const fs::path path = folder_.path() / "written.qn7";
    fs::remove(path);
    const int fn = FreeFile();
    Open(path.string(), OpenMode::Binary, fn);
    WriteProjectFields(fn);
    Close(fn);
    return test::ReadFile(path);
  }
  Integer Read(const std::string& bytes) {
    CloseAll();
    const fs::path path = folder_.path() / "read.qn7";
    test::WriteFile(path, bytes);
    Open(path.string(), OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
    Single V = 0.0f;
    Get(kProjectFileNumber, V);
    const Integer result = ReadProjectFileBody(V);
    Close(kProjectFileNumber);
    return result;
  }

  struct Reader;
  // What the reader's file holds of the project, as the program writes it now (to the file's own
  // path, which a template holds).
  static std::string WrittenBy(const Reader& r, const std::string& path) {
    EXPECT_TRUE(r.write(path));
    return test::ReadFile(path);
  }
  struct Reader {
    const char* what;
    const char* name;
    std::function<bool(const std::string&)> write;
    std::function<bool(const std::string&)> read;
    // Whether a refusal is checked on the whole project rather than on the file the program would
    // write now (a template's writer draws the plan first, which costs more than the project).
    bool wholeProject = false;
  };

  // Every even place (the fields lie whole Integers apart) of a file of up to `all` bytes; of a
  // longer one the first and last `all / 2` bytes and every `stride`th place between, so that
  // each record kind is met.
  static std::vector<std::size_t> Places(std::size_t size, std::size_t all, std::size_t stride) {
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at + 4 <= size; at += 2) {
      const bool edge = at < all / 2 || at + all / 2 >= size;
      if (size <= all || edge || (at - all / 2) % stride == 0) places.push_back(at);
    }
    return places;
  }

  // The project saved and opened again is the project it was.
  void OpensAgainAsItWas() {
    const std::string saved = Written();
    ASSERT_EQ(Read(saved), 0);
    ASSERT_TRUE(Written() == saved);
  }

  // A place that is no Single's start most often reads as other fields: a few of those, on every
  // `roundTrip`th, are saved and opened again (a Single taken would fail that open).
  void Check(const Reader& r, std::size_t all, std::size_t stride, int roundTrip) {
    SCOPED_TRACE(r.what);
    const std::string path = (folder_.path() / r.name).string();
    ASSERT_TRUE(r.write(path));
    const std::string whole = test::ReadFile(path);
    // The sound file is read, and the project it fed opens again as it was.
    OnProjectCopy([&] {
      EXPECT_TRUE(r.read(path));
      OpensAgainAsItWas();
      return false;
    });
    int namedRefusals = 0;
    int accepted = 0;
    for (const std::size_t at : Places(whole.size(), all, stride)) {
      for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE("at " + std::to_string(at) + (std::isnan(bad) ? " NaN" : " inf"));
        std::string damaged = whole;
        damaged.replace(at, 4, test::LeBytes().F32(bad).str());
        test::WriteFile(path, damaged);
        boxes_.Clear();
        // On a copy of the project, which a file taken changes; the office stays for the next.
        OnProjectCopy([&] {
          const bool taken = r.read(path);
          EXPECT_TRUE(test::ReadFile(path) == damaged);
          if (taken) {
            if (accepted++ % roundTrip == 0) OpensAgainAsItWas();
            return false;
          }
          EXPECT_TRUE(r.wholeProject ? Written() == office_ : WrittenBy(r, path) == whole);
          const std::vector<std::string> prompts = boxes_.Prompts();
          EXPECT_FALSE(prompts.empty());
          if (!prompts.empty() && prompts.back().starts_with(kDamaged)) {
            EXPECT_EQ(prompts.back(), std::string(kDamaged) + "\n" + path);
            ++namedRefusals;
          }
          return false;
        });
        if (HasFatalFailure() || HasNonfatalFailure()) return;
      }
    }
    EXPECT_GT(namedRefusals, 0);
    // Through them all the office stayed as it was.
    EXPECT_TRUE(Written() == office_);
  }

  std::string office_;
  std::function<void(Integer)> siteFactors_;
  std::function<void()> recalculate_;
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
};

TEST_F(DamagedPartFiles, TheSupplyWindowsUnitAndUnitListFiles) {
  Check({"unit", "enhet.huu", [](const std::string& p) { return SaveUnitFile(p, MyPrimEnergy()->Unit(1)); },
         [](const std::string& p) { return LoadUnitFile(p, MyPrimEnergy()->Unit(1)); }},
        400, 6, 50);
  Check({"unit list", "enheter.hsu", [](const std::string& p) { return SaveUnitListFile(p, *MyPrimEnergy()); },
         [](const std::string& p) { return LoadUnitListFile(p, *MyPrimEnergy()); }},
        400, 6, 50);
}

// As the window that adds a part reads it: into a new unit, then put first in the order.
bool ReadPartAsTheWindowDoes(const std::string& p) {
  auto unit = std::make_shared<PrimärEnergiUnits>();
  std::string refusal;
  if (!ReadHeatSystemPartFile(p, *unit, &refusal)) {
    MsgBox(refusal.empty() ? std::string("unreadable") : refusal);
    return false;
  }
  return MyPrimEnergy()->Add_SpecItem(unit, 1);
}

TEST_F(DamagedPartFiles, TheHeatSystemAndItsPartFiles) {
  Check({"heat system", "system.qnh", [](const std::string& p) { return WriteHeatSystemFile(p); },
         [](const std::string& p) { return ReadHeatSystemFile(p); }},
        400, 6, 50);
  Check({"heat system part", "del.qhp", [](const std::string& p) { return WriteHeatSystemPartFile(p, 1); },
         ReadPartAsTheWindowDoes},
        400, 6, 50);
}

TEST_F(DamagedPartFiles, TheVentSystemFile) {
  Check({"vent system", "vent.qns", [](const std::string& p) { return WriteVentSystemFile(p); },
         [](const std::string& p) { return ReadVentSystemFile(p); }},
        400, 10, 50);
}

TEST_F(DamagedPartFiles, TheMeasuresAnalysisFile) {
  Check({"measures analysis", "analys.tot", [](const std::string& p) { return SaveAnalysis(ProjectTotalAnalys(), 0, p); },
         [](const std::string& p) { return LoadAnalysis(ProjectTotalAnalys(), 0, p); }},
        400, 94, 20);
}

// A fuel number the catalogue has no row for (102; the catalogue's fuels run from -1 to 18), as
// the unit record's own fuel record or as the unit's fuel of the catalogue, one changed byte of
// each file the program writes: every reader refuses the file with its path and the number, the
// file stays on disk as it was and the open project saves to the office's bytes. Before, the
// readers took it and every regulation check of the project failed.
TEST_F(DamagedPartFiles, AFuelOutsideTheCatalogueIsRefusedByEveryReader) {
  constexpr Integer kFuelText = 9848;
  popt().Language().SetStrings(kFuelText, "<fuel %1>");
  // The shipped catalogue's fuel rows ("FUEL-, -1, 18").
  HeatCatalogue().Fuels.reset(-1, 18);
  ASSERT_EQ(MyPrimEnergy()->Unit(1).Fuel.nr, 2);  // district heating
  ASSERT_EQ(MyPrimEnergy()->Unit(1).FuelNr, 2);
  const auto heatPlantFile = [](const std::string& p) {
    PrimärEnergiUnits unit(MyPrimEnergy()->Unit(1));
    std::string refusal;
    if (!unit.LoadHeatPlant(p, &refusal)) {
      MsgBox(refusal.empty() ? std::string("unreadable") : refusal);
      return false;
    }
    MyPrimEnergy()->Unit(1) = unit;
    return true;
  };
  const auto projectFile = [](const std::string& p) {
    OpenProjectFile(p, 0);
    return storageState().Pl_LoadAborted == 0;
  };
  const Reader readers[] = {
      {"unit", "enhet.huu", [](const std::string& p) { return SaveUnitFile(p, MyPrimEnergy()->Unit(1)); },
       [](const std::string& p) { return LoadUnitFile(p, MyPrimEnergy()->Unit(1)); }},
      {"unit list", "enheter.hsu", [](const std::string& p) { return SaveUnitListFile(p, *MyPrimEnergy()); },
       [](const std::string& p) { return LoadUnitListFile(p, *MyPrimEnergy()); }},
      {"heat system", "system.qnh", [](const std::string& p) { return WriteHeatSystemFile(p); },
       [](const std::string& p) { return ReadHeatSystemFile(p); }},
      {"heat system part", "del.qhp", [](const std::string& p) { return WriteHeatSystemPartFile(p, 1); },
       ReadPartAsTheWindowDoes},
      {"heat plant", "anlagg.qn7heatp", [](const std::string& p) { return MyPrimEnergy()->Unit(1).SaveLong(p) == 0; },
       heatPlantFile},
      {"project", "projekt.qn7",
       [this](const std::string& p) {
         test::WriteFile(p, Written());
         return true;
       },
       projectFile},
  };
  Integer PrimärEnergiUnits::* const numbers[] = {&PrimärEnergiUnits::FuelNr, nullptr};
  for (const Reader& r : readers) {
    for (Integer PrimärEnergiUnits::* const number : numbers) {
      SCOPED_TRACE(std::string(r.what) + (number ? ": the unit's fuel" : ": the fuel record's number"));
      const std::string path = (folder_.path() / r.name).string();
      ASSERT_TRUE(r.write(path));
      const std::string sound = test::ReadFile(path);
      OnProjectCopy([&] {
        PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
        (number ? unit.*number : unit.Fuel.nr) = 102;
        EXPECT_TRUE(r.write(path));
        return false;
      });
      const std::string damaged = test::ReadFile(path);
      // 2 and 102 differ in the low byte of the little-endian number alone.
      ASSERT_EQ(damaged.size(), sound.size());
      std::size_t changed = 0;
      for (std::size_t i = 0; i < sound.size(); ++i) changed += sound[i] != damaged[i] ? 1 : 0;
      // The heat-plant file holds the record as hexadecimal text: two characters a byte.
      EXPECT_EQ(changed, std::string_view(r.name).ends_with("heatp") ? 2u : 1u);
      boxes_.Clear();
      EXPECT_FALSE(r.read(path));
      EXPECT_TRUE(test::ReadFile(path) == damaged);
      EXPECT_TRUE(Written() == office_);
      ASSERT_FALSE(boxes_.Prompts().empty());
      EXPECT_EQ(boxes_.Prompts().back(), "<fuel 102>\n" + path);
      // The sound file is taken.
      test::WriteFile(path, sound);
      OnProjectCopy([&] {
        EXPECT_TRUE(r.read(path));
        return false;
      });
    }
  }
}

// The template commands work on the current file's path, which the project holds too.
bool WithCurrentFile(const std::string& path, bool (*command)()) {
  const std::string kept = std::exchange(appState().Ps_AktuelProjectFile, path);
  const bool done = command();
  appState().Ps_AktuelProjectFile = kept;
  return done;
}

TEST_F(DamagedPartFiles, TheTemplateWithItsDrawing) {
  Check({"template", "mall.qnt",
         [](const std::string& p) { return WithCurrentFile(p, SaveTemplateFile); },
         [](const std::string& p) { return WithCurrentFile(p, LoadTemplateFile); }, true},
        100, 46, 10);
}

// Each type building saved as a template, the template opened and saved again: the same bytes.
// The office's minimum flow has a unit outside 0 and 1 (9, no minimum flow), which opening once
// turned into 0 (a minimum flow of the given share), so that the template was another building.
TEST_F(DamagedPartFiles, ATemplatesSaveOpenAndSaveIsByteIdentical) {
  for (const char* building : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) {
    SCOPED_TRACE(building);
    ASSERT_EQ(Read(test::ReadFile(fs::path(QN7_BUILD_DATA_DIR) / building)), 0);
    const Integer minimumFlowUnit = Bv().Bv_FlowSort.at(4);
    const std::string path = (folder_.path() / "mall.qnt").string();
    ASSERT_TRUE(WithCurrentFile(path, SaveTemplateFile));
    const std::string saved = test::ReadFile(path);
    ASSERT_TRUE(WithCurrentFile(path, LoadTemplateFile));
    EXPECT_EQ(Bv().Bv_FlowSort.at(4), minimumFlowUnit);
    ASSERT_TRUE(WithCurrentFile(path, SaveTemplateFile));
    EXPECT_TRUE(test::ReadFile(path) == saved) << "the template changed on its way through an open";
  }
}

}  // namespace
}  // namespace qn7
