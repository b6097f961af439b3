#pragma once

#include "core/Scene.h"
#include "data/Ids.h"
#include "game/GameScene.h"
#include "game/SavedPlace.h"
#include "platform/sfe/Movie.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

// Screen 2: plays the opening video, then hosts one room at a time and switches rooms by number.
// It keeps the player's place in the save file as it goes: on entering each room and when it is
// left; a new game forgets the place kept, and so does the good ending.
class Game : public Scene
{
public:
    // How the story's rooms are built: each room by its number, and the death scene by the ending
    // it tells. The program fills the table at start.
    struct RoomTable
    {
        std::map<int, std::function<std::unique_ptr<GameScene>()>> rooms;
        std::function<std::unique_ptr<GameScene>(int ending)> deathScene;
    };

    // A new game, or, given a saved place, the game continued there without the video.
    explicit Game(RoomTable table, std::optional<SavedPlace> continued = std::nullopt);
    ~Game() override;

    void update() override;
    void handleInput() override;
    void handleEvent(sf::Event event) override;
    // The video's picture while it plays; then the room, the bag, the boxes and the bag's button.
    void look(Look& look) const override;
    // During the video, once it shows its first picture.
    bool coversTheView() const override;
    // The bag's items and buttons while it is open; else the answers or the line while a box
    // shows, or the room's own and the bag's button; and the pause button whenever it shows.
    Hotspots hotspots() const override;
    // The film, the rooms and the bag alike.
    bool pausable() const override { return true; }
    // The opening film holds where it is.
    void setPaused(bool paused) override;
    // Keeps the player's place, unless the good ending was reached.
    void leave() override;
    void switchRoom();
    // Where the game stands now, as it would be continued: during the video, the first room.
    SavedPlace place() const;

    std::unique_ptr<GameScene> room;
    int currentRoomNumber = room::gameIntro;
    // How many rooms were built, each a look of its own.
    int roomsBuilt = 0;
    sfe::Movie video;
    bool videoPlaying = true;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    std::unique_ptr<GameScene> buildRoom(int number);
    std::unique_ptr<GameScene> deathSceneFromCurrentRoom() const;
    void toggleInventory();
    void enterSavedRoom(const SavedPlace& saved);
    void keepPlace() const;

    const RoomTable roomTable;
};
