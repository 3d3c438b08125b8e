/*
 * Builds the panel where a report's variables are listed, added and edited, and ties its controls
 * to a ReportVariableEditor that holds the state. A wrapped handler calls the editor and then
 * ShowView, which copies the editor's view, options and selection into the controls. The handlers
 * listen to signals that only the user causes, or ShowView leaves the control alone, so a refresh
 * does not start them again. The selection panel can be moved onto another widget, and signals
 * tell the surroundings when it opens and when the main controls change between locked and
 * unlocked.
 */
#include "gui/printing/report_variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/printing/report_texts.h"
#include "model/results/report_free_texts.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7::gui {

namespace {

QString VarQ(const std::string& s) { return QString::fromStdString(s); }

// Signals are blocked so that filling the list is not taken for a choice. All items are new after
// the call, and an index of -1 leaves no current row.
void VarFillList(QListWidget* list, const std::vector<std::string>& rows, int index) {
  const QSignalBlocker block(list);
  list->clear();
  for (const std::string& row : rows) list->addItem(VarQ(row));
  list->setCurrentRow(index);
}

// Makes a framed group of N radio buttons, one below the other, and stores them in `options`. The
// height is 240 twips for each option plus 360: two options give 840, four give 1320, eight give
// 2280. Radio buttons exclude each other within one parent, so each choice needs a frame of its
// own.
template <std::size_t N>
QGroupBox* VarOptionGroup(QWidget* parent, const char* frameName, const char* name, const char* caption,
                          std::array<QRadioButton*, N>& options, const std::array<const char*, N>& captions, double left,
                          double top, double width) {
  auto* group = NamedControl(new QGroupBox(QString::fromUtf8(caption), parent), frameName);
  PlaceTwips(group, left, top, width, 240.0 * static_cast<double>(N) + 360);
  for (std::size_t i = 0; i < N; ++i) {
    options[i] = NamedControl(new QRadioButton(QString::fromUtf8(captions[i]), group), name, static_cast<int>(i));
    PlaceTwips(options[i], 120, 240 + 240.0 * static_cast<double>(i), width - 180, 240);
  }
  return group;
}

// The entry list tells when the mouse is released over it, after the click it may have made.
class VarReleaseList : public QListWidget {
 public:
  using QListWidget::QListWidget;
  // Empty until the panel's constructor sets it. It is tested before the call because calling an
  // empty std::function throws.
  std::function<void()> released;

 protected:
  // The base class goes first, as it is the one that emits itemClicked: the handler of the click
  // has finished when `released` runs. `released` also runs when the mouse is let go over an empty
  // part of the list, where there is no click on an entry.
  void mouseReleaseEvent(QMouseEvent* e) override {
    QListWidget::mouseReleaseEvent(e);
    if (released) released();
  }
};

// Checks the button with the index `set`; an index outside 0 to N - 1, such as -1, leaves the
// group as it was. setChecked does not emit clicked, the signal the option handlers listen to.
template <std::size_t N>
void VarCheckOption(std::array<QRadioButton*, N>& options, Integer set) {
  if (set >= 0 && static_cast<std::size_t>(set) < N) options[static_cast<std::size_t>(set)]->setChecked(true);
}

}  // namespace

// Builds the list page, then the selection panel on top of it, and connects the handlers. Only
// then is the editor asked for its first types and variables, because ShowView writes to nearly
// all these controls and needs them to exist.
ReportVariablePanel::ReportVariablePanel(QWidget* parent, ReportDefinition& def, ReportValueMemory& memory,
                                         ReportVariableEditor::CatalogueOf catalogue)
    : QFrame(parent), editor_(def, memory, std::move(catalogue), ReportFreeTextStore()) {
  setObjectName("VariablePanels");
  VariableListHead = MakeLabel(this, "VariableListHead", "Variable List ( Variablename - Description )");
  PlaceTwips(VariableListHead, 3120, 240, 6000, 255);
  VariableList = NamedControl(new QListWidget(this), "VariableList");
  PlaceTwips(VariableList, 3120, 540, 6000, 3000);
  VariableListAdd = MakeButton(this, "VariableListAdd", "Add");
  PlaceTwips(VariableListAdd, 3120, 3660, 1095, 375);
  VariableListdel = MakeButton(this, "VariableListdel", "Del");
  PlaceTwips(VariableListdel, 4335, 3660, 1095, 375);
  VariabelEdit = MakeButton(this, "VariabelEdit", "Edit");
  PlaceTwips(VariabelEdit, 5550, 3660, 1095, 375);
  Copyvariablename = MakeButton(this, "Copyvariablename", "Copy Variable name");
  PlaceTwips(Copyvariablename, 6765, 3660, 2355, 375);
  const std::array<const char*, 5> captions{"Status", "Variable name", "Variablenr", "type name", "Value"};
  // Row i stands at 4140 + 300 * i twips, so the last caption, "Value", is at 5340.
  for (std::size_t i = 0; i < captions.size(); ++i) {
    QLabel* l = MakeLabel(this, "VariableInfoLabel", captions[i]);
    PlaceTwips(l, 3120, 4140 + 300.0 * static_cast<double>(i), 1455, 255);
  }
  statusr = NamedControl(new QLineEdit(this), "statusr");
  PlaceTwips(statusr, 4695, 4140, 2415, 285);
  NameOfVar = MakeLabel(this, "NameOfVar");
  variabnr = MakeLabel(this, "variabnr");
  Varename = MakeLabel(this, "Varename");
  MytValue = MakeLabel(this, "MytValue");
  // The order follows the captions above from the second one on, since the first row belongs to
  // statusr. The rows start at 4440, and the fourth label, MytValue, comes to 4440 + 900 = 5340,
  // beside "Value". A label moved in one array has to move in the other.
  const std::array<QLabel*, 4> shown{NameOfVar, variabnr, Varename, MytValue};
  for (std::size_t i = 0; i < shown.size(); ++i)
    PlaceTwips(shown[i], 4695, 4440 + 300.0 * static_cast<double>(i), 4425, 255);

  VariableSelectPanel = MakeRaisedPanel(this, "VariableSelectPanel");
  for (std::size_t i = 0; i < VariableDescription.size(); ++i)
    VariableDescription[i] = MakeLabel(VariableSelectPanel, "VariableDescription", "", 0);
  VariableTypeList = NamedControl(new QListWidget(VariableSelectPanel), "VariableTypeList");
  VariableSub1TypeList = NamedControl(new QListWidget(VariableSelectPanel), "VariableSub1TypeList");
  // The local keeps the derived type, through which `released` is set further down.
  auto* entryList = NamedControl(new VarReleaseList(VariableSelectPanel), "VariableListIn");
  VariableListIn = entryList;
  PlaceTwips(VariableDescription[0], 120, 120, 2200, 255);
  PlaceTwips(VariableTypeList, 120, 360, 2400, 1500);
  PlaceTwips(VariableDescription[1], 120, 1980, 2400, 255);
  PlaceTwips(VariableSub1TypeList, 120, 2220, 2400, 1800);
  PlaceTwips(VariableDescription[3], 2940, 120, 3300, 255);
  PlaceTwips(VariableListIn, 2640, 360, 3600, 2580);
  // Index 2 gets no place on the panel and stays hidden: ShowView sets its text but passes over it
  // when it sets visibility.
  VariableDescription[2]->hide();
  // Time, basis and quantity in the first column, the unit steps or the facades in the second
  // (the facades only with the unit panel, which covers the first column), the decimals below.
  Timeopf = VarOptionGroup<4>(VariableSelectPanel, "Timeopf", "Timeop", "Time", Timeop, {"Day", "Night", "Max", "Total"},
                              6360, 120, 1395);
  // The tops follow from the group heights with 120 twips between. "Time" starts at 120 with four
  // options and ends at 1440, this group runs from 1560 to 2400, and "Type" starts at 2520 and
  // ends at 3840. Another option in one group moves those below it.
  SortTypeF = VarOptionGroup<2>(VariableSelectPanel, "SortTypeF", "Squar", "Sort type", Squar,
                                {"Value per m2", "Total Value"}, 6360, 1560, 1395);
  Timedepframe = VarOptionGroup<4>(VariableSelectPanel, "Timedepframe", "PowerType", "Type", PowerType,
                                   {"Power", "Energy", "Flow", "Price"}, 6360, 2520, 1395);
  // The unit captions are starting texts; ShowView replaces them with those of the view. Eight
  // options end at 2400, just above the decimals group at 2520.
  SortF = VarOptionGroup<8>(VariableSelectPanel, "SortF", "SortO", "Sort", SortO,
                            {"W/m2", "kW/m2", "MW/m2", "GW/m2", "W", "W", "W", "W"}, 7875, 120, 1300);
  Direction = VarOptionGroup<6>(VariableSelectPanel, "Direction", "DirectionOption", "Direction", DirectionOption,
                                {"South", "East", "West", "North", "Sum", "Average"}, 7875, 120, 1300);
  // Runs from 120 to 3840 twips and so covers exactly the three groups of the first column. It
  // fills its own background, as a plain child frame would let what lies behind it show through.
  IndataShow = NamedControl(new QFrame(VariableSelectPanel), "IndataShow");
  IndataShow->setAutoFillBackground(true);
  PlaceTwips(IndataShow, 6360, 120, 1395, 3720);
  SortTypeFX = VarOptionGroup<2>(IndataShow, "SortTypeFX", "SquarX", "Sort type", SquarX,
                                 {"Value per m2", "Total Value"}, 0, 0, 1395);
  QLabel* sortOfSelected = MakeLabel(IndataShow, "SortLabel", "Sort of the selected variable");
  sortOfSelected->setWordWrap(true);
  PlaceTwips(sortOfSelected, 0, 960, 1395, 510);
  ShowSort = MakeLabel(IndataShow, "ShowSort");
  PlaceTwips(ShowSort, 0, 1530, 1395, 255);
  IndataShow->hide();
  NrOfDigFr = NamedControl(new QGroupBox(QStringLiteral("Nr of decimal digits"), VariableSelectPanel), "NrOfDigFr");
  PlaceTwips(NrOfDigFr, 7875, 2520, 1300, 675);
  NrOfDigChoise = NamedControl(new QComboBox(NrOfDigFr), "NrOfDigChoise");
  PlaceTwips(NrOfDigChoise, 120, 270, 1060, 315);
  AddSort = NamedControl(new QCheckBox(QStringLiteral("Add sort"), VariableSelectPanel), "AddSort");
  PlaceTwips(AddSort, 7875, 3315, 1300, 255);
  AddSort->setChecked(true);
  Help[0] = MakeButton(VariableSelectPanel, "Help", "?", 0);
  PlaceTwips(Help[0], 2385, 90, 510, 375);
  auto* nameFrame = NamedControl(new QGroupBox(QStringLiteral("Your reference name in the word template"),
                                               VariableSelectPanel),
                                 "MyVariableNameFrame");
  PlaceTwips(nameFrame, 120, 4140, 9000, 1095);
  const std::array<const char*, 3> nameTypes{"Long name", "Short name", "complete"};
  for (std::size_t i = 0; i < nameTypes.size(); ++i) {
    NameType[i] = NamedControl(new QRadioButton(QString::fromUtf8(nameTypes[i]), nameFrame), "NameType", static_cast<int>(i));
    PlaceTwips(NameType[i], 120 + 1440.0 * static_cast<double>(i), 240, 1400, 255);
  }
  // ShowView does not write the NameType buttons, so their first choice is made here. The click
  // handlers are connected later and do not run for it.
  NameType[0]->setChecked(true);
  AutoSetMallName = NamedControl(new QCheckBox(QStringLiteral("set name automatic"), nameFrame), "AutoSetMallName");
  PlaceTwips(AutoSetMallName, 4440, 240, 2200, 255);
  AutoName = MakeButton(nameFrame, "AutoName", "Create a name");
  PlaceTwips(AutoName, 6720, 200, 2160, 335);
  MyVariableName = NamedControl(new QLineEdit(nameFrame), "MyVariableName");
  PlaceTwips(MyVariableName, 120, 600, 8760, 285);
  PresentValue = NamedControl(new QLineEdit(VariableSelectPanel), "PresentValue");
  PresentValue->setReadOnly(true);
  PlaceTwips(PresentValue, 120, 5340, 3600, 285);
  VariableOk = MakeButton(VariableSelectPanel, "VariableOk", "OK");
  PlaceTwips(VariableOk, 6360, 5280, 1215, 375);
  VariableCancel = MakeButton(VariableSelectPanel, "VariableCancel", "Cancel");
  PlaceTwips(VariableCancel, 7695, 5280, 1215, 375);
  HelpInfo = NamedControl(new QCheckBox(QStringLiteral("Show help information"), VariableSelectPanel), "HelpInfo");
  PlaceTwips(HelpInfo, 3840, 5355, 2400, 255);
  // The entry's help under the entry list.
  HelpView = MakeRaisedPanel(VariableSelectPanel, "HelpView");
  // Lies between the entry list, which ends at 2940, and the name frame, which starts at 4140.
  PlaceTwips(HelpView, 2640, 3060, 3600, 960);
  for (std::size_t i = 0; i < HelpText.size(); ++i) {
    HelpText[i] = NamedControl(new QLineEdit(HelpView), "HelpText", static_cast<int>(i));
    HelpText[i]->setReadOnly(true);
    PlaceTwips(HelpText[i], 90, 90 + 390.0 * static_cast<double>(i), 3420, 285);
  }
  HelpView->hide();
  VariableSelectPanel->hide();
  // The filter stays on the panel when HostSelectPanelOn gives it another parent, so the double
  // click is still noticed there.
  VariableSelectPanel->installEventFilter(this);

  // Wraps a handler so that ShowView runs after it. The handler is copied into the slot, because
  // the connections live on after the constructor has returned.
  const auto handle = [this](auto&& handler) {
    return [this, handler] {
      handler();
      ShowView();
    };
  };
  const auto row = [](QListWidget* list) { return list->currentRow(); };
  connect(VariableList, &QListWidget::itemClicked, this,
          handle([this, row] { editor_.VariableList_Click(row(VariableList)); }));
  // For a signal with an argument the wrapped handler is built inside the slot and called at once,
  // which the last pair of parentheses does; this way the argument can be captured.
  connect(statusr, &QLineEdit::textEdited, this,
          [this, handle](const QString& t) { handle([this, t] { editor_.statusr_Change(t.toStdString()); })(); });
  connect(VariableListAdd, &QPushButton::clicked, this, handle([this] { editor_.VariableListAdd_Click(); }));
  connect(VariabelEdit, &QPushButton::clicked, this, handle([this] { editor_.VariabelEdit_Click(); }));
  connect(VariableListdel, &QPushButton::clicked, this, handle([this] { editor_.VariableListdel_Click(); }));
  connect(VariableTypeList, &QListWidget::itemClicked, this,
          handle([this, row] { editor_.VariableTypeList_Click(row(VariableTypeList)); }));
  connect(VariableSub1TypeList, &QListWidget::itemClicked, this,
          handle([this, row] { editor_.VariableSub1TypeList_Click(row(VariableSub1TypeList)); }));
  // The editor handles the click before the view is read, so EquationRowChosen belongs to this
  // click. A negative value means that no equation row was chosen, and nothing is emitted.
  connect(VariableListIn, &QListWidget::itemClicked, this, [this, handle, row] {
    handle([this, row] { editor_.VariableListIn_Click(row(VariableListIn)); })();
    if (editor_.view().EquationRowChosen >= 0) emit EquationRowChosen(editor_.view().EquationRowChosen);
  });
  entryList->released = handle([this] { editor_.VariableListIn_MouseUp(); });
  // The option groups use clicked and not toggled. ShowView checks the buttons with setChecked,
  // which can emit toggled but not clicked, so with toggled a refresh could call the editor again.
  for (std::size_t i = 0; i < Timeop.size(); ++i)
    connect(Timeop[i], &QRadioButton::clicked, this, handle([this, i] { editor_.Timeop_Click(static_cast<Integer>(i)); }));
  for (std::size_t i = 0; i < DirectionOption.size(); ++i)
    connect(DirectionOption[i], &QRadioButton::clicked, this,
            handle([this, i] { editor_.DirectionOption_Click(static_cast<Integer>(i)); }));
  for (std::size_t i = 0; i < Squar.size(); ++i)
    connect(Squar[i], &QRadioButton::clicked, this, handle([this, i] { editor_.Squar_Click(static_cast<Integer>(i)); }));
  for (std::size_t i = 0; i < PowerType.size(); ++i)
    connect(PowerType[i], &QRadioButton::clicked, this,
            handle([this, i] { editor_.PowerType_Click(static_cast<Integer>(i)); }));
  for (std::size_t i = 0; i < SquarX.size(); ++i)
    connect(SquarX[i], &QRadioButton::clicked, this, handle([this, i] { editor_.SquarX_Click(static_cast<Integer>(i)); }));
  for (std::size_t i = 0; i < SortO.size(); ++i)
    connect(SortO[i], &QRadioButton::clicked, this, handle([this, i] { editor_.SortO_Click(static_cast<Integer>(i)); }));
  // activated comes from the user's choice alone; the setCurrentIndex in ShowView does not emit
  // it.
  connect(NrOfDigChoise, QOverload<int>::of(&QComboBox::activated), this,
          [this, handle](int r) { handle([this, r] { editor_.NrOfDigChoise_Click(static_cast<Integer>(r)); })(); });
  connect(AddSort, &QCheckBox::clicked, this,
          [this, handle](bool on) { handle([this, on] { editor_.AddSort_Click(on); })(); });
  connect(HelpInfo, &QCheckBox::clicked, this,
          [this, handle](bool on) { handle([this, on] { editor_.HelpInfo_Click(on); })(); });
  connect(Help[0], &QPushButton::clicked, this, [this] { emit HelpRequested(0); });
  connect(Copyvariablename, &QPushButton::clicked, this, [this] { editor_.Copyvariablename_Click(); });
  // The kind of name and the automatic setting go to the editor without a ShowView, so an effect
  // on the view appears with the next refresh.
  for (std::size_t i = 0; i < NameType.size(); ++i)
    connect(NameType[i], &QRadioButton::clicked, this, [this, i] { editor_.NameType_Click(static_cast<Integer>(i)); });
  // toggled will do here, unlike for the option groups, because ShowView does not set this box.
  connect(AutoSetMallName, &QCheckBox::toggled, this, [this](bool on) { editor_.AutoSetMallName_Click(on); });
  connect(AutoName, &QPushButton::clicked, this, handle([this] { editor_.AutoName_Click(); }));
  connect(MyVariableName, &QLineEdit::textEdited, this, [this, handle](const QString& t) {
    handle([this, t] { editor_.MyVariableName_Change(t.toStdString()); })();
  });
  connect(VariableOk, &QPushButton::clicked, this, handle([this] { editor_.VariableOk_Click(); }));
  connect(VariableCancel, &QPushButton::clicked, this, handle([this] { editor_.VariableCancel_Click(); }));
  // The first fill, in the same order as a handler: the editor prepares its view, then ShowView
  // copies it.
  editor_.ShowVariableTypes();
  editor_.ViewAllVariables();
  ShowView();
}

void ReportVariablePanel::Activate() {
  editor_.Form_Activate();
  ShowView();
}

// The selection panel fills this widget only while it is its child. Once it has another host it
// keeps the size HostSelectPanelOn gave it.
void ReportVariablePanel::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  if (VariableSelectPanel->parentWidget() == this) VariableSelectPanel->setGeometry(0, 0, width(), height());
}

// setParent hides a widget, so place and visibility are set again after it, and a panel that the
// view has open stays open. The host now owns the panel while ShowView goes on writing to it, so
// the host must live as long as ShowView can be called.
void ReportVariablePanel::HostSelectPanelOn(QWidget* host) {
  VariableSelectPanel->setParent(host);
  PlaceTwips(VariableSelectPanel, 0, 0, kSelectPanelWidthTwips, kSelectPanelHeightTwips);
  VariableSelectPanel->setVisible(editor_.view().VariableSelectPanelVisible);
}

// The panel is open already, so ShowView sees no change from closed to open and does not emit
// OverlayOpened; it is emitted here instead. A double click while the view has the panel closed
// goes on to QFrame.
bool ReportVariablePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == VariableSelectPanel && event->type() == QEvent::MouseButtonDblClick &&
      editor_.view().VariableSelectPanelVisible) {
    editor_.VariableSelectPanel_DblClick();
    ShowView();
    emit OverlayOpened();
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

// Writes the editor's whole state into the controls, so a handler need not know what has changed.
// It has to stay free of signals that lead back to the editor, or each refresh would start
// another.
void ReportVariablePanel::ShowView() {
  const ReportVariableView& v = editor_.view();
  VarFillList(VariableList, v.VariableList, v.VariableListIndex);
  {
    const QSignalBlocker block(statusr);
    // An equal text is not set again: setText moves the cursor to the end, which would disturb
    // someone typing in the middle of the text. MyVariableName is treated alike further down.
    if (statusr->text().toStdString() != v.statusr) statusr->setText(VarQ(v.statusr));
  }
  NameOfVar->setText(VarQ(v.NameOfVar));
  variabnr->setText(VarQ(v.variabnr));
  Varename->setText(VarQ(v.Varename));
  MytValue->setText(VarQ(v.MytValue));
  // Must be read before setVisible below, since the signals at the end compare the old state with
  // the new. isHidden is used because isVisible is also false for an open panel whose window is
  // not yet shown.
  const bool wasOpen = !VariableSelectPanel->isHidden();
  if (v.VariableSelectPanelVisible) VariableSelectPanel->raise();
  VariableSelectPanel->setVisible(v.VariableSelectPanelVisible);
  for (std::size_t i = 0; i < VariableDescription.size(); ++i) {
    VariableDescription[i]->setText(VarQ(v.VariableDescription[i]));
    if (i != 2) VariableDescription[i]->setVisible(v.VariableDescriptionVisible[i]);
  }
  VarFillList(VariableTypeList, v.VariableTypeList, v.VariableTypeIndex);
  VariableTypeList->setVisible(v.VariableTypeListVisible);
  VarFillList(VariableSub1TypeList, v.VariableSub1TypeList, v.VariableSub1Index);
  VariableSub1TypeList->setVisible(v.VariableSub1Visible);
  VarFillList(VariableListIn, v.VariableListIn, v.VariableListInIndex);
  VariableListIn->setVisible(v.VariableListInVisible);
  const ReportStatusOptions& o = editor_.options();
  VarCheckOption(Timeop, o.Timeop);
  VarCheckOption(DirectionOption, o.DirectionOption);
  VarCheckOption(Squar, o.Squar);
  VarCheckOption(SquarX, o.SquarX);
  VarCheckOption(PowerType, o.PowerType);
  VarCheckOption(SortO, o.SortO);
  // The view's captions set the length of the loop, so there must be no more of them than the
  // eight SortO buttons.
  for (std::size_t i = 0; i < v.SortOCaption.size(); ++i) SortO[i]->setText(VarQ(v.SortOCaption[i]));
  // The unit panel covers the time, basis, quantity and unit-step groups.
  Timeopf->setVisible(!v.IndataShowVisible && !v.DirectionVisible);
  SortTypeF->setVisible(!v.IndataShowVisible);
  // "Type" needs both: the unit panel closed and the view's own wish to show it.
  Timedepframe->setVisible(!v.IndataShowVisible && v.TimedepframeVisible);
  SortF->setVisible(!v.IndataShowVisible);
  for (std::size_t i = 0; i < PowerType.size(); ++i) PowerType[i]->setVisible(v.PowerTypeVisible[i]);
  Direction->setVisible(v.DirectionVisible);
  IndataShow->setVisible(v.IndataShowVisible);
  if (v.IndataShowVisible) IndataShow->raise();
  SortTypeFX->setVisible(v.SortTypeFXVisible);
  {
    const QSignalBlocker block(NrOfDigChoise);
    // The rows are compared by number alone and refilled only when it differs. A view that changes
    // the texts must therefore change their count too, or the old rows stay.
    if (NrOfDigChoise->count() != static_cast<int>(v.NrOfDigChoise.size())) {
      NrOfDigChoise->clear();
      for (const std::string& row : v.NrOfDigChoise) NrOfDigChoise->addItem(VarQ(row));
    }
    // Set on each refresh, because clear() drops the current row and the selection may have
    // changed without a refill.
    NrOfDigChoise->setCurrentIndex(editor_.selection().NrOfDigRow);
  }
  {
    const QSignalBlocker b1(AddSort), b2(HelpInfo);
    AddSort->setChecked(editor_.selection().AddSort);
    HelpInfo->setChecked(editor_.HelpInfo());
  }
  HelpView->setVisible(v.HelpViewVisible);
  for (std::size_t i = 0; i < HelpText.size(); ++i) {
    // A long help text is read from its start.
    HelpText[i]->setText(VarQ(v.HelpText[i]));
    HelpText[i]->setCursorPosition(0);
    // The field is narrow and may cut the text off, so the tooltip holds it in full.
    HelpText[i]->setToolTip(VarQ(v.HelpText[i]));
  }
  ShowSort->setText(VarQ(v.ShowSort));
  {
    const QSignalBlocker block(MyVariableName);
    if (MyVariableName->text().toStdString() != v.MyVariableName) MyVariableName->setText(VarQ(v.MyVariableName));
  }
  MyVariableName->setEnabled(v.MyVariableNameEnabled);
  PresentValue->setText(VarQ(v.PresentValue));
  VariableOk->setEnabled(v.VariableOkEnabled);
  // Sent only when the panel opens or closes, not on each refresh. Opening sends this signal and
  // then OverlayOpened; closing sends this one alone. Both go out after the controls are filled,
  // so a receiver finds them up to date.
  if (wasOpen != v.VariableSelectPanelVisible) emit MainControlsEnabled(v.MainControlsEnabled);
  if (!wasOpen && v.VariableSelectPanelVisible) emit OverlayOpened();
  // Comes last, as the lines above have just set texts that may need translating. It works on the
  // window this panel stands in, so a selection panel moved to a host is reached only if the host
  // is in the same window.
  ShowReportCaptions(this);
}

}  // namespace qn7::gui

#include "moc_report_variables.cpp"
