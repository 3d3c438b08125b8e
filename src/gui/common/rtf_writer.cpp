/*
 * Turns a text document into RTF. The body is written first, block by block and fragment by
 * fragment, while the font and colour tables collect what the fragments use. The header with both
 * tables is built last but put before the body, since a reader must know the tables before the
 * numbers that refer to them. Each fragment becomes a group of its own, so its formatting ends at
 * the closing brace.
 */
#include "gui/common/rtf_writer.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "gui/common/rtf_reader.h"
#include "platform/atomic_file.h"

namespace qn7::gui {

namespace {

// The font and colour tables, filled as the text is written.
struct RtfTables {
  // The index is the number in \f, so entries must keep their place once the body refers to them.
  std::vector<QString> fonts;
  std::vector<QRgb> colours;  // table entries 1..; entry 0 is the automatic colour
  int Font(const QString& name) {
    for (std::size_t i = 0; i < fonts.size(); ++i)
      if (fonts[i] == name) return static_cast<int>(i);
    fonts.push_back(name);
    return static_cast<int>(fonts.size()) - 1;
  }
  // The number is one above the vector index, to leave 0 for the automatic colour: the first
  // colour gives 1, and asking for it again gives 1.
  int Colour(QRgb rgb) {
    for (std::size_t i = 0; i < colours.size(); ++i)
      if (colours[i] == rgb) return static_cast<int>(i) + 1;
    colours.push_back(rgb);
    return static_cast<int>(colours.size());
  }
};

// Rounded to the nearest twip: 10 pixels give 150.
int RtfTwips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerDocumentPixel)); }

// Control characters and every character beyond ASCII as escapes; one unit of fallback ("?").
void RtfText(std::string& out, const QString& text) {
  // The walk goes by UTF-16 unit, so a character beyond U+FFFF becomes two escapes, one for each
  // surrogate.
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u == '\t') {
      // The blank ends the control word and is not text; without it a following "le" would make
      // "\table".
      out += "\\tab ";
    } else if (u == 0x2028 || u == '\n') {
      // U+2028 is how QTextDocument holds a line break inside a paragraph.
      out += "\\line ";
    } else if (u >= 0x20 && u < 0x80) {
      out += static_cast<char>(u);
    } else if (u >= 0x80) {
      out += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?";
    }
  }
}

QImage RtfPicture(const QTextDocument& document, const QTextImageFormat& format) {
  const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
  if (resource.canConvert<QImage>()) {
    QImage image = resource.value<QImage>();
    if (!image.isNull()) return image;
  }
  if (resource.canConvert<QPixmap>()) return resource.value<QPixmap>().toImage();
  return {};
}

void RtfImage(std::string& out, const QTextDocument& document, const QTextImageFormat& format) {
  const QImage image = RtfPicture(document, format);
  if (image.isNull()) return;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Encoding comes before the first addition to the output, so a failure leaves no half-written
  // picture group.
  if (!image.save(&buffer, "PNG")) return;
  // The format's size is the shown size, the image's own the fallback. An image 200 pixels wide
  // shown at 100 gives \picw200 and \picwgoal1500.
  const double width = format.width() > 0 ? format.width() : image.width();
  const double height = format.height() > 0 ? format.height() : image.height();
  out += "{\\pict\\pngblip\\picw" + std::to_string(image.width()) + "\\pich" + std::to_string(image.height()) +
         "\\picwgoal" + std::to_string(RtfTwips(width)) + "\\pichgoal" + std::to_string(RtfTwips(height)) + "\n";
  static constexpr char kHex[] = "0123456789abcdef";
  int column = 0;
  for (const char byte : png) {
    const auto b = static_cast<unsigned char>(byte);
    out += kHex[b >> 4];
    out += kHex[b & 15];
    if (++column == 64) {
      out += '\n';
      column = 0;
    }
  }
  out += "}";
}

void RtfParagraph(std::string& out, const QTextBlock& block) {
  const QTextBlockFormat f = block.blockFormat();
  // Clears the previous paragraph's settings, which is why zero margins and indents can be left
  // out below.
  out += "\\pard";
  const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
  if (a & Qt::AlignHCenter) {
    out += "\\qc";
  } else if (a & Qt::AlignJustify) {
    out += "\\qj";
  } else if (a & Qt::AlignRight) {
    out += "\\qr";
  } else {
    out += "\\ql";
  }
  if (f.leftMargin() != 0) out += "\\li" + std::to_string(RtfTwips(f.leftMargin()));
  if (f.rightMargin() != 0) out += "\\ri" + std::to_string(RtfTwips(f.rightMargin()));
  if (f.textIndent() != 0) out += "\\fi" + std::to_string(RtfTwips(f.textIndent()));
  out += ' ';
}

std::string RtfCharacter(RtfTables& tables, const QTextCharFormat& f) {
  std::string out = "\\plain";
  const QStringList families = f.fontFamilies().toStringList();
  if (!families.isEmpty()) out += "\\f" + std::to_string(tables.Font(families.front()));
  // RTF counts in half points: 10.5 pt gives \fs21. A format without a point size writes none.
  if (f.fontPointSize() > 0) out += "\\fs" + std::to_string(static_cast<int>(std::lround(f.fontPointSize() * 2)));
  if (f.foreground().style() != Qt::NoBrush)
    out += "\\cf" + std::to_string(tables.Colour(f.foreground().color().rgb() & 0xFFFFFF));
  if (f.fontWeight() >= QFont::Bold) out += "\\b";
  if (f.fontItalic()) out += "\\i";
  if (f.fontUnderline()) out += "\\ul";
  if (f.fontStrikeOut()) out += "\\strike";
  // The blank keeps the text apart from the last control word; otherwise "12" after \fs20 would
  // read as \fs2012.
  return out + ' ';
}

}  // namespace

std::string WriteRtf(const QTextDocument& document) {
  RtfTables tables;
  std::string body;
  bool first = true;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Separates paragraphs rather than ending them: three blocks give two \par, so no empty
    // paragraph is added at the end.
    if (!first) body += "\\par\n";
    first = false;
    RtfParagraph(body, block);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      body += "{" + RtfCharacter(tables, format);
      if (format.isImageFormat()) {
        // One picture per object character of the fragment.
        for (int i = 0; i < fragment.length(); ++i) RtfImage(body, document, format.toImageFormat());
      } else {
        RtfText(body, fragment.text());
      }
      body += "}";
    }
  }
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
  // \deff0 refers to font 0, so the table needs an entry even when no fragment names a font.
  if (tables.fonts.empty()) tables.fonts.push_back(document.defaultFont().family());
  for (std::size_t i = 0; i < tables.fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + " ";
    RtfText(out, tables.fonts[i]);
    out += ";}";
  }
  // The lone ";" is the empty entry 0, which makes the numbers from Colour fit.
  out += "}{\\colortbl ;";
  for (const QRgb rgb : tables.colours)
    out += "\\red" + std::to_string(qRed(rgb)) + "\\green" + std::to_string(qGreen(rgb)) + "\\blue" +
           std::to_string(qBlue(rgb)) + ";";
  out += "}\n" + body + "}\n";
  return out;
}

bool WriteRtfFile(const QTextDocument& document, const std::string& path) {
  return WriteFileAtomically(std::filesystem::path(path), WriteRtf(document)).ok();
}

}  // namespace qn7::gui
