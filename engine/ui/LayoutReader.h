#pragma once

#include <string>

namespace engine::ui {

class Widget;

/// Builds widget trees from layout files (our JSON format, see engine/README.md).
/// Each load returns a new, independent tree and hands the file's named actions
/// to the ActionPlayer, bound to that tree. A missing or malformed file gives
/// null and one log line naming the file.
class LayoutReader {
public:
    /// The root widget (autoreleased), or null.
    static Widget* widgetFromFile(const std::string& file);
    /// The same from text already read; `file` names it in log lines and for its actions.
    static Widget* widgetFromText(const std::string& text, const std::string& file);
};

}  // namespace engine::ui
