// The duplicate clean-up of a window's language file: which lines are rows, which rows are
// repeats, and the cleaned copy beside a file that stays as it was.
#include "dialogs/common/formhandler_rows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace qn7 {
namespace {

TEST(FormhandlerRows, ALineIsARowOnlyWithItsMarksInOrder) {
  struct Case {
    const char* line;
    bool row;
    const char* key;
    const char* value;
  };
  // The first two marks and the closing "</>" cut the line: in "x<cancel>Avbryt</>remark" the "x"
  // and "remark" fall away. The keys and values beside false are fillers, since they are compared
  // only when a row came back.
  for (const Case c : {Case{"<ok>Ok</>", true, "ok", "Ok"}, Case{"x<cancel>Avbryt</>remark", true, "cancel", "Avbryt"},
                       Case{"<ok>Ok", false, "", ""}, Case{">ok<Ok</>", false, "", ""}, Case{"", false, "", ""},
                       Case{"<>empty key</>", true, "", "empty key"}}) {
    const std::optional<LanguageFileRow> row = LanguageFileRowOf(c.line);
    ASSERT_EQ(row.has_value(), c.row) << c.line;
    if (row) {
      EXPECT_EQ(row->key, c.key) << c.line;
      EXPECT_EQ(row->value, c.value) << c.line;
    }
  }
}

TEST(FormhandlerRows, OnlyRowsEqualInKeyAndTextAreRepeats) {
  // The last pair is separated from its twins, so comparing neighbours alone would leave it in.
  // Letter case counts, which keeps "OK" beside "ok", and the first of equal rows holds its place
  // in the order.
  const std::vector<LanguageFileRow> rows = {{"ok", "ok"}, {"ok", "ok"}, {"ok", "OK"}, {"a", "b"}, {"ok", "ok"}};
  EXPECT_EQ(WithoutSameRows(rows), (std::vector<LanguageFileRow>{{"ok", "ok"}, {"ok", "OK"}, {"a", "b"}}));
}

TEST(FormhandlerRows, TheCleanedCopyLiesBesideTheFileWhichStaysAsItWas) {
  test::ScratchFolder folder;
  const std::string file = (folder.path() / "W_svenska.txt").string();
  const std::string original = "<W>Fönster</>\r\n<ok>ok</>\r\n<ok>ok</>\r\n<ok>OK</>\r\nno row\r\n>x<y</>\r\n";
  // Binary mode keeps the "\r\n" as written. The unnamed stream closes at the end of this
  // statement, so the text is on disk before the clean-up reads it.
  std::ofstream(file, std::ios::binary) << original;
  ASSERT_TRUE(WriteFileWithoutSameRows(file));
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // The copy's name is the whole path plus "1". Besides the repeat it loses the two lines that are
  // no rows.
  EXPECT_EQ(read(file + "1"), "<W>Fönster</>\r\n<ok>ok</>\r\n<ok>OK</>\r\n");
  EXPECT_EQ(read(file), original);
  EXPECT_FALSE(WriteFileWithoutSameRows((folder.path() / "none.txt").string()));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "none.txt1"));
}

}  // namespace
}  // namespace qn7
