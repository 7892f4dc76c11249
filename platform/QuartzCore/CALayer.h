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
    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius) { cornerRadius_ = radius; }
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat width) { borderWidth_ = width; }
    // Opaque black unless set.
    CGColorRef borderColor() const { return borderColor_; }
    void setBorderColor(CGColorRef color) { borderColor_ = std::move(color); }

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
    CGFloat cornerRadius_ = 0;
    CGFloat borderWidth_ = 0;
    CGColorRef borderColor_ = std::make_shared<const CGColor>(CGColor{0, 0, 0, 1});
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    // Not owned; the superlayer clears it when it lets the layer go or goes itself. A plain
    // pointer rather than a weak one: every view has a layer, and every byte counts.
    CALayer* superlayer_ = nullptr;
};
