#pragma once

#include <string>
#include <vector>

/// Checks the track's tables and every level file, and registers each level as a `Level` resource.
/// Throws `ContentError`.
void LoadTrackContent();

/// The resource paths of the levels in playing order: entry 0 is row 1 of the level path table.
std::vector<std::string> LevelPaths();
