// The year profiles of the 2017 hot-water dialog (four options, each beside its picture, and the
// cold water's temperature over the year), the small panel handlers and the wiring of the energy
// panel, the day and week split and the profiles.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "gui/dialogs/loads/hot_water_ben.h"
#include "gui/dialogs/loads/hot_water_controls.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "model/loads/hot_water_ben_energy.h"
#include "model/loads/hot_water_ben_pictures.h"
#include "model/loads/qvv_class.h"

namespace qn7::gui {

namespace hot_water_ben_profiles {

constexpr Integer kColdWaterCaptionText = 9669;
constexpr int kVolumeEntry = 0;
constexpr std::size_t kWizardHotWaterRow = 4;  // hot water a year, m3

CanvasWidget* ProfilePicture(QWidget* parent, int index, double widthTwips, double heightTwips) {
  auto* picture = NamedControl(new CanvasWidget(parent), "DistSTAR_Pic", index);
  picture->setProperty("Kind", QStringLiteral("PictureBox"));
  picture->setFixedSize(LayoutPixels(widthTwips), LayoutPixels(heightTwips));
  return picture;
}

// Whether a shown value begins with a number; the water-use panel shows "-" for none.
bool HoldsNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^\\s*[-+]?([0-9]|[.,][0-9])"));
  return number.match(text).hasMatch();
}

}  // namespace hot_water_ben_profiles

void HotWater_BEN::BuildYearFrame(QBoxLayout* column) {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_profiles;
  YearFrame = NamedControl(new QGroupBox(QString::fromUtf8("Årsfördelning"), this), "YearFrame", -1, 9505);
  auto* grid = new QGridLayout(YearFrame);
  const char* profiles[4] = {"Jämn fördelning över året", "Typisk energifördelning",
                             "Konstant flöde och nedan- stående temperaturprofil",
                             "Typiskt flödesprofil och nedanstående temperaturprofil"};
  for (int i = 0; i < 4; ++i) {
    DistSTAR_Option[i] =
        NamedControl(new QRadioButton(QString::fromUtf8(profiles[i]), YearFrame), "DistSTAR_Option", i, 9506 + i);
    DistSTAR_Pic[i] = ProfilePicture(YearFrame, i, 735, 495);
    grid->addWidget(DistSTAR_Pic[i], i, 0);
    grid->addWidget(DistSTAR_Option[i], i, 1);
  }
  grid->setColumnStretch(1, 1);
  DistSTAR_Option[3]->setChecked(true);
  column->addWidget(YearFrame);
}

void HotWater_BEN::WireEnergyAndProfiles() {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_profiles;
  // The cold water's year under the temperatures that make it.
  auto* temps = static_cast<QGridLayout*>(TempFrame->layout());
  Label21 = Label(TempFrame, "Label21", "Kallvattnets variation över året", -1, kColdWaterCaptionText);
  DistSTAR_Pic[4] = ProfilePicture(TempFrame, 4, 2400, 900);
  const int row = temps->rowCount();
  temps->addWidget(Label21, row, 0, 1, 3);
  temps->addWidget(DistSTAR_Pic[4], row + 1, 0, 1, 3);

  for (int i = 0; i < 4; ++i)
    connect(ford[i], &QLineEdit::textChanged, this, [this, i] { Guarded([&] { ford_Change(i); }); });
  connect(Same_DayDistrub, &QCheckBox::clicked, this, [this] { Guarded([&] { Same_DayDistrub_MouseUp(); }); });
  connect(Same_WeekDistrub, &QCheckBox::clicked, this, [this] { Guarded([&] { Same_WeekDistrub_MouseUp(); }); });
  // A selection set from code runs the click as well; the user's choice of the entry already
  // shown runs it too (one that changes the entry runs it twice, to the same result).
  connect(Energy_DataType, &QComboBox::currentIndexChanged, this,
          [this] { Guarded([&] { Energy_DataType_Click(); }); });
  connect(Energy_DataType, &QComboBox::activated, this, [this] { Guarded([&] { Energy_DataType_Click(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { Guarded([&] { Command2_Click(); }); });
  for (int i = 0; i < 4; ++i)
    connect(DistSTAR_Option[i], &QRadioButton::toggled, this, [this, i](bool chosen) {
      if (chosen) Guarded([&] { DistSTAR_Option_Click(i); });
    });
  for (CanvasWidget* pic : {Visu, Visw})
    connect(pic, &CanvasWidget::resized, this, [this] { Guarded([&] { DrawVisu(); }); });
  for (CanvasWidget* pic : DistSTAR_Pic)
    connect(pic, &CanvasWidget::resized, this, [this] { Guarded([&] { PaintYearProfiles(); }); });
  DrawYearProfiles();
}

void HotWater_BEN::DistSTAR_Option_Click(int) {
  DrawYearProfiles();
  Minput_Combo_Click();
  Calc();
}

void HotWater_BEN::DrawYearProfiles() {
  using namespace hot_water_dialog;
  // The profile is worked out here: the record's own Calc_TempProfile would also overwrite the
  // program's monthly use factors with these temperatures.
  coldWaterTemps_ = ColdWaterTempProfile(Number(TempKallvatten_s->text()), Number(TempKallvatten_v->text()));
  const auto rise = HotWaterMonthTempRiseFactors(Number(TempVarmvatten->text()), coldWaterTemps_);
  hasTemperatureRise_ = rise.has_value();
  MonthTempRiseFactor = rise.value_or(std::array<Single, 14>{});
  PaintYearProfiles();
}

void HotWater_BEN::PaintYearProfiles() {
  const QVV_Class& q = QVV();
  HotWaterBenYearCurves curves;
  for (int m = 0; m <= 13; ++m) {
    curves.energy[static_cast<std::size_t>(m)] = q.Profile_Energy_UnCalc(m);
    curves.flow[static_cast<std::size_t>(m)] = q.Profile_Flow(m);
  }
  if (hasTemperatureRise_) curves.temperatureRise = MonthTempRiseFactor;
  for (int i = 0; i < 4; ++i) {
    DrawHotWaterBenYearProfile(DistSTAR_Pic[i]->canvas(), i, DistSTAR_Option[i]->isChecked(), curves);
    DistSTAR_Pic[i]->update();
  }
  DrawColdWaterYear(DistSTAR_Pic[4]->canvas(), coldWaterTemps_);
  DistSTAR_Pic[4]->update();
}

// The utilisation-time row HotWater shows here has no place in this dialog.
void HotWater_BEN::Timy(Integer) {}

void HotWater_BEN::EHelpCancel_Click() { WizardVV->hide(); }

// The panel's hot-water volume becomes the typed volume of the energy panel, unless the energy
// is locked to the standard user data or the panel worked out none.
void HotWater_BEN::EHelpOk_Click() {
  using namespace hot_water_ben_profiles;
  if (!UseBen->isChecked()) {
    const QString volume = HelpTT[kWizardHotWaterRow]->text();
    if (HoldsNumber(volume)) {
      Volym->setText(volume.trimmed());
      SelectEnergyDataType(kVolumeEntry);
    }
  }
  WizardVV->hide();
}

}  // namespace qn7::gui
