/*
 * Shows how heat production is shared among the production units, as a table of twelve months and
 * a sum and as a chart of the same values. One class serves two windows, chosen by role: each has
 * its own build function and chart, while selectors, table and export view are common. A change in
 * a list runs List_Click, and a change of split first lays the table out anew; both lead to
 * GetValue, which has distribution_ work out the figures, writes them to the labels and draws. The
 * exports read the labels back, so they follow what the table shows.
 */
#include "gui/results/heatproduction/heatdiffracton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <functional>
#include <utility>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "common/hatched_box.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "results/heatproduction/distribution_export.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"
#include "storage/change_stamp.h"
#include "storage/project_sheet_head.h"

namespace qn7::gui {

namespace heatdiffracton {

// The role's name is given to the window in the constructor and looked up in ShowModeless; the two
// must agree, or a second window would open beside the first.
constexpr char kMainName[] = "Heatdiffracton";
// The figure behind a table label's rounded text, for the exports.
constexpr char kFigureProperty[] = "qn7Figure";
// Index 0 is the sum row, placed below the months 1 to 12. The month rows are 240 twips apart,
// except for 360 between June and July (3600 to 3960), which parts the half-years.
constexpr int kRowTop[13] = {5520, 2400, 2640, 2880, 3120, 3360, 3600, 3960, 4200, 4440, 4680, 4920, 5160};
// The wide form holds all nine figure columns: the unit column then starts at 13320 and ends at
// 14175. With three columns or fewer it ends at 8415 at most, inside the narrow width.
constexpr int kWideWidth = 14565;
constexpr int kNarrowWidth = 10185;
constexpr int kClientHeight = 6510;
// The bars' own colours (the chart's 0x0000FF, 0x00FFFF, 0x0040C0 and 0x404080 as blue-green-red).
constexpr QRgb kShapeColour[4] = {qRgb(0xFF, 0, 0), qRgb(0xFF, 0xFF, 0), qRgb(0xC0, 0x40, 0), qRgb(0x80, 0x40, 0x40)};

constexpr char kTestName[] = "Heatdiffracton_17";
// The same spacing as kRowTop, with each row 1200 twips higher up.
constexpr int kTestRowTop[13] = {4320, 1200, 1440, 1680, 1920, 2160, 2400, 2760, 3000, 3240, 3480, 3720, 3960};
constexpr int kTestClientWidth = 13035;
constexpr int kTestClientHeight = 6045;
// The tab strip's height: the tab pages start below it, the tab control's twips above it.
constexpr int kTabStripTwips = 360;
constexpr int kShapeTop[4] = {600, 960, 1320, 1680};
// The split legend's squares: three columns side by side, the fourth apart, each row at its
// text's height (designed 960 twips lower, the fourth column's lower rows fell off the tab).
constexpr int kSquareLeft[4] = {8880, 9120, 9360, 9720};
constexpr int kSquareTop[4] = {3360, 3720, 4080, 4440};

struct TwipsBox {
  int left, top, width, height;
};
// The initialisers below follow this member order, each box as left, top, width, height.
// BuildSelectors makes the same controls for both roles, so the two layouts differ only in these
// boxes.
struct SelectorLayout {
  TwipsBox unitLabel, unit, week, day, consumerLabel, consumer, energyLabel, energy;
};
// The consumer and energy labels were designed 375 high and ran into the lists below them.
constexpr SelectorLayout kMainSelectors{{360, 240, 1335, 255},  {360, 480, 3735, 315},  {360, 960, 3735, 255},
                                        {360, 1320, 3735, 255}, {4440, 240, 1815, 240}, {4440, 480, 2295, 315},
                                        {4440, 840, 1815, 240}, {4440, 1080, 2295, 315}};
constexpr SelectorLayout kTestSelectors{{360, 240, 2505, 255},  {360, 480, 2500, 315},  {8400, 120, 3735, 255},
                                        {8400, 480, 3735, 255}, {3000, 240, 2505, 240}, {3000, 480, 2500, 315},
                                        {5640, 240, 2505, 240}, {5640, 480, 2500, 315}};

std::string Text(int n) { return popt().Language().Strings(static_cast<Integer>(n)); }

// A picture box that answers a click.
class DistributionColourBox : public PictureBox {
 public:
  // The colour of the box is its palette's window colour, which Qt fills in for a child widget
  // only with auto-fill on.
  DistributionColourBox(QWidget* parent, std::function<void()> onClick) : PictureBox(parent), onClick_(std::move(onClick)) {
    setAutoFillBackground(true);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    PictureBox::mouseReleaseEvent(e);
    // onClick_ may be empty: the squares of the split legend pass nullptr and only show a colour.
    if (e->button() == Qt::LeftButton && onClick_) onClick_();
  }

 private:
  std::function<void()> onClick_;
};

// A box's background colour as 0x00BBGGRR, and back.
Long BoxColour(const QWidget* box) {
  // The palette is where a box keeps its colour, so this reads back what SetBoxColour wrote. Red
  // goes in the low byte: red 0xC0, green 0x40 and blue 0 give 0x0040C0.
  const QColor c = box->palette().color(QPalette::Window);
  return static_cast<Long>(c.red() | (c.green() << 8) | (c.blue() << 16));
}
void SetBoxColour(QWidget* box, Long bgr) {
  // Works on a copy of the palette, so its other colours are kept; bits above the low 24 of bgr
  // are ignored.
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                                            static_cast<int>((bgr >> 16) & 0xFF)));
  box->setPalette(palette);
}

// A stored list index the list has room for, else the first entry.
int ChoiceWithin(Integer stored, int count) { return stored >= 0 && stored < count ? stored : 0; }
QString QText(int n) { return QString::fromStdString(Text(n)); }
QString Utf8(const char* s) { return QString::fromUtf8(s); }

}  // namespace heatdiffracton

// The design captions without a language text, and the months, in English.
constexpr CaptionPair kHeatdiffractonEnglish[] = {
    {"Radiatorvärme", "Radiator heat"},
    {"Värmning av ventilation", "Heating of ventilation air"},
    {"Varmvattenvärme", "Hot-water heat"},
    {"Exportera till EXCEL", "Export to Excel"},
    {"Exportera till fil", "Export to file"},
    {"Januari", "January"},
    {"Februari", "February"},
    {"Mars", "March"},
    {"Maj", "May"},
    {"Juni", "June"},
    {"Juli", "July"},
    {"Augusti", "August"},
    {"Oktober", "October"},
    {"Vardag", "Workday"},
    {"Helgdag", "Holiday"},
    {"Dag", "Day"},
    {"Natt", "Night"},
    {"Vardag - Dag", "Workday - Day"},
    {"Vardag - Natt", "Workday - Night"},
    {"Helg - Dag", "Holiday - Day"},
    {"Helg - Natt", "Holiday - Night"},
};

Heatdiffracton::Heatdiffracton(DistributionRole role, QWidget* parent)
    : QDialog(parent), role_(role), distribution_(std::make_unique<HeatDistribution>(role)) {
  using namespace heatdiffracton;
  NameControl(this, role == DistributionRole::MainMenu ? kMainName : kTestName);
  setWindowTitle(QString::fromStdString(CaptionByLanguage("Värmeproduktionens fördelning", "Heat production distribution")));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // Just one of the two builds runs, so the controls that only the other one makes are never
  // created; code that uses them must ask for the role or test the pointer.
  if (role == DistributionRole::TestWindow)
    BuildTestControls();
  else
    BuildMainControls();
  RegisterWindow(this);

  // The captions first: the load then sets those the layout changes.
  TranslateForm(this);
  Form_Load();
  // Comes after Form_Load, because the pairs also cover the month names that the load writes into
  // the table.
  ShowCaptionsInEnglish(this, kHeatdiffractonEnglish);

  // The handlers are attached once the window holds its first values, so from here on each signal
  // stands for a later change.
  for (QComboBox* list : {SelectUnit, SelectConsumer, EnergyType})
    connect(list, &QComboBox::currentIndexChanged, this, [this] { List_Click(); });
  for (QCheckBox* box : {WeekDaySplit, DayAndNightSplit}) connect(box, &QCheckBox::toggled, this, [this] { Split_Click(); });
  // The test window has no button for the text file.
  if (File_Command != nullptr) connect(File_Command, &QPushButton::clicked, this, [this] { File_Command_Click(); });
  connect(EXCEL_Command, &QPushButton::clicked, this, [this] { EXCEL_Command_Click(); });
  // A new size needs only a new drawing: DrawPicture works from the values distribution_ already
  // holds.
  connect(Curve, &CanvasWidget::resized, this, [this] { DrawPicture(); });
}

void Heatdiffracton::BuildSelectors(const heatdiffracton::SelectorLayout& at) {
  using namespace heatdiffracton;
  const auto place = [](QWidget* control, const TwipsBox& b) { PlaceTwips(control, b.left, b.top, b.width, b.height); };
  SelectUnit_Label = MakeLabel(this, "SelectUnit_Label", "Select unit", 2700);
  place(SelectUnit_Label, at.unitLabel);
  SelectUnit = NamedControl(new QComboBox(this), "SelectUnit");
  place(SelectUnit, at.unit);
  WeekDaySplit = NamedControl(new QCheckBox(Utf8("Separate values for workdays and weekends"), this), "WeekDaySplit", -1, 2702);
  place(WeekDaySplit, at.week);
  DayAndNightSplit = NamedControl(new QCheckBox(Utf8("Separate values for days and night"), this), "DayAndNightSplit", -1, 2701);
  place(DayAndNightSplit, at.day);
  SelectConsumerLabel = MakeLabel(this, "SelectConsumerLabel", "Type of consumer", 2699);
  place(SelectConsumerLabel, at.consumerLabel);
  SelectConsumer = NamedControl(new QComboBox(this), "SelectConsumer");
  place(SelectConsumer, at.consumer);
  Label3 = MakeLabel(this, "Label3", "Type of Energy", 5615);
  place(Label3, at.energyLabel);
  EnergyType = NamedControl(new QComboBox(this), "EnergyType");
  place(EnergyType, at.energy);
}

// Needs ColumnLeft, rowTop_ and headTop_ in place, and tabOffset_ too in the test window, since
// every control gets its position here. Column 0 holds the month, 1 to 9 the figures in three
// groups of three, and 10 the unit.
void Heatdiffracton::BuildTable(QWidget* parent) {
  using namespace heatdiffracton;
  // The test window centres its figures and units; the main menu's puts the figures right.
  const bool test = role_ == DistributionRole::TestWindow;
  const char* groupCaptions[3] = {"Workdays", "Weekends", "Sum"};
  const int groupTexts[3] = {7578, 7579, 4349};
  for (int g = 0; g < 3; ++g) {
    QLabel* l = NamedControl(new QLabel(Utf8(groupCaptions[g]), parent), "TableHead_1", g, groupTexts[g]);
    l->setAlignment(Qt::AlignCenter);
    // A group head spans its three columns: 2 * 960 + 855 = 2775 twips. Group g starts at column 1
    // + 3 * g, so the weekend head stands over column 4.
    PlaceInTab(l, ColumnLeft[static_cast<std::size_t>(1 + 3 * g)], headTop_ - 360, 2775, 255);
    TableHead_1[static_cast<std::size_t>(g)] = l;
  }
  // Makes the same column head once for each group; column is the place within the group, 0 for
  // day, 1 for night and 2 for the sum.
  const auto head = [&](std::array<QLabel*, 3>& array, const char* name, const char* caption, int text, int column) {
    for (int g = 0; g < 3; ++g) {
      QLabel* l = NamedControl(new QLabel(Utf8(caption), parent), name, g, text);
      l->setAlignment(Qt::AlignCenter);
      PlaceInTab(l, ColumnLeft[static_cast<std::size_t>(1 + 3 * g + column)], headTop_, 855, 255);
      array[static_cast<std::size_t>(g)] = l;
    }
  };
  head(TableHead_21, "TableHead_21", "Day", 1022, 0);
  head(TableHead_22, "TableHead_22", "Night", 1023, 1);
  head(TableHead_23, "TableHead_23", "Sum", 2638, 2);
  TableHead_Sort = MakeLabel(parent, "TableHead_Sort", "");
  PlaceInTab(TableHead_Sort, ColumnLeft[10], headTop_, 855, 255);
  for (int r = 0; r <= 12; ++r) {
    const auto idx = static_cast<std::size_t>(r);
    TableMonth[idx] = NamedControl(new QLabel(parent), "TableMonth", r);
    PlaceInTab(TableMonth[idx], ColumnLeft[0], rowTop_[idx], 855, 255);
    for (int g = 1; g <= 3; ++g)
      for (int c = 1; c <= 3; ++c) {
        // The control names count groups and columns from 1 and the array from 0: TableValue_2_3
        // is TableValue[1][2].
        const std::string name = "TableValue_" + std::to_string(g) + "_" + std::to_string(c);
        // The dash stands for no figure yet; CellValue turns it into an empty text, so it does not
        // reach an export.
        QLabel* l = NamedControl(new QLabel(QStringLiteral("-"), parent), name.c_str(), r);
        l->setAlignment(test ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        // Relies on the 960 twips between neighbours in ColumnLeft. In the main window group 2,
        // column 3 comes to 4680 + 960 * 5 = 9480, which is ColumnLeft[6].
        PlaceInTab(l, ColumnLeft[1] + 960 * (3 * (g - 1) + c - 1), rowTop_[idx], 855, 255);
        TableValue[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(c - 1)][idx] = l;
      }
    TableSort[idx] = NamedControl(new QLabel(QStringLiteral("kWh"), parent), "TableSort", r);
    if (test) TableSort[idx]->setAlignment(Qt::AlignCenter);
    PlaceInTab(TableSort[idx], ColumnLeft[10], rowTop_[idx], 855, 255);
  }
}

void Heatdiffracton::BuildMainControls() {
  using namespace heatdiffracton;
  std::copy(std::begin(kRowTop), std::end(kRowTop), rowTop_.begin());
  headTop_ = 2040;
  BuildSelectors(kMainSelectors);
  for (int i = 0; i < 4; ++i) {
    auto* shape = NamedControl(new QLabel(this), "UnitShape", i);
    shape->setAutoFillBackground(true);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, QColor(kShapeColour[i]));
    shape->setPalette(palette);
    PlaceTwips(shape, 7440, 120 + 360 * i, 375, 255);
    UnitShape[static_cast<std::size_t>(i)] = shape;
    auto* name = NamedControl(new QLabel(QStringLiteral("NameOfUnit"), this), "NameOfUnit", i);
    PlaceTwips(name, 8040, 120 + 360 * i, 5775, 255);
    // Hidden until DrawPicture has a legend that calls for the name.
    name->hide();
    NameOfUnit[static_cast<std::size_t>(i)] = name;
  }
  // The check line lies right of the widest window: kept, never seen.
  Slach = MakeLabel(this, "Slach", "");
  PlaceTwips(Slach, 14640, 600, 3495, 255);
  Slach->hide();  // the check line is for the developer: it lay beyond the window's edge, never seen
  Curve = NamedControl(new CanvasWidget(this), "Curve");
  PlaceTwips(Curve, 240, 1800, 3135, 4095);

  ColumnLeft = {3720, 4680, 5640, 6600, 7560, 8520, 9480, 10440, 11400, 12360, 13320};
  BuildTable(this);
  const int legendLeft[3] = {240, 1920, 4320};
  const int labelLeft[3] = {720, 2400, 4800};
  const int labelWidth[3] = {1215, 1815, 1455};
  const char* legendText[3] = {"Radiatorvärme", "Värmning av ventilation", "Varmvattenvärme"};
  for (int i = 0; i < 3; ++i) {
    LegendPB[static_cast<std::size_t>(i)] = NamedControl(new CanvasWidget(this), "LegendPB", i);
    PlaceTwips(LegendPB[static_cast<std::size_t>(i)], legendLeft[i], 6000, 375, 255);
    LegendLabel[static_cast<std::size_t>(i)] = NamedControl(new QLabel(Utf8(legendText[i]), this), "LegendLabel", i);
    PlaceTwips(LegendLabel[static_cast<std::size_t>(i)], labelLeft[i], 6000, labelWidth[i], 255);
  }
  EXCEL_Command = MakeButton(this, "EXCEL_Command", "Exportera till EXCEL");
  PlaceTwips(EXCEL_Command, 6480, 6000, 1695, 375);
  File_Command = MakeButton(this, "File_Command", "Exportera till fil");
  PlaceTwips(File_Command, 8280, 6000, 1695, 375);
}

// Positions are written in the twips of the tab control as a whole, while a page has its origin
// below the tab strip. With an offset of 360, the January row at 1200 lands at 840 on the page.
void Heatdiffracton::PlaceInTab(QWidget* control, int left, int top, int width, int height) const {
  PlaceTwips(control, left, top - tabOffset_, width, height);
}

void Heatdiffracton::BuildTestControls() {
  using namespace heatdiffracton;
  std::copy(std::begin(kTestRowTop), std::end(kTestRowTop), rowTop_.begin());
  headTop_ = 840;
  // Must be set before the first PlaceInTab, as the offset is read at each placing.
  tabOffset_ = kTabStripTwips;
  // The test window keeps one size for every split; the main window sets its own in
  // SetVisible_Head_1.
  setFixedSize(LayoutPixels(kTestClientWidth, this), LayoutPixels(kTestClientHeight, this));

  BuildSelectors(kTestSelectors);
  SSTab1 = NamedControl(new QTabWidget(this), "SSTab1");
  PlaceTwips(SSTab1, 120, 960, 12735, 4935);
  // The pages have no parent yet: addTab hands them to the tab control, which then owns them.
  auto* diagram = new QWidget;
  auto* table = new QWidget;
  SSTab1->addTab(diagram, QStringLiteral("Diagram"));
  SSTab1->addTab(table, QStringLiteral("Tabell"));
  SSTab1->setCurrentIndex(0);
  // The check line lies right of the window: kept, never seen.
  Slach = MakeLabel(this, "Slach", "");
  PlaceTwips(Slach, 14640, 600, 3495, 255);
  Slach->hide();  // the check line is for the developer: it lay beyond the window's edge, never seen

  // The chart and its legends.
  Curve = NamedControl(new CanvasWidget(diagram), "Curve");
  PlaceInTab(Curve, 240, 600, 8415, 4095);
  for (int k = 0; k < 4; ++k) {
    const auto idx = static_cast<std::size_t>(k);
    // k is captured by value, so each box keeps its own position after the loop has ended. The
    // wide box holds the background colour and the narrow one beside it the foreground colour.
    UnitShapeBack[idx] = NamedControl(new DistributionColourBox(diagram, [this, k] { UnitShapeBack_Click(k); }), "UnitShapeBack", k);
    PlaceInTab(UnitShapeBack[idx], 8880, kShapeTop[k], 615, 255);
    UnitShapeFore[idx] = NamedControl(new DistributionColourBox(diagram, [this, k] { UnitShapeFore_Click(k); }), "UnitShapeFore", k);
    PlaceInTab(UnitShapeFore[idx], 9480, kShapeTop[k], 255, 255);
    NameOfUnit[idx] = NamedControl(new QLabel(QStringLiteral("NameOfUnit"), diagram), "NameOfUnit", k);
    PlaceInTab(NameOfUnit[idx], 9840, kShapeTop[k], 2800, 255);
  }
  const char* legendText[3] = {"Radiatorvärme", "Värmning av ventilation", "Varmvattenvärme"};
  for (int i = 0; i < 3; ++i) {
    const auto idx = static_cast<std::size_t>(i);
    LegendPB[idx] = NamedControl(new CanvasWidget(diagram), "LegendPB", i);
    PlaceInTab(LegendPB[idx], 8880, 2160 + 360 * i, 615, 255);
    LegendLabel[idx] = NamedControl(new QLabel(Utf8(legendText[i]), diagram), "LegendLabel", i);
    PlaceInTab(LegendLabel[idx], 9600, 2160 + 360 * i, 3000, 255);
  }
  const char* squareName[4] = {"UnitShap_1_1", "UnitShap_1_2", "UnitShap_2_1", "UnitShap_2_2"};
  const char* squareLabel[4] = {"UnitShap_1_1_Label", "UnitShap_1_2_Label", "UnitShap_2_1_Label", "UnitShap_2_2_Label"};
  for (int r = 0; r < 4; ++r) {
    const auto row = static_cast<std::size_t>(r);
    // The legend is made in full, four rows of four squares, and left hidden; DrawSplitPicture
    // then shows the squares the current choice needs.
    for (int k = 0; k < 4; ++k) {
      auto* square = NamedControl(new DistributionColourBox(diagram, nullptr), squareName[r], k);
      PlaceInTab(square, kSquareLeft[k], kSquareTop[r], 255, 255);
      square->hide();
      UnitShap[row][static_cast<std::size_t>(k)] = square;
    }
    UnitShapLabel[row] = MakeLabel(diagram, squareLabel[r], "-");
    PlaceInTab(UnitShapLabel[row], 9960, kSquareTop[r], 2175, 255);
    UnitShapLabel[row]->hide();
  }

  // The columns keep the 960 steps of the main window but start at 240, as the table has a page to
  // itself.
  ColumnLeft = {240, 1200, 2160, 3120, 4080, 5040, 6000, 6960, 7920, 8880, 9840};
  BuildTable(table);
  EXCEL_Command = MakeButton(table, "EXCEL_Command", "Exportera till EXCEL");
  // Designed 975 wide for a caption on two lines; a push button keeps it on one.
  PlaceInTab(EXCEL_Command, 10800, 3840, 1695, 735);
}

// Takes the window off the registry as it is destroyed, so that ShowModeless does not find a
// deleted window.
Heatdiffracton::~Heatdiffracton() { WindowRegistry::Instance().Unregister(this); }

// The position in the result is the unit number less one. A gap in the numbering gives an empty
// name rather than no entry, since a shorter list would shift the later units, and the index
// chosen in SelectUnit goes on as the unit number.
std::vector<std::string> Heatdiffracton::UnitNames() const {
  std::vector<std::string> names;
  const Primärenergi* supply = MyPrimEnergy();
  // Without a supply the result is empty, and SelectUnit then holds only its first entry.
  if (supply == nullptr) return names;
  // At most 25 units are listed, and a negative count gives none.
  const Integer n = std::clamp<Integer>(supply->NrOfUnits, 0, 25);
  for (Integer i = 1; i <= n; ++i) names.push_back(supply->HasUnit(i) ? ShownUnitName(supply->Unit(i)) : std::string());
  return names;
}

// Fills the captions, lists and first choices, then runs SetTable and GetValue once itself. They
// come last because they read the check boxes and the lists' current entries.
void Heatdiffracton::Form_Load() {
  using namespace heatdiffracton;
  // The pattern samples: radiators solid, ventilation and hot water hatched.
  LegendPB[0]->canvas().Scale(0, 100, 100, 0);
  for (int i = 1; i <= 2; ++i) {
    Canvas& c = LegendPB[static_cast<std::size_t>(i)]->canvas();
    c.Scale(0, 98, 98, 0);
    DrawHatchedBox(c, i == 1 ? hatch_pattern::Rising : hatch_pattern::Falling, 0, 100, 0, 100, 30, 0xFFFFFF, 0, 1);
  }
  for (int g = 0; g < 3; ++g) {
    TableHead_21[static_cast<std::size_t>(g)]->setText(QText(1022));
    TableHead_22[static_cast<std::size_t>(g)]->setText(QText(1023));
    TableHead_23[static_cast<std::size_t>(g)]->setText(QText(2638));
  }
  // Row 0 is the sum over the months, so it takes the same text as the sum columns.
  TableMonth[0]->setText(QText(2638));
  for (int m = 1; m <= 12; ++m) TableMonth[static_cast<std::size_t>(m)]->setText(QString::fromStdString(MonthName(static_cast<Integer>(m))));
  // The blockers hold until the function returns, which covers the clearing, the filling and the
  // choices below: none of them sets off List_Click or Split_Click.
  const QSignalBlocker b1(SelectUnit), b2(SelectConsumer), b3(EnergyType), b4(WeekDaySplit), b5(DayAndNightSplit);
  SelectUnit->clear();
  // One entry comes before the units, so unit n stands at index n, and index 0 goes to GetValue as
  // unit 0.
  SelectUnit->addItem(QText(2639));
  const std::vector<std::string> names = UnitNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    SelectUnit->addItem(QString::fromStdString(names[i] + " " + std::to_string(i + 1)));
  // With one unit or none there is nothing to choose between. Two units give three entries, and
  // the list stays.
  if (SelectUnit->count() <= 2) {
    SelectUnit_Label->hide();
    SelectUnit->hide();
  }
  SelectConsumer->clear();
  // GetValue receives the index in the list, not the text, so the order of these numbers must not
  // change on its own.
  for (int n : {2629, 5431, 5470, 5468}) SelectConsumer->addItem(QText(n));
  EnergyType->clear();
  for (int n : {7493, 7494}) EnergyType->addItem(QText(n));
  if (role_ == DistributionRole::TestWindow) {
    // The test window starts from the program's choices; the handlers' work is done once below.
    const AppState& a = appState();
    // A list that was hidden above is held at entry 0 whatever unit was stored. Otherwise a stored
    // index beyond the list, such as 5 with four entries, falls back to 0.
    SelectUnit->setCurrentIndex(SelectUnit->count() <= 2 ? 0 : ChoiceWithin(a.Pv_HeatDistUnit, SelectUnit->count()));
    SelectConsumer->setCurrentIndex(ChoiceWithin(a.Pv_HeatDistConsumer, SelectConsumer->count()));
    EnergyType->setCurrentIndex(ChoiceWithin(a.Pv_HeatDistEnergyType, EnergyType->count()));
    WeekDaySplit->setChecked(a.Pv_HeatDistWeekSplit == 1);
    DayAndNightSplit->setChecked(a.Pv_HeatDistDaySplit == 1);
    for (std::size_t k = 0; k < 4; ++k) {
      SetBoxColour(UnitShapeBack[k], a.Pv_HeatDistBackColor[k]);
      SetBoxColour(UnitShapeFore[k], a.Pv_HeatDistForeColor[k]);
    }
  } else {
    SelectUnit->setCurrentIndex(0);
    SelectConsumer->setCurrentIndex(0);
    EnergyType->setCurrentIndex(0);
    WeekDaySplit->setChecked(false);
    DayAndNightSplit->setChecked(false);
  }
  SetTable();
  GetValue(static_cast<Integer>(SelectUnit->currentIndex()), static_cast<Integer>(SelectConsumer->currentIndex()),
           static_cast<Integer>(EnergyType->currentIndex()));
}

// Brings heads, columns and window size in line with the two split boxes. The figures are not
// touched, so both callers let GetValue follow.
void Heatdiffracton::SetTable() {
  const bool w = WeekDaySplit->isChecked();
  const bool d = DayAndNightSplit->isChecked();
  // With neither split the single column is a total and its head says so; with the day split it is
  // the first of three and reads as day.
  TableHead_21[0]->setText(heatdiffracton::QText(w || d ? 1022 : 4349));
  // With the week split alone the three group heads act as column heads, so they move down to the
  // head line over columns 1 to 3.
  SetPos_Head_1(w && !d ? 2 : 1);
  SetVisible_Head_1(w, d);
}

void Heatdiffracton::SetVisible_Head_1(bool week, bool day) {
  using namespace heatdiffracton;
  // A asks for three columns or more, B for all nine. H is false just for the week split alone,
  // when the moved group heads take the place of the day head.
  const bool A = day || week;
  const bool B = day && week;
  const bool H = !week || day;
  const bool test = role_ == DistributionRole::TestWindow;
  for (QLabel* l : TableHead_1) l->setVisible(week);
  TableHead_21[0]->setVisible(H);
  // The night and whole-day heads stand only over their columns: without the day split there
  // are none (the week split heads its own three).
  TableHead_22[0]->setVisible(day);
  TableHead_23[0]->setVisible(day);
  for (int g = 1; g <= 2; ++g) {
    TableHead_21[static_cast<std::size_t>(g)]->setVisible(B);
    TableHead_22[static_cast<std::size_t>(g)]->setVisible(B);
    TableHead_23[static_cast<std::size_t>(g)]->setVisible(B);
  }
  // The unit column follows directly after the last figure column in use: column 2 after one, 4
  // after three, 10 after nine. The position is kept for the export too.
  unitColumnLeft_ = B ? ColumnLeft[10] : A ? ColumnLeft[4] : ColumnLeft[2];
  PlaceInTab(TableHead_Sort, unitColumnLeft_, headTop_, 855, 255);
  for (int r = 0; r <= 12; ++r) {
    PlaceInTab(TableSort[static_cast<std::size_t>(r)], unitColumnLeft_, rowTop_[static_cast<std::size_t>(r)], 855, 255);
    // The first column, TableValue[0][0], is not switched here, as every choice of splits uses it.
    TableValue[0][1][static_cast<std::size_t>(r)]->setVisible(A);
    TableValue[0][2][static_cast<std::size_t>(r)]->setVisible(A);
    for (int g = 1; g <= 2; ++g)
      for (int c = 0; c <= 2; ++c) TableValue[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]->setVisible(B);
  }
  // The main window is only as wide as its columns need, so a click on a split box can also change
  // its size.
  if (!test) setFixedSize(LayoutPixels(B ? kWideWidth : kNarrowWidth, this), LayoutPixels(kClientHeight, this));
}

// Level 1 puts each head over its group of three columns, one line above the column heads. Level 2
// puts the three side by side, each one column wide: the third then moves from column 7 to column
// 3.
void Heatdiffracton::SetPos_Head_1(int level) {
  const int top = level == 1 ? headTop_ - 360 : headTop_;
  for (int g = 0; g < 3; ++g) {
    const int left = level == 1 ? ColumnLeft[static_cast<std::size_t>(1 + 3 * g)] : ColumnLeft[static_cast<std::size_t>(1 + g)];
    PlaceInTab(TableHead_1[static_cast<std::size_t>(g)], left, top, level == 1 ? 2775 : 855, 255);
  }
}

// Turns a logical cell into the label that shows it. A split that is off drops its index, and a
// split that is on alone uses the first three columns: with only the week split, week 2 and day 3
// give TableValue[0][1]. A needed index outside 1 to 3 falls through to the first column; row must
// be 0 to 12.
QLabel* Heatdiffracton::GetTable(int row, int week, int day) const {
  const auto r = static_cast<std::size_t>(row);
  const bool w = WeekDaySplit->isChecked();
  const bool d = DayAndNightSplit->isChecked();
  const auto in = [](int v) { return v >= 1 && v <= 3; };
  if (w && d && in(week) && in(day)) return TableValue[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(day - 1)][r];
  if (w && !d && in(week)) return TableValue[0][static_cast<std::size_t>(week - 1)][r];
  if (d && !w && in(day)) return TableValue[0][static_cast<std::size_t>(day - 1)][r];
  return TableValue[0][0][r];
}

// Gives an export the content of a label. A hidden label counts as empty, so the columns of a
// split that is off bring no text; a number is read and written anew by CStr, and other text
// passes unchanged.
std::string Heatdiffracton::CellValue(const QLabel* label) const {
  if (label == nullptr || label->isHidden() || label->text() == QStringLiteral("-")) return {};
  const std::string caption = label->text().toStdString();
  const Variant v = NumberOrText(caption);
  return v.IsNumber() ? CStr(v.ToDouble()) : caption;
}

void Heatdiffracton::GetValue(Integer unit, Integer consumer, Integer energyType) {
  // The calculation comes first: the labels, the check text and the chart below all take their
  // content from distribution_.
  distribution_->GetValue(CurrentDistributionSource(), unit, consumer, energyType, WeekDaySplit->isChecked(),
                          DayAndNightSplit->isChecked());
  const DistributionCells& cells = distribution_->cells();
  // While a split is off, several pairs of w and d lead to the same label, and the last one with a
  // text stays. A cell with an empty text leaves its label as it was.
  for (int row = 0; row <= 12; ++row)
    for (int w = 1; w <= 3; ++w)
      for (int d = 1; d <= 3; ++d)
        if (const std::string& t = cells.at(row, w, d); !t.empty()) {
          QLabel* label = GetTable(row, w, d);
          label->setText(QString::fromStdString(t));
          label->setProperty(heatdiffracton::kFigureProperty, cells.figureAt(row, w, d));
        }
  Slach->setText(QString::fromStdString(distribution_->check().text));
  DrawPicture();
}

void Heatdiffracton::DrawPicture() {
  // The roles have different legend controls, so the branch must come before any of them is
  // touched.
  if (role_ == DistributionRole::TestWindow) {
    DrawSplitPicture();
    return;
  }
  const Integer U = static_cast<Integer>(SelectUnit->currentIndex());
  const Integer C = static_cast<Integer>(SelectConsumer->currentIndex());
  // An index of -1, no entry chosen, is drawn as entry 0. When the chart reports that it drew
  // nothing, the canvas is hidden and the legend controls stay as they were.
  if (!DrawDistributionChart(Curve->canvas(), distribution_->values(), U < 0 ? 0 : U, C < 0 ? 0 : C, UnitNames(), legend_)) {
    Curve->hide();
    return;
  }
  Curve->show();
  for (int i = 0; i < 4; ++i) {
    const auto idx = static_cast<std::size_t>(i);
    UnitShape[idx]->setVisible(legend_.swatchVisible[idx]);
    NameOfUnit[idx]->setVisible(legend_.nameVisible[idx]);
    // Visibility is set every time but the text only when there is a name, so a label can keep an
    // earlier one.
    if (!legend_.names[idx].empty()) NameOfUnit[idx]->setText(QString::fromStdString(legend_.names[idx]));
  }
}

void Heatdiffracton::DrawSplitPicture() {
  using namespace heatdiffracton;
  // The colour boxes are the store for the unit colours: they are copied into splitLegend_ before
  // the call, so that the chart and its legend use the colours now on view.
  for (std::size_t k = 0; k < 4; ++k) {
    splitLegend_.back[k] = BoxColour(UnitShapeBack[k]);
    splitLegend_.fore[k] = BoxColour(UnitShapeFore[k]);
  }
  DistributionChoice choice;
  choice.unit = static_cast<Integer>(std::max(SelectUnit->currentIndex(), 0));
  choice.consumer = static_cast<Integer>(std::max(SelectConsumer->currentIndex(), 0));
  choice.daySplit = DayAndNightSplit->isChecked();
  choice.weekSplit = WeekDaySplit->isChecked();
  const bool drawn = DrawSplitDistributionChart(Curve->canvas(), distribution_->values(), choice, UnitNames(), splitLegend_);
  const DistributionSplitLegend& l = splitLegend_;
  // The text starts 500 twips right of the left edge of the column the chart names: column 0 gives
  // 9380 and column 3 gives 10220. rowTextColumn has to lie in 0 to 3.
  const int labelLeft = kSquareLeft[l.rowTextColumn] + 500;
  for (std::size_t r = 0; r < 4; ++r) {
    for (std::size_t k = 0; k < 4; ++k) {
      UnitShap[r][k]->setVisible(l.squareVisible[r][k]);
      SetBoxColour(UnitShap[r][k], l.squareColour[r][k]);
    }
    // Row texts go through the same pairs as the fixed captions, which hold Vardag - Dag with
    // Workday - Day, for example.
    UnitShapLabel[r]->setText(CaptionFromPairs(l.rowText[r].c_str(), kHeatdiffractonEnglish));
    UnitShapLabel[r]->setVisible(l.rowVisible[r]);
    PlaceInTab(UnitShapLabel[r], labelLeft, kSquareTop[r], 2175, 255);
  }
  Curve->setVisible(drawn);
  // The square legend above is brought up to date in any case; the unit boxes and names keep their
  // state when nothing was drawn.
  if (!drawn) return;
  for (std::size_t k = 0; k < 4; ++k) {
    UnitShapeBack[k]->setVisible(l.unitVisible[k]);
    UnitShapeFore[k]->setVisible(l.unitVisible[k]);
    NameOfUnit[k]->setVisible(l.unitVisible[k]);
    NameOfUnit[k]->setText(QString::fromStdString(l.unitName[k]));
  }
}

void Heatdiffracton::PickUnitColour(PictureBox* box) {
  // A failing dialog leaves the box as it was, without a word.
  try {
    ColorDialogRequest request;
    request.color = static_cast<std::int32_t>(heatdiffracton::BoxColour(box));
    // The flag makes the dialog open on the colour passed in, which is the box's present one.
    request.flags = cdlCCRGBInit;
    const ColorDialogResult chosen = ShowColor(request);
    // A cancelled dialog changes no colour, though the chart is still drawn again. DrawPicture
    // takes the colour from the box, so the box has to be set first.
    if (!chosen.cancelled) heatdiffracton::SetBoxColour(box, chosen.color);
    DrawPicture();
  } catch (...) {
  }
}

void Heatdiffracton::UnitShapeBack_Click(int k) { PickUnitColour(UnitShapeBack.at(static_cast<std::size_t>(k))); }
void Heatdiffracton::UnitShapeFore_Click(int k) { PickUnitColour(UnitShapeFore.at(static_cast<std::size_t>(k))); }

void Heatdiffracton::List_Click() {
  const int u = SelectUnit->currentIndex();
  const int c = SelectConsumer->currentIndex();
  const int e = EnergyType->currentIndex();
  // currentIndex is -1 for a list without a choice; then no new figures are worked out and the
  // chart is drawn from the old ones.
  if (u >= 0 && c >= 0 && e >= 0) GetValue(static_cast<Integer>(u), static_cast<Integer>(c), static_cast<Integer>(e));
  else DrawPicture();
}

void Heatdiffracton::Split_Click() {
  // The layout goes first, so that the labels GetValue fills are those now on view.
  SetTable();
  List_Click();
}

// Takes a snapshot of the table as plain data for both exports, so that the writer needs no
// widget.
DistributionExportView Heatdiffracton::ExportView() const {
  using namespace heatdiffracton;
  DistributionExportView view;
  for (int r = 0; r <= 12; ++r) {
    const auto idx = static_cast<std::size_t>(r);
    for (int i = 0; i < 9; ++i) {
      // The nine columns are numbered through: i = 5 is group 1, column 2, which is the weekends'
      // sum when both splits are on.
      const QLabel* label = TableValue[static_cast<std::size_t>(i / 3)][static_cast<std::size_t>(i % 3)][idx];
      view.values[idx][static_cast<std::size_t>(i)] = CellValue(label);
      const QVariant figure = label->property(heatdiffracton::kFigureProperty);
      // Only a label that GetValue has given a figure has the property; elsewhere the entry keeps
      // its default.
      if (figure.isValid()) view.figures[idx][static_cast<std::size_t>(i)] = figure.toDouble();
    }
    view.unitText[idx] = CellValue(TableSort[idx]);
  }
  for (int g = 0; g < 3; ++g) {
    const auto idx = static_cast<std::size_t>(g);
    view.groupHead[idx] = CellValue(TableHead_1[idx]);
    view.columnHead[idx] = {CellValue(TableHead_21[idx]), CellValue(TableHead_22[idx]), CellValue(TableHead_23[idx])};
  }
  // The position tells which column the units stand in, and so how many figure columns are in use.
  view.unitColumnLeft = unitColumnLeft_;
  view.role = role_;
  view.weekSplit = WeekDaySplit->isChecked();
  view.selectedUnit = static_cast<Integer>(SelectUnit->currentIndex());
  view.selectedConsumer = static_cast<Integer>(SelectConsumer->currentIndex());
  view.unitNames = UnitNames();
  view.twoUserDays = CurrentDistributionSource().separateWeekParts;
  view.projectLine = ProjectHeadText();
  view.changeLine = Text(2914) + ChangeStampText(Pv().Pv_ChangeTime);
  return view;
}

// "Do you want to save the heat production to a semicolon-separated file (.csv)?"
constexpr int kSaveCsvQuestionText = 9779;

void Heatdiffracton::File_Command_Click() {
  // Each export is a file of its own, never one written earlier: the message says which.
  if (MsgBox(heatdiffracton::Text(kSaveCsvQuestionText), vbYesNo, CaptionByLanguage("Filexport", "File export")) != vbYes) return;
  std::string why;
  // Building the grid lies inside the try as well, so a failure there and a failed file both end
  // in the one message below, the first through what() and the second through the returned text.
  // An empty text means the file was written.
  try {
    DistributionTextGrid grid;
    WriteDistributionExport(ExportView(), *distribution_, grid);
    std::filesystem::path written;
    why = ExportDistributionCsv(grid, &written);
    if (why.empty()) {
      TellWhereTheFileWent(written);
      return;
    }
  } catch (const std::exception& e) {
    why = e.what();
  }
  MsgBox(CaptionByLanguage("Fel vid export av data!", "Error exporting the data!") + "\n" + why);
}

void Heatdiffracton::EXCEL_Command_Click() {
  try {
    Workbook book;
    // sheet refers to a worksheet held by book, so book has to outlive the sink. The writer is the
    // same one that fills the text grid; only the target differs.
    MemoryWorksheet& sheet = book.AddSheet(IsEnglishLanguage() ? "Sheet1" : "Blad1");
    DistributionSheetSink sink(sheet);
    WriteDistributionExport(ExportView(), *distribution_, sink);
    const std::filesystem::path file =
        OpenWorkbookForUser(book, DistributionFileName());
    // Reached only when no step threw, so the earlier path stays in the state after a failure.
    appState().Ps_ExcelApplication = file.string();
  } catch (const std::exception&) {
    MsgBox(CaptionByLanguage("Fel vid export av data till excel!", "Error exporting the data to Excel!"));
  }
}

Heatdiffracton* Heatdiffracton::ShowModeless(DistributionRole role) {
  using namespace heatdiffracton;
  const char* name = role == DistributionRole::MainMenu ? kMainName : kTestName;
  // One window at most for each role: an open one is brought to the front with its choices kept,
  // and the two roles can stand side by side because their names differ.
  Heatdiffracton* window = OpenWindow<Heatdiffracton>(name);
  if (window == nullptr) window = new Heatdiffracton(role, MainWindow());
  ShowInFront(window);
  return window;
}

void RegisterHeatProductionMenuCommands() {
  // The command opens the main-menu role; the test role has to be asked for through ShowModeless.
  RegisterMenuCommand("MNU_HeatProdDistrubition", [] { Heatdiffracton::ShowModeless(DistributionRole::MainMenu); });
}

}  // namespace qn7::gui

#include "moc_heatdiffracton.cpp"
