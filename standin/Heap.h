#pragma once

#include "standin/Host.h"

namespace standin {

/// The host's memory. Freeing a block that is foreign or already free is a fault. Thread-safe.
class Heap : public Service {
public:
    explicit Heap(Host& host);
    ~Heap() override;

    /// Not cleared. Throws `Refusal` when memory is exhausted.
    void* Allocate(size_t bytes);
    /// False when `block` is not a live block.
    bool Free(void* block);

    /// 0 for anything but a live block.
    size_t SizeOf(const void* block);
    size_t NumberOfBlocks();

private:
    std::mutex m_mutex;
    std::unordered_map<const void*, size_t> m_blocks;
};

} // namespace standin
