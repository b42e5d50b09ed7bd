/*
 * Keeps an ordered list of items that are also children of the scroll view's inner container, and
 * lays them out in a row or column. Every change to the list or the margin goes through
 * refreshView, which sizes the inner container to the items and then places them. The vector holds
 * plain pointers and the container owns the widgets, so both must change together; removal through
 * the general child methods is therefore routed to the item methods.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Items take up room by their scaled size: a 100x40 item at scale 0.5 counts as 50x20.
Size scaledSize(const Widget* w) {
    return {w->getContentSize().width * w->getScaleX(), w->getContentSize().height * w->getScaleY()};
}

}  // namespace

ListView* ListView::create() {
    return createObject<ListView>();
}

Widget* ListView::createCloneInstance() const {
    return ListView::create();
}

bool ListView::init() {
    return ScrollView::init();
}

void ListView::copySpecialProperties(const Widget* original) {
    // Not ScrollView's copy: that would take the items over as plain children of the inner container.
    Panel::copySpecialProperties(original);
    auto* o = static_cast<const ListView*>(original);
    setDirection(o->getDirection());
    setBounceEnabled(o->isBounceEnabled());
    margin_ = o->margin_;
    if (o->model_) setItemModel(o->model_.get());
    // Direction and margin are already set, so each clone is laid out as in the original.
    for (Widget* item : o->items_) pushBackCustomItem(item->clone());
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

void ListView::setItemModel(Widget* model) {
    model_ = model ? model->clone() : nullptr;
}

void ListView::pushBackDefaultItem() {
    insertDefaultItem(items_.size());
}

void ListView::insertDefaultItem(size_t index) {
    if (model_) insertCustomItem(model_->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, items_.size());
}

void ListView::insertCustomItem(Widget* item, size_t index) {
    // An item that already has a parent is ignored, which also stops the same widget from being
    // listed twice.
    if (!item || item->getParent()) return;
    index = std::min(index, items_.size());
    getInnerContainer()->addChild(item);
    items_.insert(items_.begin() + static_cast<long>(index), item);
    refreshView();
}

void ListView::removeItem(size_t index) {
    if (index >= items_.size()) return;
    Widget* item = items_[index];
    // The entry goes first, since removing the child may destroy the item and would leave a
    // dangling pointer in the list.
    items_.erase(items_.begin() + static_cast<long>(index));
    getInnerContainer()->removeChild(item);
    refreshView();
}

void ListView::removeLastItem() {
    // The check matters because size() - 1 is unsigned and would wrap around on an empty list.
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    items_.clear();
    getInnerContainer()->removeAllChildren();
    refreshView();
}

void ListView::removeChild(Node* child, bool cleanup) {
    auto it = std::find(items_.begin(), items_.end(), child);
    if (it != items_.end()) {
        removeItem(static_cast<size_t>(it - items_.begin()));
        return;
    }
    ScrollView::removeChild(child, cleanup);
}

// Empties the list but leaves the inner container in place, as later items are added to it.
void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    removeAllItems();
}

Widget* ListView::getItem(size_t index) const {
    return index < items_.size() ? items_[index] : nullptr;
}

int ListView::getIndex(const Widget* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ListView::refreshView() {
    float total = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        Size s = scaledSize(items_[i]);
        // Margins count only between items: heights 40, 60 and 50 with margin 10 give 170.
        total += (getDirection() == Direction::Vertical ? s.height : s.width) + (i > 0 ? margin_ : 0);
    }
    const Size& view = getContentSize();
    setInnerContainerSize(getDirection() == Direction::Vertical ? Size(view.width, total) : Size(total, view.height));
    placeItems();
}

void ListView::placeItems() {
    // Stops a nested call, such as one from onInnerSizeChanged, while the items are being moved.
    if (placing_) return;
    placing_ = true;
    const Size& inner = getInnerContainerSize();
    // The y axis points up, so a column starts at the top edge and works down. With inner height
    // 170, heights 40, 60 and 50 and margin 10, the bottoms land at 130, 60 and 0.
    float cursor = getDirection() == Direction::Vertical ? inner.height : 0;
    for (Widget* item : items_) {
        Size s = scaledSize(item);
        Vec2 a = item->getAnchorPoint();
        if (getDirection() == Direction::Vertical) {
            cursor -= s.height;
            // The position is that of the anchor point, so the anchor's share of the scaled size
            // is added to the item's lower left corner.
            item->setPosition(a.x * s.width, cursor + a.y * s.height);
            cursor -= margin_;
        } else {
            item->setPosition(cursor + a.x * s.width, a.y * s.height);
            cursor += s.width + margin_;
        }
    }
    placing_ = false;
}

}  // namespace engine::ui
