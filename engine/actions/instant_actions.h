#pragma once

#include <functional>

#include "engine/actions/action.h"

namespace engine {

// Calls a function; it may start actions, remove its node or replace the scene.
class CallFunc : public InstantAction {
  public:
    static CallFunc* create(std::function<void()> function);

  private:
    explicit CallFunc(std::function<void()> f) : function_(std::move(f)) {}
    void perform() override;
    std::function<void()> function_;
};

// Calls a function with the action's node.
class CallFuncN : public InstantAction {
  public:
    static CallFuncN* create(std::function<void(Node*)> function);

  private:
    explicit CallFuncN(std::function<void(Node*)> f) : function_(std::move(f)) {}
    void perform() override;
    std::function<void(Node*)> function_;
};

// Removes the node from its parent with clean-up; safe as the last step of a sequence.
class RemoveSelf : public InstantAction {
  public:
    static RemoveSelf* create();

  private:
    RemoveSelf() = default;
    void perform() override;
};

class Show : public InstantAction {
  public:
    static Show* create();

  private:
    Show() = default;
    void perform() override;
};

class Hide : public InstantAction {
  public:
    static Hide* create();

  private:
    Hide() = default;
    void perform() override;
};

}  // namespace engine
