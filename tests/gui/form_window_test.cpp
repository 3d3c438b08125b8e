// The one-instance window lifecycle: what a window's load and unload see of the registry and of
// Loaded(), in which order the steps run, what an error of the load leaves, and how closing
// (the window deletes itself) lets a new opening make a new window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/platform/form_window.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"

namespace qn7::gui {
namespace {

constexpr char kProbeName[] = "LifecycleProbe";

// What the probe saw; kept outside the window, which is gone when the test reads the unload.
struct ProbeLog {
  std::vector<std::string> steps;
  bool registeredAtLoad = false;
  bool instanceAtLoad = false;
  bool loadedFlagAtLoad = true;
  bool registeredAtUnload = false;
  bool instanceAtUnload = false;
  bool throwOnLoad = false;
};

ProbeLog& Log() {
  static ProbeLog log;
  return log;
}

class LifecycleProbe : public FormWindow<LifecycleProbe> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit LifecycleProbe(QWidget* parent = nullptr) : FormWindow(parent) {
    OpenForm(kProbeName, "Prov", 438, 1500, 900);
  }
  ~LifecycleProbe() override { TearDownForm(); }

  bool LoadedFlag() const { return loaded_; }

 private:
  void Build() { Log().steps.push_back("Build"); }
  void Connect() { Log().steps.push_back("Connect"); }
  void Form_Load() {
    Log().steps.push_back("Form_Load");
    Log().registeredAtLoad = WindowRegistry::Instance().Contains(this);
    Log().instanceAtLoad = Loaded() == this;
    Log().loadedFlagAtLoad = loaded_;
    if (Log().throwOnLoad) throw std::runtime_error("the load failed");
  }
  void Form_Unload() {
    Log().steps.push_back("Form_Unload");
    Log().registeredAtUnload = WindowRegistry::Instance().Contains(this);
    Log().instanceAtUnload = Loaded() == this;
    unloaded_ = true;
  }
};

class FormWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Log() = ProbeLog{}; }
  void TearDown() override { delete LifecycleProbe::Loaded(); }
  ScriptedMessageBoxProvider boxes;
  ScopedMessageBoxProvider scoped{boxes};
};

TEST_F(FormWindowTest, TheLoadFindsTheWindowAndTheUnloadStillDoesThenNothingIsLeft) {
  auto* window = new LifecycleProbe;
  // Set up as one modeless, self-deleting window of fixed size, named for the registry.
  EXPECT_EQ(window->objectName(), QString::fromUtf8(kProbeName));
  EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->property("Tag").toString(), QStringLiteral("438"));
  EXPECT_TRUE(window->LoadedFlag());
  EXPECT_EQ(LifecycleProbe::Loaded(), window);
  EXPECT_EQ(OpenWindow<LifecycleProbe>(kProbeName), window);

  delete window;
  EXPECT_EQ(Log().steps, (std::vector<std::string>{"Build", "Connect", "Form_Load", "Form_Unload"}));
  EXPECT_TRUE(Log().registeredAtLoad);
  EXPECT_TRUE(Log().instanceAtLoad);
  EXPECT_FALSE(Log().loadedFlagAtLoad);  // the flag follows the load
  EXPECT_TRUE(Log().registeredAtUnload);
  EXPECT_TRUE(Log().instanceAtUnload);
  EXPECT_EQ(LifecycleProbe::Loaded(), nullptr);
  EXPECT_EQ(OpenWindow<LifecycleProbe>(kProbeName), nullptr);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(FormWindowTest, AnErrorOfTheLoadIsShownAndTheWindowStaysLoaded) {
  Log().throwOnLoad = true;
  auto* window = new LifecycleProbe;
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts().front().find("the load failed"), std::string::npos);
  EXPECT_TRUE(window->LoadedFlag());
  EXPECT_EQ(LifecycleProbe::Loaded(), window);
  delete window;
  EXPECT_EQ(Log().steps.back(), "Form_Unload");
}

TEST_F(FormWindowTest, ShowModelessGivesTheOpenWindowAndAfterItClosedANewOne) {
  QPointer<LifecycleProbe> first = LifecycleProbe::ShowModeless();
  ASSERT_FALSE(first.isNull());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(LifecycleProbe::ShowModeless(), first);
  EXPECT_EQ(Log().steps, (std::vector<std::string>{"Build", "Connect", "Form_Load"}));

  first->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(first.isNull());
  EXPECT_EQ(LifecycleProbe::Loaded(), nullptr);
  EXPECT_EQ(Log().steps.back(), "Form_Unload");

  LifecycleProbe* second = LifecycleProbe::ShowModeless();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(LifecycleProbe::Loaded(), second);
  EXPECT_EQ(std::count(Log().steps.begin(), Log().steps.end(), "Form_Load"), 2);
}

}  // namespace
}  // namespace qn7::gui

#include "form_window_test.moc"
