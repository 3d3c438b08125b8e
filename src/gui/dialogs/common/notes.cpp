/*
 * Lets the user edit notes as plain text in TextBlock or as rich text in TextBox; the checked
 * state of AdvancedNotes_ decides which editor counts. Form_Load fills one editor from the input
 * model or an RTF file, SetFormat carries the text over when the mode changes, and ok_Click hands
 * the result to StoreNotes. In the rich editor a right click opens the panel FormPic:
 * TextBox_MouseDown reads the selection's attributes into it and Ok_Form_Click merges them back.
 * Places are reckoned in twips and converted to pixels, so the menu's height is taken off first
 * wherever the inner area is meant.
 */
#include "gui/dialogs/common/notes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QUrl>

#include <filesystem>
#include <optional>

#include "app/menu_commands.h"
#include "dialogs/common/notes_logic.h"
#include "gui/common/rich_text_printing.h"
#include "gui/common/rtf_reader.h"
#include "gui/common/rtf_writer.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/ps_input.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "runtime/file_io.h"
#include "runtime/twips.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/form_translation.h"

namespace qn7::gui {

namespace {

// Our own message when formatted notes cannot be written.
constexpr int kNotesNotWrittenText = 9210;
// The offset field's value, kept on the characters so that it shows again.
constexpr int kNotesOffsetProperty = QTextFormat::UserProperty + 1;

QString NotesQ(const std::string& s) { return QString::fromStdString(s); }
std::string NotesS(const QString& s) { return s.toStdString(); }

// Gives the bytes unchanged, without line-end conversion. A file that cannot be opened gives no
// value, while an empty file gives an empty string, so callers can tell the two apart.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  // The length is passed along, so a zero byte in the file does not end the string early.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The character formats of the selection (the caret's format when nothing is selected).
std::vector<QTextCharFormat> SelectedCharFormats(const QTextCursor& cursor) {
  std::vector<QTextCharFormat> formats;
  if (!cursor.hasSelection()) {
    formats.push_back(cursor.charFormat());
    return formats;
  }
  const int start = cursor.selectionStart(), end = cursor.selectionEnd();
  const QTextDocument* doc = cursor.document();
  for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // The selection's end is exclusive. With a selection from 5 to 8, a fragment at 0 of length
      // 5 is skipped (0 + 5 <= 5), one at 5 of length 10 counts, and one at 8 is skipped.
      if (f.position() + f.length() <= start || f.position() >= end) continue;
      formats.push_back(f.charFormat());
    }
  }
  // A selection of nothing but paragraph breaks has no fragments. The caret's format stands in, so
  // the list is never empty and Common gives no value just for mixed formats.
  if (formats.empty()) formats.push_back(cursor.charFormat());
  return formats;
}

// The paragraphs the selection touches, or the caret's own paragraph when nothing is selected,
// since start and end are then the same position.
std::vector<QTextBlock> SelectedBlocks(const QTextCursor& cursor) {
  std::vector<QTextBlock> blocks;
  const QTextDocument* doc = cursor.document();
  const int start = cursor.selectionStart(), end = cursor.selectionEnd();
  for (QTextBlock block = doc->findBlock(start); block.isValid(); block = block.next()) {
    blocks.push_back(block);
    // A block's length counts its paragraph separator. "hello" at 0 has length 6: a selection
    // ending at 5 stops here (6 > 5), but one ending at 6 stands at the start of the next
    // paragraph, which is then included.
    if (block.position() + block.length() > end) break;
  }
  return blocks;
}

// The attribute when every part of the selection has the same; none when it is mixed.
template <class T, class Items, class Get>
std::optional<T> Common(const Items& items, Get get) {
  // Stops at the first item that differs: true, true, false gives none at the third, while true,
  // true gives true. An empty list gives none as well.
  std::optional<T> value;
  for (const auto& item : items) {
    const T v = get(item);
    if (value && !(*value == v)) return std::nullopt;
    value = v;
  }
  return value;
}

// Shows an attribute of the selection, with grey for a mixed one. The third state is allowed just
// for mixed values, so a box with a definite value switches between on and off when clicked.
void SetCheckBoxValue(QCheckBox* box, std::optional<bool> value) {
  box->setTristate(!value.has_value());
  const int state = NotesCheckState(value);
  // Qt numbers PartiallyChecked 1 and Checked 2, the reverse of the numbers used here, so the
  // states are mapped one by one and must not be cast.
  box->setCheckState(state == 2 ? Qt::PartiallyChecked : state == 1 ? Qt::Checked : Qt::Unchecked);
}

// Shows a value in an editable list, or an empty field when the selection is mixed. A value
// missing from the list is still shown as text, but without a current entry, so ChosenEntry gives
// -1 and Ok_Form_Click leaves that attribute alone.
void SetComboBoxValue(QComboBox* list, const std::optional<QString>& value) {
  if (!value) {
    list->setCurrentIndex(-1);
    list->setEditText(QString());
    return;
  }
  const int entry = list->findText(*value);
  list->setCurrentIndex(entry);
  // Must come after setCurrentIndex, which overwrites the edit field and would clear it for a
  // value that is not in the list.
  list->setEditText(*value);
}

// An empty field stands for a mixed selection. QString::number keeps six significant digits by
// default, so 1133.8583 shows as 1133.86.
void SetTextBoxValue(QLineEdit* box, const std::optional<double>& value) {
  box->setText(value ? QString::number(*value) : QString());
}

// A list's entry counts only when its edit field still shows that entry.
int ChosenEntry(const QComboBox* list) {
  const int i = list->currentIndex();
  // If "Arial" is the current entry and the user types "Ari" over it, the texts differ and the
  // result is -1.
  return i >= 0 && list->itemText(i) == list->currentText() ? i : -1;
}

// The open and save dialogs of the rich-text editor.
FileDialogRequest NotesTextFileRequest(std::int32_t flags) {
  FileDialogRequest request;
  request.fileName = "*.rtf";
  request.filter = ByLanguage("RTF filer (*.rtf)|*.rtf|Text filer (*.txt)|*.txt|Alla filer (*.*)|*.*",
                              "RTF files (*.rtf)|*.rtf|Text files (*.txt)|*.txt|All files (*.*)|*.*");
  // Filters are counted from 1, so the RTF pair is the one chosen at first.
  request.filterIndex = 1;
  request.defaultExt = "rtf";
  request.title = ByLanguage("Välj textfil", "Choose a text file");
  request.flags = flags;
  return request;
}

// The editor's whole content replaced by plain text in the plain format: the caret's format could
// be a picture's, which would turn every character into a picture.
void ReplaceWithPlainText(QTextEdit* editor, const QString& text) {
  // Clearing also drops the editor's undo history, so the replaced content cannot be brought back
  // with undo.
  editor->clear();
  editor->setCurrentCharFormat(QTextCharFormat());
  QTextCursor cursor(editor->document());
  cursor.insertText(text, QTextCharFormat());
}

QCheckBox* NotesCheck(QWidget* parent, const char* name, const char* caption, double x, double y, double w,
                      int index = -1) {
  auto* box = NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name, index);
  PlaceTwips(box, x, y, w, 240);
  return box;
}

// The window's captions and their English.
constexpr CaptionPair kNotesEnglish[] = {
    {"Anteckningar", "Notes"},
    {"Arkiv", "File"},
    {"Öppna", "Open"},
    {"Spara som ....", "Save as ..."},
    {"Skriv ut", "Print"},
    {"Avbryt", "Cancel"},
    {"Redigera", "Edit"},
    {"Infoga länkat objekt", "Insert linked object"},
    {"Formatering", "Format"},
    {"Formaterade anteckningar med bilder (separat fil)", "Formatted notes with pictures (separate file)"},
    {"Text anteckningar", "Plain-text notes"},
    {"Specialtecken", "Special characters"},
    {"° (grad tecken)", "° (degree sign)"},
    {"² (kvadrat tecken)", "² (squared sign)"},
    {"³ (kubik tecken)", "³ (cubed sign)"},
    {"± (plusminus tecken)", "± (plus-minus sign)"},
    {"½ (halv tecken)", "½ (half sign)"},
    {"Hjälp", "Help"},
    {"Avsluta", "Close"},
    {"Fet", "Bold"},
    {"Genomstruken", "Strikethrough"},
    {"Kursiv", "Italic"},
    {"Understruken", "Underline"},
    {"Teckenfärg", "Font colour"},
    {"Högerjustering ", "Right indent"},
    {"Vänsterjustering", "Left indent"},
    {"Hängande justering", "Hanging indent"},
    {"Upphöjt / Nedsänkt", "Super-/subscript"},
    {"Lista", "Bullet list"},
    {"Vänsterjusterat", "Align left"},
    {"Högerjusterat", "Align right"},
    {"Centrerat", "Centred"},
};

// Makes a label and its number field as one row of the panel. The label sits 30 twips lower than
// the field to line up with its text: for y = 1680 the label is at 1710.
QLineEdit* NotesField(QWidget* parent, const char* name, const char* label, double y) {
  QLabel* l = MakeLabel(parent, (std::string(name) + "Label").c_str(), label);
  PlaceTwips(l, 240, y + 30, 1560, 240);
  auto* box = NamedControl(new QLineEdit(QStringLiteral("0"), parent), name);
  PlaceTwips(box, 1800, y, 1095, 285);
  return box;
}

}  // namespace

Notes::Notes(QWidget* parent) : QDialog(parent) {
  setObjectName(kNotesName);
  setWindowTitle(QStringLiteral("Anteckningar"));
  // With this attribute QDialog deletes the window after accept and reject too, so a window made
  // by Show without a parent needs no other owner.
  setAttribute(Qt::WA_DeleteOnClose);
  // The window is still hidden, so its resize event waits until it is shown. By then the widgets
  // that resizeEvent places exist.
  resize(TwipsToPixelsRounded(9600, LayoutDpiX(this)), TwipsToPixelsRounded(7200, LayoutDpiY(this)));
  menuBar = new QMenuBar(this);
  menuBar->setObjectName("MenuBar");
  QMenu* file = menuBar->addMenu(QStringLiteral("&Arkiv"));
  file->setObjectName("MnuFile");
  // Adds a menu entry whose handler runs through RunReported, as the button handlers do. The
  // handler is copied into the connection, because the local one is gone by the time the entry is
  // chosen.
  const auto action = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, handler] { RunReported([this, handler] { handler(this); }); });
    return a;
  };
  MNUOpen = action(file, "MNUOpen", "&Öppna", [](Notes* n) { n->MNUOpen_Click(); });
  MNUSaveAs = action(file, "MNUSaveAs", "Spara so&m ....", [](Notes* n) { n->MNUSaveAs_Click(); });
  file->addSeparator();
  MNUPrint = action(file, "MNUPrint", "Skriv &ut", [](Notes* n) { n->MNUPrint_Click(); });
  file->addSeparator();
  MNUCancel = action(file, "MNUCancel", "&Avbryt", [](Notes* n) { n->reject(); });
  QMenu* edit = menuBar->addMenu(QStringLiteral("&Redigera"));
  edit->setObjectName("MNUEdit");
  MNUInsertLink = action(edit, "MNUInsertLink", "&Infoga länkat objekt", [](Notes* n) { n->MNUInsertLink_Click(); });
  QMenu* format = menuBar->addMenu(QStringLiteral("Formatering"));
  format->setObjectName("MNUFormat");
  AdvancedNotes_ = action(format, "AdvancedNotes_", "Formaterade anteckningar med bilder (separat fil)",
                          [](Notes* n) { n->ChooseMode(true); });
  SimpleNotes_ = action(format, "SimpleNotes_", "Text anteckningar", [](Notes* n) { n->ChooseMode(false); });
  AdvancedNotes_->setCheckable(true);
  SimpleNotes_->setCheckable(true);
  QMenu* signs = menuBar->addMenu(QStringLiteral("Specialtecken"));
  signs->setObjectName("MNUSpecialchar");
  const char* const signCaptions[5] = {"° (grad tecken)", "² (kvadrat tecken)", "³ (kubik tecken)",
                                       "± (plusminus tecken)", "½ (halv tecken)"};
  // The index is handed on to NotesSpecialSign, so the captions must stay in the order of its
  // signs.
  for (int i = 0; i <= 4; ++i) {
    MNUSpecialSign[i] = signs->addAction(QString::fromUtf8(signCaptions[i]));
    MNUSpecialSign[i]->setObjectName("MNUSpecialSign");
    MNUSpecialSign[i]->setProperty("Index", i);
    connect(MNUSpecialSign[i], &QAction::triggered, this, [this, i] { RunReported([this, i] { MNUSpecialSign_Click(i); }); });
  }
  MNUHelp = menuBar->addAction(QStringLiteral("Hjälp"));
  MNUHelp->setObjectName("MNUHelp");
  connect(MNUHelp, &QAction::triggered, this, [this] { RunReported([this] { MNUHelp_Click(); }); });

  TextBlock = NamedControl(new QPlainTextEdit(this), "TextBlock");
  TextBox = NamedControl(new QTextEdit(this), "TextBox");
  TextBox->setAcceptRichText(true);
  // Mouse presses in a text editor go to its viewport, not to the editor itself, so a filter on
  // TextBox would miss the right click that opens the panel.
  TextBox->viewport()->installEventFilter(this);
  ok = MakeButton(this, "ok", "OK");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  connect(ok, &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

  HelpPic = NamedControl(new QFrame(this), "HelpPic");
  HelpPic->setFrameShape(QFrame::Box);
  HelpPic->setAutoFillBackground(true);
  Cancel_Help = MakeButton(HelpPic, "Cancel_Help", "Avsluta");
  PlaceTwips(Cancel_Help, 60, 60, 1200, 375);
  HelpLabel = MakeLabel(HelpPic, "HelpLabel", "");
  HelpLabel->setWordWrap(true);
  HelpLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Hidden until the help command shows it; its own button merely hides it again, so the text
  // stays in place.
  HelpPic->setVisible(false);
  connect(Cancel_Help, &QPushButton::clicked, HelpPic, &QWidget::hide);

  FormPic = NamedControl(new QFrame(this), "FormPic");
  FormPic->setFrameShape(QFrame::Box);
  FormPic->setStyleSheet(QStringLiteral("QFrame#FormPic { background-color: #FFFFC0; }"));
  FormPic->setAutoFillBackground(true);
  // This place is provisional, since TextBox_MouseDown moves the panel next to the click. The size
  // stays.
  PlaceTwips(FormPic, 25, 25, kNotesPanelWidth, kNotesPanelHeight);
  cmbFontName = NamedControl(new QComboBox(FormPic), "cmbFontName");
  cmbFontName->setEditable(true);
  PlaceTwips(cmbFontName, 120, 120, 1620, 315);
  cmbFontSize = NamedControl(new QComboBox(FormPic), "cmbFontSize");
  cmbFontSize->setEditable(true);
  PlaceTwips(cmbFontSize, 1800, 120, 1095, 315);
  Bold = NotesCheck(FormPic, "Bold", "Fet", 120, 480, 1400);
  Strikethrue = NotesCheck(FormPic, "Strikethrue", "Genomstruken", 1560, 480, 1400);
  Italic = NotesCheck(FormPic, "Italic", "Kursiv", 120, 720, 1400);
  Underline = NotesCheck(FormPic, "Underline", "Understruken", 120, 960, 1600);
  QLabel* colourLabel = MakeLabel(FormPic, "cmbFontColorLabel", "Teckenfärg");
  PlaceTwips(colourLabel, 240, 1350, 1060, 240);
  cmbFontColor = NamedControl(new QComboBox(FormPic), "cmbFontColor");
  cmbFontColor->setEditable(true);
  PlaceTwips(cmbFontColor, 1320, 1320, 1575, 315);
  RightIndent = NotesField(FormPic, "RightIndent", "Högerjustering ", 1680);
  Indent = NotesField(FormPic, "Indent", "Vänsterjustering", 2040);
  HangingIndent = NotesField(FormPic, "HangingIndent", "Hängande justering", 2400);
  CharOffset = NotesField(FormPic, "CharOffset", "Upphöjt / Nedsänkt", 2880);
  Bullet = NotesCheck(FormPic, "Bullet", "Lista", 240, 3240, 1400);
  const char* const alignCaptions[3] = {"Vänsterjusterat", "Högerjusterat", "Centrerat"};
  for (int i = 0; i <= 2; ++i) {
    Alignment[i] = NotesCheck(FormPic, "Alignment", alignCaptions[i], 240, 3600 + 240 * i, 1500, i);
    // Connected to clicked, which is not sent when code sets a box. Alignment_Click and
    // TextBox_MouseDown can therefore set the boxes without starting this handler again.
    connect(Alignment[i], &QCheckBox::clicked, this, [this, i] { RunReported([this, i] { Alignment_Click(i); }); });
  }
  Ok_Form = MakeButton(FormPic, "Ok_Form", "OK");
  PlaceTwips(Ok_Form, 1800, 3960, 1095, 375);
  connect(Ok_Form, &QPushButton::clicked, this, [this] { RunReported([this] { Ok_Form_Click(); }); });
  FormPic->setVisible(false);
  // Comes after the controls have been made, so that their captions are there to be exchanged. The
  // colour names are added later by FillFormatLists, which picks the language itself.
  ShowCaptionsInEnglish(this, kNotesEnglish);

  RegisterWindow(this);
  // Must be last: it uses both editors, the two mode actions and the lists of the panel.
  RunReported([this] { Form_Load(); });
}

Notes::~Notes() = default;

// Finds the window under the object name the constructor gave it; the result is null when none is
// open, which Show relies on.
Notes* Notes::Loaded() { return OpenWindow<Notes>(kNotesName); }

// Opens the window or brings the open one to the front. Reusing it keeps text that has not been
// stored yet and avoids two windows editing the same notes.
Notes* Notes::Show() {
  Notes* window = Loaded();
  if (window == nullptr) window = new Notes(nullptr);
  window->setModal(false);
  ShowInFront(window);
  return window;
}

void Notes::Form_Load() {
  const Integer mode = Bv().Bv_NoteMode;
  // Any mode other than 1 is handled as plain text, because both the loading below and SetFormat
  // ask just whether the formatted mode is on.
  AdvancedNotes_->setChecked(mode == 1);
  SimpleNotes_->setChecked(mode == 0);
  if (mode == 1) {
    const std::string& file = Ps().Ps_NotesTempFile;
    if (!file.empty()) {
      // An empty name or an unreadable file leaves the rich editor empty, without a message.
      if (const std::optional<std::string> data = ReadWholeFile(file)) ReadRtf(*TextBox->document(), *data);
    }
  } else {
    TextBox->clear();
    // The stored note has CR LF line ends while Qt's editors use LF alone. ok_Click turns them
    // back, so "a\r\nb" is edited as "a\nb" and stored as it was.
    TextBlock->setPlainText(NotesQ(Bs().Bs_Note).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }
  // Runs after the loading, because it copies text from the editor of the other mode. That editor
  // is empty at this point, so the notes just loaded are kept.
  SetFormat();
  FillFormatLists();
}

// A colour's place in the list must match its value's place in kNotesColours, which Ok_Form_Click
// reads with the chosen entry as index. Adding or moving a name means changing the Swedish names,
// the English names and the values alike.
void Notes::FillFormatLists() {
  // The colour is chosen by its place in the list, so the names follow the language.
  for (std::size_t i = 0; i < kNotesColourNames.size(); ++i)
    cmbFontColor->addItem(QString::fromStdString(CaptionByLanguage(kNotesColourNamesSwedish[i], kNotesColourNames[i])));
  // The first choices here and below last until TextBox_MouseDown fills the lists from the
  // selection, which it does before it shows the panel.
  cmbFontColor->setCurrentIndex(0);
  cmbFontName->addItems(QFontDatabase::families());
  cmbFontName->setCurrentIndex(0);
  for (const std::string& size : NotesFontSizes()) cmbFontSize->addItem(NotesQ(size));
  cmbFontSize->setCurrentIndex(1);
}

// Places the widgets by hand, since the window has no layout object. The menu bar goes across the
// top and NotesLayoutFor divides what is left below it.
void Notes::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const double dpiX = LayoutDpiX(this), dpiY = LayoutDpiY(this);
  const double menu = menuBar->sizeHint().height();
  menuBar->setGeometry(0, 0, width(), static_cast<int>(menu));
  const double innerWidth = PixelsToTwips(width(), dpiX);
  const double innerHeight = PixelsToTwips(height() - menu, dpiY);
  const NotesLayout l = NotesLayoutFor(innerWidth, innerHeight);
  if (l.snapWidth > 0 || l.snapHeight > 0) {
    // The layout asks for another size. The new size brings its own resize event, which does the
    // placing, so this call ends here. snapHeight covers the area below the menu, so the menu is
    // added back: at 96 dpi, 3000 twips are 200 pixels, and with a menu of 22 the window becomes
    // 222 high.
    resize(l.snapWidth > 0 ? TwipsToPixelsRounded(l.snapWidth, dpiX) : width(),
           l.snapHeight > 0 ? TwipsToPixelsRounded(l.snapHeight, dpiY) + static_cast<int>(menu) : height());
    return;
  }
  const double top = PixelsToTwips(menu, dpiY);
  // Both editors get the same place, as one of them is hidden at a time.
  for (QWidget* editor : {static_cast<QWidget*>(TextBlock), static_cast<QWidget*>(TextBox)})
    PlaceTwips(editor, l.editorLeft, top + l.editorTop, l.editorWidth, l.editorHeight);
  PlaceTwips(ok, l.okLeft, top + l.buttonTop, 975, 375);
  PlaceTwips(Cancel, l.cancelLeft, top + l.buttonTop, 975, 375);
  SizeHelp();
}

// Spreads the help panel over the whole area below the menu.
void Notes::SizeHelp() {
  const double dpiX = LayoutDpiX(this), dpiY = LayoutDpiY(this);
  const double menu = menuBar->sizeHint().height();
  const double w = PixelsToTwips(width(), dpiX), h = PixelsToTwips(height() - menu, dpiY);
  PlaceTwips(HelpPic, 0, PixelsToTwips(menu, dpiY), w, h);
  // The text starts at 600, below the close button, which ends at 60 + 375 = 435. The width leaves
  // 120 twips on each side and the height 120 at the bottom: a panel 9600 wide has a label of
  // 9360.
  PlaceTwips(HelpLabel, 120, 600, w - 240, h - 720);
}

// Both entries are set explicitly, because a click toggles a checkable entry by itself: choosing
// the mode that is already on would otherwise leave neither checked.
void Notes::ChooseMode(bool formatted) {
  AdvancedNotes_->setChecked(formatted);
  SimpleNotes_->setChecked(!formatted);
  SetFormat();
}

// Shows the editor of the chosen mode and fills it with the other one's text. Just the characters
// cross over, so pictures and character formats do not survive a change to plain text and back.
void Notes::SetFormat() {
  const bool formatted = AdvancedNotes_->isChecked();
  TextBlock->setVisible(!formatted);
  TextBox->setVisible(formatted);
  if (!formatted) {
    const QString text = TextBox->toPlainText();
    // An empty source is not copied, so that it cannot wipe the notes in the editor being shown.
    // Form_Load depends on this.
    if (!text.isEmpty()) TextBlock->setPlainText(text);
  } else {
    const QString text = TextBlock->toPlainText();
    if (!text.isEmpty()) ReplaceWithPlainText(TextBox, text);
  }
}

void Notes::ok_Click() {
  const bool formatted = AdvancedNotes_->isChecked();
  const std::string text = NotesS(TextBlock->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
  std::string failed;
  // StoreNotes calls back to have the formatted document written to the path it names. The
  // callback refers to the local variable failed, so it must not be kept beyond this call.
  const bool stored = StoreNotes(formatted, text, [this, &failed](const std::string& path) {
    if (WriteRtfFile(*TextBox->document(), path)) return true;
    failed = path;
    return false;
  });
  if (!stored) {
    // Nothing stored: the window stays open with the notes as they are.
    std::string message = popt().Language().Strings(kNotesNotWrittenText);
    const std::size_t at = message.find("%1");
    // The test is needed because replace throws when given npos; a text without %1 is shown
    // unchanged.
    if (at != std::string::npos) message.replace(at, 2, failed);
    MsgBox(message, vbOKOnly + vbExclamation, ByLanguage("Anteckningar", "Notes"));
    return;
  }
  accept();
}

void Notes::MNUOpen_Click() {
  // Asks first just when the rich editor holds text that reading the file would replace; any
  // answer but yes ends the command.
  if (!TextBox->toPlainText().isEmpty() &&
      MsgBox(ByLanguage("Existerande anteckningar kommer att ersättas!\nÄr det riktigt?",
                        "The existing notes will be replaced!\nIs that right?"),
             vbYesNo, ByLanguage("IMPORT AV ANTECKNINGAR", "IMPORT OF NOTES")) != vbYes)
    return;
  const FileDialogResult answer = ShowOpen(NotesTextFileRequest(cdlOFNFileMustExist));
  if (answer.cancelled) return;
  // A file that cannot be read ends the command as a cancelled dialog does.
  if (const std::optional<std::string> data = ReadWholeFile(answer.fileName)) ReadRtf(*TextBox->document(), *data);
}

void Notes::MNUSaveAs_Click() {
  const FileDialogResult answer = ShowSave(NotesTextFileRequest(cdlOFNOverwritePrompt));
  if (answer.cancelled) return;
  popt().Adress().Project().SetDir(answer.fileName.string());
  WriteRtfFile(*TextBox->document(), answer.fileName.string());
}

void Notes::MNUPrint_Click() {
  const ResultOutputLinks& links = resultOutputLinks();
  // Both links are needed to print. When one is not set the command does nothing.
  if (!links.PreparePrinter || !links.PrintBlankett) return;
  const bool formatted = AdvancedNotes_->isChecked();
  // A cancelled printer dialog prints nothing.
  if (!formatted && ShowPrinter(PrintDialogRequest{}).cancelled) return;
  links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
  links.PrintBlankett(CaptionByLanguage("Anteckningar", "Notes"), 1, "", 0);
  // Printing takes a rich-text editor, so plain notes are copied into the hidden TextBox and
  // printed from there. TextBlock keeps its own text.
  if (!formatted) ReplaceWithPlainText(TextBox, TextBlock->toPlainText());
  PrintRichTextBox(*TextBox, 1500, 3000, 10000, 22000);
  // Ends the print job, so it has to follow both the form and the text, which belong on the same
  // pages.
  CurrentPrinter().EndDoc();
}

void Notes::MNUInsertLink_Click() {
  FileDialogRequest request;
  request.fileName = "*.bmp";
  request.filter = ByLanguage("BMP filer (*.bmp)|*.bmp|jpg filer (*.jpg)|*.jpg|Alla filer (*.*)|*.*",
                              "BMP files (*.bmp)|*.bmp|JPG files (*.jpg)|*.jpg|All files (*.*)|*.*");
  request.filterIndex = 1;
  request.defaultExt = "bmp";
  request.title = ByLanguage("Välj bildfil", "Choose a picture file");
  const FileDialogResult answer = ShowOpen(request);
  if (answer.cancelled) return;
  const QString path = QString::fromStdString(answer.fileName.string());
  // The request sets no flag that demands an existing file, so a mistyped name is caught here.
  if (!QFileInfo::exists(path)) {
    MsgBox(ByLanguage("Filen finns ej!", "The file does not exist!"), vbOKOnly, ByLanguage("Lägg in bild", "Insert picture"));
    return;
  }
  // A copy of the editor's cursor. Inserting through it replaces a selection, and setTextCursor at
  // the end puts the caret after the new picture or link.
  QTextCursor cursor = TextBox->textCursor();
  const QImage image(path);
  // What counts is whether Qt can decode the file, not the filter chosen in the dialog: a text
  // file picked under "All files" gives a null image and becomes a link.
  if (!image.isNull()) {
    // A picture is embedded, so that the notes keep it when the file moves.
    const QString name = QStringLiteral("notes-picture:%1").arg(path);
    // The document looks pictures up by name, so the image is registered before the format that
    // refers to it is inserted. The name comes from the path, so the same file inserted twice
    // shares one name.
    TextBox->document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    cursor.insertImage(format);
  } else {
    // Any other file shows as a link to it.
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QUrl::fromLocalFile(path).toString());
    link.setForeground(Qt::blue);
    link.setFontUnderline(true);
    cursor.insertText(QFileInfo(path).fileName(), link);
  }
  TextBox->setTextCursor(cursor);
}

void Notes::MNUSpecialSign_Click(int index) {
  const QString sign = NotesQ(NotesSpecialSign(index));
  // The sign goes to the caret of the editor in use and replaces a selection there.
  if (AdvancedNotes_->isChecked()) {
    TextBox->textCursor().insertText(sign);
  } else {
    TextBlock->textCursor().insertText(sign);
  }
}

void Notes::MNUHelp_Click() {
  SizeHelp();
  HelpLabel->setText(NotesQ(NotesHelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  HelpPic->setVisible(true);
  // FormPic was made after the help panel and would lie on top of it if it were open.
  HelpPic->raise();
}

// Turns a right press in the rich editor into TextBox_MouseDown, where button 2 means right.
// Positions are converted first: at 96 dpi, pixel 100 becomes 1500 twips.
bool Notes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TextBox->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      const QPointF at = mouse->position();
      RunReported([this, at] {
        TextBox_MouseDown(2, PixelsToTwips(at.x(), LayoutDpiX(this)), PixelsToTwips(at.y(), LayoutDpiY(this)));
      });
      // The press ends here and does not reach the editor. Other events go on to the base class.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Fills the panel from the selection and opens it near the click. Each attribute is collected over
// the selection and reduced by Common; a mixed one shows as a grey box or an empty field.
void Notes::TextBox_MouseDown(int button, double x, double y) {
  if (button != 2) return;
  const double w = PixelsToTwips(TextBox->width(), LayoutDpiX(this));
  const double h = PixelsToTwips(TextBox->height(), LayoutDpiY(this));
  const NotesPanelPlace place = NotesPanelPlaceFor(x, y, w, h);
  const QTextCursor cursor = TextBox->textCursor();
  const std::vector<QTextCharFormat> chars = SelectedCharFormats(cursor);
  const std::vector<QTextBlock> blocks = SelectedBlocks(cursor);
  const auto family = Common<QString>(chars, [](const QTextCharFormat& f) {
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.front();
  });
  // Three cases are kept apart: no value means mixed families and empties the list, an empty name
  // means that no text sets a family, so the document's default is shown, and any other name is
  // shown as it is.
  SetComboBoxValue(cmbFontName, family && family->isEmpty() ? std::optional<QString>(TextBox->document()->defaultFont().family()) : family);
  // The default size is put in before the comparison, so text without a size of its own matches
  // text set to that same size.
  const auto size = Common<double>(chars, [this](const QTextCharFormat& f) {
    return f.fontPointSize() > 0 ? f.fontPointSize() : TextBox->document()->defaultFont().pointSizeF();
  });
  SetComboBoxValue(cmbFontSize, size ? std::optional<QString>(QString::number(*size)) : std::nullopt);
  SetCheckBoxValue(Bold, Common<bool>(chars, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }));
  SetCheckBoxValue(Italic, Common<bool>(chars, [](const QTextCharFormat& f) { return f.fontItalic(); }));
  SetCheckBoxValue(Underline, Common<bool>(chars, [](const QTextCharFormat& f) { return f.fontUnderline(); }));
  SetCheckBoxValue(Strikethrue, Common<bool>(chars, [](const QTextCharFormat& f) { return f.fontStrikeOut(); }));
  SetCheckBoxValue(Bullet, Common<bool>(blocks, [](const QTextBlock& b) { return b.textList() != nullptr; }));
  // Document margins are in pixels and the panel's fields in twips. Reading multiplies by this
  // factor and Ok_Form_Click divides by it, so both must use the same one.
  const double px = kTwipsPerDocumentPixel;
  SetTextBoxValue(RightIndent, Common<double>(blocks, [px](const QTextBlock& b) { return b.blockFormat().rightMargin() * px; }));
  SetTextBoxValue(Indent, Common<double>(blocks, [px](const QTextBlock& b) { return b.blockFormat().leftMargin() * px; }));
  // A hanging indent is a negative first-line indent in Qt, hence the sign: a textIndent of -20
  // shows as 20 times the factor. Ok_Form_Click turns the sign again.
  SetTextBoxValue(HangingIndent,
                  Common<double>(blocks, [px](const QTextBlock& b) { return -b.blockFormat().textIndent() * px; }));
  // Read from the own property, because Qt's vertical alignment tells just up from down: offsets
  // of 3 and 6 are both superscript. Text without the property shows 0.
  SetTextBoxValue(CharOffset, Common<double>(chars, [](const QTextCharFormat& f) {
                    return f.hasProperty(kNotesOffsetProperty) ? f.doubleProperty(kNotesOffsetProperty) : 0.0;
                  }));
  // The numbers are places in the Alignment array: 0 left, 1 right, 2 centred. Justified text has
  // no box of its own and counts as left.
  const auto alignment = Common<int>(blocks, [](const QTextBlock& b) {
    const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter) return 2;
    if ((a & Qt::AlignRight) && !(a & Qt::AlignJustify)) return 1;
    return 0;
  });
  const std::array<int, 3> boxes = NotesAlignmentBoxes(alignment);
  for (int i = 0; i <= 2; ++i) {
    Alignment[i]->setTristate(boxes[i] == 2);
    Alignment[i]->setCheckState(boxes[i] == 2 ? Qt::PartiallyChecked : boxes[i] == 1 ? Qt::Checked : Qt::Unchecked);
  }
  const auto colour = Common<Long>(chars, [](const QTextCharFormat& f) {
    const QColor c = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
    // Red is in the lowest byte, the order Ok_Form_Click unpacks: red 255, green 128, blue 0 gives
    // 255 + 128 * 256 = 33023. Text without a brush counts as black.
    return static_cast<Long>(c.red() | (c.green() << 8) | (c.blue() << 16));
  });
  const int entry = NotesColourEntry(colour);
  cmbFontColor->setCurrentIndex(entry);
  // A mixed or unlisted colour leaves the field empty, so ChosenEntry finds none and the text
  // keeps its colours.
  if (entry < 0) cmbFontColor->setEditText(QString());
  const QPoint topLeft(TwipsToPixelsRounded(place.left, LayoutDpiX(this)), TwipsToPixelsRounded(place.top, LayoutDpiY(this)));
  // The place is relative to the editor, but the panel is a child of the window, so it is mapped
  // before the move.
  FormPic->move(TextBox->mapTo(this, topLeft));
  FormPic->setVisible(true);
  FormPic->raise();
  // The window's own buttons are hidden while the panel is open; Ok_Form_Click brings them back.
  ok->setVisible(false);
  Cancel->setVisible(false);
}

// Makes the alignment boxes work together after a click. The signal comes after the box has
// changed, so the states read here already hold the clicked box's new one.
void Notes::Alignment_Click(int index) {
  std::array<int, 3> states{};
  for (int i = 0; i <= 2; ++i) {
    const Qt::CheckState s = Alignment[i]->checkState();
    states[i] = s == Qt::PartiallyChecked ? 2 : s == Qt::Checked ? 1 : 0;
  }
  // A click on a grey box chooses it.
  if (states[index] == 2) states[index] = 1;
  states = NotesAlignmentAfterClick(states, index);
  for (int i = 0; i <= 2; ++i) {
    Alignment[i]->setTristate(states[i] == 2);
    Alignment[i]->setCheckState(states[i] == 2 ? Qt::PartiallyChecked : states[i] == 1 ? Qt::Checked : Qt::Unchecked);
  }
}

void Notes::Ok_Form_Click() {
  // The mode can be changed from the menu while the panel is open. In plain text there is nothing
  // to format, so the panel just closes.
  if (AdvancedNotes_->isChecked()) {
    QTextCursor cursor = TextBox->textCursor();
    // Groups the character, paragraph and list changes, so that a single undo takes them all back.
    cursor.beginEditBlock();
    // Starts empty: merging changes just the properties set here, so whatever is left out stays as
    // it is in each part of the selection.
    QTextCharFormat chars;
    if (ChosenEntry(cmbFontName) >= 0) chars.setFontFamilies(QStringList{cmbFontName->currentText()});
    if (ChosenEntry(cmbFontSize) >= 0) chars.setFontPointSize(cmbFontSize->currentText().toDouble());
    chars.setFontWeight(Bold->checkState() == Qt::Checked ? QFont::Bold : QFont::Normal);
    chars.setFontItalic(Italic->checkState() == Qt::Checked);
    chars.setFontUnderline(Underline->checkState() == Qt::Checked);
    chars.setFontStrikeOut(Strikethrue->checkState() == Qt::Checked);
    if (const std::optional<double> offset = NotesFieldValue(NotesS(CharOffset->text()))) {
      chars.setProperty(kNotesOffsetProperty, *offset);
      // The sign picks the position: 3 gives superscript, -3 subscript, and 0 puts the text back
      // on the line. The amount itself lives in the property above.
      chars.setVerticalAlignment(*offset > 0   ? QTextCharFormat::AlignSuperScript
                                 : *offset < 0 ? QTextCharFormat::AlignSubScript
                                               : QTextCharFormat::AlignNormal);
    }
    const int colour = ChosenEntry(cmbFontColor);
    if (colour >= 0) {
      const Long bgr = kNotesColours[static_cast<std::size_t>(colour)];
      // Takes the bytes apart from the lowest up: 33023 gives red 255, green 128 and blue 0.
      chars.setForeground(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    }
    cursor.mergeCharFormat(chars);
    QTextBlockFormat block;
    const double px = kTwipsPerDocumentPixel;
    // A field that yields no number leaves the margin out of the merge, so paragraphs with
    // different margins keep them.
    if (const auto v = NotesFieldValue(NotesS(RightIndent->text()))) block.setRightMargin(*v / px);
    if (const auto v = NotesFieldValue(NotesS(Indent->text()))) block.setLeftMargin(*v / px);
    if (const auto v = NotesFieldValue(NotesS(HangingIndent->text()))) block.setTextIndent(-*v / px);
    // Same order as the captions of the Alignment boxes in the constructor. With no box checked,
    // the paragraphs keep their alignment.
    const Qt::Alignment aligned[3] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    for (int i = 0; i <= 2; ++i)
      if (Alignment[i]->checkState() == Qt::Checked) block.setAlignment(aligned[i]);
    cursor.mergeBlockFormat(block);
    const bool bullets = Bullet->checkState() == Qt::Checked;
    // Text already in a list is left there, as createList would move it into a new one.
    if (bullets && cursor.currentList() == nullptr) {
      cursor.createList(QTextListFormat::ListDisc);
    } else if (!bullets) {
      // Each paragraph is taken out of its own list, because a selection can span several lists or
      // include paragraphs that are in none.
      for (const QTextBlock& b : SelectedBlocks(cursor))
        if (QTextList* list = b.textList()) list->remove(b);
    }
    cursor.endEditBlock();
    // Gives the keyboard back to the text, since the focus was on the panel.
    TextBox->setFocus();
  }
  FormPic->setVisible(false);
  ok->setVisible(true);
  Cancel->setVisible(true);
}

// Ties the menu command to Show, so choosing it again brings the open window forward. It has to
// run before the command is used.
void InstallNotesOpener() {
  RegisterMenuCommand("MNUNotes", [] { Notes::Show(); });
}

}  // namespace qn7::gui

#include "moc_notes.cpp"
