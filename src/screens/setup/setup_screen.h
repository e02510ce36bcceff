#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/screen.h"
#include "books/book.h"
#include "controls/controls.h"
#include "platform/observed_value.h"

namespace ledgerdesk {

// The filter of the file-creation save dialog.
inline constexpr std::string_view kCreateFileFilter = "テキスト(*.txt)|*.txt|すべて(*.*)|*.*";

// What file creation writes: the name, then blanks up to the start of the next
// 14-column print zone (1 to 14 of them, a full-width character taking two
// columns, as in code page 932), and no line end.
std::string CreatedFileText(std::string_view name);

class SetupScreen;

// What a book's set-up screen shows, and where it leads: its look, with the
// words of each label and button and the handler of each button, the start
// of its title after file creation, and its account screen.
struct SetupScreenLook {
  Look<SetupScreen> look;
  std::string_view createdTitle;
  Form& (*accounts)(App&);
};
const SetupScreenLook& SetupScreenLookOf(Book book);

// The set-up screen of either book: the user's name, file creation, and the
// way on to the account screens. It holds every widget either book's screen
// has, under the names the books give them; a book shows those its look
// names.
class SetupScreen : public BookScreen {
 public:
  Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"},
      Label6{"Label6"}, Label7{"Label7"}, Label8{"Label8"}, Label11{"Label11"}, Label12{"Label12"},
      Label15{"Label15"}, Label16{"Label16"}, Label17{"Label17"}, Label33{"Label33"};
  TextBox Text1{"Text1"};  // the user's name (BookState::userName)
  CommandButton Command1{"Command1"}, Command2{"Command2"}, Command3{"Command3"},
      Command4{"Command4"};

  // The buttons' handlers; a book's look says which button runs which.
  void StoreName();  // writes the user's name to the name file
  // File creation: the save dialog (which asks before it replaces a file);
  // on a chosen path, the file made and the window title set to the look's
  // start and the path, also when the file could not be written or the name
  // holds characters it cannot. A cancel changes nothing. One of the book's
  // own data files is made as the book reads it when it starts empty: the
  // name file holds the name as StoreName stores it, every other one is
  // empty, so the book reads it as a missing file. Any other file is made of
  // the name box's text (CreatedFileText). The data folder's lock file,
  // also through a link, is refused with a message, and nothing is written.
  void CreateFile();
  // The account screen in this screen's place.
  void OpenAccounts();
  // The account screen over this screen, which stays shown under it until
  // its own menu button; then the name is stored, whatever becomes of it.
  void OpenAccountsStoringName();
  void BackToMenu();

 protected:
  SetupScreen(App& app, std::string name, Book book);

 private:
  // Writes the user's name (BookState::userName, which the name box shows)
  // to data03aa.txt as one line (books/one_line_operations.h), showing a
  // refusal or a failure.
  void StoreUserName();

  // Makes the file at the path last chosen, as CreateFile says.
  void CreateDataFile();

  const SetupScreenLook& look_;
  // The path last chosen in this screen's save dialog.
  std::filesystem::path creationPath_;
  // The name box shows the user's name of the book's state
  // (BookState::userName).
  Subscription nameShown_;
};

}  // namespace ledgerdesk
