in vec3 sky;

out vec4 result;

void main() {
    result = vec4(sky, 1.0);
}
