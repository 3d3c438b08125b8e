/*
 * Shows the state of the air-handling unit and the heat pump at one outdoor temperature, for a
 * chosen kind of day and part of the day. The constructor builds both halves and connects them;
 * after that the typed temperature, the scroll bar, the option buttons and the demo timer all lead
 * to Temp_Change. It gathers the choices in sel_, finds the temperature class and has the two fill
 * methods write captions and bar heights. Controls are reached by object name and "Index"
 * property, so both must agree between the building and the filling code. The heat-pump bars are
 * scaled by maxima_, which Form_Activate computes, and air_ keeps the last air figures for the
 * duct panel.
 */
#include "gui/results/status/show_data.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "app/menu_commands.h"
#include "gui/common/formhandler_link.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/set_silently.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "printing/climate_status_print.h"
#include "results/output/result_output_links.h"
#include "results/status/status_pictures.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"

namespace qn7::gui {

namespace {

// The language file's texts come in small letters but for the first; the unit kW and the
// conductance UA keep their capitals.
std::string WithUnitsWritten(std::string text) {
  // The search resumes behind the text just written, so a replacement is not examined again. The
  // blanks around " ua " keep the letters inside a longer word as they are: "Heating battery [kw]"
  // becomes "Heating battery [kW]", while a word such as "actual" is untouched.
  for (const auto& [small, written] : {std::pair<std::string_view, std::string_view>{"[kw]", "[kW]"}, {" ua ", " UA "}})
    for (std::size_t at = text.find(small); at != std::string::npos; at = text.find(small, at + written.size()))
      text.replace(at, small.size(), written);
  return text;
}
namespace show_data_window {

constexpr const char* kShowDataName = "ShowData";
constexpr double kShowDataWidth = 15795;
constexpr double kShowDataAllHeight = 12675;
constexpr double kShowDataHalfHeight = 6570;
// Design tops above this belong to the heat-pump half.
constexpr double kShowDataHalfLine = 6239;
constexpr Long kShowDataBackground = 0xE0E0E0;
constexpr Long kShowDataDarkGrey = 0x404040;
constexpr Long kShowDataRed = 0x0000FF;
constexpr Long kShowDataBlue = 0xFF0000;
constexpr Long kShowDataGreen = 0x00C000;
constexpr Long kShowDataOrange = 0x0080FF;
constexpr Long kShowDataDuctGrey = 0xC0C0C0;

// Placed at its design twips; the design top is kept, since a pixel read back in twips may land
// on the other side of the line between the two halves.
void StatusPlace(QWidget* w, double left, double top, double width, double height) {
  PlaceTwips(w, left, top, width, height);
  w->setProperty("DesignTop", top);
}

// Colours here hold red in the lowest byte, then green, then blue, the reverse of the usual RGB
// order. The orange 0x0080FF therefore splits into red 255, green 128 and blue 0.
QColor StatusColour(Long bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Controls that share a name are told apart by "Index", which is what ControlId(name, index)
// addresses. A negative index leaves the property unset, marking a control that stands alone under
// its name.
void Name(QWidget* w, const char* name, int index) {
  w->setObjectName(QString::fromUtf8(name));
  if (index >= 0) w->setProperty("Index", index);
}

QLabel* MakeLabel(QWidget* parent, const char* name, int index, double l, double t, double w, double h,
                  const char* text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  Name(label, name, index);
  label->setAlignment(align);
  StatusPlace(label, l, t, w, h);
  return label;
}

QFrame* MakeShape(QWidget* parent, const char* name, int index, double l, double t, double w, double h,
                  std::optional<Long> fill, bool outline) {
  auto* shape = new QFrame(parent);
  Name(shape, name, index);
  shape->setProperty("Kind", QStringLiteral("Shape"));
  if (outline) shape->setFrameShape(QFrame::Box);
  // Without a fill the frame paints no background, so an outline laid over a coloured bar lets the
  // bar show through.
  if (fill) {
    shape->setAutoFillBackground(true);
    QPalette pal = shape->palette();
    pal.setColor(QPalette::Window, StatusColour(*fill));
    shape->setPalette(pal);
  }
  StatusPlace(shape, l, t, w, h);
  return shape;
}

CanvasWidget* MakePicture(QWidget* parent, const char* name, int index, double l, double t, double w, double h,
                          std::function<void(Canvas&)> draw) {
  auto* picture = new CanvasWidget(parent);
  Name(picture, name, index);
  picture->setProperty("Kind", QStringLiteral("PictureBox"));
  StatusPlace(picture, l, t, w, h);
  // The canvas records what is drawn, so it is cleared before each drawing; otherwise every resize
  // would add a further copy. The lambda holds its own copy of draw, because the connection
  // outlives this call.
  auto paint = [picture, draw] {
    RecordingCanvas& c = picture->canvas();
    c.Cls();
    draw(c);
  };
  QObject::connect(picture, &CanvasWidget::resized, picture, paint);
  paint();
  return picture;
}

QPushButton* MakeButton(QWidget* parent, const char* name, double l, double t, double w, double h, const char* text) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  Name(b, name, -1);
  StatusPlace(b, l, t, w, h);
  return b;
}

// Column headings: two lines in the frame's width, in the smaller type of the design.
void StatusHeading(QLabel* label) {
  label->setWordWrap(true);
  QFont f = label->font();
  f.setPointSizeF(7);
  label->setFont(f);
}

// The names the views never move.
bool StatusFixedControl(const QString& name) {
  // Names are compared whole, so "Temp" keeps the input field in place while the labels named
  // "Temp_" still move with their half. Only the "Line" test works by prefix, taking in Line1 to
  // Line10.
  static const char* const fixed[] = {"VScrollTemp", "MinTemp", "MaxTemp", "Temp", "Demo", "ShowALL",
                                      "ShowVent", "Demotimer", "Timer_TurnOffSeePart", "ShowHP"};
  for (const char* f : fixed)
    if (name == QLatin1String(f)) return true;
  return name.startsWith(QLatin1String("Line"));
}

}  // namespace show_data_window
}  // namespace

using namespace show_data_window;

// The order matters: Connect looks up the buttons by name and uses them without a null check, so
// Build has to come first. form_ exists before any signal is connected, since the handlers work
// through it.
ShowData::ShowData(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kShowDataName, "Show data");
  setFixedSize(LayoutPixels(kShowDataWidth), LayoutPixels(kShowDataAllHeight));
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  Connect();
  LoadForm();
}

ShowData::~ShowData() { TearDownForm(); }

void ShowData::Build() {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, StatusColour(kShowDataBackground));
  setPalette(pal);
  // Siblings stack in the order they are made, later ones in front. The building methods rely on
  // this for ducts under symbols and bars under outlines, so moving a line there can hide a
  // control.
  BuildVentilation();
  BuildHeatPump();
  RaiseWindowed();
  demoTimer_.setObjectName(QStringLiteral("Demotimer"));
  demoTimer_.setInterval(100);
  turnOffSeePart_.setObjectName(QStringLiteral("Timer_TurnOffSeePart"));
  turnOffSeePart_.setInterval(2000);
}

void ShowData::BuildVentilation() {
  QWidget* w = this;
  MakeButton(w, "ShowALL", 120, 120, 1095, 255, "Show all");
  MakeButton(w, "ShowVent", 120, 360, 1095, 255, "Show vent");
  MakeButton(w, "ShowHP", 120, 600, 1095, 255, "Show Heat");
  temp_ = new QLineEdit(w);
  Name(temp_, "Temp", -1);
  StatusPlace(temp_, 120, 3000, 975, 285);
  MakeLabel(w, "MaxTemp", -1, 120, 3360, 975, 255, "MaxTemp", Qt::AlignCenter);
  MakeLabel(w, "MinTemp", -1, 120, 5880, 975, 255, "MinTemp", Qt::AlignCenter);
  scroll_ = new QScrollBar(Qt::Vertical, w);
  Name(scroll_, "VScrollTemp", -1);
  // The warm end at the top: the bar's larger value is drawn there.
  scroll_->setInvertedAppearance(true);
  // Turns the wheel and key steps round too, to go with the inverted drawing.
  scroll_->setInvertedControls(true);
  StatusPlace(scroll_, 360, 3720, 495, 2055);
  MakeButton(w, "Demo", 1320, 4920, 1335, 375, "Slå på demo");
  MakeButton(w, "Print", 1320, 5520, 1335, 375, "Print");

  const char* frameNames[] = {"Week", "DayType"};
  const char* optionTexts[2][2] = {{"workday", "weekend"}, {"daytime", "nighttime"}};
  // Frame 0 holds the "Week" options and frame 1 the "DayType" options, although both frames are
  // named DayType_Frame. Each pair has a group box of its own as parent, so Qt's automatic
  // exclusion works within the pair and the two choices stay independent. Option 0, workday or
  // daytime, starts checked.
  for (int f = 0; f < 2; ++f) {
    auto* frame = new QGroupBox(w);
    Name(frame, "DayType_Frame", f);
    StatusPlace(frame, 3480, 4680 + 600.0 * f, 3015, 615);
    for (int i = 0; i < 2; ++i) {
      auto* option = new QRadioButton(QString::fromUtf8(optionTexts[f][i]), frame);
      Name(option, frameNames[f], i);
      StatusPlace(option, 120 + 1200.0 * i, 120, 1215, 375);
      if (i == 0) option->setChecked(true);
    }
  }
  QFont big = font();
  big.setPointSizeF(18);
  MakeLabel(w, "DayType_Info", -1, 1320, 120, 2415, 495, "DayType_Info")->setFont(big);
  MakeLabel(w, "Week_Info", -1, 4080, 120, 2415, 495, "Week_Info")->setFont(big);

  // The ten pictures lie on the same spot, and Temp_Change brings the one for the current
  // temperature to the front. Number 0 belongs to the warm end of the range and 9 to the cold end.
  for (int n = 0; n < 10; ++n)
    MakePicture(w, "Whether", n, 120, 1800, 1500, 1500, [n](Canvas& c) { DrawStatusWeather(c, n); });
  MakeShape(w, "Shape3", -1, 1560, 2040, 5175, 255, kShowDataDuctGrey, false);
  MakeShape(w, "Shape1", -1, 1560, 2640, 5175, 255, kShowDataDuctGrey, false);
  MakePicture(w, "Picture1", -1, 2880, 1800, 1960, 1370, [](Canvas& c) { DrawStatusUnit(c); });
  for (int i = 0; i < 2; ++i)
    MakePicture(w, "EndP", i, 1560, 2030 + 600.0 * i, 120, 285, [](Canvas& c) { DrawStatusSymbol(c, 3); });
  // The name "Image1" runs through three groups: 0 to 3 here, 4 and 5 in the panel NoAirTreatment,
  // and 6 to 9 in the heat-pump half. One more entry here would take an index that is already in
  // use.
  const double image1[4][2] = {{6840, 2520}, {960, 2520}, {960, 1920}, {6840, 1920}};
  for (int i = 0; i < 4; ++i)
    MakePicture(w, "Image1", i, image1[i][0], image1[i][1], 480, 480, [i](Canvas& c) { DrawStatusSymbol(c, i % 2 == 0 ? 1 : 2); });
  const double image2[9][2] = {{4080, 1320}, {6360, 1560}, {3360, 1320}, {1680, 1560}, {4080, 3000},
                               {3360, 3000}, {6360, 2760}, {1680, 2760}, {4920, 2760}};
  for (int i = 0; i < 9; ++i)
    MakePicture(w, "Image2", i, image2[i][0], image2[i][1], 195, 600, [](Canvas& c) { DrawStatusSymbol(c, 0); });
  // The position in this list is the label's index, and FillAirHandling writes s.temps[i] into
  // label i. Changing the order would show temperatures at the wrong places in the drawing.
  const double temps[9][2] = {{1320, 3480}, {2760, 3720}, {3840, 3720}, {4560, 3360}, {5640, 3360},
                              {5640, 1200}, {4080, 1080}, {2640, 1080}, {1320, 1200}};
  for (int i = 0; i < 9; ++i) MakeLabel(w, "Temp_", i, temps[i][0], temps[i][1], 975, 255, "", Qt::AlignCenter);
  MakeShape(w, "Shape2", -1, 6720, 600, 2535, 3735, std::nullopt, true);
  QFont room = font();
  room.setPointSizeF(13.5);
  MakeLabel(w, "Label1", -1, 7440, 960, 1215, 375, ByLanguage("Rum", "Room"), Qt::AlignCenter)->setFont(room);
  // The duct panel: pointer areas over the ducts, and the panel they show.
  const double seePart[4][3] = {{1560, 2640, 1335}, {4800, 2640, 1935}, {4800, 2040, 1935}, {1560, 2040, 1335}};
  // The order has to match the titles in SeePart_MouseMove: 0 is the lower left duct (supply,
  // before the unit), 1 the lower right, 2 the upper right and 3 the upper left (exhaust, after
  // the unit).
  for (int i = 0; i < 4; ++i) {
    QLabel* area = MakeLabel(w, "SeePart", i, seePart[i][0], seePart[i][1], seePart[i][2], 255, "");
    // Without tracking, Qt sends move events only while a mouse button is held down; the panel is
    // meant to open on mere pointing.
    area->setMouseTracking(true);
    area->installEventFilter(this);
  }
  auto* panel = new QFrame(w);
  Name(panel, "SeePart_Frame", -1);
  panel->setProperty("Kind", QStringLiteral("PictureBox"));
  panel->setFrameShape(QFrame::Box);
  panel->setAutoFillBackground(true);
  // The panel shows the duct's exchange alone (the warming lines stay empty: no calculation keeps
  // them), so its lines stand under the title and the panel ends below them.
  StatusPlace(panel, 6720, 0, 2535, 2055);
  panel->setVisible(false);
  MakeLabel(panel, "SeePart_Label1", -1, 120, 120, 2295, 375, "");
  const char* lines[] = {"Heating_1", "Heating_2", "Heating_3", "Lossis_UA_1", "Lossis_UA_2", "Lossis_UA_3"};
  const double lineTops[] = {480, 960, 1440, 480, 960, 1440};
  // The two sets of three lines share the same tops, 480, 960 and 1440, so a Heating line and its
  // Lossis_UA line cover each other. Only one of such a pair may hold text at a time.
  for (int i = 0; i < 6; ++i) MakeLabel(panel, lines[i], 0, 120, lineTops[i], 2295, 495, "")->setWordWrap(true);

  auto* noAir = new QFrame(w);
  Name(noAir, "NoAirTreatment", -1);
  noAir->setProperty("Kind", QStringLiteral("PictureBox"));
  noAir->setAutoFillBackground(true);
  QPalette grey = noAir->palette();
  grey.setColor(QPalette::Window, StatusColour(0xA0A0A0));
  noAir->setPalette(grey);
  // At left 17640 the panel lies outside the window, which is 15795 wide. Form_Load moves it to
  // its working place and decides whether it shows.
  StatusPlace(noAir, 17640, 1320, 4575, 3015);
  // Indexes 10 to 19 repeat pictures 0 to 9 inside this panel, which is why Temp_Change raises
  // both weather_ and weather_ + 10.
  for (int n = 0; n < 10; ++n)
    MakePicture(noAir, "Whether", 10 + n, 2280, 720, 1500, 1500, [n](Canvas& c) { DrawStatusWeather(c, n); });
  MakePicture(noAir, "Image1", 4, 120, 1200, 480, 480, [](Canvas& c) { DrawStatusSymbol(c, 1); });
  MakePicture(noAir, "Image1", 5, 1560, 1200, 480, 480, [](Canvas& c) { DrawStatusSymbol(c, 2); });

  const char* headings[] = {"Airflow [l/s,m²]",    "Efficency [%]",      "Heating battery [kW]",
                            "Radiatorsl [kW]",     "Cooling battery [kW]", "Cooling coil [kW]"};
  const char* bars[] = {"AirFlow_Shape", "Efficency_Shape", "Heat_Shape", "Radiators_Shape", "Cool_Shape", "CoolCoil_Shape"};
  const Long barColours[] = {kShowDataDarkGrey, kShowDataDarkGrey, kShowDataRed, kShowDataRed, kShowDataBlue, kShowDataBlue};
  for (int i = 0; i < 6; ++i) {
    // Columns are 840 twips apart, from 10800 to 15000. A heading is 840 wide over a bar of 495,
    // so it starts 172 to the left, about half the difference, to stand centred. The bar's bottom,
    // 3120 + 975 = 4095, is also that of its outline, 1320 + 2775.
    const double left = 10800 + 840.0 * i;
    StatusHeading(MakeLabel(w, "Label2", i, left - 172, 720, 840, 495, headings[i], Qt::AlignCenter));
    MakeShape(w, bars[i], -1, left, 3120, 495, 975, barColours[i], false);
    MakeShape(w, "Shape4", i, left, 1320, 495, 2775, std::nullopt, true);
  }
  MakeLabel(w, "Label3", 0, 8760, 4440, 1695, 255, "Actual value", Qt::AlignRight | Qt::AlignVCenter);
  MakeLabel(w, "Label3", 1, 8760, 4800, 1695, 255, "Portion of max [%]", Qt::AlignRight | Qt::AlignVCenter);
  const char* values[] = {"AirflowValue", "EfficencyValue", "HeatingValue", "RadiatorValue", "CoolingValue", "CoolingCoilValue"};
  const double valueLefts[] = {10440, 11400, 12240, 13080, 13920, 14760};
  for (int i = 0; i < 6; ++i)
    for (int row = 0; row < 2; ++row)
      MakeLabel(w, values[i], row, valueLefts[i], 4440 + 360.0 * row, i == 0 ? 975 : 855, 255, "", Qt::AlignCenter);
  // Rows 2 and 3 of this name are wider than the others, as they take a whole phrase with the
  // recovered heating or cooling in kW rather than a bare figure.
  MakeLabel(w, "EfficencyValue", 2, 8760, 5160, 3735, 255, "", Qt::AlignRight | Qt::AlignVCenter);
  MakeLabel(w, "EfficencyValue", 3, 8760, 5520, 3735, 255, "", Qt::AlignRight | Qt::AlignVCenter);
}

void ShowData::BuildHeatPump() {
  QWidget* w = this;
  MakeShape(w, "Shape8", -1, 960, 6240, 7215, 2175, 0xFFE0C0, false);
  MakeShape(w, "Shape7", -1, 960, 8400, 7215, 3735, 0xC0E0FF, false);
  QFont big = font();
  big.setPointSizeF(13.5);
  MakeLabel(w, "Label5", -1, 1800, 6480, 2400, 375, "VÄRMEPUMP")->setFont(big);
  MakeLabel(w, "Label4", -1, 6240, 6720, 2700, 480, "Värme Radiatorer");
  MakeLabel(w, "Label6", -1, 6240, 7200, 2700, 480, "Värme ventilation");
  MakeLabel(w, "Label7", -1, 6240, 7680, 2700, 480, "Värme varmvatten");
  MakeLabel(w, "Label8", -1, 360, 7080, 2200, 480, "Värme varmvatten");
  MakeShape(w, "Shape6", -1, 4320, 7200, 855, 1215, 0x808080, false);
  MakeShape(w, "Shape5", -1, 2640, 8400, 255, 3375, std::nullopt, true);
  MakeShape(w, "Line1", -1, 720, 8400, 7800, 15, 0, false);
  MakeShape(w, "Line2", -1, 2760, 7800, 15, 3840, 0, false);
  MakeShape(w, "Line3", -1, 2760, 7800, 1680, 15, 0, false);
  MakeShape(w, "Line10", -1, 12000, 6720, 120, 15, 0, false);
  const double image1[4][2] = {{3360, 7320}, {5640, 6720}, {5640, 7200}, {5640, 7680}};
  for (int i = 0; i < 4; ++i)
    MakePicture(w, "Image1", 6 + i, image1[i][0], image1[i][1], 480, 480, [i](Canvas& c) { DrawStatusSymbol(c, i == 0 ? 0 : 1); });

  const char* frames[] = {"HP_VF", "HP_Rad", "HP_Vent", "HP_VV", "HP_Sum"};
  const double lefts[] = {10800, 12120, 12960, 13800, 15000};
  // Label2 has indexes 0 to 5 in the air columns above, so these headings take 7 to 11. They do
  // not run from left to right: the first column has 10 and the fourth has 7.
  const int headingIndex[] = {10, 8, 9, 7, 11};
  const char* headings[] = {"Värme faktor [-]", "Radiatorsl [kW]", "Ventilation [kW]", "Va.vatten [kW]", "Totalt [kW]"};
  const char* circuits[] = {"Rad", "Vent", "VV", "Sum"};
  for (int i = 0; i < 5; ++i) {
    StatusHeading(MakeLabel(w, "Label2", headingIndex[i], lefts[i] - 172, 6240, 840, 495, headings[i], Qt::AlignCenter));
    if (i == 0) {
      MakeShape(w, "HP_EL_VF", -1, lefts[i], 6720, 495, 2775, 0, false);
    } else {
      const std::string c = circuits[i - 1];
      // Tallest first, so that the shorter stacked bars stay in front.
      const std::string heat = "HP_Heat_" + c, el = "HP_El_" + c, ground = "HP_Ground_" + c;
      MakeShape(w, heat.c_str(), -1, lefts[i], 6720, 495, 2775, kShowDataRed, false);
      MakeShape(w, el.c_str(), -1, lefts[i], 6720, 495, 2775, kShowDataGreen, false);
      MakeShape(w, ground.c_str(), -1, lefts[i], 6720, 495, 2775, kShowDataOrange, false);
    }
    MakeShape(w, frames[i], -1, lefts[i], 6720, 495, 2775, std::nullopt, true);
  }
  for (int i = 0; i <= 5; ++i) {
    // The scale from 0 to 5 is spread over the height of the bars, 555 twips a step, counted from
    // the bottom at 9495. Mark 2 thus stands at 9495 - 1110 = 8385. Its label starts 120 higher,
    // half the label's height, so that the figure is centred on the mark.
    const double top = 6720 + 2775 - 2775.0 * i / 5;
    MakeLabel(w, "HF_Label", i, 10320, top - 120, 240, 240, std::to_string(i).c_str(), Qt::AlignRight | Qt::AlignVCenter);
    MakeShape(w, ("Line" + std::to_string(4 + i)).c_str(), -1, 10680, top, 120, 15, 0, false);
  }
  const char* rowTexts[] = {"Totalt", "%", "Tillskott", "%", "El till VP", "%", "Gratis energi", "%"};
  const Long rowColours[] = {0xC0C0FF, 0xC0FFC0, 0xC0E0FF};
  const char* valueNames[] = {"RadValue", "VentValue", "VV_Value", "Sum_Value"};
  const double valueLefts[] = {11880, 12840, 13680, 14760};
  // Rows alternate between a value and its percentage, and the row number is the index
  // FillHeatPump writes to. The row texts go on from Label3 index 2, since 0 and 1 belong to the
  // air table.
  for (int row = 0; row < 8; ++row) {
    const double top = 9720 + 240.0 * row;
    QLabel* text = MakeLabel(w, "Label3", 2 + row, 8760, top, 1680, 240, rowTexts[row], Qt::AlignRight | Qt::AlignVCenter);
    std::vector<QLabel*> cells{text};
    for (int v = 0; v < 4; ++v) cells.push_back(MakeLabel(w, valueNames[v], row, valueLefts[v], top, 840, 240, "", Qt::AlignCenter));
    if (row >= 2)
      for (QLabel* cell : cells) {
        cell->setAutoFillBackground(true);
        QPalette p = cell->palette();
        // Each value shares its colour with the percentage below it: rows 2 and 3 give 0, rows 4
        // and 5 give 1, rows 6 and 7 give 2. The total in rows 0 and 1 stays uncoloured, which
        // also keeps the index from going negative.
        p.setColor(QPalette::Window, StatusColour(rowColours[(row - 2) / 2]));
        cell->setPalette(p);
      }
  }
  MakeLabel(w, "HPFValue", 0, 10560, 9720, 840, 240, "", Qt::AlignCenter);
  MakeLabel(w, "Label12", -1, 11340, 9480, 720, 240, "Label12", Qt::AlignCenter);
  const char* legend[] = {"Tillskott", "El till VP", "Gratis energi"};
  const Long legendColours[] = {kShowDataRed, kShowDataGreen, kShowDataOrange};
  for (int i = 0; i < 3; ++i) {
    MakeShape(w, "Shape9", i, 3360, 10440 + 600.0 * i, 375, 255, legendColours[i], true);
    MakeLabel(w, "Label11", i, 3840, 10440 + 600.0 * i, 1800, 255, legend[i]);
  }
  const char* maxTexts[] = {"Maxvärde totalt", "Maxvärde dag", "Maxvärde natt"};
  for (int i = 0; i < 3; ++i) {
    MakeLabel(w, "Label13", i, 16080, 9480 + 600.0 * i, 1400, 240, maxTexts[i]);
    MakeLabel(w, "Max_Value", i, 16080, 9720 + 600.0 * i, 1400, 240, "Max_Value");
  }
}

void ShowData::Connect() {
  // Turns a member function into a slot that runs inside RunReported. The slot keeps its own
  // copies of this and f, so it stays valid after Connect returns.
  auto handler = [this](void (ShowData::*f)()) { return [this, f] { RunReported([&] { (this->*f)(); }); }; };
  connect(temp_, &QLineEdit::textChanged, this, handler(&ShowData::Temp_Change));
  auto scrolled = [this] {
    // setRange may move the bar's value to fit the new limits and so emit valueChanged. Without
    // this test that would overwrite the temperature the user typed and enter Temp_Change a second
    // time from within itself.
    if (settingRange_) return;
    // The bar acts through the text field: the new text emits textChanged, which runs Temp_Change.
    // Nothing leads from the text back to the bar, so there is no loop, and a typed temperature
    // leaves the bar where it was.
    RunReported([&] { temp_->setText(QString::number(ScrollValue())); });
  };
  connect(scroll_, &QScrollBar::valueChanged, this, scrolled);
  connect(findChild<QPushButton*>("ShowALL"), &QPushButton::clicked, this, handler(&ShowData::ShowAll_Click));
  connect(findChild<QPushButton*>("ShowVent"), &QPushButton::clicked, this, handler(&ShowData::ShowVent_Click));
  connect(findChild<QPushButton*>("ShowHP"), &QPushButton::clicked, this, handler(&ShowData::ShowHP_Click));
  connect(findChild<QPushButton*>("Demo"), &QPushButton::clicked, this, handler(&ShowData::Demo_Click));
  connect(findChild<QPushButton*>("Print"), &QPushButton::clicked, this, handler(&ShowData::Print_Click));
  // The clicked signal comes from the user's click and not from setChecked, so setting an option
  // in code does not start a recalculation.
  for (QRadioButton* option : findChildren<QRadioButton*>())
    connect(option, &QRadioButton::clicked, this, handler(&ShowData::Temp_Change));
  connect(&demoTimer_, &QTimer::timeout, this, handler(&ShowData::Demotimer_Timer));
  connect(&turnOffSeePart_, &QTimer::timeout, this, [this] {
    // The timer repeats by itself; stopping it here makes it run once per start.
    turnOffSeePart_.stop();
    form_->SetVisible("SeePart_Frame", false);
  });
}

void ShowData::Form_Load() {
  form_->SetLeft("NoAirTreatment", 960);
  form_->SetTop("NoAirTreatment", 960);
  // StatusPlace recorded 1320 as the design top. It has to be replaced before RecordParts reads
  // it, or the first change of view would put the panel back at 1320.
  findChild<QWidget*>(QStringLiteral("NoAirTreatment"))->setProperty("DesignTop", 960.0);
  RecordParts();
  demoDirection_ = 1;
  std::string name;
  StdLang().SetForm(*form_, "", name);
  // Runs after SetForm, because the texts that come from the language file are the ones whose
  // units need their capitals back.
  for (QLabel* label : findChildren<QLabel*>())
    label->setText(QString::fromStdString(WithUnitsWritten(label->text().toStdString())));
  const Integer system = Bv().Bv_Systemval[1];
  const bool noAir = system == 4 || system == 5;
  form_->SetVisible("NoAirTreatment", noAir);
  if (noAir)
    for (int n = 0; n < 10; ++n) form_->SetVisible(ControlId("Whether", n), false);
  // Printing needs both links. If either is absent the button is disabled and its tooltip gives
  // the reason, so Print_Click cannot be reached from it.
  const ResultOutputLinks& links = resultOutputLinks();
  if (!links.PreparePrinter || !links.PrintBlankett) {
    form_->SetEnabled("Print", false);
    form_->SetToolTipText("Print", popt().Language().Strings(kOutputNotAvailableText));
  }
  turnOffSeePart_.start();
  temp_->setText(QStringLiteral("0"));
  // setText emits textChanged only when the text differs. The direct call fills the window even if
  // the field already holds "0".
  Temp_Change();
}

void ShowData::Form_Unload() {
  // The timers are members and would go on firing into the handlers for as long as the object
  // lives after its unloading.
  demoTimer_.stop();
  turnOffSeePart_.stop();
  unloaded_ = true;
}

void ShowData::RecordParts() {
  airParts_.clear();
  heatPumpParts_.clear();
  // The search goes down into the frames as well, so controls inside a panel are recorded with
  // tops measured from that panel. Unnamed widgets and Qt's own "qt_" children are left out.
  for (QWidget* child : findChildren<QWidget*>()) {
    const QString name = child->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || StatusFixedControl(name)) continue;
    const QVariant design = child->property("DesignTop");
    const double top = design.isValid() ? design.toDouble() : LayoutTwips(child->y());
    // A top of 6240 already belongs to the heat pump, one of 6239 still to the air half. Controls
    // without a recorded design top are judged by their present position turned into twips.
    std::vector<Part>& list = top > kShowDataHalfLine ? heatPumpParts_ : airParts_;
    if (list.size() < 513) list.push_back({child, top});
  }
}

// Positions are worked out from the recorded tops and not from where the controls stand now, so
// repeated clicks do not add up and rounding to pixels does not build up. Only the vertical
// position changes.
void ShowData::PlaceParts(double ventShift, double heatPumpShift, double heightTwips) {
  for (const Part& p : airParts_)
    if (p.widget) p.widget->move(p.widget->x(), LayoutPixels(p.topTwips + ventShift));
  for (const Part& p : heatPumpParts_)
    if (p.widget) p.widget->move(p.widget->x(), LayoutPixels(p.topTwips + heatPumpShift));
  setFixedHeight(LayoutPixels(heightTwips));
}

// The three views share one pattern: place the parts, then call Temp_Change. The second step is
// needed because PlaceParts returns the bars to their design tops, which do not fit their current
// heights.
void ShowData::ShowAll_Click() {
  PlaceParts(0, 0, kShowDataAllHeight);
  Temp_Change();
}
void ShowData::ShowVent_Click() {
  PlaceParts(0, 0, kShowDataHalfHeight);
  Temp_Change();
}
void ShowData::ShowHP_Click() {
  // A shift of 10000 pushes the air half below the window's bottom edge at 6570, while -6200 lifts
  // the heat-pump half into view: its first shape goes from 6240 to 40.
  PlaceParts(10000, -6200, kShowDataHalfHeight);
  Temp_Change();
}

int ShowData::ScrollValue() const { return scroll_->value(); }
void ShowData::SetScrollValue(int value) { scroll_->setValue(value); }

bool ShowData::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) RunReported([&] { Form_Activate(); });
  return FormWindow::event(e);
}

// Runs on every activation of the window, so coming back to it takes the maxima afresh and returns
// to the ventilation view. The zeros in sel_ last only until ShowVent_Click, whose Temp_Change
// sets each to 1 or 2. The maxima must come first, since that same call draws the heat-pump bars
// with them.
void ShowData::Form_Activate() {
  maxima_ = ComputeHeatPumpMaxima();
  sel_.week = 0;
  sel_.dayPart = 0;
  for (int i = 0; i < 3; ++i) SetCaption("Max_Value", i, Format(maxima_.HeatSum(i), "0.00"));
  ShowVent_Click();
}

void ShowData::RaiseWindowed() {
  // Windowed controls stand above the drawn pictures and shapes, as they did over the design's
  // lightweight graphics.
  for (const char* fixed : {"ShowALL", "ShowVent", "ShowHP", "Temp", "MaxTemp", "MinTemp", "VScrollTemp", "Demo"})
    findChild<QWidget*>(QString::fromLatin1(fixed))->raise();
}

std::string ShowData::Key(const std::string& key) const {
  return WithUnitsWritten(StdLang().S_FirstLarge(key, kShowDataName));
}

void ShowData::SetCaption(const char* name, int index, const std::string& text) {
  form_->SetCaption(ControlId(name, index), text);
}

void ShowData::Temp_Change() {
  const BlInput& bl = Bl();
  const bool split = bl.HVACDAY == 1 || bl.Bl_TwoZone == 1 || bl.Bl_HotWaterWeekSplit == 1;
  auto* workday = findChild<QRadioButton*>("Week");
  // When the input does not tell workdays from weekends, the choice is hidden below. An earlier
  // weekend choice has to be taken back here, because the user could no longer change it.
  if (!split) SetSilently(workday, [](QRadioButton* b) { b->setChecked(true); });
  form_->SetVisible("Week_Info", split);
  form_->SetVisible(ControlId("DayType_Frame", 0), split);
  sel_.week = workday->isChecked() ? 1 : 2;
  form_->SetCaption("Week_Info", Key(sel_.week == 1 ? "workday" : "weekend"));
  sel_.dayPart = form_->Value(ControlId("DayType", 0)) != 0 ? 1 : 2;
  form_->SetCaption("DayType_Info", Key(sel_.dayPart == 1 ? "daytime" : "nighttime"));
  const Integer system = Bv().Bv_Systemval[sel_.week];
  form_->SetVisible("NoAirTreatment", system == 5 || system == 4);

  const RunTables& run = runTables();
  const Integer p = sel_.dayPart;
  const Single tMax = run.Kv_DayPartTemp.at(p, run.Kv_HighestClass[p]);
  const Single tMin = run.Kv_DayPartTemp.at(p, run.Kv_LowestClass[p]);
  form_->SetCaption("MaxTemp", Format(tMax, "0.0") + " °C");
  form_->SetCaption("MinTemp", Format(tMin, "0.0") + " °C");
  // The names follow the ends of the scale, not their size: scrollMin_ is the warm end and
  // scrollMax_ the cold one. With 25.4 and -18.2 degrees they become 25 and -18. QScrollBar needs
  // the smaller number first, so the range is set as -18 to 25.
  scrollMin_ = CInt(tMax);
  scrollMax_ = CInt(tMin);
  {
    settingRange_ = true;
    scroll_->setRange(std::min(scrollMin_, scrollMax_), std::max(scrollMin_, scrollMax_));
    settingRange_ = false;
  }
  Integer k = run.Kv_HighestClass[p];
  Single t = static_cast<Single>(CDbl(NumValue(temp_->text().toStdString())));
  // A typed 40 in a range from -18.2 to 25.4 is calculated as 25.4. The field keeps the 40, so
  // sel_.temp and the text on screen can differ.
  t = std::clamp(t, std::min(tMin, tMax), std::max(tMin, tMax));
  sel_.temp = t;
  // One temperature for the whole range shows the warm picture rather than dividing by zero.
  weather_ = tMin != tMax ? std::clamp<int>(CInt((t - tMax) / (tMin - tMax) * 9), 0, 9) : 0;
  // The order counts. The weather picture covers the left ends of the ducts, so the arrows and the
  // end piece there have to be raised after it, and the input controls last of all.
  form_->BringToFront(ControlId("Whether", weather_));
  form_->BringToFront(ControlId("Whether", weather_ + 10));
  form_->BringToFront(ControlId("Image1", 1));
  form_->BringToFront(ControlId("Image1", 2));
  form_->BringToFront(ControlId("EndP", 0));
  form_->BringToFront(ControlId("EndP", 1));
  RaiseWindowed();
  k = StatusClassBelow(p, t, k);
  sel_.klass = k;
  if (k < -99 || k > 99) {
    NoDataState();
    return;
  }
  // The class and the temperature must be stored in sel_ before this call, and both fill methods
  // read sel_.weight after it.
  StatusWeigh(sel_);
  FillAirHandling();
  FillHeatPump();
}

void ShowData::NoDataState() {
  // Emptying air_ also keeps the duct panel shut, since SeePart_MouseMove shows figures only while
  // it holds a value.
  air_.reset();
  const std::string none = Key("no data");
  const std::pair<const char*, int> labels[] = {
      {"AirflowValue", 0},   {"AirflowValue", 1},   {"EfficencyValue", 0},   {"EfficencyValue", 1},
      {"EfficencyValue", 2}, {"EfficencyValue", 3}, {"HeatingValue", 0},     {"HeatingValue", 1},
      {"RadiatorValue", 0},  {"RadiatorValue", 1},  {"CoolingValue", 0},     {"CoolingValue", 1},
      {"CoolingCoilValue", 0}, {"CoolingCoilValue", 1}};
  for (const auto& [name, index] : labels) SetCaption(name, index, none);
  for (int i = 0; i < 9; ++i) SetCaption("Temp_", i, none);
  const ControlId frame("Shape4", 0);
  for (const char* bar : {"AirFlow_Shape", "Efficency_Shape", "Heat_Shape", "Radiators_Shape", "Cool_Shape", "CoolCoil_Shape"}) {
    form_->SetHeight(bar, 0);
    form_->SetTop(bar, form_->Top(frame) - form_->Height(frame));
  }
}

void ShowData::Bar(const char* name, const char* frame, Single share) {
  // A share outside 0..1 (a negative blended value) would give a negative or overlong bar.
  const double r = std::clamp<double>(share, 0.0, 1.0);
  // The first outline serves for all six bars, as they share one top and height. Its position is
  // read anew each time, so the bars follow it when the view shifts. With top 1320, height 2775
  // and a share of 0.25 the bar is 693.75 high and starts at 3401.25, ending at 4095.
  const ControlId f(frame, 0);
  const double t0 = form_->Top(f);
  const double h0 = form_->Height(f);
  form_->SetTop(name, (1 - r) * h0 + t0);
  form_->SetHeight(name, h0 * r);
}

void ShowData::FillAirHandling() {
  const AirHandlingStatus s = AirHandlingStatusAt(sel_.week, sel_.dayPart, sel_.klass, sel_.weight);
  air_ = s;
  showAirFlow_ = s.airFlow;
  for (int i = 0; i < 9; ++i) SetCaption("Temp_", i, Format(s.temps[i], "0.0") + " °C");
  SetCaption("AirflowValue", 0, Format(s.airFlow, "0.0") + " l/s,m²");
  SetCaption("AirflowValue", 1, Format(s.airFlowShare, "0.0 %"));
  SetCaption("EfficencyValue", 0, Format(s.efficiency, "0.0 %"));
  SetCaption("EfficencyValue", 1, Format(s.efficiencyShare, "0.0 %"));
  SetCaption("EfficencyValue", 2, Key("recovered heating") + " " + Format(s.recoveredHeat, "0.0") + " kW");
  SetCaption("EfficencyValue", 3, Key("recovered cooling") + " " + Format(s.recoveredCool, "0.0") + " kW");
  SetCaption("HeatingValue", 0, Format(s.heating, "0.0") + " kW");
  SetCaption("HeatingValue", 1, Format(s.heatingShare, "0.0 %"));
  SetCaption("RadiatorValue", 0, Format(s.radiators, "0.0") + " kW");
  SetCaption("RadiatorValue", 1, Format(s.radiatorsShare, "0.0 %"));
  SetCaption("CoolingValue", 0, Format(s.cooling, "0.0") + " kW");
  SetCaption("CoolingValue", 1, Format(s.coolingShare, "0.0 %"));
  SetCaption("CoolingCoilValue", 0, Format(s.coolingCoil, "0.0") + " kW");
  SetCaption("CoolingCoilValue", 1, Format(s.coolingCoilShare, "0.0 %"));
  Bar("AirFlow_Shape", "Shape4", s.airFlowShare);
  Bar("Efficency_Shape", "Shape4", s.efficiencyShare);
  Bar("Heat_Shape", "Shape4", s.heatingShare);
  Bar("Radiators_Shape", "Shape4", s.radiatorsShare);
  Bar("Cool_Shape", "Shape4", s.coolingShare);
  Bar("CoolCoil_Shape", "Shape4", s.coolingCoilShare);
}

void ShowData::FillHeatPump() {
  // Daytime and nighttime each have a maximum of their own, so equal bar heights in the two do not
  // mean equal power.
  const Single scale = maxima_.HeatSum(sel_.dayPart);
  const HeatPumpStatus s = HeatPumpStatusAt(sel_.week, sel_.dayPart, sel_.klass, sel_.weight, scale);
  SetCaption("Label12", -1, Format(scale, "0.0"));
  SetCaption("HPFValue", 0, Format(s.heatFactor, "0.00"));
  // Every bar of a column stands on the frame's bottom, so they overlap instead of resting on one
  // another, and a colour shows only where it rises above the bars in front. A fraction of 0.4 in
  // a frame at 6720 gives a height of 1110 and a top of 8385.
  auto stack = [this](const char* frameName, const char* bar, double fraction) {
    const double t = form_->Top(frameName);
    const double h = form_->Height(frameName);
    form_->SetHeight(bar, h * fraction);
    form_->SetTop(bar, t + h - h * fraction);
  };
  stack("HP_VF", "HP_EL_VF", s.heatFactorBar);
  const char* values[] = {"RadValue", "VentValue", "VV_Value", "Sum_Value"};
  const char* circuits[] = {"Rad", "Vent", "VV", "Sum"};
  // The pattern "0" has no percent sign, so the share is multiplied here: 0.254 becomes "25 %".
  auto percent = [](Single share) { return Format(static_cast<Single>(100 * share), "0") + " %"; };
  for (int i = 0; i < 4; ++i) {
    const HeatPumpCircuitStatus& c = s.circuits[i];
    SetCaption(values[i], 0, Format(c.total, "0.00"));
    SetCaption(values[i], 1, percent(c.totalShare));
    SetCaption(values[i], 2, Format(c.supplementary, "0.0"));
    SetCaption(values[i], 3, percent(c.supplementaryShare));
    SetCaption(values[i], 4, Format(c.electricity, "0.0"));
    SetCaption(values[i], 5, percent(c.electricityShare));
    SetCaption(values[i], 6, Format(c.free, "0.0"));
    SetCaption(values[i], 7, percent(c.freeShare));
    const std::string frame = std::string("HP_") + circuits[i];
    stack(frame.c_str(), ("HP_Ground_" + std::string(circuits[i])).c_str(), c.freeBar);
    stack(frame.c_str(), ("HP_El_" + std::string(circuits[i])).c_str(), c.electricityBar);
    stack(frame.c_str(), ("HP_Heat_" + std::string(circuits[i])).c_str(), c.supplementaryBar);
  }
  // The three lists run in step with s.circuitTemps: label, name and temperature at one position
  // belong to the same circuit. The carrier text begins with a line break, which puts the
  // temperature on the label's second line.
  const char* labels[] = {"Label4", "Label6", "Label7"};
  const char* names[] = {ByLanguage("Radiatorkrets", "Radiator circuit"), ByLanguage("Ventilationskrets", "Ventilation circuit"),
                         ByLanguage("Varmvattenkrets", "Hot-water circuit")};
  const std::string carrier = ByLanguage("\r\nVärmebärartemperatur = ", "\r\nHeat-carrier temperature = ");
  for (int i = 0; i < 3; ++i)
    SetCaption(labels[i], -1, std::string(names[i]) + carrier + Format(s.circuitTemps[i], "0.0") + "°C");
  SetCaption("Label8", -1,
             std::string(ByLanguage("Köldbärarkrets\r\nBrinetemperatur = ", "Brine circuit\r\nBrine temperature = ")) +
                 Format(s.brineTemp, "0.0") + "°C");
}

void ShowData::Demo_Click() {
  // The timer itself is the only record of whether the demo runs. The caption names what the next
  // click will do.
  if (demoTimer_.isActive()) {
    demoTimer_.stop();
    form_->SetCaption("Demo", "Slå på demo");
  } else {
    demoTimer_.start();
    form_->SetCaption("Demo", "Slå av demo");
  }
}

void ShowData::Demotimer_Timer() {
  // Min is the warm end, Max the cold one. With both on the same degree neither rule moves the
  // value: two passes end the step with the value kept.
  const int v = ScrollValue();
  // The second pass lets the direction turn without losing a tick. Between 25 and -18, a falling
  // value at -18 sets the direction to 1 in the first pass and goes to -17 in the second.
  for (int pass = 0; pass < 2; ++pass) {
    if (demoDirection_ == 1) {
      if (v < scrollMin_) {
        SetScrollValue(v + 1);
        break;
      }
      demoDirection_ = -1;
    }
    if (v > scrollMax_) {
      SetScrollValue(v - 1);
      break;
    }
    demoDirection_ = 1;
  }
  // When the bar moved, its own signal has already written this text and the call changes nothing.
  // When it did not move, this replaces a typed temperature with the bar's value.
  temp_->setText(QString::number(ScrollValue()));
  PumpEvents();
}

void ShowData::SeePart_MouseMove(int index) {
  // All lines are emptied first, because only the losses that apply are written below and a line
  // from an earlier duct would otherwise remain.
  for (const char* line : {"Lossis_UA_1", "Lossis_UA_2", "Lossis_UA_3", "Heating_1", "Heating_2", "Heating_3"})
    form_->SetCaption(ControlId(line, 0), "");
  const char* titles[] = {"Supply duct before aggregate", "Supply duct after aggregate", "Exhaust duct before aggregate",
                          "Exhaust duct after aggregate"};
  form_->SetCaption("SeePart_Label1", Key(titles[std::clamp(index, 0, 3)]));
  // Of the ducts only the supply duct after the unit has figures the run keeps: its exchange with
  // what it faces, for the user day shown. No calculation keeps the fans', the unit's or the
  // friction's warming of the air, so a panel would show 0.0 degC for them, or its title alone:
  // it stays hidden.
  bool shown = false;
  if (index == 1 && air_) {
    const SupplyDuctLosses losses = SupplyDuctLossesAt(sel_.week, *air_);
    for (int kind = 0; kind < 3; ++kind) {
      if (!losses.on[kind]) continue;
      form_->SetCaption(ControlId(kSupplyDuctLossLines[kind], 0),
                        Key(kSupplyDuctLossKeys[kind]) + " = " + Format(losses.cooling[kind], "0.0") + " °C");
      shown = true;
    }
  }
  form_->SetVisible("SeePart_Frame", shown);
  if (!shown) return;
  // Starts the two seconds afresh with each movement, so the panel stays open while the pointer
  // moves over the duct and closes after it rests or leaves.
  turnOffSeePart_.stop();
  turnOffSeePart_.start();
}

bool ShowData::eventFilter(QObject* watched, QEvent* e) {
  // The pointer areas share one name, and the index that Name stored tells them apart. The event
  // is still handed to the base class afterwards.
  if (e->type() == QEvent::MouseMove && watched->objectName() == QLatin1String("SeePart")) {
    const int index = watched->property("Index").toInt();
    RunReported([&] { SeePart_MouseMove(index); });
  }
  return FormWindow::eventFilter(watched, e);
}

void ShowData::Print_Click() {
  const bool weekVisible = form_->Visible(ControlId("Week", 0)) && form_->Visible(ControlId("DayType_Frame", 0));
  // The two flags point opposite ways: the first is true for the weekend, option 1 of its pair,
  // and the second for daytime, option 0. The text goes along as typed, while sel_ carries the
  // temperature limited to the run's range.
  PrintClimateStatus(weekVisible, form_->Value(ControlId("Week", 1)) != 0, form_->Value(ControlId("DayType", 0)) != 0,
                     temp_->text().toStdString(), sel_);
}

void ShowData::mousePressEvent(QMouseEvent* e) {
  // The link may be empty, so it is tested before the call. The press goes on to the base class in
  // either case.
  if (e->button() == Qt::RightButton && FormhandlerLink()) FormhandlerLink()(this);
  FormWindow::mousePressEvent(e);
}

void RegisterShowDataMenuCommands() {
  // Both menu items open the same window.
  for (const char* item : {"mnuShowSystem", "MNU_Status"}) RegisterMenuCommand(item, [] { ShowData::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_show_data.cpp"
