#pragma once

#include <string>

#include "app/screen.h"
#include "books/book.h"
#include "controls/controls.h"
#include "platform/observed_value.h"

namespace ledgerdesk {

class MainMenu;

// What a book's main menu shows: its look, with the words of each label and
// button and the handler of each button, and the pages its buttons open (the
// support corner where the book has one). The book's own screens it opens
// through ScreensOf(book).
struct MainMenuLook {
  Look<MainMenu> look;
  Form& (*explanation)(App&);
  Form& (*support)(App&);
};
const MainMenuLook& MainMenuLookOf(Book book);

// The main menu of either book. It holds every widget either book's menu
// has, under the names the books give them; a book shows those its look
// names.
class MainMenu : public BookScreen {
 public:
  Label menue{"menue"}, Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"},
      Label5{"Label5"}, Label6{"Label6"}, Label7{"Label7"}, Label10{"Label10"}, Label11{"Label11"};
  // The consumption-tax rate as typed (BookState::rate), where the book keeps
  // one.
  TextBox Text1{"Text1"};
  CommandButton Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"},
      Command4{"Command4"}, Command5{"Command5"}, Command6{"Command6"}, Command7{"Command7"};

  // The buttons' handlers; a book's look says which button runs which.
  void ShowExplanation();
  void ShowSetUp();
  // The journal screen is entered with the journal as last saved; a
  // journal that cannot be read is reported and the menu stays.
  void OpenJournal();
  // Every statement reads the journal of the book's state, loaded the same
  // way.
  void OpenStatements();
  void ShowSupport();
  void EndProgram();
  // Stores the rate exactly as typed (BookState::rate, which the box shows:
  // books/one_line_operations.h); the taxed computations read the file,
  // never the box. Characters the file cannot hold are refused and a file
  // that cannot be written is reported; either way the box keeps its text.
  void StoreRate();

 protected:
  MainMenu(App& app, std::string name, Book book);

 private:
  // Loads the book's journal, then shows `target` in the menu's place.
  void LoadJournalThenShow(Form& (*target)(App&));

  const MainMenuLook& look_;
  // The rate box shows the book's rate as typed (BookState::rate).
  Subscription rateShown_;
};

}  // namespace ledgerdesk
