// Word-processor documents: a template with split fields in the body, a header and a footer is
// filled, given a table and a picture, saved, and the saved archive is unpacked with the zip
// reader and parsed as XML, as a word processor would read it.
#include "platform/word_document.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "platform/shell.h"
#include "platform/zip_archive.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/stored_zip.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::ReadFile;
using test::ScratchFolder;

constexpr const char* kW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// A template as a word processor leaves it: the field "«Projekt»" typed in three runs, the first
// bold, and fields in a header and a footer. No picture namespaces are declared.
std::string TemplateBytes() {
  const std::string document = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document ") + kW +
                               "><w:body>"
                               "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>"
                               "<w:r><w:rPr><w:b/></w:rPr><w:t>Rapport för «Pro</w:t></w:r>"
                               "<w:r><w:t>jek</w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:t>t» år 2026</w:t></w:r></w:p>"
                               "<w:p><w:r><w:t>«Datum» och «Datum»</w:t></w:r></w:p>"
                               "<w:sectPr/></w:body></w:document>";
  const std::string header = std::string("<w:hdr ") + kW + "><w:p><w:r><w:t>«Pro</w:t></w:r><w:r><w:t>jekt»</w:t></w:r></w:p></w:hdr>";
  const std::string footer = std::string("<w:ftr ") + kW + "><w:p><w:r><w:t xml:space=\"preserve\">Sida «Datum»</w:t></w:r></w:p></w:ftr>";
  const std::string types =
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
  return test::StoredZip({{"[Content_Types].xml", types},
                          {"word/document.xml", document},
                          {"word/header1.xml", header},
                          {"word/footer1.xml", footer}});
}

pugi::xml_document UnpackedXml(const std::filesystem::path& archive, const std::string& member, const ScratchFolder& dir) {
  const std::filesystem::path out = dir / "member.xml";
  pugi::xml_document xml;
  if (ExtractZipEntry(archive, member, out)) xml.load_string(ReadFile(out).c_str());
  return xml;
}

std::string TextOf(pugi::xml_node node) {
  std::string text;
  for (pugi::xpath_node t : node.select_nodes(".//w:t")) text += t.node().child_value();
  return text;
}

TEST(WordDocument, FieldsSplitOverRunsAreReplacedEverywhereKeepingTheFirstRunsLooks) {
  ScratchFolder dir;
  test::WriteFile(dir / "mall.docx", TemplateBytes());
  WordDocument doc = WordDocument::Open(dir / "mall.docx");
  // «Projekt» in the body and the header, «Datum» twice in the body and once in the footer.
  EXPECT_EQ(doc.Replace("«Projekt»", "Kontor A"), 2);
  EXPECT_EQ(doc.Replace("«Datum»", "2026-12-28"), 3);
  EXPECT_EQ(doc.Replace("«Saknas»", "x"), 0);
  doc.SaveAs(dir / "ut.docx");

  const pugi::xml_document body = UnpackedXml(dir / "ut.docx", "word/document.xml", dir);
  const pugi::xpath_node_set paragraphs = body.select_nodes("//w:p");
  ASSERT_EQ(paragraphs.size(), 2u);
  EXPECT_EQ(TextOf(paragraphs[0].node()), "Rapport för Kontor A år 2026");
  EXPECT_EQ(TextOf(paragraphs[1].node()), "2026-12-28 och 2026-12-28");
  // The whole replacement lies in the bold run; the italic run keeps only its own text.
  const pugi::xpath_node_set runs = paragraphs[0].node().select_nodes("w:r");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_TRUE(runs[0].node().child("w:rPr").child("w:b"));
  EXPECT_STREQ(runs[0].node().child("w:t").child_value(), "Rapport för Kontor A");
  EXPECT_STREQ(runs[1].node().child("w:t").child_value(), "");
  EXPECT_TRUE(runs[2].node().child("w:rPr").child("w:i"));
  EXPECT_STREQ(runs[2].node().child("w:t").child_value(), " år 2026");
  EXPECT_EQ(TextOf(UnpackedXml(dir / "ut.docx", "word/header1.xml", dir)), "Kontor A");
  EXPECT_EQ(TextOf(UnpackedXml(dir / "ut.docx", "word/footer1.xml", dir)), "Sida 2026-12-28");
  // The template itself is not changed.
  EXPECT_EQ(ReadFile(dir / "mall.docx"), TemplateBytes());
}

TEST(WordDocument, ParagraphsAndPicturesLandWhereAndAsLargeAsAsked) {
  ScratchFolder dir;
  test::WriteFile(dir / "mall.docx", TemplateBytes());
  WordDocument doc = WordDocument::Open(dir / "mall.docx");
  doc.AppendParagraph("Resultat");
  const std::string png = EncodePng(ImageData::Blank(40, 20, 0xFF0000FFu));
  // 40 x 20 pixels at 96 to the inch: 40 * 914400 / 96 = 381000 EMU wide, 190500 high; shown at
  // half its height, 95250.
  EXPECT_EQ(doc.InsertPicture(1, png, 381000, 95250), 1);
  doc.SaveAs(dir / "ut.docx");

  const pugi::xml_document body = UnpackedXml(dir / "ut.docx", "word/document.xml", dir);
  // The new paragraph comes before the section properties that end the body.
  const pugi::xml_node last = body.select_node("//w:body").node().last_child();
  EXPECT_STREQ(last.name(), "w:sectPr");
  EXPECT_EQ(TextOf(body.select_node("//w:body/w:p[3]").node()), "Resultat");

  const pugi::xml_node picture = body.select_node("//w:body/w:p[1]/w:r[1]/w:drawing/wp:inline").node();
  ASSERT_TRUE(picture);
  EXPECT_STREQ(picture.child("wp:extent").attribute("cx").value(), "381000");
  EXPECT_STREQ(picture.child("wp:extent").attribute("cy").value(), "95250");
  EXPECT_STREQ(picture.select_node(".//a:xfrm/a:ext").node().attribute("cy").value(), "95250");
  EXPECT_TRUE(body.document_element().attribute("xmlns:pic"));
  // The picture's relationship names the stored PNG, whose bytes are the ones given.
  const std::string id = picture.select_node(".//a:blip").node().attribute("r:embed").value();
  const pugi::xml_document rels = UnpackedXml(dir / "ut.docx", "word/_rels/document.xml.rels", dir);
  const pugi::xml_node rel = rels.select_node(("//Relationship[@Id='" + id + "']").c_str()).node();
  ASSERT_TRUE(rel);
  EXPECT_STREQ(rel.attribute("Target").value(), "media/image1.png");
  ASSERT_TRUE(ExtractZipEntry(dir / "ut.docx", "word/media/image1.png", dir / "bild.png"));
  EXPECT_EQ(ReadFile(dir / "bild.png"), png);
  const pugi::xml_document types = UnpackedXml(dir / "ut.docx", "[Content_Types].xml", dir);
  EXPECT_TRUE(types.select_node("//Default[@Extension='png'][@ContentType='image/png']"));
}

TEST(WordDocument, PngHeaderOfAOnePixelPictureIsTheKnownOne) {
  // The IHDR chunk of a 1 x 1 8-bit RGBA picture and its CRC, as every PNG reader checks it.
  const std::string png = EncodePng(ImageData::Blank(1, 1));
  const std::string ihdr("\x00\x00\x00\x0D" "IHDR" "\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00\x00\x1F\x15\xC4\x89", 25);
  ASSERT_GE(png.size(), 33u);
  EXPECT_EQ(png.substr(8, 25), ihdr);
  EXPECT_EQ(png.substr(png.size() - 12), std::string("\x00\x00\x00\x00" "IEND\xAE\x42\x60\x82", 12));
  int w = 0, h = 0;
  EXPECT_TRUE(PngSize(EncodePng(ImageData::Blank(300, 7)), w, h));
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 7);
  EXPECT_FALSE(PngSize("GIF89a", w, h));
}

TEST(WordDocument, BadFilesAndPlacesAreRefusedAndLeaveTheOldFile) {
  ScratchFolder dir;
  test::WriteFile(dir / "mall.docx", TemplateBytes());
  test::WriteFile(dir / "trasig.docx", "not a zip archive");
  test::WriteFile(dir / "inget_dokument.docx", test::StoredZip({{"word/other.xml", "<x/>"}}));
  EXPECT_EQ(ErrorNumberOf([&] { WordDocument::Open(dir / "saknas.docx"); }), 53);
  EXPECT_EQ(ErrorNumberOf([&] { WordDocument::Open(dir / "trasig.docx"); }), 75);
  EXPECT_EQ(ErrorNumberOf([&] { WordDocument::Open(dir / "inget_dokument.docx"); }), 75);

  WordDocument doc = WordDocument::Open(dir / "mall.docx");
  EXPECT_EQ(ErrorNumberOf([&] { doc.SaveAs(dir / "ingen_mapp" / "ut.docx"); }), 76);
  EXPECT_FALSE(std::filesystem::exists(dir / "ingen_mapp"));
  EXPECT_EQ(ErrorNumberOf([&] { doc.InsertPicture(3, EncodePng(ImageData::Blank(2, 2)), 19050, 19050); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { doc.InsertPicture(1, "GIF89a", 19050, 19050); }), 380);
  EXPECT_EQ(ErrorNumberOf([&] { doc.InsertPicture(1, EncodePng(ImageData::Blank(2, 2)), 0, 19050); }), 380);
  doc.SaveAs(dir / "kvar.docx");
  EXPECT_FALSE(UnpackedXml(dir / "kvar.docx", "word/document.xml", dir).select_node("//w:drawing"));
  // A folder in the target's place cannot be replaced: the save fails and the folder stays.
  std::filesystem::create_directory(dir / "upptagen.docx");
  EXPECT_EQ(ErrorNumberOf([&] { doc.SaveAs(dir / "upptagen.docx"); }), 75);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "upptagen.docx"));
}

// Paragraphs nested in paragraphs, as a damaged template held 40,000 deep: each is read with its
// own text alone, in one walk (the time once grew with the square of the depth: minutes).
TEST(WordDocument, DeeplyNestedParagraphsAreReadEachWithItsOwnText) {
  constexpr int kDepth = 20000;
  std::string body;
  for (int i = 0; i < kDepth; ++i) body += "<w:p><w:r><w:t>" + std::string(i % 2 == 0 ? "a" : "b") + "</w:t></w:r>";
  for (int i = 0; i < kDepth; ++i) body += "</w:p>";
  const std::string document = std::string("<w:document ") + kW + "><w:body>" + body + "</w:body></w:document>";
  ScratchFolder dir;
  test::WriteFile(dir / "djup.docx", test::StoredZip({{"word/document.xml", document}}));
  const WordDocument doc = WordDocument::Open(dir / "djup.docx");
  ASSERT_EQ(doc.ParagraphCount(), kDepth);
  EXPECT_EQ(doc.ParagraphText(1), "a");
  EXPECT_EQ(doc.ParagraphText(kDepth), "b");
}

// A report asks for paragraph n of a template's thousands in turn, in the body and in a range,
// and changes the document between: every answer is the paragraph's text as it stands. The list
// was once rebuilt for each n (16,000 paragraphs: a minute).
TEST(WordDocument, EachParagraphOfALongTemplateIsReadAsItStandsBetweenChanges) {
  constexpr int kCount = 30000;
  std::string body;
  for (int i = 1; i <= kCount; ++i) body += "<w:p><w:r><w:t>p" + std::to_string(i) + "</w:t></w:r></w:p>";
  const std::string document = std::string("<w:document ") + kW + "><w:body>" + body + "<w:sectPr/></w:body></w:document>";
  ScratchFolder dir;
  test::WriteFile(dir / "lang.docx", test::StoredZip({{"word/document.xml", document}}));
  WordDocument doc = WordDocument::Open(dir / "lang.docx");
  const WordRange range{WordStory::Body, 1};
  ASSERT_EQ(doc.ParagraphCount(), kCount);
  ASSERT_EQ(doc.RangeParagraphCount(range), kCount);
  int wrong = 0;
  for (int n = 1; n <= kCount; ++n) {
    const std::string expected = "p" + std::to_string(n);
    if (doc.ParagraphText(n) != expected || doc.RangeParagraphText(range, n) != expected) ++wrong;
    // "p" of every paragraph becomes "q" in place: the list stays the paragraphs it was.
    doc.ReplaceInRangeParagraph(range, n, 0, 1, "q");
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(doc.ParagraphText(kCount), "q" + std::to_string(kCount));
  // A paragraph added, and a picture put in the first: counted and read where they are.
  doc.AppendParagraph("sist");
  EXPECT_EQ(doc.ParagraphCount(), kCount + 1);
  EXPECT_EQ(doc.RangeParagraphCount(range), kCount + 1);
  EXPECT_EQ(doc.ParagraphText(kCount + 1), "sist");
  EXPECT_EQ(doc.InsertPicture(1, EncodePng(ImageData::Blank(2, 2)), 19050, 19050), 1);
  EXPECT_EQ(doc.ParagraphCount(), kCount + 1);
  EXPECT_EQ(doc.ParagraphText(1), "q1");
  EXPECT_EQ(doc.RangeParagraphText(range, kCount + 1), "sist");
}

// A processing instruction or a comment inside a w:t splits its text: the whole is read, found
// and replaced, and nothing after it is left behind. Only the text before one was read once.
TEST(WordDocument, TextAfterAProcessingInstructionInsideATextIsPartOfIt) {
  const std::string document = std::string("<w:document ") + kW +
                               "><w:body><w:p><w:r><w:t>Rapp<?qn7 x?>ort f<!-- c -->\xC3\xB6r</w:t></w:r></w:p>"
                               "</w:body></w:document>";
  ScratchFolder dir;
  test::WriteFile(dir / "pi.docx", test::StoredZip({{"word/document.xml", document}}));
  WordDocument doc = WordDocument::Open(dir / "pi.docx");
  EXPECT_EQ(doc.ParagraphText(1), "Rapport för");
  EXPECT_EQ(doc.Replace("port f", "-"), 1);
  EXPECT_EQ(doc.ParagraphText(1), "Rap-ör");
  doc.SaveAs(dir / "ut.docx");
  const pugi::xml_document saved = UnpackedXml(dir / "ut.docx", "word/document.xml", dir);
  EXPECT_EQ(TextOf(saved.document_element()), "Rap-ör");
}

// The parsed document is bounded as the unpacked bytes are: a template of more elements than
// two million (17 million empty paragraphs in 151 KB once took 1.6 GB) is refused with error 75
// naming the file and why, before it is parsed; one of two million is read.
TEST(WordDocument, ATemplateOfMoreThanTwoMillionElementsIsRefusedBeforeItIsParsed) {
  ScratchFolder dir;
  const auto write = [&](const char* name, int paragraphs) {
    std::string body;
    body.reserve(static_cast<std::size_t>(paragraphs) * 6 + 200);
    body = std::string("<w:document ") + kW + "><w:body>";
    for (int i = 0; i < paragraphs; ++i) body += "<w:p/>";
    body += "</w:body></w:document>";
    test::WriteFile(dir / name, test::StoredZip({{"word/document.xml", body}}));
  };
  // w:document and w:body are two of the elements.
  write("nog.docx", 2'000'000 - 2);
  write("for_stor.docx", 2'000'000 - 1);
  EXPECT_EQ(WordDocument::Open(dir / "nog.docx").ParagraphCount(), 2'000'000 - 2);
  try {
    WordDocument::Open(dir / "for_stor.docx");
    ADD_FAILURE() << "read";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 75);
    EXPECT_NE(e.Description().find("more than 2000000 elements"), std::string::npos) << e.Description();
    EXPECT_NE(e.Description().find("for_stor.docx"), std::string::npos) << e.Description();
  }
}

// Attributes and texts cost the parser as elements do: a template of 500,000 paragraphs, each
// with ten attributes (3 elements + 1 text + 10 attributes = 14 records a paragraph, 7,000,002 in
// all), is refused with error 75 before it is parsed, though its 1,500,002 elements are fewer than
// two million.
TEST(WordDocument, ATemplateOfMoreThanSixMillionRecordsIsRefusedBeforeItIsParsed) {
  ScratchFolder dir;
  std::string body = std::string("<w:document ") + kW + "><w:body>";
  for (int i = 0; i < 500'000; ++i)
    body += "<w:p a=\"\" b=\"\" c=\"\" d=\"\" e=\"\" f=\"\" g=\"\" h=\"\" i=\"\" j=\"\"><w:r><w:t>x</w:t></w:r></w:p>";
  body += "</w:body></w:document>";
  test::WriteFile(dir / "attribut.docx", test::StoredZip({{"word/document.xml", body}}));
  try {
    WordDocument::Open(dir / "attribut.docx");
    ADD_FAILURE() << "read";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 75);
    EXPECT_NE(e.Description().find("more than 6000000 elements, attributes and texts"), std::string::npos)
        << e.Description();
  }
}

// The text width between the margins in EMU (635 a twip); a page Word cannot have (wider than 22
// inches, 31,680 twips) or margins outside the page give the A4 text width, 11906 - 2 x 1417 =
// 9072 twips. A page width of 1e17 twips once overflowed the picture's width.
TEST(WordDocument, TheTextWidthIsThePagesBetweenItsMargins) {
  const struct {
    const char* section;
    std::int64_t twips;
  } cases[] = {
      {"<w:sectPr/>", 9072},
      {"<w:sectPr><w:pgSz w:w=\"12240\"/><w:pgMar w:left=\"1440\" w:right=\"1440\"/></w:sectPr>", 9360},
      {"<w:sectPr><w:pgSz w:w=\"31680\"/><w:pgMar w:left=\"0\" w:right=\"0\"/></w:sectPr>", 31680},
      {"<w:sectPr><w:pgSz w:w=\"100000000000000000\"/></w:sectPr>", 9072},
      {"<w:sectPr><w:pgSz w:w=\"12240\"/><w:pgMar w:left=\"-9223372036854775807\" w:right=\"0\"/></w:sectPr>", 9072},
      {"<w:sectPr><w:pgSz w:w=\"12240\"/><w:pgMar w:left=\"9000\" w:right=\"9000\"/></w:sectPr>", 9072},
  };
  ScratchFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    const std::string document =
        std::string("<w:document ") + kW + "><w:body><w:p><w:r><w:t>a</w:t></w:r></w:p>" + c.section + "</w:body></w:document>";
    test::WriteFile(dir / "sida.docx", test::StoredZip({{"word/document.xml", document}}));
    EXPECT_EQ(WordDocument::Open(dir / "sida.docx").TextWidthEmu(), c.twips * 635);
  }
}

TEST(WordDocument, SavedDocumentIsOpenedWithTheDesktopsProgram) {
  RecordingShell shell;
  ScopedShellService scope(shell);
  EXPECT_TRUE(OpenDocument("/tmp/word_xxx.docx").ok);
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_TRUE(shell.Calls()[0].open);
  EXPECT_EQ(shell.Calls()[0].target, "/tmp/word_xxx.docx");
  shell.QueueFailure("no program for .docx");
  const ShellResult refused = OpenDocument("/tmp/word_xxx.docx");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "no program for .docx");
}

}  // namespace
}  // namespace qn7
