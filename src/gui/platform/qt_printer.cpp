#include "gui/platform/qt_printer.h"

#include <QFontDatabase>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <algorithm>

#include "runtime/runtime_error.h"
#include "gui/platform/qt_canvas.h"

namespace qn7::gui {

namespace {
constexpr int kPrintFailed = 482;
}

QtPrinter::QtPrinter() = default;

void QtPrinter::Deliver(const CanvasDocument& document) {
  if (!outputFile_.empty()) {
    SaveDocumentPdf(document, outputFile_);
    return;
  }
  const QString name = QString::fromStdString(document.deviceName);
  if (name.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(name)) {
    throw RuntimeError(kPrintFailed, "Printer error", document.deviceName);
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(name);
  if (!printer.isValid()) throw RuntimeError(kPrintFailed, "Printer error", document.deviceName);
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setFullPage(true);
  printer.setCopyCount(document.copies);
  printer.setDocName(QString::fromStdString(document.name));
  PaintDocument(printer, document);
}

PrinterListing QtPrinterList::List() const {
  PrinterListing listing;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) listing.names.push_back(name.toStdString());
  listing.defaultName = QPrinterInfo::defaultPrinterName().toStdString();
  return listing;
}

std::vector<std::string> QtFontList() {
  // The standard faces first: fontconfig maps them to faces of the same measures even where no
  // family of that name is installed, so stored settings that name them keep working.
  std::vector<std::string> fonts = {"Arial", "Courier New", "Times New Roman"};
  for (const QString& family : QFontDatabase::families()) {
    const std::string name = family.toStdString();
    if (std::find(fonts.begin(), fonts.end(), name) == fonts.end()) fonts.push_back(name);
  }
  return fonts;
}

void InstallQtPrinting() {
  SetDefaultFontMetrics(std::make_shared<QtFontMetrics>());
  SetFontListProvider(QtFontList);
  SetPrinterListProvider(std::make_shared<QtPrinterList>());
  SetPrinterFactory([] { return std::make_unique<QtPrinter>(); });
  SetCurrentPrinter(nullptr);
}

}  // namespace qn7::gui
