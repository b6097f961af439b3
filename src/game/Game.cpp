#include "game/Game.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/InputDevice.h"
#include "core/Language.h"
#include "core/MgnController.h"
#include "core/SaveFile.h"
#include "data/Guide.h"
#include "data/Ids.h"
#include "data/Resources.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "dialogue/Narrator.h"
#include "game/HUD.h"
#include "game/RoomKit.h"
#include "items/A_InventoryObject.h"
#include "items/Inventory.h"
#include "resources/ResourceFile.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <iostream>

namespace
{
// The endings of the rooms where a death always tells the same story; the others tell their own.
const std::map<int, int> fixedEndings = {
    {room::firstCrossing, ending::carriage},
    {room::grandmothersStreet, ending::grandmothers},
    {room::thirdCrossing, ending::cat},
};

SaveFile* saveFile()
{
    return GameManager::getInstance()->saveFile;
}
} // namespace

Game::Game(RoomTable table, std::optional<SavedPlace> continued)
    : roomTable(std::move(table))
{
    std::cout << "[Game]" << std::endl;
    // Opened first, the video decodes its first picture on its own threads while the pictures and
    // sounds load.
    if (!continued)
        ResourceFile::open(video, resource::file::openingFilm);
    // Pictures and sounds load here on the main thread: the game's only threads are the menus'
    // loaders and the video's own.
    TextureManager::loadGameTextures();
    SoundManager::loadGameSounds();
    // Every game starts in room 0, where the characters start afresh, and with nothing said: a game
    // left with a line or a question showing does not show it again.
    RoomKit::closeLine();
    RoomKit::closeQuestion();
    room = buildRoom(room::gameIntro);
    room->roomNumber = room::gameIntro;
    Inventory::getInstance()->clear();
    if (continued)
    {
        videoPlaying = false;
        enterSavedRoom(*continued);
        return;
    }
    if (SaveFile* file = saveFile())
        file->clear();
    video.play();
}

// The saved room is built as the room before would build it, the bag filled first, and then
// takes back its states.
void Game::enterSavedRoom(const SavedPlace& saved)
{
    Inventory::getInstance()->refill(saved.bag, saved.armTaken);
    std::unique_ptr<GameScene> next = buildRoom(saved.room);
    if (!next)
        return;
    next->roomNumber = saved.room;
    next->restore(saved);
    std::unique_ptr<GameScene> old = std::move(room);
    room = std::move(next);
    currentRoomNumber = saved.room;
    old.reset();
}

// The current room goes with the game, so that whatever it stops on leaving is stopped.
Game::~Game() = default;

void Game::update()
{
    if (videoPlaying)
    {
        video.update();
        if (video.getStatus() == sfe::Stopped)
            videoPlaying = false;
        return;
    }
    room->update();
    MessageBox::getInstance()->update();
    // The bag's button is built on the first frame after the video.
    HUD::getInstance();
    switchRoom();
    Inventory* inventory = Inventory::getInstance();
    inventory->init();
    inventory->heldPicture.setPosition(window->pointer());
    // A click that nobody took drops the item in hand.
    if (MgnController::getInstance()->freshLeftClick())
        inventory->deselectAll();
}

void Game::look(Look& look) const
{
    look.add(videoPlaying);
    if (videoPlaying)
    {
        video.look(look);
        return;
    }
    look.add(roomsBuilt);
    room->look(look);
    Inventory::getInstance()->look(look);
    MessageBox::getInstance()->look(look);
    AnswerBox::getInstance()->look(look);
    HUD::getInstance()->inventoryButton->look(look);
    HUD::getInstance()->pauseButton->look(look);
}

bool Game::coversTheView() const
{
    return videoPlaying && video.covers(window->view.getSize());
}

void Game::handleInput()
{
    if (videoPlaying)
        return;
    MgnController* latches = MgnController::getInstance();
    // Before the room and the bag see it: the click on the pause button is for the pause alone.
    if (latches->freshLeftClick() &&
        HUD::getInstance()->pauseButton->sprite.getGlobalBounds().contains(window->pointer()))
    {
        latches->latchLeftClick();
        GameManager::getInstance()->pause();
        return;
    }
    Inventory::getInstance()->update();
    room->handleInput();
    const bool boxShowing = AnswerBox::getInstance()->visible || MessageBox::getInstance()->visible;
    const bool buttonClicked =
        latches->freshLeftClick() && !boxShowing &&
        HUD::getInstance()->inventoryButton->sprite.getGlobalBounds().contains(window->pointer());
    if (latches->isFresh(sf::Keyboard::I) || buttonClicked)
        toggleInventory();
    if (latches->isFresh(sf::Keyboard::A))
    {
        // Every item at once, for trying out the rooms.
        for (int id = 0; id < item::count; ++id)
            Inventory::getInstance()->addItem(std::make_unique<A_InventoryObject>(id));
        latches->latch(sf::Keyboard::A);
    }
}

void Game::toggleInventory()
{
    Inventory* inventory = Inventory::getInstance();
    if (inventory->open)
    {
        std::cout << "Close inventory" << std::endl;
        inventory->open = false;
    }
    else
    {
        std::cout << "Open inventory" << std::endl;
        SoundManager::getInstance()->playSound(resource::sound::receipt);
        inventory->open = true;
        Narrator::getInstance()->guide(inventory->contents());
    }
    MgnController* latches = MgnController::getInstance();
    latches->latchLeftClick();
    latches->latch(sf::Keyboard::I);
}

void Game::setPaused(bool paused)
{
    if (!videoPlaying)
        return;
    if (paused)
        video.pause();
    else
        video.play();
}

void Game::handleEvent(sf::Event event)
{
    if (!videoPlaying)
        room->handleEvent(event);
}

void Game::switchRoom()
{
    const int number = room->roomNumber;
    if (number == currentRoomNumber)
        return;
    if (number == room::victory)
    {
        screenNumber = screen::victory;
        // There is nothing to continue after the good ending.
        if (SaveFile* file = saveFile())
            file->clear();
        return;
    }
    std::unique_ptr<GameScene> next = buildRoom(number);
    if (!next)
        return;
    std::unique_ptr<GameScene> old = std::move(room);
    room = std::move(next);
    currentRoomNumber = number;
    room->roomNumber = number;
    old.reset();
    if (const char* arrival = guide::arrival(number))
        Narrator::getInstance()->announce(translated(arrival));
    keepPlace();
}

void Game::leave()
{
    if (screenNumber != screen::victory)
        keepPlace();
}

void Game::keepPlace() const
{
    if (SaveFile* file = saveFile())
        file->write(place().records());
}

SavedPlace Game::place() const
{
    SavedPlace place;
    if (videoPlaying || currentRoomNumber == room::gameIntro)
        return place;
    const Inventory* inventory = Inventory::getInstance();
    place.room = currentRoomNumber;
    place.bag = inventory->itemIds();
    place.armTaken = inventory->armTaken;
    room->keep(place);
    return place.room == room::death ? SavedPlace::afterDeath(place.armTaken) : place;
}

// The ending told by the death scene depends on the room that sent Hansel there.
std::unique_ptr<GameScene> Game::deathSceneFromCurrentRoom() const
{
    const auto fixed = fixedEndings.find(currentRoomNumber);
    const std::optional<int> ending = fixed != fixedEndings.end() ? fixed->second : room->deathEnding();
    return ending ? roomTable.deathScene(*ending) : nullptr;
}

std::unique_ptr<GameScene> Game::buildRoom(int number)
{
    ++roomsBuilt;
    if (number == room::death)
        return deathSceneFromCurrentRoom();
    const auto builder = roomTable.rooms.find(number);
    return builder == roomTable.rooms.end() ? nullptr : builder->second();
}

void Game::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    if (videoPlaying)
    {
        target.draw(video, sf::RenderStates::Default);
        return;
    }
    target.draw(*room, sf::RenderStates::Default);
    target.draw(*Inventory::getInstance(), sf::RenderStates::Default);
    target.draw(*MessageBox::getInstance(), sf::RenderStates::Default);
    target.draw(*AnswerBox::getInstance(), sf::RenderStates::Default);
    target.draw(*HUD::getInstance()->inventoryButton, sf::RenderStates::Default);
    target.draw(*HUD::getInstance()->pauseButton, sf::RenderStates::Default);
}

Hotspots Game::hotspots() const
{
    if (videoPlaying)
        return {};
    const Inventory* inventory = Inventory::getInstance();
    const AnswerBox* answers = AnswerBox::getInstance();
    const MessageBox* box = MessageBox::getInstance();
    Hotspots hotspots;
    if (inventory->open)
    {
        for (const auto& item : inventory->items)
            hotspots.push_back(item->outlines.of(item->sprite).named(item->spoken()));
        hotspots.push_back(
            Hotspot::of(inventory->returnZone.getGlobalBounds()).named(translated(guide::frame::closeBag)));
    }
    else if (answers->visible)
    {
        for (const sf::Text* answer : {&answers->firstAnswer, &answers->secondAnswer})
            hotspots.push_back(Hotspot::of(answer->getGlobalBounds()).named(utf8Text(answer->getString())));
    }
    // A click anywhere goes on with the line; its frame is where the player looks.
    else if (box->visible)
        hotspots.push_back(Hotspot::of(box->box.getGlobalBounds()).named(translated(guide::frame::nextLine)));
    else
        hotspots = room->hotspots();
    const HUD* hud = HUD::getInstance();
    if (!answers->visible && !box->visible)
        hotspots.push_back(Hotspot::of(hud->inventoryButton->sprite.getGlobalBounds())
                               .named(translated(guide::frame::bagButton)));
    hotspots.push_back(
        Hotspot::of(hud->pauseButton->sprite.getGlobalBounds()).named(translated(guide::frame::pauseButton)));
    return hotspots;
}
