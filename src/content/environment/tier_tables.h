#pragma once

/// Reads and checks the tables of sleeves, sneakers, floors and skies.
void LoadTierContent();
