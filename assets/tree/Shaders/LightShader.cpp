#include "tree/Tree.h"

#include "data/LightUniforms.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

// The light of the flashlight in the living room: a pool of a few radii around the mouse, in window
// pixels with y upwards, fading softly to the ambient light beyond. Its source is
// assets/shaders/LightShader.frag, where each uniform's name stands as @key@ and is filled in from
// the names the living room sets.
namespace
{
std::string lightShader()
{
    const std::string source = VESSANE_SHADER_SOURCES "/LightShader.frag";
    std::ifstream in(source, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + source);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::pair<const char*, const char*> names[] = {
        {"@texture@", lightUniform::texture}, {"@position@", lightUniform::position},
        {"@colour@", lightUniform::colour},   {"@ambient@", lightUniform::ambient},
        {"@radius@", lightUniform::radius},   {"@falloff@", lightUniform::falloff},
    };
    for (const auto& [key, name] : names)
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
            text.replace(at, std::string(key).size(), name);
    if (text.find('@') != std::string::npos)
        throw std::runtime_error(source + " names a uniform the living room does not set");
    return text;
}

void writeLightShader(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << lightShader();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}
} // namespace

void addLightShader(Generator& generator)
{
    generator.add(resource::file::lightShader, writeLightShader);
}
