#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of what the director runs: a holder for one layer.
class Scene final : public Node {
public:
    explicit Scene(Ptr<Layer> layer) : layer_(add(std::move(layer))) {}

    Layer& layer() const { return *layer_; }

private:
    Layer* layer_;
};

/// Gives a node class its `create()`.
template <class T>
struct Creatable {
    static Ptr<T> create() { return make<T>(); }
};

/// Gives a layer class its `create()` and its `scene()`.
template <class T>
struct SceneMaker : Creatable<T> {
    static Ptr<Scene> scene() { return make<Scene>(make<T>()); }
};

using SceneFactory = Ptr<Scene> (*)();

} // namespace engine
