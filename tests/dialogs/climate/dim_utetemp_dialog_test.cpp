/*
 * Drives the design outdoor temperature dialog through an in-memory form, with no real window. The
 * fixture adds the two lists and two labels and routes their Click events to the dialog. Each test
 * sets the project's site name, calls Form_Load, then changes list selections and reads back the
 * captions.
 */
#include "dialogs/climate/dim_utetemp_dialog.h"

#include <gtest/gtest.h>

#include "model/climate/climate_class.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class DimUtetempDialogTest : public test::StateTest {
 protected:
  DimUtetempDialogTest() : form(kDimUtetempFormName) {
    form.Add("Orter_List", "ListBox");
    form.Add("AntDag_List", "ListBox");
    form.Add("Pos_Label", "Label");
    form.Add("Resultat_Label", "Label").caption = "--";
    // The tests never call the click handlers themselves, so a changed list selection reaches the
    // dialog only through this routing.
    form.SetEventHandler([this](const std::string& name, int, const std::string& event) {
      if (event != "Click") return;
      if (name == "Orter_List") dialog.Orter_List_Click(form);
      if (name == "AntDag_List") dialog.AntDag_List_Click(form);
    });
  }
  // The expected captions use a decimal comma, as in "-23,5", so these signs must be in force
  // before any text is formatted.
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  MapFormAccess form;
  DimUtetempDialog dialog;
};

TEST_F(DimUtetempDialogTest, OpensOnTheProjectSiteWithFourDays) {
  struct Case {
    const char* site;
    int index;
    const char* name;
  };
  const Case cases[] = {
      {"  stockholm ", 210, "Stockholm"},
      {"Stockholm Arlanda", 210, "Stockholm"},  // the first row whose name occurs in it
      {"Unset", 0, "Abisko"},                   // matches nothing
  };
  // One dialog is loaded repeatedly, so each pass also shows that the previous site's selection is
  // replaced.
  for (const Case& c : cases) {
    MyClimate().Name = c.site;
    dialog.Form_Load(form);
    SCOPED_TRACE(c.site);
    EXPECT_EQ(form.ListCount("Orter_List"), 310);
    ASSERT_EQ(form.ListCount("AntDag_List"), 12);
    EXPECT_EQ(form.List("AntDag_List", 0), "1 dag");
    EXPECT_EQ(form.List("AntDag_List", 1), "2 dagar");
    EXPECT_EQ(form.List("AntDag_List", 11), "12 dagar");
    EXPECT_EQ(form.ListIndex("Orter_List"), c.index);
    // List positions count from 0, so index 3 is the four-day row.
    EXPECT_EQ(form.ListIndex("AntDag_List"), 3);
    EXPECT_EQ(form.Caption("Resultat_Label"), std::string("Dimensionerande utetemperatur för uppvärmning för ") +
                                                  c.name + " och för 4 dagar är " +
                                                  (c.index == 0 ? "-23,5" : "-13,7") + " °C");
  }
  // Reads the position left by the last case, Abisko at row 0; reordering the cases would change
  // the expected text.
  EXPECT_EQ(form.Caption("Pos_Label"), " Latitud:68,36 och Longitud:18,82");
}

TEST_F(DimUtetempDialogTest, DaysChangeOnlyTheResultLocalityBoth) {
  MyClimate().Name = "Abisko";
  dialog.Form_Load(form);
  const GETDVUT_Class* table = dialog.table();
  form.SetListIndex("AntDag_List", 0);
  EXPECT_EQ(form.Caption("Resultat_Label"),
            "Dimensionerande utetemperatur för uppvärmning för Abisko och för 1 dagar är -25,6 °C");
  // A marker text: had the day click rewritten the position, "kept" would be gone.
  form.SetCaption("Pos_Label", "kept");
  form.SetListIndex("AntDag_List", 11);
  EXPECT_EQ(form.Caption("Pos_Label"), "kept");
  EXPECT_EQ(form.Caption("Resultat_Label"),
            "Dimensionerande utetemperatur för uppvärmning för Abisko och för 12 dagar är -20,2 °C");
  // Row 309 is the last of 310. The day choice stays at 12, and the marker gives way to the new
  // position.
  form.SetListIndex("Orter_List", 309);
  EXPECT_EQ(form.Caption("Resultat_Label"),
            "Dimensionerande utetemperatur för uppvärmning för Övertorneå och för 12 dagar är -24,2 °C");
  EXPECT_EQ(form.Caption("Pos_Label"), " Latitud:66,38 och Longitud:23,67");
  // A later opening reads the project's site anew and keeps the table.
  MyClimate().Name = "Visby";
  dialog.Form_Load(form);
  EXPECT_EQ(dialog.table(), table);
  EXPECT_EQ(form.ListIndex("Orter_List"), 277);
  // The day choice returns from row 11 to the four-day default.
  EXPECT_EQ(form.ListIndex("AntDag_List"), 3);
}

}  // namespace
}  // namespace qn7
