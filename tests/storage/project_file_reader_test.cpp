// The project reader: type buildings that read back as they were written, files cut anywhere
// that leave the open project as it was, hand-made files of the current and of older versions
// read through their version gates, and the reader's notices.
#include "storage/project_file_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "app/program.h"
#include "common/app_state.h"
#include "common/runtime/file_io.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/envelope/building_sheild_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/custom_names.h"
#include "model/economy/total_analys_class.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/storage_state.h"
#include "storage/new_project.h"
#include "storage/project_copy.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_writer.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class ProjectReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    resetStorageState();
    fs::create_directories(folder_.path() / "Climate");
    popt().Adress().reset(folder_.path().string());
    popt().Language().DefinedLanguage = "English";
    popt().SDECIMAL = ",";
    appState().Ps_AktuelProjectFile = (folder_.path() / "Typ.QN7").string();
  }
  void TearDown() override {
    CloseAll();
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    resetStorageState();
    ResetAllState();
  }
  void ShipSite37405() {
    for (const auto& e : fs::directory_iterator(fs::path(QN7_BUILD_DATA_DIR) / "Climate"))
      if (e.path().filename().string().starts_with("37405"))
        fs::copy(e.path(), folder_.path() / "Climate" / e.path().filename(), fs::copy_options::overwrite_existing);
  }

  // The bytes `write` puts into a file.
  template <class F>
  std::string BytesOf(F&& write) {
    const fs::path path = folder_.path() / "record.bin";
    fs::remove(path);
    const int fn = FreeFile();
    Open(path.string(), OpenMode::Binary, fn);
    write(fn);
    Close(fn);
    return test::ReadFile(path);
  }
  std::string Written() {
    return BytesOf([](int fn) { WriteProjectFields(fn); });
  }
  // Reads the bytes as project file number 3 into the current project; the reader's result and
  // the version it ended with.
  Integer Read(const std::string& bytes, Single* endVersion = nullptr) {
    CloseAll();
    const fs::path path = folder_.path() / "in.qn7";
    test::WriteFile(path, bytes);
    Open(path.string(), OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
    Single V = 0.0f;
    Get(kProjectFileNumber, V);
    const Integer result = ReadProjectFileBody(V);
    Close(kProjectFileNumber);
    if (endVersion) *endVersion = V;
    return result;
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
};

std::size_t FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

// A type building written, read into a fresh program state and written again gives the same
// bytes, every record of the file included. The school has no upper indoor limit and no special
// supply-air setting, so a read gives it a highest supply-air temperature equal to its lowest
// (16 in place of 18): its file settles after that one read.
TEST_F(ProjectReaderTest, EachTypeBuildingReadsBackBitExact) {
  struct Case {
    Integer type;
    bool settlesOnce;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{0, false}}) {
    SCOPED_TRACE(c.type);
    ResetAllState();
    SetUp();
    ShipSite37405();
    FormAccess* window = nullptr;
    ASSERT_TRUE(NewProject(window, c.type));
    // The drawing block's first save of a fresh drawing changes a value it stores, and a loaded
    // hot-water record comes back calculated, as the run after a new project leaves it.
    hotWater().Calc();
    Written();
    std::string first = Written();
    const auto readBack = [&](const std::string& bytes) {
      ResetAllState();
      SetUp();
      ShipSite37405();
      EXPECT_EQ(Read(bytes), 0);
      // The opener loads the project's climate after the read.
      EXPECT_EQ(projectInput().Kv_ProjectSiteNr, kNewProjectSiteNr);
      LoadClimateFile(projectInput().Kv_ProjectSiteNr);
      return Written();
    };
    if (c.settlesOnce) {
      const Single low = Bv().Bv_SupplyAirTemp_low.at(1);
      first = readBack(first);
      EXPECT_EQ(Bv().Bv_SupplyAirTemp_high.at(1), low);
    }
    const std::string second = readBack(first);
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(FirstDifference(first, second), first.size());
  }
}

}  // namespace
}  // namespace qn7
