/*
 * Builds the modal windows that explain energy concepts: a drawn diagram, question-mark buttons
 * over it and a hidden panel for the explanations. Build creates the controls through Named, which
 * also enters them in controls_ for Control to find. The drawing, the texts and the click logic
 * come from Qt-free functions that are told the window kind. ShowEnergyConcept runs a chain of
 * windows and reads next_ after each to learn which one follows.
 */
#include "gui/regulation/energy_concept_forms.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

#include <exception>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "settings/form_translation.h"

namespace qn7::gui {

namespace {
// Layout units in, pixels out. The position is relative to the parent widget, so the panel's
// controls count from the panel's corner.
QRect ConceptRect(int left, int top, int width, int height) {
  return QRect(LayoutPixels(left), LayoutPixels(top), LayoutPixels(width), LayoutPixels(height));
}
}  // namespace

// Index -1 stands for a single control and leaves the Index property unset. If a name and index
// are used twice, controls_ keeps the later widget, so each pair must be unique.
template <class W>
W* EnergyConceptForm::Named(W* widget, const char* name, int index) {
  widget->setObjectName(QString::fromUtf8(name));
  if (index != -1) widget->setProperty("Index", index);
  controls_[{name, index}] = widget;
  return widget;
}

EnergyConceptForm::EnergyConceptForm(ConceptWindow window, QWidget* parent) : QDialog(parent), window_(window) {
  setObjectName(QString::fromStdString(ConceptFormName(window)));
  // The form lives on the stack in ShowEnergyConcept, which reads Next() after it has closed.
  // Deletion on close would destroy an object the stack still owns.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setModal(true);
  setFixedSize(LayoutPixels(ConceptWidth(window)), LayoutPixels(ConceptHeight(window)));
  form_ = std::make_unique<QtFormAccess>(this);
  if (window == ConceptWindow::Electrical) RegisterConceptTexts();
  setWindowTitle(QString::fromStdString(ConceptCaption(window)));
  Build();
  RegisterWindow(this);
  // Build has to come first because it creates diagram_. A failed drawing is reported and the
  // window still opens.
  try {
    DrawConceptDiagram(window_, diagram_->canvas());
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

EnergyConceptForm::~EnergyConceptForm() = default;

// Returns null for an unknown pair. The index must match too: ExplainText without an index finds
// the single text, not the numbered ones of the electrical window.
QWidget* EnergyConceptForm::Control(const char* name, int index) const {
  const auto it = controls_.find({name, index});
  return it == controls_.end() ? nullptr : it->second;
}

// The size also picks the font: a button larger than the diagram's gets 36 points, the others 12.
// Build calls this before panel_ exists, which works because the handler reads panel_ at the
// click.
void EnergyConceptForm::AddAskMe(Integer index, int left, int top, int size, QWidget* parent) {
  auto* ask = Named(new QToolButton(parent), "AskMe", index);
  ask->setText(QStringLiteral("?"));
  QFont font = ask->font();
  font.setBold(true);
  font.setPointSize(size > kConceptAskMeSize ? 36 : 12);
  ask->setFont(font);
  ask->setGeometry(ConceptRect(left, top, size, size));
  connect(ask, &QToolButton::clicked, this, [this, index] {
    try {
      ConceptAskMe_Click(window_, *form_, index);
      // raise() changes only the stacking order. The panel starts hidden, so making it visible is
      // up to ConceptAskMe_Click.
      panel_->raise();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  });
}

void EnergyConceptForm::Build() {
  const int width = ConceptWidth(window_);
  const int height = ConceptHeight(window_);
  auto* header = Named(new QLabel(QString::fromStdString(ConceptHeader(window_)), this), "Header");
  QFont bold = header->font();
  bold.setBold(true);
  bold.setPointSize(12);
  header->setFont(bold);
  header->setGeometry(ConceptRect(120, 60, 7200, 360));
  diagram_ = Named(new CanvasWidget(this), "Diagram");
  // Leaves 600 units free at the bottom for the row of buttons, whose topmost item starts 560
  // above the lower edge.
  diagram_->setGeometry(ConceptRect(0, kConceptDiagramTop, width, height - kConceptDiagramTop - 600));
  connect(diagram_, &CanvasWidget::resized, this, [this] { DrawConceptDiagram(window_, diagram_->canvas()); });
  for (const ConceptAskMe& a : ConceptAskMes(window_)) AddAskMe(a.index, a.left, a.top, kConceptAskMeSize, this);

  auto* cancel = Named(new QPushButton(TextByLanguage("Avbryt", "Cancel"), this), "Cancel");
  cancel->setAutoDefault(false);
  cancel->setGeometry(ConceptRect(width - 1500, height - 495, 1335, 375));
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);

  if (window_ != ConceptWindow::Energy) {
    Named(new QLabel(TextByLanguage("Läs om", "Read about"), this), "Label1")
        ->setGeometry(ConceptRect(120, height - 560, 1335, 240));
    // The electrical window offers itself and Heat, the other one Energy and Electrical.
    const bool electrical = window_ == ConceptWindow::Electrical;
    const QString el = TextByLanguage("El", "Electricity");
    auto* first = Named(new QPushButton(electrical ? el : TextByLanguage("Energi", "Energy"), this),
                        electrical ? "Electrical1" : "Energy");
    auto* second = Named(new QPushButton(electrical ? TextByLanguage("Värme", "Heat") : el, this),
                         electrical ? "Heat" : "Electrical1");
    first->setGeometry(ConceptRect(120, height - 315, 1095, 285));
    second->setGeometry(ConceptRect(1320, height - 315, 1095, 285));
    for (QPushButton* b : {first, second}) b->setAutoDefault(false);
    if (electrical) {
      // The button notes the wish and closes; ShowEnergyConcept opens the next window once exec()
      // has returned.
      connect(first, &QPushButton::clicked, this, [this] {
        next_ = ConceptWindow::Electrical;
        close();
      });
      connect(second, &QPushButton::clicked, this, [this] {
        next_ = ConceptWindow::Heat;
        close();
      });
    } else {
      // Opened over this window; closing it closes this one too.
      connect(first, &QPushButton::clicked, this, [this] {
        // Blocks in a nested modal loop until that window and those following it are closed; only
        // then does this one close.
        ShowEnergyConcept(ConceptWindow::Energy);
        close();
      });
      connect(second, &QPushButton::clicked, this, [this] {
        ShowEnergyConcept(ConceptWindow::Electrical);
        close();
      });
    }
  }

  // The explanation panel over the diagram.
  panel_ = Named(new QWidget(this), "Explain");
  // A plain child widget paints no background of its own, and the diagram would show through the
  // text.
  panel_->setAutoFillBackground(true);
  if (window_ == ConceptWindow::Electrical) {
    QPalette p = panel_->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel_->setPalette(p);
  }
  panel_->setGeometry(ConceptRect(0, 0, ConceptPanelWidth(window_), ConceptPanelHeight(window_)));
  // A panel wider than the window would have its right side cut off. A panel of 9000 in a window
  // of 8000 is laid out for 8000, so the texts get 8000 - 2280 = 5720.
  const int panelWidth = std::min(ConceptPanelWidth(window_), width);
  AddAskMe(kConceptPanelAskMe, 240, 120, 1320, panel_);
  // AddAskMe makes squares; the 1320 passed to it selects the font, and this call then widens the
  // button to 1560. Its index must differ from those on the diagram, or controls_ would hold just
  // one of the two.
  static_cast<QToolButton*>(Control("AskMe", kConceptPanelAskMe))->setGeometry(ConceptRect(240, 120, 1560, 1320));
  auto* explainHeader = Named(new QLabel(TextByLanguage("Byggnadens energianvändning", "The building's energy use"), panel_), "ExplainHeader");
  explainHeader->setFont(bold);
  explainHeader->setGeometry(ConceptRect(2040, 240, panelWidth - 2280, 480));
  auto addText = [this, bold](const char* name, int index, int left, int top, int w, int h, bool heading) {
    auto* label = Named(new QLabel(panel_), name, index);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (heading) {
      QFont f = bold;
      f.setPointSize(9);
      label->setFont(f);
    }
    label->setGeometry(ConceptRect(left, top, w, h));
  };
  if (window_ == ConceptWindow::Electrical) {
    addText("ExplainTextH", 1, 240, 1560, 1800, 600, true);
    addText("ExplainText", 1, 2040, 840, panelWidth - 2280, 1920, false);
    // Three blocks 1200 apart and 1080 high: tops at 2880, 4080 and 5280, with 120 between them.
    for (int k = 2; k <= 4; ++k) {
      addText("ExplainTextH", k, 240, 2880 + (k - 2) * 1200, 1800, 1080, true);
      addText("ExplainText", k, 2040, 2880 + (k - 2) * 1200, panelWidth - 2280, 1080, false);
    }
  } else {
    addText("ExplainText", -1, 2040, 840, panelWidth - 2280, 4800, false);
  }
  auto* explainCancel = Named(new QPushButton(TextByLanguage("Avbryt", "Cancel"), panel_), "Explaincancel");
  explainCancel->setAutoDefault(false);
  // Placed by the window's height, not the panel's, so it stays in view when the panel reaches
  // below the window.
  explainCancel->setGeometry(ConceptRect(panelWidth - 1800, height - 1080, 1335, 375));
  connect(explainCancel, &QPushButton::clicked, this, [this] { ConceptExplaincancel_Click(*form_); });
  panel_->hide();
}

// Each window is destroyed before the next in the chain is built. Starting at Electrical and
// pressing Heat gives Electrical, then Heat; only the electrical window's buttons set next_, so
// the loop ends there.
void ShowEnergyConcept(ConceptWindow window) {
  std::optional<ConceptWindow> next = window;
  while (next) {
    EnergyConceptForm form(*next, MainWindow());
    form.exec();
    next = form.Next();
  }
}

void RegisterEnergyConceptMenuCommands() {
  RegisterMenuCommand("MNUDefinitationEnergyElectrical", [] { ShowEnergyConcept(ConceptWindow::Electrical); });
}

}  // namespace qn7::gui

#include "moc_energy_concept_forms.cpp"
