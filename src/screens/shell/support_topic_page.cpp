/*
 * Lays out a paid-support topic page with one fixed text and a back button, which returns to the
 * corner (Form37) when pressed.
 */
#include "shell/support_topic_page.h"

#include "shell/form37.h"

namespace ledgerdesk {

SupportTopicPage::SupportTopicPage(App& app, std::string name, const char* text)
    : Screen(app, std::move(name), Book::Plain) {
  using S = SupportTopicPage;
  Dress(Look<S>{
      .parts = {{.widget = &S::RichTextBox1, .words = text, .row = 0},
                {.widget = &S::Command1, .words = "戻る", .handler = &S::Command1_Click, .row = 1}}});
}

void SupportTopicPage::Command1_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
