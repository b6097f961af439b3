#pragma once

#include "characters/Animation.h"
#include "core/Hotspot.h"
#include "core/PictureOutlines.h"
#include "data/Ids.h"
#include "dialogue/TextManager.h"
#include "game/LyingItems.h"
#include "game/SavedPlace.h"
#include "platform/sfe/PictureTexture.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <memory>
#include <vector>

// The bar inside the cabaret: three bears at their whisky, their chair and their soup keep
// Grethel, a dancer dances, and a few items lie about.
class CabaretBar : public sf::Drawable
{
public:
    // The entrance narration types before anything else shows.
    enum class Entrance
    {
        narrating,
        over,
    };

    // A bear is busy at his whisky, his chair or his soup until Hansel's item puts him out.
    enum class Bear
    {
        busy,
        out,
    };

    // Reaching for Grethel while the bears watch: the first bear's shout.
    enum class Watch
    {
        unseen,
        spotted,
    };

    // How far the rescue of Grethel has gone: the question, then the line showing once "La libérer"
    // is chosen, then free.
    enum class RescueStep
    {
        none,
        asked,
        calling,  // Hansel: "Grethel ! Je viens pour te sortir de là !"
        thanking, // Grethel's thanks
        leaving,  // Hansel: "Sortons d'ici !"; closing it frees her
        freed,
    };

    // What a click in the bar asks of the cabaret.
    enum class Outcome
    {
        stay,
        throughDoor,
        // The first bear's shout is closed: Hansel is caught.
        caught,
    };

    // Whether the glue is still on its shelf.
    enum class Glue
    {
        onShelf,
        taken,
    };

    // The states a game left here is continued in, by name. A rescue begun and not finished is
    // forgotten, as behind the door.
    static constexpr std::array<Named<Entrance>, 2> keptEntrances{
        {{Entrance::narrating, "narrating"}, {Entrance::over, "over"}}};
    static constexpr std::array<Named<Bear>, 2> keptBears{{{Bear::busy, "busy"}, {Bear::out, "out"}}};
    static constexpr std::array<Named<RescueStep>, 2> keptRescues{
        {{RescueStep::none, "none"}, {RescueStep::freed, "freed"}}};
    static constexpr std::array<Named<Glue>, 2> keptGlues{
        {{Glue::onShelf, "onShelf"}, {Glue::taken, "taken"}}};

    CabaretBar();

    static constexpr const char* entranceKey = "cabaret.bar.entrance";
    static constexpr const char* whiskyKey = "cabaret.bar.whisky";
    static constexpr const char* chairKey = "cabaret.bar.chair";
    static constexpr const char* soupKey = "cabaret.bar.soup";
    static constexpr const char* rescueKey = "cabaret.bar.rescue";
    static constexpr const char* glueKey = "cabaret.bar.glue";
    // Its keys and their names.
    static std::vector<KeptState> statesKept();
    void keep(SavedPlace& place) const;
    // What was taken or used lies no more: an item in the bag, or used on its bear.
    void restore(const SavedPlace& place);
    Glue glue() const { return lying.shown(item::glue) ? Glue::taken : Glue::onShelf; }

    // The entrance narration, typed on the first entry only.
    void welcome();
    // The narration while it types, then the items lying about.
    void update();
    // The dancer dances on while the street is shown.
    void dance();
    // Pick-ups, the glue, the exit, the rescue, Grethel, the bears and the lines, in this order.
    Outcome handleInput();
    // A rescue begun and not finished is forgotten behind the door.
    void forgetRescue();
    bool bearsOut() const
    {
        return whiskyBear == Bear::out && chairBear == Bear::out && soupBear == Bear::out;
    }
    // Nothing while the narration types; then what lies about, the exit, Grethel and the bears.
    Hotspots hotspots() const;
    // What it draws: the narration while it types, then the bar's picture, the dancer and what
    // lies about.
    void look(Look& look) const;

    sf::Texture glueTexture;
    sf::Texture dancerTexture;
    // Grethel in her closed cage, drawn over the bar with the bears out until she is freed.
    sf::Texture grethelCagedTexture;
    sf::Sprite grethelCaged;
    sfe::PictureTexture insidePicture;
    sfe::PictureTexture finalPicture;
    sfe::PictureTexture finalPictureNoKey;
    sf::Sprite glueSprite;
    PictureOutlines glueOutlines;
    std::unique_ptr<Animation> dancer;

    std::unique_ptr<TextManager> narration;

    // The screwdriver, the pills and the poison in sight; the motorbike's key on the floor, unseen
    // until the bears are out; the glue, reached only through its picture on the shelf.
    LyingItems lying;

    sf::FloatRect exitZone;
    sf::FloatRect grethelZone;
    sf::FloatRect whiskyZone;
    sf::FloatRect chairZone;
    sf::FloatRect soupZone;

    Entrance entrance = Entrance::narrating;
    // Drugged by the sleeping pills, on an unscrewed chair, poisoned.
    Bear whiskyBear = Bear::busy;
    Bear chairBear = Bear::busy;
    Bear soupBear = Bear::busy;
    RescueStep rescueStep = RescueStep::none;
    Watch watch = Watch::unseen;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void continueRescue();
    void clickGrethel();
    void clickBears();
    Outcome closeMessage();
};
