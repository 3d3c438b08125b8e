#pragma once
// Tests that read project files through the program's own storage links derive from this fixture:
// the shipped climate, the decimal comma and a schedule group to read into, and the links as they
// were put back afterwards.
#include <string>
#include <utility>

#include "app/storage_link_services.h"
#include "model/loads/shema_grupp.h"
#include "runtime/file_io.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/storage_state.h"
#include "storage/storage_links.h"
#include "support/state_fixture.h"

namespace qn7::test {

class ProjectReadingTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    resetStorageState();
    popt().Adress().Climate().Dir = std::string(QN7_BUILD_DATA_DIR) + "/Climate";
    popt().SDECIMAL = ",";
    popt().SetGS(MakePart<ShemaGrupp>());
    links_ = storageLinks();
    InstallStorageLinks(storageLinks());
  }
  void TearDown() override {
    storageLinks() = std::move(links_);
    CloseAll();
    resetStorageState();
    StateTest::TearDown();
  }

  StorageLinks links_;
};

}  // namespace qn7::test
