#pragma once

#include "shell/support_topic_page.h"

namespace ledgerdesk {

// A paid-support topic page: bookkeeping done for users who cannot keep their books.
class Form41 : public SupportTopicPage {
 public:
  explicit Form41(App& app);
};

}  // namespace ledgerdesk
