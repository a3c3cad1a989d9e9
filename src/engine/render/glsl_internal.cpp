/*
 * Supplies the GLSL that goes around a material's snippet, as a shared part, a vertex part and a
 * pixel part. The vertex stage places each corner relative to the eye, lets an optional place()
 * move it, then works out its fog colour and, where it can, its sky light and light map point. The
 * pixel stage fills a Surface with defaults, hands it to surface(), then lights, tone maps and
 * fogs what comes back. The shared text must come first in both stages, since it holds the helpers
 * and decides LIT_AT_CORNERS, so the feature macros must be set ahead of it and alike for both.
 */
#include "engine/render/glsl_internal.hpp"

// A software rasteriser runs both sides of every branch and pays about thirty arithmetic operations for one filtered
// texture read. So features are chosen by the preprocessor, and curves are ratios rather than calls of pow or exp.
namespace glsl {

// Under std140 the float after a vec3 fills its last four bytes, so the order of this block is a
// byte layout that the buffer behind it must match. toLinear squares, and the square root at the
// end of the pixel shader undoes it; change them together. The weights in noise level off at a
// cell's edges, so that no creases show there. In skyGradient a height of 0 gives a rise of 0,
// 0.25 gives 0.3125 / 0.5 = 0.625, and 1 gives 1. nearSun ends as an eighth power: 1 towards the
// sun, about 0.004 at a right angle to it.
const char* const kCommon = R"(
layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uToSunSpace;
    vec4 uStillShadowScale, uStillShadowOffset;
    vec4 uMovingShadowScale, uMovingShadowOffset;
    vec4 uLightMapRect;
    vec3 uEye;            float uTime;
    vec3 uCameraRight;    float uNight;
    vec3 uCameraUp;       float uExposure;
    vec3 uSunDirection;   float uShadowStrength;
    vec3 uSunColor;       float uFogStart;
    vec3 uAmbientMiddle;  float uFogRate;
    vec3 uAmbientSpread;  float uLampIntensity;
    vec3 uHorizonColor;   float uLampHeight;
    vec3 uZenithColor;    float uLampFalloff;
    vec3 uGlowColor;      float uDarkeningFalloff;
};

float saturate(float x) { return clamp(x, 0.0, 1.0); }
float squared(float x) { return x * x; }
vec3 toLinear(vec3 color) { return color * color; }

float hash(vec2 p) {
    vec2 q = fract(p * vec2(0.1731, 0.3197) + vec2(0.37, 0.71));
    q += dot(q, q.yx + 27.13);
    return fract(q.x * q.y);
}

float noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = p - cell;
    f *= f * (3.0 - 2.0 * f);
    return mix(mix(hash(cell), hash(cell + vec2(1.0, 0.0)), f.x),
               mix(hash(cell + vec2(0.0, 1.0)), hash(cell + 1.0), f.x), f.y);
}

// What depends only on where a surface lies and the way that it faces (the sky's light, the point on the light map,
// how squarely it takes the lamps' light) is worked out at the corners, unless a pixel's normal can differ from
// theirs: on both sides of a face, or where the snippet sets its own.
#if !defined(UNLIT) && !defined(TWO_SIDED) && !defined(OWN_NORMAL)
#define LIT_AT_CORNERS
#endif

vec2 lightMapUv(vec2 ground) { return ground * uLightMapRect.xy + uLightMapRect.zw; }
// How squarely a face takes the lamps' light from above.
float lampFacing(vec3 normal) { return 0.7 + 0.3 * normal.y; }

// The sky is brighter on the sun's side, which keeps shapes readable in the shade.
vec3 skyLight(vec3 normal) {
    return (uAmbientMiddle + uAmbientSpread * normal.y) * (1.0 + 0.25 * dot(normal, uSunDirection));
}

vec3 skyGradient(vec3 direction) {
    float height = max(direction.y, 0.0);
    float rise = 1.25 * height / (height + 0.25);
    float nearSun = squared(squared(dot(direction, uSunDirection) * 0.5 + 0.5));
    return mix(mix(uHorizonColor, uZenithColor, rise), uGlowColor, nearSun * nearSun * (1.0 - 0.9 * rise));
}
)";

// Each input that kSurfaceHead declares needs an output here of the same name and type, under the
// same #ifdef, or the program does not link. vData is flat, so a triangle takes it from a single
// corner, and corners that differ in aData do not blend. uOutput is declared again in kSurfaceMain
// and must keep the same type there. uModel has to end in the world's axes with the eye as origin,
// since uEye is added later to get the world's position. uTint multiplies a colour that is already
// linear.
const char* const kSurfaceVertexHead = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aData;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTint;
uniform vec3 uOutput;

out vec3 vFromEye;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vFogColor;
#ifdef LIT_AT_CORNERS
out vec3 vSkyLight;
out vec3 vLightMapUv;  // And in z, the lamps' facing.
#endif
flat out vec4 vData;
)";

// place() runs once position, normal and colour are set, since it may read them, and before light,
// fog and gl_Position, so that these follow the corner it moved. A billboard's corners all start
// from its middle: a uv of (1, 0.5) with a radius of 2 gives the offset (2, 0), two metres along
// uCameraRight. The 1e-12 keeps a zero normal, or a corner folded into the eye, from a division by
// zero. The step of 0.4 along the normal lets a wall read the ground in front of it, not beneath
// it; level ground takes no step.
const char* const kSurfaceVertex = R"(
void main() {
    vFromEye = (uModel * vec4(aPosition, 1.0)).xyz;
#ifdef BILLBOARD
    // Drawn nearer by its radius, so that the lamp it surrounds does not cut it.
    vec2 corner = (aUv * 2.0 - 1.0) * aData.x;
    vFromEye += uCameraRight * corner.x + uCameraUp * corner.y - normalize(vFromEye) * aData.x * 0.5;
#endif
    vNormal = uNormalMatrix * aNormal;
    vColor = vec4(toLinear(aColor.rgb), aColor.a) * uTint;
    vUv = aUv;
    vData = aData;
#ifdef PLACED
    place(vFromEye, vColor, vUv, aData);
#endif
#ifdef LIT_AT_CORNERS
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-12);
    vSkyLight = skyLight(normal);
    vLightMapUv = vec3(lightMapUv((vFromEye + uEye).xz + normal.xz * 0.4), lampFacing(normal));
#endif
    // The sky behind a corner: it changes slowly across a triangle, and shows only where the fog is thick, far off
    // where triangles are small. What is added over the scene takes no fog colour.
    vFogColor = skyGradient(vFromEye * inversesqrt(dot(vFromEye, vFromEye) + 1e-12)) * (1.0 - uOutput.y);
    gl_Position = uViewProjection * vec4(vFromEye, 1.0);
}
)";

// Position to data are the snippet's inputs; main has put defaults in the rest, so a snippet sets
// just what it changes. band and stripes return the covered share of a pixel, which smooths edges:
// at x = 0.15 with low = 0.15 and a pixel 0.1 wide, band gives 0.05 / 0.1 = 0.5. stripes subtracts
// running totals at the pixel's two ends, so a pixel two periods wide at a duty of 0.5 gives 1 /
// 2, an even tone without flicker. Call both outside branches that differ between pixels, where
// fwidth is undefined.
const char* const kSurfaceHead = R"(
in vec3 vFromEye;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vFogColor;
#ifdef LIT_AT_CORNERS
in vec3 vSkyLight;
in vec3 vLightMapUv;
#endif
flat in vec4 vData;
out vec4 oColor;

struct Surface {
    vec3 position;
    vec3 view;
    float distance;
    vec2 uv;
    vec4 data;

    vec3 normal;
    vec3 albedo;
    float alpha;
    vec3 emission;
    float gloss;
    float reflectivity;
    float metallic;
    float haze;
};

float band(float x, float low, float high) {
    float pixel = fwidth(x) + 1e-6;
    return saturate((min(x + 0.5 * pixel, high) - max(x - 0.5 * pixel, low)) / pixel);
}

float stripes(float x, float duty) {
    float pixel = fwidth(x) + 1e-4;
    vec2 ends = fract(x) + 0.5 * (duty - 1.0) + vec2(-0.5, 0.5) * pixel;
    vec2 covered = floor(ends) * duty + min(fract(ends), duty);
    return (covered.y - covered.x) / pixel;
}
)";

// A snippet's own normal changes s.normal alone; shadows and light map lookups keep the face's.
// The two shadows join by max, so that ground under both is not darkened twice, and insideMap
// fades each over the map's outer twentieth. uLightCount counts vectors, so two lights make 6.
// Halfway through the fog a haze of 1 leaves 0.5 * 0.5 = 0.25 of the surface. The tone curve takes
// 1 to about 0.71 and bends brighter light towards 1 instead of cutting it. Glow is measured
// before that curve: it starts at a radiance of 1 and is full near 4.33.
const char* const kSurfaceMain = R"(
uniform sampler2DShadow uStillShadow;
uniform sampler2DShadow uMovingShadow;
uniform sampler2D uLightMap;
uniform sampler2D uReflection;
uniform sampler2D uMainTexture;
uniform vec4 uMainTextureRect;

// Three to a light: position and 1 / range^2; colour and cone scale; direction and cone offset.
uniform vec4 uLights[3 * MAX_LIGHTS];
uniform int uLightCount;
// x: 1 when alpha carries opacity, 0 when it carries glow; y: 1 for additive blending; z: the renderer's opacity.
uniform vec3 uOutput;

float insideMap(vec2 uv) {
    vec2 fromMiddle = abs(uv - 0.5);
    return saturate(10.0 - 20.0 * max(fromMiddle.x, fromMiddle.y));
}

float sunVisibility(vec3 normal) {
#ifndef SHADOWS
    return 1.0;
#else
    // The scales' w is how far to step off the surface, so that it does not shadow itself.
    mat3 toSun = mat3(uToSunSpace);
    vec3 point = toSun * vFromEye;
    vec3 lift = toSun * normal;
    vec3 still = (point + lift * uStillShadowScale.w) * uStillShadowScale.xyz + uStillShadowOffset.xyz;
#ifdef SOFT_SHADOWS
    vec3 spread = vec3(uStillShadowOffset.w * vec2(1.0, 0.4), 0.0);
    float lit = 0.5 * (texture(uStillShadow, still + spread) + texture(uStillShadow, still - spread));
#else
    float lit = texture(uStillShadow, still);
#endif
#ifdef STILL_SHADOWS_ONLY
    float shade = (1.0 - lit) * insideMap(still.xy);
#else
    vec3 moving = (point + lift * uMovingShadowScale.w) * uMovingShadowScale.xyz + uMovingShadowOffset.xyz;
    float shade = max((1.0 - lit) * insideMap(still.xy), (1.0 - texture(uMovingShadow, moving)) * insideMap(moving.xy));
#endif
    return 1.0 - shade * uShadowStrength;
#endif
}

vec4 lightMapAt(vec2 ground) { return texture(uLightMap, lightMapUv(ground)); }

// A highlight with a long tail. `alignment` is the cosine between the mirrored view and the light.
float highlight(float alignment, float tightness) {
    return 0.5 * tightness / squared(1.0 + tightness * (1.0 - alignment));
}

vec3 shade(Surface s, vec3 faceNormal) {
#ifdef LIT_AT_CORNERS
    vec4 map = texture(uLightMap, vLightMapUv.xy);
    float underLamps = vLightMapUv.z;
#else
    vec4 map = lightMapAt(s.position.xz + faceNormal.xz * 0.4);
    float underLamps = lampFacing(s.normal);
#endif
    float height = max(s.position.y, 0.0);
    float openness = mix(map.a, 1.0, saturate(height * uDarkeningFalloff));
#ifdef LIT_AT_CORNERS
    vec3 sky = vSkyLight;
#else
    vec3 sky = skyLight(s.normal);
#endif
    // The sun's share turns sharply at the edge of the shade, and so is taken at every pixel.
    float facing = dot(s.normal, uSunDirection);
    float sunLit = saturate(facing * 6.0) * sunVisibility(faceNormal);
    vec3 light = sky * openness + uSunColor * (sunLit * (facing * 0.85 + 0.15) * (0.5 + 0.5 * openness));
#ifdef LAMPS
    light += toLinear(map.rgb) * (uLampIntensity * saturate(1.0 - height * uLampFalloff) * underLamps);
#endif

#ifdef GLOSSY
    float headOn = dot(s.normal, s.view);
    vec3 mirrored = 2.0 * headOn * s.normal - s.view;
    float tightness = 1.0 / (2.0 * squared(squared(1.0 - s.gloss)) + 0.001);
    vec3 shine = uSunColor * (sunLit * highlight(dot(mirrored, uSunDirection), tightness));
#endif

#ifdef LIGHTS
    // A draw that no light reaches may still use this program.
    int i = 0;
    if (uLightCount > 0) do {
        vec4 place = uLights[i], color = uLights[i + 1], cone = uLights[i + 2];
        vec3 toLight = place.xyz - vFromEye;
        float span = dot(toLight, toLight) + 1e-4;
        toLight *= inversesqrt(span);
        float reach = saturate(1.0 - span * place.w) * saturate(dot(toLight, cone.xyz) * color.w + cone.w);
        // Wrapped, or head lamps would barely touch the road that they graze.
        vec3 arriving = color.rgb * (reach * reach * saturate(dot(s.normal, toLight) * 0.7 + 0.3));
        light += arriving;
#ifdef GLOSSY
        shine += arriving * highlight(dot(mirrored, toLight), min(tightness, 150.0));
#endif
        i += 3;
    } while (i < uLightCount);
#endif

#ifdef GLOSSY
    vec2 panorama = mirrored.xz * (0.5 * inversesqrt(2.02 + 2.0 * mirrored.y)) + 0.5;
    vec3 around = 4.0 * toLinear(texture(uReflection, panorama).rgb);
    around = mix(uAmbientMiddle + uAmbientSpread * mirrored.y, around, saturate(s.gloss * 1.5 - 0.2)) * openness;
#ifdef LAMPS
    // Where the mirrored ray reaches the lamps' height, a bright pool on the map means a lamp overhead.
    // The ray's climb is evened out, which draws the spot into a streak, and the pool is narrowed to its heart.
    float climb = 0.26 + 0.12 * mirrored.y;
    vec3 pool = toLinear(lightMapAt(s.position.xz + mirrored.xz * ((uLampHeight - height) / climb)).rgb);
    float heart = squared(squared(max(pool.r, pool.b)));
    around += pool * (heart * uLampIntensity * 1.8 * s.gloss * saturate(s.normal.y * 2.0) * step(height, uLampHeight));
#endif
    float fresnel = mix(s.reflectivity, 1.0, squared(squared(1.0 - saturate(headOn))) * s.gloss * s.gloss * 0.8);
    vec3 body = s.albedo * mix(light, 0.35 * light + around + 0.15 * min(shine, 8.0), s.metallic);
    return mix(body, around, fresnel) + shine * s.reflectivity;
#else
    return s.albedo * light;
#endif
}

void main() {
    Surface s;
    s.distance = length(vFromEye);
    s.view = vFromEye * (-1.0 / s.distance);
    s.position = vFromEye + uEye;
    s.uv = vUv;
    s.data = vData;
    vec3 faceNormal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-12);
#ifdef TWO_SIDED
    faceNormal = gl_FrontFacing ? faceNormal : -faceNormal;
#endif
    s.normal = faceNormal;
    s.albedo = vColor.rgb;
    s.alpha = vColor.a;
    s.emission = vec3(0.0);
    s.gloss = 0.8;
    s.reflectivity = 0.05;
    s.metallic = 0.0;
    s.haze = 1.0;
#ifdef TEXTURED
    vec4 texel = texture(uMainTexture, vUv * uMainTextureRect.xy + uMainTextureRect.zw);
    s.albedo *= toLinear(texel.rgb);
    s.alpha *= texel.a;
#endif
    surface(s);

#ifdef UNLIT
    vec3 radiance = s.albedo + s.emission;
    vec3 color = min(radiance, 1.0);
#else
    vec3 radiance = (shade(s, faceNormal) + s.emission) * uExposure;
    vec3 color = radiance * inversesqrt(1.0 + radiance * radiance);
#endif

    float clearness = 1.0 - s.haze * (1.0 - squared(1.0 - saturate((s.distance - uFogStart) * uFogRate)));
    color = mix(vFogColor, color, clearness);

    float glow = saturate(0.3 * max(radiance.r, max(radiance.g, radiance.b)) - 0.3) * clearness;
#ifdef BLENDED
    float opacity = saturate(s.alpha) * uOutput.z;
#else
    float opacity = uOutput.z;
#endif
    oColor = vec4(sqrt(max(color, 0.0)), mix(glow, opacity, uOutput.x));
}
)";

}  // namespace glsl
