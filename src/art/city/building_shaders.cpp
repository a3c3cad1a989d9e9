/*
 * Holds shader source for the city's walls, glass, signs and distant buildings. kCommon has the
 * helpers, and each of the other strings defines its own `surface`, which changes the Surface it
 * is given; kCommon must come before those that call it. The four numbers in `s.data` mean
 * something different in each string, so whoever fills them must match the shader used. `uNight`
 * brings up the lights in all of them.
 */
#include "art/city/shaders.hpp"

// Glass is drawn as emission that follows the sky's gradient: it reads as a reflection at the price of matte shading.
namespace city::shaders {

// `within` softens edges over a pixel and fades lines thinner than one: a reach of 0.01 at 20
// pixels to the unit gives at most 0.4. viewOnWall keeps its depth at 0.05 or more, because glaze
// divides by it to shift the pane sideways. glaze adds to the emission and darkens the albedo
// already there, so a surface must set both before calling it. A blind covers what lies above its
// threshold: a fraction of 0.6 puts that at 0.4 of the half height, and below 0.2 there is none.
const char* const kCommon = R"(
// How much of a pixel lies within `reach` of zero. `sharp` is pixels to the unit.
float within(float x, float reach, float sharp) {
    return saturate((reach - abs(x)) * sharp + 0.5) * min(reach * sharp * 2.0, 1.0);
}
float withinBox(vec2 p, vec2 reach, vec2 sharp) { return within(p.x, reach.x, sharp.x) * within(p.y, reach.y, sharp.y); }
vec2 sharpness(vec2 uv) { return 1.0 / (fwidth(uv) + 1e-5); }

// The eye's direction as seen by a wall: to its right, up, and out of it.
vec3 viewOnWall(Surface s) {
    return vec3(s.view.z * s.normal.x - s.view.x * s.normal.z, s.view.y, max(dot(s.view, s.normal), 0.05));
}

vec3 mirroredSky(float height) { return mix(uHorizonColor, uZenithColor, saturate(height)); }

vec3 roomLight(float chance) {
    float kind = fract(chance * 23.0);
    return mix(vec3(1.0, 0.5, 0.16), vec3(1.0, 0.8, 0.5), kind) * (0.35 + 1.3 * fract(chance * 57.0)) +
           step(0.88, kind) * vec3(-0.35, 0.05, 0.7);
}

// A window set back into its wall. `p` runs from its middle, and `pane` is its half size.
void glaze(inout Surface s, vec2 p, vec2 pane, vec2 sharp, float bars) {
    float opening = withinBox(p, pane, sharp);
    vec3 view = viewOnWall(s);
    vec2 deep = p - view.xy * (0.055 / view.z);
    float glass = opening * mix(0.7, withinBox(deep, pane - 0.012, sharp), saturate(view.z * 4.0));
    glass *= 1.0 - 0.8 * max(within(deep.x, 0.011, sharp.x), bars * within(deep.y - pane.y * 0.4, 0.009, sharp.y));

    float chance = hash(floor(s.uv) + floor(s.data.z + 0.5));
    float up = deep.y / pane.y;
    float blind = step(1.3 - 1.5 * fract(chance * 11.0), up);
    vec3 sky = mirroredSky(0.55 - view.y + 0.3 * up) * (0.07 + 0.14 * chance + 0.3 * squared(1.0 - view.z));
    vec3 room = roomLight(chance) * (uNight * step(0.48, chance) * (0.85 + 0.3 * up - 0.55 * blind));
    s.albedo = mix(s.albedo * (1.0 - 0.4 * opening), vec3(0.02, 0.03, 0.04) + blind * vec3(0.2, 0.18, 0.14), glass);
    s.emission += (sky + room) * glass;
}
)";

// `data.zw` is the size of a brick and `data.xy` the glow by day and the extra by night. Sharpness
// is taken before every other row is shifted by half a brick, since the jump between rows would
// spoil the derivatives. A joint reaches 0.018 to each side, which is 0.03 of a brick 0.6 wide.
// The differences in tone fade out below 2.5 pixels to the brick, where they would shimmer.
const char* const kMasonry = R"(
void surface(inout Surface s) {
    vec2 p = s.uv / s.data.zw;
    vec2 sharp = sharpness(p);
    p.x += 0.5 * floor(p.y);
    vec2 joint = 0.018 / s.data.zw;
    vec2 fromJoint = fract(p + 0.5) - 0.5;
    float mortar = max(within(fromJoint.x, joint.x, sharp.x), within(fromJoint.y, joint.y, sharp.y));
    float tone = (hash(floor(p)) - 0.5) * saturate(min(sharp.x, sharp.y) * 0.4);
    s.albedo *= (1.0 + 0.24 * tone) * (1.0 - 0.4 * mortar);
    s.emission = s.albedo * (s.data.x + s.data.y * uNight);
}
)";

// Each unit of `uv` holds one window. `data.w` chooses the shutters: none below 0.01, then a blend
// from green to blue that is complete at 0.5, and brown from 0.75 on. They begin 0.195 from the
// middle, just under the trim that ends at 0.2, so no wall shows between. The trim is mixed in
// after the shutters to lie over them, and glaze comes last to cut the opening into both.
const char* const kStucco = R"(
void surface(inout Surface s) {
    vec2 sharp = sharpness(s.uv);
    vec2 p = fract(s.uv) - vec2(0.5, 0.52);
    const vec2 pane = vec2(0.17, 0.27);
    float tall = within(p.y, pane.y + 0.01, sharp.y);
    float shutter = within(abs(p.x) - 0.275, 0.08, sharp.x) * tall * step(0.01, s.data.w);
    float trim = max(withinBox(p - vec2(0.0, 0.012), pane + vec2(0.03, 0.045), sharp),
                     withinBox(p + vec2(0.0, 0.31), vec2(0.25, 0.02), sharp));
    float underSill = withinBox(p + vec2(0.0, 0.35), vec2(0.24, 0.022), sharp);
    vec3 paint = mix(vec3(0.03, 0.14, 0.1), vec3(0.04, 0.13, 0.27), saturate(s.data.w * 2.0));
    paint = mix(paint, vec3(0.2, 0.07, 0.04), step(0.75, s.data.w)) * (0.75 + 0.4 * stripes(s.uv.y * 18.0, 0.6));
    s.albedo = mix(s.albedo * (1.0 - 0.35 * underSill), paint, shutter);
    s.albedo = mix(s.albedo, vec3(0.82, 0.78, 0.7), trim);
    glaze(s, p, pane, sharp, 1.0);
}
)";

// `data.xy` is the share of each cell that the pane takes up. Taking `abs(p.y)` draws the pale
// band above and below the pane at once. `data.w` is a warm light from the street at night, which
// falls with height, to half at `uv.y` = 2. It is assigned to the emission, so it has to come
// before glaze, which adds the windows' own light. The last argument of 0 leaves out the crossbar.
const char* const kWindows = R"(
void surface(inout Surface s) {
    vec2 sharp = sharpness(s.uv);
    vec2 p = fract(s.uv) - vec2(0.5, 0.52);
    vec2 pane = s.data.xy * 0.5;
    float beside = within(p.x, pane.x + 0.035, sharp.x);
    float lintels = within(abs(p.y) - pane.y - 0.022, 0.024, sharp.y) * beside;
    float underSill = within(p.y + pane.y + 0.066, 0.02, sharp.y) * beside;
    s.albedo *= (1.0 - 0.35 * underSill) * (1.0 - 0.13 * within(p.x, pane.x, sharp.x));
    s.albedo = mix(s.albedo, vec3(0.72, 0.68, 0.6), lintels * 0.85);
    s.emission = s.albedo * vec3(1.0, 0.66, 0.36) * (s.data.w * uNight * (1.0 + 1.5 * abs(p.x)) / (1.0 + 0.5 * s.uv.y));
    glaze(s, p, pane, sharp, 0.0);
}
)";

// `data.xy` is the glass's share of a cell: 0.9 leaves a frame of 0.05 on each side of the line
// between cells. `data.w` is the frame's grey and `data.z` a seed. Four cells in a row share one
// `office` value, so they light up together. The reflected look is followed for 22 units to find
// where it meets the opposite roofs, which stand 8 to 42 high in strips about 14 wide; below them
// the sky is dimmed to 0.42. The randomness per cell fades to its mean when cells get small on the
// screen, so they do not flicker.
const char* const kCurtain = R"(
void surface(inout Surface s) {
    vec2 sharp = sharpness(s.uv);
    vec2 p = fract(s.uv + 0.5) - 0.5;
    vec2 frame = 0.5 - 0.5 * s.data.xy;
    float glass = (1.0 - within(p.x, frame.x, sharp.x)) * (1.0 - within(p.y, frame.y, sharp.y));
    vec2 cell = floor(s.uv) + floor(s.data.z + 0.5);
    float chance = mix(0.5, hash(cell), saturate(sharp.x * 0.4));
    float office = hash(vec2(floor(cell.x * 0.25), cell.y));

    // The roofs across the street stand in the glass as a row of steps.
    vec3 view = viewOnWall(s);
    vec3 mirrored = 2.0 * view.z * s.normal - s.view;
    float across = dot(s.position.xz, vec2(-s.normal.z, s.normal.x)) - view.x * 22.0 / view.z;
    float roof = 8.0 + 34.0 * squared(hash(vec2(floor(across * 0.07), 3.0)));
    float open = saturate((s.position.y - view.y * 22.0 / view.z - roof + chance * 1.5) * 0.8);
    mirrored.y += 0.1 * chance;
    vec3 sky = skyGradient(mirrored) * mix(0.42, 1.15, open) * (0.88 + 0.24 * chance);
    vec3 tint = mix(s.albedo, vec3(0.9), 0.55 * squared(1.0 - view.z));

    vec3 room = mix(vec3(0.5, 0.8, 1.0), vec3(1.0, 0.72, 0.38), step(0.35, fract(office * 31.0)));
    room *= uNight * step(0.62, office) * (0.12 + 0.7 * chance * chance + 0.5 * squared(fract(s.uv.y)));
    s.emission = (sky * tint * (1.0 + uNight) + room) * glass;
    s.albedo = mix(vec3(s.data.w), s.albedo * 0.1, glass);
}
)";

const char* const kShop = R"(
void surface(inout Surface s) {
    vec2 sharp = sharpness(s.uv);
    vec2 p = vec2(fract(s.uv.x) - 0.5, s.uv.y);
    float seed = floor(s.data.z + 0.5);
    float door = step(0.7, fract(floor(s.uv.x) * 0.333 + seed * 0.37));
    float sill = 0.13 - 0.1 * door;
    vec2 pane = vec2(0.44 - 0.14 * door, 0.5 * (s.data.x - sill));
    vec2 fromMiddle = p - vec2(0.0, sill + pane.y);
    float glass = withinBox(fromMiddle, pane, sharp);
    float surround = withinBox(fromMiddle, pane + vec2(0.025, 0.018), sharp);
    glass *= 1.0 - max(door * within(p.x, 0.012, sharp.x), within(p.y - s.data.x * 0.8, 0.007, sharp.y));

    // The look goes on into a box of a room, as far as the first of its walls, its floor and its ceiling.
    vec3 view = viewOnWall(s);
    vec2 ray = -view.xy / view.z * vec2(1.0, 0.7) + 1e-4;
    vec2 toSides = (step(0.0, ray) * vec2(s.data.y, s.data.x) - s.uv) / ray;
    float toWall = min(toSides.x, 1.3);
    float depth = min(toWall, toSides.y);
    vec2 hit = s.uv + ray * depth;
    float onSide = step(toSides.x, 1.3);

    vec2 shelf = vec2(mix(hit.x, depth, onSide) * 11.0, hit.y * 8.5);
    float item = hash(floor(shelf) + seed);
    vec2 inItem = fract(shelf);
    float fine = saturate(sharp.x * 0.035);
    float rack = step(0.2 + 0.6 * step(0.6, fract(seed * 0.71)), fract(shelf.x * 0.09 + seed * 0.3)) * step(shelf.y, 5.0);
    float goods = step(inItem.y, 0.25 + 0.55 * item) * step(0.25, inItem.x);
    vec3 lamp = mix(mix(vec3(1.0, 0.52, 0.18), vec3(0.3, 0.75, 0.85), saturate(s.data.w)), vec3(0.95, 0.2, 0.5), saturate(-s.data.w));
    vec3 wares = mix(lamp, fract(seed * vec3(0.37, 0.61, 0.83)), step(0.5, fract(item * 9.0))) * (0.15 + 0.7 * fract(item * 5.0));
    vec3 stocked = mix(lamp * (0.04 + 0.4 * inItem.y * inItem.y), wares, mix(0.4, goods, fine));
    vec3 room = mix(lamp * (0.2 + 1.1 * hit.y), stocked, rack) * (0.3 + 0.7 * step(2.0, shelf.y)) * (1.0 - 0.25 * onSide);
    vec2 fromSpot = fract(vec2(hit.x * 1.5, depth * 2.3)) - 0.5;
    float spot = saturate(1.0 - 22.0 * dot(fromSpot, fromSpot));
    room = mix(room, lamp * mix(0.3 - 0.14 * depth, 0.3 + 9.0 * spot, step(0.0, ray.y)), step(toSides.y, toWall));

    float sheen = 0.035 + 0.22 * squared(1.0 - view.z) + 0.04 * step(0.62, fract(s.uv.x * 0.8 - p.y * 0.55 + view.x));
    s.emission = (room * mix(0.3, 1.5, uNight) + mirroredSky(0.85) * sheen) * glass;
    s.albedo = mix(s.albedo, vec3(0.012), surround) * (0.75 + 0.25 * saturate(p.y * 30.0 - 2.0));
}
)";

// The texture's red channel is read as a field whose letters begin at 0.5. Dividing by its change
// per pixel keeps the edge about a pixel wide at any size. Above a glow of 1 a halo spreads beyond
// the letters: at a glow of 2, a field of 0.3 gives an alpha of 0.09 * 2 = 0.18. At or below 1
// there is none.
const char* const kLetters = R"(
uniform sampler2D _Letters;
void surface(inout Surface s) {
    float field = texture(_Letters, s.uv).r;
    float cover = saturate((field - 0.5) / (min(fwidth(field), 0.3) + 1e-4) + 0.6);
    float glow = s.data.x + s.data.y * uNight;
    s.emission = (s.albedo + 0.02 * cover) * glow * (0.3 + 0.7 * cover);
    s.alpha *= max(cover, field * field * 2.0 * saturate(glow - 1.0));
}
)";

// Light and distance are worked out here instead of being left to the usual steps: the sun and
// ambient light go into the albedo, and the colour of the air is mixed in by `data.x`, which is
// why the haze is set to 0. The air is taken from the sky straight behind the building, so a faint
// one melts into it. Height adds up to 0.3 to what is shown, reached at about 83 units. `data.y`
// sets the strength of the windows and `data.z` varies their pattern.
const char* const kSkyline = R"(
void surface(inout Surface s) {
    vec2 cell = s.uv * vec2(0.3, 0.26);
    float kind = fract(s.data.z * 0.37);
    float window = stripes(cell.x, 0.55 + 0.45 * step(0.6, kind)) * stripes(cell.y, 0.5 + 0.4 * step(kind, 0.3)) * s.data.y;
    float chance = hash(floor(cell * vec2(0.5, 1.0)) + s.data.z);
    vec3 light = uAmbientMiddle * 0.8 + uSunColor * (0.26 * saturate(dot(s.normal, uSunDirection)));
    float shown = s.data.x + 0.3 * saturate(s.position.y * 0.012);
    vec3 air = mix(skyGradient(vec3(-s.view.x, 0.0, -s.view.z)), uZenithColor, 0.3 * saturate(s.position.y * 0.03));
    s.albedo = mix(air, s.albedo * light * (1.0 - window * vec3(0.62, 0.5, 0.35)), shown);
    s.emission = roomLight(chance) * (window * step(0.62, chance) * uNight * s.data.x * 0.7);
    s.haze = 0.0;
}
)";

}  // namespace city::shaders
