in vec4 litColor;
in vec3 place;
#ifdef FOGGED
in vec3 haze;
#endif
#ifdef GLOSSY
in vec4 glint;
#endif

#ifdef TEXTURED
uniform sampler2D surface;
// Keeps a floor sharp at a grazing angle, for far less than anisotropic filtering costs without a GPU.
const float MipmapBias = -0.75;
#endif

out vec4 result;

void main() {
    vec4 color = litColor;
#ifdef TEXTURED
    color *= texture(surface, place.xy, MipmapBias);
#endif
#ifdef GLOSSY
    float highlight = max(1.0 - dot(glint.xyz, glint.xyz), 0.0);
    color.rgb += highlight * highlight * glint.w * color.a;
#endif
#ifdef FOGGED
    color.rgb = mix(color.rgb, haze * color.a, clamp(place.z, 0.0, 1.0));
#endif
    result = color;
}
