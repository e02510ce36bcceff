/*
 * Tests printing a grid through a PrintLayout. PrintField fits one cell's text into a field of a
 * given kind and length. PrintGrid asks the desktop's printer dialog, then has the Printer lay out
 * a title and each grid row at the layout's positions, and the TestDesktop records the resulting
 * documents, pages and texts. The tests cover a cancel, a failing printer, a layout column beyond
 * the grid, page breaks, and shrinking a page to the printer's area. ShowPrinterDialog turns a
 * failing dialog into a cancel but lets a ProgrammingError through.
 */
#include "controls/print_layout.h"

#include <exception>

#include <gtest/gtest.h>

#include "common/errors.h"
#include "books/account_tables.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using testing::TestDesktop;

// The plain opening balance sheet's print, as its account screen lays it out.
const PrintLayout& OpeningBalanceSheetLayout() { return PlainOpeningBalances().print; }

// Lengths count characters, not UTF-8 bytes, as the nine-kanji cut shows. A RightCut field pads on
// the left with blanks, and a text longer than its field is printed whole: "コードNO" at 5 and
// "-100,000,000" at 11 both stay as they are. A Cut field truncates to its length and never pads.
TEST(PrintField, CutsInCharactersAndNeverDropsTheCellText) {
  struct Case {
    const char* cell;
    FieldKind kind;
    int length;
    const char* printed;
  };
  for (const Case& c : {
           // "100" in a field of 5 gets two leading blanks.
           Case{"100", FieldKind::RightCut, 5, "  100"},
           Case{"コードNO", FieldKind::RightCut, 5, "コードNO"},
           Case{"", FieldKind::RightCut, 5, "     "},
           Case{"1,500", FieldKind::RightCut, 11, "     1,500"},
           Case{"150000", FieldKind::RightCut, 11, "     150000"},
           Case{"1,500,000", FieldKind::RightCut, 11, "  1,500,000"},
           Case{"1000000", FieldKind::RightCut, 11, "    1000000"},
           Case{"-100,000,000", FieldKind::RightCut, 11, "-100,000,000"},
           Case{"青色申告特別控除前の所得金額", FieldKind::Cut, 9, "青色申告特別控除前"},
           Case{"勘定科目", FieldKind::Cut, 9, "勘定科目"},
           Case{"", FieldKind::Cut, 9, ""},
       }) {
    EXPECT_EQ(PrintField(c.cell, c.kind, c.length), c.printed) << c.cell;
  }
}

// A 3-row, 6-column grid. Row 0 is the header, row 1 fills columns 0, 1, 2 and 4, and row 2 stays
// empty. The printer draws on the desktop rooted in the test's data folder.
class PrintGridTest : public ::testing::Test {
 protected:
  PrintGridTest() {
    grid.setTextMatrix(0, 0, "コードNO");
    grid.setTextMatrix(0, 1, "勘定科目");
    grid.setTextMatrix(1, 0, "100");
    grid.setTextMatrix(1, 1, "現　金");
    grid.setTextMatrix(1, 2, "1,500,000");
    grid.setTextMatrix(1, 4, "青色申告特別控除前の所得金額");
  }
  testing::DataFolder data;
  TestDesktop desktop{data.Root()};
  Printer printer{desktop};
  Grid grid{"MSFlexGrid1", 3, 6};
};

TEST_F(PrintGridTest, PrintsTitleThenEveryRowAtItsPositions) {
  desktop.AnswerPrinterDialog(true);
  EXPECT_TRUE(PrintGrid(printer, desktop, grid, OpeningBalanceSheetLayout()).IsDone());
  ASSERT_EQ(desktop.Documents().size(), 1u);
  const auto texts = desktop.PrintedTexts();
  // One title, then one text per field for all 3 rows × 6 columns, 19 in all, because empty cells
  // are printed as well.
  ASSERT_EQ(texts.size(), 1u + 3 * 6);
  EXPECT_EQ(texts[0].text, "開始貸借対照表");
  EXPECT_EQ(texts[0].x, 2200);
  EXPECT_EQ(texts[0].y, 1000);
  EXPECT_EQ(desktop.PrintedLine(0, 0, 1500),
            (std::vector<std::string>{"コードNO", "勘定科目", "     ", "     ", "", "     "}));
  // Rows start at y 1500, and each following row is one kLineHeight lower.
  const int secondRow = 1500 + Printer::kLineHeight;
  EXPECT_EQ(desktop.PrintedLine(0, 0, secondRow),
            (std::vector<std::string>{"  100", "現　金", "  1,500,000", "     ", "青色申告特別控除前",
                                      "     "}));
  const std::vector<int> xs = {900, 1900, 3600, 5100, 6100, 7800};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(texts[1 + i].x, xs[i]);
  // the empty last row prints its blanks too
  EXPECT_EQ(desktop.PrintedLine(0, 0, secondRow + Printer::kLineHeight).size(), 6u);
}

// After a cancel, the next confirmed print holds only its own title at y 1000. The title from the
// cancelled run does not carry over, and the dialog is asked on each run.
TEST_F(PrintGridTest, ACancelPrintsNothingAndDiscardsTheTitle) {
  desktop.AnswerPrinterDialog(false);
  EXPECT_TRUE(PrintGrid(printer, desktop, grid, OpeningBalanceSheetLayout()).IsDone());
  EXPECT_TRUE(desktop.Documents().empty());
  EXPECT_FALSE(printer.HasPendingDocument());

  desktop.AnswerPrinterDialog(true);
  EXPECT_TRUE(PrintGrid(printer, desktop, grid, OpeningBalanceSheetLayout()).IsDone());
  ASSERT_EQ(desktop.Documents().size(), 1u);
  EXPECT_EQ(desktop.PrintedLine(0, 0, 1000), (std::vector<std::string>{"開始貸借対照表"}));
  EXPECT_EQ(desktop.PrinterDialogs(), 2);
}

// A print failure comes back as a Failed answer rather than an exception, and the printer is left
// with no document pending.
TEST_F(PrintGridTest, AFailingPrinterLeavesNothingPending) {
  desktop.AnswerPrinterDialog(true);
  desktop.FailNextPrint();
  EXPECT_EQ(PrintGrid(printer, desktop, grid, OpeningBalanceSheetLayout()).Kind(),
            AnswerKind::Failed);
  EXPECT_FALSE(printer.HasPendingDocument());
}

// A layout that names a column the grid does not have is the program's
// fault: it fails loudly and leaves no half-built document behind.
TEST_F(PrintGridTest, ALayoutColumnOutsideTheGridFailsLoudlyAndPrintsNothing) {
  // Field column 6 lies outside the grid's columns 0–5. The cast discards the returned answer,
  // since only the throw matters.
  desktop.AnswerPrinterDialog(true);
  const PrintLayout wrong{"開始貸借対照表", 2200, {{6, 900, FieldKind::RightCut, 5}}};
  EXPECT_THROW(static_cast<void>(PrintGrid(printer, desktop, grid, wrong)), ProgrammingError);
  EXPECT_FALSE(printer.HasPendingDocument());
  EXPECT_TRUE(desktop.Documents().empty());
}

// With 100 one-column rows, every text's bottom must stay within kPageHeight. The next page starts
// with a row field at kContinuedPageTop and x 900, not with the title at x 3000. The title is
// printed only once: 1 + 100 = 101 texts.
TEST_F(PrintGridTest, ALongGridGoesOnOnNewPages) {
  Grid tall("t", 100, 1);
  for (int r = 0; r < 100; ++r) tall.setTextMatrix(r, 0, std::to_string(r));
  desktop.AnswerPrinterDialog(true);
  EXPECT_TRUE(PrintGrid(printer, desktop, tall, {"元帳", 3000, {{0, 900, FieldKind::RightCut, 5}}}).IsDone());
  const auto& pages = desktop.Documents().at(0).pages;
  ASSERT_GT(pages.size(), 1u);
  for (const auto& page : pages) {
    for (const auto& text : page.texts) EXPECT_LE(text.y + Printer::kLineHeight, Printer::kPageHeight);
  }
  ASSERT_FALSE(pages[1].texts.empty());
  EXPECT_EQ(pages[1].texts.front().y, Printer::kContinuedPageTop);
  EXPECT_EQ(pages[1].texts.front().x, 900);
  std::size_t printed = 0;
  for (const auto& page : pages) printed += page.texts.size();
  EXPECT_EQ(printed, 101u);
}

// The page is drawn smaller only when a printed text would pass the paper's
// right edge, an amount longer than its field included; a printer that tells
// no area keeps the 11-inch page at full size.
TEST_F(PrintGridTest, DrawsThePageSmallerOnlyWhenATextWouldPassTheRightEdge) {
  // The cases count 120 per printed character. "-1,000,000,000" has 14 characters, so it reaches
  // 10000 + 1680 = 11680, and the expected scale is the paper width divided by 11680. A zero-sized
  // area expects scale 1.0.
  struct Case {
    const char* name;
    const char* amount;  // at X 10000, a right-cut field of 11
    PageArea paper;
    int rightEdge;  // 0: drawn at full size
  };
  Grid wide("w", 2, 1);
  const PrintLayout layout{"元帳", 3000, {{0, 10000, FieldKind::RightCut, 11}}};
  for (const Case& c : {Case{"fits A4", "1,000,000", testing::kA4Portrait, 0},
                        Case{"past A4", "-1,000,000,000", testing::kA4Portrait, 10000 + 14 * 120},
                        Case{"past B5", "1,000", testing::kJisB5, 10000 + 10 * 120},
                        Case{"no area", "-1,000,000,000", PageArea{0, 0}, 0}}) {
    SCOPED_TRACE(c.name);
    wide.setTextMatrix(1, 0, c.amount);
    desktop.SetPrintableArea(c.paper);
    desktop.AnswerPrinterDialog(true);
    EXPECT_TRUE(PrintGrid(printer, desktop, wide, layout).IsDone());
    ASSERT_FALSE(desktop.Documents().empty());
    // The desktop is reused across cases, so back() takes the document this case printed.
    const PrintedPage& page = desktop.Documents().back().pages.at(0);
    const double scale = c.rightEdge == 0 ? 1.0 : static_cast<double>(c.paper.width) / c.rightEdge;
    EXPECT_DOUBLE_EQ(page.scale, scale);
  }
}

// A printer dialog that fails counts as cancelled; a fault of the program
// behind it is never taken for a cancel.
TEST(ShowPrinterDialog, AFailingDialogIsACancelButAProgrammingErrorGoesOnUp) {
  testing::DataFolder data;
  struct FailingDialog : TestDesktop {
    using TestDesktop::TestDesktop;
    // Each call rethrows the fault the case stores, so the same dialog can fail with either kind
    // of error.
    bool ShowPrinterDialog() override { std::rethrow_exception(fault); }
    std::exception_ptr fault;
  };
  FailingDialog desktop(data.Root());
  desktop.fault = std::make_exception_ptr(PrinterError("no printer"));
  EXPECT_FALSE(ShowPrinterDialog(desktop));
  desktop.fault = std::make_exception_ptr(ProgrammingError("a fault"));
  EXPECT_THROW(ShowPrinterDialog(desktop), ProgrammingError);
}

}  // namespace
}  // namespace ledgerdesk
