/*
 * Keeps one server address for the whole process, starting with the default; after an empty set,
 * get returns the default while isSet gives false.
 */
#include "game/core/server_address.h"

namespace game {

namespace {

std::string& address() {
    static std::string value = ServerAddress::byDefault();
    return value;
}

}  // namespace

void ServerAddress::set(const std::string& value) {
    address() = value;
}

const std::string& ServerAddress::get() {
    // Static because get returns a reference, which must outlive the call.
    static const std::string fallback = byDefault();
    return address().empty() ? fallback : address();
}

bool ServerAddress::isSet() {
    return !address().empty();
}

const char* ServerAddress::byDefault() {
    return "https://server.crownband.example";
}

}  // namespace game
