#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "game/core/rule_enums.h"
#include "game/core/status_records.h"

namespace engine {
class Label;
class MenuItem;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace game {

// The shared game-state operations and helpers every screen uses. All members are static and
// keep no state. Each family lives in its own source file (common_function_<family>.cpp);
// add a family as its own section below so that additions do not collide.
class CommonFunction {
  public:
    CommonFunction() = delete;

    // ---- Texts: tags, lists, dates, share texts (common_function_text.cpp) ----

    // The value after the first occurrence of start, up to end (or the end of the text),
    // trimmed of ASCII spaces; "" when start does not occur or end is empty.
    static std::string getTagValue(const std::string& text, const std::string& start,
                                   const std::string& end);
    static std::string getTagValue(const std::string& text, const std::string& start);
    // The text before the first of the delimiter characters, trimmed of ASCII spaces.
    static std::string getDelimiterCutValue(const std::string& text, const std::string& delimiters);
    // The text before / after the first occurrence of tag; unchanged when tag does not occur.
    static std::string eraseTagRight(const std::string& text, const std::string& tag);
    static std::string eraseTagLeft(const std::string& text, const std::string& tag);
    static std::string replaceString(const std::string& text, const std::string& from,
                                     const std::string& to);
    // Splits at every delimiter and drops empty pieces; pieces are not trimmed.
    static std::vector<std::string> convertStringToVectorString(const std::string& text,
                                                                const std::string& delimiter);
    static std::vector<std::string> convertStringToVectorStringFromNewLine(const std::string& text);
    static std::vector<std::string> convertStringToVectorStringFromOrgFormat(
        const std::string& text);
    // A decimal integer as atoi reads it ("x" gives 0), held within int: a number past either
    // end gives that end.
    static int convertStringToInt(const std::string& text);
    // Comma-separated integers read as convertStringToInt reads them.
    static std::vector<int> convertStringToVectorInt(const std::string& text);
    // Today's local date as "%d-%02d-%02d", the form the daily login check compares.
    static std::string convertTimeToLoginFormatStr();
    // The local date and time as "%d-%02d-%02d %02d:%02d:%02d", stamped on owned capsules.
    static std::string convertTimeToDateTimeFormatStr();
    static std::string convertSnsMessageFormat(const std::string& owner, const std::string& skill,
                                               const std::string& description);

    // ---- Effect-type lists (common_function_skill_type.cpp) ----

    // Comma-separated two-digit type texts; a piece that is no type gives -1.
    static std::vector<kSkillType> convertStringToVectorSkillType(const std::string& text);
    // True when the skill has no power number to show: every type is 4, 5 or 18 (or none).
    static bool isSkillTypeChangeValue(const std::vector<kSkillType>& types);

    // ---- Flags, items and capsules (common_function_flags.cpp, common_function_items.cpp) ----

    // Names and values one per line; the n-th name takes the n-th value.
    static void setFlag(const std::string& names, const std::string& values);
    // Nothing is written unless both lists are non-empty and equally long. A name holding "*"
    // is a pattern that changes every existing flag it matches and creates none.
    static void setFlags(const std::vector<std::string>& names,
                         const std::vector<std::string>& values);
    // Changes an owned quantity (clamped to 0..999) or adds the item from the master with
    // the change (0 when negative) as its first quantity. 1 when an entry was added, else 0.
    static int setItemQty(int no, int change);
    // The same for a capsule half (top or bottom); the entry's get_date is refreshed.
    static int setSkillQty(int no, int change, bool top);
    static std::string getDateFormatSkillGetDate();
    // Party slot and skill slot 0 to 3; a capsule not owned is given one copy first.
    static void setEquipSkill(int party, int slot, int no, bool top);
    static void setReleaseEquipSkill(int party, int slot, bool top);
    static void setEquipSkillFromCharacterNo(int characterNo, int slot, int no, bool top);
    static void setReleaseEquipSkillFromCharacterNo(int characterNo, int slot, bool top);

    // ---- Party roster (common_function_party.cpp, common_function_equip.cpp) ----

    // One record per number the master holds, joined with its save row and saved skills.
    static std::vector<STRUCT_STATUS_DATA> getStatusData(const std::vector<int>& numbers);
    // "10:[12,34],20:[13,35]" gives {10, 12, 34}, {20, 13, 35}.
    static std::vector<std::vector<int>> getLvUpBonus(const std::string& text);
    static std::vector<int> convertIntToVectorInt(int n);
    // Writes the character's starting save row, scaled to the hero's level; 1 when written.
    static int setDefaultStatus(int no);
    // Into the first empty party slot; a character without a save row gets one first.
    static void setEntryParty(int no);
    static void setEntryParty(const STRUCT_STATUS_DATA& record);
    static void setEntryParty(int slot, STRUCT_STATUS_DATA record);
    // Takes the member out, gives its capsules back (all but the main skill's top), writes its
    // save row and returns it; an empty record (no -1) when nothing was taken out.
    static STRUCT_STATUS_DATA setLeaveParty(int slot, int no);
    static STRUCT_STATUS_DATA setLeavePartyByPartyNo(int slot);
    static STRUCT_STATUS_DATA setLeavePartyByCharacterNo(int no);
    static void setIsPossibleParty(int no, bool value);
    static void setIsLeaveParty(int no, bool value);
    // Field-menu button 1 to 5 on or off.
    static void setMapMenu(bool on, int n);

    // ---- Saving and loading (common_function_save.cpp) ----

    // Writes the running game into the working save in one transaction, then slot file 0.
    // False when nothing could be written; the slot files then keep the last good save.
    static bool saveGameToTmpNo();
    // The same, then the slot file of game_no and its summary; false (summary unchanged) when
    // either write failed.
    static bool saveGame();
    // Rebuilds the running game from the working save and the master data.
    static void loadGame();
    // The summary of slot 1 to 3, dated now.
    static void setCommonGameSet(int slot, const std::string& playerName, int lv,
                                 const std::string& mapName, int endingCount, int newGameCount);
    static void setCommonGameSetFromDb(int slot);
    static void setCommonGameSetFromDbAll();
    // Local time as "%d/%d/%d %02d:%02d".
    static std::string convertTimeToSaveFormatStr(long time);
    static std::string convertVectorIntToString(const std::vector<int>& list);

    // ---- Sharing and review through the host activity (common_function_share.cpp) ----

    using ScreenShotCallback =
        std::function<void(engine::RenderTexture* texture, const std::string& path)>;
    static void openReview();
    // Shares the message with the hashtag line and a screenshot of the running scene, once
    // the picture is written; `second` is not used.
    static void openTwitter(const std::string& message, const std::string& second);
    // The same share without the hashtag line and without a picture.
    static void openLINE(const std::string& message);
    // Draws the running scene at twice the design size into `fileName` in the writable
    // directory; `callback` gets the full path on a later frame, never when nothing was
    // written (then false).
    static bool saveScreenShot(const std::string& fileName, ScreenShotCallback callback);

    // ---- Mail list and daily login check ----

    // Reloads the list from the global database; while it is held, at its release instead.
    static void setMailFromDb();
    // A window that shows the list holds it, so that nothing changes what it shows.
    static void holdMailList();
    // Lets go of the list and reloads it, which also does any reload asked for meanwhile.
    static void releaseMailList();
    // Asks the server once a day, and never while no login date is stored.
    static void inquiryMail();

    // ---- Labels, digits, colours and sounds (common_function_labels.cpp,
    //      common_function_sound.cpp) ----

    // TrueType labels as large as their text: general and Chinese text in the game's gothic
    // font, Latin letters and numbers in its alphabet font. The caller places and adds them.
    // Always a label: without any usable font it measures (0, 0) and shows nothing.
    static engine::Label* createLabel(const std::string& text, float fontSize);
    static engine::Label* createAlphabetLabel(const std::string& text, float fontSize);
    // The text in the sprite digits of `style` ("font_075"), drawn into one sprite; none when
    // no character has a glyph.
    static engine::Sprite* createNumberLabel(const std::string& text, const std::string& style);
    // Decimal digits in full width; the minus sign is dropped.
    static std::string convertItoEm(int n);
    // Sets the text (redrawn from empty) with the 2-point black outline.
    static void updateShadow(engine::Label* label, const std::string& text);
    // Per channel (colour + value) / 2, within 0..255.
    static engine::Color3B sumColor(const engine::Color3B& color, int r, int g, int b);
    // "[r,g,b]", each number reduced to its low 8 bits; white for an empty text.
    static engine::Color3B convertStringToColor(const std::string& text);

    // Sounds are named with any extension: the folder, the name up to its first "." and the
    // sound extension of the constant game settings make the file.
    static unsigned playEffect(const std::string& name, bool loop = false);
    static void preloadEffect(const std::string& name);
    static std::string getMusicPath(const std::string& name);
    static void playBackgroundMusic(const std::string& name, bool loop);
    // Replaces the music with the silent track: the player stays busy.
    static void stopBackgroundMusic();

    // ---- Placeholder menu items (common_function_menu_items.cpp) ----

    // An item whose only image is a transparent black layer of the size; no action yet.
    static engine::MenuItem* createMenuItemNone(const engine::Size& size);
    // Transparent white that lights to half-opaque white while pressed.
    static engine::MenuItem* createMenuItemMenu(const engine::Size& size);
};

}  // namespace game
