#pragma once

namespace engine {

/// printf-style line to standard error (a newline is added).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
