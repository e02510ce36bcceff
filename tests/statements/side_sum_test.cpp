/*
 * Checks how SumSide and SumSideWhere total one side (debit or credit) of a journal for an account
 * code, either for the whole year or up to a cut-off date, and how JournalView copies a grid into
 * the entries they read. Each test builds a TinyJournal, wraps it in a JournalView with the book's
 * journal layout, then sums or reads entries from that view. A SideTotal puts taxable sides into
 * `taxable`, net of tax or as their tax part, and every other matched side in full into `other`. A
 * cell is converted only when a sum needs it, so a bad cell fails only those sums.
 */
#include "books/book_parts.h"
#include "statements/side_sum.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/number_text.h"
#include "statements/journal_view.h"
#include "support/journal_builder.h"

namespace ledgerdesk {
namespace {
namespace side_sum_test {

using testing::JournalLine;
using testing::TinyJournal;

// A small taxed year: income on 700 in January, February, March and at the
// very end of the grid, repairs on 760 dated 0, 40000 and in December, and
// two lines whose codes are not quite "700" or are missing.
const std::vector<JournalLine>& SmallYear() {
  // Each line gives the date, debit code, credit code, amount, debit class and credit class, and
  // optionally a grid row. The last line sits at row 5999, so a sum up to 1231 has to reach the
  // grid's last row.
  static const std::vector<JournalLine> lines = {
      {"131", "100", "700", "1,080", "不課税", "課税"},
      {"229", "100", "700", "2,000", "不課税", "非課税"},
      {"230", "700", "100", "108", "課税", "不課税"},
      {"0", "760", "110", "10,800", "課税", "不課税"},
      {"40000", "760", "110", "5,400", "課税", "不課税"},
      {"1231", "760", "110", "3,000", "", ""},
      {"131", "", "110", "500", "", ""},
      {"131", "100", "700 ", "9,999", "", "課税"},
      {"1231", "110", "700", "1,100", "不課税", "課税", 5999},
  };
  return lines;
}

// One query with its expected SideTotal; `name` names the generated test and is what a failure
// prints.
struct SumCase {
  const char* name;
  Book book;
  SideQuery query;
  SideTotal expected;
};

// GoogleTest prints a failing parameter through this, so the case is shown by its name.
void PrintTo(const SumCase& c, std::ostream* out) { *out << c.name; }

class SideSums : public ::testing::TestWithParam<SumCase> {};

TEST_P(SideSums, CountTheSidesOfTheCodeUpToTheCutoff) {
  const TinyJournal journal(GetParam().book, SmallYear());
  const JournalView view(journal, PartsOf(GetParam().book).journal);
  // Both halves of SideTotal are compared, so a side counted in the wrong half fails the case just
  // as a wrong sum would.
  EXPECT_EQ(SumSide(view, GetParam().query), GetParam().expected);
}

// Rates are fractions. At 8 % a side of 1,080 nets to 1,080 / 1.08 = 1,000, and its tax part is
// 80.
constexpr double k8 = 0.08;
constexpr double k10 = 0.10;

// CreditNetOfTaxAt8: the taxable credits on 700 are 1,080, which nets to 1,000, and 1,100, which
// nets to 1,018.52. The running total 2,018.52 rounds to 2,019, and the 非課税 2,000 goes whole into
// `other`. At 10 % the first nets to 981.82, which rounds to 982, plus 1,000 gives 1,982.
// DebitNetOfTax on 760: 10,800 and 5,400 net to 15,000, and the classless 3,000 goes to `other`.
// CreditGrossOfAnAssetCode adds the 10,800 dated 0 and the 500 dated 131, giving 11,300.
INSTANTIATE_TEST_SUITE_P(
    SmallYear, SideSums,
    ::testing::Values(
        // Gross: every side in full, dates up to and including the cut-off.
        SumCase{"CreditGrossWholeYear", Book::Taxed, {JournalSide::Credit, "700"}, {0, 4180}},
        SumCase{"CreditGrossTo131", Book::Taxed, {JournalSide::Credit, "700", 131}, {0, 1080}},
        SumCase{"CreditGrossTo229", Book::Taxed, {JournalSide::Credit, "700", 229}, {0, 3080}},
        SumCase{"CreditGrossTo1231TakesTheLastRow",
                Book::Taxed,
                {JournalSide::Credit, "700", 1231},
                {0, 4180}},
        SumCase{"DebitGrossDated230MissesFebruary",
                Book::Taxed,
                {JournalSide::Debit, "700", 229},
                {0, 0}},
        SumCase{"DebitGrossTo1231", Book::Taxed, {JournalSide::Debit, "700", 1231}, {0, 108}},
        SumCase{"Date0CountsInJanuary", Book::Taxed, {JournalSide::Debit, "760", 131}, {0, 10800}},
        SumCase{"Date40000IsLaterThanDecember",
                Book::Taxed,
                {JournalSide::Debit, "760", 1231},
                {0, 13800}},
        SumCase{
            "Date40000CountsInTheWholeYear", Book::Taxed, {JournalSide::Debit, "760"}, {0, 19200}},
        SumCase{
            "CreditGrossOfAnAssetCode", Book::Taxed, {JournalSide::Credit, "110", 131}, {0, 11300}},
        // Net of tax: taxable sides net into `taxable`, the rest in full into `other`.
        SumCase{"CreditNetOfTaxAt8",
                Book::Taxed,
                {JournalSide::Credit, "700", 1231, NetOfTaxAt(k8)},
                {2019, 2000}},
        SumCase{"CreditNetOfTaxAt10",
                Book::Taxed,
                {JournalSide::Credit, "700", 1231, NetOfTaxAt(k10)},
                {1982, 2000}},
        SumCase{"CreditNetOfTaxTo131",
                Book::Taxed,
                {JournalSide::Credit, "700", 131, NetOfTaxAt(k8)},
                {1000, 0}},
        SumCase{"DebitNetOfTaxSplitsByTheSidesOwnClass",
                Book::Taxed,
                {JournalSide::Debit, "760", kWholeYear, NetOfTaxAt(k8)},
                {15000, 3000}},
        SumCase{"DebitNetOfTaxAt10",
                Book::Taxed,
                {JournalSide::Debit, "700", 1231, NetOfTaxAt(k10)},
                {98, 0}},
        // Tax part: only taxable sides count.
        SumCase{"CreditTaxPartAt8",
                Book::Taxed,
                {JournalSide::Credit, "700", 1231, TaxPartAt(k8)},
                {161, 0}},
        SumCase{"CreditTaxPartAt10",
                Book::Taxed,
                {JournalSide::Credit, "700", 1231, TaxPartAt(k10)},
                {198, 0}},
        SumCase{"DebitTaxPartWholeYear",
                Book::Taxed,
                {JournalSide::Debit, "760", kWholeYear, TaxPartAt(k8)},
                {1200, 0}},
        // Codes are exact texts; the empty code matches nothing.
        SumCase{"CodeWithATrailingBlank", Book::Taxed, {JournalSide::Credit, "700 "}, {0, 9999}},
        SumCase{"CodeWithALeadingZero", Book::Taxed, {JournalSide::Credit, "0700"}, {0, 0}},
        SumCase{"EmptyCodeMatchesNoRow", Book::Taxed, {JournalSide::Debit, ""}, {0, 0}},
        SumCase{"EmptyCodeMatchesNoRowUpToACutoff",
                Book::Taxed,
                {JournalSide::Debit, "", 1231},
                {0, 0}},
        // The plain book has no classes: nothing is taxable.
        SumCase{"PlainBookGross", Book::Plain, {JournalSide::Credit, "700", 229}, {0, 3080}},
        SumCase{"PlainBookNetOfTaxIsGross",
                Book::Plain,
                {JournalSide::Credit, "700", 1231, NetOfTaxAt(k8)},
                {0, 4180}},
        SumCase{"PlainBookHasNoTaxPart",
                Book::Plain,
                {JournalSide::Credit, "700", 1231, TaxPartAt(k8)},
                {0, 0}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The running totals are rounded after every side, halves to even.
TEST(SideSum, RoundsTheRunningTotalAfterEverySide) {
  // Each 100 nets to 92.59 at 8 %. Rounding after each side gives 93, then 185.59, which rounds to
  // 186; rounding the plain sum 185.19 would give 185. The tax parts of 7.41 give 7, then 14.41,
  // which rounds to 14 rather than 15.
  const TinyJournal journal(Book::Taxed, {{"101", "100", "700", "100", "", "課税"},
                                          {"102", "100", "700", "100", "", "課税"}});
  const JournalView view(journal, TaxedJournal());
  EXPECT_EQ(SumSide(view, {JournalSide::Credit, "700", 131, NetOfTaxAt(k8)}).taxable, 186);
  EXPECT_EQ(SumSide(view, {JournalSide::Credit, "700", 131, TaxPartAt(k8)}).taxable, 14);

  // Rate 100 %: the divisor 2 makes halves; 1 then 3 gives 0.5 -> 0, then 1.5 -> 2.
  const TinyJournal halves(Book::Taxed, {{"101", "100", "700", "1", "", "課税"},
                                         {"102", "100", "700", "3", "", "課税"},
                                         {"103", "100", "700", "1", "", "非課税"}});
  const SideTotal total = SumSide(JournalView(halves, TaxedJournal()),
                                  {JournalSide::Credit, "700", kWholeYear, NetOfTaxAt(1.0)});
  // The 非課税 line of 1 lands unchanged in `other`, and Total() adds it to the 2.
  EXPECT_EQ(total, (SideTotal{2, 1}));
  EXPECT_EQ(total.Total(), 3);
}

TEST(SideSum, TotalOfTheTwoSumsOverflowsLoudly) {
  // 2,000,000,000 twice goes past the 32-bit range and throws, while opposite signs cancel to 0
  // without error.
  EXPECT_THROW((SideTotal{2'000'000'000, 2'000'000'000}.Total()), OverflowError);
  EXPECT_EQ((SideTotal{-2'000'000'000, 2'000'000'000}.Total()), 0);
}

// A cell that cannot be read stops a sum only when the sum reads it.
struct FailureCase {
  const char* name;
  JournalLine line;
  SideQuery query;
  // Whether SumSide must throw for a journal that holds the sound line followed by `line`.
  bool fails;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class UnreadableCells : public ::testing::TestWithParam<FailureCase> {};

TEST_P(UnreadableCells, FailOnlyWhereASumReadsThem) {
  // A sound line first, so a failure is not mistaken for an empty journal.
  const TinyJournal journal(Book::Taxed,
                            {{"101", "760", "700", "1,000", "課税", "課税"}, GetParam().line});
  const JournalView view(journal, TaxedJournal());  // building the view never fails
  if (GetParam().fails) {
    // EXPECT_THROW also accepts types derived from LedgerError, so a case need not say which
    // reader failed.
    EXPECT_THROW(SumSide(view, GetParam().query), LedgerError);
  } else {
    EXPECT_NO_THROW(SumSide(view, GetParam().query));
  }
}

// SumLeaves32Bits: the sound 1,000 plus 2,147,483,000 is 2,147,484,000, which is past
// 2,147,483,647. A date is read only on a row whose code and side match, and only when the query
// has a cut-off. A tax-part sum never reads the amount of an untaxed side.
INSTANTIATE_TEST_SUITE_P(
    Journal, UnreadableCells,
    ::testing::Values(FailureCase{"AmountOnACountedRow",
                                  {"131", "100", "700", "abc"},
                                  {JournalSide::Credit, "700", 131},
                                  true},
                      FailureCase{"EmptyAmountOnACountedRow",
                                  {"131", "100", "700", ""},
                                  {JournalSide::Credit, "700"},
                                  true},
                      FailureCase{"AmountOnAnotherCodesRow",
                                  {"131", "100", "720", "abc"},
                                  {JournalSide::Credit, "700", 131},
                                  false},
                      FailureCase{"AmountOnTheOtherSide",
                                  {"131", "100", "700", "abc"},
                                  {JournalSide::Debit, "760"},
                                  false},
                      FailureCase{"AmountDatedAfterTheCutoff",
                                  {"201", "100", "700", "abc"},
                                  {JournalSide::Credit, "700", 131},
                                  false},
                      FailureCase{"AmountOfAnUntaxedSideInATaxPartSum",
                                  {"131", "100", "700", "abc", "", "非課税"},
                                  {JournalSide::Credit, "700", 131, TaxPartAt(k8)},
                                  false},
                      FailureCase{"AmountOfATaxedSideInATaxPartSum",
                                  {"131", "100", "700", "abc", "", "課税"},
                                  {JournalSide::Credit, "700", 131, TaxPartAt(k8)},
                                  true},
                      FailureCase{"DateOnAMatchingRow",
                                  {"abc", "100", "700", "500"},
                                  {JournalSide::Credit, "700", 1231},
                                  true},
                      FailureCase{"DateBeyond32Bits",
                                  {"3000000000", "100", "700", "500"},
                                  {JournalSide::Credit, "700", 1231},
                                  true},
                      FailureCase{"DateIsNotReadForTheWholeYear",
                                  {"abc", "100", "700", "500"},
                                  {JournalSide::Credit, "700"},
                                  false},
                      FailureCase{"DateOnAnotherCodesRow",
                                  {"abc", "100", "720", "500"},
                                  {JournalSide::Credit, "700", 1231},
                                  false},
                      FailureCase{"SumLeaves32Bits",
                                  {"131", "100", "700", "2,147,483,000"},
                                  {JournalSide::Credit, "700", 131},
                                  true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SideSum, AnUnreadableAmountRaisesTheReadersOwnError) {
  const TinyJournal journal(Book::Plain, {{"131", "100", "700", "1,000円"}});
  const JournalView view(journal, PlainJournal());
  // The error comes through as the number reader's own NotANumberError rather than a wrapping
  // type.
  EXPECT_THROW(SumSide(view, {JournalSide::Credit, "700"}), NotANumberError);
  EXPECT_THROW(SumSide(view, {JournalSide::Credit, "700"}), NotANumberError);  // kept, raised again
}

// The tax rows of a balance sheet take every taxable side whose code lies in
// a range; the code is read as a number only on taxable sides.
TEST(SideSumWhere, TestsTheClassBeforeTheCode) {
  // Reads the code as a 32-bit number and keeps codes below 640 or above 730, so 760 and 200 are
  // taken and 700 is not.
  const auto inputTaxCode = [](std::string_view code) {
    const std::int32_t c = ToInt32(code);
    return c < 640 || c > 730;
  };
  // Row 101's "abc" debit code is on a 不課税 side, so the class test rejects it before the predicate
  // could fail on it; row 201 lies past the cut-off 131.
  const TinyJournal journal(Book::Taxed, {{"101", "abc", "700", "99", "不課税", ""},
                                          {"102", "760", "110", "10,800", "課税", ""},
                                          {"103", "700", "110", "1,080", "課税", ""},
                                          {"104", "200", "110", "5,400", "課税", ""},
                                          {"201", "760", "110", "1,080", "課税", ""}});
  const JournalView view(journal, TaxedJournal());
  // At 8 %, 10,800 gives 800 and 5,400 gives 400, 1,200 in all; the 1,080 on code 700 is out of
  // range.
  EXPECT_EQ(SumSideWhere(view, JournalSide::Debit, inputTaxCode, 131, TaxPartAt(k8)),
            (SideTotal{1200, 0}));

  // The same code on a taxable side reaches the predicate, and its NotANumberError passes through
  // SumSideWhere.
  const TinyJournal broken(Book::Taxed, {{"101", "abc", "700", "99", "課税", ""}});
  EXPECT_THROW(SumSideWhere(JournalView(broken, TaxedJournal()), JournalSide::Debit, inputTaxCode,
                            131, TaxPartAt(k8)),
               NotANumberError);
}

TEST(JournalView, KeepsEntriesInRowOrderAndSkipsEmptyRows) {
  TinyJournal journal(Book::Taxed, SmallYear());
  const JournalView view(journal, TaxedJournal());
  // The empty grid rows before row 5999 give no entry, so the count equals the nine lines.
  ASSERT_EQ(view.Entries().size(), SmallYear().size());
  EXPECT_EQ(view.Entries().front().GridRow(), 1);
  EXPECT_EQ(view.Entries().back().GridRow(), 5999);
  EXPECT_EQ(view.Entries().back().Date(), 1231);
  EXPECT_EQ(view.Entries().back().Amount(), 1100.0);
  // Row 5999 is 課税 only on its credit side, so taxability is decided per side.
  EXPECT_TRUE(view.Entries().back().IsTaxable(JournalSide::Credit));
  EXPECT_FALSE(view.Entries().back().IsTaxable(JournalSide::Debit));
  EXPECT_EQ(view.CodeText(view.Entries().back().Code(JournalSide::Debit)), "110");

  // The view holds its own converted copy: a later change of the grid does not reach it.
  journal.setTextMatrix(1, TaxedJournal().amount, "abc");
  // The gross credit sum on 700 up to 131 still finds row 1's 1,080 in `other`, not the "abc"
  // written afterwards.
  EXPECT_EQ(SumSide(view, {JournalSide::Credit, "700", 131}).other, 1080);
}

// The ledgers show an entry's cells as typed: the view keeps each text as
// it stood, whatever it converts, and also after the grid changes.
TEST(JournalView, KeepsEachEntrysCellsAsTheyStand) {
  struct Case {
    Book book;
    JournalLine line;
    std::string debitClass, creditClass;  // as the view keeps them
  };
  // The taxed case holds texts that a conversion would alter: the leading zero of "0131", the
  // decimal "1,080.50", the trailing blank of "課税 " and a full-width space in a name. The plain
  // case has an amount that is no number, which the view still accepts.
  for (const Case& c :
       {Case{Book::Taxed,
             {"0131", "100", "700", "1,080.50", "課税 ", "課税", 7, "現　金", "賃貸料", "1月分 家賃"},
             "課税 ", "課税"},
        Case{Book::Plain,
             {"229", "760", "100", "千円", "", "", 9, "修繕費", "現金", ""},
             "", ""}}) {
    TinyJournal journal(c.book, {c.line});
    const JournalView view(journal, PartsOf(c.book).journal);
    ASSERT_EQ(view.Entries().size(), 1u);
    // Written after the view was built, so TextsOf must still give the description the view
    // copied.
    journal.setTextMatrix(c.line.row, PartsOf(c.book).journal.description, "changed later");
    const JournalEntryTexts texts = view.TextsOf(view.Entries().front());
    EXPECT_EQ(texts.date, c.line.date);
    // The voucher number is the entry's grid row as text, 7 and 9 here.
    EXPECT_EQ(texts.voucherNo, std::to_string(c.line.row));
    EXPECT_EQ(texts.amount, c.line.amount);
    EXPECT_EQ(texts.Name(JournalSide::Debit), c.line.debitName);
    EXPECT_EQ(texts.Name(JournalSide::Credit), c.line.creditName);
    // An empty description comes back as the fixed text "摘要"; a filled one comes back as written.
    EXPECT_EQ(texts.description, c.line.description.empty() ? "摘要" : c.line.description);
    EXPECT_EQ(texts.TaxClass(JournalSide::Debit), c.debitClass);
    EXPECT_EQ(texts.TaxClass(JournalSide::Credit), c.creditClass);
  }

  const TinyJournal journal(Book::Plain, {{"131", "100", "700", "1,000"}});
  const JournalView view(journal, PlainJournal());
  const JournalView other(journal, PlainJournal());
  // An entry is tied to the view that made it, so handing one from a second view over the same
  // journal throws ProgrammingError.
  EXPECT_THROW(view.TextsOf(other.Entries().front()), ProgrammingError);
}

}  // namespace side_sum_test
}  // namespace
}  // namespace ledgerdesk
