// Every allocation of this program is counted, so that a benchmark can tell whether a frame allocates.

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench_game.hpp"

namespace {

// Initialised at compile time, so it is ready for allocations made by static constructors. Atomic,
// because threads allocate at the same time.
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
    // Relaxed is enough: the number orders no other memory. A request that then fails is counted
    // too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may give null for size 0, which would look like a lack of memory, so one byte is
    // asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment: 20 bytes at 16 become (20 + 15) / 16
    // * 16 = 32, and 0 bytes become 16.
    if (void* memory = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

long bench::Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

// NOLINTBEGIN(misc-new-delete-overloads)
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Does not go through Allocate, which throws; this form reports failure as null.
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// Each form of delete here ends in free, which takes memory from malloc and aligned_alloc alike. A
// new form must draw on one of these two.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
// NOLINTEND(misc-new-delete-overloads)
