/*
 * Builds a window that redraws the result window's current graph at a chosen size and hands it to
 * the clipboard or to a bitmap file. DrawIt is the centre: it reads the option fields through
 * Choices, then fills either Chart (bar views) or Varak (the duration picture), and resizing,
 * opening and the options panel's OK lead back to it. sizeLock_ decides whether a resize counts as
 * the user's own choice and is stored. Settings shared with the rest of the program are saved in
 * the constructor, changed while the window is open and put back in closeEvent, so a new shared
 * setting needs the same three steps.
 */
#include "gui/results/charts/copy_graph_form.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

#include "calc/diagram_pane.h"
#include "common/app_state.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/results/charts/bitmap_save.h"
#include "platform/bmp_file.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "results/output/bar_charts.h"
#include "results/window/result_window_state.h"
#include "runtime/convert.h"
#include "settings/adress.h"
#include "settings/copy_size_class.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace copy_graph_form {
// Sizes are stored and shown in twips, while Qt works in pixels; 15 twips a pixel is 1440 twips an
// inch at 96 pixels an inch.
constexpr double kTwipsPerPixel = 15;
QString S(const char* swedish, const char* english) { return QString::fromStdString(CaptionByLanguage(swedish, english)); }
std::string Text(QLineEdit* box) { return box->text().toStdString(); }
}  // namespace copy_graph_form

// Builds the controls first, then connects them, then loads the last used settings. The window is
// not given its remembered size here: that size includes the window frame, which is known once the
// window is shown, so it is left in openingWidth_ and openingHeight_ for Open to apply.
CopyGraphForm::CopyGraphForm() : QWidget(nullptr, Qt::Window) {
  using namespace copy_graph_form;
  NameControl(this, kCopyGraphFormName);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(S("Kopiera graf", "Copy graph"));

  menus = new QMenuBar(this);
  menus->addMenu(S("Arkiv", "File"));
  MnusaveAs = menus->addAction(S("&Spara som bildfil", "&Save as picture file"));
  NameControl(MnusaveAs, "MnusaveAs");
  menus->addMenu(S("Redigera", "Edit"));
  MNUCopy = menus->addAction(S("&Kopiera som objekt", "&Copy as object"));
  NameControl(MNUCopy, "MNUCopy");
  MNUCopyBMP = menus->addAction(S("&Kopiera som bitmapp", "Copy as &bitmap"));
  NameControl(MNUCopyBMP, "MNUCopyBMP");
  mnuoption = menus->addAction(S("&Egenskaper", "&Properties"));
  NameControl(mnuoption, "mnuoption");
  MNUCancel = menus->addAction(S("&Avbryt", "&Cancel"));
  NameControl(MNUCancel, "MNUCancel");

  Varak = NamedControl(new CanvasWidget(this), "Varak");
  CopyHolder = NamedControl(new QFrame(this), "CopyHolder");
  Chart = NamedControl(new QtChartControl(CopyHolder), "Chart");

  // The options panel.
  OptionHolder = MakeRaisedPanel(this, "OptionHolder");
  auto* options = new QGridLayout(OptionHolder);
  auto* font = NamedControl(new QGroupBox(S("Teckensnitt", "Font"), OptionHolder), "Frame2");
  auto* fontGrid = new QGridLayout(font);
  FontNameData = NamedControl(new QLineEdit(QStringLiteral("Ariel"), font), "FontNameData");
  FontSizeData = NamedControl(new QLineEdit(QStringLiteral("12"), font), "FontSizeData");
  FontBoldData = NamedControl(new QCheckBox(S("Fet", "Bold"), font), "FontBoldData");
  FontItalicData = NamedControl(new QCheckBox(S("Kursiv", "Italic"), font), "FontItalicData");
  FontBrows = MakeButton(font, "FontBrows", "...");
  fontGrid->addWidget(new QLabel(S("Namn", "Name"), font), 0, 0);
  fontGrid->addWidget(FontNameData, 0, 1);
  fontGrid->addWidget(FontBrows, 0, 2);
  fontGrid->addWidget(new QLabel(S("Storlek", "Size"), font), 1, 0);
  fontGrid->addWidget(FontSizeData, 1, 1);
  fontGrid->addWidget(FontBoldData, 2, 0);
  fontGrid->addWidget(FontItalicData, 2, 1);
  auto* size = NamedControl(new QGroupBox(S("Storlek", "Size"), OptionHolder), "Frame3");
  auto* sizeGrid = new QGridLayout(size);
  WidthData = NamedControl(new QLineEdit(QStringLiteral("0"), size), "WidthData");
  HeightData = NamedControl(new QLineEdit(QStringLiteral("0"), size), "HeightData");
  sizeGrid->addWidget(new QLabel(S("Bredd", "Width"), size), 0, 0);
  sizeGrid->addWidget(WidthData, 0, 1);
  sizeGrid->addWidget(new QLabel(S("Höjd", "Height"), size), 1, 0);
  sizeGrid->addWidget(HeightData, 1, 1);
  auto* style = NamedControl(new QGroupBox(S("Stil", "Style"), OptionHolder), "Frame1");
  auto* styleRow = new QHBoxLayout(style);
  SaveData = MakeButton(style, "SaveData", "");
  SaveData->setText(S("Spara storlek", "Save size"));
  LoadData = MakeButton(style, "LoadData", "");
  LoadData->setText(S("Hämta storlek", "Load size"));
  Deletedata = MakeButton(style, "Deletedata", ByLanguage("Ta bort", "Delete"));
  auto* help = MakeButton(style, "Help", "?");
  help->setEnabled(false);
  for (QPushButton* b : {SaveData, LoadData, Deletedata, help}) styleRow->addWidget(b);
  Frame6 = NamedControl(new QGroupBox(S("Stapeldiagram", "Bar chart"), OptionHolder), "Frame6");
  auto* bars = new QVBoxLayout(Frame6);
  LegendData = NamedControl(new QCheckBox(S("Teckenförklaring", "Legend"), Frame6), "LegendData");
  LegendData->setChecked(true);
  BW = NamedControl(new QCheckBox(S("Svartvitt", "Black-white"), Frame6), "BW");
  bars->addWidget(LegendData);
  bars->addWidget(BW);
  Frame5 = NamedControl(new QGroupBox(S("Typ av diagram", "Type of diagram"), OptionHolder), "Frame5");
  auto* types = new QVBoxLayout(Frame5);
  const std::pair<const char*, const char*> typeCaptions[4] = {{"Inomhus Temperaturer", "Indoor temperatures"},
                                                              {"Temperatur byggnad", "Building temperature"},
                                                              {"Klimathållningssystem", "Climate-control system"},
                                                              {"Effekt byggnad", "Building power"}};
  // The index of a button is its graph type plus 2: buttons 0 to 3 stand for DiagramType -2 to 1.
  // The click handlers and the preselection at the end of the constructor both rely on this order,
  // so a caption can't be moved without changing them.
  for (int i = 0; i < 4; ++i) {
    TypeOfVarak[static_cast<std::size_t>(i)] =
        NamedControl(new QRadioButton(S(typeCaptions[i].first, typeCaptions[i].second), Frame5), "TypeOfVarak", i);
    types->addWidget(TypeOfVarak[static_cast<std::size_t>(i)]);
  }
  Frame4 = NamedControl(new QGroupBox(S("Varaktighetsdiagram", "Duration diagram"), OptionHolder), "Frame4");
  auto* layouts = new QVBoxLayout(Frame4);
  const std::pair<const char*, const char*> layoutCaptions[6] = {
      {"Dag", "Day"}, {"Natt", "Night"}, {"Dag och natt sida vid sida", "Day and night side by side"},
      {"Dag och natt ovanför varandra", "Day and night one above the other"},
      {"Dag och natt på samma graf", "Day and night in one graph"},
      {"dela ej upp graf i delar av dygn", "do not split the graph into parts of the day"}};
  // The button's index is the layout number that Choices returns; DrawIt adds 1 to it for
  // ScreenGraph. The third button, index 2, is checked at start and so gives layout 3 there.
  for (int i = 0; i < 6; ++i) {
    VarakOption[static_cast<std::size_t>(i)] =
        NamedControl(new QRadioButton(S(layoutCaptions[i].first, layoutCaptions[i].second), Frame4), "VarakOption", i);
    layouts->addWidget(VarakOption[static_cast<std::size_t>(i)]);
  }
  VarakOption[2]->setChecked(true);
  OptionHolderOk = MakeButton(OptionHolder, "OptionHolderOk", ByLanguage("Ok", "OK"));
  OptionHolderCancel = MakeButton(OptionHolder, "OptionHolderCancel", ByLanguage("Avbryt", "Cancel"));
  options->addWidget(font, 0, 0);
  options->addWidget(size, 0, 1);
  options->addWidget(style, 1, 0, 1, 2);
  options->addWidget(Frame6, 2, 0);
  // Shares its grid cell with Frame6. That works because mnuoption_Click shows Frame4 for the
  // picture view and Frame6 for the chart view, not both at once.
  options->addWidget(Frame4, 2, 0);
  options->addWidget(Frame5, 2, 1);
  auto* okRow = new QHBoxLayout;
  okRow->addStretch(1);
  okRow->addWidget(OptionHolderOk);
  okRow->addWidget(OptionHolderCancel);
  options->addLayout(okRow, 3, 0, 1, 2);
  options->setRowStretch(4, 1);
  // The chart view's frame until the options panel opens in a view.
  Frame4->hide();
  Frame5->hide();
  OptionHolder->hide();

  // The size-set panel, over the options panel.
  SavePic = MakeRaisedPanel(OptionHolder, "SavePic");
  // SavePic is a child of OptionHolder, so it disappears together with the options panel and its
  // geometry is relative to that panel.
  auto* sets = new QVBoxLayout(SavePic);
  SavePicText = NamedControl(new QLabel(S("Sparas under", "Saved under"), SavePic), "SavePicText");
  Storlekslista = NamedControl(new QComboBox(SavePic), "Storlekslista");
  Storlekslista->setEditable(true);
  SavePicName = NamedControl(new QLineEdit(SavePic), "SavePicName");
  // Kept hidden as the holder of the name that Fields saves a set under. OpenSizeSets fills it
  // from the selected row, and typing in the list's edit field replaces it.
  SavePicName->hide();
  forkl = NamedControl(new QLabel(QStringLiteral("-"), SavePic), "forkl");
  SavePicOk = MakeButton(SavePic, "SavePicOk", ByLanguage("Ok", "OK"));
  SavePicCancel = MakeButton(SavePic, "SavePicCancel", ByLanguage("Avbryt", "Cancel"));
  auto* setButtons = new QHBoxLayout;
  setButtons->addWidget(SavePicOk);
  setButtons->addWidget(SavePicCancel);
  setButtons->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{SavePicText, Storlekslista, forkl}) sets->addWidget(w);
  sets->addLayout(setButtons);
  sets->addStretch(1);
  SavePic->hide();
  RegisterWindow(this);

  connect(mnuoption, &QAction::triggered, this, [this] { mnuoption_Click(); });
  connect(OptionHolderOk, &QPushButton::clicked, this, [this] { OptionHolderOk_Click(); });
  connect(OptionHolderCancel, &QPushButton::clicked, this, [this] { OptionHolderCancel_Click(); });
  connect(FontBrows, &QPushButton::clicked, this, [this] { FontBrows_Click(); });
  connect(SaveData, &QPushButton::clicked, this, [this] { OpenSizeSets(SizeSetMode::Save); });
  connect(LoadData, &QPushButton::clicked, this, [this] { OpenSizeSets(SizeSetMode::Load); });
  connect(Deletedata, &QPushButton::clicked, this, [this] { OpenSizeSets(SizeSetMode::Delete); });
  connect(Storlekslista, &QComboBox::activated, this, [this] { Storlekslista_Click(); });
  // Only a typed name: choosing a row afterwards keeps it.
  connect(Storlekslista->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { SavePicName->setText(text); });
  connect(SavePicOk, &QPushButton::clicked, this, [this] { SavePicOk_Click(); });
  connect(SavePicCancel, &QPushButton::clicked, SavePic, &QWidget::hide);
  connect(MNUCopy, &QAction::triggered, this, [this] { MNUCopy_Click(); });
  connect(MNUCopyBMP, &QAction::triggered, this, [this] { MNUCopyBMP_Click(); });
  connect(MnusaveAs, &QAction::triggered, this, [this] { MnusaveAs_Click(); });
  connect(MNUCancel, &QAction::triggered, this, &QWidget::close);
  // Stores the choice in the shared application state at once, before OK: the first button gives
  // -2 and the last one 1. closeEvent puts the earlier type back.
  for (int i = 0; i < 4; ++i)
    connect(TypeOfVarak[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [i] { appState().DiagramType = static_cast<Integer>(i - 2); });

  // Opening: the settings last used, the main window's graph type.
  if (QWidget* main = MainWindow()) main->setEnabled(false);
  // Keeps resizeEvent from storing the default size below as the user's last size before the
  // remembered one has been applied. Open releases the lock.
  sizeLock_ = true;
  // DrawIt overwrites this program setting with the window's own check box, so the value from
  // before is kept for closeEvent.
  savedBlackWhite_ = popt().StaplesPropBW;
  sizeSetIndex_ = 0;
  resize(965, 604 + menus->sizeHint().height());  // a client area of 14475 x 9060 twips
  GraphCopySize last;
  bool blackWhite = false;
  // When nothing can be read, the opening sizes stay 0 and Open keeps the default size set above.
  // The size fields aren't filled from the stored texts here, since Open writes the size the
  // window really got.
  if (ReadLastGraphCopy(last, blackWhite)) {
    ShowFields(last, false);
    BW->setChecked(blackWhite);
    // Taken once the window is shown, when it has its frame.
    openingWidth_ = NumValue(last.width).ToDouble();
    openingHeight_ = NumValue(last.height).ToDouble();
  }
  savedDiagramType_ = appState().DiagramType;
  // Inverse of the click handlers: type -2 checks button 0 and type 1 checks button 3. Another
  // value would index outside the array, so it leaves the buttons unchecked.
  if (savedDiagramType_ >= -2 && savedDiagramType_ <= 1) TypeOfVarak[static_cast<std::size_t>(savedDiagramType_ + 2)]->setChecked(true);
}

// Enables the main window here as well as in closeEvent, so it doesn't stay disabled if the window
// is destroyed without a close event.
CopyGraphForm::~CopyGraphForm() {
  WindowRegistry::Instance().Unregister(this);
  if (QWidget* main = MainWindow()) main->setEnabled(true);
}

CopyGraphForm* CopyGraphForm::Loaded() { return OpenWindow<CopyGraphForm>(kCopyGraphFormName); }

// Reuses the window if it is already open, and then merely brings it to the front and redraws it.
// For a new window the order matters: show it, so that the frame's size is known, apply the
// remembered outer size while sizeLock_ still holds, release the lock, and then record the size
// actually reached.
CopyGraphForm* CopyGraphForm::Open() {
  CopyGraphForm* w = Loaded();
  const bool opening = w == nullptr;
  if (opening) w = new CopyGraphForm();
  ShowInFront(w);
  if (opening) {
    if (w->openingWidth_ > 0 && w->openingHeight_ > 0) w->SetOuterSize(w->openingWidth_, w->openingHeight_);
    w->sizeLock_ = false;
    StoreLastGraphCopySize(w->OuterWidth(), w->OuterHeight());
    w->WidthData->setText(QString::number(std::lround(w->OuterWidth())));
    w->HeightData->setText(QString::number(std::lround(w->OuterHeight())));
  }
  w->DrawIt();
  return w;
}

double CopyGraphForm::OuterWidth() const { return frameGeometry().width() * copy_graph_form::kTwipsPerPixel; }
double CopyGraphForm::OuterHeight() const { return frameGeometry().height() * copy_graph_form::kTwipsPerPixel; }

// Takes an outer size, clamps it in twips, converts it to pixels and subtracts the frame, because
// resize sets the client area alone. With a frame 16 pixels wide, 15000 twips become 1000 pixels
// outside and 984 inside, provided the clamp lets 15000 through.
void CopyGraphForm::SetOuterSize(double widthTwips, double heightTwips) {
  const QSize frame = frameGeometry().size() - size();
  resize(static_cast<int>(std::lround(ClampGraphCopyWidth(widthTwips) / copy_graph_form::kTwipsPerPixel)) - frame.width(),
         static_cast<int>(std::lround(ClampGraphCopyHeight(heightTwips) / copy_graph_form::kTwipsPerPixel)) - frame.height());
}

// Collects the fields as one size set. Font size, width and height are passed on as the typed
// text, without being parsed. The black and white choice isn't part of a set; closeEvent stores it
// beside the set.
GraphCopySize CopyGraphForm::Fields() const {
  using copy_graph_form::Text;
  GraphCopySize f;
  f.name = Text(SavePicName);
  f.fontSize = Text(FontSizeData);
  f.fontName = Text(FontNameData);
  f.bold = FontBoldData->isChecked();
  f.italic = FontItalicData->isChecked();
  f.width = Text(WidthData);
  f.height = Text(HeightData);
  f.legend = LegendData->isChecked();
  return f;
}

// Counterpart of Fields, except that the set's name isn't shown. Without withSize the width and
// height fields are left alone, which the constructor needs because the window's real size isn't
// settled yet.
void CopyGraphForm::ShowFields(const GraphCopySize& f, bool withSize) {
  FontSizeData->setText(QString::fromStdString(f.fontSize));
  FontNameData->setText(QString::fromStdString(f.fontName));
  FontBoldData->setChecked(f.bold);
  FontItalicData->setChecked(f.italic);
  LegendData->setChecked(f.legend);
  if (withSize) {
    WidthData->setText(QString::fromStdString(f.width));
    HeightData->setText(QString::fromStdString(f.height));
  }
}

GraphCopyChoices CopyGraphForm::Choices() const {
  GraphCopyChoices c;
  c.blackWhite = BW->isChecked();
  c.legend = LegendData->isChecked();
  c.fontName = FontNameData->text().toStdString();
  c.fontSize = FontSizeData->text().toStdString();
  c.bold = FontBoldData->isChecked();
  c.italic = FontItalicData->isChecked();
  // Stays -1 when no layout button is checked; DrawIt then leaves the duration picture undrawn.
  c.durationLayout = -1;
  for (int i = 0; i < 6; ++i)
    if (VarakOption[static_cast<std::size_t>(i)]->isChecked()) {
      c.durationLayout = i;
      break;
    }
  return c;
}

// Uses isHidden rather than isVisible, so the answer follows what DrawIt last did to Varak and
// doesn't turn false because the window itself is off the screen.
bool CopyGraphForm::PictureView() const { return !Varak->isHidden(); }

// Picks the graph by the result window's ViewMode: 1 is energy, 2 is power, 3 is the duration
// picture. The first two hide Varak so that the chart beneath it shows. Copying as an object is
// switched off in mode 3, because that command copies Chart and not the picture.
void CopyGraphForm::DrawIt() {
  try {
    const GraphCopyChoices c = Choices();
    ProgramSettings& ps = popt();
    // The black and white choice goes into the program settings before drawing, as the drawing
    // functions called below aren't passed it in modes 1 and 2.
    ps.StaplesPropBW = c.blackWhite;
    switch (ResWindow().ViewMode) {
      case 1:
        Varak->hide();
        MNUCopy->setEnabled(true);
        DrawEnergy(*Chart, static_cast<Integer>(ps.StaplesPropEAuto), static_cast<Integer>(ps.StaplesPropESort));
        break;
      case 2:
        Varak->hide();
        MNUCopy->setEnabled(true);
        DrawPower(*Chart, static_cast<Integer>(ps.StaplesPropPAuto), static_cast<Integer>(ps.StaplesPropPSort));
        break;
      case 3:
        MNUCopy->setEnabled(false);
        if (c.durationLayout >= 0) {
          Varak->show();
          Varak->raise();
          // Placed below the menu bar, since the window has no layout that would keep the two
          // apart.
          Varak->setGeometry(0, menus->height(), width(), height() - menus->height());
          // Layout buttons count from 0 and ScreenGraph's layouts from 1, so button 5, the
          // undivided graph, is drawn as layout 6.
          ScreenGraph(c.durationLayout + 1, c);
          Varak->update();
        }
        break;
      default: break;
    }
    ApplyGraphCopyLook(*Chart, c);
  } catch (...) {
    popt().VarakPropType = 0;
    ReportUnhandledError(std::current_exception());
  }
}

// Lays out the overlapping panels by hand. Varak, CopyHolder and OptionHolder fill the client area
// below the menu, while Chart and SavePic start at 0, 0 because their coordinates are those of
// their parents.
void CopyGraphForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QRect client(0, menus->height(), width(), height() - menus->height());
  for (QWidget* w : std::initializer_list<QWidget*>{Varak, CopyHolder, OptionHolder}) w->setGeometry(client);
  Chart->setGeometry(0, 0, client.width(), client.height());
  SavePic->setGeometry(0, 0, client.width(), client.height());
  // The hidden panels are laid out at the new size too.
  for (QWidget* panel : {static_cast<QWidget*>(OptionHolder), static_cast<QWidget*>(SavePic)})
    if (panel->layout() != nullptr) panel->layout()->activate();
  // With the lock on, a resize made by the program is neither stored nor written into the size
  // fields. Otherwise growing the window for the options panel would overwrite the width and
  // height the user is about to edit.
  if (!sizeLock_) {
    StoreLastGraphCopySize(OuterWidth(), OuterHeight());
    WidthData->setText(QString::number(std::lround(OuterWidth())));
    HeightData->setText(QString::number(std::lround(OuterHeight())));
  }
  if (isVisible()) DrawIt();
}

// Opens the options panel, and is also called by SavePicOk_Click to return to it. The lock goes on
// before the window may grow, and the save and object copy commands are off until the panel
// closes.
void CopyGraphForm::mnuoption_Click() {
  Storlekslista_Click();
  sizeLock_ = true;
  MnusaveAs->setEnabled(false);
  MNUCopy->setEnabled(false);
  const bool picture = PictureView();
  Frame4->setVisible(picture);
  Frame5->setVisible(picture);
  Frame6->setVisible(!picture);
  // A small picture size leaves the panel no room: the window grows while the panel is open.
  const QSize need = OptionHolder->minimumSizeHint() + QSize(0, menus->height());
  // Remembers the size from the first opening. An invalid QSize means none is held; without the
  // test, the second call from SavePicOk_Click would replace the user's size with the enlarged
  // one.
  if (!sizeBeforeOptions_.isValid()) sizeBeforeOptions_ = size();
  if (width() < need.width() || height() < need.height()) resize(size().expandedTo(need));
  OptionHolder->show();
  OptionHolder->raise();
}

void CopyGraphForm::OptionHolderOk_Click() {
  sizeLock_ = true;
  // Forgets the earlier size before OptionHolderCancel_Click runs at the end. If it were still
  // held, that call would undo the size set on the next line.
  sizeBeforeOptions_ = QSize();
  SetOuterSize(NumValue(WidthData->text().toStdString()).ToDouble(), NumValue(HeightData->text().toStdString()).ToDouble());
  // A size outside what a window can take shows as the one taken.
  WidthData->setText(QString::number(std::lround(OuterWidth())));
  HeightData->setText(QString::number(std::lround(OuterHeight())));
  // Drawn explicitly, because a changed font or legend must take effect even when the size is the
  // same and no resize event follows.
  DrawIt();
  OptionHolderCancel_Click();
}

void CopyGraphForm::OptionHolderCancel_Click() {
  // Restores the size while the lock is still on, so the step back isn't recorded as a new choice
  // by the user. After OK no size is held and nothing is resized.
  if (sizeBeforeOptions_.isValid() && sizeBeforeOptions_ != size()) resize(sizeBeforeOptions_);
  sizeBeforeOptions_ = QSize();
  sizeLock_ = false;
  MnusaveAs->setEnabled(true);
  MNUCopy->setEnabled(true);
  OptionHolder->hide();
}

void CopyGraphForm::FontBrows_Click() {
  try {
    FontDialogRequest request;
    request.flags = 0x8003;
    request.font.name = FontNameData->text().toStdString();
    request.font.size = static_cast<float>(NumValue(FontSizeData->text().toStdString()).ToDouble());
    request.font.bold = FontBoldData->isChecked();
    request.font.italic = FontItalicData->isChecked();
    const FontDialogResult chosen = ShowFont(request);
    // A cancelled dialog leaves the fields untouched. A chosen font is also only written to the
    // fields; the graph takes it at the next DrawIt.
    if (chosen.cancelled) return;
    FontSizeData->setText(QString::fromStdString(CStr(static_cast<Single>(chosen.font.size))));
    FontNameData->setText(QString::fromStdString(chosen.font.name));
    FontBoldData->setChecked(chosen.font.bold);
    FontItalicData->setChecked(chosen.font.italic);
  } catch (...) {
    // The font fields keep their values.
  }
}

// Rebuilds the list for saving, loading or deleting. Row 0 is New and the stored sets follow from
// 1, so the row number can be handed on directly to the size set functions.
void CopyGraphForm::OpenSizeSets(SizeSetMode mode) {
  mode_ = mode;
  Storlekslista->clear();
  Storlekslista->addItem(QStringLiteral("New"));
  for (int n = 1; n <= popt().stapleSizeDataNrOf; ++n)
    if (const CopySizeClass* set = popt().StapleSizeData(n)) Storlekslista->addItem(QString::fromStdString(set->Name));
  // The remembered row may be gone after a deletion, and it is -1 when the list was empty; both
  // fall back to New.
  if (sizeSetIndex_ < 0 || sizeSetIndex_ >= Storlekslista->count()) sizeSetIndex_ = 0;
  Storlekslista->setCurrentIndex(sizeSetIndex_);
  SavePicName->setText(Storlekslista->currentText());
  // Setting the current row from code doesn't emit activated, so the handler that updates the row
  // number and the information text is called by hand.
  Storlekslista_Click();
  // The handler above doesn't enable the button for row 0 when saving or loading, and an earlier
  // deletion may have left it disabled. New can't be deleted, so for that mode a stored set must
  // be selected.
  SavePicOk->setEnabled(mode != SizeSetMode::Delete || sizeSetIndex_ >= 1);
  using copy_graph_form::S;
  SavePicText->setText(mode == SizeSetMode::Save   ? S("Spara data under namn", "Save the data under the name")
                       : mode == SizeSetMode::Load ? S("Hämta data från", "Load the data from")
                                                   : S("Ta bort data under namn", "Delete the data under the name"));
  SavePic->show();
  SavePic->raise();
}

// Also called when no list has been filled yet, as on the first opening of the options panel; the
// row is then -1.
void CopyGraphForm::Storlekslista_Click() {
  sizeSetIndex_ = Storlekslista->count() > 0 ? Storlekslista->currentIndex() : -1;
  if (sizeSetIndex_ >= 1) SavePicOk->setEnabled(true);
  if (sizeSetIndex_ < 1 && mode_ == SizeSetMode::Delete) SavePicOk->setEnabled(false);
  forkl->setText(QString::fromStdString(SizeSetInfo(sizeSetIndex_)));
}

// Asks first and then acts on the chosen set. A No, or a failed save, returns with the panel still
// open; otherwise it closes and the options panel is refreshed.
void CopyGraphForm::SavePicOk_Click() {
  try {
    Storlekslista_Click();
    const int row = std::max(sizeSetIndex_, 0);
    if (MsgBox(SizeSetQuestion(mode_, row), vbYesNo, SizeSetQuestionTitle(mode_)) != vbYes) return;
    switch (mode_) {
      case SizeSetMode::Save: {
        const int saved = SaveSizeSet(row, Fields());
        // 0 reports that there is no free place. Any other value is the row of the saved set and
        // becomes the selected one, so a set saved from New is selected the next time the list
        // opens.
        if (saved == 0) {
          MsgBox(CaptionByLanguage("Alla 100 platser är använda. Ta bort ett set först.",
                                   "All 100 places are in use. Delete a set first."),
                 vbExclamation);
          return;
        }
        sizeSetIndex_ = saved;
        break;
      }
      // Only fills the fields, size included. The window takes the size when the options panel is
      // confirmed.
      case SizeSetMode::Load: ShowFields(LoadSizeSet(row), true); break;
      case SizeSetMode::Delete: sizeSetIndex_ = DeleteSizeSet(row); break;
    }
    SavePic->hide();
    mnuoption_Click();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// In the picture view the widget itself is rendered and framed has no effect. In the chart view
// the backdrop and, when framed, the missing bar outlines are set on the visible Chart, not on a
// copy of it.
ImageData CopyGraphForm::CopyPicture(bool framed) {
  if (PictureView()) return ToImageData(Varak->grab().toImage());
  ChartBackdrop backdrop;
  backdrop.fillStyle = 1;
  backdrop.frameStyle = framed ? 1 : 0;
  Chart->SetBackdrop(backdrop);
  if (framed)
    for (int series = 1; series <= Chart->ColumnCount(); ++series) {
      // Reads the look, changes its outline and writes it back, so that the series keeps its
      // colour and pattern. Series count from 1.
      SeriesLook look = Chart->Look(series);
      look.edgeStyle = pen_style::Null;
      Chart->SetLook(series, look);
    }
  return Chart->Picture();
}

void CopyGraphForm::MNUCopy_Click() {
  try {
    clipboard().Clear();
    Chart->CopyPicture();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  close();
}

void CopyGraphForm::MNUCopyBMP_Click() {
  try {
    // The picture is made before the clipboard is emptied, so a failure while drawing leaves the
    // earlier clipboard contents in place.
    const ImageData picture = CopyPicture(false);
    clipboard().Clear();
    clipboard().SetImage(picture);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  close();
}

void CopyGraphForm::MnusaveAs_Click() {
  try {
    // Framed, unlike the bitmap for the clipboard. The window stays open afterwards, so the user
    // can save again at another size.
    const ImageData picture = CopyPicture(true);
    const BitmapSave saved = SavePictureAsBitmap(picture);
    if (saved.outcome == BitmapSaved::Cancelled) MsgBox("Åtgär avbruten!", vbOKOnly);
    if (saved.outcome != BitmapSaved::Written) return;
    MsgBox("Bilden är i filen " + saved.file.string(), vbOKOnly);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void CopyGraphForm::closeEvent(QCloseEvent* event) {
  // A window can receive more than one close event, and the settings must be stored and put back
  // once only.
  if (!closed_) {
    closed_ = true;
    appState().DiagramType = savedDiagramType_;
    GraphCopySize f = Fields();
    // The real outer size replaces the texts in the fields, which may hold numbers that were typed
    // but not confirmed.
    f.width = std::to_string(std::lround(OuterWidth()));
    f.height = std::to_string(std::lround(OuterHeight()));
    // The window's own black and white choice is remembered for its next opening, while the
    // program setting goes back to the value from before this one.
    StoreLastGraphCopy(f, BW->isChecked());
    popt().StaplesPropBW = savedBlackWhite_;
    popt().VarakPropType = 0;
    if (QWidget* main = MainWindow()) main->setEnabled(true);
  }
  QWidget::closeEvent(event);
}

}  // namespace qn7::gui

#include "moc_copy_graph_form.cpp"
