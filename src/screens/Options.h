#pragma once

#include "core/Clock.h"
#include "core/Scene.h"
#include "screens/MenuButton.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <memory>
#include <vector>

class Settings;

// Screen 3: the music and sound-effect volume sliders, and below them the player's choices of
// reading aloud, text speed and how Tab shows what can be clicked.
class Options : public Scene
{
public:
    // One setting on the screen: its label and its choices, the chosen one lit and underlined.
    struct ChoiceRow
    {
        sf::Text label;
        std::vector<sf::Text> choices;
        // Where a click takes each choice: its words with some room around them.
        std::vector<sf::FloatRect> zones;
        sf::RectangleShape underline;
    };

    Options();
    ~Options() override;

    // The choices the player made in an earlier run; those of now where none were kept.
    static void takeChoices(const Settings& settings);
    // Keeps the choices for the next run.
    static void keepChoices(Settings& settings);

    void update() override;
    void handleInput() override;

    sf::Sprite background;
    sf::Sprite soundBar;
    sf::Sprite soundCursor;
    sf::Sprite musicBar;
    sf::Sprite musicCursor;
    sf::Sprite soundTitle;
    sf::Sprite musicTitle;
    std::unique_ptr<MenuButton> backButton;
    // On the player's time: the options also show over a paused game.
    Clock clickClock{Clock::Runs::always};
    bool leaving = false;
    // Reading aloud, text speed and the Tab key's way, in this order, on one plate with the line
    // that says what Tab does.
    sf::RectangleShape choicesPlate;
    std::vector<ChoiceRow> choiceRows;
    sf::Text tabLine;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // Moves a slider's cursor to the mouse within the bar's open range and sets its volume.
    static bool drag(sf::Sprite& cursor, const sf::Sprite& bar, sf::Vector2f mouse, float& volume);
    // Takes the choice under the mouse; whether there was one.
    bool choose(sf::Vector2f mouse);
    // Lights each row's chosen choice and dims the others.
    void light();

public:
    // The back button and every choice; the sliders are dragged, not clicked.
    Hotspots hotspots() const override;
};
