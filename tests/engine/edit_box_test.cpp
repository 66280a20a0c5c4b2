/*
 * Exercises the text box through its typing, composing, deleting and return calls, and watches the
 * two parties it talks to. One recorder stands in as the delegate and notes begin, change, end and
 * return in order; another stands in as the platform's keyboard and notes when input starts and
 * stops. The keyboard host and the box being edited are static state shared by all boxes, so the
 * fixture sets the host before it makes a box and clears it afterwards. Typed text counts just
 * while the keyboard is open, which is why the tests call openKeyboard before they insert
 * anything.
 */
#include "engine/ui/edit_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::EditBox;

constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class Notes : public engine::EditBoxDelegate {
  public:
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        log.push_back("changed " + text);
    }
    // Records the text as it is at the moment of return, which shows whether a pending composition
    // was already taken in.
    void editBoxReturn(EditBox* box) override { log.push_back("return " + box->getText()); }
    std::vector<std::string> log;
};

class Keyboard : public engine::TextInputHost {
  public:
    void startTextInput(const engine::Rect& area) override {
        // Casting to int drops fractions, so the logged area is in whole units.
        log.push_back("start " + std::to_string(int(area.origin.x)) + "," +
                      std::to_string(int(area.origin.y)) + " " +
                      std::to_string(int(area.size.width)) + "x" +
                      std::to_string(int(area.size.height)));
    }
    void stopTextInput() override { log.push_back("stop"); }
    std::vector<std::string> log;
};

// The hero-name box: 144 x 31, at most 8 characters.
class EditBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EditBox::setTextInputHost(&keyboard);
        box = makeBox(&notes);
    }
    // The harness is declared first and so destroyed last, and its scene holds the box. Without
    // this the static host would point to a keyboard that is gone while the box still exists.
    void TearDown() override { EditBox::setTextInputHost(nullptr); }
    EditBox* makeBox(Notes* delegate) {
        EditBox* b = EditBox::create({144, 31}, nullptr);
        b->setFont(kFont, 16);
        b->setPlaceholderFont(kFont, 16);
        b->setPlaceHolder("ＵＳＥＲＮＡＭＥ");
        b->setFontColor(engine::Color3B(0, 0, 0));
        b->setMaxLength(8);
        b->setReturnType(EditBox::ReturnType::Done);
        b->setInputMode(EditBox::InputMode::SingleLine);
        b->setDelegate(delegate);
        b->setPosition(160, 300);
        harness.scene()->addChild(b, 100, 1);
        return b;
    }

    testing_support::EngineHarness harness;
    Keyboard keyboard;
    Notes notes;
    EditBox* box = nullptr;
};

TEST_F(EditBoxTest, LengthLimitCountsCharactersNotBytes) {
    struct Case {
        std::vector<std::string> typed;
        std::string kept;
    };
    // Each piece is inserted on its own, and the limit applies to the total. In the third case 3
    // characters are in, so 5 of the next 6 fit. In the fourth the half-width letter and its
    // voicing mark count separately: 1 + 1 + 2 = 4, which leaves room for "bcde".
    const Case cases[] = {
        {{"ＵＳＥＲＮＡＭＥＸ"}, "ＵＳＥＲＮＡＭＥ"},  // 27 bytes in, 8 characters kept
        {{"abcdefghij"}, "abcdefgh"},
        {{"あいう", "えおかきくけ"}, "あいうえおかきく"},  // the second piece is cut
        {{"a😀", "ｶﾞ", "bcdefg"}, "a😀ｶﾞbcde"},              // 4-byte and half-width count one
        {{"12345678", "9"}, "12345678"},
    };
    for (const Case& c : cases) {
        box->setText("");
        box->openKeyboard();
        for (const std::string& piece : c.typed) {
            box->insertText(piece);
        }
        EXPECT_EQ(box->getText(), c.kept) << c.kept;
        // Closes the keyboard, so the next case starts a new editing session.
        box->pressReturn();
    }
    box->setText("あいう");
    box->openKeyboard();
    box->deleteBackward();  // one character, all three bytes
    EXPECT_EQ(box->getText(), "あい");
    box->insertText("😀");
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "あい");
}

// Bytes that are not UTF-8 used to count as no characters, so any amount of them went in.
TEST_F(EditBoxTest, TextThatIsNotUtf8IsRefusedWholeWithOneLineOnEveryWayIn) {
    std::vector<std::string> lines;
    engine::setLogSink(
        [&](int, std::string_view, std::string_view text) { lines.emplace_back(text); });
    // The cut sequence has two bytes of a three-byte character. The last string is written in two
    // parts because a hex escape would otherwise take the "b" as one more digit.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"continuation bytes", std::string(100000, '\x80')},
        {"a cut sequence", "ab\xE3\x81"},
        {"an overlong slash", "\xC0\xAF"},
        {"a surrogate", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"a byte no sequence starts with",
         "a\xFF"
         "b"},
    };
    const std::function<void(const std::string&)> ways[] = {
        [&](const std::string& t) { box->insertText(t); },
        [&](const std::string& t) { box->setComposition(t); },
        [&](const std::string& t) { box->setText(t); },
    };
    for (const auto& c : cases) {
        for (size_t way = 0; way < std::size(ways); ++way) {
            SCOPED_TRACE(std::string(c.what) + ", way " + std::to_string(way));
            // Puts the box into a known state for each pair of case and way. The logs are cleared
            // after this, so what they hold later comes from the refused text alone.
            box->setText("あい");
            box->openKeyboard();
            notes.log.clear();
            lines.clear();
            ways[way](c.bytes);
            // Nothing of the input is kept, not even the valid "ab" before the cut sequence.
            EXPECT_EQ(box->getText(), "あい");
            EXPECT_EQ(box->getTextLabel()->getString(), "あい");
            EXPECT_TRUE(notes.log.empty());
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find("not valid UTF-8"), std::string::npos) << lines[0];
            box->pressReturn();
        }
    }
    engine::setLogSink(nullptr);
}

TEST_F(EditBoxTest, NoWayInHoldsMoreThanTheLimit) {
    box->setText("ａｂｃｄｅｆｇｈｉｊ");  // code puts back ten characters
    EXPECT_EQ(box->getText(), "ａｂｃｄｅｆｇｈ");
    box->setText("あい");
    box->openKeyboard();
    // Two characters are committed, so 6 of these 8 fit under the limit of 8. Return then commits
    // what is shown, not what was passed in.
    box->setComposition("うえおかきくけこ");  // composing shows only what could be committed
    EXPECT_EQ(box->getTextLabel()->getString(), "あいうえおかきく");
    box->pressReturn();
    EXPECT_EQ(box->getText(), "あいうえおかきく");
    box->setMaxLength(3);  // a tighter limit cuts what is there
    EXPECT_EQ(box->getText(), "あいう");
    EXPECT_EQ(box->getTextLabel()->getString(), "あいう");
    // Zero switches the limit off.
    box->setMaxLength(0);
    box->setText(std::string(300, 'a'));  // no limit
    EXPECT_EQ(box->getText().size(), 300u);
}

TEST_F(EditBoxTest, ReturnReportsChangedThenEndedThenReturn) {
    box->openKeyboard();
    box->insertText("ab");
    // A composition shows in the label but is not yet part of getText. Return commits it, which is
    // why a second change is reported before the end.
    box->setComposition("か");  // an input method is still composing
    EXPECT_EQ(box->getText(), "ab");
    EXPECT_EQ(box->getTextLabel()->getString(), "abか");
    box->pressReturn();
    EXPECT_EQ(notes.log, (std::vector<std::string>{"began", "changed ab", "changed abか", "ended",
                                                   "return abか"}));
    EXPECT_EQ(EditBox::editing(), nullptr);
    EXPECT_EQ(keyboard.log.back(), "stop");

    notes.log.clear();
    box->insertText("ignored");  // the keyboard is closed
    box->pressReturn();
    EXPECT_TRUE(notes.log.empty());
    box->openKeyboard();
    // The text from the earlier session is still there and is reported with the return, though no
    // change is.
    box->pressReturn();  // nothing typed: no change reported
    EXPECT_EQ(notes.log, (std::vector<std::string>{"began", "ended", "return abか"}));
}

TEST_F(EditBoxTest, TapOpensTheKeyboardOverTheBoxAndOneBoxEditsAtATime) {
    harness.stepFrames(1);
    harness.tap(160, 300);
    EXPECT_TRUE(box->isEditing());
    // The box is centred on (160, 300), so its lower left corner is (160 - 72, 300 - 15.5) = (88,
    // 284.5), logged as 88,284.
    EXPECT_EQ(keyboard.log, (std::vector<std::string>{"start 88,284 144x31"}));
    harness.tap(10, 10);  // elsewhere: nothing changes
    EXPECT_TRUE(box->isEditing());

    Notes other;
    EditBox* second = makeBox(&other);
    // Opening a second box ends editing in the first, which reports the end but no return.
    second->openKeyboard();
    EXPECT_EQ(EditBox::editing(), second);
    EXPECT_EQ(notes.log, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(other.log, (std::vector<std::string>{"began"}));
    // Removal sends the delegate no end message, so its log still holds just the one entry.
    second->removeFromParent();  // leaves quietly and gives the keyboard back
    EXPECT_EQ(EditBox::editing(), nullptr);
    EXPECT_EQ(other.log.size(), 1u);
    harness.stepFrames(2);
}

TEST_F(EditBoxTest, PlaceholderShowsOnlyWhileThereIsNoText) {
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    EXPECT_FALSE(box->getTextLabel()->isVisible());
    EXPECT_EQ(box->getPlaceholderLabel()->getString(), "ＵＳＥＲＮＡＭＥ");
    box->setText("ａｂｃ");  // the filtered name put back
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
    EXPECT_TRUE(box->getTextLabel()->isVisible());
    EXPECT_EQ(box->getTextLabel()->getColor(), engine::Color3B(0, 0, 0));
    // A width above zero shows that the text was really laid out and not merely stored.
    EXPECT_GT(box->getTextLabel()->getContentSize().width, 0);
    box->openKeyboard();
    box->deleteBackward();
    box->deleteBackward();
    box->deleteBackward();
    // The fourth delete finds the box already empty and must change nothing.
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "");
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
}

}  // namespace
