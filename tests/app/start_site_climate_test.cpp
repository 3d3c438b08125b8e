// A project on the site the program's start loaded is read over the start's copy of that climate:
// the site's climate file is the file as it is when the project is opened, not as the start read it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/climate/climate_class.h"
#include "model/climate/climate_files_read.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// Where the header's latitude lies: after the site's name, 16-bit codes up to an end code (0 or
// negative).
std::size_t LatitudeAt(const std::string& bytes) {
  std::size_t at = 0;
  for (; at + 1 < bytes.size(); at += 2) {
    std::int16_t code = 0;
    std::memcpy(&code, bytes.data() + at, 2);
    if (code <= 0) return at + 2;
  }
  return bytes.size();
}

float FloatAt(const std::string& bytes, std::size_t at) {
  float v = 0.0f;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

// The catalogue office stands on Göteborg's climate file, the start's site, whose header gives
// latitude 57.71; the same file with 60.0 there is a file of the same size written later.
TEST(StartSiteClimate, AProjectOnTheStartsSiteTakesItsClimateFileAsItIsNow) {
  const fs::path catalogue = fs::path(QN7_BUILD_DATA_DIR) / "TypicalBuildings" / "Kontor" / "Typkontor.qn7";
  test::StartedProgram program("TypicalBuildings/Kontor/Typkontor.qn7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  const fs::path folder = popt().Adress().Climate().Dir;
  const fs::path file = folder / "37405 Göteborg.clm";
  ASSERT_EQ(MyClimate().SiteNr, 37405);
  EXPECT_NEAR(MyClimate().Latitude, 57.71f, 1e-4f);
  const auto open = [&] {
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(catalogue.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    ASSERT_EQ(MyClimate().SiteNr, 37405);
  };
  // As installed long before: files written in the moment of a load are read at every load.
  const auto installed = [&](std::chrono::minutes ago) {
    const auto when = fs::file_time_type::clock::now() - ago;
    for (const auto& e : fs::directory_iterator(folder)) fs::last_write_time(e.path(), when);
    fs::last_write_time(folder, when);
  };
  installed(std::chrono::minutes(60));
  open();
  {
    const ClimateFilesNoted read;
    open();
    EXPECT_TRUE(read.Files().empty()) << read.Files()[0];
  }
  EXPECT_NEAR(MyClimate().Latitude, 57.71f, 1e-4f);

  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t at = LatitudeAt(bytes);
  ASSERT_LT(at + 4, bytes.size());
  ASSERT_NEAR(FloatAt(bytes, at), 57.71f, 1e-4f);
  const float moved = 60.0f;
  std::memcpy(bytes.data() + at, &moved, 4);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  installed(std::chrono::minutes(30));
  open();
  EXPECT_FLOAT_EQ(MyClimate().Latitude, 60.0f);
  {
    const ClimateFilesNoted read;
    open();
    EXPECT_TRUE(read.Files().empty()) << read.Files()[0];
  }
  EXPECT_FLOAT_EQ(MyClimate().Latitude, 60.0f);
  EXPECT_TRUE(boxes.Prompts().empty()) << boxes.Prompts()[0];
}

}  // namespace
}  // namespace qn7
