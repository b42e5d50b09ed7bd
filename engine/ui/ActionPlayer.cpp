/*
 * Keeps one entry per layout file with its actions, their loop settings, the tree they play on and
 * the last started run of each name. addFile has to fill the entry before playAction can find
 * anything. Replaying and releasing both go through stopAction, which takes a run out of the table
 * and stops it on its target.
 */
#include "engine/ui/ActionPlayer.h"

#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

ActionPlayer* ActionPlayer::getInstance() {
    static ActionPlayer instance;
    return &instance;
}

std::string ActionPlayer::key(const std::string& file) {
    size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

void ActionPlayer::addFile(const std::string& file, std::vector<std::shared_ptr<const LayoutActionData>> actions,
                           Widget* root) {
    FileActions& f = files_[key(file)];
    for (auto& a : actions) {
        // An existing loop setting wins over the file's, so a choice made with setLoop survives
        // loading the same file again.
        if (!f.loops.count(a->name)) f.loops[a->name] = a->loop;
        f.actions[a->name] = std::move(a);
    }
    f.root = root;
}

// Actions and loop settings stay, so playing works again once addFile supplies a new tree. An
// entry already pointing at a newer tree is left alone.
void ActionPlayer::forgetRoot(Widget* root) {
    for (auto& [name, f] : files_)
        if (f.root == root) f.root = nullptr;
}

bool ActionPlayer::playAction(const std::string& file, const std::string& name, std::function<void()> onEnd) {
    auto fit = files_.find(key(file));
    if (fit == files_.end() || !fit->second.actions.count(name)) {
        log("layout action \"%s\" of %s is not loaded", name.c_str(), file.c_str());
        return false;
    }
    FileActions& f = fit->second;
    if (!f.root) {
        log("layout action \"%s\" of %s: its tree is gone", name.c_str(), file.c_str());
        return false;
    }
    stopAction(file, name);
    LayoutAction* action = LayoutAction::create(f.actions[name], f.root, f.loops[name], std::move(onEnd));
    if (!action) return false;
    f.running[name] = action;
    f.root->runAction(action);
    return true;
}

void ActionPlayer::stopAction(const std::string& file, const std::string& name) {
    auto fit = files_.find(key(file));
    if (fit == files_.end()) return;
    auto rit = fit->second.running.find(name);
    if (rit == fit->second.running.end()) return;
    // Holds its own reference, because erasing the entry drops the table's while the action is
    // still needed below.
    RefPtr<LayoutAction> action = rit->second;
    fit->second.running.erase(rit);
    if (action->getTarget()) action->getTarget()->stopAction(action.get());
}

void ActionPlayer::setLoop(const std::string& file, const std::string& name, bool loop) {
    auto fit = files_.find(key(file));
    if (fit != files_.end() && fit->second.actions.count(name)) fit->second.loops[name] = loop;
}

void ActionPlayer::releaseActions(const std::string& file) {
    auto fit = files_.find(key(file));
    if (fit == files_.end()) return;
    // stopAction erases from running, so the names are copied first to avoid looping over a map
    // that changes.
    std::vector<std::string> names;
    for (auto& [name, action] : fit->second.running) names.push_back(name);
    for (const std::string& name : names) stopAction(file, name);
    files_.erase(key(file));
}

}  // namespace engine::ui
