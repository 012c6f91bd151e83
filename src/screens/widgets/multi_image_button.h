#pragma once

#include <optional>
#include <vector>

#include "engine/ui/button.h"

/// A button whose tint reaches every graphic under its target graphic's parent.
class MultiImageButton final : public Button {
public:
    /// Those that were active when it was first asked.
    const std::vector<Ref<Graphic>>& Graphics();
    void ColorTween(Color targetColor, bool instant);

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    std::optional<std::vector<Ref<Graphic>>> m_graphics;
};
