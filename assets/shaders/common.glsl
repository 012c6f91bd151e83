// Comes before every shader.
precision highp float;

layout(std140) uniform Frame {
    mat4 toClip;
    vec4 eye;
    vec4 sunDirection;
    vec4 sunColor;
    vec4 ambientAbove;
    vec4 ambientBelow;
    vec4 zenith;
    vec4 horizon;
    // A point's product with this is 0 where the fog starts and 1 where it hides everything.
    vec4 fogPlane;
    // The picture's size in pixels; then the scale and bias that take a row to 0 at the horizon and 1 at the top.
    vec4 screen;
};

// Far things fade into the very sky that is behind them, so nothing is seen to appear.
vec3 SkyAt(float row) {
    return mix(horizon.rgb, zenith.rgb, clamp(row * screen.z + screen.w, 0.0, 1.0));
}
