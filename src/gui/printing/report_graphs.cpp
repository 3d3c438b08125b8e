/*
 * Builds the diagram controls of the report window, passes their clicks to a ReportGraphsSession
 * and writes that session's view back into them. A handler changes the session, opens or closes
 * the overlay when the session's answer calls for it, and ends with ShowGraphView. The object is
 * also a chart target: SetDataToGraph is given it together with a chart file, and DrawGraph then
 * puts its graph and legend on mschart. The picture link of the generation run and the test button
 * draw on that same control.
 */
#include "gui/printing/report_graphs.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/printing/report_run.h"

#include "gui/dialogs/common/graph_option.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "gui/printing/report_generate.h"
#include "gui/printing/report_texts.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_value_memory.h"
#include "runtime/twips.h"
#include "settings/adress.h"
#include "settings/program_settings.h"

namespace qn7::gui {

namespace {

QString ReportGraphsQ(const std::string& s) { return QString::fromStdString(s); }

// Rebuilds the list from nothing, so a QListWidgetItem pointer kept from before the call is
// dangling after it. A row of -1 leaves no current entry.
void ReportGraphsFillList(QListWidget* list, const std::vector<std::string>& lines, int row) {
  const QSignalBlocker block(list);
  list->clear();
  for (const std::string& line : lines) list->addItem(ReportGraphsQ(line));
  list->setCurrentRow(row);
}

// The window is recognised by the address of its session, which works because session() returns a
// reference to the member and not a copy. A session that belongs to no top-level window gives
// null.
ReportGenerate* ReportGraphsWindowOf(const ReportGenerateSession& session) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<ReportGenerate*>(w); window != nullptr && &window->session() == &session)
      return window;
  return nullptr;
}

// Graph g of the session's report drawn on its window's chart; none without the window or when
// the chart file cannot be read (the reader has said so).
std::optional<ImageData> ReportGraphsChartPicture(ReportGenerateSession& session, Integer g) {
  // Null passes through both lookups: without a window there is no graphs object, and the result
  // is empty.
  ReportGraphs* graphs = ReportGraphsOf(ReportGraphsWindowOf(session));
  if (graphs == nullptr) return std::nullopt;
  const ReportDefinition& def = session.def();
  // No options form takes part in a generation run, so the last argument is null;
  // GraphOptions_Click passes its window's form there.
  if (!SetDataToGraph(def, session.memory(), popt().Adress().Reports().Dir, def.NameGraph(g), *graphs, nullptr))
    return std::nullopt;
  // The graph, legend and control are the window's own, not copies made for the run, so each chart
  // drawn here replaces the one drawn before it.
  graphs->GraphDefinition().DrawGraph(*graphs->mschart, graphs->Legend());
  // 96 pixels an inch, so that the document shows the picture at the control's size in twips.
  constexpr double kTwipsPerPicturePixel = 15;
  // A control of 5655 by 3855 twips gives a picture of 377 by 257 pixels. The max below keeps each
  // side at 1 pixel or more when the control has no size.
  const int width = static_cast<int>(std::lround(graphs->mschart->Width() / kTwipsPerPicturePixel));
  const int height = static_cast<int>(std::lround(graphs->mschart->Height() / kTwipsPerPicturePixel));
  return graphs->mschart->Picture(std::max(width, 1), std::max(height, 1));
}

}  // namespace

// The window becomes the QObject parent and deletes this object with itself. The constructor uses
// window->client, ChoisRefFile, InstrucFileList, InstrucFileNew and TestChart at once, so the
// window must have built them before.
ReportGraphs::ReportGraphs(ReportGenerate* window) : QObject(window), window_(window), session_(window->session().def()) {
  // ReportGraphsOf finds the object by this name; the two strings must stay equal.
  setObjectName(QStringLiteral("ReportGraphs"));
  QWidget* client = window->client;
  // The graph list lies in the main area, under every page.
  DiagramListl = MakeLabel(client, "DiagramListl", "Diagram List");
  PlaceTwips(DiagramListl, 120, 5640, 4695, 255);
  DiagramList = NamedControl(new QListWidget(client), "DiagramList");
  PlaceTwips(DiagramList, 120, 5895, 4695, 1575);
  DiagramListAdd = MakeButton(client, "DiagramListAdd", "Add");
  PlaceTwips(DiagramListAdd, 4935, 5895, 1095, 375);
  DiagramListDel = MakeButton(client, "DiagramListDel", "Del");
  PlaceTwips(DiagramListDel, 4935, 6375, 1095, 375);
  GraphEdit = MakeButton(client, "GraphEdit", "Edit");
  PlaceTwips(GraphEdit, 4935, 6855, 1095, 375);
  // A new child widget is stacked above its siblings. Without lower() these controls would lie
  // over the pages that share the client area.
  for (QWidget* w : std::initializer_list<QWidget*>{DiagramListl, DiagramList, DiagramListAdd, DiagramListDel, GraphEdit})
    w->lower();

  GraphSelectPanel = MakeRaisedPanel(client, "GraphSelectPanel");
  // Only the size matters here; OpenPanel sets the position from the overlay placement each time.
  PlaceTwips(GraphSelectPanel, 0, 0, kPanelWidthTwips, kPanelHeightTwips);
  Label6 = MakeLabel(GraphSelectPanel, "Label6", "Select one of this graphs");
  PlaceTwips(Label6, 120, 120, 5760, 255);
  Graphlist = NamedControl(new QListWidget(GraphSelectPanel), "Graphlist");
  PlaceTwips(Graphlist, 120, 400, 5760, 2400);
  Label4 = MakeLabel(GraphSelectPanel, "Label4", "Your reference name in the word template");
  PlaceTwips(Label4, 120, 2900, 5760, 255);
  MyName = NamedControl(new QLineEdit(QStringLiteral("Set your own name"), GraphSelectPanel), "MyName");
  PlaceTwips(MyName, 120, 3180, 5760, 285);
  GraphOptions = MakeButton(GraphSelectPanel, "GraphOptions", "Options");
  PlaceTwips(GraphOptions, 120, 3780, 1095, 375);
  GraphOk = MakeButton(GraphSelectPanel, "GraphOk", "OK");
  PlaceTwips(GraphOk, 3585, 3780, 1095, 375);
  GraphCancel = MakeButton(GraphSelectPanel, "GraphCancel", "Cancel");
  PlaceTwips(GraphCancel, 4785, 3780, 1095, 375);
  GraphSelectPanel->hide();
  // The panel is a plain QFrame, so its double click is caught by a filter on this object instead
  // of an overridden event method.
  GraphSelectPanel->installEventFilter(this);

  mschart = NamedControl(new QtChartControl(window->ChoisRefFile), "mschart");
  PlaceTwips(mschart, 120, 2415, 5655, 3855);
  printall = MakeButton(client, "printall", "Print all");
  PlaceTwips(printall, 6480, 3360, 1575, 375);
  printall->lower();

  // Wraps a handler so that the controls are refreshed after it. The inner lambda holds its own
  // copy of the handler, since the connection outlives this constructor and a reference would
  // dangle.
  const auto act = [this](auto&& handler) {
    return [this, handler] {
      handler();
      ShowGraphView();
    };
  };
  connect(DiagramList, &QListWidget::itemClicked, this,
          act([this] { session_.DiagramList_Click(DiagramList->currentRow()); }));
  // The chart files are handed over first, so that the session decides with the current list.
  // ShowGraphView runs even when the session refuses, and it is also the call that makes the panel
  // visible after OpenPanel.
  connect(DiagramListAdd, &QPushButton::clicked, this, [this] {
    RefreshDiagramFiles();
    if (session_.DiagramListAdd_Click()) OpenPanel();
    ShowGraphView();
  });
  connect(GraphEdit, &QPushButton::clicked, this, [this] {
    RefreshDiagramFiles();
    if (session_.GraphEdit_Click()) OpenPanel();
    ShowGraphView();
  });
  connect(DiagramListDel, &QPushButton::clicked, this, act([this] { session_.DiagramListDel_Click(); }));
  connect(Graphlist, &QListWidget::itemClicked, this, act([this] { session_.Graphlist_Click(Graphlist->currentRow()); }));
  // textEdited comes only from the user's typing, not from setText, so writing the name back does
  // not start this handler again.
  connect(MyName, &QLineEdit::textEdited, this, act([this] { session_.MyName_Change(MyName->text().toStdString()); }));
  // When the session answers false the overlay stays open and only the view is refreshed; Cancel
  // below closes without such a test.
  connect(GraphOk, &QPushButton::clicked, this, [this] {
    if (session_.GraphOk_Click()) ClosePanel();
    ShowGraphView();
  });
  connect(GraphCancel, &QPushButton::clicked, this, [this] {
    session_.GraphCancel_Click();
    ClosePanel();
    ShowGraphView();
  });
  connect(GraphOptions, &QPushButton::clicked, this, [this] { GraphOptions_Click(); });
  // A definition read from the list or a new one: the list shows its entries.
  connect(window->InstrucFileList, &QListWidget::itemClicked, this, act([this] { session_.ViewAllGraph(); }));
  // Qt runs the slots of a signal in the order they were connected. ViewAllGraph therefore finds
  // the newly chosen definition only if the window connected its own handlers for these signals
  // before Install.
  connect(window->InstrucFileNew, &QPushButton::clicked, this, act([this] { session_.ViewAllGraph(); }));
  connect(window->TestChart, &QPushButton::clicked, this, [this] { TestChart_Click(); });
  connect(printall, &QPushButton::clicked, this, [this] { printall_Click(); });
  // The first fill; without it the lists would stay empty until the first click.
  session_.ViewAllGraph();
  ShowGraphView();
}

// Call it once per window, as each call builds and wires another set of controls.
ReportGraphs* ReportGraphs::Install(ReportGenerate* window) { return new ReportGraphs(window); }

ReportGraphs* ReportGraphsOf(ReportGenerate* window) {
  return window == nullptr ? nullptr : window->findChild<ReportGraphs*>(QStringLiteral("ReportGraphs"), Qt::FindDirectChildrenOnly);
}

ChartControl& ReportGraphs::Chart() { return *mschart; }

// The window's session counts its files from 1 while the vector starts at 0, so file 1 lands at
// index 0. A count of 0 hands over an empty list.
void ReportGraphs::RefreshDiagramFiles() {
  std::vector<std::string> files;
  ReportGenerateSession& s = window_->session();
  for (Integer i = 1; i <= s.ReportDiagramNr(); ++i) files.push_back(s.ReportDiagramFile(i));
  session_.SetDiagramFiles(std::move(files));
}

// Gets a place on the overlay stack from the window's session, lays the backdrop over the window
// and puts the panel where the placement says. It does not make the panel visible, so a call to
// ShowGraphView has to follow.
void ReportGraphs::OpenPanel() {
  const double innerWidth = ReportGenerateSession::kWindowWidthTwips;
  const double innerHeight = ReportGenerateSession::kWindowHeightTwips - 600;
  const ReportOverlayPlacement p =
      window_->session().SetHidePlog("GraphSelectPanel", kPanelWidthTwips, kPanelHeightTwips, innerWidth, innerHeight);
  PlaceTwips(window_->Hide_all, 0, 0, innerWidth, innerHeight);
  window_->Hide_all->show();
  // The panel's name identifies it on the stack; it is no caption for the user.
  window_->InfosName[0]->setText(QString());
  PlaceTwips(window_->InfosName[0], p.left, p.captionTop, kPanelWidthTwips, p.captionHeight);
  window_->InfosName[1]->setText(QString());
  PlaceTwips(window_->InfosName[1], p.left, p.lowerTop, kPanelWidthTwips, p.captionHeight);
  // The backdrop is raised before the panel; in the other order it would cover the panel.
  window_->Hide_all->raise();
  PlaceTwips(GraphSelectPanel, p.left, p.top, kPanelWidthTwips, kPanelHeightTwips);
  GraphSelectPanel->raise();
}

// One call is enough even if double clicks have opened the panel several levels deep, as the
// backdrop goes at once. The panel itself is hidden by the ShowGraphView that follows.
void ReportGraphs::ClosePanel() {
  window_->InstrucFileMenu->hide();
  window_->session().CloseOverlays();
  window_->Hide_all->hide();
}

void ReportGraphs::ShowGraphView() {
  const ReportGraphsView& v = session_.view();
  ReportGraphsFillList(DiagramList, v.DiagramList, v.DiagramListIndex);
  // Deleting needs both the view's own permission and unlocked main controls; adding and choosing
  // depend on the lock alone.
  DiagramListDel->setEnabled(v.DiagramListDelEnabled && v.MainControlsEnabled);
  DiagramListAdd->setEnabled(v.MainControlsEnabled);
  DiagramList->setEnabled(v.MainControlsEnabled);
  ReportGraphsFillList(Graphlist, v.Graphlist, v.GraphlistIndex);
  // Setting an equal text would throw the cursor to the end of the field while the user types in
  // the middle of the name.
  if (MyName->text().toStdString() != v.MyName) {
    const QSignalBlocker block(MyName);
    MyName->setText(ReportGraphsQ(v.MyName));
  }
  GraphOk->setEnabled(v.GraphOkEnabled);
  GraphSelectPanel->setEnabled(v.GraphSelectPanelEnabled);
  GraphSelectPanel->setVisible(v.GraphSelectPanelVisible);
  ShowReportCaptions(window_);
}

// The options window is loaded before the chart file is read, because the reading writes into that
// window's core and form. If it fails, the window is closed again and the result is null. InitMe
// runs after the data are in place.
GraphOption* ReportGraphs::GraphOptions_Click() {
  const std::string file = session_.SelectedGraphFile();
  if (file.empty()) return nullptr;
  GraphOption* w = GraphOption::Load();
  ReportGenerateSession& s = window_->session();
  if (!SetDataToGraph(s.def(), s.memory(), popt().Adress().Reports().Dir, file, w->Core(), &w->Form())) {
    w->close();
    return nullptr;
  }
  w->Core().InitMe();
  ShowInFront(w);
  return w;
}

// Returning true ends the double click here; other events go on to QObject. ShowGraphView sets
// only this object's controls, so the window's own are brought into line by SyncMainControls.
bool ReportGraphs::eventFilter(QObject* watched, QEvent* event) {
  if (watched == GraphSelectPanel && event->type() == QEvent::MouseButtonDblClick) {
    RefreshDiagramFiles();
    session_.OpenGraphPanel();
    OpenPanel();
    ShowGraphView();
    window_->SyncMainControls();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// Reads no chart file: the result depends on what last filled graph_ and legend_.
void ReportGraphs::TestChart_Click() {
  graph_.DrawGraph(*mschart, legend_);
  mschart->CopyPicture();
}

void ReportGraphs::printall_Click() { PrintAllReportVariables(); }

// The link holds no window. Each call looks up the window of the session it is given, so it can be
// set before a window exists.
void InstallReportChartLinks() { reportChartLinks().ChartPicture = ReportGraphsChartPicture; }

}  // namespace qn7::gui

#include "moc_report_graphs.cpp"
