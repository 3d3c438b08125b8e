/*
 * Lets the user lay out a form sheet's header fields: each field's title, whether it shows, what
 * kind of content it holds and which input value it prints. The constructor builds all panels once
 * and fills them from the settings; afterwards the clicks change just the controls and two arrays,
 * variable_ and direction_. current_ carries the field being edited from the click that opens a
 * panel to the handler that finishes it. CurrentCopy gathers this state for the preview and for
 * OK, which writes it to the settings. Restoring the original is the exception, as it changes the
 * settings at once.
 */
#include "gui/dialogs/sheet/optional_blankett.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <string>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "printing/form_sheet.h"
#include "results/data_container.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr const char* kSheetWindowName = "OptionalBlankett";
constexpr int kSheetBoxTop = 800;
// A row as high as its box: rows closer than the boxes are high put each title over the box above.
constexpr int kSheetRowStep = 600;
// Ten rows and a gap of 160 lie above the buttons: 800 + 10 * 600 + 160 = 6960 twips. The window
// and its full-size panels end 600 below that, at 7560.
constexpr int kSheetButtonTop = kSheetBoxTop + 10 * kSheetRowStep + 160;
constexpr int kSheetBoxHeight = 600;
constexpr int kSheetKindListHeight = 300;

QRect SheetTwips(int left, int top, int width, int height) {
  return QRect(LayoutPixels(left), LayoutPixels(top), LayoutPixels(width), LayoutPixels(height));
}

// Fields run down in columns of ten, and each box reaches to the common right edge at 9000,
// beneath its right-hand neighbours. Hiding a neighbour therefore uncovers the rest of the box.
// Field 12 starts at 3000, is 6000 wide and has its top at 800 + 600 * 2 = 2000.
int SheetBoxLeft(int field) { return field / 10 == 0 ? 0 : field / 10 == 1 ? 3000 : 6000; }
int SheetBoxWidth(int field) { return 9000 - SheetBoxLeft(field); }
int SheetBoxTop(int field) { return kSheetBoxTop + kSheetRowStep * (field % 10); }

QString SheetQ(const std::string& s) { return QString::fromStdString(s); }

constexpr Integer kSheetPageTitleText = 76;

// The header's fixed top line, as the printed page draws it: product, page title, two line boxes.
void SheetTopLine(QWidget* parent, int left) {
  // The four widths add up to 9000, the right edge that the field boxes share. An offset in left
  // shifts the whole line, as the preview does with 105.
  const char* const texts[4] = {"QN7", "Construction", "", ""};
  const int widths[4] = {1800, 4200, 1500, 1500};
  int x = left;
  for (int k = 0; k < 4; ++k) {
    QLabel* box = MakeLabel(parent, k == 0 ? "TopProduct" : k == 1 ? "TopTitle" : "TopLine", texts[k]);
    // The page title in the language in use; the preview is drawn after the window's translation.
    if (k == 1) box->setText(SheetQ(popt().Language().Strings(kSheetPageTitleText)));
    box->setFrameShape(QFrame::Box);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(SheetTwips(x, 120, widths[k], 540));
    x += widths[k];
  }
}

}  // namespace

OptionalBlankett::OptionalBlankett(QWidget* parent) : QDialog(parent) {
  setObjectName(kSheetWindowName);
  setWindowTitle(QStringLiteral("Blankett"));
  SetTextNumber(this, 9188);
  // Closing deletes the window, so a pointer from ShowWindow must not be used after the user has
  // closed it.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(LayoutPixels(9780), LayoutPixels(kSheetButtonTop + 600));
  // Owned by this window and deleted in the destructor; it supplies the names and values for
  // choosing an input value.
  catalogue_ = new DataContainer;
  // Build must come first, since translation and filling work on the controls it creates. Filling
  // comes last, so the field titles from the settings are what remains in the boxes.
  Build();
  RegisterWindow(this);
  TranslateForm(this);
  FillFromSettings();
}

OptionalBlankett::~OptionalBlankett() {
  // Taken off the registry before the object goes, so that no later lookup finds a deleted window.
  WindowRegistry::Instance().Unregister(this);
  delete catalogue_;
}

OptionalBlankett* OptionalBlankett::Open() { return OpenWindow<OptionalBlankett>(kSheetWindowName); }

// Reuses the open window if there is one, with its unsaved edits kept, because the settings are
// read only on construction and on reset.
OptionalBlankett* OptionalBlankett::ShowWindow(bool modal) {
  OptionalBlankett* w = Open();
  if (w == nullptr) w = new OptionalBlankett(MainWindow());
  if (modal) {
    w->exec();
    // exec returns after the dialog has closed, and delete-on-close has then destroyed it, so
    // there is no window left to hand back.
    return nullptr;
  }
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

void OptionalBlankett::Build() {
  SheetTopLine(this, 0);
  const std::array<std::string, 16> kinds = SheetKindTexts(popt());
  // Left to right, so that a box further right lies above its left neighbours.
  for (int i = 0; i < kSheetFields; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // The box's title is also the storage for the field's header text. The kind list and the
    // Multiline check box are children of the box and disappear with it.
    FrameBox[u] = NamedControl(new QGroupBox(this), "FrameBox", i);
    FrameBox[u]->setGeometry(SheetTwips(SheetBoxLeft(i), SheetBoxTop(i), SheetBoxWidth(i), kSheetBoxHeight));
    FrameBox[u]->installEventFilter(this);
    FrameIndata[u] = NamedControl(new QComboBox(FrameBox[u]), "FrameIndata", i);
    FrameIndata[u]->setGeometry(SheetTwips(60, 210, 1800, kSheetKindListHeight));
    // The entries stand in the order of the kind numbers, so the list index is itself the value
    // stored as the field's kind.
    for (const std::string& k : kinds) FrameIndata[u]->addItem(SheetQ(k));
    FrameIndata[u]->setEnabled(!SheetKindLocked(i));
    // The activated signal comes from a user's choice, not from setCurrentIndex, and also when the
    // same entry is picked again. That lets the user reopen the input selection without changing
    // the kind first.
    connect(FrameIndata[u], &QComboBox::activated, this, [this, i] { FrameIndata_Click(i); });
    Multiline[u] = NamedControl(new QCheckBox(QStringLiteral("Multiline"), FrameBox[u]), "Multiline", i, 7068);
    Multiline[u]->setGeometry(SheetTwips(1900, 210, 1080, kSheetKindListHeight));
  }
  for (int i = 0; i < kSheetFields; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // These check boxes belong to the window and not to the field boxes, otherwise a hidden field
    // would take away the control that brings it back. Making them in a second loop places them
    // above all the boxes.
    FrameBoxVisible[u] = NamedControl(new QCheckBox(QStringLiteral("Visible"), this), "FrameBoxVisible", i, 7067);
    FrameBoxVisible[u]->setGeometry(SheetTwips(SheetBoxLeft(i) + 1900, SheetBoxTop(i) + 210, 1080, 300));
    FrameBoxVisible[u]->setEnabled(!SheetVisibilityLocked(i));
    connect(FrameBoxVisible[u], &QCheckBox::clicked, this, [this, i] { FrameBoxVisible_Click(i); });
  }

  reset = MakeButton(this, "reset", "Restore original", -1, 7070);
  reset->setGeometry(SheetTwips(120, kSheetButtonTop, 1800, 400));
  SetVisiblity = MakeButton(this, "SetVisiblity", "set visibility", -1, 7069);
  SetVisiblity->setGeometry(SheetTwips(2040, kSheetButtonTop, 1800, 400));
  PrewievL = MakeButton(this, "PrewievL", "Preview", -1, 9159);
  PrewievL->setGeometry(SheetTwips(3960, kSheetButtonTop, 1200, 400));
  // The preview listens for the mouse press through the event filter, because a clicked signal
  // does not tell which button was used, and the button decides what is previewed.
  PrewievL->installEventFilter(this);
  HelpMe = MakeButton(this, "HelpMe", "?", 0);
  HelpMe->setGeometry(SheetTwips(5280, kSheetButtonTop, 480, 400));
  ok = MakeButton(this, "ok", "ok", -1, 286);
  ok->setGeometry(SheetTwips(6480, kSheetButtonTop, 1200, 400));
  cancel = MakeButton(this, "cancel", "cancel", -1, 287);
  cancel->setGeometry(SheetTwips(7800, kSheetButtonTop, 1200, 400));
  connect(reset, &QPushButton::clicked, this, [this] { reset_Click(); });
  connect(SetVisiblity, &QPushButton::clicked, this, [this] { SetVisiblity_Click(); });
  connect(HelpMe, &QPushButton::clicked, this, [this] { HelpMe_Click(); });
  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  // Closing alone discards the edits, since they exist only in this window until ok_Click stores
  // them.
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);

  // Placed exactly over the button row, so that while visibility is being set the way on is
  // setvisok and the covered buttons are out of the mouse's reach.
  SetVisiblityFrame = MakeRaisedPanel(this, "SetVisiblityFrame");
  SetVisiblityFrame->setGeometry(SheetTwips(120, kSheetButtonTop, 9000, 480));
  setvisok = MakeButton(SetVisiblityFrame, "setvisok", "ok", -1, 286);
  setvisok->setGeometry(SheetTwips(7680, 40, 1200, 400));
  connect(setvisok, &QPushButton::clicked, this, [this] { setvisok_Click(); });

  IndataFrame = MakeRaisedPanel(this, "IndataFrame");
  IndataFrame->resize(LayoutPixels(6000), LayoutPixels(2520));
  IndataFrame->installEventFilter(this);
  IndataLabel = MakeLabel(IndataFrame, "IndataLabel", "Header text for frame");
  IndataLabel->setGeometry(SheetTwips(120, 60, 5700, 300));
  IndataLabel->installEventFilter(this);
  IndataText = NamedControl(new QLineEdit(IndataFrame), "IndataText");
  IndataText->setGeometry(SheetTwips(120, 390, 5700, 300));
  connect(IndataText, &QLineEdit::returnPressed, this, [this] { IndataText_Enter(); });
  writel = MakeLabel(IndataFrame, "writel", "Write your own header above or select a standard", 7073);
  writel->setGeometry(SheetTwips(120, 720, 5700, 300));
  writel->installEventFilter(this);
  InsetStadard = NamedControl(new QListWidget(IndataFrame), "InsetStadard");
  InsetStadard->setGeometry(SheetTwips(120, 1050, 5700, 1380));
  connect(InsetStadard, &QListWidget::itemClicked, this, [this] { InsetStadard_Click(InsetStadard->currentRow()); });

  INDATASELECTFRAME = MakeRaisedPanel(this, "INDATASELECTFRAME");
  INDATASELECTFRAME->setGeometry(SheetTwips(240, 800, 8880, 4200));
  auto* selectL = MakeLabel(INDATASELECTFRAME, "SelectIndataL", "Select indata", 7071);
  selectL->setGeometry(SheetTwips(120, 60, 5000, 300));
  SelecedIndata = NamedControl(new QListWidget(INDATASELECTFRAME), "SelecedIndata");
  SelecedIndata->setGeometry(SheetTwips(120, 390, 5000, 3600));
  connect(SelecedIndata, &QListWidget::itemClicked, this, [this] { SelecedIndata_Click(); });
  auto* indexL = MakeLabel(INDATASELECTFRAME, "SelecedIndataIndexL", "index");
  indexL->setGeometry(SheetTwips(5280, 390, 900, 300));
  SelecedIndataIndex = NamedControl(new QLineEdit(INDATASELECTFRAME), "SelecedIndataIndex");
  SelecedIndataIndex->setGeometry(SheetTwips(6240, 390, 900, 300));
  connect(SelecedIndataIndex, &QLineEdit::textChanged, this, [this] { SelecedIndataIndex_Change(); });
  DirsFrame = NamedControl(new QGroupBox(QStringLiteral("Direction"), INDATASELECTFRAME), "DirsFrame", -1, 7072);
  DirsFrame->setGeometry(SheetTwips(5280, 840, 3480, 1800));
  const char* const dirs[4] = {"Söder Fasad", "Öster Fasad", "Väster Fasad", "Norr Fasad"};
  for (int d = 0; d < 4; ++d) {
    Direction[static_cast<std::size_t>(d)] =
        NamedControl(new QRadioButton(QString::fromUtf8(dirs[d]), DirsFrame), "Direction", d, 336 + d);
    Direction[static_cast<std::size_t>(d)]->setGeometry(SheetTwips(120, 300 + 360 * d, 3240, 330));
    connect(Direction[static_cast<std::size_t>(d)], &QRadioButton::clicked, this, [this] { SelecedIndataIndex_Change(); });
  }
  // One direction is checked from the start, and radio buttons in one group keep it so; the
  // handlers can rely on finding a direction.
  Direction[0]->setChecked(true);
  IndataValue = MakeLabel(INDATASELECTFRAME, "IndataValue", "");
  IndataValue->setGeometry(SheetTwips(5280, 2760, 3480, 600));
  IndataValue->setWordWrap(true);
  ok1 = MakeButton(INDATASELECTFRAME, "ok1", "ok", -1, 286);
  ok1->setGeometry(SheetTwips(7560, 3600, 1200, 400));
  connect(ok1, &QPushButton::clicked, this, [this] { ok1_Click(); });

  Prew = MakeRaisedPanel(this, "Prew");
  Prew->setGeometry(SheetTwips(0, 0, 9780, kSheetButtonTop + 600));
  SheetTopLine(Prew, 105);
  for (int i = 0; i < kSheetFields; ++i) {
    const auto u = static_cast<std::size_t>(i);
    PrewFrB[u] = NamedControl(new QGroupBox(Prew), "PrewFrB", i);
    PreFrBC[u] = NamedControl(new QLabel(PrewFrB[u]), "PreFrBC", i);
    PreFrBC[u]->setGeometry(SheetTwips(60, 220, 3000, 300));
  }
  PrewOk = MakeButton(Prew, "PrewOk", "OK");
  PrewOk->setGeometry(SheetTwips(7800, kSheetButtonTop, 1200, 400));
  connect(PrewOk, &QPushButton::clicked, Prew, &QWidget::hide);

  HelpScreen = MakeRaisedPanel(this, "HelpScreen");
  HelpScreen->setGeometry(SheetTwips(0, 0, 9780, kSheetButtonTop + 600));
  HelpText = MakeLabel(HelpScreen, "HelpText", "");
  HelpText->setWordWrap(true);
  HelpText->setGeometry(SheetTwips(240, 240, 8880, 4500));
  HelpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  HelpOk = MakeButton(HelpScreen, "HelpOk", "Ok");
  HelpOk->setGeometry(SheetTwips(7800, kSheetButtonTop, 1200, 400));
  connect(HelpOk, &QPushButton::clicked, HelpScreen, &QWidget::hide);

  // The panels were made after the fields and so lie above them; they stay hidden until their
  // command shows them.
  SetVisiblityFrame->hide();
  IndataFrame->hide();
  INDATASELECTFRAME->hide();
  Prew->hide();
  HelpScreen->hide();
}

// Used at start and again after a reset, so it must be repeatable: the list of standards is
// cleared before it is filled, and all edits not yet stored are overwritten.
void OptionalBlankett::FillFromSettings() {
  // While this is set, FrameIndata_Click returns at once, so filling the kind lists cannot open
  // the input selection.
  filling_ = true;
  const SheetHeaderCopy c = SheetHeaderCopy::Of(popt());
  for (int i = 0; i < kSheetFields; ++i) {
    const auto u = static_cast<std::size_t>(i);
    FrameBox[u]->setTitle(SheetQ(c.header[u]));
    // Only the value 1 counts as visible. Any other value unchecks the box and is stored as 0 by
    // the next OK.
    FrameBoxVisible[u]->setChecked(c.visible[u] == 1);
    variable_[u] = c.variable[u];
    direction_[u] = c.direction[u];
    Multiline[u]->setChecked(c.multiLine[u] == 1);
    FrameIndata[u]->setCurrentIndex(c.kind[u]);
  }
  InsetStadard->clear();
  const std::array<std::string, 16> kinds = SheetKindTexts(popt());
  // The standards offered as header texts are the first 15 of the 16 kinds; the last one is left
  // out.
  for (std::size_t k = 0; k < 15; ++k) InsetStadard->addItem(SheetQ(kinds[k]));
  filling_ = false;
  // Applies the check marks just loaded to the boxes and leaves the visibility mode if it was on.
  setvisok_Click();
  IndataFrame->hide();
}

// Visibility is read from the check boxes and not from the field boxes, because a widget also
// reports itself invisible when its window is not shown. Text typed in the header editor counts
// only once it has become a box title. The variable and direction are kept for every kind, so
// switching the kind back finds them again.
SheetHeaderCopy OptionalBlankett::CurrentCopy() const {
  SheetHeaderCopy c;
  for (int i = 0; i < kSheetFields; ++i) {
    const auto u = static_cast<std::size_t>(i);
    c.header[u] = FrameBox[u]->title().toStdString();
    c.visible[u] = FrameBoxVisible[u]->isChecked() ? 1 : 0;
    c.kind[u] = static_cast<Integer>(FrameIndata[u]->currentIndex());
    c.variable[u] = variable_[u];
    c.direction[u] = direction_[u];
    c.multiLine[u] = Multiline[u]->isChecked() ? 1 : 0;
  }
  return c;
}

// Every field gets its check box, hidden fields included. The kind list and Multiline make way
// because the check box takes the very place of Multiline, 1900 right and 210 down from the box's
// corner.
void OptionalBlankett::SetVisiblity_Click() {
  for (int i = 0; i < kSheetFields; ++i) {
    const auto u = static_cast<std::size_t>(i);
    FrameBoxVisible[u]->show();
    FrameBoxVisible[u]->raise();
    FrameIndata[u]->hide();
    Multiline[u]->hide();
  }
  SetVisiblityFrame->setGeometry(SheetTwips(120, kSheetButtonTop, 9000, 480));
  SetVisiblityFrame->raise();
  SetVisiblityFrame->show();
  IndataFrame->hide();
}

void OptionalBlankett::FrameBoxVisible_Click(int field) {
  const auto u = static_cast<std::size_t>(field);
  FrameBox[u]->setVisible(FrameBoxVisible[u]->isChecked());
}

// Ends the visibility mode. Multiline returns only for the fields that have it; its check mark is
// kept even where it stays hidden.
void OptionalBlankett::setvisok_Click() {
  for (int i = 0; i < kSheetFields; ++i) {
    const auto u = static_cast<std::size_t>(i);
    FrameBox[u]->setVisible(FrameBoxVisible[u]->isChecked());
    FrameBoxVisible[u]->hide();
    FrameIndata[u]->show();
    Multiline[u]->setVisible(SheetHasMultiline(i));
  }
  SetVisiblityFrame->hide();
}

void OptionalBlankett::FrameBox_MouseDown(int field, int button) {
  // Only the right button opens the editor, and not during the visibility mode.
  if (button != Qt::RightButton || SetVisiblityFrame->isVisible()) return;
  current_ = static_cast<Integer>(field);
  // The editor opens 300 twips below the top of the box, leaving its title in view: for field 3 at
  // 2600 it starts at 2900.
  IndataFrame->move(LayoutPixels(1680), FrameBox[static_cast<std::size_t>(field)]->y() + LayoutPixels(kSheetKindListHeight));
  IndataLabel->setText(QStringLiteral("Header text for frame %1").arg(field));
  IndataText->setText(FrameBox[static_cast<std::size_t>(field)]->title());
  IndataFrame->raise();
  IndataFrame->show();
  IndataText->setFocus();
}

void OptionalBlankett::IndataText_Enter() {
  // Typed text reaches the title only here, on Return. Closing the editor in another way leaves
  // the title as it was.
  FrameBox[static_cast<std::size_t>(current_)]->setTitle(IndataText->text());
  IndataFrame->hide();
}

void OptionalBlankett::InsetStadard_Click(int row) {
  // The row is -1 when the list has no current item.
  if (row < 0) return;
  IndataText->setText(InsetStadard->item(row)->text());
  // A standard is taken over at once, while the editor stays open so that the text can be changed
  // further; such a change needs Return again.
  FrameBox[static_cast<std::size_t>(current_)]->setTitle(IndataText->text());
}

void OptionalBlankett::HideEditor() { IndataFrame->hide(); }

void OptionalBlankett::FrameIndata_Click(int field) {
  if (filling_) return;
  current_ = static_cast<Integer>(field);
  // The other kinds need no more choices, so only the input value kind opens the selection panel.
  if (FrameIndata[static_cast<std::size_t>(field)]->currentIndex() != kSheetKindInputValue) return;
  SelecedIndata->clear();
  for (Integer n = 1; n <= kSheetLastChosenVariable; ++n) SelecedIndata->addItem(SheetQ(catalogue_->Name(n)));
  const Integer v = variable_[static_cast<std::size_t>(field)];
  // Catalogue numbers start at 1 and rows at 0, so variable 12 selects row 11. Zero means none
  // chosen and leaves the list without a selection.
  SelecedIndata->setCurrentRow(v > 0 ? v - 1 : -1);
  if (v <= 0) SelecedIndata->clearSelection();
  INDATASELECTFRAME->raise();
  INDATASELECTFRAME->show();
}

void OptionalBlankett::SelecedIndata_Click() {
  // Setting a different text fires textChanged, and that runs SelecedIndataIndex_Change, which
  // shows the value. Row 11 gives the number 12.
  SelecedIndataIndex->setText(QString::number(SelecedIndata->currentRow() + 1));
}

void OptionalBlankett::SelecedIndataIndex_Change() {
  // An exception must not pass through Qt's event handling, so it is caught and reported here.
  try {
    Integer d = 0;
    for (int k = 0; k < 4; ++k)
      if (Direction[static_cast<std::size_t>(k)]->isChecked()) d = static_cast<Integer>(k);
    const auto shown = SheetVariableValue(*catalogue_, SelecedIndataIndex->text().toStdString(), d);
    if (!shown) return;  // no catalogue number: ignored
    // The directions are offered only for a value that differs per facade.
    DirsFrame->setVisible(shown->perFacade);
    IndataValue->setText(SheetQ(shown->value));
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void OptionalBlankett::ok1_Click() {
  const auto u = static_cast<std::size_t>(current_);
  // The selection is asked for, not just the current row, because a list can have a current row
  // with nothing selected. Without a selection the variable becomes 0, which FrameIndata_Click
  // reads as none chosen.
  const bool selected = !SelecedIndata->selectedItems().isEmpty();
  variable_[u] = selected ? static_cast<Integer>(SelecedIndata->currentRow() + 1) : 0;
  Integer d = 0;
  for (int k = 0; k < 4; ++k)
    if (Direction[static_cast<std::size_t>(k)]->isChecked()) d = static_cast<Integer>(k);
  direction_[u] = d;
  INDATASELECTFRAME->hide();
}

void OptionalBlankett::PrewievL_MouseDown(int button) {
  try {
    // The left button previews the edits in this window; any other button previews what the
    // settings hold, which allows a comparison before OK.
    const bool own = button == Qt::LeftButton;
    const SheetHeaderCopy stored = SheetHeaderCopy::Of(popt());
    const SheetHeaderCopy mine = CurrentCopy();
    const SheetHeaderCopy& c = own ? mine : stored;
    // A field number outside the range counts as not shown, so asking about a neighbour that does
    // not exist cannot read past the array.
    const auto shown = [&c](int f) { return f >= 0 && f < kSheetFields && c.visible[static_cast<std::size_t>(f)] == 1; };
    for (int i = 0; i < kSheetFields; ++i) {
      const auto u = static_cast<std::size_t>(i);
      if (!shown(i)) {
        // The preview boxes are reused each time, so a box left from an earlier preview has to be
        // hidden.
        PrewFrB[u]->hide();
        continue;
      }
      const std::string text = BlankettFieldText(c.kind[u], c.variable[u], c.direction[u]);
      const int left = i / 10 == 0 ? 105 : i / 10 == 1 ? 3360 : 6510;
      // The width depends on which other fields are shown, so the same field may differ in width
      // between previews. Field 12 lies at 3360 across and 735 + 600 * 2 = 1935 down.
      PrewFrB[u]->setGeometry(SheetTwips(left, 735 + kSheetRowStep * (i % 10), SheetPreviewWidth(i, shown), kSheetBoxHeight));
      PrewFrB[u]->setTitle(SheetQ(c.header[u]));
      PreFrBC[u]->setText(SheetQ(text));
      PreFrBC[u]->resize(PrewFrB[u]->width() - LayoutPixels(120), PreFrBC[u]->height());
      PrewFrB[u]->show();
      PrewFrB[u]->raise();
    }
    Prew->move(0, 0);
    Prew->raise();
    Prew->show();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void OptionalBlankett::reset_Click() {
  if (MsgBox(CaptionByLanguage("Alla rubriker återställs. Stämmer det?", "All headings will be reset. Is this right?"), vbYesNo,
             CaptionByLanguage("Återställ", "Reset")) != vbYes) return;
  // The settings themselves are reset and then read back into the window, so a later cancel does
  // not undo it.
  popt().ResetBlanket();
  FillFromSettings();
}

void OptionalBlankett::HelpMe_Click() {
  HelpText->setText(QStringLiteral("press width the mouse right button on the area you want edit"));
  HelpScreen->move(0, 0);
  HelpScreen->raise();
  HelpScreen->show();
}

void OptionalBlankett::ok_Click() {
  // The copy is stored before closing, as closing gives up the window and its controls.
  CurrentCopy().StoreTo(popt());
  close();
}

bool OptionalBlankett::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const int button = static_cast<int>(static_cast<QMouseEvent*>(event)->button());
    if (watched == PrewievL) {
      PrewievL_MouseDown(button);
      // Consumed, so the button does not also handle the press itself.
      return true;
    }
    if (watched == IndataLabel || watched == writel) {
      // Pressing either label closes the editor without taking over the typed text.
      HideEditor();
      return true;
    }
    for (int i = 0; i < kSheetFields; ++i)
      if (watched == FrameBox[static_cast<std::size_t>(i)]) {
        FrameBox_MouseDown(i, button);
        // Only the right press is used up; other buttons go on to the box as usual.
        return button == Qt::RightButton;
      }
  }
  // Qt passes a key that a child does not accept on to its parent, so Return from the editor's
  // controls arrives here. Consuming it keeps the dialog from treating it as a press of its
  // default button.
  if (event->type() == QEvent::KeyPress && watched == IndataFrame) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      HideEditor();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qn7::gui

#include "moc_optional_blankett.cpp"
