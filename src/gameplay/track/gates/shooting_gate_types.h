#pragma once

/// What passing a shooting gate gives the squad.
enum class ShootingGateTypes { Speed = 0, Distance = 1, Double = 2, Triple = 3 };

/// The counters that a gate could raise.
enum class ShootableGateType { Speed = 0, Distance = 1, Power = 2 };
