#pragma once

namespace engine {

/// Where each line of a label sits across the label's width.
enum class TextHAlignment { Left, Center, Right };

}  // namespace engine
