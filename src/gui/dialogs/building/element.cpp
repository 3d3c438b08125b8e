/*
 * Shows one facade element, with the areas, U-values and air leakage of its wall, doors and
 * windows, and lets the user edit them on a private copy. ShowFor records the source and index,
 * and the activation that follows runs Form_Activate, which either copies the source's element or
 * fills two lists to choose one from. Each change in a box goes through Box_Change into the
 * working element and redraws the sketch. Ok_Click copies the inputs to the elements remembered in
 * copiedFrom_ and modelElement_, while Cancel_Click just closes.
 */
#include "gui/dialogs/building/element.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/main_window_rules.h"
#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/wall_forms.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/w_element.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace element_window {

constexpr double kElementWidth = 13920;
// The lists start at 4320, so the height 4155 of the element mode leaves them out and 6615 takes
// them in.
constexpr double kElementListModeHeight = 6615;
constexpr double kElementElementModeHeight = 4155;
constexpr double kElementCaptionLeft = 1320;
constexpr double kElementCaptionWidth = 1380;
constexpr double kElementColumnLeft = 2760;
constexpr double kElementColumnStep = 1320;
constexpr double kElementColumnWidth = 1260;
constexpr double kElementButtonLeft = 10680;
constexpr double kElementButtonWidth = 3120;
// One top for each input row: wall, doors, windows. The row index r has the same meaning in
// Label1, the box arrays and the value tables further down.
constexpr double kElementRowTop[3] = {1440, 1920, 2400};
// The thermal-mass classes light, medium and heavy, by their shipped texts.
constexpr Integer kElementMassTexts[3] = {371, 370, 369};

// Does not own the window: Qt deletes it after closing, and the destructor clears this pointer.
Element* elementWindow = nullptr;

void Place(QWidget* w, double left, double top, double width, double height) {
  // A small size can come out as 0 pixels at a low scale, so at least 1 is kept.
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)), std::max(1, LayoutPixels(height)));
}

QLineEdit* Box(QWidget* parent, const char* name, int index, double left, double top) {
  auto* box = NamedControl(new QLineEdit(QStringLiteral("0"), parent), name, index);
  Place(box, left, top, kElementColumnWidth, 315);
  return box;
}

// Column 3 starts at 2760 + 3 * 1320 = 6720. A box is 1260 wide, which leaves a gap of 60 to the
// next column.
double ColumnLeft(int column) { return kElementColumnLeft + column * kElementColumnStep; }

// Whole number nearest to x, halves to the even one.
long RoundHalfEven(double x) { return std::lrint(x); }

}  // namespace element_window

Element::Element(QWidget* parent) : QDialog(parent) {
  using namespace element_window;
  setObjectName(QString::fromUtf8(kElementFormName));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(kElementWidth), LayoutPixels(kElementListModeHeight));
  Build();
  // Kept before ShowBackground can turn the window red, so that the normal colours can be brought
  // back.
  ownPalette_ = palette();
  SetCaptions();
  // Comes after Build and SetCaptions, so the starting texts of the boxes do not run Box_Change.
  Connect();
  RegisterWindow(this);
  elementWindow = this;
  // Until this is set, event() does not let an activation run Form_Activate on a half-built
  // window.
  loaded_ = true;
}

Element::~Element() {
  unloaded_ = true;
  // A closed window is deleted later, and by then ShowFor may have made a new one; the test keeps
  // the old window from clearing the new one's pointer.
  if (element_window::elementWindow == this) element_window::elementWindow = nullptr;
}

Element* Element::Loaded() {
  using element_window::elementWindow;
  // A window that has been closed but not yet deleted counts as gone, so ShowFor does not bring it
  // back.
  return elementWindow != nullptr && !elementWindow->unloaded_ ? elementWindow : nullptr;
}

Element* Element::ShowFor(QWidget* source, Integer actIndex) {
  Element* window = Loaded();
  if (window == nullptr) window = new Element(MainWindow());
  // Both values are set before the window is shown, because the activation that follows reads them
  // in Form_Activate.
  window->Source = source;
  window->ActIndex = actIndex;
  ShowInFront(window);
  return window;
}

void Element::Build() {
  using namespace element_window;
  Element_Text = MakeLabel(this, "Element_Text", "Fasadelement");
  QFont bold = Element_Text->font();
  bold.setBold(true);
  Element_Text->setFont(bold);
  Place(Element_Text, kElementCaptionLeft, 120, kElementWidth - kElementCaptionLeft - 120, 285);
  // It shows the element's name once an element is chosen; its edits are not read.
  Element_InputText = NamedControl(new QLineEdit(this), "Element_InputText");
  Element_InputText->setReadOnly(true);
  Place(Element_InputText, kElementCaptionLeft, 480, 3900, 315);
  SegmentPlace = NamedControl(new CanvasWidget(this), "SegmentPlace");
  Place(SegmentPlace, 120, 120, 975, 735);

  for (int r = 0; r < 3; ++r) {
    Label1[static_cast<std::size_t>(r)] = MakeLabel(this, "Label1");
    NameControl(Label1[static_cast<std::size_t>(r)], "Label1", r);
    Place(Label1[static_cast<std::size_t>(r)], kElementCaptionLeft, kElementRowTop[r] + 15, kElementCaptionWidth, 285);
    Area_S[static_cast<std::size_t>(r)] = Box(this, "Area_S", r, ColumnLeft(0), kElementRowTop[r]);
    Uval_S[static_cast<std::size_t>(r)] = Box(this, "Uval_S", r, ColumnLeft(1), kElementRowTop[r]);
    AirLeak_S[static_cast<std::size_t>(r)] = Box(this, "AirLeak_S", r, ColumnLeft(2), kElementRowTop[r]);
  }
  // Listed in column order, not by number: Label7 heads column 2, the air leakage.
  QLabel** headers[6] = {&Label2, &Label3, &Label7, &Label4, &Label5, &Label6};
  const char* headerNames[6] = {"Label2", "Label3", "Label7", "Label4", "Label5", "Label6"};
  for (int c = 0; c < 6; ++c) {
    *headers[c] = MakeLabel(this, headerNames[c]);
    Place(*headers[c], ColumnLeft(c), 1080, kElementColumnWidth, 285);
  }
  // Thermal mass applies to the wall only and stands in row 0; the G-value and the glass share
  // belong to the windows, in row 2.
  Tyngd_S = NamedControl(new QComboBox(this), "Tyngd_S");
  Place(Tyngd_S, ColumnLeft(3), kElementRowTop[0], kElementColumnWidth, 315);
  Gval_S = Box(this, "Gval_S", -1, ColumnLeft(4), kElementRowTop[2]);
  GlasPart_S = Box(this, "GlasPart_S", -1, ColumnLeft(5), kElementRowTop[2]);

  WallMaterial_Command = MakeButton(this, "WallMaterial_Command");
  Ports_Command = MakeButton(this, "Ports_Command");
  Windows_Command = MakeButton(this, "Windows_Command");
  QPushButton* rowButtons[3] = {WallMaterial_Command, Ports_Command, Windows_Command};
  // The buttons begin 30 above the boxes and are 60 taller, which centres them on their row.
  for (int r = 0; r < 3; ++r) Place(rowButtons[r], kElementButtonLeft, kElementRowTop[r] - 30, kElementButtonWidth, 375);

  WallFig = NamedControl(new CanvasWidget(this), "WallFig");
  Place(WallFig, kElementSketchLeft, kElementSketchTop, kElementSketchWidth, kElementSketchHeight);

  Ok = MakeButton(this, "Ok");
  Place(Ok, kElementButtonLeft, 3480, 1500, 420);
  Cancel = MakeButton(this, "Cancel");
  Place(Cancel, kElementButtonLeft + 1620, 3480, 1500, 420);

  Label8 = MakeLabel(this, "Label8");
  Place(Label8, 360, 4020, 2175, 285);
  Fasad_Lista = NamedControl(new QListWidget(this), "Fasad_Lista");
  Place(Fasad_Lista, 360, 4320, 2175, 1425);
  Label9 = MakeLabel(this, "Label9");
  Place(Label9, 2640, 4020, 2175, 285);
  FasadDel_Lista = NamedControl(new QListWidget(this), "FasadDel_Lista");
  Place(FasadDel_Lista, 2640, 4320, 2175, 1425);
}

void Element::SetCaptions() {
  struct Caption {
    QObject* control;
    const char* swedish;
    const char* english;
  };
  const Caption captions[] = {
      {this, "Fasadelement", "Facade element"},
      {Label1[0], "Fasadelement", "Facade element"},
      {Label1[1], "Portar", "Doors"},
      {Label1[2], "Fönster", "Windows"},
      {Label2, "Area [m2]", "Area [m2]"},
      {Label3, "U-värde [W/m2C]", "U-value [W/m2C]"},
      {Label7, "Luftläckage", "Air leakage"},
      {Label4, "Termiskmassa", "Thermal mass"},
      {Label5, "G-Värde[0-1]", "G-value [0-1]"},
      {Label6, "Glasandel [%]", "Glass share [%]"},
      {WallMaterial_Command, "Detaljerad indata fasadmaterial", "Detailed input of facade material"},
      {Ports_Command, "Detaljerad indata portar", "Detailed input of doors"},
      {Windows_Command, "Detaljerad indata fönster", "Detailed input of windows"},
      {Ok, "Ok", "OK"},
      {Cancel, "Avbryt", "Cancel"},
      {Label8, "Välj fasad", "Choose facade"},
      {Label9, "Välj fasaddel", "Choose facade part"},
  };
  for (const Caption& c : captions) SetCaptionByLanguage(c.control, c.swedish, c.english);
  // clear() loses the selection, so it is saved and set again. On the first call the list is empty
  // and this is -1, which leaves no class chosen until an element is shown.
  const int mass = Tyngd_S->currentIndex();
  Tyngd_S->clear();
  // The entry's position is the number stored in ThermalMass, so the order of the texts must not
  // change.
  for (Integer n : element_window::kElementMassTexts)
    Tyngd_S->addItem(QString::fromStdString(popt().Language().Strings(n)));
  Tyngd_S->setCurrentIndex(mass);
  // The link is empty unless the layered-construction editor was installed; the button is then
  // disabled and its tooltip says why.
  const bool editor = static_cast<bool>(buildingWindowLinks().ShowConstructionDescription);
  WallMaterial_Command->setEnabled(editor);
  WallMaterial_Command->setToolTip(editor ? QString() : QString::fromStdString(popt().Language().Strings(kMenuNotAvailableText)));
  ShowHeading();
}

void Element::Connect() {
  auto on = [this](auto* sender, auto signal, std::function<void()> handler) {
    connect(sender, signal, this, [this, handler] { Run(handler); });
  };
  // textChanged also fires when the program sets a text, so ShowElementValues runs Box_Change for
  // each box whose text it changes.
  for (std::size_t r = 0; r < 3; ++r)
    for (QLineEdit* box : {Area_S[r], Uval_S[r], AirLeak_S[r]})
      on(box, &QLineEdit::textChanged, [this, box] { Box_Change(box); });
  for (QLineEdit* box : {Gval_S, GlasPart_S}) on(box, &QLineEdit::textChanged, [this, box] { Box_Change(box); });
  // activated reports only the user's own choice, so setting the index in ShowElementValues does
  // not write to the element.
  connect(Tyngd_S, &QComboBox::activated, this, [this](int index) { Run([this, index] { Tyngd_S_Click(index); }); });
  on(WallMaterial_Command, &QPushButton::clicked, [this] { WallMaterial_Command_Click(); });
  on(Ports_Command, &QPushButton::clicked, [this] { Ports_Command_Click(); });
  on(Windows_Command, &QPushButton::clicked, [this] { Windows_Command_Click(); });
  connect(WallFig, &CanvasWidget::mousePressed, this,
          [this](int, int, double x, double y) { Run([this, x, y] { WallFig_MouseDown(x, y); }); });
  connect(WallFig, &CanvasWidget::mouseReleased, this,
          [this](int, int, double x, double y) { Run([this, x, y] { Figure_Click(x, y); }); });
  // A resized canvas is drawn anew from the stored sketch_; the element is not evaluated again.
  connect(WallFig, &CanvasWidget::resized, this, [this] { Run([this] { DrawElementSketch(WallFig->canvas(), sketch_); }); });
  on(Fasad_Lista, &QListWidget::currentRowChanged, [this] { Fasad_Lista_Click(); });
  on(FasadDel_Lista, &QListWidget::currentRowChanged, [this] { FasadDel_Lista_Click(); });
  on(Ok, &QPushButton::clicked, [this] { Ok_Click(); });
  on(Cancel, &QPushButton::clicked, [this] { Cancel_Click(); });
}

void Element::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Makes the working element on first use, so callers get a valid reference even before any element
// has been copied in.
W_Element& Element::Working() {
  if (!ThisElement) ThisElement = W_Element::New();
  return *ThisElement;
}

void Element::Form_Activate() {
  using namespace element_window;
  // activated_ is set only on the element path, so coming back to the window does not copy the
  // element again over what was typed. The list path leaves it false.
  if (activated_) return;
  Wall* wall = qobject_cast<Wall*>(Source.data());
  // The menu command passes -1 and so gets the lists; a source window that no longer exists gives
  // them too.
  const bool listMode = Source.isNull() || ActIndex == -1;
  // The lists lie below the element mode's lower edge; their captions would show through it.
  for (QWidget* w : std::initializer_list<QWidget*>{Label8, Fasad_Lista, Label9, FasadDel_Lista}) w->setVisible(listMode);
  if (listMode) {
    setFixedSize(LayoutPixels(kElementWidth), LayoutPixels(kElementListModeHeight));
    // Every activation lists the facades afresh; the facade and part chosen stay chosen.
    const int chosen = std::max(0, Fasad_Lista->currentRow());
    {
      // Without this, refilling would run Fasad_Lista_Click, which drops the chosen part. The
      // direct call of FillPartList below keeps it.
      const QSignalBlocker quiet(Fasad_Lista);
      Fasad_Lista->clear();
      for (const std::string& row : FacadeListRows(FacadeModel(), CaptionByLanguage("Fasad", "Facade")))
        Fasad_Lista->addItem(QString::fromStdString(row));
      // If row 4 was chosen and only three facades are left, min(4, 2) selects the last of them.
      // With no earlier choice the first one is taken.
      if (Fasad_Lista->count() > 0) Fasad_Lista->setCurrentRow(std::min(chosen, Fasad_Lista->count() - 1));
    }
    FillPartList();
    return;
  }
  setFixedSize(LayoutPixels(kElementWidth), LayoutPixels(kElementElementModeHeight));
  W_Element& working = Working();
  // Forgets the earlier targets: if no element is copied below, Ok finds nothing to write to.
  copiedFrom_.reset();
  modelElement_.reset();
  // A source without a facade (the layered-construction editor) leaves the working element as it is.
  if (wall != nullptr && wall->This_Facade && ActIndex >= 0 && ActIndex < wall->This_Facade->ElementNrOf) {
    const std::shared_ptr<W_Element> chosen = wall->This_Facade->Element(ActIndex);
    working.CopyOf(*chosen);
    // Remembered as the place to write back to; the editing itself happens on the copy.
    copiedFrom_ = chosen;
    // The facade window takes a fresh copy of the model's facade at every activation, so what
    // Ok stores must reach the model's element as well.
    if (const auto facade = chosen->Mother.As<W_Facade>();
        facade && facade != wall->This_Facade && ActIndex < facade->ElementNrOf)
      modelElement_ = facade->Element(ActIndex);
  }
  ShowSourcePicture();
  elementTitle_ = ElementTitle(working);
  // With Title, ShowHeading writes elementTitle_, which therefore has to be filled first.
  sketch_.heading = ElementHeading::Title;
  ShowHeading();
  Element_InputText->setText(QString::fromStdString(working.Name));
  UpdateElementFigure();
  ShowElementValues();
  // Set last, so if something above throws, the next activation tries again.
  activated_ = true;
}

void Element::ShowSourcePicture() {
  RecordingCanvas& canvas = SegmentPlace->canvas();
  canvas.Scale();
  canvas.Cls();
  // The picture is found by its object name in the source window. Without a source or such a child
  // the canvas stays cleared; otherwise the picture is stretched over the whole canvas.
  const auto* small = Source.isNull() ? nullptr : Source->findChild<CanvasWidget*>(QStringLiteral("SegmentPlace_Small"));
  if (small != nullptr)
    canvas.PaintPicture(small->canvas().Snapshot(), 0, 0, canvas.WidthTwips(), canvas.HeightTwips());
  SegmentPlace->update();
}

void Element::UpdateElementFigure() {
  // The qualifier is needed: inside the class the plain name would mean this method and hide the
  // free function.
  qn7::UpdateElementFigure(Working(), sketch_);
  DrawElementSketch(WallFig->canvas(), sketch_);
  WallFig->update();
  // The heading and the background are both read from sketch_, so they come after the call that
  // updates it.
  ShowHeading();
  ShowBackground();
}

void Element::ShowHeading() {
  QString text;
  switch (sketch_.heading) {
    case ElementHeading::Design: text = QString::fromStdString(CaptionByLanguage("Fasadelement", "Facade element")); break;
    case ElementHeading::Title: text = QString::fromStdString(elementTitle_); break;
    // Headings other than Design and Title stand for an error, and its text takes the place of the
    // element's title.
    default: text = QString::fromStdString(ElementErrorText(sketch_.heading)); break;
  }
  Element_Text->setText(text);
}

void Element::ShowBackground() {
  // Starts from the saved palette each time, so the red disappears as soon as sketch_.red is
  // false.
  QPalette p = ownPalette_;
  if (sketch_.red) p.setColor(QPalette::Window, QColor(255, 0, 0));
  setPalette(p);
  setAutoFillBackground(true);
}

void Element::ShowElementValues() {
  W_Element& e = Working();
  // All values are taken out before the first setText. Each text that changes runs Box_Change,
  // which writes to the element, so reading later could give altered numbers.
  const Single rows[3][3] = {{e.Area, e.Uval, e.AirLeakage},
                             {e.PortArea, e.PortUVal, e.PortAirLeakage},
                             {e.FönsterArea, e.FönsterUVal, e.FönsterAirLeakage}};
  const Single gValue = e.FönsterGVal;
  const Single glass = e.FönsterGlasPart;
  const Single mass = e.ThermalMass;
  for (std::size_t r = 0; r < 3; ++r) {
    Area_S[r]->setText(QString::fromStdString(CStr(rows[r][0])));
    Uval_S[r]->setText(QString::fromStdString(CStr(rows[r][1])));
    AirLeak_S[r]->setText(QString::fromStdString(CStr(rows[r][2])));
  }
  Gval_S->setText(QString::fromStdString(CStr(gValue)));
  GlasPart_S->setText(QString::fromStdString(CStr(glass)));
  // A stored mass of 1.4 selects entry 1 and 1.5 selects entry 2, while 0.5 goes to the even entry
  // 0. A result outside the list leaves the selection as it was.
  const long entry = element_window::RoundHalfEven(mass);
  if (entry >= 0 && entry < Tyngd_S->count()) Tyngd_S->setCurrentIndex(static_cast<int>(entry));
}

// Finds the field by comparing the box's address. The rows and columns must match those in
// ShowElementValues, or a typed value would come back in another box.
void Element::Box_Change(QLineEdit* box) {
  W_Element& e = Working();
  const Single value = CSng(NumValue(box->text().toStdString()));
  for (std::size_t r = 0; r < 3; ++r) {
    Single* fields[3][3] = {{&e.Area, &e.Uval, &e.AirLeakage},
                            {&e.PortArea, &e.PortUVal, &e.PortAirLeakage},
                            {&e.FönsterArea, &e.FönsterUVal, &e.FönsterAirLeakage}};
    if (box == Area_S[r]) *fields[r][0] = value;
    if (box == Uval_S[r]) *fields[r][1] = value;
    if (box == AirLeak_S[r]) *fields[r][2] = value;
  }
  if (box == Gval_S) e.FönsterGVal = value;
  if (box == GlasPart_S) e.FönsterGlasPart = value;
  // Runs on every keystroke, so the sketch, heading and background follow the typing.
  UpdateElementFigure();
}

void Element::Tyngd_S_Click(int index) {
  // The list position itself is stored, and -1, no choice, leaves the mass unchanged. The sketch
  // is not redrawn.
  if (index >= 0) Working().ThermalMass = static_cast<Single>(index);
}

void Element::WallMaterial_Command_Click() {
  // Tested again here because a press on the wall in the sketch gets to this point even when the
  // button is disabled.
  if (buildingWindowLinks().ShowConstructionDescription) buildingWindowLinks().ShowConstructionDescription(this, ActIndex);
}

void Element::Message(const char* text) {
  // Closing a message box activates this window again. The count is above zero while the box is
  // open, and event() passes it to activation_ so that such a return can be told from a real
  // activation.
  ++ownMessages_;
  MsgBox(text, vbOKOnly);
  --ownMessages_;
}

void Element::Windows_Command_Click() { Message("Windowslist ar not implemeted"); }

void Element::Ports_Command_Click() { Message("Portslist ar not implemeted"); }

// The wall answers to the press, while windows and doors answer to the release in Figure_Click, so
// a click in one place starts only one of them.
void Element::WallFig_MouseDown(double x, double y) {
  if (ElementFigureAt(sketch_, x, y) == ElementFigureKind::Wall) WallMaterial_Command_Click();
}

void Element::Figure_Click(double x, double y) {
  switch (ElementFigureAt(sketch_, x, y)) {
    case ElementFigureKind::Window: Windows_Command_Click(); break;
    case ElementFigureKind::Port: Ports_Command_Click(); break;
    default: break;
  }
}

void Element::FillPartList() {
  // Selecting the earlier row again must not run FasadDel_Lista_Click, which would copy the
  // element afresh over the user's edits.
  const QSignalBlocker quiet(FasadDel_Lista);
  const int chosen = FasadDel_Lista->currentRow();
  FasadDel_Lista->clear();
  W_Facades& facades = FacadeModel();
  const int k = Fasad_Lista->currentRow();
  // The row came from an earlier listing, so it is checked against the facades the model has now.
  if (k < 0 || k >= facades.FacadeNrOf) return;
  const std::shared_ptr<W_Facade> facade = facades.Facade(static_cast<Integer>(k));
  // Row i is element i; FasadDel_Lista_Click uses the row directly as the element's index.
  for (Integer i = 0; i < facade->ElementNrOf; ++i) FasadDel_Lista->addItem(QString::fromStdString(facade->Element(i)->Name));
  if (chosen >= 0 && chosen < FasadDel_Lista->count()) FasadDel_Lista->setCurrentRow(chosen);
}

void Element::Fasad_Lista_Click() {
  {
    const QSignalBlocker quiet(FasadDel_Lista);
    // The choice is dropped first so that FillPartList has nothing to restore. Otherwise part 2 of
    // the old facade would leave part 2 of the new one marked without being loaded.
    FasadDel_Lista->clearSelection();
    FasadDel_Lista->setCurrentRow(-1);
  }
  FillPartList();
}

void Element::FasadDel_Lista_Click() {
  const int row = FasadDel_Lista->currentRow();
  if (row < 0) return;
  // Kept so that WallMaterial_Command_Click passes on the part chosen here.
  ActIndex = static_cast<Integer>(row);
  // The part chosen is edited as one opened from its facade: Ok writes it back to the model.
  W_Facades& facades = FacadeModel();
  const int k = Fasad_Lista->currentRow();
  if (k < 0 || k >= facades.FacadeNrOf) return;
  const std::shared_ptr<W_Facade> facade = facades.Facade(static_cast<Integer>(k));
  if (row >= facade->ElementNrOf) return;
  const std::shared_ptr<W_Element> chosen = facade->Element(static_cast<Integer>(row));
  W_Element& working = Working();
  working.CopyOf(*chosen);
  copiedFrom_ = chosen;
  // The element comes straight from the model here, so copiedFrom_ alone is enough for Ok.
  modelElement_.reset();
  elementTitle_ = ElementTitle(working);
  sketch_.heading = ElementHeading::Title;
  Element_InputText->setText(QString::fromStdString(working.Name));
  UpdateElementFigure();
  ShowElementValues();
}

void Element::Ok_Click() {
  bool changed = false;
  // Up to two targets: the element copied from, and the model's own when the facade window held a
  // copy. An element deleted in the meantime cannot be locked and is skipped.
  for (const std::weak_ptr<W_Element>& target : {copiedFrom_, modelElement_}) {
    const std::shared_ptr<W_Element> element = target.lock();
    if (!element || !ThisElement || element == ThisElement) continue;
    // Compared before the copy, as afterwards the two would have the same inputs. Pressing Ok
    // without a change does not mark the project.
    if (!ElementInputsEqual(*element, *ThisElement)) changed = true;
    CopyElementInputs(*ThisElement, *element);
  }
  if (changed) MarkProjectChanged();
  close();
}

void Element::Cancel_Click() { close(); }

bool Element::event(QEvent* e) {
  // The base deletes the window on this one: nothing of it may be read after.
  if (e->type() == QEvent::DeferredDelete) return QDialog::event(e);
  activation_.Note(e, ownMessages_);
  const bool handled = QDialog::event(e);
  // Form_Activate waits until the base has handled the event, and is kept from running before the
  // constructor is done or after closing has begun.
  if (activation_.ActsOn(e, loaded_ && !unloaded_)) Run([this] { Form_Activate(); });
  return handled;
}

void Element::closeEvent(QCloseEvent* e) {
  // Set first, so that neither a late activation nor Loaded() uses the window while it closes.
  unloaded_ = true;
  // Must come before the base call: QDialog::closeEvent calls reject() on a visible dialog, and
  // reject() here would call close() again.
  hide();
  e->accept();
  QDialog::closeEvent(e);
}

// Escape arrives as reject(). Sending it through close() makes it take the same path as Cancel,
// with unloaded_ set in closeEvent.
void Element::reject() { close(); }

void InstallElementLinks() {
  buildingWindowLinks().ShowElement = [](QWidget* source, Integer actIndex) { Element::ShowFor(source, actIndex); };
}

void RegisterElementMenuCommand() {
  // The index -1 opens the window with its lists, since the menu has no element to pass.
  RegisterMenuCommand("MNU_Construc_Fasaddelar", [] { Element::ShowFor(MainWindow(), -1); });
}

}  // namespace qn7::gui

#include "moc_element.cpp"
