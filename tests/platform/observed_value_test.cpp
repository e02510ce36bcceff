#include "platform/observed_value.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ledgerdesk {
namespace {

TEST(ObservedValue, AFollowerHearsTheValueAtOnceThenEveryChangeUntilItsSubscriptionGoes) {
  ObservedValue<std::string> value("1");
  std::vector<std::string> heard;
  {
    const Subscription subscription =
        value.Follow([&heard](const std::string& now) { heard.push_back(now); });
    value.Set("2");
    value.Set("2");  // the same value: nobody hears of it
    value.Set("");
  }
  value.Set("3");
  EXPECT_EQ(heard, (std::vector<std::string>{"1", "2", ""}));
  EXPECT_EQ(value.Get(), "3");
}

TEST(ObservedValue, AMovedSubscriptionEndsOnce) {
  ObservedValue<int> value(0);
  int heard = 0;
  Subscription kept;
  {
    Subscription first = value.Follow([&heard](int) { ++heard; });
    kept = std::move(first);
  }
  value.Set(1);
  kept = Subscription();
  value.Set(2);
  EXPECT_EQ(heard, 2);  // at once, then 1
}

}  // namespace
}  // namespace ledgerdesk
