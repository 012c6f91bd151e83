#pragma once

#include "engine/scene/component.h"

class UiRect;

/// Lets the pointer drag `content` (anchored and pivoted at the top) up and down within its own rectangle, with
/// inertia. A drag that begins on a button inside scrolls instead of clicking.
class ScrollView final : public Component {
public:
    Ref<UiRect> content;

    /// 1 at the top, 0 at the bottom.
    [[nodiscard]] float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
};
