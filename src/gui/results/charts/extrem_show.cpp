/*
 * Builds a dialog that counts the hours at or above five levels, and its variant with a bar chart;
 * one constructor serves both, and a flag picks the parts. A level typed in a box is range
 * checked, stored in the program settings, and then Evaluate reads the five boxes again and fills
 * the read-only cells. Choosing another kind of value puts new levels in the boxes and so follows
 * the same path. The chart draws from chart_, which activation and the day type buttons set before
 * they redraw. The end of the file ties menu commands to the result chart windows.
 */
#include "gui/results/charts/extrem_show.h"

#include "calc/diagram_pane.h"
#include "gui/platform/canvas_widget.h"
#include "gui/results/charts/change_results_window.h"
#include "gui/results/charts/copy_graph_form.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "model/input/bl_input.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/results/balance/energy_balance_windows.h"
#include "gui/results/charts/energy_distribution_window.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace extrem_show {

// Each name serves both as the window's object name and as the name its ShowModal passes on, so
// the constructor and ShowModal must use the same one.
constexpr char kFormName[] = "Extrem_Show";
constexpr char kTabName[] = "ExtremTab";
// The text with this number is compared with the work mode; the solar choice shows only when the
// two are equal.
constexpr int kDevelopmentModeText = 181;

QString T(int n) { return QString::fromStdString(popt().Language().Strings(n)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A level as the settings hold it: a Single with a point, a blank before a number not negative.
QString LevelText(Single v) { return Q(Str(v)); }

// The starting text is a placeholder that stands until Evaluate writes a result. The box belongs
// to its Qt parent, so nothing here deletes it.
QLineEdit* ResultBox(QWidget* parent, const char* name, int index) {
  auto* box = NamedControl(new QLineEdit(QStringLiteral("00.0 C"), parent), name, index);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight);
  box->setMaximumWidth(90);
  return box;
}

}  // namespace extrem_show

// Controls are made first, then the levels are loaded, and the level boxes are connected last, so
// loading calls inputv_Change by hand. The chart parts must exist before the loading, because
// Evaluate draws the chart in that variant.
Extrem_Show::Extrem_Show(QWidget* parent, bool chartWindow) : QDialog(parent), chartWindow_(chartWindow) {
  using namespace extrem_show;
  setObjectName(chartWindow ? kTabName : kFormName);
  // Qt deletes the window once it has closed, so a pointer to it must not be kept beyond that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Innetemperaturer"));
  NameControl(this, chartWindow ? kTabName : kFormName, -1, 1046);
  auto* outer = new QVBoxLayout(this);

  // The extreme rows and the hidden choice of what is fixed.
  auto* top = new QHBoxLayout;
  auto* extremes = new QGridLayout;
  extremes->addWidget(NamedControl(new QLabel(QStringLiteral("Dag"), this), "periodid", 0, 481), 0, 1);
  extremes->addWidget(NamedControl(new QLabel(QStringLiteral("Natt"), this), "periodid", 1, 480), 0, 2);
  // Maxbeskr is shared by two uses: entries 0 and 1 caption the maximum and minimum rows here, and
  // entries 2 to 6 are the units beside the five level boxes further down.
  for (int i = 0; i < 2; ++i) {
    Maxbeskr[static_cast<std::size_t>(i)] =
        NamedControl(new QLabel(i == 0 ? QStringLiteral("Max temp") : QStringLiteral("Min temp"), this), "Maxbeskr", i, i == 0 ? 1058 : 1057);
    extremes->addWidget(Maxbeskr[static_cast<std::size_t>(i)], i + 1, 0);
    dvardet[static_cast<std::size_t>(i)] = ResultBox(this, "dvardet", i);
    nvardet[static_cast<std::size_t>(i)] = ResultBox(this, "nvardet", i);
    extremes->addWidget(dvardet[static_cast<std::size_t>(i)], i + 1, 1);
    extremes->addWidget(nvardet[static_cast<std::size_t>(i)], i + 1, 2);
  }
  top->addLayout(extremes);
  top->addStretch(1);
  temperrertid = NamedControl(new QGroupBox(QStringLiteral("Fixera"), this), "temperrertid", -1, 1047);
  auto* fixRow = new QHBoxLayout(temperrertid);
  Fixlimit[0] = NamedControl(new QRadioButton(QStringLiteral("Tid"), temperrertid), "Fixlimit", 0, 1048);
  Fixlimit[1] = NamedControl(new QRadioButton(QStringLiteral("Temperatur"), temperrertid), "Fixlimit", 1, 544);
  for (QRadioButton* b : Fixlimit) fixRow->addWidget(b);
  Fixlimit[1]->setChecked(true);
  // The mode is always the levels: the choice is never offered.
  temperrertid->hide();
  top->addWidget(temperrertid);
  outer->addLayout(top);

  timframe = NamedControl(new QGroupBox(QStringLiteral("Antal timmar med temperatur lika med och över vald nivå"), this),
                          "timframe", -1, 1055);
  auto* rows = new QGridLayout(timframe);
  const char* headings[6] = {"Dag", "Natt", "Natt", "Dag", "Natt", "Dag"};
  const int headingText[6] = {481, 480, 480, 481, 480, 481};
  // Columns: level, unit, day, night, weekday day, weekday night, holiday day, holiday night.
  const int headingColumn[6] = {2, 3, 5, 4, 7, 6};
  // The numbering goes on from the two headings above, hence i + 2. Night comes before day in the
  // last two pairs, so the column is looked up: i = 2 is a night heading in column 5, and i = 3 a
  // day heading in column 4.
  for (int i = 0; i < 6; ++i)
    rows->addWidget(NamedControl(new QLabel(QString::fromUtf8(headings[i]), timframe), "periodid", i + 2, headingText[i]), 1,
                    headingColumn[i]);
  auto* weekdays = NamedControl(new QLabel(Q(CaptionByLanguage("Vardag", "Weekday")), timframe), "Label1");
  auto* holidays = NamedControl(new QLabel(Q(CaptionByLanguage("Helg", "Holiday")), timframe), "Label2");
  rows->addWidget(weekdays, 0, 4, 1, 2, Qt::AlignCenter);
  rows->addWidget(holidays, 0, 6, 1, 2, Qt::AlignCenter);
  for (int u = 0; u < 5; ++u) {
    const auto i = static_cast<std::size_t>(u);
    inputv[i] = NamedControl(new QLineEdit(timframe), "inputv", u);
    inputv[i]->setMaximumWidth(80);
    // Grid row 0 holds the weekday and holiday captions and row 1 the day and night headings, so
    // level u stands in row u + 2: the first level in row 2, the last in row 6.
    rows->addWidget(inputv[i], u + 2, 0);
    Maxbeskr[i + 2] = NamedControl(new QLabel(QStringLiteral("timmar"), timframe), "Maxbeskr", u + 2, 1056);
    rows->addWidget(Maxbeskr[i + 2], u + 2, 1);
    dvarde[i] = ResultBox(timframe, "dvarde", u);
    nvarde[i] = ResultBox(timframe, "nvarde", u);
    dvardev[i] = ResultBox(timframe, "dvardev", u);
    nvardev[i] = ResultBox(timframe, "nvardev", u);
    dvardeh[i] = ResultBox(timframe, "dvardeh", u);
    nvardeh[i] = ResultBox(timframe, "nvardeh", u);
    int column = 2;
    // The order of this list decides the columns, 2 for dvarde up to 7 for nvardeh, and has to
    // agree with headingColumn.
    for (QLineEdit* box : {dvarde[i], nvarde[i], dvardev[i], nvardev[i], dvardeh[i], nvardeh[i]}) rows->addWidget(box, u + 2, column++);
  }
  // The cover over the weekday and holiday columns: while it shows, they are out of sight.
  HideIt = NamedControl(new QFrame(timframe), "HideIt");
  HideIt->setAutoFillBackground(true);
  // It spans rows 0 to 6 and columns 4 to 7, that is both heading rows and all five level rows.
  // Being created after the boxes, it lies on top of them in the same grid cells.
  rows->addWidget(HideIt, 0, 4, 7, 4);
  outer->addWidget(timframe);

  auto* knappRam = NamedControl(new QGroupBox(this), "Knapp_ram");
  auto* knapp = new QGridLayout(knappRam);
  const std::pair<const char*, int> options[4] = {{"Utomhus temperatur", 1052},
                                                  {"Utomhus temp.(Dämpad)", 1051},
                                                  {"Inomhus temperatur", 1050},
                                                  {"SolInstrålning i Watt", 1049}};
  for (int i = 0; i < 4; ++i) {
    Typeofvalues[static_cast<std::size_t>(i)] =
        NamedControl(new QRadioButton(QString::fromUtf8(options[i].first), knappRam), "Typeofvalues", i, options[i].second);
    knapp->addWidget(Typeofvalues[static_cast<std::size_t>(i)], i, 0);
  }
  Typeofvalues[2]->setChecked(true);
  print_knapp = MakeButton(knappRam, "print_knapp", "&Skriv ut", -1, 1053);
  print_knapp->hide();
  cancel_knapp = MakeButton(knappRam, "cancel_knapp", "&Avbryt", -1, 287);
  knapp->addWidget(cancel_knapp, 1, 2);
  ShowExt = MakeButton(knappRam, "ShowExt", "Visa ny variant");
  ShowExt->setText(QString::fromStdString(CaptionByLanguage("Visa ny variant", "Show new variant")));
  knapp->addWidget(ShowExt, 3, 2);
  outer->addWidget(knappRam);
  if (chartWindow) {
    // The button opens the chart variant, so it is of no use inside that variant.
    ShowExt->hide();
    // The bar chart of the indoor hours, the read-out beside it and the kinds of day.
    auto* lower = new QHBoxLayout;
    Staples_G = NamedControl(new CanvasWidget(this), "Staples_G");
    Staples_G->setMinimumSize(745, 305);
    lower->addWidget(Staples_G, 1);
    auto* side = new QVBoxLayout;
    auto* dayTypes = new QHBoxLayout;
    TYpd[0] = MakeButton(this, "TYpd", "Vardag", 0);
    TYpd[0]->setText(Q(CaptionByLanguage("Vardag", "Weekday")));
    TYpd[1] = MakeButton(this, "TYpd", "Helg", 1);
    TYpd[1]->setText(Q(CaptionByLanguage("Helg", "Holiday")));
    for (QPushButton* b : TYpd) {
      dayTypes->addWidget(b);
      b->hide();
    }
    side->addLayout(dayTypes);
    MousePlace = NamedControl(new QWidget(this), "MousePlace");
    auto* readOut = new QGridLayout(MousePlace);
    const std::pair<const char*, const char*> rows[5] = {{"Totalt", "Total"}, {"Dagtid", "Day"}, {"Natt", "Night"},
                                                         {"Temperatur", "Temperature"}, {"Timmar", "Hours"}};
    const std::pair<const char*, const char*> units[5] = {{"Timmar", "Hours"}, {"Timmar", "Hours"}, {"Timmar", "Hours"},
                                                          {"°C", "°C"}, {"Timmar", "Hours"}};
    // The read-out is numbered total, day, night, temperature, hours, but is shown with hours in
    // row 0 and temperature in row 1. Row 2 is left free for the day type text, and the other
    // three follow in rows 3 to 5.
    const int rowAt[5] = {3, 4, 5, 1, 0};
    for (int i = 0; i < 5; ++i) {
      readOut->addWidget(NamedControl(new QLabel(Q(CaptionByLanguage(rows[i].first, rows[i].second)), MousePlace), "Description", i),
                         rowAt[i], 0);
      Value[static_cast<std::size_t>(i)] = NamedControl(new QLabel(MousePlace), "Value", i);
      Value[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Value[static_cast<std::size_t>(i)]->setMinimumWidth(60);
      readOut->addWidget(Value[static_cast<std::size_t>(i)], rowAt[i], 1);
      readOut->addWidget(NamedControl(new QLabel(Q(CaptionByLanguage(units[i].first, units[i].second)), MousePlace), "Sort", i),
                         rowAt[i], 2);
    }
    WT_Text = NamedControl(new QLabel(MousePlace), "WT_Text");
    readOut->addWidget(WT_Text, 2, 0, 1, 3);
    readOut->addWidget(NamedControl(new QLabel(Q(CaptionByLanguage("Värden vid denna temperatur", "Values at this temperature")), MousePlace),
                                    "Label3"),
                       6, 0, 1, 3);
    // The read-out has no values until the mouse moves over the chart; Staples_G_MouseMove shows
    // it then.
    MousePlace->hide();
    side->addWidget(MousePlace);
    side->addStretch(1);
    lower->addLayout(side);
    outer->addLayout(lower, 1);
    for (int i = 0; i < 2; ++i) connect(TYpd[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { TYpd_Click(i); });
    connect(Staples_G, &CanvasWidget::mouseMoved, this, [this](int, int, double x, double y) { Staples_G_MouseMove(x, y); });
    // The bars are drawn on a canvas, so a new size needs a new drawing.
    connect(Staples_G, &CanvasWidget::resized, this, [this] { DrawStaples(); });
  }
  // Paired with the Unregister call in the destructor.
  RegisterWindow(this);

  // Loading.
  ValueType = 2;
  // The setting is forced to 1 before it is read back, so a FixTyp left from earlier has no effect
  // on the window.
  popt().FixTyp = 1;
  FixMode = popt().FixTyp;
  Fixlimit[1]->setChecked(true);
  filling_ = true;
  // The settings count levels from 1 and the boxes from 0: LimitValue(1, 1) goes to inputv[0],
  // LimitValue(5, 1) to inputv[4].
  for (int i = 1; i <= 5; ++i) inputv[static_cast<std::size_t>(i - 1)]->setText(LevelText(popt().LimitValue(i, 1)));
  filling_ = false;
  Fixlimit_Click(1);
  for (int i = 0; i < 3; ++i) Typeofvalues[static_cast<std::size_t>(i)]->setVisible(true);
  Typeofvalues[3]->setVisible(T(kDevelopmentModeText).toStdString() == appState().Ps_WorkMode);
  inputv_Change(0);

  // Each keystroke is handled by inputv_Change unless the code itself is filling the box; leaving
  // the box or pressing Enter goes to LevelBoxDone, which is where a bad text is refused.
  for (int i = 0; i < 5; ++i) {
    connect(inputv[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this, i] {
      if (!filling_) inputv_Change(i);
    });
    connect(inputv[static_cast<std::size_t>(i)], &QLineEdit::editingFinished, this, [this, i] { LevelBoxDone(i); });
  }
  for (int i = 0; i < 4; ++i)
    connect(Typeofvalues[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { Typeofvalues_Click(i); });
  connect(cancel_knapp, &QPushButton::clicked, this, &QWidget::close);
  connect(ShowExt, &QPushButton::clicked, this, [] { ExtremTab::ShowModal(); });
}

Extrem_Show::~Extrem_Show() { WindowRegistry::Instance().Unregister(this); }

bool Extrem_Show::event(QEvent* e) {
  // The dialog handles the event first, and its answer is returned unchanged whether or not the
  // activation work runs.
  const bool handled = QDialog::event(e);
  RunOnWindowActivate(e, [this] { Form_Activate(); });
  return handled;
}

// Runs at each activation, not just the first, so coming back from another window also selects the
// indoor temperature again and loads the levels belonging to it.
void Extrem_Show::Form_Activate() {
  if (chartWindow_) {
    // Either condition is enough to split the week. The flag must be set before TYpd_Click(0),
    // which draws the chart from it with weekday as the starting choice.
    chart_.weekSplit = Bl().Bl_TwoZone == 1 || Bl().HVACDAY == 1;
    WT_Text->setVisible(chart_.weekSplit);
    if (chart_.weekSplit) {
      for (QPushButton* b : TYpd) b->show();
      TYpd_Click(0);
    }
  } else {
    ShowExt->show();
  }
  // The translation goes first, so that the title and captions Typeofvalues_Click picks for the
  // kind of value are the ones left standing.
  TranslateForm(this);
  // The activation shows the indoor temperature, and marks it.
  Typeofvalues[2]->setChecked(true);
  Typeofvalues_Click(2);
}

void Extrem_Show::inputv_Change(int index) {
  // A text that is not yet a number in range is neither stored nor counted; leaving the box
  // refuses it.
  const FieldCheck check = CheckFieldText(RangedField::IndoorTemperature, inputv[static_cast<std::size_t>(index)]->text().toStdString());
  // The box index counts from 0 and the setting from 1: the third box, index 2, is stored as level
  // 3. Evaluate runs even when the text fails the check, and then puts dashes in the hour cells.
  if (check.ok) popt().SetLimitValue(index + 1, 1, static_cast<Single>(check.value));
  Evaluate();
}

void Extrem_Show::LevelBoxDone(int index) {
  using namespace extrem_show;
  QLineEdit* box = inputv[static_cast<std::size_t>(index)];
  // The row by its place among the levels, beside the frame it stands in.
  const std::string name = popt().Language().Strings(9567) + " " + std::to_string(index + 1) + " (" +
                           timframe->title().toStdString() + ")";
  if (BoxesInRange(this, {RangedBox(box, RangedField::IndoorTemperature, name)}, {}, PassedText::AsTyped))
    return;
  // The settings still hold the last level that passed, because inputv_Change stores no other. The
  // flag keeps this setText from being handled as if the user had typed it.
  filling_ = true;
  box->setText(LevelText(popt().LimitValue(index + 1, 1)));
  filling_ = false;
}

// Works from the texts in the boxes, not from the stored levels, so one unfinished box is enough
// to stop the count. The chart does not depend on these levels being valid and is redrawn before
// they are checked.
void Extrem_Show::Evaluate() {
  using namespace extrem_show;
  if (chartWindow_) DrawStaples();
  std::array<Single, kExtremeLevels> levels{};
  for (int u = 0; u < kExtremeLevels; ++u) {
    const auto i = static_cast<std::size_t>(u);
    const FieldCheck level = CheckFieldText(RangedField::IndoorTemperature, inputv[i]->text().toStdString());
    // No hours counted against a level out of range: 1e30 overflowed after the box's refusal.
    if (!level.ok) {
      // The first bad level dashes all six hour columns in every row, not just its own, since the
      // five levels are evaluated together. The maximum and minimum rows keep their texts.
      for (const auto* column : {&dvarde, &nvarde, &dvardev, &nvardev, &dvardeh, &nvardeh})
        for (QLineEdit* cell : *column)
          if (cell != nullptr) cell->setText(QStringLiteral("-"));
      return;
    }
    levels[i] = static_cast<Single>(level.value);
  }
  const ExtremesEvaluation e = EvaluateTemperatureExtremes(ValueType, levels);
  // Index 0 is the row of the highest value and index 1 that of the lowest, as the captions were
  // laid out in the constructor.
  for (int i = 0; i < 2; ++i) {
    dvardet[static_cast<std::size_t>(i)]->setText(Q(e.day[static_cast<std::size_t>(i)]));
    nvardet[static_cast<std::size_t>(i)]->setText(Q(e.night[static_cast<std::size_t>(i)]));
  }
  // The maximum and minimum are already written at this point; without counted hours the table
  // below them is left as it is.
  if (!e.hoursFilled) return;
  // The weekday and holiday cells are written only when the week is split. Otherwise they may hold
  // older texts, and the cover keeps those out of sight.
  HideIt->setVisible(!e.weekSplit);
  for (int u = 0; u < kExtremeLevels; ++u) {
    const auto i = static_cast<std::size_t>(u);
    dvarde[i]->setText(Q(CStr(e.dayHours[i])));
    nvarde[i]->setText(Q(CStr(e.nightHours[i])));
    if (e.weekSplit) {
      dvardev[i]->setText(Q(CStr(e.dayWeekday[i])));
      nvardev[i]->setText(Q(CStr(e.nightWeekday[i])));
      dvardeh[i]->setText(Q(CStr(e.dayHoliday[i])));
      nvardeh[i]->setText(Q(CStr(e.nightHoliday[i])));
    }
  }
}

// The argument is ignored: whichever button is given, the mode becomes 1, fixed levels.
void Extrem_Show::Fixlimit_Click(int) {
  using namespace extrem_show;
  FixMode = 1;
  popt().FixTyp = 1;
  timframe->setTitle(T(1055));
  Maxbeskr[0]->setText(T(1058));
  Maxbeskr[1]->setText(T(1057));
  for (int i = 2; i <= 6; ++i) Maxbeskr[static_cast<std::size_t>(i)]->setText(T(1067));
  for (int i = 1; i <= 5; ++i) inputv[static_cast<std::size_t>(i - 1)]->setText(Q(CStr(popt().LimitValue(i, 1))));
  // textChanged fires only when a text really differs, so this call makes sure of one evaluation
  // even if no box changed.
  inputv_Change(0);
}

// The texts 1074 to 1077 are the titles for the four kinds, so index 2 gives 1076. Index 3, the
// solar gain, has captions and a unit of its own; the other three share theirs.
void Extrem_Show::Typeofvalues_Click(int index) {
  using namespace extrem_show;
  setWindowTitle(T(1074 + index));
  // Must be set before the boxes are filled, because every changed box starts an evaluation that
  // reads it.
  ValueType = static_cast<Integer>(index);
  timframe->setTitle(T(index == 3 ? 1059 : 1078));
  Maxbeskr[0]->setText(T(index == 3 ? 1061 : 1058));
  Maxbeskr[1]->setText(T(index == 3 ? 1062 : 1057));
  for (int i = 2; i <= 6; ++i) Maxbeskr[static_cast<std::size_t>(i)]->setText(index == 3 ? QString::fromUtf8("W/m²") : T(1067));
  const std::array<Single, kExtremeLevels> levels = DefaultExtremeLevels(static_cast<Integer>(index));
  // The boxes change one at a time, so the evaluations set off here see a mix of old and new
  // levels; the call after the loop counts with the complete set. Levels that pass the range check
  // are also stored in the settings on the way.
  for (int u = 0; u < kExtremeLevels; ++u) inputv[static_cast<std::size_t>(u)]->setText(Q(CStr(levels[static_cast<std::size_t>(u)])));
  inputv_Change(0);
}

void Extrem_Show::DrawStaples() {
  // The plain window has no chart, and this method is public, so it can be called there too.
  if (Staples_G == nullptr) return;
  // The qualifier is needed: inside the class the plain name would find this method instead of the
  // free function.
  qn7::DrawStaples(Staples_G->canvas(), chart_);
  Staples_G->update();
}

void Extrem_Show::TYpd_Click(int index) {
  // The chosen day type is shown by its button being disabled, 0 for weekday and 1 for holiday.
  TYpd[0]->setEnabled(index != 0);
  TYpd[1]->setEnabled(index != 1);
  chart_.dayTypeText = CaptionByLanguage(index == 0 ? "Vardag" : "Helg", index == 0 ? "Weekday" : "Holiday");
  WT_Text->setText(QString::fromStdString(chart_.dayTypeText));
  chart_.dayType = static_cast<Integer>(index);
  DrawStaples();
}

void Extrem_Show::Staples_G_MouseMove(double x, double y) {
  MousePlace->show();
  const ExtremesReadOut r = ReadOutAt(x, y, chart_);
  // The order has to match the numbering of the Value labels made in the constructor: total, day,
  // night, temperature, hours.
  const std::string texts[5] = {r.total, r.day, r.night, r.level, r.height};
  for (int i = 0; i < 5; ++i) Value[static_cast<std::size_t>(i)]->setText(QString::fromStdString(texts[i]));
}

Extrem_Show* Extrem_Show::ShowModal() { return ShowBalanceWindowModal<Extrem_Show>(extrem_show::kFormName); }

// Hides the static method of the same name in the base class, so the class named in the call
// decides which variant opens.
ExtremTab* ExtremTab::ShowModal() { return ShowBalanceWindowModal<ExtremTab>(extrem_show::kTabName); }

// The commands capture nothing and find or create their window when they run, so they can be
// registered before any such window exists.
void RegisterResultChartMenuCommands() {
  RegisterMenuCommand("MNUHelp_ShowExtremTemp", [] { Extrem_Show::ShowModal(); });
  RegisterMenuCommand("MNUEnergyDistribution", [] { EnergyDistribution::ShowModeless(); });
  // The Edit menu's heading never shows: the Results menu's View carries the same command.
  RegisterMenuCommand("MNUchg", [] { ChangeResults::ShowFromMainWindow(); });
  RegisterMenuCommand("MNUViewChg", [] { ChangeResults::ShowFromMainWindow(); });
  RegisterMenuCommand("MNU_CopyGraph", [] { CopyGraphForm::Open(); });
  // The window is looked up at each call instead of being remembered, as it may have been closed
  // in between; the answer is null while it is not open.
  diagramPaneSurfaces().CopyPane = []() -> Canvas* {
    CopyGraphForm* w = CopyGraphForm::Loaded();
    return w != nullptr ? &w->Varak->canvas() : nullptr;
  };
}

}  // namespace qn7::gui

#include "moc_extrem_show.cpp"
