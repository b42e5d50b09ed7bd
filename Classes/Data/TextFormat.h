#pragma once

#include <string>
#include <vector>

/// Fills the integer placeholders of a language text used as a printf format.
///
/// Texts come from a data file, so they are never handed to printf: "%d" and "%i"
/// (with flags, width and length modifiers) take the next value, "%%" becomes "%",
/// and any other or surplus placeholder stays as written. Unused values are ignored.
std::string formatIntegers(const std::string& format, const std::vector<long long>& values);
