#include "platform/controls.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "platform/form.h"

namespace ledgerdesk {
namespace {

TEST(TextBox, SingleLineBoxesHoldNoTabOrLineBreak) {
  TextBox single("Text1");
  single.setText("A\tB\r\nC");
  EXPECT_EQ(single.Text(), "A B  C");
  TextBox multi("Text3", {}, TextBox::Lines::Multi);
  multi.setText("A\r\nB");
  EXPECT_EQ(multi.Text(), "A\r\nB");
}

TEST(ListBox, SelectionAndText) {
  ListBox list("List1");
  EXPECT_EQ(list.Text(), "");
  list.AddItem("280");
  list.AddItem("290");
  list.setListIndex(1);
  EXPECT_EQ(list.Text(), "290");
  EXPECT_EQ(list.List(0), "280");
  EXPECT_THROW(list.setListIndex(2), OutOfRangeError);
  EXPECT_THROW(list.List(-1), OutOfRangeError);
  list.setListIndex(-1);
  EXPECT_EQ(list.Text(), "");
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
}

TEST(CommandButton, ClickRunsTheBoundHandlerUnlessDisabled) {
  CommandButton button("Command1", "O　K");
  int clicks = 0;
  button.Click();  // unbound: nothing happens
  button.onClick([&] { ++clicks; });
  button.Click();
  button.setEnabled(false);
  button.Click();
  EXPECT_EQ(clicks, 1);
}

TEST(Form, ShowAndHideTellTheObserver) {
  Form form("Form13");
  EXPECT_EQ(form.Caption(), "Form13");
  EXPECT_FALSE(form.Visible());
  std::vector<Form::Event> events;
  form.Subscribe([&](Form::Event e) { events.push_back(e); });
  form.Show();
  form.Show();  // brings it to the front again
  form.Hide();
  form.Hide();
  EXPECT_EQ(events, (std::vector<Form::Event>{Form::Event::Shown, Form::Event::Shown,
                                              Form::Event::Hidden}));
}

}  // namespace
}  // namespace ledgerdesk
