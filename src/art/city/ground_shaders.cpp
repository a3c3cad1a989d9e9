/*
 * Holds GLSL for the ground, water, spray and foliage as strings. Each surface hook changes the
 * colour, alpha, emission or haze of the Surface it is given, while the gleam also has a place
 * hook that moves its vertices. The strings call helpers such as within and saturate and read
 * values such as uNight without declaring them, so the program they are joined to must provide
 * these. Patterns mostly follow world position, so they run on across separate meshes.
 */
#include "art/city/shaders.hpp"

namespace city::shaders {

// Here uv.x is metres from the centre line and uv.y metres along an 80 m street. The first two
// data values switch on the crossing at the near and far end. With one at the far end, uv.y = 70
// gives fromJunction = 40 - 30 = 10, inside the zebra band round 9.8; without one it is 40, and
// the lines run on. Dashes repeat every 8 m and turn solid within 24 m of a junction. The third
// value scales paint and wear, and the fourth adds lamplight and takes away the sky's sheen.
const char* const kAsphalt = R"(
uniform sampler2D _Grain;
void surface(inout Surface s) {
    vec2 grain = texture(_Grain, s.position.xz * 0.075).rg;
    vec2 sharp = sharpness(s.uv);
    float side = abs(s.uv.x);

    // Metres from the nearer junction, if that has a crossing; and whether this lane leads towards it.
    float farHalf = step(40.0, s.uv.y);
    float fromJunction = mix(40.0, 40.0 - abs(s.uv.y - 40.0), mix(s.data.x, s.data.y, farHalf));
    float arriving = step(0.0, s.uv.x * (farHalf - 0.5));
    float open = step(13.0, fromJunction);
    float dash = max(within(fract(s.uv.y * 0.125) - 0.5, 0.22, sharp.y * 8.0), step(fromJunction, 24.0));
    float paint = (within(side, 0.08, sharp.x) * dash + 0.7 * within(side - 4.55, 0.06, sharp.x)) * open;
    paint += within(fromJunction - 9.8, 1.5, sharp.y) * within(fract(side) - 0.5, 0.27, sharp.x) * step(side, 5.0);
    paint += within(fromJunction - 12.8, 0.22, sharp.y) * arriving * step(side, 4.6);
    paint *= s.data.z * (0.62 + 0.5 * grain.r);

    float worn = saturate(1.0 - abs(abs(side - 2.45) - 0.8) * 1.7) * s.data.z * saturate(fromJunction * 0.1 - 0.6);
    s.albedo *= (0.72 + 0.3 * grain.r + 0.26 * grain.g) * (1.0 - 0.14 * worn);
    s.albedo = mix(s.albedo, vec3(0.8, 0.79, 0.74), paint);
    float underLamp = abs(fract(s.uv.y * 0.1) - 0.5);
    s.emission = s.albedo * vec3(1.0, 0.6, 0.26) * (s.data.w * saturate(fromJunction * 0.1 - 1.4) * (0.6 + 3.0 * underLamp * underLamp));

    // The sky's sheen at a grazing look, stronger where the night has left it damp.
    float grazing = squared(squared(1.0 - s.view.y));
    float damp = uNight * saturate(grain.g * 3.0 - 0.8 + worn * 0.3);
    s.albedo *= 1.0 - 0.38 * damp;
    s.emission += uHorizonColor * (grazing * grazing * (0.035 + 0.45 * damp) * (1.0 - s.data.w));
}
)";

// The streak narrows towards the eye just as perspective widens it, so that it hangs straight down the screen.
const char* const kGleamVertex = R"(
void place(inout vec3 fromEye, inout vec4 color, inout vec2 uv, vec4 data) {
    float span = length(fromEye.xz) + 0.01;
    vec2 away = fromEye.xz / span;
    float reach = min(span * 0.84, 26.0 + 9.0 * data.x) * (1.0 - uv.y);
    color = vec4(color.rgb * data.y * saturate(span * 0.12 - 0.4), 1.0 - reach / span);
    uv.x = (uv.x * 2.0 - 1.0) * color.a;
    fromEye.xz += (vec2(away.y, -away.x) * (uv.x * data.x) - away * reach) * step(0.01, uNight);
}
)";

// The vertex hook multiplied uv.x by the narrowing that it stored in alpha. Dividing here gives
// back -1 to 1 across the streak, so it has to happen before alpha is overwritten. Reach is at
// most 0.84 of the distance, so that alpha is at least 0.16 and never zero. The grain drifts only
// at heights of -0.5 and below.
const char* const kGleam = R"(
uniform sampler2D _Grain;
void surface(inout Surface s) {
    vec2 grain = texture(_Grain, s.position.xz * 0.075 + uTime * 0.03 * step(s.position.y, -0.5)).rb;
    float across = s.uv.x / s.alpha + (grain.y - 0.5) * 0.5;
    float along = saturate(s.uv.y * 3.5) * saturate((1.0 - s.uv.y) * 1.6);
    s.alpha = squared(saturate(1.0 - 1.6 * across * across)) * along * along * (grain.x * 0.5 + grain.y * 0.2) * 0.95;
}
)";

// Slabs are 1 / 0.8 = 1.25 m wide. Joints lie where p is whole, which is also where floor(p)
// changes, so each slab has a single tone. The tone fades as sharpness drops, so distant slabs
// don't flicker.
const char* const kPaving = R"(
void surface(inout Surface s) {
    vec2 p = s.position.xz * 0.8;
    vec2 sharp = sharpness(p);
    vec2 fromJoint = fract(p + 0.5) - 0.5;
    float joint = max(within(fromJoint.x, 0.014, sharp.x), within(fromJoint.y, 0.014, sharp.y));
    float tone = (hash(floor(p)) - 0.5) * saturate(min(sharp.x, sharp.y) * 0.4);
    s.albedo *= (1.0 + 0.16 * tone) * (1.0 - 0.38 * joint);
}
)";

// Leaves colour and alpha as they come in.
const char* const kPaint = R"(
void surface(inout Surface s) {}
)";

// The mown stripes depend on x + z, so they run diagonally across the world's axes.
const char* const kLawn = R"(
uniform sampler2D _Grain;
void surface(inout Surface s) {
    vec2 grain = texture(_Grain, s.position.xz * 0.04).rg;
    float mown = stripes((s.position.x + s.position.z) * 0.16, 0.5);
    s.albedo *= mix(vec3(0.62, 0.74, 0.8), vec3(1.3, 1.2, 0.9), grain.g) * (0.8 + 0.28 * grain.r + 0.12 * mown);
}
)";

// With grain from 0 to 1 the brightness runs from 0.7 to 1.3, and middling grain leaves the colour
// as it is.
const char* const kGravel = R"(
uniform sampler2D _Grain;
void surface(inout Surface s) {
    vec2 grain = texture(_Grain, s.position.xz * 0.1).rg;
    s.albedo *= 0.7 + 0.35 * grain.r + 0.25 * grain.g;
}
)";

// The noise is much finer across than along, which draws the drops out into streaks, and time
// moves them along uv.y. Alpha never falls below 0.1.
const char* const kSpray = R"(
void surface(inout Surface s) {
    float drops = noise(vec2(s.uv.x * 7.0, s.uv.y * 1.2 + uTime * 3.0));
    s.alpha = 0.1 + 0.6 * drops * drops;
    s.albedo *= mix(vec3(1.0), vec3(0.55, 0.9, 1.0), uNight);
}
)";

// The leaf pattern is at full strength up to 12.5 m away and gone at 75 m. A first data value of 1
// removes it altogether, and the second sets how dark the level bands are.
const char* const kFoliage = R"(
void surface(inout Surface s) {
    // Bent cells in space, which are leaf-sized patches on a surface that faces any way.
    vec3 p = s.position * 4.0;
    vec3 cell = floor(p + abs(fract(p.yzx * 0.61 + p.zxy * 0.37) - 0.5) * 2.2);
    float leaves = (hash(cell.xz + cell.y * vec2(7.0, 13.0)) - 0.5) * saturate(1.2 - s.distance * 0.016) * (1.0 - s.data.x);
    s.albedo *= 1.0 + vec3(0.62, 0.48, 0.2) * leaves;
    s.albedo *= 1.0 - 0.3 * s.data.y * stripes(s.position.y * 3.0, 0.3);
    // Light that has come through the leaves.
    s.emission = s.albedo * uSunColor * 0.06;
}
)";

// Two grain layers drift different ways, and taking 1 from their sum centres the ripple on zero.
// The mirrored ray is folded upwards, so it always meets the sky and not the ground. Reflection
// grows from 0.06 head-on to 0.66 at a grazing look, and haze reaches its full 1 at about 1430 m.
const char* const kWater = R"(
uniform sampler2D _Grain;
void surface(inout Surface s) {
    vec2 p = s.position.xz;
    vec2 ripple = texture(_Grain, p * 0.021 + uTime * vec2(0.006, 0.009)).ba +
                  texture(_Grain, p.yx * 0.052 - uTime * vec2(0.017, 0.008)).ab - 1.0;
    vec3 normal = normalize(vec3(ripple.x, 4.5, ripple.y));
    float headOn = saturate(dot(normal, s.view));
    vec3 mirrored = 2.0 * headOn * normal - s.view;
    mirrored.y = abs(mirrored.y) + 0.06;
    float fresnel = 0.06 + 0.6 * squared(squared(squared(1.0 - headOn)));
    vec3 deep = s.albedo * (uAmbientMiddle + 0.3 * uSunColor) * (1.0 + 0.3 * ripple.x);
    float glint = 1.0 / squared(1.0 + 90.0 * (1.0 - dot(normalize(mirrored), uSunDirection)));
    s.albedo = mix(deep, skyGradient(mirrored), fresnel);
    s.emission = uSunColor * glint * (1.0 + 5.0 * uNight);
    s.haze = 0.45 + 0.55 * saturate(s.distance * 0.0007);
}
)";

}  // namespace city::shaders
