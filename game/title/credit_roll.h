#pragma once

#include <string>

namespace game {

// The names the credits window lists under its role headings; settings of the build.
struct CreditRoll {
    std::string developer = "CROWNBAND WORKS";
    std::string publisher = "CROWNBAND PUBLISHING";
    std::string translation = "CROWNBAND 翻译组";
    std::string testing = "CROWNBAND 测试组";
    std::string design = "CROWNBAND 设计组";
    std::string programming = "CROWNBAND 程序组";
    std::string representative = "CROWNBAND";
    std::string director = "CROWNBAND";
    std::string audio = "CROWNBAND SOUND";
    std::string engine = "CROWNBAND ENGINE";
};

// The roll the window shows; a host or a test may change it before the window opens.
CreditRoll& creditRoll();

}  // namespace game
