#pragma once

#include <string>

/// A number on a hoop, a gate or a ball: whole when it is whole, otherwise with one decimal.
std::string ValueText(float value);
