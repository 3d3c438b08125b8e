/*
 * Runs three modeless windows over shared objects: a list of thermal bridges, one bridge in it and
 * one type definition. The wall window makes an empty list when it loads; its add button appends a
 * bridge, hands it over with SetTB and opens the bridge window, whose add button does the same
 * with a type through SetTBI. The handover lives in function-local statics, so it must be set
 * before the next window is shown. The bridge and type windows load a working copy, and the bridge
 * window's Ok copies its own back into the shared bridge.
 */
#include "gui/dialogs/building/thermal_bridge_forms.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <exception>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/thermal_bridges_class.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// Language texts of the three windows.
constexpr int kTbWallCaptionText = 9060;
constexpr int kTbOneCaptionText = 9061;
constexpr int kTbTypesCaptionText = 9062;
constexpr int kTbKindText = 9063;
constexpr int kTbSizeText = 9064;
constexpr int kTbSizeKindText = 9065;
constexpr int kTbResistanceText = 9066;
constexpr int kTbAddText = 9067;
constexpr int kTbCountText = 9068;
constexpr int kTbNameText = 683;
constexpr int kTbBridgesText = 3604;
constexpr int kTbEditText = 3625;
constexpr int kTbDeleteText = 4014;
constexpr int kTbOkText = 286;
constexpr int kTbCancelText = 15;

// What the openers set before showing the bridge and the type window.
std::shared_ptr<ThermalBridge_Class>& TbPendingBridge() {
  // Holds a shared reference until the next SetTB, so the bridge can outlive the window that made
  // it.
  static std::shared_ptr<ThermalBridge_Class> bridge;
  return bridge;
}
// Keeps the list alive beside the bridge, whose Mother is only a raw pointer to it.
std::shared_ptr<ThermalBridges_Class>& TbPendingList() {
  static std::shared_ptr<ThermalBridges_Class> list;
  return list;
}
std::shared_ptr<ThermalBridgeType_Class>& TbPendingType() {
  static std::shared_ptr<ThermalBridgeType_Class> type;
  return type;
}

// Scales design units to pixels. Width and height are kept at 1 or more, so a strong reduction
// cannot make a control vanish.
void TbPlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)),
                 std::max(1, LayoutPixels(height)));
}

// An index is given for boxes that form a numbered group, such as Parameter_1; the default -1 is
// for a single box.
QLineEdit* TbBox(QWidget* parent, const char* name, int index = -1) {
  return NamedControl(new QLineEdit(parent), name, index);
}

// Runs a handler as the program's event handlers run: an error is reported, never thrown on.
template <class F>
void TbGuarded(F&& f) {
  // The handler runs before the call returns, so lambdas may be passed as temporaries. Qt's signal
  // dispatch must not see an exception.
  try {
    f();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace

// ---- ThermalBridge_Wall_Form ------------------------------------------------------------------

ThermalBridge_Wall_Form::ThermalBridge_Wall_Form(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kThermalBridgeWallFormName, "Köldbryggor för fasaddel", kTbWallCaptionText, 5040, 4920);
  // The controls must exist before the form loads, because Form_Load writes into them; the
  // translation follows when their texts are in place.
  Build();
  LoadForm();
  TranslateForm(this, "en");
}

ThermalBridge_Wall_Form::~ThermalBridge_Wall_Form() { TearDownForm(); }

void ThermalBridge_Wall_Form::Build() {
  Name_Label = MakeLabel(this, "Name_Label", "Namn", kTbNameText);
  TbPlace(Name_Label, 120, 150, 1200, 285);
  Text1 = TbBox(this, "Text1");
  Text1->setText(QStringLiteral("Namn_Text"));
  TbPlace(Text1, 1440, 120, 3480, 315);
  Label2 = NamedControl(new QLabel(QStringLiteral("Köldbryggor"), this), "Label2", 0, kTbBridgesText);
  TbPlace(Label2, 120, 600, 3240, 285);
  TB_List = NamedControl(new QListWidget(this), "TB_List");
  TbPlace(TB_List, 120, 900, 3240, 2400);
  TB_AddCommand = MakeButton(this, "TB_AddCommand", "Lägg till", -1, kTbAddText);
  TbPlace(TB_AddCommand, 3480, 900, 1440, 375);
  TB_EditCommand = MakeButton(this, "TB_EditCommand", "Ändra", -1, kTbEditText);
  TbPlace(TB_EditCommand, 3480, 1380, 1440, 375);
  TB_SubCommand = MakeButton(this, "TB_SubCommand", "Ta bort", -1, kTbDeleteText);
  TbPlace(TB_SubCommand, 3480, 1860, 1440, 375);
  // Places for sums of the bridges; nothing fills them.
  const int sumIndex[3] = {0, 3, 4};
  // The slot in the array and the control's index differ: slot 1 carries index 3 at top 3420 + 300
  // = 3720, slot 2 carries index 4 at 4020.
  for (std::size_t k = 0; k < SumRes_1_Label.size(); ++k) {
    SumRes_1_Label[k] = NamedControl(new QLabel(this), "SumRes_1_Label", sumIndex[k]);
    TbPlace(SumRes_1_Label[k], 120, 3420 + 300.0 * static_cast<double>(k), 4800, 285);
  }
  Ok = MakeButton(this, "Ok", "Ok", -1, kTbOkText);
  TbPlace(Ok, 2160, 4380, 1320, 375);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, kTbCancelText);
  TbPlace(Cancel, 3600, 4380, 1320, 375);

  connect(TB_AddCommand, &QPushButton::clicked, this, [this] { TbGuarded([this] { TB_AddCommand_Click(); }); });
  // "Ok" closes as "Avbryt" does: the working list is kept nowhere.
  connect(Ok, &QPushButton::clicked, this, [this] { Cancel_Click(); });
  connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

// Each load starts with an empty list of its own; no project data is read here.
void ThermalBridge_Wall_Form::Form_Load() {
  list_ = std::make_shared<ThermalBridges_Class>();
  WriteAllData();
}

// Rebuilds the shown names from list_. It also changes the list itself: inactive bridges are
// removed first, so the count read afterwards covers only the rest. Without a list the box is just
// emptied.
void ThermalBridge_Wall_Form::WriteAllData() {
  TB_List->clear();
  if (!list_) return;
  list_->RemoveInactiveBridges();
  // Bridges count from 1 and rows of the box from 0, so row 0 shows bridge 1.
  for (Integer i = 1; i <= list_->NrOfBridge(); ++i)
    TB_List->addItem(QString::fromStdString(list_->Bridge(i)->BridgeName));
}

// With two bridges in the list the new one gets number 3, and the count has to grow before
// Bridge(3) can be fetched. The name does not show in TB_List yet: that takes a WriteAllData,
// which the bridge window's Cancel_Click calls.
void ThermalBridge_Wall_Form::TB_AddCommand_Click() {
  const Integer n = static_cast<Integer>(list_->NrOfBridge() + 1);
  list_->SetNrOfBridge(n);
  const std::shared_ptr<ThermalBridge_Class> bridge = list_->Bridge(n);
  bridge->BridgeName = CaptionByLanguage("Ny köldbrygga", "New thermal bridge");
  // Kinds count from 1; the type window lists kind 1 as its first entry, the point bridge.
  bridge->Bridge->BridgeType = 1;
  // Not owning: the list must live as long as anything follows this pointer. SetTB also gets the
  // shared list, which keeps it alive after Form_Unload lets go of list_.
  bridge->Mother = list_.get();
  // No control of these windows sets the flag, so a new bridge starts active: the next rebuild
  // of the list keeps it.
  bridge->Active = true;
  // Must precede ShowModeless, since the bridge window's Form_Load reads what is set here.
  ThermalBridge_One_Form::SetTB(bridge, list_);
  ThermalBridge_One_Form::ShowModeless();
}

void ThermalBridge_Wall_Form::Cancel_Click() { close(); }

// Drops only this window's share of the list; the objects live on while the pending handover or a
// bridge window holds them.
void ThermalBridge_Wall_Form::Form_Unload() {
  unloaded_ = true;
  list_.reset();
}

// The flag keeps the unload from running twice. The event is accepted in either case, so the close
// goes through.
void ThermalBridge_Wall_Form::closeEvent(QCloseEvent* e) {
  if (!unloaded_) Form_Unload();
  e->accept();
}

// Sends Escape through closeEvent, so the list is released as with the close box.
void ThermalBridge_Wall_Form::reject() { close(); }

// ---- ThermalBridge_One_Form -------------------------------------------------------------------

ThermalBridge_One_Form::ThermalBridge_One_Form(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kThermalBridgeOneFormName, "Köldbrygga", kTbOneCaptionText, 6000, 4080);
  Build();
  LoadForm();
  TranslateForm(this, "en");
}

ThermalBridge_One_Form::~ThermalBridge_One_Form() { ForgetInstance(); }

// Stores both shares without touching an open window's fields. TB() reads the store at each use,
// so Ok_Click writes to the bridge that was set last.
void ThermalBridge_One_Form::SetTB(std::shared_ptr<ThermalBridge_Class> bridge,
                                   std::shared_ptr<ThermalBridges_Class> list) {
  TbPendingBridge() = std::move(bridge);
  TbPendingList() = std::move(list);
}

const std::shared_ptr<ThermalBridge_Class>& ThermalBridge_One_Form::TB() { return TbPendingBridge(); }

void ThermalBridge_One_Form::Build() {
  Label = MakeLabel(this, "Label", "Namn", kTbNameText);
  TbPlace(Label, 120, 150, 1800, 285);
  BridgeName = TbBox(this, "BridgeName");
  TbPlace(BridgeName, 2040, 120, 3840, 315);
  Thermalbridgetype_Label = MakeLabel(this, "Thermalbridgetype_Label", "Typ av köldbrygga", kTbKindText);
  TbPlace(Thermalbridgetype_Label, 120, 630, 1800, 285);
  Combo1 = NamedControl(new QComboBox(this), "Combo1");
  TbPlace(Combo1, 2040, 600, 3840, 315);
  TB_AddCommand = MakeButton(this, "TB_AddCommand", "Lägg till", -1, kTbAddText);
  TbPlace(TB_AddCommand, 2040, 1080, 1200, 375);
  TB_EditCommand = MakeButton(this, "TB_EditCommand", "Ändra", -1, kTbEditText);
  TbPlace(TB_EditCommand, 3360, 1080, 1200, 375);
  TB_SubCommand = MakeButton(this, "TB_SubCommand", "Ta bort", -1, kTbDeleteText);
  TbPlace(TB_SubCommand, 4680, 1080, 1200, 375);
  SizeType_Label = MakeLabel(this, "SizeType_Label", "Storleksmått", kTbSizeText);
  TbPlace(SizeType_Label, 120, 1620, 1800, 285);
  List1 = NamedControl(new QListWidget(this), "List1");
  TbPlace(List1, 2040, 1620, 3840, 1215);
  Antal_Label = MakeLabel(this, "Antal_Label", "Antal", kTbCountText);
  TbPlace(Antal_Label, 120, 3000, 1800, 285);
  NrOf = TbBox(this, "NrOf");
  TbPlace(NrOf, 2040, 2970, 1200, 315);
  Ok = MakeButton(this, "Ok", "Ok", -1, kTbOkText);
  TbPlace(Ok, 3360, 3540, 1200, 375);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, kTbCancelText);
  TbPlace(Cancel, 4680, 3540, 1200, 375);

  connect(Ok, &QPushButton::clicked, this, [this] { TbGuarded([this] { Ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { TbGuarded([this] { Cancel_Click(); }); });
  connect(TB_AddCommand, &QPushButton::clicked, this, [this] { TbGuarded([this] { TB_AddCommand_Click(); }); });
}

// Works on a copy, so the shared bridge stays unchanged until Ok_Click. With no bridge set
// beforehand the window shows a newly made one.
void ThermalBridge_One_Form::Form_Load() {
  working_ = std::make_shared<ThermalBridge_Class>();
  // Holding the list keeps the target of Mother alive while this window exists, even if the wall
  // window is closed.
  list_ = TbPendingList();
  if (TB()) working_->CopyOf(*TB());
  BridgeName->setText(QString::fromStdString(working_->BridgeName));
}

// Copies into the object that the wall window's list holds, not into a new one, so the list itself
// needs no update. The names shown in the wall window are not redrawn here; Cancel_Click does
// that.
void ThermalBridge_One_Form::Ok_Click() {
  if (TB()) TB()->CopyOf(*working_);
}

// Rebuilds the wall window's list, which brings in a bridge added since the last rebuild and drops
// inactive ones. If the wall window is not loaded, nothing happens.
void ThermalBridge_One_Form::Cancel_Click() {
  if (ThermalBridge_Wall_Form* wall = ThermalBridge_Wall_Form::Loaded()) wall->WriteAllData();
}

void ThermalBridge_One_Form::TB_AddCommand_Click() {
  ThermalBridges_Class* list = working_->Mother;
  // A bridge without a list has nowhere to keep a new type, so the click does nothing.
  if (list == nullptr) return;
  const Integer m = static_cast<Integer>(list->NrOfBridgeType() + 1);
  // Room is made first and filled afterwards: with no types yet, m is 1 and the new object goes
  // into place 1. The list and the type window's handover share that object.
  list->SetNrOfBridgeType(m);
  auto type = std::make_shared<ThermalBridgeType_Class>();
  list->SetBridgeType(m, type);
  ThermalBridge_Types_Form::SetTBI(type);
  ThermalBridge_Types_Form::ShowModeless();
}

// Does not call QDialog's handler, which closes through reject(). As reject() is empty here, that
// handler would find the window still visible and refuse the close.
void ThermalBridge_One_Form::closeEvent(QCloseEvent* e) {
  unloaded_ = true;
  e->accept();
}

// The window's "Avbryt" leaves it open; Escape does too.
void ThermalBridge_One_Form::reject() {}

// ---- ThermalBridge_Types_Form -----------------------------------------------------------------

ThermalBridge_Types_Form::ThermalBridge_Types_Form(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kThermalBridgeTypesFormName, "Typdefinition av köldbrygga", kTbTypesCaptionText, 7560, 4440);
  Build();
  LoadForm();
  TranslateForm(this, "en");
}

ThermalBridge_Types_Form::~ThermalBridge_Types_Form() { ForgetInstance(); }

// Call it before showing the window, as Form_Load takes its working copy from here.
void ThermalBridge_Types_Form::SetTBI(std::shared_ptr<ThermalBridgeType_Class> type) {
  TbPendingType() = std::move(type);
}

const std::shared_ptr<ThermalBridgeType_Class>& ThermalBridge_Types_Form::TBI() { return TbPendingType(); }

void ThermalBridge_Types_Form::Build() {
  Label = MakeLabel(this, "Label", "Namn", kTbNameText);
  TbPlace(Label, 120, 150, 2400, 285);
  BridgeName = TbBox(this, "BridgeName");
  TbPlace(BridgeName, 2520, 120, 4920, 315);
  BridgeType_Label = MakeLabel(this, "BridgeType_Label", "Typ av köldbrygga", kTbKindText);
  TbPlace(BridgeType_Label, 120, 630, 2400, 285);
  BridgeType = NamedControl(new QComboBox(this), "BridgeType");
  TbPlace(BridgeType, 2520, 600, 4920, 315);
  SizeType_Label = MakeLabel(this, "SizeType_Label", "Typ av storleksangivelse", kTbSizeKindText);
  TbPlace(SizeType_Label, 120, 1110, 2400, 285);
  SizeType = NamedControl(new QComboBox(this), "SizeType");
  TbPlace(SizeType, 2520, 1080, 4920, 315);
  // Rows stand 720 apart: row 2 has its label at 1620 + 1440 = 3060 and its box at 3360.
  // ShowParameterRows decides which of them are seen.
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Parameter_1_Label[k] = NamedControl(new QLabel(this), "Parameter_1_Label", i);
    TbPlace(Parameter_1_Label[k], 120, 1620 + 720.0 * i, 7320, 285);
    Parameter_1[k] = TbBox(this, "Parameter_1", i);
    TbPlace(Parameter_1[k], 120, 1920 + 720.0 * i, 1800, 315);
  }
  Ok = MakeButton(this, "Ok", "Ok", -1, kTbOkText);
  TbPlace(Ok, 4800, 3900, 1200, 375);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, kTbCancelText);
  TbPlace(Cancel, 6240, 3900, 1200, 375);

  // currentIndexChanged also fires when code changes the box, so Form_Load has to block it while
  // filling.
  connect(BridgeType, &QComboBox::currentIndexChanged, this, [this] { TbGuarded([this] { BridgeType_Click(); }); });
  // activated fires only on a user's choice, so refilling the box or setting its index in code
  // opens no parameter row.
  connect(SizeType, &QComboBox::activated, this, [this] { TbGuarded([this] { SizeType_Click(); }); });
  // "Ok" and "Avbryt" have no action: the window closes by its close box.
}

void ThermalBridge_Types_Form::Form_Load() {
  {
    // The first item added to an empty box becomes selected and would fire BridgeType_Click
    // halfway through. The blocker ends with this block, so later changes are heard again.
    const QSignalBlocker quiet(BridgeType);
    BridgeType->clear();
    BridgeType->addItem(QString::fromStdString(CaptionByLanguage("Punktformig klöldbrygga", "Point thermal bridge")));
    BridgeType->addItem(QString::fromStdString(CaptionByLanguage("Linjeformig klöldbrygga", "Linear thermal bridge")));
    BridgeType->addItem(
        QString::fromStdString(CaptionByLanguage("Klöldbrygga med area", "Thermal bridge with area")));
    // Undoes the selection that the first addItem made.
    BridgeType->setCurrentIndex(-1);
  }
  // Kinds count from 1 and box rows from 0: kind 2 selects row 1, the linear bridge, and kind 0
  // gives -1, no selection.
  working_ = std::make_shared<ThermalBridgeType_Class>();
  if (TBI()) working_->CopyOf(*TBI());
  // The size kind is not copied, so it never comes preselected.
  BridgeType->setCurrentIndex(working_->BridgeType - 1);
  // Called directly because setCurrentIndex fires nothing when the index stays -1. After a real
  // change it runs a second time with the same result, since it starts by clearing SizeType.
  BridgeType_Click();
  // Has to follow BridgeType_Click, which empties SizeType and clears its selection.
  SizeType->setCurrentIndex(working_->IndataType - 1);
  // No row until a size kind is chosen.
  ShowParameterRows(0);
}

// Refills the size kinds for the chosen bridge kind. The rows of kEntries follow the order in
// which Form_Load adds the bridge kinds, so the two must be changed together; within a row the
// first text is for the whole wall and the second per m².
void ThermalBridge_Types_Form::BridgeType_Click() {
  struct SizeEntries {
    const char* sv[2];
    const char* en[2];
  };
  static constexpr SizeEntries kEntries[3] = {
      {{"Ange antal för hela väggarean", "Ange antal per m² för väggarean"},
       {"Give the number for the whole wall area", "Give the number per m² of wall area"}},
      {{"Ange antal m köldbrygga för hela väggarean", "Ange antal m köldbrygga per m² för väggarean"},
       {"Give the metres of thermal bridge for the whole wall area",
        "Give the metres of thermal bridge per m² of wall area"}},
      {{"Ange antal m² köldbryggearea för hela väggarean", "Ange antal m² köldbryggearea per m² för väggarean"},
       {"Give the m² of thermal bridge area for the whole wall area",
        "Give the m² of thermal bridge area per m² of wall area"}},
  };
  SizeType->clear();
  const int chosen = BridgeType->currentIndex();
  // No selection leaves the size box empty; the test also keeps the index within the three rows of
  // kEntries.
  if (chosen < 0 || chosen > 2) return;
  const SizeEntries& e = kEntries[chosen];
  for (int k = 0; k < 2; ++k) SizeType->addItem(QString::fromStdString(CaptionByLanguage(e.sv[k], e.en[k])));
  // Qt selected the first item as it was added. Clearing that leaves the choice to the user, and
  // only a user's choice shows the parameter row.
  SizeType->setCurrentIndex(-1);
}

// Both size kinds use one row, the thermal resistance. The value is taken from working_ at each
// choice, so a number typed before is replaced.
void ThermalBridge_Types_Form::SizeType_Click() {
  ShowParameterRows(1);
  Parameter_1_Label[0]->setText(QString::fromStdString(popt().Language().Strings(kTbResistanceText)));
  Parameter_1[0]->setText(QString::fromStdString(CStr(working_->ThermalRes)));
}

// Row i shows when n > i: 0 hides all three, 1 shows row 0 only, 3 shows them all.
void ThermalBridge_Types_Form::ShowParameterRows(int n) {
  for (int i = 2; i >= 0; --i) {
    const auto k = static_cast<std::size_t>(i);
    Parameter_1_Label[k]->setVisible(n > i);
    Parameter_1[k]->setVisible(n > i);
  }
}

// Accepts by itself for the same reason as in the bridge window: with an empty reject(), QDialog's
// handler would not let the window go.
void ThermalBridge_Types_Form::closeEvent(QCloseEvent* e) {
  unloaded_ = true;
  e->accept();
}

// Keeps Escape from closing the window.
void ThermalBridge_Types_Form::reject() {}

void InstallThermalBridgeFormLinks() {
  // Only the wall window gets a link, as the other two are opened from within this set of windows.
  // The link must be installed before other code calls it.
  buildingWindowLinks().ShowThermalBridge_Wall_Form = [] { ThermalBridge_Wall_Form::ShowModeless(); };
}

}  // namespace qn7::gui

#include "moc_thermal_bridge_forms.cpp"
