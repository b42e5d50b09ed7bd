#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/LayoutAction.h"

namespace engine::ui {

/// The named actions of loaded layout files. Files are keyed by their file
/// name without folders ("UI/a.json" and "a.json" are one file). An action
/// plays on the tree most recently loaded from its file.
class ActionPlayer {
public:
    static ActionPlayer* getInstance();

    /// Called by the layout reader for each tree it loads.
    void addFile(const std::string& file, std::vector<std::shared_ptr<const LayoutActionData>> actions, Widget* root);
    /// Called when a loaded root dies, so nothing refers to it.
    void forgetRoot(Widget* root);

    /// False (logged) when the file or action is unknown or its tree is gone; `onEnd`
    /// is then never called, so a caller waiting for it must go on by itself.
    [[nodiscard]] bool playAction(const std::string& file, const std::string& name, std::function<void()> onEnd = {});
    void stopAction(const std::string& file, const std::string& name);
    /// Changes whether later plays of the action loop.
    void setLoop(const std::string& file, const std::string& name, bool loop);
    /// Stops the file's actions and forgets them (a screen leaving).
    void releaseActions(const std::string& file);

private:
    struct FileActions {
        std::map<std::string, std::shared_ptr<const LayoutActionData>> actions;
        std::map<std::string, bool> loops;
        Widget* root = nullptr;  // not retained; cleared by forgetRoot
        std::map<std::string, RefPtr<LayoutAction>> running;
    };
    static std::string key(const std::string& file);
    std::map<std::string, FileActions> files_;
};

}  // namespace engine::ui
