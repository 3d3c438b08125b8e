/*
 * Makes the named labels, boxes, buttons, panels and grids that the climate windows are put
 * together from. The small makers at the top feed the larger ones below, which lay their controls
 * out in grids and return pointers or a row number. Captions are written in Swedish, many with a
 * text number, and ShowClimateCaptionsInEnglish goes over a window with its own table of
 * translations. Qt parents own the widgets, so a returned pointer is valid only while its window
 * lives. Apart from the focus handling of the site list no events are handled here: the caller
 * connects the buttons and can run its handlers through RunClimateHandler.
 */
#include "gui/dialogs/climate/climate_view_parts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "settings/form_translation.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

// The handler is called before this returns, so a lambda may capture locals by reference. An error
// stops the handler where it was raised; what it had changed by then stays changed.
void RunClimateHandler(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    // The exception can be fetched this way only while the catch block is running, whatever its
    // type.
    ReportUnhandledError(std::current_exception());
  }
}

// Captions are UTF-8 bytes, as they hold letters such as å and the degree sign. Callers here give
// index -1 for a control that stands alone, and text number 0, the default, where the caption has
// none.
QLabel* ClimateLabel(QWidget* parent, const char* name, int index, const char* caption, int textNumber) {
  return NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index, textNumber);
}

// The language is looked at when this is called; a label that already has the text keeps it if the
// language changes later.
QString ClimateOriginText() {
  // Broken by hand: a word-wrapped label would let the window shrink below what it holds.
  return QString::fromStdString(CaptionByLanguage(
      "Normalårets klimatfiler är programmets egna: gjorda ur offentliga\n"
      "månadsnormaler, inte uppmätta serier. Ett uppmätt testår läses i\n"
      "stället när dess filer ligger i klimatmappen (Sveby15, Sveby162,\n"
      "Sveby18 eller Sveby19) och teståret väljs.",
      "The typical year's climate files are the program's own: made from\n"
      "public monthly normals, not measured series. A measured test year\n"
      "is read in their place when its files are in the climate folder\n"
      "(Sveby15, Sveby162, Sveby18 or Sveby19) and the test year is chosen."));
}

// The left text of a pair is the Swedish caption as the windows spell it, blanks included. The
// 0.4% row stands twice because MakeClimateViewParts writes it with a blank at the end; a caption
// changed there needs the same change here.
void ShowClimateCaptionsInEnglish(QWidget* window) {
  static constexpr CaptionPair kEnglish[] = {
      {"Data för klimat", "Climate data"},
      {"Bara medelvärde hela månaden", "Only the mean value of the whole month"},
      {"Medelvärde med normalfördelning och angiven varians", "Mean value with a normal distribution of the variance given"},
      {"Medelvärde med normalfördelning och angiven olika varians ",
       "Mean value with a normal distribution of the variances given"},
      {"Medelvärde med normalfördelning och angiven max och min",
       "Mean value with a normal distribution between the max and min given"},
      {"Visa aktuell månad", "Show the current month"},
      {"Visa alla månader", "Show every month"},
      {"Standardvärden 1", "Standard values 1"},
      {"Standardvärden 2", "Standard values 2"},
      {"Standardvärden 3", "Standard values 3"},
      {"Skapa", "Create"},
      {"--------     Medelvärde     --------", "--------     Mean value     --------"},
      {"Medelvärde", "Mean value"},
      {"Medelvärde dag", "Mean value day"},
      {"Medelvärde natt", "Mean value night"},
      {"Antal timmar", "Hours"},
      {"Natt", "Night"},
      {"Dag", "Day"},
      {"Ny medeltemperaturen", "New mean temperature"},
      {"Ändra medeltemperaturen", "Change the mean temperature"},
      {"Skapa ett nytt klimat", "Create a new climate"},
      {"Skapa Klimat", "Create a climate"},
      {"Gradtimmar", "Degree hours"},
      {"Månadsvärden", "Monthly values"},
      {"Enkel beskrivning", "Simple description"},
      {"Värmning av byggnad", "Heating of the building"},
      {"Visa gradtimmar för mätdata filen", "Show the degree hours of the measured data file"},
      {"Klimatfil från SVEBY 2016", "Climate file from SVEBY 2016"},
      {"Län", "County"},
      {"BBR Zon", "BBR zone"},
      {"Max Temperatur", "Highest temperature"},
      {"Min Temperatur", "Lowest temperature"},
      {"Medeltemperatur", "Mean temperature"},
      {"Temp överskrids under 0.4% ", "Temperature exceeded during 0.4%"},
      {"Temp överskrids under 0.4%", "Temperature exceeded during 0.4%"},
      {"Temp överskrids under 1%", "Temperature exceeded during 1%"},
      {"Temp överskrids under 2%", "Temperature exceeded during 2%"},
      {"Temp överskrids under 98%", "Temperature exceeded during 98%"},
      {"Temp överskrids under 99%", "Temperature exceeded during 99%"},
      {"Temp överskrids under 99.6%", "Temperature exceeded during 99.6%"},
      {"Ange tid av år för att se temp", "Enter a part of the year to see the temperature"},
      {"Ange temp för att se tid", "Enter a temperature to see the time"},
      {"Ange del av år i %", "Enter the part of the year in %"},
      {"Värmning och kylning", "Heating and cooling"},
      {"Ange Max/Min", "Enter max/min"},
      {"Ange Variation", "Enter the variation"}};
  ShowCaptionsInEnglish(window, MonthCaptionPairs());
  ShowCaptionsInEnglish(window, kEnglish);
}

namespace {

// A list view that differs from QListWidget only in what happens when it gets the focus with no
// current row.
class SiteListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    // Row 0 counts as a choice; only -1, no current row, goes on to the special handling below.
    if (currentRow() >= 0) {
      QListWidget::focusInEvent(event);
      return;
    }
    // Qt's own focus handling may make the first entry current. With the list's signals blocked,
    // neither that step nor the reset below reaches a currentRowChanged slot. The blocker lets go
    // when the method returns, so both steps must stay in its scope.
    const QSignalBlocker quiet(this);
    QListWidget::focusInEvent(event);
    // NoUpdate moves only the current entry and leaves the selection alone. With five sites and
    // none chosen, the row goes from -1 to 0 in the base class and back to -1 here.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
};

}  // namespace

QListWidget* SiteList(QWidget* parent) { return NamedControl(new SiteListWidget(parent), "Ortlista"); }

// Made with an empty caption and filled afterwards, because the text is a QString already in the
// right language, while ClimateLabel takes Swedish UTF-8 bytes.
QLabel* ClimateOriginNote(QWidget* parent) {
  QLabel* label = ClimateLabel(parent, "ClimateOrigin", -1, "");
  label->setText(ClimateOriginText());
  return label;
}

// Here `text` is what the input field holds at the start, not a caption beside it.
QLineEdit* ClimateBox(QWidget* parent, const char* name, int index, const char* text, int textNumber) {
  return NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index, textNumber);
}

// Qt makes radio buttons with the same parent exclude each other, so `parent` also decides which
// options form a group.
QRadioButton* ClimateOption(QWidget* parent, const char* name, int index, const char* caption, int textNumber) {
  return NamedControl(new QRadioButton(QString::fromUtf8(caption), parent), name, index, textNumber);
}

// MakeButton takes the caption before the index, the other way round from the makers here.
QPushButton* ClimateButton(QWidget* parent, const char* name, int index, const char* caption, int textNumber) {
  return MakeButton(parent, name, caption, index, textNumber);
}

// The stretch takes up the free width and so pushes the button to the right. `outer` takes over
// the row; the click is left for the caller to connect.
QPushButton* AddClimateCancelRow(QWidget* window, QBoxLayout* outer) {
  auto* row = new QHBoxLayout;
  QPushButton* cancel = ClimateButton(window, "Cancel", -1, "Avbryt", 15);
  row->addStretch(1);
  row->addWidget(cancel);
  outer->addLayout(row);
  return cancel;
}

QFrame* ClimateLine(QWidget* parent, const char* name) {
  auto* line = NamedControl(new QFrame(parent), name);
  // QFrame serves several purposes in these windows; the Kind property tells them apart: Line,
  // Frame, PictureBox or Shape.
  line->setProperty("Kind", QStringLiteral("Line"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

namespace {

// One top panel: its caption row, an optional list, then "Visa referensdata för" and two views.
QFrame* TopPanel(QWidget* parent, const char* name, QWidget* first, QComboBox* list, QLabel* viewLabel,
                 QPushButton* a, QPushButton* b, QPushButton* help) {
  // The widgets handed in may have another parent: once they are in this panel's layout, Qt makes
  // them children of the panel. They then show, hide and move with it.
  auto* panel = NamedControl(new QFrame(parent), name);
  panel->setProperty("Kind", QStringLiteral("Frame"));
  panel->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(panel);
  auto* left = new QVBoxLayout;
  left->addWidget(first);
  // MydataBox has no list and passes null; its site name is inside `first` instead.
  if (list != nullptr) left->addWidget(list);
  row->addLayout(left, 1);
  auto* views = new QVBoxLayout;
  views->addWidget(viewLabel);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(a);
  buttons->addWidget(b);
  views->addLayout(buttons);
  row->addLayout(views);
  row->addWidget(help, 0, Qt::AlignTop);
  return panel;
}

}  // namespace

// The buttons come first because the panels take them over. The two containers `top` and
// `statistics` are children of the window but in no layout of it, so the caller has to place both.
ClimateViewParts MakeClimateViewParts(QWidget* window) {
  ClimateViewParts p;
  // Three captions are used twice each, and each panel gets two different ones: MydataBox has Mode
  // 2 and 0, Relbox2 has 4 and 5, RefBox has 1 and 3. The index, not the caption, tells which
  // panel a click came from.
  p.Mode[0] = ClimateButton(window, "Mode", 0, "Effektdimensionering", 483);
  p.Mode[1] = ClimateButton(window, "Mode", 1, "Visa aktuell klimatfil", 484);
  p.Mode[2] = ClimateButton(window, "Mode", 2, "Energiberäkning", 487);
  p.Mode[3] = ClimateButton(window, "Mode", 3, "Energiberäkning", 487);
  p.Mode[4] = ClimateButton(window, "Mode", 4, "Visa aktuell klimatfil", 484);
  p.Mode[5] = ClimateButton(window, "Mode", 5, "Effektdimensionering", 483);
  for (int i = 0; i < 3; ++i) {
    p.hlp[static_cast<std::size_t>(i)] = ClimateButton(window, "hlp", i, "?");
    p.hlp[static_cast<std::size_t>(i)]->setFixedWidth(28);
  }

  // The climate file's panel: its caption and the site name in a small box.
  auto* own = new QWidget(window);
  auto* ownRow = new QVBoxLayout(own);
  ownRow->setContentsMargins(0, 0, 0, 0);
  ownRow->addWidget(ClimateLabel(own, "Label1", -1, "Data för klimatfil", 489));
  auto* nameBox = NamedControl(new QFrame(own), "OrtNamnb");
  nameBox->setProperty("Kind", QStringLiteral("PictureBox"));
  nameBox->setFrameShape(QFrame::StyledPanel);
  auto* nameRow = new QHBoxLayout(nameBox);
  nameRow->addWidget(ClimateLabel(nameBox, "OrtNamn", -1, "Ort", 488));
  ownRow->addWidget(nameBox);
  // The help buttons do not follow the order of the panels made here: MydataBox has hlp 1, Relbox2
  // hlp 0 and RefBox hlp 2.
  p.MydataBox = TopPanel(window, "MydataBox", own, nullptr, ClimateLabel(window, "Label5", -1, "Visa referensdata för", 485),
                         p.Mode[2], p.Mode[0], p.hlp[1]);

  p.EnergyList = NamedControl(new QComboBox(window), "EnergyList");
  p.Relbox2 = TopPanel(window, "Relbox2", ClimateLabel(window, "Label6", -1, "Ort", 486), p.EnergyList,
                       ClimateLabel(window, "Label25", -1, "Visa referensdata för", 485), p.Mode[4], p.Mode[5], p.hlp[0]);

  p.SelectOrt = NamedControl(new QComboBox(window), "SelectOrt");
  auto* refCaption =
      ClimateLabel(window, "Label2", -1, "Visa referensdata hämtat från ASHRAE Fundamentals Handbook 2001", 490);
  // Without wrapping, this long caption would set the least width of the whole panel.
  refCaption->setWordWrap(true);
  p.RefBox = TopPanel(window, "RefBox", refCaption, p.SelectOrt,
                      ClimateLabel(window, "Label24", -1, "Visa referensdata för", 485), p.Mode[1], p.Mode[3], p.hlp[2]);

  p.top = new QWidget(window);
  auto* stack = new QGridLayout(p.top);
  stack->setContentsMargins(0, 0, 0, 0);
  // A grid cell can hold several widgets, so the three panels lie over one another. None is hidden
  // here; choosing which one shows is left to the caller.
  for (QFrame* panel : {p.MydataBox, p.Relbox2, p.RefBox}) {
    panel->setParent(p.top);
    stack->addWidget(panel, 0, 0);
  }

  // The statistics area.
  // The frame Measd only outlines the area (in the design reference view); the rows lie on top.
  p.statistics = new QWidget(window);
  auto* holder = new QGridLayout(p.statistics);
  holder->setContentsMargins(0, 0, 0, 0);
  p.Measd = NamedControl(new QFrame(p.statistics), "Measd");
  p.Measd->setProperty("Kind", QStringLiteral("Shape"));
  p.Measd->setFrameShape(QFrame::Box);
  holder->addWidget(p.Measd, 0, 0);
  // Made after Measd on purpose: of two siblings the later one is drawn above, so swapping them
  // would put the frame over the rows.
  auto* rowsArea = new QWidget(p.statistics);
  holder->addWidget(rowsArea, 0, 0);
  auto* grid = new QGridLayout(rowsArea);
  QWidget* a = rowsArea;
  int row = 0;
  // Adds one caption with an empty value label across columns 1 to 3, then moves the shared `row`
  // on. The five calls fill rows 0 to 4, so the headings for the hourly values land on row 5.
  const auto pair = [&](const char* captionName, int captionIndex, const char* caption, int text, const char* value) {
    grid->addWidget(ClimateLabel(a, captionName, captionIndex, caption, text), row, 0);
    grid->addWidget(ClimateLabel(a, value, -1, ""), row, 1, 1, 3);
    ++row;
  };
  pair("Label3", 0, "Longitud [grader]", 511, "Longitud");
  pair("Label3", 1, "Latitud [grader]", 510, "Latitud");
  pair("Label18", -1, "Höjd över havet [m]", 499, "Altitud");
  pair("Label19", -1, "Data från år", 498, "Dates");
  pair("WMOL", -1, "World meteorological organization number", 500, "WMO");
  grid->addWidget(ClimateLabel(a, "Label15", -1, "Timvärden", 501), row, 1);
  grid->addWidget(ClimateLabel(a, "Label10", -1, "medel", 497), row, 2);
  ++row;
  // `value` is the index within TemperaturTimma and `unitIndex` that of the unit label. `line`
  // names the separator below the row, or is null for none.
  struct TempRow {
    const char* caption;
    int captionIndex;
    const char* text;
    int number;
    int value;
    const char* unit;
    int unitIndex;
    const char* line;
  };
  // Ordered from the highest temperature to the lowest, with falling but not consecutive indices:
  // 4, 6 and 8 have no label here. In the last row the names ending in l and ls change places
  // between caption and unit compared with the first.
  const TempRow rows[] = {
      {"MaxTemperaturl", -1, "Max Temperatur", 508, 10, "MaxTemperaturls", -1, nullptr},
      {"Label9", -1, "Temp överskrids under 0.4% ", 504, 9, "sortl", 1, nullptr},
      {"Label11", -1, "Temp överskrids under 1%", 503, 7, "sortl", 3, nullptr},
      {"Label12", -1, "Temp överskrids under 2%", 502, 5, "sortl", 5, "Line6"},
      {"Label4", -1, "Medeltemperatur", 509, 3, "sortl", 7, "Line21"},
      {"Label8", -1, "Temp överskrids under 99%", 505, 2, "sortl", 8, "Line19"},
      {"Label7", -1, "Temp överskrids under 99.6%", 506, 1, "sortl", 9, nullptr},
      {"MinTemperaturls", -1, "Min Temperatur", 507, 0, "MinTemperaturl", -1, nullptr},
  };
  for (const TempRow& r : rows) {
    grid->addWidget(ClimateLabel(a, r.caption, r.captionIndex, r.text, r.number), row, 0);
    auto* value = ClimateLabel(a, "TemperaturTimma", r.value, "-#.#");
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keeps room for a value such as -00,0 in the label's font, so that the column is no narrower
    // while shorter texts stand in it.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("-00,0")));
    grid->addWidget(value, row, 1);
    grid->addWidget(ClimateLabel(a, r.unit, r.unitIndex, "[°C]"), row, 2);
    ++row;
    // A separator takes a grid row of its own. The first four values are on rows 6 to 9, Line6 on
    // 10, the mean on 11; with all three lines the loop ends with `row` at 17.
    if (r.line != nullptr) grid->addWidget(ClimateLine(a, r.line), row++, 0, 1, 4);
  }
  auto* describe = ClimateLabel(a, "Beskriv", -1, "");
  describe->setWordWrap(true);
  // Spans all the rows made above, 17 here, so it must come after the last of them. Column 4 alone
  // stretches and gives the text the spare width.
  grid->addWidget(describe, 0, 4, row, 1, Qt::AlignTop);
  grid->setColumnStretch(4, 1);
  return p;
}

// Only the panel's own name comes from the caller. The names inside are fixed, so two such panels
// in one window hold controls of the same names.
QFrame* MakeClimateDegreeHourPanel(QWidget* parent, const char* name, const char* firstUnit) {
  auto* panel = NamedControl(new QFrame(parent), name);
  panel->setProperty("Kind", QStringLiteral("PictureBox"));
  panel->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(ClimateLabel(panel, "Label30", -1, "Uppvärmning till", 478), 0, 0, 1, 2);
  grid->addWidget(ClimateLabel(panel, "Label32", -1, "När utetemp är lägre än", 477), 0, 2, 1, 2);
  grid->addWidget(ClimateBox(panel, "UppT", -1, "20"), 1, 0);
  grid->addWidget(ClimateLabel(panel, "Label31", -1, firstUnit), 1, 1);
  grid->addWidget(ClimateBox(panel, "UppTs", -1, "11"), 1, 2);
  grid->addWidget(ClimateLabel(panel, "Label33", -1, "[°C]"), 1, 3);
  // The options get a parent of their own, so that they exclude only each other. Heating is
  // checked from the start, which means one of the two is always chosen.
  auto* kinds = new QWidget(panel);
  auto* kindRow = new QVBoxLayout(kinds);
  kindRow->setContentsMargins(0, 0, 0, 0);
  auto* heat = ClimateOption(kinds, "Typ", 0, "Uppvärmning", 471);
  heat->setChecked(true);
  kindRow->addWidget(heat);
  kindRow->addWidget(ClimateOption(kinds, "Typ", 1, "Kylning", 470));
  grid->addWidget(kinds, 0, 4, 2, 1);
  grid->addWidget(ClimateLabel(panel, "Label27", -1, "Dag", 481), 0, 6);
  grid->addWidget(ClimateLabel(panel, "Label28", -1, "Natt", 480), 0, 7);
  grid->addWidget(ClimateLabel(panel, "Label29", -1, "Summa", 479), 0, 8);
  grid->addWidget(ClimateLabel(panel, "Label34", 0, "Gradtimmar", 476), 1, 5);
  grid->addWidget(ClimateLabel(panel, "Label34", 1, "Graddagar", 475), 2, 5);
  // Index 0 goes on row 1 with the degree hours, index 1 on row 2 with the degree days. Only the
  // first row's labels carry text numbers.
  for (int i = 0; i < 2; ++i) {
    grid->addWidget(ClimateLabel(panel, "GrTd", i, "0", i == 0 ? 474 : 0), 1 + i, 6);
    grid->addWidget(ClimateLabel(panel, "GrTn", i, "0", i == 0 ? 473 : 0), 1 + i, 7);
    grid->addWidget(ClimateLabel(panel, "GrTs", i, "0", i == 0 ? 472 : 0), 1 + i, 8);
  }
  grid->setColumnMinimumWidth(5, 80);
  return panel;
}

// `grid` must be the layout of `panel` with its first rows free. Headings take rows 0 and 4,
// values rows 1 to 3 and 5 to 6, the note row 7, and 8 is returned.
int MakeEnergyReferenceRows(QWidget* panel, QGridLayout* grid) {
  int row = 0;
  grid->addWidget(ClimateLabel(panel, "Label13", -1, "Årsmedeltemperatur", 469), row++, 0, 1, 3);
  struct Value {
    const char* caption;
    const char* text;
    int number;
    int value;
    int unit;
  };
  // The value and its unit label are indexed apart: EData has no 3 or 4 here, while Label14 runs
  // on without a gap. The highest temperature is therefore EData 5 with Label14 3.
  const auto add = [&](const Value& v) {
    grid->addWidget(ClimateLabel(panel, v.caption, -1, v.text, v.number), row, 0);
    auto* value = ClimateLabel(panel, "EData", v.value, "-");
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(value, row, 1);
    grid->addWidget(ClimateLabel(panel, "Label14", v.unit, "[°C]"), row, 2);
    ++row;
  };
  add({"Label16", "Normal", 468, 0, 0});
  add({"Label17", "Högsta årsmedel", 467, 1, 1});
  add({"Label20", "Lägsta årsmedel", 466, 2, 2});
  grid->addWidget(ClimateLabel(panel, "Label21", -1, "Extremtemperaturer", 465), row++, 0, 1, 3);
  add({"Label22", "Max temperatur för 30 års perioden", 464, 5, 3});
  add({"Label23", "Min temperatur för 30 års perioden", 463, 6, 4});
  auto* note = ClimateLabel(
      panel, "Kl", -1,
      "Klimatdata för svenska orter med data från 1961 till 1990 (källa :SMHI Väder och Vatten 13/2000)", 462);
  note->setWordWrap(true);
  grid->addWidget(note, row++, 0, 1, 3);
  // The empty column 3 takes the spare width, which keeps the values close to their captions.
  grid->setColumnStretch(3, 1);
  return row;
}

}  // namespace qn7::gui
