/*
 * Supplies the templates of three texts that pop up in the world. `AddFloatingText` builds what
 * they share, the label and the component with its opening and closing scale, and each template
 * then sets only its own timing, movement and wording.
 */
#include "content/squad/floating_texts.h"

#include "content/models/looks.h"
#include "content/widgets/theme.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/scene_object.h"
#include "gameplay/shooting/floating_text.h"

namespace {

// Generic in the component, so that each template gets its own type back and can set fields that
// the others may lack.
template <class Text>
Text& AddFloatingText(SceneObject& root, float size, Color color) {
    WorldText& label = AddLabel(root, "Text", {}, size);
    label.color = color;
    label.facesCamera = true;
    // A large bias, so that the thing it floats over does not hide the text.
    label.depthBias = 2;

    auto& floating = root.Add<Text>();
    floating.text = label;
    floating.openScaleTime = 0.18f;
    floating.openScaleEase = Ease::OutBack;
    floating.closeScaleTime = 0.14f;
    floating.closeScaleEase = Ease::InBack;
    return floating;
}

}  // namespace

ObjectTemplate HoopFloatingTextTemplate() {
    return {"HoopFloatingText", [](SceneObject& root) {
                auto& floating = AddFloatingText<HoopFloatingText>(root, 0.66f, Palette::Gold);
                // Like the hoop, it gives way once the squad has passed it.
                floating.text->fading.givesWay = true;
                floating.duration = 0.4f;
                floating.moveDistance = 1.2f;
                // A range around zero, so that texts in quick succession need not cover one
                // another.
                floating.randomStartPos = {-1.3f, 1.3f};
            }};
}

ObjectTemplate CapacityFloatingTextTemplate() {
    return {"CapacityFloatingText", [](SceneObject& root) {
                auto& floating = AddFloatingText<CapacityFloatingText>(root, 0.8f, Palette::Gold);
                floating.text->fading.givesWay = true;
                // The only wording fixed here. The other two templates leave their label without
                // text.
                floating.text->text = "MAX";
                floating.duration = 0.5f;
                floating.moveDistance = 1.1f;
                floating.randomStartPos = {-0.3f, 0.3f};
            }};
}

ObjectTemplate ShootingFloatingTextTemplate() {
    return {"ShootingFloatingText", [](SceneObject& root) {
                auto& floating = AddFloatingText<ShootingFloatingText>(root, 0.42f, Palette::Mint);
                // Gone before the ball lands and starts to tumble.
                floating.duration = 0.42f;
                floating.startingScale = Vec3(1);
                // Starts above the ball it belongs to, at full scale.
                floating.startPosYIncrement = 0.62f;
            }};
}
