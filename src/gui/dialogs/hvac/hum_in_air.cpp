/*
 * Shows a moisture diagram that is redrawn as the user types temperatures, the return-air share or
 * a state to look at. Each edit goes through Box_Change to UpdateDiagram, which reads all six
 * boxes, refills the hours from the climate, calculates, draws and writes the result labels. A
 * click in the diagram takes the same path by writing the clicked state into two of the boxes.
 * InUpdate keeps a running update from starting another. The menu opens the window modeless, while
 * the link for other windows opens it modal.
 */
#include "gui/dialogs/hvac/hum_in_air.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/hvac/moisture_diagram.h"
#include "model/hvac/moisture_handling.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace hum_in_air_layout {

constexpr char kHumInAirName[] = "HumInAir";
// The diagram spans 32 g/kg across and 51 °C upwards: half as tall again as it is wide.
constexpr double kDiagramWidthTwips = 5400;
constexpr CaptionPair kEnglish[] = {{"Fukthantering", "Moisture handling"},
                                    {"mängd återluft i procent", "share of return air in per cent"},
                                    {"Köldbärare in", "Coolant in"},
                                    {"Köldbärare ut", "Coolant out"},
                                    {"Inblåsningstemperatur", "Supply-air temperature"},
                                    {"Visa tillstånd", "Show a state"},
                                    {"Visat tillstånd", "The state shown"},
                                    {"Fukt", "Moisture"},
                                    {"Krav på fuktinnehåll", "Required moisture content"},
                                    {"Ok", "OK"},
                                    {"Avbryt", "Cancel"}};
constexpr double kDiagramHeightTwips = 8100;
constexpr double kBoxWidthTwips = 900;
// The width is fixed so that long result texts wrap onto more lines instead of pushing the diagram
// aside.
constexpr double kResultWidthTwips = 4200;

QLineEdit* HumBox(QWidget* parent, const char* name, const char* design) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(design), parent), name);
  box->setFixedWidth(LayoutPixels(kBoxWidthTwips));
  return box;
}

QLabel* HumResult(QWidget* parent, const char* name) {
  QLabel* label = MakeLabel(parent, name);
  label->setWordWrap(true);
  label->setFixedWidth(LayoutPixels(kResultWidthTwips));
  return label;
}

// The string_view points into a temporary string that lasts until the end of the statement, so the
// conversion has to stay within this one expression.
double BoxNumber(const QLineEdit* box) { return NumValue(std::string_view(box->text().toStdString())).ToDouble(); }

}  // namespace hum_in_air_layout

// moisture_ is created before the body runs, because the first UpdateDiagram call below already
// needs it.
HumInAir::HumInAir(QWidget* parent) : QDialog(parent), moisture_(std::make_unique<MoistureHandling>()) {
  setObjectName(hum_in_air_layout::kHumInAirName);
  setWindowTitle(QString::fromUtf8("Fukthantering"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // Creates the boxes, labels and canvas that UpdateDiagram reads and writes, so it has to come
  // first.
  Build();
  RegisterWindow(this);
  try {
    UpdateDiagram();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Defined here, where MoistureHandling is a complete type, as deleting the object held by
// moisture_ requires.
HumInAir::~HumInAir() = default;

void HumInAir::Build() {
  using namespace hum_in_air_layout;
  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;

  auto* inputs = new QGridLayout;
  mängd = MakeLabel(this, "mängd", "mängd återluft i procent");
  ReturnAirPortion_Text = HumBox(this, "ReturnAirPortion_Text", "0");
  Label2[0] = MakeLabel(this, "Label2", "Köldbärare in");
  NameControl(Label2[0], "Label2", 0);
  SetPointTemp_1_Text = HumBox(this, "SetPointTemp_1_Text", "5");
  Label2[1] = MakeLabel(this, "Label2", "Köldbärare ut");
  NameControl(Label2[1], "Label2", 1);
  SetPointTemp_2_Text = HumBox(this, "SetPointTemp_2_Text", "7");
  Label8 = MakeLabel(this, "Label8", "Inblåsningstemperatur");
  InletAirTemp_Text = HumBox(this, "InletAirTemp_Text", "16");
  int row = 0;
  // Each pair takes one grid row in the order listed, so a new input needs only a new pair here,
  // besides its connection and its reading in UpdateDiagram.
  for (auto [label, box] : {std::pair<QLabel*, QLineEdit*>{mängd, ReturnAirPortion_Text},
                            {Label2[0], SetPointTemp_1_Text},
                            {Label2[1], SetPointTemp_2_Text},
                            {Label8, InletAirTemp_Text}}) {
    inputs->addWidget(label, row, 0);
    inputs->addWidget(box, row, 1);
    ++row;
  }
  left->addLayout(inputs);

  DiagramFrame = NamedControl(new QGroupBox(QString::fromUtf8("Visa tillstånd"), this), "DiagramFrame");
  auto* shown = new QGridLayout(DiagramFrame);
  Label_1 = MakeLabel(DiagramFrame, "Label_1", "Visat tillstånd");
  Label5 = MakeLabel(DiagramFrame, "Label5", "Temp");
  LookPointTemp_Text = HumBox(DiagramFrame, "LookPointTemp_Text", "30");
  Label6 = MakeLabel(DiagramFrame, "Label6", "Fukt");
  LookPointFukt_Text = HumBox(DiagramFrame, "LookPointFukt_Text", "18");
  shown->addWidget(Label_1, 0, 0, 1, 2);
  shown->addWidget(Label5, 1, 0);
  shown->addWidget(LookPointTemp_Text, 1, 1);
  shown->addWidget(Label6, 2, 0);
  shown->addWidget(LookPointFukt_Text, 2, 1);
  left->addWidget(DiagramFrame);

  Label3 = MakeLabel(this, "Label3", "Krav på fuktinnehåll");
  left->addWidget(Label3);
  Label4 = HumResult(this, "Label4");
  Label_2 = HumResult(this, "Label_2");
  Label_3 = HumResult(this, "Label_3");
  Label_4 = HumResult(this, "Label_4");
  Label7 = HumResult(this, "Label7");
  for (QLabel* label : {Label4, Label_2, Label_3, Label_4, Label7}) left->addWidget(label);
  left->addStretch(1);
  auto* buttons = new QHBoxLayout;
  ok = MakeButton(this, "ok", "Ok");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  left->addLayout(buttons);
  outer->addLayout(left);

  DIAGRAM = NamedControl(new CanvasWidget(this), "DIAGRAM");
  DIAGRAM->setFixedSize(LayoutPixels(kDiagramWidthTwips), LayoutPixels(kDiagramHeightTwips));
  outer->addWidget(DIAGRAM, 0, Qt::AlignTop);

  // Connected after the boxes have their design texts, so filling them in Build starts no update.
  for (QLineEdit* box : {ReturnAirPortion_Text, SetPointTemp_1_Text, SetPointTemp_2_Text, InletAirTemp_Text,
                         LookPointTemp_Text, LookPointFukt_Text})
    connect(box, &QLineEdit::textChanged, this, [this] { Box_Change(); });
  // The two integers are ignored; x and y give the clicked point as moisture and temperature.
  connect(DIAGRAM, &CanvasWidget::mousePressed, this,
          [this](int, int, double x, double y) { DIAGRAM_MouseDown(x, y); });
  // A new canvas size calls for a new drawing, and Box_Change leaves it out if an update is
  // already running.
  connect(DIAGRAM, &CanvasWidget::resized, this, [this] { Box_Change(); });
  // Both buttons just close the window: the boxes serve the diagram and are not stored here.
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  ShowCaptionsInEnglish(this, hum_in_air_layout::kEnglish);
}

// Entry point for signals. It returns at once during an update, so changes caused by the drawing
// itself cannot start a second one inside the first.
void HumInAir::Box_Change() {
  if (InUpdate) return;
  try {
    UpdateDiagram();
  } catch (...) {
    // An exception skips the last line of UpdateDiagram. Without this reset the flag would stay
    // set and later edits would be ignored.
    InUpdate = false;
    ReportUnhandledError(std::current_exception());
  }
}

void HumInAir::UpdateDiagram() {
  using hum_in_air_layout::BoxNumber;
  InUpdate = true;
  MoistureInputs in;
  in.returnAirPortion = BoxNumber(ReturnAirPortion_Text);
  in.coolantIn = BoxNumber(SetPointTemp_1_Text);
  in.coolantOut = BoxNumber(SetPointTemp_2_Text);
  in.supplyTemp = BoxNumber(InletAirTemp_Text);
  in.lookTemp = BoxNumber(LookPointTemp_Text);
  in.lookMoisture = BoxNumber(LookPointFukt_Text);
  // Refilled on each update, so a change of climate is picked up at the next edit, and done before
  // the calculation and the drawing use the hours.
  moisture_->Hours().FillFromClimate(MyClimate().D().SVEBYFIL());
  const MoistureResult result = moisture_->UpdateDiagram(in);
  DrawMoistureDiagram(DIAGRAM->canvas(), moisture_->Hours(), result);
  const MoistureTexts texts = MoistureResultTexts(result);
  Label4->setText(QString::fromStdString(texts.Label4));
  Label_2->setText(QString::fromStdString(texts.Label_2));
  Label_3->setText(QString::fromStdString(texts.Label_3));
  Label_4->setText(QString::fromStdString(texts.Label_4));
  Label7->setText(QString::fromStdString(texts.Label7));
  InUpdate = false;
}

// The vertical axis is temperature and the horizontal one moisture. A click at x = 12.34, y =
// 21.26 writes 21.3 as temperature and 12.3 as moisture, so the state shown is the rounded point.
void HumInAir::DIAGRAM_MouseDown(double x, double y) {
  // Each box written updates on its own, as a typed change does.
  LookPointTemp_Text->setText(QString::fromStdString(Format(y, "0.0")));
  LookPointFukt_Text->setText(QString::fromStdString(Format(x, "0.0")));
  // setText sends no signal when the text is unchanged, so this call makes sure that a click on
  // the same rounded point still updates. It also ends with both new values in use.
  Box_Change();
}

HumInAir* HumInAir::Loaded() { return OpenWindow<HumInAir>(hum_in_air_layout::kHumInAirName); }

HumInAir* HumInAir::ShowModeless() { return ShowSingleWindow<HumInAir>(hum_in_air_layout::kHumInAirName, MainWindow()); }

// Blocks until the window is closed. The window is made with new and deletes itself on closing, so
// the pointer must not be used after exec.
void HumInAir::ShowModal() {
  HumInAir* window = Loaded();
  if (window == nullptr) window = new HumInAir(MainWindow());
  // A window open modeless is shown again modal.
  window->hide();
  // Qt applies a change of modality only when a window is hidden and shown again, which is why
  // hide comes before this and exec after it.
  window->setModal(true);
  window->exec();
}

// Ties the menu command to the modeless form, which leaves the main window usable beside the
// diagram.
void RegisterHumInAirMenuCommand() {
  RegisterMenuCommand("mnuHumValues", [] { HumInAir::ShowModeless(); });
}

// Callers of this link wait until the dialog is closed, unlike those who use the menu command.
void InstallHumInAirLink() {
  hvacWindowLinks().ShowHumInAir = [] { HumInAir::ShowModal(); };
}

}  // namespace qn7::gui

#include "moc_hum_in_air.cpp"
