/*
 * Builds and runs a modeless window that draws a wall construction as cells and shows the layer
 * under the mouse, with its material, thickness and share. What is shown lives in State. Mouse,
 * text and button handlers change State, and Refresh then copies it into the widgets and redraws
 * the canvas, so data flows one way. Handlers go through Run, which catches their exceptions.
 * ShowFor is the way in, and each activation of the window loads State again from the facade
 * model. The constructor must create the widgets before it captions and connects them, and
 * activations count only once it has finished.
 */
#include "gui/dialogs/building/construction_description.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "app/main_window_rules.h"
#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/w_facades.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Positions and sizes are in layout units relative to the parent widget, and LayoutPixels turns
// them into pixels. The frame is 10800 wide at left 120, so 11040 - 120 - 10800 = 120 units stay
// free on its right as well.
constexpr double kConstrDescWidth = 11040;
constexpr double kConstrDescHeight = 6960;
constexpr double kConstrDescFrameLeft = 120;
constexpr double kConstrDescFrameTop = 480;
// FixFrame reaches this far beyond the drawing area on every side.
constexpr double kConstrDescFixMargin = 240;
// The layer panel fills the frame's right half beside the drawing; the summary covers it.
constexpr double kConstrDescPanelLeft = 4440;
// Measured inside FasadType_Frame. The panel's right edge is 4440 + 5895 = 10335, the same as that
// of FasadType_Command above it (7560 + 2775).
constexpr double kConstrDescPanelTop = 960;
constexpr double kConstrDescPanelWidth = 5895;
constexpr double kConstrDescPanelHeight = 3975;
constexpr double kConstrDescRow = 240;  // the material list's row spacing
constexpr Long kConstrDescFixColour = MakeColour(206, 206, 206);
// A system colour number, not an RGB value, so it has to pass through ResolveColour before the
// canvas can use it.
constexpr Long kConstrDescFrameColour = static_cast<Long>(0x8000000F);  // the button face

// The title: the window's own name is no caption for the user.
constexpr Integer kConstrDescTitleText = 9679;
// These are numbers of texts in the language table, not texts. SetCaptions looks them up again at
// each activation, so a changed language shows when the window next comes to the front.
constexpr Integer kConstrDescSummaryText = 9260;
constexpr Integer kConstrDescShareText = 9261;
constexpr Integer kConstrDescThicknessText = 9262;
constexpr Integer kConstrDescMaterialText = 9263;
constexpr Integer kConstrDescAddLayerText = 9264;
constexpr Integer kConstrDescMergeLayersText = 9265;
constexpr Integer kConstrDescAddDetailText = 9266;
constexpr Integer kConstrDescMergeDetailsText = 9267;
constexpr Integer kConstrDescOwnColourText = 9268;
constexpr Integer kConstrDescInsulationText = 9269;
constexpr Integer kConstrDescEditListText = 9270;
// Heads of the first four description rows; the fifth row takes kConstrDescConductivityText.
constexpr Integer kConstrDescHeadTexts[4] = {9271, 9272, 9273, 9274};
constexpr Integer kConstrDescCopyText = 48;
constexpr Integer kConstrDescPasteText = 49;
constexpr Integer kConstrDescCancelText = 15;
constexpr Integer kConstrDescOkText = 16;
constexpr Integer kConstrDescPropertiesText = 4100;
constexpr Integer kConstrDescFileText = 30;
constexpr Integer kConstrDescLoadText = 9104;
constexpr Integer kConstrDescSaveText = 9105;
constexpr Integer kConstrDescChangeText = 3625;
constexpr Integer kConstrDescFacadePartText = 9327;
constexpr Integer kConstrDescEnterText = 9328;
constexpr Integer kConstrDescUseFacadeText = 9329;
constexpr Integer kConstrDescConductivityText = 9330;

// Width and height are kept at one pixel or more, so a small size that rounds down to 0 still
// gives a visible widget.
void ConstrDescPlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

QString ConstrDescText(Integer n) { return QString::fromStdString(popt().Language().Strings(n)); }

QString ConstrDescNotYet() { return ConstrDescText(kMenuNotAvailableText); }

// Gives only the declaration, for example "background-color: rgb(206, 206, 206);" for the FixFrame
// grey. Callers wrap it in a selector such as QFrame { } or QLineEdit { }.
QString ConstrDescBackground(Long colour) {
  const QColor c = ToQColor(colour);
  return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The index is the control's place in its array, or -1 for a control that stands alone. The height
// is fixed at 285, so rows set closer than that must be placed again afterwards.
QLabel* ConstrDescLabel(QWidget* parent, const char* name, int index, double left, double top, double width) {
  QLabel* label = NamedControl(new QLabel(parent), name, index);
  ConstrDescPlace(label, left, top, width, 285);
  return label;
}

QPushButton* ConstrDescButton(QWidget* parent, const char* name, double left, double top, double width) {
  QPushButton* button = MakeButton(parent, name);
  ConstrDescPlace(button, left, top, width, 360);
  return button;
}

QFrame* ConstrDescSwatch(QWidget* parent, const char* name, int index, double left, double top, double width) {
  auto* swatch = NamedControl(new QFrame(parent), name, index);
  swatch->setProperty("Kind", QStringLiteral("PictureBox"));
  swatch->setFrameShape(QFrame::Box);
  swatch->setAutoFillBackground(true);
  ConstrDescPlace(swatch, left, top, width, 255);
  return swatch;
}

}  // namespace

// The window deletes itself on closing, so it must be created with new, and no pointer to it may
// be used once it has closed.
Construction_Description::Construction_Description(QWidget* parent) : FormWindow(parent) {
  setObjectName(QString::fromUtf8(kConstructionDescriptionFormName));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  SetCaptions();
  Connect();
  JoinForm();
  // Loading runs under Run, so a failure is reported and the window still opens.
  Run([this] {
    State.Load();
    ListOfMaterial_Scroll->setRange(0, State.MaterialScrollMax);
    ListOfMaterial_Scroll->setValue(0);
    // Needed although the scroll bar has a handler that does the same: the bar already stands at
    // 0, so setValue(0) emits no valueChanged and the rows would keep their "-".
    FillMaterialRows();
  });
  // From here on event() acts on activations. One that arrived earlier would have refreshed a
  // half-built window.
  loaded_ = true;
}

// closeEvent sets this flag too, but a window deleted together with its parent gets no close
// event.
Construction_Description::~Construction_Description() {
  unloaded_ = true;
  ForgetInstance();
}

// At most one window is used: if one is loaded it is brought to the front with the new source and
// number, otherwise one is created as a child of the main window. The returned pointer is good
// only until the window closes.
Construction_Description* Construction_Description::ShowFor(QWidget* source, Integer actIndex) {
  Construction_Description* window = Loaded();
  if (window == nullptr) window = new Construction_Description(MainWindow());
  window->Source = source;
  // The opener's number; the activation that follows puts "0" in its place.
  window->ActIndex->setText(QString::number(actIndex));
  ShowInFront(window);
  return window;
}

void Construction_Description::Build() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  // The dialog takes its size from the layout, that is from the fixed-size body_ plus the menu
  // bar, and the user can't resize it. The absolute positions inside body_ rely on that.
  top->setSizeConstraint(QLayout::SetFixedSize);
  menuBar = new QMenuBar(this);
  top->setMenuBar(menuBar);
  // The Swedish menu texts stand only until SetCaptions, called next by the constructor, replaces
  // them.
  MNU_File = menuBar->addMenu(QStringLiteral("Arkiv"));
  MNU_File->setObjectName(QStringLiteral("MNU_File"));
  // Qt menus don't show the tool tips of their actions by default, and the two disabled items
  // explain themselves through theirs.
  MNU_File->setToolTipsVisible(true);
  MNU_Save = MNU_File->addAction(QString::fromUtf8("Spara konstruktion"));
  NameControl(MNU_Save, "MNU_Save");
  MNU_Load = MNU_File->addAction(QString::fromUtf8("Hämta konstruktion"));
  NameControl(MNU_Load, "MNU_Load");
  // Saving and loading a construction have no file or behaviour of their own yet.
  for (QAction* item : {MNU_Save, MNU_Load}) item->setEnabled(false);

  body_ = new QWidget(this);
  body_->setObjectName(QStringLiteral("Construction_Description_Body"));
  body_->setFixedSize(LayoutPixels(kConstrDescWidth), LayoutPixels(kConstrDescHeight));
  body_->setMouseTracking(true);
  top->addWidget(body_);

  Construction_Description_HeadText = MakeLabel(body_, "Construction_Description_HeadText", "");
  ConstrDescPlace(Construction_Description_HeadText, 120, 120, 6000, 285);
  ActIndex = MakeLabel(body_, "ActIndex", "ActIndex");
  ConstrDescPlace(ActIndex, 6240, 120, 1320, 285);
  // The hidden label is the store for the index: the copy and properties buttons read the number
  // back from its text.
  ActIndex->hide();

  FasadType_Frame = NamedControl(new QGroupBox(body_), "FasadType_Frame");
  ConstrDescPlace(FasadType_Frame, kConstrDescFrameLeft, kConstrDescFrameTop, 10800, 5760);
  // Without tracking Qt sends moves only while a button is held down, and eventFilter needs plain
  // hovering to notice that the pointer has left the drawing.
  FasadType_Frame->setMouseTracking(true);
  QWidget* frame = FasadType_Frame;

  FasadType_Text = NamedControl(new QLineEdit(frame), "FasadType_Text");
  ConstrDescPlace(FasadType_Text, 480, 300, 3735, 315);
  FasadType_Info_1 = MakeLabel(frame, "FasadType_Info_1");
  ConstrDescPlace(FasadType_Info_1, 480, 630, 3735, 255);
  // Shown only while the name is being typed, see SetNameTyping.
  FasadType_Info_1->hide();
  FasadType_Check = NamedControl(new QCheckBox(frame), "FasadType_Check");
  ConstrDescPlace(FasadType_Check, 4440, 300, 3000, 315);
  FasadType_Command = ConstrDescButton(frame, "FasadType_Command", 7560, 270, 2775);

  // The canvas is 240 units larger than the drawing area on every side, which leaves room for
  // FixFrame. DrawTemplate must use the same margin for its scale, or the cells would be shifted
  // and stretched.
  const double area = kConstrDescFixMargin;
  Template = NamedControl(new CanvasWidget(frame), "Template", 0);
  ConstrDescPlace(Template, kConstructionAreaLeft - area, kConstructionAreaTop - area, kConstructionAreaWidth + 2 * area,
                  kConstructionAreaHeight + 2 * area);

  BuildLayerPanel(frame);
  BuildMaterialList(frame);

  for (int i = 0; i < 2; ++i) {
    ShowOption[static_cast<std::size_t>(i)] = NamedControl(new QRadioButton(frame), "ShowOption", i);
    ConstrDescPlace(ShowOption[static_cast<std::size_t>(i)], 480, 4860 + 315 * i, 10200, 285);
  }
  // Only sets the button. The handler listens to clicked, which setChecked does not emit, so State
  // hears nothing of it.
  ShowOption[0]->setChecked(true);

  // Outside the frame, over its right half while no layer is shown.
  AverageInfo_Pic = MakeRaisedPanel(body_, "AverageInfo_Pic");
  // This panel is a child of body_, so the frame's own offset is added: left 120 + 4440 = 4560 and
  // top 480 + 960 = 1440, exactly over LayerPanel.
  ConstrDescPlace(AverageInfo_Pic, kConstrDescFrameLeft + kConstrDescPanelLeft, kConstrDescFrameTop + kConstrDescPanelTop,
                  kConstrDescPanelWidth, kConstrDescPanelHeight);
  AverageInfo_Pic->setMouseTracking(true);
  Label2 = MakeLabel(AverageInfo_Pic, "Label2");
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  ConstrDescPlace(Label2, 120, 120, kConstrDescPanelWidth - 240, 285);

  Ok = ConstrDescButton(body_, "Ok", 6600, 6420, 2040);
  Cancel = ConstrDescButton(body_, "Cancel", 8880, 6420, 2040);
}

void Construction_Description::BuildLayerPanel(QWidget* frame) {
  LayerPanel = new QWidget(frame);
  LayerPanel->setObjectName(QStringLiteral("LayerPanel"));
  ConstrDescPlace(LayerPanel, kConstrDescPanelLeft, kConstrDescPanelTop, kConstrDescPanelWidth, kConstrDescPanelHeight);
  QWidget* p = LayerPanel;
  const double values = 2640;
  // The Label1 indexes run from bottom to top: 2 is the material, 1 the thickness, 0 the share.
  // SetCaptions depends on this order.
  Label1[2] = ConstrDescLabel(p, "Label1", 2, 0, 0, 1200);
  Material_Color = ConstrDescSwatch(p, "Material_Color", -1, 1320, 15, 255);
  Material_Label = ConstrDescLabel(p, "Material_Label", -1, 1680, 0, 4200);
  Material_Label->setCursor(Qt::PointingHandCursor);
  Material_Label->setFrameShape(QFrame::StyledPanel);
  for (int i = 0; i < 5; ++i) {
    // The rows start at 420, 720, 1020, 1320 and 1620. The last ends at 1620 + 285 = 1905, just
    // above the thickness row at 1980.
    const double y = 420 + 300 * i;
    Material_Description_Head[static_cast<std::size_t>(i)] = ConstrDescLabel(p, "Material_Description_Head", i, 0, y, values - 120);
    Material_Description[static_cast<std::size_t>(i)] = ConstrDescLabel(p, "Material_Description", i, values, y, 2400);
  }
  Label1[1] = ConstrDescLabel(p, "Label1", 1, 0, 1980, values - 120);
  Tjocklek = NamedControl(new QLineEdit(QStringLiteral("0"), p), "Tjocklek");
  ConstrDescPlace(Tjocklek, values, 1965, 1200, 315);
  Label1[0] = ConstrDescLabel(p, "Label1", 0, 0, 2340, values - 120);
  Procent = NamedControl(new QLineEdit(QStringLiteral("0"), p), "Procent");
  ConstrDescPlace(Procent, values, 2325, 1200, 315);

  // Two buttons and a gap of 120 fill the panel's width: (5895 - 120) / 2 = 2887.5, and 2 * 2887.5
  // + 120 = 5895. The fraction is kept until the change to pixels.
  const double half = (kConstrDescPanelWidth - 120) / 2;
  AddLayer = ConstrDescButton(p, "AddLayer", 0, 2760, half);
  DeleteLayer = ConstrDescButton(p, "DeleteLayer", half + 120, 2760, half);
  AddDetail = ConstrDescButton(p, "AddDetail", 0, 3180, half);
  DeleteDetail = ConstrDescButton(p, "DeleteDetail", half + 120, 3180, half);
  CopyCommand = ConstrDescButton(p, "CopyCommand", 0, 3600, half);
  PasteCommand = ConstrDescButton(p, "PasteCommand", half + 120, 3600, half);
  // Refresh enables it as soon as State.PasteEnabled says so.
  PasteCommand->setEnabled(false);
  // Merging layers or parts has no rule of its own yet.
  DeleteLayer->setEnabled(false);
  DeleteDetail->setEnabled(false);
}

void Construction_Description::BuildMaterialList(QWidget* frame) {
  // A child of the frame and not of LayerPanel, because a parent clips its children: starting at
  // 1680 and 4335 wide, the list would reach 6015, beyond the panel's 5895.
  SelectMaterial_Frame = MakeRaisedPanel(frame, "SelectMaterial_Frame");
  // Over the material row of the layer panel, its top-left corner at Material_Label's.
  ConstrDescPlace(SelectMaterial_Frame, kConstrDescPanelLeft + 1680, kConstrDescPanelTop, 4335, 2790);
  QWidget* list = SelectMaterial_Frame;
  for (int r = 0; r < kConstructionMaterialRows; ++r) {
    const double y = kConstrDescRow * r;
    ListOfMaterial_Picture[static_cast<std::size_t>(r)] = ConstrDescSwatch(list, "ListOfMaterial_Picture", r, 0, y, 300);
    QLabel* name = ConstrDescLabel(list, "ListOfMaterial_Name", r, 360, y, 2895);
    name->setText(QStringLiteral("-"));
    name->setCursor(Qt::PointingHandCursor);
    ListOfMaterial_Name[static_cast<std::size_t>(r)] = name;
    ListOfMaterial_Edit[static_cast<std::size_t>(r)] = ConstrDescLabel(list, "ListOfMaterial_Edit", r, 3360, y, 615);
  }
  // Rows 240 twips apart, each as high as its spacing.
  for (int r = 0; r < kConstructionMaterialRows; ++r) {
    // ConstrDescLabel made the labels 285 high. Left so, each would reach 45 units into the next
    // row, and a press there could pick the wrong material.
    ConstrDescPlace(ListOfMaterial_Name[static_cast<std::size_t>(r)], 360, kConstrDescRow * r, 2895, 240);
    ConstrDescPlace(ListOfMaterial_Edit[static_cast<std::size_t>(r)], 3360, kConstrDescRow * r, 615, 240);
  }
  // Its range is set in the constructor, since the number of materials is known only after
  // State.Load.
  ListOfMaterial_Scroll = NamedControl(new QScrollBar(Qt::Vertical, list), "ListOfMaterial_Scroll");
  ConstrDescPlace(ListOfMaterial_Scroll, 4080, 0, 255, 2415);
  EditList = ConstrDescButton(list, "EditList", 360, 2400, 3615);
  SelectMaterial_Frame->hide();
}

// Runs in the constructor and at each activation, so it must be repeatable and must not overwrite
// anything that State has put into the widgets.
void Construction_Description::SetCaptions() {
  setWindowTitle(ConstrDescText(kConstrDescTitleText));
  MNU_File->setTitle(ConstrDescText(kConstrDescFileText));
  MNU_Save->setText(ConstrDescText(kConstrDescSaveText));
  MNU_Load->setText(ConstrDescText(kConstrDescLoadText));
  FasadType_Frame->setTitle(ConstrDescText(kConstrDescFacadePartText));
  FasadType_Info_1->setText(ConstrDescText(kConstrDescEnterText));
  FasadType_Check->setText(ConstrDescText(kConstrDescUseFacadeText));
  FasadType_Command->setText(ConstrDescText(kConstrDescPropertiesText));
  Label2->setText(ConstrDescText(kConstrDescSummaryText));
  Label1[0]->setText(ConstrDescText(kConstrDescShareText));
  Label1[1]->setText(ConstrDescText(kConstrDescThicknessText));
  Label1[2]->setText(ConstrDescText(kConstrDescMaterialText));
  for (int i = 0; i < 4; ++i) Material_Description_Head[static_cast<std::size_t>(i)]->setText(ConstrDescText(kConstrDescHeadTexts[i]));
  Material_Description_Head[4]->setText(ConstrDescText(kConstrDescConductivityText));
  AddLayer->setText(ConstrDescText(kConstrDescAddLayerText));
  DeleteLayer->setText(ConstrDescText(kConstrDescMergeLayersText));
  AddDetail->setText(ConstrDescText(kConstrDescAddDetailText));
  DeleteDetail->setText(ConstrDescText(kConstrDescMergeDetailsText));
  CopyCommand->setText(ConstrDescText(kConstrDescCopyText));
  PasteCommand->setText(ConstrDescText(kConstrDescPasteText));
  ShowOption[0]->setText(ConstrDescText(kConstrDescOwnColourText));
  ShowOption[1]->setText(ConstrDescText(kConstrDescInsulationText));
  EditList->setText(ConstrDescText(kConstrDescEditListText));
  // After loading, these labels hold the materials' Lambda texts. Only empty ones get the caption,
  // otherwise each activation would wipe the values.
  for (QLabel* l : ListOfMaterial_Edit)
    if (l->text().isEmpty()) l->setText(ConstrDescText(kConstrDescChangeText));
  Ok->setText(ConstrDescText(kConstrDescOkText));
  Cancel->setText(ConstrDescText(kConstrDescCancelText));

  const QString notYet = ConstrDescNotYet();
  for (QPushButton* b : {DeleteLayer, DeleteDetail}) b->setToolTip(notYet);
  for (QAction* item : {MNU_Save, MNU_Load}) item->setToolTip(notYet);
  // The box has no effect of its own yet.
  FasadType_Check->setEnabled(false);
  FasadType_Check->setToolTip(notYet);
  // Asked anew at each activation, so the button comes alive once the link has been installed,
  // even if this window was already open.
  const bool element = static_cast<bool>(buildingWindowLinks().ShowElement);
  FasadType_Command->setEnabled(element);
  FasadType_Command->setToolTip(element ? QString() : notYet);
}

// The helper drops the signal's arguments, for example the bool of clicked, and keeps a copy of
// the handler inside the connection. With this as context, the connections end together with the
// window.
void Construction_Description::Connect() {
  auto on = [this](auto* sender, auto signal, std::function<void()> handler) {
    connect(sender, signal, this, [this, handler] { Run(handler); });
  };
  connect(Template, &CanvasWidget::mouseMoved, this,
          [this](int, int, double x, double y) { Run([this, x, y] { Template_MouseMove(x, y); }); });
  connect(Template, &CanvasWidget::mousePressed, this,
          [this](int, int, double x, double y) { Run([this, x, y] { Template_MouseDown(x, y); }); });
  connect(Template, &CanvasWidget::resized, this, [this] { Run([this] { DrawTemplate(); }); });
  // textEdited fires only for the user's typing, not for setText. Refresh can therefore write to
  // the box without calling this handler again. State must change before Refresh reads it.
  on(Tjocklek, &QLineEdit::textEdited, [this] { State.SetTjocklek(Tjocklek->text().toStdString()), Refresh(); });
  on(Procent, &QLineEdit::textEdited, [this] { State.SetProcent(Procent->text().toStdString()), Refresh(); });
  on(AddLayer, &QPushButton::clicked, [this] { State.AddLayer(), Refresh(); });
  on(AddDetail, &QPushButton::clicked, [this] { State.AddDetail(), Refresh(); });
  on(CopyCommand, &QPushButton::clicked, [this] { CopyData(CInt(NumValue(ActIndex->text().toStdString()))); });
  on(PasteCommand, &QPushButton::clicked, [this] { State.Paste(), Refresh(); });
  for (int i = 0; i < 2; ++i)
    on(ShowOption[static_cast<std::size_t>(i)], &QRadioButton::clicked, [this, i] { State.SetShowOption(i), Refresh(); });
  // Scrolling changes only which materials the rows show, so the rows are filled directly and the
  // drawing is left alone.
  on(ListOfMaterial_Scroll, &QScrollBar::valueChanged, [this] {
    State.ScrollMaterials(ListOfMaterial_Scroll->value());
    FillMaterialRows();
  });
  on(EditList, &QPushButton::clicked, [this] { State.CloseMaterialList(), Refresh(); });
  on(FasadType_Text, &QLineEdit::textEdited, [this] { SetNameTyping(true); });
  on(FasadType_Text, &QLineEdit::returnPressed, [this] { SetNameTyping(false); });
  on(FasadType_Command, &QPushButton::clicked, [this] {
    // Asked again at the click, because calling an empty std::function would throw.
    if (buildingWindowLinks().ShowElement)
      buildingWindowLinks().ShowElement(this, CInt(NumValue(ActIndex->text().toStdString())));
  });
  on(Ok, &QPushButton::clicked, [this] { close(); });
  on(Cancel, &QPushButton::clicked, [this] { close(); });
  // These are plain frames and labels without a signal for presses or hovering, so eventFilter
  // watches their mouse events instead.
  for (QObject* o : {static_cast<QObject*>(FasadType_Frame), static_cast<QObject*>(body_),
                     static_cast<QObject*>(AverageInfo_Pic), static_cast<QObject*>(Material_Label)})
    o->installEventFilter(this);
  for (QLabel* name : ListOfMaterial_Name) name->installEventFilter(this);
}

// Exceptions must not pass through Qt's event loop, so each one ends here and is reported. The
// handler is then left half done: if State throws, the Refresh after it does not run.
void Construction_Description::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Reloads State from the facade model each time the window becomes active, so changes made in
// another window show on return. The captions come first because the language may have changed
// too.
void Construction_Description::Form_Activate() {
  SetCaptions();
  State.Activate(FacadeModel());
  ActIndex->setText(QString::fromStdString(State.ActIndex));
  Construction_Description_HeadText->setText(QString());
  Refresh();
}

void Construction_Description::CopyData(Integer index) {
  State.CopyData(index);
  Refresh();
}

// Writes only when the text differs, since setText moves the cursor to the end and drops the undo
// history. When the user types a 5 into "12" to make "152" and State holds the same text, the box
// is left alone and the cursor stays behind the 5.
void Construction_Description::SetBox(QLineEdit* box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (box->text() != shown) box->setText(shown);
}

// Brings the widgets in line with State and may be called at any time, as it changes nothing in
// State. It also runs on every mouse move over the canvas, so it has to stay cheap.
void Construction_Description::Refresh() {
  ActIndex->setText(QString::fromStdString(State.ActIndex));
  AverageInfo_Pic->setVisible(State.SummaryShown);
  // Raised each time, so the summary covers the layer panel whatever was raised before.
  if (State.SummaryShown) AverageInfo_Pic->raise();
  Material_Color->setStyleSheet(QStringLiteral("QFrame { %1 }").arg(ConstrDescBackground(State.MaterialColour)));
  Material_Label->setText(QString::fromStdString(State.MaterialName));
  // Bounded by State's list, which must not hold more entries than the five labels made in
  // BuildLayerPanel.
  for (std::size_t i = 0; i < State.Description.size(); ++i)
    Material_Description[i]->setText(QString::fromStdString(State.Description[i]));
  SetBox(Tjocklek, State.Tjocklek);
  SetBox(Procent, State.Procent);
  PasteCommand->setEnabled(State.PasteEnabled);
  SelectMaterial_Frame->setVisible(State.MaterialListShown);
  if (State.MaterialListShown) SelectMaterial_Frame->raise();
  DrawTemplate();
}

// The background colour is set before Cls, which fills with it, and Paint comes last, since Cls
// would wipe what was drawn earlier.
void Construction_Description::DrawTemplate() {
  RecordingCanvas& canvas = Template->canvas();
  const double margin = kConstrDescFixMargin;
  canvas.Scale();
  canvas.SetBackColor(ResolveColour(State.FixFrameShown ? kConstrDescFixColour : kConstrDescFrameColour));
  canvas.Cls();
  // The scale starts at kConstructionAreaLeft - margin, so a cell's coordinates are the same
  // numbers as the frame's layout units. The mouse handlers compare x and y directly with the
  // cells and rely on this.
  canvas.Scale(kConstructionAreaLeft - margin, kConstructionAreaTop - margin,
               kConstructionAreaLeft + kConstructionAreaWidth + margin, kConstructionAreaTop + kConstructionAreaHeight + margin);
  State.Drawing.Paint(canvas);
}

// r counts the visible rows, not the materials. State adds the scroll position, and PickMaterial
// takes the same row number when a name is pressed.
void Construction_Description::FillMaterialRows() {
  for (int r = 0; r < kConstructionMaterialRows; ++r) {
    const ConstructionMaterialRow row = State.MaterialRow(r);
    ListOfMaterial_Name[static_cast<std::size_t>(r)]->setText(QString::fromStdString(row.Name));
    ListOfMaterial_Edit[static_cast<std::size_t>(r)]->setText(QString::fromStdString(row.Lambda));
    ListOfMaterial_Picture[static_cast<std::size_t>(r)]->setStyleSheet(
        QStringLiteral("QFrame { %1 }").arg(ConstrDescBackground(row.Colour)));
  }
}

// Template[0] is the whole drawing area, and its edges count as inside: with Left 100 and Width
// 50, x = 150 still hits and 151 does not. In the margin State stays as it is while FixFrame is
// shown.
void Construction_Description::Template_MouseMove(double x, double y) {
  const ConstructionCell& area = State.Drawing.Template[0];
  const bool inArea = x >= area.Left && x <= area.Left + area.Width && y >= area.Top && y <= area.Top + area.Height;
  if (inArea) {
    State.PointAtCell(State.Drawing.CellAt(x, y));
  } else if (!State.FixFrameShown) {
    // Beside the drawing lies the frame's background, unless FixFrame covers it.
    State.PointAtFrameBackground();
  }
  Refresh();
}

void Construction_Description::Template_MouseDown(double x, double y) {
  const ConstructionCell& area = State.Drawing.Template[0];
  const bool inArea = x >= area.Left && x <= area.Left + area.Width && y >= area.Top && y <= area.Top + area.Height;
  if (inArea) {
    State.ClickCell(State.Drawing.CellAt(x, y));
  } else if (!State.FixFrameShown) {
    // The canvas covers this strip of the frame, so the press never reaches eventFilter as one on
    // the frame. It is passed on here to act the same way.
    State.ClickBackground();
  }
  Refresh();
}

// Changes only the look: from the first typed character the box is yellow and the hint visible,
// and Return brings back white and hides the hint.
void Construction_Description::SetNameTyping(bool typing) {
  FasadType_Info_1->setVisible(typing);
  FasadType_Text->setStyleSheet(QStringLiteral("QLineEdit { %1 }")
                                    .arg(ConstrDescBackground(typing ? MakeColour(255, 255, 0) : MakeColour(255, 255, 255))));
}

bool Construction_Description::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type type = e->type();
  // Other events go straight to the base. The cast to QMouseEvent below is valid only for the two
  // types let through here.
  if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, e);
  auto* widget = static_cast<QWidget*>(watched);
  const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
  const bool press = type == QEvent::MouseButtonPress;
  if (watched == Material_Label) {
    if (press) Run([this] { State.ShowMaterialList(), Refresh(); });
    // Returning false lets the label handle the event as usual; the filter only listens.
    return false;
  }
  for (int r = 0; r < kConstructionMaterialRows; ++r) {
    // Each name label stands for one visible row, so its index is the row number State expects.
    if (watched != ListOfMaterial_Name[static_cast<std::size_t>(r)]) continue;
    if (press) Run([this, r] { State.PickMaterial(r), Refresh(); });
    return false;
  }
  if (watched == AverageInfo_Pic) {
    // Only hovering matters on the summary; a press there changes nothing.
    if (!press) Run([this] { State.PointAtSummary(), Refresh(); });
    return false;
  }
  // The frame's or the window's own background, not a control on it (whose events come here
  // when it passes them on).
  if ((watched == FasadType_Frame || watched == body_) && widget->childAt(at) == nullptr) {
    // A press clears on the frame and on the window around it, but hovering counts only on the
    // frame, so moving the pointer out to the Ok button leaves the shown layer alone.
    if (press) {
      Run([this] { State.ClickBackground(), Refresh(); });
    } else if (watched == FasadType_Frame) {
      Run([this] { State.PointAtFrameBackground(), Refresh(); });
    }
  }
  return QDialog::eventFilter(watched, e);
}

bool Construction_Description::event(QEvent* e) {
  // The base deletes the window on this one: nothing of it may be read after.
  if (e->type() == QEvent::DeferredDelete) return QDialog::event(e);
  // The event is noted before the base handles it and acted on afterwards, so Form_Activate runs
  // when Qt has finished its own part. If the event was a close, closeEvent has set unloaded_ by
  // then and no refresh follows.
  activation_.Note(e, ownMessages_);
  const bool handled = QDialog::event(e);
  if (activation_.ActsOn(e, loaded_ && !unloaded_)) Run([this] { Form_Activate(); });
  return handled;
}

void Construction_Description::closeEvent(QCloseEvent* e) {
  // Set before hide(), which can itself set off activation events that must no longer refresh the
  // window.
  unloaded_ = true;
  // Hidden first, so that the dialog's own close handling does not turn it into a reject.
  hide();
  e->accept();
  QDialog::closeEvent(e);
}

// Escape ends up here, and close() sends it through closeEvent like the buttons. closeEvent hides
// the window first, so the two do not call each other in a circle.
void Construction_Description::reject() { close(); }

void RegisterConstructionDescriptionMenuCommand() {
  // The wall element the editor shows is the first part of the first facade.
  RegisterMenuCommand("MNU_Construc_FasaddelarMaterial", [] { Construction_Description::ShowFor(MainWindow(), 0); });
}

// Other building windows open this one through the link and need not include its header. Until
// this has run the link is empty.
void InstallConstructionDescriptionLinks() {
  buildingWindowLinks().ShowConstructionDescription = [](QWidget* source, Integer actIndex) {
    Construction_Description::ShowFor(source, actIndex);
  };
}

}  // namespace qn7::gui

#include "moc_construction_description.cpp"
