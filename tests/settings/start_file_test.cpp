/*
 * Writes start files with three pairs of name and project path into a program folder and a second
 * folder, and checks which one is read and what ends up in TypeBuildingStart. StartFileFolder
 * picks the folder, ReadStartFile reads the pairs from it and puts the paths below it, and the
 * built-in names step in when no complete file is found. The last test reads the shipped data
 * instead of hand-made files.
 */
#include "settings/start_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/file_io.h"
#include "platform/message_box.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// Differ from the names in the hand-made files, so a fallback can be told from a file that was
// read.
const std::string kBuiltIn[3] = {"typkontor", "typbostad", "typskola"};

class StartFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(prog());
    fs::create_directories(wsx());
  }
  // Frees file numbers that a failed test may have left open, as they are shared by the whole
  // process.
  void TearDown() override { CloseAll(); }
  fs::path prog() const { return root_ / "prog"; }
  fs::path wsx() const { return root_ / "wsx"; }

  test::ScratchFolder root_;
  ScriptedMessageBoxes boxes;
};

// The six fields are read in order across line ends, name before path.
TEST_F(StartFileTest, SixFieldsGiveNamesAndPathsInTheStartFilesFolder) {
  // A quoted field keeps its comma; a full path is still put below the folder.
  test::WriteFile(prog() / "QN7start.ini",
                  "\"Kontor, stort\",\"Kontor.QN7\"\r\nBostad,Hyresfast.QN7\r\n\"Skola\",\"/abs/Skola.QN7\"\r\n");
  const TypeBuildingStart s = ReadStartFile(prog().string(), "", kBuiltIn);
  EXPECT_EQ(s.File1N, "Kontor, stort");
  EXPECT_EQ(s.File1F, (prog() / "Kontor.QN7").string());
  EXPECT_EQ(s.File2N, "Bostad");
  EXPECT_EQ(s.File2F, (prog() / "Hyresfast.QN7").string());
  EXPECT_EQ(s.File3N, "Skola");
  // Compared as text, since the path operator would drop the folder in front of an absolute path.
  EXPECT_EQ(s.File3F, prog().string() + "//abs/Skola.QN7");
  EXPECT_EQ(s.StartFile, (prog() / "QN7start.ini").string());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// The second folder is preferred when it holds a start file, here found under a name in other
// letter case; a folder that does not exist is passed over.
TEST_F(StartFileTest, WsxWinsOverTheProgramFolder) {
  test::WriteFile(prog() / "QN7start.ini", "\"P\",\"p.QN7\",\"P\",\"p.QN7\",\"P\",\"p.QN7\"\r\n");
  test::WriteFile(wsx() / "qn7START.INI", "\"W\",\"w.QN7\",\"W\",\"w.QN7\",\"W\",\"w.QN7\"\r\n");
  EXPECT_EQ(StartFileFolder(prog().string(), wsx().string()), wsx().string());
  const TypeBuildingStart s = ReadStartFile(prog().string(), wsx().string(), kBuiltIn);
  EXPECT_EQ(s.File1N, "W");
  EXPECT_EQ(s.File3F, (wsx() / "w.QN7").string());
  // Only the program folder holds one.
  EXPECT_EQ(StartFileFolder(prog().string(), (root_ / "none").string()), prog().string());
}

TEST_F(StartFileTest, WithoutAStartFileTheBuiltInNamesAndNoPaths) {
  const TypeBuildingStart s = ReadStartFile(prog().string(), wsx().string(), kBuiltIn);
  EXPECT_EQ(s.File1N, "typkontor");
  EXPECT_EQ(s.File2N, "typbostad");
  EXPECT_EQ(s.File3N, "typskola");
  EXPECT_EQ(s.File1F + s.File2F + s.File3F + s.StartFile, "");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// Three fields of six: the first pair is complete, yet it is not used either, so names from the
// file and built-in names never mix.
TEST_F(StartFileTest, AShortStartFileIsReportedAndTheBuiltInNamesServe) {
  test::WriteFile(prog() / "QN7start.ini", "\"Kontor\",\"Kontor.QN7\",\"Bostad\"\r\n");
  const TypeBuildingStart s = ReadStartFile(prog().string(), "", kBuiltIn);
  EXPECT_EQ(s.File1N, "typkontor");
  EXPECT_EQ(s.File1F, "");
  EXPECT_EQ(s.StartFile, "");
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_NE(boxes.Records()[0].prompt.find((prog() / "QN7start.ini").string()), std::string::npos);
  // The file number is free again.
  EXPECT_FALSE(IsFileOpen(1));
}

TEST(ShippedStartFile, NamesTheShippedTypeBuildings) {
  const TypeBuildingStart s = ReadStartFile(QN7_DATA_DIR, "", kBuiltIn);
  // Stops here if nothing was read, since the path checks below would then add nothing but noise.
  ASSERT_FALSE(s.StartFile.empty());
  for (const std::string& f : {s.File1F, s.File2F, s.File3F}) EXPECT_TRUE(fs::is_regular_file(f)) << f;
  EXPECT_EQ(fs::path(s.File1F).filename(), "Kontor.QN7");
  EXPECT_EQ(fs::path(s.File2F).filename(), "Hyresfast.QN7");
  EXPECT_EQ(fs::path(s.File3F).filename(), "Skola.QN7");
}

}  // namespace
}  // namespace qn7
