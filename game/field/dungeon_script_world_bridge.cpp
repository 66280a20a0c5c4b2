#include <functional>
#include <string>
#include <utility>

#include "engine/actions/instant_actions.h"
#include "game/core/app_platform.h"
#include "game/core/common_function.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

// Kinds of host call; the action that waits to make one carries its kind's tag.
enum class HostCall { kShare, kReview, kBrowser, kAd };
constexpr int kTagWaitingHostCall = 7300;

// The script goes on first; the host is called once the dispatcher has handed control back,
// so a following message is already up when the host opens its page or ad. One call of a
// kind waits at a time: a script that loops over the command must not pile them up.
void goOnThenCall(Dungeon* field, HostCall kind, std::function<void()> call) {
    field->runNextEvent();
    const int tag = kTagWaitingHostCall + static_cast<int>(kind);
    if (call && field->getActionByTag(tag) == nullptr) {
        engine::Action* action = engine::CallFunc::create(std::move(call));
        action->setTag(tag);
        field->runAction(action);
    }
}

}  // namespace

void Dungeon::runEventReview(const std::string& /*text*/) {
    goOnThenCall(this, HostCall::kReview, [] { CommonFunction::openReview(); });
}

void Dungeon::runEventTwitter(const std::string& text) {
    // The text is the line after the keyword line, which must end right after its colon.
    const std::string message = getEventTagValue(text, "#Twitter:\n");
    goOnThenCall(
        this, HostCall::kShare, message.empty() ? std::function<void()>() : [message] {
            CommonFunction::openTwitter(message, "");
        });
}

void Dungeon::runEventLINE(const std::string& text) {
    const std::string message = getEventTagValue(text, "#LINE:\n");
    goOnThenCall(
        this, HostCall::kShare, message.empty() ? std::function<void()>() : [message] {
            CommonFunction::openLINE(message);
        });
}

void Dungeon::runEventBrowser(const std::string& text) {
    const std::string address = getEventTagValue(text, "#ブラウザ:");
    goOnThenCall(
        this, HostCall::kBrowser,
        address.empty() ? std::function<void()>() : [address] { AppPlatform::openUrl(address); });
}

void Dungeon::runEventFullAd(const std::string& /*text*/) {
    goOnThenCall(this, HostCall::kAd, [] { AppPlatform::openAd(); });
}

void Dungeon::runEventFullMovieAd(const std::string& /*text*/) {
    goOnThenCall(this, HostCall::kAd, {});
}

}  // namespace game
