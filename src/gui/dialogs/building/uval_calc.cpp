/*
 * Lets the user build a wall, roof or floor from material layers, shows the resulting U-value and
 * hands it to the chosen building parts. The layers live in the shared working list
 * popt().LagerMaterial_T, filled from LagerMaterial when the form loads, and the two list widgets
 * only mirror it row by row. An edit handler works on the slot numbered current_, writes the
 * working list first, then the row text, then calls CalcUValue. OK checks the visible number boxes
 * and passes the displayed result text to ApplyUvalCalcResult, while Cancel just closes. The flag
 * programmatic_ keeps the window's own row changes from being taken for the user's, and unloaded_
 * stops refills once closing has begun.
 */
#include "gui/dialogs/building/uval_calc.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "dialogs/building/uval_calc_store.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/edit_uval.h"
#include "gui/dialogs/building/kon_wall.h"
#include "gui/dialogs/building/uval_calc_ii.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/lager_material_typ.h"
#include "model/envelope/layer_u_value.h"
#include "model/envelope/material_library.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/adress.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// A row and its slot in LagerMaterial_T share one index, from 0 to kUcalcRows - 1. Slots -1 and 12
// hold the outer and inner surface resistances, which have boxes of their own.
constexpr int kUcalcRows = kLayerSlots;
constexpr int kUcalcNameShown = 22;  // characters of a name when a slot is selected
constexpr Integer kUcalcSaveFailedText = 9101;
constexpr Integer kUcalcLoadFailedText = 9102;
constexpr char kUcalcFilter[] = "konstruktion (*.qnm)|*.qnm|Alla filer (*.*)|*.*";
constexpr std::int32_t kUcalcSaveFlags = 6;
constexpr std::int32_t kUcalcOpenFlags = 4100;

// Qt does not support exceptions leaving a slot, so the handlers connected here run inside this
// wrapper, which reports whatever they throw and returns normally to the event loop.
void UcalcSafe(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

QString UcalcQ(const std::string& s) { return QString::fromStdString(s); }
std::string UcalcText(Integer n) { return popt().Language().Strings(n); }

// The slot's material, nullptr for a number outside the library.
const MaterialSpec* UcalcMaterial(Integer nr) {
  // Stored slot numbers may not match the library, so callers get a null pointer to test instead
  // of an index out of bounds.
  if (nr < MaterialLibrary::kFirstEntry || nr > MaterialLibrary::kLastEntry) return nullptr;
  return &Material().Lists(nr);
}

}  // namespace

Uval_calc::Uval_calc(QWidget* parent) : FormWindow(parent) {
  setObjectName(QString::fromUtf8(kUvalCalcFormName));
  setWindowTitle(QString::fromUtf8("Beräkna U värde "));
  SetTextNumber(this, 3207);
  // The window deletes itself when closed, so it has to be created with new, and no pointer to it
  // may be used after close.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  Connect();
  // The controls must exist and be connected before the form loads, because loading writes to
  // them. SenderForm and SenderIndex are still unset here; ShowModal fills them in after
  // construction.
  LoadForm();
}

Uval_calc::~Uval_calc() { ForgetInstance(); }

void Uval_calc::ShowModal(QWidget* sender, Integer senderIndex) {
  // Two calculators would edit the same working list, so one already open is cancelled before the
  // new one starts.
  if (Uval_calc* open = Loaded()) open->quit_Click();
  auto* window = new Uval_calc(MainWindow());
  window->SenderForm = sender;
  window->SenderIndex = senderIndex;
  window->setModal(true);
  // Blocks until the dialog ends. Since closing deletes the window, nothing may touch it after
  // this call.
  window->exec();
}

void Uval_calc::Build() {
  auto* top = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  top->setMenuBar(menuBar);
  MNUArkiv = menuBar->addMenu(QStringLiteral("Arkiv"));
  MNUArkiv->setObjectName(QStringLiteral("MNUArkiv"));
  SetTextNumber(MNUArkiv, 30);
  MNULoad = MNUArkiv->addAction(QString::fromUtf8("Hämta konstruktion"));
  NameControl(MNULoad, "MNULoad", -1, 9104);
  MNUSave = MNUArkiv->addAction(QString::fromUtf8("Spara konstruktion"));
  NameControl(MNUSave, "MNUSave", -1, 9105);

  auto* body = new QHBoxLayout;
  top->addLayout(body);

  // The layer lists, the outermost slot at the top.
  auto* listSide = new QGridLayout;
  body->addLayout(listSide, 3);
  Label1 = MakeLabel(this, "Label1", "Utomhus", 3218);
  listSide->addWidget(Label1, 0, 0, 1, 2);
  Förkl[0] = NamedControl(new QLabel(QStringLiteral("Beskrivning"), this), "Förkl", 0, 9106);
  Förkl[1] = NamedControl(new QLabel(QStringLiteral("Tjocklek"), this), "Förkl", 1, 659);
  listSide->addWidget(Förkl[0], 1, 0);
  listSide->addWidget(Förkl[1], 1, 1);
  Vägg_Lista_Namn = NamedControl(new QListWidget(this), "Vägg_Lista_Namn");
  Vägg_Lista_Tjock = NamedControl(new QListWidget(this), "Vägg_Lista_Tjock");
  for (QListWidget* list : {Vägg_Lista_Namn, Vägg_Lista_Tjock}) {
    list->setMinimumHeight(LayoutPixels(3000));
    list->setUniformItemSizes(true);
  }
  Vägg_Lista_Namn->setMinimumWidth(LayoutPixels(2800));
  Vägg_Lista_Tjock->setMinimumWidth(LayoutPixels(1000));
  listSide->addWidget(Vägg_Lista_Namn, 2, 0);
  listSide->addWidget(Vägg_Lista_Tjock, 2, 1);
  Label2 = MakeLabel(this, "Label2", "Inomhus", 2755);
  listSide->addWidget(Label2, 3, 0, 1, 2);
  listSide->setColumnStretch(0, 3);
  listSide->setColumnStretch(1, 1);

  // The current slot.
  auto* slotSide = new QVBoxLayout;
  body->addLayout(slotSide, 2);
  Label4 = MakeLabel(this, "Label4", "&Material", 3212);
  MaterialLista = NamedControl(new QComboBox(this), "MaterialLista");
  Label4->setBuddy(MaterialLista);
  slotSide->addWidget(Label4);
  slotSide->addWidget(MaterialLista);
  Tjockleks_frame = NamedControl(new QGroupBox(QStringLiteral("T&jocklek [mm]"), this), "Tjockleks_frame", -1, 3213);
  // The box is a child of its frame, so when visa hides the frame the box is no longer visible
  // either, and OK then leaves it out of the range check.
  Aktuell_Tjocklek = NamedControl(new QLineEdit(QString::fromStdString(WithDecimalSign("0.0")), Tjockleks_frame), "Aktuell_Tjocklek");
  (new QVBoxLayout(Tjockleks_frame))->addWidget(Aktuell_Tjocklek);
  slotSide->addWidget(Tjockleks_frame);
  Lambda_frame = NamedControl(new QGroupBox(QString::fromUtf8("&Lambda [W/m,°C]"), this), "Lambda_frame", -1, 3215);
  Aktuell_Lambda = MakeLabel(Lambda_frame, "Aktuell_Lambda", WithDecimalSign("0.0").c_str());
  (new QVBoxLayout(Lambda_frame))->addWidget(Aktuell_Lambda);
  slotSide->addWidget(Lambda_frame);
  Editerad = NamedControl(new QCheckBox(QStringLiteral("Fixera tjocklek"), this), "Editerad", -1, 3471);
  slotSide->addWidget(Editerad);
  insert = MakeButton(this, "insert", "&Infoga", -1, 50);
  clearone = MakeButton(this, "clearone", "Ta bort &ett", -1, 3209);
  clearall = MakeButton(this, "clearall", "Ta bort &alla", -1, 3208);
  for (QPushButton* b : {insert, clearone, clearall}) slotSide->addWidget(b);

  auto* surfaces = new QGridLayout;
  Ry_chk = NamedControl(new QCheckBox(QString::fromUtf8("Rse (Yttre övergångsmots)"), this), "Ry_chk", -1, 3473);
  Ry_value = NamedControl(new QLineEdit(QStringLiteral("-"), this), "Ry_value");
  Ri_chk = NamedControl(new QCheckBox(QString::fromUtf8("Rsi (Inre övergångsmots)"), this), "Ri_chk", -1, 3472);
  Ri_value = NamedControl(new QLineEdit(QStringLiteral("-"), this), "Ri_value");
  surfaces->addWidget(Ry_chk, 0, 0);
  surfaces->addWidget(Ry_value, 0, 1);
  surfaces->addWidget(Ri_chk, 1, 0);
  surfaces->addWidget(Ri_value, 1, 1);
  Label3 = MakeLabel(this, "Label3", "Luftspalt", 675);
  AirCondLabel = MakeLabel(this, "AirCondLabel", "Luftens värmekonduktivitet W/mK", 9103);
  AirCondo = NamedControl(new QLineEdit(QStringLiteral("0,026"), this), "AirCondo");
  surfaces->addWidget(Label3, 2, 0);
  surfaces->addWidget(AirCondLabel, 3, 0);
  surfaces->addWidget(AirCondo, 3, 1);
  for (QLineEdit* box : {Ry_value, Ri_value, AirCondo}) box->setFixedWidth(LayoutPixels(900));
  slotSide->addLayout(surfaces);
  slotSide->addStretch();

  // The result and where it goes.
  auto* resultSide = new QVBoxLayout;
  body->addLayout(resultSide, 2);
  Resultat_frame = NamedControl(new QGroupBox(QString::fromUtf8("Summa U-värde [W/m²,°C]"), this), "Resultat_frame", -1, 3214);
  resultat = MakeLabel(Resultat_frame, "resultat", "-------");
  QFont big = resultat->font();
  // The result is drawn at 1.6 times the inherited size, so a 10 point font becomes 16 point.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  resultat->setFont(big);
  (new QVBoxLayout(Resultat_frame))->addWidget(resultat);
  resultSide->addWidget(Resultat_frame);
  Chois_frame = NamedControl(new QGroupBox(QString::fromUtf8("Ändra U-värde i byggnad"), this), "Chois_frame", -1, 3217);
  auto* choices = new QVBoxLayout(Chois_frame);
  // The order of these captions is a contract: index i is also the index into UvalParts, both for
  // the preselection in Form_Load and for the result in buidquit_Click. Captions and text numbers
  // must be reordered together with it.
  static constexpr const char* kCaptions[] = {"&Tak", "&Söder fasad", "&Öster fasad", "&Väster fasad", "&Norr fasad",
                                              "&Bottenplatta"};
  static constexpr int kNumbers[] = {3474, 3475, 3013, 3012, 3492, 3477};
  for (int i = 0; i < 6; ++i) {
    Var[static_cast<std::size_t>(i)] = NamedControl(new QCheckBox(QString::fromUtf8(kCaptions[i]), Chois_frame), "Var", i, kNumbers[i]);
    choices->addWidget(Var[static_cast<std::size_t>(i)]);
  }
  resultSide->addWidget(Chois_frame);
  edits = MakeButton(this, "edits", "&Redigera materiallista", -1, 3216);
  resultSide->addWidget(edits);
  Altmenu = MakeButton(this, "Altmenu", "Alternativ meny");
  Altmenu->hide();
  resultSide->addStretch();
  buidquit = MakeButton(this, "buidquit", "&OK", -1, 286);
  quit = MakeButton(this, "quit", "&Avbryt", -1, 287);
  resultSide->addWidget(buidquit);
  resultSide->addWidget(quit);

  // The window's state boxes, kept for form access; never typed in.
  Aktuellt_nr = NamedControl(new QLineEdit(QStringLiteral("0"), this), "Aktuellt_nr");
  material_nr = NamedControl(new QLineEdit(this), "material_nr");
  Aktuellt_nr->hide();
  material_nr->hide();
}

void Uval_calc::Connect() {
  // Binds a button to a member handler through UcalcSafe, so a new button gets the same exception
  // handling without repeating the lambda.
  auto click = [this](QPushButton* b, void (Uval_calc::*handler)()) {
    connect(b, &QPushButton::clicked, this, [this, handler] { UcalcSafe([this, handler] { (this->*handler)(); }); });
  };
  click(insert, &Uval_calc::insert_Click);
  click(clearone, &Uval_calc::clearone_Click);
  click(clearall, &Uval_calc::clearall_Click);
  click(buidquit, &Uval_calc::buidquit_Click);
  click(quit, &Uval_calc::quit_Click);
  click(Altmenu, &Uval_calc::Altmenu_Click);
  // Only what the user does edits the list: activated, textEdited, clicked and the guarded row
  // changes never fire for the window's own settings.
  connect(MaterialLista, &QComboBox::activated, this, [this](int entry) { UcalcSafe([this, entry] { MaterialLista_Click(entry); }); });
  connect(Aktuell_Tjocklek, &QLineEdit::textEdited, this, [this] { UcalcSafe([this] { Aktuell_Tjocklek_Change(); }); });
  connect(Editerad, &QCheckBox::clicked, this, [this] { UcalcSafe([this] { Editerad_Click(); }); });
  for (QListWidget* list : {Vägg_Lista_Namn, Vägg_Lista_Tjock}) {
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
      // Row -1 means that no row is current, as after the list is cleared, and must not reach
      // Lista_Click. The guard also stops the second list from calling back when Lista_Click moves
      // both lists to one row.
      if (!programmatic_ && row >= 0) UcalcSafe([this, row] { Lista_Click(row); });
    });
  }
  connect(Ry_chk, &QCheckBox::clicked, this, [this] { UcalcSafe([this] { Ry_chk_Click(); }); });
  connect(Ri_chk, &QCheckBox::clicked, this, [this] { UcalcSafe([this] { Ri_chk_Click(); }); });
  connect(Ry_value, &QLineEdit::textEdited, this, [this] { UcalcSafe([this] { Ry_value_Change(); }); });
  connect(Ri_value, &QLineEdit::textEdited, this, [this] { UcalcSafe([this] { Ri_value_Change(); }); });
  // Here textChanged does no harm even when the program sets the text, because CalcUValue only
  // reads the box and changes no layer.
  connect(AirCondo, &QLineEdit::textChanged, this, [this] { UcalcSafe([this] { CalcUValue(); }); });
  connect(MNUSave, &QAction::triggered, this, [this] { UcalcSafe([this] { MNUSave_Click(); }); });
  connect(MNULoad, &QAction::triggered, this, [this] { UcalcSafe([this] { MNULoad_Click(); }); });
  click(edits, &Uval_calc::edits_Click);
}

std::string Uval_calc::Text(const QLineEdit* box) const { return box->text().toStdString(); }

void Uval_calc::SetRow(int row, const QString& name, const QString& thickness) {
  // Setting the flag does not nest: it is false on return whatever it was before. Code that holds
  // the guard itself therefore sets item texts directly and does not call this.
  programmatic_ = true;
  Vägg_Lista_Namn->item(row)->setText(name);
  Vägg_Lista_Tjock->item(row)->setText(thickness);
  programmatic_ = false;
}

// Rebuilds a row from the working list, taking the name from the library as it stands now. An
// empty slot shows dashes; a filled slot whose number is outside the library shows a dash for the
// name but keeps its thickness.
void Uval_calc::ShowRow(int slot) {
  const LagerMaterialTyp& entry = popt().LagerMaterial_T(slot);
  if (!entry.Exist) {
    SetRow(slot, QStringLiteral("-"), QStringLiteral("-"));
    return;
  }
  const MaterialSpec* m = UcalcMaterial(entry.nr);
  SetRow(slot, m != nullptr ? UcalcQ(m->Name) : QStringLiteral("-"), UcalcQ(CStr(entry.Tjocklek)));
}

void Uval_calc::EmptySlot(int slot) {
  // Slot and row are reset together, so that the list never shows a layer the calculation no
  // longer has.
  popt().LagerMaterial_T(slot).Initialize();
  SetRow(slot, QStringLiteral("-"), QStringLiteral("-"));
}

void Uval_calc::Form_Load() {
  menuBar->show();
  // Translation comes first, since the menu captions set below would otherwise be open to being
  // overwritten by it.
  TranslateForm(this, "en");
  // The form translation leaves menus to the menu caption table; this menu is the window's own.
  MNUArkiv->setTitle(UcalcQ(UcalcText(30)));
  MNULoad->setText(UcalcQ(UcalcText(9104)));
  MNUSave->setText(UcalcQ(UcalcText(9105)));
  current_ = 0;
  Aktuellt_nr->setText(QStringLiteral("0"));
  if (QWidget* main = MainWindow()) move(main->geometry().topLeft() + QPoint(LayoutPixels(1200), LayoutPixels(800)));
  programmatic_ = true;
  // Default surface resistances: 0.04 outside and 0.13 inside, together 0.17. Setting them here
  // does not run the box handlers, as textEdited and clicked answer only to the user.
  Ry_value->setText(UcalcQ(CStr(0.04f)));
  Ri_value->setText(UcalcQ(CStr(0.13f)));
  Ry_chk->setChecked(true);
  Ri_chk->setChecked(true);
  Vägg_Lista_Namn->clear();
  Vägg_Lista_Tjock->clear();
  // The rows are created once with placeholder text. SetRow and the handlers fetch items by index
  // without a null test, so all rows must exist before ShowRow runs below.
  for (int k = 0; k < kUcalcRows; ++k) {
    Vägg_Lista_Namn->addItem(QStringLiteral("-"));
    Vägg_Lista_Tjock->addItem(QStringLiteral("-"));
  }
  programmatic_ = false;
  // The building parts of the envelope dialog in front.
  FormAccess* wall = Forms().Find(kKonWallFormName);
  std::string active;
  if (Kon_wall* w = Kon_wall::Loaded()) {
    // focusWidget gives the control that last had focus inside the envelope dialog, even while
    // another window is active, so its name can still tell which part the user was working on.
    // With no dialog or no focus the name stays empty.
    if (QWidget* f = w->focusWidget()) active = f->objectName().toStdString();
  }
  const UvalParts parts = UvalPreselection(appState().Ps_ActiveEnvelopeDialog, wall, active);
  for (int i = 0; i < 6; ++i) Var[static_cast<std::size_t>(i)]->setChecked(parts[static_cast<std::size_t>(i)]);
  // Takes a working copy, the surface slots -1 and 12 included. The edit handlers change only this
  // copy, so cancelling leaves LagerMaterial as it was.
  for (int i = -1; i <= 12; ++i) popt().LagerMaterial_T(i) = popt().LagerMaterial(i);
  for (int k = 0; k < kUcalcRows; ++k) ShowRow(k);
  CalcUValue();
}

// Runs each time the window becomes active, so materials added or renamed elsewhere appear in the
// list. The refill puts the selection back on the first entry but changes no layer, as activated
// fires only for a choice by the user.
void Uval_calc::Form_Activate() {
  AirCondLabel->show();
  AirCondo->show();
  programmatic_ = true;
  MaterialLista->clear();
  MaterialLibrary& library = Material();
  // Entries are added in number order without gaps; the handlers depend on this when they convert
  // between list entry and material number by adding or subtracting one. NrOfMaterial itself is
  // excluded.
  for (int p = MaterialLibrary::kFirstEntry; p < library.NrOfMaterial && p <= MaterialLibrary::kLastEntry; ++p)
    MaterialLista->addItem(UcalcQ(library.Lists(p).Name));
  if (MaterialLista->count() > 0) MaterialLista->setCurrentIndex(0);
  programmatic_ = false;
  CalcUValue();
}

bool Uval_calc::event(QEvent* e) {
  // Closing can still bring activation events, and unloaded_ keeps them from refilling a window on
  // its way out.
  if (e->type() == QEvent::WindowActivate && !unloaded_) UcalcSafe([this] { Form_Activate(); });
  // Covers closing by the title bar, which does not pass through quit_Click or buidquit_Click.
  if (e->type() == QEvent::Close) unloaded_ = true;
  return QDialog::event(e);
}

void Uval_calc::CalcUValue() {
  // A refused text leaves the U-value as it was; OK names the box.
  if (!CheckFieldText(RangedField::AirConductivity, Text(AirCondo)).ok) return;
  // Only the air conductivity is passed on; the layers are taken from the working list, which is
  // why handlers store their change before calling this.
  const Single air = static_cast<Single>(NumValue(Text(AirCondo)).ToDouble());
  resultat->setText(UcalcQ(LayerUValueText(LayerListResistance(air))));
}

// Fits the two frames to the kind of material in the slot. An air gap has no conductivity to show,
// and a fixed resistance has no thickness. It returns without changes for row -1 and for unknown
// materials.
void Uval_calc::visa(int slot) {
  if (slot < 0 || slot >= kUcalcRows) return;
  const MaterialSpec* m = UcalcMaterial(popt().LagerMaterial_T(slot).nr);
  if (m == nullptr) return;
  switch (m->Types) {
    case kMaterialConducting:
      Lambda_frame->show();
      Lambda_frame->setTitle(UcalcQ(UcalcText(685) + " [W/m,°C]"));
      Tjockleks_frame->show();
      Tjockleks_frame->setTitle(UcalcQ(UcalcText(3220)));
      break;
    case kMaterialAirGap:
      Lambda_frame->hide();
      Tjockleks_frame->show();
      Tjockleks_frame->setTitle(UcalcQ(UcalcText(3220)));
      break;
    case kMaterialFixedResistance:
      Lambda_frame->show();
      // The same frame now carries the caption for a resistance, so the number in Aktuell_Lambda
      // is read under a different heading.
      Lambda_frame->setTitle(UcalcQ(UcalcText(676)));
      Tjockleks_frame->hide();
      break;
    default:
      break;
  }
}

void Uval_calc::MaterialLista_Click(int entry) {
  // The list starts one below zero in material numbers: entry 0 is material -1 and entry 5 is
  // material 4.
  const Integer m = static_cast<Integer>(entry - 1);
  material_nr->setText(UcalcQ(CStr(m)));
  LagerMaterialTyp& slot = popt().LagerMaterial_T(current_);
  slot.Exist = true;
  if (m >= -1) {
    const MaterialSpec& material = Material().Lists(m);
    programmatic_ = true;
    Vägg_Lista_Namn->item(current_)->setText(UcalcQ(material.Name));
    Aktuell_Lambda->setText(UcalcQ(CStr(material.Lambda)));
    programmatic_ = false;
    // Must be stored before visa, which looks the material up through the slot's number.
    slot.nr = m;
    visa(current_);
    // A fixed thickness survives a change of material: a slot set to 120 mm with the box ticked
    // stays at 120, while an unticked one takes the new material's own thickness.
    if (!slot.Editerad) {
      Aktuell_Tjocklek->setText(UcalcQ(CStr(material.Thickness)));
      slot.Tjocklek = material.Thickness;
      programmatic_ = true;
      Vägg_Lista_Tjock->item(current_)->setText(Aktuell_Tjocklek->text());
      programmatic_ = false;
    }
  }
  CalcUValue();
}

// Typing a thickness also makes the row a layer. It does not tick Editerad, so a later choice of
// material replaces the typed value unless the user fixes it.
void Uval_calc::Aktuell_Tjocklek_Change() {
  const FieldCheck typed = CheckFieldText(RangedField::LayerThickness, Text(Aktuell_Tjocklek));
  if (!typed.ok) return;  // the layer keeps its thickness; OK names the box
  LagerMaterialTyp& slot = popt().LagerMaterial_T(current_);
  slot.Exist = true;
  slot.Tjocklek = static_cast<Single>(typed.value);
  programmatic_ = true;
  Vägg_Lista_Tjock->item(current_)->setText(Aktuell_Tjocklek->text());
  programmatic_ = false;
  CalcUValue();
}

void Uval_calc::Editerad_Click() {
  popt().LagerMaterial_T(current_).Editerad = Editerad->checkState() != Qt::Unchecked;
}

void Uval_calc::Lista_Click(int row) {
  if (row < 0 || row >= kUcalcRows) return;
  current_ = row;
  programmatic_ = true;
  Aktuellt_nr->setText(UcalcQ(CStr(static_cast<Integer>(row))));
  // Both lists are moved to the same row, whichever of them was clicked. This happens under the
  // guard, otherwise the other list would call Lista_Click again.
  Vägg_Lista_Namn->setCurrentRow(row);
  Vägg_Lista_Tjock->setCurrentRow(row);
  const LagerMaterialTyp& slot = popt().LagerMaterial_T(row);
  const MaterialSpec* m = UcalcMaterial(slot.nr);
  if (slot.Exist && m != nullptr) {
    Aktuell_Lambda->setText(UcalcQ(CStr(m->Lambda)));
    // Selecting a row cuts its shown name to 22 characters; shorter names are unchanged. The layer
    // is identified by slot.nr, and ShowRow brings the full name back.
    Vägg_Lista_Namn->item(row)->setText(QString::fromStdString(m->Name).left(kUcalcNameShown));
    Editerad->setChecked(slot.Editerad);
    Aktuell_Tjocklek->setText(UcalcQ(CStr(slot.Tjocklek)));
    Vägg_Lista_Tjock->item(row)->setText(Aktuell_Tjocklek->text());
    visa(row);
  }
  const MaterialLibrary& library = Material();
  // The reverse of the step in MaterialLista_Click: material 4 selects entry 5. A number at or
  // above NrOfMaterial has no entry, so the first is selected.
  MaterialLista->setCurrentIndex(slot.nr < library.NrOfMaterial ? slot.nr + 1 : 0);
  // A row not yet filled shows the material its list shows (a thickness typed makes a layer of
  // it), with that material's conductivity, never the row's before.
  if (!slot.Exist) {
    const MaterialSpec* listed = UcalcMaterial(static_cast<Integer>(MaterialLista->currentIndex() - 1));
    if (listed != nullptr) Aktuell_Lambda->setText(UcalcQ(CStr(listed->Lambda)));
  }
  programmatic_ = false;
  // Pending events are handled only after the guard is released, so a row the user clicks
  // meanwhile is not ignored.
  PumpEvents();
}

void Uval_calc::insert_Click() {
  const int p = Vägg_Lista_Namn->currentRow();
  // With no row selected currentRow is -1 and nothing moves. The last row is excluded too, as
  // there is no row below it to push the layer into.
  if (p >= 0 && p <= kUcalcRows - 2) {
    // Works from the bottom up so that each layer is copied before it is overwritten. Inserting at
    // row 2 moves row 2 to 3 and row 3 to 4, and whatever stood in the last row is dropped.
    for (int k = kUcalcRows - 1; k > p; --k) {
      SetRow(k, Vägg_Lista_Namn->item(k - 1)->text(), Vägg_Lista_Tjock->item(k - 1)->text());
      popt().LagerMaterial_T(k) = popt().LagerMaterial_T(k - 1);
    }
    EmptySlot(p);
  }
  CalcUValue();
}

void Uval_calc::clearone_Click() {
  const int c = current_;
  // Works from the top down, the opposite of insert: removing row 2 puts row 3 into 2 and row 4
  // into 3. The last row is then left as a duplicate and is emptied after the loop.
  for (int k = c; k <= kUcalcRows - 2; ++k) {
    SetRow(k, Vägg_Lista_Namn->item(k + 1)->text(), Vägg_Lista_Tjock->item(k + 1)->text());
    popt().LagerMaterial_T(k) = popt().LagerMaterial_T(k + 1);
  }
  EmptySlot(kUcalcRows - 1);
  CalcUValue();
}

void Uval_calc::clearall_Click() {
  // Empties the layers only; the surface resistance boxes and the air conductivity keep their
  // values.
  for (int k = 0; k < kUcalcRows; ++k) EmptySlot(k);
  CalcUValue();
}

void Uval_calc::Ry_chk_Click() {
  // In the surface slots Tjocklek holds the resistance itself, not a thickness.
  LagerMaterialTyp& outer = popt().LagerMaterial_T(-1);
  outer.Exist = Ry_chk->isChecked();
  const FieldCheck typed = CheckFieldText(RangedField::OuterSurfaceResistance, Text(Ry_value));
  // Unticking stores 0, and ticking again takes the value back from the box: 0.04 becomes 0 and
  // then 0.04. If the box is ticked while its text is refused, the slot keeps the number it had,
  // and OK stops on the visible box.
  if (!outer.Exist || typed.ok) outer.Tjocklek = outer.Exist ? static_cast<Single>(typed.value) : 0.0f;
  Ry_value->setVisible(outer.Exist);
  CalcUValue();
}

void Uval_calc::Ry_value_Change() {
  const FieldCheck typed = CheckFieldText(RangedField::OuterSurfaceResistance, Text(Ry_value));
  if (!typed.ok) return;
  LagerMaterialTyp& outer = popt().LagerMaterial_T(-1);
  outer.Exist = true;
  outer.Tjocklek = static_cast<Single>(typed.value);
  CalcUValue();
}

// Works as Ry_chk_Click does, but on slot 12, the inner surface.
void Uval_calc::Ri_chk_Click() {
  LagerMaterialTyp& inner = popt().LagerMaterial_T(12);
  inner.Exist = Ri_chk->isChecked();
  const FieldCheck typed = CheckFieldText(RangedField::InnerSurfaceResistance, Text(Ri_value));
  if (!inner.Exist || typed.ok) inner.Tjocklek = inner.Exist ? static_cast<Single>(typed.value) : 0.0f;
  Ri_value->setVisible(inner.Exist);
  CalcUValue();
}

void Uval_calc::Ri_value_Change() {
  const FieldCheck typed = CheckFieldText(RangedField::InnerSurfaceResistance, Text(Ri_value));
  if (!typed.ok) return;
  LagerMaterialTyp& inner = popt().LagerMaterial_T(12);
  inner.Exist = true;
  inner.Tjocklek = static_cast<Single>(typed.value);
  CalcUValue();
}

void Uval_calc::buidquit_Click() {
  // The boxes keep their layers' values while refused: the U-value is not taken over them.
  std::vector<RangedBox> boxes;
  const std::pair<QLineEdit*, RangedField> typed[] = {{Aktuell_Tjocklek, RangedField::LayerThickness},
                                                     {Ry_value, RangedField::OuterSurfaceResistance},
                                                     {Ri_value, RangedField::InnerSurfaceResistance},
                                                     {AirCondo, RangedField::AirConductivity}};
  // A hidden box belongs to a value not in use, such as the thickness of a fixed resistance or an
  // unticked surface, so its text must not block OK.
  for (const auto& [box, field] : typed)
    if (box->isVisibleTo(this)) boxes.emplace_back(box, field);
  // Has to come before the result is used: a refused text leaves an older U-value on display, and
  // that must not be applied to the building.
  if (!BoxesInRange(this, boxes, {}, PassedText::AsTyped)) return;
  UvalParts parts{};
  for (int i = 0; i < 6; ++i) parts[static_cast<std::size_t>(i)] = Var[static_cast<std::size_t>(i)]->isChecked();
  // ShowModal sets SenderForm. When there is no sender, an empty name is passed.
  const std::string sender = SenderForm.isNull() ? std::string() : SenderForm->objectName().toStdString();
  // A refusal keeps the window open with the layers and ticked parts intact, so the user can
  // correct them and press OK again.
  if (ApplyUvalCalcResult(parts, resultat->text().toStdString(), sender) == UvalApplied::Refused) return;
  unloaded_ = true;
  close();
}

void Uval_calc::edits_Click() {
  const int p = Vägg_Lista_Namn->currentRow();
  Edit_Uval::ShowModal(this);
  // The material's type may have been changed in the editor, so the frames are fitted again. With
  // no row selected p is -1, which visa ignores.
  visa(p);
}

void Uval_calc::RefreshLayerRows() {
  for (int k = 0; k < kUcalcRows; ++k) ShowRow(k);
  // The material list too, as the library now stands (the U-value goes with it).
  Form_Activate();
}

void Uval_calc::quit_Click() {
  unloaded_ = true;
  close();
}

void Uval_calc::Altmenu_Click() {
  // Hides the window without closing it, because closing would delete it.
  hide();
  Uval_calc_II::ShowModeless();
}

void Uval_calc::MNUSave_Click() {
  FileDialogRequest request;
  request.title = "Spara konstruktion";
  request.filter = kUcalcFilter;
  request.filterIndex = 1;
  request.initialFolder = popt().Adress().Material().Dir;
  request.fileName = "*.qnm";
  request.defaultExt = "qnm";
  request.flags = kUcalcSaveFlags;
  const FileDialogResult chosen = commonDialogs().ShowSave(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  popt().Adress().Project().SetDir(chosen.fileName.string());
  LayerFileContent content;
  content.outerChecked = Ry_chk->isChecked() ? 1 : 0;
  content.outerValue = static_cast<Single>(NumValue(Text(Ry_value)).ToDouble());
  content.innerChecked = Ri_chk->isChecked() ? 1 : 0;
  content.innerValue = static_cast<Single>(NumValue(Text(Ri_value)).ToDouble());
  for (int r = 0; r < kUcalcRows; ++r) {
    LayerFileRow& row = content.rows[static_cast<std::size_t>(r)];
    row.name = Vägg_Lista_Namn->item(r)->text().toStdString();
    row.thickness = static_cast<Single>(NumValue(Vägg_Lista_Tjock->item(r)->text().toStdString()).ToDouble());
    const LagerMaterialTyp& entry = popt().LagerMaterial_T(r + 1);
    row.nr = entry.nr;
    row.Exist = entry.Exist;
    row.Editerad = entry.Editerad;
    row.Tjocklek = entry.Tjocklek;
  }
  std::string why;
  // The reason from SaveLayerFile is appended to the message. The window stays open either way, so
  // the user can try another file name.
  if (!SaveLayerFile(chosen.fileName, content, why)) MsgBox(UcalcText(kUcalcSaveFailedText) + why, vbOKOnly | vbExclamation);
}

void Uval_calc::MNULoad_Click() {
  FileDialogRequest request;
  request.title = "Hämta konstruktion";
  request.filter = kUcalcFilter;
  request.filterIndex = 1;
  request.initialFolder = popt().Adress().Material().Dir;
  request.fileName = "*.qnm";
  request.defaultExt = "qnm";
  request.flags = kUcalcOpenFlags;
  const FileDialogResult chosen = commonDialogs().ShowOpen(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  LayerFileContent content;
  // The file is read into a local structure first, so a failed load leaves the boxes, rows and
  // working list as they were.
  if (!LoadLayerFile(chosen.fileName, content)) {
    MsgBox(UcalcText(kUcalcLoadFailedText) + chosen.fileName.string(), vbOKOnly | vbExclamation);
    return;
  }
  popt().Adress().Material().SetDir(chosen.fileName.string());
  programmatic_ = true;
  // Only the value 1 counts as ticked; any other number in the file is taken as unticked.
  Ry_chk->setChecked(content.outerChecked == 1);
  Ry_value->setText(UcalcQ(CStr(content.outerValue)));
  Ri_chk->setChecked(content.innerChecked == 1);
  Ri_value->setText(UcalcQ(CStr(content.innerValue)));
  programmatic_ = false;
  // Setting the boxes above does not run their click and edit handlers, so the working list has to
  // be filled here, and the two value boxes shown or hidden by hand below.
  PutLayerFileIntoWorkingList(content);
  Ry_value->setVisible(content.outerChecked == 1);
  Ri_value->setVisible(content.innerChecked == 1);
  // Bounded by both the file's row count and the window's rows, so a longer file cannot reach
  // items that do not exist. The names shown are those stored in the file, not looked up in the
  // library.
  for (int r = 0; r < content.rowCount && r < kUcalcRows; ++r) {
    const LayerFileRow& row = content.rows[static_cast<std::size_t>(r)];
    SetRow(r, UcalcQ(row.name), UcalcQ(CStr(row.thickness)));
  }
  // Slot 0 shows what was made of row 0.
  if (content.rowCount >= 1 && !popt().LagerMaterial_T(0).Exist) SetRow(0, QStringLiteral("-"), QStringLiteral("-"));
  CalcUValue();
}

void RegisterUvalCalcMenuCommands() {
  // The two registered names differ only in the case of one letter and open the same window; both
  // must remain, as each has its own caller.
  RegisterMenuCommand("MNUEdit_Ucalc", [] { Uval_calc::ShowModeless(); });
  // The welcome dialog runs the calculator by this name.
  RegisterMenuCommand("MNUEdit_ucalc", [] { Uval_calc::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_uval_calc.cpp"
