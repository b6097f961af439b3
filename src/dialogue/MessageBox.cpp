/*
 * Shows one line of dialogue at the bottom of the view, typed letter by letter while the narrator
 * reads it. The two show methods translate the line, hand it to the typewriter text and give the
 * narrator the address of the visible flag, so that hiding the box also ends the voice. An empty
 * name label means that the speaker's icon is shown instead; look, covers and draw go by the same
 * test and must stay in step.
 */
#include "dialogue/MessageBox.h"

#include "core/Language.h"
#include "core/ViewPoint.h"
#include "data/Characters.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "data/Texts.h"
#include "dialogue/Narrator.h"
#include "resources/FontManager.h"
#include "resources/ResourceFile.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace
{
// Seconds between two letters at normal speed: a line of 30 letters takes at least 3 seconds, and
// twice that at slow speed.
constexpr float lineDelay = 0.1f;
} // namespace

MessageBox::MessageBox()
{
    for (std::size_t id = 0; id < speakerIcons.size(); ++id)
    {
        speakerIcons[id] = std::make_unique<sf::Texture>();
        ResourceFile::load(*speakerIcons[id], speaker::rows[id].icon);
    }
    if (const sf::Texture* frame = TextureManager::getTexture(resource::picture::dialogBox))
        box.setTexture(*frame);
    const float w = box.getLocalBounds().width;
    const float h = box.getLocalBounds().height;
    box.setOrigin(w / 2.f, h / 2.f);
    // The origin is the frame's centre, so the frame is raised by half its height to rest on the
    // view's bottom edge.
    box.setPosition(layout::viewCentre.x, layout::viewHeight - h / 2.f);
    const sf::Vector2f frameCentre = box.getPosition();
    const sf::Vector2f frameCorner = frameCentre - sf::Vector2f(w / 2.f, h / 2.f);
    lineText = std::make_unique<TextManager>(sf::Color::White, 30, true, lineDelay, frameCentre, "");
    nameLabel = TextureManager::makeText(FontManager::textFont(), sf::Color::White, 30, false,
                                         frameCorner + viewPoint(layout::frame::nameOffset), "");
    icon.setPosition(frameCorner.x, frameCorner.y - static_cast<float>(layout::frame::iconOverhang));
}

void MessageBox::showWithIcon(int speakerIcon, const std::string& line)
{
    // A number outside the array leaves the icon as it was. The false keeps the texture rectangle
    // the sprite already has.
    if (speakerIcon >= 0 && speakerIcon < static_cast<int>(speakerIcons.size()))
        icon.setTexture(*speakerIcons[static_cast<std::size_t>(speakerIcon)], false);
    const std::string shown = translated(line);
    lineText->setText(shown, lineDelay);
    visible = true;
    nameLabel.setString("");
    Narrator::getInstance()->read(shown, &visible);
}

void MessageBox::showWithName(const std::string& line, const std::string& name)
{
    // With no name the label stays empty, and the box falls back on the icon set last.
    nameLabel.setString(name.empty() ? sf::String()
                                     : displayString(translated(text::frame::namedLine, translated(name))));
    const std::string shown = translated(line);
    lineText->setText(shown, lineDelay);
    visible = true;
    Narrator::getInstance()->read(shown, &visible);
}

bool MessageBox::isLineComplete() const
{
    return lineText->isComplete();
}

// Only the typing jumps to its end; the voice goes on reading.
void MessageBox::completeLine()
{
    lineText->complete();
}

void MessageBox::update()
{
    lineText->update();
}

void MessageBox::look(Look& look) const
{
    look.add(visible);
    if (!visible)
        return;
    look.add(box);
    lineText->look(look);
    if (!nameLabel.getString().isEmpty())
        look.add(nameLabel);
    else
        look.add(icon);
}

bool MessageBox::covers(sf::Vector2f point) const
{
    if (!visible)
        return false;
    // The icon rises above the frame, so it needs its own test, but only while it is drawn.
    const bool iconShown = nameLabel.getString().isEmpty();
    return box.getGlobalBounds().contains(point) || (iconShown && icon.getGlobalBounds().contains(point));
}

void MessageBox::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    if (!visible)
        return;
    target.draw(box, TextureManager::pictureStates());
    target.draw(*lineText, sf::RenderStates::Default);
    if (!nameLabel.getString().isEmpty())
        target.draw(nameLabel, sf::RenderStates::Default);
    else
        target.draw(icon, sf::RenderStates::Default);
}
