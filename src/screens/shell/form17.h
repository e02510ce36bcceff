#pragma once

#include <optional>

#include "app/screen.h"
#include "books/book.h"
#include "controls/controls.h"

namespace ledgerdesk {

// The edition screen on which every run begins: opens the plain or the taxed
// book, and two information pages.
class Form17 : public Screen {
 public:
  explicit Form17(App& app);

  Label Label6{"Label6"}, Label1{"Label1"}, Label2{"Label2"};
  CommandButton Command1{"Command1"};
  Label Label4{"Label4"}, Label3{"Label3"};
  CommandButton Command2{"Command2"}, Command3{"Command3"}, Command4{"Command4"};

  void Command1_Click();  // opens the plain book
  void Command2_Click();  // opens the taxed book
  void Command3_Click();  // filing-support page, on top
  void Command4_Click();  // about-the-program page, on top

  // The book whose "O　K" was pressed last; none before the first.
  std::optional<Book> OpenBook() const { return openBook_; }

 private:
  void Open(Book book);

  std::optional<Book> openBook_;
};

}  // namespace ledgerdesk
