#version 120
uniform sampler2D @texture@;
uniform vec3 @position@;
uniform vec3 @colour@;
uniform vec3 @ambient@;
uniform float @radius@;
uniform float @falloff@;

void main()
{
    vec4 pixel = texture2D(@texture@, gl_TexCoord[0].xy) * gl_Color;
    float away = length(vec3(@position@.xy - gl_FragCoord.xy, @position@.z));
    // Full light over two radii, then a smooth fall-off whose length grows as the falloff shrinks.
    float core = @radius@ * 2.0;
    float fade = @radius@ * 0.4 / max(@falloff@, 0.001);
    float t = clamp((away - core) / fade, 0.0, 1.0);
    float intensity = 1.0 - t * t * (3.0 - 2.0 * t);
    vec3 light = clamp(@ambient@ + @colour@ * intensity, 0.0, 1.0);
    gl_FragColor = vec4(pixel.rgb * light, pixel.a);
}
