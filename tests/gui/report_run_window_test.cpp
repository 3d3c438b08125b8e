// A report generated from the window end to end: the office building as the reference, the
// rental block and the school as simulation files, read on side runs while the school is open
// with unsaved changes; the filled copy of a template made here, read back by unzip and pugixml,
// holds each file's figures as that file's own run gives them, and the log holds the same lines.
#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/printing/report_generate.h"
#include "dialogs/printing/report_run.h"
#include "gui/envelope_window_fixture.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/window_registry.h"
#include "gui/printing/report_generate.h"
#include "gui/printing/report_graphs.h"
#include "model/input/bv_input.h"
#include "platform/system_values.h"
#include "model/input/pv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "printing/report/report_definition.h"
#include "results/data_container.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "support/file_bytes.h"
#include "support/report_chart_file.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/stored_zip.h"
#include "support/zip_entry.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

// What a project's own run gives for the report's two variables.
struct OwnFigures {
  std::string heat;   // total heat per m², 2 decimals, no unit (catalogue 1004, code 301020)
  std::string area;   // the heated floor area (catalogue 52)
  double heatByHand = 0;  // day + night heat per m² of the year result
};

void RunTwice() {
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

OwnFigures FiguresOfOpenProject() {
  ScriptedMessageBoxes quiet;
  RunTwice();
  const FysikalClass& heat = YearResult().Part(ResultPart::TotalHeat);
  return {ReportVariables().FormatedValueStatus(1004, "301020"), ReportVariables().FormatedValueStatus(52, "000010"),
          static_cast<double>(heat.Ene(1)) + static_cast<double>(heat.Ene(2))};
}

OwnFigures FiguresOf(const char* building) {
  test::StartedProgram own(building);
  EXPECT_TRUE(own.loaded()) << building;
  return FiguresOfOpenProject();
}

double Number(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

std::int64_t Emu(double points) { return std::llround(points * 12700); }

std::string Para(const std::string& text) { return "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>"; }

// A rectangle anchored in its own paragraph, cx x cy EMU, whose description names its mark.
std::string MarkedShape(int id, const std::string& mark, long cx, long cy) {
  const std::string w = std::to_string(cx), h = std::to_string(cy), n = std::to_string(id);
  return "<w:p><w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" "
         "relativeHeight=\"" + n + "\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos "
         "x=\"0\" y=\"0\"/><wp:positionH relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV><wp:extent cx=\"" + w +
         "\" cy=\"" + h + "\"/><wp:wrapNone/><wp:docPr id=\"" + n + "\" name=\"Rectangle " + n + "\" descr=\"idname: " +
         mark + "\"/><wp:cNvGraphicFramePr/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:cNvSpPr/><wps:spPr>"
         "<a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + w + "\" cy=\"" + h + "\"/></a:xfrm><a:prstGeom prst=\"rect\">"
         "<a:avLst/></a:prstGeom></wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor>"
         "</w:drawing></w:r></w:p>";
}

// Names in the body, in a first-page header and footer, and one shape marked for the chart;
// `more` goes after the second paragraph.
std::string TemplateBytes(const std::string& more = "") {
  const std::string ns =
      " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
      " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
      " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
      " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
      " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"";
  const std::string shape = MarkedShape(1, "Chart1", 2540000, 1270000);
  const std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document" + ns +
                               "><w:body>" + Para("K HEAT[0] H HEAT[1] S HEAT[2] A AREA[1] E E1[2] R HEAT") + shape +
                               Para("Skola AREA[2] E1[1]") + more +
                               "<w:sectPr><w:headerReference w:type=\"first\" r:id=\"rId1\"/>"
                               "<w:footerReference w:type=\"first\" r:id=\"rId2\"/><w:titlePg/></w:sectPr>"
                               "</w:body></w:document>";
  const std::string rels =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
      "Target=\"header1.xml\"/><Relationship Id=\"rId2\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" Target=\"footer1.xml\"/>"
      "</Relationships>";
  const std::string w = " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
  const std::string types =
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/></Types>";
  return test::StoredZip({{"[Content_Types].xml", types},
                          {"word/document.xml", document},
                          {"word/_rels/document.xml.rels", rels},
                          {"word/header1.xml", "<w:hdr" + w + ">" + Para("Rubrik HEAT[1]") + "</w:hdr>"},
                          {"word/footer1.xml", "<w:ftr" + w + ">" + Para("Sida E1") + "</w:ftr>"}});
}

std::string Definition(const std::string& reference, const std::vector<std::string>& files, const fs::path& mall,
                       const std::string& save) {
  std::string text = "#\r\nRefFileOption#0\r\nReferenceFile#" + reference + "\r\nNrReffile#" +
                     std::to_string(files.size()) + "\r\n";
  for (std::size_t i = 0; i < files.size(); ++i) text += "RefFiles(" + std::to_string(i + 1) + ")#" + files[i] + "\r\n";
  return text + save + "TempletFileName#" + mall.string() +
         "\r\nTemplateVariable#HEAT#1004#Heat#301020#\r\nTemplateVariable#AREA#52#Area#000010#\r\n"
         "Equation#E1#HEAT*AREA\r\n";
}

std::vector<std::string> Paragraphs(const fs::path& docx, const std::string& member) {
  std::vector<std::string> texts;
  const std::optional<std::string> bytes = test::ZipMember(docx, member);
  if (!bytes) return texts;
  pugi::xml_document xml;
  if (!xml.load_string(bytes->c_str())) return texts;
  for (pugi::xpath_node p : xml.select_nodes("//w:p")) {
    std::string text;
    for (pugi::xpath_node t : p.node().select_nodes(".//w:t")) text += t.node().child_value();
    texts.push_back(text);
  }
  return texts;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) files.push_back(e.path());
  return files;
}

class GuiReportRun : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    previousShell_ = setShellService(&shell);
  }
  void TearDown() override {
    started_.reset();
    setShellService(previousShell_);
    reportChartLinks() = {};
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == ReportGenerate::kFormName) windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetReportGeneratorTables();
    EnvelopeWindowTest::TearDown();
  }
  // The office building open and run, our template, the report without files picked.
  ReportGenerate* OpenOnKontor(const std::string& save, OwnFigures& figures) {
    started_.emplace("Kontor.QN7");
    if (!started_->loaded()) return nullptr;
    figures = FiguresOfOpenProject();
    test::WriteFile(reports / "Mall.docx", TemplateBytes());
    return OpenPicked(Definition("", {}, reports / "Mall.docx", save));
  }
  // The window on the reports folder, the report picked.
  ReportGenerate* OpenPicked(const std::string& definition) {
    LoadLanguage("english");
    InstallReportGenerateLinks();
    ResetReportGeneratorTables();
    popt().Adress().Reports().Dir = reports.path().string();
    settingsStartupState().Ps_TempFolder = temp.path().string();
    test::WriteFile(reports / "Rapport.QN7Report", definition);
    ReportGenerate* w = Settled(ReportGenerate::ShowModeless());
    if (w == nullptr) return nullptr;
    w->InstrucFileList->setCurrentRow(0);
    emit w->InstrucFileList->itemClicked(w->InstrucFileList->item(0));
    return w;
  }

  RecordingShell shell;
  ShellService* previousShell_ = nullptr;
  std::optional<test::StartedProgram> started_;
  test::ScratchFolder reports, temp, saved;
  const std::string data = QN7_BUILD_DATA_DIR;
};

TEST_F(GuiReportRun, EachNameOfTheDocumentHoldsTheFigureOfItsOwnFile) {
  const OwnFigures kontor = FiguresOf("Kontor.QN7");
  const OwnFigures hyresfast = FiguresOf("Hyresfast.QN7");
  test::StartedProgram open("Skola.QN7");
  ASSERT_TRUE(open.loaded());
  const OwnFigures skola = FiguresOfOpenProject();
  ASSERT_GT(kontor.heatByHand, 1.0);
  ASSERT_NE(kontor.heat, hyresfast.heat);
  // The school stays open with changes not saved.
  Pv().Pv_ChangeTime = appState().Pv_SavedChangeTime + 1.0;
  Bv().Bv_Wall.at(0, 0) += 1.0f;
  appState().Pl_InputChanged = true;
  const double changeTime = Pv().Pv_ChangeTime;
  const Single wall = Bv().Bv_Wall.at(0, 0);
  const std::string openPath = appState().Ps_AktuelProjectFile;
  std::map<std::string, std::string> projectBytes;
  for (const char* f : {"Kontor.QN7", "Hyresfast.QN7", "Skola.QN7"}) projectBytes[f] = test::ReadFile(data + "/" + f);

  const fs::path mall = reports / "Mall.docx";
  test::WriteFile(mall, TemplateBytes());
  const std::string mallBytes = test::ReadFile(mall);
  ScriptedMessageBoxes boxes;
  ReportGenerate* w = OpenPicked(Definition(data + "/Kontor.QN7", {data + "/Hyresfast.QN7", data + "/Skola.QN7"}, mall,
                                            "SaveReport#0\r\n"));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->GenerateW->isEnabled());
  ASSERT_TRUE(w->MNUGenerate->isEnabled());
  w->session().def().GraphNr = 1;
  w->session().def().MallNameGraph(1) = "Chart1";
  int charts = 0;
  reportChartLinks().ChartPicture = [&charts](ReportGenerateSession&, Integer g) -> std::optional<ImageData> {
    ++charts;
    EXPECT_EQ(g, 1);
    return ImageData::Blank(300, 150);
  };

  // "Receive data" reads every file; generating then uses that reading.
  w->ReadData->click();
  EXPECT_TRUE(w->LoadView->isVisible());
  ASSERT_EQ(w->LoadviewList->count(), 3);
  EXPECT_EQ(w->LoadviewList->item(0)->text().toStdString(),
            "Reference Simulation : " + data + "/Kontor.QN7 Info:" + kontor.heat);
  EXPECT_EQ(w->LoadviewList->item(2)->text().toStdString(), "Simulation : 2 Info : " + skola.heat);
  w->LoadViewOk->click();
  EXPECT_FALSE(w->LoadView->isVisible());
  w->GenerateW->click();
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{});
  EXPECT_EQ(charts, 1);

  // One new document in the temporary folder, named after the template, opened for the user.
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_TRUE(shell.Calls()[0].open);
  const fs::path out = shell.Calls()[0].target;
  EXPECT_EQ(out.parent_path(), temp.path());
  EXPECT_EQ(out.extension(), ".docx");
  EXPECT_EQ(out.stem().string().rfind("Mall_", 0), 0u) << out;
  EXPECT_EQ(out.stem().string().size(), std::string("Mall_yyyymmdd_hhmmss").size()) << out;
  ASSERT_TRUE(test::ZipArchiveIsValid(out));

  // Column 0 the reference, 1 and 2 the files in list order; a bare name the reference's.
  const std::array<const OwnFigures*, 3> col = {&kontor, &hyresfast, &skola};
  std::array<double, 3> e1{};
  for (std::size_t c = 0; c < 3; ++c) {
    e1[c] = Number(col[c]->heat) * Number(col[c]->area);
    // By hand: the heat per m² of each file's year result, cut to 2 decimals.
    EXPECT_NEAR(Number(col[c]->heat), col[c]->heatByHand, 0.01 + 1e-6) << c;
  }
  const std::vector<std::string> body = Paragraphs(out, "word/document.xml");
  ASSERT_EQ(body.size(), 3u);
  const std::string start = "K " + kontor.heat + " H " + hyresfast.heat + " S " + skola.heat + " A " + hyresfast.area +
                            " E ";
  ASSERT_EQ(body[0].rfind(start, 0), 0u) << body[0];
  const std::string tail = body[0].substr(start.size());
  const std::size_t r = tail.find(" R ");
  ASSERT_NE(r, std::string::npos) << body[0];
  EXPECT_NEAR(Number(tail.substr(0, r)), e1[2], 1e-6 + 1e-9 * e1[2]);
  EXPECT_EQ(tail.substr(r + 3), kontor.heat);
  const std::string second = "Skola " + skola.area + " ";
  ASSERT_EQ(body[2].rfind(second, 0), 0u) << body[2];
  EXPECT_NEAR(Number(body[2].substr(second.size())), e1[1], 1e-6 + 1e-9 * e1[1]);
  EXPECT_EQ(Paragraphs(out, "word/header1.xml"), std::vector<std::string>{"Rubrik " + hyresfast.heat});
  const std::vector<std::string> footer = Paragraphs(out, "word/footer1.xml");
  ASSERT_EQ(footer.size(), 1u);
  ASSERT_EQ(footer[0].rfind("Sida ", 0), 0u);
  EXPECT_NEAR(Number(footer[0].substr(5)), e1[0], 1e-6 + 1e-9 * e1[0]);
  for (const char* member : {"word/document.xml", "word/header1.xml", "word/footer1.xml"})
    for (const std::string& p : Paragraphs(out, member))
      for (const char* name : {"HEAT", "AREA", "E1"}) EXPECT_EQ(p.find(name), std::string::npos) << member << ": " << p;
  // The chart's picture in line after the marked shape, at 300 x 150 px (9525 EMU a pixel).
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(test::ZipMember(out, "word/document.xml").value_or("").c_str()));
  const pugi::xpath_node_set inlines = doc.select_nodes("//wp:inline");
  ASSERT_EQ(inlines.size(), 1u);
  const pugi::xml_node run = inlines[0].node().parent().parent();
  EXPECT_STREQ(run.previous_sibling("w:r").select_node(".//wp:docPr").node().attribute("name").value(), "Rectangle 1");
  EXPECT_STREQ(inlines[0].node().child("wp:extent").attribute("cx").value(), "2857500");
  EXPECT_STREQ(inlines[0].node().child("wp:extent").attribute("cy").value(), "1428750");
  EXPECT_TRUE(test::ZipMember(out, "word/media/image1.png").has_value());

  // The log: the same figures, column by column.
  std::string log = "VariableFileNr=2\r\n";
  for (std::size_t c = 0; c < 3; ++c) {
    const std::string n = std::to_string(c);
    log += "VariableNr=2\r\n" + n + "1HEAT" + col[c]->heat + " 1004 \r\n" + n + "2AREA" + col[c]->area + " 52 \r\n";
    const std::string logged = test::ReadFile(temp / "qn7log.log");
    const std::string head = log + "EquationNr=1\r\n" + n + "1E1";
    ASSERT_EQ(logged.compare(0, head.size(), head), 0) << logged;
    const std::size_t end = logged.find(" 0 \r\n", head.size());
    ASSERT_NE(end, std::string::npos);
    EXPECT_NEAR(Number(logged.substr(head.size(), end - head.size())), e1[c], 1e-6 + 1e-9 * e1[c]);
    log = logged.substr(0, end + 5);
  }
  EXPECT_EQ(test::ReadFile(temp / "qn7log.log"), log);

  // The template, the open project, its file and its unsaved state: as they were.
  EXPECT_EQ(test::ReadFile(mall), mallBytes);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, openPath);
  EXPECT_EQ(Pv().Pv_ChangeTime, changeTime);
  EXPECT_EQ(Bv().Bv_Wall.at(0, 0), wall);
  EXPECT_TRUE(appState().Pl_InputChanged);
  for (const auto& [f, bytes] : projectBytes) EXPECT_EQ(test::ReadFile(data + "/" + f), bytes) << f;

  // "Edit the file" opens the template itself.
  w->Editinword->click();
  ASSERT_EQ(shell.Calls().size(), 2u);
  EXPECT_EQ(fs::path(shell.Calls()[1].target), mall);
  EXPECT_EQ(test::ReadFile(mall), mallBytes);
}

std::int64_t ReportRunAttr(pugi::xml_node node, const char* query, const char* attribute) {
  return node.select_node(query).node().attribute(attribute).as_llong();
}

// A PNG's size from its header: width and height big-endian after the signature and "IHDR".
std::pair<int, int> PngSize(const std::string& png) {
  const auto at = [&png](std::size_t i) {
    return (static_cast<int>(static_cast<unsigned char>(png[i])) << 24) | (static_cast<unsigned char>(png[i + 1]) << 16) |
           (static_cast<unsigned char>(png[i + 2]) << 8) | static_cast<unsigned char>(png[i + 3]);
  };
  return png.size() < 24 ? std::pair{0, 0} : std::pair{at(16), at(20)};
}

TEST_F(GuiReportRun, FromTheTestWindowAChartAndABarDiagramTakeTheFiguresOfEachProject) {
  const OwnFigures kontor = FiguresOf("Kontor.QN7");
  const OwnFigures hyresfast = FiguresOf("Hyresfast.QN7");
  const OwnFigures skola = FiguresOf("Skola.QN7");
  test::StartedProgram open("Kontor.QN7");
  ASSERT_TRUE(open.loaded());
  LoadLanguage("english");
  // The chart link as the program's start installs it.
  reportChartLinks() = {};
  InstallReportChartLinks();
  popt().Adress().Reports().Dir = reports.path().string();
  settingsStartupState().Ps_TempFolder = temp.path().string();
  // One series, the report's HEAT, over the reference (chart file 0) and the two simulation
  // files (chart files 2 and 3), 6000 x 3000 twips: the chart control takes that size.
  ASSERT_TRUE(test::WriteOneSeriesChart(reports / "Heat.QN7ReportDiagram", "HEAT", {0, 2, 3}, 6000, 3000));
  // The bar mark: 200 x 120 pt. Three staples of one level, HEAT of the reference and of the
  // two files, red, green and blue; the first level's own text makes a legend.
  const fs::path mall = reports / "Mall.docx";
  // The sample mark: 120 x 120 pt, one point a user unit of the sample's -10..110.
  test::WriteFile(mall, TemplateBytes(MarkedShape(2, "Bars1", 200 * 12700, 120 * 12700) +
                                      MarkedShape(3, "Sample1", 120 * 12700, 120 * 12700)));
  const std::string graphLines =
      "SaveReport#0\r\nGraphNr#3\r\nMallNameGraph(3)#Sample1\r\nNameGraph(3)#ComparEkonomi_2\r\nMallNameGraph(1)#Chart1\r\nNameGraph(1)#Heat.QN7ReportDiagram\r\n"
      "MallNameGraph(2)#Bars1\r\nNameGraph(2)#Staple_1\r\nNrOfLevelsv(2)#1\r\nNrOfStapesv(2)#3\r\n"
      "StapleRef(2)11#0#Kontor#0#\r\nStapleRef(2)12#1#Hyresfast#0#\r\nStapleRef(2)13#2#Skola#0#\r\n"
      "LevelsRef(2)11#255#HEAT#1#Heat kWh\r\nLevelsRef(2)12#65280#HEAT#0#\r\nLevelsRef(2)13#16711680#HEAT#0#\r\n"
      "Yax(2)#100#1#1#1#1\r\n";
  test::WriteFile(reports / "Rapport.QN7Report",
                  Definition(data + "/Kontor.QN7", {data + "/Hyresfast.QN7", data + "/Skola.QN7"}, mall, graphLines));
  ScriptedMessageBoxes boxes;
  RegisterWindowMenuCommands();
  ASSERT_TRUE(RunMenuCommand("MNU_TESTNEW"));
  const QPointer<TestFunctionForm> menu = TestFunctionForm::Loaded();
  ASSERT_NE(menu, nullptr);
  menu->Meny[5]->click();
  QApplication::processEvents();
  ReportGenerate* w = Settled(OpenWindow<ReportGenerate>(ReportGenerate::kFormName));
  ASSERT_NE(w, nullptr);
  w->InstrucFileList->setCurrentRow(0);
  emit w->InstrucFileList->itemClicked(w->InstrucFileList->item(0));
  ASSERT_TRUE(w->GenerateW->isEnabled());
  w->GenerateW->click();
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{});
  delete menu.data();  // the test window, when its entry left it open
  ASSERT_EQ(shell.Calls().size(), 1u);
  const fs::path out = shell.Calls()[0].target;
  ASSERT_TRUE(test::ZipArchiveIsValid(out));

  // The chart's bars: the heat per m² of each project's own run, in the chart file's order.
  const std::array<const OwnFigures*, 3> col = {&kontor, &hyresfast, &skola};
  ReportGraphs* graphs = ReportGraphsOf(w);
  ASSERT_NE(graphs, nullptr);
  const ChartGrid grid = graphs->mschart->ChartData();
  ASSERT_EQ(grid.Rows(), 4);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_NEAR(CDbl(grid.At(r, 1)), col[static_cast<std::size_t>(r - 1)]->heatByHand, 0.01 + 1e-6) << r;
    EXPECT_DOUBLE_EQ(CDbl(grid.At(r, 1)), Number(col[static_cast<std::size_t>(r - 1)]->heat)) << r;
  }

  // Its picture in line after the chart's mark at the chart control's size, the definition's
  // 6000 x 3000 twips: 635 EMU a twip, a picture of 400 x 200 pixels (15 twips a pixel).
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(test::ZipMember(out, "word/document.xml").value_or("").c_str()));
  const pugi::xpath_node_set inlines = doc.select_nodes("//wp:inline");
  ASSERT_EQ(inlines.size(), 1u);
  const pugi::xml_node run = inlines[0].node().parent().parent();
  EXPECT_STREQ(run.previous_sibling("w:r").select_node(".//wp:docPr").node().attribute("descr").value(), "idname: Chart1");
  EXPECT_EQ(ReportRunAttr(inlines[0].node(), "wp:extent", "cx"), 6000 * 635);
  EXPECT_EQ(ReportRunAttr(inlines[0].node(), "wp:extent", "cy"), 3000 * 635);
  EXPECT_EQ(PngSize(test::ZipMember(out, "word/media/image1.png").value_or("")), std::pair(400, 200));

  // Two square-wrapped groups, each in its mark's place (known by its texts). The bar diagram's
  // axis reaches 100, or the tallest bar rounded up to a whole ten. With a legend the x range is
  // -10..440 over 200 pt; y runs from -MaxY/10 to 1.1 MaxY over 120 pt, so a value v stands 100 v / MaxY pt
  // high and its top 110 - 100 v / MaxY pt below the mark's top.
  ASSERT_EQ(doc.select_nodes("//wp:anchor[wp:wrapSquare]").size(), 2u);
  const pugi::xml_node group =
      doc.select_node("//wp:anchor[wp:wrapSquare][.//w:t='Heat kWh']//wpg:wgp").node();
  ASSERT_TRUE(group);
  double tallest = 0;
  for (const OwnFigures* f : col) tallest = std::max(tallest, Number(f->heat));
  const double maxY = tallest <= 100 ? 100 : std::ceil(tallest / 10) * 10;
  const double scaleX = 200.0 / 450;
  const std::array<const char*, 3> colour = {"FF0000", "00FF00", "0000FF"};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const double v = Number(col[static_cast<std::size_t>(i - 1)]->heat);
    const std::string query = std::string("wps:wsp[wps:spPr/a:solidFill/a:srgbClr/@val='") +
                              colour[static_cast<std::size_t>(i - 1)] + "']";
    int bars = 0;
    for (pugi::xpath_node shape : group.select_nodes(query.c_str())) {
      const pugi::xml_node n = shape.node();
      // The legend's swatch shares the first bar's colour; it stands at x 300..310.
      if (ReportRunAttr(n, ".//a:off", "x") > Emu(250 * scaleX)) continue;
      ++bars;
      EXPECT_NEAR(ReportRunAttr(n, ".//a:off", "x"), Emu((100.0 * (i - 1) + 10 + 10) * scaleX), 3);
      EXPECT_NEAR(ReportRunAttr(n, ".//a:ext", "cx"), Emu(80 * scaleX), 3);
      EXPECT_NEAR(ReportRunAttr(n, ".//a:ext", "cy"), Emu(100 * v / maxY), 3);
      EXPECT_NEAR(ReportRunAttr(n, ".//a:off", "y"), Emu(110 - 100 * v / maxY), 3);
    }
    EXPECT_EQ(bars, 1);
  }
  std::vector<std::string> texts;
  for (pugi::xpath_node t : group.select_nodes("wps:wsp//w:t")) texts.push_back(t.node().child_value());
  EXPECT_EQ(texts, std::vector<std::string>{"Heat kWh"});
  // The legend's label level with its swatch: row 1's top at 0.7 MaxY, 110 - 70 = 40 pt down.
  const pugi::xml_node label = group.select_node("wps:wsp[.//w:t='Heat kWh']").node();
  EXPECT_NEAR(ReportRunAttr(label, ".//a:off", "y"), Emu(40), 3);
  EXPECT_NEAR(ReportRunAttr(label, ".//a:off", "x"), Emu(330 * scaleX), 3);

  // The sample diagram at its own mark: the first bar's three segments 0-25, 25-50, 50-75 in the
  // palette's colours, each 25 pt high, from x 10 to 40 (20 pt right of the mark, 30 pt wide);
  // a top t stands 110 - t pt below the mark's top.
  const pugi::xml_node sample =
      doc.select_node("//wp:anchor[wp:wrapSquare][.//w:t='test av test']//wpg:wgp").node();
  ASSERT_TRUE(sample);
  struct Segment {
    const char* colour;
    double top;
  };
  for (const Segment& c : {Segment{"452300", 25}, Segment{"456656", 50}, Segment{"850400", 75}}) {
    SCOPED_TRACE(c.colour);
    const std::string query = std::string("wps:wsp[wps:spPr/a:solidFill/a:srgbClr/@val='") + c.colour + "']";
    const pugi::xml_node n = sample.select_node(query.c_str()).node();
    ASSERT_TRUE(n);
    EXPECT_NEAR(ReportRunAttr(n, ".//a:off", "x"), Emu(20), 3);
    EXPECT_NEAR(ReportRunAttr(n, ".//a:ext", "cx"), Emu(30), 3);
    EXPECT_NEAR(ReportRunAttr(n, ".//a:ext", "cy"), Emu(25), 3);
    EXPECT_NEAR(ReportRunAttr(n, ".//a:off", "y"), Emu(110 - c.top), 3);
  }
}

TEST_F(GuiReportRun, PrintAllWritesTheWholeCatalogueToAvTxtAndAFailureKeepsTheEarlierOne) {
  ScriptedMessageBoxes boxes;
  OwnFigures kontor;
  ReportGenerate* w = OpenOnKontor("SaveReport#0\r\n", kontor);
  ASSERT_NE(w, nullptr);
  ReportGraphs* graphs = ReportGraphsOf(w);
  ASSERT_NE(graphs, nullptr);
  EXPECT_EQ(graphs->printall->text(), "Print all");
  // The dump goes to the user's documents folder.
  ::setenv("XDG_DOCUMENTS_DIR", temp.path().c_str(), 1);
  struct DocumentsBack {
    ~DocumentsBack() { ::unsetenv("XDG_DOCUMENTS_DIR"); }
  } documentsBack;
  ASSERT_EQ(DocumentsFolder(), temp.path());
  graphs->printall->click();
  const fs::path av = temp / "av.txt";
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{Text(9257).toStdString() + " " + av.string()});
  const std::string dump = test::ReadFile(av);
  ASSERT_FALSE(dump.empty());
  EXPECT_EQ(dump.substr(dump.size() - 2), "\r\n");
  EXPECT_FALSE(fs::exists(temp / "av.txt.part"));
  // The lines of the total heat per m², energy of the whole year (time part 3): its code, then
  // its groups, its name and the value, which is the year result's day and night heat per m².
  std::size_t heatLines = 0;
  for (std::size_t at = 0, end; (end = dump.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = dump.substr(at, end - at);
    if (line.find("1004301021\t") == std::string::npos) continue;
    ++heatLines;
    const std::size_t value = line.rfind(" = ");
    ASSERT_NE(value, std::string::npos) << line;
    EXPECT_NEAR(Number(line.substr(value + 3)), kontor.heatByHand, 0.01 + 1e-6) << line;
    EXPECT_GE(std::count(line.begin(), line.end(), '\t'), 3) << line;
  }
  EXPECT_EQ(heatLines, 1u);

  // The dump cannot be written beside the file: a message, the earlier dump kept whole.
  fs::create_directory(temp / "av.txt.part");
  boxes.Clear();
  graphs->printall->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0].rfind(Text(9256).toStdString() + " " + av.string(), 0), 0u) << boxes.Prompts()[0];
  EXPECT_EQ(test::ReadFile(av), dump);
}

TEST_F(GuiReportRun, ASavedReportGoesToItsFolderAndAnExistingOneIsReplacedOnlyAfterYes) {
  ScriptedMessageBoxes boxes;
  OwnFigures kontor;
  // No files: the open project is the reference; the ".doc" name is written as ".docx".
  ReportGenerate* w =
      OpenOnKontor("SaveArea#" + saved.path().string() + "\r\nSaveReport#1\r\nReportName#Ut.doc\r\n", kontor);
  ASSERT_NE(w, nullptr);
  w->GenerateW->click();
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{});
  const fs::path out = saved / "Ut.docx";
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(fs::path(shell.Calls()[0].target), out);
  ASSERT_TRUE(test::ZipArchiveIsValid(out));
  const std::vector<std::string> body = Paragraphs(out, "word/document.xml");
  ASSERT_FALSE(body.empty());
  // Without files an indexed name is the reference's value followed by the bracket.
  EXPECT_EQ(body[0].rfind("K " + kontor.heat + "[0] H " + kontor.heat + "[1]", 0), 0u) << body[0];
  const std::string first = test::ReadFile(out);

  for (int answer : {vbNo, vbYes}) {
    SCOPED_TRACE(answer);
    test::WriteFile(out, "earlier");
    boxes.Clear();
    boxes.QueueAnswer(answer);
    w->GenerateW->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes.Prompts()[0], Text(9757).toStdString() + "\n" + out.string());
    EXPECT_EQ(test::ReadFile(out) == "earlier", answer == vbNo);
    EXPECT_EQ(shell.Calls().size(), answer == vbNo ? 1u : 2u);
  }
  EXPECT_TRUE(test::ZipArchiveIsValid(out));
}

TEST_F(GuiReportRun, BadInputIsAClearMessageAndNothingIsWritten) {
  test::StartedProgram open("Kontor.QN7");
  ASSERT_TRUE(open.loaded());
  const fs::path good = reports / "Mall.docx";
  test::WriteFile(good, TemplateBytes());
  const fs::path damaged = reports / "Trasig.docx";
  test::WriteFile(damaged, "not a document");
  struct Case {
    const char* what;
    fs::path mall;
    std::vector<std::string> files;
    Integer text;
  };
  const std::vector<Case> cases = {
      {"missing template", reports / "Saknas.docx", {}, 9755},
      {"damaged template", damaged, {}, 9753},
      {"unreadable project", good, {"/nonexistent/Saknas.QN7"}, 9756},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedMessageBoxes boxes;
    shell.Clear();
    ReportGenerate* w = OpenPicked(Definition("", c.files, c.mall, "SaveReport#0\r\n"));
    ASSERT_NE(w, nullptr);
    // The menu command waits for an existing template; the button runs and explains.
    w->GenerateW->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes.Prompts()[0].rfind(Text(c.text).toStdString(), 0), 0u) << boxes.Prompts()[0];
    EXPECT_TRUE(shell.Calls().empty());
    EXPECT_EQ(FilesIn(temp.path()), std::vector<fs::path>{});
    delete w;
  }
  EXPECT_EQ(test::ReadFile(damaged), "not a document");
}

}  // namespace
}  // namespace qn7::gui
