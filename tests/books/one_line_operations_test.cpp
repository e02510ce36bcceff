/*
 * Checks that the two one-line stores each write their value from a BookState to their own file as
 * a single CRLF-ended line. It also checks that a value that cannot be stored, or a write that
 * fails, leaves both the file and the value as they were. Each row of kOneLines pairs a test name
 * with a pointer to the BookState member, the store function and the file name. The parameterized
 * fixture reaches the value and the store through that row, so one test body covers both values.
 */
#include "books/one_line_operations.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>

#include "books/book_state.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"
#include "support/data_folder.h"
#include "support/file_faults.h"

// The user's name and the taxed rate stored from a book's state alone.

namespace ledgerdesk {
namespace {
namespace one_line_operations_test {

using testing::DataFolder;

struct OneLine {
  const char* name;
  // A pointer to a member, so the same body can set either value of one BookState.
  ObservedValue<std::string> BookState::*value;
  Answer<> (*store)(const BookState&, const std::filesystem::path&);
  const char* file;
};

const OneLine kOneLines[] = {
    {"UserName", &BookState::userName, StoreUserName, "data03aa.txt"},
    {"Rate", &BookState::rate, StoreRate, "data03zei.txt"},
};

void PrintTo(const OneLine& line, std::ostream* out) { *out << line.name; }

class OneLineOperations : public ::testing::TestWithParam<OneLine> {
 protected:
  ObservedValue<std::string>& Value() { return state.*GetParam().value; }
  // Writes into the file named by the row, inside this fixture's own data folder.
  Answer<> Store() { return GetParam().store(state, data.Path(GetParam().file)); }

  DataFolder data;
  BookState state{Book::Taxed};
};

TEST_P(OneLineOperations, StoresTheStatesValueAsOneLine) {
  Value().Set("山田　太郎 8");
  EXPECT_EQ(Store().Kind(), AnswerKind::Done);
  EXPECT_EQ(data.Read(GetParam().file), "山田　太郎 8\r\n");
  // An empty value still writes a line, made of the CRLF alone.
  Value().Set("");
  EXPECT_EQ(Store().Kind(), AnswerKind::Done);
  EXPECT_EQ(data.Read(GetParam().file), "\r\n");
}

TEST_P(OneLineOperations, RefusesWithoutWriting) {
  data.Write(GetParam().file, "before\r\n");
  Value().Set("名😀");
  // The refusal's words quote the one character that cannot be stored.
  Answer<> answer = Store();
  EXPECT_FALSE(answer.IsDone());
  EXPECT_EQ(
      answer.Words(),
      "保存できない文字が含まれています：「😀」\n別の文字に直してから、もう一度押してください。");

  Value().Set("8");
  // While this object lives, writes to the row's file fail; the expected words below are those of
  // an ENOSPC failure.
  const testing::FailingWrite full(GetParam().file);
  answer = Store();
  EXPECT_FALSE(answer.IsDone());
  EXPECT_EQ(answer.Words(),
            ledgerdesk::CannotWrite(data.Path(GetParam().file), SystemErrorText(ENOSPC)).what());
  // Neither refusal changed the file, and the value in the state is kept.
  EXPECT_EQ(data.Read(GetParam().file), "before\r\n");
  EXPECT_EQ(Value().Get(), "8");
}

std::string OneLineName(const ::testing::TestParamInfo<OneLine>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(BothValues, OneLineOperations, ::testing::ValuesIn(kOneLines),
                         OneLineName);

}  // namespace one_line_operations_test
}  // namespace
}  // namespace ledgerdesk
