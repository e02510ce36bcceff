#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "books/book_parts.h"
#include "ledger/ledger_test_support.h"
#include "controls/printer.h"
#include "support/journal_builder.h"
#include "support/recording_desktop.h"

namespace ledgerdesk::testing {
namespace {
namespace ledger_print_test {

using Placed = std::pair<int, std::string>;  // X and text

class LedgerPrint : public LedgerBookTest, public ::testing::WithParamInterface<Book> {
 protected:
  Book book() const { return GetParam(); }

  void Print() {
    if (book() == Book::Plain) {
      app.screen<Form3>().Command4.Click();
    } else {
      app.screen<Form25>().Command4.Click();
    }
  }

  // The texts of one printed line of the first document, with their X.
  std::vector<Placed> LineAt(int page, int y) const {
    std::vector<Placed> line;
    for (const auto& printed : desktop.PrintedTexts()) {
      if (printed.document == 0 && printed.page == page && printed.y == y) {
        line.emplace_back(printed.x, printed.text);
      }
    }
    return line;
  }

  static int Line(int n) { return 1500 + n * Printer::kLineHeight; }

  // Journal lines 1 to `count`, each a rent of 1,000 paid into the bank.
  void PostRents(int count) {
    for (int r = 1; r <= count; ++r) {
      Post(book(), {.date = std::to_string(101 + (r % 12) * 100),
                    .debit = "110",
                    .credit = "700",
                    .amount = "1,000",
                    .row = r,
                    .debitName = "普通預金",
                    .creditName = "賃貸料"});
    }
  }
};

TEST_P(LedgerPrint, PrintsTheTitleTheHeaderAndEachRowAtTheirPositions) {
  SetRate("8");
  Post(book(), {"105", "100", "110", "500", "", "", 9, "現金", "普通預金", "引出"});
  ListAccount(book(), "100");
  desktop.AnswerPrinterDialog(true);
  Print();

  ASSERT_EQ(desktop.Documents().size(), 1u);
  EXPECT_EQ(desktop.PrinterDialogs(), 1);
  if (book() == Book::Plain) {
    EXPECT_EQ(LineAt(0, 1000), (std::vector<Placed>{{4000, "現金勘定"}}));
    EXPECT_EQ(LineAt(0, Line(0)),
              (std::vector<Placed>{{900, "  日付"}, {1600, "  ＮＯ"}, {2300, "相手科目"},
                                   {4000, "摘要"}, {7000, "     借方金額"},
                                   {8500, "     貸方金額"}, {10000, "     残高"}}));
    EXPECT_EQ(LineAt(0, Line(1)),
              (std::vector<Placed>{{900, "    "}, {1600, "    "}, {2300, ""}, {4000, "開始残高"},
                                   {7000, "     "}, {8500, "     "}, {10000, "     "}}));
    EXPECT_EQ(LineAt(0, Line(2)),
              (std::vector<Placed>{{900, " 105"}, {1600, "   9"}, {2300, "普通預金"},
                                   {4000, "引出"}, {7000, "     500"}, {8500, "     0"},
                                   {10000, "     500"}}));
  } else {
    EXPECT_EQ(LineAt(0, 1000), (std::vector<Placed>{{3500, "現金勘定"}}));
    EXPECT_EQ(LineAt(0, Line(0)),
              (std::vector<Placed>{{900, "  日付"}, {1500, "  ＮＯ"}, {2100, "相手科目"},
                                   {3300, "消費税"}, {4200, "摘要"}, {7200, "   借方金額"},
                                   {8600, "   貸方金額"}, {10000, "   残高"}}));
    EXPECT_EQ(LineAt(0, Line(2)),
              (std::vector<Placed>{{900, " 105"}, {1500, "   9"}, {2100, "普通預金"}, {3300, ""},
                                   {4200, "引出"}, {7200, "   500"}, {8600, "   0"},
                                   {10000, "   500"}}));
  }
  EXPECT_TRUE(LineAt(0, Line(3)).empty());
  EXPECT_TRUE(desktop.Messages().empty());
}

// Amounts print whole behind as many of the screen's blanks as fit; dates
// and numbers likewise; names and descriptions are cut to their fields.
TEST_P(LedgerPrint, CutsNamesAndDescriptionsButNeverAnAmount) {
  const bool plain = book() == Book::Plain;
  const LedgerLayout& layout = plain ? PlainLedger() : TaxedLedger();
  Grid& ledger = LedgerGrid(book());
  ledger.setRows(3);
  ledger.setTextMatrix(1, layout.date, "110");
  ledger.setTextMatrix(1, layout.voucherNo, "5999");
  ledger.setTextMatrix(1, layout.otherAccount, "ずっと長い勘定科目の名前");
  ledger.setTextMatrix(1, layout.description, "とても長い摘要の文章がここから先も続いていきます。");
  ledger.setTextMatrix(1, layout.debit, "1,234,567");
  ledger.setTextMatrix(1, layout.credit, "500");
  ledger.setTextMatrix(1, layout.balance, "1,000,000,000");
  ledger.setTextMatrix(2, layout.date, "1231");
  ledger.setTextMatrix(2, layout.balance, "-1,000,000,000");
  if (plain) ledger.setTextMatrix(1, 7, "隠し列");
  desktop.AnswerPrinterDialog(true);
  Print();

  const std::vector<Placed> row = LineAt(0, Line(1));
  const auto text = [&](int x) {
    for (const auto& [at, printed] : row) {
      if (at == x) return printed;
    }
    return std::string("<none>");
  };
  EXPECT_EQ(text(900), " 110");
  EXPECT_EQ(text(plain ? 1600 : 1500), "5999");
  EXPECT_EQ(text(plain ? 2300 : 2100), plain ? "ずっと長い勘定科目" : "ずっと長い勘定科");
  EXPECT_EQ(text(plain ? 4000 : 4200), "とても長い摘要の文章がここから先も続いていき");
  EXPECT_EQ(text(plain ? 7000 : 7200), "  1,234,567");
  EXPECT_EQ(text(plain ? 8500 : 8600), plain ? "     500" : "   500");
  EXPECT_EQ(text(10000), "1,000,000,000");
  const std::vector<Placed> second = LineAt(0, Line(2));
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front().second, "1231");
  EXPECT_EQ(second.back().second, "-1,000,000,000");
  EXPECT_EQ(row.size(), plain ? 7u : 8u);
  for (const auto& printed : desktop.PrintedTexts()) EXPECT_EQ(printed.text.find("隠し列"), std::string::npos);
}

// The title names the account as the last listing gave it: a code without a
// name keeps it, "クリアー" forgets it, and the label's caption is only shown.
TEST_P(LedgerPrint, TheTitleFollowsTheListingNotTheLabel) {
  const int x = book() == Book::Plain ? 4000 : 3500;
  ListAccount(book(), "100");
  NameLabel(book()).setCaption("別の名前");
  ListAccount(book(), "730");
  desktop.AnswerPrinterDialog(true);
  Print();
  EXPECT_EQ(LineAt(0, 1000), (std::vector<Placed>{{x, "現金勘定"}}));

  Clear(book());
  NameLabel(book()).setCaption("現金");
  desktop.AnswerPrinterDialog(true);
  Print();
  ASSERT_EQ(desktop.Documents().size(), 2u);
  std::vector<Placed> title;
  for (const auto& printed : desktop.PrintedTexts()) {
    if (printed.document == 1 && printed.page == 0 && printed.y == 1000) {
      title.emplace_back(printed.x, printed.text);
    }
  }
  EXPECT_EQ(title, (std::vector<Placed>{{x, "勘定"}}));
  EXPECT_TRUE(desktop.Messages().empty());
}

// The empty ledger: "勘定", the header after "クリアー", one line of blanks.
TEST_P(LedgerPrint, PrintsAClearedLedger) {
  Clear(book());
  desktop.AnswerPrinterDialog(true);
  Print();
  const bool plain = book() == Book::Plain;
  EXPECT_EQ(LineAt(0, 1000), (std::vector<Placed>{{plain ? 4000 : 3500, "勘定"}}));
  const std::vector<Placed> header = LineAt(0, Line(0));
  ASSERT_GE(header.size(), 2u);
  EXPECT_EQ(header[1], (Placed{plain ? 1600 : 1500, "伝票NO"}));
  EXPECT_EQ(LineAt(0, Line(1)).size(), plain ? 7u : 8u);
  EXPECT_TRUE(LineAt(0, Line(2)).empty());
}

TEST_P(LedgerPrint, AFailingPrinterIsReportedAndLeavesNothingPending) {
  desktop.AnswerPrinterDialog(true);
  desktop.FailNextPrint();
  Print();
  EXPECT_EQ(desktop.Messages().size(), 1u);
  EXPECT_FALSE(app.printer().HasPendingDocument());
}

// A full book's ledger goes on over as many pages as it needs; no line
// stands below the bottom of its page and every row is printed once.
TEST_P(LedgerPrint, PrintsALedgerOf5999LinesAcrossPages) {
  SetRate("8");
  PostRents(kLastVoucherNo);
  ListAccount(book(), "110");
  ASSERT_EQ(LedgerGrid(book()).Rows(), kLastVoucherNo + 2);
  desktop.AnswerPrinterDialog(true);
  Print();

  ASSERT_EQ(desktop.Documents().size(), 1u);
  EXPECT_GT(desktop.Documents()[0].pages.size(), 1u);
  std::vector<std::string> balances;
  for (const auto& printed : desktop.PrintedTexts()) {
    EXPECT_LE(printed.y + Printer::kLineHeight, Printer::kPageHeight);
    if (printed.x == 10000) balances.push_back(printed.text);
  }
  ASSERT_EQ(balances.size(), static_cast<std::size_t>(kLastVoucherNo + 2));
  const std::string prefix = book() == Book::Plain ? "     " : "   ";
  EXPECT_EQ(balances[2], prefix + "1,000");
  EXPECT_EQ(balances.back(), "  5,999,000");
}

// On every paper the pages end at the bottom of the paper's printable area,
// and a paper narrower than the balance column draws them smaller: each of
// 120 entries stands whole on some page, each page but the last is full, and
// A4 portrait keeps its pages of 59 lines as laid out.
TEST_P(LedgerPrint, PrintsEveryEntryWholeInsideThePrintableAreaOfEachPaper) {
  struct Paper {
    const char* name;
    PageArea area;
    bool drawnSmaller;
  };
  SetRate("8");
  PostRents(120);
  ListAccount(book(), "110");
  const int numberX = book() == Book::Plain ? 1600 : 1500;
  for (const Paper& paper : {Paper{"JIS B5", kJisB5, true}, Paper{"Letter", kLetter, false},
                             Paper{"A4 landscape", kA4Landscape, false},
                             Paper{"A4 portrait", kA4Portrait, false}}) {
    SCOPED_TRACE(paper.name);
    desktop.SetPrintableArea(paper.area);
    desktop.AnswerPrinterDialog(true);
    Print();
    ASSERT_FALSE(desktop.Documents().empty());
    const auto& pages = desktop.Documents().back().pages;
    std::set<int> numbers;
    std::vector<std::string> outside;  // "page: text" of every text not whole on the paper
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const PrintedPage& page = pages[p];
      EXPECT_EQ(page.scale < 1.0, paper.drawnSmaller);
      int lowest = 0;
      for (const PlacedText& text : page.texts) {
        if ((text.y + Printer::kLineHeight) * page.scale > paper.area.height ||
            (text.x + TextWidthTwips(text.text)) * page.scale > paper.area.width) {
          outside.push_back(std::to_string(p) + ": " + text.text);
        }
        lowest = std::max(lowest, text.y);
        if (text.x != numberX) continue;
        if (const int number = std::atoi(text.text.c_str()); number > 0) numbers.insert(number);
      }
      // no room left for one more line on a page that is followed by another
      const int nextBottom = lowest + 2 * Printer::kLineHeight;
      if (p + 1 < pages.size()) {
        EXPECT_TRUE(nextBottom * page.scale > paper.area.height || nextBottom > Printer::kPageHeight)
            << "page " << p << " ends at " << lowest;
      }
    }
    EXPECT_TRUE(outside.empty()) << outside.size() << " texts, the first " << outside.front();
    EXPECT_EQ(numbers.size(), 120u);
    if (!numbers.empty()) {
      EXPECT_EQ(*numbers.begin(), 1);
      EXPECT_EQ(*numbers.rbegin(), 120);
    }
    if (paper.area == kA4Portrait) {
      ASSERT_EQ(pages.size(), 3u);
      ASSERT_FALSE(pages[0].texts.empty());
      ASSERT_FALSE(pages[1].texts.empty());
      EXPECT_EQ(pages[0].texts.back().y, Line(58));
      EXPECT_EQ(pages[1].texts.front().y, Printer::kContinuedPageTop);
    }
  }
  EXPECT_EQ(desktop.Documents().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Books, LedgerPrint, ::testing::Values(Book::Plain, Book::Taxed),
                         BookName);

}  // namespace ledger_print_test
}  // namespace
}  // namespace ledgerdesk::testing
