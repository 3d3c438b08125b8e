/*
 * Shows key figures for the building's windows, and a table of window types whose U-value and
 * solar factor can be carried into a building. InfoWin is filled once, when it is constructed.
 * WinList spreads the library over three lists that share row numbers and one scroll bar; a click
 * in one list selects the row in all three and enables OK_knapp. The chosen texts then go to the
 * window in Supervisor or, without one, together with the ticked facades to WinList_StoreValues.
 * The main window is disabled when the list is activated, so closing and destroying the list both
 * have to enable it again.
 */
#include "gui/dialogs/building/window_figures_windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <exception>

#include "dialogs/building/uval_calc_store.h"
#include "dialogs/building/window_figures.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/construction_work_set.h"
#include "model/reference_libraries.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr double kInfoWinWidth = 8550;
constexpr double kInfoWinHeight = 3690;
constexpr double kWinListWidth = 9600;
constexpr double kWinListHeight = 6960;
constexpr Integer kInfoWinCaptionText = 9990;
constexpr Integer kWinListCaptionText = 9991;
constexpr Integer kWinListRefText = 9992;
constexpr Integer kWinListEndMarkerText = 1427;

// Positions and sizes are in twips. A size that scales down to nothing still becomes one pixel.
void FigPlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)),
                 std::max(1, LayoutPixels(height)));
}

// Without a main window this does nothing, so closing and destroying the list can call it at any
// time.
void SetMainWindowEnabled(bool on) {
  if (QWidget* main = MainWindow()) main->setEnabled(on);
}

// The list greys the main window while it is active: a window of the main window's own would be
// greyed with it and take no input, so the list is a window of its own.
constexpr QWidget* kWinListOwner = nullptr;

}  // namespace

InfoWin::InfoWin(QWidget* parent, const std::array<std::string, 4>& windowAreaTexts) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kInfoWinFormName));
  setWindowTitle(QStringLiteral("Ledtal för fönster"));
  SetTextNumber(this, kInfoWinCaptionText);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  setFixedSize(LayoutPixels(kInfoWinWidth), LayoutPixels(kInfoWinHeight));
  struct Row {
    const char* sv;
    const char* en;
    const char* unit;
  };
  static constexpr Row kRows[8] = {
      {"Byggnadens totala fönsterarea =", "Total window area of the building =", "m²"},
      {"Byggnadens totala fasadarea =", "Total facade area of the building =", "m²"},
      {"Kvoten mellan total fönsterarea och total fasadarea =", "Total window area over total facade area =", "%"},
      {"Söderfasads fönsteryta i förhållande till byggnadsarean =", "South facade window area over the floor area =", "%"},
      {"Österfasads fönsteryta i förhållande till byggnadsarean =", "East facade window area over the floor area =", "%"},
      {"Västerfasads fönsteryta i förhållande till byggnadsarean =", "West facade window area over the floor area =", "%"},
      {"Norrfasads fönsteryta i förhållande till byggnadsarean =", "North facade window area over the floor area =", "%"},
      {"Summa fönsteryta i förhållande till byggnadsarean =", "All windows' area over the floor area =", "%"},
  };
  for (int i = 0; i < 8; ++i) {
    // Rows are 360 twips apart: the last, row 7, starts at 2580 and ends at 2895, above the button
    // at 3060. A ninth row would start at 2940 and run into the button.
    const double top = 60 + i * 360;
    QLabel* label = MakeLabel(this, "Label1");
    NameControl(label, "Label1", i);
    SetCaptionByLanguage(label, kRows[i].sv, kRows[i].en);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FigPlace(label, 60, top, 6120, 315);
    auto* box = new QLineEdit(this);
    box->setReadOnly(true);
    if (i == 0) NameControl(box, "TotWinArea");
    if (i == 1) NameControl(box, "TotWallArea");
    if (i == 2) NameControl(box, "TotWinPart");
    // Rows 3 to 7 become Text1 elements 0 to 4, the order in which Form_Load writes the shares.
    if (i >= 3) NameControl(box, "Text1", i - 3);
    FigPlace(box, 6240, top, 1380, 315);
    QLabel* unit = MakeLabel(this, "Unit", kRows[i].unit);
    NameControl(unit, "Unit", i);
    FigPlace(unit, 7680, top, 780, 315);
    if (i == 0) TotWinArea = box;
    if (i == 1) TotWallArea = box;
    if (i == 2) TotWinPart = box;
    if (i >= 3) Text1[static_cast<std::size_t>(i - 3)] = box;
  }
  close_ = MakeButton(this, "close", "&Avbryt", -1, 287);
  FigPlace(close_, 6240, 3060, 2220, 450);
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  try {
    // A failed load is reported and the window still opens. The boxes are written only after all
    // the figures have been worked out, so a failure before that leaves them empty.
    Form_Load(windowAreaTexts);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// The figures come from three places: the window areas as texts from the caller, the wall areas
// from the construction work set, and the floor area from the text in the Bygg_kon window.
void InfoWin::Form_Load(const std::array<std::string, 4>& windowAreaTexts) {
  TranslateForm(this, "en");
  const ConstructionWorkSet& w = Work();
  const std::array<Single, 4> walls = {w.Bvtt_Wall(0, 0), w.Bvtt_Wall(1, 0), w.Bvtt_Wall(2, 0), w.Bvtt_Wall(3, 0)};
  std::string floorArea;
  // The floor area is known here only while the Bygg_kon window is open. Otherwise
  // WindowKeyFigures gets an empty text for it.
  if (Bygg_kon* summary = Bygg_kon::Loaded()) floorArea = summary->totyta->text().toStdString();
  const WindowKeyFigureTexts t = WindowKeyFigures(windowAreaTexts, walls, floorArea);
  TotWinArea->setText(QString::fromStdString(t.TotWinArea));
  TotWallArea->setText(QString::fromStdString(t.TotWallArea));
  TotWinPart->setText(QString::fromStdString(t.TotWinPart));
  for (std::size_t k = 0; k < 5; ++k) Text1[k]->setText(QString::fromStdString(t.Text1[k]));
}

WinList::WinList(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kWinListFormName, "FÖNSTER - U-värde och solfaktor", kWinListCaptionText, kWinListWidth, kWinListHeight);
  // The controls have to exist before the load, which fills the lists and sets the scroll bar.
  Build();
  LoadForm();
}

WinList::~WinList() {
  // A list destroyed without being closed hasn't run Form_Unload, so the main window would stay
  // disabled. After a normal close unloaded_ is already true and nothing is repeated.
  if (!unloaded_) {
    unloaded_ = true;
    SetMainWindowEnabled(true);
  }
  ForgetInstance();
}

// Reuses a list that is already open. With no types to show, the window is closed again and the
// result is null, which callers have to expect.
WinList* WinList::ShowModeless() {
  WinList* window = Loaded();
  if (window == nullptr) window = new WinList(kWinListOwner);
  if (window->TypeCount() == 0) {
    window->close();
    return nullptr;
  }
  ShowInFront(window);
  return window;
}

void WinList::ShowModal(QWidget* supervisor) {
  // A list that is already open is closed first, so the modal one doesn't share the screen with an
  // older one.
  if (WinList* open = Loaded()) open->close();
  auto* window = new WinList(kWinListOwner);
  if (window->TypeCount() == 0) {
    window->close();
    return;
  }
  window->Supervisor = supervisor;
  // For the construction window the values go into its own fields, so the facade boxes are hidden.
  // The button is enabled before a row is chosen; pressed too early, OK_knapp_Click finds no row,
  // disables it again and stores nothing.
  if (supervisor != nullptr && supervisor->objectName() == QLatin1String(kConstructSpecFormName)) {
    for (std::size_t f = 1; f <= 4; ++f) window->Var[f]->hide();
    window->OK_knapp->setEnabled(true);
  }
  window->setModal(true);
  window->exec();
}

void WinList::Build() {
  Picture1 = NamedControl(new QFrame(this), "Picture1");
  // A plain frame doesn't paint its own background unless this is set, so the grey below would not
  // show.
  Picture1->setAutoFillBackground(true);
  QPalette pal = Picture1->palette();
  pal.setColor(QPalette::Window, QColor(224, 224, 224));
  Picture1->setPalette(pal);
  FigPlace(Picture1, 0, 0, kWinListWidth, kWinListHeight);

  reftext = MakeLabel(Picture1, "reftext",
                      "Nedan ges exempel på värmegenomgångskoefficienter, U-värden, och solfaktorer för ett antal "
                      "olika fönstertyper.  Om den typ av fönster som ska användas är känd, finns vanligen uppgifter "
                      "på U-värden och solfaktorer att tillgå direkt hos leverantör eller tillverkare.  Solfaktorn "
                      "beskriver hur mycket solinstrålning som tillförs rummet i förhållande till den solinstrålning "
                      "som träffar fönstrets utsida.  Solfaktorn för ett öppet fönster är således 1.  Tabellen är hämtad ur "
                      "handböcker om byggnaders energi, programmets manual och en glastillverkares katalog.",
                      kWinListRefText);
  reftext->setWordWrap(true);
  reftext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FigPlace(reftext, 120, 60, 9360, 1620);

  const char* heads[3] = {"Fönster Typ", "U-värde", "Sol Faktor"};
  const Integer headTexts[3] = {3390, 3391, 3392};
  const double left[3] = {120, 5700, 7260};
  const double width[3] = {5520, 1500, 1500};
  for (std::size_t i = 0; i < 3; ++i) {
    Tabellbesk[i] = MakeLabel(Picture1, "Tabellbesk");
    NameControl(Tabellbesk[i], "Tabellbesk", static_cast<int>(i), headTexts[i]);
    Tabellbesk[i]->setText(QString::fromUtf8(heads[i]));
    FigPlace(Tabellbesk[i], left[i], 1740, width[i], 285);
    List[i] = NamedControl(new QListWidget(Picture1), "List", static_cast<int>(i));
    List[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lists hold just the rows Fill puts there and have no bars of their own. Moving through
    // the types is left to Scroll, which refills all three together and keeps their rows in step.
    List[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FigPlace(List[i], left[i], 2040, width[i], 2340);
    const int index = static_cast<int>(i);
    connect(List[i], &QListWidget::itemClicked, this, [this, index] { List_Click(index); });
  }
  Label1 = MakeLabel(Picture1, "Label1", "W/(m²·K)");
  FigPlace(Label1, 5700, 4410, 1500, 285);
  Label2 = MakeLabel(Picture1, "Label2", "-");
  FigPlace(Label2, 7260, 4410, 1500, 285);
  Scroll = NamedControl(new QScrollBar(Qt::Vertical, Picture1), "Scroll");
  FigPlace(Scroll, 8820, 2040, 255, 2340);
  connect(Scroll, &QScrollBar::valueChanged, this, [this] { Scroll_Change(); });

  Chois_frame = NamedControl(new QGroupBox(Picture1), "Chois_frame");
  Chois_frame->setTitle(QStringLiteral("Ändra fönstervärde i byggnad"));
  SetTextNumber(Chois_frame, 3388);
  FigPlace(Chois_frame, 120, 4800, 9360, 2040);
  // Element 0 is a filler, so that the index is also the control's number, 1 to 4.
  const char* facades[5] = {"", "&Söder fasad", "&Öster fasad", "&Väster fasad", "&Norr fasad"};
  const Integer facadeTexts[5] = {0, 3475, 3013, 3012, 3492};
  for (int i = 1; i <= 4; ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(facades[i]), Chois_frame);
    NameControl(box, "Var", i, facadeTexts[i]);
    // Boxes 1 and 2 stand in the left column and 3 and 4 in the right, odd numbers above even
    // ones.
    FigPlace(box, i <= 2 ? 240 : 2640, i % 2 == 1 ? 360 : 840, 2280, 345);
    Var[static_cast<std::size_t>(i)] = box;
  }
  OK_knapp = MakeButton(Chois_frame, "OK_knapp", "Lägg in värdena i byggnaden", -1, 3389);
  FigPlace(OK_knapp, 5040, 300, 4140, 480);
  // Stays disabled until List_Click has a row to store.
  OK_knapp->setEnabled(false);
  connect(OK_knapp, &QPushButton::clicked, this, [this] { OK_knapp_Click(); });
  Chancel_knapp = MakeButton(Chois_frame, "Chancel_knapp", "&Avbryt", -1, 287);
  FigPlace(Chancel_knapp, 5040, 1380, 4140, 480);
  connect(Chancel_knapp, &QPushButton::clicked, this, [this] { Chancel_knapp_Click(); });
}

void WinList::Form_Load() {
  // The end of the library is marked by an entry that carries this text of the current language in
  // place of a type name.
  const std::string marker = popt().Language().Strings(kWinListEndMarkerText);
  typeCount_ = ReferenceLibraries::kLastWindow;
  for (int i = 0; i < ReferenceLibraries::kLastWindow; ++i) {
    if (WindowLibrary()[i].TypeName == marker) {
      // The marker's index is the number of types: a marker at 12 leaves the types 0 to 11.
      // Without a marker the count stays at kLastWindow.
      typeCount_ = i;
      break;
    }
  }
  // Setting the range and value would otherwise call Scroll_Change and fill the lists. Blocked
  // until the end of the method, the bar leaves that to the single Fill below.
  const QSignalBlocker quiet(Scroll);
  if (typeCount_ > kRowsShown - 1) {
    // If kRowsShown were 10, 25 types would give the range 0 to 16. The last position then shows
    // the types 16 to 24, nine rows and one empty line.
    Scroll->setRange(0, typeCount_ - (kRowsShown - 1));
  } else {
    // Few types: every one shows from the first row.
    Scroll->setRange(0, 0);
    Scroll->hide();
  }
  Scroll->setValue(Scroll->minimum());
  Fill(Scroll->value());
}

// Just the visible part of the library is in the lists, so a row number counts from the scroll
// position: with first at 5, row 2 is type 7. A row must not be used as a library index without
// adding first.
void WinList::Fill(int first) {
  for (QListWidget* l : List) l->clear();
  for (int i = first; i <= first + kRowsShown - 1 && i < typeCount_; ++i) {
    const WindowLibraryEntry& e = WindowLibrary()[i];
    List[0]->addItem(QString::fromStdString(e.TypeName));
    List[1]->addItem(QString::fromStdString(e.UValueText));
    List[2]->addItem(QString::fromStdString(e.SolarFactorText));
  }
}

// Runs at each activation of the list, not just when it opens, so the main window is disabled
// again whenever the user comes back to it.
void WinList::Form_Activate() {
  TranslateForm(this, "en");
  SetActiveForm(this);
  SetMainWindowEnabled(false);
}

void WinList::Scroll_Change() {
  Fill(Scroll->value());
  // The refilled lists have no chosen row: nothing may be written until one is chosen again.
  OK_knapp->setEnabled(false);
}

// Selects the clicked row in all three lists, because OK_knapp_Click reads the U-value from one
// list and the solar factor from another and both must belong to the same type.
void WinList::List_Click(int index) {
  const int row = List[static_cast<std::size_t>(index)]->currentRow();
  if (row < 0) return;
  for (QListWidget* l : List) {
    const QSignalBlocker quiet(l);
    l->setCurrentRow(row);
  }
  OK_knapp->setEnabled(true);
}

void WinList::OK_knapp_Click() {
  WinListChoice choice;
  const int row = List[1]->currentRow();
  // Qt keeps the current row and the selection apart, so a current row counts as chosen only if
  // its item is selected too.
  choice.rowSelected = row >= 0 && List[1]->item(row) != nullptr && List[1]->item(row)->isSelected();
  if (choice.rowSelected) {
    choice.uText = List[1]->item(row)->text().toStdString();
    choice.gText = List[2]->item(row)->text().toStdString();
  }
  // Var counts from 1 and ticked from 0, so the south box, Var[1], becomes ticked[0].
  for (std::size_t f = 0; f < 4; ++f) choice.ticked[f] = Var[f + 1]->isChecked();
  if (!choice.rowSelected) {
    OK_knapp->setEnabled(false);
    return;
  }
  if (!Supervisor.isNull()) {
    // Another window than the construction window gets nothing, and the list stays.
    if (Supervisor->objectName() != QLatin1String(kConstructSpecFormName)) return;
    // The list's text is turned into a value and back, so the fields get the number as CStr writes
    // it and not the library's own spelling.
    const std::string u = CStr(WindowListValue(choice.uText));
    const std::string g = CStr(WindowListValue(choice.gText));
    QtFormAccess supervisor(Supervisor.data());
    // The one chosen type fills all six rows, 0 to 5. All the U-values are written before the
    // first solar factor.
    for (int l = 0; l <= 5; ++l) supervisor.SetText(ControlId("Uval", l), u);
    for (int l = 0; l <= 5; ++l) supervisor.SetText(ControlId("SolarFactor", l), g);
    SetMainWindowEnabled(true);
    close();
    return;
  }
  // Closed first, as the calculation that follows may take a while.
  SetMainWindowEnabled(true);
  close();
  // choice holds copies of the texts and ticks taken before the close, so nothing here reads from
  // the closed window.
  WinList_StoreValues(choice, buildingWindowLinks().WinListIntoWindowDialog);
}

void WinList::Chancel_knapp_Click() { close(); }

void WinList::Form_Unload() {
  // Set before the main window is enabled, so that an activation arriving during the close can't
  // disable it again through event.
  unloaded_ = true;
  SetMainWindowEnabled(true);
  // QDialog's closeEvent calls reject on a dialog that is still visible, and reject below calls
  // close. Hiding first breaks that circle, and it also ends the exec loop of ShowModal.
  hide();
}

bool WinList::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  RunOnWindowActivate(e, [this] {
    // An activation after Form_Unload would disable the main window with nothing left to enable
    // it, as the destructor skips that step once unloaded_ is true.
    if (!unloaded_) Form_Activate();
  });
  return handled;
}

void WinList::closeEvent(QCloseEvent* e) {
  // The test lets the unloading run once, even if close is called again.
  if (!unloaded_) Form_Unload();
  e->accept();
  QDialog::closeEvent(e);
}

// Escape reaches a dialog as reject, which by default hides it without a close event. Sent through
// close, it runs Form_Unload and the main window is enabled again.
void WinList::reject() { close(); }

void MNUEdit_wincalc_Click() { WinList::ShowModeless(); }

void InstallWindowFiguresLinks() {
  // Callers reach InfoWin through this link and need not know the class. Without a parent of their
  // own the main window takes that place.
  buildingWindowLinks().ShowWindowKeyFigures = [](QWidget* parent, const std::array<std::string, 4>& areas) {
    auto* window = new InfoWin(parent != nullptr ? parent : MainWindow(), areas);
    // Holds the caller until the window is closed. The window deletes itself on closing, so the
    // pointer is not to be used after this line.
    window->exec();
  };
}

}  // namespace qn7::gui

#include "moc_window_figures_windows.cpp"
