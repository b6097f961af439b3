/*
 * Measures the drawn bounds of the game's texts in French and in English, and fails when one
 * leaves its frame or overlaps what stands beside it. Each test starts a harness, switches the
 * language, lets the real boxes and screens lay their texts out, then hands the results to
 * expectInside and expectApart, which report a misfit and let the loops go on to the next text.
 * The message box, answer box and bag are shared instances refilled in place, and each test
 * switches back to French as its last step.
 */
#include "Harness.h"

#include "core/Language.h"
#include "data/Characters.h"
#include "data/Ids.h"
#include "data/Languages.h"
#include "data/Layout.h"
#include "data/Lines.h"
#include "data/MessageCatalogue.h"
#include "data/Texts.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "endings/DeathScene.h"
#include "endings/Victory.h"
#include "items/A_InventoryObject.h"
#include "items/Inventory.h"
#include "resources/LanguageSwitch.h"
#include "resources/ResourceFile.h"
#include "resources/TextureManager.h"
#include "screens/Menu.h"
#include "screens/Options.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
const int languages[] = {language::french, language::english};

std::string wordsOf(const sf::Text& text)
{
    return utf8Text(text.getString());
}

std::string describe(const sf::FloatRect& r)
{
    // The casts drop the fraction, so a rectangle printed as touching the limit may be past it by
    // less than a pixel: 103.6 reads as 103.
    return std::to_string(static_cast<int>(r.left)) + "," + std::to_string(static_cast<int>(r.top)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

// Every glyph of the text within the frame, a margin inside its edges.
void expectInside(const sf::Text& text, const sf::FloatRect& frame, float margin, const std::string& where)
{
    // Global bounds take in the text's position, origin and scale, so they compare directly with a
    // frame's global bounds. A frame from 100, 200 wide, with a margin of 4 lets the glyphs span
    // 104 to 296, both ends included.
    const sf::FloatRect glyphs = text.getGlobalBounds();
    EXPECT_TRUE(glyphs.left >= frame.left + margin && glyphs.top >= frame.top + margin &&
                glyphs.left + glyphs.width <= frame.left + frame.width - margin &&
                glyphs.top + glyphs.height <= frame.top + frame.height - margin)
        << where << ": \"" << wordsOf(text) << "\" spans " << describe(glyphs) << ", out of "
        << describe(frame);
}

const sf::FloatRect view{0.f, 0.f, static_cast<float>(layout::viewWidth),
                         static_cast<float>(layout::viewHeight)};

std::string in(int language)
{
    // Whatever is not French is labelled English, so a third entry in the languages array would
    // need its own label here.
    return language == language::french ? " (French)" : " (English)";
}

// Every text of the catalogues, by its French words.
std::vector<std::string> everyText()
{
    MessageCatalogue english;
    // A failed load is recorded but does not stop the helper; the caller has to check that the
    // list it gets is long enough.
    EXPECT_TRUE(ResourceFile::load(english, *language::cataloguePath(language::english)));
    std::vector<std::string> texts;
    for (const auto& [french, translation] : english.entries())
        texts.push_back(french);
    return texts;
}

void expectApart(const sf::Text& text, const sf::FloatRect& other, const std::string& where)
{
    // Rectangles that merely share an edge do not intersect in SFML, so a text may end exactly
    // where its neighbour begins.
    EXPECT_FALSE(text.getGlobalBounds().intersects(other))
        << where << ": \"" << wordsOf(text) << "\" spans " << describe(text.getGlobalBounds()) << ", over "
        << describe(other);
}
} // namespace

// Every text of the frame and the endings, in each language, laid out in its own box with its own
// font and size: no glyph leaves the box, none runs over the speaker's face.
TEST(TextLayoutStory, EveryTextFitsItsBoxInEachLanguage)
{
    Harness harness;
    harness.startGame();
    for (const int language : languages)
    {
        // The switch comes before the bag is set up again and before the items and endings are
        // built, so that all of them are laid out in this language.
        LanguageSwitch::to(language);
        Inventory& bag = *Inventory::getInstance();
        bag.init();
        // Each item is a temporary that lives until the end of the whole call, which keeps its
        // description text valid while it is measured.
        for (int id = 0; id < item::count; ++id)
            expectInside(*A_InventoryObject(id).descriptionText, bag.descriptionPanel.getGlobalBounds(), 4.f,
                         A_InventoryObject::nameOf(id) + "'s description" + in(language));

        MessageBox& box = *MessageBox::getInstance();
        for (const int bear : {speaker::firstBear, speaker::secondBear, speaker::thirdBear})
        {
            // The speaker's id doubles as the index of its row. The line is left empty because
            // only the name is measured.
            box.showWithName("", speaker::rows[static_cast<std::size_t>(bear)].name);
            expectInside(box.nameLabel, box.box.getGlobalBounds(), 20.f, "a bear's name" + in(language));
        }
        box.visible = false;

        for (const int ending :
             {ending::ridingAlone, ending::carriage, ending::grandmothers, ending::cat, ending::spotted})
        {
            DeathScene told(ending);
            // Typing is finished at once, so that the bounds cover the whole narration and not
            // just the letters shown so far.
            told.narration->complete();
            const std::string where = "ending " + std::to_string(ending) + in(language);
            expectInside(told.narration->text, view, 20.f, where + ", typed");
            expectInside(told.finalText, view, 20.f, where);
            expectInside(told.endLabel, view, 20.f, where + ", its last word");
        }
        Victory victory;
        expectInside(victory.finalText, view, 20.f, "the good ending" + in(language));
    }
    LanguageSwitch::to(language::french);
}

// Every text of the catalogues, in each language, said in the dialogue box beside a face and under a
// name, and put as a question: no glyph leaves the frame or runs over the face or the name. The answers
// fit their narrower lines. Only the command line's texts, which the console prints, are left out.
TEST(TextLayoutStory, EveryTextFitsTheDialogueAndAnswerBoxesInEachLanguage)
{
    Harness harness;
    harness.startGame();
    const std::vector<std::string> texts = everyText();
    // Without this floor, an empty catalogue would leave the loops nothing to measure and the test
    // would pass. It stands before the first switch, so stopping here leaves the language as it
    // was.
    ASSERT_GT(texts.size(), 100u);
    MessageBox& box = *MessageBox::getInstance();
    AnswerBox& answers = *AnswerBox::getInstance();
    for (const int language : languages)
    {
        LanguageSwitch::to(language);
        const sf::FloatRect frame = box.box.getGlobalBounds();
        for (const std::string& text : texts)
        {
            if (text == text::commandLine::usage || text == text::commandLine::unknownArgument)
                continue;
            // The French words are passed whatever the language; the switch above decides which
            // words are laid out.
            box.showWithIcon(speaker::hansel, text);
            // Only a completed line has its full width and height; measured while typing, a long
            // text could pass on its first letters.
            box.completeLine();
            expectInside(box.lineText->text, frame, 15.f, "a line" + in(language));
            expectApart(box.lineText->text, box.icon.getGlobalBounds(),
                        "a line beside a face" + in(language));
            // The same text goes through a second layout, with a name above it in place of a face
            // beside it.
            box.showWithName(text, text::grandmothers::chorus);
            box.completeLine();
            expectInside(box.lineText->text, frame, 15.f, "a named line" + in(language));
            expectApart(box.lineText->text, box.nameLabel.getGlobalBounds(),
                        "a line under a name" + in(language));
            answers.setQuestion(text);
            expectInside(answers.question, answers.box.getGlobalBounds(), 4.f, "a question" + in(language));
        }
        for (const char* answer : text::answers)
        {
            // The same answer fills both places, so each one is measured in the first position and
            // in the second.
            answers.setFirstAnswer(answer);
            answers.setSecondAnswer(answer);
            for (const sf::Text* shown : {&answers.firstAnswer, &answers.secondAnswer})
                expectInside(*shown, answers.box.getGlobalBounds(), 15.f, "an answer" + in(language));
        }
        box.visible = false;
        answers.visible = false;
    }
    LanguageSwitch::to(language::french);
}

// OPTIONS in each language: each label ends before its choices begin, and every choice and the line
// about Tab stand on their plate.
TEST(TextLayoutStory, OptionsFitTheirPlatesInEachLanguage)
{
    Harness harness;
    harness.showScreen(screen::menu);
    // No frame runs during this wait, so the loading has to finish without the harness's clock;
    // the sleep only spares the processor.
    while (harness.screenAs<Menu>().isLoading())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    harness.frame();
    for (const int language : languages)
    {
        LanguageSwitch::to(language);
        harness.showScreen(screen::options);
        harness.frame();
        const Options& options = harness.screenAs<Options>();
        // Each row is paired with the plate it must stand on, the language row having its own. The
        // pointers lead into the current options screen, and their last use comes before the menu
        // is shown again.
        std::vector<std::pair<const Options::ChoiceRow*, const sf::RectangleShape*>> rows;
        for (const Options::ChoiceRow& row : options.choiceRows)
            rows.emplace_back(&row, &options.choicesPlate);
        rows.emplace_back(&options.languageRow, &options.languagePlate);
        for (const auto& [row, plate] : rows)
        {
            const sf::FloatRect on = plate->getGlobalBounds();
            const std::string where = wordsOf(row->label) + in(language);
            expectInside(row->label, on, 4.f, where);
            // The limit is the left edge of the first choice's zone, not its glyphs, and the label
            // must end strictly before it.
            EXPECT_LT(row->label.getGlobalBounds().left + row->label.getGlobalBounds().width,
                      row->zones[0].left)
                << where << ": the label runs into its first choice";
            for (const sf::Text& choice : row->choices)
                expectInside(choice, on, 4.f, where);
        }
        expectInside(options.tabLine, options.choicesPlate.getGlobalBounds(), 4.f,
                     "the line about Tab" + in(language));
        // The two columns of the plate: the left one's choices end before the right one's labels.
        const Options::ChoiceRow& readAloud = options.choiceRows[0];
        // Rows 0 and 2 are in the left column; row 0 faces the label of row 1, and row 2 faces the
        // line about Tab.
        const Options::ChoiceRow& hotspots = options.choiceRows[2];
        EXPECT_LT(readAloud.zones.back().left + readAloud.zones.back().width,
                  options.choiceRows[1].label.getGlobalBounds().left)
            << in(language);
        EXPECT_LT(hotspots.zones.back().left + hotspots.zones.back().width,
                  options.tabLine.getGlobalBounds().left)
            << in(language);
        // Going back to the menu makes the next pass show OPTIONS afresh in its own language, and
        // the wait lets the menu's loading finish first.
        harness.showScreen(screen::menu);
        while (harness.screenAs<Menu>().isLoading())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    LanguageSwitch::to(language::french);
}
