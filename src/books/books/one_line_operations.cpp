#include "books/one_line_operations.h"

#include <string_view>

#include "books/grid_file.h"
#include "common/errors.h"

namespace ledgerdesk {
namespace {

BookAnswer StoreOneLine(std::string_view text, const std::filesystem::path& file) {
  if (BookAnswer refusal = RefusalOfUnstorableText(text); !refusal.done) return refusal;
  try {
    WriteOneLineFile(file, text);
  } catch (const UnconfirmedWriteError& unconfirmed) {
    return BookAnswer::DoneButTold(unconfirmed.what());
  } catch (const FileError& failure) {
    return BookAnswer::Refused(failure.what());
  }
  return BookAnswer::Done();
}

}  // namespace

BookAnswer StoreUserName(const BookState& state, const std::filesystem::path& file) {
  return StoreOneLine(state.userName.Get(), file);
}

BookAnswer StoreRate(const BookState& state, const std::filesystem::path& file) {
  return StoreOneLine(state.rate.Get(), file);
}

}  // namespace ledgerdesk
