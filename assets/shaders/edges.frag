// Smooths the world's edges after the fact: where the brightness around a pixel changes, the pixel is blended along
// the edge that it lies on, so that a stair of pixels reads as a slope. It reads five pixels and two blends of pixels,
// and flat areas are left exactly as they are.
uniform sampler2D world;

out vec4 result;

const vec3 ToLuma = vec3(0.299, 0.587, 0.114);
// Less contrast than this, absolute or against the brightest neighbour, is no edge.
const float LeastContrast = 1.0 / 12.0;
const float LeastRelativeContrast = 1.0 / 6.0;
// The longest stair of pixels that is smoothed. A pixel borrows from a sixth of it to either side.
const float Reach = 8.0;
// Keeps the direction finite across a faint edge.
const float LeastSlant = 1.0 / 128.0;

float LumaAt(ivec2 pixel, ivec2 last) {
    return dot(texelFetch(world, clamp(pixel, ivec2(0), last), 0).rgb, ToLuma);
}

void main() {
    ivec2 size = textureSize(world, 0);
    ivec2 last = size - 1;
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec3 middle = texelFetch(world, pixel, 0).rgb;
    float m = dot(middle, ToLuma);
    float upLeft = LumaAt(pixel + ivec2(-1, 1), last), upRight = LumaAt(pixel + ivec2(1, 1), last);
    float downLeft = LumaAt(pixel + ivec2(-1, -1), last), downRight = LumaAt(pixel + ivec2(1, -1), last);

    float darkest = min(m, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(m, max(max(upLeft, upRight), max(downLeft, downRight)));
    // Flat areas, and faint edges such as the grain of the floor, stay exactly as they are.
    if (brightest - darkest < max(LeastContrast, brightest * LeastRelativeContrast)) {
        result = vec4(middle, 1.0);
        return;
    }

    // Across the gradient, which is along the edge.
    vec2 gradient = vec2(upRight + downRight - upLeft - downLeft, upLeft + upRight - downLeft - downRight);
    vec2 along = vec2(-gradient.y, gradient.x);
    // The shorter component scaled to one pixel: a shallow stair borrows from far along it, a steep one from near.
    float slant = max((upLeft + upRight + downLeft + downRight) / 32.0, LeastSlant);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + slant), -Reach, Reach) / vec2(size);

    vec2 place = gl_FragCoord.xy / vec2(size);
    result = vec4((texture(world, place - along / 6.0).rgb + texture(world, place + along / 6.0).rgb) / 2.0, 1.0);
}
