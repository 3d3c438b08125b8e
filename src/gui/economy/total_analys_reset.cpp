/*
 * Builds a dialog with three choice buttons and a panel of tick boxes laid over them. Two of the
 * choices go straight to Finish, while the third fills and shows the panel, whose ok button leads
 * there too. Finish hands the choice and the ticks to LoadBackBuilding, and closes the dialog only
 * when that succeeds.
 */
#include "gui/economy/total_analys_reset.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "dialogs/economy/total_analys_reset.h"
#include "gui/app/grunden.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/economy/total_analys_class.h"

namespace qn7::gui {

namespace {

QString ResetText(const char* swedish, const char* english) { return TextByLanguage(swedish, english); }

}  // namespace

TotalAnalys_Reset::TotalAnalys_Reset(bool measuredOffered, QWidget* parent) : QDialog(parent) {
  setObjectName(kTotalAnalysResetName);
  setWindowTitle(ResetText("Totalanalys", "Total analysis"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  Label1 = MakeLabel(this, "Label1",
                     ByLanguage("Vilken byggnad vill du ha inmatad i programmet?", "Which building do you want in the program?"));
  layout->addWidget(Label1);
  auto* choices = new QHBoxLayout;
  layout->addLayout(choices);
  const char* const captions[3] = {"Original", ByLanguage("Åtgärdad byggnad", "Building with the measures"),
                                   ByLanguage("Delåtgärdad byggnad", "Building with some of the measures")};
  for (int i = 0; i < 3; ++i) {
    ValAvByggnadDo[i] = MakeButton(this, "ValAvByggnadDo", captions[i], i);
    choices->addWidget(ValAvByggnadDo[i]);
    connect(ValAvByggnadDo[i], &QPushButton::clicked, this,
            [this, i] { RunReported([this, i] { ValAvByggnadDo_Click(i); }); });
  }
  // Hidden rather than left out, so the partial choice keeps index 2, which the click handler
  // tests for.
  ValAvByggnadDo[1]->setVisible(measuredOffered);

  AllaÅtgärder = MakeRaisedPanel(this, "AllaÅtgärder");
  auto* panel = new QVBoxLayout(AllaÅtgärder);
  auto* grid = new QGridLayout;
  panel->addLayout(grid);
  for (int k = 0; k < kResetMeasureBoxes; ++k) {
    Åtg[k] = NamedControl(new QCheckBox(AllaÅtgärder), "Åtg", k);
    // Twenty boxes to a column: k = 25 lands in row 5 of column 1.
    grid->addWidget(Åtg[k], k % 20, k / 20);
  }
  auto* buttons = new QHBoxLayout;
  panel->addLayout(buttons);
  ok = MakeButton(AllaÅtgärder, "ok", "OK", -1, 16);
  Cancel = MakeButton(AllaÅtgärder, "Cancel", "Avbryt", -1, 15);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  connect(ok, &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { RunReported([this] { Cancel_Click(); }); });
  // Hidden explicitly, or the panel would appear together with the dialog.
  AllaÅtgärder->hide();
  RegisterWindow(this);
  TranslateForm(this, "en");
}

TotalAnalys_Reset* TotalAnalys_Reset::Loaded() { return OpenWindow<TotalAnalys_Reset>(kTotalAnalysResetName); }

TotalAnalys_Reset* TotalAnalys_Reset::ShowModeless(bool measuredOffered) {
  // Deleted at once, not through close(), so the old dialog is gone before the new one is built.
  // With none open this does nothing.
  delete Loaded();
  auto* dialog = new TotalAnalys_Reset(measuredOffered, nullptr);
  ShowInFront(dialog);
  return dialog;
}

void TotalAnalys_Reset::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // No layout manages the panel, so it has to follow the dialog's size by hand.
  if (AllaÅtgärder->isVisible()) AllaÅtgärder->setGeometry(rect());
}

void TotalAnalys_Reset::ValAvByggnadDo_Click(int index) {
  if (index != 2) {
    Finish(index);
    return;
  }
  const std::vector<ResetMeasureBox> boxes = PartialChoiceBoxes(ProjectTotalAnalys());
  for (int k = 0; k < kResetMeasureBoxes; ++k) {
    const bool shown = k < static_cast<int>(boxes.size());
    if (shown) {
      Åtg[k]->setText(QString::fromStdString(boxes[static_cast<std::size_t>(k)].name));
      Åtg[k]->setChecked(boxes[static_cast<std::size_t>(k)].ticked);
    }
    Åtg[k]->setVisible(shown);
  }
  // The panel needs room for its boxes: the dialog grows to hold it.
  const QSize need = AllaÅtgärder->sizeHint();
  // Neither side shrinks: a 500 x 120 dialog with a panel needing 300 x 400 becomes 500 x 400.
  if (width() < need.width() || height() < need.height())
    resize(std::max(width(), need.width()), std::max(height(), need.height()));
  // The panel is still hidden on its first opening, so resizeEvent has not sized it.
  AllaÅtgärder->setGeometry(rect());
  AllaÅtgärder->show();
  AllaÅtgärder->raise();
}

void TotalAnalys_Reset::ok_Click() { Finish(2); }

// Returns to the three choices. Ticks changed here are dropped, since the next opening sets the
// boxes afresh.
void TotalAnalys_Reset::Cancel_Click() { AllaÅtgärder->hide(); }

void TotalAnalys_Reset::Finish(int choice) {
  std::vector<bool> ticked;
  // One entry per box, in box order. Visibility is asked relative to the panel, so a box hidden as
  // surplus counts as unticked whatever its old state.
  for (QCheckBox* box : Åtg) ticked.push_back(box->isVisibleTo(AllaÅtgärder) && box->isChecked());
  if (!LoadBackBuilding(static_cast<BuildingChoice>(choice), ticked)) return;
  if (Grunden* main = LoadedGrunden()) main->show();
  // Closing also schedules deletion, through WA_DeleteOnClose.
  close();
}

}  // namespace qn7::gui

#include "moc_total_analys_reset.cpp"
