#include "Program.h"

#include "core/FrameServices.h"
#include "core/GameManager.h"
#include "endings/DeathScene.h"
#include "endings/Victory.h"
#include "game/Game.h"
#include "game/GameIntro.h"
#include "game/MouseManager.h"
#include "resources/LoadingScreen.h"
#include "resources/SoundManager.h"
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

namespace
{
// The frame's services, from the loading screen, the drawn cursor and the sound catalogue.
class ProgramServices final : public FrameServices
{
public:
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
    bool waitForLoaders(sf::Time patience) override
    {
        return LoadingScreen::getInstance()->waitForLoaders(patience);
    }
    void stopSounds() override { SoundManager::stopAll(); }
};

template <class Room> std::unique_ptr<GameScene> room()
{
    return std::make_unique<Room>();
}

template <class Screen> std::unique_ptr<Scene> screen()
{
    return std::make_unique<Screen>();
}

Game::RoomTable storyRooms()
{
    return {
        .rooms = {{0, room<GameIntro>},
                  {1, room<Expo_trap>},
                  {2, room<Expo_livingRoom>},
                  {3, room<Intersection_1>},
                  {4, room<Cendrillon>},
                  {5, room<Blanche_neige>},
                  {6, room<Petit_chaperon_rouge>},
                  {7, room<Intersection_3>},
                  {8, room<Chat_botte>},
                  {9, room<Joueur_de_flute>},
                  {10, room<Maison_close>},
                  {11, room<Maison_CloseInside>}},
        .deathScene = [](int ending) -> std::unique_ptr<GameScene>
        { return std::make_unique<DeathScene>(ending); },
    };
}
} // namespace

void setUpProgram()
{
    GameManager* manager = GameManager::getInstance();
    manager->screenBuilders = {
        {0, screen<Intro>},
        {1, screen<Menu>},
        {2, [rooms = storyRooms()]() -> std::unique_ptr<Scene> { return std::make_unique<Game>(rooms); }},
        {3, screen<Options>},
        {4, screen<Victory>},
    };
    manager->services = std::make_unique<ProgramServices>();
}
