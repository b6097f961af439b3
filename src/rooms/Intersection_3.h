#pragma once

#include "core/PictureOutlines.h"
#include "game/GameScene.h"
#include "game/LyingItems.h"
#include "game/SavedPlace.h"
#include "platform/sfe/PictureTexture.h"

#include <array>
#include <vector>

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

// Room 7, the third crossing: the cat in boots, the piper and his rats, and a flute on a poster.
class Intersection_3 : public GameScene
{
public:
    Intersection_3();

    void update() override;
    // Lets the flute be launched by a click on it.
    void handleInput() override;
    void handleEvent(sf::Event) override {}
    void look(Look& look) const override;

    sfe::PictureTexture background;
    // The poster, whole with the flute behind it, then torn.
    enum class Poster
    {
        whole,
        torn,
    };

    static constexpr std::array<Named<Poster>, 2> keptPosters{
        {{Poster::whole, "whole"}, {Poster::torn, "torn"}}};

    static constexpr const char* posterKey = "third_crossing.poster";
    // Its key and its names; the cat keeps his own.
    static std::vector<KeptState> statesKept();
    // The poster and the cat's talk; once the piper has his flute, the cabaret he leads to; or
    // the death the cat leads to.
    void keep(SavedPlace& place) const override;
    // The poster torn, the flute is in the bag.
    void restore(const SavedPlace& place) override;

    sf::Sprite posterPicture;
    PictureOutlines posterOutlines;
    // The flute, behind the poster until it is torn.
    LyingItems lying;
    Poster poster = Poster::whole;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void routeAnswer();
    void runCharacters();
    void giveFlute();
    void playPiper();
    void tearPoster();
    void showTornPoster();

    sf::Texture posterTexture;

public:
    Hotspots hotspots() const override;
};
