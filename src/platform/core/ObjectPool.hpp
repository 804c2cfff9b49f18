#pragma once
// Where scene objects and components live: a pool that keeps blocks of one size
// together, so that the frame loop's walks over components of one class, and
// the physics world's over the objects it places, read memory that lies close
// together instead of blocks scattered across the heap among strings and lists.
// Sanitizer builds use the heap, so that a use after free is still caught.

#include <cstddef>
#include <new>

namespace ef {

void* poolAllocate(std::size_t size, std::size_t alignment);
void poolFree(void* p, std::size_t size, std::size_t alignment);

/// A base that puts a class's objects in the pool; over-aligned classes keep their alignment.
struct PoolAllocated {
  static void* operator new(std::size_t size) { return poolAllocate(size, alignof(std::max_align_t)); }
  static void* operator new(std::size_t size, std::align_val_t a) {
    return poolAllocate(size, static_cast<std::size_t>(a));
  }
  static void operator delete(void* p, std::size_t size) { poolFree(p, size, alignof(std::max_align_t)); }
  static void operator delete(void* p, std::size_t size, std::align_val_t a) {
    poolFree(p, size, static_cast<std::size_t>(a));
  }
};

}  // namespace ef
