/*
 * Lets the player set two volumes, reading aloud, the text speed, the hotspots key and the
 * language, each change taking effect at once. One table, playerChoices, says how a setting is
 * read, changed, named in the settings file and placed, and rows lists the drawn rows in the same
 * order, so a row's number is also its setting's number. handleInput moves the sliders and takes
 * the choices, light and placeCursor bring the picture back in line, and the destructor writes the
 * result to the settings. takeChoices goes the other way, from the settings into the game.
 */
#include "screens/Options.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/InputDevice.h"
#include "core/Language.h"
#include "core/MgnController.h"
#include "core/Settings.h"
#include "core/ViewPoint.h"
#include "data/Guide.h"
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
#include <cmath>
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
    // The choices follow language::rows, so a choice's number is the row number that
    // Language::current and LanguageSwitch::to work with.
    std::vector<Choice> choices;
    for (const language::Row& row : language::rows)
        choices.push_back({row.code, row.name});
    return choices;
}

// The settings in the order of the screen's rows: the three on the plate, then the language.
const std::vector<PlayerChoice>& playerChoices()
{
    // Built once, on the first call. The labels are translated when a row is written, not here, so
    // the table stays good after a change of language. The casts between choice numbers and
    // enumerations hold only while each list of choices keeps the order of its enumeration; for
    // reading aloud, choice 0 is yes.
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
// How far above or below its track a pointer still drags a slider: farther, as on its way to the
// back button, the knob stays where it is.
constexpr float dragReach = 120.f;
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
    // The words are translated at this moment and stay as they are, which is why a change of
    // language has to write the rows anew.
    sf::Text text = TextureManager::makeText(FontManager::textFont(), colour, choiceTextSize, false, position,
                                             translated(words));
    // Dark edges keep the words readable wherever the night behind them is lighter.
    text.setOutlineThickness(2.f);
    text.setOutlineColor(sf::Color::Black);
    return text;
}

void place(sf::Sprite& sprite, const resource::Key& key, sf::Vector2f position)
{
    // With no texture to be had the sprite is still put in its place, only without a picture.
    if (const sf::Texture* texture = TextureManager::getTexture(key))
        sprite.setTexture(*texture);
    sprite.setPosition(position);
}

Options::ChoiceRow rowOf(const PlayerChoice& setting)
{
    // Lays the choices out from left to right, each one starting where the words before it end.
    // The underline gets only its colour here; its place and size come from light, which must
    // follow.
    Options::ChoiceRow row;
    const sf::Vector2f label = viewPoint(setting.line.label);
    row.label = choiceText(setting.label, label, labelColour);
    float x = setting.line.choicesX;
    for (const Choice& choice : setting.choices)
    {
        // The reference is good only until the next emplace_back, which may move the texts, so it
        // is used up within this turn of the loop.
        const sf::Text& text = row.choices.emplace_back(choiceText(choice.label, {x, label.y}, dimColour));
        sf::FloatRect zone = text.getGlobalBounds();
        zone.left -= clickMargin;
        zone.top -= clickMargin;
        zone.width += 2.f * clickMargin;
        zone.height += 2.f * clickMargin;
        row.zones.push_back(zone);
        // Takes the margin off again to find the end of the words, then adds the gap. Words from
        // 500 to 560 have a zone from 490 to 570; the next choice starts at 570 - 10 + 36 = 596
        // and its zone near 586, leaving some 16 free between the two.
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
    // A positive outline grows outwards, so the plate covers 2 more on each side than the size
    // given.
    plate.setOutlineThickness(2.f);
    plate.setOutlineColor(chosenColour);
}

void placeCursor(sf::Sprite& cursor, const sf::Sprite& bar, float volume)
{
    if (const sf::Texture* texture = TextureManager::getTexture(resource::picture::soundCursor))
        cursor.setTexture(*texture);
    // The origin is the middle of the knob's top edge, so the knob's x is its centre and can be
    // compared directly with the pointer's x.
    cursor.setOrigin(cursor.getGlobalBounds().width / 2.f, 0.f);
    const sf::FloatRect barBounds = bar.getGlobalBounds();
    // At volume 50 on a bar 400 wide that starts at 200, the knob's centre stands at 0.5 * 400 +
    // 200 = 400.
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
    // The bars are placed first, since a knob's place is worked out from its bar's position and
    // bounds.
    placeCursor(musicCursor, musicBar, sounds->musicVolume);
    placeCursor(soundCursor, soundBar, sounds->soundVolume);
    backButton = std::make_unique<MenuButton>(MenuButton::Back, viewPoint(lm::backButtonPlace));

    platePlace(choicesPlate, lm::choicesPlate, lm::choicesPlateWidth, lm::choicesPlateHeight);
    platePlace(languagePlate, lm::languagePlate, lm::languagePlateWidth, lm::languagePlateHeight);
    // One row fewer than the table has settings: the last setting, the language, has its own
    // languageRow, which rows puts back at the end.
    choiceRows.resize(playerChoices().size() - 1);
    writeChoices();
}

void Options::writeChoices()
{
    const std::vector<PlayerChoice>& settings = playerChoices();
    const std::vector<ChoiceRow*> shown = rows();
    // The whole row is replaced, words and click zones together, as translated words have other
    // widths and move the choices after them.
    for (std::size_t row = 0; row < shown.size(); ++row)
        *shown[row] = rowOf(settings[row]);
    tabLine = choiceText(to::tabLine, viewPoint(lm::tabLine), labelColour);
    light();
}

std::vector<Options::ChoiceRow*> Options::rows()
{
    // The language comes last, as in playerChoices. Any other order would tie a row to the wrong
    // setting in writeChoices, choose and light.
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
    // Without settings nothing is kept. Otherwise the volumes and choices are put in first and
    // saved last, so that one save holds them all.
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
        // The present choice goes along as the fallback, and the words as the list of answers
        // allowed. The search below counts on getting one of those words back, since its position
        // becomes the choice's number.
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
    // Tries each zone of each row and returns true when the point took a choice, so that the
    // caller latches the click only then. Picking the choice already made counts as well: it is
    // applied and spoken again.
    const std::vector<PlayerChoice>& settings = playerChoices();
    const std::vector<ChoiceRow*> shown = rows();
    for (std::size_t row = 0; row < shown.size(); ++row)
    {
        const std::vector<sf::FloatRect>& zones = shown[row]->zones;
        for (std::size_t choice = 0; choice < zones.size(); ++choice)
        {
            if (zones[choice].contains(mouse))
            {
                // The language is compared before and after instead of asking which row was
                // clicked, so only a real change rewrites the rows.
                const int before = Language::current();
                settings[row].choose(static_cast<int>(choice));
                if (Language::current() != before)
                    writeChoices();
                light();
                // Spoken after the choice has been made, so that choiceName finds it chosen and
                // the guide uses the new language.
                Narrator::getInstance()->guide(choiceName(row, choice));
                // Leaving at once matters here: writeChoices may just have replaced the zones
                // these loops walk through.
                return true;
            }
        }
    }
    return false;
}

void Options::light()
{
    // Reads the choice back from the game instead of remembering it, so the colours and the
    // underline show what is really set. Needs rows that are already written, with as many choices
    // as their settings have.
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

Options::SliderParts Options::parts(Slider slider)
{
    // The parts are references to the members and to the sound manager's own volume, so writing to
    // them changes the real values. Anything but music yields the sound slider, so Slider::none
    // must be ruled out by the caller.
    SoundManager* sounds = SoundManager::getInstance();
    if (slider == Slider::music)
        return {musicCursor, musicBar, sounds->musicVolume};
    return {soundCursor, soundBar, sounds->soundVolume};
}

sf::FloatRect Options::track(Slider slider) const
{
    const sf::FloatRect bar = (slider == Slider::music ? musicBar : soundBar).getGlobalBounds();
    const sf::FloatRect knob = (slider == Slider::music ? musicCursor : soundCursor).getGlobalBounds();
    // Takes in the knob wherever it stands: half a knob is added at each end, and the bottom is
    // the lower of the two. A bar from 100 to 400 with a knob 20 wide gives a track from 90 to
    // 410.
    const float bottom = std::max(bar.top + bar.height, knob.top + knob.height);
    return {bar.left - knob.width / 2.f, bar.top, bar.width + knob.width, bottom - bar.top};
}

Options::Slider Options::sliderAt(sf::Vector2f point) const
{
    // Music is tried first and would win a point that both tracks held.
    for (const Slider slider : {Slider::music, Slider::sound})
        if (track(slider).contains(point))
            return slider;
    return Slider::none;
}

void Options::follow(Slider slider, float x)
{
    const SliderParts slide = parts(slider);
    const float barX = slide.bar.getPosition().x;
    const float barWidth = slide.bar.getGlobalBounds().width;
    // The track is wider than the bar by half a knob at each end, so a pointer there is brought
    // back to the bar's end.
    x = std::clamp(x, barX, barX + barWidth);
    // A knob held where it stands keeps its volume, and the music its two lines a frame.
    if (x != slide.knob.getPosition().x)
    {
        slide.knob.setPosition(x, slide.knob.getPosition().y);
        // The bar's width less a hundredth of its x: the volume reaches 100 before the bar's end.
        float volume = (x - barX) / (barWidth - barX / 100.f) * 100.f;
        // The ends snap to whole values. With a bar 400 wide at x 200 the divisor is 398: the last
        // 2 before the bar's end work out above 100, and the second test brings them down to it.
        if (volume <= 0.5f)
            volume = 0.f;
        if (volume >= 99.5f)
            volume = 100.f;
        slide.volume = volume;
    }
    volumeChanged(slider);
}

void Options::step(Slider slider, float by)
{
    const SliderParts slide = parts(slider);
    // A step past an end stops there, so 98 and 5 more gives 100.
    slide.volume = std::clamp(slide.volume + by, 0.f, 100.f);
    // Here the knob follows the volume, while in follow the volume follows the knob.
    placeCursor(slide.knob, slide.bar, slide.volume);
    volumeChanged(slider);
    Narrator::getInstance()->guide(sliderName(slider));
}

std::string Options::sliderName(Slider slider) const
{
    const SoundManager* sounds = SoundManager::getInstance();
    const bool music = slider == Slider::music;
    const float volume = music ? sounds->musicVolume : sounds->soundVolume;
    // Rounded only for the spoken name: 49.6 is read as 50 while the volume itself stays 49.6.
    return translated(music ? guide::options::music : guide::options::soundEffects,
                      std::to_string(static_cast<int>(std::lround(volume))));
}

std::string Options::choiceName(std::size_t row, std::size_t choice)
{
    const PlayerChoice& setting = playerChoices()[row];
    const std::string said = translated(setting.label) + " " + translated(setting.choices[choice].label);
    // Asks the setting for its present choice, so the same choice is named differently before and
    // after it is picked.
    return static_cast<std::size_t>(setting.chosen()) == choice ? translated(guide::options::choice, said)
                                                                : said;
}

void Options::volumeChanged(Slider slider)
{
    // Only the music has a volume to apply here; for the sound effects the value already written
    // is all this class changes.
    if (slider != Slider::music)
        return;
    SoundManager* sounds = SoundManager::getInstance();
    std::cout << sounds->musicVolume << std::endl;
    sounds->applyMusicVolume();
    if (const sf::Music* music = SoundManager::getMusic(resource::music::menu))
        std::cout << "music : " << music->getVolume() << std::endl;
}

void Options::handleInput()
{
    SoundManager* sounds = SoundManager::getInstance();
    const sf::Vector2f pointer = window->pointer();
    // Dragging takes no latch: it goes on every frame the button is held, the knob following the
    // pointer however fast it goes, as long as it stays near the track.
    if (!InputDevice::current().isButtonPressed(sf::Mouse::Left))
        dragging = Slider::none;
    else if (dragging == Slider::none)
        dragging = sliderAt(pointer);
    if (dragging != Slider::none)
    {
        const sf::FloatRect near = track(dragging);
        // With a track from 300 to 340, the knob follows between 180 and 460. Beyond that it
        // stops, but the drag is not over: it goes on if the pointer comes back with the button
        // still held.
        if (pointer.y >= near.top - dragReach && pointer.y <= near.top + near.height + dragReach)
            follow(dragging, pointer.x);
    }
    MgnController* latches = MgnController::getInstance();
    for (const auto& [key, by] : {std::pair{sf::Keyboard::Left, -5.f}, {sf::Keyboard::Right, 5.f}})
    {
        const Slider slider = sliderAt(pointer);
        // The arrows act on the slider under the pointer. Away from both sliders the key is not
        // latched, so this screen leaves the press untouched.
        if (!latches->isFresh(key) || slider == Slider::none)
            continue;
        latches->latch(key);
        step(slider, by);
    }
    // Only the clicks below stop once the player is leaving; the sliders above still answer until
    // the screen changes.
    if (leaving)
        return;
    if (latches->freshLeftClick() && backButton->contains(pointer))
    {
        leaving = true;
        clickClock.restart();
        backButton->press();
        sounds->playSound(resource::sound::backClick);
        latches->latchLeftClick();
    }
    else if (latches->freshLeftClick() && choose(pointer))
    {
        // Latched only when a choice was taken, so a click on empty ground is not used up here.
        latches->latchLeftClick();
    }
}

void Options::update()
{
    if (leaving)
    {
        // The tenth of a second lets the pressed back button be seen before the menu returns.
        if (clickClock.getElapsedTime().asSeconds() >= 0.1f)
            screenNumber = screen::menu;
        return;
    }
    if (!backButton->clicked)
        backButton->showHover(window->pointer());
}

void Options::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    // What is drawn later lies on top: the knobs over their bars, and the words over their plates.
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
    // Takes in the same pieces as draw, in the same order, so a piece added to one belongs in the
    // other too.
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
    // Once the back button is pressed nothing more can be chosen, so no hotspot is offered.
    if (leaving)
        return {};
    Hotspots hotspots{
        Hotspot::of(backButton->sprite.getGlobalBounds()).named(translated(guide::options::back))};
    for (const auto& [slider, knob] : {std::pair{Slider::music, &musicCursor}, {Slider::sound, &soundCursor}})
    {
        Hotspot hotspot = Hotspot::of(track(slider));
        // Enter clicks the knob, where it stands: a click there moves nothing.
        const sf::FloatRect at = knob->getGlobalBounds();
        // The knob's origin is at half its width, so its x is already its centre; only the height
        // has to be halved.
        hotspot.point = {knob->getPosition().x, at.top + at.height / 2.f};
        hotspot.slider = true;
        hotspots.push_back(hotspot.named(sliderName(slider)));
    }
    const std::vector<const ChoiceRow*> shown = rows();
    // These are the very zones choose tests, so a click inside such a hotspot takes the choice it
    // names.
    for (std::size_t row = 0; row < shown.size(); ++row)
        for (std::size_t choice = 0; choice < shown[row]->zones.size(); ++choice)
            hotspots.push_back(Hotspot::of(shown[row]->zones[choice]).named(choiceName(row, choice)));
    return hotspots;
}
