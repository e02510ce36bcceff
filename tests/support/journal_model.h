#pragma once

// A model check of a book's journal writes (books/journal_engine.h): runs of
// operations (register, recall, correct, give up, leave and reload, a save
// that fails, reopening the book, a number file put back) on a real
// BookState over real files, each step checked against a small reference
// model of what the book must hold. The GoogleTest model test draws the
// operations from a seeded generator, the fuzz target from its bytes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "books/book.h"

namespace ledgerdesk::testing {

// Where a run draws its choices.
class ModelChoices {
 public:
  virtual ~ModelChoices() = default;
  // A number from 0 to n - 1.
  virtual int Below(int n) = 0;
  // Whether the choices ran out (a fuzzer's bytes): the run then ends.
  virtual bool RanOut() const { return false; }
};

// Choices from a seeded generator: the same seed, the same run.
class SeededChoices : public ModelChoices {
 public:
  explicit SeededChoices(std::uint64_t seed) : random_(seed) {}
  int Below(int n) override { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

 private:
  std::mt19937_64 random_;
};

// Choices read from bytes, one byte a choice; 0 once they run out.
class ByteChoices : public ModelChoices {
 public:
  ByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  int Below(int n) override {
    if (next_ >= size_) {
      ranOut_ = true;
      return 0;
    }
    return data_[next_++] % n;
  }
  bool RanOut() const override { return ranOut_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
  bool ranOut_ = false;
};

// What a run found: the operations it made, one a line, and the first
// property that broke ("" when none did).
struct JournalModelRun {
  std::string operations;
  std::string broken;
  int steps = 0;
  bool Held() const { return broken.empty(); }
};

// A folder of that name for a run's two files, in memory where the machine
// has one (/dev/shm): runs store thousands of whole journals, and flushing
// each to a disk would take the time. Not made here.
std::filesystem::path ModelRunFolder(const std::string& name);

// Starts the book in `folder` (made if missing, its journal and number
// files replaced) as the choices pick, then runs up to `maxSteps`
// operations, checking the book against the model after each; stops at the
// first broken property.
JournalModelRun RunJournalModel(Book book, const std::filesystem::path& folder,
                                ModelChoices& choices, int maxSteps);

}  // namespace ledgerdesk::testing
