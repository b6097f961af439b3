/*
 * Builds the list of states that the room benchmarks measure, each a name, a setup function and a
 * pointer flag. Nothing runs when the list is made: a caller picks an entry and runs its setup on
 * a Harness. Nearly all setups enter a room through enterRoom first, then set fields of the room
 * or the bag directly, or click as a player would; the victory screen is shown without entering a
 * room.
 */
#include "RoomStates.h"

#include "Harness.h"

#include "characters/CharacterManager.h"
#include "data/Ids.h"
#include "dialogue/MessageBox.h"
#include "game/Game.h"
#include "items/Inventory.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Maison_close.h"

namespace
{
// Leaves the room with no message showing and the pointer at rest, so that what a setup adds
// afterwards is all that sets its state apart. The trap room needs no goToRoom after startGame.
void enterRoom(Harness& h, int number)
{
    h.startGame();
    if (number != room::trap)
        h.goToRoom(number);
    MessageBox::getInstance()->visible = false;
    h.moveTo(960.f, 300.f);
    // Lets the room run with the box hidden and the pointer in place before the caller changes
    // anything more.
    h.frames(3);
}

// Clicks the middle of the character's sprite, wherever the room has put it: bounds starting at
// 100 and 60 wide give x = 130. Call it after enterRoom, which hides the message box and would
// undo a talk begun earlier.
void talkTo(Harness& h, int characterId)
{
    const sf::FloatRect bounds = CharacterManager::getInstance()->get(characterId)->sprite.getGlobalBounds();
    h.click(bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f);
    // Back to the resting place, so the pointer does not stay over the character.
    h.moveTo(960.f, 300.f);
}
} // namespace

// Built on the first call and kept, so references to its entries stay good. An entry's place
// matters: the live benchmark hands its index to a second process of the same binary, which looks
// the state up again here.
const std::vector<RoomState>& roomStates()
{
    static const std::vector<RoomState> states = {
        {"trap room tied up", [](Harness& h) { enterRoom(h, room::trap); }},
        {"trap room, bag open, pointer moving",
         [](Harness& h)
         {
             enterRoom(h, room::trap);
             Inventory::getInstance()->open = true;
         },
         true},
        {"living room dark", [](Harness& h) { enterRoom(h, room::livingRoom); }},
        {"living room dark, pointer moving", [](Harness& h) { enterRoom(h, room::livingRoom); }, true},
        {"living room lit",
         [](Harness& h)
         {
             enterRoom(h, room::livingRoom);
             h.roomAs<Expo_livingRoom>().light = Expo_livingRoom::Light::lit;
         }},
        {"living room chest view",
         [](Harness& h)
         {
             enterRoom(h, room::livingRoom);
             auto& room = h.roomAs<Expo_livingRoom>();
             room.light = Expo_livingRoom::Light::lit;
             room.chest = Expo_livingRoom::Chest::closeUp;
         }},
        {"first crossing idle", [](Harness& h) { enterRoom(h, room::firstCrossing); }},
        {"first crossing talking",
         [](Harness& h)
         {
             enterRoom(h, room::firstCrossing);
             talkTo(h, speaker::coachwoman);
         }},
        {"first crossing, a line read, pointer moving",
         [](Harness& h)
         {
             enterRoom(h, room::firstCrossing);
             talkTo(h, speaker::coachwoman);
             MessageBox::getInstance()->completeLine();
         },
         true},
        {"grandmothers' street idle",
         [](Harness& h)
         {
             enterRoom(h, room::grandmothersStreet);
             for (int i = 0; i < 6; ++i)
                 h.click(960.f, 300.f);
         }},
        {"third crossing idle", [](Harness& h) { enterRoom(h, room::thirdCrossing); }},
        {"third crossing talking",
         [](Harness& h)
         {
             enterRoom(h, room::thirdCrossing);
             talkTo(h, speaker::piper);
         }},
        {"cabaret outside", [](Harness& h) { enterRoom(h, room::cabaret); }},
        {"cabaret inside",
         [](Harness& h)
         {
             enterRoom(h, room::cabaret);
             // The class given to roomAs has to match the room just entered.
             auto& room = h.roomAs<Maison_close>();
             room.view = Maison_close::View::bar;
             room.bar.entrance = CabaretBar::Entrance::over;
         }},
        {"death scene",
         [](Harness& h)
         {
             enterRoom(h, room::firstCrossing);
             h.goToRoom(room::death);
         }},
        {"victory screen", [](Harness& h) { h.showScreen(screen::victory); }},
    };
    return states;
}
