#pragma once
// A result window "Res" and a main window "Grunden" held in maps, with the controls the handlers
// of the stored bars use, named and indexed as the real windows name them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/convert.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "settings/main_window_services.h"

namespace qn7::test {

class FakeResultWindow {
 public:
  FakeResultWindow() : scope_(forms_) {
    res = &forms_.res;
    main = &forms_.main;
    chart = &res->AddChart("ChartEP");
    for (int i = 0; i <= 17; ++i) res->Add("StapleName", "CommandButton", i);
    res->Add("AutoGraphSelect", "CheckBox");
    res->Add("witchsaple_ok", "CommandButton");
    for (const char* name : {"witchsaple", "EditNameBase", "ChartHolder", "DescriptionBox", "Flyttaruta"})
      res->Add(name, "PictureBox").visible = false;
    for (const char* name : {"ViewEnergy", "ViewPower", "ViewEnergyStapleSelect", "ViewPowerStapleSelect",
                             "ViewDurationSelect", "ViewSystemSelect", "EditName_Ok", "EditName_Cancel"})
      res->Add(name, "CommandButton");
    for (const char* name : {"ViewEnergyFr", "ViewPowerFr", "EditName"}) res->Add(name, "Frame");
    for (int i = 0; i <= 15; ++i) res->Add("HelpE", "CommandButton", i);
    for (int i = 0; i <= 1; ++i) res->Add("Help_N", "CommandButton", i);
    for (int i = 0; i <= 11; ++i) res->Add("Flytta", "CommandButton", i).visible = false;
    for (int i = 0; i <= 4; ++i) res->Add("DescriptionBox_text", "Label", i);
    res->Add("SERIE", "ListBox");
    res->Add("EditName_List", "ListBox");
    res->Add("EditName_Text", "TextBox");
    res->Add("EditName_Desc", "Label");
    res->Add("TypeOfDuration", "Frame");
    res->Add("Flyttarutatimer", "Timer").enabled = false;
    for (const char* menu : kMainMenus) main->Add(menu, "Menu");
    mainWindowServices() = MainWindowServices{};
  }
  ~FakeResultWindow() { mainWindowServices() = MainWindowServices{}; }
  FakeResultWindow(const FakeResultWindow&) = delete;
  FakeResultWindow& operator=(const FakeResultWindow&) = delete;

  // Runs `answer` at each turn of the message loop (the user's clicks while a panel waits).
  void OnEvents(std::function<void()> answer) { mainWindowServices().DoEvents = std::move(answer); }

  static constexpr const char* kMainMenus[] = {"MNUFile",         "MNUEdit",     "MNUFile_id",  "MNUEKOHead",
                                               "MNULoc",          "MNUBuilding", "MNUEDit_m15", "MNUData",
                                               "MNUDefinitation", "MNUHelp"};

  MapFormLayout* res = nullptr;
  MapFormAccess* main = nullptr;
  RecordingChart* chart = nullptr;

 private:
  // The result window with its layout side beside the main window.
  struct Forms : FormsCollection {
    MapFormLayout res{kResultWindowFormName};
    MapFormAccess main{kMainWindowFormName};
    std::vector<std::string> Names() const override { return {res.Name(), main.Name()}; }
    FormAccess* Find(std::string_view name) override {
      if (LCase(name) == LCase(res.Name())) return &res;
      if (LCase(name) == LCase(main.Name())) return &main;
      return nullptr;
    }
  };
  Forms forms_;
  ScopedForms scope_;
};

}  // namespace qn7::test
