in vec4 tint;
in vec4 uvAndRamp;

uniform sampler2D atlas;

out vec4 result;

// The ramp leaves a sprite as it is, and turns a glyph's distances into coverage.
void main() {
    result = tint * clamp(texture(atlas, uvAndRamp.xy) * uvAndRamp.z + uvAndRamp.w, 0.0, 1.0);
}
