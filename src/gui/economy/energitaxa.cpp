#include "gui/economy/energitaxa.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "economy/economy_ranges.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/economy/economy_texts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/input/pv_input.h"
#include "runtime/convert.h"
#include "settings/number_input.h"

namespace qn7::gui {

namespace energitaxa_layout {

constexpr int kCaptionText = 9739;  // "Priser på EL & VÄRME", a text of our own
// The table's position of (season element, day or night): winter day 0, winter night 1, spring
// and autumn 2 and 3, summer 4 and 5; the rows are summer (0), spring and autumn (1), winter (2).
constexpr int Position(int element, bool night) { return 2 * (2 - element) + (night ? 1 : 0); }

}  // namespace energitaxa_layout

using namespace energitaxa_layout;
using namespace economy_texts;

Energitaxa::Energitaxa(QWidget* parent) : QDialog(parent) {
  setObjectName(kEnergitaxaName);
  setWindowTitle(QStringLiteral("Priser på EL & VÄRME"));
  setProperty("Tag", QString::number(kCaptionText));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  PlaceTwips(this, 0, 0, 4800, 2880);
  setFixedSize(size());
  Frame = NamedControl(new QGroupBox(QStringLiteral("EL Taxa"), this), "Frame1", -1, 794);
  PlaceTwips(Frame, 120, 120, 4560, 1980);
  Dag = NamedControl(new QLabel(QStringLiteral("Dag"), Frame), "Label1", 0, 481);
  PlaceTwips(Dag, 1740, 300, 1000, 255);
  Natt = NamedControl(new QLabel(QStringLiteral("Natt"), Frame), "Label1", 1, 480);
  PlaceTwips(Natt, 2880, 300, 1000, 255);
  const char* const seasons[3] = {"Sommar", "Vår/Höst", "Vinter"};
  const int seasonTexts[3] = {797, 798, 796};
  for (int k = 0; k <= 2; ++k) {
    const double y = 600 + 400 * k;
    Season[k] = NamedControl(new QLabel(QString::fromUtf8(seasons[k]), Frame), "Label2", k, seasonTexts[k]);
    PlaceTwips(Season[k], 120, y, 1560, 255);
    dvalue[k] = NamedControl(new QLineEdit(Frame), "dvalue", k);
    PlaceTwips(dvalue[k], 1740, y - 15, 1020, 285);
    nvalue[k] = NamedControl(new QLineEdit(Frame), "nvalue", k);
    PlaceTwips(nvalue[k], 2880, y - 15, 1020, 285);
    dvalue[k]->setAlignment(Qt::AlignRight);
    nvalue[k]->setAlignment(Qt::AlignRight);
  }
  Unit = NamedControl(new QLabel(QStringLiteral("Kr/kWh"), Frame), "Label3", -1, 795);
  PlaceTwips(Unit, 3960, 1000, 560, 255);
  ok = MakeButton(this, "ok", "&OK", -1, 286);
  PlaceTwips(ok, 2040, 2220, 1200, 435);
  Command3D1 = MakeButton(this, "Command3D1", "&Avbryt", -1, 287);
  PlaceTwips(Command3D1, 3360, 2220, 1200, 435);
  connect(ok, &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(); }); });
  connect(Command3D1, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  // Form_Load: the prices per kWh.
  const auto& table = Pv().Pv_ElTaxa;
  for (int k = 0; k <= 2; ++k) {
    dvalue[k]->setText(Q(CStr(static_cast<Single>(table.at(Position(k, false)) * 1000.0f))));
    nvalue[k]->setText(Q(CStr(static_cast<Single>(table.at(Position(k, true)) * 1000.0f))));
  }
}

Energitaxa* Energitaxa::Loaded() { return OpenWindow<Energitaxa>(kEnergitaxaName); }

Energitaxa* Energitaxa::ShowModal() {
  Energitaxa* window = Loaded();
  if (window == nullptr) window = new Energitaxa(nullptr);
  ShowInFront(window);
  return window;
}

void Energitaxa::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RunReported([this] {
    TranslateForm(this, "en");
    CenterFormInMainWindow(this);
  });
}

void Energitaxa::ok_Click() {
  std::vector<RangedBox> boxes;
  for (int k = 0; k <= 2; ++k) {
    for (QLineEdit* box : {dvalue[k], nvalue[k]}) {
      const std::string name = Season[k]->text().toStdString() + " - " +
                               (box == dvalue[k] ? Dag : Natt)->text().toStdString() + " (" + Unit->text().toStdString() + ")";
      const std::string unit = Unit->text().toStdString();
      boxes.emplace_back(box, [name, unit](std::string_view text) {
        return CheckEconomyText(EconomyField::EnergyPrice, text, name, unit);
      });
    }
  }
  if (!BoxesInRange(this, boxes)) return;
  appState().Ps_StoreResultPending = 1;
  auto& table = Pv().Pv_ElTaxa;
  const auto perWh = [](const QLineEdit* box) {
    return static_cast<Single>(NumValue(std::string_view(box->text().toStdString())).ToDouble() / 1000.0);
  };
  for (int k = 0; k <= 2; ++k) {
    table.at(Position(k, false)) = perWh(dvalue[k]);
    table.at(Position(k, true)) = perWh(nvalue[k]);
  }
  close();
}

}  // namespace qn7::gui

#include "moc_energitaxa.cpp"
