/*
 * Shows electricity demand against solar-cell production as a day, month or year diagram, with a
 * legend that also serves as the control panel. Build creates the controls and connects them,
 * Form_Load sets them from the show parameters of the shared SolarcellDetailed object, and the
 * handlers write choices back there and end in DrawData. DrawData reads the controls and lets
 * view_ paint on the canvas of PB. Strip numbers 0 to 12 tie together the captions, check boxes,
 * series colours and show flags; priorities exist for strips 0 to 11 only. While filling_ is set,
 * signals from the controls are dropped.
 */
#include "gui/dialogs/supply/solar_cell_detail_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <vector>

#include "calc/solarcells/solar_cell_calc.h"
#include "dialogs/supply/solar_cell_detail.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"

namespace qn7::gui {

namespace solar_cell_detail_form_layout {

// The sizes below are design measures and become pixels through LayoutPixels.
constexpr char kSolarCellDetailFormName[] = "SolarCell_ShowDetail_Form";
constexpr double kSolarCellDetailGraphWidth = 7935;
constexpr double kSolarCellDetailGraphHeight = 6600;
constexpr double kSolarCellDetailStripWidth = 3015;
constexpr double kSolarCellDetailStripHeight = 375;

// The position in this list is the diagram type that DrawData tests: 0 draws a day, 1 and 2 a
// month, 3 and 4 a year. Reordering the texts alone would make a choice draw another diagram.
constexpr const char* kSolarCellDetailViews[] = {"Visa timvärden för en dag", "Visa dygnsvärden för en månad",
                                                 "Visa timvärden för en månad", "Visa månadsvärden för ett år",
                                                 "Visa dygnsvärden för ett år"};
// Indexed by strip number. Strips 9 to 11 depend on the chosen heat unit, and strip 12 is the
// solar one, without a priority.
constexpr const char* kSolarCellDetailCaptions[SolarCell_ShowDetail_Form::kStrips] = {
    "Belysning, Fastigheten", "Belysning, Brukare", "Maskiner, Fastigheten", "Maskiner, Brukare",
    "Extrael, Fastigheten", "Extrael, Brukare", "El till kyla av tilluft", "El till kyla av bafflar i rum",
    "Fläktel", "El till uppvärmning av radiatorer", "El till uppvärmning av tilluft",
    "El till uppvärmning av varmvatten", "Solceller, solfångare"};
// The left texts repeat the Swedish wording used in Build, so a caption changed there has to be
// changed here too.
constexpr CaptionPair kSolarCellDetailEnglish[] = {
    {"Visa timvärden för en dag", "Show hourly values of a day"},
    {"Visa dygnsvärden för en månad", "Show daily values of a month"},
    {"Visa timvärden för en månad", "Show hourly values of a month"},
    {"Visa månadsvärden för ett år", "Show monthly values of a year"},
    {"Visa dygnsvärden för ett år", "Show daily values of a year"},
    {"Belysning, Fastigheten", "Lighting, building"},
    {"Belysning, Brukare", "Lighting, tenant"},
    {"Maskiner, Fastigheten", "Machines, building"},
    {"Maskiner, Brukare", "Machines, tenant"},
    {"Extrael, Fastigheten", "Extra electricity, building"},
    {"Extrael, Brukare", "Extra electricity, tenant"},
    {"El till kyla av tilluft", "Electricity for cooling supply air"},
    {"El till kyla av bafflar i rum", "Electricity for chilled beams"},
    {"Fläktel", "Fan electricity"},
    {"El till uppvärmning av radiatorer", "Electricity for heating radiators"},
    {"El till uppvärmning av tilluft", "Electricity for heating supply air"},
    {"El till uppvärmning av varmvatten", "Electricity for heating hot water"},
    {"Solceller, solfångare", "Solar cells, solar collectors"},
    {"Diagramtyp", "Diagram type"},
    {"År:2016    Månad:", "Year:2016    Month:"},
    {"Dag:", "Day:"},
    {"Maxvärde på effektaxel", "Top of the power axis"},
    {"Visa fördelad sol", "Show the distributed sun"},
    {"Enhet", "Unit"},
    {"Behov med solcellsel ovan", "Need with solar electricity above"},
};

constexpr Long kSolarCellDetailLegendSolar = MakeColour(255, 255, 128);

// Changes the window colour in a copy of the palette, which leaves the other colour roles alone.
// Without the automatic fill a child widget would not paint this background.
void SolarCellDetailBackground(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// Calculation channel of a heat row's show flag for the chosen heat unit (list index i).
Integer SolarCellDetailHeatFlag(int row, int listIndex) { return listIndex + 12 + 25 * (row - 9); }

}  // namespace solar_cell_detail_form_layout

// The order matters: Form_Load uses both view_ and the controls, so the view and Build come before
// LoadForm.
SolarCell_ShowDetail_Form::SolarCell_ShowDetail_Form(QWidget* parent) : FormWindow(parent) {
  SetUpForm(solar_cell_detail_form_layout::kSolarCellDetailFormName,
            CaptionByLanguage("Solceller en dag", "Solar cells on one day").c_str());
  EnsureView();
  Build();
  LoadForm();
}

// Defined here because the header only declares SolarCellDetailView, and the unique_ptr needs the
// complete type to delete it.
SolarCell_ShowDetail_Form::~SolarCell_ShowDetail_Form() { ForgetInstance(); }

// Compares the supply by address, so changes inside the same object keep the view and only another
// object replaces it. MyPrimEnergy() must not be null here, as it is dereferenced. A new view has
// no unit chosen by this window yet; callers follow up with ChooseHeatUnit before using it.
void SolarCell_ShowDetail_Form::EnsureView() {
  // Another project loaded meanwhile: its heat supply is shown.
  if (view_ == nullptr || &view_->Supply() != MyPrimEnergy())
    view_ = std::make_unique<SolarCellDetailView>(SolarcellDetailed(), *MyPrimEnergy());
}

// Creates the controls, fills the fixed lists, translates the captions and only then connects the
// signals. The unit list, the day list and the stored choices are left to Form_Load.
void SolarCell_ShowDetail_Form::Build() {
  using namespace solar_cell_detail_form_layout;
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  InfoLabel = NamedControl(MakeLabel(this, "InfoLabel", "Diagramtyp"), "InfoLabel", 0);
  DiagramTypCombo = NamedControl(new QComboBox(this), "DiagramTypCombo");
  TypeCombo = NamedControl(new QComboBox(this), "TypeCombo");
  MonthSelect_Label = MakeLabel(this, "MonthSelect_Label", "År:2016    Månad:");
  MonthSelect_Combo = NamedControl(new QComboBox(this), "MonthSelect_Combo");
  DaySelect_Label = MakeLabel(this, "DaySelect_Label", "Dag:");
  DaySelect_Combo = NamedControl(new QComboBox(this), "DaySelect_Combo");
  Scale_Label = MakeLabel(this, "Scale_Label", "Maxvärde på effektaxel");
  ScaleCombo = NamedControl(new QComboBox(this), "ScaleCombo");
  ShowDistrubCheck = NamedControl(new QCheckBox(QString::fromUtf8("Visa fördelad sol"), this), "ShowDistrubCheck");
  for (QLabel* l : {MonthSelect_Label, DaySelect_Label}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  top->addWidget(InfoLabel);
  top->addWidget(DiagramTypCombo);
  top->addWidget(TypeCombo);
  top->addWidget(MonthSelect_Label);
  top->addWidget(MonthSelect_Combo);
  top->addWidget(DaySelect_Label);
  top->addWidget(DaySelect_Combo);
  top->addWidget(Scale_Label);
  top->addWidget(ScaleCombo);
  top->addWidget(ShowDistrubCheck);
  top->addStretch(1);
  outer->addLayout(top);

  auto* body = new QHBoxLayout;
  PB = NamedControl(new CanvasWidget(this), "PB");
  // The minimum is half the design size, so the window can be made smaller than the size set on
  // the next line; the stretch factor lets the canvas take up extra room.
  PB->setMinimumSize(LayoutPixels(kSolarCellDetailGraphWidth / 2), LayoutPixels(kSolarCellDetailGraphHeight / 2));
  PB->resize(LayoutPixels(kSolarCellDetailGraphWidth), LayoutPixels(kSolarCellDetailGraphHeight));
  PB->canvas().SetBackColor(kColourWhite);
  body->addWidget(PB, 1);

  auto* legend = new QVBoxLayout;
  CPA = NamedControl(new QFrame(this), "CPA");
  auto* unitLayout = new QVBoxLayout(CPA);
  CP_Label[0] = NamedControl(MakeLabel(CPA, "CP_Label", "Enhet"), "CP_Label", 0);
  CP_Combo = NamedControl(new QComboBox(CPA), "CP_Combo");
  CP_Label[1] = NamedControl(MakeLabel(CPA, "CP_Label"), "CP_Label", 1);
  unitLayout->addWidget(CP_Label[0]);
  unitLayout->addWidget(CP_Combo);
  unitLayout->addWidget(CP_Label[1]);
  legend->addWidget(CPA);
  // Counts down, so strip 12 stands at the top of the legend and strip 0 at the bottom.
  for (int i = kStrips - 1; i >= 0; --i) {
    CP[static_cast<std::size_t>(i)] = NamedControl(new QFrame(this), "CP", i);
    QFrame* strip = CP[static_cast<std::size_t>(i)];
    strip->setFixedWidth(LayoutPixels(kSolarCellDetailStripWidth));
    strip->setMinimumHeight(LayoutPixels(kSolarCellDetailStripHeight));
    // Strip 12 has its own colour; SeriesFill is asked only for 0 to 11.
    const Long fill = i == 12 ? kSolarCellDetailLegendSolar : SolarCellDetailView::SeriesFill(i);
    SolarCellDetailBackground(strip, ToQColor(fill));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 1, 2, 1);
    CP_Check[static_cast<std::size_t>(i)] =
        NamedControl(new QCheckBox(QString::fromUtf8(kSolarCellDetailCaptions[i]), strip), "CP_Check", i);
    row->addWidget(CP_Check[static_cast<std::size_t>(i)], 1);
    QLineEdit* box = new QLineEdit(QStringLiteral("0"), strip);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(LayoutPixels(i == 12 ? 900 : 375));
    row->addWidget(box);
    // The box of strip 12 is a read-only label in effect and goes to Text1. That is why PriText
    // has 12 entries and the priority loops stop at 11.
    if (i == 12) {
      Text1 = NamedControl(box, "Text1");
      Text1->setText(QStringLiteral("Export"));
      Text1->setReadOnly(true);
      Text1->setStyleSheet(QStringLiteral("color: white; background: magenta;"));
    } else {
      PriText[static_cast<std::size_t>(i)] = NamedControl(box, "PriText", i);
    }
    legend->addWidget(strip);
  }
  legend->addStretch(1);
  body->addLayout(legend);
  outer->addLayout(body, 1);

  for (const char* v : kSolarCellDetailViews) DiagramTypCombo->addItem(QString::fromUtf8(v));
  for (int i = 0; i < 6; ++i) TypeCombo->addItem(QString::fromUtf8("Behov med solcellsel ovan"));
  for (Integer k = 1; k <= SolarCellDetailView::kScaleSteps; ++k)
    ScaleCombo->addItem(QString::fromStdString(Format(SolarCellDetailView::ScaleTop(k)) + " W/m²"));
  for (Integer m = 1; m <= 12; ++m) MonthSelect_Combo->addItem(QString::fromStdString(MonthName(m)));
  // Runs after the lists are filled, since the pairs also cover list entries and month names.
  ShowCaptionsInEnglish(this, kSolarCellDetailEnglish);
  ShowCaptionsInEnglish(this, MonthCaptionPairs());

  // The handlers below keep this reference, so the calculation object has to outlive the window.
  SolarcellDetailedClass& calc = SolarcellDetailed();
  // Wraps a handler so that it accepts and ignores whatever arguments the signal carries, does
  // nothing while filling_ is set, and reports exceptions here instead of letting them escape into
  // Qt's event loop.
  const auto guarded = [this](auto handler) {
    return [this, handler](auto&&...) {
      if (filling_) return;
      try {
        handler();
      } catch (...) {
        ReportUnhandledError(std::current_exception());
      }
    };
  };
  // A combo box emits activated only when the user chooses, not on setCurrentIndex. The check
  // boxes emit toggled for setChecked as well, so they are the ones that depend most on filling_.
  connect(DiagramTypCombo, qOverload<int>(&QComboBox::activated), this, guarded([this, &calc] {
            calc.ShowParameter_CurveType = DiagramTypCombo->currentIndex();
            DrawData();
          }));
  connect(TypeCombo, qOverload<int>(&QComboBox::activated), this, guarded([this, &calc] {
            calc.ShowParameter_Type = TypeCombo->currentIndex();
            DrawData();
          }));
  connect(MonthSelect_Combo, qOverload<int>(&QComboBox::activated), this, guarded([this] { MonthSelect_Combo_Click(); }));
  connect(DaySelect_Combo, qOverload<int>(&QComboBox::activated), this, guarded([this, &calc] {
            calc.ShowParameter_Day = DaySelect_Combo->currentIndex();
            DrawData();
          }));
  connect(ScaleCombo, qOverload<int>(&QComboBox::activated), this, guarded([this] { DrawData(); }));
  connect(ShowDistrubCheck, &QCheckBox::toggled, this, guarded([this] { DrawData(); }));
  // CP_Combo_Click does not draw by itself, so the redraw is added here.
  connect(CP_Combo, qOverload<int>(&QComboBox::activated), this, guarded([this] {
            CP_Combo_Click();
            DrawData();
          }));
  for (int i = 0; i < kStrips; ++i)
    connect(CP_Check[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, guarded([this, i] { CP_Check_Click(i); }));
  // Only what the user types is stored: the boxes' refresh by DrawData does not edit.
  std::vector<RangedBox> priorities;
  for (int i = 0; i < 12; ++i) {
    const auto s = static_cast<std::size_t>(i);
    connect(PriText[s], &QLineEdit::textEdited, this, guarded([this, i] { PriText_Change(i); }));
    // The strip's caption serves as the field's name. It is read after the translation above and
    // so matches what the user sees.
    priorities.emplace_back(PriText[s], RangedField::SolarCellPriority, CP_Check[s]->text().toStdString());
  }
  RefuseWhenLeft(this, priorities);
  // Connected once all controls exist, because DrawData reads nearly all of them.
  connect(PB, &CanvasWidget::resized, this, guarded([this] { DrawData(); }));
}

// Sets the controls from the stored show parameters, then runs the month and unit handlers, which
// fill what depends on those two choices.
void SolarCell_ShowDetail_Form::Form_Load() {
  SolarcellDetailedClass& calc = SolarcellDetailed();
  // Without this, each setChecked below would run CP_Check_Click, which stores a flag and redraws
  // from half-filled controls.
  filling_ = true;
  // A stored value outside the list selects the first entry: a type of 7 gives 0. The month and
  // scale below are treated alike.
  DiagramTypCombo->setCurrentIndex(calc.ShowParameter_CurveType >= 0 && calc.ShowParameter_CurveType < 5
                                       ? calc.ShowParameter_CurveType
                                       : 0);
  TypeCombo->setCurrentIndex(calc.ShowParameter_Type >= 0 && calc.ShowParameter_Type < 6 ? calc.ShowParameter_Type : 0);
  MonthSelect_Combo->setCurrentIndex(calc.ShowParameter_Month >= 0 && calc.ShowParameter_Month < 12
                                         ? calc.ShowParameter_Month
                                         : 0);
  // For strips 0 to 8 the show flag has the same number as the strip; strips 9 to 11 wait for
  // CP_Combo_Click, as their flags depend on the heat unit.
  for (int i = 0; i <= 8; ++i) CP_Check[static_cast<std::size_t>(i)]->setChecked(calc.ShowParameter_Show(i) == 1);
  // No show flag is kept for strip 12, so it starts switched on at each load.
  CP_Check[12]->setChecked(true);
  CP_Combo->clear();
  for (const std::string& t : view_->UnitListTexts()) CP_Combo->addItem(QString::fromStdString(t));
  CP_Combo->setCurrentIndex(calc.ShowParameter_LastViewUnit < CP_Combo->count() ? calc.ShowParameter_LastViewUnit : 0);
  ScaleCombo->setCurrentIndex(calc.ShowParameter_MaxScale >= 0 && calc.ShowParameter_MaxScale < ScaleCombo->count()
                                  ? calc.ShowParameter_MaxScale
                                  : 0);
  // Must be cleared before the handlers run, as they set and clear the flag themselves. The final
  // DrawData is needed although the month handler has drawn already: CP_Combo_Click may change
  // strips 9 to 11 after that.
  filling_ = false;
  MonthSelect_Combo_Click();
  CP_Combo_Click();
  DrawData();
}

// Stores the month and rebuilds the day list for its length, keeping the chosen day where the new
// month has it.
void SolarCell_ShowDetail_Form::MonthSelect_Combo_Click() {
  SolarcellDetailedClass& calc = SolarcellDetailed();
  const int month = MonthSelect_Combo->currentIndex();
  calc.ShowParameter_Month = month;
  // Saves the day before clear() drops the selection. At the first load the list is empty and the
  // index is -1, so the stored day stays as it is.
  if (DaySelect_Combo->currentIndex() >= 0) calc.ShowParameter_Day = DaySelect_Combo->currentIndex();
  const Integer year = SolarCellDetailView::CalendarYear(projectInput().SVEBY16_Generation);
  const std::vector<std::string> days = SolarCellDetailView::DayListTexts(month + 1, year);
  filling_ = true;
  DaySelect_Combo->clear();
  for (const std::string& t : days) DaySelect_Combo->addItem(QString::fromStdString(t));
  // The list has one entry more than this count, so its position serves directly as the day
  // number, without the + 1 that the month needs.
  const int daysInMonth = static_cast<int>(days.size()) - 1;
  const Integer wanted = calc.ShowParameter_Day;
  // A day past the end becomes the last one: 31 kept from January gives 30 in April, where
  // daysInMonth is 30. The next month change then reads 30 back from the list, so going on to May
  // keeps 30. A negative stored day selects position 1.
  DaySelect_Combo->setCurrentIndex(daysInMonth < wanted ? daysInMonth : wanted < 0 ? 1 : wanted);
  filling_ = false;
  DrawData();
}

// Makes the selected unit current in the view and adapts strips 9 to 11 to it. They are shown only
// for a unit that uses electricity; otherwise a note says that it needs none. With no selection
// (index -1) both the strips and the note are left out.
void SolarCell_ShowDetail_Form::CP_Combo_Click() {
  using namespace solar_cell_detail_form_layout;
  SolarcellDetailedClass& calc = SolarcellDetailed();
  const int i = CP_Combo->currentIndex();
  view_->ChooseHeatUnit(i);
  const bool electric = i >= 0 && view_->HeatUnitUsesElectricity();
  CP_Label[1]->setText(electric || i < 0 ? QString() : TextByLanguage("Enheten är inte i behov av el !", "The unit needs no electricity!"));
  // The handler of a strip toggled here would store its flag again and redraw for each row.
  filling_ = true;
  for (int row = 9; row <= 11; ++row) {
    CP[static_cast<std::size_t>(row)]->setVisible(electric);
    // Each heat row has its own block of 25 flags, indexed by unit: row 9 starts at 12, row 10 at
    // 37 and row 11 at 62. For unit 3, row 10 reads 3 + 12 + 25 = 40. The blocks stay apart for
    // list indices 0 to 24.
    if (electric)
      CP_Check[static_cast<std::size_t>(row)]->setChecked(calc.ShowParameter_Show(SolarCellDetailHeatFlag(row, i)) == 1);
  }
  filling_ = false;
}

// Stores the strip's flag where Form_Load or CP_Combo_Click will look for it. Strips 9 to 11 are
// stored per heat unit, and not at all when none is selected; strip 12 only causes a redraw.
void SolarCell_ShowDetail_Form::CP_Check_Click(int index) {
  using namespace solar_cell_detail_form_layout;
  SolarcellDetailedClass& calc = SolarcellDetailed();
  const Integer value = CP_Check[static_cast<std::size_t>(index)]->isChecked() ? 1 : 0;
  if (index <= 8) {
    calc.ShowParameter_Show(index, value);
  } else if (index <= 11) {
    const int i = CP_Combo->currentIndex();
    if (i >= 0) calc.ShowParameter_Show(SolarCellDetailHeatFlag(index, i), value);
  }
  DrawData();
}

// Runs for each edit in a priority box and stores the text once it passes the range check, so the
// diagram follows the typing. A refused text returns early and leaves the stored value and the
// diagram as they were.
void SolarCell_ShowDetail_Form::PriText_Change(int index) {
  EnsureView();
  const std::string typed = PriText[static_cast<std::size_t>(index)]->text().toStdString();
  // A priority that is no number in its range is not stored (never a silent 0, nor a change
  // mark); leaving the box names it.
  if (!CheckFieldText(RangedField::SolarCellPriority, typed).ok) return;
  // EnsureView may just have made a new view, and the priority belongs to the selected unit, so
  // the unit is chosen before storing.
  view_->ChooseHeatUnit(CP_Combo->currentIndex());
  view_->StorePriority(index, typed);
  DrawData();
}

// Reads the check boxes rather than the stored flags, which have no entry for strip 12.
std::array<bool, SolarCell_ShowDetail_Form::kStrips> SolarCell_ShowDetail_Form::Shown() const {
  std::array<bool, kStrips> shown{};
  for (int i = 0; i < kStrips; ++i) shown[static_cast<std::size_t>(i)] = CP_Check[static_cast<std::size_t>(i)]->isChecked();
  return shown;
}

// Brings the view, the priority boxes and the visible selectors in line with the current choices,
// then redraws the whole diagram. It stores no show parameters itself, so handlers must have saved
// theirs or rely on the controls read here.
void SolarCell_ShowDetail_Form::DrawData() {
  EnsureView();
  view_->ChooseHeatUnit(CP_Combo->currentIndex());
  for (int i = 0; i < 12; ++i) {
    QLineEdit* box = PriText[static_cast<std::size_t>(i)];
    // The box being typed in keeps what the user typed.
    if (box->hasFocus()) continue;
    const Integer p = view_->ShownPriority(i);
    // A negative priority from the view is displayed as 0.
    box->setText(QString::number(p < 0 ? 0 : p));
  }
  const bool day = DiagramTypCombo->currentIndex() == 0;
  // Types 0 to 2 need a month, and only type 0 also needs a day; the year diagrams use neither.
  MonthSelect_Combo->setVisible(DiagramTypCombo->currentIndex() <= 2);
  MonthSelect_Label->setVisible(DiagramTypCombo->currentIndex() <= 2);
  DaySelect_Combo->setVisible(day);
  DaySelect_Label->setVisible(day);
  // The list's texts name the top values: position k is scale step k + 1.
  const int scale = ScaleCombo->currentIndex() < 0 ? -1 : ScaleCombo->currentIndex() + 1;
  const int type = DiagramTypCombo->currentIndex();
  const Integer month = MonthSelect_Combo->currentIndex() + 1;
  const Integer year = SolarCellDetailView::CalendarYear(projectInput().SVEBY16_Generation);
  const bool spread = ShowDistrubCheck->isChecked();
  if (type == 0)
    view_->DrawDay(PB->canvas(), month, DaySelect_Combo->currentIndex(), Shown(), spread, scale);
  else if (type == 1 || type == 2)
    view_->DrawMonth(PB->canvas(), month, year, Shown(), spread, scale, type == 2);
  else if (type == 3 || type == 4)
    view_->DrawYear(PB->canvas(), year, Shown(), spread, scale, type == 4);
  // The calls above paint on the canvas object; this asks Qt to bring the result to the screen.
  PB->update();
}

}  // namespace qn7::gui

#include "moc_solar_cell_detail_form.cpp"
