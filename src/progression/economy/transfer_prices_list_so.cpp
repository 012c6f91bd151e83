#include "progression/economy/transfer_prices_list_so.h"

#include "progression/economy/value_lists.h"

int TransferPricesListSo::GetPrice(LeagueId leagueId, int index) const {
    if (!priceList.ContainsKey(leagueId)) return 0;
    return IntListSo{.list = priceList.GetValue(leagueId)}.GetItemWithIndex(index);
}
