/*
 * Connects game and host through two tables of handlers. Outbound calls look up methods_ and run
 * at once on the caller's thread. Inbound calls may come from any thread, so they touch just the
 * poster, under its lock, and leave the lookup in natives_ to the posted task.
 */
#include "engine/platform/host_bridge.h"

#include "engine/director/director.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

HostBridge::Poster directorPoster() {
    // The director is fetched when a task is posted, not when the poster is made, so building a
    // bridge does not create it.
    return [](std::function<void()> task) { Director::getInstance().postTask(std::move(task)); };
}

}  // namespace

HostBridge::HostBridge() : poster_(directorPoster()) {}

void HostBridge::registerStaticMethod(const std::string& className, const std::string& method,
                                      const std::string& signature, HostMethod handler) {
    methods_[{className, method, signature}] = std::move(handler);
}

void HostBridge::unregisterStaticMethod(const std::string& className, const std::string& method,
                                        const std::string& signature) {
    methods_.erase({className, method, signature});
}

bool HostBridge::hasStaticMethod(const std::string& className, const std::string& method,
                                 const std::string& signature) const {
    return methods_.count({className, method, signature}) != 0;
}

bool HostBridge::callStaticMethod(const std::string& className, const std::string& method,
                                  const std::string& signature,
                                  const std::vector<HostArgument>& args) {
    auto found = methods_.find({className, method, signature});
    // The signature is part of the key, so a known name with another signature also counts as not
    // found.
    if (found == methods_.end()) {
        return false;
    }
    // A copy, so a handler may re-register or remove itself.
    HostMethod handler = found->second;
    if (handler) {
        handler(args);
    }
    // True means registered: an empty handler is skipped but still reported as found.
    return true;
}

void HostBridge::setNativeMethod(const std::string& name, std::function<void()> handler) {
    natives_[name] = std::move(handler);
}

void HostBridge::callNativeFromHost(const std::string& name) {
    Poster poster;
    {
        // Copied under the lock and called outside it, so a poster that runs its task at once may
        // reach setPoster without a deadlock.
        std::lock_guard<std::mutex> lock(posterMutex_);
        poster = poster_;
    }
    if (!poster) {
        logf(kLogWarn, "host", "no engine loop; %s dropped", name.c_str());
        return;
    }
    poster([this, name] {
        // Looked up when the task runs, so a handler set or replaced after queueing is the one
        // used. The task holds a plain this, so the bridge must outlive it.
        auto found = natives_.find(name);
        if (found != natives_.end() && found->second) {
            std::function<void()> handler = found->second;
            handler();
        }
    });
}

void HostBridge::setPoster(Poster poster) {
    std::lock_guard<std::mutex> lock(posterMutex_);
    poster_ = poster ? std::move(poster) : directorPoster();
}

HostBridge& hostBridge() {
    static HostBridge bridge;
    return bridge;
}

}  // namespace engine
