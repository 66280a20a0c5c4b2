#pragma once

#include <sys/types.h>

#include "engine/scene/node.h"

namespace engine {

// A row of a table view; a plain node that knows its index (-1 while free).
class TableViewCell : public Node {
  public:
    static TableViewCell* create();

    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t idx) { idx_ = idx; }
    // Called when the cell is taken back into the free list.
    virtual void reset() { idx_ = -1; }

  private:
    ssize_t idx_ = -1;
};

}  // namespace engine
