#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/ref_ptr.h"

namespace engine {

class Action;
class Node;

// Runs actions on nodes, in the order they were started. An action started in frame k is
// first stepped in frame k + 1; it waits while its node is not running.
class ActionManager {
  public:
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t countActions(const Node* target) const;
    // Drops a dying node's actions without touching the node.
    void forgetTarget(const Node* target);

    void setFrame(uint64_t frame) { frame_ = frame; }
    // Step 3 of a frame.
    void update(double dt);
    void clear();

  private:
    struct Entry {
        Node* target;
        RefPtr<Action> action;
        uint64_t bornFrame;
        bool removed = false;
    };

    void remove(Entry& entry, bool notify);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t frame_ = 0;
    int updating_ = 0;
};

}  // namespace engine
