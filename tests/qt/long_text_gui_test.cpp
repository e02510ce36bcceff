// A stored text longer than Qt's own limit of a line box (32,767 characters)
// loses no character by being shown or edited in its box: a name file or a
// description made elsewhere can be that long, and the load takes it whole.

#include <QLineEdit>
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

#include "books/grid_file.h"
#include "qt/book_windows.h"
#include "qt/gui_fixture.h"
#include "shell/form17.h"
#include "support/both_books.h"
#include "support/journal_builder.h"

namespace ledgerdesk::testing {
namespace {

constexpr int kLongText = 40000;

std::string Repeated(const std::string& character, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += character;
  return text;
}

class LongTextGui : public GuiTest, public ::testing::WithParamInterface<Book> {
 protected:
  const BookWindows& windows() const { return WindowsOf(GetParam()); }
  const BookFiles& files() const { return PartsOf(GetParam()).files; }

  Form& OpenMenu() {
    app.screen<Form17>().Show();
    Click(app.screen<Form17>(), windows().openBook);
    return windows().menu(app);
  }

  // The cells of a stored file's first line.
  std::vector<std::string> FirstLineCells(const std::filesystem::path& path) const {
    const std::string stored = data.Read(path.filename().string());
    std::istringstream line(stored.substr(0, stored.find("\r\n")));
    std::vector<std::string> cells;
    for (std::string cell; std::getline(line, cell, '\t');) cells.push_back(cell);
    return cells;
  }

  // The last character taken away at the end of the box, as a user does.
  void BackspaceAtTheEnd(const Form& form, const char* box) const {
    auto* view = Find<QLineEdit>(form, box);
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End);
    QTest::keyClick(view, Qt::Key_Backspace);
  }
};

INSTANTIATE_TEST_SUITE_P(Books, LongTextGui, kBothBooks, BookName);

TEST_P(LongTextGui, ANameLongerThanQtsOwnLimitIsStoredWholeAfterAnEdit) {
  WriteOneLineFile(app.Path(files().userName), Repeated("山", kLongText));
  Form& menu = OpenMenu();
  Click(menu, windows().menuSetUp);
  Form& setUp = windows().setUp(app);
  ASSERT_TRUE(Shown(setUp));
  EXPECT_EQ(Find<QLineEdit>(setUp, "Text1")->text().size(), kLongText);

  BackspaceAtTheEnd(setUp, "Text1");
  Click(setUp, "Command4");  // 登録
  EXPECT_EQ(data.Read("data03aa.txt"), Repeated("山", kLongText - 1) + "\r\n");
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_P(LongTextGui, ARecalledDescriptionLongerThanQtsOwnLimitIsStoredWholeAfterAnEdit) {
  const std::string description = Repeated("家", kLongText);
  SaveGridFile(TinyJournal(GetParam(), {TypedLine("0110", "110", "700", "1,000", description)}),
               app.Path(files().journal));
  WriteOneLineFile(app.Path(files().voucherNo), "2");
  Form& menu = OpenMenu();
  Click(menu, windows().menuJournal);
  Form& journal = windows().journal(app);
  ASSERT_TRUE(Shown(journal));
  Type(journal, windows().recallBox, QStringLiteral("1"));
  Click(journal, windows().recall);
  EXPECT_EQ(Find<QLineEdit>(journal, windows().descriptionBox)->text().size(), kLongText);

  BackspaceAtTheEnd(journal, windows().descriptionBox);
  Click(journal, windows().correctionOk);
  const std::vector<std::string> cells = FirstLineCells(app.Path(files().journal));
  ASSERT_GT(cells.size(), static_cast<std::size_t>(PartsOf(GetParam()).journal.description));
  EXPECT_EQ(cells[PartsOf(GetParam()).journal.description], Repeated("家", kLongText - 1));
  EXPECT_TRUE(desktop.messages.empty());
}

}  // namespace
}  // namespace ledgerdesk::testing
