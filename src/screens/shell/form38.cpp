/*
 * Telephone bookkeeping-support topic page, built on SupportTopicPage with its fixed text.
 */
#include "shell/form38.h"

#include "shell/page_texts.h"

namespace ledgerdesk {

Form38::Form38(App& app) : SupportTopicPage(app, "Form38", page_texts::kPhoneSupport) {}

}  // namespace ledgerdesk
