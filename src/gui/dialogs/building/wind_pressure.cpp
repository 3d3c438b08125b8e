/*
 * Lays out text boxes, a terrain list and four canvases, and sends each edit along one path: a
 * signal calls Recalculate, the window's state is copied into a WindPressureBoxes,
 * qn7::CalcWindPressure works on that copy and on the canvases, and changed texts are copied back.
 * ReadyToCalc closes this path during the copying, because writing a box raises the same signal as
 * typing in it. The constructor keeps a fixed order: Build creates and connects the widgets,
 * Form_Load fills them and runs the first calculation, and the range guard comes last. Captions
 * are found again by object name and Index, so the numbers given to the labels matter.
 */
#include "gui/dialogs/building/wind_pressure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/wind_pressure.h"
#include "model/input/field_ranges.h"
#include "platform/canvas.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace wind_pressure_layout {

// Loaded and ShowModeless look for the open window by the name the constructor gives it, so all
// three have to use this constant.
constexpr char kWindPressureName[] = "WindPressure";
constexpr double kWindBoxTwips = 750;
// The roof pictures are 100 units square side by side over the house, which is 200 wide.
constexpr double kWindRoofTwips = 1500;
// At the roof pictures' scale, 1500 twips for 100 units, one unit is 15 twips, so the house is 40
// units high.
constexpr double kWindHouseHeightTwips = 600;
constexpr double kWindArrowTwips = 1650;
constexpr double kWindResultTwips = 3600;
constexpr Long kWindFormColour = static_cast<Long>(0x8000000Fu);

// The captions and the terrain list in English; the list is read by the chosen entry's place.
constexpr CaptionPair kWindEnglish[] = {
    {"Vindtrycksberäkning", "Wind pressure calculation"},
    {"Vy ovanifrån", "Seen from above"},
    {"Vy frånsidan", "Seen from the side"},
    {"Vindriktning", "Wind direction"},
    {"Tryck [Pa]", "Pressure [Pa]"},
    {"Vinkel [°]", "Angle [°]"},
    {"Formfaktor", "Form factor"},
    {"Vindhastighet [m/s]", "Wind speed [m/s]"},
    {"Lokala förhållanden", "Local conditions"},
    {"Byggnadens höjd [m]", "Height of the building [m]"},
    {"Antal punkter", "Number of points"},
    {"Beräknade formfaktorer", "Calculated form factors"},
    {"Infallsvinkel [-90 till 90 grader]", "Angle of incidence [-90 to 90 degrees]"},
    {"Vindriktning mot taknock", "Wind direction to the ridge"},
    {"Avbryt", "Cancel"},
    {"Ange vindhastighet mot byggnad", "Give the wind speed at the building"},
    {"Öppet slätt landskap", "Open flat country"},
    {"Landskap med vindbrytande föremål", "Country with windbreaks"},
    {"Tätbygd", "Built-up area"},
    {"Stad", "City"},
};

// The name and index are what WindTypedBoxes searches by when it names a box. Labels that are
// never looked up by number pass -1.
QLabel* WindCaption(QWidget* parent, const char* name, int index, const char* caption) {
  QLabel* label = MakeLabel(parent, name, caption);
  NameControl(label, name, index);
  return label;
}

// One face's band: its pitch (roof slopes), form factor, area share and pressure, each under
// its caption; the side walls of the plan view stack them.
QFrame* WindFaceBand(WindPressure* w, int j, bool upright, int pitchBox) {
  // The band starts as a child of the window. Adding it to the grid of a group box later moves it
  // into that group box.
  auto* band = NamedControl(new QFrame(w), "FaceBand", j);
  band->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(band);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(1);
  struct Field {
    const char* caption;
    int box;
  };
  std::vector<Field> fields;
  // A pitchBox of 0 means that the face has no pitch. When there is one it goes first and shifts
  // the other fields by one place.
  if (pitchBox > 0) fields.push_back({"Vinkel [°]", pitchBox});
  fields.push_back({"Formfaktor", wind_box::FormFactor(j)});
  fields.push_back({"Area [%]", wind_box::Area(j)});
  fields.push_back({"Tryck [Pa]", wind_box::Pressure(j)});
  int k = 0;
  for (const Field& f : fields) {
    // A label's number is ten times the face plus its place: face 3 gets 30 to 32, face 5 with its
    // pitch 50 to 53. WindTypedBoxes works out the same numbers, so both have to change together.
    QLabel* label = WindCaption(band, "FaceLabel", 10 * j + k, f.caption);
    QLineEdit* box = w->Indata[f.box];
    // Build made the box as a child of the window. The band takes it over as parent, while Indata
    // goes on pointing at the same box.
    box->setParent(band);
    // Upright bands put each caption above its box, so field 2 takes rows 4 and 5. The others use
    // two rows in all, captions over boxes, with one column for each field.
    if (upright) {
      grid->addWidget(label, 2 * k, 0);
      grid->addWidget(box, 2 * k + 1, 0);
    } else {
      grid->addWidget(label, 0, k);
      grid->addWidget(box, 1, k);
    }
    ++k;
  }
  return band;
}

// The size is fixed in pixels so that the layout can't stretch the picture away from the
// proportions given here.
CanvasWidget* WindPicture(QWidget* parent, const char* name, int index, double width, double height, Long back) {
  auto* picture = NamedControl(new CanvasWidget(parent), name, index);
  picture->setFixedSize(LayoutPixels(width), LayoutPixels(height));
  picture->canvas().SetBackColor(back);
  return picture;
}

// The boxes the user types into, named by their captions (a face's with its number).
std::vector<RangedBox> WindTypedBoxes(const WindPressure* w) {
  // Returns the text the label shows at the time of the call, so the names follow the language
  // only after Form_Load has set the captions. A label that isn't found gives an empty name.
  const auto caption = [w](const char* name, int index) {
    for (const QLabel* label : w->findChildren<QLabel*>(name))
      if (label->property("Index").toInt() == index) return label->text().toStdString();
    return std::string();
  };
  // The hidden step count is left out, as the user can't type in it. The pitches are listed on
  // their own because only faces 5 and 6 have them, under labels 50 and 60.
  std::vector<RangedBox> boxes = {
      {w->Indata[wind_box::Speed], RangedField::WindSpeed, caption("InputLabel", 0)},
      {w->Indata[wind_box::Height], RangedField::WindReferenceHeight, caption("InputLabel", 2)},
      {w->Indata[wind_box::Incidence], RangedField::WindIncidence, caption("InputLabel", 4)},
      {w->Indata[wind_box::RidgeDirection], RangedField::WindDirection, caption("InputLabel", 5)},
      {w->Indata[wind_box::Pitch1], RangedField::RoofPitch, caption("FaceLabel", 50) + " (5)"},
      {w->Indata[wind_box::Pitch2], RangedField::RoofPitch, caption("FaceLabel", 60) + " (6)"}};
  for (int j = 1; j <= kWindFaces; ++j) {
    // The roof slopes' bands start with their pitch.
    const int first = 10 * j + (j == 5 || j == 6 ? 1 : 0);
    const std::string face = " (" + std::to_string(j) + ")";
    // For face 3, first is 30, so the form factor's caption is label 30 and the area's is 31. For
    // face 5 label 50 is the pitch, first is 51, and the two are 51 and 52.
    boxes.emplace_back(w->Indata[wind_box::FormFactor(j)], RangedField::WindFormFactor, caption("FaceLabel", first) + face);
    boxes.emplace_back(w->Indata[wind_box::Area(j)], RangedField::AreaShare, caption("FaceLabel", first + 1) + face);
  }
  return boxes;
}

}  // namespace wind_pressure_layout

WindPressure::WindPressure(QWidget* parent) : QDialog(parent) {
  setObjectName(wind_pressure_layout::kWindPressureName);
  setWindowTitle(QString::fromUtf8("Vindtrycksberäkning"));
  // Closing deletes the window, so the next opening starts again from the design values. A pointer
  // got from ShowModeless is not to be used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  RegisterWindow(this);
  try {
    Form_Load();
  } catch (...) {
    // A calculation that threw has left the gate closed. Opened here, it lets the next edit try
    // again in a window that stays open.
    ReadyToCalc = true;
    ReportUnhandledError(std::current_exception());
  }
  // After the load: the boxes are named by their captions in the program's language.
  RefuseWhenLeft(this, wind_pressure_layout::WindTypedBoxes(this));
}

// All the boxes are created before the layout, since the bands and the outline only take over
// boxes that already exist. The signals are connected at the end, when each widget a recalculation
// reads is in place.
void WindPressure::Build() {
  using namespace wind_pressure_layout;
  const WindPressureBoxes design = DefaultWindPressureBoxes();
  for (int i = 0; i < kWindIndataCount; ++i) {
    Indata[i] = NamedControl(new QLineEdit(QString::fromStdString(design.Indata[i]), this), "Indata", i);
    Indata[i]->setFixedWidth(LayoutPixels(kWindBoxTwips));
  }
  // Boxes 15 and 16 take part in no result.
  Indata[15]->hide();
  Indata[16]->hide();

  auto* outer = new QHBoxLayout(this);
  auto* views = new QVBoxLayout;

  // The grid copies the plan of the house: the outline with the inside pressure in the middle
  // cell, faces 3 and 4 above and below it, faces 1 and 2 to its left and right, and the arrow in
  // the free corner. The alignments pull each band towards the outline.
  auto* plan = NamedControl(new QGroupBox(QString::fromUtf8("Vy ovanifrån"), this), "PlanView");
  auto* planGrid = new QGridLayout(plan);
  auto* arrowColumn = new QVBoxLayout;
  arrowColumn->addWidget(WindCaption(plan, "ArrowLabel", -1, "Vindriktning"));
  Arrow = WindPicture(plan, "Arrow", -1, kWindArrowTwips, kWindArrowTwips, kWindFormColour);
  arrowColumn->addWidget(Arrow);
  planGrid->addLayout(arrowColumn, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  planGrid->addWidget(WindFaceBand(this, 3, false, 0), 0, 1, Qt::AlignBottom);
  planGrid->addWidget(WindFaceBand(this, 1, true, 0), 1, 0, Qt::AlignRight);
  auto* outline = NamedControl(new QFrame(plan), "PlanOutline");
  outline->setFrameShape(QFrame::Box);
  outline->setLineWidth(2);
  auto* inside = new QVBoxLayout(outline);
  inside->addStretch(1);
  inside->addWidget(WindCaption(outline, "InsideLabel", -1, "Tryck [Pa]"), 0, Qt::AlignCenter);
  Indata[wind_box::InsidePressure]->setParent(outline);
  inside->addWidget(Indata[wind_box::InsidePressure], 0, Qt::AlignCenter);
  inside->addStretch(1);
  planGrid->addWidget(outline, 1, 1);
  planGrid->addWidget(WindFaceBand(this, 2, true, 0), 1, 2, Qt::AlignLeft);
  planGrid->addWidget(WindFaceBand(this, 4, false, 0), 2, 1, Qt::AlignTop);
  views->addWidget(plan);

  auto* side = NamedControl(new QGroupBox(QString::fromUtf8("Vy frånsidan"), this), "SideView");
  auto* sideGrid = new QGridLayout(side);
  sideGrid->addWidget(WindFaceBand(this, 5, true, wind_box::Pitch1), 0, 0, Qt::AlignBottom);
  auto* pictures = new QGridLayout;
  // Without spacing the two roof halves and the house under them join into one picture: two roofs
  // of 1500 twips over a house of 3000.
  pictures->setSpacing(0);
  for (int k = 0; k < 2; ++k) {
    RoofAngleD[k] = WindPicture(side, "RoofAngleD", k, kWindRoofTwips, kWindRoofTwips, kColourWhite);
    pictures->addWidget(RoofAngleD[k], 0, k);
  }
  House = WindPicture(side, "House", -1, 2 * kWindRoofTwips, kWindHouseHeightTwips, kColourWhite);
  pictures->addWidget(House, 1, 0, 1, 2);
  sideGrid->addLayout(pictures, 0, 1);
  sideGrid->addWidget(WindFaceBand(this, 6, true, wind_box::Pitch2), 0, 2, Qt::AlignBottom);
  auto* ground = NamedControl(new QFrame(side), "GroundLine");
  ground->setFrameShape(QFrame::HLine);
  ground->setLineWidth(2);
  sideGrid->addWidget(ground, 1, 0, 1, 3);
  sideGrid->addWidget(WindFaceBand(this, 7, false, 0), 2, 0, 1, 3, Qt::AlignCenter);
  views->addWidget(side);
  outer->addLayout(views);

  auto* right = new QVBoxLayout;
  auto* general = new QGridLayout;
  int row = 0;
  // This helper and the direct uses of row++ share one counter, so the order of the calls is the
  // order on the screen. The terrain caption and its list take a full row each.
  const auto addInput = [&](QLabel* label, QWidget* input) {
    general->addWidget(label, row, 0);
    general->addWidget(input, row, 1);
    ++row;
  };
  addInput(WindCaption(this, "InputLabel", 0, "Vindhastighet [m/s]"), Indata[wind_box::Speed]);
  LokFor = NamedControl(new QComboBox(this), "LokFor");
  general->addWidget(WindCaption(this, "InputLabel", 1, "Lokala förhållanden"), row++, 0, 1, 2);
  general->addWidget(LokFor, row++, 0, 1, 2);
  addInput(WindCaption(this, "InputLabel", 2, "Byggnadens höjd [m]"), Indata[wind_box::Height]);
  PointsLabel = WindCaption(this, "InputLabel", 3, "Antal punkter");
  addInput(PointsLabel, Indata[wind_box::Steps]);
  // The number of height steps stays at its design value.
  PointsLabel->hide();
  Indata[wind_box::Steps]->hide();
  AutoForm = NamedControl(new QCheckBox(QString::fromUtf8("Beräknade formfaktorer"), this), "AutoForm");
  AutoForm->setChecked(true);
  general->addWidget(AutoForm, row++, 0, 1, 2);
  addInput(WindCaption(this, "InputLabel", 4, "Infallsvinkel [-90 till 90 grader]"), Indata[wind_box::Incidence]);
  addInput(WindCaption(this, "InputLabel", 5, "Vindriktning mot taknock"), Indata[wind_box::RidgeDirection]);
  right->addLayout(general);
  for (int k = 0; k < 2; ++k) {
    ResLabel[k] = WindCaption(this, "ResLabel", k, "");
    // With a fixed width and word wrap, a long result text grows downwards instead of widening the
    // column.
    ResLabel[k]->setWordWrap(true);
    ResLabel[k]->setFixedWidth(LayoutPixels(kWindResultTwips));
    right->addWidget(ResLabel[k]);
  }
  right->addStretch(1);
  Ok = MakeButton(this, "Ok", "Avbryt");
  right->addWidget(Ok, 0, Qt::AlignRight);
  outer->addLayout(right);

  // textChanged also fires when code sets the text, unlike textEdited. The write-back in
  // CalcWindPressure therefore comes back to these handlers and has to be stopped by ReadyToCalc.
  for (int i = 0; i < kWindIndataCount; ++i)
    connect(Indata[i], &QLineEdit::textChanged, this, [this, i] { Indata_Change(i); });
  connect(LokFor, &QComboBox::currentIndexChanged, this, [this] { LokFor_Click(); });
  connect(AutoForm, &QCheckBox::toggled, this, [this] { AutoForm_Click(); });
  connect(Ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  // A picture drawn before the window laid it out would keep the wrong size.
  for (CanvasWidget* picture : {Arrow, RoofAngleD[0], RoofAngleD[1], House})
    connect(picture, &CanvasWidget::resized, this, [this] { Recalculate(); });
}

// Filling the list raises LokFor's signal, but ReadyToCalc is still false at this point, so
// nothing is calculated on a half-filled window. For the same reason the last line calls
// CalcWindPressure directly: Recalculate would return at once.
void WindPressure::Form_Load() {
  LokFor->clear();
  for (const char* entry : WindTerrainEntries()) LokFor->addItem(QString::fromUtf8(entry));
  LokFor->setCurrentIndex(0);
  ShowCaptionsInEnglish(this, wind_pressure_layout::kWindEnglish);
  CalcWindPressure();
}

// An exception leaves ReadyToCalc false. The constructor and Recalculate open it again in their
// handlers, and any other caller has to do the same, or later edits have no effect.
void WindPressure::CalcWindPressure() {
  ReadyToCalc = false;
  WindPressureBoxes boxes;
  for (int i = 0; i < kWindIndataCount; ++i) {
    boxes.Indata[i] = Indata[i]->text().toStdString();
    boxes.enabled[i] = Indata[i]->isEnabled();
  }
  boxes.LokFor = static_cast<Integer>(LokFor->currentIndex());
  boxes.AutoForm = AutoForm->isChecked();
  // No figure on a text that is no number in its range; leaving the box names it.
  boxes.inputsInRange = BoxesQuietlyInRange(wind_pressure_layout::WindTypedBoxes(this));
  // The one call works on the texts in boxes and on the four canvases, so figures and pictures
  // come from the same inputs.
  qn7::CalcWindPressure(boxes, {Arrow->canvas(), RoofAngleD[0]->canvas(), RoofAngleD[1]->canvas(), House->canvas()});
  // Only the boxes whose text changed are written, so that a box being typed in keeps its cursor.
  for (int i = 0; i < kWindIndataCount; ++i) {
    const QString text = QString::fromStdString(boxes.Indata[i]);
    if (Indata[i]->text() != text) Indata[i]->setText(text);
    // The enabled states are handed over with the texts and applied again afterwards, so a change
    // the calculation makes to them reaches the window.
    Indata[i]->setEnabled(boxes.enabled[i]);
  }
  for (int k = 0; k < 2; ++k) ResLabel[k]->setText(QString::fromStdString(boxes.ResLabel[k]));
  ReadyToCalc = true;
}

// The handlers of boxes, list, check box and resized pictures all end here. If a calculation
// rewrites seven pressures, seven signals arrive while ReadyToCalc is false and each returns at
// the first line, so the calculation doesn't start itself again.
void WindPressure::Recalculate() {
  if (!ReadyToCalc) return;
  try {
    CalcWindPressure();
  } catch (...) {
    // The next change recalculates again.
    ReadyToCalc = true;
    ReportUnhandledError(std::current_exception());
  }
}

// Which box changed makes no difference, as the whole window is read anew each time.
void WindPressure::Indata_Change(int) { Recalculate(); }
void WindPressure::LokFor_Click() { Recalculate(); }
void WindPressure::AutoForm_Click() { Recalculate(); }
void WindPressure::ok_Click() { close(); }

WindPressure* WindPressure::Loaded() { return OpenWindow<WindPressure>(wind_pressure_layout::kWindPressureName); }

WindPressure* WindPressure::ShowModeless() {
  return ShowSingleWindow<WindPressure>(wind_pressure_layout::kWindPressureName, MainWindow());
}

void RegisterWindPressureMenuCommand() {
  RegisterMenuCommand("MNUWindPressur", [] { WindPressure::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_wind_pressure.cpp"
