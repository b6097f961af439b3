#pragma once

#include "core/Clock.h"
#include "core/Scene.h"
#include "screens/MenuButton.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <memory>
#include <string>
#include <vector>

class Settings;

// Screen 3: the music and sound-effect volume sliders, and below them the player's choices of
// reading aloud, text speed and how Tab shows what can be clicked; the language in a corner. A
// slider takes the mouse on its whole track, knob or not, and follows the pointer until the button
// is let go; Left and Right move the one the pointer (or the keyboard's choice) stands on by 5.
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

    enum class Slider
    {
        none,
        music,
        sound,
    };

    Options();
    ~Options() override;

    // The choices the player made in an earlier run; those of now where none were kept.
    static void takeChoices(const Settings& settings);
    // Keeps the choices for the next run.
    static void keepChoices(Settings& settings);

    void update() override;
    void handleInput() override;
    // Where a slider takes the mouse: its bar and the knob hanging from it, from end to end.
    sf::FloatRect track(Slider slider) const;
    void look(Look& look) const override;

    sf::Sprite background;
    sf::Sprite soundBar;
    sf::Sprite soundCursor;
    sf::Sprite musicBar;
    sf::Sprite musicCursor;
    sf::Sprite soundTitle;
    sf::Sprite musicTitle;
    std::unique_ptr<MenuButton> backButton;
    // The slider the mouse holds, from the press on its track to the release.
    Slider dragging = Slider::none;
    // On the player's time: the options also show over a paused game.
    Clock clickClock{Clock::Runs::always};
    bool leaving = false;
    // Reading aloud, text speed and the Tab key's way, in this order, on one plate with the line
    // that says what Tab does.
    sf::RectangleShape choicesPlate;
    std::vector<ChoiceRow> choiceRows;
    sf::Text tabLine;
    // The language, on a plate of its own; a choice speaks it at once, this screen too.
    sf::RectangleShape languagePlate;
    ChoiceRow languageRow;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    struct SliderParts
    {
        sf::Sprite& knob;
        const sf::Sprite& bar;
        float& volume;
    };
    SliderParts parts(Slider slider);
    // The slider whose track holds the point, if any.
    Slider sliderAt(sf::Vector2f point) const;
    // Moves a slider's knob to the pointer's x, kept on the bar, and sets its volume from there;
    // once a frame while the knob is held.
    void follow(Slider slider, float x);
    // Moves a slider's volume by a step, and its knob to it.
    void step(Slider slider, float by);
    // The volume heard at once: the music at its new volume (and its two console lines).
    void volumeChanged(Slider slider);
    // What the spoken guide says of a slider, and of a choice: its label, its words, and whether
    // it is the one chosen.
    std::string sliderName(Slider slider) const;
    static std::string choiceName(std::size_t row, std::size_t choice);
    // Writes every label and choice in the language spoken now.
    void writeChoices();
    // Every row with the setting it shows.
    std::vector<ChoiceRow*> rows();
    std::vector<const ChoiceRow*> rows() const;
    // Takes the choice under the mouse; whether there was one.
    bool choose(sf::Vector2f mouse);
    // Lights each row's chosen choice and dims the others.
    void light();

public:
    // The back button, the two sliders and every choice.
    Hotspots hotspots() const override;
};
