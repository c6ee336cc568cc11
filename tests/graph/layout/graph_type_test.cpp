// Which types carry a chosen object: the object box is enabled and the mask legend's bar takes the
// object's colour for exactly these.
#include "graph/layout/graph_type.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

TEST(GraphType, ChosenObjectsAreTheTypesWithAnObjectBox)
{
    using T = GraphType;
    for (GraphType type : {T::Fixed, T::Moving, T::List, T::Planet, T::MeteorStream})
        EXPECT_TRUE(HasChosenObject(type)) << GraphTypeName(type).toStdString();
    for (GraphType type : {T::Sun, T::Moon, T::AllPlanets, T::LunarCalendar, T::WorldMap, T::Unknown})
        EXPECT_FALSE(HasChosenObject(type)) << GraphTypeName(type).toStdString();
}

} // namespace
} // namespace graph
