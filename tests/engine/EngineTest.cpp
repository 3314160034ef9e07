/*
 * Checks that asking for director() or store() with no engine alive ends the process with a
 * message naming the call.
 */
#include "engine/Engine.h"
#include "engine/core/Store.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Engine, AServiceAskedForWithoutAnEngineSaysWhatToDo) {
    EXPECT_DEATH(director(), "director\\(\\) needs an engine: make an engine::Engine before you ask for it");
    EXPECT_DEATH(store(), "store\\(\\) needs an engine");
}

} // namespace
} // namespace engine
