#pragma once

#include "core/Clock.h"
#include "core/Scene.h"
#include "dialogue/TextManager.h"
#include "platform/sfe/Movie.h"

#include <SFML/Graphics/Text.hpp>

#include <memory>
#include <string>

// Screen 4: the good ending typed on black, then the credits video, then the menu.
class Victory : public Scene
{
public:
    Victory();

    void update() override;
    bool pausable() const override { return true; }
    // The credits hold where they are.
    void setPaused(bool paused) override;
    // The ending typed, then fading, then the credits' picture.
    void look(Look& look) const override;

    // Where the crew cuts the narrator short, in the language spoken now.
    const std::string interruption;
    int phase = 0;
    std::unique_ptr<TextManager> narration;
    sfe::Movie credits;
    sf::Text finalText;
    Clock fadeClock;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void type();
    void fade();
};
