#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <iconv.h>

namespace ledgerdesk {

// One iconv conversion descriptor. It never fails on the text: a sequence it
// cannot convert is replaced and skipped, and the conversion goes on.
class IconvConverter {
 public:
  // Throws FileError when the system has no such conversion.
  IconvConverter(const char* to, const char* from);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  // Converts `in`; on a sequence it cannot convert, appends `replacement` and
  // skips `skip(rest)` bytes (at least one) of the rest of the input.
  std::string Run(std::string_view in, std::string_view replacement,
                  const std::function<std::size_t(std::string_view)>& skip);

 private:
  iconv_t cd_;
};

// The two conversions of the files straight through the system's converters,
// a character at a time; the code page's tables are built from them.
std::string Utf8ToCp932ByIconv(std::string_view utf8);
std::string Cp932ToUtf8ByIconv(std::string_view cp932);

}  // namespace ledgerdesk
