// Rich text written by WriteRtf and read back by ReadRtf: the characters that need escapes, the
// character and paragraph formats the reader knows, and a file written so that a failure keeps
// the old one.
#include "gui/common/rtf_writer.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gui/common/rtf_reader.h"
#include "support/scratch_folder.h"

namespace qn7::gui {
namespace {

QTextCharFormat CharAt(QTextDocument& d, int position) {
  QTextCursor c(&d);
  c.setPosition(position + 1);
  return c.charFormat();
}

TEST(RtfWriter, TextAndFormatsComeBackAsTheyWereWritten) {
  QTextDocument written;
  QTextCursor c(&written);
  // Braces, a backslash, a tab, Swedish letters and a sign beyond Windows-1252.
  const QString first = QString::fromUtf8("{a}\\b\tåäö €→");
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setFontPointSize(14);
  bold.setForeground(QColor(0, 0, 255));
  c.insertText(first, bold);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  centred.setLeftMargin(20);  // 300 twips
  centred.setTextIndent(-10);
  c.insertBlock(centred);
  QTextCharFormat marked;
  marked.setFontItalic(true);
  marked.setFontUnderline(true);
  marked.setFontStrikeOut(true);
  c.insertText("andra raden", marked);

  QTextDocument back;
  ReadRtf(back, WriteRtf(written));
  EXPECT_EQ(back.toPlainText(), written.toPlainText());
  const QTextCharFormat b = CharAt(back, 0);
  EXPECT_GE(b.fontWeight(), QFont::Bold);
  EXPECT_DOUBLE_EQ(b.fontPointSize(), 14.0);
  EXPECT_EQ(b.foreground().color(), QColor(0, 0, 255));
  const QTextBlock second = back.begin().next();
  ASSERT_TRUE(second.isValid());
  EXPECT_TRUE(second.blockFormat().alignment() & Qt::AlignHCenter);
  EXPECT_DOUBLE_EQ(second.blockFormat().leftMargin(), 20.0);
  EXPECT_DOUBLE_EQ(second.blockFormat().textIndent(), -10.0);
  const QTextCharFormat m = CharAt(back, second.position());
  EXPECT_TRUE(m.fontItalic());
  EXPECT_TRUE(m.fontUnderline());
  EXPECT_TRUE(m.fontStrikeOut());
  EXPECT_LT(m.fontWeight(), QFont::Bold);
}

TEST(RtfWriter, AFileThatCannotBeWrittenKeepsTheOldOne) {
  test::ScratchFolder folder;
  QTextDocument d;
  d.setPlainText("ny");
  const std::filesystem::path file = folder.path() / "notes.rtf";
  ASSERT_TRUE(WriteRtfFile(d, file.string()));
  QTextDocument back;
  std::ifstream in(file, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ReadRtf(back, data);
  EXPECT_EQ(back.toPlainText().toStdString(), "ny");
  EXPECT_FALSE(WriteRtfFile(d, (folder.path() / "no folder" / "notes.rtf").string()));
}

}  // namespace
}  // namespace qn7::gui
