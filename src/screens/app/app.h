#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "books/book.h"
#include "books/book_state.h"
#include "statements/statements_state.h"
#include "controls/desktop.h"
#include "controls/form.h"
#include "controls/printer.h"

namespace ledgerdesk {

// Owns every screen, each book's state, the printer and the Desktop. A
// screen exists at most once: screen<T>() creates it on its first touch,
// runs its Form_Load once and returns the same instance ever after. Screens
// are never destroyed.
class App {
 public:
  explicit App(Desktop& desktop) : desktop_(desktop), printer_(desktop) {}
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  template <typename T>
  T& screen();

  // The screen if it was created already, else nullptr; creates nothing.
  template <typename T>
  T* existing() const {
    const auto it = screens_.find(std::type_index(typeid(T)));
    return it == screens_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Every screen created so far, in the order of creation.
  const std::vector<Form*>& Screens() const { return creationOrder_; }

  // The state of a book (its journal, account tables, entry numbers...),
  // made as the book starts on first use; reading it creates no screen. The
  // book's screens show it.
  BookState& book(Book book);

  // The book's statements as the statements menus prepared them and the
  // presses filled them (StatementsState), made on first use; reading them
  // creates no screen. The statement screens' grids show them.
  StatementsState& statements(Book book);

  Desktop& desktop() const { return desktop_; }
  Printer& printer() { return printer_; }

  // A program path ("c:\hinoki\data03c.txt") on this machine.
  std::filesystem::path Path(std::string_view programPath) const;

  // Told of each screen right after it is created, before its Form_Load.
  void OnScreenCreated(std::function<void(Form&)> observer) {
    createdObservers_.push_back(std::move(observer));
  }

 private:
  void Created(Form& form);

  Desktop& desktop_;
  Printer printer_;
  // Declared before the screens, so destroyed after those that show them.
  std::map<Book, std::unique_ptr<BookState>> books_;
  std::map<Book, std::unique_ptr<StatementsState>> statements_;
  std::map<std::type_index, std::unique_ptr<Form>> screens_;
  std::vector<Form*> creationOrder_;
  std::vector<std::function<void(Form&)>> createdObservers_;
};

template <typename T>
T& App::screen() {
  if (T* found = existing<T>()) return *found;
  auto created = std::make_unique<T>(*this);
  T& screen = *created;
  screens_.emplace(std::type_index(typeid(T)), std::move(created));
  Created(screen);
  if constexpr (requires(T& t) { t.Form_Load(); }) {
    screen.Form_Load();
  }
  return screen;
}

}  // namespace ledgerdesk
