/*
 * Income-tax filing price page; SupportTopicPage supplies the layout and the back button.
 */
#include "shell/form39.h"

#include "shell/page_texts.h"

namespace ledgerdesk {

Form39::Form39(App& app) : SupportTopicPage(app, "Form39", page_texts::kFilingPrices) {}

}  // namespace ledgerdesk
