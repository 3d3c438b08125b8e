/*
 * Drives the main window with real Qt actions, events and shared state, and checks its menus,
 * locking, captions, closing, placement and run backups. The menu tests flatten the live menu bar
 * into records and hold them against the table the menus are designed from. Commands must be
 * registered before the window that offers them is built, so a test that needs further commands
 * registers them and then builds a fresh window. Commands, hooks, backup links and screen
 * overrides outlive a window, so the fixtures and tests put them back once it is no longer needed.
 * Closes that may end the program are run inside an event loop whose exit code tells how it was
 * left.
 */
#include "gui/app/grunden.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "app/main_menu_commands.h"
#include "app/main_window_rules.h"
#include "app/menu_commands.h"
#include "calc/run_backup.h"
#include "common/app_state.h"
#include "common/program_end.h"
#include "gui/app/main_window_ref.h"
#include "gui/app/present_about_2017.h"
#include "gui/common/command_menu_commands.h"
#include "gui/common/form_ref.h"
#include "gui/event_wait.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/screen_fit.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "model/input/bv_input.h"
#include "model/loads/shema_grupp.h"
#include "runtime/date.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_menu_tree.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "settings/settings_part.h"
#include "settings/settings_startup.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_writer.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"
#include "support/project_record_stubs.h"
#include "support/scratch_folder.h"
#include "support/scratch_system_folders.h"
#include "support/state_fixture.h"
#include "gui/shots.h"

namespace qn7::gui {
namespace {

// A menu entry taken out of its tree. The action still belongs to the window, so a record is
// usable only while that window lives.
struct WalkedItem {
  QAction* action;
  std::string name;
  int index;
  std::string parent;
};

// Every item below the menu bar in screen order, parents before their children.
void Walk(const QList<QAction*>& actions, const std::string& parent, std::vector<WalkedItem>& items) {
  for (QAction* action : actions) {
    QMenu* sub = action->menu();
    // For an entry that opens a submenu, the object name and the Index property are read from the
    // QMenu and not from the action that opens it.
    const QObject* named = sub != nullptr ? static_cast<QObject*>(sub) : action;
    const QVariant index = named->property("Index");
    // An entry without an Index property gets -1, the same mark the design table uses, because the
    // two are later compared for equality.
    items.push_back({action, named->objectName().toStdString(), index.isValid() ? index.toInt() : -1, parent});
    if (sub != nullptr) Walk(sub->actions(), named->objectName().toStdString(), items);
  }
}

// Gives each test a freshly built main window on a clean state, with message boxes recorded.
class GuiGrunden : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    RegisterWindowMenuCommands();
    window = std::make_unique<Grunden>();
  }
  void TearDown() override {
    // The window goes first, while its commands and the shared state still exist: its destruction
    // can do real work, such as writing a backup left waiting.
    window.reset();
    // Registering nullptr under a name takes its command away, so the next test does not find
    // items enabled by this one.
    for (const char* name : {"Climate_1", "Climate_2", "MNUData_sens", "Menu_SetLanguageTexts", "mnu_DistrubHeatgeneration",
                             "MNUSpecialeSign", "MNUFile_ide", "MNUHelp_debug", "MNUTypicalBuilding"})
      RegisterMenuCommand(name, nullptr);
    StateTest::TearDown();
  }
  // A close that may end the program, in the event loop that the end leaves: the loop's code.
  int CloseInTheEventLoop() {
    // If the close fails to end the loop, the guard leaves it with code 1, so a hang shows as a
    // failed comparison with 0 and not as a test that never returns.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(test::kHangGuardMs);
    // Posted and not sent, so that the close is handled while exec() is running. The event queue
    // takes ownership of a posted event, hence the plain new.
    QCoreApplication::postEvent(window.get(), new QCloseEvent);
    return QCoreApplication::exec();
  }
  std::vector<WalkedItem> Items() const {
    std::vector<WalkedItem> items;
    Walk(window->menuBar()->actions(), "", items);
    return items;
  }
  QAction* Item(const char* name, int index = -1) const {
    for (const WalkedItem& item : Items())
      if (item.name == name && item.index == index) return item.action;
    return nullptr;
  }

  // Present from the fixture's construction, before SetUp builds the window, so boxes raised
  // during building, use and closing are all recorded here.
  ScriptedMessageBoxes boxes;
  std::unique_ptr<Grunden> window;
};

// Holds the built menus against the design table, first as a tree and then item by item.
TEST_F(GuiGrunden, TheMenusFollowTheTreeAndNoEnabledItemLacksACommand) {
  using Children = std::map<std::string, std::vector<std::pair<std::string, int>>>;
  Children built;
  Children designed;
  const std::vector<WalkedItem> items = Items();
  // Grouping by parent keeps the order among siblings and the nesting, both of which must match,
  // while the order in which different parents are reached does not matter.
  for (const WalkedItem& item : items) built[item.parent].push_back({item.name, item.index});
  for (const MainMenuItem& item : MainMenuTree())
    designed[std::string(item.parent)].push_back({std::string(item.name), item.index});
  EXPECT_EQ(built, designed);

  QtFormAccess form(window.get());
  for (const WalkedItem& item : items) {
    const MainMenuItem* design = FindMainMenuItem(item.name, item.index);
    // Must be an ASSERT, since the entry is dereferenced in the lines that follow.
    ASSERT_NE(design, nullptr) << item.name;
    EXPECT_EQ(item.action->isSeparator(), design->kind == MenuItemKind::Separator) << item.name;
    // The table's shortcut is passed with its length, so it need not end in a null character.
    // Comparing key sequences rather than strings ignores differences in spelling.
    EXPECT_EQ(item.action->shortcut(), QKeySequence(QString::fromUtf8(design->shortcut.data(), design->shortcut.size())))
        << item.name;
    // Separators, submenus, inert entries and greyed items may lack a command; an enabled command
    // item may not.
    if (design->kind == MenuItemKind::Command && !design->inert && form.Enabled(ControlId(item.name, item.index)) &&
        FindMenuCommand(MenuCommandName(*design)) == nullptr)
      ADD_FAILURE() << item.name << " is enabled without a command";
  }
}

// As the program starts: every group's commands registered before the window loads.
class GuiGrundenStart : public test::StateTest {};

TEST_F(GuiGrundenStart, TheProgramsCommandsEnableTheirItemsAndNoEnabledItemLacksOne) {
  RegisterWindowMenuCommands();
  RegisterMainMenuCommands();
  RegisterCommandMenuCommands();
  RegisterAboutMenuCommands();
  {
    // The inner block ends the window's life before its commands are taken away below.
    ScriptedMessageBoxes boxes;
    Grunden window;
    QtFormAccess form(&window);
    for (const char* name : {"MNUFile_save", "MNUFile_save_as", "MNUFile_load", "MNUShort", "MNUEdit_exit", "MNUHelp_aboat"})
      EXPECT_TRUE(form.Enabled(name)) << name;
    EXPECT_TRUE(form.Enabled(ControlId("MNUFile_last", 1)));
    for (const MainMenuItem& item : MainMenuTree()) {
      if (item.kind != MenuItemKind::Command || item.inert) continue;
      const ControlId id(item.name, item.index);
      // HasControl is asked first, so an entry of the table without a control in the window is
      // passed over.
      if (form.HasControl(id) && form.Enabled(id) && FindMenuCommand(MenuCommandName(item)) == nullptr)
        ADD_FAILURE() << item.name << " is enabled without a command";
    }
  }
  // Going through the whole table clears the commands of every group at once, without a list of
  // names to keep up to date.
  for (const MainMenuItem& item : MainMenuTree()) RegisterMenuCommand(MenuCommandName(item), nullptr);
  mainWindowHooks() = MainWindowHooks{};
}

TEST_F(GuiGrunden, AnItemWithoutACommandTellsWhyItIsGreyed) {
  popt().Language().SetStrings(9780, "Inte tillgängligt ännu");
  // The fixture's window was built before this registration; the second window is the one that
  // sees the command.
  RegisterMenuCommand("MNUCalc", [] {});
  Grunden other;
  QtFormAccess form(&other);
  EXPECT_TRUE(form.Enabled("MNUCalc"));
  // An item the program does not offer yet.
  auto* status = qobject_cast<QAction*>(form.FindControl("MNUDiagramtyp_Klimat_Eff"));
  // The pointer is null both when the item is not found and when it is not an action, so the test
  // stops here before using it.
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->isEnabled());
  EXPECT_EQ(status->toolTip(), QString::fromUtf8("Inte tillgängligt ännu"));
  RegisterMenuCommand("MNUCalc", nullptr);
}

TEST_F(GuiGrunden, ChoosingAnItemRunsItsCommandOnce) {
  int runs = 0;
  // An indexed item's command is registered under its name with the index in brackets: item 3 of
  // MNUFile_last becomes "MNUFile_last(3)".
  RegisterMenuCommand("MNUFile_last(3)", [&] { ++runs; });
  RegisterMenuCommand("MNUEdit_copy", [&] { ++runs; });
  Grunden other;
  QtFormAccess form(&other);
  // trigger() takes the path of a real menu choice through the QAction, while ChooseItem below
  // asks the window by name.
  qobject_cast<QAction*>(form.FindControl(ControlId("MNUFile_last", 3)))->trigger();
  EXPECT_EQ(runs, 1);
  // The Edit menu's heading is hidden, and its shortcut items still act; greyed, they do not.
  qobject_cast<QAction*>(form.FindControl("MNUEdit_copy"))->trigger();
  EXPECT_EQ(runs, 2);
  // Only the heading is greyed here, not the copy item itself, so the unchanged count of 2 shows
  // that the state of the parent is respected too.
  form.SetEnabled("MNUEdit", false);
  other.ChooseItem("MNUEdit_copy");
  EXPECT_EQ(runs, 2);
  // An item without a window of its own is greyed and does nothing.
  other.ChooseItem("MNU_Construc");
  EXPECT_EQ(runs, 2);
  RegisterMenuCommand("MNUFile_last(3)", nullptr);
  RegisterMenuCommand("MNUEdit_copy", nullptr);
}

TEST_F(GuiGrunden, IsTheMainWindowAndAnswersTheSharedHelpersByName) {
  EXPECT_EQ(MainWindow(), window.get());
  EXPECT_EQ(LoadedGrunden(), window.get());
  EXPECT_EQ(window->windowTitle(), "QN7");
  // invokeMethod returns false when the object has no invokable method of that name, so a renamed
  // or unexposed method fails here. The methods are really run: LOCKME comes before UNLOCKME in
  // the list, so the lock is released again.
  for (const char* method : {"Resize", "MDIForm_Activate", "LOCKME", "UNLOCKME", "ResActivate"})
    EXPECT_TRUE(QMetaObject::invokeMethod(window.get(), method)) << method;
  // The menus the shared lock names in capitals are the same menus.
  QtFormAccess form(window.get());
  // Both spellings give the same object, so the lookup ignores case.
  EXPECT_EQ(form.FindControl("MNUFile"), form.FindControl("mnuFile"));
}

TEST_F(GuiGrunden, LockTwiceUnlockOnceLeavesTheMenusGreyed) {
  QtFormAccess form(window.get());
  QMetaObject::invokeMethod(window.get(), "LOCKME");
  EXPECT_FALSE(form.Enabled("mnuFile"));
  // Without a registered command MNU_Total is grey whether locked or not, so its state is tested
  // only when it has one.
  EXPECT_TRUE(form.Enabled("MNU_Total") || FindMenuCommand("MNU_Total") == nullptr);
  // One lock and one unlock bring the File menu back. The next three calls, with one lock more
  // than unlocks, must not.
  QMetaObject::invokeMethod(window.get(), "UNLOCKME");
  EXPECT_TRUE(form.Enabled("mnuFile"));
  QMetaObject::invokeMethod(window.get(), "LOCKME");
  QMetaObject::invokeMethod(window.get(), "LOCKME");
  QMetaObject::invokeMethod(window.get(), "UNLOCKME");
  EXPECT_FALSE(form.Enabled("mnuFile"));
  EXPECT_FALSE(form.Enabled("MNUHelp"));
}

TEST_F(GuiGrunden, TheActivationAppliesTheFlagsAndTheCaptions) {
  // Only the language's name is set and no text file is loaded, so the captions expected below
  // come from the activation itself.
  popt().Language().LanguageName = "English";
  appState().ShowAllMenus = true;
  window->MDIForm_Activate();
  QtFormAccess form(window.get());
  EXPECT_TRUE(form.Visible("MNUEKOHead"));
  EXPECT_EQ(form.Caption("MNU_ShowAllMenu"), "Show all menus");
  EXPECT_EQ(form.Caption("MNUData_sun"), "Solar radiation (INTERNAL)");
  EXPECT_EQ(form.Caption("MNU_ImportExcel"), "Excel import (under development)");
  for (const char* item : {"MNU_HeatProdDistrubition", "mnuMonthValues"})
    EXPECT_EQ(form.Caption(item), "Monthly values") << item;
  EXPECT_EQ(form.Caption("MNU_FlowProfil"), "Flow profile");
  EXPECT_EQ(form.Caption("MNUprov"), "Pressure test");
  appState().ShowAllMenus = false;
  popt().Language().LanguageName = "svenska";
  // The same window is activated a second time with both settings turned, which shows that
  // captions and visibility are set anew at each activation and not just at the first.
  window->MDIForm_Activate();
  EXPECT_FALSE(form.Visible("MNUEKOHead"));
  EXPECT_EQ(form.Caption("MNU_ShowAllMenu"), "Visa alla menyer");
  EXPECT_EQ(form.Caption("MNUClimateChange"), "Skapa/Ändra klimat");
  EXPECT_EQ(form.Caption("MNU_HeatProdDistrubition"), "Månadsvärden");
  EXPECT_EQ(form.Caption("MNU_ImportExcel"), "Excelimport under utveckling");
}

TEST_F(GuiGrunden, ItemsOfTheWindowItselfShowTheirMessages) {
  window->ChooseItem("Climate_1");
  window->ChooseItem("Climate_2");
  window->ChooseItem("MNUData_sens");
  // Comparing the whole list checks the order of the messages and that no further box appeared, as
  // well as their wording.
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{
                                 "Det finns för denna ort detaljerad information om fördelningen över året",
                                 "Det finns för denna ort detaljerad information om fukt", "Inte infört ännu"}));
}

// An object whose events end the program, as End_Program_Execute does from a menu command.
class Ender : public QObject {
 public:
  bool event(QEvent* e) override {
    // End_Program_Execute leaves by an exception, so for the User event the return below is not
    // reached and the request passes out of an event handler.
    if (e->type() == QEvent::User) LoadedGrunden()->End_Program_Execute();
    return QObject::event(e);
  }
};

TEST_F(GuiGrunden, EndingTheProgramLeavesTheEventLoopWithoutAnErrorBox) {
  Ender ender;
  QTimer guard;  // ends a loop that the request failed to end
  guard.setSingleShot(true);
  bool timedOut = false;
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  guard.start(test::kHangGuardMs);
  // The event is posted from a zero timer, which fires only once the loop runs, so the request is
  // made from inside exec().
  QTimer::singleShot(0, &ender, [&] { QCoreApplication::postEvent(&ender, new QEvent(QEvent::User)); });
  // Code 0 means that the end request left the loop; the guard would have given 1.
  EXPECT_EQ(QCoreApplication::exec(), 0);
  guard.stop();
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  // No close handler ran: the window is still loaded.
  EXPECT_EQ(LoadedGrunden(), window.get());
  // Called outside the loop, the request reaches the caller as the exception itself.
  EXPECT_THROW(window->End_Program_Execute(), ProgramEndRequest);
}

TEST_F(GuiGrunden, ClosingWithTheExitPendingAndCancelledKeepsTheWindowAndWritesTheSettings) {
  test::ScratchFolder scratch;
  popt().IniFileFolder = scratch.path().string();
  int exits = 0;
  // The welcome dialog has had its choice; the exit procedure runs and the user cancels its
  // save question: the exit stays pending.
  appState().RunModeValue = 1;
  // The command only counts and returns without ending anything, which is how a cancelled exit
  // looks to the window.
  RegisterMenuCommand("MNUEdit_exit", [&] { ++exits; });
  window->SetQuitingFace(true);
  QCloseEvent close;
  // A close event starts out accepted, so finding it not accepted proves that the window refused
  // it. sendEvent returns after handling, so the result can be read at once.
  QCoreApplication::sendEvent(window.get(), &close);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_EQ(settingsStartupState().DialogAnswered, 1);
  // The settings are on disk although the close was refused: writing them does not wait for the
  // window to go.
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "QN7.INI"));

  // Without the exit pending the window closes.
  window->SetQuitingFace(false);
  // A new event is needed, because the first one still carries its refusal.
  QCloseEvent again;
  QCoreApplication::sendEvent(window.get(), &again);
  EXPECT_TRUE(again.isAccepted());
  EXPECT_EQ(exits, 1);
  RegisterMenuCommand("MNUEdit_exit", nullptr);
}

TEST_F(GuiGrunden, ClosingWhileTheModeWindowWaitsEndsAtOnceWithoutSettings) {
  test::ScratchFolder scratch;
  popt().IniFileFolder = scratch.path().string();
  // With this value the close takes the short way out: the exit is pending, yet neither the exit
  // command runs nor QN7.INI is written.
  appState().RunModeValue = 900;
  int exits = 0;
  RegisterMenuCommand("MNUEdit_exit", [&] { ++exits; });
  window->SetQuitingFace(true);
  EXPECT_EQ(CloseInTheEventLoop(), 0);
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "QN7.INI"));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  RegisterMenuCommand("MNUEdit_exit", nullptr);
}

// A run's backup left waiting for the paint of its figures, as the result window leaves it, in a
// backup area of the test's own at 10 March 2024, 08:00:05.
class GuiGrundenBackup : public GuiGrunden {
 protected:
  void SetUp() override {
    GuiGrunden::SetUp();
    popt().SetGS(MakePart<ShemaGrupp>());
    test::StubProjectFileRecords();
    popt().IniFileFolder = folders.scratch().path().string();
    // A fixed clock makes the name of the dated copy predictable: 10 March 2024 at 08:00:05 gives
    // the 20240310-080005 that CopiesHold looks for.
    runBackupLinks().Now = [] { return DateSerial(2024, 3, 10) + TimeSerial(8, 0, 5); };
    // A fixed amount of free space keeps the result independent of the disk the test runs on.
    runBackupLinks().DiskFreeBytes = [](const std::string&) { return 1e12; };
    savedLater = RunBackupWriteLater();
    // Answering true makes BackupRun hold its copy back instead of writing it at once. The
    // previous function is kept so that TearDown can restore it.
    RunBackupWriteLater() = [] { return true; };
  }
  // The links are restored before the base fixture destroys the window. By then the tests of this
  // fixture have already had their waiting backup written.
  void TearDown() override {
    RunBackupWriteLater() = savedLater;
    runBackupLinks() = RunBackupLinks{};
    project_file::projectFileRecords() = project_file::ConnectedProjectFileRecords();
    GuiGrunden::TearDown();
  }
  // What the ordinary writer made of the project as the run started.
  std::string BackupLeftWaiting() {
    // Sets the value the backup must carry. It is changed to 999 after BackupRun, so a backup that
    // read the project only at closing time would differ from the bytes returned here.
    Bv().Bv_Totalyta = 140.0f;
    const std::filesystem::path scratch = folders.scratch().path() / "at-the-run.bin";
    // A fresh drawing's first save changes a value it stores: the second is the run's project.
    for (int save = 1; save <= 2; ++save) WriteSystemFile(scratch.string(), [](int fn) { WriteProjectFields(fn); });
    BackupRun();
    Bv().Bv_Totalyta = 999.0f;  // what the run would change
    return test::ReadFile(scratch);
  }
  // Whether copy 1 and the dated copy both hold these bytes.
  bool CopiesHold(const std::string& bytes) const {
    const std::filesystem::path area = folders.AppData() / "QN7";
    // Both copies are compared byte for byte with the ordinary writer's file, so a backup equals a
    // normal save of the same project.
    return test::ReadFile(area / "QN7_BackUp.qn7") == bytes &&
           test::ReadFile(area / "QN7_20240310-080005&EjLagrad.qnb") == bytes;
  }

  // A member, so the folders outlast TearDown and thus the window.
  test::ScratchSystemFolders folders;
  std::function<bool()> savedLater;
};

TEST_F(GuiGrundenBackup, ClosingTheMainWindowWritesTheBackupLeftWaiting) {
  appState().RunModeValue = 1;
  const std::string before = BackupLeftWaiting();
  QCloseEvent close;
  // No exit is pending, so the close is accepted, and the waiting backup must be written on the
  // way.
  QCoreApplication::sendEvent(window.get(), &close);
  EXPECT_TRUE(close.isAccepted());
  EXPECT_TRUE(CopiesHold(before));
}

TEST_F(GuiGrundenBackup, ClosingWhileTheModeWindowWaitsWritesTheBackupLeftWaiting) {
  appState().RunModeValue = 900;
  const std::string before = BackupLeftWaiting();
  // This close ends the program, so it needs the loop; the backup must be written before that end.
  EXPECT_EQ(CloseInTheEventLoop(), 0);
  EXPECT_TRUE(CopiesHold(before));
}

TEST_F(GuiGrundenBackup, TheMainWindowGoingWritesTheBackupLeftWaiting) {
  const std::string before = BackupLeftWaiting();
  // No close event is sent: destroying the window must be enough to write the backup.
  window.reset();
  EXPECT_TRUE(CopiesHold(before));
}

TEST_F(GuiGrunden, AStoredSizeLargerThanTheScreenIsLoweredBeforeThePlacement) {
  appState().ScreenWidthTwips = 9000;
  appState().ScreenHeightTwips = 6000;
  // The width of 20000 is cut to the screen's 9000, while the height of 5000 is below 6000 and
  // stays. The limits act on the stored settings while the window is built.
  popt().Grunden_Width = 20000;
  popt().Grunden_Height = 5000;
  Grunden other;
  EXPECT_EQ(popt().Grunden_Width, 9000);
  EXPECT_EQ(popt().Grunden_Height, 5000);
}

// The main window's stored placement is its frame, and the next start gives it that frame again
// once the window is framed: the frame stands where it stood rather than the window growing by its
// frame each start, whatever frame was guessed before (here a 46 px title bar); a placement stored
// larger than the 1920 x 1080 screen, or reaching below it, ends within the screen.
TEST_F(GuiGrunden, TheRestoredPlacementIsTheStoredFrameWithinTheScreen) {
  const QRect screen(0, 0, 1920, 1080);
  struct Restore {
    // The overrides are set here and undone in the destructor, so they are also put back when the
    // test leaves early through the skip below.
    explicit Restore(const QRect& area) {
      SetScreenAreaOverride(area);
      SetGuessedFrameOverride(QMargins(1, 46, 1, 5));
    }
    ~Restore() {
      SetGuessedFrameOverride(std::nullopt);
      SetScreenAreaOverride(QRect(0, 0, 8000, 6000));  // the ample screen of the other tests
    }
  } restore(screen);
  WindowRegistry::Instance().InstallAutoRegistration();
  // Settings and screen size are kept in twips and the cases below are in pixels. At 15 twips per
  // pixel, for example, a left edge of 100 is stored as 1500.
  const double twips = LayoutTwipsPerPixel(window.get());
  appState().ScreenWidthTwips = 1920 * twips;
  appState().ScreenHeightTwips = 1080 * twips;
  const struct {
    QRect stored, expected;
    const char* what;
  } cases[] = {
      {QRect(100, 80, 1000, 700), QRect(100, 80, 1000, 700), "fits: where it stood"},
      // As a window manager stores a maximised window: lowered to the screen.
      {QRect(0, 0, 1922, 1086), QRect(0, 0, 1920, 1080), "larger than the screen"},
      // 600 + 700 = 1300 > 1080: moved up to 1080 - 700 = 380.
      {QRect(300, 600, 1000, 700), QRect(300, 380, 1000, 700), "reaching below the screen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramSettings& settings = popt();
    settings.Grunden_Left = static_cast<Long>(c.stored.x() * twips);
    settings.Grunden_Top = static_cast<Long>(c.stored.y() * twips);
    settings.Grunden_Width = static_cast<Long>(c.stored.width() * twips);
    settings.Grunden_Height = static_cast<Long>(c.stored.height() * twips);
    Grunden other;
    other.show();
    // Shown, the window is framed; it is placed again by its frame after the event that tells.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    // Equal rectangles mean that the platform draws no frame, and then there is no framed
    // placement to check.
    if (other.frameGeometry() == other.geometry()) GTEST_SKIP() << "this platform frames no window";
    // A second round of events lets the window carry out the placement it makes after learning its
    // real frame.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    const QRect framed = other.frameGeometry();
    EXPECT_EQ(framed, c.expected) << framed.x() << "," << framed.y() << " " << framed.width() << "x" << framed.height();
    EXPECT_TRUE(screen.contains(framed));
  }
}

TEST_F(GuiGrunden, ResizeFitsANormalResultWindowOnlyOutsideTheMinimisedStates) {
  QWidget res;
  // The name and the registration are how the main window finds this widget as its result window.
  res.setObjectName("Res");
  RegisterWindow(&res);
  window->resize(900, 600);
  res.resize(10, 10);
  // Minimised: the state is only recorded.
  popt().Grunden_WindowState = 1;
  // State 1 is the minimised one. Resize fits nothing while either the current or the previous
  // state is 1, so coming back takes one call that only records, and the next call fits.
  popt().Grunden_WindowStateOld = 0;
  window->Resize();
  EXPECT_EQ(popt().Grunden_WindowStateOld, 1);
  EXPECT_EQ(res.size(), QSize(10, 10));
  // Back from minimised: recorded again, nothing fitted.
  popt().Grunden_WindowState = 0;
  window->Resize();
  EXPECT_EQ(popt().Grunden_WindowStateOld, 0);
  EXPECT_EQ(res.size(), QSize(10, 10));
  // Then the result window takes the client area, and the client size is kept in twips.
  popt().Grunden_WindowState = 2;
  window->Resize();
  EXPECT_EQ(popt().Grunden_WindowStateOld, 2);
  // The old state becomes 2 while the current one ends as 0, so Resize records the value it found
  // before setting the current one anew.
  EXPECT_EQ(popt().Grunden_WindowState, 0);
  EXPECT_EQ(res.size(), window->MdiArea()->viewport()->size());
  EXPECT_GT(appState().MainClientWidth, 0);
  // A maximised result window is left as it is.
  res.resize(10, 10);
  // The small size is set again first, so an unwanted fit would show as a changed size.
  res.setWindowState(Qt::WindowMaximized);
  window->Resize();
  EXPECT_EQ(res.size(), QSize(10, 10));
}

TEST_F(GuiGrunden, TheActivationRemovesTheStartWindowAbout100msLater) {
  // Has no parent and is not deleted by the test: its removal rests on the activation, and the
  // QPointer turns null when that happens.
  QPointer<QWidget> start = new QWidget;
  start->setObjectName("Present_2017");
  appState().StartForm = FormRef(start);
  window->MDIForm_Activate();
  // Still there right after the call, so the removal is deferred; the wait below runs events until
  // it is done.
  EXPECT_FALSE(start.isNull());
  EXPECT_TRUE(test::WaitUntilDestroyed(start));
  // The shared reference must not keep pointing at the destroyed window.
  EXPECT_EQ(appState().StartForm, nullptr);
}

TEST_F(GuiGrunden, ReloadingTheLanguageTextsEndsTheNumberViewAndTranslatesAgain) {
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  popt().Adress().Language().FileName = "english.cod";
  ShowTextNumbers() = 1;
  QtFormAccess form(window.get());
  // Shown first, so that finding it hidden afterwards proves that the command hid it.
  form.SetVisible("Menu_SetLanguageTexts", true);
  window->ChooseItem("Menu_SetLanguageTexts");
  EXPECT_EQ(ShowTextNumbers(), 0);
  EXPECT_FALSE(form.Visible("Menu_SetLanguageTexts"));
  EXPECT_EQ(form.Caption("mnuFile"), "&File");
  EXPECT_EQ(form.Caption("MNUEdit_exit"), "Exit");
}

// The main window with each top menu open, in both languages, kept as pictures for review.
// The window as the program shows it: every group's commands registered before it loads.
class GuiGrundenPictures : public GuiGrunden, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GuiGrunden::SetUp();
    // The base fixture's window was built with fewer commands, so it is dropped and a new one is
    // built after the remaining groups are registered.
    window.reset();
    RegisterMainMenuCommands();
    RegisterCommandMenuCommands();
    RegisterAboutMenuCommands();
    window = std::make_unique<Grunden>();
  }
  void TearDown() override {
    window.reset();
    for (const MainMenuItem& item : MainMenuTree()) RegisterMenuCommand(MenuCommandName(item), nullptr);
    mainWindowHooks() = MainWindowHooks{};
    GuiGrunden::TearDown();
  }
  test::ScratchSystemFolders folders;  // the activation makes the run-backup folder
};

// A menu is a window of its own and is not part of the main window's grab, so it is drawn by hand
// just below its entry in the menu bar.
QImage WithMenuOpen(Grunden& window, QMenu* menu) {
  QImage picture = window.grab().toImage();
  const QRect entry = window.menuBar()->actionGeometry(menu->menuAction());
  // The menu may never have been shown, so it is given its proper size before it is measured and
  // grabbed.
  menu->adjustSize();
  const QPoint at = window.menuBar()->mapTo(&window, entry.bottomLeft());
  // The canvas grows when the menu reaches past the window: a menu 300 wide at x = 900 on a window
  // 1024 wide needs 1200.
  QImage whole(std::max(picture.width(), at.x() + menu->width()), std::max(picture.height(), at.y() + menu->height()),
               QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, and those outside both pictures would otherwise stay so.
  whole.fill(Qt::white);
  QPainter painter(&whole);
  painter.drawImage(0, 0, picture);
  painter.drawPixmap(at, menu->grab());
  return whole;
}

TEST_P(GuiGrundenPictures, EachTopMenuOpen) {
  std::string file = std::string(GetParam()) + ".cod";
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  appState().ShowAllMenus = true;
  window->resize(1024, 700);
  window->show();
  window->MDIForm_Activate();
  const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
  QDir().mkpath(folder);
  int menus = 0;
  for (QAction* top : window->menuBar()->actions()) {
    QMenu* menu = top->menu();
    // Hidden headings are passed over, which also keeps them out of the count checked after the
    // loop.
    if (menu == nullptr || !top->isVisible()) continue;
    ++menus;
    EXPECT_FALSE(menu->title().startsWith('<')) << menu->objectName().toStdString() << ": " << menu->title().toStdString();
    for (QAction* action : menu->actions())
      if (action->isVisible() && !action->isSeparator() && action->text().startsWith('<'))
        ADD_FAILURE() << action->objectName().toStdString() << " shows " << action->text().toStdString();
    const QImage picture = WithMenuOpen(*window, menu);
    EXPECT_TRUE(SaveShot(picture, folder + "/grunden_" + GetParam() + "_" + menu->objectName() + ".png"));
  }
  EXPECT_EQ(menus, 8);  // all but the hidden Edit menu
  QtFormAccess form(window.get());
  const bool english = std::string(GetParam()) == "english";
  EXPECT_EQ(form.Caption("mnuFile"), english ? "&File" : "&Arkiv");
  EXPECT_EQ(form.Caption("MNUFile_new2"), english ? "Residence" : "Bostad");
  EXPECT_EQ(form.Caption("MNUFile_new1"), english ? "Office" : "Kontor");
}

// Each value serves both as the name of the language file and as part of the picture's file name.
INSTANTIATE_TEST_SUITE_P(Languages, GuiGrundenPictures, ::testing::Values("svenska", "english"));

}  // namespace
}  // namespace qn7::gui

namespace qn7::gui {
namespace {

// What a user sees in the menus: every visible item below visible parents, with its caption.
std::map<std::pair<std::string, int>, std::string> ShownItems(const QList<QAction*>& actions) {
  // The key is the item's name and index and the caption is the value, so two languages can be
  // compared for the same items apart from their wording.
  std::map<std::pair<std::string, int>, std::string> shown;
  for (QAction* action : actions) {
    // Skipping a hidden entry also skips its whole submenu, whatever the visibility of the items
    // in it.
    if (!action->isVisible()) continue;
    QMenu* sub = action->menu();
    const QObject* named = sub != nullptr ? static_cast<QObject*>(sub) : action;
    const QVariant index = named->property("Index");
    shown[{named->objectName().toStdString(), index.isValid() ? index.toInt() : -1}] = action->text().toStdString();
    if (sub != nullptr) shown.merge(ShownItems(sub->actions()));
  }
  return shown;
}

using GuiGrundenLanguages = GuiGrundenPictures;

// A user switching language finds the same menus: one tree, each item under its own caption.
TEST_F(GuiGrundenLanguages, BothLanguagesShowTheSameItemsAndTheEnglishOnesInEnglish) {
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  using Shown = std::map<std::pair<std::string, int>, std::string>;
  const auto load = [](const char* language) {
    std::string file = std::string(language) + ".cod";
    return popt().Language().SetLanguage(file);
  };
  // Started in each language; and started in Swedish, then switched to English in the same window.
  for (const bool allMenus : {false, true}) {
    SCOPED_TRACE(allMenus ? "all menus" : "the usual menus");
    appState().ShowAllMenus = allMenus;
    std::map<std::string, Shown> shown;
    for (const char* language : {"svenska", "english"}) {
      ASSERT_EQ(load(language), 2);
      // The new window is built before the assignment destroys the old one, so for a moment two
      // main windows exist.
      window = std::make_unique<Grunden>();
      window->show();
      window->MDIForm_Activate();
      shown[language] = ShownItems(window->menuBar()->actions());
    }
    ASSERT_EQ(load("svenska"), 2);
    window = std::make_unique<Grunden>();
    window->show();
    window->MDIForm_Activate();
    ASSERT_EQ(load("english"), 2);
    // Loading the texts is followed by an activation, which brings the new captions into a window
    // already open.
    window->MDIForm_Activate();
    shown["switched"] = ShownItems(window->menuBar()->actions());
    for (const char* other : {"english", "switched"}) {
      SCOPED_TRACE(other);
      std::vector<std::string> onlySwedish, onlyOther;
      for (const auto& [item, caption] : shown["svenska"])
        if (!shown[other].contains(item)) onlySwedish.push_back(item.first + " \"" + caption + "\"");
      for (const auto& [item, caption] : shown[other])
        if (!shown["svenska"].contains(item)) onlyOther.push_back(item.first + " \"" + caption + "\"");
      EXPECT_EQ(onlySwedish, std::vector<std::string>{});
      EXPECT_EQ(onlyOther, std::vector<std::string>{});
      // The Swedish letters mark a caption left untranslated.
      for (const auto& [item, caption] : shown[other])
        EXPECT_FALSE(QString::fromStdString(caption).contains(QRegularExpression(QStringLiteral("[åäöÅÄÖ]"))))
            << item.first << " \"" << caption << "\"";
      // For the switched window this compares captions as well as items: it must end up exactly
      // like one started in English.
      EXPECT_EQ(shown[other], shown["english"]);
    }
    // Guards against comparisons that pass because hardly any items were found.
    EXPECT_GT(shown["english"].size(), 60u);
  }
  appState().ShowAllMenus = false;
}

}  // namespace
}  // namespace qn7::gui
