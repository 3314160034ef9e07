/*
 * Reads body outlines from a property list into Box2D shapes and puts them on bodies as fixtures.
 * Loading checks the format and the scale first, then parses each entry into shapes in metres and
 * a material. Results gather in a local map and reach the cache only when the whole file has been
 * read. Fixtures are later made from the cached shapes, so load a file before asking for its
 * names.
 */
#include "engine/physics/ShapeCache.h"

#include "engine/core/Files.h"
#include "engine/core/Plist.h"

#include <optional>
#include <sstream>

namespace engine {
namespace {

using Shape = decltype(ShapeCache::Fixture::shape);

/// In square metres. Box2D aborts on a polygon that collapses into a line.
constexpr float smallestArea = 0.01f;

// Parses text such as "{64, -16}" and converts it to metres: at 32 units per metre that is (2,
// -0.5). The stream skips spaces, and reading stops after the second number.
std::optional<b2Vec2> readPoint(const Plist& text, float unitsPerMetre) {
    std::istringstream stream(text.text());
    b2Vec2 point;
    char open = 0;
    char comma = 0;
    if (!(stream >> open >> point.x >> comma >> point.y) || open != '{' || comma != ',')
        return std::nullopt;
    return 1 / unitsPerMetre * point;
}

std::optional<Shape> readPolygon(const Plist& points, float unitsPerMetre) {
    std::vector<b2Vec2> corners;
    for (const Plist& text : points.items()) {
        const auto corner = readPoint(text, unitsPerMetre);
        if (!corner)
            return std::nullopt;
        corners.push_back(*corner);
    }
    // The shoelace sum gives the signed area, negative for clockwise corners, hence the absolute
    // value below. A square of side 1 m sums to 1; a box of 0.1 by 0.05 m has 0.005 and is
    // refused.
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        area += b2Cross(corners[i], corners[(i + 1) % corners.size()]) / 2;
    // This must come before `Set`, which asserts on bad counts. Fewer than three corners enclose
    // no area, so the same test refuses them, an empty list included.
    if (corners.size() > b2_maxPolygonVertices || b2Abs(area) < smallestArea)
        return std::nullopt;
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int32>(corners.size()));
    return polygon;
}

std::optional<Shape> readCircle(const Plist& entry, float unitsPerMetre) {
    const auto centre = readPoint(entry["position"], unitsPerMetre);
    if (!centre || entry["radius"].number() <= 0)
        return std::nullopt;
    b2CircleShape circle;
    circle.m_p = *centre;
    circle.m_radius = entry["radius"].number() / unitsPerMetre;
    return circle;
}

b2FixtureDef readMaterial(const Plist& entry) {
    const auto whole = [&](std::string_view key, int fallback) {
        return static_cast<int>(entry[key].number(static_cast<float>(fallback)));
    };
    b2FixtureDef fixture;
    fixture.density = entry["density"].number();
    fixture.friction = entry["friction"].number();
    fixture.restitution = entry["restitution"].number();
    fixture.isSensor = entry["isSensor"].flag();
    // Numbers are narrowed to 16 bits, so a mask of -1 becomes 65535, which matches every
    // category.
    fixture.filter.categoryBits = static_cast<uint16>(whole("filter_categoryBits", fixture.filter.categoryBits));
    fixture.filter.maskBits = static_cast<uint16>(whole("filter_maskBits", fixture.filter.maskBits));
    fixture.filter.groupIndex = static_cast<int16>(whole("filter_groupIndex", 0));
    return fixture;
}

/// One for each shape of the entry; empty where that one is broken.
std::vector<std::optional<Shape>> readShapes(const Plist& entry, float unitsPerMetre) {
    if (entry["fixture_type"].text() == "CIRCLE")
        return {readCircle(entry["circle"], unitsPerMetre)};
    std::vector<std::optional<Shape>> shapes;
    for (const Plist& points : entry["polygons"].items())
        shapes.push_back(readPolygon(points, unitsPerMetre));
    return shapes;
}

} // namespace

void ShapeCache::addShapesWithFile(std::string_view file) {
    const Plist root = Plist::load(file);
    if (!root)
        return;
    const float unitsPerMetre = root["metadata"]["ptm_ratio"].number();
    if (root["metadata"]["format"].number() != 1 || unitsPerMetre <= 0)
        return files().reportMissing(file, "not a shape file of format 1");

    // Filled first and moved over at the end, so that a broken shape late in the file leaves
    // `bodies_` untouched.
    decltype(bodies_) found;
    for (const Plist& body : root["bodies"].items()) {
        for (const Plist& entry : body["fixtures"].items()) {
            for (const std::optional<Shape>& shape : readShapes(entry, unitsPerMetre)) {
                if (!shape)
                    return files().reportMissing(file, "a broken shape in " + body.key());
                found[body.key()].push_back({readMaterial(entry), *shape});
            }
        }
    }
    // A name that an earlier file gave is replaced whole; its fixtures are not merged with the new
    // ones.
    for (auto& [name, fixtures] : found)
        bodies_[name] = std::move(fixtures);
}

void ShapeCache::addFixturesToBody(b2Body& body, std::string_view name) const {
    const auto found = bodies_.find(name);
    if (found == bodies_.end())
        return files().reportMissing(name, "no shape of this name");
    for (const Fixture& fixture : found->second) {
        b2FixtureDef definition = fixture.definition;
        // The pointer is set on a copy for this call only, because Box2D clones the shape. Stored
        // in the cache, it would dangle once the fixture moved.
        definition.shape = std::visit([](const b2Shape& shape) { return &shape; }, fixture.shape);
        body.CreateFixture(&definition);
    }
}

} // namespace engine
