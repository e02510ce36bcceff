#pragma once

#include <string>

#include "books/book.h"
#include "statements/shared/statement_screen.h"

namespace ledgerdesk {

// What the annual profit-and-loss and balance-sheet screens of both books
// share: their book.
class AnnualStatementScreen : public StatementScreen {
 public:
  AnnualStatementScreen(App& app, std::string name, Book book)
      : StatementScreen(app, std::move(name), book) {}
};

}  // namespace ledgerdesk
