/*
 * Shows a question with two answers in a box at the bottom of the view, and tells which answer a
 * point lies on. The constructor places the box and the three lines; the setters then translate
 * and fill them, and each has the whole text read aloud again. Setting the question also makes the
 * box visible, which draw(), look() and covers() depend on.
 */
#include "dialogue/AnswerBox.h"

#include "core/Language.h"
#include "core/ViewPoint.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "dialogue/Narrator.h"
#include "resources/FontManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace
{
sf::Text answerLine(sf::Vector2f position)
{
    return TextureManager::makeText(FontManager::textFont(), sf::Color::White, 25, false, position, "");
}
} // namespace

AnswerBox::AnswerBox()
{
    if (const sf::Texture* frame = TextureManager::getTexture(resource::picture::dialogBox))
        box.setTexture(*frame);
    // The size comes from the texture, so it is read after setTexture(). The origin at the middle
    // puts the lower edge on the view's when the box stands h / 2 above it.
    const float w = box.getLocalBounds().width;
    const float h = box.getLocalBounds().height;
    box.setOrigin(w / 2.f, h / 2.f);
    // The box stands on the bottom edge of the view, centred.
    const float centre = layout::viewCentre.x;
    const float bottom = layout::viewHeight;
    box.setPosition(centre, bottom - h / 2.f);
    // The question starts 5 pixels below the box's top edge: with h at 200, 195 above the bottom.
    question = answerLine({centre, bottom - h + 5.f});
    firstAnswer = answerLine(viewPoint(layout::frame::firstAnswer));
    secondAnswer = answerLine(viewPoint(layout::frame::secondAnswer));
}

void AnswerBox::setQuestion(const std::string& text)
{
    question.setString(displayString(translated(text)));
    // The width depends on the words, so the origin is set again after each new string to keep the
    // line centred.
    question.setOrigin(question.getGlobalBounds().width / 2.f, 0.f);
    visible = true;
    readAloud();
}

void AnswerBox::setFirstAnswer(const std::string& text)
{
    firstAnswer.setString(displayString(translated(text)));
    readAloud();
}

void AnswerBox::setSecondAnswer(const std::string& text)
{
    secondAnswer.setString(displayString(translated(text)));
    readAloud();
}

// The question and its two answers are one text to the voice; of the three set in one frame, the
// voice reads the whole once.
void AnswerBox::readAloud() const
{
    Narrator::getInstance()->read(utf8Text(question.getString()) + "\n" + utf8Text(firstAnswer.getString()) +
                                      ".\n" + utf8Text(secondAnswer.getString()) + ".",
                                  &visible);
}

bool AnswerBox::isOverAnswer(float x, float y) const
{
    return secondAnswer.getGlobalBounds().contains(x, y) || firstAnswer.getGlobalBounds().contains(x, y);
}

// Where the two answers overlap, the second wins. A point that isOverAnswer() accepts and this
// refuses is on the second answer.
bool AnswerBox::isFirstAnswer(float x, float y) const
{
    if (secondAnswer.getGlobalBounds().contains(x, y))
        return false;
    return firstAnswer.getGlobalBounds().contains(x, y);
}

void AnswerBox::look(Look& look) const
{
    // Added before the test, so that a hidden box still contributes its state.
    look.add(visible);
    if (!visible)
        return;
    look.add(box);
    look.add(question);
    look.add(secondAnswer);
    look.add(firstAnswer);
}

bool AnswerBox::covers(sf::Vector2f point) const
{
    return visible && box.getGlobalBounds().contains(point);
}

// The caller's render states are ignored, so a transform passed in does not move the box. The box
// is drawn first, as it would otherwise cover its texts.
void AnswerBox::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    if (!visible)
        return;
    target.draw(box, TextureManager::pictureStates());
    target.draw(question, sf::RenderStates::Default);
    target.draw(secondAnswer, sf::RenderStates::Default);
    target.draw(firstAnswer, sf::RenderStates::Default);
}
