/*
 * Shows one schedule as an editable table beside a graph and passes the user's actions to Editor,
 * which holds the schedule and the state of the tool panels. An opener drops the open editor of
 * the same role, makes a new one and calls ShowOpening. After that the connections made in Wire
 * call Editor, and the Show functions and DraGrafFolder copy its answers back into the controls.
 * The panels are frames laid over the table. ok_Click and Cancel_Click leave through
 * CloseAndReturn, while closeEvent handles a close from the window frame.
 */
#include "gui/dialogs/loads/schedules/power_sche.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <utility>

#include "dialogs/hvac/time_control_dialog.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/loads/schedules/schedule_graph.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/v_cav_small.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/loads/shema.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Names of this window alone: the folder builds as one unit.
namespace power_sche_window {

// Editor works with std::string and Qt with QString; Q and S convert between them as UTF-8, which
// the Swedish letters in names and captions need.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
int Px(double twips, const QWidget* w = nullptr) { return LayoutPixels(twips, w); }

// The red part sits in the lowest byte, the reverse of the 0xRRGGBB order that QColor uses for a
// number.
constexpr Long kChosenModeColour = 0x0000FF;  // red
constexpr int kRowHeight = 22;

// Hands focus changes of the controls it watches on; never consumes an event.
class FocusWatch : public QObject {
 public:
  // The parent owns the watch. Wire passes the watched control itself, so the filter is destroyed
  // together with the control and does not have to be removed.
  FocusWatch(QObject* parent, std::function<void(bool)> changed) : QObject(parent), changed_(std::move(changed)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) RunReported([&] { changed_(true); });
    if (event->type() == QEvent::FocusOut) RunReported([&] { changed_(false); });
    return false;
  }

 private:
  std::function<void(bool)> changed_;
};

// The index is -1 for a control that stands alone and counts from 0 for members of an array such
// as time_l. The text is read as UTF-8.
QLineEdit* Box(QWidget* parent, const char* name, int index = -1, const char* text = "") {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  return box;
}
QCheckBox* Check(QWidget* parent, const char* name, int index, const char* caption = "", int textNumber = 0) {
  return NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name, index, textNumber);
}
QRadioButton* Option(QWidget* parent, const char* name, int index, const char* caption, int textNumber = 0) {
  return NamedControl(new QRadioButton(QString::fromUtf8(caption), parent), name, index, textNumber);
}
QGroupBox* Group(QWidget* parent, const char* name, const char* caption, int index = -1, int textNumber = 0) {
  return NamedControl(new QGroupBox(QString::fromUtf8(caption), parent), name, index, textNumber);
}
// The entry carries its text number as a provisional caption until the form is translated in
// Form_Load.
QAction* Entry(QMenu* menu, const char* name, int textNumber) {
  QAction* a = menu->addAction(QString::number(textNumber));
  NameControl(a, name, -1, textNumber);
  return a;
}
// A small picture box of its own size in twips.
CanvasWidget* Picture(QWidget* parent, const char* name, double widthTwips, double heightTwips) {
  auto* p = NamedControl(new CanvasWidget(parent), name);
  p->setFixedSize(Px(widthTwips, parent), Px(heightTwips, parent));
  // The canvas keeps a size in twips apart from the widget's size in pixels. Both are set from the
  // same two figures, so that a drawing in twips fits the box.
  p->canvas().SetSizeTwips(widthTwips, heightTwips);
  return p;
}
// An equal text is left alone: QLineEdit::setText moves the cursor to the end and drops the
// selection even when nothing changes, which would disturb a user typing in a box that a handler
// writes back.
void SetText(QLineEdit* box, const std::string& text) {
  if (box->text() != Q(text)) box->setText(Q(text));
}

// The open editors by role.
QPointer<PowerSche>& LoadedEditor(ScheduleEditorRole role) {
  // A QPointer turns null when its dialog is destroyed, so a closed editor needs no clearing here.
  // With two slots, one editor of each role can be open at the same time.
  static QPointer<PowerSche> first, second;
  return role == ScheduleEditorRole::PowerSche ? first : second;
}

}  // namespace power_sche_window

using namespace power_sche_window;

// The order matters. The controls exist before Wire connects them, so the starting texts given
// while building reach no handler, and Form_Load comes last because it translates and measures
// what has been built. The dialog deletes itself on closing, so a pointer to it must not be kept
// without a QPointer.
PowerSche::PowerSche(ScheduleEditorRole role, QWidget* parent) : QDialog(parent), Editor(role), role_(role) {
  setObjectName(role == ScheduleEditorRole::PowerSche ? kPowerScheName : kPowerSche2Name);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(ByLanguage("Schema", "Schedule")));
  Build();
  BuildPanels();
  form_ = std::make_unique<QtFormAccess>(this);
  Wire();
  LoadedEditor(role) = this;
  RegisterWindow(this);
  Form_Load();
}

// Answers the LockMainWindow of Form_Load. Being in the destructor, it is reached when the dialog
// closes, when DropEditor deletes it and when its parent takes it along.
PowerSche::~PowerSche() { UnlockMainWindow(); }

PowerSche* PowerSche::Loaded(ScheduleEditorRole role) { return LoadedEditor(role).data(); }

// Builds the main layout from top to bottom: menus, heading, graph and table, commands, raw store
// boxes and closing buttons. The large numbers beside the captions are text numbers, by which
// Form_Load exchanges the captions for those of the chosen language.
void PowerSche::Build() {
  auto* outer = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  MNU_Arch = bar->addMenu(QStringLiteral("Arkiv"));
  NameControl(MNU_Arch, "MNU_Arch", -1, 2258);
  MNU_Arch_New = Entry(MNU_Arch, "MNU_Arch_New", 2259);
  MNU_Arch->addSeparator();
  QMenu* mnu1 = MNU_Arch->addMenu(QStringLiteral("Mallar"));
  NameControl(mnu1, "mnu1", -1, 2260);
  MNU_Arch_Loa_Mall = Entry(mnu1, "MNU_Arch_Loa_Mall", 2261);
  MNU_Arch_Sto_Mall_new = Entry(mnu1, "MNU_Arch_Sto_Mall_new", 2262);
  MNU_Arch_Sto_Mall = Entry(mnu1, "MNU_Arch_Sto_Mall", 2263);
  MNU_Arch_Del = Entry(mnu1, "MNU_Arch_Del", 2264);
  MNU_Arch->addSeparator();
  MNU_Arch_Loa_lok = Entry(MNU_Arch, "MNU_Arch_Loa_lok", 2265);
  MNU_Arch->addSeparator();
  QMenu* mnu2 = MNU_Arch->addMenu(QStringLiteral("Mallfiler"));
  NameControl(mnu2, "mnu2", -1, 2266);
  MNU_Arch_Loa_Mall_file = Entry(mnu2, "MNU_Arch_Loa_Mall_file", 2267);
  MNU_Arch_Stoa_Mall_file = Entry(mnu2, "MNU_Arch_Stoa_Mall_file", 2268);
  MNU_tools = bar->addMenu(QStringLiteral("Verktyg"));
  NameControl(MNU_tools, "MNU_tools", -1, 2269);
  MNU_tools_insert = Entry(MNU_tools, "MNU_tools_insert", 2270);
  MNU_tools_scal = Entry(MNU_tools, "MNU_tools_scal", 2271);

  auto* head = new QHBoxLayout;
  Beskrivning = MakeLabel(this, "Beskrivning", "");
  Beskrivning->setWordWrap(true);
  Nrl = MakeLabel(this, "Nrl", "0");
  Namn = Box(this, "Namn");
  ID = Box(this, "ID");
  zone = Box(this, "zone");
  // ID and zone are hidden boxes that stand in no layout. They just hold the texts written by
  // ShowOpening and by the openers that know a zone.
  ID->hide();
  zone->hide();
  head->addWidget(Beskrivning, 1);
  head->addWidget(Namn, 1);
  head->addWidget(Nrl);
  outer->addLayout(head);

  auto* middle = new QHBoxLayout;
  GrafFolder = Picture(this, "GrafFolder", kGrafFolderWidthTwips, kGrafFolderHeightTwips);
  // Graf is a child of GrafFolder and in no layout. DraGrafFolder moves it to the area that
  // DrawGrafFolder reports, so that GrafFolder's own drawing stays visible around it.
  Graf = NamedControl(new CanvasWidget(GrafFolder), "Graf");
  Graph_mode = MakeLabel(Graf, "Graph_mode", "Normal visning", 468);
  Graph_mode->move(4, 2);
  // The labels on Graf start hidden. Mode_Click shows Graph_mode while a mode other than 0 is
  // chosen.
  Graph_mode->hide();
  Förklaring_graf = MakeLabel(Graf, "Förklaring_graf", "", 2236);
  Förklaring_graf->hide();
  infox = MakeLabel(Graf, "infox", "Mata in värdet i tabellen!", 2237);
  infox->hide();
  middle->addWidget(GrafFolder, 0, Qt::AlignTop);
  auto* table = new QWidget(this);
  BuildTable(table);
  middle->addWidget(table, 0, Qt::AlignTop);
  middle->addStretch(1);
  outer->addLayout(middle);

  auto* commands = new QHBoxLayout;
  Add_l = MakeButton(this, "Add_l", "+");
  Add_l->setToolTip(QString::fromUtf8("Utöka schemat med en förändring"));
  Sub_l = MakeButton(this, "Sub_l", "-");
  Sub_l->setToolTip(QString::fromUtf8("Minska schemat med en förändring"));
  Add_po = MakeButton(this, "Add_po", ByLanguage("Lägg till en förändring", "Add a change"));
  Rem_po = MakeButton(this, "Rem_po", "Ta bort en förändring", -1, 2238);
  sorteraf = MakeRaisedPanel(this, "sorteraf");
  auto* sortRow = new QHBoxLayout(sorteraf);
  sortRow->setContentsMargins(4, 2, 4, 2);
  sort = MakeButton(sorteraf, "sort", "Sortera", -1, 2252);
  sortl = MakeLabel(sorteraf, "sortl", "OSORTERAT !", 2253);
  sortRow->addWidget(sort);
  sortRow->addWidget(sortl);
  // The casts give the braced list a single element type; with a mix of pointer types the compiler
  // could deduce none.
  for (QWidget* w : {static_cast<QWidget*>(Add_l), static_cast<QWidget*>(Sub_l), static_cast<QWidget*>(Add_po),
                     static_cast<QWidget*>(Rem_po), static_cast<QWidget*>(sorteraf)})
    commands->addWidget(w);
  commands->addStretch(1);
  const char* modes[3] = {"&Normal", ByLanguage("&Lägg till", "&Add"), ByLanguage("&Ta bort", "&Remove")};
  for (int i = 0; i < 3; ++i) {
    Mode[i] = MakeButton(this, "Mode", modes[i], i);
    commands->addWidget(Mode[i]);
  }
  outer->addLayout(commands);

  // The raw store: each box under its caption, the button after them.
  auto* raw = new QGridLayout;
  raw->setVerticalSpacing(0);
  for (int i = 0; i < kRawStoreBoxes; ++i) {
    QLabel* caption = MakeLabel(this, "wer5_l", "", kRawStoreCaptionTexts[i]);
    // MakeLabel is called without an index, so NameControl follows to give the label its place in
    // the array. The same pair of calls recurs for caple, Label10, Yex and Xex.
    NameControl(caption, "wer5_l", i, kRawStoreCaptionTexts[i]);
    wer5[i] = Box(this, "wer5", i);
    wer5[i]->setMinimumWidth(i == 4 ? 100 : 48);
    raw->addWidget(caption, 0, i);
    raw->addWidget(wer5[i], 1, i);
  }
  store = MakeButton(this, "store", "store");
  // The boxes take columns 0 to kRawStoreBoxes - 1, the button takes the next one and the stretch
  // the one after that, which keeps the row packed to the left.
  raw->addWidget(store, 1, kRawStoreBoxes);
  raw->setColumnStretch(kRawStoreBoxes + 1, 1);
  outer->addLayout(raw);

  auto* closing = new QHBoxLayout;
  Picture2 = NamedControl(new QFrame(this), "Picture2");
  auto* flows = new QHBoxLayout(Picture2);
  flows->setContentsMargins(0, 0, 0, 0);
  Label12 = MakeLabel(Picture2, "Label12");
  Label13 = MakeLabel(Picture2, "Label13");
  flows->addWidget(Label12);
  flows->addWidget(Label13);
  Picture2->hide();
  closing->addWidget(Picture2);
  closing->addStretch(1);
  ok = MakeButton(this, "ok", "&Ok", -1, 596);
  Cancel = MakeButton(this, "Cancel", "&Avbryt", -1, 287);
  closing->addWidget(ok);
  closing->addWidget(Cancel);
  outer->addLayout(closing);

  // ShowErrorView starts this timer. It fires once, and its handler hides the refusal labels
  // again.
  ErrorViewShTimer = new QTimer(this);
  ErrorViewShTimer->setObjectName("ErrorViewShTimer");
  ErrorViewShTimer->setSingleShot(true);
  ErrorViewShTimer->setInterval(kScheduleErrorViewMilliseconds);
}

// Eight clock times stand beside seven values. Time r sits in row r + 1 of the outer grid and
// value r in row r + 1 of the inner grid, so time_l[2] and eff_l[2] both lie in row 3. That holds
// on the screen because both grids use the same row height and the same spacing of 2; change them
// together.
void PowerSche::BuildTable(QWidget* parent) {
  auto* grid = new QGridLayout(parent);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  cap_lt = MakeLabel(parent, "cap_lt", "Klockslag", 2254);
  grid->addWidget(cap_lt, 0, 0);
  for (int r = 0; r < 8; ++r) {
    time_l[r] = Box(parent, "time_l", r);
    time_l[r]->setFixedSize(60, kRowHeight);
    grid->addWidget(time_l[r], r + 1, 0);
  }
  // Frame 0 holds the column of levels and frame 1 the three columns of fan ticks. Both lie in the
  // same cell of the outer grid, so one has to be hidden while the other shows; the levels show at
  // first.
  for (int k = 0; k < 2; ++k) {
    input_o[k] = NamedControl(new QFrame(parent), "input_o", k);
    auto* g = new QGridLayout(input_o[k]);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    if (k == 0) {
      caple[0] = MakeLabel(input_o[k], "caple", "Effekt [W/m²]", 2233);
      NameControl(caple[0], "caple", 0, 2233);
      g->addWidget(caple[0], 0, 0);
      for (int r = 0; r < 7; ++r) {
        eff_l[r] = Box(input_o[k], "eff_l", r);
        eff_l[r]->setFixedSize(70, kRowHeight);
        g->addWidget(eff_l[r], r + 1, 0);
      }
    } else {
      const char* heads[3] = {"Hyg.", "Halvfart", "Helfart"};
      const int headNumbers[3] = {2234, 2229, 2228};
      // The heads' indexes do not follow the columns: from the left they are 3, 1 and 2.
      // ShowOpening rewrites caple[3] and caple[2] by these indexes, so reordering the columns
      // must leave the indexes alone.
      const int labelIndex[3] = {3, 1, 2};
      for (int c = 0; c < 3; ++c) {
        caple[labelIndex[c]] = MakeLabel(input_o[k], "caple", heads[c]);
        NameControl(caple[labelIndex[c]], "caple", labelIndex[c], headNumbers[c]);
        g->addWidget(caple[labelIndex[c]], 0, c);
      }
      for (int r = 0; r < 7; ++r) {
        hygien[r] = Check(input_o[k], "hygien", r);
        halvfart[r] = Check(input_o[k], "halvfart", r);
        helfart[r] = Check(input_o[k], "helfart", r);
        int c = 0;
        // The list order decides the columns: hygien goes to 0, halvfart to 1 and helfart to 2,
        // under the heads set above. Wire lists the boxes in the same order when it passes a
        // column to Editor.
        for (QCheckBox* box : {hygien[r], halvfart[r], helfart[r]}) {
          box->setFixedHeight(kRowHeight);
          g->addWidget(box, r + 1, c++, Qt::AlignHCenter);
        }
      }
    }
    // The rows stay at the top, level with the clock times, however few of them show.
    g->setRowStretch(8, 1);
    grid->addWidget(input_o[k], 0, 1, 9, 1, Qt::AlignTop);
  }
  input_o[1]->hide();
  VScrol_l = NamedControl(new QScrollBar(Qt::Vertical, parent), "VScrol_l");
  VScrol_l->setTracking(false);  // the rows follow when the thumb is released
  // The bar has to be able to take the focus, because Wire watches it to set Editor.ActiveField,
  // and a QScrollBar does not accept focus by itself.
  VScrol_l->setFocusPolicy(Qt::StrongFocus);
  VScrol_l->hide();
  grid->addWidget(VScrol_l, 1, 2, 8, 1);
}

// Makes the six tool panels as children of the dialog outside its layout, so that they can cover
// the table and the graph. The ErrorViewSh labels are created where their refusals belong, which
// fills the array out of order: 6, 0 and 1 in the add panel, 2 to 5 in the scale panel.
void PowerSche::BuildPanels() {
  // ---- The add panel.
  AdFo = MakeRaisedPanel(this, "AdFo");
  {
    auto* v = new QVBoxLayout(AdFo);
    auto* time = new QHBoxLayout;
    // The time and the two levels given here are placeholders that ShowAddPanel replaces from
    // Editor.AddPanel.
    AdFoTime = Box(AdFo, "AdFoTime", -1, "12:00");
    time->addWidget(AdFoTime);
    time->addWidget(MakeLabel(AdFo, "AdFoC1", "klockslag"));
    ErrorViewSh[6] = MakeLabel(AdFo, "ErrorViewSh", "Tiden måste vara mellan 0 och 24", 2226);
    time->addWidget(ErrorViewSh[6]);
    v->addLayout(time);
    AdFo_eff_frame = Group(AdFo, "AdFo_eff_frame", "Effekt efter valt klockslag");
    auto* g = new QGridLayout(AdFo_eff_frame);
    AdFoEff = Box(AdFo_eff_frame, "AdFoEff", -1, "2");
    g->addWidget(AdFoEff, 0, 0);
    g->addWidget(MakeLabel(AdFo_eff_frame, "AdFoC2", "[W/m²]"), 0, 1);
    ErrorViewSh[0] = MakeLabel(AdFo_eff_frame, "ErrorViewSh", "FÅR EJ VARA NEGATIVT", 2211);
    g->addWidget(ErrorViewSh[0], 0, 2);
    g->addWidget(MakeLabel(AdFo_eff_frame, "AdFoC3", "Effekt efter midnatt är"), 1, 0, 1, 3);
    AdFoEff_0 = Box(AdFo_eff_frame, "AdFoEff_0", -1, "2");
    g->addWidget(AdFoEff_0, 2, 0);
    g->addWidget(MakeLabel(AdFo_eff_frame, "AdFoC4", "[W/m²]"), 2, 1);
    ErrorViewSh[1] = MakeLabel(AdFo_eff_frame, "ErrorViewSh", "FÅR EJ VARA NEGATIVT", 2211);
    g->addWidget(ErrorViewSh[1], 2, 2);
    // This tick exists twice, in the level frame and in the fan frame, as ShowAddPanel shows one
    // of the two frames at a time. Wire keeps both ticks alike.
    AdFo_samma[0] = Check(AdFo_eff_frame, "AdFo_samma", 0, "Samma värde som före midnatt");
    g->addWidget(AdFo_samma[0], 3, 0, 1, 3);
    v->addWidget(AdFo_eff_frame);
    AdFo_fan_frame = Group(AdFo, "AdFo_fan_frame", "Fläktstatus");
    auto* f = new QVBoxLayout(AdFo_fan_frame);
    const char* states[3] = {"Hygienflöde", "Halvfart", "Helfart"};
    for (int i = 0; i < 3; ++i) {
      AdFo_fan[i] = Option(AdFo_fan_frame, "AdFo_fan", i, states[i]);
      f->addWidget(AdFo_fan[i]);
    }
    AdFo_samma[1] = Check(AdFo_fan_frame, "AdFo_samma", 1, "Samma värde som före midnatt");
    f->addWidget(AdFo_samma[1]);
    v->addWidget(AdFo_fan_frame);
    auto* b = new QHBoxLayout;
    AdFoOk = MakeButton(AdFo, "AdFoOk", "&Ok");
    AdFoCancel = MakeButton(AdFo, "AdFoCancel", "&Avbryt");
    b->addWidget(AdFoOk);
    b->addWidget(AdFoCancel);
    v->addLayout(b);
  }
  // ---- The removal panel.
  RPo = MakeRaisedPanel(this, "RPo");
  {
    auto* v = new QVBoxLayout(RPo);
    v->addWidget(MakeLabel(RPo, "RPo_c", "Schemat består av följande följande förändringar", 2225));
    // Item 0 of the layout is the label added just above; it becomes RPo_c 0, and the second label
    // below becomes RPo_c 1.
    NameControl(v->itemAt(0)->widget(), "RPo_c", 0, 2225);
    RPo_List = NamedControl(new QListWidget(RPo), "RPo_List");
    v->addWidget(RPo_List);
    QLabel* choose = MakeLabel(RPo, "RPo_c", "Välj den som skall tas bort", 2224);
    NameControl(choose, "RPo_c", 1, 2224);
    v->addWidget(choose);
    auto* b = new QHBoxLayout;
    RPo_Ok = MakeButton(RPo, "RPo_Ok", "&Ok");
    // Stays disabled until a removable line of the list has been clicked.
    RPo_Ok->setEnabled(false);
    RPo_Cancel = MakeButton(RPo, "RPo_Cancel", "&Avbryt");
    b->addWidget(RPo_Ok);
    b->addWidget(RPo_Cancel);
    v->addLayout(b);
  }
  // ---- The pattern panel.
  mönster = MakeRaisedPanel(this, "mönster");
  QPalette grey = mönster->palette();
  grey.setColor(QPalette::Window, QColor(224, 224, 224));
  mönster->setPalette(grey);
  {
    auto* h = new QHBoxLayout(mönster);
    auto* left = new QGridLayout;
    left->addWidget(MakeLabel(mönster, "påsl_l", "Antal sekvenser", 2208), 0, 0);
    // The starting texts in this panel are set before Wire connects the boxes, so no handler
    // copies them to Editor.PatternPanel, and ShowPatternPanel does not write these boxes either.
    // A starting text changed here has to be kept in step with that record.
    påsl = Box(mönster, "påsl", -1, "4");
    left->addWidget(påsl, 0, 1);
    left->addWidget(MakeLabel(mönster, "Kl1_l", "Klockslag för första sekvens", 2207), 1, 0);
    Kl1 = Box(mönster, "Kl1", -1, "8:00");
    left->addWidget(Kl1, 1, 1);
    left->addWidget(MakeLabel(mönster, "Label9", "Sekvenslängd  [min]", 2203), 2, 1);
    const char* lengths[2] = {"45", "15"};
    left->addWidget(MakeLabel(mönster, "Tidpå_l", "Del 1", 2206), 3, 0);
    left->addWidget(MakeLabel(mönster, "tidav_l", "Del 2", 2205), 4, 0);
    for (int i = 0; i < 2; ++i) {
      Mönster_SekvTid[i] = Box(mönster, "Mönster_SekvTid", i, lengths[i]);
      left->addWidget(Mönster_SekvTid[i], 3 + i, 1);
    }
    POwer = NamedControl(new QFrame(mönster), "POwer");
    auto* p = new QVBoxLayout(POwer);
    p->setContentsMargins(0, 0, 0, 0);
    p->addWidget(MakeLabel(POwer, "EffPå_l", "Effekt  [W/m2]", 2201));
    const char* levels[2] = {"1", "0"};
    for (int i = 0; i < 2; ++i) {
      Mönster_Eff[i] = Box(POwer, "Mönster_Eff", i, levels[i]);
      p->addWidget(Mönster_Eff[i]);
    }
    left->addWidget(POwer, 2, 2, 3, 1);
    Fan = NamedControl(new QFrame(mönster), "Fan");
    auto* fg = new QGridLayout(Fan);
    fg->setContentsMargins(0, 0, 0, 0);
    const char* heads[3] = {"hyg.", "hel", "halv"};
    const int headNumbers[3] = {2200, 2199, 2198};
    // Label10 is ordered hygienic, full, half, while the tick boxes run hygienic, half, full from
    // the left. So Label10[1] goes to column 2 and Label10[2] to column 1, and half speed is label
    // 2 but box 1.
    const int column[3] = {0, 2, 1};  // hygienic, half and full speed from the left
    for (int i = 0; i < 3; ++i) {
      Label10[i] = MakeLabel(Fan, "Label10", heads[i]);
      NameControl(Label10[i], "Label10", i, headNumbers[i]);
      fg->addWidget(Label10[i], 0, column[i]);
    }
    for (int i = 0; i < 3; ++i) {
      Fan_a_1[i] = Check(Fan, "Fan_a_1", i);
      Fan_a_2[i] = Check(Fan, "Fan_a_2", i);
      // Unlike the labels, the boxes use their index directly as the column.
      fg->addWidget(Fan_a_1[i], 1, i);
      fg->addWidget(Fan_a_2[i], 2, i);
    }
    Fan->hide();
    left->addWidget(Fan, 2, 3, 3, 1);
    Mönster_integrera =
        Check(mönster, "Mönster_integrera", -1, "Integrera tidigare inneliggande händelser med detta mönster", 3445);
    left->addWidget(Mönster_integrera, 5, 0, 1, 4);
    auto* b = new QHBoxLayout;
    m_ok = MakeButton(mönster, "m_ok", "&ok", -1, 1809);
    m_cancel = MakeButton(mönster, "m_cancel", "&avbryt", -1, 1002);
    b->addWidget(m_ok);
    b->addWidget(m_cancel);
    left->addLayout(b, 6, 0, 1, 4);
    h->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(
        MakeLabel(mönster, "Label8", "Skapa ett regelbundet mönster bestående av ett antal sekvenser", 2204));
    // Label11 and the picture share this holder and cover the same area. The picture is made later
    // and therefore lies on top; when DrawPatternPreview hides it, the label shows through.
    auto* holder = new QWidget(mönster);
    holder->setFixedSize(Px(4000), Px(2400));
    Label11 = MakeLabel(holder, "Label11", "INGET MÖNSTER", 2202);
    Label11->setGeometry(0, 0, holder->width(), holder->height());
    Label11->setAlignment(Qt::AlignCenter);
    mönstergraf = Picture(holder, "mönstergraf", 4000, 2400);
    mönstergraf->canvas().SetBackColor(0xC0C0C0);
    right->addWidget(holder);
    right->addStretch(1);
    h->addLayout(right);
  }
  // ---- The scale panel.
  scal = MakeRaisedPanel(this, "scal");
  {
    auto* v = new QVBoxLayout(scal);
    // One row: what the schedule holds now, the new value and the refusal beside it.
    auto row = [this](QGroupBox* frame, QGridLayout* g, int r, const char* caption, int number, QLineEdit*& now,
                      const char* nowName, QLineEdit*& changed, const char* changedName, int index, int error) {
      g->addWidget(MakeLabel(frame, "scalC", caption, number), r, 0);
      // now and changed are references to the member pointers, so the call also fills scalMaxAkt,
      // scalMaxNew and their counterparts for the minimum.
      now = Box(frame, nowName, index);
      g->addWidget(now, r, 1);
      g->addWidget(MakeLabel(frame, "scalC", "ändra till", 2213), r, 2);
      changed = Box(frame, changedName, index);
      g->addWidget(changed, r, 3);
      g->addWidget(MakeLabel(frame, "sc_sort", "[W/m²]"), r, 4);
      g->addWidget(ErrorViewSh[error], r, 5);
    };
    const char* negative = "FÅR EJ VARA NEGATIVT";
    Sh_Sh[0] = Group(scal, "Sh_Sh", "Skala om schemat", 0, 2212);
    auto* g0 = new QGridLayout(Sh_Sh[0]);
    // The row function places ErrorViewSh[error] but does not create it, so the labels must exist
    // before the row that uses them is built.
    ErrorViewSh[2] = MakeLabel(Sh_Sh[0], "ErrorViewSh", negative, 2211);
    ErrorViewSh[3] = MakeLabel(Sh_Sh[0], "ErrorViewSh", negative, 2211);
    row(Sh_Sh[0], g0, 0, "Maxvärdet på schemat är nu", 2215, scalMaxAkt[0], "scalMaxAkt", scalMaxNew[0], "scalMaxNew", 0, 2);
    row(Sh_Sh[0], g0, 1, "Minvärdet på schemat är nu", 2214, scalMinAkt, "scalMinAkt", scalMinNew, "scalMinNew", -1, 3);
    ErrorViewSh[4] = MakeLabel(Sh_Sh[0], "ErrorViewSh", "FÅR EJ BÅDA VARA NOLL", 2210);
    g0->addWidget(ErrorViewSh[4], 2, 3, 1, 3);
    v->addWidget(Sh_Sh[0]);
    Sh_Sh[1] = Group(scal, "Sh_Sh", "Ställ in nytt värd", 1, 2216);
    auto* g1 = new QGridLayout(Sh_Sh[1]);
    ErrorViewSh[5] = MakeLabel(Sh_Sh[1], "ErrorViewSh", "FÅR EJ VARA NOLL", 2209);
    row(Sh_Sh[1], g1, 0, "Värdet på schemat är nu", 2217, scalMaxAkt[1], "scalMaxAkt", scalMaxNew[1], "scalMaxNew", 1, 5);
    v->addWidget(Sh_Sh[1]);
    // These boxes report the present values and cannot be typed into; Ok reads the new values from
    // the boxes beside them.
    for (QLineEdit* shown : {scalMaxAkt[0], scalMaxAkt[1], scalMinAkt}) shown->setEnabled(false);
    auto* b = new QHBoxLayout;
    scal_ok = MakeButton(scal, "scal_ok", "&Ok", -1, 596);
    scal_cancel = MakeButton(scal, "scal_cancel", "&Avbryt", -1, 287);
    b->addWidget(scal_ok);
    b->addWidget(scal_cancel);
    v->addLayout(b);
  }
  // ---- The copy panel.
  FR = MakeRaisedPanel(this, "FR");
  {
    auto* h = new QHBoxLayout(FR);
    auto* graph = new QGridLayout;
    Fr_g_text = MakeLabel(FR, "Fr_g_text", "");
    graph->addWidget(Fr_g_text, 0, 1);
    auto* axis = new QVBoxLayout;
    for (int i = 0; i <= 10; ++i) {
      Yex[i] = MakeLabel(FR, "Yex");
      NameControl(Yex[i], "Yex", i);
      axis->addWidget(Yex[i]);
    }
    graph->addLayout(axis, 1, 0);
    auto* holder = new QWidget(FR);
    holder->setFixedSize(Px(3600), Px(2400));
    exempel = Picture(holder, "exempel", 3600, 2400);
    Fr_no_gr = MakeLabel(holder, "Fr_no_gr", "Här finns ingen graf lagrad", 2183);
    Fr_no_gr->setGeometry(0, 0, holder->width(), holder->height());
    Fr_no_gr->setAlignment(Qt::AlignCenter);
    // The label covers the whole preview and needs a background of its own to hide it.
    // ShowCopyPanel raises it above the picture.
    Fr_no_gr->setAutoFillBackground(true);
    graph->addWidget(holder, 1, 1);
    auto* hours = new QHBoxLayout;
    for (int i = 0; i <= 8; ++i) {
      // The nine marks under the graph are three hours apart, from 0 to 8 * 3 = 24.
      QLabel* x = MakeLabel(FR, "Xex", std::to_string(i * 3).c_str());
      NameControl(x, "Xex", i);
      hours->addWidget(x);
    }
    graph->addLayout(hours, 2, 1);
    h->addLayout(graph);
    auto* choices = new QVBoxLayout;
    Framerum = Group(FR, "Framerum", "Rum", -1, 2184);
    auto* room = new QHBoxLayout(Framerum);
    Frrum = Box(Framerum, "Frrum", -1, "0");
    frrum_Up = MakeButton(Framerum, "frrum_Up", "+");
    frrum_Ned = MakeButton(Framerum, "frrum_Ned", "-");
    room->addWidget(Frrum);
    room->addWidget(frrum_Up);
    room->addWidget(frrum_Ned);
    choices->addWidget(Framerum);
    QGroupBox* season = Group(FR, "Frameår", "Årstid", 1, 2185);
    auto* s = new QVBoxLayout(season);
    // The seasons are numbered 1 and 2, and Wire passes that number on to Editor.Frår_Click, so
    // loops over Frår start at 1.
    Frår[1] = Option(season, "Frår", 1, "Sommar", 797);
    Frår[2] = Option(season, "Frår", 2, "Vinter", 796);
    Frår[1]->setChecked(true);
    Frame_SameYear = MakeLabel(season, "Frame_SameYear", " Samma hela året", 2186);
    s->addWidget(Frår[1]);
    s->addWidget(Frår[2]);
    s->addWidget(Frame_SameYear);
    choices->addWidget(season);
    // Radio buttons exclude each other within one parent. Season and kind therefore need separate
    // group boxes, or picking a kind would clear the season.
    QGroupBox* kind = Group(FR, "Frametyp", "Typ", -1, 684);
    auto* k = new QVBoxLayout(kind);
    const char* kinds[4] = {"Fläkt", "Belysning", "Personer", "Maskiner"};
    const int kindNumbers[4] = {2187, 879, 880, 881};
    for (int i = 0; i < 4; ++i) {
      FrType[i] = Option(kind, "FrType", i, kinds[i], kindNumbers[i]);
      k->addWidget(FrType[i]);
    }
    FrType[1]->setChecked(true);
    choices->addWidget(kind);
    auto* b = new QHBoxLayout;
    fr_ok = MakeButton(FR, "fr_ok", "&Ok", -1, 596);
    fr_ok->setEnabled(false);
    fr_cancel = MakeButton(FR, "fr_cancel", "&Avbryt", -1, 287);
    b->addWidget(fr_ok);
    b->addWidget(fr_cancel);
    choices->addLayout(b);
    h->addLayout(choices);
  }
  // ---- The archive panel.
  Arkiv = MakeRaisedPanel(this, "Arkiv");
  {
    auto* h = new QHBoxLayout(Arkiv);
    auto* left = new QVBoxLayout;
    Arkiv_info = MakeLabel(Arkiv, "Arkiv_info", "Info");
    // The numbers used as tool tips in this panel are text numbers. They must be in place before
    // Form_Load runs TranslateToolTips.
    Arkiv_info->setToolTip(QStringLiteral("2196"));
    Arkiv_text = MakeLabel(Arkiv, "Arkiv_text", "Arkiv_text");
    Arkiv_text->setToolTip(QStringLiteral("2197"));
    Effekttyp = NamedControl(new QListWidget(Arkiv), "Effekttyp");
    EffekttypText = Box(Arkiv, "EffekttypText", -1, "EffekttypText");
    EffekttypText->setToolTip(QStringLiteral("2195"));
    left->addWidget(Arkiv_info);
    left->addWidget(Arkiv_text);
    left->addWidget(Effekttyp);
    left->addWidget(EffekttypText);
    auto* b = new QHBoxLayout;
    Arkiv_ok = MakeButton(Arkiv, "Arkiv_ok", "&Ok");
    Arkiv_ok->setToolTip(QStringLiteral("596"));
    Arkiv_ok->setEnabled(false);
    Arkiv_cancel = MakeButton(Arkiv, "Arkiv_cancel", "&Avbryt");
    Arkiv_cancel->setToolTip(QStringLiteral("287"));
    b->addWidget(Arkiv_ok);
    b->addWidget(Arkiv_cancel);
    left->addLayout(b);
    h->addLayout(left);
    auto* right = new QVBoxLayout;
    auto* names = new QHBoxLayout;
    exempel2_namn = MakeLabel(Arkiv, "exempel2_namn", "-:-");
    mall_nr = MakeLabel(Arkiv, "mall_nr", "0");
    names->addWidget(exempel2_namn, 1);
    names->addWidget(mall_nr);
    right->addLayout(names);
    exempel2 = Picture(Arkiv, "exempel2", 3600, 2400);
    exempel2->hide();
    right->addWidget(exempel2);
    right->addStretch(1);
    h->addLayout(right);
  }
  for (QLabel* view : ErrorViewSh) {
    view->setStyleSheet(QStringLiteral("background: rgb(255, 255, 192); color: rgb(192, 0, 0); border: 1px solid red;"));
    view->hide();
  }
  // The labels were created by name alone. Here they receive their index and the text number that
  // belongs to it, before Form_Load translates the form.
  for (int i = 0; i < kScheduleErrorViews; ++i) NameControl(ErrorViewSh[i], "ErrorViewSh", i, kScheduleErrorViewTexts[i]);
  for (QFrame* panel : {AdFo, RPo, mönster, scal, FR, Arkiv}) panel->hide();
}

// Runs once, at the end of the constructor. The panels are measured after the translation, because
// the texts of another language need a different width.
void PowerSche::Form_Load() {
  // The captions with a number become their language texts once, while FormReady is 0.
  Editor.FormReady = 0;
  TranslateForm(this);
  TranslateToolTips(this);
  // The menus' titles by their numbers too.
  for (QMenu* menu : findChildren<QMenu*>()) {
    // A menu whose Tag is not a number, or is 0, keeps the title it was built with.
    bool numbered = false;
    const int number = menu->property("Tag").toString().toInt(&numbered);
    if (numbered && number > 0) menu->setTitle(Q(popt().Language().Strings(number)));
  }
  Editor.FormReady = 1;
  LockMainWindow();
  resize(Px(11175, this), Px(6500, this));
  for (QFrame* panel : {RPo, AdFo, scal, mönster, Arkiv, FR}) {
    panel->adjustSize();
    panel->move(0, 0);
  }
}

// Editor decides whether a panel is open; this function just carries it out. The size is taken
// afresh when opening, because the parts shown inside a panel differ from one opening to the next.
// The panel then goes to the top left corner and is raised over the other controls.
void PowerSche::ShowPanel(QFrame* panel, bool visible) {
  if (visible) {
    panel->adjustSize();
    panel->move(0, 0);
    panel->show();
    panel->raise();
  } else {
    panel->hide();
  }
}

// Fills a new editor from what its opener collected. Editor.Open has to run before DraGrafFolder,
// which reads the schedule from Editor. The zone box is not touched here, so an opener that has a
// zone writes it itself.
void PowerSche::ShowOpening(const ScheduleEditorOpening& opening) {
  ID->setText(Q(opening.ID));
  const ScheduleEditorView view = Editor.Open(opening);
  ShowScheduleEditorView(*form_, view);
  if (view.FanColumns) {
    // The fan columns' heads stand over hygienic, half and full speed.
    caple[3]->setText(Q(view.caple3));
    caple[2]->setText(Q(view.caple2));
  }
  DraGrafFolder();
  Nrl->setText(Q(view.Nrl));
}

// The common refresh after a change to the schedule: point table, surrounding graph and curve.
// Handlers call it when Editor reports a change, or unconditionally after a command that has
// closed its panel.
void PowerSche::DraGrafFolder() {
  Shema& s = Editor.Edit();
  // The maximum is computed anew first, since the test below and the drawing rely on it. With a
  // maximum of 0 the table and the graph keep what they last showed.
  s.SetMax();
  if (s.MaxEVärde > 0) {
    ShowSchedulePointTable(*form_, Editor);
    const ScheduleGraphArea area = DrawGrafFolder(GrafFolder->canvas(), s, Editor.TypNr);
    if (area.Drawn) {
      // The area is given in twips. The widget gets it converted to pixels, while its canvas takes
      // the same width and height in twips, so the curve fills exactly the area left for it.
      Graf->setGeometry(Px(area.LeftTwips, GrafFolder), Px(area.TopTwips, GrafFolder), Px(area.WidthTwips, GrafFolder),
                        Px(area.HeightTwips, GrafFolder));
      Graf->canvas().SetSizeTwips(area.WidthTwips, area.HeightTwips);
      s.DrawShema(0, Graf->canvas(), 0);
    }
  }
  Graf->unsetCursor();
}

// An index outside 0 to kScheduleErrorViews - 1 shows nothing. Starting a timer that already runs
// begins its interval again, so a second refusal also prolongs an earlier one still on display,
// and the timeout hides them together.
void PowerSche::ShowErrorView(int index) {
  if (index < 0 || index >= kScheduleErrorViews) return;
  ErrorViewSh[index]->show();
  ErrorViewSh[index]->raise();
  ErrorViewShTimer->start();
}

void PowerSche::ErrorViewShTimer_Timer() {
  ErrorViewShTimer->stop();
  for (QLabel* view : ErrorViewSh) view->hide();
}

// p refers to the live record in Editor. Writing a box raises its textChanged handler, which may
// update the record, so the texts written later already include that. The frames are switched
// before ShowPanel, because the panel is measured there.
void PowerSche::ShowAddPanel() {
  const ScheduleAddPanel& p = Editor.AddPanel;
  SetText(AdFoTime, p.AdFoTime);
  SetText(AdFoEff, p.AdFoEff);
  SetText(AdFoEff_0, p.AdFoEff_0);
  AdFo_eff_frame->setVisible(!p.FanFrame);
  AdFo_fan_frame->setVisible(p.FanFrame);
  ShowPanel(AdFo, p.Visible);
}

// Shows either the level boxes or the fan ticks, and for a fan without half speed hides that
// column: label 2 with box 1 of both parts.
void PowerSche::ShowPatternPanel() {
  const SchedulePatternPanel& p = Editor.PatternPanel;
  POwer->setVisible(!p.FanBoxes);
  Fan->setVisible(p.FanBoxes);
  if (p.FanBoxes) {
    Label10[0]->setText(Q(p.Label10[0]));
    Label10[1]->setText(Q(p.Label10[1]));
    Label10[2]->setText(Q(p.Label10[2]));
    Label10[2]->setVisible(p.HalfSpeed);
    Fan_a_1[1]->setVisible(p.HalfSpeed);
    Fan_a_2[1]->setVisible(p.HalfSpeed);
  }
  for (int i = 0; i < 3; ++i) {
    // setChecked raises no clicked signal, so filling the ticks does not come back to Editor as if
    // the user had ticked them.
    Fan_a_1[i]->setChecked(p.Fan[0][i]);
    Fan_a_2[i]->setChecked(p.Fan[1][i]);
  }
  ShowPanel(mönster, p.Visible);
  DrawPatternPreview();
}

void PowerSche::DrawPatternPreview() {
  // The pattern boxes can change while the panel is closed; nothing is drawn then.
  if (!Editor.PatternPanel.Visible) return;
  const SchedulePatternPreview preview = Editor.m_ritagraf(mönstergraf->canvas());
  // Two answers are kept apart. Without Drawn the picture stays as it was; with Drawn but not
  // Shown it is hidden, and the label beneath it appears.
  if (!preview.Drawn) return;
  mönstergraf->setVisible(preview.Shown);
  mönstergraf->update();
}

// Frame 0 offers a new maximum and minimum, frame 1 a single new value. The boxes of both are
// filled whichever one is shown.
void PowerSche::ShowScalePanel() {
  const ScheduleScalePanel& p = Editor.ScalePanel;
  SetText(scalMaxAkt[0], p.scalMaxAkt0);
  SetText(scalMaxAkt[1], p.scalMaxAkt1);
  SetText(scalMinAkt, p.scalMinAkt);
  SetText(scalMaxNew[0], p.scalMaxNew0);
  SetText(scalMaxNew[1], p.scalMaxNew1);
  SetText(scalMinNew, p.scalMinNew);
  Sh_Sh[0]->setVisible(p.Frame == 0);
  Sh_Sh[1]->setVisible(p.Frame == 1);
  ShowPanel(scal, p.Visible);
}

// Copies the choice of another schedule into the controls. Editor has looked the schedule up
// already, so this may be called after each change of room, season or kind.
void PowerSche::ShowCopyPanel() {
  const ScheduleCopyPanel& p = Editor.CopyPanel;
  SetText(Frrum, p.Frrum);
  Framerum->setVisible(p.Framerum);
  Frame_SameYear->setVisible(p.Frame_SameYear);
  // With one schedule for the whole year there is no season to choose, so the two buttons are
  // blocked while the label says so.
  Frår[1]->setEnabled(!p.Frame_SameYear);
  Frår[2]->setEnabled(!p.Frame_SameYear);
  Fr_no_gr->setVisible(p.Fr_no_gr);
  fr_ok->setEnabled(p.fr_ok);
  // PickShema is used just when there is a graph to show. Otherwise the old picture and axis texts
  // stay as they are, and the raised label covers the picture.
  if (!p.Fr_no_gr) {
    Fr_g_text->setText(Q(p.Fr_g_text));
    Editor.PickShema->DrawShema(0, exempel->canvas(), 0);
    for (int i = 0; i <= 10; ++i) Yex[i]->setText(Q(p.Yex[i]));
  }
  Fr_no_gr->raise();
  ShowPanel(FR, p.Visible);
}

// Writes the state of the archive panel but neither fills the list nor draws the preview; the
// handlers in Wire do both around this call.
void PowerSche::ShowArchivePanel() {
  const ScheduleArchivePanel& p = Editor.ArchivePanel;
  Arkiv_info->setText(Q(p.Arkiv_info));
  Arkiv_text->setText(Q(p.Arkiv_text));
  exempel2_namn->setText(Q(p.exempel2_namn));
  mall_nr->setText(Q(p.mall_nr));
  // The name is optional; without one, what the user has typed stays. A name that differs raises
  // textChanged, whose handler also copies it into exempel2_namn, so this must come after the
  // label was set above.
  if (p.EffekttypText) SetText(EffekttypText, *p.EffekttypText);
  Effekttyp->setEnabled(p.ListEnabled);
  Arkiv_ok->setEnabled(p.Arkiv_ok);
  exempel2->setVisible(p.Preview);
  ShowPanel(Arkiv, p.Visible);
}

// The new caption is worked out from the mode and the caption now shown, so the label's text is
// read before it is replaced. Mode 0 is the normal view and shows no label. The curve is drawn
// again at the end.
void PowerSche::Mode_Click(int index) {
  Graph_mode->setText(Q(Editor.Mode_Caption(index, S(Graph_mode->text()))));
  if (index == 0) {
    Förklaring_graf->hide();
    Graph_mode->hide();
  } else {
    Graph_mode->show();
  }
  Graf->unsetCursor();
  for (int i = 0; i < 3; ++i) form_->SetBackColor(ControlId("Mode", i), i == index ? kChosenModeColour : 0x8000000F);
  Editor.Edit().DrawShema(0, Graf->canvas(), 0);
}

// Three steps, the first two of which can stop the closing: the range check of the boxes, then the
// storing by Editor. stored_ must be set before CloseAndReturn, which turns it into Accepted;
// ShowForHeatUnit reports that as true to its caller.
void PowerSche::ok_Click() {
  // A level typed below 0 was clamped to 0 without a word, letters read as 0: the cells shown
  // are checked before the schedule is stored.
  std::vector<RangedBox> levels;
  const std::string heading = caple[0] != nullptr ? S(caple[0]->text()) : std::string();
  // isVisibleTo asks whether the cell would show inside the dialog. It leaves out rows beyond the
  // present points and, when the fan ticks replace the levels, the whole column; the list is then
  // empty.
  for (QLineEdit* cell : eff_l)
    if (cell != nullptr && cell->isVisibleTo(this) && cell->isEnabled() && !cell->isReadOnly())
      levels.emplace_back(cell, RangedField::InternalLoadPower, heading);
  if (!BoxesInRange(this, levels, {}, PassedText::AsTyped)) return;
  if (Editor.ok_Click() != ScheduleOkResult::Stored) return;
  stored_ = true;
  CloseAndReturn(Editor.ReturnTo());
}

// Stores the raw boxes by position: text i comes from wer5[i], and a refusal names its box by the
// same index. A refusal leaves the dialog open with that box selected.
void PowerSche::store_Click() {
  std::array<std::string, kRawStoreBoxes> texts;
  for (int i = 0; i < kRawStoreBoxes; ++i) texts[i] = S(wer5[i]->text());
  // The name is handed over in a variable of its own, because the call may change it; the result
  // goes back into the box once the storing has succeeded.
  std::string name = S(EffekttypText->text());
  const ScheduleRawStoreResult result = Editor.store_Click(texts, name);
  if (!result.Stored()) {
    MsgBox(result.Message, vbOKOnly + vbExclamation, S(windowTitle()));
    SelectRefusedBox(this, wer5[result.RefusedBox]);
    return;
  }
  SetText(EffekttypText, name);
}

// Editor.Cancel runs before the window closes and also tells which dialog to return to.
void PowerSche::Cancel_Click() { CloseAndReturn(Editor.Cancel()); }

// The common way out for Ok and Cancel. closing_ is set first, so that closeEvent does not cancel
// an editor that has just stored or cancelled. The return target is passed by value and used after
// the window has closed.
void PowerSche::CloseAndReturn(ScheduleEditorReturn to) {
  closing_ = true;
  // A modal editor runs inside exec and has to end with a result code, which ShowForHeatUnit
  // reads. A modeless one has nobody waiting for a result and is simply closed.
  if (isModal())
    done(stored_ ? QDialog::Accepted : QDialog::Rejected);
  else
    close();
  // The link may be empty, and calling an empty std::function throws, so it is tested first.
  if (to == ScheduleEditorReturn::LoadsDialog && powerScheLinks().ActivateLoadsDialog)
    powerScheLinks().ActivateLoadsDialog();
  if (to == ScheduleEditorReturn::VentilationDialog) {
    if (V_CAV* cav = V_CAV::Loaded()) {
      cav->setEnabled(true);
      // Its activation fills it again from the schedule group, the fan schedule's averages too.
      cav->raise();
      // raise does not promise an activation, so the event is sent by hand. sendEvent delivers it
      // at once and does not take ownership, which is why it can live on the stack.
      QEvent activated(QEvent::WindowActivate);
      QApplication::sendEvent(cav, &activated);
    }
  }
}

void PowerSche::closeEvent(QCloseEvent* event) {
  // Closed from its frame: an unload without Cancel's return.
  if (!closing_) Editor.Cancel();
  // A close from the frame does not pass through CloseAndReturn, so the ventilation dialog that
  // ShowForVentilation disabled is enabled here too.
  if (role_ == ScheduleEditorRole::PowerSche && Editor.ReturnTo() == ScheduleEditorReturn::VentilationDialog)
    if (V_CAV* cav = V_CAV::Loaded()) cav->setEnabled(true);
  QDialog::closeEvent(event);
}

// Connects the controls to Editor. Most handlers follow one pattern: pass the input to Editor,
// then copy the changed panel back or redraw. Where Editor returns a bool, false means that there
// is nothing to redraw.
void PowerSche::Wire() {
  // Wraps a handler without parameters in RunReported. Qt lets a slot take fewer arguments than
  // its signal, so the bool that clicked and triggered carry is dropped.
  auto on = [](auto handler) { return [handler] { RunReported(handler); }; };
  const auto redraw = [this] { DraGrafFolder(); };
  auto focus = [this](QWidget* w, Integer code) {
    // ActiveField tells Editor which kind of control has the focus. When the focus moves between
    // two watched controls, Qt reports the loss first and the gain second, so the field passes
    // through 0 and ends with the new code.
    w->installEventFilter(new FocusWatch(w, [this, code](bool in) { Editor.ActiveField = in ? code : 0; }));
  };
  for (int r = 0; r < 8; ++r) {
    focus(time_l[r], schedule_field::kTimeCell);
    // textChanged also comes when the program fills a cell, not just when the user types.
    // Redrawing after a true answer alone keeps the refilling of the table from setting off
    // further redraws.
    connect(time_l[r], &QLineEdit::textChanged, this, [this, r, redraw](const QString& t) {
      RunReported([&] {
        if (Editor.time_l_Change(r, S(t))) redraw();
      });
    });
  }
  for (int r = 0; r < 7; ++r) {
    focus(eff_l[r], schedule_field::kLevelCell);
    connect(eff_l[r], &QLineEdit::textChanged, this, [this, r, redraw](const QString& t) {
      RunReported([&] {
        if (Editor.eff_l_Change(r, S(t))) redraw();
      });
    });
    const std::array<QCheckBox*, 3> boxes = {hygien[r], halvfart[r], helfart[r]};
    for (int c = 0; c < 3; ++c)
      connect(boxes[c], &QCheckBox::clicked, this, [this, c, r, redraw](bool ticked) {
        RunReported([&] {
          // clicked comes from the user and not from setChecked, so refilling the ticks during the
          // redraw does not lead back here.
          Editor.FanState_MouseUp(c, r, ticked);
          redraw();
        });
      });
  }
  focus(VScrol_l, schedule_field::kScrollBar);
  connect(VScrol_l, &QScrollBar::valueChanged, this, [this, redraw](int value) {
    RunReported([&] {
      // The bar also reports values set by the program, so here too Editor decides whether the
      // rows have to follow.
      if (Editor.VScrol_l_Change(static_cast<Integer>(value))) redraw();
    });
  });
  connect(Namn, &QLineEdit::textChanged, this, [this](const QString& t) { RunReported([&] { Editor.Namn_Change(S(t)); }); });

  // Point commands.
  connect(Add_l, &QPushButton::clicked, this, on([this, redraw] {
            if (Editor.Add_l_Click()) redraw();
          }));
  connect(Sub_l, &QPushButton::clicked, this, on([this, redraw] {
            if (Editor.Sub_l_Click()) redraw();
          }));
  connect(Add_po, &QPushButton::clicked, this, on([this] {
            Editor.Add_po_Click();
            ShowAddPanel();
          }));
  // The level after midnight can depend on the other boxes of the panel, so a change of time or
  // level lets Editor work it out again. If the text changes, the box's own handler stores the
  // same text once more, and the chain ends there.
  auto followMidnight = [this] {
    Editor.AdFoEff_Change();
    SetText(AdFoEff_0, Editor.AddPanel.AdFoEff_0);
  };
  connect(AdFoTime, &QLineEdit::textChanged, this, [this, followMidnight](const QString& t) {
    RunReported([&] {
      Editor.AddPanel.AdFoTime = S(t);
      followMidnight();
    });
  });
  connect(AdFoEff, &QLineEdit::textChanged, this, [this, followMidnight](const QString& t) {
    RunReported([&] {
      Editor.AddPanel.AdFoEff = S(t);
      followMidnight();
    });
  });
  connect(AdFoEff_0, &QLineEdit::textChanged, this,
          [this](const QString& t) { Editor.AddPanel.AdFoEff_0 = S(t); });
  for (int i = 0; i < 2; ++i)
    connect(AdFo_samma[i], &QCheckBox::clicked, this, [this](bool ticked) {
      Editor.AdFo_samma_Click(ticked);
      // Both copies of the tick are set, the hidden one included. Since setChecked does not raise
      // clicked, the handler is not entered again.
      for (QCheckBox* box : AdFo_samma) box->setChecked(ticked);
    });
  for (int i = 0; i < 3; ++i)
    connect(AdFo_fan[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // toggled comes twice for one choice, from the button released and from the one pressed; the
      // test keeps the pressed one.
      if (on) Editor.AddPanel.AdFo_fan = static_cast<Integer>(i);
    });
  connect(AdFoOk, &QPushButton::clicked, this, on([this, redraw] {
            const int error = Editor.AdFoOk_Click();
            // A refusal shows its label and leaves the panel open for correction. Otherwise the
            // panel follows Editor.AddPanel, and the graph is redrawn once the panel has closed.
            if (error != kNoErrorView) return ShowErrorView(error);
            ShowPanel(AdFo, Editor.AddPanel.Visible);
            if (!Editor.AddPanel.Visible) redraw();
          }));
  connect(AdFoCancel, &QPushButton::clicked, this, on([this, redraw] {
            Editor.AdFoCancel_Click();
            ShowPanel(AdFo, false);
            redraw();
          }));
  connect(Rem_po, &QPushButton::clicked, this, on([this] {
            // The list is built anew on each opening, as the points may have changed since, and
            // the Ok button is blocked until a line has been clicked.
            RPo_List->clear();
            for (const std::string& line : Editor.Rem_po_Click()) RPo_List->addItem(Q(line));
            RPo_Ok->setEnabled(false);
            ShowPanel(RPo, true);
          }));
  connect(RPo_List, &QListWidget::itemClicked, this, [this] {
    // Rows count from 0. A click on the first line does not release the button, and neither does
    // -1, which stands for no current row. A double click is held to the same limit below.
    if (RPo_List->currentRow() > 0) RPo_Ok->setEnabled(true);
  });
  // Shared by the Ok button and a double click. The chosen row goes to Editor as it stands in the
  // list, so the lines must stay in the order in which Rem_po_Click returned them.
  auto removeChosen = [this, redraw] {
    Editor.RPo_Ok_Click(RPo_List->currentRow());
    RPo_Ok->setEnabled(false);
    ShowPanel(RPo, false);
    redraw();
  };
  connect(RPo_List, &QListWidget::itemDoubleClicked, this, [this, removeChosen] {
    if (RPo_List->currentRow() > 0) RunReported(removeChosen);
  });
  connect(RPo_Ok, &QPushButton::clicked, this, on(removeChosen));
  connect(RPo_Cancel, &QPushButton::clicked, this, on([this, redraw] {
            ShowPanel(RPo, false);
            redraw();
          }));
  connect(sort, &QPushButton::clicked, this, on([this, redraw] {
            Editor.Sort_Click();
            redraw();
          }));
  for (int i = 0; i < 3; ++i) connect(Mode[i], &QPushButton::clicked, this, on([this, i] { Mode_Click(i); }));
  connect(ok, &QPushButton::clicked, this, on([this] { ok_Click(); }));
  connect(store, &QPushButton::clicked, this, on([this] { store_Click(); }));
  connect(Cancel, &QPushButton::clicked, this, on([this] { Cancel_Click(); }));
  connect(ErrorViewShTimer, &QTimer::timeout, this, [this] { ErrorViewShTimer_Timer(); });

  // The regular pattern.
  connect(MNU_tools_insert, &QAction::triggered, this, on([this] {
            Editor.MNU_tools_insert_Click();
            ShowPatternPanel();
          }));
  // Ties a box to its text in Editor.PatternPanel and redraws the preview as the user types. The
  // field is captured by reference, which works because it is a member of Editor and lives as long
  // as the dialog that owns the connection.
  auto patternText = [this](QLineEdit* box, std::string& field) {
    connect(box, &QLineEdit::textChanged, this, [this, &field](const QString& t) {
      RunReported([&] {
        field = S(t);
        DrawPatternPreview();
      });
    });
  };
  SchedulePatternPanel& pattern = Editor.PatternPanel;
  patternText(påsl, pattern.påsl);
  patternText(Kl1, pattern.Kl1);
  for (int i = 0; i < 2; ++i) {
    patternText(Mönster_SekvTid[i], pattern.Mönster_SekvTid[i]);
    patternText(Mönster_Eff[i], pattern.Mönster_Eff[i]);
  }
  for (int part = 0; part < 2; ++part)
    for (int box = 0; box < 3; ++box) {
      QCheckBox* check = part == 0 ? Fan_a_1[box] : Fan_a_2[box];
      connect(check, &QCheckBox::clicked, this, [this, part, box](bool ticked) {
        RunReported([&] {
          Editor.Fan_a_MouseUp(part, box, ticked);
          // A click on one box may change the others of the same part, so the three are written
          // back from Editor: part 0 is the upper row, part 1 the lower one.
          for (int i = 0; i < 3; ++i) (part == 0 ? Fan_a_1 : Fan_a_2)[i]->setChecked(Editor.PatternPanel.Fan[part][i]);
          DrawPatternPreview();
        });
      });
    }
  connect(Mönster_integrera, &QCheckBox::toggled, this, [this](bool on) { Editor.PatternPanel.Mönster_integrera = on; });
  connect(m_ok, &QPushButton::clicked, this, on([this, redraw] {
            // A false answer leaves the panel open and the graph untouched.
            if (!Editor.m_ok_Click()) return;
            ShowPanel(mönster, Editor.PatternPanel.Visible);
            redraw();
          }));
  connect(m_cancel, &QPushButton::clicked, this, on([this, redraw] {
            Editor.m_cancel_Click();
            ShowPanel(mönster, false);
            redraw();
          }));

  // The scale tool.
  connect(MNU_tools_scal, &QAction::triggered, this, on([this] {
            Editor.MNU_tools_scal_Click();
            ShowScalePanel();
          }));
  connect(scal_ok, &QPushButton::clicked, this, on([this, redraw] {
            // The boxes for new values are not followed while the user types, so their texts are
            // collected here, including those of the hidden frame. Editor then works from the
            // record.
            ScheduleScalePanel& p = Editor.ScalePanel;
            p.scalMaxNew0 = S(scalMaxNew[0]->text());
            p.scalMaxNew1 = S(scalMaxNew[1]->text());
            p.scalMinNew = S(scalMinNew->text());
            const int error = Editor.scal_ok_Click();
            if (error != kNoErrorView) return ShowErrorView(error);
            ShowPanel(scal, Editor.ScalePanel.Visible);
            redraw();
          }));
  connect(scal_cancel, &QPushButton::clicked, this, on([this, redraw] {
            Editor.scal_cancel_Click();
            ShowPanel(scal, false);
            redraw();
          }));

  // The copy panel.
  connect(Frrum, &QLineEdit::textChanged, this, [this](const QString& t) {
    RunReported([&] {
      // Ends the exchange with ShowCopyPanel. That function writes the room text back into this
      // box, which raises textChanged again if Editor has altered it; by then box and record
      // agree.
      if (Editor.CopyPanel.Frrum == S(t)) return;
      Editor.CopyPanel.Frrum = S(t);
      Editor.Frrum_Change();
      ShowCopyPanel();
    });
  });
  Frrum->installEventFilter(new FocusWatch(Frrum, [this](bool in) {
    if (in) return;
    // The room is settled when the box loses the focus. Closing the panel takes the focus away as
    // well, so the panel is refilled just while Editor still has it open.
    Editor.Frrum_LostFocus();
    if (Editor.CopyPanel.Visible) ShowCopyPanel();
  }));
  connect(frrum_Up, &QPushButton::clicked, this, on([this] {
            Editor.frrum_Up_Click();
            ShowCopyPanel();
          }));
  connect(frrum_Ned, &QPushButton::clicked, this, on([this] {
            Editor.frrum_Ned_Click();
            ShowCopyPanel();
          }));
  // clicked is used rather than toggled, as it comes once for a choice; toggled would also report
  // the button that was released.
  for (int i = 0; i < 4; ++i)
    connect(FrType[i], &QRadioButton::clicked, this, on([this, i] {
              Editor.FrType_Click(static_cast<Integer>(i));
              ShowCopyPanel();
            }));
  for (int i = 1; i <= 2; ++i)
    connect(Frår[i], &QRadioButton::clicked, this, on([this, i] {
              Editor.Frår_Click(static_cast<Integer>(i));
              ShowCopyPanel();
            }));
  connect(fr_ok, &QPushButton::clicked, this, on([this, redraw] {
            Editor.fr_ok_Click();
            ShowPanel(FR, false);
            redraw();
          }));
  connect(fr_cancel, &QPushButton::clicked, this, on([this, redraw] {
            Editor.fr_cancel_Click();
            ShowPanel(FR, false);
            redraw();
          }));

  // The archive.
  connect(MNU_Arch_New, &QAction::triggered, this, on([this, redraw] {
            Editor.MNU_Arch_New_Click();
            redraw();
          }));
  // Four menu entries share the archive panel. The mode given to OpenArchivePanel tells Editor
  // what a later Ok has to do.
  const std::pair<QAction*, Integer> panelCommands[] = {{MNU_Arch_Sto_Mall_new, archive_mode::kStoreNew},
                                                        {MNU_Arch_Sto_Mall, archive_mode::kStoreOver},
                                                        {MNU_Arch_Del, archive_mode::kDelete},
                                                        {MNU_Arch_Loa_Mall, archive_mode::kLoadTemplate}};
  for (const auto& [action, mode] : panelCommands)
    connect(action, &QAction::triggered, this, on([this, mode = mode] {
              Editor.OpenArchivePanel(mode);
              // Without the blocker, clearing the list could report a changed current row and run
              // the selection handler in the middle of the filling. It lasts until the end of this
              // handler.
              const QSignalBlocker quiet(Effekttyp);
              Effekttyp->clear();
              for (const std::string& name : Editor.ArchivePanel.Effekttyp) Effekttyp->addItem(Q(name));
              ShowArchivePanel();
              // When a new template is stored, the preview shows the schedule being edited, as
              // there is no template to pick from the list. In the other modes the preview follows
              // the selection.
              if (mode == archive_mode::kStoreNew) Editor.Edit().DrawShema(0, exempel2->canvas(), 0);
            }));
  // currentRowChanged also follows the arrow keys, not just the mouse. The row is -1 when the list
  // has no current line.
  connect(Effekttyp, &QListWidget::currentRowChanged, this, [this](int row) {
    RunReported([&] {
      Editor.Effekttyp_Click(row);
      ShowArchivePanel();
      if (Editor.ArchivePanel.Preview) Editor.PickShema->DrawShema(0, exempel2->canvas(), 0);
    });
  });
  connect(EffekttypText, &QLineEdit::textChanged, this,
          [this](const QString& t) { exempel2_namn->setText(t); });
  // Shared by the Ok button and a double click. A false answer leaves the panel open. The
  // schedule's name is passed in a variable that Editor may change, and is then written back to
  // Namn.
  auto archiveOk = [this, redraw] {
    std::string namnBox = S(Namn->text());
    if (!Editor.Arkiv_ok_Click(Effekttyp->currentRow(), S(EffekttypText->text()), namnBox)) return;
    SetText(Namn, namnBox);
    // Storing or deleting can change whether there are templates to work on, so the three entries
    // that need one are switched again after a successful Ok.
    const bool templates = Editor.TemplateMenusEnabled();
    for (QAction* entry : {MNU_Arch_Del, MNU_Arch_Loa_Mall, MNU_Arch_Sto_Mall}) entry->setEnabled(templates);
    Arkiv_ok->setEnabled(false);
    ShowPanel(Arkiv, false);
    redraw();
  };
  connect(Arkiv_ok, &QPushButton::clicked, this, on(archiveOk));
  connect(Effekttyp, &QListWidget::itemDoubleClicked, this, [this, archiveOk] {
    RunReported([&] {
      // The selection is passed on once more before the Ok, because a double click on the line
      // that is already current raises no currentRowChanged.
      Editor.Effekttyp_Click(Effekttyp->currentRow());
      archiveOk();
    });
  });
  connect(Arkiv_cancel, &QPushButton::clicked, this, on([this, redraw] {
            Editor.Arkiv_cancel_Click();
            ShowPanel(Arkiv, false);
            redraw();
          }));
  connect(MNU_Arch_Loa_lok, &QAction::triggered, this, on([this] {
            Editor.MNU_Arch_Loa_lok_Click();
            ShowCopyPanel();
          }));
  connect(MNU_Arch_Stoa_Mall_file, &QAction::triggered, this, on([this] {
            // Without a current line in the list an empty name is passed.
            const QListWidgetItem* chosen = Effekttyp->currentItem();
            Editor.MNU_Arch_Stoa_Mall_file_Click(chosen != nullptr ? S(chosen->text()) : std::string());
          }));
  connect(MNU_Arch_Loa_Mall_file, &QAction::triggered, this, on([this, redraw] {
            const int position = Editor.MNU_Arch_Loa_Mall_file_Click();
            // A negative position leaves the selection as it is. A new current row raises
            // currentRowChanged, so the handler above refreshes the panel.
            if (position >= 0) Effekttyp->setCurrentRow(position);
            redraw();
          }));
}

// ---- Openers ----------------------------------------------------------------------------------

namespace power_sche_window {

// A new editor of the role; an open one of that role is closed first, its edits dropped.
// An open editor of the role goes without storing its edits.
void DropEditor(ScheduleEditorRole role) {
  if (PowerSche* open = PowerSche::Loaded(role)) {
    // Deleting a widget sends no close event, so the cancelling that closeEvent would do is done
    // here first.
    open->Editor.Cancel();
    delete open;
  }
}

// The old editor is destroyed before the new one is built. Its destructor thus unlocks the main
// window before the new editor's Form_Load locks it, and the role's slot is free when the
// constructor fills it.
PowerSche* NewEditor(ScheduleEditorRole role, QWidget* parent) {
  DropEditor(role);
  return new PowerSche(role, parent);
}

// ScheNr stays from one opening to the next; only the loads dialog sets it.
Integer& LastScheNr() {
  static Integer nr = 0;
  return nr;
}

Integer VentilationSystemChoice() { return ClimateWork().Bvt_Systemval.at(runTables().USERDAY_I); }

}  // namespace power_sche_window

// A function-local static is made at the first call, so the links can be installed whatever the
// order in which other static objects are set up.
PowerScheLinks& powerScheLinks() {
  static PowerScheLinks links;
  return links;
}

// Opens the editor modeless for the loads dialog. The schedule number is also kept for
// ShowForVentilation, whose caller has none to give. w->zone is the hidden box, while zone alone
// is the parameter.
PowerSche* PowerSche::ShowForLoads(const ScheduleEditorOpening& opening, const std::string& zone) {
  PowerSche* w = NewEditor(ScheduleEditorRole::PowerSche, MainWindow());
  LastScheNr() = opening.ScheNr;
  w->zone->setText(Q(zone));
  w->ShowOpening(opening);
  ShowInFront(w);
  return w;
}

PowerSche* PowerSche::ShowForVentilation(const std::string& id) {
  V_CAV* cav = V_CAV::Loaded();
  // Checked before NewEditor, so that a call without an open ventilation dialog does not drop an
  // editor already in use.
  if (cav == nullptr) return nullptr;
  PowerSche* w = NewEditor(ScheduleEditorRole::PowerSche, MainWindow());
  ScheduleEditorOpening opening;
  opening.ID = id;
  opening.ProjectShemas = CavCopies().ProjectShemas.get();
  // Takes the number last used from the loads dialog, or 0 if none has been given yet.
  opening.ScheNr = LastScheNr();
  QtFormAccess cavForm(cav);
  // The fan inputs are read from the controls of the open dialog, so they are the values on the
  // screen at this moment. The form access is needed for this reading alone.
  opening.Fan = ReadVCavFanInputs(cavForm);
  opening.VentSystemChoice = VentilationSystemChoice();
  w->ShowOpening(opening);
  // The dialog waits for the editor; should it go first, the editor goes with it.
  cav->setEnabled(false);
  QPointer<PowerSche> editor(w);
  // With w as the context object the connection ends when the editor is destroyed; the QPointer
  // covers the case that it has gone by the time the handler runs.
  connect(cav, &QObject::destroyed, w, [editor] {
    if (editor) editor->close();
  });
  ShowInFront(w);
  return w;
}

// Opens the editor modally and returns true if the schedule was stored. The parent is the modal
// dialog now active, if there is one, so that the editor stands above the window that asked for
// it.
bool PowerSche::ShowForHeatUnit(const std::string& id, Integer scheduleNr, PrimärEnergiUnits& unit) {
  QWidget* parent = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : MainWindow();
  PowerSche* w = NewEditor(ScheduleEditorRole::PowerSche, parent);
  w->ScheduleNr = scheduleNr;
  ScheduleEditorOpening opening;
  opening.ID = id;
  // An empty link gives a null list of project schedules.
  opening.ProjectShemas = tidstyrningLinks().ProjectShemas ? tidstyrningLinks().ProjectShemas() : nullptr;
  opening.PrimHeatUnit = &unit;
  opening.Supply = MyPrimEnergy();
  w->ShowOpening(opening);
  w->setModal(true);
  // exec handles the delete-on-close attribute itself: it deletes the dialog before returning the
  // result. w must not be used after this line.
  return w->exec() == QDialog::Accepted;
}

// Uses the second role's slot, so an editor opened for loads, ventilation or a heat unit stays
// open beside it. The remembered schedule number is left unchanged.
PowerSche* PowerSche::ShowSecondEditor(const SecondEditorInputs& in) {
  PowerSche* w = NewEditor(ScheduleEditorRole::PowerSche_2, MainWindow());
  w->zone->setText(Q(in.zone));
  ScheduleEditorOpening opening = SecondEditorOpening(in);
  opening.VentSystemChoice = VentilationSystemChoice();
  w->ShowOpening(opening);
  ShowInFront(w);
  return w;
}

// Gives the schedule viewer, the ventilation dialog and the time control dialog their way into
// this editor, through links rather than direct calls. The lambdas drop the returned pointers and
// the bool from ShowForHeatUnit, so these callers do not learn here whether a schedule was stored.
void InstallPowerScheLinks() {
  scheduleViewerLinks().ShowSecondEditor = [](const SecondEditorInputs& in) { PowerSche::ShowSecondEditor(in); };
  scheduleViewerLinks().CloseSecondEditor = [] { DropEditor(ScheduleEditorRole::PowerSche_2); };
  vCavScheduleLinks().ShowPowerSche = [](const std::string& id) { PowerSche::ShowForVentilation(id); };
  tidstyrningLinks().ShowPowerSche = [](const std::string& id, Integer scheduleNr, PrimärEnergiUnits& unit) {
    PowerSche::ShowForHeatUnit(id, scheduleNr, unit);
  };
}

}  // namespace qn7::gui

#include "moc_power_sche.cpp"
