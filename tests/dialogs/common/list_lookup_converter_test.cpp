// The test menu's text-file converter: a municipality found by its quoted name (12,5 written
// 12.5), the county found without "s län" or " län" or whole, ",999" when nothing is found or no
// fifth field exists, a line with one comma left out, table lines with one field passed over;
// and the files: the output written whole with CR LF, missing inputs writing nothing, a failed
// write leaving the earlier output, and where the fixed C: files lie.
#include "dialogs/common/list_lookup_converter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system_values.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// Windows-1252: "\xE4" is ä, "\xF6" ö, "\xE5" å.
const std::vector<std::string> kTable = {
    "Kommun\tV\xE4rde",
    "Ale\t12,5",
    "Stockholm endast\t",  // a second field that is empty still counts
    "Hudiksvall",          // one field: passed over even though it holds the name
    "Hudiksvall kommun\t3,25",
    "Dalarna\t8,1",
    "Sk\xE5ne l\xE4n\t6",
    "Gotland\t4,4",
};

TEST(ListConverterLine, LooksUpTheNameThenTheCountyElse999) {
  struct Case {
    const char* line;
    const char* out;  // nullptr: the line is left out
  };
  const Case cases[] = {
      // Quoted municipality found: the value with a decimal point.
      {"1,\"Ale\",x,y,\"V\xE4stra G\xF6talands l\xE4n\"", "1,\"Ale\",x,y,\"V\xE4stra G\xF6talands l\xE4n\",12.5"},
      // The first table line holding the name with two fields; the one-field line is skipped.
      {"2, \"Hudiksvall\" ,x,y,z", "2, \"Hudiksvall\" ,x,y,z,3.25"},
      {"3,\"Stockholm\",x,y,z", "3,\"Stockholm\",x,y,z,"},
      // Not found by name: the county without "s län".
      {"4,\"Falun\",x,y,\"Dalarnas l\xE4n\"", "4,\"Falun\",x,y,\"Dalarnas l\xE4n\",8.1"},
      {"5,\"Visby\",x,y,\"Gotlands l\xE4n\",extra", "5,\"Visby\",x,y,\"Gotlands l\xE4n\",extra,4.4"},
      // " län" when "s län" does not occur; here the whole fifth field is in the table too.
      {"6,\"Lund\",x,y,\"Sk\xE5ne l\xE4n\"", "6,\"Lund\",x,y,\"Sk\xE5ne l\xE4n\",6"},
      // Neither found.
      {"7,\"Kiruna\",x,y,\"Norrbottens l\xE4n\"", "7,\"Kiruna\",x,y,\"Norrbottens l\xE4n\",999"},
      // Three or four fields and the name not found: no county to try.
      {"8,\"Kiruna\",x", "8,\"Kiruna\",x,999"},
      {"9,\"Kiruna\",x,Gotland", "9,\"Kiruna\",x,Gotland,999"},
      // Fewer than three fields: left out.
      {"10,\"Ale\"", nullptr},
      {"just text", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> out = ConvertListLine(c.line, kTable);
    if (c.out == nullptr) {
      EXPECT_FALSE(out.has_value()) << c.line;
    } else {
      ASSERT_TRUE(out.has_value()) << c.line;
      EXPECT_EQ(*out, c.out);
    }
  }
}

TEST(ListConverterFiles, WritesTheCompletedListWholeWithCrLf) {
  test::ScratchFolder folder;
  test::WriteFile(folder / "new 2.txt", "1,\"Ale\",a,b,c\r\n2,\"x\"\r\n3,\"Kiruna\",a,b,\"Lappland\"\n4,\"Dalarna\",a");
  test::WriteFile(folder / "new 1.txt", "Ale\t12,5\r\nDalarna\t8,1\r\n");
  const ListConversion done = ConvertListFiles(folder / "new 2.txt", folder / "new 1.txt", folder / "new 3.txt");
  EXPECT_EQ(done.outcome, ListConversion::Outcome::Written);
  EXPECT_EQ(done.linesWritten, 3);
  EXPECT_EQ(test::ReadFile(folder / "new 3.txt"),
            "1,\"Ale\",a,b,c,12.5\r\n3,\"Kiruna\",a,b,\"Lappland\",999\r\n4,\"Dalarna\",a,8.1\r\n");
}

TEST(ListConverterFiles, MissingInputsWriteNothingAndAFailedWriteKeepsTheOldOutput) {
  test::ScratchFolder folder;
  const fs::path list = folder / "new 2.txt";
  const fs::path table = folder / "new 1.txt";
  const fs::path output = folder / "new 3.txt";
  test::WriteFile(output, "earlier\r\n");

  ListConversion done = ConvertListFiles(list, table, output);
  EXPECT_EQ(done.outcome, ListConversion::Outcome::ListMissing);
  EXPECT_EQ(done.file, list);
  test::WriteFile(list, "1,\"Ale\",a\r\n");
  done = ConvertListFiles(list, table, output);
  EXPECT_EQ(done.outcome, ListConversion::Outcome::TableMissing);
  EXPECT_EQ(done.file, table);
  EXPECT_EQ(test::ReadFile(output), "earlier\r\n");

  test::WriteFile(table, "Ale\t1\r\n");
  done = ConvertListFiles(list, table, folder / "no such folder" / "new 3.txt");
  EXPECT_EQ(done.outcome, ListConversion::Outcome::WriteFailed);
  EXPECT_FALSE(done.why.empty());
  EXPECT_EQ(done.linesWritten, 0);
  EXPECT_EQ(test::ReadFile(output), "earlier\r\n");
}

TEST(ListConverterFiles, TheFixedFilesLieInTheConfigurationFolder) {
  const ListConverterFiles files = FixedListConverterFiles();
  EXPECT_EQ(files.list, ConfigFolder() / "new 2.txt");
  EXPECT_EQ(files.table, ConfigFolder() / "new 1.txt");
  EXPECT_EQ(files.output, ConfigFolder() / "new 3.txt");
}

}  // namespace
}  // namespace qn7
