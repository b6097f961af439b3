#pragma once

#include "core/Hotspot.h"
#include "core/Look.h"
#include "game/SavedPlace.h"
#include "platform/sfe/PictureTexture.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <string>

// The street before the cabaret: its door, and the motorbike of seven leagues by the wall, where
// Grethel is seated before the ride away.
class CabaretStreet : public sf::Drawable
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

    // What a click in the street asks of the cabaret.
    enum class Outcome
    {
        stay,
        throughDoor,
        rideWithGrethel,
        rideAlone,
    };

    CabaretStreet();

    // The door, then the motorbike and its questions.
    Outcome handleInput();
    // A question or a remark about the motorbike left open is forgotten behind the door.
    void forgetTalk();
    // The door, and the motorbike while nothing is asked about it.
    Hotspots hotspots() const;
    // What it draws: the street, and Grethel once she sits on the motorbike.
    void look(Look& look) const;

    sf::Texture grethelTexture;
    sfe::PictureTexture outsidePicture;
    sf::Sprite grethelSprite;

    sf::FloatRect doorZone;
    sf::FloatRect motorbikeZone;

    // Who sits behind Hansel's seat on the motorbike.
    enum class Pillion
    {
        empty,
        grethel,
    };

    // A game left with a question about the motorbike open is continued with none.
    static constexpr std::array<Named<Pillion>, 2> keptPillions{
        {{Pillion::empty, "empty"}, {Pillion::grethel, "grethel"}}};

    static constexpr const char* pillionKey = "cabaret.street.pillion";
    void keep(SavedPlace& place) const { place.keep(pillionKey, pillion, keptPillions); }
    void restore(const SavedPlace& place) { pillion = place.kept(pillionKey, keptPillions); }

    Pillion pillion = Pillion::empty;
    MotorbikeState motorbikeState = MotorbikeState::idle;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void clickMotorbike();
    Outcome answerFirstQuestion();
    Outcome rideOff();
    Outcome answerSecondQuestion();
    void closeRemark();
    void remark(const std::string& line);
};
