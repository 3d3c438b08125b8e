/*
 * Shows the requirements for a chosen building type and recalculates the requirement value as the
 * user types into four boxes. Build places the controls at fixed positions and connects them; each
 * list choice or edit then goes through Run, which calls the logic, repairs line breaks in the
 * texts it wrote and reports an exception. The flag loaded_ holds back row changes while the logic
 * is still loading, and it tells ShowModeless whether the new window can be used.
 */
#include "gui/regulation/bbr_krav_form.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <exception>

#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "regulation/regulation_texts.h"

namespace qn7::gui {

namespace {

// Positions and sizes are design units that LayoutPixels turns into pixels. With kNoIndex the
// "Index" property stays unset, which marks a control that is not one of a numbered series.
template <class W>
W* Placed(W* widget, const char* name, int index, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromUtf8(name));
  if (index != kNoIndex) widget->setProperty("Index", index);
  widget->setGeometry(LayoutPixels(left), LayoutPixels(top), LayoutPixels(width), LayoutPixels(height));
  return widget;
}

QLabel* Label(QWidget* parent, const char* name, int index, const std::string& text, int l, int t, int w, int h) {
  auto* label = Placed(new QLabel(QString::fromStdString(text), parent), name, index, l, t, w, h);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

// Starts from the label's present font, so the family is kept; the weight is set in either case,
// and leaving out `bold` makes the text regular.
void PointSize(QLabel* label, int points, bool bold = false) {
  QFont f = label->font();
  f.setPointSize(points);
  f.setBold(bold);
  label->setFont(f);
}

}  // namespace

BBR_Krav_Form::BBR_Krav_Form(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kBBRKravFormName));
  setWindowTitle(QString::fromStdString(RegulationText(kBBRKravCaption)));
  // The window must live on the heap, and a pointer to it is no longer valid once the user has
  // closed it.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  RegisterWindow(this);
  // Caught here so that construction completes: loaded_ stays false and ShowModeless can delete
  // the object in the ordinary way.
  try {
    logic_.Form_Load(*form_);
    BreakLines();
    loaded_ = true;
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

BBR_Krav_Form::~BBR_Krav_Form() = default;

void BBR_Krav_Form::Build() {
  setFixedSize(LayoutPixels(13380), LayoutPixels(8100));
  Label1 = Label(this, "Label1", kNoIndex, RegulationText("Byggnadstyp"), 360, 480, 1455, 255);
  // The lists reach to the texts' column so that the building types' longer names show whole.
  Byggnadstyp_List = Placed(new QListWidget(this), "Byggnadstyp_List", kNoIndex, 360, 720, 3735, 2010);
  Label2 = Label(this, "Label2", kNoIndex, RegulationText("Krav"), 480, 3120, 2175, 375);
  Krav_List = Placed(new QListWidget(this), "Krav_List", kNoIndex, 360, 3480, 3735, 1035);
  // Wide enough for the factors' heading in either language.
  Label6[0] = Label(this, "Label6", 0, "", 480, 4800, 3600, 2175);
  Label6[1] = Label(this, "Label6", 1, "", 2160, 4800, 1095, 2175);
  // The two labels overlap: the first reaches from 480 to 4080 and the second starts at 2160. The
  // heading of the first shows through because this one is transparent and the first is lowered
  // beneath it.
  Label6[1]->setAttribute(Qt::WA_TranslucentBackground);
  // One carrier a line, beside its factor: the heading runs on over the factors' empty first line.
  for (QLabel* l : Label6) l->setWordWrap(false);
  Label6[0]->lower();
  Label5 = Label(this, "Label5", kNoIndex, "", 4320, 120, 8655, 375);
  PointSize(Label5, 12, true);
  Label3 = Label(this, "Label3", kNoIndex, "", 4320, 480, 8775, 4455);
  PointSize(Label3, 12);
  Label4 = Label(this, "Label4", kNoIndex, "", 4200, 5040, 9015, 375);
  PointSize(Label4, 12);
  Label4->setAlignment(Qt::AlignRight | Qt::AlignTop);
  static const char* const kInputs[] = {"Atemp", "Fgeo", "qmedel", "q"};
  static const int kLabelLeft[] = {4200, 6480, 8760, 11040};
  static const int kBoxLeft[] = {5040, 7320, 9600, 11880};
  // Each pair stands 2280 units right of the one before, with the box 840 units after its label's
  // left edge. The index i is also what the logic receives to know which input was edited.
  for (int i = 0; i < 4; ++i) {
    Label7[static_cast<std::size_t>(i)] = Label(this, "Label7", i, kInputs[i], kLabelLeft[i], 5640, 855, 375);
    QLineEdit* box = Placed(new QLineEdit(this), "Text1", i, kBoxLeft[i], 5640, 1335, 285);
    box->setMinimumHeight(22);
    Text1[static_cast<std::size_t>(i)] = box;
    // Typing only: what the load step writes runs the calculation itself.
    connect(box, &QLineEdit::textEdited, this, [this, i] { Run([&] { logic_.Text1_Change(*form_, static_cast<Integer>(i)); }); });
  }
  Label8 = Label(this, "Label8", kNoIndex, "", 4320, 6360, 8775, 1455);
  // Covers a click on the row that is already current, which changes no row. A click on another
  // row raises both signals, so the step runs twice and must bear repetition.
  connect(Krav_List, &QListWidget::itemClicked, this, [this] { Run([&] { logic_.Krav_List_Click(*form_); }); });
  connect(Byggnadstyp_List, &QListWidget::itemClicked, this,
          [this] { Run([&] { logic_.Byggnadstyp_List_Click(*form_); }); });
  // Arrow keys move the selection without a click.
  connect(Krav_List, &QListWidget::currentRowChanged, this, [this] {
    if (loaded_) Run([&] { logic_.Krav_List_Click(*form_); });
  });
  connect(Byggnadstyp_List, &QListWidget::currentRowChanged, this, [this] {
    if (loaded_) Run([&] { logic_.Byggnadstyp_List_Click(*form_); });
  });
}

// Line breaks are repaired after a step that succeeded. When a step throws, what it had already
// written into the controls stays as it is.
template <class F>
void BBR_Krav_Form::Run(F&& step) {
  try {
    step();
    BreakLines();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Turns "A\rB" into "A\nB" and leaves a text without carriage returns untouched, so repeated calls
// do no harm. A further label that gets such texts has to be added to the loop.
void BBR_Krav_Form::BreakLines() {
  // The carrier lines and the parts of a requirement are kept with carriage returns; a label
  // breaks lines at line feeds only and would run the parts together.
  for (QLabel* l : {Label6[0], Label6[1], Label3, Label5})
    if (l->text().contains(QLatin1Char('\r'))) l->setText(l->text().replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

// Finds an open window by its registered name, so a second call brings it forward with its inputs
// kept. A window that failed to load was not shown and is deleted directly.
BBR_Krav_Form* BBR_Krav_Form::ShowModeless() {
  auto* window = qobject_cast<BBR_Krav_Form*>(WindowRegistry::Instance().Find(QString::fromUtf8(kBBRKravFormName)));
  if (window == nullptr) {
    window = new BBR_Krav_Form(nullptr);
    if (!window->Loaded()) {
      delete window;
      return nullptr;
    }
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace qn7::gui

#include "moc_bbr_krav_form.cpp"
