#pragma once

#include <string>

namespace game {

// The publisher's server, to which every online exchange goes and whose pages the game opens.
// A setting: HTTPS unless a host or a test points it elsewhere.
struct ServerAddress {
    static void set(const std::string& address);
    static const std::string& get();
    static const char* byDefault();
};

}  // namespace game
