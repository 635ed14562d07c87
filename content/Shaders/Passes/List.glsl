// Draw lists: panels, text and whatever else is flat.

VARYING vec2 vUv;
VARYING vec4 vColor;
#if MASKED
VARYING vec2 vInMask;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMatrix;
uniform float uCoverage;  // 0 adds light, 1 covers
uniform vec3 uMaskAcross;
uniform vec3 uMaskDown;

void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb, uCoverage) * aColor.a;
#if MASKED
    vInMask = vec3(aPosition.xy, 1.0) * mat2x3(uMaskAcross, uMaskDown);
#endif
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
#else
uniform sampler2D uTexture;
uniform sampler2D uMask;
uniform vec4 uMaskArea;
uniform float uGrey;
out vec4 oColor;

void main() {
#if TEXTURED
    vec4 texel = texture(uTexture, vUv, -0.4);  // the sharper of two mipmap levels
#else
    vec4 texel = vec4(1.0);
#endif
#if MASKED
    float inside = float(vInMask == clamp(vInMask, 0.0, 1.0));
    texel *= inside * texture(uMask, mix(uMaskArea.xy, uMaskArea.zw, vInMask)).a;
#endif
    oColor = texel * vColor;
    oColor.rgb = mix(oColor.rgb, vec3(dot(oColor.rgb, vec3(0.3, 0.59, 0.11))), uGrey);
}
#endif
