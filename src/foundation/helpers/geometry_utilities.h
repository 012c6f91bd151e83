#pragma once

#include <algorithm>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"

class SceneObject;

/// Vectors, ranges, and lines for a developer's eye.
namespace CustomUtilities {

// These two work in x and y, and keep the first vector's z.
Vec3 Add(Vec3 vectorA, Vec3 vectorB);
Vec3 Substract(Vec3 vectorA, Vec3 vectorB);
Vec3 Multiply(Vec3 vectorValue, float floatValueA, float floatValueB = 1);

/// Lays a vector into a plane, keeping its length and its heading as seen from `up`.
Vec3 ProjectOnTangent(Vec3 inputVector, Vec3 planeNormal, Vec3 up);
/// Sends a vector along the crease between two planes, given by their normals.
Vec3 DeflectVector(Vec3 inputVector, Vec3 planeA, Vec3 planeB, bool maintainMagnitude);
Vec3 RemoveComponent(Vec3 vector, Vec3 component);

Vec3 TransformVectorUnscaled(const SceneObject& transform, Vec3 vector);
Vec3 InverseTransformVectorUnscaled(const SceneObject& transform, Vec3 vector);
Vec3 RotatePointAround(Vec3 point, Vec3 center, float angle, Vec3 axis);
/// In degrees; positive only when the turn is about exactly `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// A tent of that height and width around `center`. The two limits have no effect.
float GetTriangleValue(float center, float height, float width, float independentVariable,
                       float minIndependentVariableLimit, float maxIndependentVariableLimit);

/// `a` and `b` may come in either order.
template <class Number>
bool isBetween(Number target, Number a, Number b, bool inclusive) {
    const auto [low, high] = std::minmax(a, b);
    return inclusive ? target >= low && target <= high : target > low && target < high;
}

bool isCloseTo(Vec3 input, Vec3 target, float tolerance);
bool isCloseTo(float input, float target, float tolerance);

/// Never true for layer 31.
bool BelongsToLayerMask(int layer, LayerMask layerMask);

/// Up when it has no direction, and blue when it has no colour.
void DebugRay(Vec3 point, Vec3 direction, float duration, Color color);
void DrawArrowGizmo(Vec3 start, Vec3 end, Color color, float radius);
void DrawCross(Vec3 point, float radius, Color color);

}  // namespace CustomUtilities
