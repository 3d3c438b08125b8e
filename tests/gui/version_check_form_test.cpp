// The version check on the real start form, against a site on 127.0.0.1: the new-version notice
// and the version-log panel in both languages (screenshots), the panel's buttons and list routed
// to the check, and the error notice that its timer takes away.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/version_check.h"
#include "gui/shots.h"
#include "gui/app/present_2017.h"
#include "gui/common/translate_form.h"
#include "gui/event_wait.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_form_access.h"
#include "gui/start_form_fixture.h"

namespace qn7::gui {
namespace {

using test_start::Shots;

class GuiVersionCheck : public test_start::VersionCheckFixture {
 protected:
  // The form as the start panel's wait shows it: the front picture and the information panel gone.
  static void ShowStartPanel(Present_2017& form) {
    form.MyFront->setVisible(false);
    form.Panel3D1->setVisible(false);
    form.show();
  }
};

TEST_F(GuiVersionCheck, TheNoticeAndTheLogPanelInBothLanguages) {
  const char* const languages[] = {"svenska", "english"};
  // The server answers in the order queued: the information file, then the log, per language.
  for (int i = 0; i < 2; ++i) {
    server_.Queue({200, "[QN7 2017]\r\nMajor=2017\r\nMinor=11\r\nRevision=2\r\nDatum=2021-03-01\r\n"});
    server_.Queue({200, "Versioner<br>2021-02-01;2017.11.1;Snabbare ber\xC3\xA4kning<br>2021-03-01;2017.11.2;"
                        "R\xC3\xA4ttad v\xC3\xA5rmodell och \xC3\xB6vriga fel"});
  }
  for (const char* language : languages) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    Present_2017 form;
    TranslateForm(&form, "en");
    ShowStartPanel(form);
    QtFormAccess access(&form);
    CheckAndUpdate(access);
    EXPECT_TRUE(form.NewVersionSquar->isVisible());
    EXPECT_EQ(form.Label4[1]->text().toStdString(), "Tillgänglig version 2017.11.2. Tillverkad:2021-03-01");
    EXPECT_TRUE(form.UppdateDO->isVisible());
    EXPECT_TRUE(SaveShot(form.grab(), Shots().filePath(QString("Present_2017_notice_%1.png").arg(language))));

    // The panel's handler waits until "Avbryt"; the look is taken while it waits.
    std::vector<std::string> entries;
    std::string description;
    bool grabbed = false;
    QTimer::singleShot(0, [&] {
      for (int i = 0; i < form.MerInfo_Combo->count(); ++i) entries.push_back(form.MerInfo_Combo->itemText(i).toStdString());
      description = form.MerInfo_Label->text().toStdString();
      grabbed = SaveShot(form.grab(), Shots().filePath(QString("Present_2017_version_log_%1.png").arg(language)));
      // Choosing the first entry shows its description.
      form.MerInfo_Combo->setCurrentIndex(0);
      emit form.MerInfo_Combo->activated(0);
      EXPECT_EQ(form.MerInfo_Label->text().toStdString(), "Snabbare beräkning");
      form.MerInfo_Avbryt_Command->click();
    });
    form.Mer_information_Command->click();
    EXPECT_TRUE(grabbed);
    EXPECT_EQ(entries, (std::vector<std::string>{"2021-02-01 - 2017.11.1", "2021-03-01 - 2017.11.2"}));
    EXPECT_EQ(description, "Rättad vårmodell och övriga fel");
    EXPECT_FALSE(form.MerInfo_Panel->isVisible());
    EXPECT_EQ(versionCheckState().MerInfoOpen, 0);
    // The notice stays: the panel stopped its timer.
    EXPECT_TRUE(form.NewVersionSquar->isVisible());
    ResetVersionCheckState();
  }
}

TEST_F(GuiVersionCheck, TheErrorNoticeGoesWithItsTimer) {
  server_.Queue({200, "[QN7 2017]\r\nMajor=2017\r\nMinor=11\r\nRevision=2\r\n"});  // four lines
  Present_2017 form;
  ShowStartPanel(form);
  QtFormAccess access(&form);
  CheckAndUpdate(access);
  EXPECT_TRUE(form.NewVersionSquar->isVisible());
  EXPECT_EQ(form.Label4[0]->text().toStdString(), "");
  EXPECT_EQ(form.Label4[1]->text().toStdString(), "Kan inte få kontakt med versionserver! ");
  EXPECT_FALSE(form.UppdateDO->isVisible());
  EXPECT_TRUE(form.NoInternetTimer->isActive());
  EXPECT_TRUE(SaveShot(form.grab(), Shots().filePath("Present_2017_version_server_error.png")));
  ASSERT_TRUE(test::WaitForSignal(form.NoInternetTimer, &QTimer::timeout));
  EXPECT_FALSE(form.NewVersionSquar->isVisible());
  EXPECT_FALSE(form.NoInternetTimer->isActive());
}

}  // namespace
}  // namespace qn7::gui
