#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace sf
{
class Shape;
class Sprite;
class Text;
class Transform;
} // namespace sf

// What a screen shows in a frame, written down as it draws it, thing by thing: two frames whose
// looks are equal draw the same picture, and a frame on the window whose look is the one shown
// last need not be drawn at all. A screen that cannot tell what it shows leaves its look unknown,
// and an unknown look equals no other: such a screen is drawn in every frame.
class Look
{
public:
    // All that makes how each one is drawn: its picture or its letters, its colours and where it
    // stands.
    void add(const sf::Sprite& sprite);
    void add(const sf::Text& text);
    void add(const sf::Shape& shape);
    // Where something is drawn, and how large and turned.
    void add(const sf::Transform& transform);
    // A plain value the drawing depends on: a flag, a number, a point, a rectangle, or the address
    // of something whose pixels never change. Its every byte counts: a value with padding (an
    // optional, most structures of mixed members) would differ from frame to frame.
    template <class Value>
    requires std::is_trivially_copyable_v<Value>
    void add(const Value& value)
    {
        const auto* bytes = reinterpret_cast<const std::byte*>(&value);
        written.insert(written.end(), bytes, bytes + sizeof value);
    }
    // The screen cannot tell what it shows now.
    void unknown() { known = false; }
    bool isKnown() const { return known; }
    // Empty and known again, keeping its room.
    void clear();

    bool operator==(const Look& other) const { return known && other.known && written == other.written; }

private:
    std::vector<std::byte> written;
    bool known = true;
};
