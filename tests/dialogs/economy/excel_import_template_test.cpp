// The data grid's template as "Hämta mallfil" reads it: one grid row a line in the grid's column
// order, semicolons or tabs between the fields, a heading line and empty lines passed over, the
// text in Windows-1252 or UTF-8; a template with a fault anywhere gives no rows and names the
// line and the field.
#include "dialogs/economy/excel_import.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/batch/import_variable_catalogue.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ExcelImportTemplate : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    catalogue_.SetAllData_1();
  }
  ImportTemplate ReadText(const std::string& bytes) {
    const std::filesystem::path file = folder_.path() / "mall.csv";
    test::WriteFile(file, bytes);
    return ReadImportTemplate(file, catalogue_);
  }
  int PositionOf(const std::string& name) const {
    for (int p = 1; p <= catalogue_.Count(); ++p)
      if (catalogue_.Entry(p).name == name) return p;
    return 0;
  }
  ImportVariableCatalogue catalogue_;
  test::ScratchFolder folder_;
};

TEST_F(ExcelImportTemplate, EachLineIsAGridRowInTheGridsColumnOrder) {
  // A heading, a row of every field, a row of its name only (tabs), an empty line, and a name
  // written in another case; "Bredd ö" in Windows-1252 (0xF6).
  const ImportTemplate t = ReadText(
      "DataNamn;Index_1;Index_2;Index_3;Index_4;Index_5;Index_6;Excel fil;Flik;Cell;Typ;Rader;Kol\r\n"
      "Lv_Load; 1;-1; 2; 1; 3;;indata.xlsx;Bredd \xF6;C7;Tal;12;2\r\n"
      "Bv_Wall\r\n"
      "\r\n"
      "bv_totalyta;;;;;;;;;B2\r\n");
  ASSERT_TRUE(t.error.empty()) << t.error;
  ASSERT_EQ(t.rows.size(), 3u);
  const ImportTemplateRow& a = t.rows[0];
  EXPECT_EQ(a.position, PositionOf("Lv_Load"));
  EXPECT_EQ(a.indices, (std::array<Integer, 6>{1, -1, 2, 1, 3, 0}));
  EXPECT_EQ(a.file, "indata.xlsx");
  EXPECT_EQ(a.sheet, "Bredd ö");
  EXPECT_EQ(a.cell, "C7");
  EXPECT_EQ(a.kind, "Tal");
  EXPECT_EQ(a.rows, 12);
  EXPECT_EQ(a.columns, 2);
  EXPECT_EQ(t.rows[1].position, PositionOf("Bv_Wall"));
  EXPECT_EQ(t.rows[1].indices, (std::array<Integer, 6>{}));
  EXPECT_EQ(t.rows[1].cell, "");
  EXPECT_EQ(t.rows[2].position, PositionOf("Bv_TotalYta"));
  EXPECT_EQ(t.rows[2].cell, "B2");
  // UTF-8 is read as it stands, its mark dropped, tabs as separators.
  const ImportTemplate u = ReadText("\xEF\xBB\xBF" "Bv_Wall\t0\t0\t0\t0\t0\t0\tfil\tBredd \xC3\xB6\r\n");
  ASSERT_TRUE(u.error.empty()) << u.error;
  EXPECT_EQ(u.rows[0].sheet, "Bredd ö");
  // The highest index an Integer holds, and the lowest any variable takes, as they stand.
  const ImportTemplate edge = ReadText("Bv_Wall;32767;-100\r\n");
  ASSERT_TRUE(edge.error.empty()) << edge.error;
  EXPECT_EQ(edge.rows[0].indices, (std::array<Integer, 6>{32767, -100, 0, 0, 0, 0}));
}

TEST_F(ExcelImportTemplate, AFaultAnywhereGivesNoRowsAndNamesItsLineAndField) {
  struct FaultCase {
    const char* line2;
    const char* field;
  };
  const FaultCase cases[] = {
      {"Bv_Saknas", "DataNamn"},
      {"Bv_Wall;abc", "Index"},
      {"Bv_Wall;1,5", "Index"},
      {"Bv_Wall;-101", "Index"},
      // An index is held as an Integer: 65537 once wrapped to 1 and imported there.
      {"Bv_Wall;65537", "Index"},
      {"Bv_Wall;;;;;;32768", "Index"},
      {"Bv_Wall;;;;;;;f;s;7C", "Cell"},
      {"Bv_Wall;;;;;;;f;s;A1;t;-1", "Antal rader"},
      {"Bv_Wall;;;;;;;f;s;A1;t;1;1e30", "Antal kol."},
      {"Bv_Wall;;;;;;;f;s;A1;t;1;1;extra", "Antal kol."},
  };
  for (const FaultCase& c : cases) {
    const ImportTemplate t = ReadText(std::string("Bv_Wall\r\n") + c.line2 + "\r\n");
    EXPECT_TRUE(t.rows.empty()) << c.line2;
    EXPECT_EQ(t.error.rfind(std::string("mall.csv:2 ") + c.field + ":\n", 0), 0u) << t.error;
    EXPECT_NE(t.error.find(popt().Language().Strings(9377)), std::string::npos) << t.error;
  }
  // 2000 rows at most, as the grid's count.
  std::string many;
  for (int i = 0; i < 2001; ++i) many += "Bv_Wall\n";
  const ImportTemplate big = ReadText(many);
  EXPECT_TRUE(big.rows.empty());
  EXPECT_EQ(big.error.rfind("mall.csv:2001 DataNamn:\n", 0), 0u) << big.error;
  // A file that is not there.
  const ImportTemplate none = ReadImportTemplate(folder_.path() / "saknas.csv", catalogue_);
  EXPECT_TRUE(none.rows.empty());
  EXPECT_NE(none.error.find(popt().Language().Strings(1445)), std::string::npos);
}

}  // namespace
}  // namespace qn7
