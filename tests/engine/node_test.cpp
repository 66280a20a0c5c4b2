/*
 * Pins down the node rules that the other scene classes build on: transforms, child order, lookup,
 * removal, running state and cascading colour. Most tests need no scene and hold their root in a
 * RefPtr, while children belong to their parent. Transforms are checked by mapping points to world
 * space and back, and order by reading the tags of the children. Only the running-state test
 * starts a scene, since nodes run only below one.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/autorelease_pool.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace {

using engine::Node;
using engine::Vec2;

class NodeTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Director::getInstance().reset(); }
    void TearDown() override { engine::Director::getInstance().reset(); }
};

// Rotation goes through floating-point sine and cosine, so exact equality would be too strict.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
}

TEST_F(NodeTest, ScreenshotScaleMapsTheSceneOntoTheDoubleTarget) {
    engine::Scene* scene = engine::Scene::create();
    scene->setScale(2);
    // A scene ignores its anchor for placement but still scales about its centre, so doubling
    // alone would push the origin to (-160, -240). This position brings it back: 160 + 160 + 2 *
    // (0 - 160) = 0.
    scene->setPosition(160, 240);
    EXPECT_EQ(scene->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    EXPECT_EQ(scene->convertToWorldSpace(Vec2(320, 480)), Vec2(640, 960));
}

TEST_F(NodeTest, TransformPivotsOnTheAnchorAndRotatesClockwise) {
    // The expected values follow world = position + turned and scaled (local - pivot), where the
    // pivot is anchor * size. With the anchor honoured at 0.5, the origin lands at 10 - 50 = -40
    // and 20 - 25 = -5. With it ignored, the pivot itself is added back, so local (50, 25) stays
    // at (60, 45) at any scale. An anchor of -0.1 lifts the node by 5, to y = 25.
    struct Case {
        const char* what;
        Vec2 anchor;
        bool ignoreAnchor;
        float sx, sy, rotation;
        Vec2 local, world;
    };
    // Content 100 x 50 at position (10, 20).
    const Case cases[] = {
        {"plain node", {0, 0}, false, 1, 1, 0, {0, 0}, {10, 20}},
        {"honoured anchor", {0.5f, 0.5f}, false, 1, 1, 0, {0, 0}, {-40, -5}},
        {"ignored anchor", {0.5f, 0.5f}, true, 1, 1, 0, {0, 0}, {10, 20}},
        {"scale Y 0 grows from the centre", {0.5f, 0.5f}, false, 1, 0, 0, {0, 50}, {-40, 20}},
        {"ignored anchor still pivots", {0.5f, 0.5f}, true, 2, 2, 0, {50, 25}, {60, 45}},
        {"outside 0..1", {0.5f, -0.1f}, false, 1, 1, 0, {0, 0}, {-40, 25}},
        // 90 degrees clockwise: local +x points down on screen.
        {"rotation", {0, 0}, false, 1, 1, 90, {10, 0}, {10, 10}},
        {"per-axis scale", {0, 0}, false, 3, -1, 0, {1, 1}, {13, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RefPtr<Node> n(Node::create());
        n->setContentSize(engine::Size(100, 50));
        n->setPosition(10, 20);
        n->setAnchorPoint(c.anchor);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        expectNear(n->convertToWorldSpace(c.local), c.world);
    }
}

TEST_F(NodeTest, NodeSpaceInvertsThroughParentsAndZeroScaleHitsNothing) {
    engine::RefPtr<Node> parent(Node::create());
    parent->setPosition(30, 40);
    parent->setScale(2);
    parent->setRotation(30);
    Node* child = Node::create();
    child->setPosition(5, -7);
    // Uneven scale under a rotated parent means that the way back needs the full inverse of the
    // chain, not just a subtraction and a division.
    child->setScale(1.5f, 0.5f);
    parent->addChild(child);

    Vec2 world = child->convertToWorldSpace(Vec2(3, 4));
    Vec2 back;
    ASSERT_TRUE(child->convertToNodeSpace(world, &back));
    expectNear(back, Vec2(3, 4));

    // A zero scale flattens many local points onto one, so there is no inverse and the call
    // reports false.
    child->setScaleY(0);
    EXPECT_FALSE(child->convertToNodeSpace(world, &back));
}

std::vector<int> tagsOf(const Node* n) {
    std::vector<int> tags;
    for (const Node* c : n->getChildren()) {
        tags.push_back(c->getTag());
    }
    return tags;
}

TEST_F(NodeTest, ChildrenKeepDrawingOrderAndResettingZMovesLastAmongEquals) {
    engine::RefPtr<Node> parent(Node::create());
    // The arguments are child, z and tag. Sorting by z with ties in order of arrival gives 40
    // (-1), 20 (0), then 10 and 30 (both 1).
    parent->addChild(Node::create(), 1, 10);
    parent->addChild(Node::create(), 0, 20);
    parent->addChild(Node::create(), 1, 30);
    parent->addChild(Node::create(), -1, 40);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{40, 20, 10, 30}));

    // Setting z counts as a new arrival even when the value is unchanged, so 10 moves behind 30.
    // Skipping the call for equal values would change the drawing order.
    parent->getChildByTag(10)->setLocalZOrder(1);  // the same value again
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{40, 20, 30, 10}));
    parent->getChildByTag(40)->setLocalZOrder(5);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{20, 30, 10, 40}));
}

TEST_F(NodeTest, TagLookupGivesFirstMatchInDrawingOrder) {
    engine::RefPtr<Node> parent(Node::create());
    Node* front = Node::create();
    Node* back = Node::create();
    front->setName("front");
    // Both share tag 7, but the one added later has the lower z, so order of adding and drawing
    // order give different answers.
    parent->addChild(front, 5, 7);
    parent->addChild(back, 2, 7);
    EXPECT_EQ(parent->getChildByTag(7), back);
    EXPECT_EQ(parent->getChildByName("front"), front);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    // Removes just the first match, so the other node with the tag is found next.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), front);
}

TEST_F(NodeTest, RemovalsOfAbsentThingsAreHarmless) {
    engine::RefPtr<Node> parent(Node::create());
    engine::RefPtr<Node> stranger(Node::create());
    stranger->removeFromParent();
    parent->removeChild(stranger);
    parent->removeChild(nullptr);
    parent->removeChildByTag(123);
    parent->removeChildByName("nobody");
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // A removal that released without a matching retain would leave 1 here.
    EXPECT_EQ(stranger->getReferenceCount(), 2u) << "ours and the pool's, nothing taken";
}

TEST_F(NodeTest, RunningStateFollowsTheSceneAndCleanupIsOptional) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
    // The extra reference keeps the subtree alive while it is out of the scene.
    engine::RefPtr<Node> held(Node::create());
    Node* grandchild = Node::create();
    held->addChild(grandchild);
    scene->addChild(held);
    EXPECT_TRUE(grandchild->isRunning());

    // No frames are stepped, so the one-second timer cannot fire; whether it is still scheduled
    // depends on the removals alone.
    grandchild->scheduleOnce([](float) {}, 1, "later");
    held->removeFromParentAndCleanup(false);
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_TRUE(grandchild->isScheduled("later")) << "kept, paused";
    // Added again so that the second removal, which cleans up by default, can be compared with the
    // first.
    scene->addChild(held);
    held->removeFromParent();
    EXPECT_FALSE(grandchild->isScheduled("later")) << "clean-up reaches descendants";
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyFromCascadingParents) {
    engine::RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(engine::Color3B(255, 0, 128));
    child->setOpacity(255);
    child->setColor(engine::Color3B(255, 255, 255));
    // Cascading is off by default, so the child shows its own values whatever the parent has.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 255, 255));

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    child->setOpacity(128);
    // Integer arithmetic: 16384 / 255 rounds down to 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 128 * 128 / 255);
    // The child's colour was not set again, so switching the cascade on must itself refresh what
    // is displayed; white times the parent's colour is the parent's colour.
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 128));
    EXPECT_EQ(child->getOpacity(), 128) << "own value is kept";
}

TEST_F(NodeTest, LayersAndScenesTakeTheWindowAndIgnoreTheirAnchor) {
    for (Node* n : std::vector<Node*>{engine::Scene::create(), engine::Layer::create()}) {
        EXPECT_EQ(n->getContentSize(), engine::Size(320, 480));
        EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
    }
    Node* plain = Node::create();
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(plain->getContentSize(), engine::Size(0, 0));
}

}  // namespace
