// From the cameras' picture to the screen: edge smoothing, the grade and the vignette, at the screen's size.

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D uPicture;
uniform vec2 uTexel;
uniform vec3 uTint;
uniform vec3 uGrade;  // saturation, contrast, vignette
uniform vec4 uTube;  // scanline count and intensity, noise, time
uniform vec3 uGlass;  // distortion, cubic distortion, scale
out vec4 oColor;

float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
vec3 At(vec2 uv) { return textureLod(uPicture, uv, 0.0).rgb; }

// The green of a texel of the picture, which stands in for its brightness. A filtered read costs four of these.
float Green(ivec2 texel, ivec2 last) { return texelFetch(uPicture, min(texel, last), 0).g; }

// Finds which way an edge runs from the four texels that a filtered read at the pixel would blend, and blurs along it.
vec3 Smoothed(vec2 uv) {
    ivec2 last = textureSize(uPicture, 0) - 1;
    ivec2 low = ivec2(max(uv / uTexel - 0.5, 0.0));
    float rising = Green(low + ivec2(1, 1), last) - Green(low, last);
    float falling = Green(low + ivec2(1, 0), last) - Green(low + ivec2(0, 1), last);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    float longer = max(size.x, size.y);
    float reach = min(0.35 / (min(size.x, size.y) + 1e-3), 1.4 / (longer + 1e-3)) * smoothstep(0.03, 0.08, longer);
    vec2 offset = along * reach * uTexel;
    return 0.5 * (At(uv + offset) + At(uv - offset));
}

void main() {
    vec2 uv = vUv;
    vec2 fromMiddle = vUv - 0.5;
    float squared = dot(fromMiddle, fromMiddle);
#if TUBE
    uv = fromMiddle * (1.0 + squared * (uGlass.x + uGlass.y * sqrt(squared))) * uGlass.z + 0.5;
#endif
#if SMOOTH
    vec3 color = Smoothed(uv);
#else
    vec3 color = At(uv);
#endif
    color = mix(vec3(Brightness(color)), color, uGrade.x);
    color = ((color - 0.5) * uGrade.y + 0.5) * uTint;
#if TUBE
    float grain = fract(sin(dot(floor(gl_FragCoord.xy * 0.5), vec2(0.129, 0.782)) + uTube.w) * 43758.5) - 0.5;
    color *= 1.0 + 0.06 * uTube.y * sin(vUv.y * uTube.x * 6.2832) + 2.0 * uTube.z * grain;
    color *= 1.0 - squared;
#endif
    oColor = vec4(color * (1.0 - uGrade.z * 4.0 * squared * squared), 1.0);
}
#endif
