/*
 * Writes small shape files, loads them into the cache and checks the fixtures that a Box2D body
 * gets from them. Mass and centre show whether units became metres and whether the density was
 * used. The world has no gravity and is not stepped.
 */
#include "engine/physics/ShapeCache.h"
#include "tests/engine/Stage.h"

#include <fmt/core.h>

namespace engine {
namespace {

class Shapes : public Stage {
protected:
    /// Loads a file of ten units a metre that holds one fixture, and returns a body that took it.
    b2Body& load(const std::string& name, std::string_view fixture, int format = 1) {
        writeFile(name + ".plist", fmt::format(R"(<plist><dict>
            <key>metadata</key><dict><key>format</key><real>{}</real><key>ptm_ratio</key><real>10</real></dict>
            <key>bodies</key><dict><key>{}</key><dict><key>fixtures</key><array><dict>
            <key>density</key><real>2</real>{}</dict></array></dict></dict></dict></plist>)",
                                               format, name, fixture));
        shapeCache().addShapesWithFile(name + ".plist");
        b2BodyDef definition;
        // Box2D gives a static body no mass, so the mass checks need a dynamic one.
        definition.type = b2_dynamicBody;
        b2Body& body = *world_.CreateBody(&definition);
        shapeCache().addFixturesToBody(body, name);
        return body;
    }

    static std::string polygon(std::initializer_list<std::string_view> points) {
        std::string text = "<key>fixture_type</key><string>POLYGON</string><key>polygons</key><array><array>";
        for (const std::string_view point : points)
            text += fmt::format("<string>{}</string>", point);
        return text + "</array></array>";
    }

private:
    // Owns the bodies, so the references that `load` returns stay valid until the test ends.
    b2World world_{{0, 0}};
};

TEST_F(Shapes, PolygonsAndCirclesComeInMetresWithTheirMaterial) {
    // Ten units a metre make a triangle of 3 x 2 metres: area 3, times density 2, is 6. The uneven
    // spaces and decimals must not matter.
    EXPECT_FLOAT_EQ(load("wedge", polygon({"{0, 0}", "{ 30,0 }", "{0, -20.0}"})).GetMass(), 6);

    const b2Body& ball = load("ball", R"(<key>fixture_type</key><string>CIRCLE</string>
        <key>circle</key><dict><key>radius</key><real>10</real><key>position</key><string>{5, -20}</string></dict>
        <key>isSensor</key><true/><key>filter_maskBits</key><integer>6</integer>)");
    // Radius 10 is one metre, so the area is pi; the centre's -20 becomes -2.
    EXPECT_FLOAT_EQ(ball.GetMass(), 2 * b2_pi);
    EXPECT_FLOAT_EQ(ball.GetLocalCenter().y, -2);
    EXPECT_TRUE(ball.GetFixtureList()->IsSensor());
    EXPECT_EQ(ball.GetFixtureList()->GetFilterData().maskBits, 6);
}

TEST_F(Shapes, ABrokenFileIsReportedAndGivesNoFixtures) {
    // Three points on one line, a semicolon for a comma, and good points under format 2.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"flat", polygon({"{0, 0}", "{10, 10}", "{20, 20}"}), 1},
        {"garbled", polygon({"{0, 0}", "{30, 0}", "{0; 20}"}), 1},
        {"newer", polygon({"{0, 0}", "{30, 0}", "{0, 20}"}), 2},
    };
    for (const auto& [name, fixture, format] : cases) {
        EXPECT_EQ(load(name, fixture, format).GetFixtureList(), nullptr);
        // Loading reports the file, then asking for the fixtures reports the lack of a shape.
        // Taking the log empties it for the next case.
        EXPECT_THAT(log(), ElementsAre(HasSubstr(name + ".plist"), HasSubstr("no shape")));
    }
}

} // namespace
} // namespace engine
