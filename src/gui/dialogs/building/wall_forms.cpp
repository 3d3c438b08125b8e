/*
 * Builds and runs three modeless facade dialogs: Wall edits a working copy of facade 0 part by
 * part and draws it, Walls lists the walls of XX_Walls(), and WallParts opens for a listed wall
 * without simple data. A file-level pointer per dialog holds the current instance, which is reused
 * until closing marks it unloaded. In Wall, activation copies the model's facade into This_Facade,
 * a list selection runs ShowPart to fill the boxes, and changes in the boxes go back into the
 * part. Both directions find the part through the index in ActIndex, so that index must change
 * before the boxes do.
 */
#include "gui/dialogs/building/wall_forms.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <exception>
#include <vector>

#include "app/main_window_rules.h"
#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/wall_simple.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/facade_parts.h"
#include "model/envelope/w_element.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "model/envelope/xx_wall_class.h"
#include "model/envelope/xx_walls_class.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Sizes are in the same layout units as the positions in the Build methods. LayoutPixels converts
// both, so a window and its controls scale together; a control moved past these limits is cut off.
constexpr double kWallFormsWallWidth = 11520;
constexpr double kWallFormsWallHeight = 7920;
constexpr double kWallFormsWallsWidth = 6000;
constexpr double kWallFormsWallsHeight = 4500;
constexpr double kWallFormsPartsWidth = 6600;
constexpr double kWallFormsPartsHeight = 5160;
constexpr Integer kWallFormsFullText = 9070;

// The newest instance of each dialog, set by its constructor and cleared by its destructor. These
// pointers own nothing: a window is deleted through its parent or through WA_DeleteOnClose. Read
// them through Loaded(), because a closed window can still be waiting for its deletion.
Wall* wallFormsWall = nullptr;
Walls* wallFormsWalls = nullptr;
WallParts* wallFormsParts = nullptr;

void WallFormsPlace(QWidget* w, double left, double top, double width, double height) {
  // A small size can round down to 0 pixels, so width and height are held at 1 or more and the
  // control never gets an empty rectangle.
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

std::string WallFormsText(Integer n) { return popt().Language().Strings(n); }

// For text that is put together at run time, such as the row prefix in Walls::Form_Load; captions
// of controls go through WallFormsApply instead.
QString WallFormsCaption(const char* swedish, const char* english) {
  return QString::fromStdString(CaptionByLanguage(swedish, english));
}

// A caption the design gives without a language text: Swedish, or English in the English program.
struct WallFormsCaptionOf {
  // A QObject, so that one table can hold the dialog itself beside its labels, buttons, check
  // boxes and frames. The entry stores bare pointers, so the texts must outlive the call; the
  // tables here use literals.
  QObject* control;
  const char* swedish;
  const char* english;
};

void WallFormsApply(const std::vector<WallFormsCaptionOf>& captions) {
  for (const WallFormsCaptionOf& c : captions) SetCaptionByLanguage(c.control, c.swedish, c.english);
}

// A button whose meaning is not settled yet: shown, not usable.
void WallFormsNotYet(QPushButton* button) {
  // The tip is written in the language of this moment. Each SetCaptions writes it again for the
  // same buttons, so a button newly passed to this function belongs in that list too, or its tip
  // stays in the old language after a switch.
  button->setEnabled(false);
  button->setToolTip(QString::fromStdString(WallFormsText(kMenuNotAvailableText)));
}

QLineEdit* WallFormsBox(QWidget* parent, const char* name, int index, double left, double top, double width) {
  auto* box = NamedControl(new QLineEdit(parent), name, index);
  WallFormsPlace(box, left, top, width, 315);
  return box;
}

// Runs a handler and reports whatever it throws. Qt does not support exceptions passing through
// its signal and event dispatch, so slots and event overrides that can throw go through here. The
// handler is called before the function returns, so a reference to a temporary lambda is enough.
void WallFormsRun(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace

// ---- Wall -------------------------------------------------------------------------------------

Wall::Wall(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kWallFormName));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(kWallFormsWallWidth), LayoutPixels(kWallFormsWallHeight));
  // The order matters: SetCaptions writes to controls that Build creates, and Connect comes after
  // both so that the starting texts set in Build trigger no change handlers.
  Build();
  SetCaptions();
  Connect();
  RegisterWindow(this);
  wallFormsWall = this;
  // Set last: event() passes this flag to its activation check, so an event that arrives during
  // construction does not start Form_Activate on a half-built window.
  loaded_ = true;
}

Wall::~Wall() {
  unloaded_ = true;
  // A closed window may be deleted after its successor exists: A closes, ShowModeless makes B and
  // the pointer moves to B, then A is destroyed. The comparison keeps A from clearing the pointer
  // to B.
  if (wallFormsWall == this) wallFormsWall = nullptr;
}

// A window counts as gone from the start of its closeEvent, though the object lives until its
// deferred deletion. Callers therefore get nullptr and make a new one instead of raising a window
// that is about to vanish.
Wall* Wall::Loaded() { return wallFormsWall != nullptr && !wallFormsWall->unloaded_ ? wallFormsWall : nullptr; }

Wall* Wall::ShowModeless() {
  Wall* window = Loaded();
  if (window == nullptr) window = new Wall(MainWindow());
  ShowInFront(window);
  return window;
}

void Wall::Build() {
  ValAvPeriod_Text = MakeLabel(this, "ValAvPeriod_Text");
  WallFormsPlace(ValAvPeriod_Text, 120, 120, 3600, 285);
  ActIndex = MakeLabel(this, "ActIndex", "ActIndex");
  WallFormsPlace(ActIndex, 2400, 120, 1320, 285);
  // Hidden but in use: its text is where the window keeps the index of the current part, read by
  // CurrentPart().
  ActIndex->hide();
  FasadSelection_List = NamedControl(new QListWidget(this), "FasadSelection_List");
  WallFormsPlace(FasadSelection_List, 120, 480, 3600, 3000);
  SegmentPlace_Small = NamedControl(new CanvasWidget(this), "SegmentPlace_Small");
  WallFormsPlace(SegmentPlace_Small, 120, 3600, 3600, 1800);
  Add_Command = MakeButton(this, "Add_Command");
  WallFormsPlace(Add_Command, 120, 5580, 3600, 420);
  Del_Command = MakeButton(this, "Del_Command");
  WallFormsPlace(Del_Command, 120, 6120, 3600, 420);
  WallFormsNotYet(Del_Command);

  // Controls made with this frame as parent are placed relative to its corner, not the window's,
  // and are shown and hidden with it.
  FasadType_Frame = NamedControl(new QGroupBox(this), "FasadType_Frame");
  WallFormsPlace(FasadType_Frame, 3900, 120, 7500, 7080);
  SegmentPlace = NamedControl(new CanvasWidget(FasadType_Frame), "SegmentPlace");
  WallFormsPlace(SegmentPlace, 120, 300, 7260, 2400);
  FasadType_Text = WallFormsBox(FasadType_Frame, "FasadType_Text", -1, 120, 2820, 3600);
  FasadType_Check = NamedControl(new QCheckBox(FasadType_Frame), "FasadType_Check");
  WallFormsPlace(FasadType_Check, 3900, 2820, 3480, 315);
  FasadType_Info_1 = MakeLabel(FasadType_Frame, "FasadType_Info_1");
  WallFormsPlace(FasadType_Info_1, 120, 3180, 3660, 285);
  FasadType_Info_1->hide();
  FasadType_Command = MakeButton(FasadType_Frame, "FasadType_Command");
  WallFormsPlace(FasadType_Command, 3900, 3180, 2400, 390);

  for (int i = 0; i < 7; ++i) {
    // Seven rows, 450 units apart: row 0 starts at 3720 and row 6 at 3720 + 6 * 450 = 6420, ending
    // at 6735 within the frame's 7080. The labels sit 15 lower than the boxes to line up with the
    // text in them.
    const double top = 3720 + i * 450;
    Label1[static_cast<std::size_t>(i)] = MakeLabel(FasadType_Frame, "Label1");
    NameControl(Label1[static_cast<std::size_t>(i)], "Label1", i);
    WallFormsPlace(Label1[static_cast<std::size_t>(i)], 120, top + 15, 3660, 285);
    Text1[static_cast<std::size_t>(i)] = WallFormsBox(FasadType_Frame, "Text1", i, 3840, top, 1080);
    Text1[static_cast<std::size_t>(i)]->setText(QStringLiteral("0"));
  }
  // The area follows from the model, direction and elevation have no meaning yet: typing there
  // stores nothing.
  for (int i : {2, 5, 6}) Text1[static_cast<std::size_t>(i)]->setReadOnly(true);

  // Created before the four move buttons: siblings made later are stacked above earlier ones, so
  // the buttons stay visible and clickable on top of this box.
  Shape1 = NamedControl(new QFrame(FasadType_Frame), "Shape1");
  Shape1->setProperty("Kind", QStringLiteral("Shape"));
  Shape1->setFrameShape(QFrame::Box);
  WallFormsPlace(Shape1, 5220, 3720, 1980, 1620);
  UpMove = MakeButton(FasadType_Frame, "UpMove", "^", 1);
  WallFormsPlace(UpMove, 5970, 3810, 480, 420);
  LeftMove = MakeButton(FasadType_Frame, "LeftMove", "<");
  WallFormsPlace(LeftMove, 5340, 4320, 480, 420);
  RightMove = MakeButton(FasadType_Frame, "RightMove", ">");
  WallFormsPlace(RightMove, 6600, 4320, 480, 420);
  DownMove = MakeButton(FasadType_Frame, "DownMove", "v", 3);
  WallFormsPlace(DownMove, 5970, 4830, 480, 420);
  WallFormsNotYet(UpMove);
  WallFormsNotYet(DownMove);
  // Stays hidden until ShowPart has a part to fill it with.
  FasadType_Frame->hide();

  Ok = MakeButton(this, "Ok");
  WallFormsPlace(Ok, 6600, 7320, 2280, 420);
  WallFormsNotYet(Ok);
  Cancel = MakeButton(this, "Cancel");
  WallFormsPlace(Cancel, 9120, 7320, 2280, 420);
}

// Runs from the constructor and again at each handled activation, so a change of program language
// reaches an open window the next time it is activated.
void Wall::SetCaptions() {
  WallFormsApply({
      {this, "Fasadbeskrivning", "Facade description"},
      {ValAvPeriod_Text, "Fasad", "Facade"},
      {Add_Command, "Lägg till fasaddel", "Add facade part"},
      {Del_Command, "Ta bort fasaddel", "Remove facade part"},
      {FasadType_Frame, "FasadDel", "Facade part"},
      {FasadType_Info_1, "Tryck på enter för att föra in texten", "Press Enter to store the text"},
      {FasadType_Check, "Använd detta Fasad", "Use this facade part"},
      {FasadType_Command, "Egenskaper", "Properties"},
      {Label1[0], "Bredd [m]", "Width [m]"},
      {Label1[1], "Höjd [m]", "Height [m]"},
      {Label1[2], "Area [m²]", "Area [m²]"},
      {Label1[3], "Lägsta punkten [m]", "Lowest point [m]"},
      {Label1[4], "Placering från vänster [m]", "Distance from the left [m]"},
      {Label1[5], "Normalens riktnig mot söder [°]", "Normal's direction from south [°]"},
      {Label1[6], "Höjdvinkel [°]", "Elevation angle [°]"},
      {Ok, "Ok", "OK"},
      {Cancel, "Avbryt", "Cancel"},
  });
  const QString notYet = QString::fromStdString(WallFormsText(kMenuNotAvailableText));
  for (QPushButton* b : {Del_Command, UpMove, DownMove, Ok}) b->setToolTip(notYet);
  // The properties button depends on whether a ShowElement link is installed. It is tested here
  // rather than in Build, so a link installed later enables the button at the next activation; an
  // empty tip then removes the old message.
  const bool element = static_cast<bool>(buildingWindowLinks().ShowElement);
  FasadType_Command->setEnabled(element);
  FasadType_Command->setToolTip(element ? QString() : notYet);
}

void Wall::Connect() {
  // Takes the handler as std::function because the connection keeps its copy long after Connect
  // returns; Run only borrows it for one call. With this as the context object, Qt drops the
  // connection when the window is destroyed.
  auto on = [this](auto* sender, auto signal, std::function<void()> handler) {
    connect(sender, signal, this, [this, handler] { Run(handler); });
  };
  on(FasadSelection_List, &QListWidget::currentRowChanged, [this] { FasadSelection_List_Click(); });
  // textChanged also fires when the program sets the text, so ShowPart runs these handlers too.
  // The handlers on textEdited below react to the user's typing alone.
  for (int i = 0; i < 7; ++i) on(Text1[static_cast<std::size_t>(i)], &QLineEdit::textChanged, [this, i] { Text1_Change(i); });
  // A part typed to another size covers another area: the area follows what the user types.
  for (int i : {0, 1}) on(Text1[static_cast<std::size_t>(i)], &QLineEdit::textEdited, [this] { SizeTyped(); });
  on(FasadType_Text, &QLineEdit::textEdited, [this] { FasadType_Text_Edited(); });
  on(FasadType_Text, &QLineEdit::returnPressed, [this] { FasadType_Text_Enter(); });
  // clicked and not toggled: setChecked in ShowPart must not look like a user's click, which would
  // store the state and rebuild the list in the middle of showing a part.
  on(FasadType_Check, &QCheckBox::clicked, [this] { FasadType_Check_Click(); });
  on(FasadType_Command, &QPushButton::clicked, [this] { FasadType_Command_Click(); });
  on(LeftMove, &QPushButton::clicked, [this] { LeftMove_Click(); });
  on(RightMove, &QPushButton::clicked, [this] { RightMove_Click(); });
  on(Add_Command, &QPushButton::clicked, [this] { Add_Command_Click(); });
  on(Cancel, &QPushButton::clicked, [this] { Cancel_Click(); });
  connect(SegmentPlace, &CanvasWidget::mousePressed, this,
          [this](int, int, double x, double y) { Run([this, x, y] { SegmentPlace_MouseDown(x, y); }); });
  // A new size needs a new drawing. Resizes that come before the first activation do nothing,
  // since Draw returns while This_Facade is null.
  for (CanvasWidget* picture : {SegmentPlace, SegmentPlace_Small})
    connect(picture, &CanvasWidget::resized, this, [this] { Run([this] { Draw(); }); });
}

void Wall::Run(FunctionRef<void()> handler) { WallFormsRun(handler); }

// Turns the text of the hidden label back into a zero-based part index, for example "2" into 2.
// The result is not checked against ElementNrOf here.
Integer Wall::CurrentPart() const { return CInt(NumValue(ActIndex->text().toStdString())); }

// Starts the editing over: the working copy is taken again from facade 0 and part 0 becomes
// current, so changes held only in This_Facade are replaced. This is why event() filters
// activations instead of acting on each one.
void Wall::Form_Activate() {
  SetCaptions();
  // Must come before FillPartList(true), which reads this index to choose the row and so the part
  // that is shown.
  ActIndex->setText(QStringLiteral("0"));
  // The working facade is made once, at the first activation, and refilled afterwards. Until then
  // it is null, which the handlers test for before they use it.
  if (!This_Facade) This_Facade = W_Facade::New();
  This_Facade->CopyOf(*FacadeModel().Facade(0));
  FasadType_Text->setText(QString::fromStdString(This_Facade->Element(0)->Name));
  SetNameTyping(false);
  FillPartList(true);
}

// Rebuilds the rows from This_Facade, row i standing for element i. With reselect, the row of the
// current index is chosen again, and the resulting signal leads to ShowPart, which reloads the
// boxes. Without it the caller has to select a row itself.
void Wall::FillPartList(bool reselect) {
  FasadSelection_List->setVisible(true);
  // Clearing can report a current row of -1. FasadSelection_List_Click ignores that, so ActIndex
  // keeps its value and can be read back after the refill.
  FasadSelection_List->clear();
  for (Integer i = 0; i < This_Facade->ElementNrOf; ++i)
    FasadSelection_List->addItem(QString::fromStdString(FacadePartLine(*This_Facade->Element(i))));
  const Integer current = CurrentPart();
  if (reselect && current >= 0 && current < FasadSelection_List->count()) FasadSelection_List->setCurrentRow(current);
}

void Wall::FasadSelection_List_Click() {
  const int row = FasadSelection_List->currentRow();
  if (row >= 0) ShowPart(row);
}

void Wall::ShowPart(Integer i) {
  // The index has to change first. Each setText below can fire Text1_Change, which writes to the
  // part ActIndex names; with the old index still there, the new part's width would be stored in
  // the part shown before.
  ActIndex->setText(QString::number(i));
  W_Element& part = *This_Facade->Element(i);
  // Replaces a name that was typed but not confirmed with Enter, so SetNameTyping(false) takes
  // away the hint and the yellow colour as well.
  FasadType_Text->setText(QString::fromStdString(part.Name));
  SetNameTyping(false);
  // The box shows whether this part is used, so that a click turns that very state.
  FasadType_Check->setChecked(part.Enabled != 0);
  Text1[0]->setText(QString::fromStdString(CStr(part.Width)));
  Text1[1]->setText(QString::fromStdString(CStr(part.Height)));
  // Shows the stored area and does not work it out from width and height. Setting the boxes from
  // code does not run SizeTyped, so merely looking at a part leaves its Area as it was.
  Text1[2]->setText(QString::fromStdString(CStr(part.Area)));
  Text1[3]->setText(QString::fromStdString(CStr(part.Bottom)));
  Text1[4]->setText(QString::fromStdString(CStr(part.Left)));
  FasadType_Frame->setVisible(true);
  // Needed although Text1_Change draws too: setText with an unchanged text sends no signal, so two
  // parts of equal measures would otherwise leave the drawing on the old part.
  Draw();
}

void Wall::Text1_Change(int i) {
  if (!This_Facade) return;
  const Integer current = CurrentPart();
  // The index can be out of range, for instance while the facade has no parts; then nothing is
  // stored.
  if (current < 0 || current >= This_Facade->ElementNrOf) return;
  W_Element& part = *This_Facade->Element(current);
  const Single value = CSng(NumValue(Text1[static_cast<std::size_t>(i)]->text().toStdString()));
  switch (i) {
    case 0: part.Width = value; break;
    case 1: part.Height = value; break;
    case 3: part.Bottom = value; break;
    case 4: part.Left = value; break;
    // Boxes 2, 5 and 6 store nothing here: the area is set by SizeTyped, and the last two have no
    // field behind them.
    default: break;
  }
  Draw();
}

void Wall::SizeTyped() {
  if (!This_Facade) return;
  const Integer current = CurrentPart();
  if (current < 0 || current >= This_Facade->ElementNrOf) return;
  W_Element& part = *This_Facade->Element(current);
  // From the boxes: the size's own change handler may run after this one.
  part.Area = CSng(NumValue(Text1[0]->text().toStdString())) * CSng(NumValue(Text1[1]->text().toStdString()));
  // This fires Text1_Change(2), which stores nothing and only redraws, so the two handlers do not
  // call each other in a loop.
  Text1[2]->setText(QString::fromStdString(CStr(part.Area)));
}

void Wall::Draw() {
  if (!This_Facade) return;
  // Draws the large and the small picture in one call, with the current index passed along.
  // Changes to a part's measures should end here, or the pictures lag behind the boxes.
  This_Facade->DrawWall(SegmentPlace->canvas(), SegmentPlace_Small->canvas(), CurrentPart());
}

// Marks the name box as holding text not yet stored: yellow with a hint to press Enter. Typing
// turns it on; storing the name or showing a part turns it off.
void Wall::SetNameTyping(bool typing) {
  FasadType_Info_1->setVisible(typing);
  FasadType_Text->setStyleSheet(typing ? QStringLiteral("QLineEdit { background-color: rgb(255, 255, 0); }") : QString());
}

void Wall::FasadType_Text_Edited() { SetNameTyping(true); }

void Wall::FasadType_Text_Enter() {
  if (!This_Facade) return;
  const Integer current = CurrentPart();
  if (current < 0 || current >= This_Facade->ElementNrOf) return;
  // The name reaches the part only here, on Enter, unlike the measures, which are stored at each
  // change. The list is then rebuilt because its lines are made from the parts.
  This_Facade->Element(current)->Name = FasadType_Text->text().toStdString();
  SetNameTyping(false);
  FillPartList(true);
}

void Wall::FasadType_Check_Click() {
  if (!This_Facade) return;
  // clicked arrives after the box has changed, so isChecked() is already the new state. It is
  // stored as 1 or 0, while ShowPart takes any value other than 0 as used.
  This_Facade->Element(CurrentPart())->Enabled = FasadType_Check->isChecked() ? 1 : 0;
  FillPartList(true);
}

void Wall::FasadType_Command_Click() {
  // The link is tested again at the click, since it is optional and an empty function must not be
  // called.
  if (buildingWindowLinks().ShowElement) buildingWindowLinks().ShowElement(this, CurrentPart());
}

void Wall::LeftMove_Click() {
  if (!This_Facade) return;
  MovePartLeft(*This_Facade, CurrentPart());
  // ActIndex is not changed by the move, so the rebuild selects the same index again and ShowPart
  // reloads the boxes with whatever that element now holds. RightMove_Click works the same way.
  FillPartList(true);
}

void Wall::RightMove_Click() {
  if (!This_Facade) return;
  MovePartRight(*This_Facade, CurrentPart());
  FillPartList(true);
}

void Wall::SegmentPlace_MouseDown(double x, double y) {
  if (!This_Facade) return;
  const Integer k = FacadePartAt(*This_Facade, x, y);
  // A negative result means the click hit no part; the current selection then stays.
  if (k < 0) return;
  // Selecting the row that is already current sends no signal, so ShowPart is called directly in
  // that case. Otherwise the row change leads there by itself, and a direct call would do the work
  // twice.
  if (FasadSelection_List->currentRow() == k) {
    ShowPart(k);
  } else {
    FasadSelection_List->setCurrentRow(k);
  }
}

void Wall::Add_Command_Click() {
  if (!This_Facade) return;
  if (!AddFacadePart(*This_Facade)) {
    // The counter is above 0 while the message box is open, and event() hands it to activation_
    // with each event. The window loses and regains activation around its own message, and running
    // Form_Activate then would discard the edits.
    ++ownMessages_;
    MsgBox(WallFormsText(kWallFormsFullText), vbOKOnly | vbExclamation);
    --ownMessages_;
    return;
  }
  FillPartList(false);
  FasadType_Frame->setVisible(false);
  // The last row is the one picked after adding. The selection signal runs ShowPart, which sets
  // ActIndex and shows the frame again that was hidden just above.
  FasadSelection_List->setCurrentRow(FasadSelection_List->count() - 1);
  Draw();
}

void Wall::Cancel_Click() { close(); }

bool Wall::event(QEvent* e) {
  // The base deletes the window on this one: nothing of it may be read after.
  if (e->type() == QEvent::DeferredDelete) return QDialog::event(e);
  // Note sees the event before the base class handles it, and ActsOn is asked afterwards, so the
  // form's own activation work runs on a window whose base handling is done.
  activation_.Note(e, ownMessages_);
  const bool handled = QDialog::event(e);
  if (activation_.ActsOn(e, loaded_ && !unloaded_)) Run([this] { Form_Activate(); });
  return handled;
}

void Wall::closeEvent(QCloseEvent* e) {
  // Set before hide(), so that events caused by hiding no longer count as activations and Loaded()
  // stops returning this window at once.
  unloaded_ = true;
  // Hidden first, so that the dialog's own close handling does not turn it into a reject.
  hide();
  e->accept();
  QDialog::closeEvent(e);
}

// Escape in a dialog ends in reject(), which by default hides it without a close event. Going
// through close() makes closeEvent run, so the window is marked unloaded on this path too.
void Wall::reject() { close(); }

// ---- Walls ------------------------------------------------------------------------------------

Walls::Walls(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kWallsFormName));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(kWallFormsWallsWidth), LayoutPixels(kWallFormsWallsHeight));
  Build();
  SetCaptions();
  RegisterWindow(this);
  wallFormsWalls = this;
  // The list is filled once per window, here; later activations renew only the captions. An
  // exception while loading is reported and leaves the window open instead of escaping from the
  // constructor.
  WallFormsRun([this] { Form_Load(); });
}

Walls::~Walls() {
  unloaded_ = true;
  if (wallFormsWalls == this) wallFormsWalls = nullptr;
}

Walls* Walls::Loaded() { return wallFormsWalls != nullptr && !wallFormsWalls->unloaded_ ? wallFormsWalls : nullptr; }

Walls* Walls::ShowModeless() {
  Walls* window = Loaded();
  if (window == nullptr) window = new Walls(MainWindow());
  ShowInFront(window);
  return window;
}

void Walls::Build() {
  NrOfFacades_Label = MakeLabel(this, "NrOfFacades_Label");
  WallFormsPlace(NrOfFacades_Label, 120, 135, 2400, 285);
  NrOfFacades = WallFormsBox(this, "NrOfFacades", -1, 2640, 120, 900);
  // The count follows the simple-wall input; there is nothing to type here yet.
  NrOfFacades->setReadOnly(true);
  Facade_List = NamedControl(new QListWidget(this), "Facade_List");
  WallFormsPlace(Facade_List, 120, 540, 3900, 3120);
  Facade_Add = MakeButton(this, "Facade_Add");
  WallFormsPlace(Facade_Add, 4200, 540, 1680, 420);
  Facade_Remove = MakeButton(this, "Facade_Remove");
  WallFormsPlace(Facade_Remove, 4200, 1080, 1680, 420);
  Facade_Edit = MakeButton(this, "Facade_Edit");
  WallFormsPlace(Facade_Edit, 4200, 1620, 1680, 420);
  WallFormsNotYet(Facade_Add);
  WallFormsNotYet(Facade_Remove);
  Ok = MakeButton(this, "Ok");
  WallFormsPlace(Ok, 2520, 3900, 1560, 420);
  Cancel = MakeButton(this, "Cancel");
  WallFormsPlace(Cancel, 4320, 3900, 1560, 420);

  connect(Facade_List, &QListWidget::currentRowChanged, this, [this] { WallFormsRun([this] { Facade_List_Click(); }); });
  connect(Facade_Edit, &QPushButton::clicked, this, [this] { WallFormsRun([this] { Facade_Edit_Click(); }); });
  // The list edits nothing: both close it.
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
}

void Walls::SetCaptions() {
  WallFormsApply({
      {this, "Väggar", "Walls"},
      {NrOfFacades_Label, "Antal fasader", "Number of facades"},
      {Facade_Add, "Lägg till", "Add"},
      {Facade_Remove, "Ta bort", "Remove"},
      {Facade_Edit, "Ändra", "Change"},
      {Ok, "Ok", "OK"},
      {Cancel, "Avbryt", "Cancel"},
  });
  const QString notYet = QString::fromStdString(WallFormsText(kMenuNotAvailableText));
  for (QPushButton* b : {Facade_Add, Facade_Remove}) b->setToolTip(notYet);
}

void Walls::Form_Load() {
  XX_Walls_Class& walls = XX_Walls();
  // Called before NrOfWall is read, so that the count and the names below come from the collection
  // after this update.
  walls.TakeEnvelopeValues();
  NrOfFacades->setText(QString::fromStdString(CStr(walls.NrOfWall)));
  Facade_List->clear();
  const QString prefix = WallFormsCaption("Fasad nr ", "Facade no ");
  // Walls are numbered from 1 and list rows from 0, so wall 1 is row 0 and wall 3 is row 2.
  // Facade_Edit_Click relies on this order when it turns a row back into a number.
  for (Integer i = 1; i <= walls.NrOfWall; ++i)
    Facade_List->addItem(prefix + QString::number(i) + QStringLiteral(": ") + QString::fromStdString(walls.Wall(i).Name));
  // Picks the last wall. With no walls this is setCurrentRow(-1), which selects nothing and, as
  // nothing changes, sends no signal; the direct call below then still hides the buttons that need
  // a selection.
  Facade_List->setCurrentRow(Facade_List->count() - 1);
  Facade_List_Click();
}

void Walls::Form_Activate() { SetCaptions(); }

void Walls::Facade_List_Click() {
  const bool selected = Facade_List->currentRow() >= 0;
  Facade_Edit->setVisible(selected);
  Facade_Remove->setVisible(selected);
}

void Walls::Facade_Edit_Click() {
  const int row = Facade_List->currentRow();
  if (row < 0) return;
  const Integer n = static_cast<Integer>(row + 1);
  // SimpleData decides which window edits the wall. Both take the number counted from 1: row 0
  // opens wall 1.
  if (XX_Walls().Wall(n).SimpleData) {
    Wall_Simple::ShowFor(n);
  } else {
    WallParts::ShowFor(n);
  }
}

bool Walls::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  // The type is tested first on purpose. After a DeferredDelete the base call has destroyed this
  // object, and the short circuit keeps unloaded_ from being read then. Keep this order, and add
  // no member access after the base call without such a test.
  if (e->type() == QEvent::WindowActivate && !unloaded_) WallFormsRun([this] { Form_Activate(); });
  return handled;
}

void Walls::closeEvent(QCloseEvent* e) {
  unloaded_ = true;
  // Hidden first, so that the dialog's own close handling does not turn it into a reject.
  hide();
  e->accept();
  QDialog::closeEvent(e);
}

void Walls::reject() { close(); }

// ---- WallParts --------------------------------------------------------------------------------

WallParts::WallParts(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kWallPartsFormName));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(kWallFormsPartsWidth), LayoutPixels(kWallFormsPartsHeight));
  Build();
  SetCaptions();
  RegisterWindow(this);
  wallFormsParts = this;
}

WallParts::~WallParts() {
  unloaded_ = true;
  if (wallFormsParts == this) wallFormsParts = nullptr;
}

WallParts* WallParts::Loaded() { return wallFormsParts != nullptr && !wallFormsParts->unloaded_ ? wallFormsParts : nullptr; }

// One window serves all walls: if it is open already, it is given the new index and raised, and no
// second one is made. The index is set before showing, so it is in place when the activation
// arrives.
WallParts* WallParts::ShowFor(Integer wallIndex) {
  WallParts* window = Loaded();
  if (window == nullptr) window = new WallParts(MainWindow());
  window->WallIndex = wallIndex;
  ShowInFront(window);
  return window;
}

void WallParts::Build() {
  Namn_Label = MakeLabel(this, "Namn_Label");
  WallFormsPlace(Namn_Label, 120, 135, 1800, 285);
  Namn_Text = WallFormsBox(this, "Namn_Text", -1, 2040, 120, 2400);
  NrOfFacadesPart_Label = MakeLabel(this, "NrOfFacadesPart_Label");
  WallFormsPlace(NrOfFacadesPart_Label, 120, 555, 1800, 285);
  NrOfFacadeParts = WallFormsBox(this, "NrOfFacadeParts", -1, 2040, 540, 900);
  Label1 = MakeLabel(this, "Label1");
  WallFormsPlace(Label1, 3060, 555, 900, 285);
  Text1 = WallFormsBox(this, "Text1", -1, 3960, 540, 480);
  Facade_List = NamedControl(new QListWidget(this), "Facade_List");
  WallFormsPlace(Facade_List, 120, 960, 4320, 3360);
  FacadePart_Add = MakeButton(this, "FacadePart_Add");
  WallFormsPlace(FacadePart_Add, 4620, 960, 1860, 420);
  FacadePart_Remove = MakeButton(this, "FacadePart_Remove");
  WallFormsPlace(FacadePart_Remove, 4620, 1500, 1860, 420);
  FacadePart_Edit = MakeButton(this, "FacadePart_Edit");
  WallFormsPlace(FacadePart_Edit, 4620, 2040, 1860, 420);
  ComplexWall = MakeButton(this, "ComplexWall");
  WallFormsPlace(ComplexWall, 120, 4560, 2760, 420);
  // The same four buttons appear in SetCaptions, which renews their tips; keep the two lists
  // alike.
  for (QPushButton* b : {FacadePart_Add, FacadePart_Remove, FacadePart_Edit, ComplexWall}) WallFormsNotYet(b);
  Ok = MakeButton(this, "Ok");
  WallFormsPlace(Ok, 3060, 4560, 1620, 420);
  Cancel = MakeButton(this, "Cancel");
  WallFormsPlace(Cancel, 4860, 4560, 1620, 420);
  // Nothing here is stored: both close the window.
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
}

void WallParts::SetCaptions() {
  WallFormsApply({
      {this, "Väggdelar", "Wall parts"},
      {ComplexWall, "Ändra till enkel vägg", "Change to simple wall"},
      {Namn_Label, "Namn", "Name"},
      {NrOfFacadesPart_Label, "Antal delar", "Number of parts"},
      {Label1, "Vinkel ", "Angle "},
      {FacadePart_Add, "Lägg till", "Add"},
      {FacadePart_Remove, "Ta bort", "Remove"},
      {FacadePart_Edit, "Ändra", "Change"},
      {Ok, "Ok", "OK"},
      {Cancel, "Avbryt", "Cancel"},
  });
  const QString notYet = QString::fromStdString(WallFormsText(kMenuNotAvailableText));
  for (QPushButton* b : {FacadePart_Add, FacadePart_Remove, FacadePart_Edit, ComplexWall}) b->setToolTip(notYet);
}

bool WallParts::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  // As in Walls::event, the event type has to be tested before the member, because the base call
  // may have deleted the window.
  if (e->type() == QEvent::WindowActivate && !unloaded_) WallFormsRun([this] { SetCaptions(); });
  return handled;
}

void WallParts::closeEvent(QCloseEvent* e) {
  unloaded_ = true;
  // Hidden first, so that the dialog's own close handling does not turn it into a reject.
  hide();
  e->accept();
  QDialog::closeEvent(e);
}

void WallParts::reject() { close(); }

// ---- links ------------------------------------------------------------------------------------

void InstallWallFormsLinks() { buildingWindowLinks().ShowWalls = [] { Walls::ShowModeless(); }; }

// Ties the menu command of that name to the Wall dialog. The other two are reached differently:
// Walls through the ShowWalls link, and WallParts from the edit button in Walls.
void RegisterWallMenuCommand() {
  RegisterMenuCommand("MNU_Construc_Fasad", [] { Wall::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_wall_forms.cpp"
