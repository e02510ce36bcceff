/*
 * Tax-consultation topic page; SupportTopicPage supplies the layout and the back button.
 */
#include "shell/form40.h"

#include "shell/page_texts.h"

namespace ledgerdesk {

Form40::Form40(App& app) : SupportTopicPage(app, "Form40", page_texts::kTaxConsultation) {}

}  // namespace ledgerdesk
