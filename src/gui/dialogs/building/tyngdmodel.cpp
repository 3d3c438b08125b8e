/*
 * Builds a form for an internal heaviness model: a choice of heaviness, a drawn sketch with value
 * boxes on top of it, and two frames of preview data. The constructor does nearly all the work;
 * DrawSketch then paints the sketch once, and preview_Click shows or hides the frames. The values
 * typed here are neither read nor kept, and both buttons just close the window, which deletes it.
 * Sketch labels, boxes and lines share the constants below, so they move together.
 */
#include "gui/dialogs/building/tyngdmodel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <functional>
#include <string>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "platform/canvas.h"
#include "settings/form_translation.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr const char* kTmFormName = "Tyngdmodel";
constexpr int kTmCaptionText = 9170;
constexpr int kTmFrameText = 9171;
constexpr int kTmHeavyText = 369;
constexpr int kTmMediumText = 9172;
constexpr int kTmLightText = 371;
constexpr int kTmOwnText = 9173;
constexpr int kTmPreviewText = 9174;
constexpr int kTmBelowText = 9175;
constexpr int kTmBuildingText = 9176;
constexpr int kTmInstantText = 9177;
constexpr int kTmHourText = 9178;
constexpr int kTmDayText = 9179;
constexpr int kTmOkText = 596;
constexpr int kTmCancelText = 287;

// The three capacities hang from the room node at these x (twips of the sketch).
constexpr double kTmBranchX[3] = {1080, 2340, 3600};
// Heights in the sketch, growing downwards: the bus at 660, the upper plates at 1500 and the
// common ground line at 2160.
constexpr double kTmNodeY = 660;
constexpr double kTmPlateY = 1500;
constexpr double kTmGroundY = 2160;

// Catches what a handler throws, since an exception must not pass through Qt's event loop, and
// reports it. The drawing in the constructor runs through it too.
void TmSafe(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Gives Swedish and English defaults for ten of the fourteen text numbers above; the heavy, light,
// OK and cancel numbers get none here.
void TmDefaultTexts() {
  SetDefaultText(kTmCaptionText, "Inre tyngd", "Internal heaviness");
  SetDefaultText(kTmFrameText, "Sätt värden på tyngdmodellen", "Set the values of the heaviness model");
  SetDefaultText(kTmMediumText, "Medel", "Medium");
  SetDefaultText(kTmOwnText, "Välj eget", "Choose your own");
  SetDefaultText(kTmPreviewText, "Förhandsgranska med följande data", "Preview with the following data");
  SetDefaultText(kTmBelowText, "data enligt nedan", "data as below");
  SetDefaultText(kTmBuildingText, "data för aktuell byggnad", "data of the current building");
  SetDefaultText(kTmInstantText, "momentant", "instantaneous");
  SetDefaultText(kTmHourText, "1 timme", "1 hour");
  SetDefaultText(kTmDayText, "24 timmar", "24 hours");
}

// Places a label of fixed height 255. Left and top count from the parent's corner, so labels on
// Picture1 use the sketch's own coordinates.
QLabel* TmLabel(QWidget* parent, const char* name, const char* caption, double left, double top, double width,
                int textNumber = 0) {
  QLabel* label = MakeLabel(parent, name, caption, textNumber);
  PlaceTwips(label, left, top, width, 255);
  return label;
}

}  // namespace

Tyngdmodel::Tyngdmodel(QWidget* parent) : QDialog(parent) {
  setObjectName(kTmFormName);
  setWindowTitle(QStringLiteral("Inre tyngd"));
  SetTextNumber(this, kTmCaptionText);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(9240), LayoutPixels(6660));
  // Ahead of the controls and of TranslateForm at the end, so that the defaults are in place
  // before the texts are translated.
  TmDefaultTexts();

  Frame1 = NamedControl(new QGroupBox(QString::fromUtf8("Sätt värden på tyngdmodellen"), this), "Frame1", -1,
                        kTmFrameText);
  PlaceTwips(Frame1, 120, 120, 3000, 2040);
  const char* settNames[] = {"Tung", "Medel", "Lätt", "Välj eget"};
  const int settTexts[] = {kTmHeavyText, kTmMediumText, kTmLightText, kTmOwnText};
  for (int i = 0; i < 4; ++i) {
    // Children of Frame1, so their places count from the frame: the last option starts at 420 +
    // 390 * 3 = 1590 and ends at 1890, within the frame's 2040.
    sett[i] = NamedControl(new QRadioButton(QString::fromUtf8(settNames[i]), Frame1), "sett", i, settTexts[i]);
    PlaceTwips(sett[i], 240, 420 + 390 * i, 2640, 300);
  }

  // Parent of the sketch's labels and value boxes, which therefore lie on top of what DrawSketch
  // paints on the canvas.
  Picture1 = NamedControl(new CanvasWidget(this), "Picture1");
  PlaceTwips(Picture1, 3240, 120, 5880, 2700);
  Label1 = TmLabel(Picture1, "Label1", "T", 2100, 240, 300);
  Label2 = TmLabel(Picture1, "Label2", ByLanguage("rum", "room"), 2520, 240, 600);
  // The object name is spelt with "ä" and the member without, so a lookup by name needs the
  // former.
  Varmekapacitans = TmLabel(Picture1, "Värmekapacitans", ByLanguage("kapacitans", "capacity"), 60, kTmPlateY - 480, 1020);
  // The captions run from Label7 down to Label5 as the branches go from left to right. Each is
  // 1260 wide, the distance between two branches, so they meet without overlapping: the first
  // covers 480 to 1740, where the second starts.
  Label7 = TmLabel(Picture1, "Label7", "momentant", kTmBranchX[0] - 600, kTmGroundY + 120, 1260, kTmInstantText);
  Label6 = TmLabel(Picture1, "Label6", "1 timme", kTmBranchX[1] - 600, kTmGroundY + 120, 1260, kTmHourText);
  Label5 = TmLabel(Picture1, "Label5", "24 timmar", kTmBranchX[2] - 600, kTmGroundY + 120, 1260, kTmDayText);
  Label3 = TmLabel(Picture1, "Label3", ByLanguage("DAG", "DAY"), 4980, 240, 780);
  Label4 = TmLabel(Picture1, "Label4", ByLanguage("NATT", "NIGHT"), 4980, 1140, 780);
  // One value box beside each capacity, one each for day and night.
  const double textLeft[5] = {kTmBranchX[0] + 360, kTmBranchX[1] + 360, kTmBranchX[2] + 360, 4980, 4980};
  // The first three boxes reach from 1350 to 1635 and so span both plates, at 1500 and 1620. The
  // last two stand 300 below the tops of their day and night captions.
  const double textTop[5] = {kTmPlateY - 150, kTmPlateY - 150, kTmPlateY - 150, 540, 1440};
  for (int i = 0; i < 5; ++i) {
    // Names count from 1 and the array from 0: Text[0] is named "Text1".
    const std::string name = "Text" + std::to_string(i + 1);
    Text[i] = NamedControl(new QLineEdit(Picture1), name.c_str());
    PlaceTwips(Text[i], textLeft[i], textTop[i], 780, 285);
  }

  Label8 = TmLabel(this, "Label8", "Förhandsgranska med följande data", 120, 2940, 4800, kTmPreviewText);
  preview[0] = NamedControl(new QRadioButton(QString::fromUtf8("data enligt nedan"), this), "preview", 0, kTmBelowText);
  PlaceTwips(preview[0], 120, 3240, 3000, 300);
  preview[1] =
      NamedControl(new QRadioButton(QString::fromUtf8("data för aktuell byggnad"), this), "preview", 1, kTmBuildingText);
  PlaceTwips(preview[1], 3240, 3240, 3600, 300);

  // Frame 1 is the wide one at the left with nine values; frame 0 is the narrow one at the right,
  // which preview_Click can hide.
  for (int f = 0; f < 2; ++f) buildingdata[f] = NamedControl(new QGroupBox(this), "buildingdata", f);
  PlaceTwips(buildingdata[1], 120, 3660, 6720, 2280);
  PlaceTwips(buildingdata[0], 6960, 3660, 2160, 2280);
  const char* outdoor = ByLanguage("utetemp", "outdoor temp");
  // Read down the columns, three to each, not across: elements 0 to 2 form the left column. The
  // outdoor temperature appears three times, as elements 1, 6 and 9.
  const char* labels[] = {ByLanguage("summa UA", "total UA"),
                          outdoor,
                          "racpVp",
                          ByLanguage("Tilluftstemp", "Supply air temp"),
                          ByLanguage("Internvärme", "Internal heat"),
                          "racpVpofri",
                          outdoor,
                          ByLanguage("UA bottpl", "UA base slab"),
                          ByLanguage("marktemp", "ground temp"),
                          outdoor};
  for (int i = 0; i < 10; ++i) {
    QGroupBox* frame = buildingdata[i == 9 ? 0 : 1];
    // Frame 1 in three columns of three; frame 0 holds the last alone.
    const double left = i == 9 ? 120 : 120 + 2200 * (i / 3);
    const double top = i == 9 ? 300 : 300 + 660 * (i % 3);
    TextV[i] = NamedControl(new QLabel(QString::fromUtf8(labels[i]), frame), "TextV", i);
    PlaceTwips(TextV[i], left, top, 1900, 255);
    // The box stands right under its caption, by the caption's height of 255.
    dataV[i] = NamedControl(new QLineEdit(QStringLiteral("0"), frame), "dataV", i);
    PlaceTwips(dataV[i], left, top + 255, 1200, 285);
  }

  ok = MakeButton(this, "ok", "&Ok", -1, kTmOkText);
  PlaceTwips(ok, 5760, 6120, 1560, 375);
  Cancel = MakeButton(this, "Cancel", "&Avbryt", -1, kTmCancelText);
  PlaceTwips(Cancel, 7440, 6120, 1560, 375);

  // Each array is a choice of its own: without a group Qt's exclusivity also reaches the option
  // buttons inside Frame1.
  auto* settGroup = new QButtonGroup(this);
  for (QRadioButton* option : sett) settGroup->addButton(option);
  auto* previewGroup = new QButtonGroup(this);
  for (QRadioButton* option : preview) previewGroup->addButton(option);
  // i is captured by value, because the slot runs long after the loop variable is gone.
  for (int i = 0; i < 2; ++i)
    connect(preview[i], &QRadioButton::clicked, this, [this, i] { TmSafe([this, i] { preview_Click(i); }); });
  // Nothing here is stored, so OK closes as Cancel does.
  connect(ok, &QPushButton::clicked, this, [this] { close(); });
  connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
  RegisterWindow(this);
  // Last among the building steps, when all the controls it may have to translate exist.
  TranslateForm(this);
  // The sketch is built from constants alone, so one drawing is enough and no typed value calls
  // for another.
  TmSafe([this] { DrawSketch(); });
}

// Takes the window out of the registry it entered in the constructor, so that no entry outlives
// the object.
Tyngdmodel::~Tyngdmodel() { WindowRegistry::Instance().Unregister(this); }

Tyngdmodel* Tyngdmodel::ShowModeless() { return ShowSingleWindow<Tyngdmodel>(kTmFormName, MainWindow()); }

// Choice 0 shows both frames; choice 1 hides frame 0 with its single caption and box, whose text
// is kept for when it is shown again. Another index changes nothing.
void Tyngdmodel::preview_Click(int index) {
  if (index == 0) {
    buildingdata[0]->setVisible(true);
    buildingdata[1]->setVisible(true);
  } else if (index == 1) {
    buildingdata[0]->setVisible(false);
    buildingdata[1]->setVisible(true);
  }
}

void Tyngdmodel::DrawSketch() {
  Canvas& c = Picture1->canvas();
  // Clears first, so a repeated call would replace the drawing and not paint over it.
  c.Cls();
  constexpr Long black = MakeColour(0, 0, 0);
  // The room node and its bus to the three capacities.
  c.Circle(kTmBranchX[1], kTmNodeY, 90, black);
  // The bus runs from 1080 to 3600 through the centre of the node, which sits on the middle
  // branch.
  c.Line(kTmBranchX[0], kTmNodeY, kTmBranchX[2], kTmNodeY, black);
  for (double x : kTmBranchX) {
    // Each branch is a stem from 660 to 1500, two plates 600 wide at 1500 and 1620, and a stem
    // from 1620 to 2160. The 120 between the plates stays open, which makes it read as a
    // capacitor.
    c.Line(x, kTmNodeY, x, kTmPlateY, black);
    c.Line(x - 300, kTmPlateY, x + 300, kTmPlateY, black);
    c.Line(x - 300, kTmPlateY + 120, x + 300, kTmPlateY + 120, black);
    c.Line(x, kTmPlateY + 120, x, kTmGroundY, black);
  }
  // One ground line closes all three branches, from 780 to 3900, reaching as far out as the outer
  // plates.
  c.Line(kTmBranchX[0] - 300, kTmGroundY, kTmBranchX[2] + 300, kTmGroundY, black);
}

}  // namespace qn7::gui

#include "moc_tyngdmodel.cpp"
