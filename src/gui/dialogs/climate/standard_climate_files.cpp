/*
 * Lays out the site look-up window and passes choices, typed text and clicks on the picture to the
 * SiteLookupDialog in logic_. The logic works on the controls through form_ and draws on
 * Picture1's canvas. Handlers go through Run, which reports exceptions and tidies the
 * description's line ends. The first list's height comes from the logic and is applied again after
 * loading and after each choice in Combo1.
 */
#include "gui/dialogs/climate/standard_climate_files.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <exception>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

StandardClimateFiles::StandardClimateFiles(QWidget* parent) : QDialog(parent) {
  setObjectName(kStandardClimateFilesName);
  setWindowTitle(TextByLanguage("Orter och klimatzoner", "Places and climate zones"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);

  Label0 = MakeLabel(this, "Label0", ByLanguage("Byggnadens läge", "Location of building"));
  Combo1 = NamedControl(new QComboBox(this), "Combo1");
  Combo1->setMinimumWidth(LayoutPixels(4695));
  for (int i = 0; i < 2; ++i) {
    Text3[i] = NamedControl(new QLineEdit(this), "Text3", i);
    List1[i] = NamedControl(new QListWidget(this), "List1", i);
    List1[i]->setFixedWidth(LayoutPixels(4575));
  }
  List1[1]->setFixedHeight(LayoutPixels(3570));
  Label1 = MakeLabel(this, "Label1", "Label1");
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setFixedSize(LayoutPixels(3855), LayoutPixels(1575));
  Picture1 = NamedControl(new CanvasWidget(this), "Picture1");
  Picture1->setFixedSize(LayoutPixels(4215), LayoutPixels(7935));
  // Set before Form_Load runs, so that the logic has its canvas from the start.
  logic_.Picture1 = &Picture1->canvas();

  auto* left = new QVBoxLayout;
  left->addWidget(Label0);
  left->addWidget(Combo1);
  left->addWidget(Text3[0]);
  left->addWidget(List1[0]);
  left->addWidget(Text3[1]);
  left->addWidget(List1[1]);
  left->addStretch(1);
  auto* top = new QGridLayout(this);
  top->addLayout(left, 0, 0);
  top->addWidget(Label1, 0, 1, Qt::AlignTop);
  top->addWidget(Picture1, 0, 2, Qt::AlignTop);

  // Qt reports index -1 when the box has no current entry, as after clearing it; there is no
  // choice to handle then. FitFirstList comes after the handler so that it uses the height the
  // handler leaves.
  connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
    if (index < 0) return;
    Run([this] {
      logic_.Combo1_Click(*form_);
      FitFirstList();
    });
  });
  for (int i = 0; i < 2; ++i) {
    // Row -1 means no current row, for instance while the list is being cleared and refilled. The
    // logic is not called then, but the picture is still repainted.
    connect(List1[i], &QListWidget::currentRowChanged, this, [this, i](int row) {
      if (row >= 0) Run([this, i] { logic_.List1_Click(*form_, i); });
      Picture1->update();
    });
    connect(Text3[i], &QLineEdit::textChanged, this, [this, i] { Run([this, i] { logic_.Text3_Change(*form_, i); }); });
  }
  // Only the position is passed on; the two integers are ignored. Capturing by reference is enough
  // because Run calls the handler before it returns.
  connect(Picture1, &CanvasWidget::mousePressed, this, [this](int, int, double x, double y) {
    Run([&] { logic_.Picture1_MouseDown(*form_, x, y); });
    Picture1->update();
  });
  RegisterWindow(this);
  // The signals are already connected and no flag holds them back, so changes Form_Load makes to
  // the controls can enter the handlers above. Connecting or loading in another order would change
  // which handlers run at start.
  Run([this] {
    logic_.Form_Load(*form_);
    FitFirstList();
  });
}

StandardClimateFiles::~StandardClimateFiles() { WindowRegistry::Instance().Unregister(this); }

StandardClimateFiles* StandardClimateFiles::Loaded() { return OpenWindow<StandardClimateFiles>(kStandardClimateFilesName); }

StandardClimateFiles* StandardClimateFiles::ShowModeless() {
  return ShowSingleWindow<StandardClimateFiles>(kStandardClimateFilesName, MainWindow());
}

// The label is put right after the handler, also when it failed. Setting the text only if it holds
// a carriage return avoids needless layout work.
void StandardClimateFiles::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  // The description's lines end in a carriage return, which a label does not break on.
  if (Label1 != nullptr && Label1->text().contains(QLatin1Char('\r')))
    Label1->setText(Label1->text().replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

// ListHeight is in the same layout units as the fixed sizes in the constructor, hence the
// conversion to pixels.
void StandardClimateFiles::FitFirstList() { List1[0]->setFixedHeight(LayoutPixels(logic_.ListHeight)); }

}  // namespace qn7::gui

#include "moc_standard_climate_files.cpp"
