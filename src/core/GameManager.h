#pragma once

#include "core/Scene.h"
#include "core/Singleton.h"

#include <memory>

class GameWindow;

// Owns the current screen, runs the frame and switches screens by number.
class GameManager : public Singleton<GameManager>
{
public:
    // One whole frame: clock, events, input, update, switch, drawing, display.
    void frame();
    // The same frame drawn into another target (an off-screen picture in tests), not displayed.
    void frame(sf::RenderTarget& target);
    void pollEvents();
    void update();
    void switchScene();
    // The end of the program: the loaders finish, the screen goes, and nothing plays any more,
    // so that no loader or sound thread runs while the process ends.
    void shutDown();
    // Draws the current screen and the cursor into a target through the world view.
    void drawFrame(sf::RenderTarget& target);

    GameWindow* window = nullptr;
    std::unique_ptr<Scene> scene;
    int currentScreenNumber = 0;

private:
    friend class Singleton<GameManager>;
    GameManager() = default;
};
