/*
 * Joins two separate parts, a street and a bar, into one room and shows one at a time. Input goes
 * to the visible part, whose returned outcome becomes a change of view, a change of room or a
 * death. enter() and leave() are the two ways through the door: each switches view and music and
 * calls closeDoorBehind() to drop unfinished talk.
 */
#include "rooms/Maison_close.h"

#include "core/Language.h"
#include "data/Guide.h"
#include "data/Ids.h"
#include "data/Resources.h"
#include "dialogue/Narrator.h"
#include "game/RoomKit.h"
#include "resources/SoundManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

Maison_close::Maison_close()
{
    SoundManager::getInstance()->playMusicIfStopped(resource::music::street);
}

namespace
{
const char* const viewKey = "cabaret.view";
} // namespace

std::vector<KeptState> Maison_close::statesKept()
{
    // The room saves its parts' states along with its own, so their keys are listed here too.
    std::vector<KeptState> kept = CabaretBar::statesKept();
    kept.push_back(keptState(viewKey, keptViews));
    kept.push_back(keptState(CabaretStreet::pillionKey, CabaretStreet::keptPillions));
    return kept;
}

void Maison_close::keep(SavedPlace& place) const
{
    place.keep(viewKey, view, keptViews);
    street.keep(place);
    bar.keep(place);
    // A game saved after the shout continues in the death scene, whichever view was shown.
    if (bar.watch == CabaretBar::Watch::spotted)
        place.room = room::death;
}

void Maison_close::restore(const SavedPlace& place)
{
    // Both parts come before enter(), which reads bar.watch through closeDoorBehind() and replaces
    // the street music started by the constructor.
    street.restore(place);
    bar.restore(place);
    if (place.kept(viewKey, keptViews) == View::bar)
        enter();
}

// The bar's music must not go on under the death scene or back in the streets.
Maison_close::~Maison_close()
{
    SoundManager::stopMusic(resource::music::bar);
}

void Maison_close::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    if (view == View::bar)
        target.draw(bar, states);
    else
        target.draw(street, states);
}

void Maison_close::look(Look& look) const
{
    look.add(view);
    if (view == View::bar)
        bar.look(look);
    else
        street.look(look);
}

void Maison_close::update()
{
    if (view == View::bar)
        bar.update();
    // Runs in both views, so the dance moves on while the street is shown.
    bar.dance();
}

void Maison_close::handleInput()
{
    if (RoomKit::bagOpen())
        return;
    if (view == View::bar)
    {
        switch (bar.handleInput())
        {
        case CabaretBar::Outcome::throughDoor: leave(); break;
        case CabaretBar::Outcome::caught: die(ending::spotted); break;
        case CabaretBar::Outcome::stay: break;
        }
        // leave() has already switched the view to the street; without this return the same call
        // would also hand the input to the street.
        return;
    }
    switch (street.handleInput())
    {
    case CabaretStreet::Outcome::throughDoor: enter(); break;
    case CabaretStreet::Outcome::rideWithGrethel: roomNumber = room::victory; break;
    case CabaretStreet::Outcome::rideAlone: die(ending::ridingAlone); break;
    case CabaretStreet::Outcome::stay: break;
    }
}

void Maison_close::enter()
{
    bar.welcome();
    view = View::bar;
    Narrator::getInstance()->announce(translated(guide::cabaret::bar));
    closeDoorBehind();
    SoundManager::stopMusic(resource::music::street);
    SoundManager::getInstance()->playMusic(resource::music::bar);
}

void Maison_close::leave()
{
    view = View::street;
    Narrator::getInstance()->announce(translated(guide::arrival(room::cabaret)));
    closeDoorBehind();
    SoundManager::stopMusic(resource::music::bar);
    SoundManager::getInstance()->playMusic(resource::music::street);
}

// What was said or asked on one side of the door stays there: a question left open is asked
// again from the start, and nothing hidden can still be answered or typed on.
void Maison_close::closeDoorBehind()
{
    RoomKit::closeQuestion();
    RoomKit::closeLine();
    // Both parts are cleared whichever way Hansel goes through the door.
    street.forgetTalk();
    bar.forgetRescue();
    // The first bear's shout ends with Hansel caught, however it is closed.
    if (bar.watch == CabaretBar::Watch::spotted)
        die(ending::spotted);
}

void Maison_close::die(int ending)
{
    // deathEnding() reports this number, so it is set together with the request for the death
    // room.
    endingNumber = ending;
    roomNumber = room::death;
}

Hotspots Maison_close::hotspots() const
{
    return view == View::bar ? bar.hotspots() : street.hotspots();
}
