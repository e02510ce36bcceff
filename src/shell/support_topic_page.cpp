/*
 * Builds a plain-book page that shows the given text in a rich text box, with one button under it
 * that goes to Form37.
 */
#include "shell/support_topic_page.h"

#include "shell/form37.h"

namespace ledgerdesk {

SupportTopicPage::SupportTopicPage(App& app, std::string name, const char* text)
    : Screen(app, std::move(name), Book::Plain), RichTextBox1("RichTextBox1", text) {
  AddRow({&RichTextBox1});
  AddRow({&Command1});
  Command1.onClick([this] { Command1_Click(); });
}

void SupportTopicPage::Command1_Click() { GoTo<Form37>(); }

}  // namespace ledgerdesk
