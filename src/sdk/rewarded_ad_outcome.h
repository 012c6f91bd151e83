#pragma once

/// How a rewarded video ended. Only `Finished` earns its reward.
enum class RewardedAdOutcome { Failed, Skipped, Finished };
