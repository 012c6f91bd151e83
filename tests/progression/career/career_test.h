#pragma once

#include <string>

#include "content/career/career_tables.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

/// The whole game, with records of players part of the way through a career.
class CareerTest : public GameTest {
protected:
    /// Tenth in the league after `offers` accepted offers, with every tab already seen and no reward popup due.
    /// `changes` replaces members of that record.
    static Json Career(int offers, const Json& changes = Json::object()) {
        Json record = {{"level_index", 4},
                       {"level_calculated_index", 1},
                       {"isCareerTrainingCompleted", true},
                       {"currentTransferOfferId", offers},
                       {"playerTeamId", 50 * (offers - 1) + 29},
                       {"playerTeamStanding", 10},
                       {"isTransferViewShown", true},
                       {"isTeamViewShown", true},
                       {"isManagerViewShown", true},
                       {"isLeagueTransferShown", true}};
        record.update(changes);
        return record;
    }

    /// The same, having earned the next league's card.
    static Json ReadyToTransfer(int offers, const Json& changes = Json::object()) {
        Json record =
            Career(offers, {{"numberOfLevelCompletionsInTheSameTeam", 99}, {"characterUpgradeButtonCount", 60}});
        record.update(changes);
        return record;
    }

    static const TeamUpgradeData& Offered(std::size_t offer, std::size_t row) {
        return GetOfferTables().offers.at(offer).teamUpgradeData.at(row);
    }

    void OpenTab(std::string_view tab) {
        Tap("CareerOpen");
        Tap(tab);
    }

    [[nodiscard]] std::string LabelOf(std::string_view button) const {
        return driver->FindButton(button).value().label;
    }
    [[nodiscard]] int PriceOn(std::string_view button) const { return std::stoi(LabelOf(button)); }
    [[nodiscard]] float Saved(const char* member) const { return Record().at(member).get<float>(); }
    [[nodiscard]] bool Shows(const std::string& text) const { return std::ranges::count(Texts(), text) > 0; }
};
