/*
 * Runs two modal site selection windows, one with maps and one with a list and a temperature
 * correction, on the same SiteSelectionDialog logic. SiteWindowBase supplies the common controls,
 * connections and loading, while each derived class adds its own controls and layout in Build. A
 * derived constructor must call Build, ConnectCommon and Finish in that order, because the
 * connections need the controls and the load needs both. Events then pass through Run to the
 * logic, which works on the controls through form_. The setting ClimatInputMode tells the menu
 * command which window to open.
 */
#include "gui/dialogs/climate/sel_ort.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "app/menu_command_logic.h"
#include "app/menu_commands.h"
#include "dialogs/climate/site_maps.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/climate/climate_view_parts.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"
#include "platform/clipboard.h"
#include "runtime/format.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr int kSelOrtCaptionText = 2927;
constexpr int kSelOrtHelpText = 2934;
// This help has no text number like kSelOrtHelpText; CaptionByLanguage picks one of the two
// strings when the button is pressed.
constexpr const char* kSelOrtCorrectionHelp =
    "Med hjälp av Korr av temp kan klimatet höjas och sänkas ett visst antal grader. Posetiva värden höjer "
    "temperaturen och negativa värden sänker temperaturen.";
constexpr const char* kSelOrtCorrectionHelpEnglish =
    "With Temperature correction the climate is raised or lowered by a number of degrees. Positive values raise "
    "the temperature and negative values lower it.";

// Makes a text box from UTF-8 text. The index is -1 because the box is not part of a control
// array, unlike ask, which has indexes 0 and 1.
QLineEdit* SelOrtBox(QWidget* parent, const char* name, const char* text, int textNumber = 0, bool heading = false) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, -1, textNumber);
  if (heading) {
    // A text box used as a caption: no frame, not edited.
    box->setFrame(false);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
  }
  return box;
}

QCheckBox* SelOrtCheck(QWidget* parent, const char* name, const char* caption, int textNumber = 0) {
  return NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name, -1, textNumber);
}

}  // namespace

// Makes no controls: the pointers stay null until the derived class calls BuildFrame. listOnly is
// passed to the logic, false for sel_ort and true for sel_ort_int.
SiteWindowBase::SiteWindowBase(const char* name, bool listOnly, QWidget* parent)
    : QDialog(parent), logic_(listOnly) {
  setObjectName(name);
  setWindowTitle(QString::fromUtf8("Val av ort"));
  SetTextNumber(this, kSelOrtCaptionText);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  form_ = std::make_unique<QtFormAccess>(this);
  // Form_Load runs in the constructor, before the window is shown, so a close asked for during the
  // load has no effect.
  logic_.CloseWindow = [this] {
    if (isVisible()) close();
  };
}

// Removes the window from the registry that Finish entered it in, so that no entry outlives the
// object.
SiteWindowBase::~SiteWindowBase() { WindowRegistry::Instance().Unregister(this); }

// Creates the controls that both windows share, but lays out only those inside VOrtF. The list,
// the buttons and the check boxes must be placed by the derived Build.
QGroupBox* SiteWindowBase::BuildFrame() {
  Läge = SelOrtCheck(this, "Läge", "Använd äldre klimatfiler (version 2000 och äldre)", 3458);
  Ort = SelOrtBox(this, "Ort", "ORT", 2933, true);
  Ortlista = SiteList(this);
  VOrtF = NamedControl(new QGroupBox(QString::fromUtf8("Vald ort"), this), "VOrtF", -1, 2928);
  OrtNamnet = MakeLabel(VOrtF, "OrtNamnet", "-");
  OrtNamnet->setWordWrap(true);
  Label1 = MakeLabel(VOrtF, "Label1", "Filens idnr", 2931);
  IdNr = SelOrtBox(VOrtF, "IdNr", "xxxxxxx");
  // Text2 and Text1 are read-only headings for the boxes created after them, latb and longb.
  Text2 = SelOrtBox(VOrtF, "Text2", "Laitud", 2930, true);
  latb = SelOrtBox(VOrtF, "latb", "Latitud", 4950);
  Text1 = SelOrtBox(VOrtF, "Text1", "Longitud", 496, true);
  longb = SelOrtBox(VOrtF, "longb", "Longitud", 4960);
  templ = MakeLabel(VOrtF, "templ", "Årsmedeltemperatur", 469);
  tempb = SelOrtBox(VOrtF, "tempb", "Temp", 1850);
  beslrivb = MakeLabel(VOrtF, "beslrivb", "");
  beslrivb->setWordWrap(true);
  beslrivb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A QLabel does not fill its background by default, so the grey set below would not show without
  // this.
  beslrivb->setAutoFillBackground(true);
  QPalette p = beslrivb->palette();
  p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::WindowText, Qt::white);
  beslrivb->setPalette(p);
  beslrivb->setMinimumHeight(LayoutPixels(1245));
  // A label has no clicked signal, so its mouse presses are caught in eventFilter.
  beslrivb->installEventFilter(this);
  for (QLineEdit* box : {IdNr, latb, longb, tempb}) {
    box->setMaximumWidth(LayoutPixels(1335));
    // The chosen site's facts as its climate file gives them: shown, never read back.
    box->setReadOnly(true);
  }

  auto* grid = new QGridLayout(VOrtF);
  grid->addWidget(OrtNamnet, 0, 0, 1, 2);
  grid->addWidget(Label1, 1, 0);
  grid->addWidget(IdNr, 1, 1);
  grid->addWidget(Text2, 2, 0);
  grid->addWidget(latb, 2, 1);
  grid->addWidget(Text1, 3, 0);
  grid->addWidget(longb, 3, 1);
  grid->addWidget(templ, 4, 0);
  grid->addWidget(tempb, 4, 1);
  grid->addWidget(beslrivb, 5, 0, 1, 2);

  Command1 = MakeButton(this, "Command1", "&OK", -1, 286);
  Command2 = MakeButton(this, "Command2", "&Avbryt", -1, 287);
  // ask[1] is made by sel_ort_int only and stays null in sel_ort.
  ask[0] = MakeButton(this, "ask", "&?", 0);
  BBRZon = SelOrtCheck(this, "BBRZon", "Fråga efter BBR-zon vid byte av ort");
  SetCaptionByLanguage(BBRZon, "Fråga efter BBR-zon vid byte av ort", "Ask for the BBR zone when the site changes");
  return VOrtF;
}

// Called before Finish, so a row that Form_Load selects in the list already reaches ShowSite. The
// slots use form_, which the base constructor has made.
void SiteWindowBase::ConnectCommon() {
  connect(Läge, &QCheckBox::toggled, this, [this] { Run([this] { logic_.Läge_Click(*form_); }); });
  connect(Ortlista, &QListWidget::currentRowChanged, this, [this] { Run([this] { logic_.ShowSite(*form_); }); });
  connect(Command1, &QPushButton::clicked, this, [this] {
    Run([this] {
      // The check is virtual: sel_ort accepts everything, sel_ort_int tests its correction box. On
      // false Command1_Click is not called, and the window stays open for the user to correct the
      // number.
      if (TypedInRange()) logic_.Command1_Click(*form_);
    });
  });
  // Cancel closes the window without calling the logic.
  connect(Command2, &QPushButton::clicked, this, &QDialog::close);
  connect(ask[0], &QPushButton::clicked, this, [this] {
    Run([] { ShowNciBox(popt().Language().Strings(kSelOrtHelpText)); });
  });
}

// Last common step of construction. Run catches what the load throws, so loaded_ becomes true
// after a failed load too, and later activations are still handled.
void SiteWindowBase::Finish() {
  RegisterWindow(this);
  Run([this] {
    TranslateForm(this, "en");
    logic_.Form_Load(*form_);
  });
  loaded_ = true;
}

// Reports any exception instead of letting it pass into Qt's event handling. The handler has
// finished when Run returns, so callers can capture locals by reference.
void SiteWindowBase::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// ActivationChange comes both when the window gains and when it loses activation; isActiveWindow()
// keeps the gain only. Activations before the load is done are ignored, and the window closes when
// Form_Activate returns false.
void SiteWindowBase::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !loaded_) return;
  Run([this] {
    SetActiveForm(this);
    if (!logic_.Form_Activate(*form_)) close();
  });
}

// Returns the base class's answer in every case, so copying the text does not swallow the mouse
// press.
bool SiteWindowBase::eventFilter(QObject* watched, QEvent* event) {
  if (watched == beslrivb && event->type() == QEvent::MouseButtonPress) {
    // The right button copies the description.
    if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) clipboard().SetText(beslrivb->text().toStdString());
  }
  return QDialog::eventFilter(watched, event);
}

// ---- sel_ort ---------------------------------------------------------------------------------

sel_ort::sel_ort(QWidget* parent) : SiteWindowBase(kSelOrtName, false, parent) {
  Build();
  // Set before Finish, so that the logic can ask for a redraw as early as its load.
  logic_.RedrawMaps = [this](bool marker) { Redraw(marker); };
  ConnectCommon();
  // Presses on either map go to the same method, while moves also tell which map they came from,
  // since the longitude's sign differs.
  connect(Karta, &CanvasWidget::mousePressed, this, [this](int, int, double x, double y) { Map_MouseDown(x, y); });
  connect(Estonia, &CanvasWidget::mousePressed, this, [this](int, int, double x, double y) { Map_MouseDown(x, y); });
  connect(Karta, &CanvasWidget::mouseMoved, this, [this](int, int, double x, double y) { Map_MouseMove(false, x, y); });
  connect(Estonia, &CanvasWidget::mouseMoved, this, [this](int, int, double x, double y) { Map_MouseMove(true, x, y); });
  connect(nompa, &QPushButton::clicked, this, [this] {
    // Closes this window first, so that the two modal windows are not on screen together.
    close();
    sel_ort_int::ShowModal();
    popt().ClimatInputMode = 1;
  });
  // A stacked widget shows the page added first, here Karta, so only Site 2 needs a switch.
  if (popt().Site == 2) mapStack->setCurrentWidget(STrag);
  Finish();
  // The first drawing comes after Finish because Redraw reads the logic's list and the Läge box.
  // It marks no site.
  Run([this] { Redraw(false); });
}

void sel_ort::Build() {
  BuildFrame();
  mapStack = NamedControl(new QStackedWidget(this), "mapStack");
  Karta = NamedControl(new CanvasWidget(this), "Karta");
  Karta->setFixedSize(LayoutPixels(4365), LayoutPixels(6855));
  STrag = NamedControl(new QFrame(this), "STrag");
  Estonia = NamedControl(new CanvasWidget(STrag), "Estonia");
  Estonia->setFixedSize(LayoutPixels(4095), LayoutPixels(2775));
  // Stretches of 1 and 2 put a third of the spare height above the map and two thirds below it.
  auto* strag = new QVBoxLayout(STrag);
  strag->addStretch(1);
  strag->addWidget(Estonia, 0, Qt::AlignHCenter);
  strag->addStretch(2);
  mapStack->addWidget(Karta);
  mapStack->addWidget(STrag);

  // The pointer read-out over the map's top left corner.
  Picture2 = NamedControl(new QFrame(Karta), "Picture2");
  Picture2->setFrameShape(QFrame::Box);
  Picture2->setAutoFillBackground(true);
  Label3 = MakeLabel(Picture2, "Label3", "Laitud", 2930);
  // MyLo stands beside the latitude label and myLa beside the longitude label. Map_MouseMove fills
  // them to match, so go by the labels here and not by the box names.
  MyLo = SelOrtBox(Picture2, "MyLo", "");
  Label2 = MakeLabel(Picture2, "Label2", "Longitud", 496);
  myLa = SelOrtBox(Picture2, "myLa", "");
  auto* readout = new QGridLayout(Picture2);
  readout->addWidget(Label3, 0, 0);
  readout->addWidget(MyLo, 0, 1);
  readout->addWidget(Label2, 1, 0);
  readout->addWidget(myLa, 1, 1);
  // The read-out lies on top of the map and belongs to no layout, so its place and width are set
  // by hand.
  Picture2->move(LayoutPixels(120), LayoutPixels(120));
  Picture2->setFixedWidth(LayoutPixels(2055));

  nompa = MakeButton(this, "nompa", "nomap", -1, 4995);

  auto* left = new QVBoxLayout;
  left->addWidget(Läge);
  left->addWidget(Ort);
  left->addWidget(Ortlista, 1);
  left->addWidget(VOrtF);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  buttons->addWidget(ask[0]);
  left->addLayout(buttons);
  left->addWidget(BBRZon);
  auto* right = new QVBoxLayout;
  right->addWidget(mapStack);
  right->addWidget(nompa);
  auto* top = new QHBoxLayout(this);
  top->addLayout(left, 1);
  top->addLayout(right);
  Ortlista->setMinimumWidth(LayoutPixels(3615));
}

sel_ort* sel_ort::Loaded() { return OpenWindow<sel_ort>(kSelOrtName); }

void sel_ort::ShowModal() {
  // exec() itself deletes a dialog that has WA_DeleteOnClose when it ends, so there must be no
  // delete here. The QPointer turns null at that point.
  QPointer<sel_ort> w = new sel_ort(MainWindow());
  if (w) w->exec();
}

// Draws both maps, whichever page is showing. With marker the selected row is passed and Karta is
// drawn as SwedenShown; without it the row is -1 for none and Karta is drawn as SwedenListed.
void sel_ort::Redraw(bool marker) {
  const std::vector<MapOutline>& outlines = SiteMapOutlines(popt().Adress().Climate().Dir);
  const bool old = form_->Value("Läge") == 1;
  const Integer row = marker ? logic_.SelectedRow : -1;
  DrawSiteMap(Karta->canvas(), marker ? SiteMapKind::SwedenShown : SiteMapKind::SwedenListed, outlines, logic_.list,
              old, row);
  DrawSiteMap(Estonia->canvas(), SiteMapKind::Estonia, outlines, logic_.list, old, row);
  Karta->update();
  Estonia->update();
}

// Passes the canvas coordinates on unchanged, without the sign change used for the read-out, and
// without saying which map was pressed.
void sel_ort::Map_MouseDown(double x, double y) {
  Run([&] { logic_.PickSite(*form_, x, y); });
}

void sel_ort::Map_MouseMove(bool estonia, double x, double y) {
  MyLo->setText(QString::fromStdString(Format(y, "0.00")));
  myLa->setText(QString::fromStdString(Format(estonia ? x : -x, "0.00")));
}

// ---- sel_ort_int -----------------------------------------------------------------------------

sel_ort_int::sel_ort_int(QWidget* parent) : SiteWindowBase(kSelOrtIntName, true, parent) {
  Build();
  ConnectCommon();
  connect(ask[1], &QPushButton::clicked, this, [this] { Run([] { ShowNciBox(CaptionByLanguage(kSelOrtCorrectionHelp, kSelOrtCorrectionHelpEnglish)); }); });
  connect(Wievmap, &QPushButton::clicked, this, [this] {
    close();
    sel_ort::ShowModal();
    popt().ClimatInputMode = 0;
  });
  Finish();
}

void sel_ort_int::Build() {
  BuildFrame();
  Wievmap = MakeButton(this, "Wievmap", "Wievmap", -1, 4994);
  ask[1] = MakeButton(this, "ask", "&?", 1);
  Specialeclimate = SelOrtCheck(this, "Specialeclimate", "Korr av temp");
  SetCaptionByLanguage(Specialeclimate, "Korr av temp", "Temperature correction");
  SpecialeclimateVal = SelOrtBox(this, "SpecialeclimateVal", "-");
  SpecialeclimateVal->setMaximumWidth(LayoutPixels(855));
  Ortlista->setMinimumSize(LayoutPixels(4905), LayoutPixels(3570));
  VOrtF->setMinimumWidth(LayoutPixels(5805));

  auto* grid = new QGridLayout(this);
  grid->addWidget(Läge, 0, 0);
  grid->addWidget(Ort, 1, 0);
  grid->addWidget(Ortlista, 2, 0);
  // Spans the heading's row and the list's row, so the frame stands beside both.
  grid->addWidget(VOrtF, 1, 1, 2, 1);
  grid->addWidget(Wievmap, 3, 0);
  auto* correction = new QHBoxLayout;
  correction->addWidget(ask[1]);
  correction->addWidget(Specialeclimate);
  correction->addWidget(SpecialeclimateVal);
  correction->addStretch(1);
  correction->addWidget(Command1);
  correction->addWidget(Command2);
  correction->addWidget(ask[0]);
  grid->addLayout(correction, 3, 1);
  grid->addWidget(BBRZon, 4, 1);
}

// Uses the check box's caption as the name of the number, so a message follows the language in
// use.
bool sel_ort_int::TypedInRange() {
  // Read on or off: the store compares the box with the kept correction either way.
  return BoxesInRange(this, {{SpecialeclimateVal, RangedField::ClimateTemperatureCorrection,
                              Specialeclimate->text().toStdString()}});
}

void sel_ort_int::ShowModal() {
  QPointer<sel_ort_int> w = new sel_ort_int(MainWindow());
  if (w) w->exec();
}

// The setting is read at each use of the command, not at registration.
void RegisterSiteSelectionMenuCommand() {
  RegisterMenuCommand("MNULoc_sel", [] {
    // Taken once, before a window opens: the windows can change ClimatInputMode while they are
    // open, and a second reading could then open another one. A name that matches neither opens
    // nothing.
    const std::string_view name = ClimateSiteDialogName(popt().ClimatInputMode);
    if (name == kSelOrtName) sel_ort::ShowModal();
    if (name == kSelOrtIntName) sel_ort_int::ShowModal();
  });
}

}  // namespace qn7::gui

#include "moc_sel_ort.cpp"
