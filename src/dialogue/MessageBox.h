#pragma once

#include "core/Look.h"
#include "core/Singleton.h"
#include "data/Ids.h"
#include "dialogue/TextManager.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <memory>
#include <string>

// The dialogue box at the bottom of the screen: a speaker's icon or name and one line.
class MessageBox : public Singleton<MessageBox>, public sf::Drawable
{
public:
    // The line and the name are the game's French texts: the box shows and reads them translated.
    void showWithIcon(int speakerIcon, const std::string& line);
    void showWithName(const std::string& line, const std::string& name);
    bool isLineComplete() const;
    void completeLine();
    // The typewriter step of the line being shown; the game screen calls it once a frame.
    void update();
    // What it draws: nothing while hidden, else the frame, the line typed so far and the name or
    // the icon.
    void look(Look& look) const;
    // Whether a point of the view lies on the box while it shows: its frame, or the icon above it.
    bool covers(sf::Vector2f point) const;

    std::unique_ptr<TextManager> lineText;
    sf::Text nameLabel;
    sf::Sprite box;
    sf::Sprite icon;
    bool visible = false;
    // The speakers' icons by speaker number.
    std::array<std::unique_ptr<sf::Texture>, speaker::count> speakerIcons;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    friend class Singleton<MessageBox>;
    MessageBox();
};
