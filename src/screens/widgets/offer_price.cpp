/*
 * Switches between two price marks so that exactly one is shown, and refreshes the balance
 * whenever the badge is the one.
 */
#include "screens/widgets/offer_price.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "progression/economy/i_transaction_controller.h"
#include "screens/widgets/skip_it_ui_entity.h"

void ShowOfferPrice(bool costsSkipIt, const ITransactionController& transaction, SkipItUiEntity& badge,
                    Image& videoIcon) {
    videoIcon.Object().SetActive(!costsSkipIt);
    if (costsSkipIt) {
        badge.Enable();
        badge.SetCountText(transaction.SkipItCount());
    } else {
        badge.Disable();
    }
}
