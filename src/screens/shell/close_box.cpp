#include "shell/close_box.h"

#include <algorithm>

#include "app/book_screens.h"
#include "app/screen.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "shell/form19.h"

namespace ledgerdesk {
namespace {

bool EndsTheProgram(const App& app, const Form& form) {
  return &form == app.existing<Form17>() || &form == app.existing<Form13>() ||
         &form == app.existing<Form19>();
}

bool AnyScreenShown(const App& app) {
  const auto& screens = app.Screens();
  return std::any_of(screens.begin(), screens.end(), [](const Form* f) { return f->Visible(); });
}

// The program never runs on without a window: the open book's menu, or the
// edition screen when no book has been opened.
void ShowSomeScreen(App& app) {
  if (AnyScreenShown(app)) return;
  const Form17* edition = app.existing<Form17>();
  if (edition != nullptr && edition->OpenBook()) {
    BookMenu(app, *edition->OpenBook()).Show();
  } else {
    app.screen<Form17>().Show();
  }
}

}  // namespace

void CloseBoxPressed(App& app, Form& form) {
  if (EndsTheProgram(app, form)) {
    app.desktop().EndProgram();
    return;
  }
  // The front end knows its windows' screens only as forms.
  auto* screen = dynamic_cast<Screen*>(&form);
  if (screen != nullptr && !screen->ReadyToClose()) return;
  form.Hide();
  if (screen != nullptr && !screen->OpensOnTop() && screen->OwnBook()) {
    BookMenu(app, *screen->OwnBook()).Show();
  }
  ShowSomeScreen(app);
}

}  // namespace ledgerdesk
