// A band from the horizon to the top of the picture, behind everything. Below it the picture is cleared.
out vec3 sky;

void main() {
    float horizonHeight = -screen.w / screen.z / screen.y;
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID < 2 ? horizonHeight : 1.0);
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
    // The gradient runs straight up the band, so its ends are all that need working out.
    sky = SkyAt(corner.y * screen.y);
}
