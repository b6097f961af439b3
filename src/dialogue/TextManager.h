#pragma once

#include "core/Clock.h"
#include "core/Look.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Text.hpp>

#include <optional>
#include <string>

// A text revealed letter by letter; counts are in characters, the texts are UTF-8.
class TextManager : public sf::Drawable
{
public:
    // How fast every typed text appears: slow takes twice the delay between two letters, instant
    // types the whole text in the first update.
    enum class Speed
    {
        slow,
        normal,
        instant,
    };
    // The player's choice, the same for every typed text; normal until the settings say otherwise.
    inline static Speed speed = Speed::normal;

    TextManager(sf::Color fill, unsigned size, bool centred, float delay, sf::Vector2f position,
                const std::string& text);

    void setText(const std::string& newText, float newDelay);
    // Reveals at most one character, once delay has passed since the last one (at normal speed).
    void update();
    bool isComplete() const { return shownText == fullText; }
    // Typed out, shown as long as typing it at the normal pace takes when it came whole at once,
    // and no longer being read aloud: a text that leaves the screen by itself is still there to be
    // read, and heard to its end. atNormalPace: the seconds it types in at the normal pace, for a
    // text whose pace changes on the way; by default each of its characters takes the delay.
    bool finishedShowing(std::optional<float> atNormalPace = std::nullopt) const;
    void complete();
    // The characters of a UTF-8 text.
    static std::size_t characterCount(const std::string& text);
    // The letters shown so far, where they stand.
    void look(Look& look) const { look.add(text); }

    int shownCount = 0;
    std::string fullText;
    std::string shownText;
    float delay = 0.1f;
    Clock clock;
    // Since the text was set.
    Clock shownFor;
    sf::Text text;
    bool centred = false;
    // Where the text was placed: each new text starts there again.
    sf::Vector2f home;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // Whether a character was left to reveal.
    bool revealNext();
    void keepCentred();
};
