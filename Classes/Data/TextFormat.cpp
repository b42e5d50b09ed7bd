/*
 * Scans the text once from left to right, copying ordinary characters and handing snprintf a
 * conversion rebuilt from checked parts, never the text itself. The values are used up in order,
 * one for each integer placeholder filled.
 */
#include "Data/TextFormat.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

bool isFlag(char c) {
    // strchr also finds the string's terminating zero, so a zero character needs its own test.
    return std::strchr("-+ #0", c) != nullptr && c != '\0';
}
bool isLengthModifier(char c) {
    return std::strchr("hlLqjzt", c) != nullptr && c != '\0';
}
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string formatIntegers(const std::string& format, const std::vector<long long>& values) {
    std::string out;
    out.reserve(format.size() + 16);
    auto next = values.begin();
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // Parse "%[flags][width][.precision][length]conversion".
        size_t j = i + 1;
        std::string spec = "%";
        while (j < format.size() && isFlag(format[j])) spec += format[j++];
        while (j < format.size() && isDigit(format[j]) && spec.size() < 8) spec += format[j++];
        if (j < format.size() && format[j] == '.') {
            spec += format[j++];
            while (j < format.size() && isDigit(format[j]) && spec.size() < 12) spec += format[j++];
        }
        while (j < format.size() && isLengthModifier(format[j])) ++j;
        bool integer = j < format.size() && (format[j] == 'd' || format[j] == 'i');
        if (!integer || next == values.end()) {
            out += '%';  // not ours to fill: keep the text as written
            // Stepping over the percent sign alone lets the loop copy the rest of the placeholder
            // as ordinary text.
            ++i;
            continue;
        }
        // The text's own length modifiers were skipped because the values are long long: "%05d"
        // becomes "%05lld" and prints 42 as 00042.
        spec += "lld";
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, spec.c_str(), *next++);
        out += buffer;
        i = j + 1;
    }
    return out;
}
