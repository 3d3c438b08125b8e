// Makes the user's manual of one language as a PDF from its Markdown sources:
//
//   qn7_manual_pdf <source folder> <contents heading> <output.PDF>
//
// The folder holds the chapters as NN-name.md, taken in name order; 00-*.md is the title page.
// Every chapter starts on a page of its own, after the title page and a table of contents of the
// chapters and their sections with page numbers; each page but the title page carries the
// manual's title and its number. A picture a chapter names is read beside the chapter and scaled
// down to the width of the text; one that cannot be read fails the build, so that no manual ships
// with a hole in it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QAbstractTextDocumentLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The layout works in pixels of 96 to the inch, the unit the pictures of the windows have; the
// painter scales them to the writer's resolution.
constexpr double kLayoutDpi = 96.0;
constexpr double kMillimetresPerInch = 25.4;
// Page margins in millimetres; the foot line stands in the bottom margin.
constexpr double kSideMargin = 20.0;
constexpr double kTopMargin = 18.0;
constexpr double kBottomMargin = 22.0;
constexpr double kFootLineFromBottom = 12.0;
constexpr int kBodyPointSize = 10;
constexpr int kFootPixelSize = 11;
constexpr double kPageInset = 6.0;

double Pixels(double millimetres) { return millimetres / kMillimetresPerInch * kLayoutDpi; }

struct Heading {
  int level;
  QString text;
  int page;  // of the chapters' own pages, from 0
};

bool Fail(const QString& message) {
  std::fprintf(stderr, "qn7_manual_pdf: %s\n", qPrintable(message));
  return false;
}

QString ReadText(const QString& path, bool& ok) {
  QFile file(path);
  ok = file.open(QIODevice::ReadOnly);
  return ok ? QString::fromUtf8(file.readAll()) : QString();
}

void Prepare(QTextDocument& doc, const QSizeF& page) {
  QFont font(QStringLiteral("DejaVu Sans"), kBodyPointSize);
  // Without ligatures: "fi" drawn as one glyph is found by no search for "fil" in the PDF.
  font.setStyleStrategy(QFont::PreferNoShaping);
  doc.setDefaultFont(font);
  // The margin is kept on every page: room for the accents of a first line, which rise above its
  // line and would be cut at the page's edge.
  doc.setDocumentMargin(kPageInset);
  doc.setPageSize(page);
}

// Reads the pictures the document names from `folder`, each under its full path, at most as wide
// as the text and half as high as the page (a taller one would leave most of a page empty before
// it); a picture alone in its paragraph is centred.
bool PlacePictures(QTextDocument& doc, const QDir& folder, double textWidth) {
  const double mostHeight = doc.pageSize().height() / 2;
  struct Place {
    int position;
    int length;
    QTextImageFormat format;
    bool alone;
  };
  std::vector<Place> places;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat format = fragment.charFormat().toImageFormat();
      const QString path = QFileInfo(folder, format.name()).absoluteFilePath();
      const QImage picture(path);
      if (picture.isNull()) return Fail(QStringLiteral("the picture %1 cannot be read").arg(path));
      doc.addResource(QTextDocument::ImageResource, QUrl::fromLocalFile(path), picture);
      const double scale = std::min({1.0, textWidth / picture.width(), mostHeight / picture.height()});
      format.setName(QUrl::fromLocalFile(path).toString());
      format.setWidth(picture.width() * scale);
      format.setHeight(picture.height() * scale);
      places.push_back({fragment.position(), fragment.length(), format, block.text().trimmed().size() == 1});
    }
  }
  for (const Place& place : places) {
    QTextCursor cursor(&doc);
    cursor.setPosition(place.position);
    cursor.setPosition(place.position + place.length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(place.format);
    if (place.alone) {
      QTextBlockFormat centred = cursor.blockFormat();
      centred.setAlignment(Qt::AlignHCenter);
      cursor.setBlockFormat(centred);
    }
  }
  return true;
}

// Room above the sections and between paragraphs, which the Markdown reader leaves tight.
void Space(QTextDocument& doc) {
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    const int level = format.headingLevel();
    if (level == 1) {
      format.setBottomMargin(10);
    } else if (level >= 2) {
      format.setTopMargin(14);
      format.setBottomMargin(4);
    } else if (block.textList() == nullptr) {
      format.setBottomMargin(6);
    }
    QTextCursor(block).setBlockFormat(format);
  }
}

// Each chapter on a new page; the headings with the page they land on.
std::vector<Heading> PaginateChapters(QTextDocument& doc) {
  bool first = true;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() != 1) continue;
    if (!first) {
      QTextCursor cursor(block);
      QTextBlockFormat format = block.blockFormat();
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      cursor.setBlockFormat(format);
    }
    first = false;
  }
  std::vector<Heading> headings;
  const double pageHeight = doc.pageSize().height();
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level < 1 || level > 2) continue;
    const int page = static_cast<int>(layout->blockBoundingRect(block).top() / pageHeight);
    headings.push_back({level, block.text().trimmed(), page});
  }
  return headings;
}

QString ContentsHtml(const QString& heading, const std::vector<Heading>& headings, int firstChapterPage) {
  QString html = QStringLiteral("<h1>%1</h1><table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">").arg(heading.toHtmlEscaped());
  for (const Heading& h : headings) {
    const QString text = h.text.toHtmlEscaped();
    html += h.level == 1 ? QStringLiteral("<tr><td style=\"padding-top:6px\"><b>%1</b></td>").arg(text)
                         : QStringLiteral("<tr><td style=\"padding-left:18px\">%1</td>").arg(text);
    html += QStringLiteral("<td align=\"right\">%1</td></tr>").arg(firstChapterPage + h.page);
  }
  return html + QStringLiteral("</table>");
}

int Pages(const QTextDocument& doc) { return doc.pageCount(); }

// Paints the document's pages, each on a new page of the writer after the first one painted.
void PaintPages(QPainter& painter, QPdfWriter& writer, QTextDocument& doc, const QString& foot, int& pageNumber,
                bool& firstPage) {
  const QSizeF page = doc.pageSize();
  const double footY = page.height() + Pixels(kBottomMargin - kFootLineFromBottom);
  // In layout pixels: a size in points would follow the writer's resolution under the scaling.
  QFont footFont(QStringLiteral("DejaVu Sans"));
  footFont.setPixelSize(kFootPixelSize);
  for (int i = 0; i < doc.pageCount(); ++i) {
    if (!firstPage) writer.newPage();
    firstPage = false;
    ++pageNumber;
    painter.save();
    painter.translate(0, -i * page.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, i * page.height(), page.width(), page.height());
    painter.setClipRect(context.clip);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
    if (!foot.isEmpty()) {
      painter.setFont(footFont);
      painter.setPen(Qt::darkGray);
      const QRectF line(0, footY, page.width(), Pixels(6));
      painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, foot);
      painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QString::number(pageNumber));
    }
  }
}

bool MakeManual(const QString& sourceFolder, const QString& contentsHeading, const QString& output) {
  const QDir folder(sourceFolder);
  const QStringList files = folder.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
  if (files.size() < 2) return Fail(QStringLiteral("%1 holds no title page and chapters").arg(sourceFolder));

  const QPageLayout pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                               QMarginsF(kSideMargin, kTopMargin, kSideMargin, kBottomMargin), QPageLayout::Millimeter);
  const QRectF paint = pageLayout.paintRect(QPageLayout::Millimeter);
  const QSizeF page(Pixels(paint.width()), Pixels(paint.height()));

  bool ok = false;
  QTextDocument title;
  Prepare(title, page);
  title.setMarkdown(ReadText(folder.filePath(files.first()), ok));
  if (!ok) return Fail(QStringLiteral("%1 cannot be read").arg(files.first()));
  if (!PlacePictures(title, folder, page.width() - 2 * kPageInset)) return false;
  Space(title);
  const QString manualTitle = title.begin().text().trimmed();

  QString chaptersText;
  for (qsizetype i = 1; i < files.size(); ++i) {
    const QString text = ReadText(folder.filePath(files[i]), ok);
    if (!ok) return Fail(QStringLiteral("%1 cannot be read").arg(files[i]));
    chaptersText += text + QStringLiteral("\n\n");
  }
  QTextDocument chapters;
  Prepare(chapters, page);
  chapters.setMarkdown(chaptersText, QTextDocument::MarkdownDialectGitHub);
  if (!PlacePictures(chapters, folder, page.width() - 2 * kPageInset)) return false;
  Space(chapters);
  const std::vector<Heading> headings = PaginateChapters(chapters);
  if (headings.empty()) return Fail(QStringLiteral("the chapters of %1 have no headings").arg(sourceFolder));

  // The contents' length does not depend on its page numbers: laid out once to count its pages.
  QTextDocument contents;
  Prepare(contents, page);
  contents.setHtml(ContentsHtml(contentsHeading, headings, 0));
  const int firstChapterPage = Pages(title) + Pages(contents) + 1;
  contents.setHtml(ContentsHtml(contentsHeading, headings, firstChapterPage));

  QPdfWriter writer(output);
  writer.setPageLayout(pageLayout);
  writer.setTitle(manualTitle);
  writer.setCreator(QStringLiteral("QN7"));
  QPainter painter;
  if (!painter.begin(&writer)) return Fail(QStringLiteral("%1 cannot be written").arg(output));
  painter.scale(writer.resolution() / kLayoutDpi, writer.resolution() / kLayoutDpi);
  int pageNumber = 0;
  bool firstPage = true;
  PaintPages(painter, writer, title, QString(), pageNumber, firstPage);
  PaintPages(painter, writer, contents, manualTitle, pageNumber, firstPage);
  PaintPages(painter, writer, chapters, manualTitle, pageNumber, firstPage);
  return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
  // No window is shown: the fonts and the PDF writer need only the offscreen platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: qn7_manual_pdf <source folder> <contents heading> <output.PDF>\n");
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[3]);
  // Written beside the target and renamed, so that a failed run leaves no half manual behind.
  const QString partial = output + QStringLiteral(".part");
  if (!MakeManual(QString::fromLocal8Bit(argv[1]), QString::fromUtf8(argv[2]), partial)) {
    QFile::remove(partial);
    return 1;
  }
  QFile::remove(output);
  if (!QFile::rename(partial, output)) {
    std::fprintf(stderr, "qn7_manual_pdf: %s cannot be written\n", qPrintable(output));
    return 1;
  }
  return 0;
}
