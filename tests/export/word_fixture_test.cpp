// The report document: a template with names in two sections' bodies, in first-page headers and
// footers and in a header the first page does not show, and marked shapes, is filled, given a
// chart and drawn diagrams, saved, and read back by unzip and pugixml as a word processor would.
// Shape positions are worked out by hand from points, 12700 EMU a point.
#include "export/word_fixture.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <optional>

#include "platform/canvas.h"
#include "platform/chart_control.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/stored_zip.h"
#include "support/zip_entry.h"

namespace qn7 {
namespace {

using test::ReadFile;
using test::ScratchFolder;

constexpr const char* kNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"";

// A rectangle anchored at (left, top) points from the column and paragraph, w x h points.
std::string MarkedShape(int id, const std::string& name, const std::string& description, int left, int top, int w, int h) {
  const std::string cx = std::to_string(w * 12700), cy = std::to_string(h * 12700);
  return "<w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" relativeHeight=\"" +
         std::to_string(id) +
         "\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/>"
         "<wp:positionH relativeFrom=\"column\"><wp:posOffset>" + std::to_string(left * 12700) +
         "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>" +
         std::to_string(top * 12700) + "</wp:posOffset></wp:positionV><wp:extent cx=\"" + cx + "\" cy=\"" + cy +
         "\"/><wp:wrapNone/><wp:docPr id=\"" + std::to_string(id) + "\" name=\"" + name + "\" descr=\"" + description +
         "\"/><wp:cNvGraphicFramePr/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:cNvSpPr/><wps:spPr>"
         "<a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + cx + "\" cy=\"" + cy +
         "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></wps:spPr><wps:bodyPr/></wps:wsp>"
         "</a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

std::string Paragraph(const std::string& text) { return "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>"; }

// Section 1: a paragraph of names split over two runs, the chart mark (description lines
// "idname: Chart1" and "FontSize: 12"), a shape whose own name is Chart1, a shape with a bad
// description line; it has a first-page header and footer and a primary header. Section 2 has
// none of its own and shows section 1's first-page header.
std::string TemplateBytes(const std::string& firstHeaderTable = "", const std::string& moreShapes = "") {
  const std::string document =
      std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document") + kNamespaces + "><w:body>" +
      "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Heat[1] och He</w:t></w:r>"
      "<w:r><w:t xml:space=\"preserve\">at, A och AB, Kyla, heat och Heat[0]</w:t></w:r></w:p>" +
      "<w:p>" + MarkedShape(1, "Rectangle 1", "idname: Chart1&#xA;FontSize: 12", 100, 50, 200, 120) + "</w:p>" +
      "<w:p>" + MarkedShape(2, "Chart1", "", 0, 0, 50, 50) + "</w:p>" +
      "<w:p>" + MarkedShape(3, "Shape 3", "fontname: Times&#xA;nonsense&#xA;&#xA;idname: later", 0, 0, 50, 50) + "</w:p>" +
      moreShapes +
      "<w:p><w:pPr><w:sectPr><w:headerReference w:type=\"first\" r:id=\"rId1\"/>"
      "<w:headerReference w:type=\"default\" r:id=\"rId2\"/><w:footerReference w:type=\"first\" r:id=\"rId3\"/>"
      "<w:titlePg/></w:sectPr></w:pPr><w:r><w:t>Eq1[2]</w:t></w:r></w:p>" +
      Paragraph("Heat[2] igen") + "<w:sectPr/></w:body></w:document>";
  const std::string rels =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header1.xml\"/>"
      "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header2.xml\"/>"
      "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" Target=\"footer1.xml\"/>"
      "</Relationships>";
  const std::string w = " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
  const std::string types =
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/></Types>";
  return test::StoredZip({{"[Content_Types].xml", types},
                          {"word/document.xml", document},
                          {"word/_rels/document.xml.rels", rels},
                          {"word/header1.xml", "<w:hdr" + w + ">" + Paragraph("Rubrik Heat[2]") + firstHeaderTable + "</w:hdr>"},
                          {"word/header2.xml", "<w:hdr" + w + ">" + Paragraph("Heat") + "</w:hdr>"},
                          {"word/footer1.xml", "<w:ftr" + w + ">" + Paragraph("Sida Eq1") + "</w:ftr>"}});
}

// Variables A, AB, Heat, Kyla (whose value holds its own name) and an empty name; one equation.
ReportReplacements Reading(Integer files) {
  static const std::vector<std::string> names = {"", "A", "AB", "Heat", "Kyla", ""};
  static const std::vector<std::vector<std::string>> values = {
      {}, {"a0", "a1", "a2"}, {"ab0", "ab1", "ab2"}, {"100", "110", "120"}, {"Kyla 3", "k1", "k2"}, {"tom", "t1", "t2"}};
  ReportReplacements r;
  r.NrOfReplacement1 = 5;
  r.NrOfReplacement2 = 1;
  r.NrOfFiles = files;
  r.TextAsInDoc = [](Integer i) { return names[static_cast<std::size_t>(i)]; };
  r.TextAsVariabledata = [](Integer i, Integer j) { return values[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; };
  r.Equation_l = [](Integer) { return std::string("Eq1"); };
  r.EquationData = [](Integer, Integer j) { return std::vector<std::string>{"7,25", "8,5", "9,75"}[static_cast<std::size_t>(j)]; };
  return r;
}

pugi::xml_document Member(const std::filesystem::path& docx, const std::string& name) {
  pugi::xml_document xml;
  const std::optional<std::string> bytes = test::ZipMember(docx, name);
  if (bytes) xml.load_string(bytes->c_str());
  return xml;
}

std::vector<std::string> ParagraphTexts(const pugi::xml_node& root) {
  std::vector<std::string> texts;
  for (pugi::xpath_node p : root.select_nodes("//w:p[not(ancestor::w:txbxContent)]")) {
    std::string text;
    for (pugi::xpath_node t : p.node().select_nodes(".//w:t[not(ancestor::w:txbxContent)]")) text += t.node().child_value();
    texts.push_back(text);
  }
  return texts;
}

std::int64_t Attr(pugi::xml_node node, const char* query, const char* attribute) {
  return node.select_node(query).node().attribute(attribute).as_llong();
}

// The marked rectangle: 100 pt from the column, 50 pt down, 200 x 120 pt.
constexpr double kLeft = 100, kTop = 50;

std::int64_t Emu(double points) { return std::llround(points * 12700); }

class WordFixtureDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::UnzipToolAvailable());
    templateBytes_ = TemplateBytes();
    test::WriteFile(dir_ / "mall.docx", templateBytes_);
  }
  std::filesystem::path Saved(WordFixture& fixture) {
    EXPECT_TRUE(fixture.SaveReport(dir_ / "QN7Outfile.doc"));
    EXPECT_EQ(ReadFile(dir_ / "mall.docx"), templateBytes_);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "QN7Outfile.doc"));
    const std::filesystem::path out = dir_ / "QN7Outfile.docx";
    EXPECT_TRUE(test::ZipArchiveIsValid(out));
    return out;
  }
  ScratchFolder dir_;
  std::string templateBytes_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(WordFixtureDocument, NamesAreReplacedOncePerFormInFirstPagePartsAndBodiesOnly) {
  struct Case {
    Integer files;
    std::vector<std::string> body;
    std::string firstHeader, firstFooter;
  };
  // A goes before AB, so AB becomes a0 and B. Kyla's value holds its name and stays as put in;
  // "heat" in small letters and the primary header's Heat stay. Without files [0] is no index.
  const Case cases[] = {
      {2, {"110 och 100, a0 och a0B, Kyla 3, heat och 100", "", "", "", "9,75", "120 igen"}, "Rubrik 120", "Sida 7,25"},
      {0, {"100[1] och 100, a0 och a0B, Kyla 3, heat och 100[0]", "", "", "", "7,25[2]", "100[2] igen"}, "Rubrik 100[2]",
       "Sida 7,25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files);
    WordFixture fixture;
    ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
    EXPECT_TRUE(fixture.Replacw(Reading(c.files)));
    const std::filesystem::path out = Saved(fixture);
    EXPECT_EQ(ParagraphTexts(Member(out, "word/document.xml")), c.body);
    EXPECT_EQ(ParagraphTexts(Member(out, "word/header1.xml")), std::vector<std::string>{c.firstHeader});
    EXPECT_EQ(ParagraphTexts(Member(out, "word/footer1.xml")), std::vector<std::string>{c.firstFooter});
    EXPECT_EQ(ParagraphTexts(Member(out, "word/header2.xml")), std::vector<std::string>{"Heat"});
    // The replaced text lies in the bold run where the first name began.
    const pugi::xml_document body = Member(out, "word/document.xml");
    EXPECT_TRUE(body.select_node("//w:body/w:p[1]/w:r[1]/w:rPr/w:b"));
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(WordFixtureDocument, ChartGoesInLineAfterEachShapeMarkedWithItsIdAtThePicturesSize) {
  WordFixture fixture;
  ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
  EXPECT_TRUE(fixture.ReplaceDiagram("CHART1", ImageData::Blank(300, 150)));
  // The description's key lines are read without regard to case; the shape named Chart1 keeps
  // its capital and is no match; the bad line is reported once and the blank line ends reading
  // (shape 3 keeps its own name as id). Blanks around an id or a font name are no part of it.
  EXPECT_EQ(fixture.LabelFontSize, 12);
  EXPECT_EQ(fixture.LabelFontName, "times");
  EXPECT_EQ(fixture.DiagramId, "Shape 3");
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Error in def of diagram Shape 3 Correct this =>nonsense"});
  const std::filesystem::path out = Saved(fixture);
  const pugi::xml_document body = Member(out, "word/document.xml");
  const pugi::xpath_node_set pictures = body.select_nodes("//wp:inline");
  ASSERT_EQ(pictures.size(), 1u);
  const pugi::xml_node run = pictures[0].node().parent().parent();
  // Right after the marked rectangle's run, in its paragraph; 300 x 150 pixels at 9525 EMU each.
  EXPECT_STREQ(run.previous_sibling("w:r").select_node(".//wp:docPr").node().attribute("name").value(), "Rectangle 1");
  EXPECT_EQ(Attr(pictures[0].node(), "wp:extent", "cx"), 2857500);
  EXPECT_EQ(Attr(pictures[0].node(), "wp:extent", "cy"), 1428750);
  const std::string id = pictures[0].node().select_node(".//a:blip").node().attribute("r:embed").value();
  const pugi::xml_document rels = Member(out, "word/_rels/document.xml.rels");
  const pugi::xml_node rel = rels.select_node(("//Relationship[@Id='" + id + "']").c_str()).node();
  EXPECT_STREQ(rel.attribute("Target").value(), "media/image1.png");
  const std::optional<std::string> png = test::ZipMember(out, "word/media/image1.png");
  ASSERT_TRUE(png);
  int w = 0, h = 0;
  EXPECT_TRUE(PngSize(*png, w, h));
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 150);
  // The document opens in print layout at 75 %.
  const pugi::xml_document settings = Member(out, "word/settings.xml");
  EXPECT_STREQ(settings.select_node("//w:view").node().attribute("w:val").value(), "print");
  EXPECT_STREQ(settings.select_node("//w:zoom").node().attribute("w:percent").value(), "75");
  // unzip takes member names as patterns: "[[]" is the bracket itself.
  const pugi::xml_document types = Member(out, "[[]Content_Types].xml");
  EXPECT_TRUE(types.select_node("//Override[@PartName='/word/settings.xml']"));
  EXPECT_TRUE(types.select_node("//Default[@Extension='png']"));
}

TEST_F(WordFixtureDocument, ChartControlsPictureIsShownAtTheControlsSize) {
  RecordingChart chart;
  chart.Move(0, 0, 6000, 3000);  // twips: 6000 / 1440 in = 3810000 EMU, 3000 twips = 1905000 EMU
  WordFixture fixture;
  ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
  EXPECT_TRUE(fixture.ReplaceDiagram("chart1", chart.Picture()));
  const std::filesystem::path out = Saved(fixture);
  const pugi::xml_document body = Member(out, "word/document.xml");
  const pugi::xpath_node_set pictures = body.select_nodes("//wp:inline");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(Attr(pictures[0].node(), "wp:extent", "cx"), 3810000);
  EXPECT_EQ(Attr(pictures[0].node(), "wp:extent", "cy"), 1905000);
  // The picture file holds the control's pixels, 15 twips each.
  int w = 0, h = 0;
  const std::optional<std::string> png = test::ZipMember(out, "word/media/image1.png");
  ASSERT_TRUE(png);
  EXPECT_TRUE(PngSize(*png, w, h));
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 200);
}

TEST_F(WordFixtureDocument, TwoShapesWithTheSameIdBothGetTheChart) {
  // Any "key: value" line names the id as well.
  templateBytes_ = TemplateBytes("", "<w:p>" + MarkedShape(4, "Rectangle 4", "mark: Chart1", 10, 10, 20, 20) + "</w:p>");
  test::WriteFile(dir_ / "mall.docx", templateBytes_);
  WordFixture fixture;
  ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
  EXPECT_TRUE(fixture.ReplaceDiagram("Chart1", ImageData::Blank(10, 10)));
  const pugi::xml_document body = Member(Saved(fixture), "word/document.xml");
  std::vector<std::string> after;
  for (pugi::xpath_node p : body.select_nodes("//wp:inline"))
    after.push_back(p.node().parent().parent().previous_sibling("w:r").select_node(".//wp:docPr").node().attribute("name").value());
  EXPECT_EQ(after, (std::vector<std::string>{"Rectangle 1", "Rectangle 4"}));
}

TEST_F(WordFixtureDocument, TextBoxesStandAtTheTopOrTheMiddleOfTheMarkOrWhereAsked) {
  struct Case {
    Integer orient;
    double top;  // points from the mark's top
    const char* alignment;
  };
  // 10 pt high boxes in a 120 pt mark: the middle puts the top at (120 - 10) / 2 = 55 pt.
  const Case cases[] = {{0, 0, "left"}, {1, 50, "center"}, {2, 55, "left"}, {3, 55, "center"}, {5, 50, "left"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orient);
    WordFixture fixture;
    ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
    ASSERT_TRUE(fixture.SetDrawTarget(1));
    fixture.WORDACC = true;
    fixture.LabelFontName = "Arial";
    fixture.LabelFontSize = 9;
    // At 150 pt across and 100 pt down the page: 50 pt into the mark, 450 pt wide to 600 pt.
    EXPECT_EQ(fixture.PrinwLow("Kyla", 150, 100, c.orient), 1);
    EXPECT_EQ(fixture.PrinwLow("Ute", 600, 100, c.orient), 0);
    const pugi::xml_document body = Member(Saved(fixture), "word/document.xml");
    const pugi::xml_node anchor = body.select_node("//wp:anchor[.//w:t='Kyla']").node();
    ASSERT_TRUE(anchor);
    EXPECT_EQ(std::atoll(anchor.child("wp:positionH").child_value("wp:posOffset")), Emu(150));
    EXPECT_EQ(std::atoll(anchor.child("wp:positionV").child_value("wp:posOffset")), Emu(kTop + c.top));
    EXPECT_EQ(Attr(anchor, "wp:extent", "cx"), Emu(450));
    EXPECT_EQ(Attr(anchor, "wp:extent", "cy"), Emu(10));
    EXPECT_TRUE(anchor.child("wp:wrapNone"));
    EXPECT_STREQ(anchor.select_node(".//w:jc").node().attribute("w:val").value(), c.alignment);
    EXPECT_STREQ(anchor.select_node(".//w:sz").node().attribute("w:val").value(), "18");
    EXPECT_STREQ(anchor.select_node(".//w:rFonts").node().attribute("w:ascii").value(), "Arial");
    EXPECT_TRUE(anchor.select_node(".//w:rPr/w:b"));
    EXPECT_EQ(Attr(anchor, ".//wps:bodyPr", "lIns"), 0);
    EXPECT_TRUE(anchor.select_node(".//wps:spPr/a:ln/a:noFill"));
  }
}

TEST_F(WordFixtureDocument, BadTemplatesAreRefusedWithAMessageAndNothingIsWritten) {
  test::WriteFile(dir_ / "trasig.docx", "PK\x03\x04 not a document");
  test::WriteFile(dir_ / "gammal.doc", templateBytes_);
  struct Case {
    std::filesystem::path file;
    Integer text;
  };
  const Case cases[] = {{dir_ / "trasig.docx", 9753}, {dir_ / "gammal.doc", 9752}, {dir_ / "saknas.docx", 9753}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    boxes_.Clear();
    WordFixture fixture;
    EXPECT_FALSE(fixture.Assign(c.file));
    ASSERT_EQ(boxes_.Prompts().size(), 1u);
    const std::string expected = popt().Language().Strings(c.text);
    EXPECT_EQ(boxes_.Prompts()[0].rfind(expected, 0), 0u);
    EXPECT_NE(boxes_.Prompts()[0].find(c.file.filename().string()), std::string::npos);
    EXPECT_FALSE(fixture.Replacw(Reading(1)));
    EXPECT_FALSE(fixture.ReplaceDiagram("chart1", ImageData::Blank(2, 2)));
    EXPECT_FALSE(fixture.SaveReport(dir_ / "ut.docx"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "ut.docx"));
  }
  EXPECT_EQ(ReadFile(dir_ / "gammal.doc"), templateBytes_);
}

pugi::xml_node GroupAnchor(const pugi::xml_document& body) {
  return body.select_node("//wp:anchor[a:graphic/a:graphicData/wpg:wgp]").node();
}

TEST_F(WordFixtureDocument, PrimitivesGroupedWithTheMarkTakeItsPlaceAtHandWorkedOffsets) {
  WordFixture fixture;
  ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
  ASSERT_TRUE(fixture.SetDrawTarget(1));
  fixture.WORDACC = true;
  // x -10..110 over 200 pt: 5/3 pt a unit; y -10..110 over 120 pt: 1 pt a unit, bottom at 170 pt.
  ASSERT_TRUE(fixture.Scalw(-10, 110, -10, 110));
  EXPECT_NEAR(fixture.Frame.X(0), 100 + 10 * 200.0 / 120, 1e-4);
  // Corners given the other way round: the same rectangle, x 133.33..183.33, y 135..160 pt.
  ASSERT_TRUE(fixture.Boxw(40, 10, 25, 0, MakeColour(133, 4, 0)));
  ASSERT_TRUE(fixture.Linw(100, 0, 0, 0));
  ASSERT_TRUE(fixture.BoxXw(10, 40, 40, 0, MakeColour(0, 0, 255)));
  EXPECT_FALSE(fixture.MLinw({0}, {0}, 1));
  EXPECT_EQ(fixture.ShapeCount, 4);
  const std::string group = fixture.GroupIt(fixture.ShapeNames, fixture.ShapeCount);
  EXPECT_FALSE(group.empty());
  EXPECT_EQ(fixture.GroupIt({"Rectangle 1"}, 1), "");
  EXPECT_EQ(fixture.GroupIt({"x", "y"}, 2), "");
  const std::filesystem::path out = Saved(fixture);
  const pugi::xml_document body = Member(out, "word/document.xml");

  // The mark went into the group, which is anchored where it was.
  EXPECT_EQ(body.select_nodes("//wp:anchor").size(), 3u);
  const pugi::xml_node anchor = GroupAnchor(body);
  ASSERT_TRUE(anchor);
  EXPECT_STREQ(anchor.child("wp:docPr").attribute("name").value(), group.c_str());
  EXPECT_EQ(std::atoll(anchor.child("wp:positionH").child_value("wp:posOffset")), Emu(kLeft));
  EXPECT_EQ(std::atoll(anchor.child("wp:positionV").child_value("wp:posOffset")), Emu(kTop));
  EXPECT_EQ(Attr(anchor, "wp:extent", "cx"), Emu(200));
  EXPECT_EQ(Attr(anchor, "wp:extent", "cy"), Emu(120));
  const pugi::xml_node wgp = anchor.select_node(".//wpg:wgp").node();
  const pugi::xpath_node_set shapes = wgp.select_nodes("wps:wsp");
  ASSERT_EQ(shapes.size(), 4u);
  EXPECT_STREQ(shapes[0].node().child("wps:cNvPr").attribute("name").value(), "Rectangle 1");

  // The box: 133.33 - 100 = 33.33 pt across, 135 - 50 = 85 pt down, 50 x 25 pt, red fill.
  const pugi::xml_node box = shapes[1].node();
  EXPECT_NEAR(Attr(box, ".//a:off", "x"), Emu(100.0 / 3), 2);
  EXPECT_NEAR(Attr(box, ".//a:off", "y"), Emu(85), 2);
  EXPECT_NEAR(Attr(box, ".//a:ext", "cx"), Emu(50), 2);
  EXPECT_NEAR(Attr(box, ".//a:ext", "cy"), Emu(25), 2);
  EXPECT_STREQ(box.select_node("wps:spPr/a:solidFill/a:srgbClr").node().attribute("val").value(), "850400");
  EXPECT_STREQ(box.select_node("wps:spPr/a:ln/a:solidFill/a:srgbClr").node().attribute("val").value(), "000000");
  // The green line from x 100 to x 0 at y 0: 283.33 back to 116.67 pt at 160 pt, so flipped.
  const pugi::xml_node line = shapes[2].node();
  EXPECT_STREQ(line.select_node(".//a:prstGeom").node().attribute("prst").value(), "line");
  EXPECT_NEAR(Attr(line, ".//a:off", "x"), Emu(50.0 / 3), 2);
  EXPECT_NEAR(Attr(line, ".//a:off", "y"), Emu(110), 2);
  EXPECT_NEAR(Attr(line, ".//a:ext", "cx"), Emu(500.0 / 3), 2);
  EXPECT_EQ(Attr(line, ".//a:ext", "cy"), 0);
  EXPECT_STREQ(line.select_node(".//a:xfrm").node().attribute("flipH").value(), "1");
  EXPECT_STREQ(line.select_node(".//a:ln/a:solidFill/a:srgbClr").node().attribute("val").value(), "008000");
  // BoxXw draws a box in the document as well: (10, 40)..(40, 0) is x 133.33..183.33 pt and
  // y 120..160 pt, 70 pt below the mark's top, 50 x 40 pt, blue.
  const pugi::xml_node second = shapes[3].node();
  EXPECT_STREQ(second.select_node(".//a:prstGeom").node().attribute("prst").value(), "rect");
  EXPECT_NEAR(Attr(second, ".//a:off", "x"), Emu(100.0 / 3), 2);
  EXPECT_NEAR(Attr(second, ".//a:off", "y"), Emu(70), 2);
  EXPECT_NEAR(Attr(second, ".//a:ext", "cx"), Emu(50), 2);
  EXPECT_NEAR(Attr(second, ".//a:ext", "cy"), Emu(40), 2);
  EXPECT_STREQ(second.select_node("wps:spPr/a:solidFill/a:srgbClr").node().attribute("val").value(), "0000FF");
}

TEST_F(WordFixtureDocument, SampleDiagramIsOneSquareWrappedGroupAroundTheMark) {
  WordFixture fixture;
  ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
  ASSERT_TRUE(fixture.SetDrawTarget(1));
  ASSERT_TRUE(fixture.ComparEkonomi_2(nullptr));
  EXPECT_TRUE(fixture.WORDACC);
  EXPECT_EQ(fixture.LabelFontSize, 6);  // raised from 0 by the first label
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  const std::filesystem::path out = Saved(fixture);
  const pugi::xml_document body = Member(out, "word/document.xml");
  const pugi::xml_node anchor = GroupAnchor(body);
  ASSERT_TRUE(anchor);
  EXPECT_TRUE(anchor.child("wp:wrapSquare"));
  const pugi::xml_node wgp = anchor.select_node(".//wpg:wgp").node();
  // The mark, the axis group, the x axis, the text, the curve, six bar segments, three legend
  // boxes and their three labels.
  EXPECT_EQ(wgp.select_nodes("wps:wsp").size() + wgp.select_nodes("wpg:grpSp").size(), 17u);
  ASSERT_EQ(wgp.select_nodes("wpg:grpSp").size(), 1u);
  // The axis: its line, 21 small ticks (0..100 by 5), 11 labelled ticks and their 11 labels.
  const pugi::xml_node axis = wgp.child("wpg:grpSp");
  EXPECT_EQ(axis.select_nodes("wps:wsp").size(), 44u);
  std::vector<std::string> labels;
  for (pugi::xpath_node t : axis.select_nodes(".//w:t")) labels.push_back(t.node().child_value());
  EXPECT_EQ(labels, (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
  EXPECT_STREQ(axis.select_node(".//w:jc").node().attribute("w:val").value(), "right");
  // The curve: a move and 365 segments.
  const pugi::xml_node curve = wgp.select_node("wps:wsp[wps:spPr/a:custGeom]").node();
  EXPECT_EQ(curve.select_nodes(".//a:lnTo").size(), 365u);
  // The label boxes start 1.3 ticks left of the axis less the axis' distance from the frame's
  // left: X(-2.6) - (X(0) - 100) = 112.33 - 16.67 = 95.67 pt, 4.33 pt left of the mark, so the
  // group reaches out there; the legend texts end at 600 pt, 500 pt right of the mark's left.
  EXPECT_NEAR(std::atoll(anchor.child("wp:positionH").child_value("wp:posOffset")), Emu(kLeft - 13.0 / 3), 2);
  EXPECT_NEAR(Attr(anchor, "wp:extent", "cx"), Emu(500 + 13.0 / 3), 2);
  EXPECT_EQ(std::atoll(anchor.child("wp:positionV").child_value("wp:posOffset")), Emu(kTop));
  EXPECT_EQ(Attr(anchor, "wp:extent", "cy"), Emu(120));
  // "Elenergi": 5 pt right of X(95) = 275 pt and at Y(100) = 60 pt, 320 x 10 pt, bold, centred.
  const pugi::xml_node legend = wgp.select_node("wps:wsp[.//w:t='Elenergi']").node();
  ASSERT_TRUE(legend);
  EXPECT_NEAR(Attr(legend, ".//a:off", "x") - Attr(wgp, "wpg:grpSpPr/a:xfrm/a:chOff", "x"), Emu(280 - kLeft + 13.0 / 3), 3);
  EXPECT_NEAR(Attr(legend, ".//a:off", "y"), Emu(60 - kTop), 2);
  EXPECT_EQ(Attr(legend, ".//a:ext", "cx"), Emu(320));
  EXPECT_TRUE(legend.select_node(".//w:rPr/w:b"));
  EXPECT_STREQ(legend.select_node(".//w:jc").node().attribute("w:val").value(), "center");
}

TEST_F(WordFixtureDocument, BarDiagramRangesLegendRowsAndStackedBoxes) {
  const std::vector<std::vector<std::string>> texts = {{}, {"", "Värme", "Värme 2"}, {"", "", "El"}};
  const std::vector<std::vector<Long>> colours = {{}, {0, 0xFF, 0xFF}, {0, 0xFF00, 0xFF0000}};
  const std::vector<std::vector<Single>> values = {{}, {0, 40, 30}, {0, 20, -10}};
  struct Case {
    double legend;
    double xmin, xmax;
  };
  // Two bars: without a legend -0.2 * 100 .. 1.1 * 100 * 2; with one -0.1 * 100 .. 1.1 * 100 * 3.
  for (const Case& c : {Case{0, -20, 220}, Case{1, -10, 330}}) {
    SCOPED_TRACE(c.legend);
    WordFixture fixture;
    ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
    ASSERT_TRUE(fixture.SetDrawTarget(1));
    double width = 0;
    ASSERT_TRUE(fixture.Staple_1(c.legend, 100, width, 2, 2, 0, texts, colours, values, nullptr));
    EXPECT_EQ(width, 100);
    EXPECT_NEAR(fixture.Frame.ScaleX, 200 / (c.xmax - c.xmin), 1e-6);
    EXPECT_NEAR(fixture.Frame.OriginX, c.xmin, 1e-6);
    const std::filesystem::path out = Saved(fixture);
    const pugi::xml_document body = Member(out, "word/document.xml");
    const pugi::xml_node group = GroupAnchor(body).select_node(".//wpg:wgp").node();
    ASSERT_TRUE(group);
    // Bars: 4 segment lines; legend: the first "Värme" row only (same colour once), then "El".
    std::vector<std::string> rows;
    for (pugi::xpath_node t : group.select_nodes("wps:wsp//w:t")) rows.push_back(t.node().child_value());
    const std::vector<std::string> expected = c.legend != 0 ? std::vector<std::string>{"Värme", "El"} : std::vector<std::string>();
    EXPECT_EQ(rows, expected);
    // Bar 1's first level: from (10, 0) to (90, 40) in user units; y -10..110 over 120 pt puts
    // 0 at 160 pt and 40 at 120 pt: 70 pt down from the mark's top, 40 pt high, red.
    const double scale = 200 / (c.xmax - c.xmin);
    int found = 0;
    for (pugi::xpath_node s : group.select_nodes("wps:wsp[wps:spPr/a:solidFill/a:srgbClr/@val='FF0000']")) {
      const pugi::xml_node n = s.node();
      if (std::llabs(Attr(n, ".//a:ext", "cy") - Emu(40)) > 2) continue;
      ++found;
      EXPECT_NEAR(Attr(n, ".//a:off", "x"), Emu((10 - c.xmin) * scale), 2);
      EXPECT_NEAR(Attr(n, ".//a:off", "y"), Emu(70), 2);
      EXPECT_NEAR(Attr(n, ".//a:ext", "cx"), Emu(80 * scale), 2);
    }
    EXPECT_EQ(found, 1);
    // Bar 2 stacks 30 and then -10: its second level runs down from 30 to 20, 10 pt high at
    // Y(30) = 170 - 40 = 130 pt, so 80 pt from the mark's top.
    const pugi::xml_node down = group.select_node("wps:wsp[wps:spPr/a:solidFill/a:srgbClr/@val='0000FF']").node();
    ASSERT_TRUE(down);
    EXPECT_NEAR(Attr(down, ".//a:off", "y"), Emu(80), 2);
    EXPECT_NEAR(Attr(down, ".//a:ext", "cy"), Emu(10), 2);
    EXPECT_NEAR(Attr(down, ".//a:off", "x"), Emu((110 - c.xmin) * scale), 2);
  }
}

TEST_F(WordFixtureDocument, MarkedShapesGetTheSampleDiagramOrAMessageNamingWhatIsUnknown) {
  struct Case {
    std::string kind;
    std::vector<std::string> prompts;
    std::size_t groups;
  };
  // Shape 2's id is its own name, Chart1 with its capital, which no lower-cased mark matches.
  const Case cases[] = {
      {"ComparEkonomi_2",
       {"Unknowen identity (Chart1)", "Error in def of diagram Shape 3 Correct this =>nonsense", "Unknowen identity (Shape 3)"},
       1},
      {"Staple",
       {"Unknowen graph type (Staple)", "Unknowen identity (Chart1)", "Error in def of diagram Shape 3 Correct this =>nonsense",
        "Unknowen identity (Shape 3)"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    boxes_.Clear();
    WordFixture fixture;
    ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
    EXPECT_TRUE(fixture.CheckDiagram(1, [](Integer) { return std::string("CHART1"); }, [&](Integer) { return c.kind; }));
    EXPECT_EQ(boxes_.Prompts(), c.prompts);
    const std::filesystem::path out = Saved(fixture);
    const pugi::xml_document body = Member(out, "word/document.xml");
    EXPECT_EQ(body.select_nodes("//wp:anchor[wp:wrapSquare]").size(), c.groups);
  }
}

TEST_F(WordFixtureDocument, ABarMarkGetsItsEntrysBarsAndQuietlyLeavesTheOtherShapes) {
  StapleDiagram one;
  one.MaxY = 100;
  one.NrStaple = 1;
  one.NrLevel = 1;
  one.reftext = {{}, {"", ""}};
  one.RefColor = {{}, {0, 0xFF}};
  one.RefValue = {{}, {0, 50}};
  struct Case {
    std::optional<StapleDiagram> bars;
    std::size_t groups;
  };
  // Only the damaged description of shape 3 is told; an entry without staples draws nothing.
  for (const Case& c : {Case{one, 1}, Case{std::nullopt, 0}}) {
    SCOPED_TRACE(c.groups);
    boxes_.Clear();
    WordFixture fixture;
    ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
    EXPECT_TRUE(fixture.IsOwnGraphType("Staple_1"));
    EXPECT_FALSE(fixture.IsOwnGraphType("Heat.QN7ReportDiagram"));
    EXPECT_TRUE(fixture.CheckDiagram(
        1, [](Integer) { return std::string("CHART1"); }, [](Integer) { return std::string("Staple_1"); },
        [&c](Integer k) {
          EXPECT_EQ(k, 1);
          return c.bars;
        },
        true));
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Error in def of diagram Shape 3 Correct this =>nonsense"});
    const std::filesystem::path out = Saved(fixture);
    const pugi::xml_document body = Member(out, "word/document.xml");
    EXPECT_EQ(body.select_nodes("//wp:anchor[wp:wrapSquare]").size(), c.groups);
    // The one bar: 0..50 of -10..110 over the mark's 120 pt, 50 pt high, its top 60 pt down.
    if (c.groups == 1) {
      const pugi::xml_node bar = body.select_node("//wps:wsp[wps:spPr/a:solidFill/a:srgbClr/@val='FF0000']").node();
      ASSERT_TRUE(bar);
      EXPECT_NEAR(Attr(bar, ".//a:ext", "cy"), Emu(50), 2);
      EXPECT_NEAR(Attr(bar, ".//a:off", "y"), Emu(60), 2);
    }
  }
}

TEST_F(WordFixtureDocument, AxisStepsThatWouldNeverEndDrawOnlyTheAxis) {
  WordFixture fixture;
  ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
  ASSERT_TRUE(fixture.SetDrawTarget(1));
  fixture.WORDACC = true;
  ASSERT_TRUE(fixture.Scalw(-10, 110, -10, 110));
  for (const double step : {0.0, -5.0}) EXPECT_TRUE(fixture.YAxw(0, 0, 100, 0, 100, 0, step, 10, 0, step, 2, 5, ""));
  EXPECT_EQ(fixture.DescrStaple(11, 87, 95, 92, 100, "x"), 0);
  // A lone axis line is no group: nothing was recorded after the mark.
  EXPECT_EQ(fixture.ShapeCount, 1);
  const std::filesystem::path out = Saved(fixture);
  const pugi::xml_document body = Member(out, "word/document.xml");
  // The template's three shapes and each call's axis line and closing line, all lines.
  EXPECT_EQ(body.select_nodes("//wp:anchor").size(), 7u);
  EXPECT_EQ(body.select_nodes("//wp:anchor[.//a:prstGeom/@prst='line']").size(), 4u);
}

TEST_F(WordFixtureDocument, AFullShapeListLeavesTheNextShapeUnrecordedButDrawn) {
  WordFixture fixture;
  ASSERT_TRUE(fixture.Assign(dir_ / "mall.docx"));
  ASSERT_TRUE(fixture.SetDrawTarget(1));
  fixture.WORDACC = true;
  ASSERT_TRUE(fixture.Scalw(0, 10, 0, 10));
  fixture.ShapeCount = 10000;
  EXPECT_FALSE(fixture.Boxw(1, 2, 1, 2, 0));
  EXPECT_EQ(fixture.ShapeCount, 10000);
  fixture.ShapeCount = 9999;
  EXPECT_TRUE(fixture.Boxw(1, 2, 1, 2, 0));
  EXPECT_EQ(fixture.ShapeCount, 10000);
  const pugi::xml_document body = Member(Saved(fixture), "word/document.xml");
  EXPECT_EQ(body.select_nodes("//wp:anchor[.//a:prstGeom/@prst='rect']").size(), 3u + 2u);
}

TEST(WordFixtureSurface, BarDiagramOnThePreviewDrawsFilledBoxesOnAWhiteGround) {
  RecordingCanvas surface(15000, 15000);
  surface.Scale(0, 0, 1000, 1000);
  WordFixture fixture;
  double width = 50;
  const std::vector<std::vector<std::string>> texts = {{}, {"", "Kyla"}};
  const std::vector<std::vector<Long>> colours = {{}, {0, MakeColour(0, 0, 255)}};
  const std::vector<std::vector<Single>> values = {{}, {0, 50}};
  ASSERT_TRUE(fixture.Staple_1(1, 100, width, 1, 1, 0, texts, colours, values, &surface));
  EXPECT_FALSE(fixture.WORDACC);
  EXPECT_EQ(width, 50);
  int white = 0, blue = 0;
  for (const CanvasOp& op : surface.Ops())
    if (const auto* rect = std::get_if<RectOp>(&op); rect != nullptr && rect->brush.style == fill_style::Solid) {
      if (rect->brush.colour == kColourWhite) ++white;
      if (rect->brush.colour == MakeColour(0, 0, 255)) ++blue;
    }
  // The ground once; the bar and its legend swatch in blue.
  EXPECT_EQ(white, 1);
  EXPECT_EQ(blue, 2);
}

}  // namespace
}  // namespace qn7
