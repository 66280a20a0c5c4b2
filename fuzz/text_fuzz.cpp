// The text helpers every command reads its parameters with. The input is up to three texts
// separated by kSeparator: a text, a tag or delimiter, an end tag.
#include "engine/scene/label_layout.h"
#include "fuzz/support/fuzz_input.h"
#include "game/core/common_function.h"
#include "game/field/message_text.h"
#include "game/field/story_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> parts = fuzzing::splitInput(fuzzing::textOf(data, size), 3);
    // Missing pieces become empty strings, so the three references below are valid for any input;
    // they are taken after the resize because it may move the strings. The input "a", kSeparator,
    // "b" gives text "a", tag "b" and an empty end.
    parts.resize(3);
    const std::string& text = parts[0];
    const std::string& tag = parts[1];
    const std::string& end = parts[2];
    using game::CommonFunction;
    // The results are dropped: a run fails only when a helper crashes, hangs or lets an exception
    // escape.
    CommonFunction::getTagValue(text, tag, end);
    CommonFunction::getTagValue(text, tag);
    CommonFunction::getDelimiterCutValue(text, tag);
    CommonFunction::eraseTagRight(text, tag);
    CommonFunction::eraseTagLeft(text, tag);
    if (tag.size() <= text.size()) {  // a longer replacement would only grow the input
        CommonFunction::replaceString(text, tag, end);
    }
    CommonFunction::convertStringToVectorString(text, tag);
    CommonFunction::convertStringToVectorStringFromNewLine(text);
    CommonFunction::convertStringToVectorStringFromOrgFormat(text);
    CommonFunction::convertStringToVectorInt(text);
    CommonFunction::convertStringToVectorSkillType(text);
    CommonFunction::getLvUpBonus(text);
    CommonFunction::convertStringToColor(text);
    namespace message = game::message_text;
    message::removeHeader(text, tag, end);
    for (const std::string& page : message::cutPages(text)) {
        message::splitCharacters(page);
    }
    namespace story = game::story_text;
    for (const std::string& page : story::telopPages(text)) {
        for (int i = 0; i < 3; ++i) {
            // Indexes 0 to 2 are asked for whatever the page holds, so short pages are read past
            // their last line too.
            story::telopLine(page, i);
        }
    }
    for (const story::Choice& choice : story::readChoices(text)) {
        story::readJumpTarget(choice.target);
    }
    // The raw text goes in as well, so this parser runs even when no choice was read.
    story::readJumpTarget(text);
    story::readAutoTelopHeader(text, tag);
    engine::TextLayoutParams params;
    params.lineHeight = 20;
    params.wrapWidth = 100;
    // Fixed widths replace a font: twelve ASCII characters take 96 of the 100 units, and a
    // thirteenth passes the wrap width.
    params.advance = [](char32_t, char32_t code) { return code < 0x80 ? 8.0f : 16.0f; };
    engine::layoutText(engine::decodeUtf8(text), params);
    return 0;
}
