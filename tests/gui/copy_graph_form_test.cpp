// The graph copy window as a user reaches it, from the main window's "Kopiera diagram": the
// result window's energy bars of three stored results at the chosen font, copied as a bitmap of
// the chart's size or saved as a bitmap file read back by the toolkit's reader; the duration view
// with its layouts; the size sets through the panel's questions; the settings last used kept for
// the next opening and the main window locked while it is open; pictures in both languages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "gui/results/charts/copy_graph_form.h"
#include "model/input/bv_input.h"
#include "model/results/result_bar_store.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "results/window/result_window_state.h"
#include "settings/copy_size_class.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {
namespace copy_graph_form_test {

class GuiCopyGraphForm : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    LoadLanguage("svenska");
    RegisterWindowMenuCommands();
    Bv().Bv_Totalyta = 1000;
    ProgramSettings& s = popt();
    s.StaplesPropNrOfCol = 3;
    s.StaplesPropStacking = true;
    s.StaplesPropESort = 1;
    s.UseEnergyCost = 0;
    // Heating of three stored results falls 60, 45, 30 kWh/m² (stored in Wh/m²).
    const float heat[] = {60000, 45000, 30000};
    const char* names[] = {"Bas", "Tjockare isolering", "Ny ventilation"};
    for (int b = 1; b <= 3; ++b) {
      ResultBars().SetStaplename(static_cast<Integer>(b), names[b - 1]);
      const std::pair<int, float> bar[] = {{6, 1.0f}, {7, heat[b - 1]}, {8, 8000}, {9, 35000}, {10, 6000}, {11, 9000}, {14, 2000}, {15, 0}};
      for (const auto& [slot, v] : bar) ResultBars().SetStoredData(static_cast<Integer>(b), static_cast<Integer>(slot), v);
    }
    ResWindow().ViewMode = 1;
    main_ = std::make_unique<Grunden>();
    main_->show();
  }
  void TearDown() override {
    delete CopyGraphForm::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_.reset();
    EnvelopeWindowTest::TearDown();
  }
  CopyGraphForm* OpenFromTheMenu() {
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MNU_CopyGraph"));
    EXPECT_NE(item, nullptr);
    if (item == nullptr || !item->isEnabled()) return nullptr;
    item->trigger();
    CopyGraphForm* w = CopyGraphForm::Loaded();
    if (w != nullptr) Settle(w);
    return w;
  }
  // The column of the chart whose bars are 60, 45 and 30: the heating.
  static int HeatColumn(const ChartGrid& g) {
    for (int c = 1; c < g.Cols(); ++c)
      if (g.Rows() >= 4 && std::abs(g.At(1, c).ToDouble() - 60) < 1e-3 && std::abs(g.At(2, c).ToDouble() - 45) < 1e-3 &&
          std::abs(g.At(3, c).ToDouble() - 30) < 1e-3)
        return c;
    return 0;
  }

  ScriptedMessageBoxes boxes;
  std::unique_ptr<Grunden> main_;
  test::ScratchFolder folder_;
};

TEST_F(GuiCopyGraphForm, TheBarChartIsCopiedAtTheChosenFontAndTheSettingsComeBack) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    CopyGraphForm* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main_->isEnabled()) << "the main window waits while it is open";
    EXPECT_FALSE(w->PictureView());
    EXPECT_TRUE(w->MNUCopy->isEnabled());
    EXPECT_GT(HeatColumn(w->Chart->ChartData()), 0) << "the stored results' heating, 60, 45 and 30 kWh/m²";
    EXPECT_EQ(w->Chart->LegendFont(), (ChartFont{"Ariel", 12, 0}));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("CopyGraphForm_%1.png").arg(language))));

    // The options: 11.5 points bold and italic, no legend, a size of 9000 x 6000 twips.
    w->mnuoption->trigger();
    EXPECT_TRUE(w->OptionHolder->isVisible());
    EXPECT_TRUE(w->Frame6->isVisible());
    EXPECT_FALSE(w->Frame4->isVisible());
    EXPECT_FALSE(w->MnusaveAs->isEnabled());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("CopyGraphForm_options_%1.png").arg(language))));
    w->FontSizeData->setText(QStringLiteral("11.5"));
    w->FontBoldData->setChecked(true);
    w->FontItalicData->setChecked(true);
    w->LegendData->setChecked(false);
    w->WidthData->setText(QStringLiteral("9000"));
    w->HeightData->setText(QStringLiteral("6000"));
    w->OptionHolderOk->click();
    EXPECT_FALSE(w->OptionHolder->isVisible());
    EXPECT_NEAR(w->frameGeometry().width() * 15.0, 9000, 15);
    EXPECT_EQ(w->Chart->LegendFont(), (ChartFont{"Ariel", 12, 3}));
    EXPECT_FALSE(w->Chart->ShowLegend());

    // A bitmap of the chart's size on the clipboard, without a frame; the window closes.
    MemoryClipboard board;
    QPointer<CopyGraphForm> gone(w);
    const QSize chartSize = w->Chart->size();
    {
      ScopedClipboard scoped(board);
      w->MNUCopyBMP->trigger();
    }
    EXPECT_TRUE(Gone(gone));
    EXPECT_TRUE(main_->isEnabled());
    const std::optional<ImageData> image = board.GetImage();
    ASSERT_TRUE(image && image->Valid());
    EXPECT_EQ(image->width, chartSize.width());
    EXPECT_EQ(image->height, chartSize.height());
    // Set 0 keeps what was used; the next opening starts from it.
    const CopySizeClass* last = popt().StapleSizeData(0);
    ASSERT_NE(last, nullptr);
    EXPECT_FLOAT_EQ(last->Fontsize, 11.5f);
    EXPECT_TRUE(last->FontBold);
    EXPECT_FALSE(last->Legend);
    EXPECT_NEAR(last->Width, 9000, 15);
    w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FontSizeData->text(), QStringLiteral("11.5"));
    EXPECT_FALSE(w->LegendData->isChecked());
    EXPECT_NEAR(w->frameGeometry().width() * 15.0, 9000, 15);

    // Saved as a bitmap file: asked with a request of its own, read back, a frame round it.
    ScriptedDialogs dialogs;
    ScopedCommonDialogs scopedDialogs(dialogs);
    const std::filesystem::path file = folder_.path() / (std::string("diagram_") + language + ".bmp");
    dialogs.QueueSave(file);
    w->MnusaveAs->trigger();
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].file.defaultExt, "bmp");
    EXPECT_NE(dialogs.Records()[0].file.flags & cdlOFNOverwritePrompt, 0);
    QImage saved;
    ASSERT_TRUE(saved.load(QString::fromStdString(file.string()), "BMP"));
    EXPECT_EQ(saved.width(), w->Chart->width());
    EXPECT_LT(qGray(saved.pixel(0, saved.height() / 2)), 96) << "the file's single-line frame";
    EXPECT_EQ(boxes.Prompts().back(), "Bilden är i filen " + file.string());
    EXPECT_TRUE(w->isVisible()) << "saving leaves it open";
    dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
    w->MnusaveAs->trigger();
    EXPECT_EQ(boxes.Prompts().back(), "Åtgär avbruten!");
    // A folder that is not there: the failure is told, nothing is written, the window stays.
    const std::filesystem::path nowhere = folder_.path() / "saknas" / "diagram.bmp";
    dialogs.QueueSave(nowhere);
    w->MnusaveAs->trigger();
    EXPECT_EQ(boxes.Prompts().back().rfind(popt().Language().Strings(9919), 0), 0u) << boxes.Prompts().back();
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    EXPECT_TRUE(w->isVisible());
    gone = w;
    w->MNUCancel->trigger();
    EXPECT_TRUE(Gone(gone));
    boxes.Clear();
    popt().SetStapleSizeData(0, nullptr);
  }
}

TEST_F(GuiCopyGraphForm, TheDurationViewAndTheSizeSets) {
  ResWindow().ViewMode = 3;
  appState().DiagramType = 3;
  CopyGraphForm* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->PictureView());
  EXPECT_FALSE(w->MNUCopy->isEnabled());
  for (QRadioButton* b : w->TypeOfVarak) EXPECT_FALSE(b->isChecked()) << "a diagram type without a button";
  EXPECT_EQ(popt().VarakPropType, 0);
  w->mnuoption->trigger();
  EXPECT_TRUE(w->Frame4->isVisible());
  EXPECT_FALSE(w->Frame6->isVisible());
  w->TypeOfVarak[3]->click();
  EXPECT_EQ(appState().DiagramType, 1);

  // A new set from row "New", then set 2 overwritten under a typed name, then set 2 deleted.
  const int sets = popt().stapleSizeDataNrOf;
  w->SaveData->click();
  EXPECT_TRUE(w->SavePic->isVisible());
  EXPECT_EQ(w->forkl->text().toStdString(), "Ett nytt set. Nytt nr = " + std::to_string(sets + 1));
  boxes.QueueAnswer(vbYes);
  w->SavePicOk->click();
  EXPECT_EQ(popt().stapleSizeDataNrOf, sets + 1);
  EXPECT_EQ(popt().StapleSizeData(sets + 1)->Name, "New");
  EXPECT_EQ(boxes.Prompts().back(), "Vill du spara aktuella data på plats " + std::to_string(sets + 1));
  w->SaveData->click();
  Type(w->Storlekslista->lineEdit(), QStringLiteral("Mitt"));
  w->Storlekslista->setCurrentIndex(2);
  w->Storlekslista_Click();
  boxes.QueueAnswer(vbYes);
  w->SavePicOk->click();
  EXPECT_EQ(boxes.Prompts().back(), "Vill du spara aktuella data på plats (gamla värden skrivs över)2");
  EXPECT_EQ(popt().StapleSizeData(2)->Name, "Mitt");
  // A No leaves everything.
  w->Deletedata->click();
  w->Storlekslista->setCurrentIndex(2);
  w->Storlekslista_Click();
  boxes.QueueAnswer(vbNo);
  w->SavePicOk->click();
  EXPECT_EQ(popt().stapleSizeDataNrOf, sets + 1);
  EXPECT_TRUE(w->SavePic->isVisible());
  boxes.QueueAnswer(vbYes);
  w->SavePicOk->click();
  EXPECT_EQ(popt().stapleSizeDataNrOf, sets);
  EXPECT_FALSE(w->SavePic->isVisible());
  w->Deletedata->click();
  w->Storlekslista->setCurrentIndex(0);
  w->Storlekslista_Click();
  EXPECT_FALSE(w->SavePicOk->isEnabled()) << "row New cannot be deleted";
  w->SavePicCancel->click();
  w->VarakOption[1]->setChecked(true);
  w->OptionHolderOk->click();
  EXPECT_TRUE(w->PictureView());
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QStringLiteral("CopyGraphForm_duration.png"))));
  QPointer<CopyGraphForm> gone(w);
  w->close();
  EXPECT_TRUE(Gone(gone));
  EXPECT_EQ(appState().DiagramType, 3) << "the main window's diagram type as it was";
  EXPECT_TRUE(main_->isEnabled());
}

}  // namespace copy_graph_form_test
}  // namespace qn7::gui
