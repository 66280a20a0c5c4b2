#include <functional>
#include <string>
#include <utility>

#include "engine/actions/instant_actions.h"
#include "engine/platform/log.h"
#include "game/core/app_platform.h"
#include "game/core/common_function.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

constexpr const char* kTag = "Dungeon";

}  // namespace

// The script goes on at once; the host is called in the next frame, after the dispatcher has
// handed control back, so a following message is already up when the host opens its page or
// ad. Every command makes its own call, in order; a script looping over such commands without
// waiting would pile up hundreds, so only a few wait at once and the rest are refused with a log
// line.
void Dungeon::goOnThenCallHost(std::function<void()> call) {
    if (call && waitingHostCalls_ < kMaxWaitingHostCalls) {
        ++waitingHostCalls_;
        runAction(engine::CallFunc::create([this, call = std::move(call)] {
            --waitingHostCalls_;
            refusedHostCalls_ = 0;
            call();
        }));
    } else if (call && refusedHostCalls_++ == 0) {
        engine::logf(engine::kLogWarn, kTag,
                     "a script asks for more than %d host calls at once; the rest are refused",
                     kMaxWaitingHostCalls);
    }
    runNextEvent();
}

void Dungeon::runEventReview(const std::string& /*text*/) {
    goOnThenCallHost([] { CommonFunction::openReview(); });
}

void Dungeon::runEventTwitter(const std::string& text) {
    // The text is the line after the keyword line, which must end right after its colon.
    const std::string message = getEventTagValue(text, "#Twitter:\n");
    goOnThenCallHost(message.empty() ? std::function<void()>()
                                     : [message] { CommonFunction::openTwitter(message, ""); });
}

void Dungeon::runEventLINE(const std::string& text) {
    const std::string message = getEventTagValue(text, "#LINE:\n");
    goOnThenCallHost(message.empty() ? std::function<void()>()
                                     : [message] { CommonFunction::openLINE(message); });
}

void Dungeon::runEventBrowser(const std::string& text) {
    const std::string address = getEventTagValue(text, "#ブラウザ:");
    goOnThenCallHost(address.empty() ? std::function<void()>()
                                     : [address] { AppPlatform::openUrl(address); });
}

void Dungeon::runEventFullAd(const std::string& /*text*/) {
    goOnThenCallHost([] { AppPlatform::openAd(); });
}

void Dungeon::runEventFullMovieAd(const std::string& /*text*/) {
    goOnThenCallHost({});
}

}  // namespace game
