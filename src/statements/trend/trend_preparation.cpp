#include "statements/trend/trend_preparation.h"

#include <string_view>

#include "books/book_parts.h"
#include "statements/statement_preparation.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"
#include "statements/trend/trend_table.h"

namespace ledgerdesk {
namespace {

// The table is filled before anything is shown or hidden, so an account
// file that cannot be read leaves `from` on screen.
template <typename Table>
void Prepare(App& app, Form& from, Book book, std::string_view plFile) {
  Table& table = app.screen<Table>();
  // No month of an earlier preparation may stay: a later quarter takes the
  // months before it as the table shows them.
  PrepareStatementGrid(table.MSFlexGrid1, app.Path(plFile), TrendMonthColumns(book));
  WriteTrendTableFrame(table.MSFlexGrid1, book);
  table.Show();
  from.Hide();
}

}  // namespace

void PrepareTrendStatement(App& app, Book book, Form& from) {
  if (book == Book::Plain) {
    Prepare<Form8>(app, from, book, PartsOf(book).files.plAccounts);
  } else {
    Prepare<Form31>(app, from, book, PartsOf(book).files.plAccounts);
  }
}

}  // namespace ledgerdesk
