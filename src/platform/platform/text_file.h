#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/errors.h"

namespace ledgerdesk {

// Sequential text files as the books keep them: code page 932 on disk,
// UTF-8 inside, lines ended by CR LF.

// The largest file the books read or write, far larger than any they need
// (a full taxed journal is about 0.4 MB): a bigger one is none of theirs,
// and reading it whole would only eat memory. One bound for both ways, so
// that no save writes a file that the next load would refuse.
constexpr std::size_t kLargestBookFile = 16 * 1024 * 1024;

// Throws, as a write of the file that failed, when `size` bytes are more than
// a load reads back (kLargestBookFile). Asked before anything is written.
void RefuseUnreadableSize(const std::filesystem::path& path, std::size_t size);

// A file that could not be read or written: says in Japanese what could not
// be done, and to which file, before the system's description of the error.
FileError CannotRead(const std::filesystem::path& path, std::string_view systemDescription);
FileError CannotWrite(const std::filesystem::path& path, std::string_view systemDescription);

// The file's lines without their line ends. A line ends at CR LF, CR or LF,
// and at a run of CRs followed by LF (the CR CR LF of a file whose line ends
// were converted twice) as at CR LF; a last line without a line end is a
// line too. A missing file is a file without lines. FileError (with the
// system's description) when the file exists but cannot be read.
std::vector<std::string> ReadTextLines(const std::filesystem::path& path);

// The file's whole text in UTF-8, "" for a missing file; FileError as above.
std::string ReadText(const std::filesystem::path& path);

// The file's bytes exactly as on disk, none for a missing file. Only a
// regular file no larger than any the books write is read: anything else (a
// folder, a device, a pipe) is a FileError at once, never a wait or a flood.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Whether anything stands at the path (through a link, at its target). A
// FileError naming the file, as a failed read, when the system cannot tell
// (a link loop, a folder that may not be entered).
bool FileExists(const std::filesystem::path& path);

// Calls `line` with each line of the text as ReadTextLines splits a file:
// every line is a view into `text`.
template <typename LineHandler>
void ForEachLine(std::string_view text, LineHandler line) {
  const std::size_t size = text.size();
  std::size_t start = 0;
  while (start < size) {
    std::size_t end = start;
    while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
    line(text.substr(start, end - start));
    if (end == size) break;
    start = end + 1;
    if (text[end] != '\r') continue;
    std::size_t afterRun = start;
    while (afterRun < size && text[afterRun] == '\r') ++afterRun;
    if (afterRun < size && text[afterRun] == '\n') {
      start = afterRun + 1;
      continue;
    }
    // No LF ends the run: each further CR ends an empty line of its own.
    // They are handed on here, so a long run is passed over once.
    for (; start < afterRun; ++start) line(text.substr(start, 0));
  }
}

// Replaces the file's content with `utf8` converted to code page 932, as one
// step: the bytes are written beside the file, flushed to disk and renamed
// over it, and the rename is flushed with the folder, so a failure at any
// point, or a power cut, leaves the old file whole or the new one, and saves
// reach the disk in the order they were made. A link is followed: the file
// it names is replaced and the link stays. Only a regular file is replaced,
// and only by bytes that a load reads back (RefuseUnreadableSize).
// FileError (with the system's description) on failure; once the rename has
// succeeded the new file is in place, and a failed flush of the folder is an
// UnconfirmedWriteError, which says so.
void ReplaceTextFile(const std::filesystem::path& path, std::string_view utf8);

// The same with the bytes given exactly as they go to disk.
void ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Flushes the folder's entries to disk, as every save does after its
// rename: a file renamed, or a folder made, in it is then still there after
// a power cut. The errno value of a failure, or 0.
int FlushFolderEntries(const std::filesystem::path& folder);

// Removes the file a save of `path` made: through a link, the file the link
// names, so that the link stays; then flushes its folder's entries, as a save
// does after its rename. A missing file is no error; FileError otherwise
// (UnconfirmedWriteError when the file is gone but the flush failed).
void RemoveSavedFile(const std::filesystem::path& path);

}  // namespace ledgerdesk
