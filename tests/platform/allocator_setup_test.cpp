// The allocator as the program sets it: a press's buffers come from the heap
// and stay with it when freed, so the next press reuses them in place.

#include "platform/allocator_setup.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/text_file.h"

namespace ledgerdesk {
namespace {

TEST(AllocatorSetup, ABlockUnderABookFilesSizeComesFromTheHeapAndStaysThereWhenFreed) {
  SetUpAllocator();
  // The heap's top handed back first, so what follows starts from none kept.
  malloc_trim(0);
  const struct mallinfo2 before = mallinfo2();
  const std::size_t size = kLargestBookFile / 2;
  void* block = std::malloc(size);
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, size);
  const struct mallinfo2 held = mallinfo2();
  std::free(block);
  const struct mallinfo2 after = mallinfo2();

  EXPECT_EQ(held.hblkhd, before.hblkhd) << "the block was mapped apart from the heap";
  EXPECT_GE(held.arena, before.arena + size);
  EXPECT_EQ(after.arena, held.arena) << "the heap gave the freed block back to the system";
}

}  // namespace
}  // namespace ledgerdesk
