#pragma once
// Word-processor documents (.docx, Office Open XML) as the program's reports make them: a template
// opened into memory, its fields replaced in the body, headers and footers, paragraphs, tables and
// inline PNG pictures added, and the result saved as a new file. The template is never changed.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clipboard.h"

namespace qn7 {

// English Metric Units, the length unit of a document's drawings.
constexpr std::int64_t kEmuPerInch = 914400;
constexpr std::int64_t kEmuPerPoint = 12700;
// A picture's pixels are taken at 96 to the inch, as the word processor places a pasted bitmap.
constexpr std::int64_t kEmuPerPixel = kEmuPerInch / 96;

// The PNG file of a picture (8-bit RGBA, no filtering, stored deflate blocks): large but exact and
// needing no compressor. An invalid picture gives an empty text.
std::string EncodePng(const ImageData& image);
// Width and height in pixels from a PNG file's header; false when the bytes are no PNG file.
bool PngSize(std::string_view png, int& width, int& height);

struct InlinePicture {
  std::int64_t widthEmu = 0;
  std::int64_t heightEmu = 0;
  std::string media;  // the part that holds the picture, "word/media/image1.png"
};

// Where text is looked for section by section: a section's body, or the header and footer its
// first page shows. A section without a first-page part of its own shows the previous section's.
enum class WordStory { Body, FirstPageHeader, FirstPageFooter };
struct WordRange {
  WordStory story = WordStory::Body;
  int section = 1;  // from 1
};

// A drawing anchored in the body's text ("Shapes"): its name and description as the document
// gives them, and its position as stored, relative to what `horizontalFrom`/`verticalFrom` name.
struct AnchoredShape {
  std::string name;
  std::string description;
  std::int64_t leftEmu = 0;
  std::int64_t topEmu = 0;
  std::int64_t widthEmu = 0;
  std::int64_t heightEmu = 0;
  std::string horizontalFrom;
  std::string verticalFrom;
};

// A shape the program draws, in EMU relative to the upper-left corner of the anchored shape it is
// drawn over. A line runs from (x, y) to (x + cx, y + cy), so its cx and cy may be negative.
enum class DrawingKind { Rectangle, Line, Freeform, TextBox, Group, MarkedShape };
struct DrawingShape {
  DrawingKind kind = DrawingKind::Rectangle;
  std::string name;
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t cx = 0;
  std::int64_t cy = 0;
  std::vector<std::pair<std::int64_t, std::int64_t>> points;  // freeform, open
  // Colours as red + 256 green + 65536 blue; none draws no fill or no outline.
  std::optional<std::int32_t> fillColour;
  std::optional<std::int32_t> lineColour;
  // Text box.
  std::string text;
  bool bold = false;
  std::string fontName;
  double fontSize = 0;  // points; 0 keeps the document's
  int alignment = 0;    // 0 left, 1 centred, 2 right
  std::vector<DrawingShape> children;  // group
};

class WordDocument {
 public:
  // Opens a .docx file into memory. A missing file raises error 53, one that is no readable
  // document (no zip archive, no word/document.xml, XML that does not parse) error 75 naming it.
  static WordDocument Open(const std::filesystem::path& path);
  WordDocument(WordDocument&&) noexcept;
  ~WordDocument();

  // Replaces every occurrence of `find` (not empty) in the body, the headers and the footers.
  // A field the word processor split over several runs (text typed in pieces, a spelling mark) is
  // found as well; the replacement takes the formatting of the run the occurrence begins in, and
  // the other runs keep their own. Returns the number of occurrences replaced.
  int Replace(std::string_view find, std::string_view replacement);

  // The paragraphs of the body, in order, including those in table cells ("Paragraphs").
  int ParagraphCount() const;
  // The text of paragraph n (from 1); error 9 outside.
  std::string ParagraphText(int n) const;

  // A paragraph of plain text at the end of the body (a line feed in the text breaks the line).
  void AppendParagraph(std::string_view text);
  // Puts a PNG picture in line at the start of paragraph n (from 1), at the given size; error 9
  // for a paragraph outside the body, 380 for bytes that are no PNG file or a size not positive.
  // Returns the picture's number among the inline pictures ("InlineShapes"), from 1.
  int InsertPicture(int paragraph, const std::string& png, std::int64_t widthEmu, std::int64_t heightEmu);
  // The width between the margins of the last section's page, in EMU; a document that gives no
  // page size or margins is taken as A4 with 2.5 cm margins.
  std::int64_t TextWidthEmu() const;

  // Sections, each ended by its section properties; a body without any is one section.
  int SectionCount() const;
  // The part a range lies in ("word/document.xml", "word/header2.xml"); empty for a section
  // without a first-page header or footer (its range has no paragraphs). Error 9 outside.
  std::string RangePart(WordRange range) const;
  int RangeParagraphCount(WordRange range) const;
  std::string RangeParagraphText(WordRange range, int paragraph) const;
  // Replaces `length` bytes at byte `at` of the paragraph's text (as RangeParagraphText gives it)
  // by `replacement`, which takes the formatting of the run the replaced text begins in.
  void ReplaceInRangeParagraph(WordRange range, int paragraph, std::size_t at, std::size_t length,
                               std::string_view replacement);

  int AnchoredShapeCount() const;
  // Shape n (from 1) in document order; error 9 outside.
  AnchoredShape Shape(int n) const;
  // A PNG picture in line directly after shape n's anchor; returns its number among the inline
  // pictures. Errors as InsertPicture.
  int InsertPictureAfterShape(int shape, const std::string& png, std::int64_t widthEmu, std::int64_t heightEmu);
  // Anchors `drawing` where shape n is anchored, placed relative to shape n, with square text
  // wrapping when asked. A group holding a MarkedShape takes shape n itself into the group, which
  // then replaces it in the text. Error 9 for a shape outside, 380 for a group without shapes.
  void AddDrawingAtShape(int shape, const DrawingShape& drawing, bool squareWrap);

  // How the document opens: print layout at this zoom (percent, 10..500; error 380 outside).
  void SetPrintLayoutView(int zoomPercent);

  // Saves the document as `path` in one step: on a failure an existing file stays as it was and
  // a RuntimeError tells why (76 when the folder does not exist, 75 for any other failure).
  void SaveAs(const std::filesystem::path& path) const;
  // The saved archive's bytes.
  std::string Bytes() const;

  // The parts in memory; defined with the code.
  struct State;

 private:
  explicit WordDocument(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace qn7
