/*
 * Tests reading RTF into a QTextDocument with ReadRtf and printing a document into a rectangle
 * with PrintRichTextBox. The reading tests look at the result through helpers that flatten it into
 * runs, paragraphs or plain text. The printing tests install a current printer, print, and inspect
 * the ops recorded on its page; one also examines the finished PDF and a rendered image.
 * PrintRichTextBox takes no printer argument, so the printer must be installed first, and the
 * fixture clears it afterwards. RTF and the canvas measure in twips, 1440 to the inch, while the
 * document holds pixels at 96 to the inch, so a factor of 15 links the expected numbers.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "runtime/runtime_error.h"
#include "gui/common/rich_text_printing.h"
#include "gui/common/rtf_reader.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "platform/printer.h"
#include "support/file_bytes.h"

namespace qn7::gui {
namespace {

// ---- Helpers ------------------------------------------------------------------------------------

struct TextRun {
  std::string text;
  QTextCharFormat format;
};

// Walks the blocks in order and the fragments within each. A fragment is a stretch of text with
// one character format, so a format change starts a new run; an empty paragraph adds none.
std::vector<TextRun> Runs(const QTextDocument& document) {
  std::vector<TextRun> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      runs.push_back({it.fragment().text().toStdString(), it.fragment().charFormat()});
    }
  }
  return runs;
}

// Returns the first run that contains the text, not one equal to it, since runs also carry
// neighbouring spaces such as "Plain ". The pointer leads into the caller's vector, so that vector
// must outlive it and stay unchanged. Null means no run matched.
const TextRun* RunWith(const std::vector<TextRun>& runs, const std::string& text) {
  for (const auto& r : runs) {
    if (r.text.find(text) != std::string::npos) return &r;
  }
  return nullptr;
}

// Unlike Runs, this keeps empty paragraphs, as empty strings, so blank lines and a surplus last
// paragraph show up in comparisons.
std::vector<std::string> Paragraphs(const QTextDocument& document) {
  std::vector<std::string> paragraphs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    paragraphs.push_back(block.text().toStdString());
  }
  return paragraphs;
}

std::string PlainText(std::string_view rtf) {
  QTextDocument document;
  ReadRtf(document, rtf);
  return document.toPlainText().toStdString();
}

// Copies the text ops out in drawing order and passes over boxes, pictures and clips. The result
// stays valid when the page changes later.
std::vector<TextOp> Texts(const CanvasPage& page) {
  std::vector<TextOp> texts;
  for (const auto& op : page.ops) {
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(*t);
  }
  return texts;
}

// Puts a space after every op's text, so words drawn by separate ops don't run together in a
// search.
std::string Joined(const std::vector<TextOp>& texts) {
  std::string s;
  for (const auto& t : texts) s += t.text + " ";
  return s;
}

using test::CountPdfPages;
using test::ReadFile;

// The PDF's text by the system's text extractor, when it has one.
std::optional<std::string> PdfText(const std::filesystem::path& file) {
  // The tool is looked up on the search path. When it is absent the result is empty, which lets
  // the caller skip its text checks instead of failing on such a machine.
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return std::nullopt;
  QProcess process;
  // The "-" argument sends the extracted text to standard output, where it is read back below.
  process.start(tool, {QString::fromStdString(file.string()), QStringLiteral("-")});
  // Waits at most 20 seconds. A tool that can't start, runs too long or exits with an error gives
  // the same empty result as a missing one.
  if (!process.waitForFinished(20000) || process.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput()).toStdString();
}

// Builds paragraphs "Rad 1" to "Rad count" in 12 point Arial (\fs counts half-points, so 24 is
// 12). They are short enough to take one line each, which lets a test treat line number and
// paragraph number as the same.
std::string NumberedLines(int count) {
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs24 ";
  for (int i = 1; i <= count; ++i) rtf += "Rad " + std::to_string(i) + "\\par ";
  return rtf + "}";
}

// Every test leaves the program's printer as the next test expects to find it.
class GuiRichTextPrint : public ::testing::Test {
 protected:
  // The framework also calls this when an ASSERT ends a test early, so a failed test doesn't leave
  // its printer behind.
  void TearDown() override { SetCurrentPrinter(nullptr); }

  RecordingPrinter& UseRecordingPrinter() {
    auto printer = std::make_unique<RecordingPrinter>();
    // The reference is taken before the move, because the pointer is handed over with the printer.
    // It must not be used once another printer has replaced this one.
    RecordingPrinter& ref = *printer;
    SetCurrentPrinter(std::move(printer));
    return ref;
  }
};

// ---- Reading rich text ----------------------------------------------------------------------------

TEST(GuiRichTextPrintRtf, BoldItalicAndUnderlineRunsFollowTheirGroupsAndSwitches) {
  QTextDocument document;
  ReadRtf(document,
          "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
          "\\pard Plain {\\b fet} mellan \\i kursiv\\i0  rak \\ul under\\ulnone  slut {\\b\\i\\strike alla}\\par}");
  const auto runs = Runs(document);
  struct Expect {
    const char* text;
    bool bold, italic, underline, strike;
  };
  const Expect expected[] = {{"Plain", false, false, false, false}, {"fet", true, false, false, false},
                             {"mellan", false, false, false, false}, {"kursiv", false, true, false, false},
                             {"rak", false, false, false, false},    {"under", false, false, true, false},
                             {"slut", false, false, false, false},   {"alla", true, true, false, true}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.text);
    const TextRun* run = RunWith(runs, e.text);
    ASSERT_NE(run, nullptr);
    // The weight is a number, so bold is tested as a threshold and not as one exact value.
    EXPECT_EQ(run->format.fontWeight() >= QFont::Bold, e.bold);
    EXPECT_EQ(run->format.fontItalic(), e.italic);
    EXPECT_EQ(run->format.fontUnderline(), e.underline);
    EXPECT_EQ(run->format.fontStrikeOut(), e.strike);
  }
  // The whole text is compared as well, since RunWith would not notice a lost or doubled space.
  EXPECT_EQ(document.toPlainText().toStdString(), "Plain fet mellan kursiv rak under slut alla");
}

TEST(GuiRichTextPrintRtf, CharactersFromEscapesAndUnicode) {
  struct Case {
    const char* name;
    const char* rtf;
    const char* text;
  };
  const Case cases[] = {
      {"Swedish letters in Windows-1252", "{\\rtf1\\ansi Sm\\'e5 r\\'e4 k\\'f6r \\'c5\\'c4\\'d6}", "Små rä kör ÅÄÖ"},
      {"Windows-1252 above Latin-1", "{\\rtf1\\ansi \\'80 \\'96 \\'93x\\'94}", "€ – “x”"},
      {"8-bit byte as it stands", "{\\rtf1\\ansi \xe5\xe4\xf6}", "åäö"},
      {"unicode with its one stand-in skipped", "{\\rtf1\\ansi \\u8364?100}", "€100"},
      {"unicode with two stand-ins", "{\\rtf1\\ansi\\uc2 \\u946\\'e1\\'e2 beta}", "β beta"},
      {"stand-in given as an escape", "{\\rtf1\\ansi \\u229\\'e5r}", "år"},
      {"negative unicode and a surrogate pair", "{\\rtf1\\ansi \\u-10179?\\u-8704? glad}", "\U0001F600 glad"},
      {"uc scoped to its group", "{\\rtf1\\ansi {\\uc0 \\u228}\\u246?}", "äö"},
      {"symbols", "{\\rtf1\\ansi a\\tab b\\~c\\{d\\}e\\\\f\\emdash g\\bullet}", "a\tb\u00A0c{d}e\\f\u2014g\u2022"},
      {"line break inside a paragraph", "{\\rtf1\\ansi ett\\line tv\\'e5}", "ett\u2028två"},
      {"lone surrogate replaced", "{\\rtf1\\ansi x\\u-10179?y}", "x\uFFFDy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument document;
    ReadRtf(document, c.rtf);
    // Reads the block's own text because toPlainText turns a no-break space into a plain space and
    // U+2028 into a newline, which would hide what two of the cases check.
    const QString text = document.begin().text();
    EXPECT_EQ(text.toStdString(), c.text);
  }
}

TEST(GuiRichTextPrintRtf, FontsSizesColoursAndHighlight) {
  QTextDocument document;
  // The colour table starts with an empty entry, so index 0 is the automatic colour, 1 red, 2 blue
  // and 3 yellow. The \panose group sits inside the font entry and must not leak into the name
  // "Courier New".
  ReadRtf(document,
          "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New "
          "Roman;}{\\f2\\fmodern{\\*\\panose 02070309020205020404}Courier New;}}"
          "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}"
          "\\f0\\fs20 liten {\\f1\\fs48\\cf1 stor} {\\f2\\cf2\\highlight3 kod} \\cf0 auto\\par}");
  const auto runs = Runs(document);
  const TextRun* small = RunWith(runs, "liten");
  const TextRun* big = RunWith(runs, "stor");
  const TextRun* code = RunWith(runs, "kod");
  const TextRun* automatic = RunWith(runs, "auto");
  ASSERT_TRUE(small && big && code && automatic);
  EXPECT_EQ(small->format.fontFamilies().toStringList(), QStringList{"Arial"});
  EXPECT_DOUBLE_EQ(small->format.fontPointSize(), 10);
  EXPECT_EQ(big->format.fontFamilies().toStringList(), QStringList{"Times New Roman"});
  EXPECT_DOUBLE_EQ(big->format.fontPointSize(), 24);
  EXPECT_EQ(big->format.foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(code->format.fontFamilies().toStringList(), QStringList{"Courier New"});
  EXPECT_EQ(code->format.foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(code->format.background().color(), QColor(255, 255, 0));
  // \cf0 must leave the colour unset, not set it to black. The size is still 10, because the 24
  // points of "stor" ended with its group.
  EXPECT_FALSE(automatic->format.hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_DOUBLE_EQ(automatic->format.fontPointSize(), 10);
}

TEST(GuiRichTextPrintRtf, ParagraphsAndTheirFormats) {
  QTextDocument document;
  // Twips become pixels by dividing by 15: \li720 gives 48, \fi-360 gives -24, \sa240 gives 16,
  // \tx2880 gives 192 and \deftab1440 gives 96. Each \pard resets the paragraph format, so the
  // centring of "Mitten" doesn't carry over to "Indrag".
  ReadRtf(document,
          "{\\rtf1\\ansi\\deftab1440 \\pard\\qc Mitten\\par\\pard\\li720\\fi-360\\sa240 Indrag\\par"
          "\\pard\\qr H\\'f6ger\\par\\par\\pard\\qj\\tx2880 Sista}");
  EXPECT_EQ(Paragraphs(document), (std::vector<std::string>{"Mitten", "Indrag", "Höger", "", "Sista"}));
  QTextBlock block = document.begin();
  EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  block = block.next();
  EXPECT_DOUBLE_EQ(block.blockFormat().leftMargin(), 48);
  EXPECT_DOUBLE_EQ(block.blockFormat().textIndent(), -24);
  EXPECT_DOUBLE_EQ(block.blockFormat().bottomMargin(), 16);
  block = block.next();
  EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  // Two steps, to pass the empty paragraph made by the doubled \par.
  block = block.next().next();
  EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
  ASSERT_EQ(block.blockFormat().tabPositions().size(), 1);
  EXPECT_DOUBLE_EQ(block.blockFormat().tabPositions()[0].position, 192);
  EXPECT_DOUBLE_EQ(document.defaultTextOption().tabStopDistance(), 96);
  // The closing paragraph mark ends the text: no empty paragraph after it.
  QTextDocument closed;
  ReadRtf(closed, "{\\rtf1 En\\par Tv\\'e5\\par}");
  EXPECT_EQ(Paragraphs(closed), (std::vector<std::string>{"En", "Två"}));
}

TEST(GuiRichTextPrintRtf, InvisibleDestinationsArePassedOverAndResultsKept) {
  // Two kinds of group are mixed here. Document info, styles, unknown starred groups, header and
  // footnote must vanish with their text, while a field's result, an object's result and the
  // \pntext bullet must stay. The unknown word \okandord42 is dropped without taking any text with
  // it.
  const std::string rtf =
      "{\\rtf1\\ansi{\\*\\generator Riched20 10.0;}{\\info{\\title Hemligt}{\\author N}}"
      "{\\stylesheet{\\s0 Normal;}}{\\*\\unknowndest med text}"
      "Se {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt l\\'e4nken}} h\\'e4r."
      "{\\header sidhuvud}{\\footnote fotnot}{\\object\\objemb{\\*\\objclass Paint}{\\objdata 0102}"
      "{\\result objektet}}{\\pntext \\'b7\\tab}punkt\\okandord42 \\par}";
  EXPECT_EQ(PlainText(rtf), "Se länken här.objektet·\tpunkt");
}

TEST(GuiRichTextPrintRtf, PngPictureBecomesAnImageOfItsGoalSize) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(QColor(10, 200, 30));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "PNG"));
  // The same picture is offered twice, as PNG in \shppict and as a metafile in \nonshppict. Only
  // the first may be used, hence the count of one below. Width is 1500 / 15 = 100 pixels, doubled
  // by \picscalex200; height is 900 / 15 = 60, as no vertical scale is given.
  const std::string rtf = "{\\rtf1\\ansi F\\'f6re {\\*\\shppict{\\pict\\pngblip\\picw4\\pich3\\picwgoal1500"
                          "\\pichgoal900\\picscalex200 " +
                          png.toHex().toStdString() + "}}{\\nonshppict{\\pict\\wmetafile8 0102}} efter}";
  QTextDocument document;
  ReadRtf(document, rtf);
  const QString text = document.toPlainText();
  EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 1);
  bool found = false;
  for (const auto& run : Runs(document)) {
    if (!run.format.isImageFormat()) continue;
    found = true;
    const QTextImageFormat f = run.format.toImageFormat();
    EXPECT_DOUBLE_EQ(f.width(), 200);  // 1500 twips at 200 %
    EXPECT_DOUBLE_EQ(f.height(), 60);
    // The format holds only a name; the pixels are stored as a document resource under it. PNG is
    // lossless, so the colour must come back exactly.
    const QVariant stored = document.resource(QTextDocument::ImageResource, QUrl(f.name()));
    EXPECT_EQ(stored.value<QImage>().pixelColor(1, 1), QColor(10, 200, 30));
  }
  // Without this flag the test would pass when no image run exists, because the checks sit inside
  // the loop.
  EXPECT_TRUE(found);
  // A damaged picture is left out, the text stays.
  EXPECT_EQ(PlainText("{\\rtf1 a{\\pict\\pngblip 89504e470d0a zz}b}"), "ab");
}

TEST(GuiRichTextPrintRtf, DamagedInputKeepsWhatCanBeRead) {
  struct Case {
    const char* name;
    std::string rtf;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"header only", "{\\rtf1", ""},
      {"unclosed", "{\\rtf1 abc", "abc"},
      {"too many closing braces", "{\\rtf1 abc}}}}} def", "abc def"},
      {"bad hex", "{\\rtf1 a\\'zzb}", "azzb"},
      {"hex cut off", "{\\rtf1 a\\'4", "a4"},
      {"backslash at the end", "{\\rtf1 a\\", "a"},
      {"unicode without number", "{\\rtf1 a\\u b}", "ab"},
      {"huge parameters", "{\\rtf1 \\u-99999999999999999999 x\\fs99999999999 y\\fs-5 z}", "yz"},
      {"binary longer than the data", "{\\rtf1 a\\bin99999999 bcd", "a"},
      {"colour index beyond the table", "{\\rtf1{\\colortbl;\\red999;}\\cf7\\highlight9 x}", "x"},
      {"font index never defined", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f42 x}", "x"},
      {"star without word", "{\\rtf1 a{\\*}b}", "ab"},
      {"nul and control bytes", std::string("{\\rtf1 a\0b\x01\x7f" "c}", 13), "abc"},
      {"object mark in the text", "{\\rtf1 a\\u65532?b}", "a\uFFFDb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlainText(c.rtf), c.text);
  }
  // Deep nesting and random bytes: no crash, no hang.
  std::string deep = "{\\rtf1 ";
  // 100000 open groups would exhaust the stack of a reader that recursed once per group.
  deep += std::string(100000, '{') + "djup" + std::string(100000, '}');
  EXPECT_EQ(PlainText(deep), "djup");
  // The fixed seed gives the same inputs on every run, so a failure can be repeated. The alphabet
  // leans on braces, backslashes and digits, which makes control words and escapes likely. Nothing
  // is compared in this loop; it only has to finish.
  std::mt19937 random(7);
  const std::string alphabet = "{}\\'*abcdefu0123456789- ;\xe5\n";
  for (int round = 0; round < 300; ++round) {
    std::string junk = "{\\rtf1 ";
    const int length = static_cast<int>(random() % 400);
    for (int i = 0; i < length; ++i) junk += alphabet[random() % alphabet.size()];
    QTextDocument document;
    ReadRtf(document, junk);
  }
}

TEST(GuiRichTextPrintRtf, TextThatIsNotRichTextIsReadAsPlainText) {
  // Blank characters before the opening brace are allowed, but a cut-off signature is not enough.
  EXPECT_TRUE(IsRtf(" \r\n{\\rtf1 x}"));
  EXPECT_FALSE(IsRtf("{\\rt"));
  EXPECT_EQ(PlainText("Hej p\xc3\xa5 dig\nrad tv\xc3\xa5"), "Hej på dig\nrad två");
  // A lone E5 byte followed by a space is not valid UTF-8, so the text is taken as 8-bit
  // characters and still gives "å". The line above holds the same letter as valid UTF-8.
  EXPECT_EQ(PlainText("Hej p\xe5 dig"), "Hej på dig");
  EXPECT_EQ(PlainText("\xEF\xBB\xBFmed BOM"), "med BOM");
}

// ---- Printing -------------------------------------------------------------------------------------

TEST_F(GuiRichTextPrint, TextLandsInsideTheRectangleWithItsFormat) {
  RecordingPrinter& printer = UseRecordingPrinter();
  QTextDocument document;
  ReadRtf(document,
          "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red200\\green0\\blue0;}"
          "\\f0\\fs24 Anteckningar f\\'f6r {\\b\\cf1 projektet}\\par\\fs48 Stor rad\\par}");
  // The arguments are left, top, width and height in twips, so the right edge is 11500 and the
  // bottom edge 25000.
  PrintRichTextBox(document, 1500, 3000, 10000, 22000);

  EXPECT_EQ(printer.Page(), 1);
  const auto texts = Texts(printer.CurrentPage());
  ASSERT_FALSE(texts.empty());
  EXPECT_NE(Joined(texts).find("Anteckningar"), std::string::npos);
  EXPECT_NE(Joined(texts).find("för"), std::string::npos);
  for (const auto& t : texts) {
    EXPECT_GE(t.at.x, 1500 - 1e-6) << t.text;
    EXPECT_GE(t.at.y, 3000 - 1e-6) << t.text;
    EXPECT_LE(t.at.y, 25000) << t.text;
    EXPECT_EQ(t.font.escapement, 0);
  }
  // The first run starts at the rectangle's upper-left corner (its cell's top may lie below the
  // line's top when a larger font shares the line).
  EXPECT_NEAR(texts.front().at.x, 1500, 1);
  EXPECT_NEAR(texts.front().at.y, 3000, 1);
  const auto bold = std::find_if(texts.begin(), texts.end(), [](const TextOp& t) { return t.text == "projektet"; });
  ASSERT_NE(bold, texts.end());
  EXPECT_TRUE(bold->font.bold);
  EXPECT_EQ(bold->colour, MakeColour(200, 0, 0));
  EXPECT_DOUBLE_EQ(bold->font.size, 12);
  EXPECT_EQ(bold->font.name, "Arial");
  const auto big = std::find_if(texts.begin(), texts.end(), [](const TextOp& t) { return t.text == "Stor rad"; });
  ASSERT_NE(big, texts.end());
  EXPECT_DOUBLE_EQ(big->font.size, 24);
  // A 12 point line is at least 240 twips high, so a distance above 200 shows that the second
  // paragraph went to a line of its own.
  EXPECT_GT(big->at.y, bold->at.y + 200);
}

TEST_F(GuiRichTextPrint, IndentsAndTabsAreMeasuredInTwips) {
  RecordingPrinter& printer = UseRecordingPrinter();
  QTextDocument document;
  ReadRtf(document, "{\\rtf1\\ansi\\deftab720{\\fonttbl{\\f0 Arial;}}\\f0\\li1440 Indrag\\par\\pard A\\tab B\\par}");
  PrintRichTextBox(document, 1000, 1000, 9000, 9000);
  const auto texts = Texts(printer.CurrentPage());
  // The tab itself draws nothing; it splits its paragraph into "A" and "B", which with "Indrag"
  // makes three ops. "B" stands at the first default stop, 720 twips from the rectangle's left
  // edge.
  ASSERT_EQ(texts.size(), 3u) << Dump(printer.CurrentPage());
  EXPECT_NEAR(texts[0].at.x, 1000 + 1440, 1);
  EXPECT_NEAR(texts[1].at.x, 1000, 1);
  EXPECT_EQ(texts[2].text, "B");
  EXPECT_NEAR(texts[2].at.x, 1000 + 720, 1);
}

TEST_F(GuiRichTextPrint, OnlyWholeLinesThatFitArePrintedAndNoPageIsStarted) {
  RecordingPrinter& printer = UseRecordingPrinter();
  QTextDocument document;
  ReadRtf(document, NumberedLines(100));
  // A height of 2000 puts the bottom at 5000, far too little for 100 lines, so printing has to
  // stop partway without going on to a second page.
  PrintRichTextBox(document, 1500, 3000, 10000, 2000);

  EXPECT_EQ(printer.Page(), 1);
  const auto texts = Texts(printer.CurrentPage());
  ASSERT_FALSE(texts.empty());
  ASSERT_LT(texts.size(), 100u);
  // Rad 1, Rad 2, ... in order, each line whole inside the rectangle.
  const double lineHeight = QFontMetricsF(ToQFont(texts[0].font)).height();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, "Rad " + std::to_string(i + 1));
    EXPECT_LE(texts[i].at.y + lineHeight, 5000 + 1);
  }
  // The next line would not have fitted.
  EXPECT_GT(texts.back().at.y + 2 * lineHeight, 5000);

  // This call takes right and bottom edges where PrintRichTextBox takes width and height, so 1500
  // + 10000 and 3000 + 2000 describe the same rectangle. It returns the position of the first
  // character that didn't fit, which lies in the paragraph after the last printed one.
  const Long next = FormatRichTextRange(printer, document, 0, 1500, 3000, 11500, 5000);
  EXPECT_EQ(document.findBlock(next).text().toStdString(), "Rad " + std::to_string(texts.size() + 1));
  // When everything fits, the result is the end of the text. characterCount also counts the final
  // paragraph separator, hence the minus one.
  EXPECT_EQ(FormatRichTextRange(printer, document, 0, 0, 0, 10000, 100000), document.characterCount() - 1);
}

TEST_F(GuiRichTextPrint, CanvasStateAndUserScaleAreRespected) {
  RecordingPrinter& printer = UseRecordingPrinter();
  // The settings below differ from what the printing needs, so any that it changes and doesn't
  // restore will show at the end. The user scale is only 100 units wide, yet the text must still
  // land at 1440 twips.
  printer.Scale(0, 0, 100, 100);
  printer.SetFontName("Courier New");
  printer.SetFontSize(30);
  printer.SetForeColor(MakeColour(1, 2, 3));
  printer.SetCurrentX(12);
  printer.SetCurrentY(34);
  printer.SetDrawWidth(3);
  QTextDocument document;
  ReadRtf(document, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}\\f0 Text "
                    "{\\highlight1 markerad}\\par}");
  PrintRichTextBox(document, 1440, 1440, 7200, 7200);

  const auto texts = Texts(printer.CurrentPage());
  ASSERT_FALSE(texts.empty());
  EXPECT_NEAR(texts.front().at.x, 1440, 1);
  EXPECT_NEAR(texts.front().at.y, 1440, 1);
  EXPECT_EQ(texts.front().font.name, "Arial");
  // The highlight is a filled box behind its text.
  bool box = false;
  for (const auto& op : printer.CurrentPage().ops) {
    if (const auto* r = std::get_if<RectOp>(&op)) {
      box = true;
      // \highlight1 is blue because the table's empty first entry takes index 0.
      EXPECT_EQ(r->brush.colour, MakeColour(0, 0, 255));
      EXPECT_GE(r->rect.left, 1440);
    }
  }
  EXPECT_TRUE(box);
  EXPECT_EQ(printer.FontName(), "Courier New");
  EXPECT_DOUBLE_EQ(printer.FontSize(), 30);
  EXPECT_EQ(printer.ForeColor(), MakeColour(1, 2, 3));
  EXPECT_DOUBLE_EQ(printer.CurrentX(), 12);
  EXPECT_DOUBLE_EQ(printer.CurrentY(), 34);
  EXPECT_EQ(printer.DrawWidth(), 3);
  EXPECT_EQ(printer.ScaleWidth(), 100);
}

TEST_F(GuiRichTextPrint, RectangleBeyondTheLongRangeRaisesOverflow) {
  UseRecordingPrinter();
  QTextDocument document;
  ReadRtf(document, "{\\rtf1 x}");
  try {
    // Left plus width passes the largest 32-bit value by 90, so the right edge can't be held in a
    // Long. The expected error number is 6.
    PrintRichTextBox(document, INT32_MAX - 10, 0, 100, 100);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
  // The failed call must not have moved the printer on to another page.
  EXPECT_TRUE(CurrentPrinter().Page() == 1);
}

TEST_F(GuiRichTextPrint, PdfOfTheNotesHoldsTheText) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "anteckningar.pdf";
  auto owned = std::make_unique<QtPrinter>();
  QtPrinter& printer = *owned;
  // The output file is set while the printer is still owned here; the reference stays usable after
  // ownership moves on.
  printer.SetOutputFile(file);
  SetCurrentPrinter(std::move(owned));

  QTextEdit editor;
  ReadRtf(*editor.document(),
          "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs24 Anteckningar om {\\b v\\'e4rmepumpen}"
          "\\par Andra stycket\\par}");
  PrintRichTextBox(editor, 1500, 3000, 10000, 22000);
  // The page is copied before EndDoc closes the document, because the rendering below needs its
  // ops afterwards.
  const CanvasPage page = printer.CurrentPage();
  printer.EndDoc();

  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string pdf = ReadFile(file);
  // Searching backwards from position 0 can only match at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_EQ(CountPdfPages(pdf), 1);
  // Ink inside the rectangle, none outside it.
  const QImage image = RenderPage(page, 96);
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Light pixels count as paper, so the faintest edges of smoothed letters are not taken for
      // ink.
      if (image.pixelColor(x, y).lightness() > 200) continue;
      // At 96 dots per inch a pixel is 15 twips. Left and top get one pixel of slack for rounding:
      // column 99 is at 1485 and still counts as inside 1500.
      const double tx = x * 15.0;
      const double ty = y * 15.0;
      (tx >= 1500 - 15 && tx <= 11500 && ty >= 3000 - 15 && ty <= 25000 ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
  // Runs only where the extractor is available; the checks above hold without it.
  if (const auto text = PdfText(file)) {
    EXPECT_NE(text->find("Anteckningar om"), std::string::npos) << *text;
    EXPECT_NE(text->find("värmepumpen"), std::string::npos) << *text;
    EXPECT_NE(text->find("Andra stycket"), std::string::npos) << *text;
  }
}

TEST_F(GuiRichTextPrint, PictureTallerThanTheRectangleIsClippedAndNothingFollows) {
  QImage image(20, 400, QImage::Format_RGB32);
  image.fill(Qt::black);
  QTextDocument document;
  // The image is registered under the same name that the image format carries, so the document
  // finds it without reading a file.
  document.addResource(QTextDocument::ImageResource, QUrl("hög.png"), image);
  QTextCursor cursor(&document);
  QTextImageFormat picture;
  picture.setName("hög.png");
  picture.setWidth(20);
  picture.setHeight(400);  // 6000 twips
  cursor.insertImage(picture);
  cursor.insertBlock();
  cursor.insertText("Efter");

  RecordingPrinter& printer = UseRecordingPrinter();
  // 400 pixels are 6000 twips, twice the rectangle's 3000. A first line that can't fit is drawn
  // cut off instead of leaving the rectangle empty, unlike later lines, which are left out.
  PrintRichTextBox(document, 1000, 1000, 5000, 3000);
  EXPECT_EQ(printer.Page(), 1);
  bool clipped = false;
  bool drawn = false;
  for (const auto& op : printer.CurrentPage().ops) {
    // Ops that switch clipping off are passed over. The clip holds edges, not sizes: 1000 + 5000 =
    // 6000 and 1000 + 3000 = 4000.
    if (const auto* c = std::get_if<ClipOp>(&op); c && c->on) {
      clipped = true;
      EXPECT_EQ(c->rect, (CanvasRect{1000, 1000, 6000, 4000}));
    }
    if (const auto* p = std::get_if<PictureOp>(&op)) {
      drawn = true;
      EXPECT_NEAR(p->widthTwips, 300, 1e-6);
      EXPECT_NEAR(p->heightTwips, 6000, 1e-6);
    }
  }
  EXPECT_TRUE(clipped);
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(Texts(printer.CurrentPage()).empty());  // only what fits is printed
}

TEST_F(GuiRichTextPrint, EmptyTextOrRectanglePrintsNothing) {
  RecordingPrinter& printer = UseRecordingPrinter();
  QTextDocument empty;
  // Covers an empty document, a zero width and a negative height in turn. All three print to the
  // same page, so one check at the end is enough, and none may raise an error or leave even a clip
  // op.
  PrintRichTextBox(empty, 0, 0, 1000, 1000);
  QTextDocument document;
  ReadRtf(document, "{\\rtf1 text}");
  PrintRichTextBox(document, 0, 0, 0, 1000);
  PrintRichTextBox(document, 0, 0, 1000, -5);
  EXPECT_TRUE(printer.CurrentPage().ops.empty());
  EXPECT_EQ(printer.Page(), 1);
}

}  // namespace
}  // namespace qn7::gui
