// What every material's shader is built on. The shader's properties come before this, and its Shade() after it.
// Colours are kept as they are shown; light is summed linearly, and its square root stands in for the sRGB curve.

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;
// The light that changes only with the heading of the surface is summed at the corners: it is exact on a flat face,
// and on a curved one it differs from the sum at each pixel by less than the eye can tell.
VARYING vec3 vLight;  // from the sky, the ground and the lights other than the sun
VARYING float vToSun;  // the cosine of the sun's angle

uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec4 uDirectional[6];  // towards the light and its colour, for the sun and two more

#if SHADOW_TAPS > 0
uniform mat4 uShadowMatrix;
uniform vec2 uShadowTexel;  // in the map, and in metres
uniform vec4 uContactArea;  // scale and offset from x and z
VARYING vec3 vShadowAt;  // in the sun's map
VARYING vec2 vContactAt;  // in the map of the feet of walls
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uView;

#if BONES > 0
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform vec4 uBones[3 * MOST_BONES];

mat3x4 Bone(float index) {
    int row = int(index) * 3;
    return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
}

void Place() {
    mat3x4 rows = Bone(aBones.x) * aWeights.x + Bone(aBones.y) * aWeights.y;
#if BONES > 2
    rows += Bone(aBones.z) * aWeights.z + Bone(aBones.w) * aWeights.w;
#endif
    vPosition = vec4(aPosition, 1.0) * rows;
    vNormal = vec4(aNormal, 0.0) * rows;
}
#else
uniform mat4 uModel;
uniform mat4 uNormals;

void Place() {
    vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
    vNormal = mat3(uNormals) * aNormal;
}
#endif

// Sides in the shade differ a little by their heading, so that shapes do not go flat there.
void LightCorner() {
    vec3 normal = normalize(vNormal);
    vToSun = dot(normal, uDirectional[0].xyz);
    vLight = mix(uGroundLight, uSkyLight, normal.y * 0.35 + 0.65) * (1.0 + 0.16 * vToSun + 0.1 * abs(normal.x));
    vLight += uDirectional[3].rgb * max(dot(normal, uDirectional[2].xyz), 0.0);
    vLight += uDirectional[5].rgb * max(dot(normal, uDirectional[4].xyz), 0.0);
#if SHADOW_TAPS > 0
    vShadowAt = (uShadowMatrix * vec4(vPosition + normal * (1.5 * uShadowTexel.y), 1.0)).xyz;
    vContactAt = vPosition.xz * uContactArea.xy + uContactArea.zw;
#endif
}

void main() {
    Place();
    LightCorner();
    vUv = aUv;
    vColor = aColor;
    gl_Position = uView * vec4(vPosition, 1.0);
}
#else
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, 1 / depth, opacity
uniform vec4 uPoints[2 * MOST_POINT_LIGHTS];  // position and 1 / range squared, then colour
out vec4 oColor;

float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
vec3 Normal() { return normalize(vNormal); }
vec3 ToEye() { return normalize(uEye - vPosition); }

// 0 where the surface faces the eye, 1 along its outline.
float Grazing() { return clamp(1.0 - abs(dot(Normal(), ToEye())), 0.001, 1.0); }

// The vertex colour, _Color and _MainTex together, premultiplied.
vec4 Albedo() {
    vec4 color = vColor;
#ifdef HAS_Color
    color *= _Color;
#endif
#ifndef OPAQUE
    color.rgb *= color.a;
#endif
#ifdef HAS_MainTex
    color *= Sample_MainTex();
#endif
    return color;
}

float Fog() {
    float depth = clamp((distance(uEye, vPosition) - uFog.x) * uFog.y, 0.0, 1.0);
    return depth * (1.5 - 0.5 * depth * depth) * uFog.z;
}
vec3 Fogged(vec3 color) { return mix(color, uFogColor, Fog()); }
vec4 Fogged(vec4 color) { return vec4(mix(color.rgb, uFogColor * color.a, Fog()), color.a); }

#if SHADOW_TAPS > 0
uniform highp sampler2DShadow uShadowMap;
uniform sampler2D uContactMap;
uniform vec2 uContact;  // the ground's height, and strength

float Sunlight() {
    vec3 at = vShadowAt;
#if SHADOW_TAPS == 1
    return texture(uShadowMap, at);
#else
    vec3 a = vec3(0.55, 0.25, 0.0) * uShadowTexel.x;
    float sum = texture(uShadowMap, at + a) + texture(uShadowMap, at - a);
#if SHADOW_TAPS == 4
    vec3 b = vec3(-a.y, a.x, 0.0);
    sum += texture(uShadowMap, at + b) + texture(uShadowMap, at - b);
#endif
    return sum / float(SHADOW_TAPS);
#endif
}

// Less than 1 near the foot of a wall.
float Openness() {
    float nearGround = clamp(1.0 - abs(vPosition.y - uContact.x) * 0.8, 0.0, 1.0);
    float nearWall = texture(uContactMap, vContactAt).r;
    return 1.0 - uContact.y * nearWall * nearGround * nearGround;
}
#else
float Sunlight() { return 1.0; }
float Openness() { return 1.0; }
#endif

vec3 PointLight(vec3 normal) {
    vec3 light = vec3(0.0);
#if POINT_LIGHTS > 0
    for (int i = 0; i < 2 * POINT_LIGHTS; i += 2) {
        vec3 toLight = uPoints[i].xyz - vPosition;
        float squared = dot(toLight, toLight) + 1e-4;
        float fade = max(1.0 - squared * uPoints[i].w, 0.0);
        float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.85 + 0.15, 0.0);
        light += uPoints[i + 1].rgb * (fade * fade * fade * facing);
    }
#endif
    return light;
}

// Rolls bright colours off instead of clipping them.
vec3 Shoulder(vec3 color) {
    vec3 over = clamp(color - 0.8, 0.0, 0.4);
    return min(color, 1.2) - 1.25 * over * over;
}

vec3 Illuminate(vec3 albedo) {
    vec3 sun = uDirectional[1].rgb * (max(vToSun, 0.0) * Sunlight());
    vec3 color = albedo * sqrt((vLight + sun + PointLight(Normal())) * Openness());
#ifdef HAS_Gloss
    float highlight = max(dot(Normal(), normalize(ToEye() + uDirectional[0].xyz)), 0.0);
    highlight /= 24.0 - 23.0 * highlight;
    float sheen = Grazing() * Grazing();
    color += _Gloss * (sun * (0.9 * highlight) + uSkyLight * (0.35 * sheen * sheen));
#endif
    return Shoulder(color);
}

vec4 Shade();

void main() {
    oColor = Shade();
#ifdef ADDITIVE
    oColor.a = 0.0;
#endif
}
#endif
