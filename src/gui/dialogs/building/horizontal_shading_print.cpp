#include "gui/dialogs/building/horizontal_shading_print.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "gui/platform/control_kind.h"
#include "printing/horizon_print_page.h"

namespace qn7::gui {

namespace {
constexpr double kHorizonPrintFormTwipsPerCm = 1440.0 / 2.54;
}

HorizontalShadingPrint::HorizontalShadingPrint()
    : QWidget(nullptr),
      HorizonPrintParts(this),
      HorizonWindow(access, progress),
      drw_(kHorizonPrintDiagramWidthCm * kHorizonPrintFormTwipsPerCm,
           kHorizonPrintDiagramHeightCm * kHorizonPrintFormTwipsPerCm) {
  setObjectName(QString::fromUtf8(kHorizontalShadingPrintForm));
  setAttribute(Qt::WA_DontShowOnScreen);
  NamedControl(new QCheckBox(this), "Manual")->hide();
  MakeButton(this, "Command1")->hide();
  for (const char* name : {"ActV", "ActvBase", "ActvC"}) MakeLabel(this, name)->hide();
  AddPicture("DRW", kNoIndex, drw_);
  for (int k = 0; k < 10; ++k) {
    auto& picture = result_[static_cast<std::size_t>(k)];
    picture = std::make_unique<RecordingCanvas>(kHorizonPrintResultWidthCm * kHorizonPrintFormTwipsPerCm,
                                                kHorizonPrintResultHeightCm * kHorizonPrintFormTwipsPerCm);
    AddPicture("Result", k, *picture);
    for (const char* label : {"SomV", "VinV"}) {
      QLabel* l = MakeLabel(this, label, "1.00");
      NameControl(l, label, k);
      l->hide();
    }
  }
}

HorizontalShadingPrint::~HorizontalShadingPrint() = default;

void HorizontalShadingPrint::PrintIt(ShadingFactor& horizon, Integer coarse) { PrintHorizonPage(*this, horizon, coarse); }

}  // namespace qn7::gui

#include "moc_horizontal_shading_print.cpp"
