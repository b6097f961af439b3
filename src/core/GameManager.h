#pragma once

#include "core/FrameServices.h"
#include "core/HotspotGuide.h"
#include "core/PauseScreen.h"
#include "core/Scene.h"
#include "core/Singleton.h"
#include "data/Ids.h"

#include <SFML/Window/Event.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class GameWindow;
class SaveFile;
class Settings;

// Owns the current screen, runs the frame and switches screens by number.
class GameManager : public Singleton<GameManager>
{
public:
    // One whole frame: clock, events, input, update, switch, drawing, display, and the wait under
    // the frame limit. A frame with nothing new to show (no event, no new screen, the window not
    // exposed, and the look of the screen, the outlines and the cursor that of the frame shown
    // last) is neither drawn nor displayed, and leaves that frame on the screen. Returns whether it
    // was drawn.
    bool frame();
    // The same frame drawn into another target (an off-screen picture in tests): always drawn,
    // never displayed.
    bool frame(sf::RenderTarget& target);
    // The window's events since the last frame make the input state of this frame; then each is
    // handled and the screen reads its input.
    void pollEvents();
    // One window event: the window's close and Escape quit, F5 toggles fullscreen, and the
    // screen gets it.
    void handleWindowEvent(const sf::Event& event);
    void update();
    // Builds the screen asked for; the one shown is left first (Scene::leave()).
    void switchScene();
    // The end of the program: the screen shown is left, the loaders finish, the screen goes, and nothing
    // plays any more, so that no loader or sound thread runs while the process ends. A loader that does not
    // finish in a moment is given up with its screen (it may still write into it): false then,
    // and the process has to end without tearing down what the loader may be using.
    bool shutDown();
    // Draws the current screen and the cursor into a target through the world view.
    void drawFrame(sf::RenderTarget& target);
    // What the last frame drew or would have drawn: the screen's look, the outlines' and the
    // cursor's, as drawFrame draws them.
    const Look& lookOfLastFrame() const { return frameLook; }
    // The window's events that the last frame handled, each of which draws it.
    const std::vector<sf::Event>& eventsOfLastFrame() const { return events; }

    // Pauses the screen shown, when it is one that pauses: the game's clock stops, its sounds
    // pause, and the pause screen shows over it and takes the input until the pause ends.
    void pause();
    // Ends the pause at once: the game goes on where it stood.
    void resume();
    bool paused() const { return pauseScreen != nullptr; }
    // Leaves the game: the window closes and the program ends, as with Escape or the window's close.
    void quit();

    GameWindow* window = nullptr;
    std::unique_ptr<Scene> scene;
    int currentScreenNumber = screen::intro;
    // How each screen is built, by its number; the program fills the table before the first frame.
    std::map<int, std::function<std::unique_ptr<Scene>()>> screenBuilders;
    std::unique_ptr<FrameServices> services;
    // The player's settings, kept from one run to the next; set by the entry point, none in a run
    // that keeps nothing.
    Settings* settings = nullptr;
    // Where the player's game is kept when it is left; set by the entry point, none in a run that
    // keeps nothing.
    SaveFile* saveFile = nullptr;
    // What can be clicked, shown on demand and clicked from the keyboard.
    HotspotGuide hotspotGuide;
    // How the pause screen is built; the program sets it before the first frame.
    std::function<std::unique_ptr<PauseScreen>()> pauseScreenBuilder;
    // Over the screen while the game stands paused; none while it runs.
    std::unique_ptr<PauseScreen> pauseScreen;
    // Whether the window losing the focus pauses the game; tests that share one display, whose
    // windows take the focus from one another, turn it off.
    bool pausesWhenFocusLost = true;

private:
    friend class Singleton<GameManager>;
    GameManager() = default;
    std::unique_ptr<Scene> buildScreen(int number) const;
    void writeFrameLook();
    bool somethingNewToShow();
    // The screen that takes the input and the update: the pause screen over a paused game.
    Scene& active() const;
    // Ends the pause when the pause screen asked to, and leaves for the screen it wrote.
    void followPauseScreen();

    // The events polled in this frame, kept from one frame to the next to reuse their room.
    std::vector<sf::Event> events;
    bool screenSwitched = false;
    // Whether the window has the focus, as its events last said.
    bool windowFocused = false;
    Look frameLook;
    // The look of the last frame shown on the window; none before the first.
    std::optional<Look> shownLook;
};
