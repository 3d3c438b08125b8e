/*
 * Builds the editor's controls under fixed names and moves one legend style between them and the
 * core's Legends object. Legends does the reading and writing through form_, so the names and
 * indexes given to the controls here are what ties the two together. style_ is the 1-based style
 * under edit, and filling_ mutes the style list's handler while code rather than the user changes
 * the lists. Adding and deleting go to the core at once, while the values in the boxes wait for
 * Ok_Click, which checks them all before it stores.
 */
#include "gui/dialogs/common/legend_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

#include "dialogs/common/graph_option.h"
#include "gui/dialogs/common/graph_option_texts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// Numbers of entries in the program's language strings, looked up by LegendEditorText, not the
// texts themselves.
constexpr int kLegendEditorTitle = 9403;
constexpr int kLegendEditorBadNumber = 9404;
constexpr int kLegendEditorBadName = 9405;
// Chart legend fonts from a readable size up to one that still leaves room for the chart.
constexpr double kLegendEditorMinFont = 1;
// Both limits are allowed sizes: 1 and 100 pass in Ok_Click, while 0.5 and 100.5 are refused.
constexpr double kLegendEditorMaxFont = 100;

std::string LegendEditorText(int n) { return popt().Language().Strings(n); }

// An index of -1 makes a control that stands alone under its name. A real index makes it a member
// of a group sharing the name, as the scal boxes 0 to 3 are.
QComboBox* LegendEditorList(QWidget* parent, const char* name, int index = -1) {
  return NamedControl(new QComboBox(parent), name, index);
}

QLineEdit* LegendEditorBox(QWidget* parent, const char* name, int index = -1) {
  return NamedControl(new QLineEdit(parent), name, index);
}

QCheckBox* LegendEditorCheck(QWidget* parent, const char* name, const char* caption) {
  return NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name);
}

}  // namespace

// The core and the font list are only referred to, so both must outlive the editor. The font list
// may be null, in which case the editor's own list stays empty.
LegendEditor::LegendEditor(QWidget* owner, GraphOptionCore& core, const QComboBox* fonts)
    : QDialog(owner), core_(core), fonts_(fonts) {
  setObjectName(QStringLiteral("LegendEditor"));
  setWindowTitle(QString::fromStdString(LegendEditorText(kLegendEditorTitle)));
  auto* whole = new QVBoxLayout(this);

  auto* styleRow = new QHBoxLayout;
  // Index 1 is the one ShowStyle and OwnListClicked use to reach this list, so the three places
  // must agree.
  QComboBox* own = LegendEditorList(this, "LegentList", 1);
  styleRow->addWidget(own, 1);
  Addlegend = MakeButton(this, "Addlegend", "New style");
  SubLegend = MakeButton(this, "SubLegend", "Delete style");
  styleRow->addWidget(Addlegend);
  styleRow->addWidget(SubLegend);
  whole->addLayout(styleRow);
  connect(Addlegend, &QPushButton::clicked, this, [this] { RunReported([this] { Addlegend_Click(); }); });
  connect(SubLegend, &QPushButton::clicked, this, [this] { RunReported([this] { SubLegend_Click(); }); });
  // currentIndexChanged also fires when code changes the selection, not just on a user's choice.
  // That is why OwnListClicked tests filling_ first.
  connect(own, &QComboBox::currentIndexChanged, this, [this] { RunReported([this] { OwnListClicked(); }); });

  auto* def = NamedControl(new QGroupBox(QStringLiteral("Legend"), this), "Legent_def");
  auto* fields = new QFormLayout(def);
  fields->addRow(QStringLiteral("Name"), LegendEditorBox(def, "LegendStyleName"));
  fields->addRow(QStringLiteral("Location"), LegendEditorList(def, "LegendLocationType"));
  fields->addRow(QStringLiteral("Horizontal"), LegendEditorList(def, "LegendHorzAlignment"));
  fields->addRow(QStringLiteral("Vertical"), LegendEditorList(def, "LegendVertAlignment"));
  fields->addRow(QStringLiteral("Orientation"), LegendEditorList(def, "LegendOrientation"));
  fields->addRow(QString(), LegendEditorCheck(def, "LegendWordWrap", "Word wrap"));
  // The free rectangle of a custom-placed legend, twips.
  auto* corners = new QGridLayout;
  const char* cornerLabels[4] = {"Left", "Top", "Right", "Bottom"};
  // The index is the corner's identity: scal 0 is Left, 1 Top, 2 Right and 3 Bottom. Ok_Click
  // checks the boxes by the same indexes.
  for (int k = 0; k < 4; ++k) {
    corners->addWidget(new QLabel(QString::fromUtf8(cornerLabels[k]), def), 0, k);
    corners->addWidget(LegendEditorBox(def, "scal", k), 1, k);
  }
  fields->addRow(corners);
  whole->addWidget(def);

  auto* font = new QGroupBox(QStringLiteral("Font"), this);
  auto* fontFields = new QFormLayout(font);
  QComboBox* fontName = LegendEditorList(font, "LegendFontName");
  fontName->setEditable(true);  // a stored font the printer lacks still shows
  fontFields->addRow(QStringLiteral("Font name"), fontName);
  fontFields->addRow(QStringLiteral("Font size"), LegendEditorBox(font, "LegendFontsize"));
  auto* looks = new QHBoxLayout;
  looks->addWidget(LegendEditorCheck(font, "LegendFontBold", "Bold"));
  looks->addWidget(LegendEditorCheck(font, "LegendFontItalic", "Italic"));
  looks->addWidget(LegendEditorCheck(font, "LegendFontUnderline", "Underline"));
  looks->addWidget(LegendEditorCheck(font, "LegendStrikethrue", "Strikethrough"));
  fontFields->addRow(looks);
  whole->addWidget(font);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  Ok = MakeButton(this, "Ok", "OK");
  Cancel = MakeButton(this, "Cancel", "Cancel");
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  whole->addLayout(buttons);
  connect(Ok, &QPushButton::clicked, this, [this] { RunReported([this] { Ok_Click(); }); });
  // Cancel just hides the dialog, so the object lives on and EditStyle can show it again with
  // fresh contents.
  connect(Cancel, &QPushButton::clicked, this, &QWidget::hide);

  // form_ is made once the controls exist, because the Legends call that follows works on them
  // through it.
  form_ = std::make_unique<QtFormAccess>(this);
  core_.Legend().SetSelectebly(*form_);
  // The lists keep their order, which is what the style stores.
  ShowCaptionsInSwedish(this, kGraphOptionSwedish);
}

// The child controls are destroyed by the base class, after form_ and the other members are gone.
// Cutting their connections first keeps a late signal, such as a list changing its index as it is
// torn down, from running a handler on the dead members.
LegendEditor::~LegendEditor() {
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// A style number outside 1..Count falls back to 1: with 4 styles, 0 and 5 both open style 1.
void LegendEditor::EditStyle(int style) {
  Legends& styles = core_.Legend();
  style_ = style >= 1 && style <= styles.Count ? style : 1;
  {
    filling_ = true;
    auto* fontName = findChild<QComboBox*>(QStringLiteral("LegendFontName"));
    // The owner's fonts may have changed since the last opening, and without clearing, each
    // opening would append them again.
    fontName->clear();
    if (fonts_ != nullptr)
      for (int i = 0; i < fonts_->count(); ++i) fontName->addItem(fonts_->itemText(i));
    filling_ = false;
  }
  ShowStyle();
  ShowInFront(this);
}

// The list is filled before its row is selected, since a row can only be chosen once it exists.
// Rows count from 0 and styles from 1, so style 3 selects row 2. filling_ spans both steps;
// otherwise the selection change would make OwnListClicked load a style in the middle of the
// refill.
void LegendEditor::ShowStyle() {
  Legends& styles = core_.Legend();
  filling_ = true;
  styles.ListAll(*form_, 1);
  form_->SetListIndex(ControlId("LegentList", 1), style_ - 1);
  filling_ = false;
  styles.ViewToEdit(*form_, style_);
  styles.ViewData(*form_);
}

// filling_ covers the core call, so list changes made during it do not move style_. The new style
// comes last, which makes its number the new Count.
void LegendEditor::Addlegend_Click() {
  filling_ = true;
  core_.LegendStyleAdded(style_);
  filling_ = false;
  style_ = core_.Legend().Count;
  ShowStyle();
}

// Deleting style 3 of 3 leaves a Count of 2, so style_ drops to 2; deleting style 1 of 3 keeps 1,
// now the former second style. The inner max keeps the upper bound at 1 or more, because
// std::clamp is undefined when the upper bound lies below the lower.
void LegendEditor::SubLegend_Click() {
  filling_ = true;
  core_.LegendStyleRemoved(style_);
  filling_ = false;
  const Legends& styles = core_.Legend();
  // The style that took the deleted one's place, or the new last one.
  style_ = std::clamp(style_, 1, std::max(1, static_cast<int>(styles.Count)));
  ShowStyle();
}

void LegendEditor::OwnListClicked() {
  if (filling_) return;
  // With nothing selected the list index is -1, which gives 0 here and is ignored by the next
  // test.
  const int chosen = form_->ListIndex(ControlId("LegentList", 1)) + 1;
  if (chosen < 1) return;
  style_ = chosen;
  // Replaces what the boxes held. Values typed for the style just left are not stored, because in
  // this class only Ok_Click reads the boxes back.
  core_.Legend().ViewToEdit(*form_, style_);
}

void LegendEditor::Ok_Click() {
  Legends& styles = core_.Legend();
  // Refused input stores nothing and leaves the editor open on what was typed.
  const QString typedName = QString::fromStdString(form_->Text("LegendStyleName")).trimmed();
  // An empty name counts as taken from the start, which skips the loop and uses the same message.
  // The loop passes over style_ itself, so leaving the name unchanged is accepted. The comparison
  // is case-sensitive: "Main" and "main" are two names.
  bool nameTaken = typedName.isEmpty();
  for (int n = 1; n <= styles.Count && !nameTaken; ++n)
    nameTaken = n != style_ && QString::fromStdString(styles.Style(n).Name) == typedName;
  if (nameTaken) {
    MsgBox(LegendEditorText(kLegendEditorBadName), vbExclamation);
    return;
  }
  // The font size must be a number within the limits; the four corners need only be numbers. They
  // are checked whatever location is chosen, and the loop stops at the first one that cannot be
  // read.
  const std::optional<double> size = StrictNumber(form_->Text("LegendFontsize"));
  bool numbersRead = size.has_value() && *size >= kLegendEditorMinFont && *size <= kLegendEditorMaxFont;
  for (int k = 0; k < 4 && numbersRead; ++k) numbersRead = StrictNumber(form_->Text(ControlId("scal", k))).has_value();
  if (!numbersRead) {
    MsgBox(LegendEditorText(kLegendEditorBadNumber), vbExclamation);
    return;
  }
  // Puts the trimmed name back into its box, because GetDataFromEdit takes the values from the
  // controls and would otherwise store the surrounding blanks.
  form_->SetText("LegendStyleName", typedName.toStdString());
  // Copied before GetDataFromEdit overwrites the style, since LegendStyleEdited needs the name the
  // style had until now.
  const std::string oldName = styles.Style(style_).Name;
  styles.GetDataFromEdit(*form_, style_);
  core_.LegendStyleEdited(style_, oldName);
  hide();
}

}  // namespace qn7::gui

#include "moc_legend_editor.cpp"
