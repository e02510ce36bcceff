#pragma once

#include <string>

#include "app/screen.h"
#include "books/book.h"
#include "controls/controls.h"

namespace ledgerdesk {

class ExplanationPage;

// What one explanation page shows and where its button leads: its look
// (the button on to the next page over the page's paragraphs, each in its
// own label, top to bottom) and the screen that comes next.
struct ExplanationPageLook {
  Look<ExplanationPage> look;
  Form& (*next)(App&);
};

// The two explanation pages of a book, read in turn.
struct ExplanationPageLooks {
  ExplanationPageLook first;
  ExplanationPageLook second;
};
const ExplanationPageLooks& ExplanationPageLooksOf(Book book);

// An explanation page of either book: the button on to the next page (or back
// to the menu) over the paragraphs of its look. A page shows only the labels
// its look names.
class ExplanationPage : public Screen {
 public:
  CommandButton Command1{"Command1"};
  Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"}, Label5{"Label5"},
      Label6{"Label6"}, Label7{"Label7"};

  void Command1_Click();

 protected:
  ExplanationPage(App& app, std::string name, Book book, const ExplanationPageLook& look);

 private:
  const ExplanationPageLook& look_;
};

}  // namespace ledgerdesk
