#include "screens/Options.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/InputDevice.h"
#include "core/Language.h"
#include "core/MgnController.h"
#include "core/Settings.h"
#include "core/ViewPoint.h"
#include "data/Ids.h"
#include "data/Languages.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "data/Texts.h"
#include "dialogue/Narrator.h"
#include "dialogue/TextManager.h"
#include "game/HUD.h"
#include "resources/FontManager.h"
#include "resources/LanguageSwitch.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <iostream>

namespace
{
namespace lm = layout::menu;

namespace to = text::options;

// One choice of a setting: the word kept in the settings file and what the player reads, translated.
struct Choice
{
    const char* word;
    const char* label;
};

// A setting the player chooses: its key in the settings file, its choices in the order of its own
// enumeration, the number of the one chosen now, how a choice is made, and where it stands.
struct PlayerChoice
{
    const char* key;
    const char* label;
    std::vector<Choice> choices;
    int (*chosen)();
    void (*choose)(int);
    lm::ChoiceLine line;
};

// Each language by its code, named in its own words.
std::vector<Choice> languages()
{
    std::vector<Choice> choices;
    for (const language::Row& row : language::rows)
        choices.push_back({row.code, row.name});
    return choices;
}

// The settings in the order of the screen's rows: the three on the plate, then the language.
const std::vector<PlayerChoice>& playerChoices()
{
    static const std::vector<PlayerChoice> table = {
        {"read_aloud",
         to::readAloud,
         {{"true", to::yes}, {"false", to::no}},
         [] { return Narrator::getInstance()->isReadingAloud() ? 0 : 1; },
         [](int choice) { Narrator::getInstance()->setReadingAloud(choice == 0); },
         lm::readAloudLine},
        {"text_speed",
         to::textSpeed,
         {{"slow", to::slow}, {"normal", to::normal}, {"instant", to::instant}},
         [] { return static_cast<int>(TextManager::speed); },
         [](int choice) { TextManager::speed = static_cast<TextManager::Speed>(choice); },
         lm::textSpeedLine},
        {"hotspots",
         to::hotspots,
         {{"hold", to::hold}, {"toggle", to::toggle}},
         [] { return static_cast<int>(HUD::hotspotsKey); },
         [](int choice) { HUD::hotspotsKey = static_cast<HUD::HotspotsKey>(choice); },
         lm::hotspotsLine},
        {"language", to::language, languages(), [] { return Language::current(); }, LanguageSwitch::to,
         lm::languageLine},
    };
    return table;
}

std::vector<std::string> wordsOf(const PlayerChoice& setting)
{
    std::vector<std::string> words;
    for (const Choice& choice : setting.choices)
        words.emplace_back(choice.word);
    return words;
}

constexpr unsigned choiceTextSize = 32;
// The dialogue frame's gold for the chosen one; the others dim; the labels pale as the moon.
const sf::Color chosenColour = viewColour(layout::frame::brass);
const sf::Color dimColour(118, 122, 146);
const sf::Color labelColour(236, 229, 208);
constexpr float choiceGap = 36.f;
// How far around a choice's words a click still takes it: less than half the gap, so that two
// choices never share a point.
constexpr float clickMargin = 10.f;

sf::Text choiceText(const char* words, sf::Vector2f position, sf::Color colour)
{
    sf::Text text = TextureManager::makeText(FontManager::textFont(), colour, choiceTextSize, false, position,
                                             translated(words));
    // Dark edges keep the words readable wherever the night behind them is lighter.
    text.setOutlineThickness(2.f);
    text.setOutlineColor(sf::Color::Black);
    return text;
}

void place(sf::Sprite& sprite, const resource::Key& key, sf::Vector2f position)
{
    if (const sf::Texture* texture = TextureManager::getTexture(key))
        sprite.setTexture(*texture);
    sprite.setPosition(position);
}

Options::ChoiceRow rowOf(const PlayerChoice& setting)
{
    Options::ChoiceRow row;
    const sf::Vector2f label = viewPoint(setting.line.label);
    row.label = choiceText(setting.label, label, labelColour);
    float x = setting.line.choicesX;
    for (const Choice& choice : setting.choices)
    {
        const sf::Text& text = row.choices.emplace_back(choiceText(choice.label, {x, label.y}, dimColour));
        sf::FloatRect zone = text.getGlobalBounds();
        zone.left -= clickMargin;
        zone.top -= clickMargin;
        zone.width += 2.f * clickMargin;
        zone.height += 2.f * clickMargin;
        row.zones.push_back(zone);
        x = zone.left + zone.width - clickMargin + choiceGap;
    }
    row.underline.setFillColor(chosenColour);
    return row;
}

void platePlace(sf::RectangleShape& plate, layout::Point place, float width, float height)
{
    plate.setPosition(viewPoint(place));
    plate.setSize({width, height});
    plate.setFillColor(sf::Color(18, 21, 42, 225));
    plate.setOutlineThickness(2.f);
    plate.setOutlineColor(chosenColour);
}

void placeCursor(sf::Sprite& cursor, const sf::Sprite& bar, float volume)
{
    if (const sf::Texture* texture = TextureManager::getTexture(resource::picture::soundCursor))
        cursor.setTexture(*texture);
    cursor.setOrigin(cursor.getGlobalBounds().width / 2.f, 0.f);
    const sf::FloatRect barBounds = bar.getGlobalBounds();
    cursor.setPosition(volume / 100.f * barBounds.width + bar.getPosition().x,
                       barBounds.height * 0.5f + bar.getPosition().y);
}
} // namespace

Options::Options()
{
    place(background, resource::picture::menuBackground, {0.f, 0.f});
    place(musicTitle, resource::picture::musicTitle, viewPoint(lm::musicTitle));
    place(soundTitle, resource::picture::soundTitle, viewPoint(lm::soundTitle));
    place(musicBar, resource::picture::soundBar, viewPoint(lm::musicBar));
    place(soundBar, resource::picture::soundBar, viewPoint(lm::soundBar));
    const SoundManager* sounds = SoundManager::getInstance();
    placeCursor(musicCursor, musicBar, sounds->musicVolume);
    placeCursor(soundCursor, soundBar, sounds->soundVolume);
    backButton = std::make_unique<MenuButton>(MenuButton::Back, viewPoint(lm::backButtonPlace));

    platePlace(choicesPlate, lm::choicesPlate, lm::choicesPlateWidth, lm::choicesPlateHeight);
    platePlace(languagePlate, lm::languagePlate, lm::languagePlateWidth, lm::languagePlateHeight);
    choiceRows.resize(playerChoices().size() - 1);
    writeChoices();
}

void Options::writeChoices()
{
    const std::vector<PlayerChoice>& settings = playerChoices();
    const std::vector<ChoiceRow*> shown = rows();
    for (std::size_t row = 0; row < shown.size(); ++row)
        *shown[row] = rowOf(settings[row]);
    tabLine = choiceText(to::tabLine, viewPoint(lm::tabLine), labelColour);
    light();
}

std::vector<Options::ChoiceRow*> Options::rows()
{
    std::vector<ChoiceRow*> all;
    for (ChoiceRow& row : choiceRows)
        all.push_back(&row);
    all.push_back(&languageRow);
    return all;
}

std::vector<const Options::ChoiceRow*> Options::rows() const
{
    std::vector<const ChoiceRow*> all;
    for (const ChoiceRow& row : choiceRows)
        all.push_back(&row);
    all.push_back(&languageRow);
    return all;
}

// The volumes change only here: leaving, by the back button or with the end of the game, keeps them
// for the next run.
Options::~Options()
{
    if (Settings* settings = GameManager::getInstance()->settings)
    {
        SoundManager::getInstance()->keepVolumes(*settings);
        keepChoices(*settings);
        settings->save();
    }
}

void Options::takeChoices(const Settings& settings)
{
    // Until the player chooses a language, the environment's is spoken.
    LanguageSwitch::to(Language::fromEnvironment());
    for (const PlayerChoice& setting : playerChoices())
    {
        const std::vector<std::string> words = wordsOf(setting);
        const std::string kept = settings.choice(setting.key, words[setting.chosen()], words);
        setting.choose(static_cast<int>(std::find(words.begin(), words.end(), kept) - words.begin()));
    }
}

void Options::keepChoices(Settings& settings)
{
    for (const PlayerChoice& setting : playerChoices())
        settings.setText(setting.key, setting.choices[setting.chosen()].word);
}

bool Options::choose(sf::Vector2f mouse)
{
    const std::vector<PlayerChoice>& settings = playerChoices();
    const std::vector<ChoiceRow*> shown = rows();
    for (std::size_t row = 0; row < shown.size(); ++row)
    {
        const std::vector<sf::FloatRect>& zones = shown[row]->zones;
        for (std::size_t choice = 0; choice < zones.size(); ++choice)
        {
            if (zones[choice].contains(mouse))
            {
                const int before = Language::current();
                settings[row].choose(static_cast<int>(choice));
                if (Language::current() != before)
                    writeChoices();
                light();
                return true;
            }
        }
    }
    return false;
}

void Options::light()
{
    const std::vector<PlayerChoice>& settings = playerChoices();
    const std::vector<ChoiceRow*> all = rows();
    for (std::size_t row = 0; row < all.size(); ++row)
    {
        ChoiceRow& shown = *all[row];
        const auto chosen = static_cast<std::size_t>(settings[row].chosen());
        for (std::size_t choice = 0; choice < shown.choices.size(); ++choice)
            shown.choices[choice].setFillColor(choice == chosen ? chosenColour : dimColour);
        // Under the words' baseline: no choice has a letter that reaches below it.
        const sf::FloatRect words = shown.choices[chosen].getGlobalBounds();
        shown.underline.setPosition(words.left, words.top + words.height + 4.f);
        shown.underline.setSize({words.width, 3.f});
    }
}

bool Options::drag(sf::Sprite& cursor, const sf::Sprite& bar, sf::Vector2f mouse, float& volume)
{
    const float barX = bar.getPosition().x;
    const float barWidth = bar.getGlobalBounds().width;
    if (!(mouse.x > barX && mouse.x < barWidth + barX))
        return false;
    cursor.setPosition(mouse.x, cursor.getPosition().y);
    // The bar's width less a hundredth of its x: the volume reaches 100 before the bar's end.
    volume = (cursor.getPosition().x - barX) / (barWidth - barX / 100.f);
    volume *= 100.f;
    if (volume <= 0.5f)
        volume = 0.f;
    if (volume >= 99.5f)
        volume = 100.f;
    return true;
}

void Options::handleInput()
{
    SoundManager* sounds = SoundManager::getInstance();
    // Dragging takes no latch: it goes on every frame the button is held.
    if (InputDevice::current().isButtonPressed(sf::Mouse::Left))
    {
        const sf::Vector2f mouse = window->pointer();
        if (musicCursor.getGlobalBounds().contains(mouse))
        {
            if (drag(musicCursor, musicBar, mouse, sounds->musicVolume))
            {
                std::cout << sounds->musicVolume << std::endl;
                if (sf::Music* music = SoundManager::getMusic(resource::music::menu))
                {
                    music->setVolume(sounds->musicVolume);
                    std::cout << "music : " << music->getVolume() << std::endl;
                }
            }
        }
        else if (soundCursor.getGlobalBounds().contains(mouse))
        {
            drag(soundCursor, soundBar, mouse, sounds->soundVolume);
        }
    }
    if (leaving)
        return;
    MgnController* latches = MgnController::getInstance();
    if (latches->freshLeftClick() && backButton->contains(window->pointer()))
    {
        leaving = true;
        clickClock.restart();
        backButton->press();
        sounds->playSound(resource::sound::backClick);
        latches->latchLeftClick();
    }
    else if (latches->freshLeftClick() && choose(window->pointer()))
    {
        latches->latchLeftClick();
    }
}

void Options::update()
{
    if (leaving)
    {
        if (clickClock.getElapsedTime().asSeconds() >= 0.1f)
            screenNumber = screen::menu;
        return;
    }
    if (!backButton->clicked)
        backButton->showHover(window->pointer());
}

void Options::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    const sf::RenderStates states = sf::RenderStates::Default;
    target.draw(background, TextureManager::pictureStates());
    target.draw(musicBar, states);
    target.draw(soundBar, states);
    target.draw(musicCursor, states);
    target.draw(musicTitle, states);
    target.draw(soundCursor, states);
    target.draw(soundTitle, states);
    target.draw(*backButton, states);
    target.draw(choicesPlate, states);
    target.draw(languagePlate, states);
    for (const ChoiceRow* row : rows())
    {
        target.draw(row->label, states);
        for (const sf::Text& choice : row->choices)
            target.draw(choice, states);
        target.draw(row->underline, states);
    }
    target.draw(tabLine, states);
}

void Options::look(Look& look) const
{
    for (const sf::Sprite* sprite :
         {&background, &musicBar, &soundBar, &musicCursor, &musicTitle, &soundCursor, &soundTitle})
        look.add(*sprite);
    backButton->look(look);
    look.add(choicesPlate);
    look.add(languagePlate);
    for (const ChoiceRow* row : rows())
    {
        look.add(row->label);
        for (const sf::Text& choice : row->choices)
            look.add(choice);
        look.add(row->underline);
    }
    look.add(tabLine);
}

Hotspots Options::hotspots() const
{
    if (leaving)
        return {};
    Hotspots hotspots{Hotspot::of(backButton->sprite.getGlobalBounds())};
    for (const ChoiceRow* row : rows())
        for (const sf::FloatRect& zone : row->zones)
            hotspots.push_back(Hotspot::of(zone));
    return hotspots;
}
