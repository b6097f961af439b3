#pragma once

// The names of the flashlight shader's uniforms, set by the living room and written into the shader.
namespace lightUniform
{
constexpr const char* texture = "texture";
constexpr const char* position = "LightPosition";
constexpr const char* colour = "LightColor";
constexpr const char* ambient = "AmbientLight";
constexpr const char* radius = "LightRadius";
constexpr const char* falloff = "LightFalloff";
} // namespace lightUniform
