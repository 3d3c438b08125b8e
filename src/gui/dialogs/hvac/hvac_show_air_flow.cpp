#include "gui/dialogs/hvac/hvac_show_air_flow.h"

#include <QVBoxLayout>

#include <exception>

#include "app/menu_commands.h"
#include "calc/run_closing.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "results/air_flow_profile.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace air_flow_window_layout {

constexpr double kWindowWidthTwips = 9600;
constexpr double kWindowHeightTwips = 6600;
constexpr double kGrafMarginTwips = 120;

}  // namespace air_flow_window_layout

HVAC_ShowAirFlow::HVAC_ShowAirFlow(QWidget* parent) : QDialog(parent) {
  using namespace air_flow_window_layout;
  setObjectName(QString::fromUtf8(kAirFlowProfileFormName));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  resize(LayoutPixels(kWindowWidthTwips, this), LayoutPixels(kWindowHeightTwips, this));

  Graf = NamedControl(new CanvasWidget(this), "Graf");
  auto* layout = new QVBoxLayout(this);
  const int margin = LayoutPixels(kGrafMarginTwips, this);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->addWidget(Graf);

  connect(Graf, &CanvasWidget::resized, this, [this] {
    try {
      Form_Load();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  });
  RegisterWindow(this);
  Form_Load();
}

HVAC_ShowAirFlow::~HVAC_ShowAirFlow() { WindowRegistry::Instance().Unregister(this); }

HVAC_ShowAirFlow* HVAC_ShowAirFlow::Loaded() { return OpenWindow<HVAC_ShowAirFlow>(kAirFlowProfileFormName); }

HVAC_ShowAirFlow* HVAC_ShowAirFlow::ShowModeless() {
  HVAC_ShowAirFlow* window = Loaded();
  if (window == nullptr) window = new HVAC_ShowAirFlow(MainWindow());
  window->Form_Load();
  ShowInFront(window);
  return window;
}

// The window outlives a change of language hidden (every run makes it): its title follows the
// language each time it is drawn.
void HVAC_ShowAirFlow::Form_Load() {
  setWindowTitle(TextByLanguage("Visa luftflödesprofil", "Airflow profile"));
  DrawAirFlowProfile(Graf->canvas());
}

void RegisterAirFlowProfileMenuCommand() {
  RegisterMenuCommand("MNU_FlowProfil", [] { HVAC_ShowAirFlow::ShowModeless(); });
}

void InstallAirFlowProfileLinks() {
  runClosingLinks().ReloadAirFlowWindow = [] {
    HVAC_ShowAirFlow* window = HVAC_ShowAirFlow::Loaded();
    // Made without being shown: its menu item shows the profile of the last run at once.
    if (window == nullptr) window = new HVAC_ShowAirFlow(MainWindow());
    window->Form_Load();
  };
}

}  // namespace qn7::gui

#include "moc_hvac_show_air_flow.cpp"
