#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "app/app.h"
#include "journal/form2.h"
#include "qt/front_end.h"
#include "qt/qt_desktop.h"
#include "shell/close_box.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "support/data_folder.h"

namespace ledgerdesk::testing {

// The page objects of a PDF file ("/Type /Page", not the "/Type /Pages" tree).
inline std::size_t PdfPages(const std::string& bytes) {
  std::size_t pages = 0;
  const std::string mark = "/Type /Page";
  for (std::size_t at = bytes.find(mark); at != std::string::npos; at = bytes.find(mark, at + 1)) {
    if (at + mark.size() < bytes.size() && bytes[at + mark.size()] != 's') ++pages;
  }
  return pages;
}

// Answers the modal windows a call opens, as a person would: every 20 ms
// while one is open, `step` runs on it until it says it is done. When the
// script is still not done after `limit`, the test fails naming what it
// waited for and every modal window is closed from then on, so that a
// dialog that never comes or never gets where the test waits holds nothing
// up until CTest's time-out.
class ModalScript {
 public:
  ModalScript(std::function<bool(QWidget*)> step, std::string awaited,
              std::chrono::seconds limit = std::chrono::seconds(60))
      : step_(std::move(step)), awaited_(std::move(awaited)), limit_(limit), deadline_(limit) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start(20);
  }

 private:
  void Tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!deadline_.hasExpired()) {
      if (modal != nullptr && step_(modal)) timer_.stop();
      return;
    }
    if (!gaveUp_) {
      gaveUp_ = true;
      ADD_FAILURE() << "still waiting for " << awaited_ << " after " << limit_.count() << " s";
    }
    if (modal != nullptr) modal->close();
  }

  std::function<bool(QWidget*)> step_;
  std::string awaited_;
  std::chrono::seconds limit_;
  QDeadlineTimer deadline_;
  bool gaveUp_ = false;
  QTimer timer_;
};

// The real Qt desktop with its modal dialogs answered from a script, so that
// a GUI test never waits for a person.
class ScriptedQtDesktop : public qt::QtDesktop {
 public:
  using qt::QtDesktop::QtDesktop;

  void MsgBox(const std::string& text, const std::string& title) override {
    messages.push_back({text, title});
  }
  bool AskYesNo(const std::string&, const std::string&) override {
    if (questionAnswers.empty()) return false;  // unscripted: nobody would answer
    const bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
  }
  // Opens the real printer dialog and answers it as a person would, once it
  // is shown: its OK (accept) or the Escape key (cancel).
  bool ShowPrinterDialog() override {
    if (printerAnswers.empty()) return false;  // unscripted: nobody would answer
    const bool answer = printerAnswers.front();
    printerAnswers.pop_front();
    // Answered from the dialog's own show event, once it is on the screen:
    // no waiting on a clock.
    PrinterDialogAnswerer answerer(answer, printerDialogsAnswered);
    QApplication::instance()->installEventFilter(&answerer);
    const bool confirmed = qt::QtDesktop::ShowPrinterDialog();
    QApplication::instance()->removeEventFilter(&answerer);
    return confirmed;
  }
  // Keeps each document, then prints it as the program does.
  void Print(const PrintDocument& document) override {
    printed.push_back(document);
    qt::QtDesktop::Print(document);
  }
  std::optional<std::filesystem::path> ShowSaveDialog(const std::string&,
                                                      const std::filesystem::path&) override {
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }

  std::vector<RecordingDesktop::Message> messages;
  std::deque<bool> questionAnswers;
  std::deque<bool> printerAnswers;
  int printerDialogsAnswered = 0;
  std::deque<std::optional<std::filesystem::path>> saveAnswers;
  std::vector<PrintDocument> printed;

 private:
  // Watches for the printer dialog's show event and answers it as a person
  // would once it is shown: its OK (accept) or the Escape key (cancel).
  class PrinterDialogAnswerer : public QObject {
   public:
    PrinterDialogAnswerer(bool confirm, int& answered) : confirm_(confirm), answered_(answered) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Show && !answering_) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(watched)) {
          answering_ = true;
          QTimer::singleShot(0, dialog, [dialog, confirm = confirm_, &answered = answered_] {
            ++answered;
            if (confirm) {
              dialog->accept();
            } else {
              QTest::keyClick(dialog, Qt::Key_Escape);
            }
          });
        }
      }
      return false;
    }

   private:
    bool confirm_;
    int& answered_;
    bool answering_ = false;
  };
};

// The program's windows over a temporary data folder.
class GuiTest : public ::testing::Test {
 protected:
  GuiTest() : frontEnd(app, [this](Form& form) { CloseBoxPressed(app, form); }) {}
  ~GuiTest() override {
    // The program's end stays pending in Qt when no event loop runs, and
    // would close the next test's modal dialogs at once: take it here.
    if (desktop.EndRequested()) {
      QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
      QCoreApplication::exec();
    }
  }

  QWidget* WindowOf(const Form& form) const {
    QWidget* window = AnyWindowOf(form);
    EXPECT_NE(window, nullptr) << form.Name() << " has no window";
    return window;
  }

  // The program started again on the same data folder, as a user starts it
  // after "終　　了": a new App with windows of its own, which the helpers
  // here find as they find the first run's.
  App& StartAgain() {
    laterRuns_.push_back(std::make_unique<Run>(desktop));
    return laterRuns_.back()->app;
  }

  // The plain book opened from the edition screen and its journal screen
  // entered from the menu, as a user starts the day's entries.
  form2& OpenPlainJournal() {
    app.screen<Form17>().Show();
    Click(app.screen<Form17>(), "Command1");
    Click(app.screen<Form13>(), "Command2");
    return app.screen<form2>();
  }

  template <typename View = QWidget>
  View* Find(const Form& form, const char* name) const {
    QWidget* window = WindowOf(form);
    View* view = window ? window->findChild<View*>(QString::fromUtf8(name)) : nullptr;
    EXPECT_NE(view, nullptr) << form.Name() << " has no " << name;
    return view;
  }

  void Click(const Form& form, const char* button) const {
    if (auto* view = Find<QPushButton>(form, button)) QTest::mouseClick(view, Qt::LeftButton);
  }

  // Types a text as an input method commits it, so Japanese arrives whole
  // (QTest's key clicks know Latin-1 only).
  void Type(const Form& form, const char* box, const QString& text) const {
    auto* view = Find<QLineEdit>(form, box);
    if (!view) return;
    view->setFocus();
    view->selectAll();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(view, &event);
  }

  // Types one line into the plain journal's entry boxes and presses "ＯＫ",
  // as a user registers an entry.
  void RegisterPlainEntry(const form2& journal, const QString& date, const QString& debit,
                          const QString& credit, const QString& amount,
                          const QString& description) const {
    Type(journal, "Text1", date);
    Type(journal, "Text2", debit);
    Type(journal, "Text3", credit);
    Type(journal, "Text4", amount);
    Type(journal, "Text5", description);
    Click(journal, "Command1");
  }

  void ChooseListItem(const Form& form, const char* list, const QString& item) const {
    auto* view = Find<QListWidget>(form, list);
    if (!view) return;
    const auto found = view->findItems(item, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << "no item " << item.toStdString();
    view->scrollToItem(found.front());  // a long list shows the item first
    const QRect rect = view->visualItemRect(found.front());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
  }

  bool Shown(const Form& form) const {
    QWidget* window = AnyWindowOf(form);
    return window && window->isVisible();
  }

  // Presses a button that leads to another screen, which must then show.
  void ClickThrough(const Form& from, const char* button, const Form& to) const {
    Click(from, button);
    ASSERT_TRUE(Shown(to)) << to.Name() << " after " << from.Name() << "." << button;
  }

  QString LabelText(const Form& form, const char* label) const {
    auto* view = Find<QLabel>(form, label);
    return view ? view->text() : QString();
  }

  // Where a widget of a screen stands in its window.
  QRect PlaceOf(const Form& form, const char* name) const {
    QWidget* view = Find(form, name);
    return view ? QRect(view->mapTo(WindowOf(form), QPoint(0, 0)), view->size()) : QRect();
  }

  // Lets the windows lay themselves out again, as after an event.
  static void Settle() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }

  QString Cell(const Form& form, const char* grid, int row, int col) const {
    auto* view = Find<QTableView>(form, grid);
    return view ? view->model()->index(row, col).data().toString() : QString();
  }

  DataFolder data;
  ScriptedQtDesktop desktop{data.Root()};
  App app{desktop};
  qt::FrontEnd frontEnd;

 private:
  struct Run {
    explicit Run(Desktop& on)
        : app(on), frontEnd(app, [this](Form& form) { CloseBoxPressed(app, form); }) {}
    App app;
    qt::FrontEnd frontEnd;
  };

  QWidget* AnyWindowOf(const Form& form) const {
    QWidget* window = frontEnd.WindowOf(form);
    for (const auto& run : laterRuns_) {
      if (window == nullptr) window = run->frontEnd.WindowOf(form);
    }
    return window;
  }

  // Declared last, so that the later runs' windows go before the first's.
  std::vector<std::unique_ptr<Run>> laterRuns_;
};

}  // namespace ledgerdesk::testing
