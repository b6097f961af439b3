/*
 * Draws the street and turns each fresh click into an Outcome for the caller. handleInput tries
 * the door, then the motorbike, then hands the click to the step of the talk that motorbikeState
 * names; a ride comes out of the first question by way of rideOff, or out of the second. The state
 * has to change together with what RoomKit shows, because it decides which method reads the next
 * click. pillion outlasts the talk and is what a saved game keeps.
 */
#include "rooms/CabaretStreet.h"

#include "core/Language.h"
#include "core/ViewPoint.h"
#include "data/Guide.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Lines.h"
#include "data/Resources.h"
#include "game/RoomKit.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <optional>

namespace
{
namespace cabaret = layout::cabaret;

// Hansel's doubt trails off: the ellipsis is the character the game always meant here.
} // namespace

CabaretStreet::CabaretStreet()
    : doorZone(viewRect(cabaret::door))
    , motorbikeZone(viewRect(cabaret::motorbike))
{
    RoomKit::loadBackdrop(outsidePicture, resource::file::cabaretStreet);
    RoomKit::loadPicture(grethelTexture, grethelSprite, resource::file::grethelOnBike,
                         viewPoint(cabaret::grethelSeat));
}

void CabaretStreet::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    outsidePicture.draw(target, states);
    if (pillion == Pillion::grethel)
        target.draw(grethelSprite, states);
}

void CabaretStreet::look(Look& look) const
{
    // Grethel's sprite is added under the same condition as in draw, so the look tells of her only
    // while she is drawn.
    look.add(pillion);
    if (pillion == Pillion::grethel)
        look.add(grethelSprite);
}

CabaretStreet::Outcome CabaretStreet::handleInput()
{
    if (!RoomKit::freshClick())
        return Outcome::stay;
    // The door comes first, even while a question about the motorbike is open.
    if (RoomKit::pointerInside(doorZone))
    {
        RoomKit::latchClick();
        return Outcome::throughDoor;
    }
    // A click inside this zone returns before the switch, so an answer is read only from a click
    // outside both the door and the motorbike.
    if (RoomKit::pointerInside(motorbikeZone))
    {
        clickMotorbike();
        return Outcome::stay;
    }
    // An answer counts only while its question is on screen.
    const bool asking = RoomKit::questionShowing();
    switch (motorbikeState)
    {
    case MotorbikeState::firstQuestion: return asking ? answerFirstQuestion() : Outcome::stay;
    case MotorbikeState::secondQuestion: return asking ? answerSecondQuestion() : Outcome::stay;
    case MotorbikeState::remark: closeRemark(); break;
    case MotorbikeState::idle: break;
    }
    return Outcome::stay;
}

void CabaretStreet::forgetTalk()
{
    // Only the talk is reset: Grethel keeps her seat, and a question or line still showing is not
    // closed from here.
    motorbikeState = MotorbikeState::idle;
}

// A question or a remark already showing takes the click and nothing more.
void CabaretStreet::clickMotorbike()
{
    if (motorbikeState == MotorbikeState::idle)
    {
        RoomKit::ask(text::cabaret::motorbike, text::cabaret::rideOff, text::cabaret::wait);
        motorbikeState = MotorbikeState::firstQuestion;
    }
    RoomKit::latchClick();
}

CabaretStreet::Outcome CabaretStreet::answerFirstQuestion()
{
    const std::optional<bool> answer = RoomKit::answerUnderPointer();
    // A click beside both answers leaves the question open and the click unlatched.
    if (!answer)
        return Outcome::stay;
    // Closed before the branches below, since rideOff may ask the second question and the last
    // branch speaks a remark.
    RoomKit::closeQuestion();
    if (!*answer)
    {
        motorbikeState = MotorbikeState::idle;
        RoomKit::latchClick();
        return Outcome::stay;
    }
    if (RoomKit::inHand(item::motorbikeKey))
    {
        RoomKit::latchClick();
        return rideOff();
    }
    // With Grethel already seated, or anything but the key in hand, the click falls through to the
    // remark about the keys.
    if (RoomKit::inHand(item::grethel) && pillion == Pillion::empty)
    {
        // Seating her takes no click of its own: the same press may still reach the motorbike.
        pillion = Pillion::grethel;
        motorbikeState = MotorbikeState::idle;
        RoomKit::takeFromBag(item::grethel);
        return Outcome::stay;
    }
    remark(text::cabaret::keys);
    RoomKit::latchClick();
    return Outcome::stay;
}

CabaretStreet::Outcome CabaretStreet::rideOff()
{
    // The arm is tested first: while it is carried there is no ride, even with Grethel seated.
    if (RoomKit::carrying(item::arm))
        remark(text::cabaret::twoArms);
    else if (pillion == Pillion::grethel)
        return Outcome::rideWithGrethel;
    else
    {
        RoomKit::ask(text::cabaret::forgetting, text::cabaret::leave, text::cabaret::stay);
        motorbikeState = MotorbikeState::secondQuestion;
    }
    return Outcome::stay;
}

CabaretStreet::Outcome CabaretStreet::answerSecondQuestion()
{
    RoomKit::latchClick();
    // Unlike the first question, a click beside both answers counts as staying: no answer becomes
    // false, and the question closes.
    if (RoomKit::answerUnderPointer().value_or(false))
        return Outcome::rideAlone;
    RoomKit::closeQuestion();
    motorbikeState = MotorbikeState::idle;
    return Outcome::stay;
}

void CabaretStreet::closeRemark()
{
    // Until the call reports true the state stays at remark, so the next click outside both zones
    // comes back here.
    if (RoomKit::completeOrCloseLine())
        motorbikeState = MotorbikeState::idle;
    RoomKit::latchClick();
}

void CabaretStreet::remark(const std::string& line)
{
    RoomKit::say(speaker::hansel, line);
    motorbikeState = MotorbikeState::remark;
}

Hotspots CabaretStreet::hotspots() const
{
    Hotspots hotspots{Hotspot::of(doorZone).named(translated(guide::cabaret::door))};
    if (motorbikeState == MotorbikeState::idle)
        hotspots.push_back(Hotspot::of(motorbikeZone).named(translated(guide::cabaret::motorbike)));
    return hotspots;
}
