layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 ramp;

out vec4 tint;
out vec4 uvAndRamp;

void main() {
#ifdef IN_WORLD
    gl_Position = toClip * vec4(position, 1.0);
    // A hair nearer, to win against the surface that it lies on.
    gl_Position.z -= 4e-5 * gl_Position.w;
#else
    gl_Position = vec4(position.xy / screen.xy * 2.0 - 1.0, 0.0, 1.0);
#endif
    tint = color;
    uvAndRamp = vec4(uv, ramp);
}
