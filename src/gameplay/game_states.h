#pragma once

/// Where a level stands. It usually runs Idle, BallThrow (with a MiniGame in each zone), LevelEnd, Complete.
enum class GameStates { None = 0, Idle = 1, BallThrow = 2, MiniGame = 3, Complete = 4, LevelEnd = 5 };
