#include "Harness.h"

#include "PngFile.h"

#include "Program.h"
#include "characters/CharacterManager.h"
#include "core/FrameTimeManager.h"
#include "core/GameManager.h"
#include "core/MemoryPolicy.h"
#include "core/MgnController.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "dialogue/Narrator.h"
#include "dialogue/TextManager.h"
#include "game/Game.h"
#include "game/HUD.h"
#include "game/MouseManager.h"
#include "items/Inventory.h"
#include "resources/ALoader.h"
#include "resources/FontManager.h"
#include "resources/LanguageSwitch.h"
#include "resources/LoadingScreen.h"
#include "resources/ResourcePath.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

namespace
{
// The screen the harness starts from, so that the first real one is built by the game's switch.
class BlankScene : public Scene
{
public:
    void update() override {}

protected:
    void draw(sf::RenderTarget&, sf::RenderStates) const override {}
};

// Every case of a test binary starts where a fresh process would, though they all run in one: the
// managers of a game made anew and the frame clock at zero. Only what a process loads once and
// keeps stays: the catalogues of pictures, sounds and fonts, and the narrator, whose worker lives
// as long as the process (a case that needs one never turned on runs in a process of its own).
void startAfresh()
{
    GameManager::renew();
    LoadingScreen::renew();
    MgnController::renew();
    Inventory::renew();
    HUD::renew();
    MouseManager::renew();
    MessageBox::renew();
    AnswerBox::renew();
    CharacterManager::renew();
    FrameTimeManager::currentTime = 0.f;
    FrameTimeManager::previousTime = 0.f;
    FrameTimeManager::deltaTime = 0.f;
}

// What a case may choose for the player before its harness starts (the text speed, how Tab
// works, the volumes, reading aloud, the language) goes back, at its end, to what a player has
// before any settings are read, in French; nothing plays any more.
void putThePlayersChoicesBack()
{
    LanguageSwitch::to(language::french);
    Narrator* narrator = Narrator::getInstance();
    narrator->setReadingAloud(false);
    narrator->voice.reset();
    SoundManager::stopAll();
    SoundManager* sounds = SoundManager::getInstance();
    sounds->musicVolume = 50.f;
    sounds->soundVolume = 50.f;
    TextManager::speed = TextManager::Speed::normal;
    HUD::hotspotsKey = HUD::HotspotsKey::held;
}
} // namespace

Harness::Harness(float frameStep)
    : step(frameStep)
{
    startAfresh();
    // A story plays in French whatever the developer's locale, and in another language only when
    // it asks for one: the environment's language is what the settings fall back on.
    setenv("LANGUAGE", "fr", 1);
    returnLargeBuffersToTheSystem();
    auto manual = std::make_unique<ManualTimeSource>();
    clock = manual.get();
    TimeSource::install(std::move(manual));
    auto scripted = std::make_unique<ScriptedInput>();
    devices = scripted.get();
    InputDevice::install(std::move(scripted));

    realConsole = std::cout.rdbuf(captured.rdbuf());
    // A desktop as large as the view: the window's pixels are the world's.
    gameWindow =
        std::make_unique<GameWindow>("Vessane", sf::VideoMode(layout::viewWidth, layout::viewHeight));
    // The manual clock sets the pace; the frame limit would only make the test wait.
    gameWindow->paced = false;
    // The other tests' windows come and go on the same display.
    gameWindow->listensForExposure = false;
    gameWindow->renderWindow.setVerticalSyncEnabled(false);
    frameTarget = std::make_unique<sf::RenderTexture>();
    frameTarget->create(layout::viewWidth / 16, layout::viewHeight / 16);
    setUpProgram();
    GameManager* manager = GameManager::getInstance();
    manager->window = gameWindow.get();
    // The tests running beside this one open their windows on the same display.
    manager->pausesWhenFocusLost = false;
    manager->scene = std::make_unique<BlankScene>();
    manager->currentScreenNumber = -1;
    manager->scene->screenNumber = -1;
    TextureManager::loadLoadingScreenTextures();
    LoadingScreen::getInstance()->init(&gameWindow->renderWindow);
    FontManager::loadFonts();
}

Harness::~Harness()
{
    // A case that quit while a loader ran, where the end of the program gave up waiting for it, lets
    // it finish here: the next case makes the managers anew, and with them the screen the loader
    // writes into.
    while (!GameManager::getInstance()->shutDown())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    putThePlayersChoicesBack();
    std::cout.rdbuf(realConsole);
    if (echoConsoleAtEnd)
        std::cout << captured.str();
}

// A scene asks for the next screen through its own screenNumber, so the number is written on the
// current scene before the switch is run.
void Harness::showScreen(int number)
{
    GameManager* manager = GameManager::getInstance();
    manager->scene->screenNumber = number;
    manager->switchScene();
}

Scene& Harness::screen() const
{
    return *GameManager::getInstance()->scene;
}

Game& Harness::startGame()
{
    showScreen(screen::game);
    Game& game = screenAs<Game>();
    // Must be cleared before the frame, which can then go on to the first room.
    game.videoPlaying = false;
    frame();
    return game;
}

GameScene& Harness::goToRoom(int number)
{
    // The wish is written on the room now showing, and the frame acts on it. The room is then
    // fetched again, because the earlier one has been replaced.
    room().roomNumber = number;
    frame();
    return room();
}

GameScene& Harness::room() const
{
    return *screenAs<Game>().room;
}

void Harness::frame()
{
    clock->advance(sf::seconds(step));
    GameManager::getInstance()->frame(*frameTarget);
    ++framesRun;
    if (checkingLooks)
        checkLook();
}

void Harness::checkLook()
{
    frameTarget->display();
    sf::Image picture = frameTarget->getTexture().copyToImage();
    const Look& look = GameManager::getInstance()->lookOfLastFrame();
    const std::size_t bytes = std::size_t{picture.getSize().x} * picture.getSize().y * 4;
    if (previousLook && *previousLook == look &&
        !std::equal(picture.getPixelsPtr(), picture.getPixelsPtr() + bytes, previousPicture.getPixelsPtr()))
    {
        std::string printed = captured.str();
        if (!printed.empty() && printed.back() == '\n')
            printed.pop_back();
        const std::size_t lastLine = printed.rfind('\n');
        lookFaults.push_back("frame " + std::to_string(framesRun) + ", after \"" +
                             printed.substr(lastLine == std::string::npos ? 0 : lastLine + 1) + "\"");
    }
    previousLook = look;
    previousPicture = std::move(picture);
}

// The steps of GameManager::frame, with the change between the input pass and the update.
void Harness::frameChangingInputAfterInputPass(const std::function<void()>& change)
{
    clock->advance(sf::seconds(step));
    GameManager* manager = GameManager::getInstance();
    FrameTimeManager::beginFrame();
    manager->pollEvents();
    change();
    manager->update();
    frameTarget->clear(sf::Color::Black);
    manager->drawFrame(*frameTarget);
    FrameTimeManager::endFrame();
    // Its look was not written down.
    previousLook.reset();
}

void Harness::frames(int count)
{
    for (int i = 0; i < count; ++i)
        frame();
}

void Harness::takeInput()
{
    devices->beginFrame();
}

void Harness::wait(float seconds)
{
    // Rounds up to whole frames, while an exact count stays as it is: 5 s at 0.01 s gives 500.999,
    // so 500 frames, and 0.5 of a frame gives 1.
    frames(static_cast<int>(seconds / step + 0.999f));
}

void Harness::moveTo(float x, float y)
{
    // The fraction is cut off, as the mouse sits on whole pixels: 200.5 becomes 200.
    devices->mouse = {static_cast<int>(x), static_cast<int>(y)};
}

void Harness::press(sf::Mouse::Button button)
{
    // The button stays down over the following frames until release() takes it out; pressing it
    // again changes nothing.
    devices->buttons.insert(button);
}

void Harness::release(sf::Mouse::Button button)
{
    devices->buttons.erase(button);
}

// The second frame lets the game see the button up, so that the next click counts as a new press.
void Harness::click(float x, float y, sf::Mouse::Button button)
{
    moveTo(x, y);
    press(button);
    frame();
    release(button);
    frame();
}

void Harness::holdKey(sf::Keyboard::Key key)
{
    devices->keys.insert(key);
}

void Harness::releaseKey(sf::Keyboard::Key key)
{
    devices->keys.erase(key);
}

void Harness::tapKey(sf::Keyboard::Key key)
{
    holdKey(key);
    frame();
    releaseKey(key);
    frame();
}

std::string Harness::console() const
{
    return captured.str();
}

std::string Harness::consoleSinceLastCall()
{
    // consoleMark is the length already handed out. If it is 120 and the record now holds 150
    // bytes, the last 30 are returned and the mark moves to 150. console() leaves the mark alone.
    const std::string all = captured.str();
    const std::string recent = all.substr(consoleMark);
    consoleMark = all.size();
    return recent;
}

bool Harness::printed(const std::string& line) const
{
    // Matches a whole line, closed by its newline; the one added in front lets the first line
    // match too.
    return ("\n" + captured.str()).find("\n" + line + "\n") != std::string::npos;
}

// Draws the present state without moving the clock or updating the game, so a capture does not
// disturb the test's timing.
sf::Image Harness::capture() const
{
    sf::RenderTexture target;
    target.create(layout::viewWidth, layout::viewHeight);
    target.clear(sf::Color::Black);
    GameManager::getInstance()->drawFrame(target);
    // The texture holds the finished drawing only after display(), so this comes before the copy.
    target.display();
    return target.getTexture().copyToImage();
}

// Written with zlib's quickest level: SFML's own writer takes a third of a second a screenshot.
void Harness::screenshot(const std::string& name) const
{
    const sf::Image seen = capture();
    const sf::Vector2u size = seen.getSize();
    const auto* pixels = reinterpret_cast<const char*>(seen.getPixelsPtr());
    const png::Bytes file = png::file(
        size.x, size.y, png::Colour::rgba,
        [&](unsigned row) { return pixels + std::size_t{4} * size.x * row; }, Z_BEST_SPEED);
    std::ofstream(testOutputFolder() + "/" + name + ".png", std::ios::binary).write(file.data(), file.size());
}

std::string testOutputFolder()
{
    const std::string folder = ResourcePath::binaryFolder() + "/../test-output";
    // Creates the missing folders and does nothing when they are already there, so each call may
    // go through it.
    std::filesystem::create_directories(folder);
    return folder;
}

void waitForLoading(const ALoader& screen)
{
    while (screen.isLoading())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}
