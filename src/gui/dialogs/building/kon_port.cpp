/*
 * Fills the four facade rows from the pending set, lets each column be joined to one value or
 * split again, and hands the texts back on OK. EqualFlag holds each column's state: it is read at
 * load, changed by the buttons and sent along with the texts. Joining overwrites boxes and
 * therefore goes through a question panel, where QuestionKind tells Ja_Click which column was
 * asked about; splitting happens at once. Build has to run before Connect and Form_Load, since
 * both dereference the controls. OK, Cancel and Escape all end in closeEvent, where Form_Unload
 * releases the summary.
 */
#include "gui/dialogs/building/kon_port.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/menu_command_logic.h"
#include "dialogs/building/roof_door_store.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/construction_work_set.h"
#include "platform/shell.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// Sizes are in layout units. The right-hand column ends at 4800 + 1860 = 6660, so a width of 6780
// leaves the same margin of 120 as on the left.
constexpr double kPortInnerWidth = 6780;
constexpr double kPortInnerHeight = 3600;
// Captions by state (language texts).
constexpr Integer kPortMakeEqualText = 1855;      // the button while the values differ
constexpr Integer kPortMakeDifferentText = 1896;  // the button while one value goes for all
constexpr Integer kPortAreaPerFacadeText = 1895;
constexpr Integer kPortAreaForAllText = 1897;
constexpr Integer kPortUValueForAllText = 1898;
constexpr Integer kPortUValuePerFacadeText = 1893;
constexpr Integer kPortAreasJoinedText = 1902;
constexpr Integer kPortUValuesJoinedText = 1903;
constexpr Integer kPortAreasQuestionText = 1886;
constexpr Integer kPortUValuesQuestionText = 1894;

// Converts layout units to pixels. Width and height are held at 1 pixel or more, so rounding at a
// small scale cannot give an empty rectangle.
void PortPlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

}  // namespace

Kon_Port::Kon_Port(QWidget* parent) : FormWindow(parent) {
  OpenForm(kKonPortFormName, "Portar", 1885, kPortInnerWidth, kPortInnerHeight);
}

// The teardown is called from this destructor's body, while the members of Kon_Port still exist.
Kon_Port::~Kon_Port() { TearDownForm(); }

void Kon_Port::Build() {
  Ytlab = MakeLabel(this, "Ytlab", "Medelarea per fasad [m²]", 1888);
  Uvlab = MakeLabel(this, "Uvlab", "U-värde  [W/m²·°C]", 1889);
  for (QLabel* l : {Ytlab, Uvlab}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  PortPlace(Ytlab, 2880, 60, 1500, 540);
  PortPlace(Uvlab, 4800, 60, 1500, 540);
  for (int i = 0; i < 3; ++i) Help[static_cast<std::size_t>(i)] = MakeButton(this, "Help", "?", i);
  PortPlace(Help[0], 4440, 285, 300, 315);
  PortPlace(Help[1], 6360, 285, 300, 315);
  PortPlace(Help[2], 120, 285, 300, 315);

  const char* rows[4] = {"Area med portar på söderfasad", "Area med portar på österfasad",
                         "Area med portar på västerfasad", "Area med portar på norrfasad"};
  const int rowNumbers[4] = {1887, 1890, 1891, 1892};
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Rows are 390 apart: row 0 starts at 660 and row 3 at 1830, ending at 2145, just above the
    // buttons at 2250. A fifth row would need everything below moved.
    const double top = 660 + i * 390;
    rowLabels[k] = MakeLabel(this, "Label", rows[i]);
    NameControl(rowLabels[k], "Label", i, rowNumbers[i]);
    PortPlace(rowLabels[k], 120, top + 30, 2700, 285);
    Area[k] = NamedControl(new QLineEdit(this), "Area", i);
    PortPlace(Area[k], 2880, top, 1860, 315);
    Uval[k] = NamedControl(new QLineEdit(this), "Uval", i);
    PortPlace(Uval[k], 4800, top, 1860, 315);
  }
  EqYta = MakeButton(this, "EqYta", "Lika för alla fasader", -1, 1932);
  PortPlace(EqYta, 2880, 2250, 1860, 375);
  EqUval = MakeButton(this, "EqUval", "Lika för alla fasader", -1, 1932);
  PortPlace(EqUval, 4800, 2250, 1860, 375);

  Helpruta = MakeRaisedPanel(this, "Helpruta");
  PortPlace(Helpruta, 120, 2700, 3840, 840);
  Helptext = MakeLabel(Helpruta, "Helptext");
  Helptext->setWordWrap(true);
  PortPlace(Helptext, 60, 30, 3720, 780);
  Helpruta->hide();
  // Lies on exactly the same rectangle as Helpruta, so the handlers that show either panel also
  // raise it; otherwise the other one could cover it.
  ValRuta = MakeRaisedPanel(this, "ValRuta");
  PortPlace(ValRuta, 120, 2700, 3840, 840);
  Valtext = MakeLabel(ValRuta, "Valtext", "Skall ytorna sättas lika?", 1886);
  PortPlace(Valtext, 120, 60, 3600, 285);
  Ja = MakeButton(ValRuta, "Ja", "Ja", -1, 1843);
  PortPlace(Ja, 120, 390, 1200, 375);
  Nej = MakeButton(ValRuta, "Nej", "Nej", -1, 1842);
  PortPlace(Nej, 1440, 390, 1200, 375);
  ValRuta->hide();

  Calc = MakeButton(this, "Calc", "Miniräknare", -1, 9800);
  PortPlace(Calc, 4080, 2700, 2580, 375);
  // Decided once, when the window is built; Calc_Click looks the program up again before starting
  // it.
  Calc->setEnabled(!CalculatorProgram().empty());
  ok = MakeButton(this, "ok", "&ok", -1, 1809);
  PortPlace(ok, 4080, 3150, 1260, 420);
  cancel = MakeButton(this, "cancel", "&Avbryt", -1, 287);
  PortPlace(cancel, 5400, 3150, 1260, 420);
}

void Kon_Port::Connect() {
  auto on = [this](QPushButton* b, const std::function<void()>& handler) {
    // The handler is captured by value because the parameter is gone by the time of the click.
    // Exceptions are caught here since Qt does not support letting them pass out of a slot, and
    // Calc_Click, for one, throws.
    connect(b, &QPushButton::clicked, this, [handler] {
      try {
        handler();
      } catch (...) {
        ReportUnhandledError(std::current_exception());
      }
    });
  };
  on(EqYta, [this] { EqYta_Click(); });
  on(EqUval, [this] { EqUval_Click(); });
  on(Ja, [this] { Ja_Click(); });
  on(Nej, [this] { Nej_Click(); });
  for (int i = 0; i < 3; ++i) on(Help[static_cast<std::size_t>(i)], [this, i] { Help_Click(i); });
  on(Calc, [this] { Calc_Click(); });
  on(ok, [this] { ok_Click(); });
  on(cancel, [this] { cancel_Click(); });
}

// Works for labels and push buttons; another kind of control is silently left as it is.
void Kon_Port::SetCaption(QWidget* control, Integer text) {
  const QString caption = QString::fromStdString(popt().Language().Strings(text));
  if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(caption);
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    button->setText(caption);
  }
}

void Kon_Port::Join(std::array<QLineEdit*, 4>& boxes, bool joined) {
  for (std::size_t i = 1; i < boxes.size(); ++i) {
    // Overwrites the other rows for good: 12, 8, 8, 5 becomes 12 four times, and a later split
    // shows 12 in each row, not the former values. The copy is taken at the moment of joining.
    if (joined) boxes[i]->setText(boxes[0]->text());
    boxes[i]->setVisible(!joined);
  }
}

// The translation comes before the captions that depend on EqualFlag, so that those chosen by
// state are the ones left standing. The boxes must also be filled before Join, which copies the
// text of box 0.
void Kon_Port::Form_Load() {
  TranslateForm(this, "en");
  CenterFormInMainWindow(this);
  // Paired with the call in Form_Unload; a way of closing that skipped Form_Unload would leave the
  // summary disabled.
  Bygg_kon::SetEnabledIfLoaded(false);
  const DoorDialogTexts t = DoorDialogTextsOf(Work());
  EqualFlag = t.equal;
  for (std::size_t i = 0; i < 4; ++i) {
    Area[i]->setText(QString::fromStdString(t.Area[i]));
    Uval[i]->setText(QString::fromStdString(t.Uval[i]));
  }
  if (EqualFlag[0] != 0) {
    SetCaption(EqYta, kPortMakeDifferentText);
    SetCaption(Ytlab, kPortAreaForAllText);
    Join(Area, true);
  } else {
    SetCaption(EqYta, kPortMakeEqualText);
    SetCaption(Ytlab, kPortAreaPerFacadeText);
  }
  if (EqualFlag[1] != 0) {
    SetCaption(EqUval, kPortMakeDifferentText);
    SetCaption(Uvlab, kPortUValueForAllText);
    Join(Uval, true);
  } else {
    SetCaption(EqUval, kPortMakeEqualText);
  }
  SetMainWindowPointer(kPointerDefault);
}

// Splitting loses nothing and is done directly. Joining replaces three values, so only the
// question is put here, and EqualFlag[0] stays 0 until Ja_Click.
void Kon_Port::EqYta_Click() {
  if (EqualFlag[0] == 1) {
    EqualFlag[0] = 0;
    SetCaption(EqYta, kPortMakeEqualText);
    SetCaption(Ytlab, kPortAreaPerFacadeText);
    Join(Area, false);
  } else {
    QuestionKind = 1;
    SetCaption(Valtext, kPortAreasQuestionText);
    SetCaption(EqYta, kPortMakeDifferentText);
    ValRuta->show();
    ValRuta->raise();
  }
}

void Kon_Port::EqUval_Click() {
  if (EqualFlag[1] == 1) {
    EqualFlag[1] = 0;
    SetCaption(EqUval, kPortMakeEqualText);
    SetCaption(Uvlab, kPortUValuePerFacadeText);
    Join(Uval, false);
  } else {
    // Both columns use the same panel. If the question about areas is still open, this turns it
    // into the one about U-values, and Ja then acts on the U-values alone.
    QuestionKind = 2;
    SetCaption(Valtext, kPortUValuesQuestionText);
    ValRuta->show();
    ValRuta->raise();
  }
}

// QuestionKind keeps its value afterwards; that does no harm because Ja can be clicked only while
// the panel is shown, and both places that show it set the kind first.
void Kon_Port::Ja_Click() {
  if (QuestionKind == 1) {
    EqualFlag[0] = 1;
    Join(Area, true);
    SetCaption(EqYta, kPortMakeDifferentText);
    SetCaption(Ytlab, kPortAreasJoinedText);
  } else if (QuestionKind == 2) {
    EqualFlag[1] = 1;
    Join(Uval, true);
    SetCaption(EqUval, kPortMakeDifferentText);
    SetCaption(Uvlab, kPortUValuesJoinedText);
  }
  ValRuta->hide();
}

void Kon_Port::Nej_Click() { ValRuta->hide(); }

// The index must be 0 to 2: 0 is the button by the area column, 1 by the U-value column, 2 above
// the row labels.
void Kon_Port::Help_Click(int index) {
  constexpr Integer texts[3] = {1899, 1900, 1901};
  Helptext->setText(QString::fromStdString(popt().Language().Strings(texts[index])));
  Helpruta->show();
  Helpruta->raise();
}

void Kon_Port::Calc_Click() {
  const std::filesystem::path calculator = CalculatorProgram();
  if (calculator.empty()) return;
  const ShellResult started = StartProgram(calculator, {});
  // A failed start becomes an exception, which the wrapper in Connect reports.
  if (!started.ok) throw RuntimeError(75, started.error, "Calc");
}

void Kon_Port::ok_Click() {
  // Each box is named by its facade's row and the column's caption as the window shows them
  // (one value for all facades shows only the first row).
  const auto named = [this](std::size_t row, const QLabel* column, const std::array<QLineEdit*, 4>& boxes) {
    const QString caption = column->text().simplified();
    // Box 1 speaks for rows 1 to 3, as Join hides or shows them together. isVisibleTo gives the
    // state relative to the dialog, whether or not the dialog itself is on screen.
    if (!boxes[1]->isVisibleTo(this)) return caption.toStdString();
    return (rowLabels[row]->text().simplified() + ", " + caption).toStdString();
  };
  std::vector<RangedBox> boxes;
  for (std::size_t i = 0; i < Area.size(); ++i) boxes.push_back({Area[i], RangedField::DoorArea, named(i, Ytlab, Area)});
  // 0 only for a facade without doors.
  for (std::size_t i = 0; i < Uval.size(); ++i)
    boxes.push_back(PartBox(Uval[i], RangedField::DoorUValue, Area[i], named(i, Uvlab, Uval)));
  // All eight boxes are checked before anything is stored, hidden ones included; on a failure the
  // dialog stays open with its texts.
  if (!BoxesInRange(this, boxes)) return;
  DoorDialogTexts t;
  for (std::size_t i = 0; i < 4; ++i) {
    t.Area[i] = Area[i]->text().toStdString();
    t.Uval[i] = Uval[i]->text().toStdString();
  }
  t.equal = EqualFlag;
  // When the store declines, the dialog also stays open. Only after a successful store does it
  // close, by the same path as Cancel.
  if (!Kon_Port_ok_Click(t)) return;
  cancel_Click();
}

void Kon_Port::cancel_Click() {
  SetMainWindowPointer(kPointerDefault);
  close();
}

void Kon_Port::Form_Unload() {
  // Set first, so that a second closeEvent does not unload again.
  unloaded_ = true;
  Bygg_kon::SetEnabledIfLoaded(true);
  hide();
}

void Kon_Port::closeEvent(QCloseEvent* e) {
  if (!unloaded_) Form_Unload();
  e->accept();
  // QDialog's handler calls reject on a dialog that is still visible, and reject here leads back
  // to close. The hide in Form_Unload has to come before it to prevent that loop.
  QDialog::closeEvent(e);
}

// Escape arrives here. Passing it on to close makes sure that Form_Unload runs and the summary is
// enabled again.
void Kon_Port::reject() { cancel_Click(); }

}  // namespace qn7::gui

#include "moc_kon_port.cpp"
