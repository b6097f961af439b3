#pragma once

#include "characters/Animation.h"
#include "core/Hotspot.h"
#include "core/PictureOutlines.h"
#include "dialogue/TextManager.h"
#include "items/Object.h"
#include "platform/sfe/PictureTexture.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <memory>

// The bar inside the cabaret: three bears at their whisky, their chair and their soup keep
// Grethel, a dancer dances, and a few items lie about.
class CabaretBar : public sf::Drawable
{
public:
    // How far the rescue of Grethel has gone: the line showing, once "La libérer" is chosen.
    enum class RescueStep
    {
        none,
        calling,  // Hansel: "Grethel ! Je viens pour te sortir de là !"
        thanking, // Grethel's thanks
        leaving,  // Hansel: "Sortons d'ici !"; closing it frees her
    };

    // What a click in the bar asks of the cabaret.
    enum class Outcome
    {
        stay,
        throughDoor,
        // The first bear's shout is closed: Hansel is caught.
        caught,
    };

    CabaretBar();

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
    bool bearsOut() const { return whiskyDrugged && chairUnscrewed && soupPoisoned; }
    // Nothing while the narration types; then what lies about, the exit, Grethel and the bears.
    Hotspots hotspots() const;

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

    Object sleepingPillObject;
    Object poisonObject;
    Object screwdriverObject;
    Object glueObject;
    Object keyObject;

    sf::FloatRect exitZone;
    sf::FloatRect grethelZone;
    sf::FloatRect whiskyZone;
    sf::FloatRect chairZone;
    sf::FloatRect soupZone;

    bool narrationDone = false;
    bool whiskyDrugged = false;
    bool chairUnscrewed = false;
    bool soupPoisoned = false;
    bool grethelFreed = false;
    bool rescueAsked = false;
    RescueStep rescueStep = RescueStep::none;
    bool alerted = false;
    bool keyRevealed = false;
    bool glueTaken = false;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void continueRescue();
    void clickGrethel();
    void clickBears();
    Outcome closeMessage();
};
