#include "gui/results/figures/result_co_energy.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "results/figures/heat_production_figures.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace result_co_energy_window {

constexpr char kFormName[] = "ResultCoEnergy";
// Behind the columns: radiators, ventilation, hot water, all uses.
constexpr const char* kColumnLook[4] = {"#ffff80", "#ffc080", "#80ff80", "#e0e0e0"};
constexpr const char* kCells[4] = {"ValueR", "ValueV", "ValueT", "ValueSum"};

// The catalogue's sort row -1, whose units join no common-sort test; none without a catalogue row.
std::string NeutralSort() {
  try {
    return HeatCatalogue().Sorts.Unit(-1).Name;
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace result_co_energy_window

ResultCoEnergy::ResultCoEnergy(QWidget* parent) : QDialog(parent) {
  using namespace result_co_energy_window;
  setObjectName(kFormName);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString());
  form_ = std::make_unique<QtFormAccess>(this);
  auto* outer = new QHBoxLayout(this);
  auto* blocks = new QVBoxLayout;
  outer->addLayout(blocks, 3);
  static constexpr int kHeadText[3] = {4330, 4341, 4342};
  static constexpr const char* kHead[3] = {"Producerad värme (Byggnadens behov inom parentes)",
                                           "Köpt bränsle för värmeproduktion", "Bränslekostnad för uppvärmning"};
  static constexpr const char* kPart[4] = {"Radiatorer", "Ventilation", "Tappvatten", "Totalt"};
  for (int b = 1; b <= 3; ++b) {
    auto* head = NamedControl(new QLabel(QString::fromUtf8(kHead[b - 1]), this), "HeadLable", b - 1, kHeadText[b - 1]);
    QFont f = head->font();
    f.setBold(true);
    f.setPointSize(12);
    head->setFont(f);
    blocks->addWidget(head);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    blocks->addLayout(grid);
    for (int c = 0; c < 4; ++c) {
      auto* part = NamedControl(new QLabel(QString::fromUtf8(kPart[c]), this), "PartLab", (b - 1) * 4 + c, 4346 + c);
      part->setAlignment(Qt::AlignCenter);
      grid->addWidget(part, 0, c + 1);
    }
    const std::string lab = "DescriptLab" + std::to_string(b);
    for (int r = 0; r < result_co_energy::kUnitRows; ++r) {
      grid->addWidget(NamedControl(new QLabel(QStringLiteral("SYSTEM 1"), this), lab.c_str(), r), r + 1, 0);
      for (int c = 0; c < 4; ++c) {
        const std::string name = kCells[c] + std::to_string(b);
        auto* v = NamedControl(new QLabel(QStringLiteral("0"), this), name.c_str(), r);
        v->setAlignment(Qt::AlignCenter);
        v->setMinimumWidth(150);
        v->setStyleSheet(QStringLiteral("background:%1").arg(QLatin1String(kColumnLook[c])));
        grid->addWidget(v, r + 1, c + 1);
      }
    }
    auto* warn = NamedControl(new QLabel(QStringLiteral("OBS Underskott i värmeproduktion!"), this), "Underprod", b - 1, 4350);
    QFont wf = warn->font();
    wf.setBold(true);
    wf.setPointSize(12);
    warn->setFont(wf);
    warn->setStyleSheet(QStringLiteral("color:red"));
    grid->addWidget(warn, result_co_energy::kUnitRows + 1, 1, 1, 3);
    const std::string sumLab = "DescriptLab" + std::to_string(b) + "Sum";
    auto* sumHead = NamedControl(new QLabel(QStringLiteral("SUMMA"), this), sumLab.c_str(), b == 3 ? 1 : 0, 4387);
    sumHead->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(sumHead, result_co_energy::kUnitRows + 2, 0);
    for (int c = 0; c < 4; ++c) {
      const std::string name = kCells[c] + std::to_string(b) + "s";
      auto* v = NamedControl(new QLabel(QStringLiteral("0"), this), name.c_str());
      v->setAlignment(Qt::AlignCenter);
      v->setStyleSheet(QStringLiteral("background:%1;font-weight:bold").arg(QLatin1String(kColumnLook[c])));
      grid->addWidget(v, result_co_energy::kUnitRows + 2, c + 1);
    }
  }

  auto* side = new QVBoxLayout;
  outer->addLayout(side, 1);
  ChartEP = NamedControl(new QtChartControl(this), "ChartEP");
  ChartEP->setMinimumSize(265, 250);
  side->addWidget(ChartEP, 1);
  auto* frame = NamedControl(new QGroupBox(QStringLiteral("Stapeldiagram"), this), "Frame1", -1, 4339);
  auto* choices = new QVBoxLayout(frame);
  static constexpr const char* kGraf[3] = {"Producerad värme [kWh]", "Köpt bränsle för värmeproduktion [kWh]",
                                           "Bränslekostnad för värmeproduktion [kr]"};
  for (int i = 1; i <= 3; ++i) {
    Graf[static_cast<std::size_t>(i)] = NamedControl(new QRadioButton(QString::fromUtf8(kGraf[i - 1]), frame), "Graf", i, 4342 + i);
    choices->addWidget(Graf[static_cast<std::size_t>(i)]);
    connect(Graf[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { Graf_Click(i); });
  }
  Graf[1]->setChecked(true);
  side->addWidget(frame);
  Cancel = NamedControl(new QPushButton(QStringLiteral("Avbryt"), this), "Cancel", -1, 287);
  side->addWidget(Cancel);
  PrimEnergyMessage = NamedControl(new QLabel(this), "PrimEnergyMessage");
  PrimEnergyMessage->setWordWrap(true);
  side->addWidget(PrimEnergyMessage);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);

  RegisterWindow(this);
  SetPrimenergySiff();
  DrawPrimEnergy();
}

ResultCoEnergy::~ResultCoEnergy() { WindowRegistry::Instance().Unregister(this); }

ResultCoEnergy* ResultCoEnergy::ShowModeless() {
  return ShowSingleWindow<ResultCoEnergy>(result_co_energy_window::kFormName, MainWindow());
}

bool ResultCoEnergy::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  RunOnWindowActivate(e, [this] { Form_Activate(); });
  return handled;
}

void ResultCoEnergy::Form_Activate() {
  RenameHole();
  TranslateForm(this);
}

void ResultCoEnergy::RenameHole() {
  static constexpr struct {
    Integer n;
    const char* swedish;
  } kBuiltIn[] = {{4331, "Värmeproduktion"},
                  {4332, "Summa prod. värme"},
                  {4333, "Summa köpt värme"},
                  {4334, "Summa kostnad"},
                  {4335, "Värmeproduktion  ej tillräcklig!"},
                  {4336, "Producerad Värme [Wh/m²]"},
                  {4337, "Köpt bränsle för värmeproduktion [Wh/m²]"},
                  {4338, "Bränslekostnad för värmeproduktion [kr/m²]"}};
  for (const auto& t : kBuiltIn) SetDefaultText(t.n, t.swedish, "False");
  for (const ControlInfo& c : form_->Controls()) {
    const ControlId id(c.name, c.index);
    const std::string tag = form_->Tag(id);
    if (tag.empty() || !IsNumeric(Variant(tag))) continue;
    SetDefaultText(CInt(Variant(tag)), GetControlText(*form_, id), "False");
  }
}

void ResultCoEnergy::SetPrimenergySiff() {
  result_co_energy::SetPrimenergySiff(*form_, *MyPrimEnergy(), Bv().Bv_Totalyta, result_co_energy_window::NeutralSort());
}

void ResultCoEnergy::DrawPrimEnergy() {
  result_co_energy::DrawPrimEnergy(*ChartEP, *MyPrimEnergy(), popt().Precentation_Mode_PE);
}

void ResultCoEnergy::Graf_Click(int index) {
  popt().Precentation_Mode_PE = index;
  DrawPrimEnergy();
}

}  // namespace qn7::gui

#include "moc_result_co_energy.cpp"
