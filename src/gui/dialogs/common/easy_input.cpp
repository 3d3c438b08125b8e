#include "gui/dialogs/common/easy_input.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <exception>

#include "app/menu_commands.h"
#include "common/program_end.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace {

// A panel with one label, laid over a list in the same grid cell.
PictureBox* EasyInputListPanel(QWidget* parent, const char* name, const char* labelName, const char* caption,
                               int textNumber) {
  auto* panel = NamedControl(new PictureBox(parent), name);
  panel->setAutoFillBackground(true);
  panel->setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(panel);
  auto* label = MakeLabel(panel, labelName, caption, textNumber);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  panel->setVisible(false);
  return panel;
}

QLabel* EasyInputHeading(QWidget* parent, const char* name, const char* caption, int textNumber) {
  auto* label = MakeLabel(parent, name, caption, textNumber);
  label->setWordWrap(true);
  return label;
}

}  // namespace

EasyInput::EasyInput(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(kEasyInputFormName));
  setWindowTitle(QString::fromUtf8("Starta projekt med standardbyggnad"));
  setProperty("Tag", QStringLiteral("5000"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  RegisterWindow(this);
  TranslateForm(this);
  Run([this] { logic_.Form_Load(*form_); });
}

EasyInput::~EasyInput() = default;

void EasyInput::Build() {
  auto* grid = new QGridLayout(this);

  grid->addWidget(EasyInputHeading(this, "BuildingTypeLabel", "Typ av byggnad", 5001), 0, 0);
  grid->addWidget(EasyInputHeading(this, "BuildingConstructionLabel", "Typ av konstruktion", 5003), 0, 1);
  grid->addWidget(EasyInputHeading(this, "BuildingsSiteLabel", "Val av ort", 2927), 0, 2);

  I_Type = NamedControl(new QListWidget(this), "I_Type");
  I_Constr = NamedControl(new QListWidget(this), "I_Constr");
  I_Site = NamedControl(new QListWidget(this), "I_Site");
  I_TypeZero = EasyInputListPanel(this, "I_TypeZero", "I_TypeZeroLabel", "Inga inlagda typer", 5009);
  I_ConstrZer = EasyInputListPanel(this, "I_ConstrZer", "I_ConstrZerLabel", "Ingen info om konstruktioner", 5010);
  I_SiteZer = EasyInputListPanel(this, "I_SiteZer", "I_SiteZerLabel", "Inga klimatfiler", 5011);
  grid->addWidget(I_Type, 1, 0);
  grid->addWidget(I_TypeZero, 1, 0);
  grid->addWidget(I_Constr, 1, 1);
  grid->addWidget(I_ConstrZer, 1, 1);
  grid->addWidget(I_Site, 1, 2);
  grid->addWidget(I_SiteZer, 1, 2);

  auto* typeButtons = new QHBoxLayout;
  NewType = MakeButton(this, "NewType", "Ny typ", -1, 5012);
  EditTyp = MakeButton(this, "EditTyp", "Byt namn", -1, 5013);
  SubType = MakeButton(this, "SubType", "Ta bort typ", -1, 2182);
  for (QPushButton* b : {NewType, EditTyp, SubType}) typeButtons->addWidget(b);
  grid->addLayout(typeButtons, 2, 0);
  auto* variantButtons = new QHBoxLayout;
  NewCon = MakeButton(this, "NewCon", "Ny konstr.", -1, 5012);
  EditCon = MakeButton(this, "EditCon", "Byt namn", -1, 5013);
  SubCon = MakeButton(this, "SubCon", "Ta bort konstr.", -1, 2182);
  for (QPushButton* b : {NewCon, EditCon, SubCon}) variantButtons->addWidget(b);
  grid->addLayout(variantButtons, 2, 1);

  auto* dimensions = new QGridLayout;
  I_BuildingLength = NamedControl(new QLineEdit(this), "I_BuildingLength");
  I_BuildingWidth = NamedControl(new QLineEdit(this), "I_BuildingWidth");
  I_BuildingHeight = NamedControl(new QLineEdit(this), "I_BuildingHeight");
  dimensions->addWidget(MakeLabel(this, "BuildingLengthLabel", "Längd [m]", 5004), 0, 0);
  dimensions->addWidget(I_BuildingLength, 0, 1);
  dimensions->addWidget(MakeLabel(this, "BuildingWidthLabel", "Bredd [m]", 5005), 1, 0);
  dimensions->addWidget(I_BuildingWidth, 1, 1);
  dimensions->addWidget(MakeLabel(this, "BuildingHeightLabel", "Höjd [våningar]", 5006), 2, 0);
  dimensions->addWidget(I_BuildingHeight, 2, 1);
  grid->addLayout(dimensions, 2, 2, 2, 1, Qt::AlignTop);

  InfoLabel = EasyInputHeading(this, "InfoLabel", "Beskrivning av typbyggnad", 5002);
  grid->addWidget(InfoLabel, 3, 0, 1, 2);
  I_Info = NamedControl(new QPlainTextEdit(this), "I_Info");
  I_Info->setMinimumHeight(160);
  grid->addWidget(I_Info, 4, 0, 1, 2);

  auto* catalogue = new QVBoxLayout;
  StoreInfo = MakeButton(this, "StoreInfo", "Lagra informationen", -1, 5016);
  StoreInfo->setEnabled(false);
  StoreData = MakeButton(this, "StoreData", "Lagra senaste simuleringen som en standard byggnad", -1, 5017);
  AddInfo = MakeButton(this, "AddInfo", "Lägg till simuleringsdata", -1, 5015);
  auto* explanation = MakeLabel(this, "Label1", "Add to typical building simulating specifyed data", 5104);
  explanation->setWordWrap(true);
  for (QPushButton* b : {StoreInfo, StoreData, AddInfo}) catalogue->addWidget(b);
  catalogue->addWidget(explanation);
  catalogue->addStretch(1);
  grid->addLayout(catalogue, 4, 2);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(MakeLabel(this, "AdvancedLabel", "Ändringsläge", 5008));
  I_Advanced = NamedControl(new QCheckBox(TextByLanguage("Ändringsläge", "Edit mode"), this), "I_Advanced");
  bottom->addWidget(I_Advanced);
  bottom->addStretch(1);
  ok = MakeButton(this, "ok", "Ok", -1, 16);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, 5020);
  bottom->addWidget(ok);
  bottom->addWidget(Cancel);
  grid->addLayout(bottom, 5, 0, 1, 3);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(1, 1);
  grid->setRowStretch(4, 1);

  // Over the whole window while the catalogue holds no type.
  NoInfoSh = NamedControl(new PictureBox(this), "NoInfoSh");
  NoInfoSh->setAutoFillBackground(true);
  auto* noInfo = new QVBoxLayout(NoInfoSh);
  noInfo->addStretch(1);
  auto* noInfoLabel = MakeLabel(NoInfoSh, "NoInfo", "Inga byggnader finns förnärvarande inlagda", 5056);
  noInfoLabel->setAlignment(Qt::AlignCenter);
  noInfoLabel->setWordWrap(true);
  noInfo->addWidget(noInfoLabel);
  AddB = MakeButton(NoInfoSh, "AddB", "Lägg in", -1, 5057);
  noInfo->addWidget(AddB, 0, Qt::AlignCenter);
  noInfo->addStretch(1);
  NoInfoSh->setVisible(false);

  // The change panel over the top left corner, above everything else.
  ChangeMenu = NamedControl(new PictureBox(this), "ChangeMenu");
  ChangeMenu->setAutoFillBackground(true);
  ChangeMenu->setFrameShape(QFrame::Box);
  auto* change = new QVBoxLayout(ChangeMenu);
  auto* label1 = MakeLabel(ChangeMenu, "ChangeNameLabel1", "--------------------------------------------", 5055);
  label1->setWordWrap(true);
  change->addWidget(label1);
  ChangeName = NamedControl(new QLineEdit(ChangeMenu), "ChangeName");
  change->addWidget(ChangeName);
  auto* label2 = MakeLabel(ChangeMenu, "ChangeNameLabel2");
  label2->setWordWrap(true);
  change->addWidget(label2);
  auto* changeButtons = new QHBoxLayout;
  ChangeOk = MakeButton(ChangeMenu, "ChangeOk", "ok", -1, 16);
  ChangeCancel = MakeButton(ChangeMenu, "ChangeCancel", "Avbryt", -1, 5020);
  changeButtons->addStretch(1);
  changeButtons->addWidget(ChangeOk);
  changeButtons->addWidget(ChangeCancel);
  change->addLayout(changeButtons);
  ChangeMenu->setVisible(false);

  connect(I_Type, &QListWidget::currentRowChanged, this, [this] { Run([this] { logic_.I_Type_Click(*form_); }); });
  connect(I_Constr, &QListWidget::currentRowChanged, this, [this] { Run([this] { logic_.I_Constr_Click(*form_); }); });
  connect(I_Site, &QListWidget::currentRowChanged, this, [this] { Run([this] { logic_.I_Site_Click(*form_); }); });
  connect(I_Advanced, &QCheckBox::clicked, this, [this] { Run([this] { logic_.I_Advanced_Click(*form_); }); });
  connect(ok, &QPushButton::clicked, this, &EasyInput::ok_Click);
  connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
  const std::pair<QPushButton*, void (EasyInput_Dialog::*)(FormAccess&)> commands[] = {
      {NewType, &EasyInput_Dialog::NewType_Click},
      {AddB, &EasyInput_Dialog::AddB_Click},
      {EditTyp, &EasyInput_Dialog::EditTyp_Click},
      {SubType, &EasyInput_Dialog::SubType_Click},
      {NewCon, &EasyInput_Dialog::NewCon_Click},
      {EditCon, &EasyInput_Dialog::EditCon_Click},
      {SubCon, &EasyInput_Dialog::SubCon_Click},
      {ChangeOk, &EasyInput_Dialog::ChangeOk_Click},
      {ChangeCancel, &EasyInput_Dialog::ChangeCancel_Click},
      {StoreData, &EasyInput_Dialog::StoreData_Click},
      {StoreInfo, &EasyInput_Dialog::StoreInfo_Click},
      {AddInfo, &EasyInput_Dialog::AddInfo_Click},
  };
  // `handler = handler`: clang 14 cannot capture a structured binding by its name.
  for (const auto& [button, handler] : commands)
    connect(button, &QPushButton::clicked, this,
            [this, handler = handler] { Run([this, handler] { (logic_.*handler)(*form_); }); });
}

template <class Handler>
void EasyInput::Run(Handler handler) {
  if (inLogic_) return;
  inLogic_ = true;
  try {
    handler();
  } catch (const ProgramEndRequest&) {
    inLogic_ = false;
    throw;
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  inLogic_ = false;
  // A panel the logic showed lies above the lists and buttons it covers.
  if (ChangeMenu->isVisible()) {
    ChangeMenu->adjustSize();
    ChangeMenu->raise();
  }
  if (NoInfoSh->isVisible()) NoInfoSh->raise();
}

void EasyInput::ok_Click() {
  bool close = false;
  Run([this, &close] { close = logic_.ok_Click(*form_); });
  if (close) this->close();
}

void EasyInput::closeEvent(QCloseEvent* event) {
  // OK lets window events through while it loads and calculates; the window stays until it ends.
  if (logic_.Busy()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void EasyInput::done(int result) {
  if (logic_.Busy()) return;
  QDialog::done(result);
}

void EasyInput::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  NoInfoSh->setGeometry(rect());
  ChangeMenu->move(0, 0);
}

EasyInput* EasyInput::ShowModeless() {
  auto* open = qobject_cast<EasyInput*>(WindowRegistry::Instance().Find(QString::fromLatin1(kEasyInputFormName)));
  if (open == nullptr) open = new EasyInput(MainWindow());
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

void RegisterEasyInputMenuCommand() {
  RegisterMenuCommand("MNUTypicalBuilding", [] { EasyInput::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_easy_input.cpp"
