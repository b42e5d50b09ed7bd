#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// A scroll view whose children are items laid out in a row (horizontal) or a
/// column (vertical, the first item at the top), separated by the item margin,
/// which may be negative to overlap them. Items are laid out at once whenever
/// the list changes; the inner container grows to hold them.
class ListView : public ScrollView {
public:
    static ListView* create();
    bool init() override;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    /// The widget copied by the default items (retained; a copy is kept).
    void setItemModel(Widget* model);
    Widget* getItemModel() const { return model_.get(); }
    /// Appends a copy of the item model (nothing without one).
    void pushBackDefaultItem();
    void insertDefaultItem(size_t index);
    void pushBackCustomItem(Widget* item);
    /// An index past the end appends.
    void insertCustomItem(Widget* item, size_t index);
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();
    /// Null for an index out of range.
    Widget* getItem(size_t index) const;
    const std::vector<Widget*>& getItems() const { return items_; }
    /// -1 when the widget is not an item of this list.
    int getIndex(const Widget* item) const;

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* original) override;
    void onInnerSizeChanged() override { placeItems(); }

private:
    void refreshView();
    void placeItems();

    float margin_ = 0;
    RefPtr<Widget> model_;
    std::vector<Widget*> items_;  // children of the inner container
    bool placing_ = false;
};

}  // namespace engine::ui
