/*
 * Builds and runs a modeless window that works out a mean U-value (Um) from groups of areas,
 * linear and point thermal bridges held in the window's own UmClass model, localUm_. Add and
 * Delete change that model first, then write the new count into the page's count box and refill
 * the page's lists from the model. Each refill, and each area value stored from the keyboard, ends
 * in ShowResult, which writes Um on the first tab. Button, text and list events run through
 * UmSimpleRun, which reports exceptions. Controls must exist and localUm_ must be set before the
 * signals are connected.
 */
#include "gui/dialogs/building/um_simple.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>

#include <exception>
#include <functional>

#include "app/main_window_rules.h"
#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/um_class.h"
#include "model/envelope/um_definition_picture.h"
#include "model/envelope/um_simple_lists.h"
#include "platform/message_box.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// The group families of Add and Delete.
constexpr int kUmSimpleArea = 0, kUmSimpleLinear = 1, kUmSimplePoint = 2;
// The layout numbers here are twips; LayoutPixels turns them into pixels when a control is placed,
// and Form_Resize converts the window's pixel size back before calculating with it.
constexpr double kUmSimpleWidth = 9900;
constexpr double kUmSimpleHeight = 7200;
constexpr double kUmSimpleButtonRow = 660;  // the bottom row's distance from the lower edge
constexpr double kUmSimpleListTop = 1080;
// The lists end at 1080 + 2520 = 3600. The area check box and the U-value edit panel start at
// 3720, so a taller or lower list has to push those down as well.
constexpr double kUmSimpleListHeight = 2520;

// Sizes are held to at least one pixel because Form_Resize subtracts fixed margins from the window
// size. A window 900 twips high, for instance, leaves the tabs 900 - 660 - 240 = 0.
void UmSimplePlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

// The height also picks the style: above 300 the text wraps and sits at the bottom, otherwise it
// is one vertically centred line. The default 255 gives a single line, and the 510 used for the
// bridge headings gives two.
QLabel* UmSimpleLabel(QWidget* parent, const char* name, const char* caption, double left, double top, double width,
                      double height = 255) {
  QLabel* label = MakeLabel(parent, name, caption);
  // A heading of two lines stands on its list; a single line sits beside its box.
  label->setWordWrap(height > 300);
  label->setAlignment(Qt::AlignLeft | (height > 300 ? Qt::AlignBottom : Qt::AlignVCenter));
  UmSimplePlace(label, left, top, width, height);
  return label;
}

QLineEdit* UmSimpleBox(QWidget* parent, const char* name, const char* text, double left, double top, double width) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name);
  UmSimplePlace(box, left, top, width, 285);
  return box;
}

QPushButton* UmSimpleButton(QWidget* parent, const char* name, const char* caption, double left, double top,
                            double width = 1080) {
  QPushButton* button = MakeButton(parent, name, caption);
  UmSimplePlace(button, left, top, width, 345);
  return button;
}

// One column of a page's list: its heading above it, all lists of a page of one height.
QListWidget* UmSimpleColumn(QWidget* parent, const char* name, const char* headName, const char* heading, double left,
                            double width, double headHeight = 255) {
  // The heading's bottom edge stays 60 above the list whatever its height: 255 high it starts at
  // 765, 510 high at 510, and both end at 1020. The count row above reaches down to 435, which
  // limits how tall a heading can get.
  UmSimpleLabel(parent, headName, heading, left, kUmSimpleListTop - 60 - headHeight, width, headHeight);
  auto* list = NamedControl(new QListWidget(parent), name);
  UmSimplePlace(list, left, kUmSimpleListTop, width, kUmSimpleListHeight);
  return list;
}

// Clearing also drops the list's current row, so after a refill DeleteGroup finds no chosen group
// until a row becomes current again.
void UmSimpleFill(QListWidget* list, const std::vector<std::string>& rows) {
  list->clear();
  for (const std::string& row : rows) list->addItem(QString::fromStdString(row));
}

// Qt does not support exceptions passing out of event handlers and slots, so whatever a handler
// throws is caught here and reported, and the event loop goes on.
void UmSimpleRun(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace

UM::UM(QWidget* parent) : FormWindow(parent) {
  setObjectName(QString::fromUtf8(kUmSimpleFormName));
  setWindowTitle(QStringLiteral("Um"));
  // Closing the window also destroys it, so a pointer to it or to one of its controls must not be
  // kept past the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  resize(LayoutPixels(kUmSimpleWidth), LayoutPixels(kUmSimpleHeight));
  // The order matters. Build makes the controls that the later steps use, and connecting last
  // keeps texts set during construction from running handlers. Those handlers dereference
  // localUm_, which Form_Load creates.
  Build();
  LoadForm();
  Connect();
}

UM::~UM() {
  // The window deletes itself on close, so the registry entry and the stored instance are given up
  // here, before either could refer to a destroyed window.
  WindowRegistry::Instance().Unregister(this);
  ForgetInstance();
}

// ---- layout ----

QWidget* UM::BuildAreaPage() {
  // The page is made without a parent; addTab in Build hands it to the tab widget, which then owns
  // it and everything on it. The other three pages work the same way.
  auto* page = NamedControl(new QWidget, "AreaPage");
  UmSimpleLabel(page, "AreaNrText", "Antal grupper av ytor", 120, 150, 2700);
  Area_Nr = UmSimpleBox(page, "Area_Nr", "0", 2880, 120, 700);
  Command5 = UmSimpleButton(page, "Command5", "Lägg till", 3720, 90);
  Area_VName = UmSimpleColumn(page, "Area_VName", "AreaNameHead", "Namn", 120, 2700);
  Area_VNr = UmSimpleColumn(page, "Area_VNr", "AreaNrHead", "Antal", 2880, 1200);
  // The object name is more than a label: Area_VArea_KeyUp compares the last clicked list's name
  // with this text, so the two must be changed together.
  Area_VArea = UmSimpleColumn(page, "Area_VArea", "AreaAreaHead", "uvärde för yta", 4140, 2100);
  Command6 = UmSimpleButton(page, "Command6", "Ta bort", 6360, kUmSimpleListTop);
  UseArea = NamedControl(new QCheckBox(QStringLiteral("Använd de areor som anges i uvärdeslistan"), page), "UseArea");
  UmSimplePlace(UseArea, 120, 3720, 6000, 285);
  UseAreaScreen = NamedControl(new QFrame(page), "UseAreaScreen");
  UseAreaScreen->setProperty("Kind", QStringLiteral("PictureBox"));
  UmSimplePlace(UseAreaScreen, 120, 4050, 6000, 345);
  UmSimpleLabel(UseAreaScreen, "SumAreaText", "Summa area (se fliken uvärden)", 60, 45, 3300);
  SumAreaValue = UmSimpleLabel(UseAreaScreen, "SumAreaValue", "0", 3420, 45, 1500);
  UmSimpleLabel(UseAreaScreen, "SumAreaUnit", "m²", 4980, 45, 600);
  ResultatFrame = NamedControl(new QGroupBox(QStringLiteral("Resultat"), page), "ResultatFrame");
  UmSimplePlace(ResultatFrame, 120, 4500, 9300, 720);
  UmSimpleLabel(ResultatFrame, "UmText", "Genomsnittlig värmegenomgångskoefficient Um =", 120, 330, 5400);
  Umres = UmSimpleLabel(ResultatFrame, "Umres", "", 5580, 330, 3600);
  return page;
}

QWidget* UM::BuildUvalPage() {
  auto* page = NamedControl(new QWidget, "UvalPage");
  UmSimpleLabel(page, "UvalNrText", "Antal grupper av ytor", 120, 150, 2700);
  Uval_Nr = UmSimpleBox(page, "Uval_Nr", "0", 2880, 120, 700);
  // Nothing holds U-value groups: the count stays 0 and the page's commands wait.
  Uval_Nr->setReadOnly(true);
  Command3 = UmSimpleButton(page, "Command3", "Lägg till", 3720, 90);
  Uval_VName = UmSimpleColumn(page, "Uval_VName", "UvalNameHead", "Namn", 120, 2400);
  Uval_VNr = UmSimpleColumn(page, "Uval_VNr", "UvalNrHead", "Antal", 2580, 1080);
  Uval_VUval = UmSimpleColumn(page, "Uval_VUval", "UvalUvalHead", "uvärde för yta", 3720, 1800);
  Uval_VArea = UmSimpleColumn(page, "Uval_VArea", "UvalAreaHead", "yta per yta [m²]", 5580, 1800);
  UvalEdit = UmSimpleButton(page, "UvalEdit", "Ändra", 7560, kUmSimpleListTop);
  UvalDelete = UmSimpleButton(page, "UvalDelete", "Ta bort", 7560, kUmSimpleListTop + 450);

  UvalEditPic = MakeRaisedPanel(page, "UvalEditPic");
  UmSimplePlace(UvalEditPic, 120, 3720, 9300, 1500);
  UmSimpleLabel(UvalEditPic, "UvalEditTitle", "Ändra U-värde nr", 120, 90, 3000);
  UmSimpleLabel(UvalEditPic, "UvalNameEdHead", "Namn", 120, 420, 2400);
  UmSimpleLabel(UvalEditPic, "UvalNrEdHead", "Antal", 2580, 420, 1080);
  UmSimpleLabel(UvalEditPic, "UvalUvalEdHead", "uvärde för yta", 3720, 420, 1800);
  UmSimpleLabel(UvalEditPic, "UvalAreaEdHead", "yta per yta [m²]", 6360, 420, 1800);
  Uval_VNameEd = UmSimpleBox(UvalEditPic, "Uval_VNameEd", "", 120, 720, 2400);
  Uval_VNrEd = UmSimpleBox(UvalEditPic, "Uval_VNrEd", "", 2580, 720, 1080);
  Uval_VUvalEd = UmSimpleBox(UvalEditPic, "Uval_VUvalEd", "", 3720, 720, 1500);
  UmSimpleLabel(UvalEditPic, "UvalUvalUnit", " [W/m²K]", 5250, 735, 1050);
  Uval_VAreaEd = UmSimpleBox(UvalEditPic, "Uval_VAreaEd", "", 6360, 720, 1500);
  UmSimpleLabel(UvalEditPic, "UvalAreaUnit", " [m²]", 7890, 735, 700);
  UvalEditOk = UmSimpleButton(UvalEditPic, "UvalEditOk", "OK", 6840, 1080);
  UvalEditCancel = UmSimpleButton(UvalEditPic, "UvalEditCancel", "Avbryt", 8040, 1080);
  // The panel starts hidden, and hiding it takes its boxes and buttons along, since they are its
  // children.
  UvalEditPic->hide();
  return page;
}

QWidget* UM::BuildLinearPage() {
  auto* page = NamedControl(new QWidget, "LinearPage");
  UmSimpleLabel(page, "LKNrText", "Antal grupper av längdformiga köldbryggor", 120, 150, 4200);
  LK_Nr = UmSimpleBox(page, "LK_Nr", "0", 4380, 120, 700);
  Command1 = UmSimpleButton(page, "Command1", "Lägg till", 5220, 90);
  // The bridge pages use headings of 510 because their longer captions need two lines; the short
  // ones take the same height so that the whole row lines up.
  LK_VName = UmSimpleColumn(page, "LK_VName", "LKNameHead", "Namn", 120, 2400, 510);
  LK_VNr = UmSimpleColumn(page, "LK_VNr", "LKNrHead", "Antal", 2580, 900, 510);
  LK_VUval = UmSimpleColumn(page, "LK_VUval", "LKUvalHead", "Värmegenomgångskoefficient per meter per brygga", 3540,
                            2700, 510);
  LK_VLength = UmSimpleColumn(page, "LK_VLength", "LKLengthHead", "Längd per brygga [m]", 6300, 1800, 510);
  Command2 = UmSimpleButton(page, "Command2", "Ta bort", 8220, kUmSimpleListTop);
  return page;
}

QWidget* UM::BuildPointPage() {
  auto* page = NamedControl(new QWidget, "PointPage");
  UmSimpleLabel(page, "PKNrText", "Antal grupper av punktformiga köldbryggor", 120, 150, 4200);
  PK_Nr = UmSimpleBox(page, "PK_Nr", "0", 4380, 120, 700);
  AddPoint = UmSimpleButton(page, "AddPoint", "Lägg till", 5220, 90);
  PK_VName = UmSimpleColumn(page, "PK_VName", "PKNameHead", "Namn", 120, 2400, 510);
  PK_VNr = UmSimpleColumn(page, "PK_VNr", "PKNrHead", "Antal", 2580, 900, 510);
  PK_VUval = UmSimpleColumn(page, "PK_VUval", "PKUvalHead", "Värmegenomgångskoefficient per brygga", 3540, 2700, 510);
  DeletePoint = UmSimpleButton(page, "DeletePoint", "Ta bort", 6360, kUmSimpleListTop);
  return page;
}

// The window's design captions in English.
constexpr CaptionPair kUmEnglish[] = {
    {"Resultat/summa yta", "Result/sum of areas"},
    {"U-värden", "U-values"},
    {"Linjära köldbryggor", "Linear thermal bridges"},
    {"Punktformiga köldbryggor", "Point thermal bridges"},
    {"Lägg till", "Add"},
    {"Ta bort", "Delete"},
    {"Ändra", "Edit"},
    {"Beskrivning", "Description"},
    {"Avbryt", "Cancel"},
    {"Dölj", "Hide"},
    {"Antal grupper av ytor", "Number of groups of areas"},
    {"Antal", "Number"},
    {"Namn", "Name"},
    {"uvärde för yta", "U-value of the area"},
    {"yta per yta [m²]", "area each [m²]"},
    {"Använd de areor som anges i uvärdeslistan", "Use the areas of the U-value list"},
    {"Summa area (se fliken uvärden)", "Sum of areas (see the U-values tab)"},
    {"Resultat", "Result"},
    {"Genomsnittlig värmegenomgångskoefficient Um =", "Mean heat transfer coefficient Um ="},
    {"Ändra U-värde nr", "Edit U-value no."},
    {"Antal grupper av längdformiga köldbryggor", "Number of groups of linear thermal bridges"},
    {"Värmegenomgångskoefficient per meter per brygga", "Heat transfer coefficient per metre of a bridge"},
    {"Längd per brygga [m]", "Length of a bridge [m]"},
    {"Antal grupper av punktformiga köldbryggor", "Number of groups of point thermal bridges"},
    {"Värmegenomgångskoefficient per brygga", "Heat transfer coefficient of a bridge"},
};

void UM::Build() {
  SSTab = NamedControl(new QTabWidget(this), "SSTab");
  SSTab->addTab(BuildAreaPage(), QStringLiteral("Resultat/summa yta"));
  SSTab->addTab(BuildUvalPage(), QStringLiteral("U-värden"));
  SSTab->addTab(BuildLinearPage(), QStringLiteral("Linjära köldbryggor"));
  SSTab->addTab(BuildPointPage(), QStringLiteral("Punktformiga köldbryggor"));
  Description = MakeButton(this, "Description", "Beskrivning");
  ok = MakeButton(this, "ok", "OK");
  Cancel = MakeButton(this, "Cancel", "Avbryt");

  // The picture is created after the tabs and the bottom buttons, so it lies above them. It is a
  // plain frame, and the filled background keeps the controls underneath from showing through.
  Descript = NamedControl(new QFrame(this), "Descript");
  Descript->setProperty("Kind", QStringLiteral("PictureBox"));
  Descript->setFrameShape(QFrame::Box);
  Descript->setAutoFillBackground(true);
  Descriptp = NamedControl(new CanvasWidget(Descript), "Descriptp");
  Descript->hide();
  // Above the picture, so that it can take the picture away again.
  HideCom = MakeButton(this, "HideCom", "Dölj");
  HideCom->hide();
  // The table is keyed by the Swedish captions given in the Build methods, so a changed caption
  // needs its pair changed too. The call comes after the last control is made because it works on
  // the controls the window has by then.
  ShowCaptionsInEnglish(this, kUmEnglish);
  // The tabs, the bottom buttons and the picture were created without a position; this call gives
  // them their first one.
  Form_Resize();
}

void UM::Connect() {
  // Each handler is wrapped in UmSimpleRun. Passing the window as context ties the connection to
  // its lifetime, so no handler runs on a destroyed window.
  auto on = [this](auto* sender, auto signal, std::function<void()> handler) {
    connect(sender, signal, this, [handler] { UmSimpleRun(handler); });
  };
  on(Description, &QPushButton::clicked, [this] { Description_Click(); });
  on(HideCom, &QPushButton::clicked, [this] { HideCom_Click(); });
  on(ok, &QPushButton::clicked, [this] { ok_Click(); });
  on(Cancel, &QPushButton::clicked, [this] { Cancel_Click(); });
  on(Area_Nr, &QLineEdit::textChanged, [this] { Area_Nr_Change(); });
  on(Uval_Nr, &QLineEdit::textChanged, [this] { Uval_Nr_Change(); });
  on(LK_Nr, &QLineEdit::textChanged, [this] { LK_Nr_Change(); });
  on(PK_Nr, &QLineEdit::textChanged, [this] { PK_Nr_Change(); });
  on(UvalEdit, &QPushButton::clicked, [this] { UvalEdit_Click(); });
  on(UvalEditOk, &QPushButton::clicked, [this] { UvalEditOk_Click(); });
  on(UvalEditCancel, &QPushButton::clicked, [this] { UvalEditCancel_Click(); });
  on(Command5, &QPushButton::clicked, [this] { AddGroup(kUmSimpleArea); });
  on(Command1, &QPushButton::clicked, [this] { AddGroup(kUmSimpleLinear); });
  on(AddPoint, &QPushButton::clicked, [this] { AddGroup(kUmSimplePoint); });
  on(Command6, &QPushButton::clicked, [this] { DeleteGroup(kUmSimpleArea); });
  on(Command2, &QPushButton::clicked, [this] { DeleteGroup(kUmSimpleLinear); });
  on(DeletePoint, &QPushButton::clicked, [this] { DeleteGroup(kUmSimplePoint); });
  // The text is read once, here, in the language set when the window is created. The two buttons
  // are disabled, and the tooltip tells the user why they do not react.
  const QString notYet = QString::fromStdString(popt().Language().Strings(kMenuNotAvailableText));
  for (QPushButton* b : {Command3, UvalDelete}) {
    b->setEnabled(false);
    b->setToolTip(notYet);
  }
  // The drawing depends on the canvas size, so it is made again after each resize. Build has
  // already sized the canvas before this connection exists, which is why the first drawing is made
  // directly at the end of this method.
  connect(Descriptp, &CanvasWidget::resized, this, [this] { UmSimpleRun([this] { DrawUmDefinition(Descriptp->canvas()); }); });
  // A list view receives mouse events on its viewport but key and focus events on itself.
  // Area_VArea therefore gets the filter twice, once on each object.
  for (QListWidget* list : {Area_VName, Area_VNr, Area_VArea, Uval_VName, Uval_VNr, Uval_VUval, Uval_VArea})
    list->viewport()->installEventFilter(this);
  Area_VArea->installEventFilter(this);
  DrawUmDefinition(Descriptp->canvas());
}

void UM::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  UmSimpleRun([this] { Form_Resize(); });
}

bool UM::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonRelease) {
    for (QListWidget* list : {Area_VName, Area_VNr, Area_VArea, Uval_VName, Uval_VNr, Uval_VUval, Uval_VArea}) {
      if (watched != list->viewport()) continue;
      // The event position is relative to the viewport, as indexAt expects. A click below the last
      // row gives row -1: AreaList_Click then records just the list, and UvalList_Click sets the
      // selection to 0, meaning none.
      const int row = list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
      const bool area = list == Area_VName || list == Area_VNr || list == Area_VArea;
      UmSimpleRun([&] { area ? AreaList_Click(list, row) : UvalList_Click(row); });
    }
  } else if (watched == Area_VArea && type == QEvent::KeyRelease) {
    UmSimpleRun([this] { Area_VArea_KeyUp(); });
  } else if (watched == Area_VArea && type == QEvent::FocusOut) {
    UmSimpleRun([this] { Area_VArea_LostFocus(); });
  }
  // The event is passed on in every case, so the lists keep their normal selection and keyboard
  // behaviour.
  return QDialog::eventFilter(watched, event);
}

// ---- handlers ----

void UM::Form_Load() {
  // The model comes first because ShowResult reads it. The count boxes already show 0 from Build
  // and the lists are empty, so the result line is all that needs filling.
  localUm_ = std::make_shared<UmClass>();
  lastAreaList_.clear();
  selectedUval_ = 0;
  ShowResult();
}

void UM::Form_Resize() {
  // A resize event can arrive before Build has made the picture, and then there is nothing to
  // place.
  if (Descriptp == nullptr) return;
  const double width = LayoutTwips(this->width());
  const double height = LayoutTwips(this->height());
  // At the design size of 9900 by 7200 the tabs are 9660 by 6300 and end at 6420. The button row
  // starts at 7200 - 660 + 40 = 6580 and ends at 7000, the same line as the picture's lower edge,
  // 100 + 6900.
  UmSimplePlace(SSTab, 120, 120, width - 240, height - kUmSimpleButtonRow - 240);
  // The buttons end where the picture does: shown, it covers them all but HideCom.
  const double row = height - kUmSimpleButtonRow + 40;
  UmSimplePlace(Description, 120, row, 1440, 420);
  UmSimplePlace(HideCom, 1680, row, 1080, 420);
  UmSimplePlace(ok, width - 2520, row, 1080, 420);
  UmSimplePlace(Cancel, width - 1320, row, 1080, 420);
  // The picture 100 twips in from the left, top and right edges and 200 from the bottom.
  UmSimplePlace(Descript, 100, 100, width - 200, height - 300);
  UmSimplePlace(Descriptp, 0, 0, width - 200, height - 300);
}

void UM::Description_Click() {
  // HideCom has to be raised after the picture. In the other order the picture would cover the
  // button that takes it away, along with the rest of the bottom row.
  Descript->show();
  Descript->raise();
  HideCom->show();
  HideCom->raise();
}

void UM::HideCom_Click() {
  Descript->hide();
  HideCom->hide();
}

// With delete on close Qt leaves the deletion to the event loop, so the window still exists while
// the button's click handler returns.
void UM::ok_Click() { close(); }
void UM::Cancel_Click() { close(); }

void UM::ShowResult() {
  // Value returns text, either the number ready to show or the code UNDEF, which is replaced by
  // words in the current language.
  const std::string value = localUm_->Value();
  // Without an enclosing area the mean is not defined: said in words, not as a code.
  Umres->setText(QString::fromStdString(value == "UNDEF" ? CaptionByLanguage("ej definierat: ingen omslutande area",
                                                                             "not defined: no enclosing area")
                                                         : value));
}

void UM::AddGroup(int family) {
  UmClass& um = *localUm_;
  const std::string stem = CaptionByLanguage("Grupp ", "Group ");
  switch (family) {
    case kUmSimpleArea: {
      // Groups are numbered from 1, so the new one gets the old count plus one. The count is
      // raised before the name is set, so that group n lies within the count when it is named.
      const Integer n = static_cast<Integer>(um.Area_Bridge_Nr() + 1);
      um.SetArea_Bridge_Nr(n);
      um.SetArea_Bridge_Name(n, stem + std::to_string(n));
      Area_Nr->setText(QString::number(n));
      // Called directly because setText emits textChanged just when the text differs. With one
      // group and 2 already typed in the box, adding gives n = 2, the box does not change, and
      // without this call the new group would not appear. When the text does change, the lists are
      // filled twice with the same rows.
      Area_Nr_Change();
      break;
    }
    case kUmSimpleLinear: {
      const Integer n = static_cast<Integer>(um.Length_Bridge_Nr() + 1);
      um.SetLength_Bridge_Nr(n);
      um.SetLength_Bridge_Name(n, stem + std::to_string(n));
      LK_Nr->setText(QString::number(n));
      LK_Nr_Change();
      break;
    }
    default: {
      const Integer n = static_cast<Integer>(um.Point_Bridge_Nr() + 1);
      um.SetPoint_Bridge_Nr(n);
      um.SetPoint_Bridge_Name(n, stem + std::to_string(n));
      PK_Nr->setText(QString::number(n));
      PK_Nr_Change();
      break;
    }
  }
}

void UM::DeleteGroup(int family) {
  UmClass& um = *localUm_;
  QListWidget* names = family == kUmSimpleArea ? Area_VName : family == kUmSimpleLinear ? LK_VName : PK_VName;
  // The chosen group, or the last one when none is chosen.
  const int row = names->currentRow() >= 0 ? names->currentRow() : names->count() - 1;
  if (row < 0) return;
  const Integer group = static_cast<Integer>(row + 1);
  switch (family) {
    case kUmSimpleArea:
      um.yk_Delete(group);
      // The count is read back from the model after the deletion and not worked out here, so the
      // box shows what the model really holds.
      Area_Nr->setText(QString::number(um.Area_Bridge_Nr()));
      Area_Nr_Change();
      break;
    case kUmSimpleLinear:
      um.Length_Bridge_Delete(group);
      LK_Nr->setText(QString::number(um.Length_Bridge_Nr()));
      LK_Nr_Change();
      break;
    default:
      um.Point_Bridge_Delete(group);
      PK_Nr->setText(QString::number(um.Point_Bridge_Nr()));
      PK_Nr_Change();
      break;
  }
}

void UM::Area_Nr_Change() {
  // The typed count is not used: the lists show the groups the dialog's model has.
  const UmSimpleRows rows = UmSimpleAreaRows(*localUm_);
  UmSimpleFill(Area_VName, rows.names);
  Area_VNr->clear();
  UmSimpleFill(Area_VArea, rows.sizes);
  ShowResult();
}

void UM::Uval_Nr_Change() { ShowResult(); }

void UM::LK_Nr_Change() {
  // Unlike on the area page, the text of the count box goes into building the rows. It is passed
  // on as typed, after every edit, so it can be empty or not a number.
  const UmSimpleRows rows = UmSimpleLinearRows(*localUm_, LK_Nr->text().toStdString());
  UmSimpleFill(LK_VName, rows.names);
  LK_VNr->clear();
  UmSimpleFill(LK_VUval, rows.values);
  UmSimpleFill(LK_VLength, rows.sizes);
  ShowResult();
}

void UM::PK_Nr_Change() {
  const UmSimpleRows rows = UmSimplePointRows(*localUm_, PK_Nr->text().toStdString());
  UmSimpleFill(PK_VName, rows.names);
  PK_VNr->clear();
  UmSimpleFill(PK_VUval, rows.values);
  ShowResult();
}

void UM::AreaList_Click(QListWidget* list, int row) {
  // The list is recorded even when the click hit no row, because Area_VArea_KeyUp needs to know
  // which list was used last.
  lastAreaList_ = list->objectName().toStdString();
  if (row < 0) return;
  // The other area lists follow the clicked row so that a group reads as one line. The count check
  // skips lists without that row, such as Area_VNr, which Area_Nr_Change leaves empty.
  for (QListWidget* other : {Area_VName, Area_VNr, Area_VArea})
    if (other != list && row < other->count()) other->setCurrentRow(row);
}

void UM::Area_VArea_KeyUp() {
  // A key counts just when the last click was in this list; reaching it with the Tab key is not
  // enough.
  if (lastAreaList_ != "Area_VArea") return;
  const int row = Area_VArea->currentRow();
  if (row < 0) return;
  // Row 0 is group 1. The stored text is that of the current item, and the lists are not refilled
  // afterwards, so the current row survives for the next key.
  UmSimpleStoreArea(*localUm_, static_cast<Integer>(row + 1), Area_VArea->item(row)->text().toStdString());
  ShowResult();
}

// This value matches no list name, so keys are ignored until the area list is clicked again.
// Clicking another list takes the focus on the press, and the release then records that list's own
// name.
void UM::Area_VArea_LostFocus() { lastAreaList_ = "unset"; }

// Kept 1-based, so row -1 from a click on empty space becomes 0, which AskForARow treats as
// nothing selected.
void UM::UvalList_Click(int row) { selectedUval_ = static_cast<Integer>(row + 1); }

void UM::AskForARow() {
  if (selectedUval_ < 1) MsgBox(popt().Language().Strings(kUmSimpleSelectText), vbOKOnly);
}

void UM::UvalEdit_Click() { AskForARow(); }
void UM::UvalEditOk_Click() { AskForARow(); }
void UM::UvalEditCancel_Click() { UvalEditPic->hide(); }

void RegisterUmSimpleMenuCommand() {
  // Registering creates no window; that is left to ShowModeless when the command runs.
  RegisterMenuCommand("MNUUM", [] { UM::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_um_simple.cpp"
