/*
 * Bookkeeping-service topic page; SupportTopicPage supplies the layout and the back button.
 */
#include "shell/form41.h"

#include "shell/page_texts.h"

namespace ledgerdesk {

Form41::Form41(App& app) : SupportTopicPage(app, "Form41", page_texts::kBookkeepingService) {}

}  // namespace ledgerdesk
