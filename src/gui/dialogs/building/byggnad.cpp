/*
 * Builds a small fixed-size dialog in code, fills its lists from the stored building type and
 * hands the choices back to the store on OK. The constructor lays out the controls, connects them,
 * registers the window and only then loads the values. The chosen type decides whether the flats
 * box is shown, and OK checks that box only while it is visible. The stored values change through
 * OK alone; the cancel button just closes the window, which then deletes itself.
 */
#include "gui/dialogs/building/byggnad.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "app/menu_commands.h"
#include "dialogs/building/building_type_store.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/ranged_boxes.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace byggnad_layout {

// Serves both as the object name and as the key by which Loaded() finds the open window, so the
// two must stay the same.
constexpr char kByggnadName[] = "Byggnad";
constexpr double kListHeight = 315;

// The captions and list entries in English; the lists store the chosen entry's place, not its text.
constexpr CaptionPair kEnglish[] = {
    {"Byggnad", "Building"},
    {"Typ av byggnad", "Type of building"},
    {"Antal lägenheter", "Number of flats"},
    {"klimatzon enligt BBR 17", "Climate zone by BBR 17"},
    {"Avbryt", "Cancel"},
    {"Ok", "OK"},
    {"ospecifierad", "unspecified"},
    {"Kontor", "Office"},
    {"Bostad", "Dwelling"},
    {"Skola", "School"},
    {"Sjukhus", "Hospital"},
    {"Sjukhem", "Nursing home"},
    {"Daghem", "Day nursery"},
    {"Villa", "Detached house"},
    {"Lagerlokal", "Warehouse"},
    {"Fabrikslokal", "Factory"},
    {"Idrottshall", "Sports hall"},
    {"Simmhall", "Swimming hall"},
    {"1 - Norra delen av sverige", "1 - Northern Sweden"},
    {"2 - Mittersta delen av sverige", "2 - Central Sweden"},
    {"3 - Södra delen av sverige", "3 - Southern Sweden"},
};

}  // namespace byggnad_layout

Byggnad::Byggnad(QWidget* parent) : QDialog(parent) {
  setObjectName(byggnad_layout::kByggnadName);
  setWindowTitle(QStringLiteral("Byggnad"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  PlaceTwips(this, 0, 0, 10455, 5010);
  // Freezes the size just set, because the controls stand at fixed positions and would not follow
  // a resize.
  setFixedSize(size());

  Label1 = MakeLabel(this, "Label1", "Typ av byggnad");
  PlaceTwips(Label1, 720, 360, 2055, 255);
  TypAvByggnad = NamedControl(new QComboBox(this), "TypAvByggnad");
  PlaceTwips(TypAvByggnad, 720, 600, 4215, byggnad_layout::kListHeight);
  AntLgt_Label = MakeLabel(this, "AntLgt_Label", "Antal lägenheter");
  PlaceTwips(AntLgt_Label, 7800, 360, 1575, 255);
  AntLgt = NamedControl(new QLineEdit(QStringLiteral("0"), this), "AntLgt");
  PlaceTwips(AntLgt, 7800, 600, 1335, 285);
  Label2 = MakeLabel(this, "Label2", "klimatzon enligt BBR 17");
  PlaceTwips(Label2, 840, 2040, 4095, 255);
  BBRKlimatZon = NamedControl(new QComboBox(this), "BBRKlimatZon");
  PlaceTwips(BBRKlimatZon, 840, 2280, 4095, byggnad_layout::kListHeight);
  ok = MakeButton(this, "ok", "&Ok");
  PlaceTwips(ok, 6720, 3600, 1275, 495);
  cancel = MakeButton(this, "cancel", "&Avbryt");
  PlaceTwips(cancel, 8040, 3600, 1335, 495);

  connect(TypAvByggnad, &QComboBox::currentIndexChanged, this, [this] { TypAvByggnad_Click(); });
  // The handler catches everything itself, since an exception must not escape into Qt's event
  // loop.
  connect(ok, &QPushButton::clicked, this, [this] {
    try {
      ok_Click();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  });
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  Form_Load();
}

Byggnad* Byggnad::Loaded() { return OpenWindow<Byggnad>(byggnad_layout::kByggnadName); }

Byggnad* Byggnad::ShowModeless() {
  Byggnad* window = Loaded();
  if (window == nullptr) window = new Byggnad(MainWindow());
  ShowInFront(window);
  return window;
}

// Filling an empty list already selects entry 0, so setCurrentIndex(0) then changes nothing and
// sends no signal. The direct calls of TypAvByggnad_Click set the flats box without relying on
// that signal.
void Byggnad::Form_Load() {
  const BuildingTypeShown shown = LoadBuildingType();
  TypAvByggnad->clear();
  for (const char* entry : BuildingTypeEntries()) TypAvByggnad->addItem(QString::fromUtf8(entry));
  TypAvByggnad->setCurrentIndex(shown.type);
  TypAvByggnad_Click();
  BBRKlimatZon->clear();
  for (const char* entry : ClimateZoneEntries()) BBRKlimatZon->addItem(QString::fromUtf8(entry));
  BBRKlimatZon->setCurrentIndex(shown.zone);
  TypAvByggnad_Click();
  AntLgt->setText(QString::fromStdString(shown.flats));
  // Comes after the lists are filled, since the pairs cover list entries as well as captions.
  ShowCaptionsInEnglish(this, byggnad_layout::kEnglish);
}

// Runs on each change of the type, also while the list is being filled. Hiding the box leaves its
// text in place, so a number typed earlier reappears when a type with flats is chosen again.
void Byggnad::TypAvByggnad_Click() {
  const bool asked = FlatsAsked(TypAvByggnad->currentIndex());
  AntLgt_Label->setText(CaptionFromPairs("Antal lägenheter", byggnad_layout::kEnglish));
  AntLgt_Label->setVisible(asked);
  AntLgt->setVisible(asked);
}

void Byggnad::ok_Click() {
  // A hidden box is not range-checked, so a leftover number cannot block OK for a type without
  // flats; its text is still passed to the store.
  if (AntLgt->isVisible() && !BoxesInRange(this, {{AntLgt, RangedField::Flats}})) return;
  // A number of flats that cannot be stored keeps the dialog open.
  if (!StoreBuildingType(TypAvByggnad->currentIndex(), BBRKlimatZon->currentIndex(), AntLgt->text().toStdString()))
    return;
  close();
}

void RegisterByggnadMenuCommand() {
  RegisterMenuCommand("MNU_buildingadministation", [] { Byggnad::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_byggnad.cpp"
