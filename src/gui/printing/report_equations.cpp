/*
 * Shows the report's equation editor as a panel and fits it into the report window. The panel's
 * widgets hold no state of their own: a signal calls a handler of editor_, and ShowView() then
 * copies the editor's view back into the widgets. Signals are chosen or blocked so that this
 * copying does not count as input. ReportGenerate::BuildEquationEditor places the panel beside the
 * variable list, both working on the session's definition and value memory. The panel is opened
 * over either the variable frame or the selection panel and reports back through Closed.
 */
#include "gui/printing/report_equations.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QMenuBar>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/printing/report_generate.h"
#include "gui/printing/report_variables.h"
#include "gui/printing/report_texts.h"
#include "results/data_container.h"
#include "runtime/twips.h"

namespace qn7::gui {

namespace {

QString EqQ(const std::string& s) { return QString::fromStdString(s); }

// The editor's own layout, in twips of the panel.
constexpr double kEqLeft = 240;
constexpr double kEqLabelWidth = 1215;
// Boxes start 120 twips right of the label column: 240 + 1215 + 120 = 1575.
constexpr double kEqBoxLeft = kEqLeft + kEqLabelWidth + 120;
constexpr double kEqBoxWidth = 7200;
// Distance from the top of one row to the next, the first row being at 240: the second is at 720,
// the third at 1200.
constexpr double kEqRow = 480;
constexpr double kEqButtonWidth = 1815;
constexpr double kEqButtonHeight = 375;
constexpr double kEqParListWidth = 5400;
constexpr double kEqParListHeight = 4200;

}  // namespace

ReportEquationPanel::ReportEquationPanel(QWidget* parent, ReportDefinition& def, const ReportValueMemory& memory,
                                         ReportEquationEditor::CatalogueOf catalogue)
    : QFrame(parent), editor_(def, memory, std::move(catalogue)) {
  setObjectName("EquationView");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);

  SelOper = NamedControl(new QComboBox(this), "SelOper");
  PlaceTwips(SelOper, kEqBoxLeft, 240, kEqBoxWidth, 315);
  NameLab = MakeLabel(this, "NameLab", "Name");
  PlaceTwips(NameLab, kEqLeft, 240 + kEqRow, kEqLabelWidth, 285);
  SelText = NamedControl(new QLineEdit(this), "SelText");
  PlaceTwips(SelText, kEqBoxLeft, 240 + kEqRow, kEqBoxWidth, 285);
  VaiableDef = NamedControl(new QLineEdit(this), "VaiableDef");
  PlaceTwips(VaiableDef, kEqBoxLeft, 240 + 2 * kEqRow, kEqBoxWidth, 285);
  // QLineEdit has no signal for gaining focus, so eventFilter() watches for it.
  VaiableDef->installEventFilter(this);
  SortLab = MakeLabel(this, "SortLab", "Sort =");
  PlaceTwips(SortLab, kEqLeft, 240 + 3 * kEqRow, kEqLabelWidth, 285);
  sorttext = NamedControl(new QLineEdit(this), "sorttext");
  PlaceTwips(sorttext, kEqBoxLeft, 240 + 3 * kEqRow, 2415, 285);
  PrevalueL = MakeLabel(this, "PrevalueL", "Result =");
  PlaceTwips(PrevalueL, kEqLeft, 240 + 4 * kEqRow, kEqLabelWidth, 285);
  PrValue = NamedControl(new QLineEdit(this), "PrValue");
  PrValue->setReadOnly(true);
  PlaceTwips(PrValue, kEqBoxLeft, 240 + 4 * kEqRow, kEqBoxWidth, 285);

  // Below five rows and a gap: 240 + 2400 + 120 = 2760. The OK button follows at 2760 + 480 + 240
  // = 3480.
  const double buttonTop = 240 + 5 * kEqRow + 120;
  AddOperation = MakeButton(this, "AddOperation", "Add");
  PlaceTwips(AddOperation, kEqBoxLeft, buttonTop, kEqButtonWidth, kEqButtonHeight);
  DeleteOperation = MakeButton(this, "DeleteOperation", "Delete");
  PlaceTwips(DeleteOperation, kEqBoxLeft + kEqButtonWidth + 120, buttonTop, kEqButtonWidth, kEqButtonHeight);
  AddAPar = MakeButton(this, "AddAPar", "Insert a parameter");
  PlaceTwips(AddAPar, kEqBoxLeft + 2 * (kEqButtonWidth + 120), buttonTop, 2415, kEqButtonHeight);
  EquationViewC = MakeButton(this, "EquationViewC", "+");
  PlaceTwips(EquationViewC, kEqLeft, buttonTop, 495, kEqButtonHeight);
  EquationViewOk = MakeButton(this, "EquationViewOk", "OK");
  PlaceTwips(EquationViewOk, kEqBoxLeft, buttonTop + kEqRow + 240, kEqButtonWidth, kEqButtonHeight + 120);

  // ADDEQUATION and AddAParView are children laid over the whole panel or part of it; ShowView()
  // sets their geometry and stacking.
  ADDEQUATION = MakeRaisedPanel(this, "ADDEQUATION");
  NoEquation = MakeLabel(ADDEQUATION, "NoEquation", "Present there are no equation");
  PlaceTwips(NoEquation, 600, 600, 5400, 285);
  ADDEQUATIONb = MakeButton(ADDEQUATION, "ADDEQUATIONb", "Add an equation");
  PlaceTwips(ADDEQUATIONb, 600, 1080, 2415, kEqButtonHeight);

  AddAParView = MakeRaisedPanel(this, "AddAParView");
  AddAParView->installEventFilter(this);
  AddAParList = NamedControl(new QListWidget(AddAParView), "AddAParList");
  PlaceTwips(AddAParList, 120, 120, kEqParListWidth, kEqParListHeight);
  AddAParOk = MakeButton(AddAParView, "AddAParOk", "OK");
  PlaceTwips(AddAParOk, 120, kEqParListHeight + 240, 1215, kEqButtonHeight);
  AddParCancel = MakeButton(AddAParView, "AddParCancel", "Cancel");
  PlaceTwips(AddParCancel, 1455, kEqParListHeight + 240, 1215, kEqButtonHeight);
  // Stays hidden until OpenOver() has given it an area and ShowView() finds the view visible.
  hide();

  // Wraps an editor call so that the widgets are refreshed after it. The handler is captured by
  // value because the connected slots live on after the constructor returns.
  const auto handle = [this](auto&& handler) {
    return [this, handler] {
      handler();
      ShowView();
    };
  };
  // A signal with an argument builds its wrapper on the spot and calls it at once, hence the
  // trailing parentheses. activated does not fire when ShowView() sets the index.
  connect(SelOper, &QComboBox::activated, this, [this, handle](int row) { handle([this, row] { editor_.SelOper_Click(row); })(); });
  // textEdited reports typing but not setText, so a refresh does not feed the text back to the
  // editor.
  connect(SelText, &QLineEdit::textEdited, this,
          [this, handle](const QString& t) { handle([this, t] { editor_.SelText_KeyUp(t.toStdString()); })(); });
  connect(sorttext, &QLineEdit::textEdited, this,
          [this, handle](const QString& t) { handle([this, t] { editor_.sorttext_Change(t.toStdString()); })(); });
  connect(VaiableDef, &QLineEdit::textEdited, this,
          [this, handle](const QString& t) { handle([this, t] { editor_.VaiableDef_Change(t.toStdString()); })(); });
  connect(AddOperation, &QPushButton::clicked, this, handle([this] { editor_.AddOperation_Click(); }));
  connect(ADDEQUATIONb, &QPushButton::clicked, this, handle([this] { editor_.ADDEQUATIONb_Click(); }));
  connect(DeleteOperation, &QPushButton::clicked, this, handle([this] { editor_.DeleteOperation_Click(); }));
  connect(EquationViewC, &QPushButton::clicked, this, handle([this] { editor_.EquationView_Click(); }));
  connect(AddAPar, &QPushButton::clicked, this, handle([this] { editor_.AddAPar_Click(); }));
  connect(AddAParList, &QListWidget::itemClicked, this,
          handle([this] { editor_.AddAParList_Click(AddAParList->currentRow()); }));
  // Double click and OK share InsertParameter(), which refreshes the view itself and so needs no
  // wrapper.
  connect(AddAParList, &QListWidget::itemDoubleClicked, this, [this] { InsertParameter(); });
  connect(AddAParOk, &QPushButton::clicked, this, [this] { InsertParameter(); });
  connect(AddParCancel, &QPushButton::clicked, this, handle([this] { editor_.AddParCancel_Click(); }));
  connect(EquationViewOk, &QPushButton::clicked, this, [this] {
    const bool closed = editor_.EquationViewOk_Click();
    ShowView();
    // Sent after the refresh, so receivers find the panel already in its new state. When the
    // editor answers false, nothing is reported.
    if (closed) emit Closed();
  });
}

// The order matters: setParent() hides a widget, and ShowView() sizes the inner panels from this
// panel's size. So parent and geometry come first, then the editor is loaded and the view shown,
// and raise() puts it above its new siblings. The row is passed on to the editor; the Edit button
// uses -1 for no particular row.
void ReportEquationPanel::OpenOver(QWidget* area, int variableListRow) {
  if (parentWidget() != area) setParent(area);
  setGeometry(0, 0, area->width(), area->height());
  editor_.EditFunk_Click(variableListRow);
  ShowView();
  raise();
}

void ReportEquationPanel::InsertParameter() {
  // Tells the editor the row now selected, so the insertion below uses it; the row is -1 when
  // nothing is selected.
  editor_.AddAParList_Click(AddAParList->currentRow());
  // A selection is replaced by the parameter; without one the length is 0 and the text goes in at
  // the cursor.
  const int start = VaiableDef->hasSelectedText() ? VaiableDef->selectionStart() : VaiableDef->cursorPosition();
  const int length = VaiableDef->hasSelectedText() ? static_cast<int>(VaiableDef->selectedText().size()) : 0;
  // The editor counts bytes of UTF-8; the box counts characters.
  const QString before = VaiableDef->text();
  // In "å+b" with "b" selected, start is 2 and length 1; "å" takes two bytes, so byteStart is 3
  // and byteLength 1.
  const int byteStart = static_cast<int>(before.left(start).toUtf8().size());
  const int byteLength = static_cast<int>(before.mid(start, length).toUtf8().size());
  const ReportFormulaInsert inserted = editor_.AddAParOk_Click(byteStart, byteLength);
  ShowView();
  // Converts back by decoding the bytes before the caret and counting characters, so the caret
  // must lie within the text. It follows ShowView(), because setText there would move the cursor
  // to the end.
  VaiableDef->setCursorPosition(static_cast<int>(QString::fromUtf8(inserted.text.substr(0, static_cast<std::size_t>(inserted.caret))).size()));
}

// A press that reaches the panel itself, such as on its empty background, does the same as the "+"
// button.
void ReportEquationPanel::mousePressEvent(QMouseEvent* e) {
  QFrame::mousePressEvent(e);
  editor_.EquationView_Click();
  ShowView();
}

// Acts on the two watched events and then returns the base result, false, so the widget still
// receives them as usual.
bool ReportEquationPanel::eventFilter(QObject* watched, QEvent* e) {
  if (watched == VaiableDef && e->type() == QEvent::FocusIn) {
    editor_.VaiableDef_GotFocus();
    ShowView();
  } else if (watched == AddAParView && e->type() == QEvent::MouseButtonPress) {
    editor_.AddAPar_Click();
    ShowView();
  }
  return QFrame::eventFilter(watched, e);
}

// Copies the editor's whole view to the widgets, so it can be called after any change. It must not
// trigger the editor itself; the blockers see to that.
void ReportEquationPanel::ShowView() {
  const ReportEquationView& v = editor_.view();
  setVisible(v.EquationViewVisible);
  {
    const QSignalBlocker block(SelOper);
    SelOper->clear();
    for (const std::string& name : v.SelOper) SelOper->addItem(EqQ(name));
    // Set after filling, since clear() loses the choice. Index -1 shows no choice.
    SelOper->setCurrentIndex(v.SelOperIndex);
  }
  // These three last to the end of the method.
  const QSignalBlocker b1(SelText), b2(VaiableDef), b3(sorttext);
  // Written only on a difference: setText moves the cursor to the end, which would disturb someone
  // typing in the middle of the text.
  if (SelText->text().toStdString() != v.SelText) SelText->setText(EqQ(v.SelText));
  if (VaiableDef->text().toStdString() != v.VaiableDef) VaiableDef->setText(EqQ(v.VaiableDef));
  if (sorttext->text().toStdString() != v.sorttext) sorttext->setText(EqQ(v.sorttext));
  PrValue->setText(EqQ(v.PrValue));
  for (QWidget* w : std::initializer_list<QWidget*>{SelOper, SelText, VaiableDef, NameLab, PrValue, PrevalueL})
    w->setVisible(v.EditingVisible);
  AddAPar->setVisible(v.AddAParVisible);
  ADDEQUATION->setGeometry(0, 0, width(), height());
  ADDEQUATION->setVisible(v.ADDEQUATIONVisible);
  if (v.ADDEQUATIONVisible) ADDEQUATION->raise();
  // Left and top both 0 mean covering the whole panel. Any other position gives a fixed size of
  // 5400 + 240 by 4200 + 840 twips.
  if (v.AddAParViewLeft == 0 && v.AddAParViewTop == 0) {
    AddAParView->setGeometry(0, 0, width(), height());
  } else {
    PlaceTwips(AddAParView, v.AddAParViewLeft, v.AddAParViewTop, kEqParListWidth + 240, kEqParListHeight + 840);
  }
  {
    const QSignalBlocker block(AddAParList);
    AddAParList->clear();
    for (const std::string& name : v.AddAParList) AddAParList->addItem(EqQ(name));
    // Rebuilding the list drops its selection, so the row is restored from the editor;
    // InsertParameter() reads it from the list again.
    AddAParList->setCurrentRow(v.AddAParListIndex);
  }
  AddAParOk->setEnabled(v.AddAParOkEnabled);
  AddAParView->setVisible(v.AddAParViewVisible);
  // Raised after ADDEQUATION, so the parameter list is on top if both are visible.
  if (v.AddAParViewVisible) AddAParView->raise();
  ShowReportCaptions(this);
}

}  // namespace qn7::gui

// ---- The window's part ----

namespace qn7::gui {

// Creates the variable panel before the equation panel and connects the two. The session must
// already hold its definition and value memory, as both panels receive them here.
void ReportGenerate::BuildEquationEditor() {
  auto* variablesLayout = new QVBoxLayout(FrameVariable);
  variablesLayout->setContentsMargins(0, 0, 0, 0);
  Variables = new ReportVariablePanel(FrameVariable, session_.def(), session_.memory(), ReportVariables);
  variablesLayout->addWidget(Variables, 1);
  FrameVariableOK = MakeButton(FrameVariable, "FrameVariableOK", "OK");
  variablesLayout->addWidget(FrameVariableOK, 0, Qt::AlignLeft);
  Variables->HostSelectPanelOn(client);
  // Not part of the layout, so it floats over the variable panel and has to be raised whenever it
  // should be seen.
  EditFunkFrame = MakeRaisedPanel(FrameVariable, "EditFunkFrame");
  PlaceTwips(EditFunkFrame, 240, 240, 2655, 855);
  EditFunk = MakeButton(EditFunkFrame, "EditFunk", "Edit");
  PlaceTwips(EditFunk, 240, 240, 1815, 375);
  EquationView = new ReportEquationPanel(FrameVariable, session_.def(), session_.memory(), ReportVariables);
  connect(EditFunk, &QPushButton::clicked, this, [this] {
    EditFunkFrame->hide();
    EquationView->OpenOver(FrameVariable, -1);
  });
  // The definition may have changed during editing, so the variable list is rebuilt and shown anew
  // once the Edit button is back.
  connect(EquationView, &ReportEquationPanel::Closed, this, [this] {
    EditFunkFrame->show();
    EditFunkFrame->raise();
    Variables->editor().ViewAllVariables();
    Variables->ShowView();
  });
  // The selection panel covers the window's other controls while it is open.
  connect(Variables, &ReportVariablePanel::OverlayOpened, this, [this] {
    OpenOnBackdrop(Variables->VariableSelectPanel, "VariableSelectPanel", ReportVariablePanel::kSelectPanelWidthTwips,
                   ReportVariablePanel::kSelectPanelHeightTwips);
  });
  connect(Variables, &ReportVariablePanel::MainControlsEnabled, this, [this](bool enabled) {
    // The overlay is closed before the main controls are synchronised. The Edit frame follows the
    // same flag, hidden while the controls are disabled.
    if (enabled) CloseVariableOverlay();
    SyncMainControls();
    EditFunkFrame->setVisible(enabled);
    if (enabled) EditFunkFrame->raise();
  });
  connect(Variables, &ReportVariablePanel::HelpRequested, this, [this](int index) {
    session_.Help_Click(index);
    ShowView();
  });
  // Opens the same equation panel, moved into the selection panel, at the chosen row. The next
  // press of Edit moves it back to FrameVariable.
  connect(Variables, &ReportVariablePanel::EquationRowChosen, this,
          [this](int row) { EquationView->OpenOver(Variables->VariableSelectPanel, row); });
  EditFunkFrame->raise();
}

}  // namespace qn7::gui

#include "moc_report_equations.cpp"
