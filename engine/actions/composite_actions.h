#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/ref_ptr.h"

namespace engine {

// Actions over a list of children, which run on the group's target and start over with it.
class ActionGroup : public Action {
  public:
    double getDuration() const override { return duration_; }
    void reset() override;
    void setTarget(Node* target) override;

  protected:
    explicit ActionGroup(const std::vector<Action*>& actions);
    std::vector<RefPtr<Action>> actions_;  // the non-null ones, held
    double duration_ = 0;
};

// Steps strictly in order; the time a step does not need goes to the next in the same frame.
class Sequence : public ActionGroup {
  public:
    static Sequence* create(std::vector<Action*> actions);
    template <class... A>
    static Sequence* create(Action* first, A*... rest) {
        return create(std::vector<Action*>{first, rest...});
    }

    double advance(double dt) override;
    void reset() override;
    void stop() override;

  private:
    explicit Sequence(const std::vector<Action*>& actions);
    size_t index_ = 0;
};

// Runs its children together; it lasts as long as the longest, the others hold their end.
class Spawn : public ActionGroup {
  public:
    static Spawn* create(std::vector<Action*> actions);
    template <class... A>
    static Spawn* create(Action* first, A*... rest) {
        return create(std::vector<Action*>{first, rest...});
    }

    double advance(double dt) override;
    void stop() override;

  private:
    explicit Spawn(const std::vector<Action*>& actions);
};

// Runs its child `times` times, or for ever; each restart takes the previous leftover.
class Repeat : public Action {
  public:
    static Repeat* create(Action* action, unsigned times);
    double getDuration() const override;
    double advance(double dt) override;
    void reset() override;
    void stop() override;
    void setTarget(Node* target) override;

  protected:
    Repeat(Action* action, unsigned times, bool forever);

  private:
    RefPtr<Action> action_;
    unsigned times_;
    unsigned count_ = 0;
    bool forever_;
};

class RepeatForever : public Repeat {
  public:
    static RepeatForever* create(Action* action);

  private:
    explicit RepeatForever(Action* action) : Repeat(action, 0, true) {}
};

}  // namespace engine
