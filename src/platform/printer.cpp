/*
 * Models a printer as a canvas sized by paper, orientation and margins, and gathers what is drawn
 * into pages and documents. The setters check a value, store it and let GeometryChanged apply it
 * at once or hold it until the drawn page is done. RecordingPrinter collects drawing operations in
 * current_, moves finished pages to pages_, and hands them to Deliver as one document in EndDoc.
 * The printer list, font list, printer factory and current printer live in static slots that the
 * free functions read and replace.
 */
#include "platform/printer.h"

#include <algorithm>
#include <utility>

#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

struct PaperEntry {
  Integer code;
  double widthMm;
  double heightMm;
};

// SetPaperSize accepts only codes listed here. Ledger is Tabloid with width and height exchanged,
// so Landscape turns it to 279.4 by 431.8.
constexpr PaperEntry kPapers[] = {
    {paper_size::Letter, 215.9, 279.4},       {paper_size::LetterSmall, 215.9, 279.4},
    {paper_size::Tabloid, 279.4, 431.8},      {paper_size::Ledger, 431.8, 279.4},
    {paper_size::Legal, 215.9, 355.6},        {paper_size::Statement, 139.7, 215.9},
    {paper_size::Executive, 184.15, 266.7},   {paper_size::A3, 297, 420},
    {paper_size::A4, 210, 297},               {paper_size::A4Small, 210, 297},
    {paper_size::A5, 148, 210},               {paper_size::B4, 257, 364},
    {paper_size::B5, 182, 257},               {paper_size::Folio, 215.9, 330.2},
    {paper_size::Quarto, 215, 275},           {paper_size::Size10x14, 254, 355.6},
    {paper_size::Size11x17, 279.4, 431.8},    {paper_size::Note, 215.9, 279.4},
    {paper_size::Envelope9, 98.425, 225.425}, {paper_size::Envelope10, 104.775, 241.3},
    {paper_size::EnvelopeDL, 110, 220},       {paper_size::EnvelopeC5, 162, 229},
    {paper_size::EnvelopeC3, 324, 458},       {paper_size::EnvelopeC4, 229, 324},
    {paper_size::EnvelopeC6, 114, 162},       {paper_size::EnvelopeB5, 176, 250},
};

class FixedPrinterList : public PrinterListProvider {
 public:
  explicit FixedPrinterList(PrinterListing listing) : listing_(std::move(listing)) {}
  PrinterListing List() const override { return listing_; }

 private:
  PrinterListing listing_;
};

// Starts with an empty listing and is not left null, because AvailablePrinters calls List()
// without a check.
std::shared_ptr<const PrinterListProvider>& PrinterListSlot() {
  static std::shared_ptr<const PrinterListProvider> slot = std::make_shared<FixedPrinterList>(PrinterListing{});
  return slot;
}

std::function<std::unique_ptr<Printer>()>& PrinterFactorySlot() {
  static std::function<std::unique_ptr<Printer>()> slot;
  return slot;
}

std::function<std::vector<std::string>()>& FontListSlot() {
  static std::function<std::vector<std::string>()> slot;
  return slot;
}

std::unique_ptr<Printer>& CurrentPrinterSlot() {
  static std::unique_ptr<Printer> slot;
  return slot;
}

}  // namespace

std::optional<PaperDimensions> PaperSizeMm(Integer paperSizeCode) {
  for (const auto& p : kPapers) {
    if (p.code == paperSizeCode) return PaperDimensions{p.widthMm, p.heightMm};
  }
  return std::nullopt;
}

// ---- Printer ------------------------------------------------------------------------------------

Printer::Printer(double dotsPerInch)
    : Canvas(0, 0, kTwipsPerInch / dotsPerInch, kTwipsPerInch / dotsPerInch),
      deviceName_(AvailablePrinters().defaultName) {
  // Called directly, not through GeometryChanged, which would call the pure virtual
  // CurrentPageEmpty while the derived part does not exist yet.
  ApplyGeometry();
}

void Printer::SetOrientation(Integer orientation) {
  if (orientation != page_orientation::Portrait && orientation != page_orientation::Landscape) {
    throw RuntimeError(Err::InvalidPropertyValue);
  }
  orientation_ = orientation;
  GeometryChanged();
}

void Printer::SetPaperSize(Integer code) {
  if (!PaperSizeMm(code)) throw RuntimeError(Err::InvalidPropertyValue);
  paperSize_ = code;
  GeometryChanged();
}

void Printer::SetMargins(const PageMargins& margins) {
  if (margins.left < 0 || margins.top < 0 || margins.right < 0 || margins.bottom < 0) {
    throw RuntimeError(Err::InvalidPropertyValue);
  }
  margins_ = margins;
  GeometryChanged();
}

void Printer::SetCopies(Integer copies) {
  if (copies < 1) throw RuntimeError(Err::InvalidPropertyValue);
  copies_ = copies;
}

Integer Printer::FontCount() const { return static_cast<Integer>(AvailableFonts().size()); }

std::string Printer::Fonts(Integer index) const {
  // One copy serves both the range check and the read, so the two cannot see different lists.
  const auto fonts = AvailableFonts();
  if (index < 0 || static_cast<std::size_t>(index) >= fonts.size()) {
    throw RuntimeError(381, "Invalid property array index", "");
  }
  return fonts[static_cast<std::size_t>(index)];
}

// Several changes made on a drawn page merge into one, since ApplyGeometry reads the latest stored
// values. If the page is empty, they take effect now and nothing stays pending.
void Printer::GeometryChanged() {
  if (CurrentPageEmpty()) {
    ApplyGeometry();
    geometryPending_ = false;
  } else {
    geometryPending_ = true;
  }
}

void Printer::ApplyPendingGeometry() {
  if (!geometryPending_) return;
  geometryPending_ = false;
  ApplyGeometry();
}

void Printer::ApplyGeometry() {
  // The dereference relies on paperSize_ having a table entry: it starts as A4, and SetPaperSize
  // rejects unknown codes before storing them.
  const PaperDimensions paper = *PaperSizeMm(paperSize_);
  double w = paper.widthMm * kTwipsPerMillimetre;
  double h = paper.heightMm * kTwipsPerMillimetre;
  // A4 in landscape becomes 297 mm wide and 210 mm high. The margins are not exchanged, as they
  // are given for the sheet after turning.
  if (orientation_ == page_orientation::Landscape) std::swap(w, h);
  sheet_.paperWidthTwips = w;
  sheet_.paperHeightTwips = h;
  sheet_.offsetXTwips = std::min(margins_.left, w);
  sheet_.offsetYTwips = std::min(margins_.top, h);
  sheet_.paperSize = paperSize_;
  sheet_.orientation = orientation_;
  // The canvas is the sheet less both margins: with the default 360 on each side it is 720 twips
  // narrower and 720 lower than the paper.
  SetSizeTwips(w - margins_.left - margins_.right, h - margins_.top - margins_.bottom);
}

// ---- RecordingPrinter ------------------------------------------------------------------------------

RecordingPrinter::RecordingPrinter(double dotsPerInch) : Printer(dotsPerInch) { StartPage(); }

// Copies the canvas size and sheet into a fresh page, so a pending paper change has to be applied
// before this call. The constructor needs it too, since overrides of this class do not run while
// Printer is being constructed.
void RecordingPrinter::StartPage() {
  current_ = CanvasPage{};
  current_.widthTwips = WidthTwips();
  current_.heightTwips = HeightTwips();
  current_.background = kColourWhite;
  current_.sheet = Sheet();
}

void RecordingPrinter::Emit(CanvasOp op) {
  current_.ops.push_back(std::move(op));
}

// Adds no operation and removes none, so drawings already on the page stay.
void RecordingPrinter::Erase(Long) {}

void RecordingPrinter::SizeChanged() {
  current_.widthTwips = WidthTwips();
  current_.heightTwips = HeightTwips();
  current_.sheet = Sheet();
}

void RecordingPrinter::NewPage() {
  // The page is stored before the pending geometry is applied, so it keeps the sheet it was drawn
  // on. It is stored even when empty: two calls in a row leave a blank page in the document.
  pages_.push_back(std::move(current_));
  ApplyPendingGeometry();
  StartPage();
  SetCurrentX(ScaleLeft());
  SetCurrentY(ScaleTop());
}

void RecordingPrinter::EndDoc() {
  // A page begun by NewPage but never drawn on is not sent: no blank sheet at the end.
  if (!current_.ops.empty()) pages_.push_back(std::move(current_));
  CanvasDocument document;
  document.name = DocumentName();
  document.deviceName = DeviceName();
  document.copies = Copies();
  document.pages = std::move(pages_);
  // A moved-from vector has no guaranteed content; clearing it makes Page() start again at 1.
  pages_.clear();
  ApplyPendingGeometry();
  StartPage();
  SetCurrentX(ScaleLeft());
  SetCurrentY(ScaleTop());
  // Delivery comes last, when the printer is already reset for the next document, so a Deliver
  // that throws leaves no old pages behind. A dropped job still loses its pages here, and later
  // documents are dropped too until BeginJob.
  if (!document.pages.empty() && !jobDropped_) Deliver(document);
}

// Discards finished pages and the one being drawn; documents already delivered stay, and so does
// the dropped-job mark.
void RecordingPrinter::KillDoc() {
  pages_.clear();
  ApplyPendingGeometry();
  StartPage();
  SetCurrentX(ScaleLeft());
  SetCurrentY(ScaleTop());
}

void RecordingPrinter::Deliver(const CanvasDocument& document) { documents_.push_back(document); }

// ---- Printer list and the program's printer ----------------------------------------------------

PrinterListing AvailablePrinters() { return PrinterListSlot()->List(); }

void SetPrinterListProvider(std::shared_ptr<const PrinterListProvider> provider) {
  PrinterListSlot() = provider ? std::move(provider) : std::make_shared<FixedPrinterList>(PrinterListing{});
}

void SetPrinterList(PrinterListing listing) {
  PrinterListSlot() = std::make_shared<FixedPrinterList>(std::move(listing));
}

std::vector<std::string> AvailableFonts() {
  const auto& provider = FontListSlot();
  if (provider) return provider();
  return {"Arial", "Courier New", "Times New Roman"};
}

void SetFontListProvider(std::function<std::vector<std::string>()> provider) {
  FontListSlot() = std::move(provider);
}

Printer& CurrentPrinter() {
  auto& slot = CurrentPrinterSlot();
  if (!slot) {
    const auto& factory = PrinterFactorySlot();
    if (factory) slot = factory();
    // Covers both a missing factory and one that returns null, so the reference returned is valid.
    if (!slot) slot = std::make_unique<RecordingPrinter>();
  }
  return *slot;
}

// Does not touch a printer that already exists; the new factory is used only once the slot is
// empty, as after SetCurrentPrinter(nullptr).
void SetPrinterFactory(std::function<std::unique_ptr<Printer>()> factory) {
  PrinterFactorySlot() = std::move(factory);
}

// Destroys the previous printer, so references obtained earlier from CurrentPrinter() must not be
// used afterwards.
void SetCurrentPrinter(std::unique_ptr<Printer> printer) { CurrentPrinterSlot() = std::move(printer); }

}  // namespace qn7
