// The measures analysis window's panels for service lives, prices, the new order of the measures
// and the favourites, with the measure count and the favourites menu.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QDropEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <QFont>
#include <QSignalBlocker>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "dialogs/economy/total_analys_files.h"
#include "economy/economy_ranges.h"
#include "economy/measures/analysis_favourites.h"
#include "economy/measures/analysis_files.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/service_life.h"
#include "economy/tariffs/seasonal_tariff_editor.h"
#include "gui/common/translate_form.h"
#include "gui/economy/tariff_windows.h"
#include "gui/economy/total_analys.h"
#include "gui/economy/total_analys_sort_list.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/reported_handler.h"
#include "model/economy/total_analys_class.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7::gui {

namespace total_analys_panels {

constexpr int kNoNumberText = 9001;
constexpr int kCountRangeText = 9006;
constexpr int kCountLeavesOutText = 8700;
constexpr int kCountLeavesOutTitle = 8701;
constexpr int kFavouritesFullText = 9008;
constexpr int kOwnHeatPriceText = 9873;
constexpr const char* kNoCalcMaster = "NoCalc";

QString PanelText(const char* text) { return QString::fromUtf8(text); }
QString PanelText(const std::string& text) { return QString::fromStdString(text); }
std::string LanguageText(Integer n) { return popt().Language().Strings(n); }

// A box's whole text as a number in its range; else a message naming the box, its range and unit,
// the box takes the focus, and nothing.
std::optional<double> PanelCheckedBox(QLineEdit* box, const FieldRange& range, const std::string& name) {
  // The value comes back only when the check passes, so a caller can stop at the first empty
  // result with its own data still unwritten.
  const FieldCheck check = CheckRangeText(range, box->text().toStdString(), name);
  if (!check.ok) {
    MsgBox(check.message, vbOKOnly);
    box->setFocus();
    return std::nullopt;
  }
  return check.value;
}

QCheckBox* PanelCheck(QWidget* parent, const char* name, const char* caption, int index = -1) {
  return NamedControl(new QCheckBox(PanelText(caption), parent), name, index);
}

}  // namespace total_analys_panels

using namespace total_analys_panels;

// ---- Shared ------------------------------------------------------------------------------------

void TotalAnalys::HideOverlayPanels() {
  // The sort and favourites panels are not hidden here: they cover only part of the window and are
  // closed by their own handlers, ZETA(true) and AdminFavoritsClose_Click.
  Options->hide();
  FrameForPrices->hide();
  BrukstiderFrame->hide();
}

// Also called for a panel already on show, when its rows have changed and it may need more room:
// the lives after a new count, the prices after a tariff box.
void TotalAnalys::ShowOverlay(QFrame* panel) {
  // A panel that covers the window needs its rows: the window grows to hold them.
  if (panel == FrameForPrices || panel == BrukstiderFrame) {
    // Each direction takes the larger figure, so the window grows but does not shrink: 700 by 500
    // with a need of 600 by 620 becomes 700 by 620.
    const QSize need = panel->sizeHint();
    if (width() < need.width() || height() < need.height())
      resize(std::max(width(), need.width()), std::max(height(), need.height()));
  }
  // Placed after the resize, because the covering panels take the window's rectangle as it is now.
  PlacePanels();
  panel->show();
  panel->raise();
}

void TotalAnalys::PlacePanels() {
  // Prices and lives cover the window; the favourites sit at its top left corner; the sort panel
  // lies beside the measure list, which is its list of measures not placed yet.
  FrameForPrices->setGeometry(rect());
  BrukstiderFrame->setGeometry(rect());
  // The size is settled first, as this panel keeps its natural size instead of filling the window.
  AdminFavorits->adjustSize();
  AdminFavorits->move(0, 0);
  // The sort panel starts 8 pixels right of the measure list and is at least 200 wide. With the
  // list's right edge at 400, a window 900 wide gives it 492, and one 560 wide would give 152 and
  // so gets 200.
  const int left = MeasureList->geometry().right() + 8;
  SortFrame->setGeometry(left, 0, std::max(200, width() - left), height());
}

void TotalAnalys::PaintSwatch(QWidget* swatch, Long colour) {
  // Red lies in the lowest byte and blue in the third, the reverse of the usual web order: the
  // value 0x0000FF gives rgb(255,0,0).
  const QString rgb =
      QStringLiteral("rgb(%1,%2,%3)").arg(colour & 0xFF).arg((colour >> 8) & 0xFF).arg((colour >> 16) & 0xFF);
  // Back and fore colour alike: the swatch shows its colour, never a text.
  swatch->setStyleSheet(QStringLiteral("background:%1;color:%1").arg(rgb));
}

bool TotalAnalys::eventFilter(QObject* watched, QEvent* event) {
  // The sort lists get the first look. An empty answer means the event is none of theirs and goes
  // through the tests below.
  if (const std::optional<bool> taken = SortListDragEvent(watched, event)) return *taken;
  // The name is handled but the event is not consumed, so the box still does its own work on
  // losing focus.
  if (watched == FavÅText && event->type() == QEvent::FocusOut) RunReported([this] { FavÅText_LostFocus(); });
  if (event->type() == QEvent::MouseButtonPress) {
    for (int k = 0; k < kLifeRows; ++k) {
      // A press on a colour box opens the colour dialog and stops here, so the box itself does not
      // see it.
      if (watched == BrukstiderFärgText[k]) {
        RunReported([this, k] { BrukstiderFärgText_Click(k); });
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- Service lives -------------------------------------------------------------------------------

void TotalAnalys::BuildLifePanel() {
  // Builds the panel once with all its rows; AntalBrukstiderLabelText_Change later shows as many
  // as the count asks for. What is typed goes into the session, and BrukstidsOk_Click moves it to
  // the working copy.
  BrukstiderFrame = MakeRaisedPanel(this, "BrukstiderFrame");
  auto* layout = new QVBoxLayout(BrukstiderFrame);
  auto* countRow = new QHBoxLayout;
  layout->addLayout(countRow);
  AntalBrukstiderLabel = MakeLabel(BrukstiderFrame, "AntalBrukstiderLabel", "Antal möjliga livslängder");
  AntalBrukstiderLabelText = NamedControl(new QLineEdit(QStringLiteral("0"), BrukstiderFrame), "AntalBrukstiderLabelText");
  AntalBrukstiderLabelText->setMaximumWidth(60);
  AntalBrukstiderAdd = MakeButton(BrukstiderFrame, "AntalBrukstiderAdd", "+");
  AntalBrukstiderSub = MakeButton(BrukstiderFrame, "AntalBrukstiderSub", "-");
  countRow->addWidget(AntalBrukstiderLabel);
  countRow->addWidget(AntalBrukstiderLabelText);
  countRow->addWidget(AntalBrukstiderAdd);
  countRow->addWidget(AntalBrukstiderSub);
  countRow->addStretch();
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  for (int half = 0; half < 2; ++half) {
    // Each half takes three grid columns: label, years and colour in 0 to 2 for the first half and
    // in 3 to 5 for the second.
    DescLabel1[half] = MakeLabel(BrukstiderFrame, "DescLabel1", "Tid [år]");
    DescLabel1[half]->setProperty("Index", half);
    DescLabel2[half] = MakeLabel(BrukstiderFrame, "DescLabel2", "Färg");
    DescLabel2[half]->setProperty("Index", half);
    grid->addWidget(DescLabel1[half], 0, 3 * half + 1);
    grid->addWidget(DescLabel2[half], 0, 3 * half + 2);
  }
  for (int k = 0; k < kLifeRows; ++k) {
    // Rows 1..12 in the first column pair, 13..25 in the second.
    const int half = k < 12 ? 0 : 1;
    const int line = (k < 12 ? k : k - 12) + 1;
    BrukstidLabel[k] = MakeLabel(BrukstiderFrame, "BrukstidLabel", "");
    BrukstidLabel[k]->setProperty("Index", k);
    BrukstiderÅrText[k] = NamedControl(new QLineEdit(BrukstiderFrame), "BrukstiderÅrText", k);
    BrukstiderÅrText[k]->setMaximumWidth(70);
    BrukstiderFärgText[k] = NamedControl(new QLineEdit(BrukstiderFrame), "BrukstiderFärgText", k);
    BrukstiderFärgText[k]->setReadOnly(true);
    BrukstiderFärgText[k]->setMaximumWidth(40);
    // A line edit has no click signal, so the press is caught in eventFilter.
    BrukstiderFärgText[k]->installEventFilter(this);
    grid->addWidget(BrukstidLabel[k], line, 3 * half);
    grid->addWidget(BrukstiderÅrText[k], line, 3 * half + 1);
    grid->addWidget(BrukstiderFärgText[k], line, 3 * half + 2);
    // textChanged also fires when code sets the text, which is why the handler that fills the rows
    // blocks this box's signals while it writes.
    connect(BrukstiderÅrText[k], &QLineEdit::textChanged, this,
            [this, k] { RunReported([this, k] { BrukstiderÅrText_Change(k); }); });
  }
  AnvändBrukstidsfärg = PanelCheck(BrukstiderFrame, "AnvändBrukstidsfärg", "Använd livslängdsfärger i diagram");
  DrawBruksLines = PanelCheck(BrukstiderFrame, "DrawBruksLines", "Rita 0%'s linjer för varje livslängd");
  layout->addWidget(AnvändBrukstidsfärg);
  layout->addWidget(DrawBruksLines);
  layout->addStretch();
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  BrukstidsOk = MakeButton(BrukstiderFrame, "BrukstidsOk", "OK", -1, 286);
  BrukstidsCancel = MakeButton(BrukstiderFrame, "BrukstidsCancel", "Avbryt", -1, 15);
  buttons->addStretch();
  buttons->addWidget(BrukstidsOk);
  buttons->addWidget(BrukstidsCancel);
  // Here the signal on a text set by code is wanted: the plus and minus buttons and the opening of
  // the panel just set the text and leave the layout to this handler.
  connect(AntalBrukstiderLabelText, &QLineEdit::textChanged, this,
          [this] { RunReported([this] { AntalBrukstiderLabelText_Change(); }); });
  connect(AntalBrukstiderAdd, &QPushButton::clicked, this, [this] { RunReported([this] { AntalBrukstiderAdd_Click(1); }); });
  connect(AntalBrukstiderSub, &QPushButton::clicked, this, [this] { RunReported([this] { AntalBrukstiderAdd_Click(-1); }); });
  connect(BrukstidsOk, &QPushButton::clicked, this, [this] { RunReported([this] { BrukstidsOk_Click(); }); });
  // Hiding is enough to cancel: the edits lie in the session, and LifeTime_Command_Click loads
  // them afresh from the working copy at the next opening.
  connect(BrukstidsCancel, &QPushButton::clicked, BrukstiderFrame, &QWidget::hide);
  BrukstiderFrame->hide();
}

void TotalAnalys::LifeTime_Command_Click() {
  TotalAnalysSession& s = session_;
  TotalAnalysClass& w = s.Work();
  // Years and colours must be in the session before the count box is touched, since the box's
  // handler fills the rows from them.
  s.LifeCount = w.AntalBrukstider;
  for (int i = 0; i < TotalAnalysSession::kLifeClasses; ++i) {
    s.LifeYears[static_cast<std::size_t>(i)] = w.BrukstidsTid(i);
    s.LifeColours[static_cast<std::size_t>(i)] = w.BrukstidsFärg(i);
  }
  const QString count = QString::number(s.LifeCount);
  // The rows are laid out by the box's change, also when it shows the same count again.
  if (AntalBrukstiderLabelText->text() == count)
    AntalBrukstiderLabelText_Change();
  else
    AntalBrukstiderLabelText->setText(count);
  HideOverlayPanels();
  ShowOverlay(BrukstiderFrame);
  AnvändBrukstidsfärg->setChecked(w.AnvändBrukstidsfärg != 0);
  DrawBruksLines->setChecked(w.DrawBruksLines != 0);
}

void TotalAnalys::AntalBrukstiderLabelText_Change() {
  const std::string text = AntalBrukstiderLabelText->text().toStdString();
  // With no count to be had from the text, for instance while it is being retyped, the rows stay
  // as they were and LifeCount keeps its last value.
  const std::optional<Integer> rows = LifeRowCount(text);
  if (!rows) return;
  TotalAnalysSession& s = session_;
  s.LifeCount = *rows;
  const QString shown = QString::number(*rows);
  if (AntalBrukstiderLabelText->text() != shown) {
    // The box shows the count it holds to; its change lays the rows out.
    AntalBrukstiderLabelText->setText(shown);
    // Setting the text has already run this handler again with the corrected count, and that inner
    // call did the layout.
    return;
  }
  // The session's arrays count rows from 1 and the controls from 0: row 3 uses LifeYears[3] and
  // BrukstidLabel[2].
  for (int r = 1; r <= kLifeRows; ++r) {
    const int k = r - 1;
    const bool shownRow = r <= s.LifeCount;
    BrukstidLabel[k]->setVisible(shownRow);
    BrukstiderÅrText[k]->setVisible(shownRow);
    BrukstiderFärgText[k]->setVisible(shownRow);
    // A hidden row keeps its years and colour in the session, so lowering the count and raising it
    // again brings them back.
    if (!shownRow) continue;
    BrukstidLabel[k]->setText(PanelText("Livslängd" + std::to_string(r)));
    // Without the block, the formatted text would go through BrukstiderÅrText_Change and overwrite
    // the stored years it was made from.
    const QSignalBlocker quiet(BrukstiderÅrText[k]);
    BrukstiderÅrText[k]->setText(PanelText(CStr(s.LifeYears[static_cast<std::size_t>(r)])));
    PaintSwatch(BrukstiderFärgText[k], s.LifeColours[static_cast<std::size_t>(r)]);
  }
  for (int half = 0; half < 2; ++half) {
    // The second pair of headings appears once a row stands under it: 12 lives show the first
    // pair, 13 show both.
    const bool heads = s.LifeCount > (half == 0 ? 0 : 12);
    DescLabel1[half]->setVisible(heads);
    DescLabel2[half]->setVisible(heads);
  }
  // Fitted again only when already on show; at opening, the rows are filled first and
  // LifeTime_Command_Click shows the panel afterwards.
  if (BrukstiderFrame->isVisible()) ShowOverlay(BrukstiderFrame);
}

void TotalAnalys::AntalBrukstiderAdd_Click(int step) {
  const std::string text = AntalBrukstiderLabelText->text().toStdString();
  // The step is 1 or -1. The result may go as far as -1 or 26, and the box's change handler then
  // decides what count it stands for. A text that cannot be converted raises an error, which
  // RunReported around the click takes up.
  const double n = TextToDouble(text) + step;
  AntalBrukstiderLabelText->setText(PanelText(CStr(std::clamp(n, -1.0, 26.0))));
}

void TotalAnalys::BrukstiderÅrText_Change(int index) {
  const std::string text = BrukstiderÅrText[index]->text().toStdString();
  // Taken as typed; OK refuses what is no life.
  double years = 0.0;
  try {
    years = TextToDouble(text);
  } catch (const RuntimeError&) {
    years = 0.0;
  }
  // Box 0 belongs to slot 1. An unreadable text such as "abc" is held as 0 for now, so half-typed
  // input does not raise an error at each key.
  session_.LifeYears[static_cast<std::size_t>(index + 1)] = static_cast<Single>(years);
}

void TotalAnalys::BrukstiderFärgText_Click(int index) {
  // The dialog opens on the row's present colour. Cancelling leaves both the session and the
  // swatch alone; a choice reaches the working copy with OK.
  ColorDialogRequest request;
  request.color = static_cast<std::int32_t>(session_.LifeColours[static_cast<std::size_t>(index + 1)]);
  const ColorDialogResult chosen = ShowColor(request);
  if (chosen.cancelled) return;
  session_.LifeColours[static_cast<std::size_t>(index + 1)] = chosen.color;
  PaintSwatch(BrukstiderFärgText[index], chosen.color);
}

void TotalAnalys::BrukstidsOk_Click() {
  // The run reads the working copy between its cases: nothing changes it meanwhile.
  if (running_) return;
  TotalAnalysSession& s = session_;
  // The count box too: a text that is no number left the rows of the last count shown.
  if (!LifeRowCount(AntalBrukstiderLabelText->text().toStdString())) {
    MsgBox(LanguageText(total_analys_panels::kNoNumberText) + " " + AntalBrukstiderLabelText->text().toStdString(),
           vbOKOnly);
    AntalBrukstiderLabelText->setFocus();
    return;
  }
  // Every row is checked before anything is stored: a refused one changes nothing.
  for (int r = 1; r <= s.LifeCount; ++r) {
    // The message names the box by its column heading and row number, so row 14 takes the second
    // heading and reads like "Tid [år] 14".
    const std::optional<double> years = PanelCheckedBox(
        BrukstiderÅrText[r - 1], RangeOf(RangedField::MeasureLifeClass),
        DescLabel1[r <= 12 ? 0 : 1]->text().toStdString() + " " + std::to_string(r));
    if (!years) return;
    // This writes to the session, not to the analysis: if a later row is refused, the working copy
    // is still untouched.
    s.LifeYears[static_cast<std::size_t>(r)] = static_cast<Single>(*years);
  }
  LifeYearRows years{};
  LifeColourRows colours{};
  // Copied from slot 0 on, so that row r stays at index r in the arrays handed over. The target's
  // size sets how many are taken, so the session's arrays must be at least as long.
  std::copy_n(s.LifeYears.begin(), years.size(), years.begin());
  std::copy_n(s.LifeColours.begin(), colours.size(), colours.begin());
  StoreServiceLives(My_TotalAnalysVärde(), years, colours, s.LifeCount, AnvändBrukstidsfärg->isChecked() ? 1 : 0,
                    DrawBruksLines->isChecked() ? 1 : 0);
  BrukstiderFrame->hide();
}

// ---- Prices --------------------------------------------------------------------------------------

void TotalAnalys::BuildPricePanel() {
  FrameForPrices = MakeRaisedPanel(this, "FrameForPrices");
  auto* layout = new QVBoxLayout(FrameForPrices);
  // One carrier under the other, each its whole row wide.
  auto* frames = new QVBoxLayout;
  layout->addLayout(frames);
  // The frame is given as the address of the member, so that the loop can fill it in. Note the two
  // numberings: price boxes and tariff controls use 0, 1, 2, but the labels and units use
  // labelIndex, which is 0, 3, 4. PriceOk_Click repeats that mapping.
  const struct {
    QGroupBox** frame;
    const char* name;
    const char* caption;
    const char* english;
    int labelIndex;
  } carriers[3] = {{&Värme_Frame, "Värme_Frame", "VÄRME", "HEATING", 0}, {&ElFrame, "ElFrame", "EL", "ELECTRICITY", 3},
                   {&Frame2, "Frame2", "FJÄRRKYLA", "DISTRICT COOLING", 4}};
  for (int c = 0; c < 3; ++c) {
    QGroupBox* frame = NamedControl(
        new QGroupBox(TextByLanguage(carriers[c].caption, carriers[c].english), FrameForPrices), carriers[c].name);
    *carriers[c].frame = frame;
    frames->addWidget(frame);
    auto* rows = new QGridLayout(frame);
    const int li = carriers[c].labelIndex;
    ManuellIndataLabel[li] = MakeLabel(frame, "ManuellIndataLabel", TextByLanguage("Pris", "Price").toUtf8().constData());
    ManuellIndataLabel[li]->setProperty("Index", li);
    ManuellIndata[c] = NamedControl(new QLineEdit(QStringLiteral("0"), frame), "ManuellIndata", c);
    ManuellIndata[c]->setMaximumWidth(80);
    ManuellIndataSort[li] = MakeLabel(frame, "ManuellIndataSort", "[ kr / kWh ]");
    ManuellIndataSort[li]->setProperty("Index", li);
    rows->addWidget(ManuellIndataLabel[li], 0, 0);
    rows->addWidget(ManuellIndata[c], 0, 1);
    rows->addWidget(ManuellIndataSort[li], 0, 2);
    // Heat puts three more lines under its price, so its tariff row is 4 and the picture row 5;
    // for the other two carriers they are 1 and 2.
    int next = 1;
    if (c == 0) {
      ManuellIndata_Label = MakeLabel(frame, "ManuellIndata_Label", "-");
      UsePrice_OffHeat = PanelCheck(frame, "UsePrice_OffHeat", "Använd priser som finns i under varje uppvärmningsdel");
      rows->addWidget(ManuellIndata_Label, next++, 0, 1, 3);
      rows->addWidget(UsePrice_OffHeat, next++, 0, 1, 3);
      OwnHeatPriceNote = MakeLabel(frame, "OwnHeatPriceNote", LanguageText(kOwnHeatPriceText).c_str(), kOwnHeatPriceText);
      OwnHeatPriceNote->setWordWrap(true);
      rows->addWidget(OwnHeatPriceNote, next++, 0, 1, 3);
      connect(UsePrice_OffHeat, &QCheckBox::clicked, this, [this] { RunReported([this] { UsePrice_OffHeat_Click(); }); });
    }
    Taxesystem_Check[c] = PanelCheck(frame, "Taxesystem_Check", "Använd taxemodell", c);
    EditTaxesystem[c] = MakeButton(frame, "EditTaxesystem", "Ändra", c);
    TaxePic[c] = NamedControl(new QFrame(frame), "TaxePic", c);
    TaxePic[c]->setFrameShape(QFrame::Box);
    TaxePic[c]->setMinimumSize(40, 24);
    rows->addWidget(Taxesystem_Check[c], next, 0, 1, 2);
    rows->addWidget(EditTaxesystem[c], next, 2);
    rows->addWidget(TaxePic[c], next + 1, 0, 1, 3);
    rows->setColumnStretch(3, 1);
    // clicked is sent for the user's click but not for setChecked, so code that sets this box must
    // call the handler itself. Priser_Command_Click and UsePrice_OffHeat_Click do.
    connect(Taxesystem_Check[c], &QCheckBox::clicked, this, [this, c] { RunReported([this, c] { Taxesystem_Check_Click(c); }); });
    connect(EditTaxesystem[c], &QPushButton::clicked, this, [this, c] { RunReported([this, c] { EditTaxesystem_Click(c); }); });
  }
  layout->addStretch();
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  PriceOk = MakeButton(FrameForPrices, "PriceOk", "OK", -1, 286);
  PriceCancel = MakeButton(FrameForPrices, "PriceCancel", "Avbryt", -1, 15);
  buttons->addStretch();
  buttons->addWidget(PriceOk);
  buttons->addWidget(PriceCancel);
  connect(PriceOk, &QPushButton::clicked, this, [this] { RunReported([this] { PriceOk_Click(); }); });
  connect(PriceCancel, &QPushButton::clicked, FrameForPrices, &QWidget::hide);
  // The tariff boxes start unchecked; running their handler once hides the pictures and edit
  // buttons to match.
  for (int c = 0; c < 3; ++c) Taxesystem_Check_Click(c);
  FrameForPrices->hide();
}

void TotalAnalys::Priser_Command_Click(bool fromMenu) {
  // Loads the panel from the working copy at each opening, so anything left in the boxes by a
  // cancelled edit is replaced.
  TotalAnalysClass& w = My_TotalAnalysVärde();
  const Single prices[3] = {w.PrisVärme, w.PrisEl, w.PrisKyla};
  for (int c = 0; c < 3; ++c) ManuellIndata[c]->setText(PanelText(CStr(prices[c])));
  // Read before the box is set, as the comparison further down needs the earlier state.
  const bool heatBefore = UsePrice_OffHeat->isChecked();
  UsePrice_OffHeat->setChecked(w.PrisVärmeVal == 1);
  const Integer tariffs[3] = {w.PrisVärmeTaxeUseSystem, w.PrisElTaxeUseSystem, w.PrisKylaTaxeUseSystem};
  for (int c = 0; c < 3; ++c) {
    const bool on = tariffs[c] == 1;
    // A box already right has its picture and button right too. For the others the handler is
    // called by hand, because setChecked sends no click.
    if (Taxesystem_Check[c]->isChecked() == on) continue;
    Taxesystem_Check[c]->setChecked(on);
    Taxesystem_Check_Click(c);
  }
  // From the menu the heat rule runs only when its box changed.
  if (!fromMenu || UsePrice_OffHeat->isChecked() != heatBefore) UsePrice_OffHeat_Click();
  HideOverlayPanels();
  ShowOverlay(FrameForPrices);
}

void TotalAnalys::UsePrice_OffHeat_Click() {
  // "Own" means that heat has a price given here. Its price box, label, unit, tariff box and note
  // show only then.
  const bool own = !UsePrice_OffHeat->isChecked();
  for (QWidget* c : std::initializer_list<QWidget*>{ManuellIndata[0], ManuellIndataLabel[0], ManuellIndataSort[0],
                                                   Taxesystem_Check[0], OwnHeatPriceNote})
    c->setVisible(own);
  // Heat priced by the heating parts has no tariff of its own.
  if (!own) Taxesystem_Check[0]->setChecked(false);
  // Needed in both cases: it brings the picture and edit button in line with the tariff box, which
  // may just have been cleared. Going back to own prices therefore starts with the tariff off.
  Taxesystem_Check_Click(0);
}

void TotalAnalys::Taxesystem_Check_Click(int index) {
  const bool on = Taxesystem_Check[index]->isChecked();
  TaxePic[index]->setVisible(on);
  EditTaxesystem[index]->setVisible(on);
  // The row's height has changed, so a visible panel is fitted again. While it is being built or
  // loaded before showing, there is nothing to fit.
  if (FrameForPrices->isVisible()) ShowOverlay(FrameForPrices);
}

void TotalAnalys::EditTaxesystem_Click(int index) {
  if (running_) return;
  TotalAnalysClass& w = My_TotalAnalysVärde();
  TariffEditorOpening opening;
  // The editor gets a pointer into the working copy, which must therefore stay in place until the
  // modal window closes. The running_ test above keeps a calculation from reading a tariff that is
  // half edited.
  switch (index) {
    case 0: opening.Taxa = &w.PrisVärmeTaxeSystem(); break;
    case 1: opening.Taxa = &w.PrisElTaxeSystem(); break;
    case 2: opening.Taxa = &w.PrisKylaTaxeSystem(); break;
    default: return;
  }
  // The tariff is edited in place; no calculation follows its OK.
  opening.Master = kNoCalcMaster;
  Fjarrvarmetaxa::ShowModal(opening);
}

void TotalAnalys::PriceOk_Click() {
  if (running_) return;
  // Every price is checked before anything is stored: a refused one changes nothing.
  double prices[3] = {};
  for (int c = 0; c < 3; ++c) {
    // Asks whether the box is hidden within the panel, whatever the state of the panel itself.
    // Heat's box is hidden when the heating parts give the price.
    if (!ManuellIndata[c]->isVisibleTo(FrameForPrices)) {
      // A price not in use keeps its stored value unless its box holds a price (a number
      // outside the prices' range would reach the analysis unseen once the tariff is cleared).
      const Single stored[3] = {My_TotalAnalysVärde().PrisVärme, My_TotalAnalysVärde().PrisEl,
                                My_TotalAnalysVärde().PrisKyla};
      const FieldCheck hidden = CheckEconomyText(EconomyField::AnalysisPrice, ManuellIndata[c]->text().toStdString(), {});
      // With 0.85 stored, a hidden box holding "abc" leaves 0.85, while one holding a price within
      // the range stores that price. No message is shown, since the user cannot see the box.
      prices[c] = hidden.ok ? hidden.value : stored[c];
      continue;
    }
    const QGroupBox* carrier = qobject_cast<const QGroupBox*>(ManuellIndata[c]->parentWidget());
    // All three labels carry the same word, so the frame's title goes in front: "VÄRME: Pris". The
    // indexes 0, 3 and 4 are those given to the labels in BuildPricePanel.
    const std::string name = (carrier != nullptr ? carrier->title().toStdString() + ": " : std::string()) +
                             ManuellIndataLabel[c == 0 ? 0 : c == 1 ? 3 : 4]->text().toStdString();
    const std::optional<double> v = PanelCheckedBox(ManuellIndata[c], RangeOf(EconomyField::AnalysisPrice), name);
    if (!v) return;
    prices[c] = *v;
  }
  // From here on nothing can be refused, so prices, heat choice and tariff flags are stored
  // together.
  TotalAnalysClass& w = My_TotalAnalysVärde();
  w.PrisVärme = static_cast<Single>(prices[0]);
  w.PrisEl = static_cast<Single>(prices[1]);
  w.PrisKyla = static_cast<Single>(prices[2]);
  w.PrisVärmeVal = UsePrice_OffHeat->isChecked() ? 1 : 0;
  w.PrisVärmeTaxeUseSystem = Taxesystem_Check[0]->isChecked() ? 1 : 0;
  w.PrisElTaxeUseSystem = Taxesystem_Check[1]->isChecked() ? 1 : 0;
  w.PrisKylaTaxeUseSystem = Taxesystem_Check[2]->isChecked() ? 1 : 0;
  FrameForPrices->hide();
}

void TotalAnalys::PotIn_Click() {
  if (running_) return;
  const int row = MeasureList->currentRow();
  // Without a selection there is no measure to put in.
  if (row < 0) return;
  TotalAnalysClass& w = My_TotalAnalysVärde();
  // List rows count from 0 and measures from 1, so the first row is measure 1. The project is
  // marked as changed only if the call reports true.
  if (SetTotalAnalysFaktorer(w, static_cast<Integer>(row + 1))) MarkProjectChanged();
}

// ---- The new order ---------------------------------------------------------------------------------

void TotalAnalys::BuildSortPanel() {
  SortFrame = MakeRaisedPanel(this, "SortFrame");
  auto* layout = new QHBoxLayout(SortFrame);
  auto* moves = new QVBoxLayout;
  layout->addLayout(moves);
  // The index gives the direction that CommandMove_Click acts on: 0 to the new list, 1 back to the
  // measure list.
  CommandMove[0] = MakeButton(SortFrame, "CommandMove", ">", 0);
  CommandMove[1] = MakeButton(SortFrame, "CommandMove", "<", 1);
  moves->addStretch();
  moves->addWidget(CommandMove[0]);
  moves->addWidget(CommandMove[1]);
  moves->addStretch();
  auto* target = new QVBoxLayout;
  layout->addLayout(target, 1);
  Label7 = MakeLabel(SortFrame, "Label7", "Ny lista");
  ÅtgärderList_To = NamedControl(new SortDragList(SortFrame), "ÅtgärderList_To");
  ÅtgärderList_To->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Item views receive drag events on their viewport, so a filter on the list itself would miss
  // them. MeasureList must exist before this panel is built.
  for (QListWidget* list : {MeasureList, ÅtgärderList_To}) list->viewport()->installEventFilter(this);
  target->addWidget(Label7);
  target->addWidget(ÅtgärderList_To, 1);
  auto* buttons = new QHBoxLayout;
  target->addLayout(buttons);
  SortOk = MakeButton(SortFrame, "SortOk", "OK");
  CommandCancel = MakeButton(SortFrame, "CommandCancel", "Avbryt");
  buttons->addStretch();
  buttons->addWidget(SortOk);
  buttons->addWidget(CommandCancel);
  for (int i = 0; i < 2; ++i)
    connect(CommandMove[i], &QPushButton::clicked, this, [this, i] { RunReported([this, i] { CommandMove_Click(i); }); });
  connect(SortOk, &QPushButton::clicked, this, [this] { RunReported([this] { SortOk_Click(); }); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { RunReported([this] { CommandCancel_Click(); }); });
  SortFrame->hide();
}

// Three answers are possible, though only two are used: empty for an event that is not a drag over
// one of the two lists, and true for one dealt with here, whether accepted or ignored. Returning
// true keeps the list's own drop code from running.
std::optional<bool> TotalAnalys::SortListDragEvent(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return std::nullopt;
  QListWidget* target = nullptr;
  for (QListWidget* list : {MeasureList, ÅtgärderList_To}) {
    if (watched == list->viewport()) target = list;
  }
  if (target == nullptr) return std::nullopt;
  // Enter and move events derive from QDropEvent in Qt, so the one cast holds for all three types
  // let through above.
  auto* drag = static_cast<QDropEvent*>(event);
  const QMimeData* data = drag->mimeData();
  const QListWidget* from = target == MeasureList ? ÅtgärderList_To : MeasureList;
  // Only entries of the other list, while the panel is open; within a list nothing moves.
  const bool moves = sortOrder_.has_value() && data != nullptr &&
                     data->data(SortDragList::SourceFormat()) == from->objectName().toUtf8();
  if (!moves) {
    drag->ignore();
    return true;
  }
  // A copy to the drag, so that the list it came from does not remove the rows the move shows.
  drag->setDropAction(Qt::CopyAction);
  drag->accept();
  // The drop does the same as the arrow button: it moves the rows selected in the other list, and
  // the place where they were dropped is not used. Dropping on the new list is direction 0.
  if (type == QEvent::Drop) RunReported([this, target] { CommandMove_Click(target == ÅtgärderList_To ? 0 : 1); });
  return true;
}

void TotalAnalys::ShowSortLists() {
  // Needs a started order: both callers, Sort_Click and CommandMove_Click, make sure that
  // sortOrder_ holds one.
  const std::vector<std::string> lines = session_.Entries();
  const auto fill = [&lines](QListWidget* list, const std::vector<Integer>& measures) {
    list->clear();
    for (Integer k : measures) {
      // A measure number without a line still gets an empty row. Skipping it would shift the rows
      // below, and CommandMove_Click passes row numbers to the order object.
      list->addItem(k >= 0 && k < static_cast<Integer>(lines.size()) ? PanelText(lines[static_cast<std::size_t>(k)])
                                                                     : QString());
    }
  };
  {
    // MeasureList also serves the window outside sorting, so its signals are held back while it is
    // emptied and refilled here.
    const QSignalBlocker quiet(MeasureList);
    fill(MeasureList, sortOrder_->Rest());
  }
  fill(ÅtgärderList_To, sortOrder_->New());
}

void TotalAnalys::Sort_Click() {
  if (running_) return;
  ÅtgärderList_To->clear();
  // One entry per row of the list as it stands, so this must be read before ShowSortLists refills
  // the list.
  sortOrder_.emplace(MeasureList->count());
  ZETA(false);
  // Several measures can be moved at once during sorting; ZETA(true) puts back single selection
  // and turns dragging off.
  MeasureList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (QListWidget* list : {MeasureList, ÅtgärderList_To}) {
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::CopyAction);
  }
  ShowSortLists();
}

void TotalAnalys::ZETA(bool x) {
  // Unlocking gives each control back the state it had, so that a command greyed for another
  // reason stays greyed.
  if (!x) {
    // Lock and unlock must come in pairs. A second lock in between would note the greyed state as
    // the controls' own, and they would stay grey afterwards.
    lockedEnabled_.clear();
    for (QWidget* c : std::initializer_list<QWidget*>{AnalysmetodFrame, BatchFile, BatchRunDescriptionFileCommand,
                                                     BatchRunDescriptionFile, ValKod[0], ValKod[1], ValKod[2], AntalÅtgärder,
                                                     ShowResult, AutoAnalyse[0], AutoAnalyse[1], ok, Cancel}) {
      lockedEnabled_.push_back({c, c->isEnabled()});
      c->setEnabled(false);
    }
  } else {
    for (const auto& [c, enabled] : lockedEnabled_) c->setEnabled(enabled);
    lockedEnabled_.clear();
  }
  // The menus have no remembered state: they simply follow x.
  for (QMenu* m : {mnuArkiv, mnuRedigera, mnuFav}) m->menuAction()->setEnabled(x);
  // "Skapa kopia" and "Lägg in denna i qn7" go too: a copy made while the order is rebuilt would
  // shift the measures under it.
  for (QWidget* c : std::initializer_list<QWidget*>{Add, Delete, Sort, Edit, GoTox, Clone_Command, PotIn})
    c->setVisible(x);
  QFont bold = Sort->font();
  bold.setBold(!x);
  Sort->setFont(bold);
  if (x) {
    // Dropping the order also switches off CommandMove_Click and the drag filter, which both test
    // for it.
    sortOrder_.reset();
    MeasureList->setSelectionMode(QAbstractItemView::SingleSelection);
    for (QListWidget* list : {MeasureList, ÅtgärderList_To}) list->setDragDropMode(QAbstractItemView::NoDragDrop);
    SortFrame->hide();
  } else {
    ShowOverlay(SortFrame);
  }
}

void TotalAnalys::CommandMove_Click(int index) {
  if (!sortOrder_) return;
  QListWidget* from = index == 0 ? MeasureList : ÅtgärderList_To;
  // Row numbers in rising order. They fit the order object because ShowSortLists fills each list
  // from it, row by row.
  std::vector<int> chosen;
  for (int row = 0; row < from->count(); ++row) {
    if (from->item(row)->isSelected()) chosen.push_back(row);
  }
  // Without a selection the lists are not rebuilt, so their scroll position stays.
  if (chosen.empty()) return;
  if (index == 0)
    sortOrder_->MoveToNew(chosen);
  else
    sortOrder_->MoveBack(chosen);
  ShowSortLists();
}

void TotalAnalys::SortOk_Click() {
  if (running_) return;
  if (!sortOrder_) return;
  // Taken before ZETA(true), which throws the order object away.
  const std::vector<Integer> order = sortOrder_->Complete();
  ApplyMeasureOrder(My_TotalAnalysVärde(), order);
  ZETA(true);
  // Refreshes the window from the reordered analysis; the measure list has until now held just the
  // measures not placed.
  AntalÅtgärder_Change();
}

void TotalAnalys::CommandCancel_Click() {
  // The working copy was not touched while sorting, so dropping the order is all that cancelling
  // takes. The refresh then fills the measure list again.
  ZETA(true);
  AntalÅtgärder_Change();
}

// ---- Measure count and favourites ----------------------------------------------------------------

void TotalAnalys::AntalÅtgärder_Change() {
  // The box's focus goes as the window closes, after OK or Cancel has settled the working copy;
  // a run reads the copy between its cases.
  if (closing_ || running_) return;
  const std::string text = AntalÅtgärder->text().toStdString();
  // Serves two purposes: it takes over a new count, and other handlers call it as a refresh after
  // changing the analysis. With an unchanged count no question is asked, and the window is simply
  // updated.
  const std::optional<Integer> count = MeasureCountOf(text);
  if (!count) {
    MsgBox(LanguageText(kCountRangeText), vbOKOnly);
    // The box shows the count the analysis holds again.
    AntalÅtgärder->setText(QString::number(My_TotalAnalysVärde().AntalÅtgärder));
    return;
  }
  // Measures beyond the count are not stored with the analysis: a smaller count that leaves any
  // of them out is asked first, so that a mistyped 0 does not take every measure with it.
  TotalAnalysClass& work = My_TotalAnalysVärde();
  // Only slots that hold a measure count. Going from 6 to 3 with measures in 4 and 6 but not in 5
  // gives 2; if all three were empty, the count would change without a question.
  int left = 0;
  for (int m = *count + 1; m <= work.AntalÅtgärder && m < TotalAnalysClass::kSlots; ++m)
    if (work.HasÅtgärd(m)) ++left;
  if (left > 0) {
    const std::string question = Replace(Replace(LanguageText(kCountLeavesOutText), "%1", std::to_string(left)), "%2",
                                          std::to_string(*count));
    // Any answer but yes puts the old count back in the box and leaves the analysis alone.
    if (MsgBox(question, vbYesNo + vbQuestion, LanguageText(kCountLeavesOutTitle)) != vbYes) {
      AntalÅtgärder->setText(QString::number(work.AntalÅtgärder));
      return;
    }
  }
  // The count goes into the working copy before the display is refreshed from it.
  SetMeasureCount(work, session_.KnownMeasureCount, *count);
  CheckAnalyseTime();
  SetData();
}

void TotalAnalys::BuildFavouritePanel() {
  AdminFavorits = MakeRaisedPanel(this, "AdminFavorits");
  auto* layout = new QGridLayout(AdminFavorits);
  layout->addWidget(MakeLabel(AdminFavorits, "FavoritLabel", "Favoriter"), 0, 0);
  FavoritLista = NamedControl(new QListWidget(AdminFavorits), "FavoritLista");
  FavoritLista->setMinimumSize(260, 160);
  layout->addWidget(FavoritLista, 1, 0, 6, 1);
  layout->addWidget(MakeLabel(AdminFavorits, "NamnLabel", "Namn"), 0, 1);
  FavÅText = NamedControl(new QLineEdit(AdminFavorits), "FavÅText");
  FavÅText->setMinimumWidth(260);
  // The filter catches the loss of focus, upon which the list takes over the typed name.
  FavÅText->installEventFilter(this);
  layout->addWidget(FavÅText, 1, 1, 1, 2);
  FavAdmOption[0] = NamedControl(new QRadioButton(PanelText("Välj standardåtgärd"), AdminFavorits), "FavAdmOption", 0);
  FavAdmOption[1] = NamedControl(new QRadioButton(PanelText("Välj egen lagrad åtgärd"), AdminFavorits), "FavAdmOption", 1);
  layout->addWidget(FavAdmOption[0], 2, 1, 1, 2);
  layout->addWidget(FavAdmOption[1], 3, 1, 1, 2);
  StdÅtgärdslist = NamedControl(new QComboBox(AdminFavorits), "StdÅtgärdslist");
  layout->addWidget(StdÅtgärdslist, 4, 1, 1, 2);
  FileName2 = NamedControl(new QLineEdit(AdminFavorits), "FileName2");
  SelFile = MakeButton(AdminFavorits, "SelFile", "...");
  layout->addWidget(FileName2, 5, 1);
  layout->addWidget(SelFile, 5, 2);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons, 7, 0, 1, 3);
  AddFav = MakeButton(AdminFavorits, "AddFav", "Lägg till ny");
  DeleteFavorit = MakeButton(AdminFavorits, "DeleteFavorit", "Ta bort");
  reset = MakeButton(AdminFavorits, "reset", "Återställ standard");
  AdminFavoritsClose = MakeButton(AdminFavorits, "AdminFavoritsClose", "Stäng fönster");
  for (QPushButton* b : {AddFav, DeleteFavorit, reset, AdminFavoritsClose}) buttons->addWidget(b);
  connect(FavoritLista, &QListWidget::itemClicked, this, [this] { RunReported([this] { FavoritLista_Click(); }); });
  for (int i = 0; i < 2; ++i)
    connect(FavAdmOption[i], &QRadioButton::clicked, this, [this, i] { RunReported([this, i] { FavAdmOption_Click(i); }); });
  // Only what the user does writes into the tables: the texts the handlers put in do not.
  connect(StdÅtgärdslist, &QComboBox::activated, this, [this](int i) { RunReported([this, i] { StdÅtgärdslist_Click(i); }); });
  // The test guards against typing with no favourite selected, or with a selection past the end of
  // a list that has become shorter.
  connect(FavÅText, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (FavSelected >= 0 && FavSelected < session_.FavCount)
      session_.FavName[static_cast<std::size_t>(FavSelected)] = text.toStdString();
  });
  connect(FileName2, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (FavSelected >= 0 && FavSelected < session_.FavCount)
      session_.FavFile[static_cast<std::size_t>(FavSelected)] = text.toStdString();
  });
  connect(FavÅText, &QLineEdit::returnPressed, this, [this] { RunReported([this] { MNUAdminFavorits_Click(); }); });
  connect(FileName2, &QLineEdit::returnPressed, this, [this] { RunReported([this] { MNUAdminFavorits_Click(); }); });
  connect(SelFile, &QPushButton::clicked, this, [this] { RunReported([this] { SelFile_Click(); }); });
  connect(AddFav, &QPushButton::clicked, this, [this] { RunReported([this] { AddFav_Click(); }); });
  connect(DeleteFavorit, &QPushButton::clicked, this, [this] { RunReported([this] { DeleteFavorit_Click(); }); });
  connect(reset, &QPushButton::clicked, this, [this] { RunReported([this] { reset_Click(); }); });
  connect(AdminFavoritsClose, &QPushButton::clicked, this, [this] { RunReported([this] { AdminFavoritsClose_Click(); }); });
  AdminFavorits->hide();
}

void TotalAnalys::BuildFavouriteMenu() {
  // One item per favourite, then "Administrera".
  for (QAction* item : mnuSubItem) {
    // Taken out of the menu at once but deleted later, since an action may still be in the middle
    // of sending its signal.
    mnuFav->removeAction(item);
    item->deleteLater();
  }
  mnuSubItem.clear();
  if (MNUAdminFavorits == nullptr) {
    MNUAdminFavorits = new QAction(PanelText("Administrera"), mnuFav);
    MNUAdminFavorits->setObjectName("MNUAdminFavorits");
    connect(MNUAdminFavorits, &QAction::triggered, this, [this] { RunReported([this] { MNUAdminFavorits_Click(); }); });
  }
  // Made once and kept; it is taken out and added again after the loop so that it stays last.
  mnuFav->removeAction(MNUAdminFavorits);
  for (int i = 0; i < session_.FavCount; ++i) {
    auto* item = new QAction(PanelText(session_.FavName[static_cast<std::size_t>(i)]), mnuFav);
    item->setObjectName("mnuSubItem");
    item->setProperty("Index", i);
    connect(item, &QAction::triggered, this, [this, i] { RunReported([this, i] { mnuSubItem_Click(i); }); });
    mnuFav->addAction(item);
    mnuSubItem.push_back(item);
  }
  mnuFav->addAction(MNUAdminFavorits);
}

void TotalAnalys::mnuSubItem_Click(int index) {
  if (running_) return;
  HideOverlayPanels();
  if (index < 0 || index >= session_.FavCount) return;
  // Code and name are copied out, so the steps below do not depend on the session's tables staying
  // as they are.
  const std::string code = session_.FavFile[static_cast<std::size_t>(index)];
  const std::string name = session_.FavName[static_cast<std::size_t>(index)];
  TotalAnalysClass& w = My_TotalAnalysVärde();
  switch (KindOfFavourite(code)) {
    case FavouriteKind::Nothing:
      // The one kind that leaves without the refresh at the end; the others go on to
      // AntalÅtgärder_Change.
      return;
    case FavouriteKind::Empty:
      break;
    case FavouriteKind::Template:
      // The title changes only when the template could be loaded; otherwise the window keeps the
      // one it has.
      if (LoadAnalysis(w, 0, code)) {
        SetData();
        setWindowTitle(PanelText("TotalAnalys - " + name));
      }
      break;
    case FavouriteKind::Package:
    case FavouriteKind::HeatPumps:
      if (KindOfFavourite(code) == FavouriteKind::HeatPumps)
        SetHeatPumpPackage(w);
      else
        BuildStandardPackage(w, code);
      // Known count and box are brought in line with the new package first. AntalÅtgärder_Change
      // then finds the count it already has, and asks nothing about measures being left out.
      session_.KnownMeasureCount = w.AntalÅtgärder;
      AntalÅtgärder->setText(QString::number(w.AntalÅtgärder));
      SetData();
      break;
    case FavouriteKind::Unknown:
      MsgBox("Denna(" + name + ") har inte lagts in ännu. Kommer inom kort!", vbOKOnly);
      break;
  }
  AntalÅtgärder_Change();
}

void TotalAnalys::MNUAdminFavorits_Click() {
  ShowOverlay(AdminFavorits);
  FavoritLista->clear();
  for (int i = 0; i < session_.FavCount; ++i) FavoritLista->addItem(PanelText(session_.FavName[static_cast<std::size_t>(i)]));
  if (session_.FavCount > 0) {
    // The last favourite is selected: with three of them, row 2. Setting the row sends no
    // itemClicked, so the handler that fills the fields is called by hand.
    FavoritLista->setCurrentRow(session_.FavCount - 1);
    FavoritLista_Click();
  }
}

void TotalAnalys::FavoritLista_Click() {
  const ProgramSettings& settings = popt();
  StdÅtgärdslist->clear();
  // The standard names are filled in even when no favourite is selected, as the early return comes
  // after this loop.
  for (int i = 0; i < settings.TotalAnalys_StdFav_Ant(); ++i)
    StdÅtgärdslist->addItem(PanelText(settings.TotalAnalys_StdFav_Name(i)));
  FavSelected = FavoritLista->currentRow();
  if (FavSelected < 0 || FavSelected >= session_.FavCount) return;
  const std::size_t at = static_cast<std::size_t>(FavSelected);
  FavÅText->setText(FavoritLista->currentItem()->text());
  int standard = -1;
  // A favourite counts as standard when its code equals a standard one; the name plays no part, so
  // a renamed one is still recognised. The first match ends the search.
  for (int i = 0; i < settings.TotalAnalys_StdFav_Ant() && standard < 0; ++i) {
    if (settings.TotalAnalys_StdFav_File(i) == session_.FavFile[at]) standard = i;
  }
  if (standard >= 0) {
    // Setting the index from code does not send activated, so StdÅtgärdslist_Click does not run
    // and the favourite's name in the box stays.
    StdÅtgärdslist->setCurrentIndex(standard);
    FavAdmOption[0]->setChecked(true);
    FavAdmOption_Click(0);
  } else {
    FavAdmOption[1]->setChecked(true);
    FavAdmOption_Click(1);
    FavÅText->setText(PanelText(session_.FavName[at]));
    FileName2->setText(PanelText(session_.FavFile[at]));
  }
  // The delete button is hidden while just one favourite is left, so the list cannot be emptied
  // with it.
  DeleteFavorit->setVisible(session_.FavCount > 1);
}

void TotalAnalys::FavAdmOption_Click(int) {
  // Reads the radio buttons instead of the argument. The list of standards and the file box with
  // its button take turns, so one of the two ways is on show.
  const bool standard = FavAdmOption[0]->isChecked();
  StdÅtgärdslist->setVisible(standard);
  FileName2->setVisible(!standard);
  SelFile->setVisible(!standard);
}

void TotalAnalys::StdÅtgärdslist_Click(int index) {
  if (FavSelected < 0 || FavSelected >= session_.FavCount) return;
  const ProgramSettings& settings = popt();
  if (index < 0 || index >= settings.TotalAnalys_StdFav_Ant()) return;
  // The code changes; the name only when the user edits it.
  FavÅText->setText(PanelText(settings.TotalAnalys_StdFav_Name(index)));
  session_.FavFile[static_cast<std::size_t>(FavSelected)] = settings.TotalAnalys_StdFav_File(index);
}

void TotalAnalys::SelFile_Click() {
  if (FavSelected < 0 || FavSelected >= session_.FavCount) return;
  std::string box = FileName2->text().toStdString();
  // When no file is chosen, the box keeps its text. The call gets both the box's text and the
  // favourite's code in the table to work on.
  if (!ChooseFavouriteFile(box, session_.FavFile[static_cast<std::size_t>(FavSelected)])) return;
  FileName2->setText(PanelText(box));
}

void TotalAnalys::FavÅText_LostFocus() {
  // The list and menu take the typed name; the favourite being edited stays selected, so that a
  // button clicked next (which takes the focus from the box) acts on it and not on the last one.
  if (!AdminFavorits->isVisible()) return;
  // Bounded by both the table and the list, because the two can differ in length until the list is
  // filled again.
  for (int i = 0; i < session_.FavCount && i < FavoritLista->count(); ++i)
    FavoritLista->item(i)->setText(PanelText(session_.FavName[static_cast<std::size_t>(i)]));
  if (FavSelected >= 0 && FavSelected < FavoritLista->count()) FavoritLista->setCurrentRow(FavSelected);
}

void TotalAnalys::AddFav_Click() {
  // A false answer means that there is no room for another; the user is told, and the list stays
  // as it is.
  if (!AddFavourite(session_.FavCount, session_.FavName)) {
    MsgBox(LanguageText(kFavouritesFullText), vbOKOnly);
    return;
  }
  MNUAdminFavorits_Click();
}

void TotalAnalys::DeleteFavorit_Click() {
  if (FavSelected < 0 || FavSelected >= session_.FavCount) return;
  const std::string name = session_.FavName[static_cast<std::size_t>(FavSelected)];
  if (MsgBox(CaptionByLanguage("Vill du ta bort favorit ", "Do you want to delete the favourite ") + name, vbYesNo,
             CaptionByLanguage("Ta bort!", "Delete!")) != vbYes) return;
  DeleteFavourite(session_.FavCount, session_.FavName, session_.FavFile, FavSelected);
  // Fills the list again from the shortened tables and makes a new selection, so FavSelected does
  // not go on pointing at the removed place.
  MNUAdminFavorits_Click();
}

void TotalAnalys::reset_Click() {
  if (MsgBox("Vill återställa alla favoriter? ", vbYesNo, "Återställ!") != vbYes) return;
  ResetFavourites(session_.FavCount, session_.FavName, session_.FavFile);
  MNUAdminFavorits_Click();
}

void TotalAnalys::AdminFavoritsClose_Click() {
  DeleteFavorit->hide();
  AdminFavorits->hide();
  // The menu is rebuilt here, so names and entries changed in the panel appear in it once the
  // panel is closed.
  BuildFavouriteMenu();
}

}  // namespace qn7::gui
