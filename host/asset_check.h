#pragma once

#include <string>

namespace host {

// Whether the configured asset root holds what the game cannot start without: the master
// database, the fonts and the menu sheet. False with `error` naming the folder and what is
// missing; nothing is loaded.
bool checkAssetRoot(std::string& error);

}  // namespace host
