#include "gui/platform/qt_printer.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <algorithm>
#include <mutex>
#include <set>

#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_chart_control.h"
#include "common/app_state.h"
#include "platform/dialogs.h"
#include "platform/system_values.h"
#include "printing/energy_distribution_pages.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"

namespace qn7::gui {

namespace {
constexpr int kPrintFailed = 482;
constexpr Integer kPdfPrinterText = 9122;
constexpr Integer kPdfSaveTitleText = 9123;

// name.pdf, name-2.pdf, name-3.pdf, ... beside the file chosen for the job.
std::filesystem::path JobDocumentFile(const std::filesystem::path& first, int index) {
  if (index <= 1) return first;
  std::filesystem::path next = first;
  next.replace_filename(first.stem().string() + "-" + std::to_string(index) + ".pdf");
  return next;
}

// A PDF is offered beside the project, or among the user's documents while the project has no
// folder of its own or is one of the program's shipped files.
std::filesystem::path PdfStartFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string& project = appState().Ps_AktuelProjectFile;
  if (!project.empty()) {
    const fs::path folder = fs::u8path(project).parent_path();
    const std::string& program = popt().SROOTDIR;
    const bool shipped = !program.empty() && PathLiesWithin(folder, fs::u8path(program));
    if (!folder.empty() && !shipped && fs::is_directory(folder, ec)) return folder;
  }
  const fs::path documents = DocumentsFolder();
  if (fs::is_directory(documents, ec)) return documents;
  return HomeFolder();
}

// Every name the PDF printer has been offered under: the printer chosen before a switch of
// language keeps its old name and is still the PDF printer.
std::mutex pdfNamesMutex;
std::set<std::string>& PdfNamesOffered() {
  static std::set<std::string> names;
  return names;
}
}  // namespace

std::string PdfPrinterName() {
  const std::string text = popt().Language().PlainStrings(kPdfPrinterText);
  std::string name = text.empty() ? std::string("PDF") : text;
  const std::lock_guard<std::mutex> lock(pdfNamesMutex);
  PdfNamesOffered().insert(name);
  return name;
}

bool IsPdfPrinterName(const std::string& name) {
  if (name == PdfPrinterName()) return true;
  // An installed printer of that name is the installed one.
  if (QPrinterInfo::availablePrinterNames().contains(QString::fromStdString(name))) return false;
  const std::lock_guard<std::mutex> lock(pdfNamesMutex);
  return PdfNamesOffered().count(name) != 0;
}

QtPrinter::QtPrinter() = default;

void QtPrinter::BeginJob() {
  RecordingPrinter::BeginJob();
  jobFile_.clear();
  jobDocuments_ = 0;
  jobDropped_ = false;
  jobToFile_ = false;
}

void QtPrinter::DropJob() {
  RecordingPrinter::DropJob();
  jobDropped_ = true;
}

void QtPrinter::SetJobFile(const std::filesystem::path& file) {
  BeginJob();
  jobFile_ = file;
  jobToFile_ = true;
}

void QtPrinter::Deliver(const CanvasDocument& document) {
  if (!outputFile_.empty()) {
    SaveDocumentPdf(document, outputFile_);
    return;
  }
  if (jobToFile_ || IsPdfPrinterName(document.deviceName)) {
    if (jobDropped_) return;
    if (jobFile_.empty()) {
      FileDialogRequest request;
      request.title = popt().Language().Strings(kPdfSaveTitleText);
      request.filter = "PDF (*.pdf)|*.pdf";
      request.defaultExt = "pdf";
      request.fileName = document.name.empty() ? std::filesystem::path(CaptionByLanguage("utskrift", "printout") + ".pdf")
                                               : std::filesystem::path(document.name + ".pdf");
      request.initialFolder = PdfStartFolder();
      const FileDialogResult chosen = ShowSave(request);
      if (chosen.cancelled) {
        jobDropped_ = true;
        return;
      }
      jobFile_ = chosen.fileName;
      if (jobFile_.extension().empty()) jobFile_.replace_extension(".pdf");
    }
    ++jobDocuments_;
    SaveDocumentPdf(document, JobDocumentFile(jobFile_, jobDocuments_));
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
  listing.names.push_back(PdfPrinterName());
  if (listing.defaultName.empty()) listing.defaultName = PdfPrinterName();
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

std::vector<std::pair<std::string, std::string>> InstallPrintFontSubstitutes() {
  // The faces the pages name, each with the free faces of its measures (scripts/install-deps
  // installs them), then the face every machine with Qt has; a name no installed face answers
  // prints in the first of these that is installed, never in no face at all.
  struct Face {
    const char* name;
    QStringList substitutes;
  };
  const Face faces[] = {
      {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
      {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
      {"Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
      {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
  };
  const QStringList installed = QFontDatabase::families();
  std::vector<std::pair<std::string, std::string>> chosen;
  for (const Face& face : faces) {
    const QString name = QString::fromLatin1(face.name);
    if (installed.contains(name, Qt::CaseInsensitive)) {
      chosen.emplace_back(face.name, face.name);
      continue;
    }
    QStringList present;
    for (const QString& s : face.substitutes)
      if (installed.contains(s, Qt::CaseInsensitive)) present << s;
    if (!present.isEmpty()) QFont::insertSubstitutions(name, present);
    chosen.emplace_back(face.name, present.isEmpty() ? std::string() : present.front().toStdString());
  }
  return chosen;
}

void InstallQtPrinting() {
  InstallPrintFontSubstitutes();
  SetDefaultFontMetrics(std::make_shared<QtFontMetrics>());
  SetFontListProvider(QtFontList);
  SetPrinterListProvider(std::make_shared<QtPrinterList>());
  SetPrinterFactory([] { return std::make_unique<QtPrinter>(); });
  SetCurrentPrinter(nullptr);
  // The page forms' charts draw, so that their pictures print.
  printedPageCharts() = [] { return std::unique_ptr<ChartControl>(std::make_unique<QtChartControl>()); };
}

}  // namespace qn7::gui
