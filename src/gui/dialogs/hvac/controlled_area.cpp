/*
 * Builds the controlled-area window and links its controls to the ControlledArea_ functions, which
 * hold the logic and reach the boxes through a QtFormAccess by name and index. The constructor
 * builds the controls with English captions, translates them, connects the signals and then loads
 * the values. Copy and Set share state_, which is also handed to loading and OK. Drawing and OK
 * first check the ranges of the input boxes and stop at a failure. Bringing the window to the
 * front refreshes it, but only after loading has succeeded.
 */
#include "gui/dialogs/hvac/controlled_area.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/number_input.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace controlled_area_layout {

// Sizes are in twips, 1440 to the inch: a box is half an inch wide and the picture 3.5 inches
// square before LayoutPixels turns them into screen pixels.
constexpr double kZoneBoxWidthTwips = 720;
constexpr double kZonePictureTwips = 5040;

// The English captions also serve as the second half of the pairs in kZoneSwedish. A caption
// reworded here needs the same wording there to be matched with its Swedish text.
const char* const kZoneColumnCaptions[kControlledAreaColumns] = {"Roof", "South", "East", "West",
                                                                 "North", "Ground", "To building"};
// Five captions for six rows of boxes: the temperature row has its own label, Label9.
const char* const kZoneRowCaptions[5] = {"Area", "U-Value", "Glass part", "Shade summer", "Shade winter"};
const char* const kZonePeriodCaptions[kControlledAreaPeriods] = {"Day winter", "Night winter", "Day summer",
                                                                 "Night summer"};
// In the order of kControlledAreaPeriodRows.
const char* const kZonePeriodRowCaptions[kControlledAreaRows] = {
    "Lowest acceptable temp",      "start of aircooling", "stop of aircooling", "Efficiency of cooling",
    "Highest acceptable temp",     "internal load people", "internal load light/person", "Flow from building",
    "Flow temperature"};

// The window is designed in English; the Swedish program shows these.
constexpr CaptionPair kZoneSwedish[] = {
    {"Styrd zon", "Controlled area"},
    {"Tak", "Roof"},
    {"Söder", "South"},
    {"Öster", "East"},
    {"Väster", "West"},
    {"Norr", "North"},
    {"Mark", "Ground"},
    {"Mot byggnaden", "To building"},
    {"Area", "Area"},
    {"U-värde", "U-Value"},
    {"Glasandel", "Glass part"},
    {"Solskydd sommar", "Shade summer"},
    {"Solskydd vinter", "Shade winter"},
    {"Temperatur", "temp"},
    {"Dag vinter", "Day winter"},
    {"Natt vinter", "Night winter"},
    {"Dag sommar", "Day summer"},
    {"Natt sommar", "Night summer"},
    {"Lägsta godtagbara temperatur", "Lowest acceptable temp"},
    {"Luftkylning börjar vid", "start of aircooling"},
    {"Luftkylning slutar vid", "stop of aircooling"},
    {"Kylningens verkningsgrad", "Efficiency of cooling"},
    {"Högsta godtagbara temperatur", "Highest acceptable temp"},
    {"Internlast personer", "internal load people"},
    {"Internlast belysning/person", "internal load light/person"},
    {"Luftflöde från byggnaden", "Flow from building"},
    {"Luftflödets temperatur", "Flow temperature"},
    {"Kopiera", "Copy"},
    {"Infoga", "Set"},
    {"Nolla", "Zero"},
    {"Vinter", "Winter"},
    {"Sommar", "Summer"},
    {"aktiv", "enabled"},
    {"Använd byggnadens temperatur", "Use buildingtemp"},
    {"Använd frånluftens temperatur", "Use return temp"},
    {"Rita", "Draw"},
    {"Dag", "Day"},
    {"Natt", "Night"},
    {"Uppvärmning [MWh]", "Heating [MWh]"},
    {"Kylning [MWh]", "Cooling [MWh]"},
    {"Avbryt", "Cancel"},
};

// Reports what a handler throws, since an exception must not pass through Qt's event delivery.
template <class F>
void ZoneGuarded(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// The index is the box's place in its control array; -1 marks a single box that belongs to none,
// as for the four results.
QLineEdit* ZoneBox(QWidget* parent, const char* name, int index) {
  auto* box = NamedControl(new QLineEdit(parent), name, index);
  box->setFixedWidth(LayoutPixels(kZoneBoxWidthTwips, parent));
  return box;
}

QLabel* ZoneLabel(QWidget* parent, const char* name, int index, const char* caption) {
  return NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index);
}

}  // namespace controlled_area_layout

// The order matters: the translation needs the finished captions, and the signals are connected
// before loading, so a box that loading changes with signals on already reaches its handler.
ControlledArea::ControlledArea(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kControlledAreaName, "Controlled area");
  Build();
  ShowCaptionsInSwedish(this, controlled_area_layout::kZoneSwedish);
  Connect();
  LoadForm();
}

ControlledArea::~ControlledArea() { ForgetInstance(); }

// Finds the box by its row's name, compared exactly and with regard to case, and gives nullptr for
// an unknown name. The column is not checked: it must lie from 0 to kControlledAreaPeriods - 1.
QLineEdit* ControlledArea::PeriodBox(const char* row, int column) const {
  for (int r = 0; r < kControlledAreaRows; ++r)
    if (std::strcmp(kControlledAreaPeriodRows[r], row) == 0) return PeriodBoxes[r][column];
  return nullptr;
}

// Creates the controls and nests the layouts. The names and indexes given here are what the logic
// and BoxesInTheirRanges use to find the controls, so they are more than labels for the eye.
void ControlledArea::Build() {
  using namespace controlled_area_layout;
  auto* envelope = new QGridLayout;
  for (int c = 0; c < kControlledAreaColumns; ++c) {
    ColHead[c] = ZoneLabel(this, "ColHead", c, kZoneColumnCaptions[c]);
    // Grid columns 0 and 1 hold the row captions and the units, so side c stands in column c + 2.
    envelope->addWidget(ColHead[c], 0, c + 2);
  }
  for (int r = 0; r < 5; ++r) {
    RowHead[r] = ZoneLabel(this, "RowHead", r, kZoneRowCaptions[r]);
    envelope->addWidget(RowHead[r], r + 1, 0);
  }
  Sort[0] = ZoneLabel(this, "Sort", 0, "m²");
  Sort[1] = ZoneLabel(this, "Sort", 1, "W/m²·°C");
  envelope->addWidget(Sort[0], 1, 1);
  envelope->addWidget(Sort[1], 2, 1);
  Label9 = MakeLabel(this, "Label9", "temp");
  envelope->addWidget(Label9, 6, 0);
  // Arrays and names run in step: entry r of both describes the same row, placed in grid row r +
  // 1. Temp, the last, thus lands in row 6 beside Label9. BoxesInTheirRanges lists the rows in the
  // same order.
  std::array<QLineEdit*, kControlledAreaColumns>* rows[6] = {&Area, &Uval, &GlasPart, &ShadeWarm, &ShadeCold, &Temp};
  const char* rowNames[6] = {"Area", "Uval", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < kControlledAreaColumns; ++c) {
      (*rows[r])[c] = ZoneBox(this, rowNames[r], c);
      envelope->addWidget((*rows[r])[c], r + 1, c + 2);
    }
  // The buttons differ by side. Roof to North, 0 to 4, have all three; Ground, 5, can be set and
  // zeroed but not copied from; To building, 6, has none.
  for (int c = 0; c < 6; ++c) {
    if (c < 5) {
      Copy[c] = MakeButton(this, "Copy", "Copy", c);
      envelope->addWidget(Copy[c], 7, c + 2);
    }
    Set[c] = MakeButton(this, "Set", "Set", c);
    Zero[c] = MakeButton(this, "Zero", "Zero", c);
    envelope->addWidget(Set[c], 8, c + 2);
    envelope->addWidget(Zero[c], 9, c + 2);
  }

  auto* periods = new QGridLayout;
  // Each season spans two period columns: winter stands over periods 0 and 1, summer over 2 and 3.
  periods->addWidget(ZoneLabel(this, "Seasonhead", 0, "Winter"), 0, 1, 1, 2, Qt::AlignHCenter);
  periods->addWidget(ZoneLabel(this, "Seasonhead", 1, "Summer"), 0, 3, 1, 2, Qt::AlignHCenter);
  for (int c = 0; c < kControlledAreaPeriods; ++c) {
    Iternalhead[c] = ZoneLabel(this, "Iternalhead", c, kZonePeriodCaptions[c]);
    Visil[c] = NamedControl(new QCheckBox(QStringLiteral("enabled"), this), "Visil", c);
    periods->addWidget(Iternalhead[c], 1, c + 1);
    periods->addWidget(Visil[c], 2, c + 1);
  }
  for (int r = 0; r < kControlledAreaRows; ++r) {
    // These labels are kept in no member; BoxesInTheirRanges finds them again by this name and
    // their index.
    periods->addWidget(ZoneLabel(this, "PeriodLabel", r, kZonePeriodRowCaptions[r]), r + 3, 0);
    for (int c = 0; c < kControlledAreaPeriods; ++c) {
      PeriodBoxes[r][c] = ZoneBox(this, kControlledAreaPeriodRows[r], c);
      periods->addWidget(PeriodBoxes[r][c], r + 3, c + 1);
    }
  }
  periods->setColumnStretch(kControlledAreaPeriods + 1, 1);

  BuildingtempLoc = NamedControl(new QCheckBox(QStringLiteral("Use buildingtemp"), this), "BuildingtempLoc");
  FlowTempLoc = NamedControl(new QCheckBox(QStringLiteral("Use return temp"), this), "FlowTempLoc");

  Picture1 = NamedControl(new CanvasWidget(this), "Picture1");
  Picture1->setFixedSize(LayoutPixels(kZonePictureTwips, this), LayoutPixels(kZonePictureTwips, this));
  DrawEffekts = MakeButton(this, "DrawEffekts", "Draw");
  auto* results = new QGridLayout;
  results->addWidget(ZoneLabel(this, "ResultHead", 0, "Day"), 0, 1);
  results->addWidget(ZoneLabel(this, "ResultHead", 1, "Night"), 0, 2);
  results->addWidget(ZoneLabel(this, "ResultRow", 0, "Heating [MWh]"), 1, 0);
  results->addWidget(ZoneLabel(this, "ResultRow", 1, "Cooling [MWh]"), 2, 0);
  HeatingDay = ZoneBox(this, "HeatingDay", -1);
  Heatingnight = ZoneBox(this, "Heatingnight", -1);
  Coolingday = ZoneBox(this, "Coolingday", -1);
  Coolingnight = ZoneBox(this, "Coolingnight", -1);
  // The results are only shown. Connect also goes by this flag to leave them out of the
  // decimal-sign check, so it has to be set before Connect runs.
  for (QLineEdit* box : {HeatingDay, Heatingnight, Coolingday, Coolingnight}) box->setReadOnly(true);
  results->addWidget(HeatingDay, 1, 1);
  results->addWidget(Heatingnight, 1, 2);
  results->addWidget(Coolingday, 2, 1);
  results->addWidget(Coolingnight, 2, 2);
  results->setColumnStretch(3, 1);

  Ok = MakeButton(this, "Ok", "OK");
  Cancel = MakeButton(this, "Cancel", "Cancel");

  auto* left = new QVBoxLayout;
  left->addLayout(envelope);
  left->addSpacing(LayoutPixels(120, this));
  left->addLayout(periods);
  left->addWidget(BuildingtempLoc);
  left->addWidget(FlowTempLoc);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(Picture1);
  auto* draw = new QHBoxLayout;
  draw->addWidget(DrawEffekts);
  draw->addStretch(1);
  right->addLayout(draw);
  right->addLayout(results);
  right->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addSpacing(LayoutPixels(240, this));
  top->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  auto* outer = new QVBoxLayout(this);
  // The window keeps to the size its contents ask for and cannot be resized by the user.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  outer->addLayout(top);
  outer->addLayout(buttons);
}

void ControlledArea::Connect() {
  using controlled_area_layout::ZoneGuarded;
  // Each change is reported as a row name and a period. The form access is made for the single
  // call and holds nothing between events.
  for (int r = 0; r < kControlledAreaRows; ++r)
    for (int c = 0; c < kControlledAreaPeriods; ++c)
      connect(PeriodBoxes[r][c], &QLineEdit::textChanged, this, [this, r, c] {
        ZoneGuarded([this, r, c] {
          QtFormAccess form(this);
          ControlledArea_Period_Change(form, kControlledAreaPeriodRows[r], c);
        });
      });
  for (int c = 0; c < kControlledAreaPeriods; ++c)
    connect(Visil[c], &QCheckBox::toggled, this, [this, c] {
      ZoneGuarded([this, c] {
        QtFormAccess form(this);
        ControlledArea_Visil_Click(form, c);
      });
    });
  // Changing either option runs the same refresh as bringing the window to the front.
  for (QCheckBox* option : {BuildingtempLoc, FlowTempLoc})
    connect(option, &QCheckBox::toggled, this, [this] { ZoneGuarded([this] { Form_Activate(); }); });
  // Copy gets no form access and works on state_ alone; Set below gets both the form and state_,
  // which links the two clicks.
  for (int c = 0; c < 5; ++c)
    connect(Copy[c], &QPushButton::clicked, this, [this, c] { ControlledArea_Copy_Click(state_, c); });
  for (int c = 0; c < 6; ++c) {
    connect(Set[c], &QPushButton::clicked, this, [this, c] {
      ZoneGuarded([this, c] {
        QtFormAccess form(this);
        ControlledArea_Set_Click(form, state_, c);
      });
    });
    connect(Zero[c], &QPushButton::clicked, this, [this, c] {
      ZoneGuarded([this, c] {
        QtFormAccess form(this);
        ControlledArea_Zero_Click(form, c);
      });
    });
  }
  // A box left holding the other decimal sign is asked about then, once, and not again at OK when
  // the user let it be corrected.
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    if (box->isReadOnly()) continue;
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
      ZoneGuarded([this, box] {
        // A box also finishes editing when it loses the focus by being hidden or disabled; no
        // question is to be asked then.
        if (!box->isVisible() || !box->isEnabled()) return;
        const std::string text = box->text().toStdString();
        // Formatting zero as "0.0" shows the decimal sign in force as its second character, for
        // example ',' in "0,0".
        const char sign = Format(0.0, "0.0")[1];
        double value = 0.0;
        // Only a text that is no number and holds the other decimal sign goes on. With ',' in
        // force, "0,35" is a number and returns, "abc" has no '.' and returns too, while a "0.35"
        // that fails to parse is asked about. Other bad input is left to the range check.
        if (text.empty() || TryParseLocaleNumber(text, value) || text.find(sign == ',' ? '.' : ',') == std::string::npos) return;
        QtFormAccess form(this);
        // The box's place in its control array, needed with the name to address it; a box without
        // the property is addressed with -1.
        const QVariant index = box->property("Index");
        (void)NumValue_A(form, ControlId(box->objectName().toStdString(), index.isValid() ? index.toInt() : -1), true);
      });
    });
  }
  connect(DrawEffekts, &QPushButton::clicked, this, [this] { ZoneGuarded([this] { DrawEffekts_Click(); }); });
  connect(Ok, &QPushButton::clicked, this, [this] { ZoneGuarded([this] { Ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
}

void ControlledArea::Form_Load() {
  QtFormAccess form(this);
  ControlledArea_Form_Load(form, state_);
  // Set only after loading has gone through. If it throws, the flag stays false and event does not
  // refresh a half-loaded window.
  loaded_ = true;
}

void ControlledArea::Form_Activate() {
  QtFormAccess form(this);
  ControlledArea_Form_Activate(form);
}

// Gathers the envelope and period boxes with their kinds of range and readable names, then has
// them checked together. A name joins the row and column captions in the language shown, such as
// "U-Value, Roof" or "Flow from building, Day winter".
bool ControlledArea::BoxesInTheirRanges() {
  const auto caption = [](const QLabel* label) { return label->text().trimmed().toStdString(); };
  std::vector<RangedBox> boxes;
  // The envelope by side, in the order of the rows: area, U-value, glass share, the two shadings
  // and the temperature beside the side.
  const RangedField envelope[6] = {RangedField::WallArea,         RangedField::WallUValue,
                                   RangedField::ConstructGlassShare, RangedField::SolarShadeFactor,
                                   RangedField::SolarShadeFactor, RangedField::IndoorTemperature};
  // Must run in step with the kinds of range above: entry r of both describes the same row. A
  // swapped pair would check areas against the limits for U-values.
  const std::array<QLineEdit*, kControlledAreaColumns>* rows[6] = {&Area, &Uval, &GlasPart, &ShadeWarm, &ShadeCold, &Temp};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < kControlledAreaColumns; ++c)
      boxes.emplace_back((*rows[r])[c], envelope[r], caption(r < 5 ? RowHead[r] : Label9) + ", " + caption(ColHead[c]));
  // The periods, in the order of their rows: the four temperatures of the band and the air
  // cooling, its effectiveness, the two loads, the flow and its temperature.
  const RangedField periods[kControlledAreaRows] = {
      RangedField::IndoorTemperature, RangedField::IndoorTemperature, RangedField::IndoorTemperature,
      RangedField::SourceEfficiency,  RangedField::IndoorTemperature, RangedField::InternalLoadPower,
      RangedField::InternalLoadPower, RangedField::AirFlow,           RangedField::SupplyAirTemperature};
  for (int r = 0; r < kControlledAreaRows; ++r) {
    // Stays empty if no label carries this row's index; the box is then still checked, but named
    // by its period alone.
    std::string row;
    for (const QLabel* label : findChildren<QLabel*>(QStringLiteral("PeriodLabel")))
      if (label->property("Index").toInt() == r) row = caption(label);
    for (int c = 0; c < kControlledAreaPeriods; ++c)
      boxes.emplace_back(PeriodBoxes[r][c], periods[r], row + ", " + caption(Iternalhead[c]));
  }
  return BoxesInRange(this, boxes, {}, PassedText::AsTyped);
}

void ControlledArea::DrawEffekts_Click() {
  // The drawing reads the boxes into the area, as OK does.
  if (!BoxesInTheirRanges()) return;
  // Made only after the check has passed; the logic gets the boxes through this and the picture's
  // canvas to draw on.
  QtFormAccess form(this);
  ControlledArea_DrawEffekts_Click(form, Picture1->canvas());
}

void ControlledArea::Ok_Click() {
  // The run lets window events through: the window may be gone when it ends.
  QPointer<ControlledArea> self(this);
  if (!BoxesInTheirRanges()) return;
  QtFormAccess form(this);
  // The logic runs first and its result decides: false keeps the window open. Only then is the
  // guarded pointer asked, because the run itself may have destroyed the window, and close would
  // then be called on a dead object.
  if (ControlledArea_Ok_Click(form, state_) && !self.isNull()) close();
}

// The base class handles the event first and its answer is returned unchanged; the refresh is an
// addition. An activation that comes before loading is complete is passed over, as the boxes do
// not yet hold their values.
bool ControlledArea::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  if (e->type() == QEvent::WindowActivate && loaded_) controlled_area_layout::ZoneGuarded([this] { Form_Activate(); });
  return handled;
}

}  // namespace qn7::gui

#include "moc_controlled_area.cpp"
