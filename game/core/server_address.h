#pragma once

#include <string>

namespace game {

// The publisher's server, to which every online exchange goes and whose pages the game opens.
// A setting: HTTPS unless a host or a test points it elsewhere. Set empty, the exchange is off
// and the pages keep the default address.
struct ServerAddress {
    static void set(const std::string& address);
    static const std::string& get();
    static bool isSet();
    static const char* byDefault();
};

}  // namespace game
