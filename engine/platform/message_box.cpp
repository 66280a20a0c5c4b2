/*
 * Keeps a list of the boxes asked for and, when a scene is running, adds a layer to it that draws
 * the box.
 */
#include "engine/platform/message_box.h"

#include "engine/director/director.h"
#include "engine/platform/message_box_layer.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

std::vector<MessageBoxEntry>& shown() {
    static std::vector<MessageBoxEntry> entries;
    return entries;
}

}  // namespace

void showMessageBox(const std::string& text, const std::string& title) {
    Director* director = Director::peekInstance();
    // Recorded before the scene is looked up, so a box shown without a director or scene is still
    // listed; without a director its frame is 0.
    shown().push_back({title, text, director ? director->getFrameCount() : 0});
    Scene* scene = director ? director->getRunningScene() : nullptr;
    if (scene == nullptr) {
        return;
    }
    if (MessageBoxLayer* box = MessageBoxLayer::create(title, text)) {
        box->setName(MessageBoxLayer::kName);
        scene->addChild(box, MessageBoxLayer::kZOrder);
    }
}

const std::vector<MessageBoxEntry>& shownMessageBoxes() {
    return shown();
}

void clearShownMessageBoxes() {
    shown().clear();
}

}  // namespace engine
