/*
 * Hands a statement its gathered journal, and throws a ProgrammingError where none was gathered.
 */
#include "statements/statement_inputs.h"

#include "common/errors.h"

namespace ledgerdesk {

const JournalView& StatementInputs::Journal() const {
  if (!journal) throw ProgrammingError("the statement has no journal to read");
  return *journal;
}

}  // namespace ledgerdesk
