// The report document from the shipped template: the result window's chart at the start of the
// first paragraph across the page's text width, the template's text after it, unpacked and
// checked as XML.
#include "export/word_report.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "platform/zip_archive.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

using test::ReadFile;
using test::ScratchFolder;

const std::filesystem::path kTemplate = std::filesystem::path(QN7_DATA_DIR) / "Rapport" / "Rapport.docx";

pugi::xml_document Body(const std::filesystem::path& docx, const ScratchFolder& dir) {
  pugi::xml_document xml;
  if (ExtractZipEntry(docx, "word/document.xml", dir / "document.xml")) xml.load_string(ReadFile(dir / "document.xml").c_str());
  return xml;
}

TEST(WordReport, ChartGoesFirstAcrossTheTextWidthAndTheTemplateStays) {
  ScratchFolder dir;
  const std::string templateBytes = ReadFile(kTemplate);
  // A chart 1058 pixels wide is 28 cm at 96 to the inch, wider than the page.
  MakeWordReport(ImageData::Blank(1058, 529, 0x00FF00FFu), kTemplate, dir / "word_xxx.docx");
  EXPECT_EQ(ReadFile(kTemplate), templateBytes);

  const pugi::xml_document body = Body(dir / "word_xxx.docx", dir);
  const pugi::xml_node first = body.select_node("//w:body/w:p[1]").node();
  ASSERT_TRUE(first);
  const pugi::xml_node picture = first.select_node("w:r[1]/w:drawing/wp:inline").node();
  ASSERT_TRUE(picture);
  // The template's A4 page is 11906 twips wide with 1417 on each side: 9072 twips = 16 cm of text,
  // 9072 * 635 = 5760720 EMU; the chart's 2:1 kept, 2880360 EMU high.
  EXPECT_STREQ(picture.child("wp:extent").attribute("cx").value(), "5760720");
  EXPECT_STREQ(picture.child("wp:extent").attribute("cy").value(), "2880360");
  EXPECT_EQ(body.select_nodes("//wp:inline").size(), 1u);
  // The template's text follows the picture.
  std::string text;
  for (pugi::xpath_node t : body.select_nodes("//w:t")) text += t.node().child_value();
  EXPECT_EQ(text, "RapportDiagrammet ovan är resultatfönstrets diagram när rapporten gjordes.");
  std::vector<ZipEntryInfo> entries;
  ASSERT_TRUE(ListZipEntries(dir / "word_xxx.docx", entries));
  bool media = false;
  for (const ZipEntryInfo& e : entries) media = media || e.name == "word/media/image1.png";
  EXPECT_TRUE(media);
}

// The shipped template is Swedish: the report of the English program reads in English, its
// heading, its text and its footer, and the template stays as it was.
TEST(WordReport, TheReportIsInTheLanguageOfTheProgram) {
  const std::string kept = popt().Language().LanguageName;
  struct Case {
    const char* language;
    const char* body;
    const char* footer;
  };
  const Case cases[] = {
      {"svenska", "RapportDiagrammet ovan är resultatfönstrets diagram när rapporten gjordes.", "Energiberäkning med QN7"},
      {"english", "ReportThe chart above is the result window's chart when the report was made.",
       "Energy calculation with QN7"},
  };
  const std::string templateBytes = ReadFile(kTemplate);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScratchFolder dir;
    popt().Language().LanguageName = c.language;
    MakeWordReport(ImageData::Blank(100, 50, 0x00FF00FFu), kTemplate, dir / "word_xxx.docx");
    const pugi::xml_document body = Body(dir / "word_xxx.docx", dir);
    std::string text;
    for (pugi::xpath_node t : body.select_nodes("//w:t")) text += t.node().child_value();
    EXPECT_EQ(text, c.body);
    pugi::xml_document footer;
    ASSERT_TRUE(ExtractZipEntry(dir / "word_xxx.docx", "word/footer1.xml", dir / "footer1.xml"));
    footer.load_string(ReadFile(dir / "footer1.xml").c_str());
    std::string footerText;
    for (pugi::xpath_node t : footer.select_nodes("//w:t")) footerText += t.node().child_value();
    EXPECT_NE(footerText.find(c.footer), std::string::npos) << footerText;
  }
  popt().Language().LanguageName = kept;
  EXPECT_EQ(ReadFile(kTemplate), templateBytes);
}

TEST(WordReport, TakesTheOpenResultWindowsChartOrSaysWhatIsMissing) {
  ScratchFolder dir;
  SystemFolders folders;
  folders.documents = dir / "Dokument";
  SetSystemFolders(folders);
  const std::string programFolder = popt().SROOTDIR;
  const std::string projectFolder = popt().Adress().Project().Dir;
  popt().SROOTDIR = (dir / "program").string();
  // The folder the exports' save dialogs start in.
  std::filesystem::create_directories(dir / "Projekt");
  popt().Adress().Project().Dir = (dir / "Projekt").string();
  struct Reset {
    std::string programFolder, projectFolder;
    ~Reset() {
      ResetSystemFolders();
      popt().SROOTDIR = programFolder;
      popt().Adress().Project().Dir = projectFolder;
    }
  } reset{programFolder, projectFolder};
  ScriptedMessageBoxes boxes;
  const std::string name = IsEnglishLanguage() ? "Report" : "Rapport";
  EXPECT_EQ(ReportTemplateFile(), dir / "program" / "Rapport" / "Rapport.docx");
  EXPECT_EQ(WordReportFile(), dir / "Projekt" / (name + ".docx"));
  MapForms forms;
  ScopedForms scope(forms);

  // No result window: an error that says so, and no file.
  EXPECT_EQ(test::ErrorNumberOf([] { MakeWordReport(); }), 91);
  EXPECT_FALSE(std::filesystem::exists(WordReportFile()));
  // The result window with its chart at 6000 x 3000 twips, 15 twips a pixel: 400 x 200 pixels.
  forms.Open(kResultWindowFormName).AddChart("ChartEP").Move(0, 0, 6000, 3000);
  // No template in the program folder: a file error; an earlier report stays as it was.
  const std::filesystem::path earlier = WordReportFile();
  test::WriteFileMakingFolders(earlier, "earlier report");
  EXPECT_EQ(test::ErrorNumberOf([] { MakeWordReport(); }), 53);
  EXPECT_EQ(ReadFile(earlier), "earlier report");
  EXPECT_TRUE(boxes.Records().empty());

  // A new report beside the earlier one, which stays byte for byte; the user is told where.
  std::filesystem::create_directories(dir / "program" / "Rapport");
  std::filesystem::copy_file(kTemplate, ReportTemplateFile());
  const std::filesystem::path report = MakeWordReport();
  EXPECT_EQ(report, dir / "Projekt" / (name + " (2).docx"));
  EXPECT_EQ(ReadFile(earlier), "earlier report");
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, popt().Language().Strings(9362) + "\n" + report.string());
  EXPECT_FALSE(std::filesystem::exists(dir / "Dokument" / "word_xxx.docx"));
  const pugi::xml_document written = Body(report, dir);
  const pugi::xml_node picture = written.select_node("//w:body/w:p[1]/w:r[1]/w:drawing/wp:inline").node();
  ASSERT_TRUE(picture);
  // Across the template's 16 cm of text (5760720 EMU), 400:200 kept: 2880360 EMU high.
  EXPECT_STREQ(picture.child("wp:extent").attribute("cx").value(), "5760720");
  EXPECT_STREQ(picture.child("wp:extent").attribute("cy").value(), "2880360");
}

}  // namespace
}  // namespace qn7
