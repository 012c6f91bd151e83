/*
 * Formats a number for display, dropping the decimal part when it is whole: 3 gives "3" and 2.5
 * gives "2.5".
 */
#include "gameplay/track/value_text.h"

#include "engine/core/math.h"
#include "engine/core/number_text.h"
#include "foundation/utils/custom_utilities.h"

std::string ValueText(float value) {
    return CustomUtilities::IsWholeNumber(value) ? std::to_string(CeilToInt(value)) : NumberText::OneDecimal(value);
}
