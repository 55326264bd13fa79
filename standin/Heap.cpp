/*
 * Backs the module's allocation calls with a table from each block's address to the size that was
 * asked for. A block is listed once it is allocated and struck off just before its memory is
 * released, so the table alone decides what may be freed. Blocks still listed at the end are freed
 * by the destructor.
 */
#include "standin/Heap.h"

#include <cstdlib>
#include <sys/mman.h>

namespace standin {

Heap::Heap(Host& host)
{
    host.api.Global.Allocate = [this](size_t bytes) { return Allocate(bytes); };
    host.api.Global.Deallocate = [this, &host](void* block) {
        if (!Free(block))
            host.Reject("a block that is foreign or already free");
        return true;
    };
}

Heap::~Heap()
{
    for (const auto& [block, size] : m_blocks)
        std::free(const_cast<void*>(block));
}

void* Heap::Allocate(size_t bytes)
{
    // Huge pages spare a large image most of its page faults.
    constexpr size_t hugePage = 2 << 20;
    // The limit is 2,097,152 bytes: a block of exactly that size is aligned to it, one a byte
    // smaller to 16.
    const bool isLarge = bytes >= hugePage;
    void* block = nullptr;
    if (posix_memalign(&block, isLarge ? hugePage : 16, bytes) != 0)
        throw Refusal();
    if (isLarge)
        madvise(block, bytes, MADV_HUGEPAGE);
    const std::lock_guard lock(m_mutex);
    m_blocks[block] = bytes;
    return block;
}

bool Heap::Free(void* block)
{
    const std::lock_guard lock(m_mutex);
    if (m_blocks.erase(block) == 0)
        return false;
    std::free(block);
    return true;
}

size_t Heap::SizeOf(const void* block)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_blocks.find(block);
    return found == m_blocks.end() ? 0 : found->second;
}

size_t Heap::NumberOfBlocks()
{
    const std::lock_guard lock(m_mutex);
    return m_blocks.size();
}

} // namespace standin
