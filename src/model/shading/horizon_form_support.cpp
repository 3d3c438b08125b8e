// The members through which the horizon windows show and edit a horizon: the part list, the table
// of typed-in factors, the preparation of the sky grid for the diagram, the diagram's pictures,
// the parts described in words, and the object's own readers of typed numbers.
#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/shading/horizon_form_table.h"
#include "model/shading/horizon_shading.h"
#include "model/shading/horizon_window.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr std::int32_t kWindowBackground = static_cast<std::int32_t>(0x80000005u);
constexpr std::int32_t kRedBackground = 0x000000FF;

// The system's decimal sign: the second character of 0 formatted "0.0".
std::string SystemDecimalSign() {
  const std::string zero = Format(0.0, "0.0");
  return zero.size() > 1 ? zero.substr(1, 1) : std::string();
}

bool IsNumber(const std::string& text, double& value) { return TryParseLocaleNumber(text, value); }

std::string Percent(Single opacity) { return Format(static_cast<Single>(opacity * 100), "0"); }

}  // namespace

void WriteFactorTable(FormAccess& form, const HorizonShading& horizon) {
  for (int i = 0; i <= 4; ++i) {
    for (const FactorBox& box : kFactorBoxes) {
      form.SetText(ControlId(box.array, i),
                   Format(horizon.ShadingFactors(box.radiationType, i, box.yearPeriod), "0.0000"));
    }
  }
}

void HorizonShading::WriteParts(FormAccess& window, const ControlId& ListBox_) const {
  window.Clear(ListBox_);
  const int last = NrOfPart();
  for (int p = 0; p <= last; ++p) {
    const ShadingFactorData& part = PartAt(p);
    window.AddItem(ListBox_,
                   part.Name + " " + CStr(part.AngleLow) + " grader till " + CStr(part.AngleHigh) + " grader ");
  }
  WriteFactorTable(window, *this);
}

std::string HorizonShading::PointDescription(Integer n) const {
  const std::shared_ptr<ShadingFactorData>& entry = Part(n);
  if (!entry) return "Del " + CStr(n) + " är ej definierad!";
  const ShadingFactorData& p = *entry;
  return "Del " + CStr(n) + ": Från vädersträcksvinkel " + CStr(p.AngleLow) +
         " skuggar delen från en höjdvinkel på " + CStr(p.BottomAngleLow) + " grader med en skuggningseffekt på " +
         Percent(p.OpacBottomAngleLow) + "%" + " till en höjdvinkel på " + CStr(p.TopAngleLow) +
         " grader med en skuggningseffekt på " + Percent(p.OpacTopAngleLow) + "%" + ", till vädersträcksvinkel " +
         CStr(p.AngleHigh) + " skuggar delen från en höjdvinkel på " + CStr(p.BottomAngleHigh) +
         " grader med en skuggningseffekt på " + Percent(p.OpacBottomAngleHigh) + "%" + " till en höjdvinkel på " +
         CStr(p.TopAngleHigh) + " grader med en skuggningseffekt på " + Percent(p.OpacTopAngleHigh) + "%.";
}

std::string HorizonShading::BaseDescription() const {
  const ShadingFactorData& p = PartAt(0);
  if (p.BottomAngleLow == p.TopAngleLow) return "Ingen generell skuggning för alla väderstreck.";
  return "Grundskuggning mot alla väderstreck skuggar delen från en höjvinkel på " + CStr(p.BottomAngleLow) +
         " grader med en skuggningseffekt på " + Percent(p.OpacBottomAngleLow) + "%" + " till en höjvinkel på " +
         CStr(p.TopAngleLow) + " grader med en skuggningseffekt på " + Percent(p.OpacTopAngleLow) + "%.";
}

Canvas& HorizonShading::ImageOfDiagram(Integer index) {
  HorizonWindow& dialog = HorizontalShadingInstance();
  DRAW_(dialog, 0);
  if (index == -1) return dialog.Picture("DRW");
  return dialog.Picture(ControlId("Result", index));
}

void HorizonShading::Zero_(HorizonWindow& window, Integer /*Coarse*/) {
  FormAccess& form = window.Form();
  const bool notPrint = window.Name() != kHorizontalShadingPrintForm;
  if (notPrint) window.RunV = 0;
  if (form.Value("Manual") == 1) {
    if (notPrint) form.SetVisible("ManualMode", true);
    return;
  }
  if (notPrint) {
    form.SetVisible("ManualMode", false);
    SetAct(window, -13);
  }
  SkyViewGrid.Fill(1);
  if (notPrint) SetAct(window, 1);
  const int last = NrOfPart();
  for (int p = 0; p <= last; ++p) PartAt(p).SetSky(SkyViewGrid);
  if (notPrint) {
    SetAct(window, 2);
    SetAct(window, 3);
  }
  TotalCounter.fill(0);
  ShadeCounter.fill(0);
}

void HorizonShading::SetFactor(FormAccess& window) {
  for (int i = 0; i <= 4; ++i) {
    for (const FactorBox& box : kFactorBoxes) {
      const Variant value = NumValue(window.Text(ControlId(box.array, i)));
      ShadingFactorsTable[FactorIndex(box.radiationType, i, box.yearPeriod)] = CSng(value);
    }
  }
}

Variant HorizonShading::NumValue(const std::string& Datas) {
  double value = 0;
  if (Datas.empty() || !IsNumber(Datas, value)) return Variant(Integer{0});
  return Variant(value);
}

Variant HorizonShading::NumValue_A(FormAccess& form, const ControlId& Ctnla) {
  const std::string sign = SystemDecimalSign();
  const std::string kind = form.Kind(Ctnla);
  const bool textBox = kind == "TextBox";
  std::string text;
  if (textBox) {
    text = form.Text(Ctnla);
  } else {
    MsgBox("TypeName = " + kind + " is undefined in the routine NumValue_A", vbOKOnly);
  }

  auto notRead = [&]() {
    if (textBox) form.SetBackColor(Ctnla, kRedBackground);
    return Variant(Integer{0});
  };
  auto read = [&](const std::string& number) {
    double n = 0;
    IsNumber(number, n);
    Variant result;
    if (number.find(sign) == std::string::npos) {
      if (n >= -32768 && n <= 32767) {
        result = Variant(CInt(n));
      } else if (n >= -2147483648.0 && n <= 2147483647.0) {
        result = Variant(CLng(n));
      } else {
        result = Variant(n);
      }
    } else {
      result = Variant(n);
    }
    if (textBox) form.SetBackColor(Ctnla, kWindowBackground);
    return result;
  };

  if (text.empty()) return notRead();
  double ignored = 0;
  if (IsNumber(text, ignored)) return read(text);

  // Written with the other decimal sign?
  std::string other;
  if (sign == ",") {
    other = ".";
  } else if (sign == ".") {
    other = ",";
  } else {
    return notRead();
  }
  const std::size_t at = text.find(other);
  if (at == std::string::npos) return notRead();
  std::string corrected = text;
  corrected.replace(at, 1, sign);
  if (!IsNumber(corrected, ignored)) return notRead();

  if (MsgBox(DecimalSignQuestion(sign), vbYesNo, DecimalSignTitle()) == vbYes) {
    form.SetText(Ctnla, corrected);
    const std::string now = form.Text(Ctnla);
    if (IsNumber(now, ignored)) return read(now);
    return notRead();
  }
  // No: the number before the other sign, and the box stays as typed.
  if (textBox) form.SetBackColor(Ctnla, kRedBackground);
  double leading = 0;
  if (IsNumber(text.substr(0, at), leading)) return Variant(leading);
  return Variant(Integer{0});
}

Single HorizonShading::PartOB(double Xvalue, double XLow, double XInterval, double YLow, double YHigh) {
  if (std::fabs(XInterval) < 1E-20 || std::fabs(YLow - YHigh) < 1E-20) return CSng(YLow);
  if (Xvalue > XLow) return CSng(YLow + (Xvalue - XLow) / XInterval * (YHigh - YLow));
  return CSng(YHigh + (XLow - Xvalue) / XInterval * (YLow - YHigh));
}

}  // namespace qn7
