#include "model/climate/climat_info_class.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program.h"
#include "runtime/date.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

using test::ScratchFolder;
using test::WriteFile;

class ClimatInfoRead : public ::testing::Test {
 protected:
  void TearDown() override { CloseAll(); }

  // Writes the list, reads it with ReadFile and closes it.
  bool Read(const std::string& bytes) {
    const std::filesystem::path p = folder_ / ("list" + std::to_string(++count_) + ".qni");
    WriteFile(p, bytes);
    const int fn = FreeFile();
    Open(p.string(), OpenMode::Input, fn);
    const bool ok = list.ReadFile(fn);
    Close(fn);
    return ok;
  }

  static void ExpectRange(auto&& call) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
  }

  ClimatInfoClass list;

 private:
  ScratchFolder folder_;
  int count_ = 0;
};

// Every entry line is read, the last included: a list without a closing line loses no entry.
TEST_F(ClimatInfoRead, EveryLineIsAnEntryTheLastIncluded) {
  EXPECT_TRUE(Read(
      "1\t1 Stockholm.clm\tStockholm\t2024-03-01\tdropped\r\n"
      "2.5\t2 Malm\xF6.clm\tMalm\xF6\t2023-12-31\t\r\n"  // the list is Windows-1252
      "3\t3 Lule\xE5.clm\tLule\xE5\t2024-01-01\t"));   // no line end
  EXPECT_EQ(list.NrOfFiles(), 3);
  EXPECT_EQ(list.IdNr(0), 1);
  EXPECT_EQ(list.FileName(0), "1 Stockholm.clm");
  EXPECT_EQ(list.Name(0), "Stockholm");
  EXPECT_EQ(list.Dates(0), DateSerial(2024, 3, 1));
  EXPECT_EQ(list.IdNr(1), 2);  // 2.5 rounds to the even 2
  EXPECT_EQ(list.Name(1), "Malmö");
  EXPECT_EQ(list.FileName(1), "2 Malmö.clm");
  EXPECT_EQ(list.Name(2), "Luleå");
  EXPECT_EQ(list.IdNr(2), 3);
  EXPECT_EQ(list.Dates(2), DateSerial(2024, 1, 1));

  EXPECT_TRUE(Read("9\tz\tZ\t\r\n"));  // a list of one line
  EXPECT_EQ(list.NrOfFiles(), 1);
  EXPECT_EQ(list.Name(0), "Z");
}

// The shipped list closes with a comment line, which is no entry.
TEST_F(ClimatInfoRead, AClosingCommentLineIsNoEntry) {
  EXPECT_TRUE(Read("7\ta.clm\tA\t\r\n' synthetic years\r\n"));
  EXPECT_EQ(list.NrOfFiles(), 1);
  EXPECT_EQ(list.IdNr(0), 7);
  EXPECT_EQ(list.Name(0), "A");
  EXPECT_EQ(list.IdNr(1), 0);
}

TEST_F(ClimatInfoRead, AFieldIsTakenOnlyWhenATabFollowsIt) {
  EXPECT_TRUE(Read(
      "5\tfive.clm\tFive\r\n"  // no TAB after the name: id and file name only
      "no tab at all\r\n"      // takes nothing but counts
      "6\tsix.clm\r\n"         // id only
      "' end\r\n"));
  EXPECT_EQ(list.NrOfFiles(), 3);
  EXPECT_EQ(list.IdNr(0), 5);
  EXPECT_EQ(list.FileName(0), "five.clm");
  EXPECT_EQ(list.Name(0), "");
  EXPECT_EQ(list.IdNr(1), 0);
  EXPECT_EQ(list.FileName(1), "");
  EXPECT_EQ(list.IdNr(2), 6);
  EXPECT_EQ(list.FileName(2), "");
  EXPECT_EQ(list.Dates(0), Date());
}

TEST_F(ClimatInfoRead, ASecondShorterListLeavesLaterEntries) {
  ASSERT_TRUE(Read("1\ta\tA\t\r\n2\tb\tB\t\r\n3\tc\tC\t\r\n' end\r\n"));
  ASSERT_TRUE(Read("9\tz\tZ\t\r\n' end\r\n"));
  EXPECT_EQ(list.NrOfFiles(), 1);
  EXPECT_EQ(list.Name(0), "Z");
  EXPECT_EQ(list.Name(1), "B");
  EXPECT_EQ(list.Name(2), "C");
}

// A list that breaks off is not half taken: entries and count stay as they were, quietly.
TEST_F(ClimatInfoRead, AListThatCannotBeReadChangesNothing) {
  ASSERT_TRUE(Read("1\ta\tA\t\r\n2\tb\tB\t\r\n' end\r\n"));
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string tooLong;
  for (int i = 0; i <= 1001; ++i) tooLong += "8\tx\tX\t\r\n";
  for (const Case& c : {Case{"empty file", ""},
                        Case{"date that is no date", "9\tz\tZ\t\r\n9\tz\tZ\tnot a date\t\r\n' end\r\n"},
                        Case{"more than 1000 entries", tooLong},
                        Case{"id too large", "9e99\tz\tZ\t\r\n' end\r\n"}}) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Read(c.bytes));
    EXPECT_FALSE(list.LastReadError().empty());
    EXPECT_EQ(list.NrOfFiles(), 2);
    EXPECT_EQ(list.Name(0), "A");
    EXPECT_EQ(list.Name(1), "B");
    EXPECT_EQ(list.Name(2), "");
  }
  EXPECT_FALSE(list.ReadFile(FreeFile()));  // a number that is not open
  EXPECT_EQ(list.NrOfFiles(), 2);
}

TEST_F(ClimatInfoRead, NameWithoutIndexFollowsTheClimateNumber) {
  std::string bytes;
  for (int i = 0; i < 8; ++i) bytes += std::to_string(100 + i) + "\tf\tSite " + std::to_string(i) + "\t\r\n";
  ASSERT_TRUE(Read(bytes));
  EXPECT_EQ(list.Name(), "Site 0");
  list.SetClimateNr(5);
  EXPECT_EQ(list.Name(), "Site 5");
  list.SetClimateNr(1000);
  ExpectRange([&] { list.Name(); });
  list.SetClimateNr(-1);
  ExpectRange([&] { list.Name(); });
}

TEST_F(ClimatInfoRead, IndexesOutsideTheTableAreErrors) {
  for (int bad : {-1, 1000, 66536}) {
    ExpectRange([&] { list.IdNr(bad); });
    ExpectRange([&] { list.FileName(bad); });
    ExpectRange([&] { list.Dates(bad); });
    ExpectRange([&] { list.Name(bad); });
  }
  EXPECT_EQ(list.Name(999), "");
}

TEST(ClimatInfoSettings, SettingsOwnOneList) {
  ResetAllState();
  {
    ScriptedMessageBoxes boxes;
    ClimatInfoClass& list = popt().ClimatInfo();
    EXPECT_EQ(&list, &popt().ClimatInfo());
    EXPECT_EQ(list.NrOfFiles(), 0);
    EXPECT_EQ(list.Name(), "");
  }
  ResetAllState();
}

}  // namespace
}  // namespace qn7
