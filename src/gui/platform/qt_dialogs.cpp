/*
 * Shows the common dialogs modally: a request is turned into a Qt dialog, and the user's answer
 * into a result whose cancelled flag is cleared only after acceptance. Open and save share
 * RunFileDialog; the other dialogs have their own method. The helpers between them convert
 * filters, colours and fonts between the program's form and Qt's. ApplyDialogLanguage runs before
 * each dialog is built, and the active window becomes its parent.
 */
#include "gui/platform/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "gui/platform/qt_translations.h"

namespace qn7::gui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }
std::filesystem::path P(const QString& text) { return std::filesystem::path(text.toStdString()); }

bool HasWildcard(const std::filesystem::path& name) {
  const std::string s = name.string();
  return s.find_first_of("*?") != std::string::npos;
}

FileDialogResult RunFileDialog(const FileDialogRequest& request, bool save) {
  FileDialogResult result;
  result.filterIndex = request.filterIndex;

  ApplyDialogLanguage();
  QFileDialog dialog(QApplication::activeWindow(), Q(request.title));
  UseProgramLabels(dialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (save) {
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt asks before overwriting unless told otherwise, so a request without the flag has to
    // switch the question off.
    if ((request.flags & cdlOFNOverwritePrompt) == 0) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  } else if ((request.flags & cdlOFNAllowMultiselect) != 0) {
    // Qt offers multiple choice only for existing files, so this mode demands them even when
    // cdlOFNFileMustExist is not set.
    dialog.setFileMode(QFileDialog::ExistingFiles);
  } else {
    dialog.setFileMode((request.flags & cdlOFNFileMustExist) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }

  const QStringList filters = QtNameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // The program counts filters from 1. With two filters a request for 0 becomes 1 and one for 5
    // becomes 2, so index - 1 stays inside the list.
    const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
    dialog.selectNameFilter(filters[index - 1]);
  }
  std::string suffix = request.defaultExt;
  // One leading dot is taken off: ".txt" gives "txt", while a lone "." leaves nothing and sets no
  // suffix.
  if (!suffix.empty() && suffix.front() == '.') suffix.erase(0, 1);
  if (!suffix.empty()) dialog.setDefaultSuffix(Q(suffix));

  std::filesystem::path folder = request.initialFolder;
  // The folder of the proposed name counts only when the request names no folder itself.
  if (folder.empty() && request.fileName.has_parent_path()) folder = request.fileName.parent_path();
  if (!folder.empty()) dialog.setDirectory(Q(folder));
  // A proposed pattern ("*.qn7") only repeats the filter; a proposed name is filled in.
  if (!request.fileName.empty() && !HasWildcard(request.fileName)) dialog.selectFile(Q(request.fileName.filename()));

  if (dialog.exec() != QDialog::Accepted) return result;
  const QStringList files = dialog.selectedFiles();
  // Acceptance without a file leaves the result as it was, the same as a cancel; front() below
  // relies on the list not being empty.
  if (files.isEmpty()) return result;
  result.cancelled = false;
  for (const QString& f : files) result.fileNames.push_back(P(f));
  result.fileName = result.fileNames.front();
  result.fileTitle = result.fileName.filename().string();
  // Back to counting from 1: the second filter is found at 1 and reported as 2. When it is not
  // found, as with an empty filter list, the request's index stays.
  const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
  if (chosen >= 0) result.filterIndex = static_cast<int>(chosen) + 1;
  return result;
}

}  // namespace

// An entry described as "Text (*.txt;*.csv)" with these two patterns becomes "Text (*.txt *.csv)";
// one described as "All" with "*.*" becomes "All (*.*)". The list keeps the order of the entries,
// which RunFileDialog needs to map a chosen filter back to its index.
QStringList QtNameFilters(std::string_view filter) {
  QStringList list;
  for (const FileFilter& entry : ParseFileFilter(filter)) {
    QStringList patterns;
    for (const std::string& p : entry.patterns) patterns << Q(p);
    const QString joined = patterns.join(QLatin1Char(' '));
    QString description = Q(entry.description);
    // "Text (*.txt)" already names its patterns: they are written the way Qt reads them (blank
    // separated, in the last parentheses); other descriptions get the patterns appended.
    const qsizetype open = description.endsWith(QLatin1Char(')')) ? description.lastIndexOf(QLatin1Char('(')) : -1;
    // Takes what stands between the last parentheses: in "Text (*.txt)", 12 characters with the
    // bracket at 5, that is 5 characters from 6, "*.txt".
    QString named = open >= 0 ? description.mid(open + 1, description.size() - open - 2) : QString();
    named.replace(QLatin1Char(';'), QLatin1Char(' '));
    // simplified() folds runs of blanks, so "*.txt; *.csv" still matches the joined patterns.
    if (open >= 0 && named.simplified() == joined) {
      description = description.left(open) + QLatin1Char('(') + joined + QLatin1Char(')');
    } else {
      description = (description.isEmpty() ? joined : description + QLatin1Char(' ')) + QLatin1Char('(') + joined + QLatin1Char(')');
    }
    list << description;
  }
  return list;
}

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
// ignored.
QColor ColorFromLong(std::int32_t color) {
  const auto bits = static_cast<std::uint32_t>(color);
  return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu), static_cast<int>((bits >> 16) & 0xFFu));
}

// The reverse of ColorFromLong for opaque colours; alpha is dropped, so the result stays within 24
// bits.
std::int32_t LongFromColor(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QFont QFontFromDialogFont(const DialogFont& dialogFont) {
  QFont font(Q(dialogFont.name));
  // A size of 0 or less keeps Qt's default, as a QFont takes only positive point sizes.
  if (dialogFont.size > 0) font.setPointSizeF(dialogFont.size);
  font.setBold(dialogFont.bold);
  font.setItalic(dialogFont.italic);
  font.setUnderline(dialogFont.underline);
  font.setStrikeOut(dialogFont.strikeout);
  return font;
}

// A QFont carries no colour, so the caller hands it over separately. A font sized in pixels
// reports a point size of -1.
DialogFont DialogFontFromQFont(const QFont& font, std::int32_t color) {
  DialogFont dialogFont;
  dialogFont.name = font.family().toStdString();
  dialogFont.size = static_cast<float>(font.pointSizeF());
  dialogFont.bold = font.bold();
  dialogFont.italic = font.italic();
  dialogFont.underline = font.underline();
  dialogFont.strikeout = font.strikeOut();
  dialogFont.color = color;
  return dialogFont;
}

FileDialogResult QtCommonDialogs::ShowOpen(const FileDialogRequest& request) { return RunFileDialog(request, false); }

FileDialogResult QtCommonDialogs::ShowSave(const FileDialogRequest& request) { return RunFileDialog(request, true); }

FolderDialogResult QtCommonDialogs::BrowseForFolder(const FolderDialogRequest& request) {
  FolderDialogResult result;
  ApplyDialogLanguage();
  QFileDialog dialog(QApplication::activeWindow(), Q(request.title), Q(request.initialFolder));
  UseProgramLabels(dialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
  result.cancelled = false;
  result.folder = P(dialog.selectedFiles().front());
  return result;
}

ColorDialogResult QtCommonDialogs::ShowColor(const ColorDialogRequest& request) {
  ColorDialogResult result;
  // Set before the dialog runs, so that a cancel hands back the colour asked for.
  result.color = request.color;
  ApplyDialogLanguage();
  QColorDialog dialog(ColorFromLong(request.color), QApplication::activeWindow());
  if (!request.title.empty()) dialog.setWindowTitle(Q(request.title));
  if (dialog.exec() != QDialog::Accepted) return result;
  result.cancelled = false;
  result.color = LongFromColor(dialog.selectedColor());
  return result;
}

FontDialogResult QtCommonDialogs::ShowFont(const FontDialogRequest& request) {
  FontDialogResult result;
  result.font = request.font;
  ApplyDialogLanguage();
  QFontDialog dialog(QFontFromDialogFont(request.font), QApplication::activeWindow());
  if (!request.title.empty()) dialog.setWindowTitle(Q(request.title));
  if (dialog.exec() != QDialog::Accepted) return result;
  result.cancelled = false;
  // The font dialog has no colour choice: the colour asked for stays.
  result.font = DialogFontFromQFont(dialog.selectedFont(), request.font.color);
  return result;
}

// One QPrinter carries the request into the dialog and the answer out of it. The result starts as
// a copy of the request's settings, so a cancel returns them unchanged.
PrintDialogResult QtCommonDialogs::ShowPrinter(const PrintDialogRequest& request) {
  PrintDialogResult result;
  result.copies = request.copies;
  result.fromPage = request.fromPage;
  result.toPage = request.toPage;
  result.printerName = request.printerName;
  result.orientation = request.orientation;
  ApplyDialogLanguage();
  result.flags = request.flags;

  // Declared before the dialog, which keeps a pointer to it, and therefore destroyed after it.
  QPrinter printer(QPrinter::HighResolution);
  if (!request.printerName.empty()) printer.setPrinterName(Q(request.printerName));
  printer.setCopyCount(std::max(1, request.copies));
  printer.setPageOrientation(request.orientation == cdlLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  // A request for 0 to 10 is limited to 1 to 10; with both at 0 Qt's own limits stay.
  if (request.minPage > 0 || request.maxPage > 0) dialog.setMinMax(std::max(1, request.minPage), std::max(request.minPage, request.maxPage));
  // A range that starts at 0 or runs backwards is not handed on.
  if (request.fromPage > 0 && request.toPage >= request.fromPage) {
    printer.setFromTo(request.fromPage, request.toPage);
    printer.setPrintRange(QPrinter::PageRange);
  }
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, (request.flags & cdlPDNoPageNums) == 0);
  // Printing a selection is offered only when the request asks for it and does not forbid it.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, (request.flags & cdlPDNoSelection) == 0 &&
                                                             (request.flags & cdlPDSelection) != 0);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return result;

  result.cancelled = false;
  result.copies = printer.copyCount();
  result.outputFile = printer.outputFileName().toStdString();
  result.printerName = printer.printerName().toStdString();
  result.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? cdlLandscape : cdlPortrait;
  // Both bits came from the request and now have to state the answer: at most one is set again
  // below, and neither when everything is printed.
  result.flags &= ~(cdlPDPageNums | cdlPDSelection);
  if (printer.printRange() == QPrinter::PageRange) {
    result.flags |= cdlPDPageNums;
    result.fromPage = printer.fromPage();
    result.toPage = printer.toPage();
  } else {
    result.fromPage = 0;
    result.toPage = 0;
    if (printer.printRange() == QPrinter::Selection) result.flags |= cdlPDSelection;
  }
  return result;
}

}  // namespace qn7::gui
