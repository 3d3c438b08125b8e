/*
 * Builds a panel of input boxes and result labels and recomputes it whenever a box changes. The
 * flow boxes go through ViewTempFlow_Change, which notes the box in changedIndex_; the other
 * inputs call ViewTempPartC directly. ViewTempPartC first brings the maximum, half and tenth flows
 * into line, then reads all the boxes and shows the figures from FanTempRiseView. Its own writes
 * to the flow boxes raise the same signals, so it runs nested inside itself; this ends because
 * setText with an unchanged text raises no textChanged.
 */
#include "gui/dialogs/hvac/view_temp_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <exception>
#include <functional>

#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "model/hvac/fan_temp_rise_view.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr int kViewTempRiseText = 9414;
constexpr int kViewTempCancelText = 15;

QLineEdit* ViewTempBox(QWidget* parent, const char* name, int index, const char* text) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  box->setMaximumWidth(70);
  return box;
}

// The temporary string lives to the end of the full expression, so the view is valid while
// NumValue and CDbl run. Storing the view in a variable first would leave it dangling.
Single ViewTempNumber(const QLineEdit* box) { return CSng(CDbl(NumValue(std::string_view(box->text().toStdString())))); }

QString ViewTempFigure(Single value, const char* pattern) {
  // An infinite or NaN result shows as a dash instead of reaching Format.
  if (!std::isfinite(value)) return QStringLiteral("-");
  return QString::fromStdString(Format(value, pattern));
}

// Keeps exceptions from leaving a Qt slot. Nested recomputations have a guard each, so an error in
// an inner run is reported there and the outer run goes on.
void ViewTempGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace

ViewTempPanel::ViewTempPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("ViewTemp");
  setProperty("Kind", "PictureBox");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);

  auto* grid = new QGridLayout(this);
  int row = 0;
  grid->addWidget(MakeLabel(this, "ViewTempLabel1", "% av systemets totala tryckfallpga friktion vid flöde"), row, 0, 1, 2);
  ViewTempPart = ViewTempBox(this, "ViewTempPart", -1, "0");
  grid->addWidget(ViewTempPart, row++, 2);
  grid->addWidget(MakeLabel(this, "ViewTempLabel2", "Mineffekt anges som procent av SFP vid maxflöde"), row, 0, 1, 2);
  ViewTempMinEff = ViewTempBox(this, "ViewTempMinEff", -1, "30");
  grid->addWidget(ViewTempMinEff, row++, 2);
  grid->addWidget(MakeLabel(this, "ViewTempLabel3", "Exponent"), row, 0, 1, 2);
  ViewTempExponent = ViewTempBox(this, "ViewTempExponent", -1, "3");
  grid->addWidget(ViewTempExponent, row++, 2);

  grid->addWidget(MakeLabel(this, "ViewTempLabel4", "Luftflöde"), row, 1);
  grid->addWidget(MakeLabel(this, "ViewTempLabel5", "SFP [kW/(m³/s)]"), row, 2);
  auto* riseHeading = MakeLabel(this, "ViewTempLabel6", "Temperaturökning", kViewTempRiseText);
  grid->addWidget(riseHeading, row++, 3);
  constexpr const char* kFlowCaptions[5] = {"Max luftflöde", "Halva maxluftflödet", "Hygienluftflöde dag",
                                            "Hygienluftflöde natt", "10% av maxluftflödet"};
  for (int i = 0; i < 5; ++i) {
    auto* caption = MakeLabel(this, "ViewTempCaption", kFlowCaptions[i]);
    NameControl(caption, "ViewTempCaption", i);
    grid->addWidget(caption, row, 0);
    ViewTempFlow[i] = ViewTempBox(this, "ViewTempFlow", i, "0");
    grid->addWidget(ViewTempFlow[i], row, 1);
    // The SFP at the maximum flow is typed, so row 0 gets an edit box and ViewTempSFP[0] stays
    // null. Loops over ViewTempSFP must start at 1.
    if (i == 0) {
      ViewTempSFPI = ViewTempBox(this, "ViewTempSFPI", -1, "0");
      grid->addWidget(ViewTempSFPI, row, 2);
    } else {
      ViewTempSFP[i] = MakeLabel(this, "ViewTempSFP", "0");
      NameControl(ViewTempSFP[i], "ViewTempSFP", i);
      grid->addWidget(ViewTempSFP[i], row, 2);
    }
    ViewTempTemp[i] = MakeLabel(this, "ViewTempTemp", "0");
    NameControl(ViewTempTemp[i], "ViewTempTemp", i);
    grid->addWidget(ViewTempTemp[i], row, 3);
    ++row;
  }
  ViewTempCancel = MakeButton(this, "ViewTempCancel", "Avbryt", -1, kViewTempCancelText);

  // The panel is made after the language is loaded: its texts are put in place here.
  struct ViewTempText {
    const char* name;
    int index;
    const char* swedish;
    const char* english;
  };
  constexpr ViewTempText kTexts[] = {
      {"ViewTempLabel1", -1, "% av systemets totala tryckfallpga friktion vid flöde",
       "% of the system's total pressure drop due to friction at flow"},
      {"ViewTempLabel2", -1, "Mineffekt anges som procent av SFP vid maxflöde",
       "Minimum power as a percentage of the SFP at maximum flow"},
      {"ViewTempLabel4", -1, "Luftflöde", "Air flow"},
      {"ViewTempCaption", 0, "Max luftflöde", "Maximum air flow"},
      {"ViewTempCaption", 1, "Halva maxluftflödet", "Half the maximum air flow"},
      {"ViewTempCaption", 2, "Hygienluftflöde dag", "Hygienic air flow, day"},
      {"ViewTempCaption", 3, "Hygienluftflöde natt", "Hygienic air flow, night"},
      {"ViewTempCaption", 4, "10% av maxluftflödet", "10% of the maximum air flow"},
  };
  for (const ViewTempText& t : kTexts) {
    for (QLabel* label : findChildren<QLabel*>(QString::fromLatin1(t.name))) {
      // The five captions share one object name and differ in their Index property:
      // {"ViewTempCaption", 2} reaches just the daytime caption, while -1 takes every label of the
      // name.
      if (t.index < 0 || label->property("Index").toInt() == t.index) SetCaptionByLanguage(label, t.swedish, t.english);
    }
  }
  const auto languageText = [](int n) { return QString::fromStdString(popt().Language().Strings(n)); };
  riseHeading->setText(languageText(kViewTempRiseText));
  ViewTempCancel->setText(languageText(kViewTempCancelText));
  grid->addWidget(ViewTempCancel, row, 3);

  // Connected after the boxes have their starting texts, so building the panel sets off no
  // computation.
  for (int i = 0; i < 5; ++i)
    connect(ViewTempFlow[i], &QLineEdit::textChanged, this, [this, i] { ViewTempFlow_Change(i); });
  // These boxes leave changedIndex_ as it is, so ViewTempPartC still works from the flow box that
  // changed last.
  for (QLineEdit* box : {ViewTempExponent, ViewTempMinEff, ViewTempPart, ViewTempSFPI})
    connect(box, &QLineEdit::textChanged, this, [this] { ViewTempGuarded([this] { ViewTempPartC(); }); });
  connect(ViewTempCancel, &QPushButton::clicked, this, &QWidget::hide);
}

void ViewTempPanel::Fill(const std::string& maxFlow, const std::string& dayHygienicFlow,
                         const std::string& nightHygienicFlow, const std::string& sfp) {
  // The maximum goes in first, because a change of a hygienic flow is compared with the maximum
  // that stands in its box at that moment.
  ViewTempFlow[0]->setText(QString::fromStdString(maxFlow));
  ViewTempFlow[2]->setText(QString::fromStdString(dayHygienicFlow));
  ViewTempFlow[3]->setText(QString::fromStdString(nightHygienicFlow));
  ViewTempSFPI->setText(QString::fromStdString(sfp));
  // Needed even after the writes above: texts equal to the old ones raise no signal, and the panel
  // would keep its figures without a new computation.
  ViewTempGuarded([this] { ViewTempPartC(); });
  move(0, 0);
  raise();
  show();
}

void ViewTempPanel::ViewTempFlow_Change(int index) {
  changedIndex_ = static_cast<Integer>(index);
  ViewTempGuarded([this] { ViewTempPartC(); });
}

void ViewTempPanel::ViewTempPartC() {
  const Single typedMax = ViewTempNumber(ViewTempFlow[0]);
  // The lower limit applies to q0 alone. The box keeps what was typed, and the figures below are
  // computed from the box.
  const Single q0 = typedMax < kFanTempRiseLowestMaxFlow ? kFanTempRiseLowestMaxFlow : typedMax;
  if (changedIndex_ == 0) {
    // Each write counts as a change of that box and recomputes the panel once more.
    ViewTempFlow[1]->setText(QString::fromStdString(Format(q0 / 2.0f, "0.00")));
    ViewTempFlow[4]->setText(QString::fromStdString(Format(q0 / 10.0f, "0.00")));
  } else {
    const Single typed = ViewTempNumber(ViewTempFlow[static_cast<std::size_t>(changedIndex_)]);
    if (const std::optional<Single> newMax = FanTempRiseNewMaxFlow(changedIndex_, q0, typed)) {
      // This write raises a change of box 0, whose nested run sets the half and tenth flows and
      // the figures; the outer run therefore has nothing left to do.
      ViewTempFlow[0]->setText(QString::fromStdString(Format(*newMax, "0.00")));
      return;
    }
  }
  FanTempRiseInputs in;
  in.frictionShare = ViewTempNumber(ViewTempPart);
  in.minPower = ViewTempNumber(ViewTempMinEff);
  in.exponent = ViewTempNumber(ViewTempExponent);
  in.sfp = ViewTempNumber(ViewTempSFPI);
  // Read back from the boxes after the writes above, so the rounded texts count: for q0 = 12.34
  // the tenth flow is 1.23, not 1.234.
  for (std::size_t i = 0; i < 5; ++i) in.flows[i] = ViewTempNumber(ViewTempFlow[i]);
  const FanTempRiseFigures f = FanTempRiseView(in);
  for (std::size_t i = 1; i < 5; ++i) ViewTempSFP[i]->setText(ViewTempFigure(f.sfp[i], "0.00"));
  for (std::size_t i = 0; i < 5; ++i) ViewTempTemp[i]->setText(ViewTempFigure(f.rise[i], "0.000"));
}

}  // namespace qn7::gui

#include "moc_view_temp_panel.cpp"
