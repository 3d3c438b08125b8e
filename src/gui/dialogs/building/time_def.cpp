/*
 * Builds the window in code and ties its thirteen day boxes to one recount. Loading fills the
 * boxes from PartYearDayTexts; a text that changes, by loading or by typing, raises TPart_Change,
 * which sums the boxes, sets the part-year switch from the sum and writes the total into box 0.
 * Only OK stores anything, through StorePartYearDays; Cancel just closes. Closing deletes the
 * window, so the next opening loads afresh.
 */
#include "gui/dialogs/building/time_def.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <exception>
#include <functional>
#include <string>

#include "calc/part_year_days.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/pv_input.h"
#include "runtime/convert.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr const char* kTdFormName = "TimeDef";
constexpr int kTdUseText = 9162;
constexpr int kTdDaysText = 9163;
constexpr int kTdTotalText = 2872;
constexpr int kTdOkText = 16;

// An exception must not travel out of a slot into Qt's event loop, so the handlers run in here and
// a failure is reported instead.
void TdSafe(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace

TimeDef::TimeDef(QWidget* parent) : QDialog(parent) {
  setObjectName(kTdFormName);
  setWindowTitle(TextByLanguage("Driftdagar", "Time Definition"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(9480), LayoutPixels(2520));

  TimeDefUse = NamedControl(new QCheckBox(QString::fromUtf8("Beräkna förbrukning för del av år"), this),
                            "TimeDefUse", -1, kTdUseText);
  PlaceTwips(TimeDefUse, 120, 120, 6000, 315);
  QLabel* heading = MakeLabel(this, "Label1", "Ange antal dagar med drift", kTdDaysText);
  PlaceTwips(heading, 120, 540, 6000, 285);
  const char* names[] = {"Totalt", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                         "Jul",    "Aug", "Sep", "Okt", "Nov", "Dec"};
  const char* design[] = {"365", "31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
  for (int i = 0; i <= 12; ++i) {
    // Thirteen columns 720 apart: the last, i = 12, starts at 8760 and ends at 9420, just inside
    // the window's 9480.
    const double left = 120 + 720 * i;
    TPartL[i] = NamedControl(new QLabel(QString::fromUtf8(names[i]), this), "TPartL", i, i == 0 ? kTdTotalText : 0);
    PlaceTwips(TPartL[i], left, 900, 660, 285);
    TPart[i] = NamedControl(new QLineEdit(QString::fromUtf8(design[i]), this), "TPart", i);
    PlaceTwips(TPart[i], left, 1200, 660, 315);
  }
  Ok = MakeButton(this, "Ok", "Ok", -1, kTdOkText);
  PlaceTwips(Ok, 6720, 1920, 1200, 420);
  Cancel = MakeButton(this, "Cancel", ByLanguage("Avbryt", "Cancel"));
  PlaceTwips(Cancel, 8040, 1920, 1200, 420);

  // Connected after the design texts are in place but before Form_Load, so loaded texts that
  // differ from them are recounted.
  for (QLineEdit* box : TPart)
    connect(box, &QLineEdit::textChanged, this, [this] { TdSafe([this] { TPart_Change(); }); });
  connect(Ok, &QPushButton::clicked, this, [this] { TdSafe([this] { ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
  RegisterWindow(this);
  TranslateForm(this);
  TdSafe([this] { Form_Load(); });
}

TimeDef::~TimeDef() { WindowRegistry::Instance().Unregister(this); }

TimeDef* TimeDef::ShowModeless() { return ShowSingleWindow<TimeDef>(kTdFormName, MainWindow()); }

void TimeDef::Form_Load() {
  // Set before the boxes: a text that changes in the loop below runs TPart_Change, which sets the
  // switch again from the sum.
  TimeDefUse->setChecked(Pv().Pv_TimeDefUse == 1);
  const auto texts = PartYearDayTexts();
  for (int i = 0; i <= 12; ++i) TPart[i]->setText(QString::fromStdString(texts[i]));
}

void TimeDef::TPart_Change() {
  // Writing the total below changes a box too.
  if (recounting_) return;
  std::array<std::string, 13> texts;
  for (int i = 0; i <= 12; ++i) texts[i] = TPart[i]->text().toStdString();
  const double sum = PartYearDaySum(texts);
  TimeDefUse->setChecked(PartYearDaysDiffer(sum));
  // setText raises textChanged before it returns, so the flag must be up ahead of the write and
  // down only after it.
  recounting_ = true;
  // An edit of box 0 itself comes through here too, and the sum then replaces what was typed
  // there.
  TPart[0]->setText(QString::fromStdString(CStr(sum)));
  recounting_ = false;
}

void TimeDef::ok_Click() {
  std::array<std::string, 13> texts;
  for (int i = 0; i <= 12; ++i) texts[i] = TPart[i]->text().toStdString();
  // Stored before closing: if this throws, close() is not reached and the window stays open with
  // its texts.
  StorePartYearDays(TimeDefUse->isChecked(), texts);
  close();
}

}  // namespace qn7::gui

#include "moc_time_def.cpp"
