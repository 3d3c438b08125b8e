/*
 * Builds and runs the window in which one measure of an economic analysis is edited, with a panel
 * for the chosen measure type and overlays for groups, details, texts, rooms and zones. Handlers
 * hand what the user enters to editor_ and panels_, which hold the working measure and the screen
 * state, and Render then paints that state back into the controls. The constructor must create the
 * controls before Load fills them, and Load needs editor_ and panels_. Number boxes are taken when
 * they are left and are also kept in commits_, so OK can take a box that still has the focus. The
 * flag rendering_ keeps the window's own filling of the text boxes from being stored as user
 * input.
 */
#include "gui/economy/measure_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "economy/editor/measure_editor.h"
#include "economy/editor/measure_editor_english.h"
#include "economy/editor/measure_panels.h"
#include "economy/editor/measure_scopes.h"
#include "economy/measure/measure_texts.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/economy/total_analys_add_brukstid.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7::gui {

namespace measure_editor_layout {

// Numbers of entries in the language texts. Some are given to a control when it is made, so that
// its caption can be looked up; kMeNoCurrentValuesText is fetched through MeasureEditorText when a
// tooltip needs it.
constexpr int kMeCaptionText = 9081;
constexpr int kMeNoCurrentValuesText = 9083;
constexpr int kMeNotInCatalogueText = 9084;
constexpr int kMeAutoNameText = 9085;

// Sizes and positions from here on are twips, which PlaceTwips applies to the widgets. The
// seventeen type panels and NotImplemented share one rectangle from 3120 to 7095, so a change of
// kMePanelTop or kMePanelHeight moves every row beneath it through lowTop.
constexpr double kMeWindowWidth = 14300;
constexpr double kMeWindowHeight = 10200;
constexpr double kMePanelLeft = 360;
constexpr double kMePanelTop = 3120;
constexpr double kMePanelWidth = 13600;
constexpr double kMePanelHeight = 3975;
constexpr double kMeRightLeft = 9900;  // the panel's column of checks, buttons and shares

// Twips of the panel's lines, value columns and units; the window's columns stand 1200 twips
// right of the panel descriptions' so the long captions fit on one line.
constexpr double kMeColumnShift = 1200;
double MeLineTop(int line) { return 700 + 330.0 * line; }
// Column 0 starts at 5520 for every type. Column 1 starts at 6720, but at 7920 for type 12, whose
// columns stand 2400 apart instead of 1200.
double MeColumnLeft(int type, int column) { return 5520 + column * (type == 12 ? 2400.0 : 1200.0); }

// Both conversions use UTF-8, so the Swedish letters in names and captions survive the way to the
// model and back.
QString MeU8(const std::string& s) { return QString::fromStdString(s); }
std::string MeS8(const QString& s) { return s.toStdString(); }

// The editor's captions with their English, as the caption helpers take them.
std::span<const CaptionPair> MeasureEditorPairs() {
  // The list is built once, on the first call, and lives as long as the program. The returned span
  // points into it and therefore stays valid; a local vector would leave the span dangling.
  static const std::vector<CaptionPair> pairs = [] {
    std::vector<CaptionPair> v;
    for (const MeasureEditorPair& p : MeasureEditorEnglish()) v.push_back({p.swedish, p.english});
    return v;
  }();
  return pairs;
}

// The caption in the language in use.
QString MeShown(const std::string& swedish) { return QString::fromStdString(MeasureEditorTextShown(swedish)); }


// Writing the same text again would still move the cursor to the end and clear the undo history of
// the box. Render runs after many clicks and keystrokes, so boxes that already show the right text
// are left alone.
void MeSetIfDifferent(QLineEdit* box, const std::string& text) {
  const QString t = MeU8(text);
  if (box->text() != t) box->setText(t);
}

// Refills the list only when its shown texts differ from the entries in the language in use, then
// sets the choice. An index outside the list clears the choice: with 3 entries, index 2 picks the
// last one, while 3 and -1 both leave nothing chosen. Setting the index here does not raise the
// activated signal, so no choice handler runs.
void MeFillCombo(QComboBox* combo, const std::vector<std::string>& entries, Integer index) {
  bool same = combo->count() == static_cast<int>(entries.size());
  for (int i = 0; same && i < combo->count(); ++i) same = combo->itemText(i) == MeShown(entries[static_cast<std::size_t>(i)]);
  if (!same) {
    combo->clear();
    for (const std::string& e : entries) combo->addItem(MeShown(e));
  }
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

// The colour number holds red in its lowest byte, then green, then blue. For example 33023 is
// 0x0080FF, which gives red 255, green 128 and blue 0. Reading it in the usual RGB order would
// swap red and blue.
void MeFill(QFrame* swatch, Long bgr) {
  const QColor c(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
  swatch->setStyleSheet(QStringLiteral("background:%1").arg(c.name()));
}

std::string MeasureEditorText(Integer n) { return popt().Language().Strings(n); }

}  // namespace measure_editor_layout

using namespace measure_editor_layout;

// Creates the controls first, then editor_ and panels_, then fills the window and only then
// connects most signals. The panels and overlays connect theirs earlier, while editor_ and panels_
// are still empty; that works because those handlers wait for a user's action, and the window is
// not shown until the constructor has returned.
MeasureEditorWindow::MeasureEditorWindow(TotalAnalysClass& analys, Integer number, bool newItem, bool batchLoaded,
                                     std::function<void()> stored, QWidget* parent)
    : QWidget(parent, Qt::Window), analys_(analys), stored_(std::move(stored)) {
  setObjectName(QString::fromUtf8(kMeasureEditorName));
  setWindowTitle(QString::fromUtf8("Åtgärdseditor"));
  setProperty("Tag", QString::number(kMeCaptionText));
  // The window deletes itself once it is closed, so a pointer to it must not be used after close.
  setAttribute(Qt::WA_DeleteOnClose);
  PlaceTwips(this, 0, 0, kMeWindowWidth, kMeWindowHeight);
  setFixedSize(size());

  TypAvÅtgärdLabel = MakeLabel(this, "TypAvÅtgärdLabel", "Typ av åtgärd");
  PlaceTwips(TypAvÅtgärdLabel, 360, 150, 1500, 255);
  TypAvÅtgärdList = NamedControl(new QComboBox(this), "TypAvÅtgärdList");
  PlaceTwips(TypAvÅtgärdList, 2000, 120, 4800, 315);
  TypAvÅtgärdList_nr = MakeLabel(this, "TypAvÅtgärdList_nr");
  PlaceTwips(TypAvÅtgärdList_nr, 6900, 150, 600, 255);
  NamnLabel = MakeLabel(this, "NamnLabel", "Namn", 665);
  PlaceTwips(NamnLabel, 360, 550, 1500, 255);
  Namn = NamedControl(new QLineEdit(this), "Namn");
  PlaceTwips(Namn, 2000, 520, 5500, 285);
  AutoName = NamedControl(new QCheckBox(QString::fromUtf8("Namnge automatiskt"), this), "AutoName", -1, kMeAutoNameText);
  PlaceTwips(AutoName, 7600, 520, 1900, 285);

  static const char* const kCostCaptions[14] = {"Investeringskostnad", "Underhållskostnader", "Namn", "Sort",
                                                "Ekonomisk livslängd", "[år]", "Fix ordningsplats", "", "Färg", "",
                                                "Ställkostnad för grupp", "[kkr]", "[0 - 1]", ""};
  for (int i = 0; i < 14; ++i) {
    // These labels still belong to the KostnadLabel array: BuildOverlays creates 2, 3, 10 and 11
    // inside the group panel. Slot 13 stays unused here because its caption is the separate
    // AndelLabe, so code that walks the array must not expect a label in that place.
    if (i == 2 || i == 3 || i == 10 || i == 11 || i == 13) continue;  // the group panel's, or AndelLabe
    KostnadLabel[static_cast<std::size_t>(i)] =
        NamedControl(new QLabel(QString::fromUtf8(kCostCaptions[i]), this), "KostnadLabel", i, i == 8 ? 2071 : 0);
  }
  PlaceTwips(KostnadLabel[0], 360, 950, 1900, 255);
  ÅKostnad = NamedControl(new QLineEdit(this), "ÅKostnad");
  PlaceTwips(ÅKostnad, 2300, 920, 1000, 285);
  KostnadSortVal = NamedControl(new QComboBox(this), "KostnadSortVal");
  PlaceTwips(KostnadSortVal, 3400, 920, 2900, 315);
  ÅKostnadLabel = MakeLabel(this, "ÅKostnadLabel");
  PlaceTwips(ÅKostnadLabel, 6400, 950, 3000, 255);
  PlaceTwips(KostnadLabel[1], 360, 1350, 1900, 255);
  DKostnad = NamedControl(new QLineEdit(this), "DKostnad");
  PlaceTwips(DKostnad, 2300, 1320, 1000, 285);
  DKostList = NamedControl(new QComboBox(this), "DKostList");
  PlaceTwips(DKostList, 3400, 1320, 2900, 315);
  DKostLabel = MakeLabel(this, "DKostLabel");
  PlaceTwips(DKostLabel, 6400, 1350, 3000, 255);
  PlaceTwips(KostnadLabel[4], 360, 1750, 1900, 255);
  Brukstid = NamedControl(new QComboBox(this), "Brukstid");
  PlaceTwips(Brukstid, 2300, 1720, 1000, 315);
  PlaceTwips(KostnadLabel[5], 3400, 1750, 700, 255);  // "[years]" in English
  BrukstidShape = NamedControl(new QFrame(this), "BrukstidShape");
  PlaceTwips(BrukstidShape, 4130, 1740, 285, 255);
  AddBruksTid = MakeButton(this, "AddBruksTid", "Lägg till", -1, 4176);
  PlaceTwips(AddBruksTid, 4450, 1710, 1300, 330);
  AndelLabe = NamedControl(new QLabel(QString::fromUtf8("Andel av byggnad"), this), "AndelLabe", 13);
  PlaceTwips(AndelLabe, 5800, 1750, 1900, 255);
  Andel = NamedControl(new QLineEdit(this), "Andel");
  PlaceTwips(Andel, 7700, 1720, 800, 285);
  PlaceTwips(KostnadLabel[12], 8600, 1750, 800, 255);
  PlaceTwips(KostnadLabel[6], 360, 2150, 1900, 255);
  FixOrdningsplats = NamedControl(new QComboBox(this), "FixOrdningsplats");
  PlaceTwips(FixOrdningsplats, 2300, 2120, 3300, 315);
  PlaceTwips(KostnadLabel[8], 5800, 2150, 900, 255);
  Färg = NamedControl(new QPushButton(this), "Färg");
  PlaceTwips(Färg, 7700, 2120, 800, 285);
  PlaceTwips(KostnadLabel[9], 8600, 2150, 600, 255);

  static const char* const kGroupFrames[4] = {"Tillhör en grupp där alltid en åtgärd är nödvändig",
                                              "Tillhör en grupp där åtgärderna kombineras",
                                              "Tillhör en grupp där åtgärderna inte går att kombineras",
                                              "Åtgärden kan endast genomföras om "};
  // The frames stand 740 apart and are 700 high, so the last one runs from 2280 to 2980 and ends
  // above the type panels at 3120. The index g is the group kind used throughout: ShowGroupChoice
  // takes it from 0, while GroupList takes g + 1.
  for (int g = 0; g < 4; ++g) {
    const auto gi = static_cast<std::size_t>(g);
    GruppFrame[gi] = NamedControl(new QFrame(this), "GruppFrame", g);
    GruppFrame[gi]->setFrameShape(QFrame::StyledPanel);
    PlaceTwips(GruppFrame[gi], 9700, 60 + 740.0 * g, 4400, 700);
    auto* head = NamedControl(new QLabel(QString::fromUtf8(kGroupFrames[g]), GruppFrame[gi]), "GruppFrameLabel", g);
    PlaceTwips(head, 60, 30, 4280, 255);
    Grupp[gi] = NamedControl(new QComboBox(GruppFrame[gi]), "Grupp", g);
    PlaceTwips(Grupp[gi], 60, 320, 3100, 315);
    // The fourth frame makes a measure depend on another one and has no group to change, so it
    // gets no button. Code that touches GruppChance must test g < 3 first.
    if (g < 3) {
      GruppChance[gi] = MakeButton(GruppFrame[gi], "GruppChance", "Ändra", g);
      PlaceTwips(GruppChance[gi], 3220, 310, 750, 330);
    }
    GruppFärg[gi] = NamedControl(new QFrame(GruppFrame[gi]), "GruppFärg", g);
    PlaceTwips(GruppFärg[gi], 4020, 340, 255, 255);
  }

  // The seventeen type panels lie on top of each other and start hidden. Render shows the one
  // whose index equals the screen's selIndex. The index p runs from 0, while the measure type that
  // decides the layout is p + 1.
  for (int p = 0; p < 17; ++p) BuildTypePanel(p);
  NotImplemented = MakeRaisedPanel(this, "NotImplemented");
  PlaceTwips(NotImplemented, kMePanelLeft, kMePanelTop, kMePanelWidth, kMePanelHeight);
  auto* notText = NamedControl(new QLabel(QString::fromUtf8("Analysen har inga undertyper av denna åtgärdstyp."), NotImplemented),
                               "NotImplementedLabel", -1, kMeNotInCatalogueText);
  notText->setAlignment(Qt::AlignCenter);
  PlaceTwips(notText, 0, 0, kMePanelWidth, kMePanelHeight);
  NotImplemented->hide();

  // The rows below the panel are placed from here: 3120 + 3975 + 120 gives 7215. The lowest text
  // boxes then end at 7215 + 2160 + 600 = 9975, within the window height of 10200.
  const double lowTop = kMePanelTop + kMePanelHeight + 120;
  Detajed_indata = NamedControl(new QCheckBox(QString::fromUtf8("Använd detaljerad indata"), this), "Detajed_indata");
  PlaceTwips(Detajed_indata, 360, lowTop, 3000, 285);
  Detalj = MakeButton(this, "Detalj", "Detaljerade data");
  PlaceTwips(Detalj, 3500, lowTop - 30, 1900, 345);
  InfoText = MakeButton(this, "InfoText", "Information", -1, 1816);
  PlaceTwips(InfoText, 5500, lowTop - 30, 1500, 345);
  Imp = MakeButton(this, "Imp", "Text");
  PlaceTwips(Imp, 7100, lowTop - 30, 700, 345);
  Print_Test = MakeLabel(this, "Print_Test", "Visa sammanfattning av åtgärd");
  PlaceTwips(Print_Test, 7900, lowTop, 3200, 285);
  Print_Test->setStyleSheet(QStringLiteral("text-decoration: underline"));
  WorkDayAction = NamedControl(new QCheckBox(QString::fromUtf8("Åtgärd skall bara gälla vardagar"), this), "WorkDayAction");
  PlaceTwips(WorkDayAction, 360, lowTop + 380, 4400, 285);
  WeekEndAction = NamedControl(new QCheckBox(QString::fromUtf8("Åtgärd skall bara gälla helger"), this), "WeekEndAction");
  PlaceTwips(WeekEndAction, 4900, lowTop + 380, 4400, 285);
  ParthOfRoom = NamedControl(
      new QCheckBox(QString::fromUtf8("Åtgärd skall bara gälla valda rum i internvärmespecifieringen"), this), "ParthOfRoom");
  PlaceTwips(ParthOfRoom, 360, lowTop + 740, 7600, 285);
  TotalAnalysÅtgärdSetRum = MakeButton(this, "TotalAnalysÅtgärdSetRum", "Välj rum");
  PlaceTwips(TotalAnalysÅtgärdSetRum, 8100, lowTop + 710, 1400, 345);
  PartOfBatch = NamedControl(
      new QCheckBox(QString::fromUtf8("Åtgärd skall bara gälla valda zoner i sammansatt byggnad"), this), "PartOfBatch");
  PlaceTwips(PartOfBatch, 360, lowTop + 1100, 7600, 285);
  TotalAnalysÅtgärdSet = MakeButton(this, "TotalAnalysÅtgärdSet", "Välj zoner");
  PlaceTwips(TotalAnalysÅtgärdSet, 8100, lowTop + 1070, 1400, 345);
  HorisontLabel = MakeLabel(this, "HorisontLabel", "Horisontavskärmning");
  PlaceTwips(HorisontLabel, 360, lowTop + 1490, 2000, 255);
  Sheild = NamedControl(new QComboBox(this), "Sheild");
  PlaceTwips(Sheild, 2400, lowTop + 1460, 4700, 315);
  SheildSet = MakeButton(this, "SheildSet", "Ange");
  PlaceTwips(SheildSet, 7200, lowTop + 1450, 800, 345);
  UseHorisontFile = NamedControl(new QLineEdit(this), "UseHorisontFile");
  PlaceTwips(UseHorisontFile, 8100, lowTop + 1460, 5900, 285);
  Label1 = MakeLabel(this, "Label1", "Informationstext");
  PlaceTwips(Label1, 360, lowTop + 1880, 2000, 255);
  Label2 = MakeLabel(this, "Label2", "Referenstext");
  PlaceTwips(Label2, 5400, lowTop + 1880, 2000, 255);
  // Numbers 2 and 3 are the small text boxes on the window itself; BuildOverlays makes 0 and 1 for
  // the large information screen. The pairs show the same two texts: 0 and 2 show Help(3), 1 and 3
  // show Help(2).
  for (int i = 2; i <= 3; ++i) {
    Info_Screen_Text[static_cast<std::size_t>(i)] = NamedControl(new QPlainTextEdit(this), "Info_Screen_Text", i);
  }
  PlaceTwips(Info_Screen_Text[2], 360, lowTop + 2160, 4900, 600);
  PlaceTwips(Info_Screen_Text[3], 5400, lowTop + 2160, 4900, 600);
  GruppBeskr = NamedControl(new QLabel(this), "GruppBeskr", 2);
  GruppBeskr->setWordWrap(true);
  PlaceTwips(GruppBeskr, 10500, lowTop + 1880, 3600, 600);
  ok = MakeButton(this, "ok", "OK", -1, 286);
  PlaceTwips(ok, 11300, kMeWindowHeight - 560, 1300, 435);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, 287);
  PlaceTwips(Cancel, 12800, kMeWindowHeight - 560, 1300, 435);

  BuildOverlays();
  RegisterWindow(this);

  // The zone counts are rounded down to whole numbers and read once, as the window opens. The zone
  // frame uses these stored counts each time it is opened.
  zoneAreas_ = static_cast<Integer>(std::floor(static_cast<double>(Bv().Bv_ZonAntalArea)));
  zoneTimes_ = static_cast<Integer>(std::floor(static_cast<double>(Bv().Bv_ZonAntalTime)));
  // MeasurePanels is built on the editor, so the editor must exist first, and Load uses both.
  // Moving Load above these lines would make it follow empty pointers.
  editor_ = std::make_unique<MeasureEditor>(analys_, number);
  panels_ = std::make_unique<MeasurePanels>(*editor_, batchLoaded, newItem);
  Load();

  // Signals a user raises only, so the window's own filling runs no handler twice.
  connect(TypAvÅtgärdList, &QComboBox::activated, this, [this](int i) { RunReported([this, i] { TypAvÅtgärdList_Click(i); }); });
  // The name goes to the editor with each keystroke, so OK has nothing left to collect from this
  // box. The signal textEdited is not raised by setText, so a name written by Render does not come
  // back here as if the user had typed it.
  connect(Namn, &QLineEdit::textEdited, this, [this](const QString& t) { editor_->SetName(MeS8(t)); });
  Namn->installEventFilter(this);
  Print_Test->installEventFilter(this);
  connect(AutoName, &QCheckBox::clicked, this, [this](bool on) { panels_->SetAutoName(on); });
  CommitOnLeave(ÅKostnad, [this] {
    return CommitNumberBox(ÅKostnad, [this](const std::string& t) { return editor_->SetCost(t); },
                           [this] { return editor_->CostText(); });
  });
  // The label beside the running cost is worked out again after the commit, by choosing the
  // present kind once more. This happens whether or not the text was taken; the returned value
  // still tells OK if the box was refused.
  CommitOnLeave(DKostnad, [this] {
    const bool taken = CommitNumberBox(DKostnad, [this](const std::string& t) { return editor_->SetRunningCost(t); },
                                       [this] { return editor_->RunningCostText(); });
    DKostLabel->setText(MeShown(editor_->ChooseRunningCostKind(static_cast<Integer>(DKostList->currentIndex()))));
    return taken;
  });
  CommitOnLeave(Andel, [this] {
    return CommitNumberBox(Andel, [this](const std::string& t) { return editor_->SetShare(t); },
                           [this] { return editor_->ShareText(); });
  });
  // The new caption is stored in the screen state before Render, because Render writes
  // ÅKostnadLabel from there. Setting the label directly would last only until the next Render put
  // the old caption back.
  connect(KostnadSortVal, &QComboBox::activated, this, [this](int i) {
    RunReported([this, i] {
      panels_->Screen().costCaption = editor_->ChooseCostKind(static_cast<Integer>(i));
      Render();
    });
  });
  connect(DKostList, &QComboBox::activated, this, [this](int i) {
    RunReported([this, i] { DKostLabel->setText(MeShown(editor_->ChooseRunningCostKind(static_cast<Integer>(i)))); });
  });
  // ChooseLife must come first, because the swatch takes its colour from the Brukstid that the
  // working measure holds afterwards.
  connect(Brukstid, &QComboBox::activated, this, [this](int i) {
    RunReported([this, i] {
      editor_->ChooseLife(static_cast<Integer>(i));
      MeFill(BrukstidShape, editor_->LifeColour(editor_->Working().Brukstid));
    });
  });
  // A new class goes into the analysis at once and becomes the measure's.
  connect(AddBruksTid, &QPushButton::clicked, this, [this] {
    RunReported([this] {
      // When the dialog reports that nothing was added, the list and the measure stay as they are.
      // Otherwise the new class is the last one: with 5 classes after the dialog its index is 4.
      // The list must be refilled before that index can be shown in it.
      if (!TotalAnalysAddBrukstid::ShowModal(editor_->Analys(), this)) return;
      const auto last = static_cast<Integer>(editor_->Analys().AntalBrukstider - 1);
      MeFillCombo(Brukstid, editor_->Lives(), last);
      editor_->ChooseLife(last);
      MeFill(BrukstidShape, editor_->LifeColour(editor_->Working().Brukstid));
    });
  });
  connect(Färg, &QPushButton::clicked, this, [this] { RunReported([this] { Färg_Click(); }); });
  connect(FixOrdningsplats, &QComboBox::activated, this,
          [this](int i) { editor_->ChooseFixedPlace(static_cast<Integer>(i)); });
  for (int g = 0; g < 4; ++g) {
    connect(Grupp[static_cast<std::size_t>(g)], &QComboBox::activated, this,
            [this, g](int i) { RunReported([this, g, i] { ShowGroupChoice(g, i); }); });
    if (g < 3) {
      connect(GruppChance[static_cast<std::size_t>(g)], &QPushButton::clicked, this,
              [this, g] { RunReported([this, g] { GruppChance_Click(g); }); });
    }
  }
  // The click goes through panels_ instead of straight into the measure, and Render follows
  // because the choice can change other controls, such as whether the Detalj button is shown.
  connect(Detajed_indata, &QCheckBox::clicked, this, [this](bool on) {
    panels_->ClickDetailed(on ? 1 : 0);
    Render();
  });
  connect(Detalj, &QPushButton::clicked, this, [this] { RunReported([this] { Detalj_Click(); }); });
  connect(InfoText, &QPushButton::clicked, this, [this] { RunReported([this] { InfoText_Click(); }); });
  connect(Imp, &QPushButton::clicked, this, [this] { RunReported([this] { Imp_Click(); }); });
  // The first argument tells the two day boxes apart: true for working days, false for weekends.
  // Render then reads both ticks and both enabled states again, so a click on one box can also
  // change the other.
  connect(WorkDayAction, &QCheckBox::clicked, this, [this](bool on) {
    panels_->ClickDayType(true, on ? 1 : 0);
    Render();
  });
  connect(WeekEndAction, &QCheckBox::clicked, this, [this](bool on) {
    panels_->ClickDayType(false, on ? 1 : 0);
    Render();
  });
  connect(ParthOfRoom, &QCheckBox::clicked, this, [this](bool on) { editor_->Working().PartOfRoom = on ? 1 : 0; });
  connect(PartOfBatch, &QCheckBox::clicked, this, [this](bool on) { editor_->Working().PartOfBatch = on ? 1 : 0; });
  connect(TotalAnalysÅtgärdSetRum, &QPushButton::clicked, this,
          [this] { RunReported([this] { TotalAnalysÅtgärdSetRum_Click(); }); });
  connect(TotalAnalysÅtgärdSet, &QPushButton::clicked, this, [this] { RunReported([this] { TotalAnalysÅtgärdSet_Click(); }); });
  // The position in the list is stored as UseHorisont, so the order of the entries filled in by
  // Load is part of the stored data. Position 2 is the measure's own horizon file, and the file
  // box is shown for that choice alone.
  connect(Sheild, &QComboBox::activated, this, [this](int i) {
    editor_->Working().UseHorisont = static_cast<Integer>(i);
    UseHorisontFile->setVisible(i == 2);
  });
  connect(UseHorisontFile, &QLineEdit::textEdited, this,
          [this](const QString& t) { editor_->Working().UseHorisontFile = MeS8(t); });
  connect(SheildSet, &QPushButton::clicked, this, [this] { RunReported([this] { SheildSet_Click(); }); });
  // Unlike clicked, activated and textEdited, textChanged is also raised when the program sets the
  // text. Without the test of rendering_, filling the box in Load would write back to the measure
  // as if the user had typed.
  connect(Info_Screen_Text[2], &QPlainTextEdit::textChanged, this, [this] {
    if (!rendering_) editor_->Working().Help(3, MeS8(Info_Screen_Text[2]->toPlainText()));
  });
  connect(Info_Screen_Text[3], &QPlainTextEdit::textChanged, this, [this] {
    if (!rendering_) editor_->Working().Help(2, MeS8(Info_Screen_Text[3]->toPlainText()));
  });
  connect(ok, &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { RunReported([this] { Cancel_Click(); }); });
}

// Defined here, where MeasureEditor and MeasurePanels are complete types, as deleting the objects
// behind editor_ and panels_ requires.
MeasureEditorWindow::~MeasureEditorWindow() = default;

// Creates the controls of one measure type from its designed description. A part that the
// description leaves out gets no control and its pointer stays null, so RenderPanel tests the
// pointers before use. Rows, lists and checks that exist but are not shown are still created,
// hidden, so that Render can show them later.
void MeasureEditorWindow::BuildTypePanel(int p) {
  TypePanel& w = Panel[static_cast<std::size_t>(p)];
  // The design is asked for directly because panels_ does not exist yet while the constructor
  // builds the panels. Later changes to texts and visibility come from panels_->Panel(p) in
  // RenderPanel.
  const MeasurePanel d = DesignedPanel(static_cast<Integer>(p + 1));
  const int type = p + 1;
  w.Indatascreen = NamedControl(new QFrame(this), "Indatascreen", p);
  w.Indatascreen->setFrameShape(QFrame::StyledPanel);
  w.Indatascreen->setAutoFillBackground(true);
  PlaceTwips(w.Indatascreen, kMePanelLeft, kMePanelTop, kMePanelWidth, kMePanelHeight);
  QFrame* f = w.Indatascreen;
  w.IndatascreenLabel = NamedControl(new QLabel(MeU8(d.title), f), "IndatascreenLabel", p);
  QFont bold = w.IndatascreenLabel->font();
  bold.setBold(true);
  w.IndatascreenLabel->setFont(bold);
  PlaceTwips(w.IndatascreenLabel, 120, 30, 6000, 255);
  w.SubTypeLabel = NamedControl(new QLabel(QString::fromUtf8("Undertyp"), f), "SubTypeLabel", p);
  PlaceTwips(w.SubTypeLabel, 120, 330, 1300, 255);
  w.SubTypeCombo = NamedControl(new QComboBox(f), "SubTypeCombo", p);
  PlaceTwips(w.SubTypeCombo, 1500, 300, 5200, 315);
  w.SubTypeCombo_nr = NamedControl(new QLabel(f), "SubTypeCombo_nr", p);
  PlaceTwips(w.SubTypeCombo_nr, 6800, 330, 500, 255);
  w.SubTypeLabel->setVisible(d.subtypes.shown);
  w.SubTypeCombo->setVisible(d.subtypes.shown);
  connect(w.SubTypeCombo, &QComboBox::activated, this, [this, p](int i) { RunReported([this, p, i] { SubTypeCombo_Click(p, i); }); });

  // Tells whether some row has its value in the second column. That column is 1080 wide from 6720
  // and so ends at 7800; the units must then start at 7920 instead of 6720 to stay clear of it.
  bool secondColumn = false;
  for (const PanelRow& r : d.rows)
    if (r.exists && r.place.valueColumn == 1) secondColumn = true;
  static const char* const kLabelNames[17] = {"DataLabel_0", "DataLabel_1", "DataLabel_2", "DataLabel_3", "DataLabel_4",
                                              "DataLabel_5", "DataLabel_6", "DataLabel_7", "DataLabel_8", "DataLabel_9",
                                              "DataLabel_10", "DataLabel_11", "DataLabel_12", "DataLabel_13",
                                              "DataLabel_14", "DataLabel_15", "DataLabel_16"};
  static const char* const kTextNames[17] = {"TextText_1", "DataText_1", "DataText_2", "DataText_3", "DataText_4",
                                             "DataText_5", "DataText_6", "DataText_7", "DataText_8", "DataText_9",
                                             "DataText_10", "DataText_11", "DataText_12", "DataText_13", "DataText_14",
                                             "DataText_15", "DataText_16"};
  static const char* const kSortNames[17] = {"DataLabelSort_0", "DataLabelSort_1", "DataLabelSort_2", "DataLabelSort_3",
                                             "DataLabelSort_4", "DataLabelSort_5", "DataLabelSort_6", "DataLabelSort_7",
                                             "DataLabelSort_8", "DataLabelSort_9", "DataLabelSort_10", "DataLabelSort_11",
                                             "DataLabelSort_12", "DataLabelSort_13", "DataLabelSort_14",
                                             "DataLabelSort_15", "DataLabelSort_16"};
  for (int n = 0; n <= 16; ++n) {
    const PanelRow& r = d.rows[static_cast<std::size_t>(n)];
    if (!r.exists) continue;
    const auto ni = static_cast<std::size_t>(n);
    // A negative line in the description means that the row has no such part, so a row can have a
    // caption without a value box, or a value without a unit.
    if (r.place.captionLine >= 0) {
      w.DataLabel[ni] = NamedControl(new QLabel(MeU8(r.caption.text), f), kLabelNames[n], p);
      PlaceTwips(w.DataLabel[ni], 120, MeLineTop(r.place.captionLine) + 30, 5300, 255);
      w.DataLabel[ni]->setVisible(r.caption.shown);
    }
    if (r.place.valueLine >= 0) {
      w.DataText[ni] = NamedControl(new QLineEdit(f), kTextNames[n], p);
      // Row 0, and row 1 of type 8, can hold a file path and get a box 3600 wide. It ends at 5520
      // + 3600 = 9120, just before the file button at 9220.
      const bool wide = n == 0 || (type == 8 && n == 1);
      PlaceTwips(w.DataText[ni], MeColumnLeft(type, r.place.valueColumn), MeLineTop(r.place.valueLine), wide ? 3600 : 1080, 285);
      w.DataText[ni]->setVisible(r.value.shown);
      if (n == 0) {
        // The text of row 0 is taken with each keystroke and is therefore not in commits_. The
        // numbered rows are taken when they are left, so a half-typed number is not checked too
        // early.
        connect(w.DataText[ni], &QLineEdit::textEdited, this, [this, p](const QString& t) {
          RunReported([this, p, t] {
            panels_->SetFileText(p, MeS8(t));
            Render();
          });
        });
      } else {
        CommitOnLeave(w.DataText[ni], [this, p, n] { return DataText_Commit(p, n); });
      }
    }
    if (r.place.unitLine >= 0 && !(type == 1 && n >= 1) && !(type == 8)) {
      w.DataLabelSort[ni] = NamedControl(new QLabel(MeU8(r.unit.text), f), kSortNames[n], p);
      // A unit with column 0 or 1 is a heading above that value column, at 700 - 70 = 630, and may
      // wrap. A unit with a higher column stands to the right of the values on its own line.
      if (r.place.unitColumn < 2) {
        w.DataLabelSort[ni]->setWordWrap(true);
        PlaceTwips(w.DataLabelSort[ni], MeColumnLeft(type, r.place.unitColumn), MeLineTop(0) - 70, 2300, 390);
      } else {
        // For type 12 the units start at 7920 + 1200 = 9120, right of the second value column.
        // Other types use 7920 or 6720, depending on whether the second column is in use.
        // RenderPanel repeats this rule, so the two must be changed together.
        const double left = type == 12 ? MeColumnLeft(12, 1) + 1200 : secondColumn ? 7920 : 6720;
        PlaceTwips(w.DataLabelSort[ni], left, MeLineTop(r.place.unitLine) + 30, type == 12 ? 700 : 1800, 255);
      }
      w.DataLabelSort[ni]->setVisible(r.unit.shown);
    }
  }
  // Types 6 and 8 are the panels with index 5 and 7, the two that FilFetch_Click tells apart. A
  // file button on another panel would be treated there as if it belonged to index 7.
  if (type == 6 || type == 8) {
    w.FilFetch = MakeButton(f, "FilFetch", "...", p);
    PlaceTwips(w.FilFetch, MeColumnLeft(type, 0) + 3700, MeLineTop(1) - 15, 450, 315);
    w.FilFetch->setVisible(false);
    connect(w.FilFetch, &QPushButton::clicked, this, [this, p] { RunReported([this, p] { FilFetch_Click(p); }); });
  }
  static const char* const kListNames[4] = {"", "DataList_1", "DataList_2", "DataList_3"};
  for (int n = 1; n <= 3; ++n) {
    if (!d.lists[static_cast<std::size_t>(n)].exists) continue;
    auto* list = NamedControl(new QComboBox(f), kListNames[n], p);
    w.DataList[static_cast<std::size_t>(n)] = list;
    if (type == 1) {
      PlaceTwips(list, 6720, MeLineTop(n), 1800, 315);
    } else {
      PlaceTwips(list, 120, MeLineTop(2 * n + 1), 5300, 315);  // under their captions
    }
    list->setVisible(d.lists[static_cast<std::size_t>(n)].shown);
    connect(list, &QComboBox::activated, this, [this, p, n](int i) {
      panels_->ChooseDataList(p, n, static_cast<Integer>(i));
      Render();
    });
  }
  if (d.methodList.exists) {
    w.DataListSort_2 = NamedControl(new QComboBox(f), "DataListSort_2", p);
    PlaceTwips(w.DataListSort_2, 6720, MeLineTop(2), 3000, 315);
    w.DataListSort_2->hide();
    connect(w.DataListSort_2, &QComboBox::activated, this, [this, p](int i) {
      panels_->ChooseMethod(p, static_cast<Integer>(i));
      Render();
    });
  }
  // The captions are labels beside their boxes, so the long ones wrap.
  const auto makeCheck = [&](QCheckBox*& box, QLabel*& label, const PanelCheck& c, const char* name, int which,
                             double top, double height) {
    // A check that the type does not have leaves both pointers null, which RenderPanel tests. The
    // click handler below copies p and which; it runs long after this function has returned, so it
    // must not refer to the local variables.
    if (!c.exists) return;
    box = NamedControl(new QCheckBox(f), name, p);
    PlaceTwips(box, kMeRightLeft, top, 285, 285);
    box->setVisible(c.shown);
    label = NamedControl(new QLabel(MeU8(c.caption), f), (std::string(name) + "Label").c_str(), p);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(label, kMeRightLeft + 300, top + 15, 3300, height);
    label->setVisible(c.shown);
    connect(box, &QCheckBox::clicked, this, [this, p, which](bool on) {
      RunReported([this, p, which, on] {
        panels_->ClickCheck(p, which, on ? 1 : 0);
        Render();
      });
    });
  };
  // The numbers 1 and 2 passed here are what ClickCheck later receives to tell the two boxes
  // apart.
  makeCheck(w.DataCheck, w.DataCheckLabel, d.check, "DataCheck", 1, 840, 330);
  makeCheck(w.DataCheck_2, w.DataCheck_2Label, d.check2, "DataCheck_2", 2, 1200, 420);
  if (d.hasDoit) {
    w.doit = MakeButton(f, "doit", "Sätt in aktuella data", p);
    PlaceTwips(w.doit, kMeRightLeft, 1660, 3300, 375);
    w.doit->setVisible(d.doit.shown);
    connect(w.doit, &QPushButton::clicked, this, [this, p] {
      RunReported([this, p] {
        panels_->InsertCurrentValues(p);
        Render();
      });
    });
  }
  w.Description = NamedControl(new QLabel(MeU8(d.description.text), f), type == 16 ? "DescriptionText" : "ÅtgDescript", p);
  w.Description->setWordWrap(true);
  PlaceTwips(w.Description, kMeRightLeft, 60, 3600, 720);
  w.Description->setVisible(d.description.shown);
  w.Head1 = NamedControl(new QLabel(MeU8(d.head1.text), f), type == 10 ? "VardagL" : type == 14 ? "Dag" : "Ava_1", p);
  PlaceTwips(w.Head1, MeColumnLeft(type, 0), MeLineTop(0), 1100, 255);
  w.Head1->setVisible(d.head1.shown);
  w.Head2 = NamedControl(new QLabel(MeU8(d.head2.text), f), type == 10 ? "HelgL" : type == 14 ? "Natt" : "Ava_2", p);
  PlaceTwips(w.Head2, MeColumnLeft(type, 1), MeLineTop(0), 1100, 255);
  w.Head2->setVisible(d.head2.shown);
  w.Hjälptext = NamedControl(new QLabel(f), type == 2 ? "HjälpText_1" : "Hjälptext", p);
  w.Hjälptext->setWordWrap(true);
  PlaceTwips(w.Hjälptext, 120, 2700, 9600, 900);
  if (type == 2) {
    w.HjälpText_2 = NamedControl(new QLabel(f), "HjälpText_2", p);
    PlaceTwips(w.HjälpText_2, 120, 3600, 9600, 285);
  }
  static const char* const kShareCaptions[6] = {"Söder", "Öster", "Väster", "Norr", "Tak", "Bottenplatta"};
  static const char* const kShareNames[4] = {"FacadePart1", "FacadePart2", "FacadePart3", "FacadePart4"};
  for (int k = 0; k < 4; ++k) {
    // A share that the design does not show gets no box at all, unlike the data rows, which are
    // created hidden. Showing one later therefore takes a change in the design, not just in the
    // screen state.
    if (!d.facade[static_cast<std::size_t>(k)].shown) continue;
    auto* label = NamedControl(new QLabel(QString::fromUtf8(kShareCaptions[k]), f), "ShareLabel", k);
    PlaceTwips(label, kMeRightLeft + 900.0 * k, 2100, 860, 255);
    w.ShareLabel[static_cast<std::size_t>(k)] = label;
    auto* box = NamedControl(new QLineEdit(f), kShareNames[k], p);
    PlaceTwips(box, kMeRightLeft + 900.0 * k, 2360, 820, 285);
    w.FacadePart[static_cast<std::size_t>(k)] = box;
    // SetFacadePart counts the directions from 1 while the arrays count from 0, so the box for
    // south, k = 0, is stored as part 1.
    CommitOnLeave(box, [this, p, k, box] {
      return CommitNumberBox(box, [this, p, k](const std::string& t) { return panels_->SetFacadePart(p, k + 1, t); },
                             [this, p, k] { return panels_->Panel(p).facade[static_cast<std::size_t>(k)].text; });
    });
    if (type == 17) {
      // The new U-value of each direction's doors on the lines the hidden rows leave free.
      auto* direction = NamedControl(new QLabel(QString::fromUtf8(kShareCaptions[k]), f), "DoorDirection", k);
      PlaceTwips(direction, 120, MeLineTop(k + 2) + 30, 5300, 255);
      w.Label_Info[static_cast<std::size_t>(k)] = NamedControl(new QLabel(f), (std::string("Label_Info_") + std::to_string(k + 1)).c_str(), p);
      PlaceTwips(w.Label_Info[static_cast<std::size_t>(k)], MeColumnLeft(17, 0), MeLineTop(k + 2) + 30, 1800, 255);
    }
  }
  if (d.roof.shown) {
    auto* label = NamedControl(new QLabel(QString::fromUtf8(kShareCaptions[4]), f), "ShareLabel", 4);
    PlaceTwips(label, kMeRightLeft, 3000, 860, 255);
    w.ShareLabel[4] = label;
    w.RoofPart = NamedControl(new QLineEdit(f), "RoofPart", p);
    PlaceTwips(w.RoofPart, kMeRightLeft, 3260, 820, 285);
    CommitOnLeave(w.RoofPart, [this, p] {
      return CommitNumberBox(Panel[static_cast<std::size_t>(p)].RoofPart,
                             [this, p](const std::string& t) { return panels_->SetRoofPart(p, t); },
                             [this, p] { return panels_->Panel(p).roof.text; });
    });
  }
  if (d.ground.shown) {
    auto* label = NamedControl(new QLabel(QString::fromUtf8(kShareCaptions[5]), f), "ShareLabel", 5);
    PlaceTwips(label, kMeRightLeft + 900, 3000, 1500, 255);
    w.ShareLabel[5] = label;
    w.GroundPart = NamedControl(new QLineEdit(f), "GroundPart", p);
    PlaceTwips(w.GroundPart, kMeRightLeft + 900, 3260, 820, 285);
    CommitOnLeave(w.GroundPart, [this, p] {
      return CommitNumberBox(Panel[static_cast<std::size_t>(p)].GroundPart,
                             [this, p](const std::string& t) { return panels_->SetGroundPart(p, t); },
                             [this, p] { return panels_->Panel(p).ground.text; });
    });
  }
  if (d.cover) {
    w.Hidenotfinish = MakeRaisedPanel(f, "Hidenotfinish");
    PlaceTwips(w.Hidenotfinish, 60, MeLineTop(3) - 30, 9700, MeLineTop(8) - MeLineTop(3) + 345);
    auto* heading = NamedControl(new QLabel(QString::fromUtf8("Sätt nya värden"), f), "SetNewLabel", p);
    PlaceTwips(heading, kMeRightLeft, 2100, 3600, 255);
    auto* note = NamedControl(new QLabel(QString::fromUtf8("Värdet -9999 medför att värdet inte ändras"), f), "NoteLabel", p);
    note->setWordWrap(true);
    PlaceTwips(note, kMeRightLeft, 2400, 3600, 500);
  }
  f->hide();
}

// Creates the parts that open on top of the window. They are child panels of the same window, not
// dialogs: an opening handler fills one, then shows and raises it, and closing just hides it. The
// controls therefore live as long as the window and must be filled again at each opening, or they
// show what was left from the last time.
void MeasureEditorWindow::BuildOverlays() {
  // The group change covers the window.
  GruppÄndring = MakeRaisedPanel(this, "GruppÄndring");
  CoverWindow(GruppÄndring);
  GruppÄndringsHead = MakeLabel(GruppÄndring, "GruppÄndringsHead");
  PlaceTwips(GruppÄndringsHead, 600, 600, 8000, 255);
  KostnadLabel[2] = NamedControl(new QLabel(QString::fromUtf8("Namn"), GruppÄndring), "KostnadLabel", 2);
  PlaceTwips(KostnadLabel[2], 600, 1100, 2400, 255);
  GruppÄndringNamn = NamedControl(new QLineEdit(GruppÄndring), "GruppÄndringNamn");
  PlaceTwips(GruppÄndringNamn, 3100, 1070, 5000, 285);
  KostnadLabel[10] = NamedControl(new QLabel(QString::fromUtf8("Ställkostnad för grupp"), GruppÄndring), "KostnadLabel", 10);
  PlaceTwips(KostnadLabel[10], 600, 1500, 2400, 255);
  GruppÄndringKostnad = NamedControl(new QLineEdit(GruppÄndring), "GruppÄndringKostnad");
  PlaceTwips(GruppÄndringKostnad, 3100, 1470, 1200, 285);
  KostnadLabel[3] = NamedControl(new QLabel(QString::fromUtf8("Sort"), GruppÄndring), "KostnadLabel", 3);
  PlaceTwips(KostnadLabel[3], 600, 1900, 2400, 255);
  GruppÄndringKostnadSort = NamedControl(new QComboBox(GruppÄndring), "GruppÄndringKostnadSort");
  PlaceTwips(GruppÄndringKostnadSort, 3100, 1870, 3300, 315);
  KostnadLabel[11] = NamedControl(new QLabel(QString::fromUtf8("[kkr]"), GruppÄndring), "KostnadLabel", 11);
  PlaceTwips(KostnadLabel[11], 600, 2300, 8000, 255);
  GruppÄndringOk = MakeButton(GruppÄndring, "GruppÄndringOk", "OK", -1, 286);
  PlaceTwips(GruppÄndringOk, 3100, 2800, 1300, 435);
  GruppÄndringCancel = MakeButton(GruppÄndring, "GruppÄndringCancel", "Avbryt", -1, 287);
  PlaceTwips(GruppÄndringCancel, 4600, 2800, 1300, 435);
  GruppÄndring->hide();
  // The unit line below the group cost depends on both the chosen kind and the cost as typed, so
  // it is worked out from the text in the box, before anything is stored.
  connect(GruppÄndringKostnadSort, &QComboBox::activated, this, [this](int k) {
    KostnadLabel[11]->setText(MeU8(editor_->GroupChangeCaption(static_cast<Integer>(k), MeS8(GruppÄndringKostnad->text()))));
  });
  connect(GruppÄndringOk, &QPushButton::clicked, this, [this] { RunReported([this] { GruppÄndringOk_Click(); }); });
  connect(GruppÄndringCancel, &QPushButton::clicked, GruppÄndring, &QWidget::hide);

  // The detail rows.
  Detaljer = MakeRaisedPanel(this, "Detaljer");
  CoverWindow(Detaljer);
  // A fixed set of rows is made once and used for every measure type; Detalj_Click decides how
  // many of them are shown and with which texts. The event filter on each box lets a row that
  // holds a file open the file panel when it gets the focus.
  for (int i = 0; i < kDetailRows; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    const double top = 240 + 400.0 * i;
    DetaljLabel[ii] = NamedControl(new QLabel(Detaljer), "DetaljLabel", i);
    PlaceTwips(DetaljLabel[ii], 360, top + 30, 5200, 255);
    DetaljData[ii] = NamedControl(new QLineEdit(Detaljer), "DetaljData", i);
    PlaceTwips(DetaljData[ii], 5700, top, 1400, 285);
    DetaljSort[ii] = NamedControl(new QLabel(Detaljer), "DetaljSort", i);
    PlaceTwips(DetaljSort[ii], 7200, top + 30, 2600, 255);
    DetaljData[ii]->installEventFilter(this);
  }
  DetaljOk = MakeButton(Detaljer, "DetaljOk", "OK", -1, 286);
  PlaceTwips(DetaljOk, 10500, 600, 1500, 435);
  DetaljCancel = MakeButton(Detaljer, "DetaljCancel", "Avbryt", -1, 287);
  PlaceTwips(DetaljCancel, 10500, 1140, 1500, 435);
  DetaljSet = MakeButton(Detaljer, "DetaljSet", "Välj standardvärden");
  PlaceTwips(DetaljSet, 10500, 1680, 2800, 435);
  Detaljer->hide();
  connect(DetaljOk, &QPushButton::clicked, this, [this] { RunReported([this] { DetaljOk_Click(); }); });
  connect(DetaljCancel, &QPushButton::clicked, Detaljer, &QWidget::hide);
  connect(DetaljSet, &QPushButton::clicked, this, [this] {
    RunReported([this] {
      // The standard values go straight into the working measure, and Detalj_Click then reads them
      // back into the rows. Text typed in the rows but not yet stored is replaced.
      editor_->Working().SetStandardDetalj();
      Detalj_Click();
    });
  });

  // The file panel takes the place of the text row it fills.
  Fores = MakeRaisedPanel(Detaljer, "Fores");
  PlaceTwips(Fores, 5700, 240, 7600, 1000);
  ForesText = NamedControl(new QLineEdit(Fores), "ForesText");
  PlaceTwips(ForesText, 120, 120, 7360, 285);
  ForesSel = MakeButton(Fores, "ForesSel", "Välj fil");
  PlaceTwips(ForesSel, 120, 500, 1500, 375);
  ForesOk = MakeButton(Fores, "ForesOk", "OK", -1, 286);
  PlaceTwips(ForesOk, 4400, 500, 1400, 375);
  ForesCancel = MakeButton(Fores, "ForesCancel", "Avbryt", -1, 287);
  PlaceTwips(ForesCancel, 5960, 500, 1400, 375);
  Fores->hide();
  connect(ForesSel, &QPushButton::clicked, this, [this] { RunReported([this] { ForesSel_Click(); }); });
  connect(ForesOk, &QPushButton::clicked, this, [this] { RunReported([this] { ForesOk_Click(); }); });
  connect(ForesCancel, &QPushButton::clicked, this, [this] {
    // The focus goes to the panel's OK, not back to the row, which would open the panel again.
    DetaljOk->setFocus();
    Fores->hide();
  });

  // The information screen.
  Info_Screen = MakeRaisedPanel(this, "Info_Screen");
  CoverWindow(Info_Screen);
  Info_Screen_Label[0] = NamedControl(new QLabel(QString::fromUtf8("Information"), Info_Screen), "Info_Screen_Label", 0);
  PlaceTwips(Info_Screen_Label[0], 360, 240, 3000, 255);
  Info_Screen_Text[0] = NamedControl(new QPlainTextEdit(Info_Screen), "Info_Screen_Text", 0);
  PlaceTwips(Info_Screen_Text[0], 360, 540, 13400, 4000);
  Info_Screen_Label[1] = NamedControl(new QLabel(QString::fromUtf8("Referens"), Info_Screen), "Info_Screen_Label", 1);
  PlaceTwips(Info_Screen_Label[1], 360, 4700, 3000, 255);
  Info_Screen_Text[1] = NamedControl(new QPlainTextEdit(Info_Screen), "Info_Screen_Text", 1);
  PlaceTwips(Info_Screen_Text[1], 360, 5000, 13400, 3800);
  Ok_Info_Screen = MakeButton(Info_Screen, "Ok_Info_Screen", "OK", -1, 286);
  PlaceTwips(Ok_Info_Screen, 11000, 9100, 1300, 435);
  Cancel_Info_Screen = MakeButton(Info_Screen, "Cancel_Info_Screen", "Avbryt", -1, 287);
  PlaceTwips(Cancel_Info_Screen, 12500, 9100, 1300, 435);
  Info_Screen->hide();
  connect(Ok_Info_Screen, &QPushButton::clicked, this, [this] { RunReported([this] { Ok_Info_Screen_Click(); }); });
  connect(Cancel_Info_Screen, &QPushButton::clicked, Info_Screen, &QWidget::hide);

  // The summary, over the upper part of the window while the pointer rests on its label.
  Info_Screen_TextRR = MakeRaisedPanel(this, "Info_Screen_TextRR");
  PlaceTwips(Info_Screen_TextRR, 360, 150, kMeWindowWidth - 720, kMePanelTop - 200);
  Info_Screen_TextR = NamedControl(new QLabel(Info_Screen_TextRR), "Info_Screen_TextR");
  Info_Screen_TextR->setWordWrap(true);
  Info_Screen_TextR->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(Info_Screen_TextR, 100, 100, kMeWindowWidth - 920, kMePanelTop - 400);
  Info_Screen_TextRR->hide();

  // The room and zone frame.
  TotalAnalysÅtgärdFrame = MakeRaisedPanel(this, "TotalAnalysÅtgärdFrame");
  CoverWindow(TotalAnalysÅtgärdFrame);
  RoomArea = NamedControl(new QScrollArea(TotalAnalysÅtgärdFrame), "RoomArea");
  PlaceTwips(RoomArea, 0, 0, kMeWindowWidth, kMeWindowHeight - 700);
  // The scroll area takes ownership of this empty holder, which becomes the parent of the room
  // boxes. It does not resize by itself, so TotalAnalysÅtgärdSetRum_Click must size it around the
  // boxes before scrolling can reach them.
  RoomArea->setWidget(new QWidget);
  RoomArea->setFrameShape(QFrame::NoFrame);
  for (int n = 0; n < 12; ++n) {
    const auto ni = static_cast<std::size_t>(n);
    Area_Label[ni] = NamedControl(
        new QLabel(n < 10 ? TextByLanguage("Zon area %1 :", "Zone area %1:").arg(n + 1) : TextByLanguage("Zon area %1", "Zone area %1").arg(n + 1),
                   TotalAnalysÅtgärdFrame),
        (std::string("Area_Label_") + std::to_string(n + 1)).c_str());
    PlaceTwips(Area_Label[ni], 200 + 1150.0 * n, 200, 1100, 500);
    Area_Label[ni]->setWordWrap(true);
    // A full grid of 12 by 12 boxes is made in advance, and TotalAnalysÅtgärdSet_Click shows the
    // part that the building uses. Each box writes its own cell when clicked, as 1 or 0, and
    // ZonVal counts from 1, so the box at n = 0, i = 2 sets area 1, time 3. The test of the two
    // limits keeps boxes outside the measure's own table from writing to it.
    for (int i = 0; i < 12; ++i) {
      auto* box = NamedControl(new QCheckBox(TotalAnalysÅtgärdFrame), (std::string("Check") + std::to_string(n + 1)).c_str(), i);
      PlaceTwips(box, 200 + 1150.0 * n, 800 + 400.0 * i, 400, 285);
      Check[ni][static_cast<std::size_t>(i)] = box;
      connect(box, &QCheckBox::clicked, this, [this, n, i](bool on) {
        if (n < TotalAnalysÅtgärdClass::kAreaZones && i < TotalAnalysÅtgärdClass::kTimeZones)
          editor_->Working().ZonVal(static_cast<Integer>(n + 1), static_cast<Integer>(i + 1), on ? 1.0f : 0.0f);
      });
    }
  }
  TotalAnalysÅtgärdFrame_SelectAll[1] = MakeButton(TotalAnalysÅtgärdFrame, "TotalAnalysÅtgärdFrame_SelectAll", "Markera alla", 1);
  PlaceTwips(TotalAnalysÅtgärdFrame_SelectAll[1], 360, kMeWindowHeight - 600, 1900, 435);
  TotalAnalysÅtgärdFrame_SelectAll[0] = MakeButton(TotalAnalysÅtgärdFrame, "TotalAnalysÅtgärdFrame_SelectAll", "Avmarkera alla", 0);
  PlaceTwips(TotalAnalysÅtgärdFrame_SelectAll[0], 2400, kMeWindowHeight - 600, 1900, 435);
  PartOfBatchOk = MakeButton(TotalAnalysÅtgärdFrame, "PartOfBatchOk", "Ok", -1, 286);
  PlaceTwips(PartOfBatchOk, 11300, kMeWindowHeight - 600, 1300, 435);
  PartOfBatchCancel = MakeButton(TotalAnalysÅtgärdFrame, "PartOfBatchCancel", "Avbryt", -1, 287);
  PlaceTwips(PartOfBatchCancel, 12800, kMeWindowHeight - 600, 1300, 435);
  TotalAnalysÅtgärdFrame->hide();
  for (int v = 0; v <= 1; ++v) {
    connect(TotalAnalysÅtgärdFrame_SelectAll[static_cast<std::size_t>(v)], &QPushButton::clicked, this, [this, v] {
      // The room boxes are reused between openings, and those not needed now are hidden, so the
      // test of visibility skips them. The button's index is also the new state: 1 ticks, 0
      // clears.
      for (QCheckBox* b : RoomBoxes)
        if (b->isVisible()) b->setChecked(v == 1);
    });
  }
  connect(PartOfBatchOk, &QPushButton::clicked, this, [this] { RunReported([this] { PartOfBatchOk_Click(); }); });
  connect(PartOfBatchCancel, &QPushButton::clicked, TotalAnalysÅtgärdFrame, &QWidget::hide);

  // The text viewer.
  TextViewer = MakeRaisedPanel(this, "TextViewer");
  CoverWindow(TextViewer);
  for (int i = 0; i < 3; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    TextViewerText[ii] = NamedControl(new QPlainTextEdit(TextViewer), "TextViewerText", i);
    PlaceTwips(TextViewerText[ii], 360, 240 + 3000.0 * i, 11800, 2700);
    CopyT[ii] = MakeButton(TextViewer, "CopyT", "Kopiera", i);
    PlaceTwips(CopyT[ii], 12400, 240 + 3000.0 * i, 1500, 435);
    // The text is copied as it stands in the viewer, including what was changed there; nothing in
    // the viewer is written back to the measure. Copying also closes the viewer.
    connect(CopyT[ii], &QPushButton::clicked, this, [this, ii] {
      clipboard().Clear();
      clipboard().SetText(MeS8(TextViewerText[ii]->toPlainText()));
      TextViewer->hide();
    });
  }
  OkApop = MakeButton(TextViewer, "OkApop", "OK", -1, 286);
  PlaceTwips(OkApop, 12400, kMeWindowHeight - 600, 1500, 435);
  TextViewer->hide();
  connect(OkApop, &QPushButton::clicked, TextViewer, &QWidget::hide);
}

// The filled background keeps the controls underneath from showing through. The panel is the same
// size as the window and therefore also keeps the mouse from reaching them while it is open.
void MeasureEditorWindow::CoverWindow(QFrame* panel) {
  PlaceTwips(panel, 0, 0, kMeWindowWidth, kMeWindowHeight);
  panel->setAutoFillBackground(true);
}

MeasureEditorWindow* MeasureEditorWindow::Loaded() { return OpenWindow<MeasureEditorWindow>(kMeasureEditorName); }

// Keeps a single editor: if one is open it is brought to the front and returned, with its unsaved
// input as it was. Otherwise a new one is opened on measure 1. The returned window deletes itself
// on closing, so the caller should not keep the pointer.
MeasureEditorWindow* MeasureEditorWindow::ShowForProject() {
  if (MeasureEditorWindow* open = Loaded()) {
    ShowInFront(open);
    return open;
  }
  TotalAnalysClass& analys = ProjectTotalAnalys();
  // Counted before the window is created and passed on as newItem, so that the panels know if
  // measure 1 is a fresh one. The function given as stored runs after an accepted OK and marks the
  // project as changed; Cancel does not call it.
  const bool none = analys.AntalÅtgärder < 1;
  // A project without measures gets its first one; otherwise its first measure is edited. The
  // zones are offered while the analysis works on a composite building.
  auto* window =
      new MeasureEditorWindow(analys, 1, none, analys.CombinedBuilding, [] { MarkProjectChanged(); }, MainWindow());
  // The editor holds the project's analysis: no other project may be opened under it.
  window->setWindowModality(Qt::ApplicationModal);
  ShowInFront(window);
  return window;
}

// Translating has to wait until the constructor has made all the controls, since it works on those
// found in the window. Captions set later, by Render or by an overlay, are translated one by one
// through MeShown.
void MeasureEditorWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RunReported([this] {
    TranslateForm(this, "en");
    ShowCaptionsInEnglish(this, MeasureEditorPairs());
    CenterFormInMainWindow(this);
  });
}

// Watches the name box, the detail rows and the summary label without swallowing any event: the
// base class gets the last word, so a box still receives its focus as usual.
bool MeasureEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Namn && event->type() == QEvent::FocusIn) panels_->NameFocused();
  if (event->type() == QEvent::FocusIn) {
    for (int i = 0; i < kDetailRows; ++i) {
      if (watched == DetaljData[static_cast<std::size_t>(i)]) RunReported([this, i] { DetaljData_GotFocus(i); });
    }
  }
  if (watched == Print_Test && event->type() == QEvent::Enter) {
    // The summary is written anew from the working measure each time the pointer enters the label,
    // so it includes changes that have been taken but not yet confirmed with OK.
    Info_Screen_TextR->setText(MeU8(NicePrint(editor_->Working())));
    Info_Screen_TextRR->show();
    Info_Screen_TextRR->raise();
  }
  if (watched == Print_Test && event->type() == QEvent::Leave) Info_Screen_TextRR->hide();
  return QWidget::eventFilter(watched, event);
}

// Fills the window once from the working measure. The lists must be filled before a choice is set
// in them. The parts that depend on the measure type come last, when ChooseType has set up the
// screen state that Render paints.
void MeasureEditorWindow::Load() {
  MeasureEditor& e = *editor_;
  TotalAnalysÅtgärdClass& m = e.Working();
  rendering_ = true;
  MeFillCombo(FixOrdningsplats, e.FixedPlaces(), static_cast<Integer>(std::lround(m.prioritet)));
  // The group lists are filled without a choice; ShowGroupChoice sets it further down, together
  // with the colour and the change button. GroupList counts the kinds from 1.
  for (int g = 0; g < 4; ++g) MeFillCombo(Grupp[static_cast<std::size_t>(g)], e.GroupList(static_cast<Integer>(g + 1)), -1);
  MeFillCombo(KostnadSortVal, e.CostKinds(), m.KostnadSort);
  MeFillCombo(GruppÄndringKostnadSort, e.CostKinds(), -1);
  MeFillCombo(DKostList, e.RunningCostKinds(), m.DriftKostnadSort);
  MeFillCombo(TypAvÅtgärdList, e.Types(), e.TypeIndex());
  MeFillCombo(Brukstid, e.Lives(), e.LifeIndex());
  MeFill(BrukstidShape, e.LifeColour(m.Brukstid));
  Namn->setText(MeU8(m.Namn));
  ÅKostnad->setText(MeU8(e.CostText()));
  DKostnad->setText(MeU8(e.RunningCostText()));
  Andel->setText(MeU8(e.ShareText()));
  Färg->setStyleSheet(QStringLiteral("background:rgb(%1,%2,%3)").arg(m.Färg & 0xFF).arg((m.Färg >> 8) & 0xFF).arg((m.Färg >> 16) & 0xFF));
  for (int i : {8, 9}) KostnadLabel[static_cast<std::size_t>(i)]->setVisible(e.ColourShown());
  Färg->setVisible(e.ColourShown());
  WorkDayAction->setChecked(m.WorkDayAction == 1);
  WeekEndAction->setChecked(m.WeekEndAction == 1);
  ParthOfRoom->setChecked(m.PartOfRoom == 1);
  PartOfBatch->setChecked(m.PartOfBatch == 1);
  // The numbers cross over: box 3 holds Help(2), the reference text, and box 2 holds Help(3), the
  // information text. The textChanged handlers in the constructor use the same pairing and must be
  // kept in step with it.
  Info_Screen_Text[3]->setPlainText(MeU8(m.Help(2)));
  Info_Screen_Text[2]->setPlainText(MeU8(m.Help(3)));
  MeFillCombo(Sheild, {"Ingen horisontavskärmning", "Samma horisontavskärmning som för byggnad", "Egen angiven horisontavskärmning"},
            m.UseHorisont);
  UseHorisontFile->setText(MeU8(m.UseHorisontFile));
  UseHorisontFile->setVisible(m.UseHorisont == 2);
  DKostLabel->setText(MeShown(e.ChooseRunningCostKind(m.DriftKostnadSort)));
  // Cleared before Render, which sets and clears the flag itself. It is a plain flag and not a
  // counter, so filling that goes on after a call to Render must set it again.
  rendering_ = false;
  // This ties the frames to the measure's fields: 0 is the group where one measure is required, 1
  // the group that is combined, 2 the group that cannot be combined and 3 the measure that must
  // come first.
  ShowGroupChoice(0, m.SkallGrupp);
  ShowGroupChoice(1, m.KombinationsIndex);
  ShowGroupChoice(2, m.EjKombinationsIndex);
  ShowGroupChoice(3, m.EfterAnnanÅtgärd);
  panels_->ChooseType(e.TypeIndex());
  Render();
}

// Shows a group choice and tells the editor about it, both when the window is filled and when the
// user picks one. An index above 0 means that a group is chosen, which gives the frame its colour
// and, for the first three, the change button. Both 0 and -1 count as no group and clear them.
void MeasureEditorWindow::ShowGroupChoice(int g, int index) {
  const auto gi = static_cast<std::size_t>(g);
  Grupp[gi]->setCurrentIndex(index >= 0 && index < Grupp[gi]->count() ? index : -1);
  const std::string text = editor_->ChooseGroup(static_cast<Integer>(g), static_cast<Integer>(index));
  // Red is in the lowest byte, as MeFill expects: 8454016 is 0x80FF80, which gives 128, 255, 128,
  // and 16744576 is 0xFF8080, which gives 128, 128, 255.
  static const Long kGroupColours[4] = {255, 33023, 8454016, 16744576};  // red, orange, light green, light blue
  if (index > 0) {
    if (g < 3) GruppChance[gi]->setVisible(true);
    MeFill(GruppFärg[gi], kGroupColours[g]);
  } else {
    if (g < 3) GruppChance[gi]->setVisible(false);
    GruppFärg[gi]->setStyleSheet(QString());
  }
  // ChooseGroup returns a text for each kind, but the window has room for one, shown for the group
  // whose measures cannot be combined.
  if (g == 2) GruppBeskr->setText(MeU8(text));
}

// Paints the screen state and the working measure into the controls and reads nothing back from
// them. Handlers change the state first and then call this, so a value set directly in a control
// that is painted here lasts only until the next call.
void MeasureEditorWindow::Render() {
  rendering_ = true;
  const MeasureScreen& s = panels_->Screen();
  TotalAnalysÅtgärdClass& m = editor_->Working();
  MeFillCombo(TypAvÅtgärdList, editor_->Types(), editor_->TypeIndex());
  TypAvÅtgärdList_nr->setText(MeU8(s.typeNr));
  // At most one panel is visible. A negative selIndex hides them all, and RenderPanel is then
  // skipped below, since it would index the arrays with that number.
  for (int p = 0; p < 17; ++p) Panel[static_cast<std::size_t>(p)].Indatascreen->setVisible(p == s.selIndex);
  NotImplemented->setVisible(s.notImplementedShown);
  if (s.notImplementedShown) NotImplemented->raise();
  // Compared first because a handler may call Render while the user is in the name box; setting
  // the same text would move the cursor to the end.
  if (Namn->text() != MeU8(m.Namn)) Namn->setText(MeU8(m.Namn));
  Detajed_indata->setEnabled(s.detailedEnabled);
  Detajed_indata->setChecked(m.Detajed_indata == 1);
  Detalj->setVisible(s.detailButtonShown);
  // A day box can be used when day types apply to the measure at all and this box is also free by
  // itself. One false value is enough to disable it.
  WorkDayAction->setEnabled(s.dayTypesEnabled && s.workDayEnabled);
  WeekEndAction->setEnabled(s.dayTypesEnabled && s.weekEndEnabled);
  WorkDayAction->setChecked(m.WorkDayAction == 1);
  WeekEndAction->setChecked(m.WeekEndAction == 1);
  ParthOfRoom->setEnabled(s.roomEnabled);
  TotalAnalysÅtgärdSetRum->setVisible(s.roomButtonShown);
  PartOfBatch->setEnabled(s.batchEnabled);
  TotalAnalysÅtgärdSet->setVisible(s.batchButtonShown);
  for (QWidget* w : {static_cast<QWidget*>(HorisontLabel), static_cast<QWidget*>(SheildSet), static_cast<QWidget*>(Sheild)})
    w->setVisible(s.horizonShown);
  // The file box needs both conditions: the horizon must apply to this measure type, and position
  // 2, the measure's own file, must be chosen.
  UseHorisontFile->setVisible(s.horizonShown && m.UseHorisont == 2);
  for (QWidget* w : {static_cast<QWidget*>(Andel), static_cast<QWidget*>(AndelLabe), static_cast<QWidget*>(KostnadLabel[12])})
    w->setVisible(s.shareShown);
  ÅKostnadLabel->setText(MeShown(s.costCaption));
  if (s.selIndex >= 0) RenderPanel(s.selIndex);
  rendering_ = false;
}

// Paints one type panel from its state in panels_. Parts that BuildTypePanel did not create have
// null pointers and are skipped. Captions go through MeShown for the language in use, while values
// typed by the user are shown as they are.
void MeasureEditorWindow::RenderPanel(int p) {
  TypePanel& w = Panel[static_cast<std::size_t>(p)];
  MeasurePanel& d = panels_->Panel(p);
  const int type = p + 1;
  w.IndatascreenLabel->setText(MeShown(d.title));
  MeFillCombo(w.SubTypeCombo, d.subtypes.entries, d.subtypes.index);
  w.SubTypeCombo_nr->setText(MeU8(d.subtypeNr));
  bool secondColumn = false;
  for (const PanelRow& r : d.rows)
    if (r.exists && r.place.valueColumn == 1) secondColumn = true;
  for (int n = 0; n <= 16; ++n) {
    const auto ni = static_cast<std::size_t>(n);
    const PanelRow& r = d.rows[ni];
    if (QLabel* c = w.DataLabel[ni]) {
      c->setVisible(r.caption.shown);
      c->setText(MeShown(r.caption.text));
    }
    if (QLineEdit* b = w.DataText[ni]) {
      b->setVisible(r.value.shown);
      MeSetIfDifferent(b, r.value.text);
    }
    if (QLabel* u = w.DataLabelSort[ni]) {
      u->setVisible(r.unit.shown);
      u->setText(MeShown(r.unit.text));
      if (r.place.unitColumn == 2) {
        // A unit can be given its own position, counted before the window's columns were moved
        // right, so 1200 is added: a unitLeft of 6000 puts it at 7200. Zero or less means no
        // position of its own, and the rule from BuildTypePanel applies.
        const double left = r.unitLeft > 0 ? r.unitLeft + kMeColumnShift : type == 12 ? MeColumnLeft(12, 1) + 1200 : secondColumn ? 7920 : 6720;
        PlaceTwips(u, left, MeLineTop(r.place.unitLine) + 30, type == 12 ? 700 : 1800, 255);
      }
    }
  }
  if (w.FilFetch) w.FilFetch->setVisible(d.fileButton.shown);
  for (int n = 1; n <= 3; ++n) {
    if (QComboBox* list = w.DataList[static_cast<std::size_t>(n)]) {
      const PanelList& l = d.lists[static_cast<std::size_t>(n)];
      MeFillCombo(list, l.entries, l.index);
      list->setVisible(l.shown);
    }
  }
  if (w.DataListSort_2) {
    MeFillCombo(w.DataListSort_2, d.methodList.entries, d.methodList.index);
    w.DataListSort_2->setVisible(d.methodList.shown);
  }
  if (w.DataCheck) {
    w.DataCheckLabel->setText(MeShown(d.check.caption));
    w.DataCheck->setChecked(d.check.value == 1);
    w.DataCheck->setVisible(d.check.shown);
    w.DataCheckLabel->setVisible(d.check.shown);
  }
  if (w.DataCheck_2) {
    w.DataCheck_2Label->setText(MeShown(d.check2.caption));
    w.DataCheck_2->setChecked(d.check2.value == 1);
    w.DataCheck_2->setVisible(d.check2.shown);
    w.DataCheck_2Label->setVisible(d.check2.shown);
  }
  if (w.doit) {
    w.doit->setText(MeShown(d.doit.text));
    w.doit->setVisible(d.doit.shown);
    // The button stays visible but disabled when there are no current values to insert, and the
    // tooltip then tells the reason. An empty tooltip removes it again once inserting is possible.
    const bool can = panels_->CanInsertCurrentValues(p);
    w.doit->setEnabled(can);
    w.doit->setToolTip(can ? QString() : MeU8(MeasureEditorText(kMeNoCurrentValuesText)));
  }
  w.Description->setText(MeShown(d.description.text));
  w.Description->setVisible(d.description.shown);
  w.Head1->setVisible(d.head1.shown);
  w.Head2->setVisible(d.head2.shown);
  w.Hjälptext->setText(MeU8(d.help));
  if (w.HjälpText_2) w.HjälpText_2->setText(MeU8(d.help2));
  for (int k = 0; k < 4; ++k) {
    if (QLineEdit* b = w.FacadePart[static_cast<std::size_t>(k)]) MeSetIfDifferent(b, d.facade[static_cast<std::size_t>(k)].text);
    if (QLabel* l = w.Label_Info[static_cast<std::size_t>(k)]) l->setText(MeU8(d.doorTexts[static_cast<std::size_t>(k)]));
  }
  if (w.RoofPart) MeSetIfDifferent(w.RoofPart, d.roof.text);
  if (w.GroundPart) MeSetIfDifferent(w.GroundPart, d.ground.text);
  // Raised each time, so that the cover lies above the rows it hides, whatever order the controls
  // were made in.
  if (w.Hidenotfinish) {
    w.Hidenotfinish->setVisible(d.cover);
    w.Hidenotfinish->raise();
  }
}

// Ties a box to the function that takes its text. editingFinished comes when the user presses
// Enter or leaves the box, and the same function is kept in commits_ for OK. The connection copies
// commit before it is moved into the list; with the two lines swapped, the connection would hold
// an empty function.
void MeasureEditorWindow::CommitOnLeave(QLineEdit* box, std::function<bool()> commit) {
  connect(box, &QLineEdit::editingFinished, this, [commit] { RunReported([&commit] { commit(); }); });
  commits_.emplace_back(box, std::move(commit));
}

// Hands a changed text to take and returns false only when it is refused; ok_Click relies on that
// result to stay open. A text equal to the present value counts as taken without being stored
// again, so passing through a box changes nothing.
bool MeasureEditorWindow::CommitNumberBox(QLineEdit* box, const std::function<bool(const std::string&)>& take,
                                        const std::function<std::string()>& current) {
  static bool committing = false;
  // Taking a text can show a message, which moves the focus and raises editingFinished again while
  // the first call is still running. The flag lets that second call return at once, so the same
  // text is not refused twice. It is shared by all boxes that use this function.
  if (committing) return true;
  const std::string text = MeS8(box->text());
  if (text == current()) return true;
  committing = true;
  const bool taken = take(text);
  committing = false;
  // A cost, a share or an area may change the normalised cost and the panel's texts; a refused
  // text stays in its box for a correction.
  panels_->RefreshValues(panels_->Screen().selIndex);
  Render();
  return taken;
}

void MeasureEditorWindow::TypAvÅtgärdList_Click(int position) {
  panels_->ChooseType(static_cast<Integer>(position));
  Render();
}

void MeasureEditorWindow::SubTypeCombo_Click(int index, int position) {
  panels_->PickSubtype(static_cast<Integer>(index), static_cast<Integer>(position));
  Render();
}

// Does for a numbered data row what CommitNumberBox does for the other boxes, with its own flag
// against a second call. The text is compared with the row's stored value, so a row that was not
// changed is not checked or stored again.
bool MeasureEditorWindow::DataText_Commit(int index, int n) {
  static bool committing = false;
  if (committing) return true;
  QLineEdit* box = Panel[static_cast<std::size_t>(index)].DataText[static_cast<std::size_t>(n)];
  const std::string text = MeS8(box->text());
  if (text == panels_->Panel(index).rows[static_cast<std::size_t>(n)].value.text) return true;
  committing = true;
  const bool taken = panels_->SetDataText(static_cast<Integer>(index), n, text);
  committing = false;
  Render();
  return taken;
}

void MeasureEditorWindow::Färg_Click() {
  if (!editor_->ColourShown()) return;
  ColorDialogRequest request;
  request.color = static_cast<std::int32_t>(editor_->Working().Färg);
  const ColorDialogResult chosen = ShowColor(request);
  if (chosen.cancelled) return;
  editor_->SetColour(chosen.color);
  // The button is painted with the colour that the measure holds after SetColour, not with the one
  // from the dialog, so it shows what was really stored.
  const Long c = editor_->Working().Färg;
  Färg->setStyleSheet(QStringLiteral("background:rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
}

// Opens the group panel for frame g. The frame and the group number are kept as properties on the
// panel itself, and GruppÄndringOk_Click reads them from there; the list in the frame is not
// consulted again.
void MeasureEditorWindow::GruppChance_Click(int g) {
  const MeasureEditor::GroupChange change = editor_->OpenGroupChange(static_cast<Integer>(g));
  GruppÄndring->setProperty("GruppÄndringsIndex", g);
  GruppÄndring->setProperty("Group", static_cast<int>(change.group));
  GruppÄndringsHead->setText(MeShown(change.head));
  GruppÄndringNamn->setText(MeU8(change.name));
  GruppÄndringKostnad->setText(MeU8(change.costText));
  GruppÄndringKostnadSort->setCurrentIndex(change.kind);
  KostnadLabel[11]->setText(MeU8(editor_->GroupChangeCaption(change.kind, change.costText)));
  GruppÄndring->show();
  GruppÄndring->raise();
}

void MeasureEditorWindow::GruppÄndringOk_Click() {
  MeasureEditor::GroupChange change;
  change.g = static_cast<Integer>(GruppÄndring->property("GruppÄndringsIndex").toInt());
  change.group = static_cast<Integer>(GruppÄndring->property("Group").toInt());
  change.name = MeS8(GruppÄndringNamn->text());
  change.costText = MeS8(GruppÄndringKostnad->text());
  change.kind = static_cast<Integer>(GruppÄndringKostnadSort->currentIndex());
  if (!editor_->StoreGroupChange(change)) return;  // the panel stays for a correction
  const auto gi = static_cast<std::size_t>(change.g);
  // The group's name may have changed, so the list is filled again. Clearing it also drops the
  // choice, which is why ShowGroupChoice has to set it afterwards.
  Grupp[gi]->clear();
  for (const std::string& e : editor_->GroupList(static_cast<Integer>(change.g + 1))) Grupp[gi]->addItem(MeU8(e));
  ShowGroupChoice(change.g, change.group);
  GruppÄndring->hide();
}

void MeasureEditorWindow::Detalj_Click() {
  // Rows are used from the top: with 4 detail rows the boxes 0 to 3 are filled and shown, and the
  // rest are hidden. Rows beyond kDetailRows would not be shown.
  const std::vector<DetailRow> rows = DetailRows(editor_->Working());
  for (int i = 0; i < kDetailRows; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    const bool shown = i < static_cast<int>(rows.size());
    DetaljLabel[ii]->setVisible(shown);
    DetaljData[ii]->setVisible(shown);
    DetaljSort[ii]->setVisible(shown);
    // Set for hidden rows too, so that a mark left from another measure type does not make a row
    // open the file panel.
    detailTextRow_[ii] = shown && rows[ii].text;
    if (!shown) continue;
    DetaljLabel[ii]->setText(MeShown(rows[ii].caption));
    DetaljData[ii]->setText(MeU8(rows[ii].value));
    DetaljSort[ii]->setText(MeShown(rows[ii].unit));
  }
  // The file panel may still be open from an earlier visit and would then cover a row that no
  // longer holds a file.
  Fores->hide();
  Detaljer->show();
  Detaljer->raise();
}

// Opens the file panel over a row that holds a text and does nothing for rows with numbers. The
// row is remembered in currentTextRow_, since the focus moves on to the panel and ForesOk_Click
// must know where to put the result.
void MeasureEditorWindow::DetaljData_GotFocus(int i) {
  if (i < 0 || i >= kDetailRows || !detailTextRow_[static_cast<std::size_t>(i)]) return;
  currentTextRow_ = i;
  QLineEdit* row = DetaljData[static_cast<std::size_t>(i)];
  // The row and the file panel are both children of Detaljer, so the row's position can be used as
  // it is.
  Fores->move(row->pos());
  ForesText->setText(row->text());
  Fores->show();
  Fores->raise();
  ForesText->setFocus();
}

void MeasureEditorWindow::ForesSel_Click() {
  if (const std::optional<std::string> path = ChooseDetailFile()) ForesText->setText(MeU8(*path));
}

// Puts the text into the row only; the measure gets it when the whole detail panel is accepted.
// The focus is moved before hiding, for the same reason as in the panel's cancel button.
void MeasureEditorWindow::ForesOk_Click() {
  if (currentTextRow_ >= 0 && currentTextRow_ < kDetailRows)
    DetaljData[static_cast<std::size_t>(currentTextRow_)]->setText(ForesText->text());
  DetaljOk->setFocus();
  Fores->hide();
}

// Collects the shown rows from the top, so value i belongs to row i of DetailRows, the order in
// which Detalj_Click filled them. If storing is refused, the panel stays open with the typed
// texts.
void MeasureEditorWindow::DetaljOk_Click() {
  std::vector<std::string> values;
  for (QLineEdit* box : DetaljData)
    if (box->isVisibleTo(Detaljer)) values.push_back(MeS8(box->text()));
  if (StoreDetailRows(editor_->Working(), values)) Detaljer->hide();
}

void MeasureEditorWindow::InfoText_Click() {
  TotalAnalysÅtgärdClass& m = editor_->Working();
  Info_Screen_Text[1]->setPlainText(MeU8(m.Help(2)));
  Info_Screen_Text[0]->setPlainText(MeU8(m.Help(3)));
  Info_Screen->show();
  Info_Screen->raise();
}

void MeasureEditorWindow::Ok_Info_Screen_Click() {
  StoreInformation(editor_->Working(), MeS8(Info_Screen_Text[0]->toPlainText()), MeS8(Info_Screen_Text[1]->toPlainText()), *panels_);
  // The small boxes on the window show the same two texts and must follow the change. The flag
  // keeps their textChanged handlers from writing to the measure while they are being filled.
  rendering_ = true;
  Info_Screen_Text[2]->setPlainText(MeU8(editor_->Working().Help(3)));
  Info_Screen_Text[3]->setPlainText(MeU8(editor_->Working().Help(2)));
  rendering_ = false;
  Info_Screen->hide();
}

void MeasureEditorWindow::TotalAnalysÅtgärdSetRum_Click() {
  // Rooms and zones share one frame and one OK button. This flag tells PartOfBatchOk_Click which
  // of the two is open.
  framesRooms_ = true;
  // The namespace is needed because the window's own member RoomBoxes, the list of check boxes,
  // would otherwise be found instead of the function.
  const std::vector<RoomBox> boxes = qn7::RoomBoxes(editor_->Working());
  QWidget* holder = RoomArea->widget();
  // Boxes are added only when more are needed than before and are reused at the next opening.
  // Their names are numbered from 1 with two digits, so the third is mvarCheckBox03 and the tenth
  // mvarCheckBox10.
  while (RoomBoxes.size() < boxes.size()) {
    const int k = static_cast<int>(RoomBoxes.size()) + 1;
    const std::string name = std::string("mvarCheckBox") + (k < 10 ? "0" : "") + std::to_string(k);
    RoomBoxes.push_back(NamedControl(new QCheckBox(holder), name.c_str()));
  }
  // Rebuilt alongside the shown boxes, so roomTypes_[j] is the room type of RoomBoxes[j]. The list
  // can be shorter than RoomBoxes, which may hold hidden boxes from a measure with more rooms.
  roomTypes_.clear();
  int right = 0, bottom = 0;
  for (std::size_t j = 0; j < RoomBoxes.size(); ++j) {
    QCheckBox* box = RoomBoxes[j];
    if (j >= boxes.size()) {
      box->hide();
      continue;
    }
    PlaceTwips(box, boxes[j].left, boxes[j].top, 5000, 285);
    box->setText(MeU8(boxes[j].caption));
    box->setChecked(boxes[j].value == 1);
    box->show();
    roomTypes_.push_back(boxes[j].roomType);
    right = std::max(right, box->geometry().right());
    bottom = std::max(bottom, box->geometry().bottom());
  }
  // The holder is sized to the outermost box with a margin of 20 pixels. This size decides how far
  // the scroll area can scroll.
  holder->resize(right + 20, bottom + 20);
  RoomArea->show();
  // The zone boxes lie in the same frame and may still be shown from an earlier opening, so they
  // are hidden here; the zone handler hides the room area in the same way.
  for (auto& column : Check)
    for (QCheckBox* b : column) b->hide();
  for (QLabel* l : Area_Label) l->hide();
  TotalAnalysÅtgärdFrame->show();
  TotalAnalysÅtgärdFrame->raise();
}

void MeasureEditorWindow::TotalAnalysÅtgärdSet_Click() {
  framesRooms_ = false;
  RoomArea->hide();
  const ZoneGrid grid = Zones(zoneAreas_, zoneTimes_);
  for (int n = 0; n < 12; ++n) {
    const auto ni = static_cast<std::size_t>(n);
    Area_Label[ni]->setVisible(n < grid.areas);
    if (n < grid.areas) Area_Label[ni]->setText(MeU8(grid.areaCaptions[ni]));
    for (int i = 0; i < 12; ++i) {
      QCheckBox* box = Check[ni][static_cast<std::size_t>(i)];
      const bool shown = n < grid.areas && i < grid.times;
      box->setVisible(shown);
      // The stored value is a number, and one that rounds to 1 counts as ticked. setChecked does
      // not raise clicked, so showing the grid writes nothing back to the measure.
      if (shown) box->setChecked(std::lround(editor_->Working().ZonVal(static_cast<Integer>(n + 1), static_cast<Integer>(i + 1))) == 1);
    }
  }
  TotalAnalysÅtgärdFrame->show();
  TotalAnalysÅtgärdFrame->raise();
}

void MeasureEditorWindow::PartOfBatchOk_Click() {
  if (framesRooms_) {
    std::vector<RoomBox> boxes;
    // The loop runs over roomTypes_ and not over the boxes: with 8 boxes from an earlier opening
    // and 5 rooms now, just the first 5 are stored. The entries carry room type and tick; caption
    // and position are left empty. Zones need nothing here, as their boxes write when clicked.
    for (std::size_t j = 0; j < roomTypes_.size(); ++j)
      boxes.push_back({roomTypes_[j], "", RoomBoxes[j]->isChecked() ? Integer{1} : Integer{0}, 0, 0});
    StoreRoomBoxes(editor_->Working(), boxes);
  }
  TotalAnalysÅtgärdFrame->hide();
}

void MeasureEditorWindow::Imp_Click() {
  TextViewerText[0]->setPlainText(MeU8(editor_->Working().Namn));
  TextViewerText[2]->setPlainText(MeU8(editor_->Working().Beskrivning));
  TextViewer->show();
  TextViewer->raise();
}

void MeasureEditorWindow::FilFetch_Click(int index) {
  FileDialogRequest request;
  request.initialFolder = popt().Adress().Project().Dir;
  request.flags = 4100;
  // Index 5 is the panel of type 6, which takes a ventilation system. The other file button sits
  // on index 7, where the first subtype takes a whole heating unit and the other subtypes take a
  // heat plant or a part of one.
  if (index == 5) {
    request.fileName = "*.qns";
    request.filter = "klimathållningssystem (*.qns)|*.qns|Alla filer (*.*)|*.*";
    request.defaultExt = "qns";
    request.title = "Välj ventilationssystem";
  } else if (panels_->Panel(7).subtypes.index == 0) {
    request.fileName = "*.qnh";
    request.filter = "uppvärmningsenhet (*.qnh)|*.qnh|Alla filer (*.*)|*.*";
    request.defaultExt = "qnh";
    request.title = "Välj uppvärmningssystem";
  } else {
    // The supply window's heat plants, the shipped ones among them, as well as part files.
    request.fileName = "*.qn7heatp";
    request.filter =
        "QN7 värmeproduktionsenheter (*.qn7heatp)|*.qn7heatp|uppvärmningsenhetsdel (*.qhp)|*.qhp|Alla filer (*.*)|*.*";
    request.defaultExt = "qn7heatp";
    request.initialFolder = popt().Adress().HeatPlant().Dir;
    request.title = "Välj uppvärmningssystemsdel";
  }
  const FileDialogResult chosen = ShowOpen(request);
  // Leaving before anything is changed keeps the old file in the measure when the dialog is
  // cancelled or gives no name.
  if (chosen.cancelled || chosen.fileName.empty()) return;
  const std::string path = chosen.fileName.string();
  popt().Adress().Project().SetDir(path);
  // The two panels keep their file in different rows: type 6 in the text row 0, type 8 in the
  // numbered row 1. Render then puts the path into the box.
  if (index == 5) {
    panels_->SetFileText(5, path);
  } else {
    panels_->SetDataText(7, 1, path);
  }
  Render();
}

void MeasureEditorWindow::SheildSet_Click() {
  FileDialogRequest request;
  request.fileName = "*.txt";
  request.filter = "horisontbeskrivningsfil (*.qnh)|*.qnh|Alla filer (*.*)|*.*|txt filer (txt.*)|txt.*";
  request.defaultExt = "txt";
  request.title = "Välj horisontbeskrivningsfil";
  request.flags = 4100;
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  const std::string path = chosen.fileName.string();
  popt().Adress().Project().SetDir(path);
  UseHorisontFile->setText(MeU8(path));
  // Setting the text of the box does not raise textEdited, so the path has to be stored in the
  // measure here as well.
  editor_->Working().UseHorisontFile = path;
}

// Takes the open boxes, then lets panels_ check and store the measure, and closes only if both
// succeed. Hidden boxes are skipped, as they belong to other measure types or to parts that do not
// apply. Boxes left unchanged pass at once, because their text equals the stored value.
void MeasureEditorWindow::ok_Click() {
  // A box changed without being left is taken as leaving it would take it; a refusal there has
  // shown its message.
  for (const auto& [box, commit] : commits_)
    if (box->isVisibleTo(this) && !commit()) return;
  if (!panels_->Ok()) return;  // refused with its message; the editor stays open
  // Runs after the measure has been accepted and before the window closes, so the owner is told of
  // the change only when there is one to keep. The function may be empty, in which case nothing is
  // called.
  if (stored_) stored_();
  close();
}

// Closes without calling panels_->Ok() or stored_. A service life class added with AddBruksTid has
// already gone into the analysis and is not taken out here.
void MeasureEditorWindow::Cancel_Click() { close(); }

}  // namespace qn7::gui

#include "moc_measure_editor.cpp"
