#pragma once

#include "shell/support_topic_page.h"

namespace ledgerdesk {

// A paid-support topic page: the price list of the income-tax return service.
class Form39 : public SupportTopicPage {
 public:
  explicit Form39(App& app);
};

}  // namespace ledgerdesk
