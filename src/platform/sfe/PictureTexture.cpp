#include "platform/sfe/PictureTexture.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

#include <cmath>
#include <utility>
#include <vector>

namespace
{
// Reads the picture's texel and nothing else. Mesa's software renderer draws a rectangle with such
// a shader, from a blue-first texture, on its fast path, a third of the cost of its fixed-function
// texturing, which scales each texel by the vertex colour.
constexpr const char* copyingSource = R"(
uniform sampler2D picture;
void main()
{
    gl_FragColor = texture2D(picture, gl_TexCoord[0].xy);
}
)";

// Binds the picture's texture while it lives, and puts back the texture that was bound before:
// SFML's drawing remembers which texture it bound last.
class BoundTexture
{
public:
    explicit BoundTexture(const sf::Texture& texture)
    {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, texture.getNativeHandle());
    }
    ~BoundTexture() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous)); }
    BoundTexture(const BoundTexture&) = delete;
    BoundTexture& operator=(const BoundTexture&) = delete;

private:
    GLint previous = 0;
};

// The image's pixels blue first, into a buffer kept from picture to picture.
void blueFirst(const sf::Image& image, std::vector<std::uint8_t>& bgra)
{
    const std::size_t bytes = std::size_t{image.getSize().x} * image.getSize().y * 4;
    bgra.resize(bytes);
    const std::uint8_t* from = image.getPixelsPtr();
    std::uint8_t* to = bgra.data();
    for (std::size_t pixel = 0; pixel < bytes; pixel += 4)
    {
        to[pixel] = from[pixel + 2];
        to[pixel + 1] = from[pixel + 1];
        to[pixel + 2] = from[pixel];
        to[pixel + 3] = from[pixel + 3];
    }
}

// Given blue-first bytes, an unsized RGBA texture is stored blue first: each band is copied in as
// it is, and the renderer's fast paths take the texture.
void storeBlueFirst(const sf::Texture& texture, const std::uint8_t* bgra)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(texture.getSize().x),
                 static_cast<GLsizei>(texture.getSize().y), 0, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
}

template <typename Function> Function glFunction(const char* name)
{
    return reinterpret_cast<Function>(sf::Context::getFunction(name));
}
} // namespace

namespace sfe
{
// The framebuffer calls of OpenGL 3 (or its framebuffer extension), that copy the picture onto a
// target.
struct PictureTexture::Framebuffers
{
    PFNGLGENFRAMEBUFFERSPROC generate = glFunction<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers");
    PFNGLDELETEFRAMEBUFFERSPROC remove = glFunction<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers");
    PFNGLBINDFRAMEBUFFERPROC bind = glFunction<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");
    PFNGLFRAMEBUFFERTEXTURE2DPROC attach =
        glFunction<PFNGLFRAMEBUFFERTEXTURE2DPROC>("glFramebufferTexture2D");
    PFNGLCHECKFRAMEBUFFERSTATUSPROC status =
        glFunction<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus");
    PFNGLBLITFRAMEBUFFERPROC blit = glFunction<PFNGLBLITFRAMEBUFFERPROC>("glBlitFramebuffer");

    bool loaded() const { return generate && remove && bind && attach && status && blit; }
};

// The picture as the read framebuffer of the target's context while it lives, copied from onto
// the place where the target shows it pixel for pixel. Framebuffers are not shared between
// contexts: the picture's is made in the target's context for each drawing, which costs next to
// nothing beside the copy.
class PictureTexture::Copy
{
public:
    Copy(const Framebuffers& gl, const sf::Texture& texture, const sf::IntRect& place, unsigned targetHeight)
        : gl(gl)
        , place(place)
        , targetHeight(static_cast<GLint>(targetHeight))
    {
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
        gl.generate(1, &source);
        gl.bind(GL_READ_FRAMEBUFFER, source);
        gl.attach(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getNativeHandle(), 0);
    }
    ~Copy()
    {
        gl.bind(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
        gl.remove(1, &source);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    bool complete() const { return gl.status(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

    // Copies a rectangle of the picture's pixels on.
    void copy(const sf::IntRect& part) const
    {
        // OpenGL counts the target's rows from its bottom, and the picture's first row is its top.
        const GLint first = part.top;
        const GLint last = part.top + part.height;
        const GLint left = part.left;
        const GLint right = part.left + part.width;
        const GLint top = targetHeight - place.top;
        gl.blit(left, first, right, last, place.left + left, top - first, place.left + right, top - last,
                GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

private:
    const Framebuffers& gl;
    const sf::IntRect place;
    const GLint targetHeight;
    GLint previous = 0;
    GLuint source = 0;
};

PictureTexture::PictureTexture(Way way)
    : way(way)
{
}

PictureTexture::~PictureTexture() = default;

bool PictureTexture::create(unsigned width, unsigned height)
{
    if (!texture.create(width, height))
        return false;
    {
        const TransientContextLock lock;
        const BoundTexture bound(texture);
        storeBlueFirst(texture, nullptr);
        if (way == Way::Best && sf::Context::isExtensionAvailable("GL_ARB_framebuffer_object"))
        {
            auto functions = std::make_unique<const Framebuffers>();
            if (functions->loaded())
                framebuffers = std::move(functions);
        }
    }
    return true;
}

bool PictureTexture::load(const sf::Image& image)
{
    const sf::Vector2u size = image.getSize();
    if (!create(size.x, size.y))
        return false;
    std::vector<std::uint8_t> bgra;
    blueFirst(image, bgra);
    update(bgra.data(), 0, size.y);
    finishPicture();
    return true;
}

bool PictureTexture::load(const sf::Texture& picture)
{
    return load(picture.copyToImage());
}

void PictureTexture::update(const std::uint8_t* bgra, unsigned firstRow, unsigned rows)
{
    const TransientContextLock lock;
    const BoundTexture bound(texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, static_cast<GLint>(firstRow),
                    static_cast<GLsizei>(texture.getSize().x), static_cast<GLsizei>(rows), GL_BGRA,
                    GL_UNSIGNED_BYTE, bgra);
}

void PictureTexture::finishPicture()
{
    const TransientContextLock lock;
    glFlush();
}

void PictureTexture::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    const sf::Vector2i size(texture.getSize());
    draw(target, states, {0, 0, size.x, size.y});
}

void PictureTexture::draw(sf::RenderTarget& target, sf::RenderStates states, const sf::IntRect& part) const
{
    if (const std::unique_ptr<Copy> copy = copyOnto(target, states))
    {
        copy->copy(part);
        return;
    }
    // The picture is opaque: without blending, the renderer need not read what lies under it.
    states.blendMode = sf::BlendNone;
    if (states.shader == nullptr && way != Way::Plain)
        states.shader = copyingShader();
    sf::Sprite piece(texture, part);
    piece.setPosition(static_cast<float>(part.left), static_cast<float>(part.top));
    target.draw(piece, states);
}

const sf::Shader* PictureTexture::copyingShader()
{
    static const sf::Shader* const shader = []() -> const sf::Shader*
    {
        auto made = std::make_unique<sf::Shader>();
        if (!sf::Shader::isAvailable() || !made->loadFromMemory(copyingSource, sf::Shader::Fragment))
            return nullptr;
        made->setUniform("picture", sf::Shader::CurrentTexture);
        return made.release();
    }();
    return shader;
}

bool PictureTexture::loadBlueFirst(sf::Texture& texture, const sf::Image& image,
                                   std::vector<std::uint8_t>& bgra)
{
    if (!texture.create(image.getSize().x, image.getSize().y))
        return false;
    blueFirst(image, bgra);
    const TransientContextLock lock;
    const BoundTexture bound(texture);
    storeBlueFirst(texture, bgra.data());
    // Seen at once by every context, as the window library's own loading makes it.
    glFlush();
    return true;
}

// Where the target's pixels would show the picture, if its view shows it pixel for pixel: at whole
// pixels, unscaled, unturned and inside the viewport.
std::optional<sf::IntRect> PictureTexture::pixelPlace(const sf::RenderTarget& target) const
{
    const sf::View& view = target.getView();
    const sf::IntRect viewport = target.getViewport(view);
    const sf::Vector2f size = view.getSize();
    if (view.getRotation() != 0.f || size.x != static_cast<float>(viewport.width) ||
        size.y != static_cast<float>(viewport.height))
        return std::nullopt;
    const sf::Vector2f corner = view.getCenter() - size / 2.f;
    const float left = static_cast<float>(viewport.left) - corner.x;
    const float top = static_cast<float>(viewport.top) - corner.y;
    if (left != std::floor(left) || top != std::floor(top))
        return std::nullopt;
    const sf::Vector2i picture(texture.getSize());
    const sf::IntRect place(static_cast<int>(left), static_cast<int>(top), picture.x, picture.y);
    if (place.left < viewport.left || place.top < viewport.top ||
        place.left + place.width > viewport.left + viewport.width ||
        place.top + place.height > viewport.top + viewport.height)
        return std::nullopt;
    return place;
}

// A film shown pixel for pixel is copied onto the target instead of drawn: a driver copies a
// picture of the same layout as the screen with no shading at all (Mesa's software renderer copies
// the memory itself), where drawing it costs a full-screen pass of the renderer in every frame.
std::unique_ptr<PictureTexture::Copy> PictureTexture::copyOnto(sf::RenderTarget& target,
                                                               const sf::RenderStates& states) const
{
    if (!framebuffers || states.shader != nullptr || states.transform != sf::Transform::Identity)
        return nullptr;
    const std::optional<sf::IntRect> place = pixelPlace(target);
    if (!place || !target.setActive(true))
        return nullptr;
    auto copy = std::make_unique<Copy>(*framebuffers, texture, *place, target.getSize().y);
    if (!copy->complete())
        return nullptr;
    return copy;
}

void PictureTexture::writeAndDraw(sf::RenderTarget& target, sf::RenderStates states, unsigned bandRows,
                                  const BandWriter& writeBand)
{
    const sf::Vector2u size = texture.getSize();
    band.resize(std::size_t{size.x} * bandRows * 4);
    {
        const std::unique_ptr<Copy> copy = copyOnto(target, states);
        bool whole = true;
        for (unsigned row = 0; row < size.y; row += bandRows)
        {
            whole = writeBand(row, band.data());
            if (!whole)
                break;
            update(band.data(), row, bandRows);
            if (copy)
                copy->copy({0, static_cast<int>(row), static_cast<int>(size.x), static_cast<int>(bandRows)});
        }
        finishPicture();
        if (copy && whole)
            return;
    }
    draw(target, states);
}
} // namespace sfe
