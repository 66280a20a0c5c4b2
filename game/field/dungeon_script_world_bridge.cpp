#include <functional>
#include <string>
#include <utility>

#include "engine/actions/instant_actions.h"
#include "game/core/common_function.h"
#include "game/field/dungeon.h"
#include "game/online/app_platform.h"

namespace game {

namespace {

// The script goes on first; the host is called once the dispatcher has handed control back,
// so a following message is already up when the host opens its page or ad.
void goOnThenCall(Dungeon* field, std::function<void()> call) {
    field->runNextEvent();
    if (call) {
        field->runAction(engine::CallFunc::create(std::move(call)));
    }
}

}  // namespace

void Dungeon::runEventReview(const std::string& /*text*/) {
    goOnThenCall(this, [] { CommonFunction::openReview(); });
}

void Dungeon::runEventTwitter(const std::string& text) {
    // The text is the line after the keyword line, which must end right after its colon.
    const std::string message = getEventTagValue(text, "#Twitter:\n");
    goOnThenCall(
        this, message.empty() ? std::function<void()>()
                              : [message] { CommonFunction::openTwitter(message, ""); });
}

void Dungeon::runEventLINE(const std::string& text) {
    const std::string message = getEventTagValue(text, "#LINE:\n");
    goOnThenCall(
        this, message.empty() ? std::function<void()>()
                              : [message] { CommonFunction::openLINE(message); });
}

void Dungeon::runEventBrowser(const std::string& text) {
    const std::string address = getEventTagValue(text, "#ブラウザ:");
    goOnThenCall(
        this,
        address.empty() ? std::function<void()>() : [address] { AppPlatform::openUrl(address); });
}

void Dungeon::runEventFullAd(const std::string& /*text*/) {
    goOnThenCall(this, [] { AppPlatform::openAd(); });
}

void Dungeon::runEventFullMovieAd(const std::string& /*text*/) {
    goOnThenCall(this, {});
}

}  // namespace game
