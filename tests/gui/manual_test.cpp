// The user's manual as the program hands it out: the Help menu's item opens the manual of the
// language in use from the build's program folder, a PDF with a page for the title, the contents
// and every chapter, whose text is that language's (its pages kept as pictures in manual-pages
// for review). The manual's list of what is not available yet is the list of items the main
// window greys for that reason, no more and no less. The main window's menus, as a user meets
// them, are kept as pictures for the manual.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "app/main_window_rules.h"
#include "app/menu_commands.h"
#include "gui/app/app_main.h"
#include "gui/app/grunden.h"
#include "gui/printed_pdf.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_menu_tree.h"
#include "settings/program_settings.h"
#include "support/scratch_system_folders.h"
#include "support/state_fixture.h"
#include "gui/shots.h"

namespace qn7::gui {
namespace {

struct ManualLanguage {
  const char* file;      // the language file, without ".cod"
  const char* sources;   // the folder of its chapters
  const char* manual;    // the PDF beside the program
  const char* contents;  // the heading of its table of contents
  const char* otherContents;
};

void PrintTo(const ManualLanguage& language, std::ostream* os) { *os << language.file; }

const ManualLanguage kLanguages[] = {
    {"svenska", "sv", "qn7_manual.PDF", "Innehåll", "Contents"},
    {"english", "en", "qn7_manual_english.PDF", "Contents", "Innehåll"},
};

// The chapter that lists what is not available yet: its items are the plain list lines
// "- Menu > Item"; lines in bold are about other things.
constexpr const char* kNotAvailableChapter = "*-not-yet-available.md";
// Greyed, with the same tip, only on a machine without a calculator program.
constexpr const char* kGreyedByTheMachine[] = {"MNUCalc"};

QString Plain(QString caption) { return caption.remove(QLatin1Char('&')).simplified(); }

// What a program prints, once it has ended by itself; nothing when it cannot be started.
std::optional<QString> Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted()) return std::nullopt;
  process.waitForFinished(-1);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The first heading of each chapter source (the title page, 00-*.md, left out).
QStringList ChapterHeadings(const QDir& sources) {
  QStringList headings;
  for (const QString& name : sources.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
    if (name.startsWith(QLatin1String("00-"))) continue;
    QFile file(sources.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString first = QString::fromUtf8(file.readLine()).trimmed();
    headings << (first.startsWith(QLatin1String("# ")) ? first.mid(2).trimmed() : QString());
  }
  return headings;
}

class GuiManual : public test::StateTest, public ::testing::WithParamInterface<ManualLanguage> {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    std::string file = std::string(GetParam().file) + ".cod";
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
    popt().Adress().Program().Dir = QN7_BUILD_DATA_DIR;
    RegisterProgramMenuCommands();
    window = std::make_unique<Grunden>();
    window->resize(1024, 700);
    window->show();
    window->MDIForm_Activate();
  }
  void TearDown() override {
    window.reset();
    for (const MainMenuItem& item : MainMenuTree()) RegisterMenuCommand(MenuCommandName(item), nullptr);
    mainWindowHooks() = MainWindowHooks{};
    StateTest::TearDown();
  }

  QDir Sources() const { return QDir(QStringLiteral(QN7_MANUAL_SOURCE_DIR "/") + QString::fromLatin1(GetParam().sources)); }

  // The items a user sees greyed as not available yet, as "Menu > Submenu > Item".
  std::set<std::string> GreyedAsNotAvailable() const {
    const QString reason = QString::fromStdString(popt().Language().Strings(kMenuNotAvailableText));
    std::set<std::string> greyed;
    Collect(window->menuBar()->actions(), QString(), reason, greyed);
    return greyed;
  }
  static void Collect(const QList<QAction*>& actions, const QString& path, const QString& reason,
                      std::set<std::string>& greyed) {
    for (QAction* action : actions) {
      if (!action->isVisible() || action->isSeparator()) continue;
      const QString here = path.isEmpty() ? Plain(action->text()) : path + QStringLiteral(" > ") + Plain(action->text());
      if (QMenu* sub = action->menu()) {
        Collect(sub->actions(), here, reason, greyed);
      } else if (!action->isEnabled() && action->toolTip() == reason &&
                 std::find(std::begin(kGreyedByTheMachine), std::end(kGreyedByTheMachine), action->objectName()) ==
                     std::end(kGreyedByTheMachine)) {
        greyed.insert(here.toStdString());
      }
    }
  }

  // The items the manual's chapter lists.
  std::set<std::string> ListedAsNotAvailable() const {
    std::set<std::string> listed;
    const QDir sources = Sources();
    const QStringList chapters = sources.entryList({QString::fromLatin1(kNotAvailableChapter)}, QDir::Files);
    EXPECT_EQ(chapters.size(), 1) << sources.path().toStdString();
    if (chapters.isEmpty()) return listed;
    QFile file(sources.filePath(chapters.first()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
      const QString item = line.trimmed();
      if (item.startsWith(QLatin1String("- ")) && !item.contains(QLatin1String("**")))
        listed.insert(item.mid(2).trimmed().toStdString());
    }
    return listed;
  }

  test::ScratchSystemFolders folders;  // the activation makes the run-backup folder
  ScriptedMessageBoxes boxes;
  std::unique_ptr<Grunden> window;
};

TEST_P(GuiManual, TheHelpItemOpensTheManualOfTheLanguageInUseWithAPageForEveryChapter) {
  const ManualLanguage& language = GetParam();
  RecordingShell shell;
  ScopedShellService scope(shell);
  auto* item = window->findChild<QAction*>(QStringLiteral("MNUManual"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_TRUE(shell.Calls()[0].open);
  const std::filesystem::path manual = std::filesystem::path(QN7_BUILD_DATA_DIR) / language.manual;
  EXPECT_EQ(shell.Calls()[0].target, manual.string());
  EXPECT_TRUE(boxes.Prompts().empty());
  ASSERT_TRUE(std::filesystem::is_regular_file(manual)) << manual;

  const QString pdf = QString::fromStdString(manual.string());
  const std::optional<QString> info = Output(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.has_value()) << "pdfinfo cannot read " << manual << " (scripts/install-deps installs poppler-utils)";
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                           QRegularExpression::MultilineOption).match(*info);
  ASSERT_TRUE(pages.hasMatch()) << info->toStdString();
  const QStringList chapters = ChapterHeadings(Sources());
  ASSERT_GE(chapters.size(), 8);
  // A title page, at least one page of contents, and every chapter from a page of its own.
  EXPECT_GE(pages.captured(1).toInt(), chapters.size() + 2);

  const std::optional<QString> text = Output(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(text->contains(QString::fromUtf8(language.contents))) << language.contents;
  EXPECT_FALSE(text->contains(QString::fromUtf8(language.otherContents))) << language.otherContents;
  const QString flowing = text->simplified();
  for (const QString& heading : chapters) {
    EXPECT_FALSE(heading.isEmpty()) << "a chapter without a heading on its first line";
    EXPECT_TRUE(flowing.contains(heading)) << heading.toStdString();
  }

  // The pages as pictures, for a reader to look through: made and counted in a folder of this
  // run's own, then copied where a reader looks, so two test runs in one build folder never count
  // each other's pages.
  QTemporaryDir rendered;
  ASSERT_TRUE(rendered.isValid());
  EXPECT_FALSE(test::RenderPdfPages(pdf.toStdString(), rendered.path().toStdString(), "page", 60).empty());
  const QStringList made = QDir(rendered.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files);
  EXPECT_EQ(made.size(), pages.captured(1).toInt());
  const QString kept = QCoreApplication::applicationDirPath() + QStringLiteral("/manual-pages/") +
                       QString::fromLatin1(language.sources);
  QDir(kept).removeRecursively();
  QDir().mkpath(kept);
  for (const QString& page : made) QFile::copy(rendered.filePath(page), kept + QLatin1Char('/') + page);
}

TEST_P(GuiManual, ListsExactlyTheMenuItemsThatAreNotAvailableYet) {
  const std::set<std::string> greyed = GreyedAsNotAvailable();
  const std::set<std::string> listed = ListedAsNotAvailable();
  ASSERT_FALSE(greyed.empty());
  for (const std::string& item : greyed)
    EXPECT_TRUE(listed.count(item)) << "the manual does not list \"" << item << "\", which the program greys";
  for (const std::string& item : listed)
    EXPECT_TRUE(greyed.count(item)) << "the manual lists \"" << item << "\", which the program offers";
}

// Each menu of the bar open below the bar, as the pictures of the manual show them: the bar and
// the open menu, without the empty client area.
TEST_P(GuiManual, TheMenusAsTheManualShowsThem) {
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/manual");
  QDir().mkpath(folder);
  QMenuBar* bar = window->menuBar();
  int barEnd = 0;
  for (QAction* top : bar->actions())
    if (top->isVisible()) barEnd = std::max(barEnd, bar->actionGeometry(top).right());
  int menus = 0;
  for (QAction* top : bar->actions()) {
    QMenu* menu = top->menu();
    if (menu == nullptr || !top->isVisible()) continue;
    ++menus;
    const QImage shown = window->grab().toImage();
    menu->adjustSize();
    const QPoint at = bar->mapTo(window.get(), bar->actionGeometry(top).bottomLeft());
    constexpr int kBorder = 8;
    QImage picture(std::max(barEnd, at.x() + menu->width()) + kBorder, at.y() + menu->height() + kBorder,
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, shown);
    painter.fillRect(QRect(0, at.y(), picture.width(), picture.height() - at.y()), Qt::white);
    painter.drawPixmap(at, menu->grab());
    painter.end();
    EXPECT_TRUE(SaveShot(picture, QStringLiteral("%1/menu_%2_%3.png").arg(folder, QString::fromLatin1(GetParam().sources), menu->objectName())));
  }
  // Arkiv, Projekt, Verktyg, Klimat, Byggnad, Resultat and Hjälp; the economy menu and the edit
  // menu stay hidden, Ångra and Totalanalys are items of the bar itself.
  EXPECT_EQ(menus, 7);
}

INSTANTIATE_TEST_SUITE_P(Languages, GuiManual, ::testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace qn7::gui
