#include "tree/Tree.h"

#include <fstream>
#include <string>

// The shader of the flashlight's light in the living room.
namespace
{

// The light of the flashlight: a pool of a few radii around the mouse, in window pixels with y
// upwards, fading softly to the ambient light beyond.
const char* const lightShader = R"(#version 120
uniform sampler2D texture;
uniform vec3 LightPosition;
uniform vec3 LightColor;
uniform vec3 AmbientLight;
uniform float LightRadius;
uniform float LightFalloff;

void main()
{
    vec4 pixel = texture2D(texture, gl_TexCoord[0].xy) * gl_Color;
    float away = length(vec3(LightPosition.xy - gl_FragCoord.xy, LightPosition.z));
    // Full light over two radii, then a smooth fall-off whose length grows as the falloff shrinks.
    float core = LightRadius * 2.0;
    float fade = LightRadius * 0.4 / max(LightFalloff, 0.001);
    float t = clamp((away - core) / fade, 0.0, 1.0);
    float intensity = 1.0 - t * t * (3.0 - 2.0 * t);
    vec3 light = clamp(AmbientLight + LightColor * intensity, 0.0, 1.0);
    gl_FragColor = vec4(pixel.rgb * light, pixel.a);
}
)";

void writeLightShader(const std::string& path)
{
    std::ofstream(path, std::ios::binary) << lightShader;
}
} // namespace

void addLightShader(Generator& generator)
{
    generator.add(folder::shaders, "LightShader.frag", writeLightShader);
}
