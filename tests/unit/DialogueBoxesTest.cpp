/*
 * Checks the two dialogue boxes, one showing spoken lines and one asking a question with two
 * answers, for layout, text, icons and hit tests. Each test builds a Harness, loads the game
 * textures and only then asks for the box, because the expected positions are worked out from the
 * frame picture's size. The tests read and move the boxes' own fields directly, and pass time by
 * advancing the harness clock and calling update by hand.
 */
#include "Harness.h"

#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Lines.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "resources/TextureManager.h"

#include <gtest/gtest.h>

namespace
{
// Both boxes stand on the bottom edge of the view, centred.
constexpr float centre = layout::viewCentre.x;
constexpr float bottom = layout::viewHeight;

// The frame picture's size, from which both boxes lay themselves out.
sf::Vector2f frameSize()
{
    // A null texture gives a zero size here, and the expected positions then fall together on the
    // middle of the bottom edge instead of the test crashing.
    const sf::Texture* frame = TextureManager::getTexture(resource::picture::dialogBox);
    return frame ? sf::Vector2f(frame->getSize()) : sf::Vector2f();
}
} // namespace

TEST(MessageBox, LaysItselfOutOnTheFramePicture)
{
    Harness harness;
    TextureManager::loadGameTextures();
    const MessageBox* box = MessageBox::getInstance();
    const auto [w, h] = frameSize();
    EXPECT_FALSE(box->visible);
    const layout::Point name = layout::frame::nameOffset;
    // With the origin in the middle of the picture, a centre half a height above the bottom makes
    // the frame's lower edge touch the view's: a frame 200 high has its centre 100 above it.
    EXPECT_EQ(box->box.getPosition(), sf::Vector2f(centre, bottom - h / 2.f));
    EXPECT_EQ(box->box.getOrigin(), sf::Vector2f(w / 2.f, h / 2.f));
    EXPECT_EQ(box->lineText->text.getPosition(), sf::Vector2f(centre, bottom - h / 2.f));
    EXPECT_TRUE(box->lineText->centred);
    EXPECT_EQ(box->lineText->text.getCharacterSize(), 30u);
    // The name's offset counts from the frame's top-left corner, which is (centre - w / 2, bottom
    // - h).
    EXPECT_EQ(box->nameLabel.getPosition(), sf::Vector2f(centre - w / 2.f + name.x, bottom - h + name.y));
    EXPECT_EQ(box->icon.getPosition(),
              sf::Vector2f(centre - w / 2.f, bottom - h - static_cast<float>(layout::frame::iconOverhang)));
}

TEST(MessageBox, ShowsLinesWithAnIconOrAName)
{
    Harness harness;
    TextureManager::loadGameTextures();
    MessageBox* box = MessageBox::getInstance();
    // The four grandmothers have separate copies of one portrait.
    for (int id = speaker::grandmotherEars; id < speaker::grandmotherNormal; ++id)
    {
        // Each copy is compared with its neighbour, and the loop stops before the last id so that
        // id + 1 stays within the four.
        EXPECT_NE(box->speakerIcons[id].get(), box->speakerIcons[id + 1].get());
        EXPECT_EQ(box->speakerIcons[id]->getSize(), box->speakerIcons[speaker::grandmotherNormal]->getSize());
    }

    box->showWithIcon(speaker::slayer, "Grrr...");
    EXPECT_TRUE(box->visible);
    EXPECT_EQ(box->icon.getTexture(), box->speakerIcons[speaker::slayer].get());
    // Letters appear with time, so a tenth of a second and one update must bring the first letter
    // and no more.
    harness.time().advance(sf::seconds(0.1f));
    box->update();
    EXPECT_EQ(box->lineText->shownText, "G");

    // A new line replaces the one still appearing and starts empty.
    box->showWithName("Bonjour mon petit", text::grandmothers::chorus);
    EXPECT_EQ(box->lineText->fullText, "Bonjour mon petit");
    EXPECT_EQ(box->lineText->shownText, "");
    // The label is more than the bare name: it ends with a space, a colon and a space.
    EXPECT_EQ(box->nameLabel.getString(), displayString("Les mamies en choeur : "));
    EXPECT_FALSE(box->isLineComplete());
    // No time passes between the two checks, so it is completeLine alone that finishes the line.
    box->completeLine();
    EXPECT_TRUE(box->isLineComplete());

    // No name: no label, and the last icon shown comes back.
    box->showWithName("...", "");
    EXPECT_TRUE(box->nameLabel.getString().isEmpty());
    // The slayer's icon was set before the named line in between, so the box has to remember it
    // across a line that shows a name.
    EXPECT_EQ(box->icon.getTexture(), box->speakerIcons[speaker::slayer].get());

    // Later icons show through the rectangle the first one set.
    const sf::IntRect firstRectangle = box->icon.getTextureRect();
    box->showWithIcon(speaker::cat, "Miaou");
    EXPECT_EQ(box->icon.getTexture(), box->speakerIcons[speaker::cat].get());
    // An SFML sprite keeps its rectangle when its texture is replaced, unless told to reset it, so
    // a portrait larger than the first would be cropped to the first one's size.
    EXPECT_EQ(box->icon.getTextureRect(), firstRectangle);
    EXPECT_TRUE(box->nameLabel.getString().isEmpty()) << "an icon line has no name";
}

TEST(AnswerBox, LayoutAndQuestion)
{
    Harness harness;
    TextureManager::loadGameTextures();
    AnswerBox* box = AnswerBox::getInstance();
    const auto [w, h] = frameSize();
    EXPECT_FALSE(box->visible);
    EXPECT_EQ(box->box.getPosition(), sf::Vector2f(centre, bottom - h / 2.f));
    EXPECT_EQ(box->question.getPosition(), sf::Vector2f(centre, bottom - h + 5.f));
    // The answers start a quarter of the width left of the centre and a sixth of the height above
    // and below the frame's middle. On a frame 600 by 180 that is 150 to the left, with tops 120
    // and 60 above the bottom edge.
    EXPECT_EQ(box->firstAnswer.getPosition(), sf::Vector2f(centre - w / 4.f, bottom - h / 2.f - h / 6.f));
    EXPECT_EQ(box->secondAnswer.getPosition(), sf::Vector2f(centre - w / 4.f, bottom - h / 2.f + h / 6.f));
    for (const sf::Text* text : {&box->question, &box->firstAnswer, &box->secondAnswer})
        EXPECT_EQ(text->getCharacterSize(), 25u);

    box->setQuestion("Tu viens avec moi ?");
    EXPECT_TRUE(box->visible);
    EXPECT_EQ(box->question.getString(), displayString("Tu viens avec moi ?"));
    // Half the text's width as origin centres the question on its position, while a zero vertical
    // origin keeps its top 5 under the frame's top edge.
    EXPECT_FLOAT_EQ(box->question.getOrigin().x, box->question.getGlobalBounds().width / 2.f);
    EXPECT_FLOAT_EQ(box->question.getOrigin().y, 0.f);
    box->setFirstAnswer("Oui, je te suis.");
    EXPECT_EQ(box->firstAnswer.getOrigin(), sf::Vector2f()) << "answers keep their top-left origin";
}

TEST(AnswerBox, HitTestsEachAnswerOnItsOwnBounds)
{
    Harness harness;
    TextureManager::loadGameTextures();
    AnswerBox* box = AnswerBox::getInstance();
    box->setQuestion("Tu viens ?");
    box->setFirstAnswer("Oui");
    box->setSecondAnswer("Non, je ne crois pas que ce soit une bonne idée.");
    // The bounds depend on the words, so they are read only once both answers are set.
    const sf::FloatRect first = box->firstAnswer.getGlobalBounds();
    const sf::FloatRect second = box->secondAnswer.getGlobalBounds();
    // One case below probes 20 to the right of the short answer. Both answers start at the same x,
    // so this margin keeps that point within the long answer's width, where a test on a shared
    // width would wrongly hit.
    ASSERT_GT(second.width, first.width + 50.f);

    struct Case
    {
        const char* where;
        sf::Vector2f point;
        bool over;
        // False both over the second answer and outside the two, so isFirstAnswer tells the
        // answers apart only together with isOverAnswer.
        bool isFirst;
    };
    // The left and top edges belong to an answer and the right and bottom ones do not: with left
    // 10 and width 30, x = 10 hits and x = 40 misses.
    const Case cases[] = {
        {"first answer, top-left corner", {first.left, first.top}, true, true},
        {"first answer, inside",
         {first.left + first.width / 2.f, first.top + first.height / 2.f},
         true,
         true},
        {"first answer, right edge", {first.left + first.width, first.top + 1.f}, false, false},
        {"first answer, bottom edge", {first.left + 1.f, first.top + first.height}, false, false},
        {"right of the short answer, within the long one's width",
         {first.left + first.width + 20.f, first.top + 1.f},
         false,
         false},
        {"second answer, top-left corner", {second.left, second.top}, true, false},
        {"second answer, far right", {second.left + second.width - 1.f, second.top + 1.f}, true, false},
        {"second answer, right edge", {second.left + second.width, second.top + 1.f}, false, false},
        {"between the answers",
         {first.left + 1.f, (first.top + first.height + second.top) / 2.f},
         false,
         false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(box->isOverAnswer(c.point.x, c.point.y), c.over) << c.where;
        EXPECT_EQ(box->isFirstAnswer(c.point.x, c.point.y), c.isFirst) << c.where;
    }

    // Where the two answers overlap, the second wins.
    box->secondAnswer.setPosition(box->firstAnswer.getPosition());
    const sf::FloatRect overlap = box->firstAnswer.getGlobalBounds();
    EXPECT_TRUE(box->isOverAnswer(overlap.left + 1.f, overlap.top + 1.f));
    EXPECT_FALSE(box->isFirstAnswer(overlap.left + 1.f, overlap.top + 1.f));
}
