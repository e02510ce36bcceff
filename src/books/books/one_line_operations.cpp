/*
 * Stores single text values to their files through one shared path that refuses unstorable
 * characters before any write is made.
 */
#include "books/one_line_operations.h"

#include <string_view>

#include "books/grid_file.h"
#include "books/unstorable_text.h"
#include "platform/answering.h"
#include "platform/text_file.h"
#include "common/errors.h"

namespace ledgerdesk {
namespace {

Answer<> StoreOneLine(std::string_view text, const std::filesystem::path& file) {
  return Answering([&] {
    Answer<> storable = RefusalOfUnstorableText(text);
    if (!storable.IsDone()) return storable;
    try {
      WriteOneLineFile(file, text);
    } catch (const UnconfirmedWriteError& unconfirmed) {
      return Answer<>::DoneButTold({}, unconfirmed.what());
    }
    return storable;
  });
}

}  // namespace

Answer<> StoreUserName(const BookState& state, const std::filesystem::path& file) {
  return StoreOneLine(state.userName.Get(), file);
}

Answer<> StoreRate(const BookState& state, const std::filesystem::path& file) {
  return StoreOneLine(state.rate.Get(), file);
}

Answer<> CreateChosenFile(const std::filesystem::path& file, std::string_view text) {
  return Answering([&] {
    Answer<> storable = RefusalOfUnstorableText(text);
    // No unconfirmed write is caught here, so it fails like any other write error.
    if (storable.IsDone()) ReplaceTextFile(file, text);
    return storable;
  });
}

}  // namespace ledgerdesk
