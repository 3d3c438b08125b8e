// A shipped project with a run of its bytes inverted, as a disk or a copy damages a file, at a
// place read by each reader of the project file: the file is refused with the one message of a
// file that cannot be read, the open project stays as it was, and the damaged file on disk too.
// A damaged file must never open as another building (before, one opened as a Småhus on the
// regulation's defaults, others with a horizon factor of -4 or a drawing that lost its values).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/coded_byte_string.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"
#include "settings/custom_names.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
// Named rather than anonymous: the unity build compiles this file with others of the folder.
namespace damaged_project_file_test {

namespace fs = std::filesystem;

// The open project as the writer stores it.
std::string OpenProjectBytes(const fs::path& path) {
  WriteSystemFile(path.string(), [&](int fn) { WriteProjectFields(fn, path.string()); });
  return test::ReadFile(path);
}

// Where a coded text stands in the file (its first occurrence after `from`).
std::size_t TextAt(const std::string& bytes, std::string_view text, std::size_t from = 0) {
  const std::size_t at = bytes.find(EncodeCodedString(text), from);
  EXPECT_NE(at, std::string::npos) << text;
  return at == std::string::npos ? 0 : at;
}

// Where the file holds a run of Singles 1.0, the first of them: the building horizon's shading
// factors of an unshaded site.
std::size_t OnesAt(const std::string& bytes) {
  std::string ones;
  for (int i = 0; i < 100; ++i) ones += std::string("\x00\x00\x80\x3f", 4);
  const std::size_t at = bytes.find(ones);
  EXPECT_NE(at, std::string::npos);
  return at == std::string::npos ? 0 : at;
}

// Where the measures analysis keeps its texts of a measure not run, "0" each, six to a part with
// the part's counter after them.
std::size_t AnalysisTextsAt(const std::string& bytes) {
  std::string part;
  for (int i = 0; i < 6; ++i) part += std::string("\x30\x00\x00\x00", 4);
  part += std::string(2, '\0');
  std::string parts;
  for (int i = 0; i < 10; ++i) parts += part;
  const std::size_t at = bytes.find(parts);
  EXPECT_NE(at, std::string::npos);
  return at == std::string::npos ? 0 : at;
}

// Where the layer list starts, behind the user's names of the program's words: its first layer
// is the outer surface, of resistance 0.04.
std::size_t LayerListAt(const std::string& bytes) {
  const std::string namesVersion("1\0:\0" "0\0:\0" "0\0\0\0", 12);
  const std::size_t names = bytes.rfind(namesVersion);
  const std::size_t at = names == std::string::npos ? names : bytes.find(std::string("\x0a\xd7\x23\x3d", 4), names);
  EXPECT_NE(at, std::string::npos);
  return at == std::string::npos ? 0 : at - 2;
}

std::string Inverted(std::string bytes, std::size_t at, std::size_t length = 200) {
  for (std::size_t i = at; i < at + length && i < bytes.size(); ++i) bytes[i] = static_cast<char>(~bytes[i]);
  return bytes;
}

struct DamageCase {
  const char* reader;
  std::size_t at;
  std::size_t length = 200;  // the bytes inverted
};

// Opens each damaged copy of `good` over the project open now and checks that it is refused and
// changes nothing, then that `good` itself opens.
void ExpectEachRefused(const test::ScratchFolder& scratch, const std::string& good, const std::vector<DamageCase>& cases) {
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.reader);
    ASSERT_LT(c.at, good.size());
    const fs::path damaged = scratch / (std::string("damaged ") + std::to_string(c.at) + ".QN7");
    const std::string bytes = Inverted(good, c.at, c.length);
    test::WriteFile(damaged, bytes);
    const std::string before = OpenProjectBytes(scratch / "before.QN7");
    const std::string openFile = appState().Ps_AktuelProjectFile;

    ScriptedMessageBoxes boxes;
    OpenFileByPath(damaged.string(), 0, 1);
    EXPECT_EQ(storageState().Pl_LoadAborted, -1);
    ASSERT_FALSE(boxes.Prompts().empty());
    EXPECT_EQ(boxes.Prompts().back(), popt().Language().Strings(1462) + "\n" + popt().Language().Strings(1463));
    EXPECT_EQ(boxes.Prompts().size(), 1u) << boxes.Prompts().front();
    EXPECT_EQ(appState().Ps_AktuelProjectFile, openFile);
    EXPECT_EQ(OpenProjectBytes(scratch / "after.QN7"), before);
    EXPECT_EQ(test::ReadFile(damaged), bytes);
  }
  const fs::path whole = scratch / "whole.QN7";
  test::WriteFile(whole, good);
  ScriptedMessageBoxes boxes;
  OpenFileByPath(whole.string(), 0, 1);
  EXPECT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_TRUE(boxes.Prompts().empty()) << boxes.Prompts().front();
}

TEST(DamagedProjectFile, ARunOfInvertedBytesIsRefusedWhereverAReaderMeetsIt) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  storageState().Ps_QuietLoad = 0;
  test::ScratchFolder scratch;
  const std::string good = test::ReadFile(fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7");
  ExpectEachRefused(scratch, good,
                    {
                        // 1.0 inverted reads as -4, no share of the sky.
                        {"building horizon's shading factors", OnesAt(good) + 400},
                        // The texts, inverted, end at once: the reader, out of step, took what stood
                        // at the next repeated version for the version and read the rest as a file
                        // of another age, a small house on the regulation's defaults.
                        {"measures analysis's texts", AnalysisTextsAt(good) + 400},
                        {"drawing block's values", TextAt(good, "UserRights") + 20},
                        {"drawing's revised results", TextAt(good, "Verification") + 30},
                        // The outer surface's resistance inverted is below 0, and its flags 1 and 0
                        // neither.
                        {"layer list", LayerListAt(good), 10},
                    });
}

// The office's drawing holds no records: one of each kind is added and the project written, so
// that each record's reader meets the damage.
TEST(DamagedProjectFile, ADamagedRecordOfTheDrawingRefusesTheFile) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  storageState().Ps_QuietLoad = 0;
  test::ScratchFolder scratch;
  QN7ArchFile& drawing = ProjectArchFile();
  drawing.CubeNr = 1;
  drawing.Cube(1).Name = "Huskropp";
  drawing.ConstructNrInternt(1);
  drawing.Construct(1).Name = "Yttervägg";
  drawing.FasadeDataNrInternt(1);
  drawing.FasadeData(1).Name = "Fasad söder";
  drawing.LeakageNrInternt(1);
  drawing.Leakage(1).Name = "Tät stomme";
  const std::string good = OpenProjectBytes(scratch / "with drawing.QN7");
  ExpectEachRefused(scratch, good,
                    {
                        {"body", TextAt(good, "CubeList") + 40},
                        {"construction", TextAt(good, "ConstructList") + 40},
                        // A record's tag alone: the reader meets a tag it does not know, where it
                        // showed a box and ran on without the value behind.
                        {"facade data", TextAt(good, "FormType", TextAt(good, "FasadeDataList")), 8},
                        {"leakage record", TextAt(good, "Name", TextAt(good, "LeakageList")), 4},
                    });
}

// The sweep of the experiment, on a stride: wherever the run of inverted bytes lies, the
// file is refused, or it is the same project (the run fell on what reads back the same: the ends
// of empty texts, or values the reader takes as none, as the measures analysis's texts of measures
// not run); never another building. The user's names of the program's words are the one record
// left out of the comparison: an unused item damaged there names the text 9998, which there is
// none of, in place of -9999, and its flag 0 or -1 is either; no value of it is one the names
// table could not hold.
TEST(DamagedProjectFile, NoRunOfInvertedBytesOpensAsAnotherProject) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  test::ScratchFolder scratch;
  const fs::path copy = scratch / "Kontor.QN7";
  const std::string good = test::ReadFile(fs::path(QN7_BUILD_DATA_DIR) / "Kontor.QN7");
  test::WriteFile(copy, good);
  ScriptedMessageBoxes boxes;
  OpenFileByPath(copy.string(), 0, 1);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  const std::string project = OpenProjectBytes(scratch / "written.QN7");
  const BenämningarClass names = customNames();
  int refused = 0;
  for (std::size_t at = 4; at < good.size(); at += 101) {
    SCOPED_TRACE(at);
    test::WriteFile(copy, Inverted(good, at));
    OpenFileByPath(copy.string(), 0, 1);
    if (storageState().Pl_LoadAborted != 0) {
      ++refused;
      continue;
    }
    customNames() = names;
    EXPECT_EQ(OpenProjectBytes(scratch / "written.QN7"), project);
  }
  EXPECT_GT(refused, 3000);
}

}  // namespace damaged_project_file_test
}  // namespace qn7
