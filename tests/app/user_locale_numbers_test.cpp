// The program's numbers do not follow the C library's locale: under a Swedish or an English
// machine's locale (as the window toolkit's start sets it) the core's texts, parses and written
// files are those of the C locale, the language's decimal sign being the program's own setting.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "export/input_export_sections.h"
#include "export/variable_list.h"
#include "model/results/report_free_texts.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_definition_file.h"
#include "storage/project_file_writer.h"
#include "storage/system_file_io.h"
#include "support/started_program.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "regulation/standard_links.h"
#include "regulation/swedish_rules.h"
#include "results/data_container.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/sheet_number_cells.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"
#include "support/user_locale.h"
#include "support/zip_entry.h"

namespace qn7 {
namespace {

using test::ScopedUserLocale;

// Each case runs under every user locale; a locale that cannot be made on this machine is
// skipped, and the comma locale must really give the C library a comma, or the test proves nothing.
class UserLocaleNumbers : public test::StateTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    locale_ = std::make_unique<ScopedUserLocale>(GetParam());
    if (!locale_->Active()) GTEST_SKIP() << GetParam() << " cannot be made here (localedef, locales)";
    if (std::string(GetParam()).rfind("sv_SE", 0) == 0) {
      ASSERT_EQ(ScopedUserLocale::CDecimalSign(), ",");
    }
  }
  void TearDown() override {
    locale_.reset();
    test::StateTest::TearDown();
  }
  std::unique_ptr<ScopedUserLocale> locale_;
};

TEST_P(UserLocaleNumbers, RangeRefusalsWriteTheirBoundsInTheProgramsLanguage) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  popt().SDECIMAL = ",";
  struct Case {
    double value;
    const char* swedish;
    const char* english;
  };
  const Case cases[] = {
      {10000, "10 000", "10 000"}, {-360, "-360", "-360"},       {0.7, "0,7", "0.7"},
      {1.9, "1,9", "1.9"},         {0.000001, "0,000001", "0.000001"}, {12345.678, "12 345,678", "12 345.678"},
      {1e30, "1e+30", "1e+30"},    {-2.5e15, "-2,5e+15", "-2.5e+15"},
  };
  for (const Case& c : cases) {
    popt().SDECIMAL = ",";
    EXPECT_EQ(RangeBoundText(c.value), c.swedish) << c.value;
    popt().SDECIMAL = ".";
    EXPECT_EQ(RangeBoundText(c.value), c.english) << c.value;
  }
  popt().SDECIMAL = ",";
  // -360..360 with both bounds allowed, unit "°"; the typed text is shown as typed.
  EXPECT_EQ(CheckFieldText(RangedField::BuildingAngle, "-600").message,
            popt().Language().Strings(373) +
                ":\n-600 ligger utanför det tillåtna.\nTillåtet: från -360 till 360 °.\nInget har ändrats i projektet.");
  EXPECT_EQ(CheckFieldText(RangedField::FloorArea, "-600").message,
            "Total golvarea (A-Temp) [m²]:\n-600 ligger utanför det tillåtna.\n"
            "Tillåtet: över 0 och högst 10 000 000 m².\nInget har ändrats i projektet.");
  // A typed figure with the program's decimal sign is read by it, not by the C library's.
  EXPECT_TRUE(CheckFieldText(RangedField::GeographicFactor, "1,25").ok);
  EXPECT_FALSE(CheckFieldText(RangedField::GeographicFactor, "1,95").ok);
}

TEST_P(UserLocaleNumbers, ReportFiguresAndRuntimeTextsKeepTheirDigits) {
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  DataContainer dc;
  struct Case {
    Single value;
    Integer decimals;
    const char* text;
  };
  // Rounded half away from zero on the value's digits: 2.3456 -> 2.35, 68.49 -> 68.5, 1234 at
  // -2 places -> 1200.
  const Case cases[] = {{2.3456f, 2, "2.35"}, {68.49f, 1, "68.5"}, {-2.341f, 2, "-2.34"}, {1234.0f, -2, "1200."}};
  for (const Case& c : cases) {
    Bv().Bv_Floor.at(0) = c.value;
    EXPECT_EQ(dc.Values(50, 0, 1, 0, 0, c.decimals), c.text) << c.value;
  }
  EXPECT_EQ(Format(1234.5678, "0.00"), "1234.57");
  EXPECT_EQ(CStr(0.235f), "0.235");
  EXPECT_DOUBLE_EQ(Val(std::string_view("12.218228")), 12.218228);
  // A drawing's description, which test failures print.
  EXPECT_EQ(Dump(CanvasOp{LineOp{{0.5, 1.25}, {2, 3}, CanvasPen{}}}).substr(0, 22), "line (0.5,1.25)-(2,3) ");
}

TEST_P(UserLocaleNumbers, TheShippedClimateLinksAreReadWithTheirDecimals) {
  std::ifstream in(std::filesystem::path(QN7_DATA_DIR) / "Climate" / "Standard_Link.txt", std::ios::binary);
  std::stringstream table;
  table << in.rdbuf();
  ASSERT_FALSE(table.str().empty());
  Swedish_Roules_Class rules;
  std::string error;
  EXPECT_TRUE(BuildStandardLinks(table.str(), rules, error)) << error;
  EXPECT_GT(rules.FileLink_NrOf, 0);
}

TEST_P(UserLocaleNumbers, AWorkbooksNumbersAreWrittenInFileForm) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  test::ScratchFolder folder;
  Workbook book;
  MemoryWorksheet& sheet = book.AddSheet("Månadsdata");
  const double figures[] = {12.218228, 0.235, -10.51, 1.5e-7, 3.25e20, 4329.48};
  for (int i = 0; i < 6; ++i) sheet.SetFormula(i + 1, 2, Variant(figures[i]));
  sheet.SetText(1, 1, "Radiatorer");
  sheet.SetNumberFormat(CellRange{1, 2, 6, 2}, "0.00");
  sheet.SetColumnWidth(1, 1, 12.5);
  const auto path = folder / "Månadsdata.xlsx";
  SaveWorkbookAsXlsx(book, path);
  const auto xml = test::ZipMember(path, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(xml);
  const test::SheetNumbers numbers = test::NumberCells(*xml);
  EXPECT_TRUE(numbers.refused.empty()) << numbers.refused.front();
  ASSERT_EQ(numbers.cells.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(numbers.cells.at("B" + std::to_string(i + 1)), figures[i]);
  // The column's width is a number of the file too.
  const std::size_t width = xml->find("width=\"");
  ASSERT_NE(width, std::string::npos);
  const std::string widthText = xml->substr(width + 7, xml->find('"', width + 7) - width - 7);
  double w = 0;
  const auto [end, ec] = std::from_chars(widthText.data(), widthText.data() + widthText.size(), w);
  EXPECT_TRUE(ec == std::errc() && end == widthText.data() + widthText.size() && w > 12.5 && w < 14) << widthText;
}

INSTANTIATE_TEST_SUITE_P(EveryUserLocale, UserLocaleNumbers, ::testing::ValuesIn(test::kUserLocales),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// The files the program writes of a project after a run: the project file, the input data's text
// export, the variable list and a report definition. Written under each user locale they are the
// bytes written under C: no number in them follows the C library's locale.
TEST(UserLocaleFiles, TheProgramsFilesAreTheSameBytesUnderEveryUserLocale) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  test::ScratchFolder folder;
  const auto files = [&folder] {
    std::vector<std::string> bytes;
    const std::string project = (folder / "project.bin").string();
    WriteSystemFile(project, [&](int fn) { WriteProjectFields(fn, (folder / "Kontor.QN7").string()); });
    std::ifstream in(project, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    bytes.push_back(read.str());
    bytes.push_back(BuildInputExportText(InputExportChoices{}));
    const BalanceTables& bt = balanceTables();
    bytes.push_back(VariableListText(runTables(), bt.Kv_LowestUsedClass.at(0), bt.Kv_HighestUsedClass.at(0)));
    ReportDefinition def;
    bytes.push_back(ReportDefinitionFileBytes(def, ReportFreeTextStore(), "#"));
    return bytes;
  };
  const std::vector<std::string> inC = files();
  ASSERT_EQ(inC.size(), 4u);
  for (const std::string& b : inC) EXPECT_GT(b.size(), 100u);
  for (const char* name : {"sv_SE.UTF-8", "en_US.UTF-8"}) {
    SCOPED_TRACE(name);
    ScopedUserLocale user(name);
    if (!user.Active()) GTEST_SKIP() << name << " cannot be made here";
    const std::vector<std::string> there = files();
    const char* what[] = {"project file", "input export", "variable list", "report definition"};
    for (std::size_t i = 0; i < inC.size(); ++i) EXPECT_TRUE(there[i] == inC[i]) << what[i];
  }
}

// The program's start (the toolkit's locale taken from the user's environment) leaves the C
// library's numbers in C form.
TEST(ProgramNumericLocale, TheStartKeepsTheCLibrarysNumbersInCForm) {
  for (const char* name : {"sv_SE.UTF-8", "en_US.UTF-8"}) {
    ScopedUserLocale user(name);
    if (!user.Active()) GTEST_SKIP() << name << " cannot be made here";
    KeepCNumericLocale();
    EXPECT_EQ(ScopedUserLocale::CDecimalSign(), ".") << name;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 12.218228);
    EXPECT_STREQ(text, "12.22") << name;
    EXPECT_DOUBLE_EQ(std::strtod("0.235", nullptr), 0.235) << name;
  }
}

}  // namespace
}  // namespace qn7
