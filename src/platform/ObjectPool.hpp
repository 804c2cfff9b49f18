#pragma once
// Where scene objects and components live: a pool that keeps blocks of one size
// together, so that the frame loop's walks over components of one class, and
// the physics world's over the objects it places, read memory that lies close
// together instead of blocks scattered across the heap among strings and lists.
// Sanitizer builds use the heap, so that a use after free is still caught.

#include <cstddef>

namespace ef {

void* poolAllocate(std::size_t size);
void poolFree(void* p, std::size_t size);

}  // namespace ef
