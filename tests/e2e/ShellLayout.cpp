// Writes, as shell variables, the places the end-to-end scripts click in the 1920 x 1080 view,
// from the game's own data layer: the scripts source the file (e2e-layout.sh, beside the game's
// binary) instead of typing the numbers again. A point is an array "(x y)", rounded to pixels.
// Usage: e2e_layout FILE

#include "data/Characters.h"
#include "data/Ids.h"
#include "data/Items.h"
#include "data/Layout.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using layout::Point;

// A point on a line of text that starts there: a little right of and below its start.
constexpr float intoText = 15;

std::string pixels(float value)
{
    return std::to_string(std::lround(value));
}

std::string pair(Point point)
{
    return "(" + pixels(point.x) + " " + pixels(point.y) + ")";
}

Point centre(layout::cabaret::Zone zone)
{
    return {zone.left + zone.width / 2, zone.top + zone.height / 2};
}

Point centre(layout::streets::Spot spot, int width, int height)
{
    return {static_cast<float>(spot.x) + width / 2.f, static_cast<float>(spot.y) + height / 2.f};
}

// The middle of a character's frame in the street.
Point centreOfSpeaker(int id)
{
    const speaker::Row& row = speaker::rows[static_cast<std::size_t>(id)];
    return centre(*row.spot, row.sheetRows.front().frameWidth, row.sheetRows.front().frameHeight);
}

Point whereItLies(int id)
{
    return *item::rows[static_cast<std::size_t>(id)].lies;
}

std::string nameOf(int id)
{
    return item::rows[static_cast<std::size_t>(id)].name;
}

template <class Value, std::size_t count> std::string list(const Value (&values)[count])
{
    std::string text = "(";
    for (std::size_t i = 0; i < count; ++i)
        text += (i ? " " : "") + pixels(static_cast<float>(values[i]));
    return text + ")";
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "Usage: e2e_layout FILE" << std::endl;
        return 2;
    }
    std::ofstream out(argv[1]);
    namespace lf = layout::frame;
    namespace lh = layout::house;
    namespace ls = layout::streets;
    namespace lc = layout::cabaret;
    namespace lm = layout::menu;
    const auto line = [&](const std::string& name, const std::string& value)
    { out << name << "=" << value << "\n"; };
    out << "# Where the end-to-end scripts click, written by the build from the game's data layer\n"
        << "# (tests/e2e/ShellLayout.cpp). Points are \"(x y)\" in the 1920 x 1080 view.\n";

    // The menu's buttons (their top-left corners' heights, and their middles) and the music's bar.
    float tops[3];
    for (int i = 0; i < 3; ++i)
        tops[i] = lm::buttonPlaces[i].y;
    line("menu_button_left", pixels(lm::buttonPlaces[0].x));
    line("menu_button_tops", list(tops));
    const auto button = [&](int i) -> Point {
        return {lm::buttonPlaces[i].x + lm::buttonWidth / 2.f,
                lm::buttonPlaces[i].y + lm::buttonHeight / 2.f};
    };
    line("menu_play", pair(button(0)));
    line("menu_options", pair(button(1)));
    line("music_bar", pair(lm::musicBar));
    line("music_bar_size",
         "(" + std::to_string(lm::soundBarWidth) + " " + std::to_string(lm::soundBarHeight) + ")");

    // The frame: the answers, the bag's "RETOUR" and its twelve slots.
    line("first_answer", pair({lf::firstAnswer.x + intoText, lf::firstAnswer.y + intoText}));
    line("second_answer", pair({lf::secondAnswer.x + intoText, lf::secondAnswer.y + intoText}));
    line("bag_return", pair({static_cast<float>(lf::returnLabelX), static_cast<float>(lf::returnLabelY)}));
    float slotX[lf::slotCount];
    float slotY[lf::slotCount];
    for (int slot = 0; slot < lf::slotCount; ++slot)
    {
        slotX[slot] = lf::slotCentre(slot).x;
        slotY[slot] = lf::slotCentre(slot).y;
    }
    line("slot_xs", list(slotX));
    line("slot_ys", list(slotY));

    // The house: what lies there, the chest's lock and its code.
    line("fallen_rope", pair(whereItLies(item::rope)));
    line("receipt_object", pair(whereItLies(item::receipt)));
    line("house_key", pair(whereItLies(item::key)));
    line("chest_button", pair(lh::chestButton));
    line("wheel_xs", list(lh::wheelX));
    line("arrow_up_y", pixels(lh::arrowUpY));
    line("arrow_down_y", pixels(lh::arrowDownY));
    line("digit_xs", list(lh::digitX));
    line("digit_y", pixels(lh::digitY));
    line("chest_code", "(" + std::to_string(lh::chestCode[0]) + " " + std::to_string(lh::chestCode[1]) + " " +
                           std::to_string(lh::chestCode[2]) + ")");

    // The streets: the ones the route talks to, and the poster.
    line("slayer", pair(centreOfSpeaker(speaker::slayer)));
    line("normal_grandmother", pair(centreOfSpeaker(speaker::grandmotherNormal)));
    line("poster", pair(centre(ls::poster, ls::posterFrameWidth, ls::posterFrameHeight)));

    // The cabaret: its door and motorbike, the bar's exit, Grethel, the items and the bears'.
    line("cabaret_door", pair(centre(lc::door)));
    line("motorbike", pair(centre(lc::motorbike)));
    line("bar_exit", pair(centre(lc::exitSign)));
    line("grethel_zone", pair(centre(lc::grethel)));
    // Maps of an item's name to a point, as "[name]="x y"".
    const auto map = [&](const std::string& name, const std::vector<std::pair<int, Point>>& entries)
    {
        out << "declare -A " << name << "=(";
        for (std::size_t i = 0; i < entries.size(); ++i)
            out << (i ? " " : "") << "[" << nameOf(entries[i].first) << "]=\"" << pixels(entries[i].second.x)
                << " " << pixels(entries[i].second.y) << "\"";
        out << ")\n";
    };
    // The glue's tube on its shelf is drawn from its corner.
    map("bar_items", {{item::sleepingPill, lc::sleepingPill},
                      {item::poison, lc::poison},
                      {item::screwdriver, lc::screwdriver},
                      {item::glue, {lc::glueTube.x + intoText, lc::glueTube.y + intoText}}});
    // Each bear's item and where it goes: the whisky, the chair, the soup.
    const int bearItems[] = {item::sleepingPill, item::screwdriver, item::poison};
    map("bear_zones", {{bearItems[0], centre(lc::whisky)},
                       {bearItems[1], centre(lc::chair)},
                       {bearItems[2], centre(lc::soup)}});
    out << "bear_items=(";
    for (const int id : bearItems)
        out << (id == bearItems[0] ? "" : " ") << "\"" << nameOf(id) << "\"";
    out << ")\n";
    return out ? 0 : 1;
}
