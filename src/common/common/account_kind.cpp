/*
 * Text-code overloads: the code is read as a number, fraction kept, and the numeric rules decide.
 */
#include "common/account_kind.h"

#include "common/number_text.h"

namespace ledgerdesk {

AccountKind AccountKindOf(std::string_view codeText) { return AccountKindOf(ToDouble(codeText)); }

TaxPartAccount TaxPartAccountOf(std::string_view accountCode) {
  return TaxPartAccountOf(AccountKindOf(accountCode));
}

}  // namespace ledgerdesk
