/*
 * Reads RTF bytes into a QTextDocument, or plain text when the data does not start as RTF.
 * RtfParser::Run makes a single pass that sends braces, control words and literal bytes to their
 * handlers; a stack of GroupState holds the formatting and the destination in force, copied when a
 * group opens and dropped when it closes. Text gathers in pending_ and Flush inserts it with the
 * current character format, so Flush has to run before that format or the destination changes.
 * Paragraph breaks are held back until further content arrives, and paragraph properties are
 * applied when a paragraph ends.
 */
#include "gui/common/rtf_reader.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextOption>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/codepage.h"

namespace qn7::gui {

namespace {

// Deeper groups than this are read as part of the group that reached it (no real document
// nests this deep; it keeps a stream of braces from costing memory).
constexpr std::size_t kMaxGroupDepth = 512;
// Pictures above this size are passed over.
constexpr std::size_t kMaxPictureBytes = 64u * 1024u * 1024u;
// RTF counts font sizes in half points: 24 is 12 points, and the upper limit of 3276 is 1638
// points.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxHalfPoints = 3276;
constexpr int kDefaultTabTwips = 720;

// Decides what becomes of a group's characters and control words. A nested group inherits it,
// which is how everything inside a skipped group is skipped as well.
enum class Destination {
  Text,          // visible text
  Skip,          // passed over, with everything nested in it
  SkipToResult,  // an embedded object: passed over except its {\result ...}
  FontTable,
  ColourTable,
  Picture,
};

// Data of an Unsupported picture is still read, so that its digits do not turn into text, but
// InsertPicture discards it.
enum class PictureKind { None, Png, Jpeg, Unsupported };

// The comparison below lets CharacterWord flush the gathered text just when a word really changes
// something.
struct CharacterState {
  int font = -1;  // -1: the default font
  int halfPoints = kDefaultHalfPoints;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int colour = 0;     // index in the colour table; 0 is the automatic colour
  int highlight = 0;  // 0: none
  bool operator==(const CharacterState&) const = default;
};

struct ParagraphState {
  Qt::Alignment alignment = Qt::AlignLeft;
  int leftIndent = 0;  // twips
  int rightIndent = 0;
  int firstIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  // Positive is a minimum height in twips, negative a fixed one, 0 the normal spacing. With
  // lineMultiple set, the size counts in 240ths of a line instead.
  int lineSpacing = 0;
  bool lineMultiple = false;
  QList<QTextOption::Tab> tabs;
};

// The properties that end with their group. Restoring them at a closing brace is nothing more than
// dropping the top of the stack.
struct GroupState {
  CharacterState character;
  ParagraphState paragraph;
  Destination destination = Destination::Text;
  int unicodeSkip = 1;  // \uc: characters that stand in for a \u character
};

struct FontEntry {
  QString name;
};

struct PictureData {
  PictureKind kind = PictureKind::None;
  QByteArray bytes;
  // The first hex digit of a byte whose second has not been read yet; -1 between bytes.
  int pendingNibble = -1;
  bool tooLarge = false;
  int goalWidth = 0;  // twips
  int goalHeight = 0;
  int scaleX = 100;  // percent
  int scaleY = 100;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -1 marks a character that is no hex digit, by which PictureByte passes over line breaks and
// ControlSymbol rejects a malformed escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Control words that open a destination whose text is not part of the document.
bool IsSkippedDestination(std::string_view word) {
  static constexpr std::string_view kWords[] = {
      "stylesheet", "info",       "header",       "headerl",        "headerr",   "headerf",   "footer",
      "footerl",    "footerr",    "footerf",      "footnote",       "annotation", "fldinst",  "xe",
      "tc",         "pn",         "pntxta",       "pntxtb",         "nonshppict", "listtable", "listoverridetable",
      "revtbl",     "rsidtbl",    "filetbl",      "generator",      "themedata", "colorschememapping",
      "latentstyles", "datastore", "xmlnstbl",    "mmathPr",        "atnid",     "atnauthor", "bkmkstart",
      "bkmkend",    "template",   "objdata",      "objclass",       "objname",   "userprops", "docvar",
      "pgdsctbl",   "listpicture", "txe"};
  return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

// The character a control word stands for, or 0.
char16_t SymbolOf(std::string_view word) {
  // Table cells are separated by tabs, as the document gets no real table. U+2028 breaks the line
  // without ending the paragraph.
  struct Symbol {
    std::string_view word;
    char16_t character;
  };
  static constexpr Symbol kSymbols[] = {
      {"tab", u'\t'},
      {"cell", u'\t'},
      {"nestcell", u'\t'},
      {"line", u'\u2028'},
      {"emdash", u'\u2014'},
      {"endash", u'\u2013'},
      {"bullet", u'\u2022'},
      {"lquote", u'\u2018'},
      {"rquote", u'\u2019'},
      {"ldblquote", u'\u201C'},
      {"rdblquote", u'\u201D'},
      {"emspace", u'\u2003'},
      {"enspace", u'\u2002'},
      {"qmspace", u'\u2005'},
      {"zwj", u'\u200D'},
      {"zwnj", u'\u200C'},
  };
  for (const auto& s : kSymbols) {
    if (s.word == word) return s.character;
  }
  return 0;
}

class RtfParser {
 public:
  RtfParser(QTextDocument& document, std::string_view data) : document_(document), cursor_(&document), data_(data) {}

  void Run() {
    document_.clear();
    cursor_ = QTextCursor(&document_);
    // The bottom entry stands for data outside any group. CloseGroup does not remove it, so
    // State() has an entry to return throughout the pass.
    stack_.push_back(GroupState{});
    while (pos_ < data_.size()) {
      const char c = data_[pos_];
      if (c == '{') {
        ++pos_;
        OpenGroup();
      } else if (c == '}') {
        ++pos_;
        CloseGroup();
      } else if (c == '\\') {
        ++pos_;
        ControlSequence();
      } else {
        ++pos_;
        // Line breaks in the data are mere layout of the RTF source; a new paragraph takes a
        // control word. They are dropped before the skip count, so they do not use up a fallback
        // character.
        if (c == '\r' || c == '\n' || c == '\0') continue;
        LiteralByte(static_cast<unsigned char>(c));
      }
    }
    // Whatever groups stay open end with the data.
    while (stack_.size() > 1) CloseGroup();
    // Text that followed the last closing brace is still waiting and has to be in the document
    // before its last paragraph is formatted.
    Flush();
    // The groups have closed by now: the last paragraph keeps the properties its text had.
    FinishParagraph(contentParagraph_ ? *contentParagraph_ : State().paragraph);
    QTextOption option = document_.defaultTextOption();
    option.setTabStopDistance(defaultTabTwips_ / kTwipsPerDocumentPixel);
    document_.setDefaultTextOption(option);
  }

 private:
  GroupState& State() { return stack_.back(); }

  // ---- Groups ------------------------------------------------------------------------------

  void OpenGroup() {
    Flush();
    skipCount_ = 0;
    starred_ = false;
    // Braces beyond the limit are just counted, which keeps them balanced: two extra openings
    // raise the count to 2, the next two closings bring it back to 0, and the one after that
    // closes the group at the limit.
    if (stack_.size() >= kMaxGroupDepth) {
      ++overflowDepth_;
      return;
    }
    stack_.push_back(stack_.back());
  }

  // The flush comes before the pop because the gathered text takes its format from the group that
  // is ending.
  void CloseGroup() {
    Flush();
    skipCount_ = 0;
    starred_ = false;
    if (overflowDepth_ > 0) {
      --overflowDepth_;
      return;
    }
    if (stack_.size() <= 1) return;  // a stray closing brace
    const Destination closing = stack_.back().destination;
    const Destination outer = stack_[stack_.size() - 2].destination;
    // Stores a font whose entry had no closing semicolon; after a normal entry there is nothing
    // left to store and the call has no effect.
    if (closing == Destination::FontTable) CommitFont();
    // A group nested inside the picture closes without inserting; the picture goes in once, when
    // its outermost group ends. InsertPicture reads the enclosing group, so it runs before the
    // pop.
    if (closing == Destination::Picture && outer != Destination::Picture) InsertPicture();
    stack_.pop_back();
  }

  // ---- Control words and symbols --------------------------------------------------------------

  void ControlSequence() {
    // Reads letters, an optional signed number and one delimiting space. For "\li-360 x" the word
    // is "li", the value -360, the space is used up and "x" is text.
    if (pos_ >= data_.size()) return;
    const char c = data_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    const std::size_t start = pos_;
    while (pos_ < data_.size() && IsLetter(data_[pos_])) ++pos_;
    const std::string_view word = data_.substr(start, pos_ - start);
    bool hasParameter = false;
    long long value = 0;
    bool negative = false;
    // A minus counts as a sign just when a digit follows; otherwise it stays in the data as text.
    if (pos_ < data_.size() && data_[pos_] == '-' && pos_ + 1 < data_.size() && IsDigit(data_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    while (pos_ < data_.size() && IsDigit(data_[pos_])) {
      hasParameter = true;
      // Further digits are consumed but no longer added, so a very long number can't overflow; the
      // clamp below then brings it into the range of int.
      if (value < 100000000000LL) value = value * 10 + (data_[pos_] - '0');
      ++pos_;
    }
    if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
    value = std::clamp(negative ? -value : value, -2147483647LL, 2147483647LL);
    if (skipCount_ > 0 && word != "bin") {
      --skipCount_;
      return;
    }
    ControlWord(word, hasParameter, static_cast<int>(value));
  }

  void ControlSymbol(char c) {
    // An escaped byte: \'e9 gives 14 * 16 + 9 = 233. Without two hex digits the position stays
    // put, and what follows is read as ordinary data.
    if (c == '\'') {
      unsigned char byte = 0;
      bool ok = false;
      if (pos_ + 1 < data_.size()) {
        const int hi = HexValue(data_[pos_]);
        const int lo = HexValue(data_[pos_ + 1]);
        if (hi >= 0 && lo >= 0) {
          byte = static_cast<unsigned char>(hi * 16 + lo);
          ok = true;
          pos_ += 2;
        }
      }
      // Tested after the digits are consumed, so that a skipped escape disappears whole and its
      // digits do not show up as text.
      if (skipCount_ > 0) {
        --skipCount_;
        return;
      }
      if (ok) Character(Cp1252ToUnicode(byte));
      return;
    }
    if (skipCount_ > 0) {
      --skipCount_;
      return;
    }
    switch (c) {
      case '\\':
      case '{':
      case '}': Character(static_cast<unsigned char>(c)); break;
      // This and the next two are the no-break space, the soft hyphen and the no-break hyphen.
      case '~': Character(0x00A0); break;
      case '-': Character(0x00AD); break;
      case '_': Character(0x2011); break;
      // Takes effect at the next control word, which ControlWord then treats as an optional
      // destination.
      case '*': starred_ = true; break;
      case '\r':
      // A backslash before a line break means the same as \par.
      case '\n': ParagraphBreak(); break;
      default: break;  // \: \| and unknown symbols
    }
  }

  // The order of the tests matters: the star and binary data come first, then the destinations
  // that read words their own way, and document text last. A word that no branch knows is ignored.
  void ControlWord(std::string_view word, bool hasParameter, int value) {
    GroupState& s = State();
    // A switch word without a number turns its property on: \b and \b1 are bold, \b0 is not.
    const bool on = !hasParameter || value != 0;
    if (starred_) {
      starred_ = false;
      // The one starred destination that holds visible content: the picture of a shape.
      if (word != "shppict") {
        Flush();
        s.destination = Destination::Skip;
        return;
      }
    }
    // Comes before the Skip test, since the raw bytes have to be jumped over in a skipped group
    // too.
    if (word == "bin") {
      Binary(hasParameter ? value : 0);
      return;
    }
    if (s.destination == Destination::Skip) return;
    if (s.destination == Destination::SkipToResult) {
      // The change applies to the group that holds \result; the rest of the object around it
      // remains skipped.
      if (word == "result") s.destination = Destination::Text;
      return;
    }
    if (s.destination == Destination::FontTable) {
      FontTableWord(word, value, hasParameter);
      return;
    }
    if (s.destination == Destination::ColourTable) {
      ColourTableWord(word, value);
      return;
    }
    if (s.destination == Destination::Picture) {
      PictureWord(word, value);
      return;
    }

    // Destinations.
    if (word == "fonttbl") {
      Flush();
      s.destination = Destination::FontTable;
      fontIndex_ = -1;
      fontName_.clear();
      return;
    }
    if (word == "colortbl") {
      Flush();
      s.destination = Destination::ColourTable;
      // A later colour table replaces the earlier one, and indexes start again from 0.
      colours_.clear();
      red_ = green_ = blue_ = 0;
      colourSet_ = false;
      return;
    }
    if (word == "pict") {
      Flush();
      s.destination = Destination::Picture;
      picture_ = PictureData{};
      return;
    }
    if (word == "object") {
      Flush();
      s.destination = Destination::SkipToResult;
      return;
    }
    if (IsSkippedDestination(word)) {
      Flush();
      s.destination = Destination::Skip;
      return;
    }

    // Characters.
    if (word == "par" || word == "sect" || word == "page" || word == "row") {
      ParagraphBreak();
      return;
    }
    if (word == "u" && hasParameter) {
      int code = value;
      // RTF writes the code as a signed 16-bit number, so values above 32767 arrive negative:
      // -4064 + 65536 = 61472.
      if (code < 0) code += 65536;
      if (code >= 0 && code <= 0xFFFF) Character(static_cast<char32_t>(code), true);
      skipCount_ = s.unicodeSkip;
      return;
    }
    if (const char16_t symbol = SymbolOf(word)) {
      Character(symbol);
      return;
    }

    // Document settings.
    if (word == "uc") {
      s.unicodeSkip = std::clamp(value, 0, 16);
      return;
    }
    if (word == "deff") {
      defaultFont_ = value;
      return;
    }
    if (word == "deftab") {
      // The limit of 31680 twips is 22 inches, the same as for indents and tab stops.
      if (value > 0) defaultTabTwips_ = std::min(value, 31680);
      return;
    }

    // Both are called because neither reports whether it knew the word; they share no words, so at
    // most one acts.
    CharacterWord(word, hasParameter, value, on);
    ParagraphWord(word, hasParameter, value);
  }

  // Works on a copy of the state. If the word changed it, the text gathered so far is flushed in
  // the old format before the copy takes over.
  void CharacterWord(std::string_view word, bool hasParameter, int value, bool on) {
    CharacterState next = State().character;
    if (word == "plain") {
      next = CharacterState{};
    } else if (word == "b") {
      next.bold = on;
    } else if (word == "i") {
      next.italic = on;
    } else if (word == "strike" || word == "striked") {
      next.strike = on;
    } else if (word == "ulnone") {
      // Must precede the prefix test, which would take it for an underline. The other underline
      // styles become a plain one, and "ulc" is left out because it sets a colour.
      next.underline = false;
    } else if (word.starts_with("ul") && word != "ulc") {
      next.underline = on;
    } else if (word == "f") {
      next.font = value;
    } else if (word == "fs") {
      // A missing, zero or negative size means the default of 24 half points.
      next.halfPoints = hasParameter && value > 0 ? std::clamp(value, 2, kMaxHalfPoints) : kDefaultHalfPoints;
    } else if (word == "cf") {
      next.colour = std::max(0, value);
    } else if (word == "highlight" || word == "cb") {
      next.highlight = std::max(0, value);
    } else {
      return;
    }
    if (!(next == State().character)) {
      Flush();
      State().character = next;
    }
  }

  // Needs no flush, unlike CharacterWord: paragraph properties are applied when the paragraph
  // ends, so a change in its middle applies to the whole of it.
  void ParagraphWord(std::string_view word, bool hasParameter, int value) {
    ParagraphState& p = State().paragraph;
    const int twips = std::clamp(value, -31680, 31680);
    if (word == "pard") {
      // Also clears the tab stops; character formatting is untouched.
      p = ParagraphState{};
    } else if (word == "ql") {
      p.alignment = Qt::AlignLeft;
    } else if (word == "qc") {
      p.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
      p.alignment = Qt::AlignRight;
    } else if (word == "qj") {
      p.alignment = Qt::AlignJustify;
    } else if (word == "li" || word == "lin") {
      p.leftIndent = twips;
    } else if (word == "ri" || word == "rin") {
      p.rightIndent = twips;
    } else if (word == "fi") {
      p.firstIndent = twips;
    } else if (word == "sb") {
      p.spaceBefore = std::max(0, twips);
    } else if (word == "sa") {
      p.spaceAfter = std::max(0, twips);
    } else if (word == "sl") {
      p.lineSpacing = hasParameter ? twips : 0;
    } else if (word == "slmult") {
      p.lineMultiple = value != 0;
    } else if (word == "tqr") {
      // The alignment word comes before the \tx it belongs to, so it is remembered until then and
      // reset to left after the stop.
      tabType_ = QTextOption::RightTab;
    } else if (word == "tqc") {
      tabType_ = QTextOption::CenterTab;
    } else if (word == "tqdec") {
      tabType_ = QTextOption::DelimiterTab;
    } else if (word == "tx") {
      if (twips > 0 && p.tabs.size() < 64) {
        // Decimal tabs align on a comma.
        QTextOption::Tab tab(twips / kTwipsPerDocumentPixel, tabType_,
                             tabType_ == QTextOption::DelimiterTab ? QChar(',') : QChar());
        p.tabs.append(tab);
      }
      tabType_ = QTextOption::LeftTab;
    } else if (word == "tb") {
      tabType_ = QTextOption::LeftTab;
    }
  }

  // ---- Font and colour tables -------------------------------------------------------------------

  void FontTableWord(std::string_view word, int value, bool hasParameter) {
    if (word == "f" && hasParameter) {
      // Stores the entry before this one in case it had no semicolon, so that its name does not
      // run into the next font's.
      CommitFont();
      fontIndex_ = value;
    } else if (word == "u") {
      int code = value < 0 ? value + 65536 : value;
      if (code > 0 && code <= 0xFFFF) fontName_.append(QChar(static_cast<char16_t>(code)));
      skipCount_ = State().unicodeSkip;
    }
  }

  void CommitFont() {
    const QString name = fontName_.trimmed();
    // The first definition of a number stays; a repeated number or an empty name is ignored.
    if (fontIndex_ >= 0 && !name.isEmpty() && !fonts_.contains(fontIndex_)) fonts_[fontIndex_] = FontEntry{name};
    fontName_.clear();
    fontIndex_ = -1;
  }

  void FontTableCharacter(char32_t c) {
    if (c == ';') {
      CommitFont();
    } else if (c >= 0x20 && fontName_.size() < 128) {
      fontName_.append(QString::fromUcs4(&c, 1));
    }
  }

  void ColourTableWord(std::string_view word, int value) {
    const int component = std::clamp(value, 0, 255);
    if (word == "red") {
      red_ = component;
      colourSet_ = true;
    } else if (word == "green") {
      green_ = component;
      colourSet_ = true;
    } else if (word == "blue") {
      blue_ = component;
      colourSet_ = true;
    }
  }

  // A semicolon ends an entry. In "\colortbl;\red255\green0\blue0;" the first one stores an
  // invalid colour at index 0 and the second stores red at index 1, where \cf1 finds it.
  void ColourTableCharacter(char32_t c) {
    if (c != ';') return;
    // An entry without components is the automatic colour.
    colours_.push_back(colourSet_ ? QColor(red_, green_, blue_) : QColor());
    red_ = green_ = blue_ = 0;
    colourSet_ = false;
  }

  // ---- Pictures -----------------------------------------------------------------------------------

  void PictureWord(std::string_view word, int value) {
    if (word == "pngblip") {
      picture_.kind = PictureKind::Png;
    } else if (word == "jpegblip") {
      picture_.kind = PictureKind::Jpeg;
    } else if (word == "wmetafile" || word == "emfblip" || word == "dibitmap" || word == "wbitmap" ||
               word == "macpict" || word == "pmmetafile") {
      picture_.kind = PictureKind::Unsupported;
    } else if (word == "picwgoal") {
      picture_.goalWidth = std::clamp(value, 0, 1000000);
    } else if (word == "pichgoal") {
      picture_.goalHeight = std::clamp(value, 0, 1000000);
    } else if (word == "picscalex") {
      picture_.scaleX = std::clamp(value, 1, 10000);
    } else if (word == "picscaley") {
      picture_.scaleY = std::clamp(value, 1, 10000);
    }
  }

  // Puts two hex digits together into a byte: "8" waits as the pending nibble, then "9" completes
  // 8 * 16 + 9 = 137.
  void PictureByte(unsigned char c) {
    const int v = HexValue(static_cast<char>(c));
    if (v < 0 || picture_.tooLarge) return;
    if (picture_.pendingNibble < 0) {
      picture_.pendingNibble = v;
      return;
    }
    // At the limit the bytes already held are released too, and the flag makes the remaining
    // digits pass without effect.
    if (picture_.bytes.size() >= static_cast<qsizetype>(kMaxPictureBytes)) {
      picture_.tooLarge = true;
      picture_.bytes.clear();
      return;
    }
    picture_.bytes.append(static_cast<char>(picture_.pendingNibble * 16 + v));
    picture_.pendingNibble = -1;
  }

  void InsertPicture() {
    // Taking the data out and resetting the member leaves nothing of this picture behind for the
    // next one.
    PictureData data = std::move(picture_);
    picture_ = PictureData{};
    if (data.tooLarge || data.bytes.isEmpty()) return;
    if (data.kind != PictureKind::Png && data.kind != PictureKind::Jpeg) return;
    QImage image;
    if (!image.loadFromData(data.bytes, data.kind == PictureKind::Png ? "PNG" : "JPEG") || image.isNull()) return;
    // The goal size wins over the image's own pixels, and the percentage applies to whichever was
    // used: 200 pixels at a scale of 50 give 100.
    double width = data.goalWidth > 0 ? data.goalWidth / kTwipsPerDocumentPixel : image.width();
    double height = data.goalHeight > 0 ? data.goalHeight / kTwipsPerDocumentPixel : image.height();
    width = width * data.scaleX / 100.0;
    height = height * data.scaleY / 100.0;
    // A picture that comes out less than one pixel wide or high is left out.
    if (!(width >= 1) || !(height >= 1)) return;
    // The counter makes the resource name unique within this document, so pictures do not replace
    // one another.
    const QString name = QStringLiteral("rtf-picture:%1").arg(++pictureCount_);
    document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.merge(CharacterFormat());
    format.setName(name);
    format.setWidth(width);
    format.setHeight(height);
    // Opens the paragraph still waiting from a break; otherwise the picture would land at the end
    // of the previous one.
    StartContent();
    cursor_.insertImage(format);
    contentParagraph_ = stack_[stack_.size() - 2].paragraph;  // the picture's group is closing
  }

  // ---- Binary data ------------------------------------------------------------------------------

  void Binary(int count) {
    // Limited to the data that is left, so a count too large ends the pass at the end of the data.
    const std::size_t n = std::min<std::size_t>(count > 0 ? static_cast<std::size_t>(count) : 0, data_.size() - pos_);
    if (State().destination == Destination::Picture && !picture_.tooLarge) {
      if (picture_.bytes.size() + static_cast<qsizetype>(n) > static_cast<qsizetype>(kMaxPictureBytes)) {
        picture_.tooLarge = true;
        picture_.bytes.clear();
      } else {
        picture_.bytes.append(data_.data() + pos_, static_cast<qsizetype>(n));
      }
    }
    pos_ += n;
  }

  // ---- Text ---------------------------------------------------------------------------------------

  void LiteralByte(unsigned char c) {
    // Picture digits are taken before the skip count is looked at, so that a count still open
    // can't swallow half a byte.
    if (State().destination == Destination::Picture) {
      PictureByte(c);
      return;
    }
    if (skipCount_ > 0) {
      --skipCount_;
      return;
    }
    // Bytes from 0x80 up are read as Windows-1252, whichever font is in force.
    Character(c < 0x80 ? static_cast<char32_t>(c) : Cp1252ToUnicode(c));
  }

  // fromUnicode: a \u character, which may be half of a surrogate pair.
  void Character(char32_t c, bool fromUnicode = false) {
    // Sends the character to the table being read. Skipped groups, pictures and objects outside
    // their result drop it here.
    switch (State().destination) {
      case Destination::FontTable: FontTableCharacter(c); return;
      case Destination::ColourTable: ColourTableCharacter(c); return;
      case Destination::Text: break;
      default: return;
    }
    // Handled ahead of the next test, which drops control characters.
    if (c == '\t') {
      pending_.append(QChar(u'\t'));
      return;
    }
    if (c < 0x20 || c == 0x7F || c == 0xFFFE || c == 0xFFFF) return;
    if (c == 0x2029) {
      ParagraphBreak();
      return;
    }
    if (c == 0xFFFC) c = 0xFFFD;  // the document's own mark of an embedded object
    if (fromUnicode && c >= 0xD800 && c <= 0xDFFF) {
      pending_.append(QChar(static_cast<char16_t>(c)));
      return;
    }
    if (c <= 0xFFFF) {
      pending_.append(QChar(static_cast<char16_t>(c)));
    } else {
      pending_.append(QString::fromUcs4(&c, 1));
    }
  }

  QTextCharFormat CharacterFormat() const {
    const CharacterState& s = stack_.back().character;
    QTextCharFormat format;
    int fontIndex = s.font >= 0 ? s.font : defaultFont_;
    auto font = fonts_.find(fontIndex);
    // A number the table does not hold falls back to the default font; if that is missing as well,
    // no family is set.
    if (font == fonts_.end()) font = fonts_.find(defaultFont_);
    if (font != fonts_.end()) format.setFontFamilies(QStringList{font->second.name});
    format.setFontPointSize(s.halfPoints / 2.0);
    format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(s.italic);
    format.setFontUnderline(s.underline);
    format.setFontStrikeOut(s.strike);
    // Index 0, an index beyond the table and an automatic entry leave the colour unset, so the
    // document's own text colour shows.
    if (s.colour > 0 && static_cast<std::size_t>(s.colour) < colours_.size() && colours_[s.colour].isValid()) {
      format.setForeground(colours_[s.colour]);
    }
    if (s.highlight > 0 && static_cast<std::size_t>(s.highlight) < colours_.size() &&
        colours_[s.highlight].isValid()) {
      format.setBackground(colours_[s.highlight]);
    }
    return format;
  }

  static QTextBlockFormat BlockFormat(const ParagraphState& p) {
    QTextBlockFormat format;
    format.setAlignment(p.alignment);
    format.setLeftMargin(p.leftIndent / kTwipsPerDocumentPixel);
    format.setRightMargin(p.rightIndent / kTwipsPerDocumentPixel);
    format.setTextIndent(p.firstIndent / kTwipsPerDocumentPixel);
    format.setTopMargin(p.spaceBefore / kTwipsPerDocumentPixel);
    format.setBottomMargin(p.spaceAfter / kTwipsPerDocumentPixel);
    if (p.lineSpacing != 0) {
      if (p.lineMultiple) {
        // 240 stands for single spacing: 360 gives 360 * 100 / 240 = 150 percent.
        format.setLineHeight(std::abs(p.lineSpacing) * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
      } else if (p.lineSpacing > 0) {
        format.setLineHeight(p.lineSpacing / kTwipsPerDocumentPixel, QTextBlockFormat::MinimumHeight);
      } else {
        format.setLineHeight(-p.lineSpacing / kTwipsPerDocumentPixel, QTextBlockFormat::FixedHeight);
      }
    }
    if (!p.tabs.isEmpty()) format.setTabPositions(p.tabs);
    return format;
  }

  // Content is about to go into the document: a paragraph break read before it takes effect.
  void StartContent() {
    if (!breakPending_) return;
    breakPending_ = false;
    // The new block starts with empty properties; FinishParagraph sets the real ones at its end.
    cursor_.insertBlock(QTextBlockFormat(), CharacterFormat());
  }

  void Flush() {
    if (pending_.isEmpty()) return;
    // Halves of surrogate pairs that found no partner become replacement characters.
    for (qsizetype i = 0; i < pending_.size(); ++i) {
      const QChar ch = pending_[i];
      // A high half followed by a low half is stepped over as a pair; any other half, such as a
      // low one standing alone, is replaced.
      if (ch.isHighSurrogate() && i + 1 < pending_.size() && pending_[i + 1].isLowSurrogate()) {
        ++i;
      } else if (ch.isSurrogate()) {
        pending_[i] = QChar(QChar::ReplacementCharacter);
      }
    }
    // Has to come before the insertion, or text after a break would be joined to the paragraph
    // before it.
    StartContent();
    cursor_.insertText(pending_, CharacterFormat());
    pending_.clear();
    // Remembered because a closing group may restore other properties before the data ends; Run
    // gives these to the last paragraph.
    contentParagraph_ = State().paragraph;
  }

  // The paragraph properties in force at its end belong to the paragraph.
  void FinishParagraph(const ParagraphState& paragraph) {
    // With a break still waiting, the paragraph at the cursor is already finished and must keep
    // its properties.
    if (breakPending_) return;
    cursor_.setBlockFormat(BlockFormat(paragraph));
    // A block's length includes its separator, so 1 means empty. Such a paragraph has no text to
    // carry a font, and the block's character format gives it its height.
    if (cursor_.block().length() <= 1) cursor_.setBlockCharFormat(CharacterFormat());
  }

  // Two breaks in a row leave an empty paragraph: the second one's StartContent inserts the block
  // the first held back. "a\par\par b" gives three paragraphs, "a\par" at the end of the text one.
  void ParagraphBreak() {
    if (State().destination != Destination::Text) return;
    Flush();
    StartContent();
    FinishParagraph(State().paragraph);
    contentParagraph_.reset();
    // The last paragraph mark of the text is the document's own end: no empty paragraph after it.
    breakPending_ = true;
  }

  QTextDocument& document_;
  QTextCursor cursor_;
  // A view on the caller's bytes, which must stay alive until Run returns.
  std::string_view data_;
  std::size_t pos_ = 0;
  std::vector<GroupState> stack_;
  // Counts the open braces beyond kMaxGroupDepth, which have no entry on the stack.
  std::size_t overflowDepth_ = 0;
  bool starred_ = false;
  int skipCount_ = 0;
  // Text read but not yet inserted; it shares one character format, since a change of format
  // flushes it.
  QString pending_;
  bool breakPending_ = false;
  std::optional<ParagraphState> contentParagraph_;  // in force when the current paragraph last got content

  std::map<int, FontEntry> fonts_;
  int defaultFont_ = 0;
  int fontIndex_ = -1;
  QString fontName_;
  std::vector<QColor> colours_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colourSet_ = false;
  int defaultTabTwips_ = kDefaultTabTwips;
  QTextOption::TabType tabType_ = QTextOption::LeftTab;
  PictureData picture_;
  int pictureCount_ = 0;
};

}  // namespace

// Allows a UTF-8 byte order mark and blanks before the opening, and looks no further than the
// opening itself.
bool IsRtf(std::string_view data) {
  std::size_t i = 0;
  if (data.starts_with("\xEF\xBB\xBF")) i = 3;
  while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n')) ++i;
  return data.substr(i).starts_with("{\\rtf");
}

void ReadRtf(QTextDocument& document, std::string_view data) {
  if (!IsRtf(data)) {
    std::string_view text = data;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    // One invalid byte makes the whole text be read again as Windows-1252: E9 followed by a space
    // is no UTF-8 and becomes "é".
    if (utf8.hasError()) decoded = QString::fromStdString(Cp1252ToUtf8(text));
    document.setPlainText(decoded);
    return;
  }
  RtfParser(document, data).Run();
}

}  // namespace qn7::gui
