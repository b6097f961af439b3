#pragma once

#include "core/PauseScreen.h"
#include "screens/Options.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <memory>
#include <vector>

// Over the paused game: a veil, "PAUSE", and the choices to go on, to see the options, to go back
// to the menu or to quit. The arrows and Enter choose among them as the mouse does, and the voice
// says the one lit when reading aloud is on.
class PauseMenu : public PauseScreen
{
public:
    // In the order they stand, from the top.
    enum Choice
    {
        resume,
        options,
        menu,
        quit,
    };

    PauseMenu();

    void handleInput() override;
    void update() override;
    void handleEvent(sf::Event event) override;
    // The veil and its words, the lit one underlined; the options' own while they show.
    void look(Look& look) const override;
    // The choices; the options' own while they show.
    Hotspots hotspots() const override;

    sf::RectangleShape veil;
    sf::Text title;
    std::vector<sf::Text> choices;
    // Where a click takes each choice: its words with some room around them.
    std::vector<sf::FloatRect> zones;
    sf::RectangleShape underline;
    int lit = resume;
    // Shown over the veil after OPTIONS, until their back button.
    std::unique_ptr<Options> shownOptions;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void light(int choice);
    void take(int choice);
    // What the voice says of the veil: its title and the choice lit.
    void sayLit(bool withTitle);

    sf::Vector2f lastPointer;
};
