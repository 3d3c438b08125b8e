/*
 * Edits a set of thermal bridges in three families, point, linear and area, on a modeless window
 * with a summary tab. ShowFor hands the caller's set to Attach, which copies it into a working
 * set; Form_Load fills the lists from that copy, and the add, edit and delete commands change the
 * copy and refill the lists. ok_Click gives the working set to the caller's callback, while Cancel
 * drops it. Button and list handlers go through Run, which reports an exception instead of letting
 * it reach Qt. The filling_ flag keeps refills from being taken for user actions.
 */
#include "gui/dialogs/building/um_itegated.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <exception>
#include <utility>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/um_summary_tab.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/um_class.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// The window's outer sizes less its frame and title bar.
constexpr double kUmFrameWidth = 120;
constexpr double kUmFrameHeight = 450;
// With the frame taken off, the inner area is 12600 by 7170, and 5445 by 1095 when collapsed.
// Controls are placed in inner units, so the print buttons, which end at 6720 + 375 = 7095, just
// fit.
constexpr double kUmFullWidth = 12720;
constexpr double kUmFullHeight = 7620;
constexpr double kUmCollapsedWidth = 5565;
constexpr double kUmCollapsedHeight = 1545;
constexpr double kUmTabLeft = 120, kUmTabTop = 480, kUmTabWidth = 12255, kUmTabHeight = 6015;

// A family page, in twips from the page's corner.
constexpr double kUmHeadTop = 120;
constexpr double kUmColumnHeadTop = 600;
// The column headings start at 600 and are 900 high, so they end at 1500 and leave a gap of 60
// above the lists.
constexpr double kUmListTop = 1560;
constexpr double kUmNumberLeft = 120, kUmNumberWidth = 420;
constexpr double kUmNameLeft = 540, kUmNameWidth = 1700;
constexpr double kUmValueLeft = 2300, kUmValueWidth = 2300;
constexpr double kUmSizeLeft = 4660, kUmSizeWidth = 1300;
constexpr double kUmDirectionWidth = 900;
constexpr double kUmScrollWidth = 255;

// Captions of our own numbering.
constexpr Integer kUmHintsText = 9050;
constexpr Integer kUmAdministerText = 9051;
constexpr Integer kUmExportText = 9052;
constexpr Integer kUmImportText = 9053;

constexpr Integer kUmTabTexts[4] = {4134, 4135, 4136, 4137};
// Index 0 is the roof, 1 to 4 are the walls and 5 is the bottom slab. Form_Load relies on this
// order when it marks directions for a caller, and the lists, marks and edit boxes use the same
// index.
constexpr Integer kUmDirectionTexts[6] = {4180, 4181, 4182, 4183, 4184, 4185};
constexpr const char* kUmDirectionNames[6] = {"Tak", "Söder", "Öster", "Väster", "Norr", "Bottenplatta"};

// Per family (0 point, 1 linear, 2 area): the prefix of its control names and its page.
constexpr const char* kUmPrefix[3] = {"PK", "LK", "YK"};
// The family number is cast to BridgeFamily and indexes families, panels and Selected, so its
// order must not change. Only the tab page it is shown on is looked up here.
constexpr int kUmPageOfFamily[3] = {0, 1, 2};
constexpr Integer kUmCountHeadingText[3] = {4194, 4197, 4201};
constexpr Integer kUmValueHeadingText[3] = {4142, 4144, 4168};
// Family 0 has no size column, so its entry is not read.
constexpr Integer kUmSizeHeadingText[3] = {0, 4195, 4196};
constexpr Integer kUmDirectionHeadingText[3] = {4186, 4187, 4187};
constexpr const char* kUmPanelName[3] = {"PointSc", "LengthSc", "AreaSc"};

void UmPlace(QWidget* w, double left, double top, double width, double height) {
  // Scaling can round a small size down to zero; the lower limit of one pixel keeps the widget
  // from vanishing.
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

std::string UmText(Integer n) { return popt().Language().Strings(n); }
QString UmQText(Integer n) { return QString::fromStdString(UmText(n)); }

// Family 1 with the stem "_Nr" gives "LK_Nr".
std::string UmName(int family, const char* stem) { return std::string(kUmPrefix[family]) + stem; }

QLabel* UmHeading(QWidget* parent, const std::string& name, const char* caption, Integer text, double left, double top,
                  double width, double height) {
  QLabel* label = MakeLabel(parent, name.c_str(), caption, text);
  label->setWordWrap(true);
  // Headings differ in their number of text lines. Aligned to the bottom, they all end just above
  // the lists.
  label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  UmPlace(label, left, top, width, height);
  return label;
}

// The list's selected row, -1 for none.
int UmSelectedRow(const QListWidget* list) {
  // In Qt a current item need not be selected, for example when a list has just taken the keyboard
  // focus. Testing both keeps a row the user did not choose from being edited or deleted.
  const QListWidgetItem* item = list->currentItem();
  return item != nullptr && item->isSelected() ? list->currentRow() : -1;
}

// The typical linear transmittances of the hint panel.
struct UmTypicalRow {
  const char* joint;
  // In the order of kUmTypicalHeads, from none to very poor. The numbers are text with a decimal
  // point, which BuildPanels passes through WithDecimalSign before showing them.
  const char* values[5];
  const char* unit;
};
constexpr UmTypicalRow kUmTypicalRows[] = {
    {"Bjälklag/Yttervägg", {"0", "0.01", "0.05", "0.2", "0.4"}, "W/K/m anslutning"},
    {"Yttervägg/Innervägg", {"0", "0.01", "0.03", "0.2", "0.4"}, "W/K/m anslutning"},
    {"Yttervägg/Yttervägg", {"0", "0.06", "0.08", "0.2", "0.8"}, "W/K/m anslutning"},
    {"Fönsteranslutning", {"0", "0.02", "0.03", "0.06", "0.4"}, "W/K/m omslutning"},
    {"Dörranslutning", {"0", "0.02", "0.03", "0.06", "0.4"}, "W/K/m omslutning"},
    {"Tak/Yttervägg", {"0", "0.07", "0.09", "0.3", "0.8"}, "W/K/m anslutning"},
    {"Grundkonstruktion/Yttervägg", {"0", "0.08", "0.14", "0.3", "0.8"}, "W/K/m anslutning"},
    {"Balkong/Yttervägg", {"0", "0.1", "0.2", "0.8", "1.2"}, "W/K/m anslutning"},
    {"Extra", {"", "", "", "", ""}, "W/K/m² yttervägg"},
};
constexpr const char* kUmTypicalHeads[5] = {"Inget", "Bra", "Typiskt", "Dåligt", "Mycket dåligt"};
// The table's Swedish texts and their English.
constexpr CaptionPair kUmTypicalEnglish[] = {
    {"Inget", "None"},
    {"Bra", "Good"},
    {"Typiskt", "Typical"},
    {"Dåligt", "Poor"},
    {"Mycket dåligt", "Very poor"},
    {"Bjälklag/Yttervägg", "Floor/External wall"},
    {"Yttervägg/Innervägg", "External wall/Internal wall"},
    {"Yttervägg/Yttervägg", "External wall/External wall"},
    {"Fönsteranslutning", "Window joint"},
    {"Dörranslutning", "Door joint"},
    {"Tak/Yttervägg", "Roof/External wall"},
    {"Grundkonstruktion/Yttervägg", "Foundation/External wall"},
    {"Balkong/Yttervägg", "Balcony/External wall"},
    {"W/K/m anslutning", "W/K/m of joint"},
    {"W/K/m omslutning", "W/K/m of surround"},
    {"W/K/m² yttervägg", "W/K/m² of external wall"}};

}  // namespace

UmItegated::UmItegated(QWidget* parent) : FormWindow(parent) {
  setObjectName(QString::fromUtf8(kUmItegatedFormName));
  // Titled by what it edits; the text of its check box is no title.
  setWindowTitle(QString::fromUtf8("Köldbryggor"));
  SetTextNumber(this, 3604);
  // Closing deletes the window, so it has to be created with new, and a pointer returned by
  // ShowFor is valid only until the window is closed.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  RegisterUmItegatedTexts();
  // Build comes first, since Connect attaches to the widgets it makes and Layout places the ok and
  // Cancel buttons. Adding the first tab already changes the current page; were the signal
  // connected by then, VISNINGSDATA_Click would use UMPrint before it exists.
  Build();
  Connect();
  Layout(false);
  JoinForm();
}

UmItegated::~UmItegated() { ForgetInstance(); }

UmItegated* UmItegated::ShowFor(const std::string& callerName, const UmClass& callerSet, HandBack handBack) {
  // A window that is already loaded is taken over by the new caller. Its earlier working set is
  // replaced with the edits in it, and the earlier callback is dropped without being called.
  UmItegated* window = Loaded();
  if (window == nullptr) window = new UmItegated(MainWindow());
  window->Attach(callerName, callerSet, std::move(handBack));
  // The load runs on each call, also for a reused window, and before the window is shown. For a
  // new window loaded_ is still false meanwhile, which keeps event from running Form_Activate on
  // lists that are not filled yet.
  window->Run([window] { window->Form_Load(); });
  window->loaded_ = true;
  ShowInFront(window);
  return window;
}

void UmItegated::Attach(const std::string& callerName, const UmClass& callerSet, HandBack handBack) {
  supervice_ = callerName;
  handBack_ = std::move(handBack);
  // A fresh object takes a copy of the caller's set, so editing works on the copy and a cancelled
  // window leaves the caller's set as it was.
  localCooldbrige_ = std::make_shared<UmClass>();
  localCooldbrige_->CopyOf(callerSet);
}

// Qt does not support exceptions that leave a handler called from its event loop, so whatever the
// handler throws ends here. The handler is called before Run returns, and may therefore refer to
// the caller's local variables.
void UmItegated::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

int UmItegated::Message(const std::string& prompt, int buttons) {
  // The count is above zero while a box of this window is open. event passes it to activation_,
  // because a box takes the activation away and gives it back on closing. It is a count and not a
  // flag so that nested boxes work, and it is restored on a throw as well.
  ++ownMessages_;
  int answer = 0;
  try {
    answer = MsgBox(prompt, buttons);
  } catch (...) {
    --ownMessages_;
    throw;
  }
  --ownMessages_;
  return answer;
}

// ---- building the window ----

void UmItegated::Build() {
  Exist = NamedControl(new QCheckBox(QString::fromUtf8("Köldbryggor är inräknade i de data som finns övriga menyer"), this),
                       "Exist", -1, 4132);
  UmPlace(Exist, 120, 120, 7320, 285);
  Hints1 = MakeButton(this, "Hints1", "Vanliga värden på köldbryggor", -1, kUmHintsText);
  UmPlace(Hints1, 7560, 120, 2640, 345);
  DescriptionV = MakeButton(this, "DescriptionV", "Beskrivning", -1, 4133);
  UmPlace(DescriptionV, 10320, 120, 2160, 345);
  Administera = MakeButton(this, "Administera", "Administrera", -1, kUmAdministerText);
  UmPlace(Administera, 10320, 120, 2160, 345);
  // This button lies exactly on top of DescriptionV, which has the same position and size.
  // Administera_Click hides it and so uncovers DescriptionV; CancelPryrt_Click covers it again.
  Administera->raise();

  VISNINGSDATA = NamedControl(new QTabWidget(this), "VISNINGSDATA");
  UmPlace(VISNINGSDATA, kUmTabLeft, kUmTabTop, kUmTabWidth, kUmTabHeight);
  for (int page = 0; page < 3; ++page) {
    auto* w = new QWidget;
    VISNINGSDATA->addTab(w, UmQText(kUmTabTexts[page]));
    // A tab caption is not a widget that could carry its own text number, so the number is kept as
    // the tab's data.
    VISNINGSDATA->tabBar()->setTabData(page, QString::number(kUmTabTexts[page]));
  }
  for (int f = 0; f < kFamilies; ++f) BuildFamilyPage(f);
  // Added after the three family pages so that it gets index 3, the index VISNINGSDATA_Click tests
  // before it shows UMPrint.
  SummaryTab = MakeUmSummaryTab(VISNINGSDATA);
  VISNINGSDATA->addTab(SummaryTab, UmQText(kUmTabTexts[3]));
  VISNINGSDATA->tabBar()->setTabData(3, QString::number(kUmTabTexts[3]));
  // The edit panels copy the width and height of the tab control, so it must have been placed
  // before this.
  for (int f = 0; f < kFamilies; ++f) BuildEditPanel(f);

  PrinHole = MakeButton(this, "PrinHole", "Skrivut indata", -1, 4385);
  UmPlace(PrinHole, 240, 6720, 1680, 375);
  UMPrint = MakeButton(this, "UMPrint", "Skrivut sammanfattning", -1, 4386);
  UmPlace(UMPrint, 2040, 6720, 2280, 375);
  // These two get no position here: Layout places them, since they move when the window collapses.
  ok = MakeButton(this, "ok", "Ok", -1, 286);
  Cancel = MakeButton(this, "Cancel", "Cancel", -1, 287);
  BuildPanels();
}

void UmItegated::BuildFamilyPage(int f) {
  FamilyPage& p = families[static_cast<std::size_t>(f)];
  p.page = VISNINGSDATA->widget(kUmPageOfFamily[f]);
  QWidget* page = p.page;
  const bool hasSize = f != 0;
  p.heading = MakeLabel(page, UmName(f, "_NrHeading").c_str(), "Antal grupper av längdformiga köldbryggor", kUmCountHeadingText[f]);
  UmPlace(p.heading, 120, kUmHeadTop, 4140, 285);
  p.Nr = MakeLabel(page, UmName(f, "_Nr").c_str(), "0");
  UmPlace(p.Nr, 4320, kUmHeadTop, 720, 285);
  p.NrAdd = MakeButton(page, UmName(f, "_NrAdd").c_str(), "Add", -1, 4176);
  UmPlace(p.NrAdd, 5280, 60, 1500, 375);
  p.NrEdit = MakeButton(page, UmName(f, "_NrEdit").c_str(), "Ändra", -1, 4178);
  UmPlace(p.NrEdit, 6900, 60, 1500, 375);
  p.NrDelete = MakeButton(page, UmName(f, "_NrDelete").c_str(), "Delete", -1, 4179);
  UmPlace(p.NrDelete, 8520, 60, 1500, 375);

  UmHeading(page, UmName(f, "_HeadName"), "Namn", 4141, kUmNameLeft, kUmColumnHeadTop, kUmNameWidth, 900);
  UmHeading(page, UmName(f, "_HeadUval"), "Värmegenomgångskoefficient per brygga", kUmValueHeadingText[f], kUmValueLeft,
            kUmColumnHeadTop, kUmValueWidth, 900);
  if (hasSize)
    UmHeading(page, UmName(f, "_HeadSize"), "Längd per brygga [m]", kUmSizeHeadingText[f], kUmSizeLeft,
              kUmColumnHeadTop, kUmSizeWidth, 900);
  // With a size column the directions start at 4660 + 1300 + 60 = 6020; without one they move left
  // to 4660, where the size column would have stood.
  const double dirLeft = hasSize ? kUmSizeLeft + kUmSizeWidth + 60 : kUmSizeLeft;
  UmHeading(page, UmName(f, "_HeadFasad"), "Antal per fasad", kUmDirectionHeadingText[f], dirLeft, kUmColumnHeadTop,
            6 * kUmDirectionWidth, 540);
  for (int d = 0; d < kDirections; ++d)
    UmHeading(page, UmName(f, "_HeadDirection") + std::to_string(d), kUmDirectionNames[d], kUmDirectionTexts[d],
              dirLeft + d * kUmDirectionWidth, kUmColumnHeadTop + 600, kUmDirectionWidth, 300);

  // Seventeen rows of the label's line height, so that the row numbers stand beside their rows
  // (the label holds one line more: the break after the last number).
  const int rowPixels = page->fontMetrics().lineSpacing();
  // A list holds only the rows in view, and the page's single scroll bar refills all columns
  // together, so their rows stay side by side. That is why the lists' own scroll bars are off.
  auto makeList = [&](const std::string& name, int index, double left, double width) {
    auto* list = NamedControl(new QListWidget(page), name.c_str(), index);
    list->setUniformItemSizes(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    const int frame = list->frameWidth();
    // The frame is added twice, for top and bottom. With 17 rows of 16 pixels and a frame of 1 the
    // height is 17 * 16 + 2 = 274, so the last row is not cut.
    list->setGeometry(LayoutPixels(left), LayoutPixels(kUmListTop), LayoutPixels(width), VisibleRows * rowPixels + 2 * frame);
    // Both need the filter: Qt delivers mouse events to the viewport and key events to the list
    // itself.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    return list;
  };
  p.Numrering = MakeLabel(page, (std::string("Numrering") + kUmPrefix[f]).c_str());
  p.Numrering->setAlignment(Qt::AlignRight | Qt::AlignTop);
  p.VName = makeList(UmName(f, "_VName"), -1, kUmNameLeft, kUmNameWidth);
  // The label starts lower by the list's frame width, so that its first number is level with the
  // first row inside the frame.
  p.Numrering->setGeometry(LayoutPixels(kUmNumberLeft), LayoutPixels(kUmListTop) + p.VName->frameWidth(),
                           LayoutPixels(kUmNumberWidth) - 4, (VisibleRows + 1) * rowPixels);
  p.VUval = makeList(UmName(f, "_VUval"), -1, kUmValueLeft, kUmValueWidth);
  // Family 0 leaves VSize null, so code that handles all families must test it, as FillRows,
  // SetRow and ListFamily do.
  if (hasSize) p.VSize = makeList(UmName(f, f == 1 ? "_VLength" : "_VArea"), -1, kUmSizeLeft, kUmSizeWidth);
  for (int d = 0; d < kDirections; ++d) {
    p.Fasadspec[static_cast<std::size_t>(d)] = makeList(UmName(f, "_Fasadspec"), d, dirLeft + d * kUmDirectionWidth, kUmDirectionWidth);
    // The mark of a direction the caller edits frames its column, heading included.
    auto* mark = NamedControl(new QFrame(page), (std::string("SelShape") + kUmPrefix[f]).c_str(), d);
    mark->setFrameShape(QFrame::Box);
    mark->setLineWidth(2);
    mark->setStyleSheet(QStringLiteral("QFrame { border: 2px solid rgb(255, 0, 0); background: transparent; }"));
    // The mark is created after its list and lies over it. Without this attribute it would take
    // the clicks meant for the rows.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setGeometry(LayoutPixels(dirLeft + d * kUmDirectionWidth) - 2, LayoutPixels(kUmColumnHeadTop + 570),
                      LayoutPixels(kUmDirectionWidth) + 4,
                      LayoutPixels(kUmListTop - kUmColumnHeadTop - 570) + VisibleRows * rowPixels + 6);
    mark->hide();
    p.SelShape[static_cast<std::size_t>(d)] = mark;
  }
  p.Scroll = NamedControl(new QScrollBar(Qt::Vertical, page), UmName(f, "Scroll").c_str());
  // In the families with a size column the bar spans 6020 + 5400 + 30 = 11450 to 11705, inside the
  // tab control's width of 12255.
  p.Scroll->setGeometry(LayoutPixels(dirLeft + 6 * kUmDirectionWidth + 30), LayoutPixels(kUmListTop),
                        LayoutPixels(kUmScrollWidth), p.VName->height());
  p.Scroll->setRange(0, 0);
  p.Scroll->hide();
  p.NrEdit->hide();
  p.NrDelete->hide();
}

void UmItegated::BuildEditPanel(int f) {
  EditPanel& e = panels[static_cast<std::size_t>(f)];
  const BridgePanelLayout& layout = BridgePanelLayoutOf(static_cast<BridgeFamily>(f));
  // Over the whole tab control, tab captions included: while a group is edited the other
  // families stay out of reach.
  e.panel = MakeRaisedPanel(VISNINGSDATA, kUmPanelName[f]);
  e.panel->setGeometry(0, 0, VISNINGSDATA->width(), VISNINGSDATA->height());
  double top = 240;
  // Makes one line of caption, box and unit, and moves top on by 390 for the next. The pointers
  // come in by reference, so each call fills the members named in it.
  auto row = [&](const char* stem, QLabel*& caption, QLineEdit*& box, QLabel*& unit, const char* unitText) {
    caption = MakeLabel(e.panel, (std::string("MM_") + stem + "L").c_str());
    caption->setProperty("Index", f);
    UmPlace(caption, 240, top, 6000, 285);
    box = NamedControl(new QLineEdit(e.panel), (std::string("MM_") + stem + "T").c_str(), f);
    UmPlace(box, 6360, top - 15, 3000, 315);
    unit = MakeLabel(e.panel, (std::string("MM_") + stem + "A").c_str(), unitText);
    unit->setProperty("Index", f);
    UmPlace(unit, 9480, top, 1800, 285);
    top += 390;
  };
  // A name has no unit. The label is still made, owned by the panel, but no member keeps a pointer
  // to it.
  QLabel* nameUnit = nullptr;
  row("Name", e.MM_NameL, e.MM_NameT, nameUnit, "");
  row("Uval", e.MM_UvalL, e.MM_UvalT, e.MM_UvalA, layout.valueUnit);
  // Families without a size leave MM_SizeT null, which PointOK_Click and Skriv test. With the size
  // there are nine rows, so top ends at 240 + 9 * 390 = 3750 and the buttons stand at 3870.
  if (layout.sizeText != 0) row(f == 1 ? "Length" : "Area", e.MM_SizeL, e.MM_SizeT, e.MM_SizeA, layout.sizeUnit);
  for (int d = 0; d < kDirections; ++d) {
    const std::string stem = "Fasade" + std::to_string(d);
    row(stem.c_str(), e.MM_FasadeL[static_cast<std::size_t>(d)], e.MM_FasadeT[static_cast<std::size_t>(d)],
        e.MM_FasadeA[static_cast<std::size_t>(d)], "");
  }
  // A hidden control used as a flag: checked means that the panel shows a group NrAdd_Click has
  // just appended and the user has not confirmed. With auto-exclusion off, setChecked(false) works
  // even if other radio buttons join the panel.
  e.NewData = NamedControl(new QRadioButton(e.panel), "NewData", f);
  e.NewData->setAutoExclusive(false);
  e.NewData->hide();
  e.PointOK = MakeButton(e.panel, "PointOK", "ok", f, 286);
  UmPlace(e.PointOK, 6360, top + 120, 1440, 375);
  e.PointCancel = MakeButton(e.panel, "PointCancel", "cancel", f, 287);
  UmPlace(e.PointCancel, 7920, top + 120, 1440, 375);
  e.panel->hide();
}

void UmItegated::BuildPanels() {
  // The typical linear transmittances, as a table of labels.
  TypicalValues = MakeRaisedPanel(this, "TypicalValues");
  UmPlace(TypicalValues, 720, 1920, 11220, 3780);
  // The columns end at 120 + 2880 + 5 * 1200 + 1980 = 10980 of the panel's 11220. Nine rows of 300
  // below the heading reach 2820, and the button ends at 3615 of 3780, so another row needs a
  // taller panel.
  const double jointWidth = 2880, valueWidth = 1200, unitWidth = 1980;
  auto cell = [this](const char* text, double left, double top, double width, bool bold) {
    // Translation comes before the decimal sign, because the text must still match its Swedish
    // entry in kUmTypicalEnglish. "Extra" has no entry there.
    const std::string shown = CaptionFromPairs(text, kUmTypicalEnglish).toStdString();
    QLabel* label = MakeLabel(TypicalValues, "TypicalCell", WithDecimalSign(shown).c_str());
    if (bold) {
      QFont font = label->font();
      font.setBold(true);
      label->setFont(font);
    }
    UmPlace(label, left, top, width, 285);
  };
  double top = 120;
  for (int c = 0; c < 5; ++c) cell(kUmTypicalHeads[c], 120 + jointWidth + c * valueWidth, top, valueWidth, true);
  for (const UmTypicalRow& r : kUmTypicalRows) {
    top += 300;
    cell(r.joint, 120, top, jointWidth, false);
    for (int c = 0; c < 5; ++c) cell(r.values[c], 120 + jointWidth + c * valueWidth, top, valueWidth, false);
    cell(r.unit, 120 + jointWidth + 5 * valueWidth, top, unitWidth, false);
  }
  Command1 = MakeButton(TypicalValues, "Command1", "Avbryt", -1, 287);
  UmPlace(Command1, 9540, top + 420, 1440, 375);
  TypicalValues->hide();

  // The definition of the mean U-value.
  Descript = MakeRaisedPanel(this, "Descript");
  UmPlace(Descript, 0, 0, 12600, 4200);
  QLabel* formula = MakeLabel(Descript, "DescriptFormula", "Um = (Σ Ui·Ai + Σ lk·ψk + Σ χj) / Aom");
  QFont big = formula->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  formula->setFont(big);
  UmPlace(formula, 240, 240, 12000, 480);
  QLabel* symbols = MakeLabel(Descript, "DescriptText", "");
  // The language is chosen once, while the window is being built.
  symbols->setText(TextByLanguage(
                              "Ui  värmegenomgångskoefficient för byggnadsdel i [W/m²·K]\n"
                              "Ai  arean för byggnadsdel i mot uppvärmd inneluft [m²]; för fönster, dörrar och portar "
                              "räknas karmyttermåttet\n"
                              "ψk  värmegenomgångskoefficient för den linjära köldbryggan k [W/m·K]\n"
                              "lk  längden mot uppvärmd inneluft för den linjära köldbryggan k [m]\n"
                              "χj  värmegenomgångskoefficient för den punktformiga köldbryggan j [W/K]\n"
                              "Aom sammanlagd area för omslutande byggnadsdelars ytor mot uppvärmd inneluft [m²]: de "
                              "byggnadsdelar som avgränsar uppvärmda delar av bostadsrum eller lokaler mot det fria, "
                              "mot mark eller mot delvis uppvärmda utrymmen",
                              "Ui  thermal transmittance of building element i [W/m²·K]\n"
                              "Ai  area of building element i towards heated indoor air [m²]; windows, doors and "
                              "gates are measured to the outside of their frames\n"
                              "ψk  thermal transmittance of the linear thermal bridge k [W/m·K]\n"
                              "lk  length towards heated indoor air of the linear thermal bridge k [m]\n"
                              "χj  thermal transmittance of the point thermal bridge j [W/K]\n"
                              "Aom total area of the enclosing building elements' surfaces towards heated indoor air "
                              "[m²]: the building elements that separate heated parts of dwellings or premises from "
                              "the open air, the ground or partly heated spaces"));
  symbols->setWordWrap(true);
  symbols->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  UmPlace(symbols, 240, 840, 12000, 2700);
  DescriptCancel = MakeButton(Descript, "DescriptCancel", "Avbryt", -1, 287);
  UmPlace(DescriptCancel, 10800, 3660, 1440, 375);
  Descript->hide();

  // Within the window: below the tab control's lists, above the print buttons' row.
  Adminstratorpanel = MakeRaisedPanel(this, "Adminstratorpanel");
  UmPlace(Adminstratorpanel, 5640, 5280, 6840, 1680);
  Export[0] = MakeLabel(Adminstratorpanel, "Export", "Exportera värden för köldbryggor till fil", kUmExportText);
  Export[1] = MakeLabel(Adminstratorpanel, "Export", "Importera värden för köldbryggor från fil", kUmImportText);
  for (int i = 0; i < 2; ++i) {
    Export[static_cast<std::size_t>(i)]->setProperty("Index", i);
    Export[static_cast<std::size_t>(i)]->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter catches the mouse release on these two and
    // calls Export_Click with the index.
    Export[static_cast<std::size_t>(i)]->installEventFilter(this);
    UmPlace(Export[static_cast<std::size_t>(i)], 240, 180 + i * 420, 6360, 285);
  }
  CancelPryrt = MakeButton(Adminstratorpanel, "CancelPryrt", "Avbryt", -1, 287);
  UmPlace(CancelPryrt, 5160, 1140, 1440, 375);
  Adminstratorpanel->hide();
}

void UmItegated::Connect() {
  // The handler is captured by copy, since the parameter is gone when on returns, long before a
  // click. Passing this as the context ends the connection together with the window.
  auto on = [this](QPushButton* b, std::function<void()> handler) {
    connect(b, &QPushButton::clicked, this, [this, handler] { Run(handler); });
  };
  connect(Exist, &QCheckBox::clicked, this, [this] { Run([this] { Exist_Click(); }); });
  on(ok, [this] { ok_Click(); });
  on(Cancel, [this] { Cancel_Click(); });
  on(Hints1, [this] { Hints1_Click(); });
  on(Command1, [this] { Command1_Click(); });
  on(DescriptionV, [this] { DescriptionV_Click(); });
  on(DescriptCancel, [this] { DescriptCancel_Click(); });
  on(Administera, [this] { Administera_Click(); });
  on(CancelPryrt, [this] { CancelPryrt_Click(); });
  on(UMPrint, [this] { UMPrint_Click(); });
  on(PrinHole, [this] { PrinHole_Click(); });
  connect(VISNINGSDATA, &QTabWidget::currentChanged, this, [this](int) {
    // The summary is worked out afresh on every change of tab.
    Run([this] { VISNINGSDATA_Click(0); });
  });
  for (int f = 0; f < kFamilies; ++f) {
    FamilyPage& p = families[static_cast<std::size_t>(f)];
    on(p.NrAdd, [this, f] { NrAdd_Click(f); });
    on(p.NrEdit, [this, f] { NrEdit_Click(f); });
    on(p.NrDelete, [this, f] { NrDelete_Click(f); });
    // FillRows moves the bar itself. Without the test its setValue would start another refill in
    // the middle of the first.
    connect(p.Scroll, &QScrollBar::valueChanged, this, [this, f](int) {
      if (!filling_) Run([this, f] { Scroll_Change(f); });
    });
    EditPanel& e = panels[static_cast<std::size_t>(f)];
    on(e.PointOK, [this, f] { PointOK_Click(f); });
    on(e.PointCancel, [this, f] { PointCancel_Click(f); });
  }
  for (int j = 0; j < kDirections; ++j) {
    // Clearing and filling a list changes its current row too, and filling_ keeps those changes
    // from counting as a choice. This signal is connected for the point family only; for the
    // linear and area families a choice reaches SetRow through eventFilter.
    connect(families[0].Fasadspec[static_cast<std::size_t>(j)], &QListWidget::currentRowChanged, this, [this, j](int) {
      if (!filling_) Run([this, j] { PK_Fasadspec_Click(j); });
    });
  }
}

// Compares with both the list and its viewport, since either can be the source of an event. The
// result is -1 for anything that is not a family list, such as the export labels.
int UmItegated::ListFamily(const QObject* list) const {
  for (int f = 0; f < kFamilies; ++f) {
    const FamilyPage& p = families[static_cast<std::size_t>(f)];
    auto is = [list](const QListWidget* w) { return w != nullptr && (list == w || list == w->viewport()); };
    if (is(p.VName) || is(p.VUval) || is(p.VSize)) return f;
    for (const QListWidget* w : p.Fasadspec)
      if (is(w)) return f;
  }
  return -1;
}

bool UmItegated::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonRelease) {
    for (int i = 0; i < 2; ++i) {
      if (watched == Export[static_cast<std::size_t>(i)]) {
        Run([this, i] { Export_Click(i); });
        // The release is used up here and is not passed on to the label.
        return true;
      }
    }
  }
  if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease || type == QEvent::MouseButtonDblClick) {
    const int f = ListFamily(watched);
    if (f >= 0) {
      // For an event from the viewport, the list is its parent.
      QObject* owner = watched;
      if (auto* w = qobject_cast<QWidget*>(watched); w != nullptr && qobject_cast<QListWidget*>(w) == nullptr)
        owner = w->parentWidget();
      const auto* list = qobject_cast<const QListWidget*>(owner);
      if (type == QEvent::MouseButtonDblClick) {
        // The release that ends the double-click selects first, as a single click does.
        const bool handled = QDialog::eventFilter(watched, event);
        Run([this, f] { NrEdit_Click(f); });
        return handled;
      }
      if (list != nullptr) {
        const int row = UmSelectedRow(list);
        // Let the list take the click or key first, then copy its row to its sisters.
        const bool handled = QDialog::eventFilter(watched, event);
        Run([this, f, row] { SetRow(f, row); });
        return handled;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- the window's sizes ----

void UmItegated::Layout(bool collapsed) {
  // The size is fixed in both states, so the user cannot resize the window. When it is collapsed
  // the print buttons at 6720 lie outside the 1095 units of height, while ok and Cancel are moved
  // up to stay within reach.
  if (collapsed) {
    setFixedSize(LayoutPixels(kUmCollapsedWidth - kUmFrameWidth), LayoutPixels(kUmCollapsedHeight - kUmFrameHeight));
    UmPlace(ok, 2160, 480, 1440, 375);
    UmPlace(Cancel, 3660, 480, 1440, 375);
  } else {
    setFixedSize(LayoutPixels(kUmFullWidth - kUmFrameWidth), LayoutPixels(kUmFullHeight - kUmFrameHeight));
    UmPlace(ok, 9600, 6600, 1440, 375);
    UmPlace(Cancel, 11100, 6600, 1440, 375);
  }
}

// ---- load, activation, unload ----

void UmItegated::Form_Load() {
  RegisterUmItegatedTexts();
  // A reused window may still have a panel open from the caller before, and its NewData flag would
  // then refer to a group of a set that has been replaced.
  for (EditPanel& e : panels) {
    e.panel->move(e.panel->x(), 0);
    e.panel->hide();
    e.NewData->setChecked(false);
  }
  TypicalValues->hide();
  Descript->hide();
  Adminstratorpanel->hide();
  Administera->show();
  Exist->setChecked(false);
  for (FamilyPage& p : families) {
    p.NrAdd->setText(UmQText(4176));
    p.NrDelete->setText(UmQText(4179));
    p.NrEdit->setText(UmQText(4178));
    p.NrEdit->hide();
    p.NrDelete->hide();
    // Moving the bar back to the top must not refill the lists, as the counts shown still belong
    // to the previous load.
    filling_ = true;
    p.Scroll->setValue(0);
    filling_ = false;
  }
  VisibleRows = kBridgeVisibleRows;
  UmClass& um = *localCooldbrige_;
  SetCount(1, um.Length_Bridge_Nr());
  SetCount(0, um.Point_Bridge_Nr());
  SelectedLK = -1;
  Exist->setChecked(um.Exist == 1);
  // setChecked does not emit clicked, so the handler is called here to bring the size of the
  // window in line with the box.
  Exist_Click();

  MarkedDirections.fill(0);
  // The caller's name decides which directions get the red frame: index 0 for the roof, 1 to 4 for
  // the walls and 5 for the base. For another name no direction is marked.
  if (supervice_ == "Kon_roof") {
    MarkedDirections[0] = 1;
  } else if (supervice_ == "Kon_wall") {
    for (int d = 1; d <= 4; ++d) MarkedDirections[static_cast<std::size_t>(d)] = 1;
  } else if (supervice_ == "Kon_base") {
    MarkedDirections[5] = 1;
  }
  MarkRect();

  SetCount(2, um.Area_Bridge_Nr());
  SetCount(1, um.Length_Bridge_Nr());
  SetCount(0, um.Point_Bridge_Nr());

  // The newest group of each family is current.
  for (int f = 0; f < kFamilies; ++f) {
    const Integer n = BridgeGroupCount(um, static_cast<BridgeFamily>(f));
    if (n <= 0) continue;
    Selected[static_cast<std::size_t>(f)] = n;
    // The row is limited to those in view: 5 groups give row 4, and 20 groups with 17 visible rows
    // give row 16.
    const int row = n <= VisibleRows ? n - 1 : VisibleRows - 1;
    QListWidget* name = families[static_cast<std::size_t>(f)].VName;
    name->setCurrentRow(row);
    // A row set by code causes no mouse or key event, so SetRow is called directly to select the
    // same row in the other columns and to show the edit and delete buttons.
    SetRow(f, UmSelectedRow(name));
  }
  // Without a change of tab there is no signal, so the summary is worked out here for the newly
  // loaded set.
  VISNINGSDATA_Click(0);
}

void UmItegated::Form_Activate() {
  Hints1->setVisible(true);
  TranslateForm(this, "en");
  // Stepping through the tabs ends on index 3, so the window comes up with the summary in front.
  // Each actual change of tab also runs VISNINGSDATA_Click. The captions are set again here, after
  // TranslateForm.
  for (int t = 0; t < 4; ++t) {
    VISNINGSDATA->setCurrentIndex(t);
    VISNINGSDATA->setTabText(t, UmQText(kUmTabTexts[t]));
  }
  // The activation always shows the whole window; only a click on Exist collapses it.
  Layout(false);
  CenterFormInMainWindow(this);
  VISNINGSDATA->show();
  SetMainWindowPointer(kPointerDefault);
}

bool UmItegated::event(QEvent* e) {
  // The base deletes the window on this one: nothing of it may be read after.
  if (e->type() == QEvent::DeferredDelete) return QDialog::event(e);
  // Note is called before the dialog handles the event and ActsOn after it. The condition is false
  // until the first load has ended and again after closing, so Form_Activate does not run on an
  // empty or closing window.
  activation_.Note(e, ownMessages_);
  const bool handled = QDialog::event(e);
  if (activation_.ActsOn(e, loaded_ && !unloaded_)) Run([this] { Form_Activate(); });
  return handled;
}

void UmItegated::closeEvent(QCloseEvent* e) {
  // Closing by the title bar ends here without passing through Cancel_Click, and has the same
  // result: the working set and the callback are dropped and the caller hears nothing.
  unloaded_ = true;
  localCooldbrige_.reset();
  handBack_ = nullptr;
  // Not QDialog's: it would reject, which is Cancel.
  e->accept();
}

// QDialog calls this for the Escape key, so Escape discards the edits just as the Cancel button
// does.
void UmItegated::reject() { Cancel_Click(); }

// ---- the window's own commands ----

void UmItegated::Exist_Click() {
  const bool collapsed = Exist->isChecked();
  VISNINGSDATA->setVisible(!collapsed);
  Layout(collapsed);
}

void UmItegated::ok_Click() {
  UmClass& um = *localCooldbrige_;
  // The check box is stored before CheckData runs, so the set is complete when it is checked.
  um.Exist = Exist->isChecked() ? 1 : 0;
  um.CheckData();
  // The caller receives the working object itself.
  HandBack handBack = std::move(handBack_);
  std::shared_ptr<UmClass> set = localCooldbrige_;
  if (handBack) handBack(std::move(set));
  close();
}

void UmItegated::Cancel_Click() {
  localCooldbrige_.reset();
  handBack_ = nullptr;
  close();
}

void UmItegated::PointOK_Click(int i) {
  const auto family = static_cast<BridgeFamily>(i);
  EditPanel& e = panels[static_cast<std::size_t>(i)];
  // The number was stored by NrAdd_Click or NrEdit_Click when the panel opened.
  const Integer g = Selected[static_cast<std::size_t>(i)];
  BridgePanelTexts typed;
  typed.name = e.MM_NameT->text().toStdString();
  typed.value = e.MM_UvalT->text().toStdString();
  if (e.MM_SizeT != nullptr) typed.size = e.MM_SizeT->text().toStdString();
  for (int d = 0; d < kDirections; ++d) typed.quantities[static_cast<std::size_t>(d)] = e.MM_FasadeT[static_cast<std::size_t>(d)]->text().toStdString();
  const bool newGroup = e.NewData->isChecked();
  // The number reader may warn about the decimal sign in a box of its own.
  ++ownMessages_;
  std::string refusal;
  try {
    // An empty string means that the texts were stored. Otherwise it holds the message for the
    // user, and the return below keeps NewData as it is, so a second try still counts as a new
    // group.
    refusal = StoreBridgeGroup(*localCooldbrige_, family, g, newGroup, typed);
    // The panel stays open on the refused text for its correction.
    if (!refusal.empty()) MsgBox(refusal, vbOKOnly + vbExclamation, windowTitle().toStdString());
  } catch (...) {
    --ownMessages_;
    throw;
  }
  --ownMessages_;
  if (!refusal.empty()) return;
  // A new group was appended last, so its number g is also the new count. An edit leaves the count
  // alone, and only the lists have to be refilled.
  if (newGroup) {
    SetCount(i, g);
  } else {
    Nr_Change(i);
  }
  e.NewData->setChecked(false);
  e.panel->hide();
}

void UmItegated::PointCancel_Click(int /*index*/) {
  // The index is ignored and all three panels are closed. Dropping a group needs both the flag and
  // a visible panel; the count is then read from the set again, so label and lists agree with it.
  for (int f = 0; f < kFamilies; ++f) {
    EditPanel& e = panels[static_cast<std::size_t>(f)];
    // A group Add appended and the user did not keep is not left behind with its defaults.
    if (e.NewData->isChecked() && e.panel->isVisible()) {
      DropAddedBridgeGroup(*localCooldbrige_, static_cast<BridgeFamily>(f), Selected[static_cast<std::size_t>(f)]);
      SetCount(f, BridgeGroupCount(*localCooldbrige_, static_cast<BridgeFamily>(f)));
    }
    e.NewData->setChecked(false);
    e.panel->hide();
  }
}

void UmItegated::MarkRect() {
  for (FamilyPage& p : families)
    for (int d = 0; d < kDirections; ++d)
      p.SelShape[static_cast<std::size_t>(d)]->setVisible(MarkedDirections[static_cast<std::size_t>(d)] == 1);
}

void UmItegated::Hints1_Click() {
  TypicalValues->show();
  TypicalValues->raise();
}
void UmItegated::Command1_Click() { TypicalValues->hide(); }

void UmItegated::DescriptionV_Click() {
  Descript->move(0, 0);
  Descript->show();
  Descript->raise();
}
void UmItegated::DescriptCancel_Click() { Descript->hide(); }

void UmItegated::Administera_Click() {
  Adminstratorpanel->show();
  Adminstratorpanel->raise();
  Administera->hide();
}

void UmItegated::CancelPryrt_Click() {
  Adminstratorpanel->hide();
  Administera->show();
}

void UmItegated::Export_Click(int index) { Message(UmText(index == 0 ? 4190 : 4191), vbOKOnly); }

void UmItegated::UMPrint_Click() { PrintUmSummary(*localCooldbrige_); }
void UmItegated::PrinHole_Click() { PrintUmInput(*localCooldbrige_); }

void UmItegated::VISNINGSDATA_Click(int /*previousTab*/) {
  UMPrint->setVisible(VISNINGSDATA->currentIndex() == 3);
  // There is no working set before Attach and after closing, and a change of tab at such a time
  // must do no harm.
  if (localCooldbrige_) RefreshUmSummaryTab(SummaryTab, *localCooldbrige_);
}

// ---- the family lists ----

void UmItegated::SetCount(int family, Integer n) {
  // The label also stores the count: Nr_Change and Scroll_Change read it back from this text, so
  // it must be set before the call below.
  families[static_cast<std::size_t>(family)].Nr->setText(QString::number(n));
  Nr_Change(family);
}

void UmItegated::FillRows(int family, const BridgeListRows& rows) {
  FamilyPage& p = families[static_cast<std::size_t>(family)];
  filling_ = true;
  auto fill = [](QListWidget* list, const std::vector<std::string>& texts) {
    // Clearing also removes the selection, so after a refill no row is chosen until the user or
    // SetRow picks one.
    list->clear();
    for (const std::string& t : texts) list->addItem(QString::fromStdString(t));
  };
  fill(p.VName, rows.names);
  fill(p.VUval, rows.values);
  if (p.VSize != nullptr) fill(p.VSize, rows.sizes);
  for (int d = 0; d < kDirections; ++d) fill(p.Fasadspec[static_cast<std::size_t>(d)], rows.directions[static_cast<std::size_t>(d)]);
  p.Numrering->setText(QString::fromStdString(rows.numbering));
  if (rows.scrollShown) {
    // The range is set before the value, since Qt limits a value to the current range: with the
    // range still at 0 to 0, a value of 5 would become 0.
    p.Scroll->setRange(0, rows.scrollMax);
    p.Scroll->setPageStep(VisibleRows);
    p.Scroll->setValue(rows.scrollValue);
    p.Scroll->show();
  } else {
    // An empty range also moves the bar to 0, so the rows are counted from the first group again.
    p.Scroll->setRange(0, 0);
    p.Scroll->hide();
  }
  filling_ = false;
}

void UmItegated::Nr_Change(int family) {
  FamilyPage& p = families[static_cast<std::size_t>(family)];
  // For the linear and area families the edit and delete buttons disappear with the selection. For
  // family 0 they stay as they are, and NrEdit_Click and NrDelete_Click answer a missing row with
  // a message.
  if (family != 0) {
    p.NrDelete->hide();
    p.NrEdit->hide();
    p.NrAdd->show();
  }
  FillRows(family, BridgeFamilyRows(*localCooldbrige_, static_cast<BridgeFamily>(family), p.Nr->text().toStdString(),
                                    static_cast<Integer>(p.Scroll->value())));
}

void UmItegated::Scroll_Change(int family) {
  FamilyPage& p = families[static_cast<std::size_t>(family)];
  const auto f = static_cast<BridgeFamily>(family);
  const Integer n = BridgeCountFromText(*localCooldbrige_, f, p.Nr->text().toStdString());
  // Shows the rows from the bar's new position without changing the count. Selected keeps its
  // number although no row is highlighted, so the commands look up the chosen row again.
  FillRows(family, BridgeRowsAt(*localCooldbrige_, f, n, static_cast<Integer>(p.Scroll->value())));
}

void UmItegated::SetRow(int family, int row) {
  if (SelectionBusy) return;
  FamilyPage& p = families[static_cast<std::size_t>(family)];
  // Stored before the test for a negative row, so that the loss of a choice is recorded as well.
  // The scroll position is part of the sum, because a row number alone counts only from the top of
  // the view.
  Selected[static_cast<std::size_t>(family)] = BridgeGroupOfRow(static_cast<Integer>(p.Scroll->value()), static_cast<Integer>(row));
  if (row < 0) return;
  p.VName->setCurrentRow(row);
  SelectionBusy = true;
  p.VUval->setCurrentRow(row);
  if (p.VSize != nullptr) p.VSize->setCurrentRow(row);
  for (QListWidget* list : p.Fasadspec) list->setCurrentRow(row);
  p.NrDelete->show();
  p.NrEdit->show();
  SelectionBusy = false;
}

void UmItegated::PK_Fasadspec_Click(int j) {
  FamilyPage& p = families[0];
  const int row = UmSelectedRow(p.Fasadspec[static_cast<std::size_t>(j)]);
  SelectedPK = BridgeGroupOfRow(static_cast<Integer>(p.Scroll->value()), static_cast<Integer>(row));
  if (row < 0) return;
  p.VName->setCurrentRow(row);
  p.VUval->setCurrentRow(row);
  // Setting a row here emits currentRowChanged in the other lists and calls this method again. The
  // chain ends because Qt emits nothing when the row is already current.
  for (int d = 0; d < kDirections; ++d)
    if (d != j) p.Fasadspec[static_cast<std::size_t>(d)]->setCurrentRow(row);
  p.NrDelete->show();
  p.NrEdit->show();
}

// Writes the captions and units as well as the values, so the panel follows the language in force
// when it is opened. Nothing is stored from here; that is left to PointOK_Click.
void UmItegated::Skriv(int family, Integer nr) {
  const auto f = static_cast<BridgeFamily>(family);
  EditPanel& e = panels[static_cast<std::size_t>(family)];
  const BridgePanelLayout& layout = BridgePanelLayoutOf(f);
  const BridgePanelTexts t = BridgeGroupPanel(*localCooldbrige_, f, nr);
  e.MM_NameL->setText(UmQText(layout.nameText));
  e.MM_NameT->setText(QString::fromStdString(t.name));
  e.MM_UvalL->setText(UmQText(layout.valueText));
  e.MM_UvalT->setText(QString::fromStdString(t.value));
  e.MM_UvalA->setText(QString::fromUtf8(layout.valueUnit));
  if (e.MM_SizeT != nullptr) {
    e.MM_SizeL->setText(UmQText(layout.sizeText));
    e.MM_SizeT->setText(QString::fromStdString(t.size));
    e.MM_SizeA->setText(QString::fromUtf8(layout.sizeUnit));
  }
  for (int d = 0; d < kDirections; ++d) {
    const auto k = static_cast<std::size_t>(d);
    e.MM_FasadeL[k]->setText(UmQText(layout.directionTexts[k]));
    e.MM_FasadeT[k]->setText(QString::fromStdString(t.quantities[k]));
    e.MM_FasadeA[k]->setText(UmQText(layout.directionUnitText));
  }
}

// ---- the group commands ----

void UmItegated::NrAdd_Click(int family) {
  EditPanel& e = panels[static_cast<std::size_t>(family)];
  e.NewData->setChecked(true);
  // The group enters the working set at once, so that Skriv can show its default values. The lists
  // are not refilled until PointOK_Click accepts it, and PointCancel_Click takes it out again
  // because NewData is checked.
  Selected[static_cast<std::size_t>(family)] = AddBridgeGroup(*localCooldbrige_, static_cast<BridgeFamily>(family));
  e.panel->show();
  e.panel->raise();
  Skriv(family, Selected[static_cast<std::size_t>(family)]);
}

void UmItegated::NrEdit_Click(int family) {
  FamilyPage& p = families[static_cast<std::size_t>(family)];
  EditPanel& e = panels[static_cast<std::size_t>(family)];
  const auto f = static_cast<BridgeFamily>(family);
  // Clears a flag left by an earlier Add, as otherwise cancelling this edit would remove an
  // existing group.
  e.NewData->setChecked(false);
  // The row is read from the name list and not taken from Selected, which can still hold a number
  // from before the last refill.
  const Integer g = BridgeGroupOfRow(static_cast<Integer>(p.Scroll->value()), static_cast<Integer>(UmSelectedRow(p.VName)));
  Selected[static_cast<std::size_t>(family)] = g;
  // No row, or a row past the groups: there is nothing to edit.
  if (g < 1 || g > BridgeGroupCount(*localCooldbrige_, f)) {
    Message(UmText(kBridgeEditNoChoiceText), vbOKOnly);
    return;
  }
  e.panel->show();
  e.panel->raise();
  Skriv(family, g);
}

void UmItegated::NrDelete_Click(int family) {
  FamilyPage& p = families[static_cast<std::size_t>(family)];
  const auto f = static_cast<BridgeFamily>(family);
  const Integer g = BridgeGroupOfRow(static_cast<Integer>(p.Scroll->value()), static_cast<Integer>(UmSelectedRow(p.VName)));
  Selected[static_cast<std::size_t>(family)] = g;
  if (g < 1) {
    Message(UmText(kBridgeDeleteNoChoiceText), vbOKOnly);
  } else {
    if (g > BridgeGroupCount(*localCooldbrige_, f)) {
      Message(UmText(kBridgeDeleteRefusedText), vbOKOnly);
    } else {
      // Answering no returns before the refill, so the row stays selected.
      if (Message(BridgeDeleteQuestion(*localCooldbrige_, f, g), vbYesNo) != vbYes) return;
      if (DeleteBridgeGroup(*localCooldbrige_, f, g) == 0) Message(UmText(kBridgeDeleteRefusedText), vbOKOnly);
    }
  }
  // Reached after a missing choice or a refusal too, so the label and lists are rebuilt from the
  // set whatever the outcome.
  SetCount(family, BridgeGroupCount(*localCooldbrige_, f));
}

// ---- links ----

void InstallUmItegatedLinks() {
  buildingWindowLinks().ShowUmItegated = [](const std::string& callerName, const UmClass& callerSet,
                                            std::function<void(std::shared_ptr<UmClass>)> handBack) {
    // The returned pointer is not kept, since the window deletes itself on closing. The result
    // travels through handBack, which is moved on into the window.
    UmItegated::ShowFor(callerName, callerSet, std::move(handBack));
  };
}

}  // namespace qn7::gui

#include "moc_um_itegated.cpp"
