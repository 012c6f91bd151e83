/*
 * Looks up a transfer price by league, testing for the league before reading its list.
 */
#include "progression/economy/transfer_prices_list_so.h"

#include "foundation/utils/table_rows.h"

int TransferPricesListSo::GetPrice(LeagueId leagueId, int index) const {
    if (!priceList.ContainsKey(leagueId)) return 0;
    return ClampedRow(priceList.GetValue(leagueId), index);
}
