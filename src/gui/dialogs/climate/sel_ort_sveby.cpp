/*
 * Shows the window where a site is picked from a list or on a map, with a frame of details about
 * it. The widgets are built and wired here, while SvebySiteDialog (logic_) decides what an event
 * means and works on the widgets through form_. The constructor makes form_, builds the widgets,
 * gives logic_ the map canvas and a way to close, registers the window and then loads, and the
 * later steps depend on the earlier ones. Events that reach logic_ go through Run, which turns an
 * exception into an error report.
 */
#include "gui/dialogs/climate/sel_ort_sveby.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>
#include <iterator>

#include "app/menu_commands.h"
#include "dialogs/climate/climate_download_dialog.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/climate/climate_view_parts.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/climate/download_climate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr int kSvebyCaptionText = 2927;
constexpr int kSvebyFrameText = 2928;
constexpr int kSvebyHelpText = 2934;
constexpr int kSvebyNotYetText = 9780;
constexpr int kSvebyNoSiteText = 9907;
// These sizes are layout units, not pixels; LayoutPixels converts them where they are used. The
// picture is 7800 high in a panel of 5200, which is why it has a scroll bar.
constexpr double kSvebyMapWidth = 4980, kSvebyMapHeight = 7290;
constexpr double kSvebyPictureWidth = 7000, kSvebyPictureHeight = 7800;
// Greatest value of the scroll bar, in the same layout units. The picture's top stands at 120 -
// value, so it moves from 120 at value 0 to 120 - 6720 = -6600 at the end.
constexpr int kSvebyScrollMax = 6720;

// The place in this array is the number passed to ClimateTypeOption_Click, so the order carries
// meaning: entry 0 is the normal year and 1 to 4 are the test years. The English array below must
// keep the same order, and an entry left out of either would be a null pointer.
const char* const kSvebyTypeCaptions[5] = {"Normalår  (Typiskt klimat enligt sveby)", "Sweby testår 2015",
                                           "Sweby testår 2016", "Sweby testår 2018", "Sweby testår 2019"};
const char* const kSvebyTypeCaptionsEnglish[5] = {"Normal year  (typical climate by Sveby)", "Sveby test year 2015",
                                                  "Sveby test year 2016", "Sveby test year 2018",
                                                  "Sveby test year 2019"};

// The information page about the 2015 test-year files.
const char* const kSvebyInformation[] = {
    "Sveby testår 2015",
    "",
    "Teståren är timvärden för ett helt år på varje ort: temperatur,",
    "fukt och solstrålning. Ett testår används när en beräkning ska",
    "jämföras med uppmätt energianvändning under samma år.",
    "",
    "Klimatfilerna för 2015 följer inte med programmet. De läggs i",
    "mappen sveby15 i programmets klimatmapp, en fil per ort,",
    "och hittas där nästa gång fönstret öppnas.",
    "",
    "Saknas filerna går teståret inte att välja (markerat med *).",
    "Normalåret finns alltid.",
};
const char* const kSvebyInformationEnglish[] = {
    "Sveby test year 2015",
    "",
    "The test years are hourly values of a whole year at each site:",
    "temperature, humidity and solar radiation. A test year is used",
    "when a calculation is compared with the energy measured that year.",
    "",
    "The climate files of 2015 do not come with the program. They go",
    "into the folder sveby15 of the program's climate folder, one file",
    "a site, and are found there the next time the window opens.",
    "",
    "Without the files the test year cannot be chosen (marked with *).",
    "The normal year is always there.",
};
// DrawInformationPicture walks both pages with one index, so a line added to one language needs
// its partner at the same place in the other. The check catches a differing count, not a differing
// order.
static_assert(std::size(kSvebyInformation) == std::size(kSvebyInformationEnglish));

// A designed caption in the language in use.
QString SvebyCaption(const char* swedish, const char* english) {
  // fromStdString reads the bytes as UTF-8, which the Swedish letters in the captions need.
  return QString::fromStdString(CaptionByLanguage(swedish, english));
}

}  // namespace

sel_ort_sveby::sel_ort_sveby(QWidget* parent) : QDialog(parent) {
  // The same name is used by Loaded and ShowModeless to look the window up.
  setObjectName(kSelOrtSvebyName);
  setWindowTitle(QString::fromUtf8("Val av ort"));
  SetTextNumber(this, kSvebyCaptionText);
  // Closing also destroys the window, so a pointer to it must not be kept past that; ask Loaded
  // again instead.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
  // not hide the name label when the pointer is merely moved off the map.
  setMouseTracking(true);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  // Karta exists only after Build. The canvas belongs to that child widget, which Qt deletes in
  // the base class destructor, after logic_ is gone, so the pointer stays valid as long as logic_
  // does.
  logic_.Karta = &Karta->canvas();
  // With WA_DeleteOnClose, Qt deletes the window later from the event loop, so a logic_ method
  // that calls this still has its object when it returns.
  logic_.CloseWindow = [this] { close(); };
  RegisterWindow(this);
  Form_Load();
}

sel_ort_sveby::~sel_ort_sveby() { WindowRegistry::Instance().Unregister(this); }

sel_ort_sveby* sel_ort_sveby::Loaded() { return OpenWindow<sel_ort_sveby>(kSelOrtSvebyName); }

sel_ort_sveby* sel_ort_sveby::ShowModeless() {
  return ShowSingleWindow<sel_ort_sveby>(kSelOrtSvebyName, MainWindow());
}

// Qt does not support exceptions that leave a slot or an event handler, so they are stopped and
// reported here. The handler runs before Run returns, which lets callers pass lambdas that capture
// locals by reference. Steps after the one that threw are skipped, including a closing
// Karta->update().
void sel_ort_sveby::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Runs at construction and again on request, so it must work on a window already in use. It sets
// the texts and the download button first and leaves the rest to logic_. An error is reported
// inside Run, so the constructor still completes.
void sel_ort_sveby::Form_Load() {
  Run([this] {
    TranslateForm(this, "en");
    if (auto* note = findChild<QLabel*>(QStringLiteral("ClimateOrigin"))) note->setText(ClimateOriginText());
    // Without a download site set nothing is offered.
    const bool offered = ShowClimateDownloadLink() && DownloadClimateDialog::Offered();
    DownloadClimate->setEnabled(offered);
    // Three cases: no link installed gives kSvebyNotYetText, a link without an offered download
    // gives kSvebyNoSiteText, and with both in place the tooltip is emptied, which also clears one
    // left by an earlier load.
    DownloadClimate->setToolTip(offered ? QString() : QString::fromStdString(popt().Language().Strings(
                                                          ShowClimateDownloadLink() ? kSvebyNoSiteText : kSvebyNotYetText)));
    logic_.Form_Load(*form_);
    Karta->update();
  });
}

// Creates the controls, then the layouts, then the connections. The connections come last so that
// setting start values here calls no handler; logic_ has no canvas yet at this point. Captions
// chosen through SvebyCaption are picked once, as Form_Load does not run this again.
void sel_ort_sveby::Build() {
  List[0] = MakeButton(this, "List", "Alfabetisk ordning", 0);
  List[0]->setText(SvebyCaption("Alfabetisk ordning", "Alphabetical order"));
  List[1] = MakeButton(this, "List", "från söder till norr", 1);
  List[1]->setText(SvebyCaption("från söder till norr", "from south to north"));
  Ortlista = SiteList(this);
  Ortlista->setMinimumSize(LayoutPixels(3000), LayoutPixels(3000));
  Klimatfilstyp_frame = NamedControl(new QGroupBox(SvebyCaption("Klimatfilstyp", "Kind of climate file"), this), "Klimatfilstyp_frame");
  Klimatfilstyp_frame->setAutoFillBackground(true);
  auto* types = new QVBoxLayout(Klimatfilstyp_frame);
  for (int i = 0; i < 5; ++i) {
    ClimateTypeOption[i] = NamedControl(new QRadioButton(SvebyCaption(kSvebyTypeCaptions[i], kSvebyTypeCaptionsEnglish[i]), Klimatfilstyp_frame),
                                        "ClimateTypeOption", i);
    ClimateTypeOption[i]->setAutoFillBackground(true);
    types->addWidget(ClimateTypeOption[i]);
  }
  // The radio buttons share a parent, so Qt keeps one of them checked at a time. Type 0 is the
  // start value.
  ClimateTypeOption[0]->setChecked(true);
  Hikf_Label = MakeLabel(this, "Hikf_Label", "* hittar inte klimatfiler för detta år");
  Hikf_Label->setText(SvebyCaption("* hittar inte klimatfiler för detta år", "* no climate files found for this year"));
  Hikf_Label->setVisible(false);
  SVEBY2015_WText = MakeLabel(this, "SVEBY2015_WText", "");
  // A label does not paint its own background by default; without this the white set in the
  // palette below would not show.
  SVEBY2015_WText->setAutoFillBackground(true);
  QPalette warn = SVEBY2015_WText->palette();
  warn.setColor(QPalette::Window, Qt::white);
  warn.setColor(QPalette::WindowText, QColor(128, 0, 0));
  SVEBY2015_WText->setPalette(warn);
  SVEBY2015_WText->setVisible(false);
  for (int i = 0; i < 2; ++i) {
    SpecialSite[i] = MakeButton(this, "SpecialSite", "", i);
    SpecialSite[i]->setVisible(false);
  }

  VOrtF = NamedControl(new QGroupBox(QString::fromUtf8("Vald ort"), this), "VOrtF", -1, kSvebyFrameText);
  OrtNamnet = MakeLabel(VOrtF, "OrtNamnet", "Ort");
  OrtNamnet->setText(SvebyCaption("Ort", "Site"));
  QFont bold = OrtNamnet->font();
  bold.setBold(true);
  OrtNamnet->setFont(bold);
  Lan = MakeLabel(VOrtF, "Lan", "-");
  BBR = MakeLabel(VOrtF, "BBR", "-");
  BBR->setAutoFillBackground(true);
  LatLong = MakeLabel(VOrtF, "LatLong", "-");
  FileN = MakeLabel(VOrtF, "FileN", "-");
  const char* captions[4] = {"Län", "Filnamn", "BBR zon", "Latitud och Longitud"};
  const char* englishCaptions[4] = {"County", "File name", "BBR zone", "Latitude and longitude"};
  // The index of a caption is not its row in the grid: Label4[1], the file name, goes to row 4,
  // while Label4[2] and Label4[3] go to rows 2 and 3.
  for (int i = 0; i < 4; ++i) {
    Label4[i] = NamedControl(new QLabel(SvebyCaption(captions[i], englishCaptions[i]), VOrtF), "Label4", i);
    Label4[i]->setAutoFillBackground(true);
  }
  auto* details = new QGridLayout(VOrtF);
  details->addWidget(OrtNamnet, 0, 0, 1, 2);
  details->addWidget(Label4[0], 1, 0);
  details->addWidget(Lan, 1, 1);
  details->addWidget(Label4[2], 2, 0);
  details->addWidget(BBR, 2, 1);
  details->addWidget(Label4[3], 3, 0);
  details->addWidget(LatLong, 3, 1);
  details->addWidget(Label4[1], 4, 0);
  details->addWidget(FileN, 4, 1);

  Karta = NamedControl(new CanvasWidget(this), "Karta");
  Karta->setFixedSize(LayoutPixels(kSvebyMapWidth), LayoutPixels(kSvebyMapHeight));
  Karta->setMouseTracking(true);
  // A child of the map and outside any layout, so the move handler places it in map pixels and
  // must size it itself.
  Show_site = NamedControl(new QLabel(Karta), "Show_site");
  Show_site->setAutoFillBackground(true);
  QPalette name = Show_site->palette();
  name.setColor(QPalette::Window, Qt::white);
  name.setColor(QPalette::WindowText, Qt::black);
  Show_site->setPalette(name);
  Show_site->setVisible(false);

  ok = MakeButton(this, "ok", "&OK", -1, 286);
  cancel = MakeButton(this, "cancel", "&Avbryt", -1, 287);
  ask = MakeButton(this, "ask", "&?", 0);
  DownloadClimate = MakeButton(this, "DownloadClimate", "Ladda ner klimat");
  DownloadClimate->setText(SvebyCaption("Ladda ner klimat", "Download climate"));
  SVEBY2015_PicturShow = MakeButton(this, "SVEBY2015_PicturShow", "info", 0);

  auto* left = new QVBoxLayout;
  auto* sorts = new QHBoxLayout;
  sorts->addWidget(List[0]);
  sorts->addWidget(List[1]);
  left->addLayout(sorts);
  left->addWidget(Ortlista, 1);
  left->addWidget(Klimatfilstyp_frame);
  left->addWidget(ClimateOriginNote(this));
  left->addWidget(Hikf_Label);
  left->addWidget(SVEBY2015_WText);
  auto* special = new QHBoxLayout;
  special->addWidget(SpecialSite[0]);
  special->addWidget(SpecialSite[1]);
  left->addLayout(special);
  left->addWidget(VOrtF);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SVEBY2015_PicturShow);
  buttons->addWidget(DownloadClimate);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(ask);
  left->addLayout(buttons);
  auto* top = new QHBoxLayout(this);
  // Only the left column stretches; the map has a fixed size and stays at the top.
  top->addLayout(left, 1);
  top->addWidget(Karta, 0, Qt::AlignTop);

  // The information panel floats over the window when shown.
  SVEBY2015_PictureDoc = NamedControl(new QFrame(this), "SVEBY2015_PictureDoc");
  SVEBY2015_PictureDoc->setFrameShape(QFrame::Box);
  SVEBY2015_PictureDoc->setAutoFillBackground(true);
  SVEBY2015_PictureDoc->setFixedSize(LayoutPixels(kSvebyPictureWidth + 400), LayoutPixels(5200));
  SVEBY2015_Picture = NamedControl(new CanvasWidget(SVEBY2015_PictureDoc), "SVEBY2015_Picture");
  SVEBY2015_Picture->setFixedSize(LayoutPixels(kSvebyPictureWidth), LayoutPixels(kSvebyPictureHeight));
  SVEBY2015_Picture->move(0, LayoutPixels(120));
  SVEBY2015_PictureVScroll = NamedControl(new QScrollBar(Qt::Vertical, SVEBY2015_PictureDoc), "SVEBY2015_PictureVScroll");
  SVEBY2015_PictureVScroll->setRange(0, kSvebyScrollMax);
  SVEBY2015_PictureVScroll->setPageStep(1000);
  SVEBY2015_PictureVScroll->setGeometry(LayoutPixels(kSvebyPictureWidth), 0, LayoutPixels(300), LayoutPixels(4700));
  // Made after the picture and therefore stacked above it, since the tall picture reaches behind
  // the button at 4750.
  SVEBY2015_PicturHide = MakeButton(SVEBY2015_PictureDoc, "SVEBY2015_PicturHide", "Dölj");
  SVEBY2015_PicturHide->setText(SvebyCaption("Dölj", "Hide"));
  SVEBY2015_PicturHide->move(LayoutPixels(kSvebyPictureWidth - 1200), LayoutPixels(4750));
  SVEBY2015_PictureDoc->setVisible(false);
  DrawInformationPicture();

  for (int i = 0; i < 2; ++i) {
    // The outer lambda copies i because it outlives the loop; the inner one may refer to it, as
    // Run finishes with it at once.
    connect(List[i], &QPushButton::clicked, this, [this, i] { Run([&] { logic_.List_Click(*form_, i); Karta->update(); }); });
    connect(SpecialSite[i], &QPushButton::clicked, this, [this, i] { Run([&] { logic_.SpecialSite_Click(*form_, i); }); });
  }
  for (int i = 0; i < 5; ++i)
    connect(ClimateTypeOption[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // A change of choice signals twice, once for the button going off and once for the one going
      // on. Going from 0 to 2, only the call for 2 passes. Since toggled is used and not clicked,
      // a change made by code counts too.
      if (on) Run([&] { logic_.ClimateTypeOption_Click(*form_, i); });
    });
  // Follows the current row, so arrow keys and changes made by code also arrive here, while a
  // click on the row already current does not.
  connect(Ortlista, &QListWidget::currentRowChanged, this, [this] {
    Run([&] {
      logic_.Ortlista_Click(*form_);
      Karta->update();
    });
  });
  connect(Karta, &CanvasWidget::mouseMoved, this, [this](int, int, double x, double y) {
    Run([&] {
      const SvebyNameLabel label = logic_.Karta_MouseMove(*form_, x, y);
      const RecordingCanvas& c = Karta->canvas();
      Show_site->setText(QString::fromStdString(label.caption));
      Show_site->adjustSize();
      // The label position comes in the canvas's own units: first to twips, then to pixels. At 15
      // twips a pixel, 1500 twips would give 100. adjustSize comes after the new text, or the
      // label would keep the width of the last name.
      Show_site->move(static_cast<int>(c.ToTwipsX(label.left) / c.TwipsPerPixelX()),
                      static_cast<int>(c.ToTwipsY(label.top) / c.TwipsPerPixelY()));
      Show_site->setVisible(true);
      Karta->update();
    });
  });
  // No position is passed with the press; what logic_ knows of the pointer comes from the moves
  // before it.
  connect(Karta, &CanvasWidget::mousePressed, this, [this] { Run([&] { logic_.Karta_MouseDown(*form_); }); });
  connect(ok, &QPushButton::clicked, this, [this] { Run([&] { logic_.Ok_Click(*form_); }); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
  connect(ask, &QPushButton::clicked, this, [this] { Run([] { ShowNciBox(popt().Language().Strings(kSvebyHelpText)); }); });
  connect(DownloadClimate, &QPushButton::clicked, this, [] {
    // The link is read at the click, and tested because calling an empty std::function throws. The
    // first pair of brackets fetches the link, the second calls it.
    if (ShowClimateDownloadLink()) ShowClimateDownloadLink()();
  });
  connect(SVEBY2015_PicturShow, &QPushButton::clicked, this, [this] {
    SVEBY2015_PictureDoc->move(LayoutPixels(100), LayoutPixels(100));
    SVEBY2015_PictureDoc->setVisible(true);
    SVEBY2015_PictureDoc->raise();
  });
  connect(SVEBY2015_PicturHide, &QPushButton::clicked, this, [this] { SVEBY2015_PictureDoc->setVisible(false); });
  // Moves the picture against the scroll value: 1000 puts its top at -880, and the panel clips
  // what falls outside.
  connect(SVEBY2015_PictureVScroll, &QScrollBar::valueChanged, this,
          [this](int value) { SVEBY2015_Picture->move(0, LayoutPixels(120 - value)); });
}

// Called once, from Build, so the language of the page is the one in use when the window opened.
void sel_ort_sveby::DrawInformationPicture() {
  RecordingCanvas& c = SVEBY2015_Picture->canvas();
  c.SetBackColor(kColourWhite);
  c.Cls();
  c.SetFontSize(11);
  c.SetCurrentX(300);
  c.SetCurrentY(300);
  for (std::size_t i = 0; i < std::size(kSvebyInformation); ++i) {
    // The left edge is set anew for each line, while the height is set only once before the loop
    // and then relies on Print to move down.
    c.SetCurrentX(300);
    c.Print(CaptionByLanguage(kSvebyInformation[i], kSvebyInformationEnglish[i]));
  }
}

void sel_ort_sveby::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Qt sends ActivationChange both on gaining and on losing activation; the second test keeps only
  // the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) SetActiveForm(this);
}

// Reached when the pointer is over the window itself and not the map, so the name label is taken
// away and logic_ is told.
void sel_ort_sveby::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  Run([this] {
    Show_site->setVisible(false);
    logic_.Form_MouseMove(*form_);
    Karta->update();
  });
}

// Returns a reference, so that the installer can assign to the one shared link. A static inside
// the function exists from the first call on, whatever the order in which other files start up.
std::function<void()>& ShowClimateDownloadLink() {
  static std::function<void()> link;
  return link;
}

void RegisterSvebySiteMenuCommand() {
  // Done before the command is registered, because the window's load looks at the link to decide
  // on the download button.
  InstallClimateDownloadLink();
  RegisterMenuCommand("mnusveby16", [] { sel_ort_sveby::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_sel_ort_sveby.cpp"
