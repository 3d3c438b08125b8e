// The climate-control system of each shipped building saved by Ventilation > Spara and read back
// by Ventilation > Hämta, with its fan schedules and as a writer without a schedule group writes
// it: read without a message, and saved again byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/project_input.h"
#include "platform/message_box.h"
#include "storage/system_file_io.h"
#include "storage/vent_system_file.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

TEST(ShippedVentSystemFile, EachShippedBuildingsSystemReadsBackWithAndWithoutItsFanSchedules) {
  for (const char* file : {"Skola.QN7", "Kontor.QN7", "Hyresfast.QN7"}) {
    SCOPED_TRACE(file);
    test::StartedProgram program{file};
    ASSERT_TRUE(program.loaded());
    test::ScratchFolder folder;
    ScriptedMessageBoxes boxes;
    const fs::path withSchedules = folder.path() / "med.qns", without = folder.path() / "utan.qns",
                   again = folder.path() / "igen.qns";
    ASSERT_TRUE(WriteVentSystemFile(withSchedules.string()));
    WriteSystemFile(without.string(), [](int fileNumber) {
      ASSERT_TRUE(VentSystemFileIO(true, fileNumber, projectInput(), nullptr, nullptr));
    });
    // Without them the file is the two schedules shorter: the flag says so, and they are left out.
    EXPECT_GT(fs::file_size(withSchedules), fs::file_size(without));
    for (const fs::path& read : {withSchedules, without}) {
      SCOPED_TRACE(read.filename().string());
      ASSERT_TRUE(ReadVentSystemFile(read.string())) << testing::PrintToString(boxes.Prompts());
      ASSERT_TRUE(WriteVentSystemFile(again.string()));
      // The schedules the open project holds are written whichever file was read.
      EXPECT_TRUE(test::ReadFile(again) == test::ReadFile(withSchedules));
    }
    EXPECT_EQ(boxes.MsgBoxCount(), 0u) << testing::PrintToString(boxes.Prompts());
  }
}

}  // namespace
}  // namespace qn7
