/*
 * Edits a private copy of the program's U-value description, work_, and writes it back only when
 * the main OK button is pressed. The boxes at the top choose the part (valdDel_) and the number of
 * layers; each accepted change ends in DrawWall, which draws the section, refills the layer lines
 * and keeps the layout_ used to find the layer under a mouse press. Such a press opens the layer
 * panel, from which the material panel opens. Colours and typed values stay pending in those
 * panels until their own Ok stores them in work_, so the copy must be loaded before anything is
 * drawn.
 */
#include "gui/dialogs/building/uval_calc_ii.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

#include "app/main_window_rules.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/material_library.h"
#include "model/envelope/u_value_class.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr char kUc2FormName[] = "Uval_calc_II";
constexpr Integer kUc2CountRefusedText = 9200;
constexpr int kUc2CaptionText = 3207;
constexpr int kUc2DescriptionText = 9106;
constexpr int kUc2ThicknessText = 659;
constexpr int kUc2NumberText = 664;
constexpr int kUc2NameText = 665;
constexpr int kUc2ChangeText = 3625;
constexpr int kUc2DeleteText = 4014;
constexpr int kUc2AddText = 4176;
constexpr int kUc2OkText = 286;
constexpr int kUc2CancelText = 15;
constexpr int kUc2AreaCountText = 9331;
constexpr int kUc2LayerCountText = 9332;
constexpr int kUc2AddLayerText = 9333;
constexpr int kUc2RemoveLayerText = 9334;
constexpr int kUc2LayerNumberText = 9335;
constexpr int kUc2BackColourText = 9336;
constexpr int kUc2PatternColourText = 9337;
constexpr int kUc2PatternText = 9338;
constexpr int kUc2LambdaText = 9339;
constexpr int kUc2ChooseMaterialText = 9340;
constexpr int kUc2StandardThicknessText = 9341;
constexpr int kUc2PatternColourListText = 9342;
// The window's inner size at its design, twips.
constexpr double kUc2Width = 10200;
constexpr double kUc2Height = 6900;
constexpr double kUc2PicLeft = 120;
constexpr double kUc2PicTop = 600;
constexpr double kUc2PicWidth = 6360;
constexpr double kUc2PanelMargin = 10;
constexpr double kUc2LineHeight = 255;
constexpr double kUc2LineWidth = 3000;

// Signal handlers run from Qt's event loop, which does not support exceptions passing through it.
// Whatever the handler throws is therefore caught here and reported, and the window goes on.
void Uc2Safe(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

QString Uc2Q(const std::string& s) { return QString::fromStdString(s); }
std::string Uc2Text(const QLineEdit* box) { return box->text().toStdString(); }
double Uc2Number(const QLineEdit* box) { return NumValue(Uc2Text(box)).ToDouble(); }

QLabel* Uc2Label(QWidget* parent, const char* name, const char* caption, double left, double top, double width,
                 int textNumber = 0) {
  QLabel* label = MakeLabel(parent, name, caption, textNumber);
  PlaceTwips(label, left, top, width, kUc2LineHeight);
  return label;
}

QLineEdit* Uc2Box(QWidget* parent, const char* name, int index, double left, double top, double width) {
  auto* box = NamedControl(new QLineEdit(parent), name, index);
  PlaceTwips(box, left, top, width, 300);
  return box;
}

QPushButton* Uc2Button(QWidget* parent, const char* name, const char* caption, int index, double left, double top,
                       double width, int textNumber = 0) {
  QPushButton* b = MakeButton(parent, name, caption, index, textNumber);
  PlaceTwips(b, left, top, width, 375);
  return b;
}

// Entry n is pattern n, so the current index of the list can be stored directly as a layer's
// pattern. Sorting or adding a heading entry would break that.
void Uc2FillPatterns(QComboBox* list) {
  list->clear();
  for (int n = 0; n < kWallPatternCount; ++n) list->addItem(QString::fromStdString(WallPatternText(n)));
}

// A pattern outside the list selects nothing (-1): with 8 entries, pattern 7 is selected but 8 is
// not. The Ok handlers skip an index of -1, so the layer then keeps the pattern number it had.
void Uc2SelectPattern(QComboBox* list, Integer pattern) {
  list->setCurrentIndex(pattern >= 0 && pattern < list->count() ? pattern : -1);
}

}  // namespace

Uval_calc_II::Uval_calc_II(QWidget* parent) : FormWindow(parent), work_(std::make_unique<UValue_Class>()) {
  setObjectName(QString::fromUtf8(kUc2FormName));
  setWindowTitle(QString::fromUtf8("Beräkna U värde "));
  SetTextNumber(this, kUc2CaptionText);
  // Closing deletes the window together with work_, so edits that OK_Click has not copied back are
  // gone.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  resize(LayoutPixels(kUc2Width), LayoutPixels(kUc2Height));
  setMinimumSize(size());
  // The controls must exist before they are translated, connected and filled, so Build comes first
  // and LoadForm last.
  Build();
  TranslateForm(this, "en");
  Connect();
  LoadForm();
}

Uval_calc_II::~Uval_calc_II() { ForgetInstance(); }

void Uval_calc_II::Build() {
  AntOmr_Caption = Uc2Label(this, "AntOmr_Caption", "Antal områden", 120, 150, 1560, kUc2AreaCountText);
  AntOmr = Uc2Box(this, "AntOmr", -1, 1740, 120, 600);
  Delval = NamedControl(new QComboBox(this), "Delval");
  PlaceTwips(Delval, 2460, 120, 2400, 315);
  Delval->hide();
  OK = Uc2Button(this, "OK", "Ok", -1, 8760, 120, 1320, kUc2OkText);

  WallPic = NamedControl(new CanvasWidget(this), "WallPic");
  // The height left below the top row, less a bottom margin equal to the left one: 6900 - 600 -
  // 120 = 6180 twips. resizeEvent repeats this with the actual height.
  PlaceTwips(WallPic, kUc2PicLeft, kUc2PicTop, kUc2PicWidth, kUc2Height - kUc2PicTop - kUc2PicLeft);

  DelValFrame = NamedControl(new QGroupBox(QStringLiteral("Beskrivning"), this), "DelValFrame", -1, kUc2DescriptionText);
  PlaceTwips(DelValFrame, 6600, kUc2PicTop, 3480, kUc2Height - kUc2PicTop - 120);
  AntLag_Caption = Uc2Label(DelValFrame, "AntLag_Caption", "Antal lager", 120, 330, 1560, kUc2LayerCountText);
  AntLag = Uc2Box(DelValFrame, "AntLag", -1, 1740, 300, 600);
  ADD_2 = Uc2Button(DelValFrame, "ADD_2", "Lägg till ett lager", -1, 120, 720, 3240, kUc2AddLayerText);
  DEl_2 = Uc2Button(DelValFrame, "DEl_2", "Ta bort till ett lager", -1, 120, 1140, 3240, kUc2RemoveLayerText);
  // Up to 256 lines: they stand one under another in a list that scrolls.
  SkiktLista = NamedControl(new QScrollArea(DelValFrame), "SkiktLista");
  SkiktLista->setFrameShape(QFrame::NoFrame);
  PlaceTwips(SkiktLista, 120, 1620, 3300, kUc2Height - kUc2PicTop - 120 - 1740);
  // Made without a parent because setWidget hands it to the scroll area, which then owns it. It
  // must be set before DescriptionLine runs, since that puts its labels in SkiktLista->widget().
  auto* lines = new QWidget;
  SkiktLista->setWidget(lines);
  // The content keeps the size given to it in code, so DescriptionLine and LayerSetUp must resize
  // it whenever the number of lines changes.
  SkiktLista->setWidgetResizable(false);
  DescriptionLine(0);

  BuildLayerPanel();
  BuildMaterialPanel();
}

void Uval_calc_II::BuildLayerPanel() {
  // The panel is a child frame laid over the window, not a dialog of its own. It works on the
  // layer given by valdDel_ and valdEnhet_.
  SkiktEgenskaper = MakeRaisedPanel(this, "SkiktEgenskaper");
  QFrame* p = SkiktEgenskaper;
  SkiktDescript = Uc2Label(p, "SkiktDescript", "Skikt nr 1", 240, 180, 4200);
  QFont bold = SkiktDescript->font();
  bold.setBold(true);
  SkiktDescript->setFont(bold);
  Uc2Label(p, "Label1", "Bakgrundsfärg", 240, 660, 1800, kUc2BackColourText);
  Uc2Label(p, "Label2", "Mönsterfärg", 240, 1080, 1800, kUc2PatternColourText);
  for (int i = 0; i < 2; ++i) {
    Colur[static_cast<std::size_t>(i)] = NamedControl(new QLabel(p), "Colur", i);
    Colur[static_cast<std::size_t>(i)]->setFrameShape(QFrame::Box);
    // A label paints no background of its own by default; without this the palette colour from
    // SetSwatch would not show.
    Colur[static_cast<std::size_t>(i)]->setAutoFillBackground(true);
    Colur[static_cast<std::size_t>(i)]->setCursor(Qt::PointingHandCursor);
    PlaceTwips(Colur[static_cast<std::size_t>(i)], 2160, 630 + 420 * i, 900, 300);
  }
  Uc2Label(p, "Label3", "Mönster", 240, 1500, 1800, kUc2PatternText);
  Mönsterval = NamedControl(new QComboBox(p), "Mönsterval");
  PlaceTwips(Mönsterval, 2160, 1470, 2640, 315);
  Uc2Label(p, "Label4", "Tjocklek", 240, 1920, 1800, kUc2ThicknessText);
  Uc2Label(p, "Label5", "Lamda", 240, 2340, 1800, kUc2LambdaText);
  // Box 0 is the thickness in mm at 1890 twips and box 1 the conductivity at 2310, each 30 above
  // its caption so that text and box line up.
  for (int i = 0; i < 2; ++i) DataIn[static_cast<std::size_t>(i)] = Uc2Box(p, "DataIn", i, 2160, 1890 + 420 * i, 1200);
  Uc2Label(p, "Label6", "[mm]", 3480, 1920, 1320);
  Uc2Label(p, "Label7", "[W/m,°C]", 3480, 2340, 1320);
  Namn = Uc2Box(p, "Namn", -1, 5160, 180, 3000);
  Namn->setReadOnly(true);  // it has no use; nothing typed there would be kept
  Test = NamedControl(new CanvasWidget(p), "Test");
  PlaceTwips(Test, 5160, 630, 3000, 1980);
  Skiktresultat = Uc2Label(p, "Skiktresultat", "", 240, 2880, 7920);
  Skiktresultat->setFont(bold);
  MaterialCom = Uc2Button(p, "MaterialCom", "Välj material", -1, 240, 3420, 2160, kUc2ChooseMaterialText);
  SkiktOk[0] = Uc2Button(p, "SkiktOk", "Ok", 0, 240, 4020, 1200, kUc2OkText);
  SkiktOk[1] = Uc2Button(p, "SkiktOk", "Avbryt", 1, 1560, 4020, 1200, kUc2CancelText);
}

void Uval_calc_II::BuildMaterialPanel() {
  MaterialValFrame = MakeRaisedPanel(this, "MaterialValFrame");
  QFrame* p = MaterialValFrame;
  Uc2Label(p, "Label8", "Välj material", 240, 180, 4200, kUc2ChooseMaterialText);
  MatLista = NamedControl(new QListWidget(p), "MatLista");
  PlaceTwips(MatLista, 240, 480, 4200, 4680);
  static constexpr const char* kCaptions[7] = {"Nr", "Namn", "Standard tjocklek", "Lambda", "", "Bakgrundsfärg",
                                               "MönsterFärg"};
  static constexpr int kTexts[7] = {kUc2NumberText, kUc2NameText, kUc2StandardThicknessText, 0, 0, kUc2BackColourText,
                                    kUc2PatternColourListText};
  static constexpr double kWidths[7] = {1200, 3000, 1200, 1200, 0, 900, 900};
  double top = 480;
  for (int i = 0; i < 7; ++i) {
    // Index 4 has no box and takes no row, so code that walks MatData must skip it as well. The
    // six boxes stand at 480, 900, 1320, 1740, 2160 and 2580 twips, which leaves top at 3000 for
    // the pattern list.
    if (i == 4) continue;
    const std::string label = "MatLabel" + std::to_string(i);
    Uc2Label(p, label.c_str(), kCaptions[i], 4680, top + 30, 1800, kTexts[i]);
    MatData[static_cast<std::size_t>(i)] = Uc2Box(p, "MatData", i, 6600, top, kWidths[i]);
    top += 420;
  }
  for (int i : {5, 6}) {
    QLineEdit* swatch = MatData[static_cast<std::size_t>(i)];
    // These two boxes only show a colour. They take no typing, and a press on them reaches
    // MatData_MouseDown through eventFilter.
    swatch->setReadOnly(true);
    swatch->setCursor(Qt::PointingHandCursor);
    swatch->installEventFilter(this);
  }
  Uc2Label(p, "Label9", "Mönster", 4680, top + 30, 1800, kUc2PatternText);
  Mönsterval_STD = NamedControl(new QComboBox(p), "Mönsterval_STD");
  PlaceTwips(Mönsterval_STD, 6600, top, 2640, 315);
  top += 480;
  Shape1 = NamedControl(new CanvasWidget(p), "Shape1");
  PlaceTwips(Shape1, 6600, top, 2640, 1200);
  static constexpr const char* kCommands[5] = {"Ändra", "Ta bort", "Lägg till", "Ok", "Avbryt"};
  static constexpr int kCommandTexts[5] = {kUc2ChangeText, kUc2DeleteText, kUc2AddText, kUc2OkText, kUc2CancelText};
  // The index given to each button is what MaterialValCommand_Click tests, so the order of the
  // captions matters: 3 is Ok and 4 is Avbryt.
  for (int i = 0; i < 5; ++i)
    MaterialValCommand[static_cast<std::size_t>(i)] =
        Uc2Button(p, "MaterialValCommand", kCommands[i], i, 240 + 1320 * i, 5400, 1200, kCommandTexts[i]);
}

void Uval_calc_II::Connect() {
  // textEdited fires for typing but not for setText, and activated fires for the user's choice but
  // not for setCurrentIndex. Handlers can thus correct their own boxes without being called again,
  // while code that sets a value must call the handler itself.
  connect(AntOmr, &QLineEdit::textEdited, this, [this] { Uc2Safe([this] { AntOmr_Change(); }); });
  connect(AntLag, &QLineEdit::textEdited, this, [this] { Uc2Safe([this] { AntLag_Change(); }); });
  connect(Delval, &QComboBox::activated, this, [this](int i) { Uc2Safe([this, i] { Delval_Click(i); }); });
  for (QLineEdit* box : DataIn)
    connect(box, &QLineEdit::textEdited, this, [this] { Uc2Safe([this] { DataIn_Change(); }); });
  connect(Mönsterval, &QComboBox::activated, this, [this] { Uc2Safe([this] { Mönsterval_Click(); }); });
  connect(Mönsterval_STD, &QComboBox::activated, this, [this] { Uc2Safe([this] { Mönsterval_STD_Click(); }); });
  // A label has no click signal, so presses on the colour fields are picked up in eventFilter.
  for (QLabel* swatch : Colur) swatch->installEventFilter(this);
  for (int i = 0; i < 2; ++i)
    connect(SkiktOk[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Uc2Safe([this, i] { SkiktOk_Click(i); }); });
  connect(MaterialCom, &QPushButton::clicked, this, [this] { Uc2Safe([this] { MaterialCom_Click(); }); });
  connect(MatLista, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    Uc2Safe([this, item] { MatLista_Click(MatLista->row(item)); });
  });
  for (int i = 0; i < 5; ++i)
    connect(MaterialValCommand[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { Uc2Safe([this, i] { MaterialValCommand_Click(i); }); });
  connect(OK, &QPushButton::clicked, this, [this] { Uc2Safe([this] { OK_Click(); }); });
  connect(WallPic, &CanvasWidget::mousePressed, this,
          [this](int button, int, double x, double y) { Uc2Safe([this, button, x, y] { WallPic_MouseDown(button, x, y); }); });
  connect(WallPic, &CanvasWidget::mouseMoved, this,
          [this](int button, int, double x, double y) { Uc2Safe([this, button, x, y] { WallPic_MouseMove(button, x, y); }); });
  connect(WallPic, &CanvasWidget::resized, this, [this] { Uc2Safe([this] { DrawWall(); }); });
  connect(Test, &CanvasWidget::resized, this, [this] { DrawTest(); });
  connect(Shape1, &CanvasWidget::resized, this, [this] { DrawShape1(); });
  // Buttons that have no action yet.
  const QString notYet = QString::fromStdString(popt().Language().Strings(kMenuNotAvailableText));
  for (QPushButton* b : {ADD_2, DEl_2, MaterialValCommand[0], MaterialValCommand[1], MaterialValCommand[2]}) {
    b->setEnabled(false);
    b->setToolTip(notYet);
  }
}

void Uval_calc_II::Form_Load() {
  // Taken before the calls below, because AntLag_Change leads to DrawWall, which relates this
  // height to the current one.
  heightAtLoad_ = static_cast<Single>(height());
  work_->CopyOf(UValue());
  // setText does not start the handlers, so each count is set and then applied by hand. The part
  // count comes first because the layer count applies to the chosen part. The window thus asks for
  // one part of eight layers, whatever counts the copied description held.
  AntOmr->setText(QStringLiteral("1"));
  AntOmr_Change();
  AntLag->setText(QStringLiteral("8"));
  AntLag_Change();
  Uc2FillPatterns(Mönsterval);
  Uc2FillPatterns(Mönsterval_STD);
  MatLista->clear();
  MaterialLibrary& library = Material();
  // Entry k is library material k - 1, from the placeholder -1 to the last material N - 1.
  for (int m = MaterialLibrary::kFirstEntry; m < library.NrOfMaterial && m <= MaterialLibrary::kLastEntry; ++m)
    MatLista->addItem(Uc2Q(library.Lists(m).Name));
  // setCurrentRow does not emit itemClicked, so the boxes are filled by an explicit call.
  if (MatLista->count() > 0) {
    MatLista->setCurrentRow(0);
    MatLista_Click(0);
  }
  // Must follow the filling of the pattern lists: on an empty list Uc2SelectPattern would select
  // nothing. It also shows the panel, so the window opens with the first layer on top.
  ShowSegment(0, 0);
  PlacePanels();
  MaterialValFrame->hide();
}

QLabel* Uval_calc_II::DescriptionLine(int i) {
  QWidget* lines = SkiktLista->widget();
  while (static_cast<int>(SkiktBeskrivning.size()) <= i) {
    const int k = static_cast<int>(SkiktBeskrivning.size());
    QLabel* line = NamedControl(new QLabel(lines), "SkiktBeskrivning", k);
    // Each line under the one before it.
    PlaceTwips(line, 0, kUc2LineHeight * k, kUc2LineWidth, kUc2LineHeight);
    SkiktBeskrivning.push_back(line);
    lines->resize(LayoutPixels(kUc2LineWidth), LayoutPixels(kUc2LineHeight * (k + 1)));
  }
  return SkiktBeskrivning[static_cast<std::size_t>(i)];
}

void Uval_calc_II::FillParts() {
  Delval->clear();
  for (int j = 0; j < work_->NrOfPart; ++j) Delval->addItem(Uc2Q(work_->PartName(j)));
  // Clearing the list lost its selection, so the chosen part is selected again; valdDel_ must
  // already be valid for the new count.
  Delval->setCurrentIndex(valdDel_);
}

void Uval_calc_II::AntOmr_Change() {
  // Remembered so that the layer count is reloaded only if the chosen part changes. Example: part
  // index 2 is chosen and the count becomes 2; index 2 no longer exists, valdDel_ becomes 0, and
  // Delval_Click(0) shows the first part.
  const Integer before = valdDel_;
  if (!SetWallPartCount(*work_, Uc2Number(AntOmr))) {
    MsgBox(popt().Language().Strings(kUc2CountRefusedText), vbOKOnly | vbExclamation);
    // A refused count is replaced in the box by the one in work_, so box and description agree
    // again.
    AntOmr->setText(Uc2Q(CStr(work_->NrOfPart)));
    return;
  }
  if (work_->NrOfPart > 1) {
    // A chosen part that is no longer in use gives way to the first.
    if (valdDel_ >= work_->NrOfPart) valdDel_ = 0;
    Delval->show();
    FillParts();
  } else {
    valdDel_ = 0;
    Delval->hide();
  }
  if (valdDel_ != before) Delval_Click(valdDel_);
}

void Uval_calc_II::Delval_Click(int index) {
  if (index < 0 || index >= work_->NrOfPart) return;
  valdDel_ = static_cast<Integer>(index);
  // The chosen part is the one drawn and edited: its own layer count shows.
  AntLag->setText(Uc2Q(CStr(work_->NrOfLayer(valdDel_))));
  // Applies the part's own count again, which is how the lines and the drawing change to the new
  // part.
  AntLag_Change();
}

void Uval_calc_II::AntLag_Change() {
  if (!SetWallLayerCount(*work_, valdDel_, Uc2Number(AntLag))) {
    MsgBox(popt().Language().Strings(kUc2CountRefusedText), vbOKOnly | vbExclamation);
    AntLag->setText(Uc2Q(CStr(work_->NrOfLayer(valdDel_))));
    return;
  }
  // Lifts a part count of 0 to 1, so that the test in Delval_Click accepts part index 0.
  if (work_->NrOfPart <= 1) work_->NrOfPart = 1;
  LayerSetUp();
}

void Uval_calc_II::LayerSetUp() {
  const int n = work_->NrOfLayer(valdDel_);
  for (int i = 0; i < n; ++i) DescriptionLine(i)->show();
  for (int i = n; i < static_cast<int>(SkiktBeskrivning.size()); ++i) SkiktBeskrivning[static_cast<std::size_t>(i)]->hide();
  SkiktLista->widget()->resize(LayoutPixels(kUc2LineWidth), LayoutPixels(kUc2LineHeight * std::max(n, 1)));
  DrawWall();
}

void Uval_calc_II::DrawWall() {
  const WallBands bands = WallSectionBands(heightAtLoad_, height());
  DrawWallSection(WallPic->canvas(), *work_, valdDel_, bands);
  // Must be renewed with each drawing, since mouse presses and the cursor are judged by it. A
  // layout from before a change would pick the wrong layer.
  layout_ = WallSectionLayout(*work_, valdDel_);
  for (int i = 0; i < layout_.Count(); ++i) DescriptionLine(i)->setText(Uc2Q(WallLayerLine(*work_, valdDel_, i)));
}

void Uval_calc_II::SetSwatch(QWidget* swatch, Long colour) {
  QPalette palette = swatch->palette();
  // A label is filled with the Window colour and a line edit with Base. Setting both lets the same
  // method colour the fields of either panel.
  palette.setColor(QPalette::Window, ToQColor(colour));
  palette.setColor(QPalette::Base, ToQColor(colour));
  swatch->setPalette(palette);
  swatch->setAutoFillBackground(true);
}

void Uval_calc_II::DrawTest() {
  // Draws the pending colours, not those stored in the layer. With no pattern selected the index
  // is -1, and pattern 0 is drawn instead.
  DrawWallLayerSample(Test->canvas(), colour_[0], colour_[1], static_cast<Integer>(std::max(0, Mönsterval->currentIndex())));
}

void Uval_calc_II::DrawShape1() {
  DrawWallLayerSample(Shape1->canvas(), matColour_[0], matColour_[1],
                      static_cast<Integer>(std::max(0, Mönsterval_STD->currentIndex())));
}

// Loads the panel from work_ and drops whatever was pending in it. Only the layer index is
// remembered: SkiktOk_Click stores to valdDel_, so callers must pass the current part. Layers
// count from 0 inside and from 1 on screen, so index 2 is shown as number 3.
void Uval_calc_II::ShowSegment(Integer myValdDel, Integer myValdEnhet) {
  SkiktEgenskaper->show();
  SkiktEgenskaper->raise();
  SkiktDescript->setText(Uc2Q(popt().Language().Strings(kUc2LayerNumberText) + CStr(static_cast<Integer>(myValdEnhet + 1))));
  valdEnhet_ = myValdEnhet;
  const UValue_Class& w = *work_;
  colour_ = {w.LayerBaseColor(myValdDel, myValdEnhet), w.LayerFrontColor(myValdDel, myValdEnhet)};
  SetSwatch(Colur[0], colour_[0]);
  SetSwatch(Colur[1], colour_[1]);
  Uc2SelectPattern(Mönsterval, w.LayerPattern(myValdDel, myValdEnhet));
  const Single d = w.LayerThickness(myValdDel, myValdEnhet);
  const Single lambda = w.LayerLambda(myValdDel, myValdEnhet);
  DataIn[0]->setText(Uc2Q(CStr(d)));
  DataIn[1]->setText(Uc2Q(CStr(lambda)));
  DrawTest();
  Skiktresultat->setText(Uc2Q(WallLayerResultText(d, lambda)));
}

void Uval_calc_II::DataIn_Change() {
  // Only the result line follows the typing; the layer itself changes when SkiktOk_Click stores
  // the boxes.
  Skiktresultat->setText(Uc2Q(WallLayerResultText(static_cast<Single>(Uc2Number(DataIn[0])), static_cast<Single>(Uc2Number(DataIn[1])))));
}

void Uval_calc_II::Mönsterval_Click() { DrawTest(); }

bool Uval_calc_II::AskColour(Long& colour) {
  ColorDialogRequest request;
  request.color = colour;
  // Makes the colour dialog start at the colour passed in. If the dialog is cancelled, colour is
  // left as it was and the result is false.
  request.flags = cdlCCRGBInit;
  const ColorDialogResult chosen = ShowColor(request);
  if (chosen.cancelled) return false;
  colour = chosen.color;
  return true;
}

void Uval_calc_II::Colur_Click(int index) {
  // A reference into colour_, so AskColour writes the new choice straight into the pending pair.
  Long& colour = colour_[static_cast<std::size_t>(index)];
  if (!AskColour(colour)) return;
  SetSwatch(Colur[static_cast<std::size_t>(index)], colour);
  DrawTest();
}

void Uval_calc_II::SkiktOk_Click(int index) {
  if (index == 0) {
    // Both boxes are checked before anything is stored. A value out of range leaves the layer
    // untouched and the panel open.
    if (!BoxesInRange(this, {{DataIn[0], RangedField::LayerThickness}, {DataIn[1], RangedField::MaterialConductivity}},
                      {}, PassedText::AsTyped))
      return;
    UValue_Class& w = *work_;
    const Integer p = valdDel_;
    const Integer j = valdEnhet_;
    w.LayerBaseColor(p, j) = colour_[0];
    w.LayerFrontColor(p, j) = colour_[1];
    // With no pattern selected the stored one stays. The layer's library number and name are not
    // touched here either, so a layer edited by hand keeps them.
    if (Mönsterval->currentIndex() >= 0) w.LayerPattern(p, j) = static_cast<Integer>(Mönsterval->currentIndex());
    w.LayerThickness(p, j) = static_cast<Single>(Uc2Number(DataIn[0]));
    w.LayerLambda(p, j) = static_cast<Single>(Uc2Number(DataIn[1]));
    DrawWall();
  }
  SkiktEgenskaper->hide();
}

void Uval_calc_II::MaterialCom_Click() {
  // The list starts with material -1, so material nr stands at entry nr + 1: number 4 selects
  // entry 5, and -1 selects entry 0.
  const Integer nr = work_->LayerStdNr(valdDel_, valdEnhet_);
  // A layer of no library material, or of one the list does not hold, starts at the first entry.
  const int entry = nr + 1 >= 0 && nr + 1 < MatLista->count() ? nr + 1 : 0;
  if (MatLista->count() > 0) {
    MatLista->setCurrentRow(entry);
    MatLista_Click(entry);
  }
  MaterialValFrame->show();
  MaterialValFrame->raise();
}

void Uval_calc_II::MatLista_Click(int entry) {
  if (entry < 0 || entry >= MatLista->count()) return;
  // The opposite shift to the one in MaterialCom_Click: entry 5 is material 4. The library entry
  // is only read; changes made in the boxes go to the layer, not to the library.
  const int m = entry - 1;
  const MaterialSpec& material = Material().Lists(m);
  MatData[1]->setText(Uc2Q(material.Name));
  Uc2SelectPattern(Mönsterval_STD, material.Pattern);
  matColour_ = {material.BaseColor, material.FrontColor};
  SetSwatch(MatData[5], matColour_[0]);
  SetSwatch(MatData[6], matColour_[1]);
  MatData[2]->setText(Uc2Q(CStr(material.Thickness)));
  MatData[3]->setText(Uc2Q(CStr(material.Lambda)));
  MatData[0]->setText(Uc2Q(CStr(static_cast<Integer>(m))));
  DrawShape1();
}

void Uval_calc_II::MatData_MouseDown(int index) {
  // Box 5 holds the base colour, pending colour 0, and box 6 the front colour, pending colour 1.
  Long& colour = matColour_[static_cast<std::size_t>(index == 5 ? 0 : 1)];
  if (!AskColour(colour)) return;
  SetSwatch(MatData[static_cast<std::size_t>(index)], colour);
  DrawShape1();
}

void Uval_calc_II::Mönsterval_STD_Click() { DrawShape1(); }

void Uval_calc_II::MaterialValCommand_Click(int index) {
  if (index == 4) {
    MaterialValFrame->hide();
    return;
  }
  if (index != 3) return;
  if (!BoxesInRange(this, {{MatData[2], RangedField::LayerThickness}, {MatData[3], RangedField::MaterialConductivity}},
                    {}, PassedText::AsTyped))
    return;
  UValue_Class& w = *work_;
  const Integer p = valdDel_;
  const Integer j = valdEnhet_;
  // A number that is none, or too large for a material number, stores 0.
  const double nr = Val(Uc2Text(MatData[0]));
  // The limits are the points where rounding would leave the range: 32767.4 gives 32767, but
  // 32767.5 would give 32768. A typed 40000 is therefore stored as 0 and never reaches CInt.
  w.LayerStdNr(p, j) = nr > -32768.5 && nr < 32767.5 ? CInt(nr) : Integer{0};
  w.LayerName(p, j) = Uc2Text(MatData[1]);
  if (Mönsterval_STD->currentIndex() >= 0) w.LayerPattern(p, j) = static_cast<Integer>(Mönsterval_STD->currentIndex());
  w.LayerBaseColor(p, j) = matColour_[0];
  w.LayerFrontColor(p, j) = matColour_[1];
  w.LayerThickness(p, j) = static_cast<Single>(Uc2Number(MatData[2]));
  w.LayerLambda(p, j) = static_cast<Single>(Uc2Number(MatData[3]));
  MaterialValFrame->hide();
  // Reloads the layer panel, which otherwise would still show the values from before. The material
  // is already in work_, so Avbryt in the layer panel does not take it back.
  ShowSegment(valdDel_, valdEnhet_);
  // The drawing and the layer lines show the material at once.
  DrawWall();
}

void Uval_calc_II::OK_Click() {
  // The whole description is replaced before the window closes. Values still pending in an open
  // panel are not part of it.
  UValue().CopyOf(*work_);
  close();
}

void Uval_calc_II::WallPic_MouseDown(int button, double x, double y) {
  if (button != 1) return;
  // layout_ was made for the part now drawn, so the layer index belongs to valdDel_. A negative
  // result means the press hit no layer, and nothing opens.
  const int layer = layout_.LayerAt(x, y);
  if (layer >= 0) ShowSegment(valdDel_, static_cast<Integer>(layer));
}

void Uval_calc_II::WallPic_MouseMove(int button, double x, double) {
  // The button value is tested as bits, so 2 and 3 both count. Only the cursor's shape changes
  // here.
  const bool custom = (button & 2) != 0 || layout_.NearBoundary(x);
  WallPic->setCursor(custom ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void Uval_calc_II::PlacePanels() {
  const double innerWidth = LayoutTwips(width(), this);
  const double innerHeight = LayoutTwips(height(), this);
  // Each panel covers the window but for 10 twips on each side: a width of 10200 gives 10180. The
  // material panel is raised last so that it lies above the layer panel it is opened from; raising
  // does not show a hidden panel.
  for (QFrame* panel : {SkiktEgenskaper, MaterialValFrame}) {
    PlaceTwips(panel, kUc2PanelMargin, kUc2PanelMargin, innerWidth - 2 * kUc2PanelMargin, innerHeight - 2 * kUc2PanelMargin);
    panel->raise();
  }
}

void Uval_calc_II::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Guards against a resize that arrives before Build has made the picture.
  if (WallPic == nullptr) return;
  Uc2Safe([this] {
    // As much margin below the picture as on its left.
    const double innerHeight = LayoutTwips(height(), this);
    // Keeps the picture at least 300 twips high, however low the window gets. At a height of 8000
    // it becomes 8000 - 600 - 120 = 7280.
    PlaceTwips(WallPic, kUc2PicLeft, kUc2PicTop, kUc2PicWidth, std::max(300.0, innerHeight - kUc2PicTop - kUc2PicLeft));
    PlacePanels();
    DrawWall();
  });
}

void Uval_calc_II::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  // Read only after the base class has had the event, since a refused close leaves the window in
  // use.
  if (event->isAccepted()) unloaded_ = true;
}

bool Uval_calc_II::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested first because the cast is valid only for mouse events.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (int i = 0; i < 2; ++i) {
      if (watched == Colur[static_cast<std::size_t>(i)]) {
        Uc2Safe([this, i] { Colur_Click(i); });
        // Returning true ends the event here, so a line edit used as a colour field does not also
        // react to the press.
        return true;
      }
    }
    for (int i : {5, 6}) {
      if (watched == MatData[static_cast<std::size_t>(i)]) {
        Uc2Safe([this, i] { MatData_MouseDown(i); });
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Other windows open this one through the shared link table and need not know its class. The link
// must be installed before it is first called.
void InstallUvalCalcIILinks() { buildingWindowLinks().ShowUval_calc_II = [] { Uval_calc_II::ShowModeless(); }; }

}  // namespace qn7::gui

#include "moc_uval_calc_ii.cpp"
