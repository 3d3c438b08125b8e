/*
 * Builds the modal window where an own climate is made, either by shifting the mean temperature or
 * from monthly or yearly values, and draws its pictures. The constructor lays out stacked panels,
 * hands the canvases and close actions to the logic through links_, runs the load step and only
 * then calls Connect. Box changes reach the logic through a range check, and nearly all handlers
 * run inside Run. Handlers that may generate values go through Generated, which sets curves_; the
 * redraws on resize read that flag and state_.generator.
 */
#include "gui/dialogs/climate/climate_data2.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <vector>

#include "app/menu_commands.h"
#include "dialogs/climate/own_climate_curves.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/climate/climate_view_parts.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace climate_data2_parts {

// Counted from 0, while the month controls carry Index 1 to 12; hence the m - 1 where the labels
// are made.
constexpr const char* kMonthNames[12] = {"Januari", "Februari", "Mars",      "April",   "Maj",      "Juni",
                                         "Juli",    "Augusti",  "September", "Oktober", "November", "December"};
// The position in this table is the column number c. The same c picks the unit label, the heading
// Head1 and the colour patch, and Connect and Typed find the boxes by these names, so both tables
// must keep one order.
constexpr const char* kMonthColumns[4] = {"MonthData", "BiPart1", "BiPart2", "BiPart3"};
constexpr const char* kMonthUnits[4] = {"MonthDataSort", "BiPart1Sort", "BiPart2Sort", "BiPart3Sort"};

// Panels start hidden because many of them share the same grid cells and would otherwise be drawn
// over each other.
QFrame* Panel(QWidget* parent, const char* name) {
  QFrame* panel = MakeRaisedPanel(parent, name);
  panel->hide();
  return panel;
}

// A colour patch of the legend.
QFrame* Patch(QWidget* parent, int index) {
  auto* patch = NamedControl(new QFrame(parent), "Shape2", index);
  patch->setProperty("Kind", QStringLiteral("Shape"));
  patch->setFixedSize(24, 12);
  // A plain frame paints no background of its own; with this the palette's window colour fills the
  // patch.
  patch->setAutoFillBackground(true);
  patch->setFrameShape(QFrame::Box);
  return patch;
}

}  // namespace climate_data2_parts

using namespace climate_data2_parts;

// Each value column c takes two grid columns, the box in 1 + 2c and its unit in 2 + 2c, so c = 3
// uses 7 and 8. Month m is on row 2 + m, which puts December on row 14 and leaves row 15 free for
// the buttons. A change to either formula has to be carried through the headings and the spans of
// 9 columns.
QWidget* ClimateData2::MakeMonthPanel(QWidget* parent) {
  QFrame* panel = Panel(parent, "MontInput");
  auto* grid = new QGridLayout(panel);
  grid->addWidget(ClimateLabel(panel, "Head2", 0, "--------     Medelvärde     --------"), 0, 1, 1, 4);
  grid->addWidget(ClimateLabel(panel, "Head2", 1, "--------     Natt      --------"), 0, 5, 1, 4);
  for (int c = 0; c < 4; ++c) {
    grid->addWidget(ClimateLabel(panel, "Head1", c, "Medelvärde"), 1, 1 + 2 * c);
    grid->addWidget(Patch(panel, c), 2, 1 + 2 * c);
    grid->addWidget(ClimateButton(panel, "asDay", c, "som dag"), 15, 1 + 2 * c);
  }
  for (int m = 1; m <= 12; ++m) {
    auto* name = ClimateLabel(panel, "MonthDataLabel", m, kMonthNames[m - 1]);
    name->setAutoFillBackground(true);
    grid->addWidget(name, 2 + m, 0);
    for (int c = 0; c < 4; ++c) {
      auto* box = ClimateBox(panel, kMonthColumns[c], m, "0");
      box->setMaximumWidth(64);
      grid->addWidget(box, 2 + m, 1 + 2 * c);
      grid->addWidget(ClimateLabel(panel, kMonthUnits[c], m, "[°C]"), 2 + m, 2 + 2 * c);
    }
  }
  // Radio buttons exclude each other among those with the same parent. The Mode1 and GrOption
  // groups therefore each need a widget of their own; placed directly on the panel they would form
  // one group.
  auto* methods = new QWidget(panel);
  auto* methodRows = new QVBoxLayout(methods);
  methodRows->setContentsMargins(0, 0, 0, 0);
  const char* captions[4] = {"Bara medelvärde hela månaden", "Medelvärde med normalfördelning och angiven varians",
                             "Medelvärde med normalfördelning och angiven olika varians ",
                             "Medelvärde med normalfördelning och angiven max och min"};
  for (int i = 0; i < 4; ++i) methodRows->addWidget(ClimateOption(methods, "Mode1", i, captions[i]));
  grid->addWidget(methods, 16, 0, 1, 9);
  auto* shows = new QWidget(panel);
  auto* showRow = new QHBoxLayout(shows);
  showRow->setContentsMargins(0, 0, 0, 0);
  auto* current = ClimateOption(shows, "GrOption", 0, "Visa aktuell månad");
  // Chosen before Connect has run, so this default does not start the GrOption handler.
  current->setChecked(true);
  showRow->addWidget(current);
  showRow->addWidget(ClimateOption(shows, "GrOption", 1, "Visa alla månader"));
  grid->addWidget(shows, 17, 0, 1, 9);
  VarakKurvs = NamedControl(new CanvasWidget(panel), "VarakKurvs");
  VarakKurvs->setMinimumSize(320, 160);
  grid->addWidget(VarakKurvs, 18, 0, 1, 9);
  auto* buttons = new QHBoxLayout;
  for (int i = 0; i < 3; ++i)
    buttons->addWidget(ClimateButton(panel, "Standard", i, ("Standardvärden " + std::to_string(i + 1)).c_str()));
  buttons->addStretch(1);
  buttons->addWidget(ClimateButton(panel, "MontInputGenerate", -1, "Skapa"));
  grid->addLayout(buttons, 19, 0, 1, 9);
  return panel;
}

// SData runs across the rows: even indexes are the day column and odd ones the night column. Index
// 9 gives row 1 + 9 / 2 = 5 and column 1 + 9 % 2 = 2. Typed relies on this even and odd split when
// it names a box.
QWidget* ClimateData2::MakeSimplePanel(QWidget* parent) {
  QFrame* panel = Panel(parent, "SimpleData");
  auto* grid = new QGridLayout(panel);
  const char* headings[10] = {"Medelvärde dag", "Medelvärde natt", "Variation", "Variation", "Min",
                              "Max",            "Min",             "Max",       "Antal timmar", "Antal timmar"};
  // The last two texts are the hours for day and night; 3650 + 5110 = 8760, the hours of a year of
  // 365 days.
  const char* texts[10] = {"0", "0", "0", "0", "0", "0", "0", "0", "3650", "5110"};
  grid->addWidget(ClimateLabel(panel, "Label27", -1, "Dag"), 0, 1);
  grid->addWidget(ClimateLabel(panel, "Label28", -1, "Natt"), 0, 2);
  for (int i = 0; i < 10; ++i) {
    const int row = 1 + i / 2;
    const int column = 1 + i % 2;
    // One heading serves both boxes of a row, so only the even ones are placed. The odd ones still
    // exist under their name and index, but are hidden since they have no place in the grid and
    // would show in the panel's corner.
    if (i % 2 == 0) grid->addWidget(ClimateLabel(panel, "Hedaer", i, headings[i]), row, 0);
    else
      ClimateLabel(panel, "Hedaer", i, headings[i])->hide();
    auto* box = ClimateBox(panel, "SData", i, texts[i]);
    box->setMaximumWidth(90);
    // Lets eventFilter tell the logic when the user enters one of these boxes.
    box->installEventFilter(this);
    grid->addWidget(box, row, column);
  }
  grid->addWidget(ClimateButton(panel, "SetYear", 0, "År"), 6, 3);
  grid->addWidget(ClimateButton(panel, "SetYear", 1, "År"), 6, 4);
  auto* modes = new QWidget(panel);
  auto* modeRow = new QVBoxLayout(modes);
  modeRow->setContentsMargins(0, 0, 0, 0);
  auto* variation = ClimateOption(modes, "ModeOption", 0, "Ange Variation");
  variation->setChecked(true);
  modeRow->addWidget(variation);
  modeRow->addWidget(ClimateOption(modes, "ModeOption", 1, "Ange Max/Min"));
  grid->addWidget(modes, 7, 0, 1, 3);
  grid->addWidget(ClimateButton(panel, "SimpleDataOk", -1, "OK"), 8, 2);
  grid->setRowStretch(9, 1);
  return panel;
}

// Offers two ways to give the shift, a new mean or a difference. Both boxes are watched by
// eventFilter, which records in state_.NewMeanEdited which of them was last pressed with the
// mouse.
QWidget* ClimateData2::MakeCreatePanel(QWidget* parent) {
  QFrame* panel = Panel(parent, "Create");
  auto* grid = new QGridLayout(panel);
  grid->addWidget(ClimateLabel(panel, "Label40", -1, "Ny medeltemperaturen"), 0, 0);
  auto* mean = ClimateBox(panel, "AverageTemp", -1, "0");
  mean->installEventFilter(this);
  grid->addWidget(mean, 0, 1);
  grid->addWidget(ClimateLabel(panel, "Label39", -1, "Ändra medeltemperaturen"), 1, 0);
  auto* diff = ClimateBox(panel, "AverageTempDiff", -1, "0");
  diff->installEventFilter(this);
  grid->addWidget(diff, 1, 1);
  grid->addWidget(ClimateButton(panel, "CreateOK", -1, "Skapa ett nytt klimat"), 2, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(3, 1);
  return panel;
}

ClimateData2::ClimateData2(QWidget* parent) : QDialog(parent) {
  setObjectName(kOwnClimateFormName);
  setWindowTitle(QStringLiteral("Klimatfil"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  // The object name is set apart from the caption, so an action can be identified whatever text it
  // shows.
  const auto item = [this](const char* name, const char* caption) {
    QAction* action = menuBar->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  MNUCreate = item("MNUCreate", "Skapa Klimat");
  MNUDegreeHour = item("MNUDegreeHour", "Gradtimmar");
  MNUInfo = item("MNUInfo", "Info");
  MNUMonth = item("MNUMonth", "Månadsvärden");
  MNUSimmple = item("MNUSimmple", "Enkel beskrivning");
  outer->setMenuBar(menuBar);

  const ClimateViewParts parts = MakeClimateViewParts(this);
  outer->addWidget(parts.top);

  auto* area = new QWidget(this);
  auto* cell = new QGridLayout(area);
  cell->setContentsMargins(0, 0, 0, 0);
  parts.statistics->setParent(area);
  // The cell is two columns wide. The statistics, the new-mean panel, the degree-hour panels and
  // the reference panel span both, while the month and simple panels stay in column 0 so that the
  // picture Kurva can stand beside them in column 1.
  cell->addWidget(parts.statistics, 0, 0, 1, 2);
  cell->addWidget(MakeCreatePanel(area), 0, 0, 1, 2);
  auto* degree = Panel(area, "DregreeHourHeat");
  auto* degreeRows = new QVBoxLayout(degree);
  degreeRows->addWidget(ClimateLabel(degree, "Label41", -1, "Värmning av byggnad"));
  degreeRows->addWidget(MakeClimateDegreeHourPanel(degree, "GradDag", "[°C]"));
  auto* cooling = Panel(area, "DregreeHourCool");
  auto* coolingRows = new QVBoxLayout(cooling);
  coolingRows->addWidget(ClimateLabel(cooling, "Label42", -1, "Visa gradtimmar för mätdata filen"));
  coolingRows->addWidget(MakeClimateDegreeHourPanel(cooling, "GradDag2", "[°C]"));
  // Heating and cooling are separate panels stacked in one holder, so they can be seen together or
  // one at a time. Their tables take different base names, GradDag and GradDag2, since controls
  // are looked up by name across the whole window.
  auto* degrees = new QWidget(area);
  auto* degreeColumn = new QVBoxLayout(degrees);
  degreeColumn->setContentsMargins(0, 0, 0, 0);
  degreeColumn->addWidget(degree);
  degreeColumn->addWidget(cooling);
  cell->addWidget(degrees, 0, 0, 1, 2);
  cell->addWidget(MakeMonthPanel(area), 0, 0);
  cell->addWidget(MakeSimplePanel(area), 0, 0);
  Kurva = NamedControl(new CanvasWidget(area), "Kurva");
  Kurva->setMinimumSize(360, 300);
  Kurva->hide();
  cell->addWidget(Kurva, 0, 1);
  QFrame* info = Panel(area, "Info");
  auto* infoGrid = new QGridLayout(info);
  const int next = MakeEnergyReferenceRows(info, infoGrid);
  infoGrid->addWidget(ClimateButton(info, "cancel2", -1, "Avbryt", 15), next, 2);
  infoGrid->setRowStretch(next + 1, 1);
  cell->addWidget(info, 0, 0, 1, 2);
  cell->setColumnStretch(1, 1);
  outer->addWidget(area, 1);

  AddClimateCancelRow(this, outer);

  // Both canvases must exist by now: VarakKurvs is set in MakeMonthPanel and Kurva just above. The
  // links point into these child widgets, so they are valid only as long as the window is.
  links_.Kurva = &Kurva->canvas();
  links_.VarakKurvs = &VarakKurvs->canvas();
  links_.UnloadWindow = [this] { close(); };
  // The link is looked up and tested at each call, not captured here, so it may be unset or be set
  // later.
  links_.UnloadConstructionWindow = [] {
    if (buildingWindowLinks().UnloadBygg_kon) buildingWindowLinks().UnloadBygg_kon();
  };

  form_ = std::make_unique<QtFormAccess>(this);
  RegisterWindow(this);
  // The load gets links_ and so has to follow their setup. Connect comes last, which keeps texts
  // and choices set during the load from running the change handlers.
  Run([this] {
    TranslateForm(this);
    ClimateData2_Form_Load(*form_, state_, links_);
    ShowClimateCaptionsInEnglish(this);
  });
  Connect();
}

ClimateData2::~ClimateData2() { WindowRegistry::Instance().Unregister(this); }

void ClimateData2::Connect() {
  // Finds a button by name and Index property; a negative index takes the first one with the name.
  // With no match the result is null, and Qt then makes no connection and only logs a warning, so
  // a renamed control shows up as a dead button.
  const auto button = [this](const char* name, int index) {
    for (auto* b : findChildren<QPushButton*>(QString::fromLatin1(name)))
      if (b->property("Index").toInt() == index || index < 0) return b;
    return static_cast<QPushButton*>(nullptr);
  };
  for (int i = 0; i < 6; ++i)
    connect(button("Mode", i), &QPushButton::clicked, this,
            [this, i] { Run([&] { ClimateData2_Mode_Click(*form_, state_, i); }); });
  for (int i = 0; i < 3; ++i)
    connect(button("hlp", i), &QPushButton::clicked, this, [this] { Run([&] { ClimateData2_hlp_Click(*form_); }); });
  connect(findChild<QComboBox*>(QStringLiteral("EnergyList")), &QComboBox::currentIndexChanged, this,
          [this] { Run([&] { ClimateData_EnergyList_Click(*form_); }); });
  connect(findChild<QComboBox*>(QStringLiteral("SelectOrt")), &QComboBox::currentIndexChanged, this,
          [this] { Run([&] { ClimateData_SelectOrt_Click(*form_); }); });
  connect(MNUCreate, &QAction::triggered, this, [this] { Run([&] { ClimateData2_MNUCreate_Click(*form_, state_); }); });
  connect(MNUDegreeHour, &QAction::triggered, this,
          [this] { Run([&] { ClimateData2_MNUDegreeHour_Click(*form_, state_); }); });
  connect(MNUInfo, &QAction::triggered, this, [this] { Run([&] { ClimateData2_MNUInfo_Click(*form_, state_); }); });
  connect(MNUMonth, &QAction::triggered, this,
          [this] { Run([&] { ClimateData2_MNUMonth_Click(*form_, state_, links_); }); });
  connect(MNUSimmple, &QAction::triggered, this,
          [this] { Run([&] { ClimateData2_MNUSimmple_Click(*form_, state_, links_); }); });

  // Selecting a method needs no values from the boxes, so it goes through plain Run and leaves
  // curves_ as it is.
  for (auto* option : findChildren<QRadioButton*>(QStringLiteral("Mode1"))) {
    const int index = option->property("Index").toInt();
    connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
      if (on) Run([&] { ClimateData2_Mode1_Click(*form_, index); });
    });
  }
  for (int i = 0; i < 4; ++i)
    connect(button("asDay", i), &QPushButton::clicked, this, [this, i] { Run([&] { ClimateData2_asDay_Click(*form_, i); }); });
  // A box that holds no number in its range draws no curve and commits nothing (never a silent 0);
  // leaving it names it.
  const auto inRange = [this](QLineEdit* box) { return CheckFieldText(Typed(box).field, box->text().toStdString()).ok; };
  // Connects 4 columns of 12 months, 48 boxes. textChanged also fires when code sets the text, not
  // just when the user types, so filling a box from a handler comes through here too. Only the
  // month is passed on, not the column.
  for (const char* column : kMonthColumns)
    for (auto* box : findChildren<QLineEdit*>(QString::fromLatin1(column))) {
      const int month = box->property("Index").toInt();
      connect(box, &QLineEdit::textChanged, this, [this, month, box, inRange] {
        if (inRange(box)) Generated([&] { ClimateData2_MonthBox_Change(*form_, state_, links_, month); });
      });
    }
  // GrOption, ModeOption and SData use Generated as the month boxes do, because their handlers get
  // links_ and may leave generated values in state_.
  for (auto* option : findChildren<QRadioButton*>(QStringLiteral("GrOption")))
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (on) Generated([&] { ClimateData2_GrOption_Click(*form_, state_, links_); });
    });
  for (auto* option : findChildren<QRadioButton*>(QStringLiteral("ModeOption")))
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      if (on) Generated([&] { ClimateData2_DOOSimple(*form_, state_, links_); });
    });
  for (auto* box : findChildren<QLineEdit*>(QStringLiteral("SData"))) {
    const int index = box->property("Index").toInt();
    connect(box, &QLineEdit::textChanged, this, [this, index, box, inRange] {
      if (inRange(box)) Generated([&] { ClimateData2_SData_Change(*form_, state_, links_, index); });
    });
  }
  for (int i = 0; i < 2; ++i)
    connect(button("SetYear", i), &QPushButton::clicked, this, [this, i] { Run([&] { ClimateData2_SetYear_Click(*form_, i); }); });
  for (int i = 0; i < 3; ++i)
    connect(button("Standard", i), &QPushButton::clicked, this, [this] { Run([&] { ClimateData2_Standard_Click(*form_); }); });
  // The boxes are collected month by month, the four columns of January first, so the check
  // follows the rows as the user reads them. Nothing is generated unless BoxesInRange accepts all
  // 48.
  connect(button("MontInputGenerate", -1), &QPushButton::clicked, this, [this] {
    std::vector<RangedBox> months;
    for (int m = 1; m <= 12; ++m)
      for (const char* column : kMonthColumns)
        for (auto* box : findChildren<QLineEdit*>(QString::fromLatin1(column)))
          if (box->property("Index").toInt() == m) months.push_back(Typed(box));
    if (BoxesInRange(this, months, {}, PassedText::AsTyped))
      Run([&] { ClimateData2_MontInputGenerate_Click(*form_, state_, links_); });
  });
  auto* mean = findChild<QLineEdit*>(QStringLiteral("AverageTemp"));
  auto* difference = findChild<QLineEdit*>(QStringLiteral("AverageTempDiff"));
  // Text out of range, such as a half-typed number, is not passed on, so the logic is called again
  // only when the box holds a usable value.
  connect(mean, &QLineEdit::textChanged, this, [this, mean, inRange] {
    if (inRange(mean)) Run([&] { ClimateData2_AverageTemp_Change(*form_, state_); });
  });
  connect(difference, &QLineEdit::textChanged, this, [this, difference, inRange] {
    if (inRange(difference)) Run([&] { ClimateData2_AverageTempDiff_Change(*form_, state_); });
  });
  // Both boxes are checked, since either may hold text that its change handler above passed over.
  connect(button("CreateOK", -1), &QPushButton::clicked, this, [this, mean, difference] {
    if (BoxesInRange(this, {Typed(mean), Typed(difference)}, {}, PassedText::AsTyped))
      Run([&] { ClimateData2_CreateOK_Click(*form_, state_, links_); });
  });
  // Covers the boxes to which Typed gives a range; those with the field Count, such as the
  // degree-hour inputs, are left out.
  for (QLineEdit* box : findChildren<QLineEdit*>())
    if (Typed(box).field != RangedField::Count)
      connect(box, &QLineEdit::editingFinished, this, [this, box] {
        // Hiding a panel takes the focus from its box and ends the editing too. isVisibleTo(this)
        // is false for a box in a hidden panel, so the user is not stopped over a panel already
        // left.
        if (box->isVisibleTo(this)) LeftBoxInRange(this, Typed(box));
      });
  connect(button("Cancel", -1), &QPushButton::clicked, this, &QWidget::close);
  connect(button("cancel2", -1), &QPushButton::clicked, this, &QWidget::close);
  // A resized canvas has to be painted anew. Before anything is generated there are no curves to
  // draw, so only the axes from -60 to 40 appear.
  connect(Kurva, &CanvasWidget::resized, this, [this] {
    Run([&] {
      if (curves_)
        DrawOwnClimateDurationCurves(Kurva->canvas(), state_.generator);
      else
        Kurva_Axlar(Kurva->canvas(), -60.0, 40.0);
    });
  });
  // Unlike Kurva, this picture has no empty form: until curves_ is set a resize draws nothing.
  connect(VarakKurvs, &CanvasWidget::resized, this, [this] {
    Run([&] {
      if (curves_) DrawOwnClimateMonthPicture(VarakKurvs->canvas(), state_.generator);
    });
  });
}

// Only observes. Every event goes on to QDialog::eventFilter and its answer is returned, so the
// boxes still receive their keys and clicks.
bool ClimateData2::eventFilter(QObject* watched, QEvent* event) {
  const QString name = watched->objectName();
  // A key reaching a box means it has the focus, also where the platform gives no focus event.
  if ((event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress) && name == QLatin1String("SData"))
    ClimateData2_SData_GotFocus(state_);
  // 1 stands for the new mean and 0 for the difference; the two change handlers receive the same
  // state_.
  if (event->type() == QEvent::MouseButtonPress) {
    if (name == QLatin1String("AverageTemp")) state_.NewMeanEdited = 1;
    if (name == QLatin1String("AverageTempDiff")) state_.NewMeanEdited = 0;
  }
  return QDialog::eventFilter(watched, event);
}

void ClimateData2::Run(FunctionRef<void()> handler) { RunClimateHandler(handler); }

// Pairs a box with its range and a readable name built from the labels around it, read at the time
// of the call. With the captions as built, BiPart1 with Index 3 becomes "Mars (Medelvärde)". The
// name is found through object names and Index, so renaming a label here or in the panels leaves
// its part empty.
RangedBox ClimateData2::Typed(QLineEdit* box) const {
  const QString name = box->objectName();
  const int index = box->property("Index").toInt();
  const auto label = [this](const char* labelName, int labelIndex) {
    for (auto* l : findChildren<QLabel*>(QString::fromLatin1(labelName)))
      if (labelIndex < 0 || l->property("Index").toInt() == labelIndex) return l->text().trimmed();
    return QString();
  };
  // Named by the captions the window shows around the box, in the language in use.
  for (int c = 0; c < 4; ++c)
    if (name == QLatin1String(kMonthColumns[c]))
      return {box, RangedField::OutdoorTemperature,
              (label("MonthDataLabel", index) + " (" + label("Head1", c) + ")").toStdString()};
  if (name == QLatin1String("SData")) {
    // The heading comes from the even index of the pair, the one that is visible. Index 9 gives
    // heading 8 and Label28, "Antal timmar (Natt)", and being at least 8 it is checked as hours
    // and not as a temperature.
    const QString part = label(index % 2 == 0 ? "Label27" : "Label28", -1);
    return {box, index >= 8 ? RangedField::OwnClimateHours : RangedField::OutdoorTemperature,
            (label("Hedaer", index - index % 2) + " (" + part + ")").toStdString()};
  }
  if (name == QLatin1String("AverageTemp"))
    return {box, RangedField::OwnClimateMean, label("Label40", -1).toStdString()};
  if (name == QLatin1String("AverageTempDiff"))
    return {box, RangedField::OwnClimateMeanShift, label("Label39", -1).toStdString()};
  // Count means that the box has no range of its own; Connect skips such boxes.
  return {box, RangedField::Count};
}

// Runs the handler and then notes whether the logic has month input ready. curves_ is only ever
// switched on, so once there are curves, later resizes keep drawing them. An exception from the
// handler skips the second line and leaves the flag unchanged.
void ClimateData2::Generated(FunctionRef<void()> handler) {
  Run([&] {
    handler();
    curves_ = curves_ || state_.MonthInputReady == 1;
  });
}

void ClimateData2::ShowModal() {
  auto* window = OpenWindow<ClimateData2>(kOwnClimateFormName);
  if (window == nullptr) window = new ClimateData2(MainWindow());
  // exec() deletes the dialog on closing because of WA_DeleteOnClose; window is dangling
  // afterwards.
  window->exec();
}

void RegisterClimateChangeMenuCommand() {
  RegisterMenuCommand("MNUClimateChange", [] { ClimateData2::ShowModal(); });
}

}  // namespace qn7::gui

#include "moc_climate_data2.cpp"
