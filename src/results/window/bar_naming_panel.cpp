#include "results/window/bar_naming_panel.h"

#include <string>

#include "common/runtime/variant.h"
#include "model/results/result_bar_store.h"
#include "platform/form_access.h"
#include "results/window/bar_choice.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {
constexpr char kTextFocus[] = "EditName_Text";
constexpr char kList[] = "EditName_List";
}  // namespace

void OpenBarNamingPanel(FormAccess& Res) {
  const ResultBarStore& bars = ResultBars();
  Res.Clear(kList);
  for (Integer i = 1; i <= popt().StaplesPropNrOfCol; ++i) Res.AddItem(kList, CStr(bars.GetStaplename(i)));
  Res.SetListIndex(kList, Res.ListIndex("SERIE"));
  Res.SetVisible("EditNameBase", true);
}

void EditName_List_Click(FormAccess& Res) {
  const int line = Res.ListIndex(kList);
  // The English text is empty: in English the caption is a blank and the number.
  Res.SetCaption("EditName_Desc",
                 CaptionByLanguage("Ändra namn på stapel nr", "") + " " + CStr(Variant(static_cast<Long>(line + 1))));
  Res.SetText("EditName_Text", Res.List(kList, line));
}

void EditName_Text_GotFocus(FormAccess& /*Res*/) { BarChoice().NameFocus = kTextFocus; }

void EditName_Text_LostFocus(FormAccess& /*Res*/) { BarChoice().NameFocus = "undef"; }

void EditName_Text_Change(FormAccess& Res) {
  // Only typing renames: the list click's own write into the box must not echo back.
  if (BarChoice().NameFocus != kTextFocus) return;
  Res.SetList(kList, Res.ListIndex(kList), Res.Text("EditName_Text"));
}

void EditName_Ok_Click(FormAccess& Res) {
  ResultBarStore& bars = ResultBars();
  Res.Clear("SERIE");
  for (Integer i = 1; i <= popt().StaplesPropNrOfCol; ++i) {
    std::string name = Res.List(kList, i - 1);
    bars.SetStaplename(i, name);
    Res.AddItem("SERIE", name);
  }
  EditName_Cancel_Click(Res);
}

void EditName_Cancel_Click(FormAccess& Res) { Res.SetVisible("EditNameBase", false); }

}  // namespace qn7
