#include "CALayer.h"

#include <algorithm>

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) { insertSublayer_atIndex(layer, sublayers_.size()); }

void CALayer::insertSublayer_atIndex(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    layer->removeFromSuperlayer();
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(std::min(index, sublayers_.size())), layer);
    layer->superlayer_ = self<CALayer>();
}

void CALayer::removeFromSuperlayer() {
    auto parent = superlayer_.lock();
    if (!parent) return;
    auto& siblings = parent->sublayers_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), shared_from_this()), siblings.end());
    superlayer_.reset();
}
