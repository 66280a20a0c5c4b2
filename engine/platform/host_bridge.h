#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace engine {

// The host activity's class, under which its static methods are registered.
inline constexpr const char* kHostActivityClass = "crownband/HostActivity";

using HostArgument = std::variant<std::string, bool>;
using HostMethod = std::function<void(const std::vector<HostArgument>&)>;

// The bridge to the host activity. Outbound: static host methods looked up by class, name and
// signature; a call to one that is not registered does nothing. Inbound: the host's calls into
// the game are posted to the engine thread and run there at the start of a frame.
class HostBridge {
  public:
    // Runs a task on the engine thread later; callable from any thread.
    using Poster = std::function<void(std::function<void()>)>;

    HostBridge();

    void registerStaticMethod(const std::string& className, const std::string& method,
                              const std::string& signature, HostMethod handler);
    void unregisterStaticMethod(const std::string& className, const std::string& method,
                                const std::string& signature);
    bool hasStaticMethod(const std::string& className, const std::string& method,
                         const std::string& signature) const;
    // Returns whether a method was found (and called).
    bool callStaticMethod(const std::string& className, const std::string& method,
                          const std::string& signature, const std::vector<HostArgument>& args = {});
    void clearStaticMethods() { methods_.clear(); }

    // The game's native methods ("gameEndJni", "MovieAdClose"), set on the engine thread.
    void setNativeMethod(const std::string& name, std::function<void()> handler);
    // From any thread: queues the native method; unknown names are dropped when they run.
    void callNativeFromHost(const std::string& name);
    // Null restores the director's queue.
    void setPoster(Poster poster);

  private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, HostMethod> methods_;
    std::map<std::string, std::function<void()>> natives_;
    mutable std::mutex posterMutex_;
    Poster poster_;
};

HostBridge& hostBridge();

}  // namespace engine
