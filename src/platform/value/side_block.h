#pragma once

#include <memory>

namespace platform {

/// Properties that few objects set, kept out of the many that set none of them: the block is made on the
/// first write, and until then it reads as a block with nothing set.
template <class Block>
class SideBlock {
public:
    const Block& get() const {
        static const Block unset;
        return block_ ? *block_ : unset;
    }
    Block& edit() {
        if (!block_) block_ = std::make_unique<Block>();
        return *block_;
    }
    /// The block, if it has been made.
    Block* find() { return block_.get(); }
    const Block* find() const { return block_.get(); }

private:
    std::unique_ptr<Block> block_;
};

}  // namespace platform
