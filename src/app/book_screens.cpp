#include "app/book_screens.h"

#include "shell/form13.h"
#include "shell/form19.h"

namespace ledgerdesk {

Form& BookMenu(App& app, Book book) {
  if (book == Book::Plain) return app.screen<Form13>();
  return app.screen<Form19>();
}

}  // namespace ledgerdesk
