#pragma once

enum class Ease { Linear, InSine, InOutSine, OutQuad, OutCubic, OutExpo, InBack, OutBack, OutElastic, OutBounce };

/// Maps 0..1 of a tween's time to its progress: exactly 0 at 0 and 1 at 1, and for some eases beyond in between.
float Evaluate(Ease ease, float t);
