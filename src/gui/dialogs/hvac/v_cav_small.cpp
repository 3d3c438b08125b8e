/*
 * Builds the last controls of the V_CAV dialog and connects its smaller ones, leaving the
 * calculations to the Cav functions. One method first makes or adopts the controls, then fills
 * handlers_, then connects signals and event filters, and each stage uses the pointers left by the
 * one before. The handlers read the work set and the day index when they run, so they follow the
 * day chosen at that moment. Help buttons and the schedule buttons are handled by a pass that runs
 * once at the end and again at every Show event of the dialog, which lets it pick up later buttons
 * and a schedule link installed later.
 */
#include "gui/dialogs/hvac/v_cav_small.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_flow_units.h"
#include "dialogs/hvac/v_cav_small.h"
#include "gui/dialogs/common/infobox.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr Integer kCavSmallNotAvailableText = 9780;
constexpr Integer kCavRemoveScheduleText = 3136;
constexpr const char kCavFanScheduleId[] = "9";
// The position of an entry is also its drawing number and its text number counted from 9619, so
// entry 5 goes with drawing 5 and text 9624. Reordering the entries would put a description under
// the wrong diagram. The next number, 9625, already belongs to the tid_c label.
constexpr const char* kCavExampleTexts[kCavFlowExamples] = {
    "Ett VAV system som går dag och natt med ett flöde som bestäms av kylbehovet. Maxflöde är vid röd linje och "
    "minflöde är vid blå linje",
    "Som ovan men det variabla flödet är bara i drift dagtid. Nattid går huset med hygienflöde",
    "Som ovan men med ett högt hygienflöde på dagtid jämfört med nattid.",
    "Ett CAV system som går med fullflöde dag och natt. Den ljusgrå delen mitt i diagrammet repr. dagtid.",
    "Ett CAV system som går med full flöde dagtid och hygienflöde nattid. Detta är ''ej nattdrift''",
    "Ett CAV system som går med två olika flöden både dagtid och nattid. Flödet bestäms av utetemp. eller av "
    "kylbehov"};
constexpr int kCavExampleTextNumber = 9619, kCavExampleTitleNumber = 9618, kCavCancelNumber = 15;

// Wraps the code run from signals and event filters, because an exception must not travel through
// Qt's event loop. Whatever is thrown ends here and is reported. The handler is run before the
// call returns, so a non-owning reference is enough.
void CavSmallGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

QString CavSmallQ(const std::string& s) { return QString::fromStdString(s); }

// Hands the events of the controls it watches to the dialog; never consumes one.
class CavSmallEvents : public QObject {
 public:
  // The parent owns the filter and deletes it with the dialog, so callers keep no pointer for
  // cleanup.
  CavSmallEvents(QObject* parent, std::function<void(QObject*, QEvent*)> seen)
      : QObject(parent), seen_(std::move(seen)) {
    MarkCavHook(this);
  }
  // The callback runs before the watched control handles the event itself. The result is false
  // even when the callback threw, so the control still gets its event.
  bool eventFilter(QObject* watched, QEvent* event) override {
    CavSmallGuarded([&] { seen_(watched, event); });
    return false;
  }

 private:
  std::function<void(QObject*, QEvent*)> seen_;
};

// Gives -1 for a control without an Index property, the same number the Make calls here pass for a
// control that stands alone.
int CavIndexOf(const QObject* control) {
  const QVariant index = control->property("Index");
  return index.isValid() ? index.toInt() : -1;
}

// Each control is connected once, however often the dialog looks for new ones.
bool CavFirstWiring(QObject* control, const char* mark) {
  // A property that was never set reads as false, so the first call marks the control and returns
  // true, and later calls with the same mark return false. The mark lives on the control and
  // disappears with it.
  if (control->property(mark).toBool()) return false;
  control->setProperty(mark, true);
  return true;
}

}  // namespace

// One instance for the whole program, created at the first call. Its functions start empty, so
// users test them before calling.
VCavScheduleLinks& vCavScheduleLinks() {
  static VCavScheduleLinks links;
  return links;
}

// Expects the frames and lists of the dialog to be made already: a frame that is still null gets
// none of its controls, and a null control is skipped when connecting. Run it once per dialog,
// since a second run would make another example panel and connect the same buttons twice.
void V_CAV::WireSmallHandlers() {
  const auto guarded = [](std::function<void()> handler) {
    // Turns a handler into a slot without parameters, so Qt drops the arguments of signals such as
    // clicked and activated. The handler is moved into the slot and lives as long as the
    // connection.
    return [handler = std::move(handler)] { CavSmallGuarded(handler); };
  };
  // A function rather than a value, so that each click reads the system kind of the day that is
  // current then.
  const auto kind = [] { return ClimateWork().Bvt_Systemval.at(runTables().USERDAY_I); };
  // A control of this part that another part of the dialog may have made already.
  const auto adopt = [this](QWidget* made, const char* name, int index) {
    // Registers the control under its name and index, with -1 for one outside an array, replacing
    // any earlier entry for that pair.
    controls_[{name, index}] = made;
    return made;
  };

  // ---- Controls.
  if (Detalx != nullptr) {
    tid = MakeButton(Detalx, "tid", "", -1);
    tid->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    PlaceTwips(tid, 60, 270, 330, 285);
    tid_c = MakeLabel(Detalx, "tid_c", "Detaljerade tider för fläktstyrning", 9625);
    tid_c->setWordWrap(true);
    PlaceTwips(tid_c, 420, 240, 1920, 420);
    adopt(tid, "tid", -1);
    adopt(tid_c, "tid_c", -1);
  }
  if (SeFrame != nullptr) {
    const char* days[2] = {"Dag", "Natt"};
    const int dayLeft[2] = {880, 1440}, dayWidth[2] = {560, 660};
    for (int i = 0; i < 2; ++i) {
      // The cast gives null both when nothing is registered and when the control is of another
      // type; only then is a new button made.
      DayS[i] = qobject_cast<QRadioButton*>(Control("DayS", i));
      if (DayS[i] != nullptr) continue;
      DayS[i] = static_cast<QRadioButton*>(MakeInputControl("OptionButton", QString::fromUtf8(days[i]), SeFrame));
      NameControl(DayS[i], "DayS", i, 9628 + i);
      PlaceTwips(DayS[i], dayLeft[i], 0, dayWidth[i], 240);
      adopt(DayS[i], "DayS", i);
    }
    DayS[0]->setChecked(true);
    FtempT = qobject_cast<QLineEdit*>(Control("FtempT"));
    if (FtempT == nullptr) {
      QLabel* label = MakeLabel(SeFrame, "FtempTLabel", "Utetemp", 9630);
      PlaceTwips(label, 2120, 15, 640, 240);
      FtempT = static_cast<QLineEdit*>(MakeInputControl("TextBox", QString(), SeFrame));
      NameControl(FtempT, "FtempT");
      PlaceTwips(FtempT, 3000, 0, 420, 240);
      adopt(label, "FtempTLabel", -1);
      adopt(FtempT, "FtempT", -1);
    }
    const char* steps[2] = {"-", "+"};
    // The steps sit flush around the temperature box: minus covers 2760 to 3000, the box 3000 to
    // 3420, and plus starts at 3420. Moving one means moving the others.
    const int stepLeft[2] = {2760, 3420};
    for (int i = 0; i < 2; ++i) {
      st[i] = qobject_cast<QPushButton*>(Control("st", i));
      if (st[i] != nullptr) continue;
      st[i] = MakeButton(SeFrame, "st", steps[i], i);
      PlaceTwips(st[i], stepLeft[i], 0, 240, 240);
      adopt(st[i], "st", i);
    }
  }
  if (Frame1 != nullptr) {
    Details6Set = MakeButton(Frame1, "Details6Set", "Special", -1, 9626);
    PlaceTwips(Details6Set, 2880, 0, 750, 240);
    adopt(Details6Set, "Details6Set", -1);
  }
  if (Details6 != nullptr) {
    Details6Noset = MakeButton(Details6, "Details6Noset", "TaBort", -1, 9627);
    PlaceTwips(Details6Noset, 2940, 30, 570, 285);
    adopt(Details6Noset, "Details6Noset", -1);
  }
  if (Explain[0] != nullptr) {
    arssort = qobject_cast<QLabel*>(Control("arssort"));
    if (arssort == nullptr) {
      arssort = MakeLabel(Explain[0], "arssort", "[-]");
      PlaceTwips(arssort, 3500, 60, 210, 255);
      adopt(arssort, "arssort", -1);
    }
    // Made before wireLate runs below, which connects its click together with the other help
    // buttons.
    if (Control("hlp", 19) == nullptr) {
      QPushButton* help = MakeButton(Explain[0], "hlp", "?", 19);
      PlaceTwips(help, 3720, 60, 255, 255);
      adopt(help, "hlp", 19);
    }
  }
  if (kylmaskin[0] != nullptr) SetTextNumber(kylmaskin[0], 3260);
  if (kylmaskin[1] != nullptr) SetTextNumber(kylmaskin[1], 2618);
  if (Kylfaktorlabel != nullptr) SetTextNumber(Kylfaktorlabel, 3261);

  Förkl1 = MakeRaisedPanel(this, "Förkl1");
  PlaceTwips(Förkl1, 0, 0, 7800, 5580);
  QLabel* title = MakeLabel(Förkl1, "Förkl1Title", "Några exempel på hur diagrammet kan se ut", kCavExampleTitleNumber);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  PlaceTwips(title, 120, 60, 7560, 300);
  for (int i = 0; i < kCavFlowExamples; ++i) {
    // Three columns and two rows. Example 5 gets left 120 + 2 * 2560 = 5240 and top 420 + 2400 =
    // 2820; its text ends at 2820 + 1260 + 1080 = 5160, just above the cancel button at 5190.
    const int left = 120 + (i % 3) * 2560, top = 420 + (i / 3) * 2400;
    Image1[i] = NamedControl(new CanvasWidget(Förkl1), "Image1", i);
    PlaceTwips(Image1[i], left, top, 2400, 1200);
    CanvasWidget* image = Image1[i];
    const auto draw = [image, i] { DrawCavFlowExample(image->canvas(), i); };
    connect(image, &CanvasWidget::resized, this, guarded(draw));
    // Drawn once by hand because the size was set before the resize signal was connected.
    draw();
    Beskrfan[i] = NamedControl(new QLabel(QString::fromUtf8(kCavExampleTexts[i]), Förkl1), "Beskrfan", i,
                               kCavExampleTextNumber + i);
    Beskrfan[i]->setWordWrap(true);
    Beskrfan[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(Beskrfan[i], left, top + 1260, 2400, 1080);
  }
  CancelBeskrfan = MakeButton(Förkl1, "CancelBeskrfan", "&Avbryt", -1, kCavCancelNumber);
  PlaceTwips(CancelBeskrfan, 6540, 5190, 1140, 330);
  Förkl1->hide();
  adopt(Förkl1, "Förkl1", -1);

  if (SelSort[8] != nullptr) {
    // The list index serves as the kind, so kind 0 has to be the first entry.
    for (int k = 0; k <= 1; ++k) SelSort[8]->addItem(CavSmallQ(CavBreakPointKindText(k)));
    // The kind the load remembers, when it is one of the two.
    const Integer remembered = ClimateWork().Bvt_FlowExcSort.at(runTables().USERDAY_I, 5);
    // Keeps the list silent while the remembered kind is put back. A remembered 1 selects the
    // second entry; a value such as 3 gives -1, which leaves nothing selected.
    const QSignalBlocker quiet(SelSort[8]);
    SelSort[8]->setCurrentIndex(remembered == 0 || remembered == 1 ? remembered : -1);
  }

  // ---- The dialog's handlers that its load and activation run.
  handlers_.SelSortMaxFlow_Change = [this] {
    QtFormAccess form(this);
    CavMaxFlowUnitChange(form, State, handlers_, CalcAutoFlowValue);
  };
  // The four mouse arguments are ignored, so the click connection below can pass fixed values.
  handlers_.TwoFS_MouseUp = [this](int, int, double, double) {
    QtFormAccess form(this);
    CavTwoSpeedFanMouseUp(form, State, handlers_);
  };
  handlers_.STemp_Click = [this] {
    // Looked up at each click, so AC_Click may be installed after this method has run.
    if (handlers_.AC_Click) handlers_.AC_Click();
  };

  // ---- Connections.
  if (TwoFS != nullptr)
    connect(TwoFS, &QCheckBox::clicked, this, guarded([this] { handlers_.TwoFS_MouseUp(1, 0, 0.0, 0.0); }));
  if (STemp != nullptr) connect(STemp, &QCheckBox::clicked, this, guarded([this] { handlers_.STemp_Click(); }));
  // Only a change of source: a click on the one chosen keeps the factor typed.
  for (QRadioButton* source : kylmaskin)
    if (source != nullptr) {
      // By the time clicked arrives the button is already checked, so the earlier state has to be
      // taken at pressed. The shared flag carries it from one slot to the other, and each button
      // has its own.
      auto chosenBefore = std::make_shared<bool>(false);
      connect(source, &QRadioButton::pressed, this, [source, chosenBefore] { *chosenBefore = source->isChecked(); });
      connect(source, &QRadioButton::clicked, this, guarded([this, chosenBefore] {
                if (*chosenBefore) return;
                QtFormAccess form(this);
                CavCoolingSourceClick(form);
              }));
    }
  if (SelSortMaxFlow != nullptr)
    connect(SelSortMaxFlow, &QComboBox::activated, this, guarded([this] {
              // State is told which list was used before the change handler works with it. The
              // activated signal comes only from a choice by the user, so setting the index in
              // code does not start a conversion.
              CavFlowUnitClick(State, "SelSortMaxFlow");
              handlers_.SelSortMaxFlow_Change();
            }));
  if (SelSortMinFlow != nullptr)
    connect(SelSortMinFlow, &QComboBox::activated, this, guarded([this] {
              CavFlowUnitClick(State, "SelSortMinFlow");
              QtFormAccess form(this);
              CavMinFlowUnitChange(form, State, handlers_);
            }));
  for (int i = 0; i < 2; ++i)
    for (const bool day : {true, false}) {
      QComboBox* list = day ? SelSortHygDay[i] : SelSortHygNight[i];
      if (list == nullptr) continue;
      connect(list, &QComboBox::activated, this, guarded([this, day, i] {
                // Both lists of a pair report the same name; only the change call gets the index.
                CavFlowUnitClick(State, day ? "SelSortHygDay" : "SelSortHygNight");
                QtFormAccess form(this);
                CavHygienicUnitChange(form, State, day, i);
              }));
    }
  if (SelSort[8] != nullptr)
    connect(SelSort[8], &QComboBox::activated, this, guarded([this] {
              QtFormAccess form(this);
              CavBreakPointKindChange(form, State, handlers_);
            }));

  const auto openSchedule = guarded([] {
    if (vCavScheduleLinks().ShowPowerSche) vCavScheduleLinks().ShowPowerSche(kCavFanScheduleId);
  });
  if (tid != nullptr) connect(tid, &QPushButton::clicked, this, openSchedule);
  if (EditSh != nullptr) connect(EditSh, &QPushButton::clicked, this, openSchedule);
  if (DelSh != nullptr)
    connect(DelSh, &QPushButton::clicked, this, guarded([this] {
              if (MsgBox(popt().Language().Strings(kCavRemoveScheduleText), vbYesNo | vbQuestion, "") == vbYes)
                CavRemoveFanSchedule(runTables().USERDAY_I);
              // Runs after either answer; only the removal depends on Yes.
              Form_Activate();
            }));
  // The pointer marks the schedule button under it; the schedule picture clears both marks.
  auto* hover = new CavSmallEvents(this, [this](QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter) return;
    QtFormAccess form(this);
    CavScheduleHover(form, watched->objectName().toStdString());
  });
  for (QWidget* watched : {static_cast<QWidget*>(EditSh), static_cast<QWidget*>(DelSh), static_cast<QWidget*>(Shedule)})
    if (watched != nullptr) {
      // Without tracking, Qt sends move events only while a mouse button is held down.
      watched->setMouseTracking(true);
      watched->installEventFilter(hover);
    }
  // The editor's own button steps aside while the schedule's buttons show.
  if (EditSh != nullptr) {
    auto* follow = new CavSmallEvents(this, [this](QObject*, QEvent* event) {
      if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return;
      // Uses isHidden, not isVisible: hiding the whole dialog also sends EditSh a Hide event, but
      // its own hidden flag stays false then, so the editor's button is not brought out by
      // mistake.
      for (QWidget* w : {static_cast<QWidget*>(tid), static_cast<QWidget*>(tid_c)})
        if (w != nullptr) w->setVisible(EditSh->isHidden());
    });
    EditSh->installEventFilter(follow);
  }

  // DayS and FtempT refresh the air-chain temperatures from the fan-power wiring.
  for (int i = 0; i < 2; ++i)
    if (st[i] != nullptr && FtempT != nullptr)
      connect(st[i], &QPushButton::clicked, this, guarded([this, i] {
                // Index 0 steps down and 1 steps up, matching the captions. When no next value
                // comes back, the typed text stays as it is.
                if (const auto next = CavOutdoorTemperatureStep(FtempT->text().toStdString(), i))
                  FtempT->setText(CavSmallQ(*next));
              }));
  if (Details6Set != nullptr)
    connect(Details6Set, &QPushButton::clicked, this, guarded([this] {
              QtFormAccess form(this);
              CavShowAirChangeDetails(form, runTables().USERDAY_I);
              Details6->raise();
            }));
  if (Details6Noset != nullptr) connect(Details6Noset, &QPushButton::clicked, this, guarded([this] { Details6->hide(); }));
  connect(CancelBeskrfan, &QPushButton::clicked, this, guarded([this] { Förkl1->hide(); }));

  // Any frame clicked; the frames' own controls pass their unused clicks on to it.
  auto* frames = new CavSmallEvents(this, [this, kind](QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return;
    QtFormAccess form(this);
    CavExplainClick(form, kind());
  });
  for (QFrame* frame : Explain)
    if (frame != nullptr) frame->installEventFilter(frames);

  // The help buttons of every part of the dialog, also those made after this;
  // the schedule editor's buttons follow its link.
  const auto helpClick = [this, kind](int index) {
    // Without the demand box, the help is chosen with an empty demand text.
    const std::string demand = DiffrentInAirTemp[0] != nullptr ? DiffrentInAirTemp[0]->text().toStdString() : "";
    const CavHelp help = CavHelpFor(index, kind(), demand);
    if (help.examples) {
      Förkl1->move(0, 0);
      Förkl1->show();
      Förkl1->raise();
      return;
    }
    // The box is opened before its title is set, because the title goes to the label of the open
    // window. If no such window is found, the title is skipped.
    ShowInfobox(help.text);
    if (!help.title.empty())
      if (Infobox* box = OpenWindow<Infobox>("Infobox")) box->Label1->setText(CavSmallQ(help.title));
  };
  // Can run any number of times: help buttons are connected once through their mark, while the
  // schedule buttons are set anew from the link on each run. It holds copies of the lambdas it
  // uses, since it outlives this method inside the event filter.
  const auto wireLate = [this, helpClick, guarded] {
    for (QPushButton* button : findChildren<QPushButton*>()) {
      if (button->objectName() != "hlp" || !CavFirstWiring(button, "CavHelpWired")) continue;
      // Read once at wiring, so a button needs its Index before this pass reaches it.
      const int index = CavIndexOf(button);
      connect(button, &QPushButton::clicked, this, guarded([helpClick, index] { helpClick(index); }));
    }
    const bool editor = static_cast<bool>(vCavScheduleLinks().ShowPowerSche);
    const QString notYet = CavSmallQ(popt().Language().Strings(kCavSmallNotAvailableText));
    for (QWidget* button : {static_cast<QWidget*>(tid), static_cast<QWidget*>(EditSh)})
      if (button != nullptr) {
        button->setEnabled(editor);
        if (!editor) button->setToolTip(notYet);
      }
    if (tid != nullptr && EditSh != nullptr) {
      // The follow filter reacts only to later changes of EditSh, so the starting state is set
      // here. tid_c needs no test of its own, as it is made together with tid.
      tid->setVisible(EditSh->isHidden());
      tid_c->setVisible(EditSh->isHidden());
    }
  };
  wireLate();
  installEventFilter(new CavSmallEvents(this, [wireLate](QObject*, QEvent* event) {
    if (event->type() == QEvent::Show) wireLate();
  }));
}

}  // namespace qn7::gui
