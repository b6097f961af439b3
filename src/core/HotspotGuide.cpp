#include "core/HotspotGuide.h"

#include "core/FrameServices.h"
#include "core/GameWindow.h"
#include "core/InputDevice.h"
#include "core/MgnController.h"
#include "core/Scene.h"
#include "core/ViewPoint.h"
#include "core/ZoneOutline.h"
#include "data/Layout.h"

#include <SFML/Graphics/VertexArray.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Every outline is a line on a dark halo, so that it reads on any picture: the halo sets it apart
// from a light one, the line from a dark one. The dialogue frame's gold around everything, and
// a thicker pale line around the chosen one.
struct Stroke
{
    sf::Color line;
    float thickness;
    // The halo's width on each side of the line.
    float halo;
};
const sf::Color haloColour(10, 8, 18, 235);
const Stroke softStroke{viewColour(layout::frame::brass), 3.f, 2.5f};
const Stroke chosenStroke{sf::Color(255, 246, 222), 5.f, 3.f};

const struct
{
    sf::Keyboard::Key key;
    sf::Vector2f direction;
} arrows[] = {
    {sf::Keyboard::Left, {-1.f, 0.f}},
    {sf::Keyboard::Right, {1.f, 0.f}},
    {sf::Keyboard::Up, {0.f, -1.f}},
    {sf::Keyboard::Down, {0.f, 1.f}},
};

float lengthOf(sf::Vector2f v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// One edge as a band of the given thickness, stretched by half of it at each end so that the
// bands of a corner meet.
void addBand(sf::VertexArray& quads, sf::Vector2f from, sf::Vector2f to, float thickness, sf::Color colour)
{
    // An edge without length has no direction, and dividing by its length would give no usable
    // corners.
    const float length = lengthOf(to - from);
    if (length <= 0.f)
        return;
    // For an edge from (0, 0) to (10, 0) with thickness 4, along is (2, 0) and across is (0, 2),
    // so the band runs from (-2, -2) to (12, 2).
    const sf::Vector2f along = (to - from) / length * (thickness / 2.f);
    const sf::Vector2f across(-along.y, along.x);
    for (const sf::Vector2f corner :
         {from - along - across, to + along - across, to + along + across, from - along + across})
        quads.append(sf::Vertex(corner, colour));
}

// The edges of what a hotspot outlines, two ends each, in the view, kept far enough inside it that
// no stroke is cut by the screen's edge.
std::vector<sf::Vector2f> edgesOf(const Hotspot& hotspot)
{
    std::vector<sf::Vector2f> edges;
    if (hotspot.zone)
    {
        edges.reserve(hotspot.zone->edges.size());
        for (const sf::Vector2f end : hotspot.zone->edges)
            edges.push_back(hotspot.placed.transformPoint(end));
    }
    else
    {
        const sf::FloatRect& r = hotspot.bounds;
        const sf::Vector2f corners[] = {{r.left, r.top},
                                        {r.left + r.width, r.top},
                                        {r.left + r.width, r.top + r.height},
                                        {r.left, r.top + r.height}};
        for (std::size_t i = 0; i < 4; ++i)
        {
            edges.push_back(corners[i]);
            edges.push_back(corners[(i + 1) % 4]);
        }
    }
    const float inset = chosenStroke.thickness / 2.f + chosenStroke.halo;
    for (sf::Vector2f& end : edges)
    {
        end.x = std::clamp(end.x, inset, static_cast<float>(layout::viewWidth) - inset);
        end.y = std::clamp(end.y, inset, static_cast<float>(layout::viewHeight) - inset);
    }
    return edges;
}

void addHalo(sf::VertexArray& quads, const std::vector<sf::Vector2f>& edges, const Stroke& stroke)
{
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
        addBand(quads, edges[i], edges[i + 1], stroke.thickness + 2.f * stroke.halo, haloColour);
}

void addLine(sf::VertexArray& quads, const std::vector<sf::Vector2f>& edges, const Stroke& stroke)
{
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2)
        addBand(quads, edges[i], edges[i + 1], stroke.thickness, stroke.line);
}
} // namespace

void HotspotGuide::handleKeys(const Scene& scene, const GameWindow& window, FrameServices& services)
{
    const bool wasShown = shown;
    MgnController* latches = MgnController::getInstance();
    InputDevice& input = InputDevice::current();
    if (latches->isFresh(rightClickKey))
    {
        latches->latch(rightClickKey);
        input.clickAt(input.getPosition(window.renderWindow), sf::Mouse::Right);
    }
    if (!services.tabToggles())
        shown = input.isKeyPressed(sf::Keyboard::Tab);
    else if (latches->isFresh(sf::Keyboard::Tab))
        shown = !shown;
    latches->latch(sf::Keyboard::Tab);
    if (!shown)
        return;

    const Hotspots hotspots = scene.hotspots();
    if (!choice)
        choice = window.pointer();
    const auto pixelOf = [&](sf::Vector2f point)
    { return window.renderWindow.mapCoordsToPixel(point, window.view); };
    const std::optional<std::size_t> before = nearestToChoice(hotspots);
    const bool onSlider = before && hotspots[*before].slider;
    // The choice goes along with the slider's knob.
    if (onSlider)
        choice = hotspots[*before].point;
    bool moved = false;
    for (const auto& arrow : arrows)
    {
        // Left and Right are the slider's own.
        if (!latches->isFresh(arrow.key) || (onSlider && arrow.direction.y == 0.f))
            continue;
        latches->latch(arrow.key);
        move(hotspots, arrow.direction);
        input.movePointer(pixelOf(*choice));
        moved = true;
    }
    if (moved || !wasShown)
        if (const std::optional<std::size_t> now = nearestToChoice(hotspots);
            now && !hotspots[*now].name.empty())
            services.guide(hotspots[*now].name);
    if (latches->isFresh(sf::Keyboard::Enter))
    {
        latches->latch(sf::Keyboard::Enter);
        if (const std::optional<std::size_t> chosenOne = nearestToChoice(hotspots))
            input.clickAt(pixelOf(hotspots[*chosenOne].point));
    }
}

std::optional<std::size_t> HotspotGuide::nearestToChoice(const Hotspots& hotspots) const
{
    if (!choice || hotspots.empty())
        return std::nullopt;
    std::size_t nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < hotspots.size(); ++i)
    {
        const float distance = lengthOf(hotspots[i].point - *choice);
        // The strict comparison keeps the earlier hotspot when two are equally near.
        if (distance < nearestDistance)
        {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The nearest one ahead, where a step aside counts twice as much as a step ahead: among those
// within the quarter turn around the direction first, then among all those ahead of it.
void HotspotGuide::move(const Hotspots& hotspots, sf::Vector2f direction)
{
    const std::optional<std::size_t> current = nearestToChoice(hotspots);
    if (!current)
        return;
    // Measures from the current hotspot's own point, not from the remembered one, which may lie
    // beside it.
    const sf::Vector2f from = hotspots[*current].point;
    // The second pass, without the quarter-turn limit, runs only when the first finds nothing.
    for (const bool withinQuarter : {true, false})
    {
        std::optional<std::size_t> best;
        float bestScore = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < hotspots.size(); ++i)
        {
            const sf::Vector2f offset = hotspots[i].point - from;
            // For Right, an offset of (100, 40) gives ahead 100, aside 40 and score 180, so it
            // loses to (150, 0) with score 150. An offset of (30, 50) is skipped in the first
            // pass, as aside exceeds ahead.
            const float ahead = offset.x * direction.x + offset.y * direction.y;
            const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
            // A pixel or less ahead is beside, not ahead.
            if (i == *current || ahead <= 1.f || (withinQuarter && aside > ahead))
                continue;
            const float score = ahead + 2.f * aside;
            if (score < bestScore)
            {
                best = i;
                bestScore = score;
            }
        }
        if (best)
        {
            choice = hotspots[*best].point;
            return;
        }
    }
    // With nothing that way the choice settles on the current hotspot, and the pointer is then
    // moved onto it.
    choice = from;
}

std::optional<Hotspot> HotspotGuide::chosen(const Scene& scene) const
{
    if (!shown)
        return std::nullopt;
    const Hotspots hotspots = scene.hotspots();
    const std::optional<std::size_t> chosenOne = nearestToChoice(hotspots);
    if (!chosenOne)
        return std::nullopt;
    return hotspots[*chosenOne];
}

void HotspotGuide::look(Look& look, const Scene& scene) const
{
    look.add(shown);
    if (!shown)
        return;
    const Hotspots hotspots = scene.hotspots();
    look.add(nearestToChoice(hotspots).value_or(hotspots.size()));
    for (const Hotspot& hotspot : hotspots)
    {
        look.add(hotspot.bounds);
        look.add(hotspot.zone);
        // A picture's outline stands where its sprite does.
        look.add(hotspot.placed);
    }
}

void HotspotGuide::draw(sf::RenderTarget& target, const Scene& scene) const
{
    if (!shown)
        return;
    const Hotspots hotspots = scene.hotspots();
    const std::optional<std::size_t> chosenOne = nearestToChoice(hotspots);
    std::vector<std::vector<sf::Vector2f>> others;
    for (std::size_t i = 0; i < hotspots.size(); ++i)
        if (i != chosenOne)
            others.push_back(edgesOf(hotspots[i]));
    // Every halo under every line, and the chosen one over its neighbours.
    sf::VertexArray quads(sf::Quads);
    for (const auto& edges : others)
        addHalo(quads, edges, softStroke);
    for (const auto& edges : others)
        addLine(quads, edges, softStroke);
    if (chosenOne)
    {
        const std::vector<sf::Vector2f> edges = edgesOf(hotspots[*chosenOne]);
        addHalo(quads, edges, chosenStroke);
        addLine(quads, edges, chosenStroke);
    }
    target.draw(quads, sf::RenderStates::Default);
}
