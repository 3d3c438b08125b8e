#include "gui/regulation/sheet_picture_print.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <string>

#include "dialogs/regulation/requirement_sheet.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_form_access.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr Integer kRequirementSheetPrintTitleText = 7450;
constexpr double kRequirementSheetPictureX = 1.6;
constexpr double kRequirementSheetPictureY = 5.0;

}  // namespace

void PrintFormPicture(FormAccess& sheet, const char* picture, double xCm, double yCm) {
  auto* window = dynamic_cast<QtFormAccess*>(&sheet);
  if (window == nullptr) return;
  auto* box = qobject_cast<QWidget*>(window->FindControl(ControlId(picture)));
  if (box == nullptr) throw RuntimeError(5, std::string("No picture box ") + picture, "PrintFormPicture");
  const QImage image = box->grab().toImage();
  if (image.isNull() || image.width() <= 0) return;
  const double widthTwips = LayoutTwips(box->width(), box);
  const Picture shot = Picture::FromImage(ToImageData(image), widthTwips / image.width());
  double width = PictureWidthCm(shot), height = PictureHeightCm(shot);
  // Smaller, keeping its proportions, where the printable area ends first.
  const PrinterProp& p = popt().prints();
  double fit = 1;
  const double roomX = p.Max_X - xCm, roomY = p.Max_Y - yCm;
  if (roomX > 0 && roomX < width) fit = std::min(fit, roomX / width);
  if (roomY > 0 && roomY < height) fit = std::min(fit, roomY / height);
  width *= fit;
  height *= fit;
  PrintPictureBox(shot, xCm, yCm, 1, width, height);
}

void InstallRequirementSheetPrinting() {
  requirementSheetLinks().PrintSheet = [](FormAccess& sheet) {
    const bool preview = popt().prints().preview;
    if (!preview && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return;
    PrintBlankett(popt().Language().Strings(kRequirementSheetPrintTitleText), 1, std::string(), false);
    PrintFormPicture(sheet, "PicBox", kRequirementSheetPictureX, kRequirementSheetPictureY);
    if (!preview) CurrentPrinter().EndDoc();
  };
}

}  // namespace qn7::gui
