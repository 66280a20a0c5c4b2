#include <string>

#include "game/core/common_function.h"
#include "game/status/status_window.h"

namespace game {

std::string StatusWindow::getCurrentSkillMessage() const {
    if (currentTab < 0 || currentTab > 3 || currentSkillSlot < 0 || currentSkillSlot > 3) {
        return "";
    }
    const STATUS_DATA& member = members[size_t(currentTab)];
    const SKILL_DATA_TOP& top = member.tops[size_t(currentSkillSlot)];
    const SKILL_DATA_BOTTOM& bottom = member.bottoms[size_t(currentSkillSlot)];
    if (member.name.empty() || top.name.empty() || bottom.name.empty() || top.description.empty() ||
        bottom.description.empty()) {
        return "";
    }
    const std::string body =
        CommonFunction::replaceString(top.description, "\n", "　") + "　" + bottom.description;
    return CommonFunction::convertSnsMessageFormat(member.name, top.name + bottom.name, body);
}

void StatusWindow::toTwitterSkill() {
    const std::string text = getCurrentSkillMessage();
    if (text.empty()) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    CommonFunction::openTwitter(text, "");
}

void StatusWindow::toLINESkill() {
    const std::string text = getCurrentSkillMessage();
    if (text.empty()) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    CommonFunction::openLINE(text);
}

}  // namespace game
