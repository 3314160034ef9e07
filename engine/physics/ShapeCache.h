#pragma once

#include <box2d/box2d.h>

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The outlines of bodies, by name, read from property lists:
///
///   metadata   format 1; ptm_ratio, the file's units in a metre
///   bodies     for each name its "fixtures", each with density, friction, restitution, isSensor,
///              filter_categoryBits, filter_maskBits, filter_groupIndex and a fixture_type:
///     POLYGON  "polygons": convex ones, each an array of three to eight points "{x, y}"
///     CIRCLE   "circle": its radius and position
class ShapeCache {
public:
    struct Fixture {
        b2FixtureDef definition;
        std::variant<b2PolygonShape, b2CircleShape> shape;
    };

    /// A missing or broken file is reported, and adds nothing.
    void addShapesWithFile(std::string_view file);
    /// An unknown name is reported, and leaves the body as it is.
    void addFixturesToBody(b2Body& body, std::string_view name) const;

private:
    std::map<std::string, std::vector<Fixture>, std::less<>> bodies_;
};

ShapeCache& shapeCache();

} // namespace engine
