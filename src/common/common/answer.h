#pragma once

#include <optional>
#include <string>
#include <utility>

#include "common/errors.h"

namespace ledgerdesk {

// What an operation answers the screen that asked, in one shape for every
// operation of the program: done; done, with something to tell; refused,
// with the reason in the program's own words; or failed, in the words of
// the file, the printer or the system that failed (they name the file). An
// operation that is refused or fails has changed nothing; the screen shows
// the words, if any, in one message box (Screen::Told). How an operation
// comes to its answer is platform/answering.h's.

enum class AnswerKind { Done, DoneButTold, Refused, Failed };

// The result of an operation that has none to give but its being done.
struct Nothing {
  friend bool operator==(Nothing, Nothing) = default;
};

template <typename T = Nothing>
class [[nodiscard]] Answer {
 public:
  static Answer Done(T result = T()) { return Answer(AnswerKind::Done, {}, std::move(result)); }
  static Answer DoneButTold(T result, std::string words) {
    return Answer(AnswerKind::DoneButTold, std::move(words), std::move(result));
  }
  static Answer Refused(std::string words) {
    return Answer(AnswerKind::Refused, std::move(words), std::nullopt);
  }
  static Answer Failed(std::string words) {
    return Answer(AnswerKind::Failed, std::move(words), std::nullopt);
  }
  // Another operation's refusal or failure, passed on as this one's.
  template <typename U>
  static Answer NotDone(const Answer<U>& other) {
    if (other.IsDone()) throw ProgrammingError("an answer that was done passed on as not done");
    return Answer(other.Kind(), other.Words(), std::nullopt);
  }

  AnswerKind Kind() const { return kind_; }
  // Done, whether or not it tells something.
  bool IsDone() const { return kind_ == AnswerKind::Done || kind_ == AnswerKind::DoneButTold; }
  // What the user is told: "" for an operation done with nothing to tell.
  const std::string& Words() const { return words_; }

  // The result of an operation that was done; asking it of one that was not
  // is a ProgrammingError. A caller may take it over (std::move(*answer)).
  const T& operator*() const { return Result(); }
  const T* operator->() const { return &Result(); }
  T& operator*() { return const_cast<T&>(Result()); }
  T* operator->() { return &**this; }

 private:
  Answer(AnswerKind kind, std::string words, std::optional<T> result)
      : kind_(kind), words_(std::move(words)), result_(std::move(result)) {}

  const T& Result() const {
    if (!result_) throw ProgrammingError("the result of an operation that was not done");
    return *result_;
  }

  AnswerKind kind_;
  std::string words_;
  std::optional<T> result_;
};

}  // namespace ledgerdesk
