#pragma once

#include <optional>

#include "app/screen.h"
#include "books/book.h"
#include "platform/controls.h"

namespace ledgerdesk {

// The edition screen on which every run begins: opens the plain or the taxed
// book, and two information pages.
class Form17 : public Screen {
 public:
  explicit Form17(App& app);

  Label Label6{"Label6", "ソラミ会計　個人不動産Ver11.03"};
  Label Label1{"Label1", "消費税の対応版の選択"};
  Label Label2{"Label2", "消費税非対応版"};
  CommandButton Command1{"Command1", "O　K"};
  Label Label4{"Label4",
               "2事業年度前の売上総額が1000万円以下で、課税業者課税を選択されなかった方、また、"
               "2事業年度前の売上総額が5000万円以下で、簡易課税を選択された方は、"
               "上記の消費税非対応版を、クリックしてください。設定等の手間が省けます。"};
  Label Label3{"Label3", "消費税対応版 "};
  CommandButton Command2{"Command2", "O　K"};
  CommandButton Command3{"Command3", "申告サポートコーナー"};
  CommandButton Command4{"Command4", "作者紹介コーナー"};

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
