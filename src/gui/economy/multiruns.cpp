/*
 * Builds a small modeless dialog in code and passes its entries on to the multi-run functions,
 * which do the workbook reading, calculation and writing. The widgets hold all the input: each
 * click reads them afresh, and the class keeps no results between clicks. One button prepares a
 * workbook; the other checks the column range, runs the batch, reports columns that failed and
 * opens the output. A RuntimeError from either job ends in a message box, and the dialog stays
 * open for another try.
 */
#include "gui/economy/multiruns.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/multirun_column_run.h"
#include "economy/batch/batch_ranges.h"
#include "economy/batch/multirun_batch.h"
#include "economy/batch/multirun_input_sheet.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/user_files.h"

namespace qn7::gui {

namespace {

constexpr Integer kMultirunsNotRunText = 9136;

QString MultirunsText(const char* text) { return QString::fromUtf8(text); }
QString MultirunsText(const char* swedish, const char* english) { return TextByLanguage(swedish, english); }

void ShowMultirunsFailure(const RuntimeError& e) { MsgBox(e.Description(), vbOKOnly | vbExclamation); }

}  // namespace

Multiruns::Multiruns(QWidget* parent) : QDialog(parent) {
  setObjectName(kMultirunsName);
  // Closing destroys the dialog, so it must be created with new, and a pointer to it is invalid
  // after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(MultirunsText("Flera körningar", "Multiple runs"));
  Label1 = MakeLabel(this, "Label1", ByLanguage("Namn på Excel-filen", "Name of the Excel file"));
  Text1 = NamedControl(new QLineEdit(QString::fromStdString((DocumentsFolder() / "edf.xlsx").string()), this), "Text1");
  Text1->setMinimumWidth(260);
  Command1 = MakeButton(this, "Command1", ByLanguage("Skapa", "Create"));
  Label2 = MakeLabel(this, "Label2", ByLanguage("Startkolumn", "Start column"));
  Text2 = NamedControl(new QLineEdit(MultirunsText("B"), this), "Text2");
  Label3 = MakeLabel(this, "Label3", ByLanguage("Slutkolumn", "End column"));
  Text3 = NamedControl(new QLineEdit(MultirunsText("B"), this), "Text3");
  Command2 = MakeButton(this, "Command2", ByLanguage("Kör", "Run"));
  const char* outputs[] = {ByLanguage("Totalt", "Total"), ByLanguage("Dag", "Day"), ByLanguage("Natt", "Night")};
  // The index is the meaning: Command2_Click reads 0 as total, 1 as day and 2 as night, so the
  // captions must keep this order.
  for (int i = 0; i < 3; ++i)
    Check1[static_cast<std::size_t>(i)] = NamedControl(new QCheckBox(MultirunsText(outputs[i]), this), "Check1", i);
  Check1[0]->setChecked(true);

  auto* g = new QGridLayout(this);
  g->addWidget(Label1, 0, 0, 1, 2);
  g->addWidget(Text1, 0, 2, 1, 3);
  g->addWidget(Command1, 1, 0);
  g->addWidget(Label2, 2, 0);
  g->addWidget(Label3, 2, 1);
  g->addWidget(Text2, 3, 0);
  g->addWidget(Text3, 3, 1);
  g->addWidget(Command2, 3, 2);
  // The boxes take rows 4 to 6; the empty row 7 below takes the spare height.
  for (int i = 0; i < 3; ++i) g->addWidget(Check1[static_cast<std::size_t>(i)], 4 + i, 0, 1, 2);
  g->setColumnStretch(4, 1);
  g->setRowStretch(7, 1);

  // Both click handlers catch RuntimeError themselves, so only other exceptions get as far as
  // RunReported.
  connect(Command1, &QPushButton::clicked, this, [this] { RunReported([this] { Command1_Click(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { RunReported([this] { Command2_Click(); }); });
  RegisterWindow(this);
}

// Keeps to one window: an open one is raised with its entries untouched. A new one has no parent
// and frees itself on closing.
Multiruns* Multiruns::ShowModeless() {
  if (auto* open = OpenWindow<Multiruns>(kMultirunsName)) {
    open->raise();
    return open;
  }
  auto* w = new Multiruns;
  w->show();
  return w;
}

void Multiruns::Command1_Click() {
  const std::filesystem::path path = Text1->text().toStdString();
  try {
    // "Skapa" makes the named workbook when there is none yet.
    std::error_code ec;
    // With the error code the test does not throw; a path that cannot be examined counts as
    // absent. An existing workbook skips this block, so its other sheets are not replaced by an
    // empty book.
    if (!std::filesystem::exists(path, ec)) {
      Workbook book;
      book.AddSheet(kMultirunInputSheet);
      SaveWorkbookAsXlsx(book, path);
    }
    WriteMultirunTemplate(path);
  } catch (const RuntimeError& e) {
    ShowMultirunsFailure(e);
  }
}

void Multiruns::Command2_Click() {
  const ColumnsCheck columns = CheckMultirunColumns(Text2->text().toStdString(), Text3->text().toStdString(),
                                                    {Label2->text().toStdString(), Label3->text().toStdString()});
  if (!columns.ok) {
    MsgBox(columns.message, vbOKOnly | vbExclamation);
    // Box 0 is the start column; any other value selects the end column.
    QLineEdit* box = columns.box == 0 ? Text2 : Text3;
    box->setFocus();
    box->selectAll();
    return;
  }
  MultirunBatchRequest request;
  request.workbook = Text1->text().toStdString();
  request.firstColumn = Text2->text().toStdString();
  request.lastColumn = Text3->text().toStdString();
  request.total = Check1[0]->isChecked();
  request.day = Check1[1]->isChecked();
  request.night = Check1[2]->isChecked();
  request.outputFolder = ExportsFolder();
  MultirunBatchResult result;
  try {
    // The column calculation is handed in as a function, so the batch itself is not tied to how
    // one column is run.
    result = RunMultirunBatch(request, RunMultirunColumnOnSideCase);
  } catch (const RuntimeError& e) {
    ShowMultirunsFailure(e);
    return;
  }
  if (!result.failedColumns.empty()) {
    std::string columns;
    // The parentheses make the separator depend on the list so far: failed columns C and E give
    // "C, E".
    for (const std::string& c : result.failedColumns) columns += (columns.empty() ? "" : ", ") + c;
    MsgBox(popt().Language().Strings(kMultirunsNotRunText) + " " + columns, vbOKOnly | vbExclamation);
  }
  // Reached even when some columns failed, so a partial result still opens; an empty path means
  // there is no file to show.
  if (!result.output.empty()) OpenDocument(result.output.string());
}

}  // namespace qn7::gui

#include "moc_multiruns.cpp"
