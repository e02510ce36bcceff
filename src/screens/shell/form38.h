#pragma once

#include "shell/support_topic_page.h"

namespace ledgerdesk {

// A paid-support topic page: telephone help for users who keep their own books.
class Form38 : public SupportTopicPage {
 public:
  explicit Form38(App& app);
};

}  // namespace ledgerdesk
