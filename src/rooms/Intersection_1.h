#pragma once

#include "game/GameScene.h"
#include "platform/sfe/PictureTexture.h"

// Room 3, the first crossing: the coachwoman and Slayer, one talking at a time.
class Intersection_1 : public GameScene
{
public:
    Intersection_1();

    void update() override;
    // Closes Hansel's opening line.
    void handleInput() override;
    void handleEvent(sf::Event) override {}
    void look(Look& look) const override;
    // How far the talks with the coachwoman and Slayer have gone, or the death her ride leads to.
    void keep(SavedPlace& place) const override;
    void restore(const SavedPlace& place) override;

    sfe::PictureTexture background;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void routeAnswer();

public:
    Hotspots hotspots() const override;
};
