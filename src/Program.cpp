/*
 * Joins the general frame loop to this game's own screens, rooms, cursor and sound. setUpProgram
 * fills the GameManager with functions that build each screen on request, and gives it a
 * ProgramServices through which it reaches the loading screen, the cursor, the narrator and the
 * sounds. The services keep no state of their own: each call goes to the shared instances or
 * static members. Both ways into a game, new and continued, use the same table of rooms.
 */
#include "Program.h"

#include "core/FrameServices.h"
#include "core/GameManager.h"
#include "data/Ids.h"
#include "dialogue/Narrator.h"
#include "endings/DeathScene.h"
#include "endings/Victory.h"
#include "game/Game.h"
#include "game/GameIntro.h"
#include "game/HUD.h"
#include "game/MouseManager.h"
#include "resources/LoadingScreen.h"
#include "resources/SoundManager.h"
#include "rooms/Continuation.h"
#include "rooms/EmptyRoom.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Expo_trap.h"
#include "rooms/Intersection_1.h"
#include "rooms/Intersection_3.h"
#include "rooms/Maison_CloseInside.h"
#include "rooms/Maison_close.h"
#include "rooms/Petit_chaperon_rouge.h"
#include "screens/Intro.h"
#include "screens/Menu.h"
#include "screens/Options.h"
#include "screens/PauseMenu.h"

namespace
{
// The frame's services, from the loading screen, the drawn cursor and the sound catalogue.
class ProgramServices final : public FrameServices
{
public:
    // Clears the hover mark as it moves the cursor; settleCursor later falls back to the normal
    // look if nothing has set the mark in between. So placeCursor has to come before whatever
    // marks a hover in a frame, and settleCursor after it.
    void placeCursor(sf::Vector2f pointer) override
    {
        MouseManager* cursor = MouseManager::getInstance();
        cursor->hovering = false;
        cursor->sprite.setPosition(pointer);
    }
    void dropFinishedLoader() override { LoadingScreen::getInstance()->dropFinishedLoader(); }
    void settleCursor() override
    {
        MouseManager* cursor = MouseManager::getInstance();
        if (!cursor->hovering)
            cursor->showNormal();
    }
    void drawCursor(sf::RenderTarget& target) const override
    {
        target.draw(*MouseManager::getInstance(), sf::RenderStates::Default);
    }
    void lookOfCursor(Look& look) const override { look.add(MouseManager::getInstance()->sprite); }
    bool waitForLoaders(sf::Time patience) override
    {
        return LoadingScreen::getInstance()->waitForLoaders(patience);
    }
    void stopSounds() override { SoundManager::stopAll(); }
    void updateSound() override
    {
        Narrator* narrator = Narrator::getInstance();
        // The narrator is updated first, so that the music is ducked by whether he is busy now and
        // not by his state a frame ago.
        narrator->update();
        SoundManager::getInstance()->duckMusics(narrator->busy());
    }
    void pauseSounds(bool paused) override
    {
        SoundManager* sounds = SoundManager::getInstance();
        Narrator* narrator = Narrator::getInstance();
        if (paused)
        {
            sounds->pauseAll();
            narrator->pause();
        }
        else
        {
            // Resuming undoes the pause in the opposite order: the narrator, paused last, comes
            // back first.
            narrator->resume();
            sounds->resumeAll();
        }
    }
    // Read afresh at each call, so a change to hotspotsKey counts from the next question on.
    bool tabToggles() const override { return HUD::hotspotsKey == HUD::HotspotsKey::toggles; }
    void guide(const std::string& sentence) override { Narrator::getInstance()->guide(sentence); }
};

// Gives every room class a plain function of one signature, so the table can hold them side by
// side and build a room only when it is asked for.
template <class Room> std::unique_ptr<GameScene> makeRoom()
{
    return std::make_unique<Room>();
}

template <class Screen> std::unique_ptr<Scene> makeScreen()
{
    return std::make_unique<Screen>();
}

// Four of the numbers lead to the same EmptyRoom class. The death scene stands outside the
// numbered rooms because its builder needs the ending passed to it.
Game::RoomTable storyRooms()
{
    return {
        .rooms = {{room::gameIntro, makeRoom<GameIntro>},
                  {room::trap, makeRoom<Expo_trap>},
                  {room::livingRoom, makeRoom<Expo_livingRoom>},
                  {room::firstCrossing, makeRoom<Intersection_1>},
                  {room::cendrillon, makeRoom<EmptyRoom>},
                  {room::blancheNeige, makeRoom<EmptyRoom>},
                  {room::grandmothersStreet, makeRoom<Petit_chaperon_rouge>},
                  {room::thirdCrossing, makeRoom<Intersection_3>},
                  {room::chatBotte, makeRoom<EmptyRoom>},
                  {room::joueurDeFlute, makeRoom<EmptyRoom>},
                  {room::cabaret, makeRoom<Maison_close>},
                  {room::cabaretInside, makeRoom<Maison_CloseInside>}},
        .deathScene = [](int ending) -> std::unique_ptr<GameScene>
        { return std::make_unique<DeathScene>(ending); },
    };
}
} // namespace

// Only registers builders and services; no screen is made here. A screen id without an entry in
// this map has no builder.
void setUpProgram()
{
    GameManager* manager = GameManager::getInstance();
    // Each of the two game entries captures a table of its own, made once here and handed to every
    // Game it builds.
    manager->screenBuilders = {
        {screen::intro, makeScreen<Intro>},
        {screen::menu, makeScreen<Menu>},
        {screen::game,
         [rooms = storyRooms()]() -> std::unique_ptr<Scene> { return std::make_unique<Game>(rooms); }},
        // A game whose saved place has gone meanwhile starts afresh.
        {screen::continuedGame,
         [rooms = storyRooms()]() -> std::unique_ptr<Scene>
         {
             // Looked up when the screen is built, not at set-up, so it is the save file of that
             // moment; with a null pointer Game receives nullopt.
             SaveFile* saved = GameManager::getInstance()->saveFile;
             return std::make_unique<Game>(rooms, saved ? continuation::read(*saved) : std::nullopt);
         }},
        {screen::options, makeScreen<Options>},
        {screen::victory, makeScreen<Victory>},
    };
    manager->pauseScreenBuilder = []() -> std::unique_ptr<PauseScreen>
    { return std::make_unique<PauseMenu>(); };
    // The manager owns the services from here on.
    manager->services = std::make_unique<ProgramServices>();
}
