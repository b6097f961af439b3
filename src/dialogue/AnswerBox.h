#pragma once

#include "core/Look.h"
#include "core/Singleton.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

// A yes-or-no question with its two answers, shown where the dialogue box stands.
class AnswerBox : public Singleton<AnswerBox>, public sf::Drawable
{
public:
    // The game's French texts, shown and read translated.
    void setQuestion(const std::string& text);
    void setFirstAnswer(const std::string& text);
    void setSecondAnswer(const std::string& text);
    bool isOverAnswer(float x, float y) const;
    // The second answer wins where the two overlap.
    bool isFirstAnswer(float x, float y) const;
    // What it draws: nothing while hidden, else the frame, the question and its answers.
    void look(Look& look) const;
    // Whether a point of the view lies on the box's frame while it shows.
    bool covers(sf::Vector2f point) const;

    sf::Text question;
    sf::Text firstAnswer;
    sf::Text secondAnswer;
    sf::Sprite box;
    bool visible = false;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    friend class Singleton<AnswerBox>;
    AnswerBox();
    void readAloud() const;
};
