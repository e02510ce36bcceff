// Every print button of both books, cancelled at the printer dialog: the
// account tables, the ledgers and the annual and monthly statements all print
// through one grid printer, and a cancel must leave no trace on any of them.

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screen.h"
#include "book_screen_list.h"
#include "platform/print_columns.h"
#include "support/both_books.h"
#include "support/data_folder.h"

namespace ledgerdesk::testing {
namespace {
namespace cancelled_print_test {

// One print button: the screen it stands on, how it is pressed, the grid it
// prints, and what a print of that grid places.
struct PrintButton {
  Book book;
  const char* screen;
  std::function<const Screen&(App&)> screenOf;
  std::function<CommandButton&(App&)> button;
  std::function<Grid&(App&)> grid;
  int fieldsPerRow;  // the printed columns of each grid row
  int titles;        // the balance sheets place their title again after the dialog
};

void PrintTo(const PrintButton& button, std::ostream* out) {
  *out << BookNameOf(button.book) << " " << button.screen;
}

template <typename S>
PrintButton ButtonOf(Book book, const char* name, CommandButton S::*button, int fieldsPerRow,
                     int titles = 1) {
  return {book,
          name,
          [](App& app) -> const Screen& { return app.screen<S>(); },
          [button](App& app) -> CommandButton& { return app.screen<S>().*button; },
          [](App& app) -> Grid& { return app.screen<S>().MSFlexGrid1; },
          fieldsPerRow,
          titles};
}

using Plain = BookScreenList<Book::Plain>;
using Taxed = BookScreenList<Book::Taxed>;

const PrintButton kPrintButtons[] = {
    ButtonOf<Plain::OpeningBalances>(Book::Plain, "Form6", &Form6::Command7, 6),
    ButtonOf<Taxed::OpeningBalances>(Book::Taxed, "Form20", &Form20::Command5, 8),
    ButtonOf<Plain::PLAccounts>(Book::Plain, "Form7", &Form7::Command2, 2),
    ButtonOf<Taxed::PLAccounts>(Book::Taxed, "Form21", &Form21::Command3, 3),
    ButtonOf<Plain::Ledger>(Book::Plain, "Form3", &Form3::Command4, 7),
    ButtonOf<Taxed::Ledger>(Book::Taxed, "Form25", &Form25::Command4, 8),
    ButtonOf<Plain::AnnualPL>(Book::Plain, "Form10", &Form10::Command3, 3),
    ButtonOf<Taxed::AnnualPL>(Book::Taxed, "Form27", &Form27::Command3, 3),
    ButtonOf<Plain::AnnualSheet>(Book::Plain, "Form11", &Form11::Command3, 6, 2),
    ButtonOf<Taxed::AnnualSheet>(Book::Taxed, "Form28", &Form28::Command3, 6, 2),
    ButtonOf<Plain::MonthlyPL>(Book::Plain, "Form5", &Form5::Command15, 3),
    ButtonOf<Taxed::MonthlyPL>(Book::Taxed, "Form29", &Form29::Command13, 3),
    ButtonOf<Plain::MonthlySheet>(Book::Plain, "Form12", &Form12::Command14, 6),
    ButtonOf<Taxed::MonthlySheet>(Book::Taxed, "Form30", &Form30::Command14, 6),
};

class CancelledPrint : public AppTest, public ::testing::WithParamInterface<PrintButton> {
 protected:
  Grid& grid() { return GetParam().grid(app); }
  void Press() { GetParam().button(app).Click(); }

  std::vector<std::string> Cells() {
    std::vector<std::string> cells;
    for (int r = 0; r < grid().Rows(); ++r) {
      for (int c = 0; c < grid().Cols(); ++c) cells.push_back(grid().TextMatrix(r, c));
    }
    return cells;
  }

  // The texts of one document, in printing order, page by page.
  std::vector<PlacedText> TextsOf(std::size_t document) const {
    std::vector<PlacedText> texts;
    for (const PrintedPage& page : desktop.Documents().at(document).pages) {
      texts.insert(texts.end(), page.texts.begin(), page.texts.end());
    }
    return texts;
  }
};

// Nothing reaches the printer before the dialog is confirmed. A cancel
// leaves the screen's figures as they were, no message and no half-built
// document: the title placed before the dialog is thrown away with it, so
// the next print carries its title as often as any print does.
TEST_P(CancelledPrint, PrintsNothingAndTheNextPrintStartsClean) {
  const PrintButton& button = GetParam();
  ASSERT_EQ(button.screenOf(app).OwnBook(), button.book) << "the table puts the screen in the wrong book";
  // Figures on the last row, as a statement or a table the user has filled.
  for (int col = 0; col < grid().Cols(); ++col) grid().setTextMatrix(grid().Rows() - 1, col, "1,234,567");
  const std::vector<std::string> shown = Cells();

  desktop.AnswerPrinterDialog(false);
  Press();
  EXPECT_EQ(desktop.PrinterDialogs(), 1);
  EXPECT_TRUE(desktop.Documents().empty());
  EXPECT_FALSE(app.printer().HasPendingDocument());
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(Cells(), shown);

  desktop.AnswerPrinterDialog(true);
  Press();
  ASSERT_EQ(desktop.Documents().size(), 1u);
  EXPECT_EQ(desktop.Documents()[0].pages.size(), 1u);
  const std::vector<PlacedText> afterCancel = TextsOf(0);
  std::size_t titles = 0;
  for (const PlacedText& text : afterCancel) titles += text.y == kTitleY ? 1 : 0;
  EXPECT_EQ(titles, static_cast<std::size_t>(button.titles));
  EXPECT_EQ(afterCancel.size(), static_cast<std::size_t>(button.titles + grid().Rows() * button.fieldsPerRow));
  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(Cells(), shown);

  // A print with no cancel before it places the very same texts.
  desktop.AnswerPrinterDialog(true);
  Press();
  ASSERT_EQ(desktop.Documents().size(), 2u);
  EXPECT_EQ(TextsOf(1), afterCancel);
}

INSTANTIATE_TEST_SUITE_P(BothBooks, CancelledPrint, ::testing::ValuesIn(kPrintButtons),
                         [](const ::testing::TestParamInfo<PrintButton>& test) {
                           return std::string(BookNameOf(test.param.book)) + "_" + test.param.screen;
                         });

}  // namespace cancelled_print_test
}  // namespace
}  // namespace ledgerdesk::testing
