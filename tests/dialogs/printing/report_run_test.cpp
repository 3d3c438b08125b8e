/*
 * Checks the output path built from a report definition and a time stamp, and the form of the
 * stamp itself.
 */
#include "dialogs/printing/report_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "printing/report/report_definition.h"
#include "settings/settings_startup.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ReportOutputPathTest : public test::StateTest {};

TEST_F(ReportOutputPathTest, ASavedReportTakesItsFolderAndNameAndAnOtherTheTemplatesNameAndTheTime) {
  settingsStartupState().Ps_TempFolder = "/tmp/QN7";
  struct Case {
    Integer save;
    const char* area;
    const char* name;
    const char* mall;
    const char* expected;
  };
  // For a saved report a ".doc" ending becomes ".docx" in either letter case, so "UT.DOC" gives
  // "UT.docx", but ".document" merely begins like it and stays. An unsaved one cuts the template's
  // name at its last dot, so "Års.rapport" survives whole and the stamp goes before ".docx".
  const Case cases[] = {
      {1, "/rapporter", "QN7Outfile.doc", "/mallar/Mall.docx", "/rapporter/QN7Outfile.docx"},
      {1, "/rapporter", "UT.DOC", "/mallar/Mall.docx", "/rapporter/UT.docx"},
      {1, "/rapporter", "Ut.docx", "/mallar/Mall.docx", "/rapporter/Ut.docx"},
      {1, "/rapporter", "Ut.document", "/mallar/Mall.docx", "/rapporter/Ut.document"},
      {0, "/rapporter", "Ut.docx", "/mallar/Års.rapport.docx", "/tmp/QN7/Års.rapport_20261229_040500.docx"},
  };
  for (const Case& c : cases) {
    auto def = std::make_unique<ReportDefinition>();
    def->SaveReport = c.save;
    def->SaveArea = c.area;
    def->ReportName = c.name;
    def->TempletFileName = c.mall;
    EXPECT_EQ(ReportOutputPath(*def, "20261229_040500").string(), c.expected) << c.name;
  }
  const std::string stamp = ReportTimeStamp();
  // Eight digits, an underscore and six digits make 15, which puts the underscore at index 8.
  ASSERT_EQ(stamp.size(), 15u);
  EXPECT_EQ(stamp[8], '_');
  EXPECT_EQ(stamp.find_first_not_of("0123456789_"), std::string::npos);
}

}  // namespace
}  // namespace qn7
