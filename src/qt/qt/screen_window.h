#pragma once

#include <QWidget>
#include <functional>
#include <map>

#include "controls/form.h"

namespace ledgerdesk::qt {

// The top-level window of one screen: the screen's widgets at their places
// (or in its rows), each mirrored by a Qt widget named after it. Typing,
// list clicks, grid selection and button clicks go back to the screen's own
// widgets.
class ScreenWindow : public QWidget {
  Q_OBJECT

 public:
  using CloseBox = std::function<void(Form&)>;
  // Told just before the window is shown or brought to the front.
  using Showing = std::function<void(ScreenWindow&)>;

  ScreenWindow(Form& form, CloseBox closeBox, Showing showing = {});

  Form& form() const { return form_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void LayOutRows();
  void LayOutPicture();
  QWidget* Mirror(Widget& widget);
  void FollowForm(Form::Event event);

  Form& form_;
  CloseBox closeBox_;
  Showing showing_;
  std::map<const Widget*, QWidget*> views_;
};

// Runs a handler from the view; an error that escapes it is shown, never
// allowed to end the program.
void RunHandler(QWidget* window, const std::function<void()>& handler);

}  // namespace ledgerdesk::qt
