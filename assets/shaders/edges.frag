// Smooths the world's edges after the fact: where the brightness around a pixel changes, the pixel is blended with
// the neighbours that lie along its edge, so that a stair of pixels reads as a slope. It reads the pixel and the four
// beside it and nothing in between, which is what a software rasteriser does fastest. A straight edge, a thin line and
// a flat area are left exactly as they are, and so are signs, which bring their own smooth edges: they mark the pixels
// that they cover by lowering the alpha there.
uniform sampler2D world;
// Counted from the picture's corner, wherever it lies in the window.
in vec2 texel;
out vec4 result;

const vec3 ToLuma = vec3(0.299, 0.587, 0.114);
// Less contrast than this, absolute or against the brightest neighbour, is no edge.
const float LeastContrast = 1.0 / 12.0;
const float LeastRelativeContrast = 1.0 / 6.0;
// Alpha below this marks a sign's pixel.
const float Unmarked = 254.5 / 255.0;

// A marked neighbour stands in as the pixel itself, so that no sign's colour spreads. The picture's outermost pixels
// are drawn apart, and only they keep their neighbours inside it.
vec3 Beside(vec3 middle, ivec2 pixel, ivec2 last) {
#ifdef AT_BORDER
    pixel = clamp(pixel, ivec2(0), last);
#endif
    vec4 beside = texelFetch(world, pixel, 0);
    return mix(middle, beside.rgb, step(Unmarked, beside.a));
}

void main() {
    ivec2 last = textureSize(world, 0) - 1;
    ivec2 pixel = ivec2(texel);
    vec4 marked = texelFetch(world, pixel, 0);
    vec3 middle = marked.rgb;
    vec3 up = Beside(middle, pixel + ivec2(0, 1), last), down = Beside(middle, pixel + ivec2(0, -1), last);
    vec3 left = Beside(middle, pixel + ivec2(-1, 0), last), right = Beside(middle, pixel + ivec2(1, 0), last);
    float m = dot(middle, ToLuma), u = dot(up, ToLuma), d = dot(down, ToLuma);
    float l = dot(left, ToLuma), r = dot(right, ToLuma);

    float darkest = min(m, min(min(u, d), min(l, r)));
    float brightest = max(m, max(max(u, d), max(l, r)));
    float contrast = brightest - darkest;
    // Flat areas, faint edges such as the grain of the floor, and signs stay exactly as they are.
    if (marked.a <= Unmarked || contrast < max(LeastContrast, brightest * LeastRelativeContrast)) {
        result = vec4(middle, 1.0);
        return;
    }
    // An edge or a line runs the way in which the brightness bends least: one that lies flat bends across it, from
    // above to below. Along it the neighbours match the pixel, so only the steps of a stair are blended.
    float acrossFlat = abs(u + d - 2.0 * m), acrossSteep = abs(l + r - 2.0 * m);
    float flatness = acrossFlat / max(acrossFlat + acrossSteep, 1e-6);
    vec3 along = mix((up + down) * 0.5, (left + right) * 0.5, flatness);
    // A step stands out from its four neighbours more than the side of a straight edge does.
    float standing = abs((u + d + l + r) * 0.25 - m) / contrast;
    result = vec4(mix(middle, along, min(0.35 + 0.5 * standing, 0.75)), 1.0);
}
