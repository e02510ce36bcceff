// The allocator as the program sets it: a press's buffers come from the heap
// and stay with it when freed, so the next press reuses them in place.

#include "platform/allocator_setup.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/text_file.h"

// AddressSanitizer's allocator stands in for the C library's, whose
// thresholds the program sets: there is nothing of it to see there.
#ifndef __SANITIZE_ADDRESS__

namespace ledgerdesk {
namespace {

// Exit codes of the process below.
constexpr int kKeptInTheHeap = 0;
constexpr int kMappedApart = 1;
constexpr int kNotAtTheHeapsTop = 2;
constexpr int kGivenBack = 3;

int WhatBecomesOfABlockUnderABookFilesSize() {
  SetUpAllocator();
  // The heap's top handed back first, so that the block is taken from the
  // system at the top and nothing was kept before it.
  malloc_trim(0);
  const struct mallinfo2 before = mallinfo2();
  const std::size_t size = kLargestBookFile / 2;
  void* block = std::malloc(size);
  if (block == nullptr) std::abort();
  std::memset(block, 1, size);
  const struct mallinfo2 held = mallinfo2();
  std::free(block);
  const struct mallinfo2 after = mallinfo2();
  if (held.hblkhd != before.hblkhd) return kMappedApart;
  if (held.arena < before.arena + size) return kNotAtTheHeapsTop;
  if (after.arena != held.arena) return kGivenBack;
  return kKeptInTheHeap;
}

TEST(AllocatorSetup, ABlockUnderABookFilesSizeComesFromTheHeapAndStaysThereWhenFreed) {
  // A process started afresh, as the program is: in this one earlier tests
  // may have left blocks anywhere in the heap.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(WhatBecomesOfABlockUnderABookFilesSize()),
              ::testing::ExitedWithCode(kKeptInTheHeap), "");
}

}  // namespace
}  // namespace ledgerdesk

#endif  // __SANITIZE_ADDRESS__
