/*
 * Builds the chart options window: a movable tab panel, a chart, a preview table and a text box on
 * one central area. The controls are created in code, and Wire turns their signals into named
 * events for core_, which holds the chart definition and reaches the controls through form_. Menu
 * commands pass through RunReported to core_ in the same way, while the event filter handles focus
 * changes and dragging. The free functions at the end open the window on figures of the current
 * run, with or without a stored diagram file.
 */
#include "gui/dialogs/common/graph_option.h"
#include "gui/dialogs/common/legend_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include <string>
#include <string_view>

#include "common/app_state.h"
#include "gui/dialogs/common/graph_option_texts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "platform/dialogs.h"
#include "results/data_container.h"
#include "results/report_variable_catalogue.h"
#include "settings/form_translation.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr const char* kGraphOptionName = "GraphOption";
constexpr int kGraphOptionWidth = 16000;  // twips
constexpr int kGraphOptionHeight = 10000;
constexpr int kGraphOptionPanelWidth = 7200;  // room for the nine tabs
constexpr int kGraphOptionPanelHeight = 4200;

// Positions and sizes are given in twips throughout the builders and become pixels only here, so a
// control's numbers can be compared with those of its neighbours without regard to the screen.
QRect GraphOptionTwips(int left, int top, int width, int height) {
  return QRect(LayoutPixels(left), LayoutPixels(top), LayoutPixels(width), LayoutPixels(height));
}

template <class W>
W* GraphOptionPlace(W* control, QRect at) {
  // Returning the control lets creation, placing and wiring nest in one expression, as in
  // Wire(GraphOptionBox(...)).
  control->setGeometry(at);
  return control;
}

QLabel* GraphOptionLabel(QWidget* parent, const char* name, const char* caption, QRect at, int index = -1) {
  // An index below 0 means a single control. From 0 upwards several controls share one name and
  // are told apart by index, such as the four labels named Axis1Label.
  QLabel* l = index < 0 ? MakeLabel(parent, name, caption) : NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index);
  return GraphOptionPlace(l, at);
}

QLineEdit* GraphOptionBox(QWidget* parent, const char* name, QRect at, int index = -1, const char* text = "") {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  return GraphOptionPlace(box, at);
}

QCheckBox* GraphOptionCheck(QWidget* parent, const char* name, const char* caption, QRect at, int index = -1) {
  auto* box = NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name, index);
  return GraphOptionPlace(box, at);
}

QComboBox* GraphOptionList(QWidget* parent, const char* name, QRect at, int index = -1) {
  auto* list = NamedControl(new QComboBox(parent), name, index);
  return GraphOptionPlace(list, at);
}

QFrame* GraphOptionFrame(QWidget* parent, const char* name, const char* kind, QRect at, int index = -1) {
  auto* f = NamedControl(new QFrame(parent), name, index);
  // One Qt class serves for picture boxes and shapes, so the property records which of them the
  // frame is.
  f->setProperty("Kind", kind);
  f->setFrameShape(QFrame::Box);
  // Without the filled background, controls lying under the frame would show through; the covers
  // over the axis fields depend on it.
  f->setAutoFillBackground(true);
  return GraphOptionPlace(f, at);
}

// The four-way arrows of the images by which the panel is moved.
QPixmap GraphOptionMoveImage(int size) {
  QPixmap p(size, size);
  p.fill(QColor(230, 230, 230));
  QPainter painter(&p);
  painter.setPen(QPen(Qt::black, 1));
  // For size 24, m is 12 and e is 21: both lines run from 3 to 21 and cross at 12. Each arrow head
  // is two strokes going back 3 pixels from a tip.
  const int m = size / 2, e = size - 3;
  painter.drawLine(3, m, e, m);
  painter.drawLine(m, 3, m, e);
  painter.drawLine(3, m, 6, m - 3);
  painter.drawLine(3, m, 6, m + 3);
  painter.drawLine(e, m, e - 3, m - 3);
  painter.drawLine(e, m, e - 3, m + 3);
  painter.drawLine(m, 3, m - 3, 6);
  painter.drawLine(m, 3, m + 3, 6);
  painter.drawLine(m, e, m - 3, e - 3);
  painter.drawLine(m, e, m + 3, e - 3);
  return p;
}

// A frame of the panel with its caption at the top.
QFrame* GraphOptionGroupFrame(QWidget* parent, const char* name, const char* caption, QRect at) {
  auto* f = NamedControl(new QFrame(parent), name);
  f->setProperty("Kind", "Frame");
  f->setFrameShape(QFrame::Box);
  f->setGeometry(at);
  // The caption label is named after its frame with an L added, so Lframe gets LframeL and
  // SerieFrame_1 gets SerieFrame_1L.
  const std::string captionName = std::string(name) + "L";
  GraphOptionPlace(MakeLabel(f, captionName.c_str(), caption), GraphOptionTwips(60, 30, 2400, 270));
  return f;
}

int GraphOptionIndexOf(const QObject* o) {
  const QVariant v = o->property("Index");
  // The -1 for a missing index matches the default of the builders above, so an unindexed control
  // is reported to core_ with -1.
  return v.isValid() ? v.toInt() : -1;
}

}  // namespace

GraphOption::GraphOption(QWidget* parent) : QMainWindow(parent) {
  setObjectName(kGraphOptionName);
  setWindowTitle(QString::fromStdString(CaptionByLanguage("Diagraminställningar", "Chart options")));
  // Closing deletes the window, so a pointer obtained from Open or Load must not be used after the
  // user has closed it.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* centre = new QWidget(this);
  centre->setObjectName(QStringLiteral("GraphOptionArea"));
  setCentralWidget(centre);
  BuildMenus();
  centre->setFixedSize(LayoutPixels(kGraphOptionWidth), LayoutPixels(kGraphOptionHeight));

  mschart = NamedControl(new QtChartControl(centre), "mschart");
  OutChart = NamedControl(new QtChartControl(centre), "OutChart");
  // This second chart is kept out of sight and is handed to core_ when the graph is copied; the
  // visible one stays as it is.
  OutChart->hide();
  // The order matters. The core is built on *form_, so form_ comes first, and both must exist
  // before BuildTabs, because a wired control can fire as soon as its text or selection changes
  // and its handler uses core_.
  form_ = std::make_unique<QtFormAccess>(this);
  core_ = std::make_unique<GraphOptionCore>(*form_);
  BuildTabs();
  BuildPreview();
  ShowCaptionsInSwedish(this, kGraphOptionSwedish);
  AdditionalText = GraphOptionFrame(centre, "AdditionalText", "PictureBox", GraphOptionTwips(9600, 7200, 2400, 900), 1);
  AdditionalText->installEventFilter(this);
  mschart->SetEventHandler([this](const ChartEvent& e) { RunReported([&] { core_->ChartEvent(e); }); });
  // The core knows nothing of the editor window and hides it through this hook. The test is needed
  // because the editor is made only when it is first asked for.
  core_->HideLegendEditor = [this] {
    if (legendEditor_ != nullptr) legendEditor_->hide();
  };
  RegisterWindow(this);

  // Comes after the tabs, the preview, the text box and the registration, because the core reaches
  // controls by name through form_ and they have to be there.
  core_->FormLoad();
  preview->move(LayoutPixels(100), LayoutPixels(100));
}

LegendEditor* GraphOption::Editor() const { return legendEditor_.data(); }

GraphOption::~GraphOption() {
  // The controls outlive the core while the window's children are deleted: cut their events
  // (a focus change or a list emptied on the way out) before the members go.
  if (mschart != nullptr) mschart->SetEventHandler({});
  // The editor was given a reference to *core_. As a child of this window it would otherwise be
  // deleted by the base class, after core_ is already gone.
  delete legendEditor_;
  legendEditor_ = nullptr;
  core_->HideLegendEditor = {};
  // findChildren also goes down into nested children, so controls on tab pages and in frames are
  // covered. Removing the filter stops focus events from reaching core_, and disconnect(this) cuts
  // the lambdas that were connected with this window as context.
  for (QObject* child : findChildren<QObject*>()) {
    child->removeEventFilter(this);
    child->disconnect(this);
  }
  WindowRegistry::Instance().Unregister(this);
}

GraphOption* GraphOption::Open() { return OpenWindow<GraphOption>(kGraphOptionName); }

GraphOption* GraphOption::Load() {
  // Reuses the window if it is open, otherwise makes one without a parent, which then lives until
  // it is closed. A caller therefore has to expect a window that already holds a definition.
  GraphOption* w = Open();
  return w != nullptr ? w : new GraphOption(nullptr);
}

void GraphOption::BuildMenus() {
  QMenu* files = menuBar()->addMenu(TextByLanguage("Arkiv", "File"));
  files->setObjectName(QStringLiteral("MNUFILES"));
  // The member pointer is copied into the connection, since handler itself is gone when BuildMenus
  // returns. core_ does not exist yet at this point, which does no harm because a handler runs
  // only when its item is triggered.
  const auto item = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromUtf8(name));
    connect(a, &QAction::triggered, this, [this, handler] { RunReported([&] { (this->*handler)(); }); });
    return a;
  };
  // New has no action of its own: a new definition comes with the report diagram it is opened on.
  QAction* fresh = files->addAction(QStringLiteral("New"));
  fresh->setObjectName(QStringLiteral("MNUNEW"));
  fresh->setEnabled(false);
  files->addSeparator()->setObjectName(QStringLiteral("MNUBLa1"));
  item(files, "MNULoad", "Load", &GraphOption::MNULoad_Click);
  files->addSeparator()->setObjectName(QStringLiteral("MNUBla2"));
  item(files, "MNUSAve", "Save", &GraphOption::MNUSAve_Click);
  item(files, "MNUSaveAs", "Save as", &GraphOption::MNUSaveAs_Click);
  files->addSeparator()->setObjectName(QStringLiteral("MNUBla3"));
  QAction* exit = files->addAction(QStringLiteral("Exit"));
  exit->setObjectName(QStringLiteral("MNUEXIT"));
  connect(exit, &QAction::triggered, this, &QWidget::close);
  QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
  edit->setObjectName(QStringLiteral("MNUEDit"));
  item(edit, "MNUCopyGraph", "Copy graph", &GraphOption::MNUCopyGraph_Click);
  item(edit, "MNUPreView", "Preview", &GraphOption::MNUPreView_Click);
}

void GraphOption::Wire(QWidget* control) {
  control->installEventFilter(this);
  // Name and index are read once and kept in the lambda, so a control must have both before it is
  // wired. A later change of its name would not reach the events.
  const std::string name = control->objectName().toStdString();
  const int index = GraphOptionIndexOf(control);
  const auto fire = [this, name, index](const char* event) {
    RunReported([&] { core_->ControlEvent(name, index, event); });
  };
  // Text boxes report "Change", check boxes and lists "Click". These Qt signals also come when
  // code sets a value, so filling the form from a definition raises the same events as the user
  // does, unless signals are blocked. Any other kind of control gets just the event filter.
  if (auto* box = qobject_cast<QLineEdit*>(control)) {
    connect(box, &QLineEdit::textChanged, this, [fire] { fire("Change"); });
  } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
    connect(check, &QCheckBox::stateChanged, this, [fire] { fire("Click"); });
  } else if (auto* list = qobject_cast<QComboBox*>(control)) {
    connect(list, &QComboBox::currentIndexChanged, this, [fire] { fire("Click"); });
  }
}

void GraphOption::BuildTabs() {
  SSTab = NamedControl(new QTabWidget(centralWidget()), "SSTab");
  SSTab->setGeometry(GraphOptionTwips(0, 0, kGraphOptionPanelWidth, kGraphOptionPanelHeight));
  SSTab->setAutoFillBackground(true);
  // Tab order and the image each carries.
  const std::pair<const char*, int> tabs[9] = {{"Primary axis", 6}, {"Secondary axis", 4}, {"Category axis", 5},
                                               {"Files", 1},     {"Options", 0},  {"Series", 2},
                                               {"Text boxes", 3}, {"Font", 7},     {"Graph", 8}};
  std::array<QWidget*, 9> page{};
  for (int t = 0; t < 9; ++t) {
    page[static_cast<std::size_t>(t)] = new QWidget(SSTab);
    SSTab->addTab(page[static_cast<std::size_t>(t)], QString::fromUtf8(tabs[t].first));
    const int image = tabs[t].second;
    QLabel* l = NamedControl(new QLabel(page[static_cast<std::size_t>(t)]), "Miveg1", image);
    l->setProperty("Kind", "Image");
    l->setGeometry(GraphOptionTwips(6600, 60, 360, 360));
    l->setPixmap(GraphOptionMoveImage(l->width()));
    // The image is not wired; the filter alone serves it and recognises it by the name Miveg1,
    // which is the same on all nine tabs.
    l->installEventFilter(this);
    Miveg1[static_cast<std::size_t>(image)] = l;
  }
  const char* fieldLabels[4] = {"Max value", "Min value", "Major division", "Minor division"};
  // The two value axes.
  for (int axis = 0; axis < 2; ++axis) {
    QWidget* p = page[static_cast<std::size_t>(axis)];
    Wire(GraphOptionCheck(p, axis == 0 ? "UsePrimAxis" : "UseSecAxis",
                          axis == 0 ? "Use a primary axis" : "Use a secondary axis", GraphOptionTwips(120, 120, 3000, 300)));
    for (int i = 0; i < 4; ++i) {
      // The rows start at 540, 960, 1380 and 1800 twips.
      const int top = 540 + 420 * i;
      GraphOptionLabel(p, axis == 0 ? "Axis1Label" : "Axis2Label", fieldLabels[i], GraphOptionTwips(120, top, 1800, 300), i);
      Wire(GraphOptionCheck(p, axis == 0 ? "Axis1Auto" : "Axis2Auto", "Auto", GraphOptionTwips(2000, top, 900, 300), i));
      Wire(GraphOptionBox(p, axis == 0 ? "Axis1" : "Axis2", GraphOptionTwips(3000, top, 1400, 300), i));
    }
    // An opaque cover over the four rows: it reaches from 480 to 2180, while the last row ends at
    // 2100. As long as it is visible, the fields beneath can be neither seen nor clicked. The
    // check box above and the label line at 2340 stay outside it.
    QFrame* hide = GraphOptionFrame(p, axis == 0 ? "PrimAxisHide" : "SecAxisHide", "PictureBox",
                                    GraphOptionTwips(100, 480, 4400, 1700));
    hide->raise();
    GraphOptionLabel(p, axis == 0 ? "PrimAxisLabelL" : "Text3L", "Label", GraphOptionTwips(120, 2340, 800, 300));
    GraphOptionBox(p, axis == 0 ? "PrimAxisLabel" : "Text3", GraphOptionTwips(1000, 2340, 2000, 300), -1,
                   ByLanguage("Effekt", "Power"));
  }
  GraphOptionBox(page[0], "PAXinfo", GraphOptionTwips(120, 2760, 4400, 300));

  QWidget* cat = page[2];
  Wire(GraphOptionCheck(cat, "UseCatAxis", "Use a category axis", GraphOptionTwips(120, 120, 3000, 300)));
  QFrame* lframe = GraphOptionGroupFrame(cat, "Lframe", "Labels", GraphOptionTwips(120, 540, 4800, 1300));
  GraphOptionLabel(lframe, "TextOrientCatLabelL", "Text orientation", GraphOptionTwips(120, 360, 1800, 300));
  Wire(GraphOptionList(lframe, "TextOrientCatLabel", GraphOptionTwips(2000, 360, 2200, 300)));
  Wire(GraphOptionCheck(lframe, "AutoCatLabel", "Auto layout", GraphOptionTwips(120, 780, 2400, 300)));

  QWidget* files = page[3];
  GraphOptionLabel(files, "FileCountL", "Number of files", GraphOptionTwips(120, 120, 1800, 300));
  Wire(GraphOptionBox(files, "FileCount", GraphOptionTwips(2000, 120, 800, 300)));
  Wire(GraphOptionList(files, "SelectedFile", GraphOptionTwips(3000, 120, 2300, 300)));
  QFrame* serieFrame =
      GraphOptionGroupFrame(files, "SerieFrame", "Series description", GraphOptionTwips(120, 540, 5600, 1500));
  // Positions are relative to the parent, so within a group frame they count from the frame's
  // corner: this list at 360 lies 900 twips down the page, as its frame starts at 540.
  Wire(GraphOptionList(serieFrame, "SelectedFileIndex", GraphOptionTwips(120, 360, 1500, 300)));
  GraphOptionLabel(serieFrame, "DefStapleLabel", "Label", GraphOptionTwips(1750, 360, 900, 300), 0);
  Wire(GraphOptionList(serieFrame, "DefStapleInfoChoise", GraphOptionTwips(2700, 360, 2700, 300)));
  GraphOptionLabel(serieFrame, "DefStapleLabel", "Label", GraphOptionTwips(120, 840, 900, 300), 1);
  Wire(GraphOptionBox(serieFrame, "DefStapleInfo", GraphOptionTwips(1100, 840, 3300, 300), -1,
                      ByLanguage("Referens", "Reference")));
  GraphOptionPlace(MakeButton(serieFrame, "DefStapleOk", "Ok"), GraphOptionTwips(4550, 840, 800, 330));

  QWidget* options = page[4];
  GraphOptionLabel(options, "GraphTypeL", "Type of graph", GraphOptionTwips(120, 120, 1600, 300));
  Wire(GraphOptionList(options, "GraphType", GraphOptionTwips(1800, 120, 2400, 300)));
  Wire(GraphOptionCheck(options, "Stacking", "Stacking", GraphOptionTwips(120, 540, 1500, 300)));
  Wire(GraphOptionCheck(options, "Legent", "Legend", GraphOptionTwips(1700, 540, 1100, 300)));
  // Made with index 0, so it has to be addressed as ControlId("LegentList", 0), as
  // EditLegend_Click does.
  Wire(GraphOptionList(options, "LegentList", GraphOptionTwips(2850, 540, 2000, 300), 0));
  QPushButton* editLegend = GraphOptionPlace(MakeButton(options, "EditLegend", "..."), GraphOptionTwips(4950, 540, 420, 300));
  connect(editLegend, &QPushButton::clicked, this, [this] { RunReported([this] { EditLegend_Click(); }); });
  const char* sizeLabels[4] = {"Left", "Top", "Width", "Height"};
  const char* scaleLabels[4] = {"Min X", "Min Y", "Max X", "Max Y"};
  GraphOptionLabel(options, "PictureboxSizeL", "Picture box size", GraphOptionTwips(120, 960, 2400, 300));
  GraphOptionLabel(options, "PictureBoxScaleL", "Scale in box", GraphOptionTwips(120, 2040, 2400, 300));
  for (int i = 0; i < 4; ++i) {
    // Columns start at 120, 1320, 2520 and 3720; a width of 1100 in steps of 1200 leaves a gap of
    // 100. The index ties each box to its label.
    GraphOptionLabel(options, "SizeLabel", sizeLabels[i], GraphOptionTwips(120 + 1200 * i, 1260, 1100, 300), i);
    Wire(GraphOptionBox(options, "PictureboxSize", GraphOptionTwips(120 + 1200 * i, 1560, 1100, 300), i));
    GraphOptionLabel(options, "ScaleLabel", scaleLabels[i], GraphOptionTwips(120 + 1200 * i, 2340, 1100, 300), i);
    Wire(GraphOptionBox(options, "PictureBoxScale", GraphOptionTwips(120 + 1200 * i, 2640, 1100, 300), i));
  }
  Wire(GraphOptionCheck(options, "ScaleAuto", "Auto", GraphOptionTwips(120, 3060, 1200, 300)));

  QWidget* series = page[5];
  GraphOptionLabel(series, "SerieCountL", "Number of series", GraphOptionTwips(120, 120, 1800, 300));
  Wire(GraphOptionBox(series, "SerieCount", GraphOptionTwips(2000, 120, 800, 300)));
  Wire(GraphOptionList(series, "SelectedSerie", GraphOptionTwips(3000, 120, 2300, 300)));
  QFrame* serieFrame1 =
      GraphOptionGroupFrame(series, "SerieFrame_1", "Series description", GraphOptionTwips(120, 540, 5600, 2600));
  Wire(GraphOptionList(serieFrame1, "VariableList", GraphOptionTwips(120, 360, 2600, 300)));
  Wire(GraphOptionList(serieFrame1, "SerieInfo", GraphOptionTwips(2850, 360, 2600, 300)));
  Wire(GraphOptionBox(serieFrame1, "SerieInfoText", GraphOptionTwips(120, 780, 4200, 300)));
  Wire(GraphOptionCheck(serieFrame1, "SerieAutoColor", "Auto", GraphOptionTwips(120, 1200, 900, 300)));
  QPushButton* colourEdit = GraphOptionPlace(MakeButton(serieFrame1, "SerieColorEdit", "..."), GraphOptionTwips(1100, 1200, 420, 300));
  connect(colourEdit, &QPushButton::clicked, this, [this] { RunReported([this] { SerieColorEdit_Click(); }); });
  GraphOptionLabel(serieFrame1, "SerieColorL", "Color", GraphOptionTwips(1650, 1200, 700, 300));
  GraphOptionFrame(serieFrame1, "SerieColor", "Shape", GraphOptionTwips(2400, 1200, 700, 300));
  GraphOptionBox(serieFrame1, "presentValue", GraphOptionTwips(120, 1620, 1800, 300), -1, "-");
  GraphOptionPlace(MakeButton(serieFrame1, "DefLevelOk", "Ok"), GraphOptionTwips(2050, 1620, 800, 330));

  GraphOptionBox(page[6], "Text2", GraphOptionTwips(120, 120, 5000, 300));

  QWidget* font = page[7];
  GraphOptionLabel(font, "FontNameListL", "Font name", GraphOptionTwips(120, 120, 1600, 300));
  QComboBox* fonts = GraphOptionList(font, "FontNameList", GraphOptionTwips(1800, 120, 3000, 300));
  fonts->setEditable(true);  // a stored font the printer lacks still shows
  Wire(fonts);
  GraphOptionLabel(font, "GFontSizeL", "Font size", GraphOptionTwips(120, 540, 1600, 300));
  Wire(GraphOptionBox(font, "GFontSize", GraphOptionTwips(1800, 540, 800, 300), -1, "10"));
  Wire(GraphOptionCheck(font, "GFontBold", "Bold", GraphOptionTwips(120, 960, 1300, 300)));
  Wire(GraphOptionCheck(font, "GFontItalic", "Italic", GraphOptionTwips(1450, 960, 1300, 300)));
  Wire(GraphOptionCheck(font, "GFontUnderLine", "Underline", GraphOptionTwips(2800, 960, 1400, 300)));
  Wire(GraphOptionCheck(font, "GFontStrikeThrue", "Strikethrough", GraphOptionTwips(4250, 960, 1500, 300)));
  // The chart was made earlier on the same area, and the panel has to lie above it to stay
  // reachable.
  SSTab->raise();
}

void GraphOption::BuildPreview() {
  preview = GraphOptionFrame(centralWidget(), "preview", "PictureBox", GraphOptionTwips(100, 100, 9000, 4500));
  for (int r = 0; r < 10; ++r) {
    const int top = 120 + 360 * r;
    lt[static_cast<std::size_t>(r)] = GraphOptionBox(preview, "lt", GraphOptionTwips(120, top, 1800, 330), r);
    ltc[static_cast<std::size_t>(r)] = GraphOptionFrame(preview, "ltc", "Shape", GraphOptionTwips(1950, top, 240, 330), r);
    // Cells are numbered down the columns: row 3 in column 2 is cell 3 + 10 * 2 = 23, and the last
    // is 9 + 10 * 5 = 59. MNUPreView_Click computes the same number from kRows, so the 10 here
    // must equal kRows.
    for (int k = 0; k < 6; ++k)
      MT[static_cast<std::size_t>(r + 10 * k)] =
          GraphOptionBox(preview, "MT", GraphOptionTwips(2250 + 1100 * k, top, 1050, 330), r + 10 * k);
  }
  PrevCan = GraphOptionPlace(MakeButton(preview, "PrevCan", "Cancel"), GraphOptionTwips(120, 3840, 1200, 375));
  // Cancel only hides the table. Its controls stay and are filled again by the next preview.
  connect(PrevCan, &QPushButton::clicked, preview, &QWidget::hide);
  preview->hide();
}

void GraphOption::MNULoad_Click() { core_->Load(); }

void GraphOption::MNUSAve_Click() { core_->Save(); }

void GraphOption::MNUSaveAs_Click() { core_->SaveAs(); }

void GraphOption::MNUCopyGraph_Click() { core_->CopyGraph(*OutChart); }

void GraphOption::MNUPreView_Click() {
  // The same controls serve each preview, so every row and cell is set anew and those not needed
  // are hidden; otherwise figures of a longer earlier table would remain.
  const GraphOptionPreview p = core_->PreView();
  for (int r = 0; r < GraphOptionPreview::kRows; ++r) {
    QLineEdit* label = lt[static_cast<std::size_t>(r)];
    label->setVisible(r < p.rows);
    label->setText(QString::fromStdString(p.labels[static_cast<std::size_t>(r)]));
    QFrame* swatch = ltc[static_cast<std::size_t>(r)];
    // Row 0 has a label but no colour swatch. With p.rows at 4, labels 0 to 3 and swatches 1 to 3
    // are shown.
    swatch->setVisible(r >= 1 && r < p.rows);
    if (r >= 1 && r < p.rows) form_->SetBackColor(ControlId("ltc", r), p.swatches[static_cast<std::size_t>(r)]);
    for (int k = 0; k < GraphOptionPreview::kColumns; ++k) {
      const auto cell = static_cast<std::size_t>(r + GraphOptionPreview::kRows * k);
      MT[cell]->setText(QString::fromStdString(p.cells[cell]));
      MT[cell]->setVisible(p.cellShown[cell]);
    }
  }
  preview->show();
  preview->raise();
}

void GraphOption::SerieColorEdit_Click() {
  ColorDialogRequest request;
  // The list counts from 0 and the definition's series from 1, so the first entry stands for
  // series 1. The dialog opens on the colour the series has now, and a cancelled dialog leaves the
  // definition untouched.
  request.color = core_->GraphDefinition().SerieFillColor(form_->ListIndex("SelectedSerie") + 1);
  const ColorDialogResult chosen = ShowColor(request);
  if (chosen.cancelled) return;
  core_->SerieColorChosen(chosen.color);
}

void GraphOption::EditLegend_Click() {
  // Made on first use and kept afterwards, as the core's hook only hides it. It is given the font
  // list of the Font tab, so that list must exist by then.
  if (legendEditor_ == nullptr)
    legendEditor_ = new LegendEditor(this, *core_, findChild<QComboBox*>(QStringLiteral("FontNameList")));
  // Styles count from 1, list entries from 0.
  legendEditor_->EditStyle(form_->ListIndex(ControlId("LegentList", 0)) + 1);
}

bool GraphOption::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The core gets the name without an index, so it cannot tell controls of one name apart here.
  // The event is then passed on, as the control still needs it to take or lose the focus.
  if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
    const std::string name = watched->objectName().toStdString();
    if (type == QEvent::FocusIn) {
      core_->GotFocus(name);
    } else {
      core_->LostFocus(name);
    }
    return QMainWindow::eventFilter(watched, event);
  }
  const bool mouse =
      type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
  if (!mouse) return QMainWindow::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  // The position is relative to the watched control, not to the window. The cast holds because
  // only mouse events get this far.
  const QPointF at = static_cast<QMouseEvent*>(event)->position();
  if (watched->objectName() == QStringLiteral("Miveg1") && widget != nullptr) {
    if (type == QEvent::MouseButtonPress) widget->setCursor(Qt::SizeAllCursor);
    // Qt keeps sending the mouse to the control that was pressed until release, so the point may
    // lie outside the image and may be negative. A release at (150, 40) shifts the panel 150
    // pixels right and 40 down, provided the image is smaller than that.
    if (type == QEvent::MouseButtonRelease) {
      RunReported([&] {
        // The panel moves by the distance from the image's corner to the release point; a
        // release on the image itself is a click, which sends the panel to the next corner.
        SSTab->move(SSTab->pos() + at.toPoint());
        if (widget->rect().contains(at.toPoint())) {
          // NextCorner works in twips, hence the conversion both ways. Its place replaces the
          // small shift made just before, so a click leaves no offset behind.
          const OptionPanelPlace place = core_->NextCorner(LayoutTwips(centralWidget()->width()),
                                                     LayoutTwips(centralWidget()->height()),
                                                     LayoutTwips(SSTab->width()), LayoutTwips(SSTab->height()));
          SSTab->move(LayoutPixels(place.left), LayoutPixels(place.top));
        }
      });
      widget->unsetCursor();
    }
    // The event ends here and does not reach the label; the same goes for the text box below.
    return true;
  }
  if (watched == AdditionalText) {
    const double x = LayoutTwips(at.x()), y = LayoutTwips(at.y());
    if (type == QEvent::MouseButtonPress) core_->TextBoxDown(x, y);
    if (type == QEvent::MouseButtonRelease) core_->TextBoxUp();
    if (type == QEvent::MouseMove) {
      // left and top go in as the box's present corner and are used as the new one only when
      // TextBoxMove returns true. Without mouse tracking Qt sends moves only while a button is
      // held.
      double left = LayoutTwips(AdditionalText->x()), top = LayoutTwips(AdditionalText->y());
      if (core_->TextBoxMove(x, y, left, top)) AdditionalText->move(LayoutPixels(left), LayoutPixels(top));
    }
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

GraphOption* OpenGraphOptionOnRunFigures(const std::filesystem::path& diagramFile) {
  GraphOption* w = GraphOption::Load();
  GraphOptionTarget& target = w->Core();
  Graph& g = target.GraphDefinition();
  // False both for an empty path and for a file that could not be loaded; in either case the
  // default series further down are set up.
  const bool read = !diagramFile.empty() && LoadChartDefinition(diagramFile, target.Reader(), g, target.Legend());
  g.SetSelectebly(w->Form());
  g.SetDataToForm(w->Form(), target.Legend(), [w] { w->Core().Legent_Click(); });
  // The run's heat parts (radiators, supply air, hot water) and total, kWh/m² over the year, as
  // the one data file's variables.
  constexpr Integer kRunFigures[4] = {1001, 1002, 1003, 1004};
  DataContainer figures;
  // Only the file name is shown as the data file, without its folder. A project that has no file
  // yet appears as QN7.
  std::string projectName = std::filesystem::path(appState().Ps_AktuelProjectFile).filename().string();
  if (projectName.empty()) projectName = "QN7";
  g.SetFilelistData(0, projectName);
  for (int i = 0; i < 4; ++i) {
    std::string name;
    // The catalogue is searched to its end, so the last entry with the number gives the name; if
    // there is none, the name stays empty.
    for (const ReportVariableEntry& e : ReportVariableCatalogue())
      if (e.number == kRunFigures[i]) name = std::string(e.name);
    // Variables count from 1 and data files from 0 in these calls: figure 1001 becomes variable 1
    // and its value goes to file 0.
    g.SetVariablelistData(i + 1, name);
    g.SetNameVariable(i + 1, name);
    g.SetVariableValue(i + 1, 0, figures.Values(kRunFigures[i], 3, 0, 1, 1, 1));
  }
  // A definition that was read keeps its own series and files. Otherwise series n simply shows
  // variable n under that variable's name, which is why the variable list has to be filled before
  // this step.
  if (!read) {
    g.SerieCount = 4;
    for (int n = 1; n <= 4; ++n) {
      g.SetSerieRefIndex(n, static_cast<Integer>(n));
      g.SetSerieRefText(n, g.VariablelistData(n));
      g.SetSerieInfoIndex(n, 3);
    }
    g.FileCount = 1;
    g.SetFileRefIndex(1, 1);
    g.SetFileInfoIndex(1, 2);
  }
  // Drawn last, once names, values and series are in place, and before the window comes to the
  // front.
  g.DrawGraph(*w->mschart, target.Legend());
  target.InitMe();
  ShowInFront(w);
  return w;
}

void OpenGraphOptionFromTestWindow() {
  FileDialogRequest request;
  request.title = DiagramFileTitle();
  request.filter = DiagramFileFilter();
  request.initialFolder = popt().Adress().Reports().Dir;
  request.defaultExt = std::string(GraphOptionCore::kDiagramExtension);
  const FileDialogResult chosen = ShowOpen(request);
  // Cancelling the file dialog does not stop the opening: the empty path leads to the default
  // diagram of the four run figures.
  OpenGraphOptionOnRunFigures(chosen.cancelled ? std::filesystem::path() : chosen.fileName);
}

}  // namespace qn7::gui

#include "moc_graph_option.cpp"
