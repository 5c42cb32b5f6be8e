#pragma once

namespace engine::gl_shaders {

// Every vertex shader turns clip-space y over as its last step: the frame is kept upside down
// in GL's terms (see GlFrameTarget).

// Meshes, instanced: the per-instance model and normal matrices, colour and surface values
// come as vertex attributes, so that every mesh of one shape is one draw.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iSurface;
layout(location = 11) in vec2 aUv;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vToEye;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
// The highlight's exponent and strength (none without glossiness), metallic, wave speed.
flat out vec4 vSurface;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vToEye = uCameraPosition - world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColor = iColor;
    vUv = aUv;
    float gloss = iSurface.x;
    vSurface = vec4(mix(8.0, 128.0, gloss), gloss > 0.0 ? gloss * 0.6 : 0.0, iSurface.y,
                    iSurface.w);
    gl_Position = uViewProjection * world;
    gl_Position.y = -gl_Position.y;
}
)";

// One directional light, the ambient colour (a little stronger on faces turned to the sky),
// and a highlight from the glossiness. Water ripples its normal over time; unlit surfaces
// show their colour as it is, and textured ones their texture (rows top first, so v turns over)
// tinted by it. The version line and the variant's define (SHADING_WATER, SHADING_UNLIT or
// SHADING_TEXTURED, none for lit) go before it.
inline constexpr const char* kMeshFragmentBody = R"(
in vec3 vToEye;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vSurface;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uTime;
uniform sampler2D uTexture;
out vec4 fragColor;

#ifdef SHADING_WATER
vec3 Ripple(vec3 n, vec3 p, float speed) {
    float t = uTime * speed;
    vec2 slope = vec2(sin(p.x * 1.7 + t * 1.9) + 0.6 * sin(p.z * 0.9 - t * 1.3),
                      cos(p.z * 1.5 + t * 1.6) + 0.6 * cos(p.x * 1.1 - t * 2.2));
    return normalize(n + vec3(slope.x, 0.0, slope.y) * 0.07);
}
#endif

void main() {
    vec3 base = vColor.rgb;
#if defined(SHADING_TEXTURED)
    fragColor = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)) * vColor;
#elif defined(SHADING_UNLIT)
    fragColor = vec4(base, vColor.a);
#else
    float lengthSquared = dot(vNormal, vNormal);
    vec3 n = lengthSquared > 1e-16 ? vNormal * inversesqrt(lengthSquared) : vec3(0.0, 1.0, 0.0);
#ifdef SHADING_WATER
    n = Ripple(n, uCameraPosition - vToEye, vSurface.w);
#endif
    float diffuse = max(dot(n, uToLight), 0.0);
    vec3 halfway = normalize(uToLight + normalize(vToEye));
    float highlight = pow(max(dot(n, halfway), 0.0), vSurface.x) * vSurface.y;
    float metal = vSurface.z;
    vec3 diffuseColor = base * (1.0 - 0.4 * metal);
    vec3 highlightColor = mix(vec3(1.0), base, metal);
    float sky = 0.8 + 0.2 * n.y;
    vec3 color = diffuseColor * (uAmbient * sky + uLightColor * diffuse)
               + highlightColor * highlight * uLightColor;
    fragColor = vec4(color, vColor.a);
#endif
}
)";

// The background: one triangle over the whole view on the far plane, coloured by the height
// of the view ray. The ray's ends are worked out per corner: in homogeneous coordinates they
// vary linearly over the screen, so only the divide is left to each pixel.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
noperspective out vec4 vNear;
noperspective out vec4 vFar;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNear = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vFar = uInverseViewProjection * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p.x, -p.y, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
noperspective in vec4 vNear;
noperspective in vec4 vFar;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    vec3 ray = vFar.xyz / vFar.w - vNear.xyz / vNear.w;
    float height = clamp(normalize(ray).y * 0.5 + 0.5, 0.0, 1.0);
    fragColor = vec4(mix(uBottom, uTop, smoothstep(0.0, 1.0, height)), 1.0);
}
)";

// UI quads in screen pixels: a premultiplied colour times a texture (white for plain fills),
// cut to a rounded rectangle by its signed distance (which also gives soft shadows).
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    gl_Position.y = -gl_Position.y;
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main() {
    float distance = RoundedBox(vLocal, vShape.xy, vShape.z);
    float coverage = clamp(0.5 - distance / max(vShape.w, 0.001), 0.0, 1.0);
    fragColor = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)) * vColor * coverage;
}
)";

// Particles, instanced: a square per particle turned to face the camera, its corner from the
// vertex number (a strip of four), a soft round spot in it.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec4 iCentreSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vColor = iColor;
    float halfSize = iCentreSize.w * 0.5;
    vec3 world = iCentreSize.xyz + (uCameraRight * vCorner.x + uCameraUp * vCorner.y) * halfSize;
    gl_Position = uViewProjection * vec4(world, 1.0);
    gl_Position.y = -gl_Position.y;
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float spot = 1.0 - smoothstep(0.6, 1.0, length(vCorner));
    if (spot <= 0.0) {
        discard;
    }
    fragColor = vec4(vColor.rgb, vColor.a * spot);
}
)";

}  // namespace engine::gl_shaders
