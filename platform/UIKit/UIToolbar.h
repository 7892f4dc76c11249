#pragma once
#include <vector>

#include "UIBarButtonItem.h"
#include "UIControl.h"

// The button the toolbar shows for one titled item.
class UIToolbarButton : public UIControl {
public:
    std::shared_ptr<UIBarButtonItem> item() const { return item_.lock(); }
    NSString title() const;
    std::optional<std::string> inspectTitle() const override { return title(); }
    void inspectDetails(nlohmann::json& node) const override;

private:
    friend class UIToolbar;
    std::weak_ptr<UIBarButtonItem> item_;
};

class UIToolbar : public UIView {
public:
    std::shared_ptr<UIToolbar> init() {
        UIView::initWithFrame(CGRectZero);
        return self<UIToolbar>();
    }

    const std::vector<std::shared_ptr<UIBarButtonItem>>& items() const { return items_; }
    void setItems(const std::vector<std::shared_ptr<UIBarButtonItem>>& items);

    void inspectDetails(nlohmann::json& node) const override;

protected:
    void layoutSubviews() override;

private:
    std::vector<std::shared_ptr<UIBarButtonItem>> items_;
    // The item's button views are the toolbar's subviews, in the order of the items; not kept
    // apart, since hidden toolbars gather with their overlays.
    std::vector<std::shared_ptr<UIToolbarButton>> buttons() const;
};
