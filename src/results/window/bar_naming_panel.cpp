#include "results/window/bar_naming_panel.h"

#include <string>

#include "runtime/variant.h"
#include "model/results/result_bar_store.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "results/window/bar_choice.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {
constexpr char kNamingTextFocus[] = "EditName_Text";
constexpr char kNamingList[] = "EditName_List";
// Below the window's button row.
constexpr double kNamingPanelTop = 460;
}  // namespace

void OpenBarNamingPanel(FormAccess& Res) {
  const ResultBarStore& bars = ResultBars();
  Res.Clear(kNamingList);
  for (Integer i = 1; i <= popt().StaplesPropNrOfCol; ++i) Res.AddItem(kNamingList, ShownBarName(CStr(bars.GetStaplename(i))));
  Res.SetListIndex(kNamingList, Res.ListIndex("SERIE"));
  FormLayout& layout = LayoutOf(Res);
  layout.SetTop("EditNameBase", kNamingPanelTop);
  layout.SetLeft("EditNameBase", 0);
  layout.SetWidth("EditNameBase", layout.ScaleWidth());
  layout.SetHeight("EditNameBase", layout.ScaleHeight());
  Res.SetVisible("EditNameBase", true);
}

void EditName_List_Click(FormAccess& Res) {
  const int line = Res.ListIndex(kNamingList);
  // The English text is empty: in English the caption is a blank and the number.
  Res.SetCaption("EditName_Desc",
                 CaptionByLanguage("Ändra namn på stapel nr", "") + " " + CStr(Variant(static_cast<Long>(line + 1))));
  Res.SetText("EditName_Text", Res.List(kNamingList, line));
}

void EditName_Text_GotFocus(FormAccess& /*Res*/) { BarChoice().NameFocus = kNamingTextFocus; }

void EditName_Text_LostFocus(FormAccess& /*Res*/) { BarChoice().NameFocus = "undef"; }

void EditName_Text_Change(FormAccess& Res) {
  // Only typing renames: the list click's own write into the box must not echo back.
  if (BarChoice().NameFocus != kNamingTextFocus) return;
  Res.SetList(kNamingList, Res.ListIndex(kNamingList), Res.Text("EditName_Text"));
}

void EditName_Ok_Click(FormAccess& Res) {
  ResultBarStore& bars = ResultBars();
  Res.Clear("SERIE");
  for (Integer i = 1; i <= popt().StaplesPropNrOfCol; ++i) {
    // A default name left as shown keeps the name stored, whichever language showed it.
    const std::string name = StoredBarName(Res.List(kNamingList, i - 1), CStr(bars.GetStaplename(i)));
    bars.SetStaplename(i, name);
    Res.AddItem("SERIE", ShownBarName(name));
  }
  EditName_Cancel_Click(Res);
}

void EditName_Cancel_Click(FormAccess& Res) { Res.SetVisible("EditNameBase", false); }

}  // namespace qn7
