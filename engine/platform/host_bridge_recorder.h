#pragma once

#include <string>
#include <vector>

#include "engine/platform/host_bridge.h"

namespace engine {

struct HostCall {
    std::string method;
    std::string signature;
    std::vector<HostArgument> args;
};

// For tests: stands in for the host activity, recording every call to its five methods. A
// method switched absent is unregistered, so calls to it take the failed-lookup path.
class HostCallRecorder {
  public:
    explicit HostCallRecorder(HostBridge& bridge = hostBridge());
    ~HostCallRecorder();
    HostCallRecorder(const HostCallRecorder&) = delete;
    HostCallRecorder& operator=(const HostCallRecorder&) = delete;

    const std::vector<HostCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    void setPresent(const std::string& method, bool present);

    struct Method {
        const char* name;
        const char* signature;
    };
    static const std::vector<Method>& hostMethods();

  private:
    void add(const Method& m);

    HostBridge& bridge_;
    std::vector<HostCall> calls_;
};

}  // namespace engine
