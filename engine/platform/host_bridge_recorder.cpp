/*
 * Registers recording handlers for a fixed list of host methods and removes them again on
 * destruction. The constructor, the destructor and setPresent all work from that one list, so a
 * method added there is covered by each.
 */
#include "engine/platform/host_bridge_recorder.h"

namespace engine {

const std::vector<HostCallRecorder::Method>& HostCallRecorder::hostMethods() {
    static const std::vector<Method> methods = {
        {"openUrl", "(Ljava/lang/String;)V"},
        {"openTwitter", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"openAd", "()V"},
        {"openMovieAd", "()V"},
        {"setBanner", "(Z)V"},
    };
    return methods;
}

HostCallRecorder::HostCallRecorder(HostBridge& bridge) : bridge_(bridge) {
    for (const Method& m : hostMethods()) {
        add(m);
    }
}

HostCallRecorder::~HostCallRecorder() {
    for (const Method& m : hostMethods()) {
        // The handlers capture this, so none may stay registered after the recorder is gone.
        // Erasing one that setPresent already removed does nothing.
        bridge_.unregisterStaticMethod(kHostActivityClass, m.name, m.signature);
    }
}

void HostCallRecorder::add(const Method& m) {
    std::string name = m.name;
    std::string signature = m.signature;
    bridge_.registerStaticMethod(kHostActivityClass, name, signature,
                                 [this, name, signature](const std::vector<HostArgument>& args) {
                                     // Arguments are stored as passed, without a check against the
                                     // signature.
                                     calls_.push_back({name, signature, args});
                                 });
}

void HostCallRecorder::setPresent(const std::string& method, bool present) {
    for (const Method& m : hostMethods()) {
        // A name outside the list matches nothing and changes nothing.
        if (method != m.name) {
            continue;
        }
        if (present) {
            add(m);
        } else {
            bridge_.unregisterStaticMethod(kHostActivityClass, m.name, m.signature);
        }
    }
}

}  // namespace engine
