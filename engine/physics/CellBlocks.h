#pragma once

// Private to engine/physics: the block storage behind the body and shape pools.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Hands out raw cells of `Size` bytes from blocks kept side by side, lowest address first, and takes them
/// back for reuse. The cells' objects are built and destroyed by the caller.
template <std::size_t Size, std::size_t Align>
class CellBlocks {
public:
    void* Take() {
        if (free_.empty()) {
            blocks_.push_back(std::make_unique<Cell[]>(kBlock));
            Cell* block = blocks_.back().get();
            for (std::size_t i = kBlock; i > 0; --i) free_.push_back(block + (i - 1));
        }
        Cell* cell = free_.back();
        free_.pop_back();
        return cell->bytes;
    }

    /// `cell` was handed out by Take and its object is already destroyed.
    void Give(void* cell) { free_.push_back(static_cast<Cell*>(cell)); }

private:
    struct alignas(Align) Cell {
        unsigned char bytes[Size];
    };
    static constexpr std::size_t kBlock = 64;

    std::vector<std::unique_ptr<Cell[]>> blocks_;
    std::vector<Cell*> free_;  // taken from the back, lowest address last
};

}  // namespace engine
