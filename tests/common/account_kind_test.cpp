#include "common/account_kind.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/errors.h"

namespace ledgerdesk {

void PrintTo(AccountKind kind, std::ostream* out) {
  constexpr const char* kNames[] = {"Asset",  "LiabilityOrCapital", "LiabilitiesTotal", "BeforeIncome",
                                    "Income", "IncomeTotal",        "Expense"};
  *out << kNames[static_cast<int>(kind)];
}

namespace {
namespace account_kind_test {

constexpr auto kAsset = AccountKind::Asset;
constexpr auto kLiability = AccountKind::LiabilityOrCapital;
constexpr auto kLiabilitiesTotal = AccountKind::LiabilitiesTotal;
constexpr auto kBeforeIncome = AccountKind::BeforeIncome;
constexpr auto kIncome = AccountKind::Income;
constexpr auto kIncomeTotal = AccountKind::IncomeTotal;
constexpr auto kExpense = AccountKind::Expense;

// The kind of a code at each bound of the table, on both sides of it, read
// from its text as a number with its fraction: no rounding moves a code
// across a bound.
TEST(AccountKind, TheCodeReadAsANumberFallsInOneRange) {
  struct Case {
    std::string code;
    AccountKind expected;
  };
  for (const Case& c : std::vector<Case>{
           {"-5", kAsset},          {"0", kAsset},           {"99", kAsset},
           {"100", kAsset},         {"330", kAsset},         {"340", kAsset},
           {"340.0", kAsset},       {"340.01", kLiability},  {"341", kLiability},
           {"350", kLiability},     {"430", kLiability},     {"630", kLiability},
           {"639", kLiability},     {"639.99", kLiability},  {"640", kLiabilitiesTotal},
           {" 640 ", kLiabilitiesTotal}, {"640.5", kBeforeIncome}, {"650", kBeforeIncome},
           {"699", kBeforeIncome},  {"699.5", kBeforeIncome}, {"700", kIncome},
           {"700.0", kIncome},      {"710", kIncome},        {"720", kIncome},
           {"720.4", kIncomeTotal}, {"721", kIncomeTotal},   {"730", kIncomeTotal},
           {"730.1", kExpense},     {"731", kExpense},       {"740", kExpense},
           {"890", kExpense},       {"930", kExpense},       {"1,000", kExpense},
           {"40000", kExpense}}) {
    EXPECT_EQ(AccountKindOf(c.code), c.expected) << "\"" << c.code << "\"";
  }
}

TEST(AccountKind, ACodeThatIsNoNumberIsRefused) {
  for (const std::string code : {"", " ", "abc", "７００", "700a", "現金", "7e2", "1,,000"}) {
    EXPECT_THROW(AccountKindOf(code), NotANumberError) << "\"" << code << "\"";
  }
}

// What each kind answers: the side its balance grows on, whether the opening
// balance sheet carries it, and which tax account takes its tax part.
TEST(AccountKind, EachKindGrowsOnOneSideOpensAndGivesItsTaxPart) {
  struct Case {
    AccountKind kind;
    JournalSide grows;
    bool onBalanceSheet;
    TaxPartAccount taxPart;
  };
  constexpr auto kInput = TaxPartAccount::InputTax;
  constexpr auto kOutput = TaxPartAccount::OutputTax;
  constexpr auto kNeither = TaxPartAccount::Neither;
  constexpr auto kDebit = JournalSide::Debit;
  constexpr auto kCredit = JournalSide::Credit;
  for (const Case& c : {Case{kAsset, kDebit, true, kInput}, Case{kLiability, kCredit, true, kInput},
                        Case{kLiabilitiesTotal, kCredit, true, kNeither},
                        Case{kBeforeIncome, kCredit, false, kNeither},
                        Case{kIncome, kCredit, false, kOutput},
                        Case{kIncomeTotal, kDebit, false, kNeither},
                        Case{kExpense, kDebit, false, kInput}}) {
    EXPECT_EQ(BalanceGrowsOn(c.kind), c.grows) << ::testing::PrintToString(c.kind);
    EXPECT_EQ(OnBalanceSheet(c.kind), c.onBalanceSheet) << ::testing::PrintToString(c.kind);
    EXPECT_EQ(TaxPartAccountOf(c.kind), c.taxPart) << ::testing::PrintToString(c.kind);
  }
}

// The tax accounts are accounts of the balance sheet, each on its own half.
TEST(AccountKind, TheTaxAccountsStandOnTheirHalvesOfTheSheet) {
  EXPECT_EQ(AccountKindOf(kInputTaxAccountCode), kAsset);
  EXPECT_EQ(AccountKindOf(kOutputTaxAccountCode), kLiability);
}

}  // namespace account_kind_test
}  // namespace
}  // namespace ledgerdesk
