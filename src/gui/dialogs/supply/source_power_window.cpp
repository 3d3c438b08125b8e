/*
 * Builds a modal dialog around SourcePowerDialog, the logic object that
 * CalculateMaxPower_fromFluid() returns. Build creates the controls under fixed names,
 * QtFormAccess gives access to them by name, and Wire looks them up again to connect the user's
 * edits. Handlers reach the logic through Run, which catches errors and raises quiet_ so that
 * changes the logic makes in the list do not come back as clicks. The flag closing_ records that
 * OK or Cancel has been handed over, so that the logic is not told of a Cancel after either. Load
 * must come after construction and before the window is shown, since it hands the logic its form
 * and host.
 */
#include "gui/dialogs/supply/source_power_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/app/main_window_ref.h"
#include "gui/common/formhandler_link.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/window_placement.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/common/translate_form.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace source_power_window {

QString U(const char* s) { return QString::fromUtf8(s); }

// Makes controls that are children of owner, so Qt deletes them with it. Each frame gets a Builder
// of its own, and that parentage matters later: the range check finds a box's frame title by
// climbing its parents. The name and index are the key by which Wire finds the control again.
struct Builder {
  QWidget* owner;
  QLabel* Label(const char* name, int index, const char* caption) {
    return NamedControl(new QLabel(U(caption), owner), name, index);
  }
  QLineEdit* Box(const char* name, int index, const char* text = "") {
    auto* box = NamedControl(new QLineEdit(U(text), owner), name, index);
    // The limit is measured in the box's own font, so it follows the font size instead of being a
    // fixed number of pixels.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-00000,000")));
    return box;
  }
  QComboBox* Combo(const char* name, const char* text) {
    auto* combo = NamedControl(new QComboBox(owner), name);
    // An editable combo box can show a text that is not among its entries, such as the starting
    // text. NoInsert keeps a typed text from being added to the list when Enter is pressed.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setEditText(U(text));
    return combo;
  }
  QCheckBox* Check(const char* name, int index, const char* caption) {
    return NamedControl(new QCheckBox(U(caption), owner), name, index);
  }
  QGroupBox* Frame(const char* name, int index, const char* caption) {
    return NamedControl(new QGroupBox(U(caption), owner), name, index);
  }
};

// A frame with the two columns' headers over its grid's columns 1 and 2.
QGridLayout* ColumnFrame(QGroupBox* frame, int winter, int summer, int firstColumn = 1) {
  auto* grid = new QGridLayout(frame);
  Builder b{frame};
  // The winter and summer arguments are indices of "Label1", not columns. Across the frames they
  // use 0 to 11 once each, so a new frame needs fresh numbers. The flow frame passes 2 as
  // firstColumn, which puts its headers over columns 2 and 3.
  grid->addWidget(b.Label("Label1", winter, "Winter"), 0, firstColumn, Qt::AlignCenter);
  grid->addWidget(b.Label("Label1", summer, "Summer"), 0, firstColumn + 1, Qt::AlignCenter);
  return grid;
}

}  // namespace source_power_window

// Hands out the same object as FormhandlerLink(), so a tool set through either one is seen through
// both.
std::function<void(QWidget* window)>& SourcePowerFormhandlerLink() { return FormhandlerLink(); }

SourcePowerWindow::SourcePowerWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(kSourcePowerFormName);
  setWindowTitle(source_power_window::U("Calculate power from fluid and gases"));
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  setModal(true);
  // The order matters: Wire works through form_, and form_ needs the controls that Build makes.
  // The logic is not called here; that waits for Load.
  Build();
  form_ = std::make_unique<QtFormAccess>(this);
  Wire();
  RegisterWindow(this);
}

SourcePowerWindow::~SourcePowerWindow() {
  // Closed neither by OK nor by Cancel: nothing is handed back.
  if (!closing_) Run([](SourcePowerDialog& d) { d.Cancel_Click(); });
  WindowRegistry::Instance().Unregister(this);
}

// The outer grid has two columns. Media and heading stand at the left of rows 0 and 1 beside the
// mode frame, the flow frame fills row 2 across both, and row 3 holds the data frames at the left
// and the curve, break points and buttons at the right. A control renamed here must be renamed in
// Wire too.
void SourcePowerWindow::Build() {
  using namespace source_power_window;
  Builder b{this};
  auto* outer = new QGridLayout(this);

  auto* mediaRow = new QHBoxLayout;
  mediaRow->addWidget(b.Label("Label4", kNoIndex, "Type of media"));
  mediaRow->addWidget(b.Combo("Media", "Media"), 1);
  outer->addLayout(mediaRow, 0, 0);
  QLabel* heading = b.Label("Label5", kNoIndex, "------");
  QFont large = heading->font();
  large.setPointSizeF(large.pointSizeF() * 1.5);
  heading->setFont(large);
  // A selection of several break points names them all.
  heading->setWordWrap(true);
  outer->addWidget(heading, 1, 0);

  QGroupBox* modes = b.Frame("Frame4", kNoIndex, "Fördelning");
  auto* modeColumn = new QVBoxLayout(modes);
  const char* modeCaptions[] = {"Samma året om", "olika för summer och winter", "olika för olika utetemperaturer"};
  // The group box as common parent makes the three buttons exclude one another. Their index is the
  // number that Option1_Click receives.
  for (int i = 0; i <= 2; ++i)
    modeColumn->addWidget(NamedControl(new QRadioButton(U(modeCaptions[i]), modes), "Option1", i));
  outer->addWidget(modes, 0, 1, 2, 1);

  QGroupBox* flowFrame = b.Frame("FrameIndata", 5, "");
  {
    // Column 1 is taken by the Flowsort list, so the winter and summer boxes move one column to
    // the right.
    QGridLayout* g = ColumnFrame(flowFrame, 5, 4, 2);
    Builder f{flowFrame};
    g->addWidget(f.Label("Flow_Label", kNoIndex, "Flow"), 1, 0);
    g->addWidget(f.Combo("Flowsort", ""), 1, 1);
    g->addWidget(f.Box("Flow", 0), 1, 2);
    g->addWidget(f.Box("Flow", 1), 1, 3);
    QCheckBox* computed = f.Check("VaiiationAsINRealCheck", kNoIndex, "Välj beräknat flöde");
    computed->setEnabled(false);
    g->addWidget(computed, 1, 4);
    QPushButton* fetch = MakeButton(flowFrame, "FetrchFlow", "Fetch flow");
    // The button has no work in this window.
    fetch->setEnabled(false);
    g->addWidget(fetch, 1, 5);
    g->setColumnStretch(6, 1);
  }
  outer->addWidget(flowFrame, 2, 0, 1, 2);

  auto* left = new QVBoxLayout;
  // Builds one frame for a temperature and its moisture, with the control names derived from the
  // stem. "High_temp" gives the boxes High_temp and High_temp_moister, the labels High_temp_Label
  // and the check box High_temp_moister_Check. Wire's table spells these names out, so stem and
  // table must agree.
  const auto temperatureFrame = [&](int index, const char* caption, const char* stem, int winter, int summer,
                                    const char* label, const char* check) {
    QGroupBox* frame = b.Frame("FrameIndata", index, caption);
    QGridLayout* g = ColumnFrame(frame, winter, summer);
    Builder f{frame};
    const std::string labelName = std::string(stem) + "_Label";
    const std::string moisture = std::string(stem) + "_moister";
    g->addWidget(f.Label(labelName.c_str(), 0, label), 1, 0);
    g->addWidget(f.Box(stem, 0), 1, 1);
    g->addWidget(f.Box(stem, 1), 1, 2);
    g->addWidget(f.Label(labelName.c_str(), 1, "[°C]"), 1, 3);
    QCheckBox* use = f.Check((moisture + "_Check").c_str(), kNoIndex, check);
    use->setEnabled(false);
    // Besides on and off the box can then show a third, partly checked state.
    use->setTristate(true);
    g->addWidget(use, 2, 0);
    g->addWidget(f.Box(moisture.c_str(), 0), 2, 1);
    g->addWidget(f.Box(moisture.c_str(), 1), 2, 2);
    g->addWidget(f.Label(labelName.c_str(), 3, "[%]"), 2, 3);
    g->setColumnStretch(4, 1);
    left->addWidget(frame);
  };
  temperatureFrame(0, "Data på luft före utagen effekt", "High_temp", 3, 2, "High temp", "High temp moister");
  temperatureFrame(1, "Data på luft efter max utagen effekt", "Low_temp", 7, 6, "Low_temp", "Low_temp_moister");

  QGroupBox* efficiency = b.Frame("FrameIndata", 2, "Effichency");
  {
    QGridLayout* g = ColumnFrame(efficiency, 9, 8);
    Builder f{efficiency};
    g->addWidget(f.Box("Effichency", 0), 1, 1);
    g->addWidget(f.Box("Effichency", 1), 1, 2);
    g->addWidget(f.Label("Label3", 0, "[ 0  - 1 ]"), 1, 3);
    g->setColumnStretch(4, 1);
  }
  left->addWidget(efficiency);

  QGroupBox* defrosting = b.Frame("FrameIndata", 3, "Time per hour due to defrosting");
  {
    QGridLayout* g = ColumnFrame(defrosting, 1, 0);
    Builder f{defrosting};
    g->addWidget(f.Box("Defrosting", 0), 1, 1);
    g->addWidget(f.Box("Defrosting", 1), 1, 2);
    g->addWidget(f.Combo("DefrostingSort", ""), 1, 3);
    // Here the column of the list itself takes the spare width; the other frames leave it to an
    // empty column after their last control.
    g->setColumnStretch(3, 1);
  }
  left->addWidget(defrosting);

  QGroupBox* result = b.Frame("FrameIndata", 4, "Result");
  {
    QGridLayout* g = ColumnFrame(result, 10, 11);
    Builder f{result};
    for (int i = 0; i <= 1; ++i) {
      QLabel* power = f.Label("Result", i, "-");
      power->setAlignment(Qt::AlignCenter);
      // Reserves room for a full figure, so the column does not widen when the "-" is replaced by
      // a result.
      power->setMinimumWidth(power->fontMetrics().horizontalAdvance(QStringLiteral("-00000,00")));
      g->addWidget(power, 1, 1 + i);
      g->addWidget(f.Box("ResultIn", i), 2, 1 + i);
    }
    g->addWidget(f.Combo("ResultSort", ""), 1, 3);
    g->setColumnStretch(4, 1);
  }
  left->addWidget(result);
  left->addStretch(1);
  outer->addLayout(left, 3, 0);

  auto* right = new QVBoxLayout;
  TempCurv_ = NamedControl(new CanvasWidget(this), "TempCurv");
  TempCurv_->setMinimumSize(330, 180);
  right->addWidget(TempCurv_, 1);
  auto* pointRow = new QHBoxLayout;
  pointRow->addWidget(b.Label("Label2", kNoIndex, "Antal brytpunkter"));
  QLineEdit* count = b.Box("AntalBrytPunkt_Text", kNoIndex, "-");
  pointRow->addWidget(count);
  pointRow->addWidget(b.Label("Label6", kNoIndex, "Utetemperatur för brytpunkt"));
  pointRow->addWidget(b.Box("DefUteTEmpText", kNoIndex));
  pointRow->addStretch(1);
  right->addLayout(pointRow);
  auto* listRow = new QHBoxLayout;
  Brytpunktlista_ = NamedControl(new QListWidget(this), "Brytpunktlista");
  // Several break points can be selected together, which is why the selection is asked for entry
  // by entry in ListSelected.
  Brytpunktlista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  listRow->addWidget(Brytpunktlista_, 1);
  auto* curves = new QVBoxLayout;
  const char* curveCaptions[] = {"Resultat", "Temperatur", "Flöde"};
  for (int i = 0; i <= 2; ++i) curves->addWidget(b.Check("KurvVal_Check", i, curveCaptions[i]));
  curves->addStretch(1);
  listRow->addLayout(curves);
  right->addLayout(listRow);
  QLabel* info = b.Label("InfoLabel", kNoIndex, "");
  info->setWordWrap(true);
  right->addWidget(info);
  auto* buttons = new QHBoxLayout;
  QPushButton* sort = MakeButton(this, "Sort_Command", "Sortera");
  sort->setEnabled(false);
  buttons->addWidget(sort);
  buttons->addWidget(MakeButton(this, "ok", ByLanguage("Ok", "OK")));
  buttons->addWidget(MakeButton(this, "Cancel", ByLanguage("Avbryt", "Cancel")));
  right->addLayout(buttons);
  outer->addLayout(right, 3, 1);
  outer->setColumnStretch(1, 1);
}

// Most connections use signals that Qt sends only for the user's own actions: textEdited,
// activated and clicked stay silent when the program sets a value. The exception among the edits
// is the list's itemSelectionChanged, which therefore tests quiet_. The controls found by name are
// used without a null test, so each name and index must exist in Build.
void SourcePowerWindow::Wire() {
  QtFormAccess& f = *form_;
  // A text that is no number in its range reaches no break point (the old reading took "-5" for
  // a humidity and 1e30 for a flow); leaving the box, or OK, names it by its frame.
  const auto box = [&](const char* name, int index, RangedField field) {
    // Does two things for one box: passes accepted typing on to the logic, and adds the box with
    // its check to typed_ for use on leaving it and on OK. The handlers outlive this call, so they
    // hold name, index, box and range by value.
    auto* edit = qobject_cast<QLineEdit*>(f.FindControl(ControlId(name, index)));
    const std::string control = name;
    connect(edit, &QLineEdit::textEdited, this, [this, control, index, edit, field] {
      if (!CheckFieldText(field, edit->text().toStdString()).ok) return;
      Run([&](SourcePowerDialog& d) { d.Text_Change(control, index); });
    });
    typed_.emplace_back(edit, [edit, field](std::string_view text) {
      // Climbs from the box to the nearest group box with a title. A High_temp box finds its
      // frame's title at the first step; the flow boxes pass their untitled frame, reach the
      // window's end and fall back to ShownBoxName, as does the outdoor temperature box, which
      // lies in no frame. The title is read when the check runs, so a translated one is used.
      QString caption;
      for (QWidget* w = edit->parentWidget(); w != nullptr && caption.isEmpty(); w = w->parentWidget())
        if (auto* frame = qobject_cast<QGroupBox*>(w)) caption = frame->title().trimmed();
      // A frame without a title (the flow's) names its box by the caption on the box's row.
      if (caption.isEmpty()) return CheckFieldText(field, text, ShownBoxName(edit));
      return CheckFieldText(field, text, caption.toStdString());
    });
  };
  const std::pair<const char*, RangedField> ranged[] = {
      {"Flow", RangedField::SourceFlow},           {"High_temp", RangedField::SourceTemperature},
      {"High_temp_moister", RangedField::SourceMoisture}, {"Low_temp", RangedField::SourceTemperature},
      {"Low_temp_moister", RangedField::SourceMoisture},  {"Defrosting", RangedField::SourceDefrosting},
      {"Effichency", RangedField::SourceEfficiency},      {"ResultIn", RangedField::SourcePower}};
  // Eight names with a winter and a summer box give 16 entries; the outdoor temperature makes 17
  // in typed_.
  for (const auto& [name, field] : ranged)
    for (int i = 0; i <= 1; ++i) box(name, i, field);
  box("DefUteTEmpText", kNoIndex, RangedField::OutdoorTemperature);
  // Comes after the last box has been added to typed_, so that it is given the complete list.
  RefuseWhenLeft(this, typed_);
  // The count takes effect when the typing is done: taken key by key, a first digit below the
  // count wanted would drop the break points above it.
  auto* count = qobject_cast<QLineEdit*>(f.FindControl(ControlId("AntalBrytPunkt_Text")));
  connect(count, &QLineEdit::textEdited, this, [this] { countEdited_ = true; });
  connect(count, &QLineEdit::editingFinished, this, [this] {
    // editingFinished also comes when the focus merely leaves the box, and can come again after
    // Enter. The flag lets one round of typing through once.
    if (!countEdited_) return;
    countEdited_ = false;
    Run([](SourcePowerDialog& d) { d.Text_Change("AntalBrytPunkt_Text", kNoIndex); });
  });

  // Connects a list to a member function of the logic. The signal activated comes with a choice by
  // the user, also when the entry chosen is the one already shown.
  const auto list = [&](const char* name, void (SourcePowerDialog::*handler)()) {
    auto* combo = qobject_cast<QComboBox*>(f.FindControl(ControlId(name)));
    connect(combo, &QComboBox::activated, this, [this, handler] { Run([&](SourcePowerDialog& d) { (d.*handler)(); }); });
  };
  list("Media", &SourcePowerDialog::Media_Click);
  list("Flowsort", &SourcePowerDialog::Flowsort_Click);
  list("DefrostingSort", &SourcePowerDialog::DefrostingSort_Click);
  list("ResultSort", &SourcePowerDialog::ResultSort_Click);

  for (int i = 0; i <= 2; ++i) {
    auto* option = qobject_cast<QRadioButton*>(f.FindControl(ControlId("Option1", i)));
    connect(option, &QRadioButton::clicked, this, [this, i] { Run([&](SourcePowerDialog& d) { d.Option1_Click(i); }); });
    auto* curve = qobject_cast<QCheckBox*>(f.FindControl(ControlId("KurvVal_Check", i)));
    connect(curve, &QCheckBox::clicked, this, [this, i] { Run([&](SourcePowerDialog& d) { d.KurvVal_Check_Click(i); }); });
  }
  connect(Brytpunktlista_, &QListWidget::itemSelectionChanged, this, [this] {
    // Selecting entries from within Run, as SetListSelected may do, sends this signal too; without
    // the test the logic would be called again from inside its own work.
    if (!quiet_) Run([](SourcePowerDialog& d) { d.Brytpunktlista_Click(); });
  });
  connect(qobject_cast<QPushButton*>(f.FindControl(ControlId("Sort_Command"))), &QPushButton::clicked, this,
          [this] { Run([](SourcePowerDialog& d) { d.Sort_Command_Click(); }); });
  connect(qobject_cast<QPushButton*>(f.FindControl(ControlId("ok"))), &QPushButton::clicked, this, [this] {
    // Only the boxes the user can reach: the hidden ones belong to another mode or medium.
    std::vector<RangedBox> shown;
    // The filter runs at each OK, because which boxes can be reached changes while the window is
    // open.
    for (const RangedBox& b : typed_)
      if (ReachableBox(b.box, this)) shown.push_back(b);
    if (!BoxesInRange(this, shown, {}, PassedText::AsTyped)) return;
    // Set before the logic runs, so that a resize or a reject arriving meanwhile does not call it
    // again. If ok_Click throws, Run gives false, the window stays open and the flag is taken
    // back, so a later Cancel still reaches the logic.
    closing_ = true;
    if (Run([](SourcePowerDialog& d) { d.ok_Click(); })) {
      accept();
    } else {
      closing_ = false;
    }
  });
  // The button takes the same way as Escape, so Cancel_Click is called from one place for both.
  connect(qobject_cast<QPushButton*>(f.FindControl(ControlId("Cancel"))), &QPushButton::clicked, this,
          &SourcePowerWindow::reject);
  connect(TempCurv_, &CanvasWidget::resized, this, [this] {
    // Once OK or Cancel has been handed over, a late resize no longer asks the logic to draw.
    if (!closing_) Run([](SourcePowerDialog& d) { d.Redraw(); });
  });
}

bool SourcePowerWindow::Run(const std::function<void(SourcePowerDialog&)>& work) {
  // The earlier value is restored instead of false, so nested calls work: an inner Run finds true
  // and leaves true, and only the outermost one sets the flag back to false.
  const bool wasQuiet = quiet_;
  quiet_ = true;
  bool done = true;
  try {
    work(CalculateMaxPower_fromFluid());
  } catch (...) {
    done = false;
    ReportUnhandledError(std::current_exception());
  }
  quiet_ = wasQuiet;
  return done;
}

void SourcePowerWindow::Load() {
  // The logic receives references to the form and to this window as host, so both must live as
  // long as it uses them. An error here is reported by Run, and the steps below still follow.
  Run([this](SourcePowerDialog& d) { d.Form_Load(*form_, *this); });
  // The window's language file writes its captions with one capital, "Ok" also in English.
  if (auto* ok = findChild<QPushButton*>(QStringLiteral("ok"))) ok->setText(ByLanguage("Ok", "OK"));
  CenterFormInMainWindow(this);
}

void SourcePowerWindow::ShowModal(std::function<void()> stored) {
  SourcePowerWindow window(MainWindow());
  // The callback is in place before the logic is loaded. The window lives on the stack: exec
  // returns when it has closed, and the destructor then takes it out of the registry.
  window.stored_ = std::move(stored);
  window.Load();
  window.exec();
}

// The canvas belongs to the widget. The result is null as long as Build has not made that widget.
Canvas* SourcePowerWindow::TempCurv() { return TempCurv_ != nullptr ? &TempCurv_->canvas() : nullptr; }

bool SourcePowerWindow::ListSelected(int entry) const {
  // Entries count from 0. Qt gives null for a row outside the list, which here means not selected,
  // and SetListSelected ignores such a row.
  const QListWidgetItem* item = Brytpunktlista_->item(entry);
  return item != nullptr && item->isSelected();
}

void SourcePowerWindow::SetListSelected(int entry, bool on) {
  if (QListWidgetItem* item = Brytpunktlista_->item(entry)) item->setSelected(on);
}

void SourcePowerWindow::TableStored() {
  // Calling an empty std::function throws, and ShowModal may be used without a callback.
  if (stored_) stored_();
}

void SourcePowerWindow::reject() {
  // The flag is set before the call, so neither a second reject nor the destructor repeats
  // Cancel_Click. The dialog closes even if the logic fails, since Run lets no exception out.
  if (!closing_) {
    closing_ = true;
    Run([](SourcePowerDialog& d) { d.Cancel_Click(); });
  }
  QDialog::reject();
}

void SourcePowerWindow::mousePressEvent(QMouseEvent* event) {
  // The link may be empty and is tested first. The event goes on to QDialog in either case.
  if (event->button() == Qt::RightButton && SourcePowerFormhandlerLink()) SourcePowerFormhandlerLink()(this);
  QDialog::mousePressEvent(event);
}

}  // namespace qn7::gui

#include "moc_source_power_window.cpp"
