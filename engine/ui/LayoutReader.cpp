/*
 * Turns the JSON text of a layout file into a widget tree and a list of named actions. Sprite
 * sheets are registered first, then the tree is built from the root down, then the actions are
 * read. One field reader goes through every step and gathers errors with the path of the offending
 * value, so most checks report a failure and carry on, and the result is judged at a few points by
 * asking whether the reader is still ok. The actions reach the player only when the whole file has
 * passed, so a malformed file yields null and registers no animation.
 */
#include "engine/ui/LayoutReader.h"

#include <memory>
#include <vector>

#include "engine/armature/JsonFieldReader.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

namespace engine::ui {

namespace {

using rapidjson::Value;
using J = JsonFieldReader;

// Deeper trees than this are taken as malformed (and keep the reader's recursion bounded).
constexpr int kMaxDepth = 64;

// The names are matched exactly, including case. An unknown one fails the load, so a new widget
// kind needs a line here and, if it has its own fields, a branch in readKindProperties.
Widget* createOfType(J& in, const std::string& type, const std::string& path) {
    if (type == "Widget") return Widget::create();
    if (type == "Panel") return Panel::create();
    if (type == "Button") return Button::create();
    if (type == "ImageView") return ImageView::create();
    if (type == "Text") return Text::create();
    if (type == "TextBMFont") return TextBMFont::create();
    if (type == "LoadingBar") return LoadingBar::create();
    if (type == "CheckBox") return CheckBox::create();
    if (type == "ScrollView") return ScrollView::create();
    if (type == "ListView") return ListView::create();
    in.fail(J::join(path, "type"), "unknown widget type \"" + type + "\"");
    return nullptr;
}

// Applies the fields that belong to one kind of widget. The first chain picks a single branch, but
// the Panel, ScrollView and ListView checks after it stand alone because those classes derive from
// one another: a list passes all three and gets its background, then its scrolling, then its item
// margin.
void readKindProperties(J& in, const Value& v, Widget* w, const std::string& path) {
    bool isFrame = in.boolean(v, "isFrame", false, path);
    if (auto* b = dynamic_cast<Button*>(w)) {
        b->loadTextures(in.string(v, "normal", "", path), in.string(v, "pressed", "", path),
                        in.string(v, "disabled", "", path), isFrame);
        b->setTitleFontName(in.string(v, "titleFont", "", path));
        b->setTitleFontSize(in.number(v, "titleFontSize", 24, path));
        b->setTitleColor(in.color(v, "titleColor", Color3B::WHITE, path));
        b->setTitleText(in.string(v, "title", "", path));
    } else if (auto* i = dynamic_cast<ImageView*>(w)) {
        // The mode is set before the picture so that loadTexture builds the right kind of
        // renderer.
        i->setScale9Enabled(in.boolean(v, "nineSlice", false, path));
        i->loadTexture(in.string(v, "picture", "", path), isFrame);
        if (const Value* c = in.array(v, "capInsets", false, path)) {
            // The size is tested first, so the four elements are indexed only when they exist, and
            // each is known to be a number before GetFloat reads it.
            if (c->Size() != 4 || !(*c)[0].IsNumber() || !(*c)[1].IsNumber() || !(*c)[2].IsNumber() ||
                !(*c)[3].IsNumber())
                in.fail(J::join(path, "capInsets"), "not [x, y, width, height]");
            else
                i->setCapInsets(Rect((*c)[0].GetFloat(), (*c)[1].GetFloat(), (*c)[2].GetFloat(), (*c)[3].GetFloat()));
        }
    } else if (auto* t = dynamic_cast<Text*>(w)) {
        t->setFontName(in.string(v, "font", "", path));
        t->setFontSize(in.number(v, "fontSize", 20, path));
        Color3B c = in.color(v, "textColor", Color3B::WHITE, path);
        // The file gives only red, green and blue here, so the text colour is made fully opaque.
        t->setTextColor({c.r, c.g, c.b, 255});
        t->setString(in.string(v, "text", "", path));
    } else if (auto* f = dynamic_cast<TextBMFont*>(w)) {
        f->setString(in.string(v, "text", "", path));
        f->setFntFile(in.string(v, "fnt", "", path));
    } else if (auto* bar = dynamic_cast<LoadingBar*>(w)) {
        bar->loadTexture(in.string(v, "picture", "", path), isFrame);
        std::string d = in.string(v, "direction", "left", path);
        // A wrong word fails the load, yet the code runs on with the left direction; the
        // half-configured bar is never returned.
        if (d != "left" && d != "right") in.fail(J::join(path, "direction"), "not \"left\" or \"right\"");
        bar->setDirection(d == "right" ? LoadingBar::Direction::Right : LoadingBar::Direction::Left);
        bar->setPercent(in.number(v, "percent", 100, path));
    } else if (auto* box = dynamic_cast<CheckBox*>(w)) {
        box->loadTextures(in.string(v, "box", "", path), in.string(v, "tick", "", path), isFrame);
        box->setSelected(in.boolean(v, "selected", false, path));
    }
    if (auto* panel = dynamic_cast<Panel*>(w)) {
        // The opacity is checked even when there is no background colour, but it takes effect only
        // together with one.
        int opacity = in.integer(v, "backgroundOpacity", 255, path);
        if (opacity < 0 || opacity > 255) in.fail(J::join(path, "backgroundOpacity"), "not within 0..255");
        if (v.HasMember("backgroundColor"))
            panel->setBackgroundColor(in.color(v, "backgroundColor", Color3B::WHITE, path),
                                      static_cast<uint8_t>(opacity & 0xff));
        // The background has a frame flag of its own, so isFrame does not affect it.
        panel->setBackgroundImage(in.string(v, "backgroundImage", "", path),
                                  in.boolean(v, "backgroundIsFrame", false, path));
    }
    if (auto* scroll = dynamic_cast<ScrollView*>(w)) {
        std::string d = in.string(v, "direction", "vertical", path);
        if (d != "vertical" && d != "horizontal")
            in.fail(J::join(path, "direction"), "not \"vertical\" or \"horizontal\"");
        scroll->setDirection(d == "horizontal" ? ScrollView::Direction::Horizontal : ScrollView::Direction::Vertical);
        scroll->setBounceEnabled(in.boolean(v, "bounce", false, path));
        Vec2 inner = in.pair(v, "innerSize", {0, 0}, path);
        // For a list this size lasts only until the first item is added, because the list then
        // computes the inner size from its items.
        scroll->setInnerContainerSize({inner.x, inner.y});
    }
    if (auto* list = dynamic_cast<ListView*>(w)) list->setItemsMargin(in.number(v, "itemsMargin", 0, path));
}

// Builds one widget and, by recursion, everything below it. Later fields override what earlier
// ones set, so the order of the calls matters. Null is returned on any failure, including one in a
// descendant, and the reader then holds the reason.
Widget* readWidget(J& in, const Value& v, const std::string& path, int depth) {
    if (!v.IsObject()) {
        in.fail(path, "not a widget object");
        return nullptr;
    }
    // The root is at depth 0, so a widget at depth 64 is still accepted and one at depth 65 fails.
    if (depth > kMaxDepth) {
        in.fail(path, "widgets nested too deep");
        return nullptr;
    }
    std::string type = in.name(v, "type", path);
    // Without a usable type there is nothing to create, so this error ends the work at once
    // instead of waiting for the check at the end.
    if (!in.ok()) return nullptr;
    Widget* w = createOfType(in, type, path);
    if (!w) return nullptr;
    w->setName(in.string(v, "name", "", path));
    w->setTag(in.integer(v, "tag", Node::kInvalidTag, path));
    // The fallback is the size of the fresh widget, which passes the sign check below and is not
    // applied unless the file has a size.
    Vec2 size = in.pair(v, "size", {w->getContentSize().width, w->getContentSize().height}, path);
    if (size.x < 0 || size.y < 0) in.fail(J::join(path, "size"), "negative");
    readKindProperties(in, v, w, path);
    // Set after the kind's fields because loading a picture changes the content size. With a 40x40
    // picture and a size of 200 by 60 the widget ends at 200x60; without the field it keeps the
    // picture's 40x40.
    if (v.HasMember("size")) w->setContentSize({size.x, size.y});
    w->setAnchorPoint(in.pair(v, "anchor", w->getAnchorPoint(), path));
    w->setPosition(in.number(v, "x", 0, path), in.number(v, "y", 0, path));
    w->setScaleX(in.number(v, "scaleX", 1, path));
    w->setScaleY(in.number(v, "scaleY", 1, path));
    w->setRotation(in.number(v, "rotation", 0, path));
    w->setLocalZOrder(in.integer(v, "z", 0, path));
    w->setVisible(in.boolean(v, "visible", true, path));
    w->setColor(in.color(v, "color", Color3B::WHITE, path));
    int opacity = in.integer(v, "opacity", 255, path);
    if (opacity < 0 || opacity > 255) in.fail(J::join(path, "opacity"), "not within 0..255");
    // The mask keeps the cast within a byte for a value that was just refused: 300 would become
    // 44, but the load has already failed by then.
    w->setOpacity(static_cast<uint8_t>(opacity & 0xff));
    w->setClippingEnabled(in.boolean(v, "clipping", w->isClippingEnabled(), path));
    w->setEnabled(in.boolean(v, "enabled", true, path));
    w->setBright(in.boolean(v, "bright", true, path));
    // The fallback is the widget's current setting, so a check box, which turns touch on in its
    // init, stays touchable when the file leaves the field out. Clipping works the same way.
    w->setTouchEnabled(in.boolean(v, "touchEnabled", w->isTouchEnabled(), path));
    if (const Value* children = in.array(v, "children", false, path)) {
        auto* list = dynamic_cast<ListView*>(w);
        for (rapidjson::SizeType i = 0; i < children->Size() && in.ok(); ++i) {
            // The child is complete before it is attached, so a list lays it out with its final
            // size, scale and anchor, and a plain parent receives its final z order.
            Widget* child = readWidget(in, (*children)[i], J::index(J::join(path, "children"), i), depth + 1);
            if (!child) break;
            if (list)
                list->pushBackCustomItem(child);
            else
                w->addChild(child, child->getLocalZOrder());
        }
    }
    // Errors that did not stop the work above are caught here, so a parent sees null and stops
    // adding children.
    return in.ok() ? w : nullptr;
}

// Reads one action and enforces the rules that playback relies on: a length of at least 1, and key
// frames that lie within the length and grow strictly. The returned object may be incomplete after
// an error, so callers must ask the reader whether it is still ok.
std::shared_ptr<const LayoutActionData> readAction(J& in, const Value& v, const std::string& path) {
    auto a = std::make_shared<LayoutActionData>();
    a->name = in.name(v, "name", path);
    a->length = in.integer(v, "length", 0, path);
    // The fallback of 0 makes a missing length fail as well. Playback needs at least 1, because a
    // looping action takes the remainder by this length.
    if (in.ok() && a->length < 1) in.fail(J::join(path, "length"), "missing or below 1");
    a->loop = in.boolean(v, "loop", false, path);
    const Value* tracks = in.array(v, "tracks", true, path);
    for (rapidjson::SizeType i = 0; tracks && i < tracks->Size() && in.ok(); ++i) {
        std::string tp = J::index(J::join(path, "tracks"), i);
        const Value& t = (*tracks)[i];
        LayoutTrack track;
        track.widgetName = in.string(t, "widget", "", tp);
        track.widgetTag = in.integer(t, "tag", -1, tp);
        // A track needs a name or a tag other than -1; when both are given, LayoutAction looks the
        // widget up by name.
        if (in.ok() && track.widgetName.empty() && track.widgetTag == -1) in.fail(tp, "names no widget or tag");
        const Value* keys = in.array(t, "keyframes", true, tp);
        LayoutKeyframe previous;
        for (rapidjson::SizeType k = 0; keys && k < keys->Size() && in.ok(); ++k) {
            std::string kp = J::index(J::join(tp, "keyframes"), k);
            const Value& kv = (*keys)[k];
            // Starting from a copy of the previous key carries over its values and its has-flags.
            // With x 10 and y 20 at frame 0 and only x 50 at frame 30, the second key holds (50,
            // 20). A property that no key has named so far stays unflagged, and playback leaves it
            // alone on the widget.
            LayoutKeyframe key = previous;
            // The fallback of -1 lies outside the range, so a key without a frame fails the next
            // check.
            key.frame = in.integer(kv, "frame", -1, kp);
            if (in.ok() && (key.frame < 0 || key.frame > a->length))
                in.fail(J::join(kp, "frame"), "missing or outside 0..length");
            // Equal frames are refused too. The search in LayoutAction::apply takes the first
            // later key, which is the right neighbour only in growing order.
            if (in.ok() && k > 0 && key.frame <= previous.frame) in.fail(J::join(kp, "frame"), "frames must grow");
            // HasMember may be called only on a JSON object, so the type is tested first here and
            // in the checks below.
            if (kv.IsObject() && (kv.HasMember("x") || kv.HasMember("y"))) {
                key.hasPosition = true;
                key.position = {in.number(kv, "x", previous.position.x, kp),
                                in.number(kv, "y", previous.position.y, kp)};
            }
            if (kv.IsObject() && (kv.HasMember("scaleX") || kv.HasMember("scaleY"))) {
                key.hasScale = true;
                key.scaleX = in.number(kv, "scaleX", previous.scaleX, kp);
                key.scaleY = in.number(kv, "scaleY", previous.scaleY, kp);
            }
            if (kv.IsObject() && kv.HasMember("rotation")) {
                key.hasRotation = true;
                key.rotation = in.number(kv, "rotation", 0, kp);
            }
            if (kv.IsObject() && kv.HasMember("opacity")) {
                key.hasOpacity = true;
                key.opacity = in.number(kv, "opacity", 255, kp);
            }
            if (kv.IsObject() && kv.HasMember("visible")) {
                key.hasVisible = true;
                key.visible = in.boolean(kv, "visible", true, kp);
            }
            track.keyframes.push_back(key);
            previous = key;
        }
        a->tracks.push_back(std::move(track));
    }
    return a;
}

}  // namespace

Widget* LayoutReader::widgetFromFile(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        log("layout file %s not found", file.c_str());
        return nullptr;
    }
    return widgetFromText(files->getStringFromFile(file), file);
}

Widget* LayoutReader::widgetFromText(const std::string& text, const std::string& file) {
    J in;
    rapidjson::Document doc;
    // Holds the tree while the actions are read and registered. It lets go on return, so a caller
    // that wants to keep the widget must retain it.
    RefPtr<Widget> root;
    std::vector<std::shared_ptr<const LayoutActionData>> actions;
    if (in.parse(text, doc)) {
        // The sheets come before the root because widgets look for their sprite frames while they
        // are being read. Sheets already added stay in the shared cache even if the file fails
        // later.
        if (const Value* sheets = in.array(doc, "sheets", false, "")) {
            for (rapidjson::SizeType i = 0; i < sheets->Size(); ++i)
                if (!(*sheets)[i].IsString())
                    in.fail(J::index("sheets", i), "not a file name");
                else
                    SpriteFrameCache::getInstance()->addSpriteFramesWithFile((*sheets)[i].GetString());
        }
        if (const Value* r = in.object(doc, "root", true, "")) root = readWidget(in, *r, "root", 0);
        if (const Value* list = in.array(doc, "actions", false, ""))
            for (rapidjson::SizeType i = 0; i < list->Size() && in.ok(); ++i)
                actions.push_back(readAction(in, (*list)[i], J::index("actions", i)));
    }
    // Nothing has been handed to the player yet, so giving up here needs no undoing there.
    if (!in.ok() || !root) {
        log("layout file %s is malformed: %s", file.c_str(), in.error().c_str());
        return nullptr;
    }
    root->markAsLayoutRoot();
    ActionPlayer::getInstance()->addFile(file, std::move(actions), root.get());
    return root.get();
}

}  // namespace engine::ui
