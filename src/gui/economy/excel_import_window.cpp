#include "gui/economy/excel_import_window.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "app/menu_commands.h"
#include "dialogs/economy/excel_import.h"
#include "economy/batch/batch_ranges.h"
#include "economy/batch/import_variable_catalogue.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "storage/import_parts.h"

namespace qn7::gui {

namespace {

constexpr int kExcelImportNotYetText = 9780;
// The window closes this long after an import (or a load it cannot serve), in ms.
constexpr int kExcelImportCloseDelay = 100;

// The window's captions and their English.
constexpr CaptionPair kExcelImportEnglish[] = {
    {"Importera Exceldata", "Import Excel data"},
    {"Arkiv", "File"},
    {"Hämta mallfil", "Load template file"},
    {"Spara i mallfil", "Save in template file"},
    {"Spara som ...", "Save as ..."},
    {"Spara ändringar", "Save changes"},
    {"Avsluta", "Close"},
    {"Importera data", "Import data"},
    {"Avbryt", "Cancel"},
    {"50 + projekt", "50 + project"},
    {"Välj den excel bok som innehåller indata", "Choose the Excel workbook that holds the input data"},
    {"DataTyp", "Data type"},
    {"DataNamn", "Data name"},
    {"Excel fil", "Excel file"},
    {"Flik", "Sheet"},
    {"Typ av indata", "Type of input"},
    {"Antal rader", "Rows"},
    {"Antal kol.", "Columns"},
    {"Sätt alla till detta", "Set all to this"},
    {"Antal indata", "Number of inputs"},
    {"Basprogram", "Base program"},
};

// A caption in the language in use.
QString ExcelImportText(const char* text) { return CaptionFromPairs(text, kExcelImportEnglish); }

}  // namespace

ImportExcelData::ImportExcelData(QWidget* parent)
    : QDialog(parent), catalogue_(std::make_unique<ImportVariableCatalogue>()) {
  setObjectName(kImportExcelDataName);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ExcelImportText("Importera Exceldata"));

  auto* menus = NamedControl(new QMenuBar(this), "menus");
  QMenu* file = menus->addMenu(ExcelImportText("Arkiv"));
  file->setObjectName(QStringLiteral("MNU_File"));
  const auto item = [file](const char* name, const char* caption) {
    QAction* a = file->addAction(ExcelImportText(caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  MNU_Load = item("MNU_Load", "Hämta mallfil");
  MNU_Save = item("MNU_Save", "Spara i mallfil");
  MNU_Save_As = item("MNU_Save_As", "Spara som ...");
  file->addSeparator();
  MNU_Store = item("MNU_Store", "Spara ändringar");
  MNU_Exit = item("MNU_Exit", "Avsluta");
  // The template's format has no writer yet.
  for (QAction* a : {MNU_Save, MNU_Save_As, MNU_Store}) {
    a->setEnabled(false);
    a->setToolTip(QString::fromStdString(popt().Language().Strings(kExcelImportNotYetText)));
  }

  Import_Command = MakeButton(this, "Import_Command", "Importera data");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Import_Command);
  buttons->addWidget(Cancel);
  buttons->addStretch(1);

  // The panel lies over the grid and hides it.
  auto* area = new QWidget(this);
  auto* stack = new QGridLayout(area);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(BuildGrid(), 0, 0);
  Picture1 = MakeRaisedPanel(area, "Picture1");
  Picture1->setAutoFillBackground(true);
  stack->addWidget(Picture1, 0, 0);
  Picture1->raise();
  auto* panel = new QVBoxLayout(Picture1);
  Label1 = MakeLabel(Picture1, "Label1", "50 + projekt");
  QFont big = Label1->font();
  big.setBold(true);
  big.setPointSize(24);
  Label1->setFont(big);
  panel->addWidget(Label1);
  const char* variants[] = {"Original", ByLanguage("Justerade värden", "Tuning values"), "BBR 22", "BBR 19"};
  for (int i = 0; i < 4; ++i) {
    Option_50plus[static_cast<std::size_t>(i)] =
        NamedControl(new QRadioButton(ExcelImportText(variants[i]), Picture1), "Option_50plus", i);
    panel->addWidget(Option_50plus[static_cast<std::size_t>(i)]);
  }
  Option_50plus[0]->setChecked(true);
  // A workbook is chosen as a file: the list of workbooks open elsewhere is never needed.
  BokLabel = MakeLabel(Picture1, "BokLabel", "Välj den excel bok som innehåller indata");
  BokLista = NamedControl(new QListWidget(Picture1), "BokLista");
  BokLabel->hide();
  BokLista->hide();
  panel->addWidget(BokLabel);
  panel->addWidget(BokLista);
  panel->addStretch(1);

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setSingleShot(true);
  Timer->setInterval(kExcelImportCloseDelay);

  auto* top = new QVBoxLayout(this);
  top->setMenuBar(menus);
  top->addLayout(buttons);
  top->addWidget(area, 1);

  catalogue_->SetAllData_1();
  TranslateForm(this, "en");
  ShowCaptionsInEnglish(this, kExcelImportEnglish);
  connect(Import_Command, &QPushButton::clicked, this, [this] { RunReported([this] { Import_Command_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
  connect(MNU_Exit, &QAction::triggered, this, [this] { close(); });
  connect(MNU_Load, &QAction::triggered, this, [this] { RunReported([this] { mnu_load_Click(); }); });
  connect(Timer, &QTimer::timeout, this, [this] { close(); });
  connect(VScroll, &QScrollBar::valueChanged, this, [this] { RunReported([this] { VScroll_Change(); }); });
  connect(NrOfData, &QLineEdit::textChanged, this, [this] { RunReported([this] { NrOfData_Change(); }); });
  connect(NrOfData, &QLineEdit::editingFinished, this, [this] { RunReported([this] { NrOfData_LostFocus(); }); });
  for (int r = 0; r < kRows; ++r) {
    const auto at = static_cast<std::size_t>(r);
    connect(Dataval[at], qOverload<int>(&QComboBox::activated), this, [this, r] { RunReported([this, r] { dataval_Click(r); }); });
    connect(Datanamn[at], qOverload<int>(&QComboBox::activated), this, [this, r] { RunReported([this, r] { Datanamn_Click(r); }); });
  }
  RegisterWindow(this);
}

ImportExcelData::~ImportExcelData() = default;

QWidget* ImportExcelData::BuildGrid() {
  auto* grid = new QWidget;
  grid->setObjectName(QStringLiteral("DataGrid"));
  auto* g = new QGridLayout(grid);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  const char* headings[] = {"DataTyp", "DataNamn", "Index", "Excel fil", "Flik", "Cell", "Typ av indata",
                            "Antal rader", "Antal kol."};
  const int headingColumns[] = {1, 2, 3, 9, 10, 11, 12, 13, 14};
  for (int h = 0; h < 9; ++h) g->addWidget(MakeLabel(grid, "Rubrik", headings[h], 0), 1, headingColumns[h]);
  for (int i = 0; i < 3; ++i) {
    EqualAll_Command[static_cast<std::size_t>(i)] = MakeButton(grid, "EqualAll_Command", "Sätt alla till detta", i);
    // These buttons have no command yet: shown, but never pressable.
    EqualAll_Command[static_cast<std::size_t>(i)]->setEnabled(false);
    EqualAll_Command[static_cast<std::size_t>(i)]->setToolTip(
        QString::fromStdString(popt().Language().Strings(kExcelImportNotYetText)));
    g->addWidget(EqualAll_Command[static_cast<std::size_t>(i)], 0, 9 + i);
  }
  for (int r = 0; r < kRows; ++r) {
    const auto at = static_cast<std::size_t>(r);
    const int row = r + 2;
    DataNr_Label[at] = NamedControl(new QLabel(grid), "DataNr_Label", r);
    Dataval[at] = NamedControl(new QComboBox(grid), "Dataval", r);
    Datanamn[at] = NamedControl(new QComboBox(grid), "Datanamn", r);
    for (QComboBox* c : {Dataval[at], Datanamn[at]}) {
      c->setEditable(true);
      c->setEditText(ExcelImportText("Data"));
    }
    g->addWidget(DataNr_Label[at], row, 0);
    g->addWidget(Dataval[at], row, 1);
    g->addWidget(Datanamn[at], row, 2);
    for (int k = 0; k < 6; ++k) {
      static const char* const kIndexNames[] = {"Index_1", "Index_2", "Index_3", "Index_4", "Index_5", "Index_6"};
      auto* box = NamedControl(new QLineEdit(QStringLiteral("0"), grid), kIndexNames[k], r);
      box->setMaximumWidth(36);
      Index[at][static_cast<std::size_t>(k)] = box;
      g->addWidget(box, row, 3 + k);
    }
    Excelfil[at] = NamedControl(new QLineEdit(ExcelImportText("excel.xls"), grid), "Excelfil", r);
    ExcelFlik[at] = NamedControl(new QLineEdit(ExcelImportText("excel.xls"), grid), "ExcelFlik", r);
    ExcelCell[at] = NamedControl(new QLineEdit(ExcelImportText("A1"), grid), "ExcelCell", r);
    InDataType_Combo[at] = NamedControl(new QComboBox(grid), "InDataType_Combo", r);
    InDataType_Combo[at]->setEditable(true);
    InDataType_Combo[at]->setEditText(QString());
    NrOfRow[at] = NamedControl(new QLineEdit(grid), "NrOfRow", r);
    NrOfCol[at] = NamedControl(new QLineEdit(grid), "NrOfCol", r);
    g->addWidget(Excelfil[at], row, 9);
    g->addWidget(ExcelFlik[at], row, 10);
    g->addWidget(ExcelCell[at], row, 11);
    g->addWidget(InDataType_Combo[at], row, 12);
    g->addWidget(NrOfRow[at], row, 13);
    g->addWidget(NrOfCol[at], row, 14);
  }
  VScroll = NamedControl(new QScrollBar(Qt::Vertical, grid), "VScroll");
  g->addWidget(VScroll, 2, 15, kRows, 1);
  NrOfData = NamedControl(new QLineEdit(grid), "NrOfData");
  NrOfDataLabel = MakeLabel(grid, "Label2", "Antal indata");
  g->addWidget(NrOfDataLabel, kRows + 2, 0);
  g->addWidget(NrOfData, kRows + 2, 1);
  return grid;
}

ImportExcelData* ImportExcelData::ShowModeless() {
  if (auto* open = OpenWindow<ImportExcelData>(kImportExcelDataName)) {
    open->raise();
    return open;
  }
  auto* w = new ImportExcelData;
  w->show();
  return w;
}

int ImportExcelData::ChosenVariant() const {
  for (int i = 0; i < 4; ++i)
    if (Option_50plus[static_cast<std::size_t>(i)]->isChecked()) return i;
  return 0;
}

void ImportExcelData::Import_Command_Click() {
  if (!ChooseAndImportBuildingWorkbook(ChosenVariant())) return;
  Timer->start();
}

void ImportExcelData::dataval_Click(int row) {
  const auto at = static_cast<std::size_t>(row);
  if (Dataval[at]->currentIndex() != 0) return;
  QComboBox* names = Datanamn[at];
  names->clear();
  for (int p = 1; p <= catalogue_->Count(); ++p) names->addItem(QString::fromStdString(catalogue_->Entry(p).name));
  names->setCurrentIndex(0);
  Datanamn_Click(row);
}

void ImportExcelData::Datanamn_Click(int row) {
  const auto at = static_cast<std::size_t>(row);
  const int position = Datanamn[at]->currentIndex() + 1;
  const Integer indices = position >= 1 && position <= catalogue_->Count() ? catalogue_->Entry(position).indices : 0;
  for (int k = 1; k <= 6; ++k) Index[at][static_cast<std::size_t>(k - 1)]->setVisible(indices > k - 1);
}

void ImportExcelData::VScroll_Change() {
  // A template's rows scroll through the grid.
  if (!template_.empty()) {
    ShowTemplateRows(VScroll->value());
    return;
  }
  for (int r = 0; r < kRows; ++r) {
    QComboBox* kind = Dataval[static_cast<std::size_t>(r)];
    kind->clear();
    kind->addItem(ExcelImportText("Basprogram"));
    kind->setCurrentIndex(0);
    dataval_Click(r);
  }
}

FieldCheck ImportExcelData::CheckNrOfData() const {
  return CheckBatchCount(BatchField::ImportDataCount, NrOfData->text().toStdString(),
                         NrOfDataLabel->text().toStdString());
}

void ImportExcelData::NrOfData_Change() {
  // While the text is no count in range the scroll range stays; leaving the box says why.
  const FieldCheck check = CheckNrOfData();
  if (!check.ok) return;
  const auto n = static_cast<int>(check.value);
  const QSignalBlocker quiet(VScroll);
  VScroll->setMaximum(std::max(0, n - 18));
  VScroll->setValue(0);
  VScroll->setPageStep(19);
}

void ImportExcelData::NrOfData_LostFocus() {
  const FieldCheck check = CheckNrOfData();
  if (check.ok) return;
  MsgBox(check.message, vbOKOnly | vbExclamation);
  NrOfData->setFocus();
  NrOfData->selectAll();
}

void ImportExcelData::mnu_load_Click() {
  std::optional<ImportTemplate> read = ChooseExcelImportTemplate(*catalogue_);
  if (!read) return;
  template_ = std::move(read->rows);
  NrOfData->setText(QString::number(template_.size()));
  ShowTemplateRows(0);
}

void ImportExcelData::ShowTemplateRows(int first) {
  for (int r = 0; r < kRows; ++r) {
    const auto at = static_cast<std::size_t>(r);
    QComboBox* kind = Dataval[at];
    kind->clear();
    kind->addItem(ExcelImportText("Basprogram"));
    kind->setCurrentIndex(0);
    dataval_Click(r);
    const std::size_t t = static_cast<std::size_t>(first + r);
    const ImportTemplateRow* row = first >= 0 && t < template_.size() ? &template_[t] : nullptr;
    if (row != nullptr) {
      Datanamn[at]->setCurrentIndex(row->position - 1);
      Datanamn_Click(r);
    }
    for (std::size_t k = 0; k < 6; ++k)
      Index[at][k]->setText(row != nullptr ? QString::number(row->indices[k]) : QStringLiteral("0"));
    Excelfil[at]->setText(row != nullptr ? QString::fromStdString(row->file) : ExcelImportText("excel.xls"));
    ExcelFlik[at]->setText(row != nullptr ? QString::fromStdString(row->sheet) : ExcelImportText("excel.xls"));
    ExcelCell[at]->setText(row != nullptr ? QString::fromStdString(row->cell) : ExcelImportText("A1"));
    InDataType_Combo[at]->setEditText(row != nullptr ? QString::fromStdString(row->kind)
                                                     : QString());
    NrOfRow[at]->setText(row != nullptr ? QString::number(row->rows) : QString());
    NrOfCol[at]->setText(row != nullptr ? QString::number(row->columns) : QString());
  }
}

void RegisterImportMenuCommands() {
  RegisterMenuCommand("MNU_ImportExcel", [] { ImportExcelData::ShowModeless(); });
  RegisterMenuCommand("MNU_CopyConstruction", [] { ImportFromOtherProject("All"); });
  RegisterMenuCommand("MNU_CopyFacades", [] { ImportFromOtherProject("Facades"); });
  RegisterMenuCommand("MNU_CopyWindows", [] { ImportFromOtherProject("Windows"); });
  RegisterMenuCommand("MNU_Solarshadings", [] { ImportFromOtherProject("Solarshadings"); });
  RegisterMenuCommand("MNU_CopyThermalbridge", [] { ImportFromOtherProject("Thermalbridge"); });
}

}  // namespace qn7::gui

#include "moc_excel_import_window.cpp"
