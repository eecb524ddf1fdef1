// Replaces operator new for the whole program, to count its calls. The array forms come here too.
#include <algorithm>
#include <cstdlib>
#include <new>

#include "bench.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  void* memory = std::malloc(std::max<std::size_t>(size, 1));
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

std::size_t velmarin::AllocationsIn(const Action& work) {
  const std::size_t before = allocations;
  work();
  return allocations - before;
}
