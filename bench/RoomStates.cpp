#include "RoomStates.h"

#include "Harness.h"

#include "characters/CharacterManager.h"
#include "dialogue/MessageBox.h"
#include "game/Game.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Maison_close.h"

namespace
{
void enterRoom(Harness& h, int number)
{
    h.startGame();
    if (number != 1)
        h.goToRoom(number);
    MessageBox::getInstance()->visible = false;
    h.moveTo(960.f, 300.f);
    h.frames(3);
}

void talkTo(Harness& h, int characterId)
{
    const sf::FloatRect bounds = CharacterManager::getInstance()->get(characterId)->sprite.getGlobalBounds();
    h.click(bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f);
    h.moveTo(960.f, 300.f);
}
} // namespace

const std::vector<RoomState>& roomStates()
{
    static const std::vector<RoomState> states = {
        {"trap room tied up", [](Harness& h) { enterRoom(h, 1); }},
        {"living room lit",
         [](Harness& h)
         {
             enterRoom(h, 2);
             h.roomAs<Expo_livingRoom>().lightOn = true;
         }},
        {"living room chest view",
         [](Harness& h)
         {
             enterRoom(h, 2);
             auto& room = h.roomAs<Expo_livingRoom>();
             room.lightOn = true;
             room.chestOpen = true;
         }},
        {"first crossing idle", [](Harness& h) { enterRoom(h, 3); }},
        {"first crossing talking",
         [](Harness& h)
         {
             enterRoom(h, 3);
             talkTo(h, 2);
         }},
        {"grandmothers' street idle",
         [](Harness& h)
         {
             enterRoom(h, 6);
             for (int i = 0; i < 6; ++i)
                 h.click(960.f, 300.f);
         }},
        {"third crossing idle", [](Harness& h) { enterRoom(h, 7); }},
        {"third crossing talking",
         [](Harness& h)
         {
             enterRoom(h, 7);
             talkTo(h, 9);
         }},
        {"cabaret outside", [](Harness& h) { enterRoom(h, 10); }},
        {"cabaret inside",
         [](Harness& h)
         {
             enterRoom(h, 10);
             auto& room = h.roomAs<Maison_close>();
             room.inside = true;
             room.narrationDone = true;
         }},
        {"death scene",
         [](Harness& h)
         {
             enterRoom(h, 3);
             h.goToRoom(12);
         }},
        {"victory screen", [](Harness& h) { h.showScreen(4); }},
    };
    return states;
}
