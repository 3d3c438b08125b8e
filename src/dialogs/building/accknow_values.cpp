#include "dialogs/building/accknow_values.h"

#include "common/app_state.h"
#include "model/envelope/xx_wall_simple_class.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_model.h"
#include "model/input/bl_input.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kAccknowShadeFactors[kAccknowShadeRows] = {0, 1, 4, 5, 2, 3};
constexpr Integer kAccknowTabTexts[4] = {4002, 4001, 7486, 9830};

Single& AccknowFacadeMember(XX_WallSimple_Class& f, Integer row) {
  switch (row) {
    case 0: return f.WallArea;
    case 1: return f.WallHeavy;
    case 2: return f.WallUval;
    case 3: return f.WindowArea;
    case 4: return f.WindowProp;
    case 5: return f.WindowSolarfactor;
    case 6: return f.WindowIndCur;
    case 7: return f.WindowShade;
    default: return f.WindowUval;
  }
}

Single& AccknowRecordMember(GraphResultClass& r, Integer item) {
  switch (item) {
    case 36: return r.RoofArea;
    case 37: return r.RoofHeavy;
    case 38: return r.RoofUVal;
    case 39: return r.RoofWindowArea;
    case 40: return r.RoofWindowProp;
    case 41: return r.RoofWindowSolarfactor;
    case 42: return r.RoofWindowIndCur;
    case 43: return r.RoofWindowShade;
    case 44: return r.RoofWindowUval;
    case 45: return r.FloorArea;
    case 46: return r.UserArea;
    case 47: return r.Volume;
    case 48: return r.IndoorHeavy;
    case 49: return r.WallLeakage1;
    case 50: return r.WallLeakage2;
    case 51: return r.NrFloor;
    case 52: return r.BaseUval;
    default: return r.BaseTemp;
  }
}

std::array<Integer, kAccknowItemCount> MakeAccknowItems() {
  std::array<Integer, kAccknowItemCount> items{};
  std::size_t n = 0;
  for (Integer c = 1; c <= 4; ++c)
    for (Integer k = 0; k < kAccknowFacadeRows; ++k) items[n++] = AccknowFacadeItem(c, k);
  for (Integer item = 36; item <= 53; ++item) items[n++] = item;
  for (Integer fasad = 0; fasad <= 4; ++fasad)
    for (Integer r = 0; r < kAccknowShadeRows; ++r) items[n++] = AccknowShadeItem(r, fasad);
  return items;
}

// What OK would store for one item.
struct AccknowReadValue {
  Single value = 0;
  Integer flag = 0;
};

// The item's tick and the number its box (ticked) or its computed label (not ticked) reads as.
Variant AccknowItemNumber(FormAccess& form, Integer item, Integer& flag) {
  flag = CInt(form.Value(AccknowDataCC(item)));
  const std::string text = flag == 1 ? form.Text(AccknowDataOut(item)) : form.Caption(AccknowData(item));
  return NumValue(std::string_view(text));
}

AccknowReadValue AccknowReadItem(FormAccess& form, Integer item) {
  AccknowReadValue read;
  read.value = CSng(AccknowItemNumber(form, item, read.flag));
  return read;
}

}  // namespace

Integer AccknowShadeFactor(Integer row) {
  if (row < 0 || row >= kAccknowShadeRows) Raise(Err::SubscriptOutOfRange);
  return kAccknowShadeFactors[row];
}

bool IsAccknowItem(Integer item) { return (item >= 0 && item <= 53) || (item >= 100 && item <= 129); }

const std::array<Integer, kAccknowItemCount>& AccknowItems() {
  static const std::array<Integer, kAccknowItemCount> items = MakeAccknowItems();
  return items;
}

Single& AccknowValue(GraphResultClass& record, Integer item) {
  if (!IsAccknowItem(item)) Raise(Err::SubscriptOutOfRange);
  if (item < 36) return AccknowFacadeMember(record.Fasade(item % 4 + 1), item / 4);
  if (item <= 53) return AccknowRecordMember(record, item);
  const Integer n = item - 100;
  return record.WindowOutshadeP(n % 5, AccknowShadeFactor(n / 5));
}

ControlId AccknowData(Integer item) { return ControlId("Data", item); }
ControlId AccknowDataOut(Integer item) { return ControlId("DataOut", item); }
ControlId AccknowDataCC(Integer item) { return ControlId("DataCC", item); }

void AccknowDialog::Form_Load(FormAccess& form) { Refersh_Click(form); }

void AccknowDialog::Form_Activate(FormAccess& form) {
  TranslateForm(form);
  auto* tabs = dynamic_cast<ControlItemsAccess*>(&form);
  if (tabs == nullptr) return;
  const Language& texts = popt().Language();
  for (int tab = 0; tab < 4; ++tab) tabs->SetItemCaption(ControlId("SNAP"), tab, texts.Strings(kAccknowTabTexts[tab]));
}

void AccknowDialog::Refersh_Click(FormAccess& form) {
  if (Calc == nullptr || Reviderat == nullptr) Raise(Err::ObjectNotSet);
  // Each box after its own label, so that the change check compares with the new computed text.
  for (const Integer item : AccknowItems()) {
    SetOutData(form, AccknowData(item), AccknowValue(*Calc, item));
    SetOutData(form, AccknowDataOut(item), AccknowValue(*Reviderat, item));
  }
}

void AccknowDialog::SetOutData(FormAccess& form, const ControlId& control, Single value) {
  const std::string kind = form.Kind(control);
  const Integer item = static_cast<Integer>(control.index);
  if (kind == "TextBox") {
    const ControlId box = AccknowDataOut(item);
    form.SetText(box, CStr(value));
    form.SetBackColor(box, kAccknowRevisedColour);
    const Integer flag = Reviderat->RevideratData(item);
    form.SetValue(AccknowDataCC(item), flag == 1 ? 1 : 0);
    if (form.Value(AccknowDataCC(item)) != 1) {
      form.SetText(box, form.Caption(AccknowData(item)));
      form.SetBackColor(box, kAccknowComputedColour);
    }
  } else if (kind == "Label") {
    form.SetCaption(control, CStr(value));
  }
}

void AccknowDialog::DataOut_Change(FormAccess& form, Integer item) {
  if (form.Text(AccknowDataOut(item)) == form.Caption(AccknowData(item))) return;
  form.SetBackColor(AccknowDataOut(item), kAccknowRevisedColour);
  form.SetValue(AccknowDataCC(item), 1);
}

void AccknowDialog::DataCC_MouseUp(FormAccess& form, Integer item) {
  if (form.Value(AccknowDataCC(item)) != 0) return;
  form.SetText(AccknowDataOut(item), form.Caption(AccknowData(item)));
  form.SetBackColor(AccknowDataOut(item), kAccknowComputedColour);
}

void AccknowDialog::Acnolige_Click(FormAccess& form) {
  if (Reviderat == nullptr) Raise(Err::ObjectNotSet);
  std::array<AccknowReadValue, kAccknowItemCount> read{};
  const auto& items = AccknowItems();
  for (std::size_t n = 0; n < items.size(); ++n) read[n] = AccknowReadItem(form, items[n]);
  appState().Ps_StoreResultPending = 1;
  for (std::size_t n = 0; n < items.size(); ++n) {
    AccknowValue(*Reviderat, items[n]) = read[n].value;
    Reviderat->RevideratData(items[n]) = read[n].flag;
  }
  Bl().BL_ArchFileUsed = 1;
  Graph_Menu().StatusFlag = 1;
}

void AccknowDialog::Cancel_Click() { Graph_Menu().StatusFlag = 2; }

void AccknowDialog::SetData(FormAccess& form, Canvas& wievAda, const PlanModel& plan) {
  const ControlId list("Intervalllist");
  form.Clear(list);
  views_.CopyTables(plan.PstrecknrX, plan.PStreckX());
  for (const std::string& entry : AccknowIntervalEntries(plan)) form.AddItem(list, entry);
  overview_ = plan.StreckX;
  overviewNr_ = plan.lStreckNr;
  RedrawOverview(wievAda);
}

void AccknowDialog::MyTimer_Timer(FormAccess& form) {
  const ControlId list("Intervalllist");
  const int count = form.ListCount(list);
  if (count > 0) form.SetListIndex(list, count - 1);
}

void AccknowDialog::Intervalllist_Click(FormAccess& form, Canvas& snitt, Canvas& side, const PlanModel& plan) {
  const ControlId list("Intervalllist");
  const int index = form.ListIndex(list);
  if (index < 0) return;
  views_.DrawChosenLevel(snitt, side, plan, AccknowChosenLevel(static_cast<Integer>(form.ListCount(list)), static_cast<Integer>(index)));
}

void AccknowDialog::RedrawOverview(Canvas& wievAda) const { DrawAccknowOverview(wievAda, overviewNr_, overview_); }

}  // namespace qn7
