#pragma once

#include "ManualTimeSource.h"
#include "ScriptedInput.h"

#include "core/GameWindow.h"
#include "core/Look.h"
#include "core/Scene.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

class ALoader;
class Game;
class GameScene;

// Runs the real game frame by frame on a manual clock with scripted input, in a real window,
// and records what the game prints.
class Harness
{
public:
    // step: the time that passes in every frame.
    explicit Harness(float step = 1.f / 60.f);
    ~Harness();

    // Shows a screen by its number, as the game's own switch would build it.
    void showScreen(int number);
    Scene& screen() const;
    template <class T> T& screenAs() const { return dynamic_cast<T&>(screen()); }

    // Starts a game and lets its opening video end at once; the first room follows.
    Game& startGame();
    // Asks the game screen for a room and runs the frame that builds it.
    GameScene& goToRoom(int number);
    GameScene& room() const;
    template <class T> T& roomAs() const { return dynamic_cast<T&>(room()); }

    void frame();
    // One frame whose input changes halfway: after the frame's input pass (events and
    // handleInput), before its update. A press landing between the room's read of the mouse and
    // the game screen's later one.
    void frameChangingInputAfterInputPass(const std::function<void()>& change);
    void frames(int count);
    // Takes the scripted input as the start of a frame does, for a test that runs the parts of
    // a frame by hand.
    void takeInput();
    // Runs frames until the condition holds, at most limit frames; returns whether it held.
    template <class Condition> bool runUntil(Condition condition, int limit = 100000)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (condition())
                return true;
            frame();
        }
        return condition();
    }
    // Runs frames until the condition holds, a few milliseconds of real time apart, for what waits
    // for the voice, which speaks in real time; gives up after a minute.
    template <class Condition> bool runUntilInRealTime(Condition condition)
    {
        const auto start = std::chrono::steady_clock::now();
        while (!condition())
        {
            if (std::chrono::steady_clock::now() - start > std::chrono::minutes(1))
                return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return true;
    }
    void wait(float seconds);

    void moveTo(float x, float y);
    void press(sf::Mouse::Button button = sf::Mouse::Left);
    void release(sf::Mouse::Button button = sf::Mouse::Left);
    // Moves there, presses for one frame, releases for one frame.
    void click(float x, float y, sf::Mouse::Button button = sf::Mouse::Left);
    void holdKey(sf::Keyboard::Key key);
    void releaseKey(sf::Keyboard::Key key);
    // Presses a key for one frame and releases it for one frame.
    void tapKey(sf::Keyboard::Key key);

    // Everything printed on the console so far, and the part printed since the last call.
    std::string console() const;
    std::string consoleSinceLastCall();
    bool printed(const std::string& line) const;

    // What a player would see now: the screen and the cursor, drawn off screen.
    sf::Image capture() const;
    void screenshot(const std::string& name) const;

    GameWindow& window() { return *gameWindow; }
    // Whether the captured console is printed when the harness ends (benchmarks keep it quiet).
    bool echoConsoleAtEnd = true;
    // Whether each frame checks that a frame that looks as the one before it draws the same
    // picture: the game leaves such a frame unshown. The frames that did not are listed here.
    bool checkingLooks = false;
    std::vector<std::string> lookFaults;
    ManualTimeSource& time() { return *clock; }
    ScriptedInput& input() { return *devices; }
    float step;

private:
    void checkLook();

    ManualTimeSource* clock;
    ScriptedInput* devices;
    std::unique_ptr<GameWindow> gameWindow;
    // Every frame is drawn here, a sixteenth of the view's width: the drawing runs each frame, all
    // of it, with next to no pixels to fill (Mesa's software renderer spends its time on pixels);
    // capture() draws at full size.
    std::unique_ptr<sf::RenderTexture> frameTarget;
    std::ostringstream captured;
    std::streambuf* realConsole;
    std::size_t consoleMark = 0;
    int framesRun = 0;
    std::optional<Look> previousLook;
    sf::Image previousPicture;
};

// Where screenshots and other test output go (the build's test-output folder).
std::string testOutputFolder();

// A screen's loading task runs on a real thread: waits for it in real time, the game's clock
// standing still.
void waitForLoading(const ALoader& screen);
