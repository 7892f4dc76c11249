#pragma once
#include <memory>
#include <vector>

#include "CoreGraphics/CGColor.h"
#include "CoreGraphics/CGGeometry.h"
#include "objc/NSObject.h"

class CALayer : public NSObject {
public:
    CALayer() = default;
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    static std::shared_ptr<CALayer> layer() { return alloc<CALayer>(); }

    CGRect frame() const { return frame_; }
    void setFrame(const CGRect& frame) { frame_ = frame; }
    CGColorRef backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(CGColorRef color) { backgroundColor_ = std::move(color); }
    CGFloat cornerRadius() const { return edge_ ? edge_->cornerRadius : 0; }
    void setCornerRadius(CGFloat radius) { edge().cornerRadius = radius; }
    CGFloat borderWidth() const { return edge_ ? edge_->borderWidth : 0; }
    void setBorderWidth(CGFloat width) { edge().borderWidth = width; }
    // Opaque black unless set.
    CGColorRef borderColor() const;
    void setBorderColor(CGColorRef color) { edge().borderColor = std::move(color); }

    // Later sublayers lie above earlier ones.
    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    void insertSublayer_atIndex(const std::shared_ptr<CALayer>& layer, std::size_t index);
    void removeFromSuperlayer();
    // A layer may live inside its view (UIView's own), so the superlayer is given plainly.
    CALayer* superlayer() const { return superlayer_; }
    ~CALayer() override;

private:
    CGRect frame_;
    CGColorRef backgroundColor_;
    // Corners and border, made when one is set: most layers have neither.
    struct Edge {
        CGFloat cornerRadius = 0;
        CGFloat borderWidth = 0;
        CGColorRef borderColor;  // null stands for the default
    };
    Edge& edge();
    std::unique_ptr<Edge> edge_;
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    // Not owned; the superlayer clears it when it lets the layer go or goes itself. A plain
    // pointer rather than a weak one: every view has a layer, and every byte counts.
    CALayer* superlayer_ = nullptr;
};
