#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/account_kind.h"
#include "common/errors.h"

namespace ledgerdesk {
namespace {

// Which tax account takes a "課税" side's tax part, by its code read as a
// number with its fraction: no rounding moves a code across a bound.
TEST(TaxPartAccount, TheCodeReadAsANumberDecides) {
  struct Case {
    std::string code;
    TaxPartAccount expected;
  };
  constexpr auto kInput = TaxPartAccount::InputTax;
  constexpr auto kOutput = TaxPartAccount::OutputTax;
  constexpr auto kNeither = TaxPartAccount::Neither;
  for (const Case& c : std::vector<Case>{
           {"100", kInput}, {"280", kInput}, {"430", kInput}, {"639", kInput},
           {"639.6", kInput}, {"639.99", kInput}, {"640", kNeither}, {"650", kNeither},
           {"699", kNeither}, {"699.5", kNeither}, {"700", kOutput}, {"700.0", kOutput},
           {"705", kOutput}, {"710", kOutput}, {"720", kOutput}, {" 720 ", kOutput},
           {"720.4", kNeither}, {"721", kNeither}, {"730", kNeither}, {"730.1", kInput},
           {"731", kInput}, {"740", kInput}, {"930", kInput}, {"-5", kInput},
           {"1,000", kInput}, {"40000", kInput}}) {
    EXPECT_EQ(TaxPartAccountOf(c.code), c.expected) << "\"" << c.code << "\"";
  }
}

TEST(TaxPartAccount, ACodeThatIsNoNumberIsRefused) {
  for (const std::string code : {"", "abc", "７００", "700a", "現金", "7e2"}) {
    EXPECT_THROW(TaxPartAccountOf(code), NotANumberError) << "\"" << code << "\"";
  }
}

}  // namespace
}  // namespace ledgerdesk
