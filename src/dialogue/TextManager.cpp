#include "dialogue/TextManager.h"

#include "dialogue/Narrator.h"
#include "resources/FontManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace
{
bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string firstCharacters(const std::string& text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end)
    {
        if (!isContinuationByte(text[end]) && seen++ == count)
            break;
    }
    return text.substr(0, end);
}
} // namespace

// The texts are UTF-8: a letter with an accent is two bytes but one character.
std::size_t TextManager::characterCount(const std::string& text)
{
    std::size_t count = 0;
    for (const char byte : text)
    {
        if (!isContinuationByte(byte))
            ++count;
    }
    return count;
}

TextManager::TextManager(sf::Color fill, unsigned size, bool centredText, float revealDelay,
                         sf::Vector2f position, const std::string& newText)
    : fullText(newText)
    , delay(revealDelay > 0.f ? revealDelay : 0.1f)
    , text(TextureManager::makeText(FontManager::textFont(), fill, size, centredText, position, ""))
    , centred(centredText)
    , home(position)
{
}

void TextManager::setText(const std::string& newText, float newDelay)
{
    fullText = newText;
    delay = newDelay;
    text.setString("");
    // The rise at each typed line break belongs to the text that typed it.
    text.setPosition(home);
    shownText.clear();
    shownCount = 0;
    shownFor.restart();
}

bool TextManager::finishedShowing(std::optional<float> atNormalPace) const
{
    if (!isComplete() || Narrator::getInstance()->isSaying(fullText))
        return false;
    const float normal = atNormalPace.value_or(static_cast<float>(characterCount(fullText)) * delay);
    return speed != Speed::instant || shownFor.getElapsedTime().asSeconds() >= normal;
}

void TextManager::update()
{
    if (speed == Speed::instant)
    {
        // Typed letter by letter all the same, so that the text stands where a typed one would.
        while (!isComplete() && revealNext())
        {
        }
        clock.restart();
        return;
    }
    const float wait = speed == Speed::slow ? 2.f * delay : delay;
    if (clock.getElapsedTime().asSeconds() < wait || shownText == fullText)
        return;
    revealNext();
    clock.restart();
}

bool TextManager::revealNext()
{
    ++shownCount;
    if (static_cast<std::size_t>(shownCount) > characterCount(fullText))
        return false;
    shownText = firstCharacters(fullText, static_cast<std::size_t>(shownCount));
    text.setString(displayString(shownText));
    if (centred)
        keepCentred();
    return true;
}

// A new line re-centres the whole block and lifts it by one line, so the text grows upwards
// from its position; within a line only the horizontal centre follows the growing text.
void TextManager::keepCentred()
{
    const bool lineBreak = shownText.back() == '\n';
    if (lineBreak || shownCount == 1)
    {
        text.setOrigin(textCentre(text));
        if (lineBreak)
            text.move(0.f, -static_cast<float>(text.getCharacterSize()));
    }
    else
    {
        text.setOrigin(textCentre(text).x, text.getOrigin().y);
    }
}

void TextManager::complete()
{
    shownText = fullText;
    shownCount = static_cast<int>(characterCount(fullText));
    text.setString(displayString(shownText));
    const sf::FloatRect bounds = text.getGlobalBounds();
    text.setOrigin(bounds.width / 2.f, bounds.height / 2.f);
}

void TextManager::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    target.draw(text, sf::RenderStates::Default);
}
