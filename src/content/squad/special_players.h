#pragma once

#include <memory>

struct SpecialCharacterDataSo;

/// The stars who can be claimed at a level's end, with their figures and portraits.
std::shared_ptr<const SpecialCharacterDataSo> SpecialPlayers();
