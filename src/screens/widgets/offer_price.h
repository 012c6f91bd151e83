#pragma once

class Image;
class ITransactionController;
class SkipItUiEntity;

/// Marks an offer with what it costs: the skip-it badge with the balance, or else the video icon.
void ShowOfferPrice(bool costsSkipIt, const ITransactionController& transaction, SkipItUiEntity& badge,
                    Image& videoIcon);

constexpr const char* OfferCaption(bool costsSkipIt) {
    return costsSkipIt ? "SKIP IT" : "FREE";
}
