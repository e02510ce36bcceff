#pragma once

#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/answer.h"
#include "common/error_words.h"
#include "common/errors.h"

namespace ledgerdesk {

// What the user is told of an error: a file's or the printer's own Japanese
// words (a file's name the file, read or write); the system's description
// from the table of system texts; memory running out, so; a taxed rate that
// cannot be used, where the rate is set; anything else, whose text would be
// the library's or the program's own English, `otherWords`, in the words of
// the screen that asked. A standard-library text never reaches the user.
std::string WordsOf(const std::exception& error,
                    std::string_view otherWords = kInputErrorMessage);

// Whether the error is the input's (refused) or a file's, the printer's,
// the system's or memory's (failed).
AnswerKind KindOf(const std::exception& error);

template <typename T>
struct IsAnswer : std::false_type {};
template <typename T>
struct IsAnswer<Answer<T>> : std::true_type {};

// The answer of an operation whose body throws what it cannot do (the
// LedgerError family below it, a file that cannot be read or written):
// the body's own answer, or Done with what it returns, or for an error the
// answer in the words WordsOf gives, refused for the input and failed for
// the rest. A ProgrammingError is no answer: it goes on up.
template <typename Body>
auto Answering(Body body, std::string_view otherWords = kInputErrorMessage) {
  using Result = std::invoke_result_t<Body>;
  using Given = std::conditional_t<
      IsAnswer<Result>::value, Result,
      std::conditional_t<std::is_void_v<Result>, Answer<>, Answer<std::decay_t<Result>>>>;
  try {
    if constexpr (IsAnswer<Result>::value) {
      return body();
    } else if constexpr (std::is_void_v<Result>) {
      body();
      return Given::Done();
    } else {
      return Given::Done(body());
    }
  } catch (const ProgrammingError&) {
    throw;
  } catch (const std::exception& error) {
    return KindOf(error) == AnswerKind::Refused ? Given::Refused(WordsOf(error, otherWords))
                                                : Given::Failed(WordsOf(error, otherWords));
  }
}

}  // namespace ledgerdesk
