/*
 * Lays out groups of options, reads them into an InputExportChoices and passes that to the file or
 * clipboard export. The constructor builds the controls, then connects them, then loads the form,
 * because the handlers and Form_Load both use the widget pointers that Build fills in. Form_Load
 * turns the main window's input off and Form_Unload turns it on again, so the two must stay
 * paired; closeEvent uses unloaded_ to run the unload a single time. Nothing is exported until a
 * button handler calls Choices, which reads the controls at that moment.
 */
#include "gui/export/exportf.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/menu_commands.h"
#include "export/input_export_output.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/reported_handler.h"

namespace qn7::gui {

namespace input_export_window {

// N ties the button array to its captions, so a group with a missing caption does not compile. The
// loop index is the array position and also the control index, and Choices and IVOption_Click rely
// on that numbering.
template <std::size_t N>
QGroupBox* OptionFrame(QWidget* parent, QVBoxLayout* outer, const char* name, const char* caption, int text,
                       const char* optionName, std::array<QRadioButton*, N>& options,
                       const std::array<std::pair<const char*, int>, N>& captions) {
  auto* frame = NamedControl(new QGroupBox(QString::fromUtf8(caption), parent), name, -1, text);
  auto* column = new QVBoxLayout(frame);
  for (std::size_t k = 0; k < N; ++k) {
    options[k] = NamedControl(new QRadioButton(QString::fromUtf8(captions[k].first), frame), optionName,
                              static_cast<int>(k), captions[k].second);
    column->addWidget(options[k]);
  }
  // Radio buttons with the same parent exclude one another in Qt, and a checked one cannot be
  // clicked off. Checking the first here therefore guarantees that the group always has a choice,
  // and in the calls below the first is "Komplett".
  options[0]->setChecked(true);
  outer->addWidget(frame);
  return frame;
}

// The check box is handed back through the pointer reference, which sets the dialog's member. It
// starts unticked, so its section stays out of the export until the user asks for it.
QGroupBox* CheckFrame(QWidget* parent, QVBoxLayout* outer, const char* name, const char* caption, int text,
                      const char* boxName, const char* boxCaption, int boxText, QCheckBox*& box) {
  auto* frame = NamedControl(new QGroupBox(QString::fromUtf8(caption), parent), name, -1, text);
  auto* column = new QVBoxLayout(frame);
  box = NamedControl(new QCheckBox(QString::fromUtf8(boxCaption), frame), boxName, -1, boxText);
  column->addWidget(box);
  outer->addWidget(frame);
  return frame;
}

// The main window takes no input while the dialog is open. Its menu bar and its client area are
// disabled rather than the window itself, which would disable this dialog with it.
void SetMainWindowInput(bool enabled) {
  // The cast gives null both when there is no main window and when it is some other widget type;
  // in either case there is nothing to disable.
  auto* main = qobject_cast<QMainWindow*>(MainWindow());
  if (main == nullptr) return;
  if (QMenuBar* menus = main->menuBar()) menus->setEnabled(enabled);
  if (QWidget* client = main->centralWidget()) client->setEnabled(enabled);
}

}  // namespace input_export_window

Exportf::Exportf(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kExportfName, "Exportera indata");
  SetTextNumber(this, 9606);
  Build();
  Connect();
  LoadForm();
}

Exportf::~Exportf() { TearDownForm(); }

void Exportf::Build() {
  using namespace input_export_window;
  auto* outer = new QVBoxLayout(this);
  ProjF = OptionFrame<2>(this, outer, "ProjF", "Projektidentitet", 819, "POption", POption,
                         {{{"Komplett", 816}, {"Ingen export av projektidentitet", 820}}});
  konstruktrionf = OptionFrame<2>(this, outer, "konstruktrionf", "Konstruktion", 821, "KOption", KOption,
                                  {{{"Komplett", 816}, {"Ingen export av konstruktionsdata", 822}}});
  // The order of these captions carries meaning: index 0 is the one that enables the two boxes
  // below, and index 3 is the one Choices reads as no export.
  Internvarmef = OptionFrame<4>(this, outer, "Internvarmef", "Intern värmegenerering", 823, "IVOption", IVOption,
                                {{{"Komplett", 816},
                                  {"Uppdelat på Dag/Natt - Sommar / Vinter För varje typ", 826},
                                  {"Uppdelat på Dag/Natt - Sommar / Vinter", 825},
                                  {"Ingen export av intern värmegenerering", 824}}});
  auto* boxes = new QHBoxLayout;
  sammanlagring = NamedControl(new QCheckBox(QStringLiteral("Sammanlagring"), Internvarmef), "sammanlagring", -1, 3139);
  Rumsfordelning =
      NamedControl(new QCheckBox(QString::fromUtf8("Rumsfördelning"), Internvarmef), "Rumsfordelning", -1, 3420);
  sammanlagring->setChecked(true);
  Rumsfordelning->setChecked(true);
  boxes->addWidget(sammanlagring);
  boxes->addWidget(Rumsfordelning);
  boxes->addStretch();
  // The cast holds because OptionFrame gives its frame a QVBoxLayout. The row of boxes is appended
  // to it and so lands under the four radio buttons.
  static_cast<QVBoxLayout*>(Internvarmef->layout())->addLayout(boxes);
  System = OptionFrame<2>(this, outer, "System", "Klimathållningssystem", 814, "KHOption", KHOption,
                          {{{"Komplett", 816}, {"Ingen export av Klimathållningssystem", 815}}});
  EffektF = CheckFrame(this, outer, "EffektF", "Effektdimensionering", 483, "EDOption",
                       "Exportera Effektdimensionering", 3419, EDOption);
  TVVF = CheckFrame(this, outer, "TVVF", "Tappvarmvatten", 818, "TVVOption", "Exportera Tappvarmvatten", 3418, TVVOption);
  Extra = CheckFrame(this, outer, "Extra", "Extra elförbrukare", 817, "EEOption", "Exportera Extra elförbrukare", 3417,
                     EEOption);
  auto* buttons = new QHBoxLayout;
  Minne = MakeButton(this, "Minne", "Exportera till klippbordet", -1, 813);
  ok = MakeButton(this, "ok", "&Exportera till fil", -1, 827);
  cancel = MakeButton(this, "cancel", "&Avbryt", -1, 287);
  for (QPushButton* b : {Minne, ok, cancel}) buttons->addWidget(b);
  outer->addLayout(buttons);
}

void Exportf::Connect() {
  for (int k = 0; k < 4; ++k) {
    // The clicked signal does not fire on setChecked, so a choice made in code has to be followed
    // by a direct call to IVOption_Click.
    connect(IVOption[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
            [this, k] { RunReported([&] { IVOption_Click(k); }); });
  }
  connect(ok, &QPushButton::clicked, this, [this] { RunReported([&] { ok_Click(); }); });
  connect(Minne, &QPushButton::clicked, this, [this] { RunReported([&] { Minne_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { RunReported([&] { cancel_Click(); }); });
}

void Exportf::Form_Load() {
  TranslateForm(this, "en");
  input_export_window::SetMainWindowInput(false);
  // Build checked option 0 without a click, so the handler is called here to bring the two boxes
  // in line with it.
  IVOption_Click(0);
}

void Exportf::Form_Unload() {
  unloaded_ = true;
  input_export_window::SetMainWindowInput(true);
  UnlockMainWindow();
}

void Exportf::closeEvent(QCloseEvent* e) {
  // A second close event would otherwise enable the main window once more.
  if (!unloaded_) Form_Unload();
  QDialog::closeEvent(e);
}

InputExportChoices Exportf::Choices() const {
  InputExportChoices c;
  c.identity = POption[0]->isChecked();
  c.construction = KOption[0]->isChecked();
  // Options 0, 1 and 2 all export the section, so the test is for the one that does not.
  c.internalHeat = !IVOption[3]->isChecked();
  c.climateSystem = KHOption[0]->isChecked();
  c.powerDim = EDOption->checkState() == Qt::Checked;
  c.hotWater = TVVOption->checkState() == Qt::Checked;
  c.extraUsers = EEOption->checkState() == Qt::Checked;
  c.sammanlagring = sammanlagring->isChecked();
  c.rumsfordelning = Rumsfordelning->isChecked();
  return c;
}

void Exportf::IVOption_Click(int index) {
  // Index 3 leaves the boxes as they were: going from 0 to 3 keeps them enabled, going from 1 to 3
  // keeps them disabled.
  if (index == 0 || index == 1 || index == 2) {
    sammanlagring->setEnabled(index == 0);
    Rumsfordelning->setEnabled(index == 0);
  }
}

void Exportf::ok_Click() {
  // When the export returns false the dialog stays open with its choices intact, so the user can
  // try again.
  if (ExportInputDataToFile(Choices())) close();
}

// Unlike the file export, this leaves the dialog open, so the choices can be changed and copied
// again.
void Exportf::Minne_Click() { ExportInputDataToClipboard(Choices()); }

void Exportf::cancel_Click() { close(); }

void RegisterInputExportMenuCommand() {
  RegisterMenuCommand("MNUFileExportIndata", [] { Exportf::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_exportf.cpp"
