#pragma once

#include "characters/Animation.h"
#include "dialogue/TextManager.h"
#include "game/GameScene.h"
#include "items/Object.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <memory>

// Room 10, the cabaret: the street with its door and the motorbike, and the bar where three
// bears keep Grethel.
class Maison_close : public GameScene
{
public:
    // Where the talk about the motorbike stands.
    enum class MotorbikeState
    {
        idle,
        firstQuestion,  // "Partir avec la moto" or "Attendre"
        secondQuestion, // "Partir" or "Rester"
        remark,         // a remark of Hansel's is showing
    };

    Maison_close();
    ~Maison_close() override;

    void update() override;
    void handleInput() override;
    void handleEvent(sf::Event) override {}
    std::optional<int> deathEnding() const override { return endingNumber; }

    sf::Texture outsideTexture;
    sf::Texture insideTexture;
    sf::Texture finalTexture;
    sf::Texture finalNoKeyTexture;
    sf::Texture grethelTexture;
    sf::Texture glueTexture;
    sf::Texture dancerTexture;
    sf::Sprite outsidePicture;
    sf::Sprite insidePicture;
    sf::Sprite finalPicture;
    sf::Sprite finalPictureNoKey;
    sf::Sprite grethelSprite;
    sf::Sprite glueSprite;
    std::unique_ptr<Animation> dancer;

    std::unique_ptr<TextManager> narration;

    Object sleepingPillObject;
    Object poisonObject;
    Object screwdriverObject;
    Object glueObject;
    Object keyObject;

    sf::FloatRect doorZone;
    sf::FloatRect motorbikeZone;
    sf::FloatRect exitZone;
    sf::FloatRect grethelZone;
    sf::FloatRect whiskyZone;
    sf::FloatRect chairZone;
    sf::FloatRect soupZone;

    bool inside = false;
    bool narrationDone = false;
    bool whiskyDrugged = false;
    bool chairUnscrewed = false;
    bool soupPoisoned = false;
    bool grethelFreed = false;
    bool grethelOnBike = false;
    MotorbikeState motorbikeState = MotorbikeState::idle;
    bool rescueAsked = false;
    int rescueStep = 0;
    bool alerted = false;
    bool keyRevealed = false;
    bool glueTaken = false;
    // The ending the death scene tells when this room asks for it: riding alone or spotted.
    int endingNumber = 0;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    bool bearsOut() const { return whiskyDrugged && chairUnscrewed && soupPoisoned; }

    // The street.
    void enter();
    void clickOutside(sf::Vector2f pointer);
    void answerFirstQuestion(sf::Vector2f pointer);
    void rideOff();
    void answerSecondQuestion(sf::Vector2f pointer);
    void closeRemark();
    void remark(const std::string& line);

    // The bar.
    void handleInside(sf::Vector2f pointer);
    void leave();
    void closeDoorBehind();
    void continueRescue(sf::Vector2f pointer);
    void clickGrethel();
    void clickBears(sf::Vector2f pointer);
    void closeMessage();

public:
    Hotspots hotspots() const override;
};
