/*
 * Prints a QTextDocument by laying out a private copy in twips and replaying its lines on a
 * Canvas. FormatRichTextRange builds a TwipsLayout, whose constructor rescales the copy's fonts,
 * margins, tabs and pictures; Draw then picks the lines that fit and passes them through DrawLine
 * to DrawText and DrawPicture. The copy keeps the source's text, so a position returned by Draw
 * holds in the source too and can start the next rectangle. A CanvasStateGuard puts the canvas
 * back when drawing ends. PrintRichTextBox starts at position 0 on the current printer and drops
 * the returned position.
 */
#include "gui/common/rich_text_printing.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextOption>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/print_end.h"
#include "runtime/runtime_error.h"
#include "runtime/twips.h"
#include "gui/common/rtf_reader.h"
#include "gui/platform/qt_canvas.h"
#include "platform/canvas.h"
#include "platform/printer.h"

namespace qn7::gui {

namespace {

// A line fits when it ends within this much below the rectangle (rounding of the layout).
constexpr double kFitTolerance = 0.5;
constexpr double kMinPoints = 1;
constexpr double kMaxPoints = 2160;

// ---- The document laid out in twips ----------------------------------------------------------------

// The font the canvas paints a source format with.
CanvasFont CanvasFontOf(const QTextCharFormat& format, const QFont& base) {
  // Properties the format leaves unset come from the base font, so a format with no font of its
  // own prints in the document's default font.
  const QFont f = format.font().resolve(base);
  CanvasFont font;
  font.name = f.family().toStdString();
  if (font.name.empty()) font.name = "Arial";
  double points = f.pointSizeF();
  // pointSizeF is -1 for a font sized in pixels; its pixel size is then turned into points by way
  // of twips, and 12 points serve when neither size is set.
  if (!(points > 0)) points = f.pixelSize() > 0 ? f.pixelSize() * kTwipsPerDocumentPixel / kTwipsPerPoint : 12;
  font.size = std::clamp(points, kMinPoints, kMaxPoints);
  font.bold = f.weight() >= QFont::DemiBold;
  font.italic = f.italic();
  font.underline = f.underline();
  font.strikethru = f.strikeOut();
  return font;
}

// The canvas font of a format of the laid-out copy, whose fonts are sized in twips.
CanvasFont PrintedFont(const QTextCharFormat& format) {
  const QFont f = format.font();
  CanvasFont font;
  font.name = f.family().toStdString();
  // Pixels of the copy are twips, 20 to a point: a pixel size of 240 gives 12 points. The lower
  // bound of 0.05 is one twip and also catches the -1 that pixelSize gives for a font without a
  // pixel size.
  font.size = std::clamp(f.pixelSize() / kTwipsPerPoint, 0.05, kMaxPoints);
  font.bold = f.weight() >= QFont::DemiBold;
  font.italic = f.italic();
  font.underline = f.underline();
  font.strikethru = f.strikeOut();
  return font;
}

// The document may hold a picture as an image, a pixmap or encoded bytes. A missing resource, or
// bytes that do not decode, gives a null image of width and height 0, which both callers allow
// for.
QImage ImageResource(const QTextDocument& document, const QString& name) {
  const QVariant v = document.resource(QTextDocument::ImageResource, QUrl(name));
  if (v.metaType().id() == QMetaType::QImage) return v.value<QImage>();
  if (v.metaType().id() == QMetaType::QPixmap) return v.value<QPixmap>().toImage();
  if (v.metaType().id() == QMetaType::QByteArray) {
    QImage image;
    image.loadFromData(v.toByteArray());
    return image;
  }
  return {};
}

// Builds the format afresh: the font, the two brushes and, for a picture, its name and size are
// carried over; a property not copied here does not reach the print.
QTextCharFormat PrintCharFormat(const QTextDocument& source, const QTextCharFormat& format) {
  QTextCharFormat printed;
  if (format.isImageFormat()) {
    const QTextImageFormat image = format.toImageFormat();
    QTextImageFormat picture;
    picture.setName(image.name());
    double w = image.width();
    double h = image.height();
    // A missing size comes from the picture itself, and a single missing side keeps its
    // proportions: width 100 with a natural size of 400 by 200 gives height 100 * 200 / 400 = 50.
    if (!(w > 0) || !(h > 0)) {
      const QImage natural = ImageResource(source, image.name());
      if (!(w > 0) && !(h > 0)) {
        w = natural.width();
        h = natural.height();
      } else if (!(w > 0)) {
        w = natural.height() > 0 ? h * natural.width() / natural.height() : 0;
      } else {
        h = natural.width() > 0 ? w * natural.height() / natural.width() : 0;
      }
    }
    // A side that is still unknown becomes 0 here, and DrawPicture then passes the picture over.
    picture.setWidth(std::max(0.0, w) * kTwipsPerDocumentPixel);
    picture.setHeight(std::max(0.0, h) * kTwipsPerDocumentPixel);
    // Assigning to the base type keeps the image properties, since both format classes share one
    // property storage; the isImageFormat test in DrawLine depends on this.
    printed = picture;
  }
  printed.setFont(ToQFont(CanvasFontOf(format, source.defaultFont())), QTextCharFormat::FontPropertiesAll);
  if (format.hasProperty(QTextFormat::ForegroundBrush)) printed.setForeground(format.foreground());
  if (format.hasProperty(QTextFormat::BackgroundBrush)) printed.setBackground(format.background());
  return printed;
}

QTextBlockFormat PrintBlockFormat(const QTextDocument& source, const QTextBlockFormat& format) {
  constexpr double k = kTwipsPerDocumentPixel;
  QTextBlockFormat printed;
  printed.setAlignment(format.alignment());
  // The indent level is folded into the margin and not set on the copy, so it is counted once:
  // margin 10, level 2 and an indent width of 40 give 90 pixels, then scaled to twips.
  printed.setLeftMargin((format.leftMargin() + format.indent() * source.indentWidth()) * k);
  printed.setRightMargin(format.rightMargin() * k);
  printed.setTopMargin(format.topMargin() * k);
  printed.setBottomMargin(format.bottomMargin() * k);
  printed.setTextIndent(format.textIndent() * k);
  printed.setNonBreakableLines(format.nonBreakableLines());
  if (format.hasProperty(QTextFormat::LineHeightType)) {
    const int type = format.lineHeightType();
    // A proportional height is a percentage and must not be scaled; the other types are lengths in
    // pixels. Single height needs no setting.
    if (type == QTextBlockFormat::ProportionalHeight) {
      printed.setLineHeight(format.lineHeight(), type);
    } else if (type != QTextBlockFormat::SingleHeight) {
      printed.setLineHeight(format.lineHeight() * k, type);
    }
  }
  QList<QTextOption::Tab> tabs = format.tabPositions();
  for (auto& tab : tabs) tab.position *= k;
  if (!tabs.isEmpty()) printed.setTabPositions(tabs);
  return printed;
}

// A copy of the document measured in twips: fonts sized as the canvas paints them, indents,
// spacing, tab stops and pictures scaled from screen pixels, wrapped at the rectangle's width.
class TwipsLayout {
 public:
  TwipsLayout(const QTextDocument& source, double widthTwips) : source_(source), doc_(source.clone()) {
    doc_->setUndoRedoEnabled(false);
    struct FormatRange {
      int position;
      int length;
      QTextCharFormat format;
    };
    struct BlockChange {
      int position;
      QTextBlockFormat format;
      QTextCharFormat charFormat;
    };
    // The formats are gathered before any is applied, because setting a format can split or join
    // the fragments being iterated. Applying them changes no text, so the stored positions stay
    // valid.
    std::vector<FormatRange> ranges;
    std::vector<BlockChange> blocks;
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
      blocks.push_back({block.position(), PrintBlockFormat(source, block.blockFormat()),
                        PrintCharFormat(source, block.charFormat())});
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.isValid()) {
          ranges.push_back({fragment.position(), fragment.length(), PrintCharFormat(source, fragment.charFormat())});
        }
      }
    }
    QTextCursor cursor(doc_.get());
    // One edit block around the changes lets the layout react once at the end instead of after
    // each format.
    cursor.beginEditBlock();
    for (const auto& b : blocks) {
      cursor.setPosition(b.position);
      cursor.setBlockFormat(b.format);
      cursor.setBlockCharFormat(b.charFormat);
    }
    for (const auto& r : ranges) {
      cursor.setPosition(r.position);
      cursor.setPosition(r.position + r.length, QTextCursor::KeepAnchor);
      cursor.setCharFormat(r.format);
    }
    cursor.endEditBlock();

    QTextOption option = source.defaultTextOption();
    option.setTabStopDistance(option.tabStopDistance() * kTwipsPerDocumentPixel);
    // A word wider than the column is broken inside, so that text stays within the rectangle's
    // width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc_->setDefaultTextOption(option);
    doc_->setDefaultFont(ToQFont(CanvasFontOf(QTextCharFormat(), source.defaultFont())));
    // The rectangle is itself the column; a document margin would narrow the text and shift the
    // lines inside it.
    doc_->setDocumentMargin(0);
    doc_->setTextWidth(widthTwips);
    doc_->documentLayout()->documentSize();  // lays the whole text out now
  }

  // characterCount includes the closing paragraph mark, which is nothing to draw: the text "abc"
  // counts 4 and ends at 3.
  Long End() const { return static_cast<Long>(std::max(0, doc_->characterCount() - 1)); }

  Long Draw(Canvas& canvas, Long from, const CanvasRect& rect) const;

 private:
  void DrawLine(Canvas& canvas, const QTextBlock& block, const QTextLine& line, int fromInBlock, double originX,
                double lineTop) const;
  void DrawText(Canvas& canvas, const QString& text, const CanvasFont& font, Long colour, double x,
                double baseline) const;
  void DrawPicture(Canvas& canvas, const QTextImageFormat& format, double x, double baseline) const;

  // Held by reference because DrawPicture reads the pictures from the source, which must therefore
  // outlive this object.
  const QTextDocument& source_;
  std::unique_ptr<QTextDocument> doc_;
};

// Puts the canvas's drawing state back as it was.
class CanvasStateGuard {
 public:
  explicit CanvasStateGuard(Canvas& canvas)
      : canvas_(canvas),
        font_(canvas.Font()),
        foreColor_(canvas.ForeColor()),
        transparent_(canvas.FontTransparent()),
        drawWidth_(canvas.DrawWidth()),
        x_(canvas.CurrentX()),
        y_(canvas.CurrentY()) {}
  ~CanvasStateGuard() {
    // This runs in a destructor, where an escaping exception would end the program, so a refused
    // setting is dropped and the remaining ones are still restored.
    try {
      canvas_.SetFont(font_);
    } catch (const RuntimeError&) {  // the font was valid when it was read
    }
    canvas_.SetForeColor(foreColor_);
    canvas_.SetFontTransparent(transparent_);
    try {
      canvas_.SetDrawWidth(drawWidth_);
    } catch (const RuntimeError&) {
    }
    canvas_.SetCurrentX(x_);
    canvas_.SetCurrentY(y_);
  }
  CanvasStateGuard(const CanvasStateGuard&) = delete;
  CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

 private:
  Canvas& canvas_;
  CanvasFont font_;
  Long foreColor_;
  bool transparent_;
  Integer drawWidth_;
  double x_;
  double y_;
};

// A format without a brush gets the caller's fallback, such as black for text. Just red, green and
// blue are taken; the brush's pattern and alpha play no part.
Long ColourOf(const QBrush& brush, Long fallback) {
  if (brush.style() == Qt::NoBrush) return fallback;
  const QColor c = brush.color();
  return MakeColour(c.red(), c.green(), c.blue());
}

// Measures each line's bottom from the top of the first line drawn and stops at the first one that
// ends too low. With lines of 300 twips in a height of 1000, the bottoms are 300, 600, 900 and
// 1200: three lines are drawn and the start of the fourth is returned.
Long TwipsLayout::Draw(Canvas& canvas, Long from, const CanvasRect& rect) const {
  const Long end = End();
  if (!(rect.Width() > 0) || !(rect.Height() > 0)) return std::clamp<Long>(from, 0, end);
  from = std::clamp<Long>(from, 0, end);
  if (from >= end) return end;
  CanvasStateGuard guard(canvas);
  QAbstractTextDocumentLayout* layout = doc_->documentLayout();
  bool first = true;
  double firstTop = 0;
  for (QTextBlock block = doc_->findBlock(from); block.isValid(); block = block.next()) {
    if (!block.isVisible()) continue;
    const QTextLayout* text = block.layout();
    if (!text) continue;
    const QRectF box = layout->blockBoundingRect(block);
    // `from` lies before the later blocks, where the difference is negative and becomes 0, so
    // those are drawn from their beginning.
    const int fromInBlock = std::max(0, static_cast<int>(from) - block.position());
    int lineIndex = 0;
    if (first) {
      // Drawing resumes at the line that holds `from`, which need not be the first line of its
      // block.
      const QTextLine startLine = text->lineForTextPosition(fromInBlock);
      if (startLine.isValid()) lineIndex = startLine.lineNumber();
    }
    for (; lineIndex < text->lineCount(); ++lineIndex) {
      const QTextLine line = text->lineAt(lineIndex);
      const double top = box.top() + line.y();
      // The first line's top becomes the zero of the page, so the space above it is not repeated,
      // while gaps between later paragraphs are kept.
      if (first) firstTop = top;
      const double bottom = top - firstTop + line.height();
      // The first line is exempt: were it refused too, a caller that pages on with the returned
      // position would get the same position back without end.
      if (!first && bottom > rect.Height() + kFitTolerance) return static_cast<Long>(block.position() + line.textStart());
      // Clipping is set just for a line that sticks out: a first line that is too tall, or a line
      // that is too wide, as one holding a wide picture can be.
      const bool oversize = bottom > rect.Height() + kFitTolerance ||
                            box.left() + line.x() + line.naturalTextWidth() > rect.Width() + kFitTolerance;
      if (oversize) {
        canvas.SetClip(canvas.FromTwipsX(rect.left), canvas.FromTwipsY(rect.top), canvas.FromTwipsX(rect.right),
                       canvas.FromTwipsY(rect.bottom));
      }
      // cursorToX already includes the line's own offset and alignment, so the origin passed on is
      // the block's left edge without line.x().
      DrawLine(canvas, block, line, fromInBlock, rect.left + box.left(), rect.top + top - firstTop);
      if (oversize) canvas.ClearClip();
      first = false;
    }
  }
  return end;
}

// Cuts each fragment down to the part on this line and not before `from`. Fragment positions count
// from the document's start: in a block at 100, a fragment at 110 of length 20 covers 10 to 30, of
// which a line from 15 to 25 draws 15 to 25.
void TwipsLayout::DrawLine(Canvas& canvas, const QTextBlock& block, const QTextLine& line, int fromInBlock,
                           double originX, double lineTop) const {
  const QString text = block.text();
  const int lineStart = line.textStart();
  const int lineEnd = std::min<int>(lineStart + line.textLength(), static_cast<int>(text.size()));
  const int first = std::max(lineStart, fromInBlock);
  const double baseline = lineTop + line.ascent();
  const bool justified = (block.blockFormat().alignment() & Qt::AlignJustify) != 0;
  const int blockPosition = block.position();

  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!fragment.isValid()) continue;
    const int a = std::max(fragment.position() - blockPosition, first);
    const int b = std::min(fragment.position() - blockPosition + fragment.length(), lineEnd);
    if (a >= b) continue;
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) {
      // Neighbouring pictures of equal format can share one fragment, so each object character is
      // drawn on its own.
      for (int p = a; p < b; ++p) {
        if (text[p] == QChar::ObjectReplacementCharacter) {
          DrawPicture(canvas, format.toImageFormat(), originX + line.cursorToX(p), baseline);
        }
      }
      continue;
    }
    // The background goes down before the text, as a filled box of the full line height.
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush) {
      const Long back = ColourOf(format.background(), kColourWhite);
      canvas.SetDrawWidth(1);
      canvas.Line(canvas.FromTwipsX(originX + line.cursorToX(a)), canvas.FromTwipsY(lineTop),
                  canvas.FromTwipsX(originX + line.cursorToX(b)), canvas.FromTwipsY(lineTop + line.height()), back,
                  LineForm::FilledBox);
    }
    const CanvasFont font = PrintedFont(format);
    const Long colour = ColourOf(format.foreground(), kColourBlack);
    // Runs between tabs, breaks and objects are placed where the layout put them; in a justified
    // paragraph every word is, so that the widened spaces come out.
    int runStart = a;
    // Captures runStart by reference, so it draws from wherever the last separator left it. An
    // empty run, as between two tabs, draws nothing. In a justified line "ab cd" becomes "ab" and
    // "cd", placed separately; otherwise it is one run.
    auto drawRun = [&](int runEnd) {
      if (runEnd > runStart) {
        DrawText(canvas, text.mid(runStart, runEnd - runStart), font, colour, originX + line.cursorToX(runStart),
                 baseline);
      }
    };
    for (int p = a; p < b; ++p) {
      const QChar ch = text[p];
      const bool separator = ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == QChar::LineSeparator ||
                             ch == QChar::ObjectReplacementCharacter || ch == QChar::SoftHyphen ||
                             (justified && ch == u' ');
      if (!separator) continue;
      drawRun(p);
      runStart = p + 1;
      // A word broken at its soft hyphen shows the hyphen.
      if (ch == QChar::SoftHyphen && p == lineEnd - 1) {
        DrawText(canvas, QStringLiteral("-"), font, colour, originX + line.cursorToX(p), baseline);
      }
    }
    drawRun(b);
  }
}

// CurrentY is the top of the printed text, so the font's ascent is taken off the baseline:
// baseline 1000 and ascent 200 print at 800. Runs of different sizes on a line thus share one
// baseline.
void TwipsLayout::DrawText(Canvas& canvas, const QString& text, const CanvasFont& font, Long colour, double x,
                           double baseline) const {
  const double ascent = QFontMetricsF(ToQFont(font)).ascent();
  canvas.SetFont(font);
  canvas.SetForeColor(colour);
  // An opaque font background would cover the box that DrawLine has just painted.
  canvas.SetFontTransparent(true);
  canvas.SetCurrentX(canvas.FromTwipsX(x));
  canvas.SetCurrentY(canvas.FromTwipsY(baseline - ascent));
  canvas.Print(text.toStdString(), PrintEnd::SameLine);
}

// The picture stands on the baseline, so its top lies one height above it. Positions go through
// FromTwips and lengths through Scale, since both must arrive in the canvas's own units.
void TwipsLayout::DrawPicture(Canvas& canvas, const QTextImageFormat& format, double x, double baseline) const {
  const double w = format.width();
  const double h = format.height();
  if (!(w > 0) || !(h > 0)) return;
  const QImage image = ImageResource(source_, format.name());
  if (image.isNull()) return;
  const Picture picture = Picture::FromImage(ToImageData(image));
  canvas.PaintPicture(picture, canvas.FromTwipsX(x), canvas.FromTwipsY(baseline - h),
                      canvas.ScaleX(w, scale_mode::Twips, scale_mode::User),
                      canvas.ScaleY(h, scale_mode::Twips, scale_mode::User));
}

// Adds in 64 bits, so that the sum can be compared before narrowing: 2147483000 + 1000 =
// 2147484000 is above INT32_MAX and raises the overflow error.
Long CheckedSum(Long a, Long b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > INT32_MAX || sum < INT32_MIN) throw RuntimeError(Err::Overflow);
  return static_cast<Long>(sum);
}

}  // namespace

// Lays the whole document out anew on each call. A rectangle without positive width and height
// returns `from` as given, before any layout is built.
Long FormatRichTextRange(Canvas& canvas, const QTextDocument& document, Long from, Long left, Long top, Long right,
                         Long bottom) {
  const CanvasRect rect{static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
                        static_cast<double>(bottom)};
  if (!(rect.Width() > 0) || !(rect.Height() > 0)) return from;
  const TwipsLayout layout(document, rect.Width());
  return layout.Draw(canvas, from, rect);
}

void PrintRichTextBox(const QTextDocument& document, Long left, Long top, Long width, Long height) {
  // Both edges are checked before the printer is touched, so an overflow leaves the page as it
  // was.
  const Long right = CheckedSum(left, width);
  const Long bottom = CheckedSum(top, height);
  FormatRichTextRange(CurrentPrinter(), document, 0, left, top, right, bottom);
}

void PrintRichTextBox(const QTextEdit& control, Long left, Long top, Long width, Long height) {
  PrintRichTextBox(*control.document(), left, top, width, height);
}

}  // namespace qn7::gui
