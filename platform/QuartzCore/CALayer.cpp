/*
 * Keeps the layer tree, in which a superlayer owns its sublayers and each sublayer points back
 * plainly, so every change must update both sides.
 */
#include "CALayer.h"

#include <algorithm>

CALayer::~CALayer() {
    // Others may still hold a sublayer, which would keep a dangling pointer.
    for (const auto& layer : sublayers_) layer->superlayer_ = nullptr;
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) { insertSublayer_atIndex(layer, sublayers_.size()); }

void CALayer::insertSublayer_atIndex(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    layer->removeFromSuperlayer();
    // Detaching first may shorten this very list, so the index is clamped: re-adding one of three
    // sublayers passes 3, but only two remain.
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(std::min(index, sublayers_.size())), layer);
    layer->superlayer_ = this;
}

void CALayer::removeFromSuperlayer() {
    if (!superlayer_) return;
    auto& siblings = superlayer_->sublayers_;
    superlayer_ = nullptr;
    const auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& layer) { return layer.get() == this; });
    if (found == siblings.end()) return;
    const auto keepAlive = *found;  // the layer may be the superlayer's last owner of it
    siblings.erase(found);
}

CGColorRef CALayer::borderColor() const {
    static const CGColorRef black = std::make_shared<const CGColor>(CGColor{0, 0, 0, 1});
    return edge_ && edge_->borderColor ? edge_->borderColor : black;
}

CALayer::Edge& CALayer::edge() {
    if (!edge_) edge_ = std::make_unique<Edge>();
    return *edge_;
}
