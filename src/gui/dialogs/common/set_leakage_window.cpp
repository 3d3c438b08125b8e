#include "gui/dialogs/common/set_leakage_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include <string>

#include "common/app_state.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/construct_details.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/language_texts.h"
#include "settings/settings_state.h"

namespace qn7::gui {

using namespace message_box_parts;

namespace {
QPointer<SetLeakage> setLeakageOpen;
}  // namespace

SetLeakage::SetLeakage(QWidget* parent) : QDialog(parent) {
  setObjectName("SetLeakage");
  setWindowTitle(QString::fromUtf8("Läckage"));
  setModal(true);
  SizeTwips(this, 8400, 6240);
  Label1 = MakeLabel(this, "Label1", "Namn", 4013);
  PlaceTwips(Label1, {120, 120, 1200, 285});
  DataLista = NamedControl(new QComboBox(this), "DataLista");
  PlaceTwips(DataLista, {1320, 120, 4800, 315});
  // Over the list's text part: the shown name is typed in place, the drop-down button beside it.
  Namn = NamedControl(new QLineEdit(this), "Namn");
  PlaceTwips(Namn, {1335, 135, 4440, 285});
  AddFasade = MakeButton(this, "AddFasade", "Lägg till", -1, 4012);
  PlaceTwips(AddFasade, {6240, 120, 975, 315});
  DelFasade = MakeButton(this, "DelFasade", "Ta bort", -1, 4014);
  PlaceTwips(DelFasade, {7280, 120, 975, 315});
  leakingtext = MakeLabel(this, "leakingtext", "Luftläckage i byggnads stommen uttryckt i [oms/tim]", 366);
  PlaceTwips(leakingtext, {120, 600, 6600, 285});
  leaking = NamedControl(new QLineEdit("0", this), "leaking");
  PlaceTwips(leaking, {6840, 600, 1080, 285});
  leakfakttext = MakeLabel(this, "leakfakttext", "Luftläckagets variation med avseende på termisk drivkraft", 367);
  PlaceTwips(leakfakttext, {120, 960, 6600, 285});
  leakfakt = NamedControl(new QLineEdit("0", this), "leakfakt");
  PlaceTwips(leakfakt, {6840, 960, 1080, 285});
  leakv = NamedControl(new CanvasWidget(this), "leakv");
  PlaceTwips(leakv, {120, 1380, 8160, 4080});
  leakv->canvas().SetBackColor(0xE0E0E0);
  Errortext = MakeLabel(leakv, "Errortext",
                        "Ej giltigt alternativ. läckaget vid utetemperatu är lika med rumstemperatur skall vara mindre "
                        "än när utetemperatur är 20 grader kallare än innetemperatur samt större än noll",
                        7104);
  Errortext->setWordWrap(true);
  PlaceTwips(Errortext, {240, 240, 7680, 1200});
  Errortext->hide();
  StorIt = MakeButton(this, "StorIt", "Spara", -1, 3999);
  PlaceTwips(StorIt, {3840, 5640, 1335, 435});
  Store = MakeButton(this, "Store", "ok", -1, 286);
  PlaceTwips(Store, {5400, 5640, 1335, 435});
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, 287);
  PlaceTwips(Cancel, {6945, 5640, 1335, 435});

  connect(DataLista, &QComboBox::currentIndexChanged, this, [this](int p) { DataLista_Click(p); });
  connect(Namn, &QLineEdit::textChanged, this, &SetLeakage::Namn_Change);
  connect(leaking, &QLineEdit::textChanged, this, &SetLeakage::Values_Change);
  connect(leakfakt, &QLineEdit::textChanged, this, &SetLeakage::Values_Change);
  connect(AddFasade, &QPushButton::clicked, this, &SetLeakage::AddFasade_Click);
  connect(DelFasade, &QPushButton::clicked, this, &SetLeakage::DelFasade_Click);
  connect(StorIt, &QPushButton::clicked, this, [this] { StorIt_Click(); });
  connect(Store, &QPushButton::clicked, this, &SetLeakage::Store_Click);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  RegisterWindow(this);
  TranslateForm(this);
  setWindowTitle(QString::fromStdString(popt().Language().Strings(7105)));
}

void SetLeakage::ShowModal(Integer actLeakage) {
  SetLeakage editor(MainWindow());
  editor.Form_Load(actLeakage);
  setLeakageOpen = &editor;
  editor.exec();
  setLeakageOpen = nullptr;
}

void SetLeakage::Form_Load(Integer actLeakage) {
  work_.Load();
  FillList();
  if (!work_.rows.empty()) {
    const int position = work_.OpeningPosition(actLeakage);
    DataLista->setCurrentIndex(position);
    DataLista_Click(position);
  }
}

void SetLeakage::FillList() {
  const QSignalBlocker quiet(DataLista);
  DataLista->clear();
  for (const LeakageWorkRow& row : work_.rows) DataLista->addItem(QString::fromStdString(row.Name));
}

void SetLeakage::DataLista_Click(int position) {
  if (position < 0 || position >= static_cast<int>(work_.rows.size())) return;
  work_.ActLeakage = static_cast<Integer>(position + 1);
  const LeakageWorkRow& row = work_.rows[static_cast<std::size_t>(position)];
  filling_ = true;
  Namn->setText(QString::fromStdString(row.Name));
  leaking->setText(QString::fromStdString(CStr(row.Data1)));
  leakfakt->setText(QString::fromStdString(CStr(row.Data2)));
  filling_ = false;
  DrawCurve();
}

void SetLeakage::Namn_Change() {
  if (filling_ || work_.ActLeakage < 1 || work_.ActLeakage > static_cast<Integer>(work_.rows.size())) return;
  work_.rows[static_cast<std::size_t>(work_.ActLeakage - 1)].Name = Namn->text().toStdString();
}

double SetLeakage::Typed(const QLineEdit* box) const {
  return NumValue(std::string_view(box->text().toStdString())).ToDouble();
}

void SetLeakage::Values_Change() {
  if (filling_) return;
  if (work_.ActLeakage >= 1 && work_.ActLeakage <= static_cast<Integer>(work_.rows.size())) {
    LeakageWorkRow& row = work_.rows[static_cast<std::size_t>(work_.ActLeakage - 1)];
    row.Data1 = static_cast<Single>(Typed(leaking));
    row.Data2 = static_cast<Single>(Typed(leakfakt));
  }
  DrawCurve();
}

void SetLeakage::DrawCurve() {
  const bool drawn = DrawLeakage(leakv->canvas(), Typed(leaking), Typed(leakfakt));
  Errortext->setVisible(!drawn);
}

void SetLeakage::AddFasade_Click() {
  if (!work_.AddReference()) return;
  FillList();
  DataLista->setCurrentIndex(static_cast<int>(work_.rows.size()) - 1);
  DataLista_Click(static_cast<int>(work_.rows.size()) - 1);
}

void SetLeakage::DelFasade_Click() {
  if (!work_.DeleteShown()) return;
  FillList();
  DataLista->setCurrentIndex(work_.ActLeakage - 1);
  DataLista_Click(work_.ActLeakage - 1);
}

bool SetLeakage::StorIt_Click() {
  return work_.Store(Typed(leaking), Typed(leakfakt));
}

void SetLeakage::Store_Click() {
  appState().Ps_StoreResultPending = 1;
  if (StorIt_Click()) accept();
}

void InstallSetLeakageOpener() {
  constructSpecLinks().ShowSetLeakageModal = [](Integer actLeakage) { SetLeakage::ShowModal(actLeakage); };
}

}  // namespace qn7::gui

#include "moc_set_leakage_window.cpp"
