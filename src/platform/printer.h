#pragma once
// The printer the program prints through. It is a canvas for the current page: the drawing area
// is the printable part of the sheet (the paper less the device's margins), with the origin at
// its upper-left corner. Pages are collected until EndDoc sends the document to the device.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace qn7 {

// Paper codes of the Windows printer settings.
namespace paper_size {
constexpr Integer Letter = 1, LetterSmall = 2, Tabloid = 3, Ledger = 4, Legal = 5, Statement = 6,
                  Executive = 7, A3 = 8, A4 = 9, A4Small = 10, A5 = 11, B4 = 12, B5 = 13, Folio = 14,
                  Quarto = 15, Size10x14 = 16, Size11x17 = 17, Note = 18, Envelope9 = 19,
                  Envelope10 = 20, EnvelopeDL = 27, EnvelopeC5 = 28, EnvelopeC3 = 29,
                  EnvelopeC4 = 30, EnvelopeC6 = 31, EnvelopeB5 = 34;
}

namespace page_orientation {
constexpr Integer Portrait = 1, Landscape = 2;
}

// Width and height of a paper code held upright, millimetres; nothing for an unknown code.
struct PaperDimensions {
  double widthMm = 0;
  double heightMm = 0;
};
std::optional<PaperDimensions> PaperSizeMm(Integer paperSizeCode);

// The parts of the sheet the device cannot print on, twips, as the page is held (after turning).
struct PageMargins {
  double left = 360;
  double top = 360;
  double right = 360;
  double bottom = 360;
  bool operator==(const PageMargins&) const = default;
};

class Printer : public Canvas {
 public:
  // Ends the current page and starts the next one; the position goes to the upper-left corner.
  virtual void NewPage() = 0;
  // Ends the document: its pages go to the device. Nothing drawn, nothing printed.
  virtual void EndDoc() = 0;
  // Abandons the document: nothing of it is printed.
  virtual void KillDoc() = 0;
  // Number of the page being drawn, from 1.
  virtual Integer Page() const = 0;
  // A print job begins (the printer is prepared for a printout): the documents ended until the
  // next one belong to it. A printer that asks where a job goes asks once per job.
  virtual void BeginJob() {}
  // The job goes to this file (chosen in the printer dialog) instead of the device.
  virtual void SetJobFile(const std::filesystem::path& file) { (void)file; }
  // The user cancelled the job: its documents are dropped until the next BeginJob.
  virtual void DropJob() {}

  // Paper and orientation. A change while the current page already holds a drawing applies from
  // the next page on. Unknown codes raise error 380.
  Integer Orientation() const { return orientation_; }
  void SetOrientation(Integer orientation);
  Integer PaperSize() const { return paperSize_; }
  void SetPaperSize(Integer code);
  const PageMargins& Margins() const { return margins_; }
  void SetMargins(const PageMargins& margins);
  // The whole sheet as held, twips (the printer's Width and Height).
  double PaperWidthTwips() const { return sheet_.paperWidthTwips; }
  double PaperHeightTwips() const { return sheet_.paperHeightTwips; }
  const PageSheet& Sheet() const { return sheet_; }

  const std::string& DeviceName() const { return deviceName_; }
  virtual void SelectDevice(std::string deviceName) { deviceName_ = std::move(deviceName); }
  Integer Copies() const { return copies_; }
  void SetCopies(Integer copies);  // at least 1
  const std::string& DocumentName() const { return documentName_; }
  void SetDocumentName(std::string name) { documentName_ = std::move(name); }

  // The fonts the printer offers (the platform's font list): FontCount and Fonts(0 ..
  // FontCount - 1); another index raises error 381.
  Integer FontCount() const;
  std::string Fonts(Integer index) const;

  // A printer page is not cleared: Cls leaves it as it is.
  void Cls() override {}

 protected:
  // dotsPerInch sets TwipsPerPixel, the unit of DrawWidth.
  explicit Printer(double dotsPerInch = 600);
  bool BackColorErases() const override { return false; }
  // True while the current page holds no drawing (paper changes then apply to it).
  virtual bool CurrentPageEmpty() const = 0;
  // Applies a paper, orientation or margin change that waited for a new page.
  void ApplyPendingGeometry();

 private:
  void GeometryChanged();
  void ApplyGeometry();

  Integer orientation_ = page_orientation::Portrait;
  Integer paperSize_ = paper_size::A4;
  PageMargins margins_;
  PageSheet sheet_;
  bool geometryPending_ = false;
  std::string deviceName_;
  Integer copies_ = 1;
  std::string documentName_;
};

// Keeps the pages as recorded drawings; finished documents are handed to Deliver, which keeps
// them (tests read them; the gui's printer sends them to a device).
class RecordingPrinter : public Printer {
 public:
  explicit RecordingPrinter(double dotsPerInch = 600);

  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;
  Integer Page() const override { return static_cast<Integer>(pages_.size() + 1); }
  void BeginJob() override { jobDropped_ = false; }
  void DropJob() override { jobDropped_ = true; }

  // The pages finished so far in the open document, and the page being drawn.
  const std::vector<CanvasPage>& FinishedPages() const { return pages_; }
  const CanvasPage& CurrentPage() const { return current_; }
  // The documents delivered, oldest first.
  const std::vector<CanvasDocument>& Documents() const { return documents_; }

 protected:
  void Emit(CanvasOp op) override;
  void Erase(Long background) override;
  bool CurrentPageEmpty() const override { return current_.ops.empty(); }
  void SizeChanged() override;
  virtual void Deliver(const CanvasDocument& document);

 private:
  void StartPage();
  CanvasPage current_;
  std::vector<CanvasPage> pages_;
  std::vector<CanvasDocument> documents_;
  bool jobDropped_ = false;
};

// ---- The printers of the system --------------------------------------------------------------

struct PrinterListing {
  std::vector<std::string> names;  // in the system's order
  std::string defaultName;         // empty when there is no default printer
  bool operator==(const PrinterListing&) const = default;
};

class PrinterListProvider {
 public:
  virtual ~PrinterListProvider() = default;
  virtual PrinterListing List() const = 0;
};

// The system's printers as the installed provider lists them (none until the gui installs its
// own, or a test sets a list).
PrinterListing AvailablePrinters();
void SetPrinterListProvider(std::shared_ptr<const PrinterListProvider> provider);
// Installs a fixed list (tests, and machines without a print system).
void SetPrinterList(PrinterListing listing);

// ---- Fonts of the system ------------------------------------------------------------------------

// Font family names the platform can print and show, in its order. Until the gui installs its own
// list: the standard faces every platform maps to a face of the same measures.
std::vector<std::string> AvailableFonts();
void SetFontListProvider(std::function<std::vector<std::string>()> provider);  // empty: the standard faces

// ---- The program's printer ---------------------------------------------------------------------

// The printer the program prints through; created on first use by the installed factory (a
// recording printer unless the gui installs its own).
Printer& CurrentPrinter();
void SetPrinterFactory(std::function<std::unique_ptr<Printer>()> factory);
// Replaces the current printer (nullptr: the next use creates a new one from the factory).
void SetCurrentPrinter(std::unique_ptr<Printer> printer);

}  // namespace qn7
