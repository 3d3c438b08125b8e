/*
 * Works out hygienic air flows for the chosen rule and hands them over as a day and a night text.
 * Choosing a radio button recalculates flows_ and refills the result lines; the hand-over button
 * turns that same flows_ into texts, so what is handed over is what was last calculated. The texts
 * go to SetHygienicFlowBoxes in the window links, or straight into the working set when that entry
 * is empty. An open window is reused, and userDay_ follows the latest caller.
 */
#include "gui/dialogs/hvac/hyg_flow_calc_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "dialogs/hvac/hygienic_flow_handover.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace hyg_flow_layout {

constexpr char kHygFlowCalcFormName[] = "HygFlowCalcForm";
// The position of a caption is its rule number: button i passes i to SelOption_Click and on to
// CalculateHygienicFlows. Reordering these texts alone would put the wrong caption on a rule.
constexpr const char* kRuleCaptions[] = {"Arbetsmiljöverket (0,35 l/sm2 + 7 l/s pers)", " 8 l/s pers", "10 l/s pers",
                                         "12 l/s pers", "15 l/s pers"};
constexpr CaptionPair kEnglish[] = {{"Arbetsmiljöverket (0,35 l/sm2 + 7 l/s pers)",
                                     "Work Environment Authority (0.35 l/sm2 + 7 l/s per person)"},
                                    {" 8 l/s pers", " 8 l/s per person"},
                                    {"10 l/s pers", "10 l/s per person"},
                                    {"12 l/s pers", "12 l/s per person"},
                                    {"15 l/s pers", "15 l/s per person"},
                                    {"Beräkna hygienflöden", "Calculate hygiene flows"},
                                    {"Lägg in flöden som hygienflöden", "Enter the flows as hygiene flows"},
                                    {"Avbryt", "Cancel"}};

}  // namespace hyg_flow_layout

HygFlowCalcForm::HygFlowCalcForm(Integer userDay, QWidget* parent) : QDialog(parent), userDay_(userDay) {
  using namespace hyg_flow_layout;
  setObjectName(kHygFlowCalcFormName);
  setWindowTitle(QString::fromUtf8("Beräkna hygienflöden"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* outer = new QVBoxLayout(this);
  Frame1 = NamedControl(new QGroupBox(this), "Frame1");
  auto* options = new QVBoxLayout(Frame1);
  for (int i = 0; i < 5; ++i) {
    SelOption[i] = NamedControl(new QRadioButton(QString::fromUtf8(kRuleCaptions[i]), Frame1), "SelOption", i);
    options->addWidget(SelOption[i]);
  }
  // The default rule indexes SelOption, so it must lie between 0 and 4.
  SelOption[kHygDefaultRule]->setChecked(true);
  outer->addWidget(Frame1);
  for (int k = 0; k < 4; ++k) {
    ResText[k] = NamedControl(new QLabel(this), "ResText", k);
    outer->addWidget(ResText[k]);
  }
  Label1 = MakeLabel(this, "Label1", "");
  outer->addWidget(Label1);
  auto* buttons = new QHBoxLayout;
  Command1 = MakeButton(this, "Command1", "Lägg in flöden som hygienflöden");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(Cancel);
  outer->addLayout(buttons);

  for (int i = 0; i < 5; ++i)
    connect(SelOption[i], &QRadioButton::clicked, this, [this, i] { SelOption_Click(i); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  ShowCaptionsInEnglish(this, kEnglish);
  // setChecked does not emit clicked, so the default rule has to be calculated by this call.
  // Without it the result lines would stay blank until the user pressed a button.
  SelOption_Click(kHygDefaultRule);
}

void HygFlowCalcForm::SelOption_Click(Integer index) {
  try {
    flows_ = CalculateHygienicFlows(index);
    for (int k = 0; k < 4; ++k) ResText[k]->setText(QString::fromStdString(HygFlowResultText(flows_, k)));
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void HygFlowCalcForm::Command1_Click() {
  try {
    const HygienicFlowTexts texts = HandedHygienicFlowTexts(flows_);
    // An empty std::function tests false, which selects the working-set branch.
    if (const auto& boxes = hvacWindowLinks().SetHygienicFlowBoxes) {
      boxes(userDay_, texts.day, texts.night);
    } else {
      StoreHygienicFlowsInWorkSet(userDay_, texts);
    }
  } catch (...) {
    ReportUnhandledError(std::current_exception());
    // A failed hand-over leaves the window open with its flows, so the user can try again.
    return;
  }
  close();
}

HygFlowCalcForm* HygFlowCalcForm::Loaded() { return OpenWindow<HygFlowCalcForm>(hyg_flow_layout::kHygFlowCalcFormName); }

// An open window keeps its selected rule and calculated flows; only the target day changes. If it
// was opened for day 1 and is asked for again with day 3, the hand-over button delivers the same
// flows to day 3.
HygFlowCalcForm* HygFlowCalcForm::ShowModeless(Integer userDay) {
  HygFlowCalcForm* window = Loaded();
  // Its flows go to the dialog that opened it last.
  if (window != nullptr) window->userDay_ = userDay;
  if (window == nullptr) window = new HygFlowCalcForm(userDay, MainWindow());
  ShowInFront(window);
  return window;
}

void InstallHygFlowCalcFormLink() {
  hvacWindowLinks().ShowHygFlowCalcForm = [](Integer userDay) { HygFlowCalcForm::ShowModeless(userDay); };
}

}  // namespace qn7::gui

#include "moc_hyg_flow_calc_form.cpp"
