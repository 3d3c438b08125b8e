/*
 * Builds the report generator dialog and keeps its widgets in step with session_, which holds both
 * the view flags and the report definition. Most handlers change the session and then run
 * ShowView, which copies the session's state back into the widgets. Pages and overlays are
 * children of client placed by twips, so what the user sees depends on the order in which they are
 * shown and raised. SyncMainControls locks the main controls while the variable or graph selection
 * overlay is open. Generating and editing the template go through links that may be empty, and
 * their commands are then disabled.
 */
#include "gui/printing/report_generate.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>
#include <string>

#include "gui/app/main_window_ref.h"
#include "gui/common/drive_dir_file_lists.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "dialogs/printing/report_run.h"
#include "gui/printing/report_graphs.h"
#include "gui/printing/report_texts.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "runtime/twips.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// Index into the language texts, used only for the tip that RgNotAvailable returns.
constexpr Integer kReportNotAvailableText = 9780;

// Reads the bytes as UTF-8, the reverse of toStdString, so the text comparisons in ShowView see
// equal strings after a round trip.
QString RgQ(const std::string& s) { return QString::fromStdString(s); }
// The hourglass while a long command runs, also when it leaves by an error.
struct RgBusyCursor {
  // Qt keeps override cursors on a stack, so each construction needs exactly one restore, which
  // the destructor gives on a normal return as well as on an exception.
  RgBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~RgBusyCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time and pop one that another scope had set.
  RgBusyCursor(const RgBusyCursor&) = delete;
  RgBusyCursor& operator=(const RgBusyCursor&) = delete;
};

QString RgNotAvailable() { return RgQ(popt().Language().Strings(kReportNotAvailableText)); }

// A command that needs a part of the program not built yet: disabled, with the tip saying so.
template <class C>
void RgEnableWhenLinked(C* command, bool wanted, bool linked) {
  // Both conditions must hold. With wanted true and linked false the command is disabled and has
  // the tip; with wanted false and linked true it is disabled without one.
  command->setEnabled(wanted && linked);
  // The empty string matters: ShowView calls this again and again, and it removes a tip left by an
  // earlier call.
  command->setToolTip(linked ? QString() : RgNotAvailable());
}

// Position and size are in twips relative to the parent, with no layout involved. Callers that
// don't know the size yet pass 1 by 1 and have the panel placed later.
QFrame* RgPanel(QWidget* parent, const char* name, double left, double top, double width, double height) {
  QFrame* panel = MakeRaisedPanel(parent, name);
  PlaceTwips(panel, left, top, width, height);
  return panel;
}

}  // namespace

// The order counts: widgets first, then the connections that use them, then the graph controls,
// and only then the session's load and the first ShowView, which touches nearly all of them.
ReportGenerate::ReportGenerate(QWidget* parent) : QDialog(parent) {
  setObjectName(kFormName);
  // Closing the dialog also destroys it, so a pointer to it must not be kept past the close. The
  // Cancel button of the report list ends the dialog this way.
  setAttribute(Qt::WA_DeleteOnClose);
  RegisterWindow(this);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  menuBar = NamedControl(new QMenuBar(this), "menuBar");
  // The menu bar belongs to the dialog's layout and not to client, so a backdrop laid over client
  // can't cover it and ApplyMainControls has to disable it separately.
  outer->setMenuBar(menuBar);
  MNUFiles = NamedControl(menuBar->addMenu(QStringLiteral("Files")), "MNUFiles");
  MNUSaveRIF = NamedControl(MNUFiles->addAction(QStringLiteral("Save Report Instruction File")), "MNUSaveRIF");
  MNUProperties = NamedControl(MNUFiles->addAction(QStringLiteral("Properties")), "MNUProperties");
  MnuCommands = NamedControl(menuBar->addMenu(QStringLiteral("Commands")), "MnuCommands");
  MNUVaiables = NamedControl(MnuCommands->addAction(QStringLiteral("Variables")), "MNUVaiables");
  MNUSimulationFiles = NamedControl(MnuCommands->addAction(QStringLiteral("Simulation Files")), "MNUSimulationFiles");
  MNUGenerate = NamedControl(menuBar->addAction(QStringLiteral("Generate the word file")), "MNUGenerate");
  client = new QWidget(this);
  outer->addWidget(client);

  // The template and report frames lie beside the report list; the panels cover them.
  TempletFrame = NamedControl(new QGroupBox(QStringLiteral("Template file"), client), "TempletFrame");
  PlaceTwips(TempletFrame, 6480, 120, 5880, 1320);
  auto* tg = new QGridLayout(TempletFrame);
  TempletFileName = NamedControl(new QLineEdit(TempletFrame), "TempletFileName");
  TempletFileBrows = MakeButton(TempletFrame, "TempletFileBrows", "...");
  Editinword = MakeButton(TempletFrame, "Editinword", "Edit the file");
  tg->addWidget(TempletFileName, 0, 0);
  tg->addWidget(TempletFileBrows, 0, 1);
  tg->addWidget(Editinword, 1, 0, 1, 2);

  ReportFrame = NamedControl(new QGroupBox(QStringLiteral("Report"), client), "ReportFrame");
  PlaceTwips(ReportFrame, 6480, 1560, 5880, 1680);
  auto* rg = new QGridLayout(ReportFrame);
  ReportName = NamedControl(new QLineEdit(ReportFrame), "ReportName");
  SaveReport = NamedControl(new QCheckBox(QStringLiteral("Save the report as a .doc file"), ReportFrame), "SaveReport");
  SaveArea = NamedControl(new QLineEdit(ReportFrame), "SaveArea");
  WherL = MakeLabel(ReportFrame, "WherL", ReportGenerateSession::kWherLCaption.data());
  Label3 = MakeLabel(ReportFrame, "Label3", ReportGenerateSession::kLabel3Caption.data());
  rg->addWidget(SaveReport, 0, 0, 1, 2);
  rg->addWidget(WherL, 1, 0);
  rg->addWidget(SaveArea, 1, 1);
  rg->addWidget(Label3, 2, 0);
  rg->addWidget(ReportName, 2, 1);
  ChangeDir = MakeButton(ReportFrame, "ChangeDir", "...");
  rg->addWidget(ChangeDir, 1, 2);

  DescriptFrame = NamedControl(new QGroupBox(client), "DescriptFrame");
  PlaceTwips(DescriptFrame, 120, 3960, 10575, 1575);
  Description = MakeLabel(DescriptFrame, "Description");
  Description->setWordWrap(true);
  Description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(Description, 120, 240, 10335, 1215);

  InstrucFileMenu = RgPanel(client, "InstrucFileMenu", 120, 120, 6240, 7200);
  auto* il = new QVBoxLayout(InstrucFileMenu);
  auto* buttons = new QHBoxLayout;
  InstrucFileNew = MakeButton(InstrucFileMenu, "InstrucFileNew", "New");
  Edit = MakeButton(InstrucFileMenu, "Edit", "Edit");
  GenerateW = MakeButton(InstrucFileMenu, "GenerateW", "Generate");
  InstrucFileCancel = MakeButton(InstrucFileMenu, "InstrucFileCancel", "Cancel");
  for (QPushButton* b : {InstrucFileNew, Edit, GenerateW, InstrucFileCancel}) buttons->addWidget(b);
  il->addLayout(buttons);
  auto* help = new QHBoxLayout;
  Arrow = MakeLabel(InstrucFileMenu, "Arrow", "\u2193");
  SelectHelp = MakeLabel(InstrucFileMenu, "SelectHelp", "Select the report you want to generate");
  help->addWidget(Arrow);
  help->addWidget(SelectHelp, 1);
  il->addLayout(help);
  InstrucFileList = NamedControl(new QListWidget(InstrucFileMenu), "InstrucFileList");
  il->addWidget(InstrucFileList, 1);
  // ShowView walks InstLabel by its size, so this count must match the array; an entry not created
  // here would still be used there.
  for (int i = 0; i < 4; ++i) {
    InstLabel[static_cast<std::size_t>(i)] = NamedControl(new QLabel(InstrucFileMenu), "InstLabel", i);
    InstLabel[static_cast<std::size_t>(i)]->setWordWrap(true);
    il->addWidget(InstLabel[static_cast<std::size_t>(i)]);
  }
  SelectedReport = NamedControl(new QFrame(InstrucFileMenu), "SelectedReport");
  auto* sg = new QGridLayout(SelectedReport);
  // Label, field and button of a row share one index, which is also what RefFileGet_Click
  // receives. The caption counts from one, so index 0 reads "1".
  for (int i = 0; i < 6; ++i) {
    const auto k = static_cast<std::size_t>(i);
    RefFileLabel[k] = NamedControl(new QLabel(QString::number(i + 1), SelectedReport), "RefFileLabel", i);
    RefFile[k] = NamedControl(new QLineEdit(SelectedReport), "RefFile", i);
    // The user can't type here; the text is set from the session's view in ShowView.
    RefFile[k]->setReadOnly(true);
    RefFileGet[k] = MakeButton(SelectedReport, "RefFileGet", "...", i);
    sg->addWidget(RefFileLabel[k], i, 0);
    sg->addWidget(RefFile[k], i, 1);
    sg->addWidget(RefFileGet[k], i, 2);
  }
  // Command1 is a pair of buttons in two places: index 1 here under the six file rows, index 0
  // beside ReferenceFile in Frame1. Each passes its own index to Command1_Click.
  Command1[1] = MakeButton(SelectedReport, "Command1", "...", 1);
  sg->addWidget(MakeLabel(SelectedReport, "ErfFileFrame", "Reference object"), 6, 1);
  sg->addWidget(Command1[1], 6, 2);
  il->addWidget(SelectedReport);

  // The height less 600 twips is the client area's height. The same subtraction stands in the
  // client's minimum size, in OpenOnBackdrop and in ShowView, so all four must change together.
  Propertyes = RgPanel(client, "Propertyes", 0, 0, ReportGenerateSession::kWindowWidthTwips,
                       ReportGenerateSession::kWindowHeightTwips - 600);
  auto* pl = new QVBoxLayout(Propertyes);
  SignSplit = MakeLabel(Propertyes, "SignSplit", "Character to split string");
  SSignList = NamedControl(new QListWidget(Propertyes), "SSignList");
  PropertyesOK = MakeButton(Propertyes, "PropertyesOK", "OK");
  pl->addWidget(SignSplit);
  pl->addWidget(SSignList, 1);
  pl->addWidget(PropertyesOK, 0, Qt::AlignLeft);
  // The 1 by 1 size is a placeholder. ShowView gives this panel and ChoisRefFile the full client
  // area when the session selects them.
  FrameVariable = RgPanel(client, "FrameVariable", 0, 0, 1, 1);
  BuildEquationEditor();
  ChoisRefFile = RgPanel(client, "ChoisRefFile", 0, 0, 1, 1);
  Multireport = NamedControl(new QCheckBox(QStringLiteral("The report conclude several simulations"), ChoisRefFile),
                             "Multireport");
  PlaceTwips(Multireport, 135, 315, 3735, 255);
  Frame1 = NamedControl(new QGroupBox(QStringLiteral("Reference object"), ChoisRefFile), "Frame1", 0);
  PlaceTwips(Frame1, 120, 600, 5655, 975);
  // The two options share the parent Frame1, which makes them exclude each other; ShowView relies
  // on this and only ever checks one of them.
  RefFileOption[0] = NamedControl(new QRadioButton(QStringLiteral("Current"), Frame1), "RefFileOption", 0);
  PlaceTwips(RefFileOption[0], 120, 240, 3615, 255);
  // Has no caption because the field beside it serves as one: the button ends at 120 + 300 = 420
  // twips and ReferenceFile starts at 480.
  RefFileOption[1] = NamedControl(new QRadioButton(Frame1), "RefFileOption", 1);
  PlaceTwips(RefFileOption[1], 120, 600, 300, 255);
  ReferenceFile = NamedControl(new QLineEdit(Frame1), "ReferenceFile", 0);
  PlaceTwips(ReferenceFile, 480, 600, 4455, 285);
  Command1[0] = MakeButton(Frame1, "Command1", "...", 0);
  PlaceTwips(Command1[0], 5040, 600, 495, 255);
  ReadData = MakeButton(ChoisRefFile, "ReadData", "Receive data");
  PlaceTwips(ReadData, 4140, 1665, 1575, 255);
  TestChart = MakeButton(ChoisRefFile, "TestChart", "Test chart");
  PlaceTwips(TestChart, 4140, 1935, 1575, 375);
  Label2 = MakeLabel(ChoisRefFile, "Label2", "Object to refere to");
  PlaceTwips(Label2, 5895, 360, 5655, 255);
  RefFileList = NamedControl(new QListWidget(ChoisRefFile), "RefFileList");
  PlaceTwips(RefFileList, 5895, 675, 5655, 3765);
  AddSimulation = MakeButton(ChoisRefFile, "AddSimulation", "Add");
  PlaceTwips(AddSimulation, 5895, 4545, 1095, 375);
  DelSimulation = MakeButton(ChoisRefFile, "DelSimulation", "Delete");
  PlaceTwips(DelSimulation, 7065, 4545, 1095, 375);
  FilesOK = MakeButton(ChoisRefFile, "FilesOK", "OK");
  PlaceTwips(FilesOK, 10260, 5805, 1050, 555);
  for (QFrame* p : {Propertyes, FrameVariable, ChoisRefFile}) p->hide();
  Hide_all = NamedControl(new QFrame(client), "Hide_all");
  // A plain child frame doesn't paint its background by itself, so without this the pages below
  // would show through the backdrop.
  Hide_all->setAutoFillBackground(true);
  Hide_all->setBackgroundRole(QPalette::Base);
  // Children of the backdrop, so they show, hide and rise with it. OpenOnBackdrop places one at
  // the caption position and the other at the lower one, and empties both texts.
  for (int i = 0; i < 2; ++i) {
    InfosName[static_cast<std::size_t>(i)] = NamedControl(new QLabel(QStringLiteral("- * -"), Hide_all), "InfosName", i);
    QFont bold = InfosName[static_cast<std::size_t>(i)]->font();
    bold.setBold(true);
    bold.setPointSizeF(13.5);
    InfosName[static_cast<std::size_t>(i)]->setFont(bold);
  }
  Hide_all->hide();
  SelecDir = RgPanel(client, "SelecDir", 0, 0, 8895, 5895);
  auto* unitf = NamedControl(new QGroupBox(QStringLiteral("Unit"), SelecDir), "Unitf");
  PlaceTwips(unitf, 480, 360, 7935, 1215);
  UnitType[0] = NamedControl(new QRadioButton(QStringLiteral("Drive"), unitf), "UnitType", 0);
  PlaceTwips(UnitType[0], 240, 240, 1095, 375);
  // Gives LoadFolderList a definite choice from the start; it reads only this option and takes the
  // network box whenever it is off.
  UnitType[0]->setChecked(true);
  Drive = NamedControl(new DriveListBox(unitf), "Drive");
  PlaceTwips(Drive, 1560, 240, 6135, 315);
  UnitType[1] = NamedControl(new QRadioButton(QStringLiteral("Url"), unitf), "UnitType", 1);
  PlaceTwips(UnitType[1], 240, 720, 1095, 375);
  Url = NamedControl(new QLineEdit(QStringLiteral("//192.168.0.1/rapporter"), unitf), "Url");
  PlaceTwips(Url, 1560, 720, 6135, 285);
  // Lies on the right end of the Url box, since 1560 + 6135 and 7080 + 615 both give 7695. It is
  // hidden until the text is changed, and being created after the box it is drawn above it.
  UrlOk = MakeButton(unitf, "UrlOk", "OK");
  PlaceTwips(UrlOk, 7080, 720, 615, 255);
  UrlOk->hide();
  auto* dirF = NamedControl(new QGroupBox(QStringLiteral("Directory"), SelecDir), "DirF");
  PlaceTwips(dirF, 480, 1680, 7935, 3375);
  Dirs = NamedControl(new DirListBox(dirF), "Dirs");
  PlaceTwips(Dirs, 240, 360, 7455, 2565);
  TheResults = NamedControl(new QLineEdit(SelecDir), "TheResults");
  PlaceTwips(TheResults, 480, 5280, 5415, 375);
  SelecDirOk = MakeButton(SelecDir, "SelecDirOk", "OK");
  PlaceTwips(SelecDirOk, 6000, 5280, 1215, 375);
  SelecDirCancel = MakeButton(SelecDir, "SelecDirCancel", "Cancel");
  PlaceTwips(SelecDirCancel, 7200, 5280, 1215, 375);
  SelecDir->hide();
  HelpVieWP = RgPanel(client, "HelpVieWP", 0, 0, 8205, 4875);
  HelpTextr = NamedControl(new QPlainTextEdit(HelpVieWP), "HelpTextr");
  HelpTextr->setReadOnly(true);
  // Ends above its "OK", which would otherwise lie on the text.
  PlaceTwips(HelpTextr, 90, 90, 7980, 3960);
  HelpOk = MakeButton(HelpVieWP, "HelpOk", "OK");
  PlaceTwips(HelpOk, 6750, 4140, 915, 465);
  HelpVieWP->hide();
  // Must come after ReadData has been created, because it connects that button.
  BuildReadingControls();

  // Wraps a handler so that ShowView follows it. The returned lambda takes no arguments, so Qt
  // drops those of the signal, and it holds its own copy of the handler, which lets it outlive
  // this constructor.
  const auto handle = [this](auto&& handler) {
    return [this, handler] {
      handler();
      ShowView();
    };
  };
  connect(MNUSaveRIF, &QAction::triggered, this, handle([this] { session_.SaveFile(); }));
  connect(MNUProperties, &QAction::triggered, this, handle([this] { session_.MNUProperties_Click(); }));
  connect(MNUVaiables, &QAction::triggered, this, handle([this] { session_.MNUVaiables_Click(); }));
  connect(MNUSimulationFiles, &QAction::triggered, this, handle([this] { session_.MNUSimulationFiles_Click(); }));
  const auto generate = [this] { RunGenerationBusy(); };
  connect(MNUGenerate, &QAction::triggered, this, handle(generate));
  connect(GenerateW, &QPushButton::clicked, this, handle(generate));
  connect(InstrucFileList, &QListWidget::itemClicked, this,
          handle([this] { session_.InstrucFileList_Click(InstrucFileList->currentRow()); }));
  connect(InstrucFileNew, &QPushButton::clicked, this, handle([this] { session_.InstrucFileNew_Click(); }));
  connect(Edit, &QPushButton::clicked, this, handle([this] { session_.Edit_Click(); }));
  // Not wrapped in handle, since a dialog that is closing needs no redraw.
  connect(InstrucFileCancel, &QPushButton::clicked, this, &QDialog::close);
  connect(SSignList, &QListWidget::itemClicked, this,
          handle([this] { session_.SSignList_Click(SSignList->currentRow()); }));
  connect(FilesOK, &QPushButton::clicked, this, handle([this] { session_.FilesOK_Click(); }));
  connect(AddSimulation, &QPushButton::clicked, this, handle([this] { session_.AddSimulation_Click(); }));
  // The row is read at the moment of the click and is -1 when no line is current; it is passed on
  // unchecked.
  connect(DelSimulation, &QPushButton::clicked, this,
          handle([this] { session_.DelSimulation_Click(RefFileList->currentRow()); }));
  for (int i = 0; i < 2; ++i)
    connect(Command1[static_cast<std::size_t>(i)], &QPushButton::clicked, this, handle([this, i] { session_.Command1_Click(i); }));
  for (int i = 0; i < 6; ++i)
    connect(RefFileGet[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            handle([this, i] { session_.RefFileGet_Click(i); }));
  // Uses clicked, which only a user's action emits, so the setChecked in ShowView doesn't come
  // back here. The box already shows the new state, so no redraw is asked for.
  connect(Multireport, &QCheckBox::clicked, this, [this](bool on) { session_.def().Multireport = on ? 1 : 0; });
  connect(RefFileOption[0], &QRadioButton::clicked, this, [this] { session_.def().RefFileCurrent = true; });
  connect(RefFileOption[1], &QRadioButton::clicked, this, [this] { session_.def().RefFileCurrent = false; });
  connect(ReferenceFile, &QLineEdit::textEdited, this,
          [this] { session_.def().ReferenceFile = ReferenceFile->text().toStdString(); });
  connect(PropertyesOK, &QPushButton::clicked, this, handle([this] { session_.PropertyesOK_Click(); }));
  connect(FrameVariableOK, &QPushButton::clicked, this, handle([this] { session_.FrameVariableOK_Click(); }));
  connect(TempletFileBrows, &QPushButton::clicked, this, handle([this] { session_.TempletFileBrows_Click(); }));
  // The link is tested again at the click, although ShowView disables the button while the link is
  // empty.
  connect(Editinword, &QPushButton::clicked, this, [this] {
    if (reportGenerateLinks().EditTemplate) reportGenerateLinks().EditTemplate(session_.def().TempletFileName);
  });
  // ShowView runs after every keystroke here. It leaves the box alone while its text equals the
  // definition's, so the text cursor stays where the user is typing.
  connect(TempletFileName, &QLineEdit::textEdited, this,
          handle([this] { session_.TempletFileName_Change(TempletFileName->text().toStdString()); }));
  // The definition is written first, then Describe is called, and the ShowView added by handle
  // comes last and shows what Describe left in the view. SaveArea and SaveReport follow the same
  // order.
  connect(ReportName, &QLineEdit::textEdited, this, handle([this] {
            session_.def().ReportName = ReportName->text().toStdString();
            session_.Describe();
          }));
  connect(SaveArea, &QLineEdit::textEdited, this, handle([this] {
            session_.def().SaveArea = SaveArea->text().toStdString();
            session_.Describe();
          }));
  connect(SaveReport, &QCheckBox::clicked, this, handle([this] {
            session_.def().SaveReport = SaveReport->isChecked() ? 1 : 0;
            session_.Describe();
          }));
  connect(ChangeDir, &QPushButton::clicked, this, [this] { ChangeDir_Click(); });
  // While the network option is chosen, a new drive is only remembered by the box; LoadFolderList
  // reads it once the drive option is clicked.
  connect(Drive, &DriveListBox::DriveChanged, this, [this] {
    if (UnitType[0]->isChecked()) LoadFolderList();
  });
  // Each change goes into the definition at once, but the folders are not read until UrlOk is
  // pressed, so a half-typed path isn't tried. textChanged also fires on setText, which is why
  // ShowView blocks this box's signals.
  connect(Url, &QLineEdit::textChanged, this, [this] {
    session_.def().Url = Url->text().toStdString();
    UrlOk->show();
  });
  // The comma runs both calls, hiding first. Clicking the option already chosen also emits
  // clicked, so it reloads the folder list.
  for (QRadioButton* option : UnitType)
    connect(option, &QRadioButton::clicked, this, [this] { UrlOk->hide(), LoadFolderList(); });
  connect(UrlOk, &QPushButton::clicked, this, [this] { UrlOk->hide(), LoadFolderList(); });
  // The folder chosen in the tree lands in an editable box, and SelecDirOk takes the box's text,
  // so a path typed by hand counts as well.
  connect(Dirs, &DirListBox::PathChanged, this, [this](const QString& folder) { TheResults->setText(folder); });
  // The session gets the folder before the panel closes. CloseSelecDir already redraws once, but
  // Describe runs after it, so the ShowView from handle is still needed to show the new
  // description.
  connect(SelecDirOk, &QPushButton::clicked, this, handle([this] {
            session_.SelecDirOk_Click(TheResults->text().toStdString());
            CloseSelecDir();
            session_.Describe();
          }));
  // The text in TheResults is not handed to the session. The session closes its overlays first,
  // and then the widgets are hidden and the lock worked out anew.
  connect(SelecDirCancel, &QPushButton::clicked, this, handle([this] {
            session_.CloseOverlays();
            CloseSelecDir();
          }));
  connect(HelpOk, &QPushButton::clicked, this, handle([this] { session_.HelpOk_Click(); }));

  // The pages are placed, not laid out, so the window takes its size from the design, at the
  // layout's resolution, which places the pages too.
  client->setMinimumSize(LayoutPixels(ReportGenerateSession::kWindowWidthTwips, this),
                         LayoutPixels(ReportGenerateSession::kWindowHeightTwips - 600, this));
  ReportGraphs* graphs = ReportGraphs::Install(this);
  // After the graph controls' own handlers: the lock follows the graph overlay.
  const auto sync = [this] { SyncMainControls(); };
  // Qt calls slots in the order they were connected. Connected before Install, sync would read the
  // overlay flag before the click had changed it and leave the lock one step behind.
  for (QPushButton* b : {graphs->DiagramListAdd, graphs->GraphEdit, graphs->GraphOk, graphs->GraphCancel,
                         graphs->DiagramListDel})
    connect(b, &QPushButton::clicked, this, sync);
  connect(graphs->Graphlist, &QListWidget::itemClicked, this, sync);
  connect(graphs->DiagramList, &QListWidget::itemClicked, this, sync);
  connect(graphs->MyName, &QLineEdit::textEdited, this, sync);
  // Runs once the controls exist and before ShowView, which has the last word on the texts it
  // takes from the session.
  TranslateForm(this);
  session_.Form_Load();
  // The network folder box starts with its design text unless the definition names one.
  if (session_.def().Url.empty()) session_.def().Url = Url->text().toStdString();
  // The first drawing. ShowView copies the definition's Url into the box, so with the definition
  // still empty it would blank the design text instead of keeping it.
  ShowView();
}

// Pairs with RegisterWindow in the constructor, so the registry holds no pointer to a destroyed
// dialog.
ReportGenerate::~ReportGenerate() { WindowRegistry::Instance().Unregister(this); }

ReportGenerate* ReportGenerate::ShowModeless() { return ShowSingleWindow<ReportGenerate>(kFormName, MainWindow()); }

// The base class handles the event first and its result is returned unchanged; the activation work
// is an addition and doesn't alter how Qt treats the event.
bool ReportGenerate::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  RunOnWindowActivate(e, [this] { Form_Activate(); });
  return handled;
}

// Sets the designed size at each run, so a size the user dragged is replaced. The session and the
// equation panel are activated before ShowView, which reads the state of both.
void ReportGenerate::Form_Activate() {
  resize(LayoutPixels(ReportGenerateSession::kWindowWidthTwips, this),
         LayoutPixels(ReportGenerateSession::kWindowHeightTwips, this));
  session_.Form_Activate();
  Variables->Activate();
  ShowView();
}

// Works the lock out from the overlays' present state instead of counting openings and closings,
// so repeated calls do no harm. One open overlay is enough: variable panel closed and graph panel
// open still locks.
void ReportGenerate::SyncMainControls() {
  ReportGraphs* graphs = ReportGraphsOf(this);
  const bool overlayOpen = Variables->editor().view().VariableSelectPanelVisible ||
                           (graphs != nullptr && graphs->session().view().GraphSelectPanelVisible);
  if (overlayOpen)
    session_.DisableMainControls();
  else
    session_.EnableMainControls();
  // The session calls above only decide the state; ShowView reaches the widgets through
  // ApplyMainControls.
  ShowView();
}

// Carries the session's single flag to the widgets outside the overlays. A new control that must
// not be used while an overlay is open belongs in this list.
void ReportGenerate::ApplyMainControls() {
  const bool on = session_.view().MainControlsEnabled;
  // The menus lie outside the backdrop.
  menuBar->setEnabled(on);
  // The element type is spelled out because the pointers are of different widget classes and no
  // common type could be deduced. Disabling ChoisRefFile also disables all its children.
  for (QWidget* w : std::initializer_list<QWidget*>{Variables->VariableListAdd, Variables->VariableListdel, ChangeDir,
                                                    Multireport, TempletFileName, SaveReport, ReportName,
                                                    InstrucFileCancel, TempletFileBrows, Variables->VariableList,
                                                    SaveArea, ChoisRefFile, Variables->VariabelEdit})
    w->setEnabled(on);
  // The graph controls may not be there, so the pointer is tested first.
  if (ReportGraphs* graphs = ReportGraphsOf(this)) {
    graphs->DiagramListAdd->setEnabled(on);
    graphs->DiagramList->setEnabled(on);
    graphs->GraphEdit->setEnabled(on);
    // Has a condition of its own: lifting the lock must not enable Delete while the graph session
    // says there is nothing to allow it.
    graphs->DiagramListDel->setEnabled(on && graphs->session().view().DiagramListDelEnabled);
  }
}

// Takes the path from the drive box or the network box, whichever option is on. When the path
// can't be set, a message names the source and the caller carries on.
void ReportGenerate::LoadFolderList() {
  const bool useDrive = UnitType[0]->isChecked();
  const QString target = useDrive ? Drive->Drive() : Url->text();
  if (!Dirs->SetPath(target))
    MsgBox(ReportFolderUnreachableText(useDrive, Drive->Drive().toStdString(), Url->text().toStdString()), vbOKOnly);
}

// The folders are loaded before the panel opens, so a message about an unreachable folder comes
// first. The panel opens even then, which lets the user pick another drive or address.
void ReportGenerate::ChangeDir_Click() {
  LoadFolderList();
  OpenOnBackdrop(SelecDir, "SelecDir", 8895, 5895);
}

// The session works out the placement and records the panel by name; this method only moves
// widgets. The panel must be a child of client, because the backdrop starts at 0, 0 there and the
// same coordinates then serve the panel and the labels.
void ReportGenerate::OpenOnBackdrop(QWidget* panel, std::string_view name, double widthTwips, double heightTwips) {
  const double inner[2] = {ReportGenerateSession::kWindowWidthTwips, ReportGenerateSession::kWindowHeightTwips - 600};
  const ReportOverlayPlacement p = session_.SetHidePlog(name, widthTwips, heightTwips, inner[0], inner[1]);
  PlaceTwips(Hide_all, 0, 0, inner[0], inner[1]);
  Hide_all->show();
  PlaceTwips(panel, p.left, p.top, widthTwips, heightTwips);
  // The stack keeps the panel by its name; the user is shown no design name over it.
  InfosName[0]->setText(QString());
  PlaceTwips(InfosName[0], p.left, p.captionTop, widthTwips, p.captionHeight);
  InfosName[1]->setText(QString());
  PlaceTwips(InfosName[1], p.left, p.lowerTop, widthTwips, p.captionHeight);
  // The backdrop rises above the pages first and the panel above the backdrop; in the other order
  // the panel would be covered.
  Hide_all->raise();
  panel->show();
  panel->raise();
}

// Neither redraws nor touches the lock: InstrucFileMenu follows the view again at the next
// ShowView, and the lock is worked out by SyncMainControls.
void ReportGenerate::CloseVariableOverlay() {
  InstrucFileMenu->hide();
  session_.CloseOverlays();
  Hide_all->hide();
}

// Hides only the widgets and leaves the session's own record of overlays to the caller.
// SyncMainControls then sets the lock and redraws.
void ReportGenerate::CloseSelecDir() {
  SelecDir->hide();
  Hide_all->hide();
  SyncMainControls();
}

// Copies in one direction, from the session to the widgets, and can be run at any time and
// repeatedly. Signals of the lists and fields are blocked while they are filled, so that the
// filling isn't taken for input.
void ReportGenerate::ShowView() {
  const ReportGenerateView& v = session_.view();
  const ReportDefinition& d = session_.def();
  setWindowTitle(RgQ(v.Caption));
  InstrucFileMenu->setVisible(v.InstrucFileMenuVisible);
  {
    const QSignalBlocker block(InstrucFileList);
    // Clearing the list loses the current row, so it is saved here and set again if it still
    // exists. With row 4 and a new list of 3 entries, 4 < 3 fails and it isn't restored; -1 passes
    // the test and means no row.
    const int row = InstrucFileList->currentRow();
    InstrucFileList->clear();
    for (const std::string& name : v.InstrucFileList) InstrucFileList->addItem(RgQ(name));
    if (row < InstrucFileList->count()) InstrucFileList->setCurrentRow(row);
  }
  Arrow->setVisible(v.ArrowVisible);
  SelectHelp->setVisible(v.SelectHelpVisible);
  SelectHelp->setText(RgQ(v.SelectHelp));
  for (std::size_t i = 0; i < InstLabel.size(); ++i) {
    InstLabel[i]->setText(RgQ(v.InstLabel[i]));
    InstLabel[i]->setVisible(v.InstLabelVisible[i]);
  }
  Edit->setVisible(v.EditVisible);
  Edit->setEnabled(v.EditEnabled);
  GenerateW->setVisible(v.GenerateWVisible);
  const bool canGenerate = static_cast<bool>(reportGenerateLinks().RunReportGeneration);
  RgEnableWhenLinked(GenerateW, v.GenerateWEnabled, canGenerate);
  // Sits on the menu bar and so also needs the main controls to be unlocked, unlike GenerateW on
  // the report list.
  RgEnableWhenLinked(MNUGenerate, v.MNUGenerateEnabled && v.MainControlsEnabled, canGenerate);
  RgEnableWhenLinked(Editinword, true, static_cast<bool>(reportGenerateLinks().EditTemplate));
  SelectedReport->setVisible(v.SelectedReportVisible);
  Description->setText(RgQ(v.Description));
  // Filled only when the help is to be seen. Each CR LF pair becomes one line feed, so "a\r\nb"
  // arrives as two lines.
  if (v.HelpVieWPVisible)
    HelpTextr->setPlainText(RgQ(v.HelpTextr).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  HelpVieWP->setVisible(v.HelpVieWPVisible);
  for (std::size_t i = 0; i < RefFile.size(); ++i) {
    RefFile[i]->setText(RgQ(v.RefFile[i]));
    RefFile[i]->setVisible(v.RefFileVisible[i]);
    RefFileLabel[i]->setVisible(v.RefFileVisible[i]);
  }
  MNUSaveRIF->setEnabled(v.MNUSaveRIFEnabled);
  RgEnableWhenLinked(TestChart, true, true);
  {
    const QSignalBlocker block(RefFileList);
    const int row = RefFileList->currentRow();
    RefFileList->clear();
    for (const std::string& file : v.RefFileList) RefFileList->addItem(RgQ(file));
    if (row < RefFileList->count()) RefFileList->setCurrentRow(row);
  }
  const double panelWidth = ReportGenerateSession::kWindowWidthTwips;
  const double panelHeight = ReportGenerateSession::kWindowHeightTwips - 600;
  // Shows at most one of the three panels. When the session's Panel is none of these kinds, all
  // three are hidden and the main page stays visible.
  for (auto [panel, kind] : {std::pair{Propertyes, ReportPanel::Propertyes}, std::pair{FrameVariable, ReportPanel::FrameVariable},
                             std::pair{ChoisRefFile, ReportPanel::ChoisRefFile}}) {
    if (v.Panel == kind) {
      PlaceTwips(panel, 0, 0, panelWidth, panelHeight);
      panel->show();
      panel->raise();
    } else {
      panel->hide();
    }
  }
  // What the reading received lies in front of the page it was asked from until its Ok.
  if (LoadView != nullptr && LoadView->isVisibleTo(this)) LoadView->raise();
  // The help lies in front of every page and overlay.
  if (v.HelpVieWPVisible) HelpVieWP->raise();
  {
    const QSignalBlocker block(SSignList);
    // Only the number of entries is compared, so the list is built once and then left alone;
    // changed texts at an unchanged count would not be carried over.
    if (SSignList->count() != static_cast<int>(v.SSignList.size())) {
      SSignList->clear();
      for (const std::string& entry : v.SSignList) SSignList->addItem(RgQ(entry));
    }
    SSignList->setCurrentRow(v.SSignListIndex);
  }
  const QSignalBlocker b1(TempletFileName), b2(ReportName), b3(SaveArea), b4(SaveReport);
  // Sets the text only when it differs, since setText moves the text cursor to the end. After a
  // keystroke in the middle of a name the definition already equals the box, so nothing is
  // written.
  if (TempletFileName->text().toStdString() != d.TempletFileName) TempletFileName->setText(RgQ(d.TempletFileName));
  if (ReportName->text().toStdString() != d.ReportName) ReportName->setText(RgQ(d.ReportName));
  if (SaveArea->text().toStdString() != d.SaveArea) SaveArea->setText(RgQ(d.SaveArea));
  SaveReport->setChecked(d.SaveReport != 0);
  // The block on Url is essential: its textChanged handler would otherwise bring up UrlOk although
  // nobody had typed.
  const QSignalBlocker b5(Multireport), b6(ReferenceFile), b7(Url);
  if (Url->text().toStdString() != d.Url) Url->setText(RgQ(d.Url));
  Multireport->setChecked(d.Multireport != 0);
  // Checking one option clears the other, because both are exclusive within Frame1.
  RefFileOption[d.RefFileCurrent ? 0 : 1]->setChecked(true);
  if (ReferenceFile->text().toStdString() != d.ReferenceFile) ReferenceFile->setText(RgQ(d.ReferenceFile));
  ApplyMainControls();
  ShowReportCaptions(this);
}

// Builds the page for the lines that a reading returns. Whether it is open is known only from the
// widget itself, not from the session, so its OK simply hides it and ShowView asks the widget.
void ReportGenerate::BuildReadingControls() {
  LoadView = RgPanel(client, "LoadView", 0, 0, 8205, 4875);
  LoadviewList = NamedControl(new QListWidget(LoadView), "LoadviewList");
  PlaceTwips(LoadviewList, 90, 90, 7980, 3945);
  LoadViewOk = MakeButton(LoadView, "LoadViewOk", "OK");
  PlaceTwips(LoadViewOk, 6750, 4140, 915, 465);
  LoadView->hide();
  connect(ReadData, &QPushButton::clicked, this, [this] { ReadData_Click(); });
  connect(LoadViewOk, &QPushButton::clicked, LoadView, &QWidget::hide);
}

// Opens the page empty before reading, so lines from an earlier run don't stay visible. The call
// blocks until the reading is done, and the lines are added together afterwards.
void ReportGenerate::ReadData_Click() {
  LoadviewList->clear();
  LoadView->show();
  LoadView->raise();
  std::vector<std::string> lines;
  {
    // The inner braces end the hourglass as soon as the data is in. If the reading throws, the
    // cursor is restored too, and the page stays open without lines.
    const RgBusyCursor busy;
    lines = ReceiveReportData(session_);
  }
  for (const std::string& line : lines) LoadviewList->addItem(RgQ(line));
}

// Serves both the menu entry and the button. An empty link returns before the cursor changes;
// otherwise the hourglass lasts for the whole run and is gone before the ShowView added by handle.
void ReportGenerate::RunGenerationBusy() {
  if (!reportGenerateLinks().RunReportGeneration) return;
  const RgBusyCursor busy;
  reportGenerateLinks().RunReportGeneration(session_);
}

}  // namespace qn7::gui

#include "moc_report_generate.cpp"
