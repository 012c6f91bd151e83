layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tint;

// For each instance: the rows of its matrix, and its material.
layout(location = 4) in vec4 rowX;
layout(location = 5) in vec4 rowY;
layout(location = 6) in vec4 rowZ;
layout(location = 7) in vec4 color;
layout(location = 8) in vec4 tilingAndOffset;
// Gloss, glow, whether it is double-sided, whether it is see-through.
layout(location = 9) in vec4 finish;

out vec4 litColor;
// The texture's coordinates, and the fog.
out vec3 place;
#ifdef FOGGED
// The sky behind the vertex, which the fog fades it into. Meshes wholly nearer than the fog go without.
out vec3 haze;
#endif
#ifdef GLOSSY
// How far the normal is from mirroring the sun, and the highlight's strength.
out vec4 glint;
#endif

// How far the sunlight creeps around a body.
const float Wrap = 0.25;

vec3 Unit(vec3 vector) {
    return vector * inversesqrt(max(dot(vector, vector), 1e-30));
}

void main() {
    vec4 local = vec4(position, 1.0);
    vec4 world = vec4(dot(rowX, local), dot(rowY, local), dot(rowZ, local), 1.0);
    gl_Position = toClip * world;

    // The cofactors turn normals under any scale, and need no division.
    vec3 cofactorX = cross(rowY.xyz, rowZ.xyz);
    vec3 facing = Unit(normal * mat3(cofactorX, cross(rowZ.xyz, rowX.xyz), cross(rowX.xyz, rowY.xyz)));
    if (dot(cofactorX, rowX.xyz) < 0.0) facing = -facing;
    vec3 toEye = Unit(eye.xyz - world.xyz);
    if (finish.z > 0.5 && dot(facing, toEye) < -0.1) facing = -facing;

    float sun = max(dot(facing, sunDirection.xyz) + Wrap, 0.0) / (1.0 + Wrap);
    vec3 light = mix(ambientBelow.rgb, ambientAbove.rgb, facing.y * 0.5 + 0.5) + sunColor.rgb * sun;
    vec4 base = color * tint;
    vec3 lit = base.rgb * mix(light, vec3(1.0), finish.y);
#ifdef GLOSSY
    float edge = 1.0 - abs(dot(facing, toEye));
    lit += horizon.rgb * (edge * edge * edge * finish.x * 0.25);
    glint = vec4((facing - Unit(toEye + sunDirection.xyz)) * (1.6 + 1.6 * finish.x), finish.x * 0.7);
#endif

    float alpha = mix(1.0, clamp(base.a, 0.0, 1.0), finish.w);
    litColor = vec4(lit * alpha, alpha);
    vec2 tiled = uv * tilingAndOffset.xy + tilingAndOffset.zw;
    // Bitmaps start with their top row.
    place = vec3(tiled.x, 1.0 - tiled.y, dot(fogPlane, world));
#ifdef FOGGED
    // At the corners rather than at every pixel, which costs a software rasteriser dearly. Across a triangle the
    // difference is lost in the fog; a corner behind the eye, where there is no fog, takes the horizon's.
    haze = SkyAt(gl_Position.w > 0.0 ? (gl_Position.y / gl_Position.w * 0.5 + 0.5) * screen.y : 0.0);
#endif
}
