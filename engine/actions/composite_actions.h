#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/ref_ptr.h"

namespace engine {

// Steps strictly in order; the time a step does not need goes to the next in the same frame.
class Sequence : public Action {
  public:
    static Sequence* create(std::vector<Action*> actions);
    template <class... A>
    static Sequence* create(Action* first, A*... rest) {
        return create(std::vector<Action*>{first, rest...});
    }

    double getDuration() const override { return duration_; }
    double advance(double dt) override;
    void reset() override;
    void stop() override;
    void setTarget(Node* target) override;

  private:
    explicit Sequence(std::vector<Action*> actions);
    std::vector<RefPtr<Action>> actions_;
    size_t index_ = 0;
    double duration_ = 0;
};

// Runs its children together; it lasts as long as the longest, the others hold their end.
class Spawn : public Action {
  public:
    static Spawn* create(std::vector<Action*> actions);
    template <class... A>
    static Spawn* create(Action* first, A*... rest) {
        return create(std::vector<Action*>{first, rest...});
    }

    double getDuration() const override { return duration_; }
    double advance(double dt) override;
    void reset() override;
    void stop() override;
    void setTarget(Node* target) override;

  private:
    explicit Spawn(std::vector<Action*> actions);
    std::vector<RefPtr<Action>> actions_;
    double duration_ = 0;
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
