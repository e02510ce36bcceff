#pragma once

#include "shell/support_topic_page.h"

namespace ledgerdesk {

// A paid-support topic page: tax consultation.
class Form40 : public SupportTopicPage {
 public:
  explicit Form40(App& app);
};

}  // namespace ledgerdesk
