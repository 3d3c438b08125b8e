#include "printing/picture_print.h"

#include "platform/message_box.h"
#include "printing/print_target.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

PictureSlot& PictureSlotAt(Integer element) {
  if (element < 0 || element >= kPictureSlotCount) throw RuntimeError(Err::SubscriptOutOfRange);
  return previewPictureSlots()[static_cast<size_t>(element)];
}

// Width 0: the picture's own; height 0: the one keeping its proportions at that width.
void PreviewPictureSize(const Picture& picture, double& width, double& height) {
  const double w0 = PictureWidthCm(picture);
  if (width == 0) width = w0;
  if (height == 0) height = w0 > 0 ? PictureHeightCm(picture) * width / w0 : 0;
}

void FillPictureSlot(const Picture& picture, Integer element, double x, double y, double width, double height) {
  PictureSlot& s = PictureSlotAt(element);
  s.picture = picture;
  s.stretch = true;
  s.width = width;
  s.height = height;
  s.top = y;
  s.left = x;
  s.visible = true;
}

// The page's prepared factors between the designed page and the printer; a surface never
// prepared has none and draws at 1.
struct PictureScale {
  double x = 1;
  double y = 1;
};
PictureScale PreparedPictureScale() {
  const PrinterProp& p = popt().prints();
  return {p.Scale_X1 > 0 ? static_cast<double>(p.Scale_X1) : 1.0, p.Scale_Y1 > 0 ? static_cast<double>(p.Scale_Y1) : 1.0};
}

// Places and sizes the picture as the text around it: the designed centimetres times the scale,
// so a picture keeps its place beside the cells and frame drawn by the other primitives.
void PaintScaledPicture(Printer& target, const Picture& picture, double x, double y, double width, double height) {
  const PictureScale s = PreparedPictureScale();
  target.PaintPicture(picture, x * s.x, y * s.y, width * s.x, height * s.y);
}

void ReportPictureFailure(const RuntimeError& e) {
  MsgBox(e.Description(), vbOKOnly, popt().Language().Strings(kPictureFailureTitleText));
}

}  // namespace

std::array<PictureSlot, kPictureSlotCount>& previewPictureSlots() {
  static std::array<PictureSlot, kPictureSlotCount> slots;
  return slots;
}

double PictureWidthCm(const Picture& picture) { return picture.widthTwips / kPictureTwipsPerCm; }
double PictureHeightCm(const Picture& picture) { return picture.heightTwips / kPictureTwipsPerCm; }

void PrintPictureBox(const Picture& picture, double x, double y, Integer element, double& width, double& height) {
  try {
    if (popt().prints().preview) {
      PreviewPictureSize(picture, width, height);
      FillPictureSlot(picture, element, x, y, width, height);
      PaintScaledPicture(PreviewPage(), picture, x, y, width, height);
      return;
    }
    // On paper a 0 keeps the picture's own measure; only a given height keeps the own width.
    const double w = width != 0 ? width : PictureWidthCm(picture);
    const double h = height != 0 ? height : PictureHeightCm(picture);
    PaintScaledPicture(CurrentPrinter(), picture, x, y, w, h);
  } catch (const RuntimeError& e) {
    ReportPictureFailure(e);
  }
}

}  // namespace qn7
