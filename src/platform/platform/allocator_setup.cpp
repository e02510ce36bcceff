#include "platform/allocator_setup.h"

#include <malloc.h>

#include "platform/text_file.h"

namespace ledgerdesk {

void SetUpAllocator() {
  // Each fixed threshold also stops the allocator moving the two of them
  // itself. Should either be refused, the allocator's own stay: the program
  // works the same, only slower.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestBookFile));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kLargestBookFile));
}

}  // namespace ledgerdesk
