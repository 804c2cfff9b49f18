/*
 * Hands out and takes back raw memory blocks, from one process-wide synchronized pool or, under
 * the address sanitizer, from the aligned global operator new. Both functions switch on the same
 * macro, so a block returns to where it came from.
 */
#include "platform/core/ObjectPool.hpp"

#include <memory_resource>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define EF_POOL_USES_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EF_POOL_USES_HEAP 1
#endif
#endif

namespace ef {
namespace {

#ifndef EF_POOL_USES_HEAP
// Never destroyed: objects of static engines may go after every static is gone.
std::pmr::memory_resource& pool() {
  static auto* resource = new std::pmr::synchronized_pool_resource();
  return *resource;
}
#endif

}  // namespace

void* poolAllocate(std::size_t size, std::size_t alignment) {
#ifdef EF_POOL_USES_HEAP
  return ::operator new(size, std::align_val_t(alignment));
#else
  return pool().allocate(size, alignment);
#endif
}

// Size and alignment must equal those given to poolAllocate(), since the pool finds the block's
// place from them.
void poolFree(void* p, std::size_t size, std::size_t alignment) {
#ifdef EF_POOL_USES_HEAP
  (void)size;
  ::operator delete(p, std::align_val_t(alignment));
#else
  pool().deallocate(p, size, alignment);
#endif
}

}  // namespace ef
