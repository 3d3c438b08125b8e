/*
 * Shows a table of wall layers as rows of controls over list_, which holds the layers themselves,
 * numbered from 1. The count in NrOfLayer drives the display: its change adds or removes rows,
 * MoveTB then places what stands below them and NameIt fills them from list_. An edited cell goes
 * the other way through ChangeTextbox, which stores it and writes back the layer's recomputed
 * U-value. Moving rows, taking a list value and loading a table change list_ first and refresh the
 * rows afterwards. The row arrays and list_ must therefore agree on the row number.
 */
#include "gui/dialogs/building/uvalue_menu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <QColor>
#include <QPalette>

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/building/uvalue_menu_rows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr char kUvmFormName[] = "UvalueMenu";
constexpr int kUvmNameHeaderText = 9190;
constexpr int kUvmTypeHeaderText = 9191;
constexpr int kUvmThicknessText = 659;
constexpr int kUvmShareHeaderText = 9192;
constexpr int kUvmStudLambdaHeaderText = 9193;
constexpr int kUvmUValueHeaderText = 2503;
constexpr int kUvmCountText = 9194;
constexpr int kUvmListButtonText = 9195;
// The order is the meaning: the position in the type list is stored as TypeOfLayer, so 0 to 3 must
// keep their places.
constexpr int kUvmLayerTypeTexts[4] = {9196, 9197, 9198, 675};
constexpr int kUvmLoadFailedText = 9199;
constexpr int kUvmSaveFailedText = 9761;
constexpr int kUvmThermalBridgeText = 3604;
constexpr int kUvmOkText = 286;
constexpr int kUvmCancelText = 15;
constexpr int kUvmArkivText = 30;
constexpr int kUvmSaveText = 36;
constexpr int kUvmLoadText = 7094;
constexpr int kUvmExitText = 44;
constexpr int kUvmChangeTitleText = 3625;
constexpr int kUvmOwnLambdaQuestionText = 9323;
constexpr int kUvmExitQuestionText = 9324;
constexpr int kUvmExitTitleText = 9325;
constexpr int kUvmFilterText = 9326;
constexpr char kUvmOwnLambdaQuestion[] = "Vill du ändra till eget lambdavärde?";
constexpr char kUvmExitQuestion[] = "Vill du avsluta?";
constexpr char kUvmExitTitle[] = "AVSLUT";
constexpr char kUvmFilter[] = "skikttabell (*.qnl)|*.qnl|Alla filer (*.*)|*.*";
constexpr std::int32_t kUvmSaveFlags = 6;     // overwrite prompt, no read-only box
constexpr std::int32_t kUvmOpenFlags = 4100;  // the file must exist, no read-only box
// The classic window's title bar, borders and menu line, which its outer height includes.
constexpr double kUvmFrameTwips = 750;

// This array and the four after it run in parallel, one place for each column from left to right.
// The names also serve MoveTB, which finds the section's labels by them.
constexpr const char* kUvmHeaderNames[8] = {"Namn_U_Label",     "Type_Label",  "Tjocklek_Label", "Lambdavärde_Label",
                                            "Regelandel_Label", "Lambdavärderegel_Label", "Ri_Label", "U_Värde_Label"};
constexpr const char* kUvmUnitNames[8] = {"Namn_U_S_Label",     "Type_S_Label",  "Tjocklek_S_Label", "Lambdavärde_S_Label",
                                          "Regelandel_S_Label", "Lambdavärderegel_S_Label", "Ri_S_Label", "U_Värde_S_Label"};
constexpr double kUvmHeaderLefts[8] = {840, 3480, 5880, 6960, 7920, 9000, 10080, 11280};
constexpr double kUvmHeaderWidths[8] = {2415, 2175, 1005, 1005, 1005, 1005, 1005, 1005};
constexpr const char* kUvmUnits[8] = {"", "", "mm", "W/m K", "0-1", "W/m K", "m²K/W", "W/m²K"};
// Row 1's texts until the first refresh, by cell column.
constexpr const char* kUvmFirstRowTexts[8] = {"", "Namn_U", "Tjocklek", "Lambdavärde", "Andel regel", "Lambdavärde", "Ri", "U-Värde"};

// Runs a handler at once and reports what it throws, since an exception must not leave a slot or
// an event filter and pass through Qt.
void UvmSafe(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

QString UvmQ(const std::string& s) { return QString::fromStdString(s); }
// A string_view need not end in a zero byte, so its length is passed along.
QString UvmQ(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string UvmText(Integer n) { return popt().Language().Strings(n); }
// Text n of the language, or the built-in Swedish text while no file holds it.
std::string UvmText(Integer n, const char* swedish) {
  const std::string text = UvmText(n);
  // A missing text can come back empty or as its number in angle brackets. Text 9323 read as
  // "<9323>" therefore gives the Swedish question instead.
  return text.empty() || text == "<" + std::to_string(n) + ">" ? std::string(swedish) : text;
}

QLabel* UvmLabel(QWidget* parent, const std::string& name, const char* caption, int index, int textNumber) {
  return NamedControl(new QLabel(QString::fromUtf8(caption), parent), name.c_str(), index, textNumber);
}

}  // namespace

UvalueMenu::UvalueMenu(QWidget* parent) : FormWindow(parent) {
  setObjectName(QString::fromUtf8(kUvmFormName));
  setWindowTitle(QString::fromStdString(CaptionByLanguage("Skikt och U-värde", "Layers and U-value")));
  // Closing deletes the window, so a pointer to it must not be used after close has taken effect.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  // The signals must be connected before the form is loaded: the count that Form_Load writes shows
  // the rows only through NrOfLayer_Change.
  Connect();
  LoadForm();
}

UvalueMenu::~UvalueMenu() { ForgetInstance(); }

// Creates the controls of one row from the column table and returns pointers to them; Client owns
// the controls. The signals are left to ConnectRow, and a row added later must also be shown by
// its caller. With section set it makes the row of the lower table, under the section's own names.
UvalueMenu::Row UvalueMenu::MakeRow(int row, double top, bool section) {
  Row made;
  const double height = section ? kUvalueMenuSectionRowHeight : kUvalueMenuRowHeight;
  for (const UvalueMenuColumn& c : kUvalueMenuColumns) {
    // A column without a section prefix has no control in the section, so its pointer in the
    // returned row stays null.
    if (section && c.sectionPrefix.empty()) continue;
    const std::string name = UvalueMenuControlName(section ? c.sectionPrefix : c.prefix, row);
    double left = c.left;
    double width = c.width;
    // The name cell of the section has its own place and width; the other cells share the columns
    // of the main table.
    if (section && c.cell == 1) {
      left = kUvalueMenuSectionNameLeft;
      width = kUvalueMenuSectionNameWidth;
    }
    QWidget* w = nullptr;
    switch (c.kind) {
      case UvalueMenuKind::Shape: {
        auto* band = new QFrame(Client);
        band->setProperty("Kind", QStringLiteral("Shape"));
        band->setFrameShape(QFrame::NoFrame);
        band->setAutoFillBackground(true);
        made.Back_Shape = band;
        w = band;
        break;
      }
      case UvalueMenuKind::Label: {
        auto* label = new QLabel(Client);
        label->setAlignment(Qt::AlignCenter);
        made.SkiktNr_Label = label;
        w = label;
        break;
      }
      case UvalueMenuKind::TextBox: {
        auto* box = new QLineEdit(Client);
        box->setProperty("Tag", UvmQ(section ? c.sectionPrefix : c.prefix));
        // The cells are stored by column number from 1, so place 0 stays null.
        made.cells[static_cast<std::size_t>(c.cell)] = box;
        w = box;
        break;
      }
      case UvalueMenuKind::ComboBox: {
        auto* list = new QComboBox(Client);
        made.LayerType = list;
        w = list;
        break;
      }
      case UvalueMenuKind::CheckBox: {
        // The caption is the row's number, hidden by the mark's width; it is the mark's name to
        // a screen reader.
        auto* mark = new QCheckBox(Client);
        mark->setAccessibleName(UvmQ(CStr(static_cast<Integer>(row))));
        made.CheckRow = mark;
        w = mark;
        break;
      }
    }
    w->setObjectName(UvmQ(name));
    // The type list keeps the normal row height in the section as well.
    const double h = c.kind == UvalueMenuKind::ComboBox ? kUvalueMenuRowHeight : height;
    PlaceTwips(w, left, top, width, h);
    // The band is the background of the row and must lie beneath its cells, or it would cover
    // those created before it.
    if (c.kind == UvalueMenuKind::Shape) w->lower();
  }
  return made;
}

void UvalueMenu::Build() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(0);
  // The window takes exactly the size its content asks for and cannot be dragged larger. This is
  // why MoveTB only has to set the size of Client.
  top->setSizeConstraint(QLayout::SetFixedSize);
  menuBar = new QMenuBar(this);
  top->setMenuBar(menuBar);
  MNUArkiv = menuBar->addMenu(QStringLiteral("Arkiv"));
  MNUArkiv->setObjectName(QStringLiteral("MNUArkiv"));
  MNU_Save = MNUArkiv->addAction(QStringLiteral("Spara"));
  NameControl(MNU_Save, "MNU_Save");
  MNU_Load = MNUArkiv->addAction(QString::fromUtf8("Hämta"));
  NameControl(MNU_Load, "MNU_Load");
  MNU_Spc_1 = MNUArkiv->addSeparator();
  NameControl(MNU_Spc_1, "MNU_Spc_1");
  MNU_Exit = MNUArkiv->addAction(QStringLiteral("Avsluta"));
  NameControl(MNU_Exit, "MNU_Exit");

  Client = new QWidget(this);
  Client->setObjectName(QStringLiteral("Client"));
  top->addWidget(Client);

  Back_Shape_0 = NamedControl(new QFrame(Client), "Back_Shape_0");
  Back_Shape_0->setProperty("Kind", QStringLiteral("Shape"));
  Back_Shape_0->setAutoFillBackground(true);
  QPalette header = Back_Shape_0->palette();
  header.setColor(QPalette::Window, QColor(128, 255, 255));
  Back_Shape_0->setPalette(header);
  PlaceTwips(Back_Shape_0, 120, 360, 12735, 855);

  // A 0 means that the heading has no language text and keeps its fixed caption, as Lambda and Ri
  // do.
  static constexpr int kHeaderTexts[8] = {kUvmNameHeaderText, kUvmTypeHeaderText, kUvmThicknessText, 0,
                                          kUvmShareHeaderText, kUvmStudLambdaHeaderText, 0, kUvmUValueHeaderText};
  static constexpr const char* kHeaderCaptions[8] = {"Namn på skikt", "Typ av skikt", "Tjocklek", "Lambda",
                                                     "Regelandel",    "Regellambda",  "Ri",       "U-Värde"};
  // Index 0 is the main table's heading and index 1 the section's. Both are placed at the same
  // height here; MoveTB moves the section's down when it is shown.
  for (int index = 0; index < 2; ++index) {
    for (int k = 0; k < 8; ++k) {
      // The section's stud lambda is headed "Lambda".
      const bool plainLambda = index == 1 && k == 5;
      QLabel* h = UvmLabel(Client, kUvmHeaderNames[k], plainLambda ? "Lambda" : kHeaderCaptions[k], index,
                           plainLambda ? 0 : kHeaderTexts[k]);
      QLabel* u = UvmLabel(Client, kUvmUnitNames[k], kUvmUnits[k], index, 0);
      PlaceTwips(h, kUvmHeaderLefts[k], 600, kUvmHeaderWidths[k], 255);
      PlaceTwips(u, kUvmHeaderLefts[k], 840, kUvmHeaderWidths[k], 255);
      HeaderLabel[static_cast<std::size_t>(index)][static_cast<std::size_t>(k)] = h;
      UnitLabel[static_cast<std::size_t>(index)][static_cast<std::size_t>(k)] = u;
    }
  }

  // Row 1 and the section's row are fixed controls; row 1 is the template of the others.
  rows_[1] = MakeRow(1, kUvalueMenuFirstTop, false);
  Row& first = rows_[1];
  QPalette band = first.Back_Shape->palette();
  band.setColor(QPalette::Window, QColor(255, 128, 128));
  first.Back_Shape->setPalette(band);
  first.SkiktNr_Label->setText(QStringLiteral("SkiktNr"));
  for (int c = 1; c <= kUvalueMenuCells; ++c) first.cells[static_cast<std::size_t>(c)]->setText(QString::fromUtf8(kUvmFirstRowTexts[c]));
  first.LayerType->setPlaceholderText(QStringLiteral("LayerType"));
  first.CheckRow->setAccessibleName(QStringLiteral("Check1"));
  // The top of 0 is provisional, as it is for the other section controls and the bottom buttons
  // below. Their real place depends on the number of rows and is set by MoveTB.
  Section = MakeRow(1, 0, true);

  for (int index = 0; index < 2; ++index) {
    const auto i = static_cast<std::size_t>(index);
    AddRow[i] = MakeButton(Client, "AddRow", "+", index);
    SubRow[i] = MakeButton(Client, "SubRow", "-", index);
    MoveUp[i] = MakeButton(Client, "MoveUp", "^", index);
    MoveDown[i] = MakeButton(Client, "MoveDown", "v", index);
  }
  PlaceTwips(AddRow[0], 12960, 1200, 615, 255);
  PlaceTwips(SubRow[0], 13560, 1200, 615, 255);
  PlaceTwips(MoveUp[0], 13200, 840, 735, 255);
  PlaceTwips(MoveDown[0], 13200, 1560, 735, 255);
  PlaceTwips(AddRow[1], 12960, 0, 615, 255);
  PlaceTwips(SubRow[1], 13560, 0, 615, 255);
  PlaceTwips(MoveUp[1], 13200, 0, 735, 255);
  PlaceTwips(MoveDown[1], 13200, 0, 735, 255);
  NrOfLayer = NamedControl(new QLineEdit(Client), "NrOfLayer");
  PlaceTwips(NrOfLayer, 14640, 1200, 735, 285);
  NrOfLayer_Label = MakeLabel(Client, "NrOfLayer_Label", "Antal skikt", kUvmCountText);
  PlaceTwips(NrOfLayer_Label, 14640, 840, 1215, 255);
  NrOfLayer_TB = NamedControl(new QLineEdit(Client), "NrOfLayer_TB");
  PlaceTwips(NrOfLayer_TB, 14640, 0, 735, 285);
  NrOfLayer_TB_Label = MakeLabel(Client, "NrOfLayer_TB_Label", "Antal skikt", kUvmCountText);
  PlaceTwips(NrOfLayer_TB_Label, 14640, 0, 1215, 255);
  // Each list button stands above its own lambda column, at 6960 and 9000 like the headings. They
  // stay hidden until ClickTextbox reports a click in that column.
  for (int index = 0; index < 2; ++index) {
    Set_Lambda[static_cast<std::size_t>(index)] = MakeButton(Client, "Set_Lambda", "Hämta värde från lista", index, kUvmListButtonText);
    PlaceTwips(Set_Lambda[static_cast<std::size_t>(index)], index == 0 ? 6960 : 9000, 240, 1935, 255);
    Set_Lambda[static_cast<std::size_t>(index)]->hide();
  }
  Thermalbridge_Check = NamedControl(new QCheckBox(QString::fromUtf8("Köldbryggor"), Client), "Thermalbridge_Check", -1,
                                     kUvmThermalBridgeText);
  PlaceTwips(Thermalbridge_Check, 240, 0, 2655, 375);
  Ok = MakeButton(Client, "Ok", "Ok", -1, kUvmOkText);
  PlaceTwips(Ok, 12720, 0, 1095, 375);
  Cancel = MakeButton(Client, "Cancel", "Avbryt", -1, kUvmCancelText);
  PlaceTwips(Cancel, 13920, 0, 1095, 375);
}

void UvalueMenu::Connect() {
  auto click = [this](QPushButton* b, const std::function<void()>& handler) {
    // The handler is copied into the connection. A captured reference would point at an argument
    // that is gone when the button is clicked.
    connect(b, &QPushButton::clicked, this, [handler] { UvmSafe(handler); });
  };
  for (int index = 0; index < 2; ++index) {
    const auto i = static_cast<std::size_t>(index);
    click(AddRow[i], [this, index] { AddRow_Click(index); });
    click(SubRow[i], [this, index] { SubRow_Click(index); });
    click(MoveUp[i], [this, index] { MoveUp_Click(index); });
    click(MoveDown[i], [this, index] { MoveDown_Click(index); });
    click(Set_Lambda[i], [this, index] { Set_Lambda_Click(index); });
  }
  click(Ok, [this] { ok_Click(); });
  click(Cancel, [this] { Cancel_Click(); });
  connect(Thermalbridge_Check, &QCheckBox::clicked, this, [this] { UvmSafe([this] { Thermalbridge_Check_Click(); }); });
  connect(NrOfLayer, &QLineEdit::textChanged, this, [this] { UvmSafe([this] { NrOfLayer_Change(); }); });
  connect(MNU_Save, &QAction::triggered, this, [this] { UvmSafe([this] { MNU_Save_Click(); }); });
  connect(MNU_Load, &QAction::triggered, this, [this] { UvmSafe([this] { mnu_load_Click(); }); });
  connect(MNU_Exit, &QAction::triggered, this, [this] { UvmSafe([this] { MNU_Exit_Click(); }); });
  ConnectRow(1);
}

// A cell reports every change of its text, the window's own writes included, and its clicks
// (the name cell of row 1 excepted); the type list reports the user's choice.
void UvalueMenu::ConnectRow(int row) {
  // The row number is fixed in the connections. That holds because rows are added and removed only
  // at the end, so a row keeps its number while it exists.
  Row& r = rows_[static_cast<std::size_t>(row)];
  for (int c = 1; c <= kUvalueMenuCells; ++c) {
    QLineEdit* box = r.cells[static_cast<std::size_t>(c)];
    connect(box, &QLineEdit::textChanged, this, [this, c, row] { UvmSafe([this, c, row] { ChangeTextbox(c, row); }); });
    if (row != 1 || c != 1) {
      // The event filter sees only the widget that was clicked; these two properties tell it which
      // cell that is.
      box->setProperty("qn7UvmCell", c);
      box->setProperty("qn7UvmRow", row);
      box->installEventFilter(this);
    }
  }
  // Qt sends activated for the user's choice and not when NameIt clears and refills the list. A
  // signal for every index change would store a type in the middle of a refill.
  connect(r.LayerType, &QComboBox::activated, this, [this, row] { UvmSafe([this, row] { LayerType_Click(row); }); });
}

bool UvalueMenu::event(QEvent* e) {
  // A closed window is deleted later; until then it is not shown again.
  if (e->type() == QEvent::Close) unloaded_ = true;
  return QDialog::event(e);
}

bool UvalueMenu::eventFilter(QObject* watched, QEvent* event) {
  // Acts when the left button is released and then passes the event on, so the cell still handles
  // its own click. Widgets without both properties are ignored.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    const QVariant cell = watched->property("qn7UvmCell");
    const QVariant row = watched->property("qn7UvmRow");
    if (cell.isValid() && row.isValid()) UvmSafe([this, &cell, &row] { ClickTextbox(cell.toInt(), row.toInt()); });
  }
  return QDialog::eventFilter(watched, event);
}

void UvalueMenu::Form_Load() {
  // Comes before the menu texts are set, so the window's own captions are the ones that remain.
  TranslateForm(this, "en");
  // The form translation leaves menus to the menu caption table; this menu is the window's own.
  MNUArkiv->setTitle(UvmQ(UvmText(kUvmArkivText)));
  MNU_Save->setText(UvmQ(UvmText(kUvmSaveText)));
  MNU_Load->setText(UvmQ(UvmText(kUvmLoadText)));
  MNU_Exit->setText(UvmQ(UvmText(kUvmExitText)));
  // Opens the window 600 twips in from the main window's top left corner, or leaves its place
  // alone when there is no main window.
  if (QWidget* main = MainWindow()) move(main->geometry().topLeft() + QPoint(LayoutPixels(600), LayoutPixels(600)));
  // Must be reset before the count is written, because that write runs NrOfLayer_Change, which
  // compares the wanted count with this one.
  NrOfRowsShown = 0;
  NrOfLayerWanted = list_.UVal_Layer_Nr;
  NrOfLayer->setText(UvmQ(CStr(NrOfLayerWanted)));
}

void UvalueMenu::AddRow_U(int row) {
  // Row 1 is built with the window, and the rows array ends at kUvalueMenuMaxRows. The slot must
  // be empty on entry: MakeRow's result replaces its pointers, and older controls would stay in
  // the window with nothing pointing to them.
  if (row < 2 || row > kUvalueMenuMaxRows) return;
  rows_[static_cast<std::size_t>(row)] = MakeRow(row, UvalueMenuRowTop(row), false);
  Row& r = rows_[static_cast<std::size_t>(row)];
  r.Back_Shape->setPalette(rows_[1].Back_Shape->palette());
  r.SkiktNr_Label->setText(UvmQ(list_.UVal_Layer(row).Name));
  ConnectRow(row);
  // Qt keeps a child hidden when it is added to a parent that is already visible, so each control
  // of the new row has to be shown.
  for (QWidget* w : std::initializer_list<QWidget*>{r.Back_Shape, r.SkiktNr_Label, r.LayerType, r.CheckRow}) w->show();
  for (int c = 1; c <= kUvalueMenuCells; ++c) r.cells[static_cast<std::size_t>(c)]->show();
}

void UvalueMenu::RemoveRow_U(int row) {
  // Row 1 is kept even when the wanted count is 0, because it is the template of the others and
  // the place MoveTB measures from.
  if (row < 2 || row > kUvalueMenuMaxRows) return;
  Row& r = rows_[static_cast<std::size_t>(row)];
  // The controls can be deleted at once because removal starts from the count, not from a signal
  // of the row itself. The layer stays in list_, so the row shows its old values if it is added
  // again.
  delete r.Back_Shape;
  delete r.SkiktNr_Label;
  for (QLineEdit*& box : r.cells) delete box;
  delete r.LayerType;
  delete r.CheckRow;
  // Clears the pointers, so GetTextBox gives nullptr for the removed row instead of a deleted box.
  r = Row{};
}

QLineEdit* UvalueMenu::GetTextBox(int row, int column) const {
  // Callers may ask for a cell outside the table, or one of a row that is not built. Both give
  // nullptr, which they must check.
  if (row < 1 || row > kUvalueMenuMaxRows || column < 1 || column > kUvalueMenuCells) return nullptr;
  return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
}

void UvalueMenu::MoveRow_TB(int row, double top) {
  // The section has a single row, so other numbers have nothing to move.
  if (row != 1) return;
  QtFormAccess form(this);
  for (const UvalueMenuColumn& c : kUvalueMenuColumns)
    if (!c.sectionPrefix.empty()) form.SetTop(UvalueMenuControlName(c.sectionPrefix, row), top);
}

void UvalueMenu::MoveTB() {
  // Shows or hides the section, then places everything below the last row and fits the window's
  // height to it. It reads the position of the last row's controls, so it must run after rows have
  // been added or removed.
  const bool s = Thermalbridge_Check->isChecked();
  std::vector<QWidget*> section = {AddRow[1], SubRow[1], NrOfLayer_TB, NrOfLayer_TB_Label, MoveUp[1], MoveDown[1]};
  for (std::size_t k = 0; k < 8; ++k) {
    section.push_back(HeaderLabel[1][k]);
    section.push_back(UnitLabel[1][k]);
  }
  for (QWidget* w : {static_cast<QWidget*>(Section.SkiktNr_Label), static_cast<QWidget*>(Section.LayerType),
                     static_cast<QWidget*>(Section.CheckRow)})
    section.push_back(w);
  for (int c = 1; c <= kUvalueMenuCells; ++c) section.push_back(Section.cells[static_cast<std::size_t>(c)]);
  for (QWidget* w : section) w->setVisible(s);

  // With a count of 0 row 1 still stands in the window, so the layout is measured from it.
  const int n = NrOfRowsShown < 1 ? 1 : NrOfRowsShown;
  QtFormAccess form(this);
  const std::string last = UvalueMenuControlName("Namn_U_", n);
  const UvalueMenuLayout l = UvalueMenuLayoutBelow(form.Top(last), form.Height(last), s);
  form.SetTop("Thermalbridge_Check", l.checkTop);
  // A hidden section keeps its old positions; they are set again the next time it is shown.
  if (s) {
    for (std::size_t k = 0; k < 8; ++k) {
      form.SetTop(ControlId(kUvmHeaderNames[k], 1), l.sectionHeaderTop);
      form.SetTop(ControlId(kUvmUnitNames[k], 1), l.sectionUnitTop);
    }
    MoveRow_TB(1, l.sectionRowTop);
    form.SetTop(ControlId("AddRow", 1), l.sectionRowTop);
    form.SetTop(ControlId("SubRow", 1), l.sectionRowTop);
    form.SetTop("NrOfLayer_TB", l.sectionRowTop);
    form.SetTop("NrOfLayer_TB_Label", l.sectionUpTop);
    form.SetTop(ControlId("MoveUp", 1), l.sectionUpTop);
    form.SetTop(ControlId("MoveDown", 1), l.sectionDownTop);
  }
  form.SetTop("Ok", l.okTop);
  form.SetTop("Cancel", l.okTop);
  outerHeight_ = l.windowHeight;
  // The layout gives an outer height, and the frame's share is taken off for the content: 6000
  // twips outside leave 6000 - 750 = 5250 for Client.
  Client->setFixedSize(LayoutPixels(kUvalueMenuClientWidth), LayoutPixels(l.windowHeight - kUvmFrameTwips));
  // The window takes its new height now, not at the next pass of the event loop.
  if (layout() != nullptr) layout()->activate();
}

// Fills the shown rows from list_, the layer being the source. Text writes come back through
// ChangeTextbox, so the layers are stored and recomputed during the refresh; the type list and the
// check mark are set without a handler running.
void UvalueMenu::NameIt() {
  for (int i = 1; i <= NrOfRowsShown; ++i) {
    Row& r = rows_[static_cast<std::size_t>(i)];
    UValLayer& l = list_.UVal_Layer(i);
    r.SkiktNr_Label->setText(UvmQ(CStr(l.nr)));
    r.SkiktNr_Label->raise();
    // A cell without a text to show returns no value and keeps what it holds.
    if (std::optional<std::string> name = UValCellText(l, 1)) r.cells[1]->setText(UvmQ(*name));
    r.LayerType->clear();
    for (const int text : kUvmLayerTypeTexts) r.LayerType->addItem(UvmQ(UvmText(static_cast<Integer>(text))));
    // The colour has red in its lowest byte, then green and blue. 0x8080FF gives 255, 128 and 128,
    // the colour Build gives the band of row 1.
    const std::int32_t color = UvalueMenuBandColor(i, NrOfRowsShown);
    QPalette band = r.Back_Shape->palette();
    band.setColor(QPalette::Window, QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    r.Back_Shape->setPalette(band);
    // A type outside the list would select nothing useful, so the refilled list is then left as it
    // is.
    if (l.TypeOfLayer >= 0 && l.TypeOfLayer < r.LayerType->count()) r.LayerType->setCurrentIndex(l.TypeOfLayer);
    // The layer is asked again for each column because writing an earlier one can change a later
    // one. The U-value in column 7 is written after the values it depends on.
    for (int c = 2; c <= kUvalueMenuCells; ++c) {
      // Each write is an edit of its cell, which stores it back and recomputes the layer.
      if (std::optional<std::string> text = UValCellText(list_.UVal_Layer(i), c)) r.cells[static_cast<std::size_t>(c)]->setText(UvmQ(*text));
    }
    // A value other than 0 and 1 leaves the mark as it was.
    if (l.Chk == 1) r.CheckRow->setChecked(true);
    if (l.Chk == 0) r.CheckRow->setChecked(false);
  }
}

void UvalueMenu::NrOfLayer_Change() {
  // Runs at every change of the text, also halfway through typing. Typing 12 over 8 passes through
  // 1, which removes rows 2 to 8 before rows 2 to 12 are built; the values return because they are
  // kept in list_.
  NrOfLayerWanted = UvalueMenuWantedRows(NrOfLayer->text().toStdString());
  if (NrOfRowsShown < 1) NrOfRowsShown = 1;
  // Going from 3 to 5 adds rows 4 and 5. Going from 5 to 2 removes 5, 4 and 3 in that order, so
  // the remaining rows stay numbered without gaps.
  if (NrOfRowsShown < NrOfLayerWanted) {
    for (int r = NrOfRowsShown + 1; r <= NrOfLayerWanted; ++r) AddRow_U(r);
  } else {
    for (int r = NrOfRowsShown; r >= NrOfLayerWanted + 1; --r) RemoveRow_U(r);
  }
  NrOfRowsShown = NrOfLayerWanted;
  // The order matters: the rows must exist before MoveTB measures the last one, and NrOfRowsShown
  // must be the new count before NameIt goes through them.
  MoveTB();
  NameIt();
}

// Only writes the new number into the box. For the main table the text change then does the work:
// + on a 4 writes 5, and NrOfLayer_Change adds row 5.
void UvalueMenu::StepCount(int index, int step) {
  QLineEdit* box = index == 1 ? NrOfLayer_TB : NrOfLayer;
  box->setText(UvmQ(UvalueMenuStepCount(box->text().toStdString(), step)));
}

void UvalueMenu::AddRow_Click(int index) { StepCount(index, 1); }
void UvalueMenu::SubRow_Click(int index) { StepCount(index, -1); }

void UvalueMenu::ChangeTextbox(int column, int row) {
  // A missing cell means that the row is not built, and nothing is stored. When the cell exists,
  // so does the U cell of the same row, which is why u is used without a check.
  QLineEdit* box = GetTextBox(row, column);
  if (box == nullptr) return;
  UValLayer& l = list_.UVal_Layer(row);
  UValStoreCell(l, column, box->text().toStdString());
  QLineEdit* u = GetTextBox(row, 7);
  // A U cell being typed in that already reads as the layer's U is left as typed ("0," on the
  // way to "0,25" would become "0").
  if (column == 7 && NumVal_S(u->text().toStdString()) == l.U_Value) return;
  // This write calls the method again for column 7. It ends there because the text now reads as
  // the layer's U-value, or because Qt sends no change when the same text is set once more.
  u->setText(UvmQ(CStr(l.U_Value)));
}

void UvalueMenu::ClickTextbox(int column, int row) {
  // A click in another column hides both buttons, so they can only be used right after a lambda
  // cell has been clicked.
  Set_Lambda[0]->setVisible(column == 3);
  Set_Lambda[1]->setVisible(column == 5);
  if (row < 1 || row > kUvalueMenuMaxRows) return;
  // The list buttons serve the row whose lambda cell was clicked.
  if (column == 3 || column == 5) listRow_ = row;
  UValLayer& l = list_.UVal_Layer(row);
  const std::string title = UvmText(kUvmChangeTitleText);
  // A flag of 1 brings up the question whether to change to an own value. Yes clears it, so the
  // next click does not ask again; any other answer leaves it set. The value itself is not touched
  // here.
  if (column == 3 && l.Lambda_M == 1) {
    if (MsgBox(UvmText(kUvmOwnLambdaQuestionText, kUvmOwnLambdaQuestion), vbYesNo, title) == vbYes) l.Lambda_M = 0;
  } else if (column == 5 && l.RegelLambda_M == 1) {
    if (MsgBox(UvmText(kUvmOwnLambdaQuestionText, kUvmOwnLambdaQuestion), vbYesNo, title) == vbYes) l.RegelLambda_M = 0;
  }
}

void UvalueMenu::LayerType_Click(int row) {
  if (row < 1 || row > NrOfRowsShown) return;
  // The index is the type number itself, and -1 means that nothing is chosen.
  const int chosen = rows_[static_cast<std::size_t>(row)].LayerType->currentIndex();
  if (chosen < 0) return;
  UValLayer& l = list_.UVal_Layer(row);
  l.TypeOfLayer = static_cast<Integer>(chosen);
  // The type takes part in the layer's calculation, so the layer is recomputed before its U-value
  // is shown.
  l.Calc();
  if (QLineEdit* u = GetTextBox(row, 7)) u->setText(UvmQ(CStr(l.U_Value)));
}

void UvalueMenu::Set_Lambda_Click(int index) {
  // Index 0 stands for the lambda of the layer and 1 for that of the stud, as with the buttons.
  // The value goes into list_, and NameIt brings it to the cells.
  UValTakeListValue(list_.UVal_Layer(listRow_), index);
  MoveTB();
  NameIt();
}

void UvalueMenu::MoveRows(bool down) {
  // The check marks have no handler of their own, so they are copied into the layers before the
  // move. NameIt sets them again afterwards, and a mark thus follows its layer to the new row and
  // can be moved further.
  for (int i = 1; i <= NrOfRowsShown; ++i)
    list_.UVal_Layer(i).Chk = rows_[static_cast<std::size_t>(i)].CheckRow->isChecked() ? 1 : 0;
  list_.MoveMarkedRows(NrOfRowsShown, down);
  NameIt();
}

void UvalueMenu::MoveUp_Click(int) { MoveRows(false); }
void UvalueMenu::MoveDown_Click(int) { MoveRows(true); }

// Showing or hiding the section changes the height of the window, so the placing comes first and
// the rows are filled again after it.
void UvalueMenu::Thermalbridge_Check_Click() {
  MoveTB();
  NameIt();
}

void UvalueMenu::MNU_Save_Click() {
  FileDialogRequest request;
  request.title = UvmText(kUvmSaveText);
  request.filter = UvmText(kUvmFilterText, kUvmFilter);
  request.filterIndex = 1;
  request.initialFolder = popt().Adress().Material().Dir;
  request.fileName = "*.qnl";
  request.defaultExt = "qnl";
  request.flags = kUvmSaveFlags;
  const FileDialogResult chosen = commonDialogs().ShowSave(request);
  // Cancelling, or a choice without a file name, ends without a message.
  if (chosen.cancelled || chosen.fileName.empty()) return;
  std::string why;
  // Only the rows shown are passed on for saving, not layers left in list_ from a higher count.
  // The cell texts need no collecting, as each edit is already stored.
  if (!SaveUValLayerTable(chosen.fileName, list_, NrOfRowsShown, why))
    MsgBox(UvmText(kUvmSaveFailedText) + " " + why, vbOKOnly | vbExclamation);
}

void UvalueMenu::mnu_load_Click() {
  FileDialogRequest request;
  request.title = UvmText(kUvmLoadText);
  request.filter = UvmText(kUvmFilterText, kUvmFilter);
  request.filterIndex = 1;
  request.initialFolder = popt().Adress().Material().Dir;
  request.fileName = "*.qnl";
  request.defaultExt = "qnl";
  request.flags = kUvmOpenFlags;
  const FileDialogResult chosen = commonDialogs().ShowOpen(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  // Goes in as the current count and comes back as the count of the loaded table. After a failed
  // load the display is not refreshed.
  Integer rows = NrOfRowsShown;
  if (!LoadUValLayerTable(chosen.fileName, list_, rows)) {
    MsgBox(UvmText(kUvmLoadFailedText) + chosen.fileName.string(), vbOKOnly | vbExclamation);
    return;
  }
  // Writing the count is what refreshes the window, but Qt sends no change for an equal text.
  // Loading 5 rows over 5 would otherwise leave the old values on screen.
  const QString count = UvmQ(CStr(rows));
  // The same count shows the loaded rows all the same.
  if (NrOfLayer->text() == count) NrOfLayer_Change();
  else NrOfLayer->setText(count);
}

void UvalueMenu::MNU_Exit_Click() {
  // Only Yes closes the window; No and Cancel both leave it open.
  if (MsgBox(UvmText(kUvmExitQuestionText, kUvmExitQuestion), vbYesNoCancel, UvmText(kUvmExitTitleText, kUvmExitTitle)) == vbYes) Cancel_Click();
}

// Nothing is collected here, because cell edits have reached list_ as they were typed.
void UvalueMenu::ok_Click() { Cancel_Click(); }

void UvalueMenu::Cancel_Click() { close(); }

void InstallUvalueMenuLinks() {
  // Lets other windows open this one through the link without including its header. Until this has
  // run, the link does not lead here.
  buildingWindowLinks().ShowUvalueMenu = [] { UvalueMenu::ShowModeless(); };
}

}  // namespace qn7::gui

#include "moc_uvalue_menu.cpp"
