#pragma once
// The program's printer on Qt: pages are recorded while the program draws them and go to the
// selected system printer, or to a PDF file, when the document ends.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/printer.h"

namespace qn7::gui {

// The name of the PDF printer that ends the printer list.
std::string PdfPrinterName();
// Whether a chosen printer is the PDF printer: its name in the language in use, or a name it was
// offered under before the language changed (an installed printer of that name stays itself).
bool IsPdfPrinterName(const std::string& name);

class QtPrinter : public RecordingPrinter {
 public:
  QtPrinter();

  // On the PDF printer the job's first document asks for the file (a save dialog); the job's
  // later documents go beside it as name-2.pdf, name-3.pdf, ...; a Cancel drops the job's
  // documents.
  void BeginJob() override;
  void DropJob() override;
  void SetJobFile(const std::filesystem::path& file) override;

  // Documents go to this PDF file instead of a printer; an empty path sends them to the device.
  void SetOutputFile(std::filesystem::path pdfFile) { outputFile_ = std::move(pdfFile); }
  const std::filesystem::path& OutputFile() const { return outputFile_; }

 protected:
  // Raises error 482 when the printer cannot be used, error 75 when the PDF cannot be written.
  void Deliver(const CanvasDocument& document) override;

 private:
  std::filesystem::path outputFile_;
  std::filesystem::path jobFile_;
  int jobDocuments_ = 0;
  bool jobDropped_ = false;
  bool jobToFile_ = false;  // the printer dialog chose a file for the job
};

// The system's printers as the print system lists them, then the PDF printer (the default when
// the system has none).
class QtPrinterList : public PrinterListProvider {
 public:
  PrinterListing List() const override;
};

// The standard faces, then the font families installed.
std::vector<std::string> QtFontList();

// Makes the program measure text with Qt's fonts, list the system's fonts and printers, and print
// through QtPrinter. Call once after the application object exists.
// Each face the printouts name with the installed face it prints in ("" where none is installed).
std::vector<std::pair<std::string, std::string>> InstallPrintFontSubstitutes();
void InstallQtPrinting();

}  // namespace qn7::gui
