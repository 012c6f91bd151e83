#pragma once

/// Reads and checks the economy's table and the rewards' pictures, and registers the two result popups.
/// Throws `ContentError`.
void LoadRewardContent();
