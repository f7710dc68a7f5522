// Global operator new and delete on malloc and free, counting every allocation and the bytes
// held (as malloc reports the size of each block).
#include "bench/alloc/CountingAllocator.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// All three counters are constant-initialised and need no heap themselves, so allocations made by
// static constructors before main are counted too. Relaxed order is enough because no other data
// is published through them.
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<std::uint64_t> gLiveBytes{0};
std::atomic<std::uint64_t> gPeakBytes{0};

// Enters a fresh block in the counters and hands it back; a null from a failed allocation passes
// through uncounted.
void* Counted(void* p) noexcept {
  if (!p) return p;
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // fetch_add returns the total before the addition, so the block's size is added once more: 100
  // bytes held and a block of 24 give 124.
  const std::uint64_t live =
      gLiveBytes.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) +
      malloc_usable_size(p);
  std::uint64_t peak = gPeakBytes.load(std::memory_order_relaxed);
  // A failed exchange reloads `peak`, so the loop ends once this thread's total is stored or
  // another thread has stored one at least as high.
  while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
  return p;
}

void* Allocate(std::size_t size) noexcept {
  // malloc(0) may return null, which OrThrow would take for a failure, so an empty request asks
  // for one byte.
  return Counted(std::malloc(size ? size : 1));
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
  const auto align = static_cast<std::size_t>(alignment);
  // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 40 bytes at 32
  // become 71 / 32 * 32 = 64. A size of 0 stays 0 and takes one whole alignment unit below.
  const std::size_t rounded = (size + align - 1) / align * align;
  return Counted(std::aligned_alloc(align, rounded ? rounded : align));
}

void Free(void* p) noexcept {
  // The size must be read while the block still exists; it is the same measure Counted added.
  if (p) gLiveBytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}

void* OrThrow(void* p) {
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

namespace orb {

std::uint64_t AllocationCount() noexcept {
  return gAllocations.load(std::memory_order_relaxed);
}

std::uint64_t LiveBytes() noexcept {
  return gLiveBytes.load(std::memory_order_relaxed);
}

void ResetPeakBytes() noexcept {
  // The peak restarts from the bytes held now, not from 0.
  gPeakBytes.store(LiveBytes(), std::memory_order_relaxed);
}

std::uint64_t PeakBytes() noexcept {
  return gPeakBytes.load(std::memory_order_relaxed);
}

bool AllocationsAreCounted() {
  const std::uint64_t before = AllocationCount();
  // Through a volatile pointer, so that the pair is not optimised away.
  int* volatile probe = new int(7);
  delete probe;
  return AllocationCount() != before;
}

}  // namespace orb

void* operator new(std::size_t size) {
  return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
  return OrThrow(Allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
  return OrThrow(AllocateAligned(size, a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return OrThrow(AllocateAligned(size, a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, a);
}

// Every form of delete ends in Free, since free also releases blocks from aligned_alloc; the size
// and alignment arguments are not needed.
void operator delete(void* p) noexcept {
  Free(p);
}
void operator delete[](void* p) noexcept {
  Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  Free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  Free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  Free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  Free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  Free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  Free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  Free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  Free(p);
}
