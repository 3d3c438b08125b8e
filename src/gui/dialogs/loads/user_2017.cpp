/*
 * Builds the modeless window for internal heat generation and passes its input to a User2017Dialog
 * core, which works on the controls through a QtFormAccess and on the pictures through a lookup
 * that returns their canvases. The constructor's order matters: widgets, form access, core,
 * connections, registration, then Form_Load, each step using what came before. Apart from
 * MNU_2016, the connected signals run through Handle, which calls the core inside RunReported and
 * then puts right the captions the core may have rewritten in Swedish. The menu command at the end
 * closes one loads dialog and opens the other, as LoadsDialogVersion decides.
 */
#include "gui/dialogs/loads/user_2017.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <string>

#include "app/menu_command_logic.h"
#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/form_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace user_2017_window {

// Number of the language text that ShowMenuReasons puts on disabled menu entries.
constexpr Integer kNotAvailableText = 9780;
// The dialog's design unit is the pixel of a 15-twips screen.
constexpr double kTw = 15;
// Columns parked at left 2000 in Build lie outside this width. The rightmost fixed controls, the
// year pictures, end at 936 + 201 = 1137.
constexpr int kClientWidth = 1164;
constexpr int kClientHeight = 494;
constexpr int kFirstDayTop = 130;
constexpr int kRowStep = 48;
constexpr int kNightDrop = 22;
// Heads are 33 high and so end at 129, just above the first day line at 130. A taller head or a
// lower start would run into the boxes.
constexpr int kHeadTop = 96;

// Takes design pixels and hands on twips, so that the numbers in Build stay in one unit: a left of
// 16 goes on as 240.
void Place(QWidget* w, double left, double top, double width, double height) {
  PlaceTwips(w, left * kTw, top * kTw, width * kTw, height * kTw);
}

// The background of a panel or shape (Window), or of a text box (Base).
void Fill(QWidget* w, const QColor& colour, QPalette::ColorRole role = QPalette::Window) {
  // A plain child widget lets its parent show through; without this the Window colour set below
  // would not be painted.
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(role, colour);
  w->setPalette(p);
}

// Works on its own copy of the font, so the caller must set the result on the widget. Zero points
// keeps the size the font already has.
QFont Bold(QFont f, double points) {
  f.setBold(true);
  if (points > 0) f.setPointSizeF(points);
  return f;
}

// The source literals hold Swedish letters as UTF-8, so they need this conversion rather than a
// Latin-1 one.
QString User2017Q(const char* s) { return QString::fromUtf8(s); }

// The window's Swedish captions, those the layout sets on its column heads included, and their English.
constexpr CaptionPair kUser2017English[] = {
    {"Intern värmegenerering", "Internal heat generation"},
    {"Arkiv", "File"},
    {"Hämta internvärme från fil", "Load internal heat from file"},
    {"Spara internvärme till fil", "Save internal heat to file"},
    {"Ok", "OK"},
    {"Avbryt", "Cancel"},
    {"Inställningar", "Settings"},
    {"Använd meny enligt version 2016", "Use the menu of version 2016"},
    {"Använd förenklad meny", "Use the simplified menu"},
    {"Dela upp med olika värden vardag och helg", "Split into different values for working days and weekends"},
    {"Dela upp med olika värden sommar och vinter", "Split into different values for summer and winter"},
    {"Vardag", "Working day"},
    {"Helg", "Weekend"},
    {"Sommar", "Summer"},
    {"Vinter", "Winter"},
    {"Zon 1", "Zone 1"}, {"Zon 2", "Zone 2"}, {"Zon 3", "Zone 3"}, {"Zon 4", "Zone 4"},
    {"Zon 5", "Zone 5"}, {"Zon 6", "Zone 6"}, {"Zon 7", "Zone 7"}, {"Zon 8", "Zone 8"},
    {"BELYSNING Brukarel", "LIGHTING tenant electricity"},
    {"BELYSNING fastighetsel", "LIGHTING property electricity"},
    {"PERSONER", "PEOPLE"},
    {" MASKINER Brukarel", " EQUIPMENT tenant electricity"},
    {"MASKINER Fastighetsel", "EQUIPMENT property electricity"},
    {"KYLDISKAR", "REFRIGERATED CABINETS"},
    {"Dag", "Day"},
    {"Natt", "Night"},
    {"Ändra", "Edit"},
    {"Fördelning över året", "Distribution over the year"},
    {"SOMMAR\rVARDAG", "SUMMER\rWORKING DAY"},
    {"SOMMAR\rHELG", "SUMMER\rWEEKEND"},
    {"VINTER\rVARDAG", "WINTER\rWORKING DAY"},
    {"VINTER\rHELG", "WINTER\rWEEKEND"},
    {"\rVARD.", "\rWORK."},
    {"\rHELG", "\rWEEKEND"},
    {"\rVARDAGAR", "\rWORKING DAYS"},
    {"\rHELGER", "\rWEEKENDS"},
    {"\rSommar", "\rSummer"},
    {"\rVinter", "\rWinter"},
    {"\rSOMMAR", "\rSUMMER"},
    {"\rVINTER", "\rWINTER"},
    {"Medelvärde", "Mean value"},
    {"\rSchema", "\rSchedule"}};

}  // namespace user_2017_window

user_2017::user_2017(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kUser2017Form));
  setWindowTitle(QString::fromUtf8(kUser2017Caption));
  // Closing the window also destroys it, along with its core and whatever that has not stored.
  // Don't keep a pointer to the window past a close; ask Loaded again.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  form_ = std::make_unique<QtFormAccess>(this);
  // Finds a canvas by picture name (the column) and index (the row): the name at position 1 with
  // index 2 gives Gra[1][2]. An unknown name or an index outside the rows ends in nullptr.
  core_ = std::make_unique<User2017Dialog>(*form_, [this](const ControlId& id) -> Canvas* {
    for (int c = 0; c < kUser2017Columns; ++c) {
      if (id.name != kUser2017PictureNames[c] || id.index < 0 || id.index >= kUser2017Rows) continue;
      return &Gra[static_cast<std::size_t>(c)][static_cast<std::size_t>(id.index)]->canvas();
    }
    return nullptr;
  });
  // The slots use core_ without a test, so the core must exist before anything is connected.
  Connect();
  RegisterWindow(this);
  // Goes through Handle so that the caption pass afterwards also covers the Swedish texts that
  // Build wrote.
  Handle([this] { core_->Form_Load(); });
  // Reads the enabled state as Form_Load leaves it, and the entry texts after the caption pass. If
  // an entry is enabled or disabled later, its tool tip stays as it was until this is called
  // again.
  ShowMenuReasons();
}

// Defined here, where QtFormAccess is a complete type, as destroying the owned form access
// requires.
user_2017::~user_2017() = default;

user_2017* user_2017::Loaded() { return OpenWindow<user_2017>(kUser2017Form); }

user_2017* user_2017::ShowModeless() { return ShowSingleWindow<user_2017>(kUser2017Form, MainWindow()); }

// Creates the controls with Swedish captions and fixed places. The captions also stand word for
// word in kUser2017English, so a caption changed here needs its pair changed too. The object names
// matter as well: eventFilter hands them to the core.
void user_2017::Build() {
  using namespace user_2017_window;
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(0);
  menuBar = new QMenuBar(this);
  top->setMenuBar(menuBar);
  MNU_File = menuBar->addMenu(QStringLiteral("Arkiv"));
  MNU_File->setObjectName(QStringLiteral("MNU_File"));
  // Qt menus do not show the tool tips of their actions by default; without this the texts from
  // ShowMenuReasons would never appear.
  MNU_File->setToolTipsVisible(true);
  MNU_Load = NamedControl(MNU_File->addAction(User2017Q("Hämta internvärme från fil")), "MNU_Load");
  MNU_Store = NamedControl(MNU_File->addAction(User2017Q("Spara internvärme till fil")), "MNU_Store");
  MNU_Line_1 = NamedControl(MNU_File->addSeparator(), "MNU_Line_1");
  MNU_Ok = NamedControl(MNU_File->addAction(QStringLiteral("Ok")), "MNU_Ok");
  MNU_Cancel = NamedControl(MNU_File->addAction(QStringLiteral("Avbryt")), "MNU_Cancel");
  MNU_Options = menuBar->addMenu(User2017Q("Inställningar"));
  MNU_Options->setObjectName(QStringLiteral("MNU_Options"));
  MNU_Options->setToolTipsVisible(true);
  MNU_2016 = NamedControl(MNU_Options->addAction(User2017Q("Använd meny enligt version 2016")), "MNU_2016");
  MNU_UseSimpleMenu = NamedControl(MNU_Options->addAction(User2017Q("Använd förenklad meny")), "MNU_UseSimpleMenu");
  MNU_WeekDevided = NamedControl(MNU_Options->addAction(User2017Q("Dela upp med olika värden vardag och helg")), "MNU_WeekDevided");
  MNU_YearDevided = NamedControl(MNU_Options->addAction(User2017Q("Dela upp med olika värden sommar och vinter")), "MNU_YearDevided");
  for (QAction* a : {MNU_UseSimpleMenu, MNU_WeekDevided, MNU_YearDevided}) a->setCheckable(true);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("Client"));
  Fill(client, QColor(224, 224, 224));
  // Keeps the user from shrinking the window until the bottom row of buttons and boxes is cut off;
  // the width has no such limit.
  client->setMinimumHeight(LayoutPixels(kClientHeight * kTw, this));
  top->addWidget(client);

  // The highlights lie behind everything else.
  for (int i = 0; i < 2; ++i) {
    // Qt puts later siblings on top of earlier ones, so it is being created first that keeps these
    // frames at the back.
    QFrame* shape = NamedControl(new QFrame(client), "ThisIs", i);
    shape->setProperty("Kind", QStringLiteral("Shape"));
    shape->setFrameShape(QFrame::NoFrame);
    Fill(shape, QColor(224, 224, 0));
    Place(shape, 0, 88, i == 0 ? 100 : 68, 337);
    // A child hidden explicitly stays hidden when the dialog is shown. This and the other controls
    // hidden in Build appear only once something shows them by name.
    shape->hide();
    ThisIs[static_cast<std::size_t>(i)] = shape;
  }

  Label2 = MakeLabel(client, "Label2", kUser2017Caption);
  Label2->setFont(Bold(Label2->font(), 13.5));
  // Clear of the Winter button, which ends at 554.
  Place(Label2, 560, 8, 425, 25);

  static constexpr const char* kDayTypes[2] = {"Vardag", "Helg"};
  for (int i = 0; i < 2; ++i) {
    QPushButton* b = MakeButton(client, "WorkingDay_Weekend", kDayTypes[i], i);
    // A width of 130 and a step of 136 leave gaps of 6. The two buttons start at 16 and 152, and
    // Summer and Winter continue the row at 288 and 424.
    Place(b, 16 + 136 * i, 8, 130, 25);
    b->hide();
    WorkingDay_Weekend[static_cast<std::size_t>(i)] = b;
  }
  Summer = MakeButton(client, "Summer", "Sommar");
  Place(Summer, 288, 8, 130, 25);
  Summer->hide();
  Winter = MakeButton(client, "Winter", "Vinter");
  Place(Winter, 424, 8, 130, 25);
  Winter->hide();
  // The caption counts from one but the index from zero: the button "Zon 1" reports Room_Click(0).
  // The English table has pairs for "Zon 1" to "Zon 8", so a ninth button would need another.
  for (int i = 0; i < kUser2017ZoneButtons; ++i) {
    QPushButton* b = MakeButton(client, "Room", ("Zon " + std::to_string(i + 1)).c_str(), i);
    b->setFont(Bold(b->font(), 0));
    Place(b, 16 + 136 * i, 48, 130, 25);
    Room[static_cast<std::size_t>(i)] = b;
  }
  // Covers 16 to 305 on the line of the zone buttons, that is the first two and the start of the
  // third at 288. The list and the buttons are therefore alternatives, not to be shown together.
  Zon_Combo = NamedControl(new QComboBox(client), "Zon_Combo");
  Zon_Combo->setPlaceholderText(QStringLiteral("Zon_Combo"));
  Place(Zon_Combo, 16, 48, 289, 21);
  Zon_Combo->hide();

  for (int r = 0; r < kUser2017Rows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    const int dayTop = kFirstDayTop + kRowStep * r;
    HeadP[i] = MakeLabel(client, "HeadP", kUser2017RowHeads[r]);
    // MakeLabel got no index here, so this call gives the label its row; the day and night heads
    // below are treated the same way.
    NameControl(HeadP[i], "HeadP", r);
    HeadP[i]->setWordWrap(true);
    Place(HeadP[i], 0, 136 + kRowStep * r, 140, 40);
    Dag_Head[i] = MakeLabel(client, "Dag_Head", "Dag");
    NameControl(Dag_Head[i], "Dag_Head", r);
    Place(Dag_Head[i], 152, dayTop, 33, 17);
    Night_Head[i] = MakeLabel(client, "Night_Head", "Natt");
    NameControl(Night_Head[i], "Night_Head", r);
    Place(Night_Head[i], 152, dayTop + kNightDrop, 33, 17);
    Edit[i] = MakeButton(client, "Edit", "Ändra", r);
    Place(Edit[i], 456, 136 + kRowStep * r, 81, 40);
    Gra_Year[i] = NamedControl(new CanvasWidget(client), "Gra_Year", r);
    Place(Gra_Year[i], 936, dayTop, 201, 40);
  }
  for (int c = 0; c < kUser2017Columns; ++c) {
    const auto ci = static_cast<std::size_t>(c);
    for (int item = 0; item < 2; ++item) {
      QLabel* head = MakeLabel(client, kUser2017HeadNames[c], "");
      NameControl(head, kUser2017HeadNames[c], item);
      head->setFont(Bold(head->font(), 8.25));
      head->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      head->setWordWrap(true);
      // A left of 2000 is beyond the client's 1164, so a column's heads, boxes and pictures stay
      // out of sight until the layout moves them in.
      Place(head, 2000, kHeadTop, 89, 33);
      SCHGRA[ci][static_cast<std::size_t>(item)] = head;
    }
    for (int r = 0; r < kUser2017Rows; ++r) {
      const auto i = static_cast<std::size_t>(r);
      const int dayTop = kFirstDayTop + kRowStep * r;
      DayBox[ci][i] = NamedControl(new QLineEdit(QStringLiteral("0"), client), kUser2017DayNames[c], r);
      Place(DayBox[ci][i], 2000, dayTop, 57, 19);
      NightBox[ci][i] = NamedControl(new QLineEdit(QStringLiteral("0"), client), kUser2017NightNames[c], r);
      Fill(NightBox[ci][i], QColor(249, 249, 249), QPalette::Base);
      Place(NightBox[ci][i], 2000, dayTop + kNightDrop, 57, 19);
      // The values are edited in the heat source's own window (Edit); a figure typed here would
      // be dropped without a word.
      DayBox[ci][i]->setReadOnly(true);
      NightBox[ci][i]->setReadOnly(true);
      Gra[ci][i] = NamedControl(new CanvasWidget(client), kUser2017PictureNames[c], r);
      Place(Gra[ci][i], 2000, dayTop, 89, 40);
    }
  }
  // Only column 3 has a third head. In the other columns that element is not filled in, which is
  // why the loops over SCHGRA test for nullptr.
  QLabel* yearHead = MakeLabel(client, kUser2017HeadNames[3], "Fördelning över året");
  NameControl(yearHead, kUser2017HeadNames[3], 2);
  Place(yearHead, 936, 120, 201, 17);
  SCHGRA[3][2] = yearHead;

  WeekDevided = NamedControl(new QCheckBox(User2017Q("Dela upp med olika värden vardag och helg"), client), "WeekDevided");
  Place(WeekDevided, 16, 448, 361, 17);
  YearDevided = NamedControl(new QCheckBox(User2017Q("Dela upp med olika värden sommar och vinter"), client), "YearDevided");
  Place(YearDevided, 16, 464, 361, 17);
  ok = MakeButton(client, "ok", "Ok");
  Place(ok, 392, 440, 81, 24);
  Cancel = MakeButton(client, "Cancel", "Avbryt");
  Place(Cancel, 488, 440, 81, 24);
  // The client height excludes the menu bar, so the bar's own height is added; otherwise it would
  // take its space from the client.
  resize(LayoutPixels(kClientWidth * kTw, this), menuBar->sizeHint().height() + LayoutPixels(kClientHeight * kTw, this));
}

// Runs a handler and then the two caption passes, all within one RunReported. A handler that
// throws skips the passes. Calls may nest, as when the OK button reaches MNU_Ok_Click, since a
// repeated pass finds its work already done.
template <class F>
void user_2017::Handle(F&& handler) {
  RunReported([&] {
    handler();
    // The layout sets its column heads in Swedish each time it places them.
    ShowCaptionsInEnglish(this, user_2017_window::kUser2017English);
    // Must come after the English pass, whose table has its keys with a carriage return: once
    // "\rSchema" has become "\nSchema" it no longer matches its pair.
    ShowHeadLines();
  });
}

// A head's carriage return starts its next line.
void user_2017::ShowHeadLines() {
  for (const auto& column : SCHGRA)
    for (QLabel* head : column) {
      // Heads already converted hold no carriage return and are passed over until the layout
      // writes them anew. "SOMMAR\rVARDAG" becomes two lines, while "\rHELG" gets an empty first
      // line and so stands on the second.
      if (head == nullptr || !head->text().contains(QLatin1Char('\r'))) continue;
      QString text = head->text();
      text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
      head->setText(text);
    }
}

// Menu entries carry their "not available yet" reason as a tool tip.
void user_2017::ShowMenuReasons() {
  const QString notYet = QString::fromStdString(popt().Language().Strings(user_2017_window::kNotAvailableText));
  for (QAction* a : {MNU_Load, MNU_Store, MNU_2016}) a->setToolTip(a->isEnabled() ? a->text() : notYet);
}

void user_2017::Connect() {
  const auto click = [this](QPushButton* b, auto handler) {
    // The handler is copied into the slot because it is called long after Connect has returned;
    // the index captured in the loops below is copied for the same reason.
    connect(b, &QPushButton::clicked, this, [this, handler] { Handle(handler); });
  };
  const auto menu = [this](QAction* a, auto handler) {
    connect(a, &QAction::triggered, this, [this, handler] { Handle(handler); });
  };
  for (int i = 0; i < 2; ++i) click(WorkingDay_Weekend[static_cast<std::size_t>(i)], [this, i] { core_->WorkingDay_Weekend_Click(i); });
  click(Summer, [this] { core_->Summer_Click(); });
  click(Winter, [this] { core_->Winter_Click(); });
  for (int i = 0; i < kUser2017ZoneButtons; ++i) click(Room[static_cast<std::size_t>(i)], [this, i] { core_->Room_Click(i); });
  // The activated signal comes only from a choice by the user, so the core can fill the list or
  // set its index without setting off Zon_Combo_Click.
  connect(Zon_Combo, qOverload<int>(&QComboBox::activated), this, [this] { Handle([this] { core_->Zon_Combo_Click(); }); });
  for (int r = 0; r < kUser2017Rows; ++r) click(Edit[static_cast<std::size_t>(r)], [this, r] { core_->Edit_Click(r); });
  // Only the user's clicks: the core applies a box itself when it sets one.
  connect(WeekDevided, &QCheckBox::clicked, this, [this] { Handle([this] { core_->WeekDevided_Click(); }); });
  connect(YearDevided, &QCheckBox::clicked, this, [this] { Handle([this] { core_->YearDevided_Click(); }); });
  // Calls the window's own MNU_Ok_Click, which also closes, not the core's method of that name.
  click(ok, [this] { MNU_Ok_Click(); });
  // Qt defers the deletion of a closed window to the event loop, so the caption passes that Handle
  // makes after close() still find their labels.
  click(Cancel, [this] { close(); });
  menu(MNU_Ok, [this] { MNU_Ok_Click(); });
  menu(MNU_Cancel, [this] { close(); });
  // The switch back closes this window on the way.
  connect(MNU_2016, &QAction::triggered, this, [this] { RunReported([this] { core_->MNU_2016_Click(); }); });
  // A checkable entry has already changed its mark when it reports the choice; the core reads
  // the mark as it stood and sets it.
  const auto toggled = [this](QAction* a, void (User2017Dialog::*handler)()) {
    connect(a, &QAction::triggered, this, [this, a, handler](bool checked) {
      // On an unmarked entry Qt has set the mark and reports true; this puts it back to false, and
      // the core then sees an unmarked entry and marks it. Calling setChecked does not emit
      // triggered, so the slot is not entered again.
      a->setChecked(!checked);
      Handle([this, handler] { ((*core_).*handler)(); });
    });
  };
  toggled(MNU_UseSimpleMenu, &User2017Dialog::MNU_UseSimpleMenu_Click);
  toggled(MNU_WeekDevided, &User2017Dialog::MNU_WeekDevided_Click);
  toggled(MNU_YearDevided, &User2017Dialog::MNU_YearDevided_Click);

  // Clicks into a column's heads, boxes and pictures choose its case.
  for (const auto& column : SCHGRA)
    for (QLabel* head : column)
      if (head != nullptr) head->installEventFilter(this);
  for (int c = 0; c < kUser2017Columns; ++c)
    for (int r = 0; r < kUser2017Rows; ++r) {
      const auto ci = static_cast<std::size_t>(c), i = static_cast<std::size_t>(r);
      DayBox[ci][i]->installEventFilter(this);
      NightBox[ci][i]->installEventFilter(this);
      Gra[ci][i]->installEventFilter(this);
    }
}

// Sees mouse releases on the column controls before they do and reports the object name to the
// core, whichever button was released. The event is not consumed: the base class result is
// returned, so a box still handles its own click.
bool user_2017::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const std::string name = watched->objectName().toStdString();
    Handle([this, &name] { core_->ColumnControl_Click(name); });
  }
  return QDialog::eventFilter(watched, event);
}

void user_2017::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored. Only a show caused by the program redraws the diagrams.
  if (!event->spontaneous()) Handle([this] { core_->DrawDiagram(); });
}

// The core's OK has to run before close(), which gives up the window and the core with it. Cancel
// calls close() alone, so the core's OK is never run on that path.
void user_2017::MNU_Ok_Click() {
  Handle([this] { core_->MNU_Ok_Click(); });
  close();
}

// Opens the loads dialog that LoadsDialogVersion names, after unloading the start form if it has a
// window. The other loads dialog is closed first, so the two are not left open side by side.
void MNUBuilding_user_Click() {
  RunReported([] {
    SetMainWindowPointer(kPointerHourglass);
    if (QWidget* start = WindowOf(appState().StartForm)) UnloadForm(start);
    const User2017Links& links = user2017Links();
    if (LoadsDialogName(appState().LoadsDialogVersion) == kUser2017Form) {
      // The older dialog is reached only through these links, and each is tested because calling
      // an empty std::function would throw.
      if (links.UnloadUser) links.UnloadUser();
      ProcessPendingEvents();
      user_2017::ShowModeless();
      // The older dialog puts the pointer back when it unloads; this one has nothing that would.
      SetMainWindowPointer(kPointerDefault);
    } else {
      if (user_2017* open = user_2017::Loaded()) open->close();
      // Lets events left over from the closing be handled before the other dialog opens; the
      // branch above does the same.
      ProcessPendingEvents();
      if (links.ShowUser) links.ShowUser();
    }
    ProcessPendingEvents();
  });
}

// The link is set in every case, but the menu entry is registered only if ShowUser is already
// filled in. Whatever installs the older dialog must therefore run before this, or the entry gets
// no command here.
void RegisterLoadsDialogMenuCommand() {
  user2017Links().MNUBuilding_user_Click = [] { MNUBuilding_user_Click(); };
  if (user2017Links().ShowUser) RegisterMenuCommand("MNUBuilding_user", [] { MNUBuilding_user_Click(); });
}

}  // namespace qn7::gui

#include "moc_user_2017.cpp"
