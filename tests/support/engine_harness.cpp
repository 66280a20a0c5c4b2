/*
 * Advances the process-wide director by hand, one mainLoop call per frame, so that a test decides
 * when time passes. The press, moveTo, release and cancel helpers each queue one touch event and
 * then step a frame; taps, holds and drags are built from them. The finders read the running scene
 * afresh at each call. The director is shared state that both the constructor and the destructor
 * reset, so two harnesses must not be alive at once.
 */
#include "tests/support/engine_harness.h"

#include <gtest/gtest.h>

#include "engine/base/ref_ptr.h"

namespace testing_support {

using engine::Node;
using engine::Vec2;

namespace {

// Depth first, a node before its children, which sets the order of findAll and so decides which
// match findIf returns. The node must not be null.
void walk(Node* node, const std::function<void(Node*)>& visit) {
    visit(node);
    for (Node* child : node->getChildren()) {
        walk(child, visit);
    }
}

}  // namespace

EngineHarness::EngineHarness(engine::Scene* scene)
    : clock_(engine::Director::getInstance().getAnimationInterval()) {
    // The reset drains the pool, which would free a scene made by the caller just before.
    engine::RefPtr<engine::Scene> keep(scene);
    engine::Director& d = director();
    d.reset();
    d.runWithScene(scene ? scene : engine::Scene::create());
}

EngineHarness::~EngineHarness() {
    director().reset();
}

void EngineHarness::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        director().mainLoop(clock_.tick());
    }
}

void EngineHarness::stepBy(double dt) {
    director().mainLoop(clock_.tick(dt));
}

void EngineHarness::stepSeconds(double seconds) {
    stepFrames(static_cast<int>(clock_.framesFor(seconds)));
}

// `done` is also checked once after the last frame, so a condition met by frame `maxFrames` still
// counts. With `maxFrames` 0 it is checked once and nothing is stepped.
bool EngineHarness::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        stepFrames(1);
    }
    if (done()) {
        return true;
    }
    // ADD_FAILURE marks the test as failed without leaving it, so the caller still gets false and
    // can stop there.
    ADD_FAILURE() << "condition not reached within " << maxFrames << " frames";
    return false;
}

void EngineHarness::press(const Vec2& p) {
    director().getTouchDispatcher().queueBegan(p);
    stepFrames(1);
}

void EngineHarness::moveTo(const Vec2& p) {
    director().getTouchDispatcher().queueMoved(p);
    stepFrames(1);
}

void EngineHarness::release(const Vec2& p) {
    director().getTouchDispatcher().queueEnded(p);
    stepFrames(1);
}

void EngineHarness::tap(float x, float y, int holdFrames) {
    pressAndHold(Vec2(x, y), holdFrames);
}

// The press uses up the first frame. With `frames` 3, the touch begins in frame 1, two more frames
// pass and it ends in frame 4, three frames later. With 0 or less the middle step does nothing, so
// the end still comes one frame after the beginning.
void EngineHarness::pressAndHold(const Vec2& p, int frames) {
    press(p);
    stepFrames(frames - 1);
    release(p);
}

void EngineHarness::tapFramePixel(float px, float py, int holdFrames) {
    engine::View* view = director().getView();
    // With no view the frame is taken as 480 high at scale 1 and only y is flipped: pixel row 100
    // from the top becomes y 380.
    Vec2 design = view ? view->frameToDesign(Vec2(px, py)) : Vec2(px, 480 - py);
    tap(design, holdFrames);
}

void EngineHarness::drag(const std::vector<Vec2>& points, int framesPerSegment) {
    if (points.empty()) {
        return;
    }
    press(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 from = points[i - 1];
        Vec2 to = points[i];
        for (int f = 1; f <= framesPerSegment; ++f) {
            // `t` ends at 1, so each segment finishes on its own point. From x 0 to x 10 in 2
            // frames the moves go to 5 and 10.
            float t = static_cast<float>(f) / static_cast<float>(framesPerSegment);
            moveTo(from + (to - from) * t);
        }
    }
    // A single point gives a press and a release at the same place, with no move between.
    release(points.back());
}

void EngineHarness::cancel() {
    director().getTouchDispatcher().queueCancelled();
    stepFrames(1);
}

// True means only that the touch was sent to the node's centre; it goes through the normal
// dispatch, so another node may take it.
bool EngineHarness::tapNode(const Node* node, int holdFrames) {
    if (!node || !isEffectivelyVisible(node)) {
        return false;
    }
    tap(worldBoundingBox(node).getCenter(), holdFrames);
    return true;
}

Node* EngineHarness::findByTagPath(const std::vector<int>& tags) const {
    Node* node = scene();
    for (int tag : tags) {
        if (!node) {
            return nullptr;
        }
        node = node->getChildByTag(tag);
    }
    // An empty path gives the scene itself, and a last tag that is not found gives null.
    return node;
}

Node* EngineHarness::findByName(const std::string& name) const {
    return findIf([&](const Node* n) { return n->getName() == name; });
}

Node* EngineHarness::findIf(const std::function<bool(const Node*)>& pred) const {
    // The whole tree is searched before the first match is taken, so `pred` also runs on nodes
    // after it.
    std::vector<Node*> all = findAll(pred);
    return all.empty() ? nullptr : all.front();
}

std::vector<Node*> EngineHarness::findAll(const std::function<bool(const Node*)>& pred) const {
    std::vector<Node*> found;
    if (scene()) {
        walk(scene(), [&](Node* n) {
            if (pred(n)) {
                found.push_back(n);
            }
        });
    }
    return found;
}

// A null node skips the loop and is caught by the last line, so it counts as not visible.
bool EngineHarness::isEffectivelyVisible(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return node && node->getDisplayedOpacity() > 0;
}

// The node is dereferenced at once, so it must not be null.
engine::Rect EngineHarness::worldBoundingBox(const Node* node) {
    return node->getNodeToWorldTransform().apply(engine::Rect(Vec2(), node->getContentSize()));
}

}  // namespace testing_support
