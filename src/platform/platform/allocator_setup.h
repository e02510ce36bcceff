#pragma once

namespace ledgerdesk {

// Sets the C library's allocator for a process of the program, first thing
// in its main(), before anything is allocated: what a press frees stays with
// the program for the next press. Left to its own thresholds, the allocator
// hands the top of its heap back to the system after every ledger listing,
// print or save (a full year's press frees a few megabytes at once, its
// buffers in blocks far smaller than a journal), and the next press faults
// every page of it in again.
//
// Blocks smaller than the largest book file (kLargestBookFile) come from the
// heap, and the heap keeps up to twice that free at its top, so the buffers
// of a press over the largest book, its text and its bytes, are kept. What
// is kept is only what a press has already used and will use again, never
// more than 32 MiB; the allocator's own thresholds, which follow the largest
// block a process has freed, may rise to twice as much.
void SetUpAllocator();

}  // namespace ledgerdesk
