#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct MessageBoxEntry {
    std::string title;
    std::string text;
    uint64_t frame = 0;
};

// Non-blocking: the box is recorded and drawn over the running scene (when there is one) until
// it is tapped; the caller goes on at once.
void showMessageBox(const std::string& text, const std::string& title);

// Every box shown so far, oldest first.
const std::vector<MessageBoxEntry>& shownMessageBoxes();
void clearShownMessageBoxes();

}  // namespace engine
