// Several members of an archive read at one run of unzip: each as ZipMember reads it alone, in
// the order asked, whether the archive holds them all, some of them or is damaged.
#include "support/zip_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "support/stored_zip.h"

namespace qn7::test {
namespace {

namespace fs = std::filesystem;

TEST(ZipMembersRead, AreEachWhatZipMemberReadsInTheOrderAsked) {
  if (!UnzipToolAvailable()) GTEST_SKIP() << "unzip is not installed";
  ScratchFolder folder;
  const std::string sheet = "<worksheet><c r=\"A1\"/></worksheet>";
  const std::string strings = "<sst><si><t>a</t></si></sst>";
  const auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
  };
  const std::string both = StoredZip({{"xl/sharedStrings.xml", strings}, {"xl/worksheets/sheet1.xml", sheet}});
  std::string damaged = both;
  damaged[damaged.find("<sst>") + 1] = 'S';  // its checksum no longer holds
  struct Case {
    const char* what;
    fs::path archive;
    std::vector<std::optional<std::string>> members;
  } cases[] = {
      {"both, stored in the other order", write("both.xlsx", both), {sheet, strings}},
      {"the sheet alone", write("sheet.xlsx", StoredZip({{"xl/worksheets/sheet1.xml", sheet}})), {sheet, std::nullopt}},
      {"a damaged member", write("damaged.xlsx", damaged), {sheet, std::nullopt}},
      {"no archive", folder / "none.xlsx", {std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> names = {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"};
    EXPECT_EQ(ReadZipMembers(c.archive, names), c.members);
    EXPECT_EQ(ZipMember(c.archive, names[0]), c.members[0]);
    EXPECT_EQ(ZipMember(c.archive, names[1]), c.members[1]);
  }
}

}  // namespace
}  // namespace qn7::test
