// Every bad input the ledger screens of both books can receive, tried once
// over a listing already shown: the account code, journal cells and opening
// balances they cannot use, and the rate file of the taxed tax ledgers. A
// ledger writes no file.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/journal_builder.h"
#include "app/book_screens.h"
#include "books/account_tables.h"
#include "books/book_parts.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "support/bad_input.h"

namespace ledgerdesk {
namespace {
namespace bad_input_ledger_test {

using testing::BadInput;

// Cash (100) with an opening balance of 1000 and two lines, listed.
struct LedgerWorld {
  LedgerWorld(App& theApp, testing::DataFolder& theData, testing::RecordingDesktop&, Book theBook)
      : app(theApp), data(theData), book(theBook) {
    data.Write("data03zei.txt", "8\r\n");
    SetOpening("100", "1000");
    Post(1, "110", "100", "700", "1,080", "", "課税");
    Post(2, "120", "760", "100", "540", "課税", "");
    Code().setText("100");
    Ok();
  }

  bool Plain() const { return book == Book::Plain; }
  TextBox& Code() { return Plain() ? app.screen<Form3>().Text1 : app.screen<Form25>().Text1; }
  Label& Name() { return Plain() ? app.screen<Form3>().Label4 : app.screen<Form25>().Label4; }
  Grid& Listing() {
    return Plain() ? app.screen<Form3>().MSFlexGrid1 : app.screen<Form25>().MSFlexGrid1;
  }
  void Ok() {
    if (Plain()) {
      app.screen<Form3>().Command1.Click();
    } else {
      app.screen<Form25>().Command1.Click();
    }
  }

  // Journal line `row`, cells as given, as the journal screens write them.
  void Post(int row, const std::string& date, const std::string& debit, const std::string& credit,
            const std::string& amount, const std::string& debitClass = "",
            const std::string& creditClass = "") {
    testing::PostLine(app.book(book).journal, book, row,
                      {date, debit, credit, amount, debitClass, creditClass});
  }

  void SetOpening(const std::string& code, const std::string& amount) {
    const OpeningBalanceLayout& layout = PartsOf(book).openingBalances;
    const auto cell =
        OpeningBalanceCell(layout, layout.amountCodes, code, BalanceSheetField::Amount);
    ASSERT_TRUE(cell) << code;
    ScreensOf(book).openingBalances(app).setTextMatrix(cell->row, cell->col, amount);
  }

  App& app;
  testing::DataFolder& data;
  Book book;
};

using Input = BadInput<LedgerWorld>;

// A code the ledger cannot list: the input-error box, the listing as it was.
Input Unlisted(const char* name, std::string code) {
  return {.name = name,
          .arrange = [code](LedgerWorld& w) { w.Code().setText(code); },
          .press = [](LedgerWorld& w) { w.Ok(); },
          .boxes = {testing::InputError()}};
}

// Cash listed again over a book that `spoil` made unusable.
Input Unusable(const char* name, std::function<void(LedgerWorld&)> spoil) {
  return {.name = name,
          .arrange = spoil,
          .press = [](LedgerWorld& w) { w.Ok(); },
          .boxes = {testing::InputError()}};
}

// Listed without a box: `check` tells what the listing shows.
Input Listed(const char* name, std::string code, std::function<void(LedgerWorld&)> check) {
  return {.name = name,
          .arrange = [code](LedgerWorld& w) { w.Code().setText(code); },
          .press = [](LedgerWorld& w) { w.Ok(); },
          .refused = false,
          .check = std::move(check)};
}

// A tax ledger ("仮払消費税" or "仮受消費税") over a rate file it cannot use:
// the box says where the rate is set.
Input TaxLedgerRate(std::string name, CommandButton Form25::*ledger,
                    std::function<void(LedgerWorld&)> spoil) {
  return {.name = std::move(name),
          .arrange = std::move(spoil),
          .press = [ledger](LedgerWorld& w) { (w.app.screen<Form25>().*ledger).Click(); },
          .boxes = {testing::RateNotSet()},
          .onlyIn = Book::Taxed};
}

std::vector<Input> Inputs(Book) {
  const auto rate = [](std::string line) {
    return [line](LedgerWorld& w) { w.data.Write("data03zei.txt", line + "\r\n"); };
  };
  std::vector<Input> inputs = {
      Unlisted("CodeLetters", "abc"),
      Unlisted("CodeDigitsThenLetters", "100abc"),
      Unlisted("CodeFullWidthDigits", "１００"),
      Unlisted("CodeUnstorable", "😀"),
      Unlisted("CodeBeyond16Bits", "40000"),
      Unlisted("CodeBeyond32Bits", "99999999999"),
      Listed("CodeEmpty", "",
             [](LedgerWorld& w) {
               EXPECT_EQ(w.Name().Caption(), "科目コードエラー");
               EXPECT_EQ(w.Listing().Rows(), 2);
             }),
      // A code that names no account keeps the name shown and lists nothing.
      Listed("CodeNegative", "-100",
             [](LedgerWorld& w) {
               EXPECT_EQ(w.Name().Caption(), "現金");
               EXPECT_EQ(w.Listing().Rows(), 2);
             }),
      Listed("CodeFraction", "100.4",
             [](LedgerWorld& w) {
               EXPECT_EQ(w.Name().Caption(), "現金");
               EXPECT_EQ(w.Listing().Rows(), 2);
             }),
      Unusable("OpeningBalanceLetters", [](LedgerWorld& w) { w.SetOpening("100", "千円"); }),
      Unusable("OpeningBalanceFullWidthDigits",
               [](LedgerWorld& w) { w.SetOpening("100", "１０００"); }),
      Unusable("AmountLetters", [](LedgerWorld& w) { w.Post(3, "130", "100", "700", "千円"); }),
      Unusable("AmountEmpty", [](LedgerWorld& w) { w.Post(3, "130", "100", "700", ""); }),
      Unusable("BalanceBeyond32Bits", [](LedgerWorld& w) {
        w.Post(3, "130", "100", "700", "2,000,000,000");
        w.Post(4, "131", "100", "700", "2,000,000,000");
      }),
      // Dates sort as numbers where both read as numbers, otherwise as text.
      {.name = "DateLetters",
       .arrange = [](LedgerWorld& w) { w.Post(3, "abc", "100", "700", "500"); },
       .press = [](LedgerWorld& w) { w.Ok(); },
       .refused = false,
       .check =
           [](LedgerWorld& w) {
             ASSERT_EQ(w.Listing().Rows(), 5);
             EXPECT_EQ(w.Listing().TextMatrix(4, 0), "abc");
           }},
      {.name = "Date40000",
       .arrange = [](LedgerWorld& w) { w.Post(3, "40000", "100", "700", "500"); },
       .press = [](LedgerWorld& w) { w.Ok(); },
       .refused = false,
       .check =
           [](LedgerWorld& w) {
             ASSERT_EQ(w.Listing().Rows(), 5);
             EXPECT_EQ(w.Listing().TextMatrix(4, 0), "40000");
           }},
      // The plain ledger reads no file; the taxed one asks for the book's rate
      // only for a listed "課税" side, which cash has none of.
      {.name = "DataFolderMissing",
       .arrange = [](LedgerWorld& w) { w.data.RemoveFolder(); },
       .press = [](LedgerWorld& w) { w.Ok(); }},
      {.name = "DataFolderMissingForATaxableSide",
       .arrange =
           [](LedgerWorld& w) {
             w.data.RemoveFolder();
             w.Code().setText("700");
           },
       .press = [](LedgerWorld& w) { w.Ok(); },
       .boxes = {testing::RateNotSet()},
       .onlyIn = Book::Taxed},
  };
  const std::vector<std::pair<const char*, std::function<void(LedgerWorld&)>>> rates = {
      {"Missing", [](LedgerWorld& w) { std::filesystem::remove(w.data.Path("data03zei.txt")); }},
      {"InAMissingFolder", [](LedgerWorld& w) { w.data.RemoveFolder(); }},
      {"Empty", rate("")},
      {"Letters", rate("abc")},
      {"FullWidthDigits", rate("８")},
      {"WithPercentSign", rate("8%")},
      {"LeavingNothingToDivideBy", rate("-100")},
      {"BelowNothingToDivideBy", rate("-150")},
  };
  for (const auto& [ledger, button] :
       {std::pair{"InputTax", &Form25::Command5}, std::pair{"OutputTax", &Form25::Command6}}) {
    for (const auto& [name, spoil] : rates) {
      inputs.push_back(TaxLedgerRate(std::string(ledger) + "Rate" + name, button, spoil));
    }
    // A rate file the system cannot read is told as such.
    Input unreadable =
        TaxLedgerRate(std::string(ledger) + "RateFileUnreadable", button, [](LedgerWorld& w) {
          testing::PutFolderInPlaceOf(w.data.Path("data03zei.txt"));
        });
    unreadable.boxes = {testing::ReadRefused("data03zei.txt")};
    inputs.push_back(std::move(unreadable));
  }
  return inputs;
}

class LedgerBadInput : public testing::BadInputTest<LedgerWorld> {};

TEST_P(LedgerBadInput, IsRefusedOrListedAsTheScreenPromises) { TryIt(); }

INSTANTIATE_TEST_SUITE_P(EveryInput, LedgerBadInput, ::testing::ValuesIn(testing::InBooks(&Inputs)),
                         testing::RunName<LedgerWorld>);

}  // namespace bad_input_ledger_test
}  // namespace
}  // namespace ledgerdesk
