/*
 * Draws the menu's word buttons as PNG files: a plate that fills the canvas, with one word
 * engraved at its centre. addMenuButtons only registers writers with the generator; a writer
 * paints when it is called with a path and the Words that supply its text.
 */
#include "tree/Tree.h"

#include "kit/Plate.h"

#include "data/Layout.h"
#include "data/Texts.h"

#include <string>

// The menu's picture buttons: a word engraved on a night plate.
namespace
{
namespace lm = layout::menu;

using palette::cream;

void writeButton(const std::string& path, const std::string& word, int width, int height, double size)
{
    const Canvas c(width, height);
    drawPlate(c, 0, 0, width, height, nightPlate());
    // The word gets 80% of the width, which leaves a tenth of the plate free on either side.
    engravedText(c, word, width / 2.0, height / 2.0, fittedSize(c, word, size, width * 0.8), cream);
    c.writePng(path);
}
} // namespace

void addMenuButtons(Generator& generator)
{
    const struct
    {
        resource::Key key;
        const char* word;
    } buttons[] = {{resource::picture::playButton, text::pictures::play},
                   {resource::picture::optionsButton, text::pictures::options},
                   {resource::picture::leaveButton, text::pictures::leave},
                   {resource::picture::continueButton, text::pictures::continueGame}};
    // Each writer captures the word's pointer by value, so it doesn't depend on this local array.
    for (const auto& button : buttons)
        generator.addWorded(button.key, [word = button.word](const std::string& p, const Words& words)
                            { writeButton(p, words(word), lm::buttonWidth, lm::buttonHeight, 52); });
    generator.addWorded(
        resource::picture::backButton, [](const std::string& p, const Words& words)
        { writeButton(p, words(text::pictures::back), lm::backButtonWidth, lm::backButtonHeight, 96); });
}
