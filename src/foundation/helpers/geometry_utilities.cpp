#include "foundation/helpers/geometry_utilities.h"

#include <cmath>
#include <cstdint>

#include "engine/graphics/debug_draw.h"
#include "engine/scene/scene_object.h"

namespace CustomUtilities {
namespace {

Vec3 Project(Vec3 vector, Vec3 direction) {
    const float squaredLength = glm::dot(direction, direction);
    return squaredLength > 0 ? direction * glm::dot(vector, direction) / squaredLength : Vec3();
}

}  // namespace

Vec3 Add(Vec3 vectorA, Vec3 vectorB) {
    return {vectorA.x + vectorB.x, vectorA.y + vectorB.y, vectorA.z};
}

Vec3 Substract(Vec3 vectorA, Vec3 vectorB) {
    return Add(vectorA, -vectorB);
}

Vec3 Multiply(Vec3 vectorValue, float floatValueA, float floatValueB) {
    return vectorValue * (floatValueA * floatValueB);
}

Vec3 ProjectOnTangent(Vec3 inputVector, Vec3 planeNormal, Vec3 up) {
    return Normalized(glm::cross(planeNormal, glm::cross(inputVector, up))) * glm::length(inputVector);
}

Vec3 DeflectVector(Vec3 inputVector, Vec3 planeA, Vec3 planeB, bool maintainMagnitude) {
    const Vec3 crease = Normalized(glm::cross(planeA, planeB));
    return maintainMagnitude ? crease * glm::length(inputVector) : Project(inputVector, crease);
}

Vec3 RemoveComponent(Vec3 vector, Vec3 component) {
    return vector - Project(vector, component);
}

Vec3 TransformVectorUnscaled(const SceneObject& transform, Vec3 vector) {
    return transform.Rotation() * vector;
}

Vec3 InverseTransformVectorUnscaled(const SceneObject& transform, Vec3 vector) {
    return glm::inverse(transform.Rotation()) * vector;
}

Vec3 RotatePointAround(Vec3 point, Vec3 center, float angle, Vec3 axis) {
    return center - AngleAxis(angle, axis) * (center - point);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
    const Vec3 offAxis = Normalized(glm::cross(from, to)) - axis;
    return glm::dot(offAxis, offAxis) < 1e-10f ? angle : -angle;
}

float GetTriangleValue(float center, float height, float width, float independentVariable,
                       float /*minIndependentVariableLimit*/, float /*maxIndependentVariableLimit*/) {
    return height * InverseLerp(width * 0.5f, 0, std::abs(independentVariable - center));
}

bool isCloseTo(Vec3 input, Vec3 target, float tolerance) {
    return glm::distance(input, target) <= tolerance;
}

bool isCloseTo(float input, float target, float tolerance) {
    return std::abs(target - input) <= tolerance;
}

bool BelongsToLayerMask(int layer, LayerMask layerMask) {
    return static_cast<std::int32_t>(MaskOf(layer) & layerMask) > 0;
}

void DebugRay(Vec3 point, Vec3 direction, float duration, Color color) {
    const Vec3 end = point + (direction == Vec3() ? Axis::Up : direction);
    DebugDraw::Line(point, end, color == Colors::Clear ? Rgb(0x0000ff) : color, duration);
}

void DrawArrowGizmo(Vec3 start, Vec3 end, Color color, float radius) {
    DebugDraw::Line(start, end, color);
    const Vec3 back = Normalized(start - end) * radius;
    for (const float angle : {45.f, -45.f}) DebugDraw::Line(end, end + AngleAxis(angle, Axis::Forward) * back, color);
}

void DrawCross(Vec3 point, float radius, Color color) {
    for (const Vec3& arm : {Axis::Up, Axis::Right}) {
        DebugDraw::Line(point + arm * (radius / 2), point - arm * (radius / 2), color);
    }
}

}  // namespace CustomUtilities
