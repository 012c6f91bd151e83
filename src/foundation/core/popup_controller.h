#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "foundation/core/base_view.h"
#include "foundation/utils/serializable_dictionary.h"

namespace Tamvel::Core {

class BaseScene;

/// From a popup's name to the resource path of its template.
using PopupPathTable = Utils::SerializableDictionary<std::string, std::string>;

/// Shows a scene's popups one at a time, first come first served.
class PopupController final : public Tracked {
public:
    PopupController(BaseScene& owner, PopupPathTable popupViewPrefabPaths);

    /// Makes the popup now, hands it to `afterInit`, and shows it when its turn comes.
    template <class TPopup = BasePopupView>
    TPopup& ShowPopupView(const ObjectTemplate& source, const std::function<void(TPopup&)>& afterInit = {}) {
        const Ref<TPopup> popup = CreateInactive(source).Get<TPopup>();
        if (!popup) ThrowLacksComponent(source, typeid(TPopup));
        popup->OnInit();
        if (afterInit) afterInit(*popup);
        _popupQueue.emplace_back(popup);
        NotifyPopupList();
        return *popup;
    }

    /// Throws `ContentError` when the name leads to no template.
    template <class TPopup = BasePopupView>
    TPopup& ShowPopupView(const std::string& name, const std::function<void(TPopup&)>& afterInit = {}) {
        return ShowPopupView<TPopup>(FindTemplate(name), afterInit);
    }

    void HidePopupView(BasePopupView& popupView);
    [[nodiscard]] bool HasPopupViewInQueue() const;
    [[nodiscard]] Ref<BasePopupView> ActivePopupView() const { return _activePopupView; }

private:
    [[nodiscard]] ObjectTemplate FindTemplate(const std::string& name) const;
    SceneObject& CreateInactive(const ObjectTemplate& source);
    [[noreturn]] static void ThrowLacksComponent(const ObjectTemplate& source, const std::type_info& type);
    static void HideAndDestroyPopupView(BasePopupView& popupView);
    void NotifyPopupList();

    BaseScene& scene;
    PopupPathTable _popupViewPrefabPaths;
    std::deque<Ref<BasePopupView>> _popupQueue;
    Ref<BasePopupView> _activePopupView;
};

}  // namespace Tamvel::Core
