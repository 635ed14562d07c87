// The sky, drawn behind everything after the solid things, so that it only costs where it is seen.

VARYING vec3 vDirection;

#ifdef VERTEX
uniform mat4 uFromClip;
uniform vec3 uEye;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vec4 point = uFromClip * vec4(corner, 0.99, 1.0);
    vDirection = point.xyz / point.w - uEye;
    gl_Position = vec4(corner, 1.0, 1.0);
}
#else
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uCloudColor;
uniform vec2 uClouds;  // cover, and how far they have drifted
uniform float uStars;
uniform sampler2D uNoise;
out vec4 oColor;

float Stars(vec3 direction) {
    vec3 at = direction * 110.0;
    vec3 hash = fract(floor(at) * vec3(0.1031, 0.1030, 0.0973));
    hash += dot(hash, hash.yzx + 33.33);
    float luck = fract((hash.x + hash.y) * hash.z);
    return max(luck * 25.0 - 24.0, 0.0) * max(1.0 - 3.0 * length(fract(at) - 0.5), 0.0) * 2.0;
}

void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    float haze = (1.0 - height) * (1.0 - height);
    haze *= haze;
    vec3 color = mix(uZenith, uHorizon, haze * (0.6 + 0.4 * haze));
    float aboveFog = min(height * 9.0, 1.0);

    float nearSun = max(dot(direction, uToSun), 0.0);
    float glow = 0.3 * nearSun / (9.0 - 8.0 * nearSun) + 0.6 * nearSun / (300.0 - 299.0 * nearSun);
    color = mix(color, uSunColor, glow * aboveFog) + uSunColor * smoothstep(0.9993, 0.9996, nearSun);
#if STARS
    color += Stars(direction) * uStars * (1.0 - haze);
#endif
#if CLOUDS
    // Red is the cloud's thickness; green the same a little further on, which tells its lit side from its shaded one.
    vec2 noise = texture(uNoise, direction.xz * (0.17 / (height + 0.16)) + vec2(uClouds.y, 0.37)).rg;
    float thickness = noise.r - mix(0.78, 0.3, uClouds.x);
    float shade = clamp(thickness * 2.2 + (noise.r - noise.g) * 3.0, 0.0, 1.0);
    vec3 cloud = mix(uCloudColor, 0.6 * uCloudColor + 0.3 * uZenith, shade * 0.7) + uSunColor * glow * 0.4;
    color = mix(color, mix(cloud, uHorizon, haze * 0.6), smoothstep(0.0, 0.09, thickness) * aboveFog * 0.92);
#endif
    oColor = vec4(color, 1.0);
}
#endif
