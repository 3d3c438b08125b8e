// The power and flow chain, the building types and standard user data, the monthly input, the
// peak estimate and the water-use wizard of the 2017 hot-water dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <optional>
#include <string>

#include "gui/dialogs/loads/hot_water_ben.h"
#include "gui/dialogs/loads/hot_water_controls.h"
#include "gui/platform/control_kind.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_ben_peak.h"
#include "model/loads/hot_water_ben_power_chain.h"
#include "model/loads/hot_water_chain.h"
#include "model/loads/qvv_class.h"
#include "runtime/format.h"
#include "settings/language_texts.h"

namespace qn7::gui {

namespace hot_water_ben_inputs {

constexpr Integer kBenFlowPerFlatText = 9428, kBenFlowPerTapPointText = 9681;
constexpr Integer kBenAreaSameText = 9675;
constexpr Integer kBenChooseMonthText = 9683, kBenWithValueText = 9684, kBenMwhForText = 9685,
                  kBenYearUseText = 9686;
constexpr Integer kBenAreaPerFlatZeroText = 9687, kBenAreaZeroText = 9668;
constexpr Integer kBenFlatsText = 966, kBenTapPointsText = 2861;
constexpr Integer kBenOfficeText = 9416;  // 1169 names a room type elsewhere

// Holds the flag up for one scope, so it drops on every way out, an exception included. The
// destructor writes false instead of restoring an earlier value, so the flag must be tested before
// one of these is made: a nested one would drop it too early. Copying is barred because a copy's
// end would do the same.
struct BenRunning {
  explicit BenRunning(bool& flag) : flag_(flag) { flag_ = true; }
  ~BenRunning() { flag_ = false; }
  BenRunning(const BenRunning&) = delete;
  BenRunning& operator=(const BenRunning&) = delete;
  bool& flag_;
};

}  // namespace hot_water_ben_inputs

void HotWater_BEN::WireInputs() {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_inputs;
  // The frames and their grid layouts must exist before this runs, as the casts to QGridLayout are
  // unchecked.
  AreaSameAsBuilding = NamedControl(new QCheckBox(QString::fromUtf8("Arean är samma som byggnaden"), Effektframe),
                                    "AreaSameAsBuilding", -1, kBenAreaSameText);
  static_cast<QGridLayout*>(Effektframe->layout())->addWidget(AreaSameAsBuilding, 1, 3);

  sortp = NamedControl(new QFrame(Energiframe), "sortp");
  auto* units = new QVBoxLayout(sortp);
  units->setContentsMargins(0, 0, 0, 0);
  sorv[1] = NamedControl(new QRadioButton(QString::fromUtf8("resultat för hela byggnaden"), sortp), "sorv", 1, 2808);
  sorv[0] = NamedControl(new QRadioButton(QString::fromUtf8("resultat per yta"), sortp), "sorv", 0, 2809);
  units->addWidget(sorv[1]);
  units->addWidget(sorv[0]);
  static_cast<QGridLayout*>(Energiframe->layout())->addWidget(sortp, 5, 0, 1, 4);

  BuildHotWaterWizardInto(*this);
  // Filled in before the HelpTT signals are connected further down, so these start texts do not
  // run HelpTT_Change.
  const char* startTexts[7] = {"-", "100", "-", "50", "-", "-", "-"};
  for (int i = 0; i < 7; ++i) HelpTT[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(startTexts[i]));

  // One slot serves the input-type list and all eight power fields, since an edit to any of them
  // can change the others.
  auto chain = [this] { Guarded([&] { HotWater_BuildingArea_Change(); }); };
  connect(Power_DataType, &QComboBox::currentIndexChanged, this, chain);
  // Ticked from code as well as by hand, the area follows the building's.
  connect(AreaSameAsBuilding, &QCheckBox::toggled, this, [this] { Guarded([&] { AreaSameAsBuilding_Click(); }); });
  for (QLineEdit* box : {HotWater_BuildingArea, NrOfUnits, Flow_Norm_Per_Units, Flow_Norm, Flow_Expected,
                         HotWaterAcumulator, Power_Building, Power_Spec})
    connect(box, &QLineEdit::textChanged, this, chain);
  // New cold water temperatures give new monthly temperature rise factors, which DrawYearProfiles
  // works out before it paints.
  for (QLineEdit* cold : {TempKallvatten_s, TempKallvatten_v})
    connect(cold, &QLineEdit::textChanged, this, [this] { Guarded([&] { DrawYearProfiles(); }); });
  connect(UseBen, &QCheckBox::toggled, this, [this] { Guarded([&] { UseBen_Click(); }); });
  // Connected to clicked, not toggled, so the setChecked inside sorv_MouseUp does not call the
  // handler again.
  for (int i = 0; i < 2; ++i)
    connect(sorv[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Guarded([&] { sorv_MouseUp(i); }); });
  connect(Minput_Combo, &QComboBox::currentIndexChanged, this, [this] { Guarded([&] { Minput_Combo_Click(); }); });
  connect(Minput_textbox, &QLineEdit::textChanged, this, [this] { Guarded([&] { Minput_Combo_Click(); }); });
  connect(Wizard, &QPushButton::clicked, this, [this] { Guarded([&] { Wizard_Click(); }); });
  for (int i = 0; i < 7; ++i)
    connect(HelpTT[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
            [this, i] { Guarded([&] { HelpTT_Change(i); }); });
  connect(EHelpCancel, &QPushButton::clicked, this, [this] { Guarded([&] { EHelpCancel_Click(); }); });
  connect(EHelpOk, &QPushButton::clicked, this, [this] { Guarded([&] { EHelpOk_Click(); }); });
  for (int i = 0; i < 3; ++i)
    connect(hlp[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [i] { Guarded([&] { ShowHotWaterHelp(i); }); });
}

// ---- Power and flow chain ---------------------------------------------------------------

void HotWater_BEN::HotWater_BuildingArea_Change() {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_inputs;
  // Writing a field below fires its textChanged, which leads back here; the flag ends that nested
  // call at once. The null test covers a call made before the list is built.
  if (chainRunning_ || Power_DataType == nullptr) return;
  const BenRunning running(chainRunning_);
  // The order is a contract: position k here is also position k in the chain's text, typed and
  // shown arrays, and it selects the caption pair below.
  const std::array<QLineEdit*, kBenFieldCount> boxes = {HotWater_BuildingArea, NrOfUnits, Flow_Norm_Per_Units,
                                                        Flow_Norm, Flow_Expected, HotWaterAcumulator,
                                                        Power_Building, Power_Spec};
  HotWaterBenChainInput in;
  in.entry = Power_DataType->currentIndex();
  in.areaSameAsBuilding = AreaSameAsBuilding->isChecked();
  in.buildingArea = Bv().Bv_Totalyta;
  in.areaPerFlat = S(YtaPerlagenh->text());
  in.gm = gmValue;
  in.Fi = FiValue;
  in.a = aValue;
  in.racp = racpValue;
  in.tempDiffSummer = TempDiff_sValue;
  in.tempDiffWinter = TempDiff_vValue;
  // This is the estimate from the last Calc(); the chain does not renew it, so Calc() has to run
  // first when a fresh peak is wanted.
  in.peakPowerEstimate = PeakPowerEstimate_;
  in.areaPerFlatZeroText = Text(kBenAreaPerFlatZeroText);
  in.areaZeroText = Text(kBenAreaZeroText);
  HotWaterBenChainFields f;
  // The fields are both input and output: their texts go in as shown, the chain rewrites them in
  // f, and the loop below puts them back.
  for (int i = 0; i < kBenFieldCount; ++i) f.text[static_cast<std::size_t>(i)] = S(boxes[static_cast<std::size_t>(i)]->text());
  RunHotWaterBenPowerChain(in, f);
  // Locked to the standard user data, only the area and the two powers are shown.
  const bool ben = UseBen->isChecked();
  for (int i = 0; i < kBenFieldCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    QLineEdit* box = boxes[k];
    const QString text = Q(f.text[k]);
    // Only a differing text is written, because setText moves the cursor to the end and drops the
    // undo history, which would disturb someone typing in the field.
    if (box->text() != text) box->setText(text);
    SetBenTyped(box, f.typed[k]);
    const bool shown = f.shown[k] && !(ben && i >= kBenFieldFlats && i <= kBenFieldAccumulator);
    box->setVisible(shown);
    // Field k owns captions 2k and 2k + 1, so Flow_Norm at k = 3 shows or hides with Cap[6] and
    // Cap[7]. Cap[16] lies outside these pairs and is handled by the energy panel.
    Cap[2 * k]->setVisible(shown);
    Cap[2 * k + 1]->setVisible(shown);
  }
}

// ---- Building types and standard user data ----------------------------------------------

void HotWater_BEN::TypeTextsBeforeMethod(int index) {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_inputs;
  if (index < 0 || index > 3) return;
  const bool dwelling = HotWaterIsDwelling(index, HotWaterBenOptions());
  const Integer units = dwelling ? kBenFlatsText : kBenTapPointsText;
  auto unitArea = [&] {
    UnitLabel[0]->setText(Q(Text(dwelling ? 2783 : 2865)));
    UnitLabel[3]->setText(Q(Text(dwelling ? 2782 : 2859)));
  };
  // Type 3 sets the unit labels here and leaves Cap[2] and Cap[4] as they are; the other types set
  // the labels after the list entry has been renamed.
  if (index == 3) unitArea();
  if (index != 3) {
    Cap[2]->setText(Q(Text(units)));
    Cap[4]->setText(Q(Text(dwelling ? kBenFlowPerFlatText : kBenFlowPerTapPointText)));
  }
  // Renaming an entry leaves the current index alone, so this does not start the power chain.
  Power_DataType->setItemText(1, Q(Text(units)));
  if (index != 3) unitArea();
  const auto norm = HotWaterBenOptions().norms[static_cast<std::size_t>(index)];
  Allmäntext[2]->setText(index == 3 ? QString() : Q(Text(dwelling ? 2788 : kBenOfficeText)));
  Allmäntext[4]->setText(Q(HotWaterNormLine(index, YearWord(), HotWaterBenOptions())));
  Allmäntext[6]->setText(QString::fromUtf8(norm.interval));
}

void HotWater_BEN::TypeTextsAfterMethod(int index) {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_inputs;
  if (index < 0 || index > 3) return;
  const bool dwelling = HotWaterIsDwelling(index, HotWaterBenOptions());
  Label1[0]->setText(Q(Text(2780)));
  Label1[1]->setText(Q(Text(2779)));
  // The first wizard row counts flats for a dwelling and tap points otherwise, matching the second
  // entry of the power list.
  HelpTTL[0]->setText(Q(Text(dwelling ? kBenFlatsText : kBenTapPointsText)));
  HelpTTS[0]->setText(Q(Text(dwelling ? 2782 : 2859)));
}

// Ticking forces the profile, both input types and the area to fixed choices and locks them.
// Unticking keeps the values reached and opens the choices again.
void HotWater_BEN::UseBen_Click() {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_inputs;
  const bool ben = UseBen->isChecked();
  if (ben) {
    // If this changes the profile, its toggled signal redraws the curves and runs Calc(), so the
    // chain started below already sees the new peak estimate.
    DistSTAR_Option[2]->setChecked(true);
    for (int i : {0, 1, 3}) DistSTAR_Option[static_cast<std::size_t>(i)]->setEnabled(false);
    Power_DataType->setCurrentIndex(kBenEntryArea);
    AreaSameAsBuilding->setChecked(true);
    // The two lines above signal only when they change something. With the area entry already
    // chosen and the box already ticked nothing would fire, and the flat and flow fields would
    // stay visible, hence the direct call.
    HotWater_BuildingArea_Change();
    Energy_DataType_Label->hide();
    Energy_DataType->show();
    Energy_DataType->setEnabled(false);
    // Disabling the list stops the user only; a change of index from code still signals and runs
    // Energy_DataType_Click, which fills in the standard values.
    Energy_DataType->setCurrentIndex(3);
    SetBenTyped(Energy_Building, false);
    SetBenTyped(Energy_Spec, false);
  } else {
    DistSTAR_Option[0]->setEnabled(true);
    DistSTAR_Option[1]->setEnabled(true);
    Energy_DataType_Label->show();
    Energy_DataType->show();
    // Released, the energy input type can be chosen again.
    Energy_DataType->setEnabled(true);
    // The list keeps its entry when the lock is released, so no signal comes; the direct call sets
    // the fields' typed state for that entry again.
    Energy_DataType_Click();
    HotWater_BuildingArea_Change();
  }
  Power_DataType_Label->setVisible(!ben);
  Power_DataType->setVisible(!ben);
  AreaSameAsBuilding->setVisible(!ben);
}

// Both units are always shown in this dialog, so there is nothing to convert: the choice is the
// unit stored.
void HotWater_BEN::sorv_MouseUp(int index) {
  if (index < 0 || index > 1) return;
  sorv[static_cast<std::size_t>(index)]->setChecked(true);
  WholeBuilding_ = index == 1;
}

// ---- Monthly input and peak estimate ----------------------------------------------------

int HotWater_BEN::SelectedProfile() const {
  // Gives -1 when no option is checked, so callers can tell that from profile 0.
  for (int i : {1, 2, 3})
    if (DistSTAR_Option[static_cast<std::size_t>(i)]->isChecked()) return i;
  return DistSTAR_Option[0]->isChecked() ? 0 : -1;
}

void HotWater_BEN::Minput_Combo_Click() {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_inputs;
  const int selected = Minput_Combo->currentIndex();
  // Without a month there is nothing to work out: the prompt is shown and the stored year energy
  // is left untouched.
  if (selected < 0) {
    resultat->setText(Q(Text(kBenChooseMonthText)));
    return;
  }
  const Single v = Number(Minput_textbox->text());
  HotWaterBenProfiles p;
  const QVV_Class& q = QVV();
  for (int m = 1; m <= 12; ++m) {
    p.energy[static_cast<std::size_t>(m)] = q.Profile_Energy_UnCalc(m);
    p.flow[static_cast<std::size_t>(m)] = q.Profile_Flow(m);
  }
  // These factors come from DrawYearProfiles, which is why DistSTAR_Option_Click calls it before
  // this method.
  p.tempRise = MonthTempRiseFactor;
  const int profile = SelectedProfile();
  Label19->setText(QString::number(HotWaterBenProfileNumber(profile)));
  // The list counts from 0 and the profile arrays from 1, so the first entry, 0, is passed as
  // month 1.
  const std::optional<Single> year = HotWaterBenYearFromMonth(profile, selected + 1, v, p);
  // Command2_Click tests this flag before it copies the year into the energy field, so the 0
  // stored for an undefined year is not taken for a result.
  hasYearEnergyFromMonth_ = year.has_value();
  YearEnergyFromMonth_ = year.value_or(0);
  resultat->setText(Q(Text(kBenWithValueText) + Format(v, "0.00") + Text(kBenMwhForText) +
                      S(Minput_Combo->itemText(selected)) + Text(kBenYearUseText) +
                      (year ? Format(*year, "0.00") : std::string("-")) + " MWh"));
}

// Only stores the estimate. The power fields take it up the next time HotWater_BuildingArea_Change
// runs.
void HotWater_BEN::Calc() {
  using namespace hot_water_dialog;
  HotWaterBenPeakInput in;
  in.profile = SelectedProfile();
  in.dayShare = Number(ford[0]->text());
  in.weekdayShare = Number(ford[2]->text());
  in.workingDays = Lv().Lv_DaysPerWeek[1];
  in.energy = Number(Energy_Building->text());
  // Months run from 1 to 12 in both tables, so index 0 is not a month.
  for (int m = 1; m <= 12; ++m) in.monthFactors[static_cast<std::size_t>(m)] = Pv().Pv_HotWaterMonthProfile.at(m);
  in.tempRise = MonthTempRiseFactor;
  PeakPowerEstimate_ = HotWaterBenPeakPower(in);
}

// ---- Water-use wizard -------------------------------------------------------------------

void HotWater_BEN::Wizard_Click() {
  // The panel is laid over the dialog's whole area and raised above its sibling widgets, so it
  // covers the other controls until EHelpOk_Click or EHelpCancel_Click hides it.
  WizardVV->setGeometry(rect());
  WizardVV->show();
  WizardVV->raise();
}

// The energy rows take the mean of the summer and winter temperature rise, as the volume of
// the energy panel does.
void HotWater_BEN::HelpTT_Change(int index) {
  using namespace hot_water_dialog;
  // With a summer rise of 40 and a winter rise of 50 degrees, the rows are worked out with 45.
  HotWaterWizardRowChanged(HelpTT, index, WaterPerFlat, HotWaterShare, racpValue,
                           (TempDiff_sValue + TempDiff_vValue) / 2, Bv().Bv_Totalyta);
}

}  // namespace qn7::gui
