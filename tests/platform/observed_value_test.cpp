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

// A hold tells the observers once, at its end, and only of a change.
TEST(ObservedValue, AHoldTellsOnceAtItsEndAndOnlyOfAChange) {
  ObservedValue<int> value(0);
  std::vector<int> heard;
  const Subscription following = value.Follow([&heard](int v) { heard.push_back(v); });
  {
    auto held = value.HoldNotices();
    value.Set(1);
    value.Set(2);
    EXPECT_EQ(heard, std::vector<int>{0});
    {
      auto inner = value.HoldNotices();
      value.Set(3);
    }
    EXPECT_EQ(heard, std::vector<int>{0}) << "an inner hold ends inside the outer one";
    held.Release();
    EXPECT_EQ(heard, (std::vector<int>{0, 3}));
    held.Release();  // once only
  }
  {
    auto held = value.HoldNotices();
    value.Set(4);
    value.Set(3);  // back where the hold began: nothing to tell
  }
  EXPECT_EQ(heard, (std::vector<int>{0, 3}));
  value.Set(5);
  EXPECT_EQ(heard, (std::vector<int>{0, 3, 5}));
}

}  // namespace
}  // namespace ledgerdesk
