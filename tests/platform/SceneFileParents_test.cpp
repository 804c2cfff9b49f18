// The parents of a scene's objects: loops are found, objects may lie at most
// 64 parents deep, and the check walks each object's parents once, so that a
// chain of 100,000 objects is checked as quickly as any scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scenefile/SceneFile.hpp"

namespace ef {
namespace {

// A map of point objects o1..oN; parents[i] is the id of o(i+1)'s parent (0: none).
std::string mapWithParents(const std::vector<int>& parents) {
  std::string objects;
  for (std::size_t i = 0; i < parents.size(); ++i) {
    const int id = int(i) + 1;
    objects += std::string(i ? "," : "") + R"({"id": )" + std::to_string(id) + R"(, "name": "o)" + std::to_string(id) +
               R"(", "x": 0, "y": 0, "point": true)";
    if (parents[i])
      objects +=
          R"(, "properties": [{"name": "parent", "type": "object", "value": )" + std::to_string(parents[i]) + "}]";
    objects += "}";
  }
  return R"({"layers": [{"type": "objectgroup", "name": "world", "objects": [)" + objects + "]}]}";
}

std::vector<int> chain(int n) {
  std::vector<int> parents(std::size_t(n), 0);
  for (int i = 1; i < n; ++i) parents[std::size_t(i)] = i;
  return parents;
}

std::vector<std::string> errorsOf(const std::vector<int>& parents) {
  std::vector<std::string> errors;
  parseSceneFile(mapWithParents(parents), "p.tmj", errors);
  return errors;
}

TEST(SceneFileParents, LoopsAndDepthAreReportedOnTheObjectsConcerned) {
  EXPECT_TRUE(errorsOf(chain(65)).empty()) << "o65 lies 64 parents deep";
  EXPECT_EQ(errorsOf(chain(66)),
            std::vector<std::string>{"p.tmj: o66: parent: the object lies 65 parents deep; at most 64 are taken"});
  // o1 -> o2 -> o3 -> o1 is a loop; o4 and o5 hang below it and are not its members.
  const std::vector<std::string> loop = errorsOf({3, 1, 2, 1, 4});
  EXPECT_EQ(loop, (std::vector<std::string>{"p.tmj: o1: parent: the parents form a loop back to this object",
                                            "p.tmj: o2: parent: the parents form a loop back to this object",
                                            "p.tmj: o3: parent: the parents form a loop back to this object"}));
  EXPECT_EQ(errorsOf({0, 2}), std::vector<std::string>{"p.tmj: o2: parent: an object cannot be its own parent"});
}

TEST(SceneFileParents, AHundredThousandDeepChainIsCheckedInOneWalk) {
  const std::vector<std::string> errors = errorsOf(chain(100000));
  ASSERT_EQ(errors.size(), 100000u - 65);
  EXPECT_EQ(errors.back(), "p.tmj: o100000: parent: the object lies 99999 parents deep; at most 64 are taken");
  // One long loop: every member is reported.
  std::vector<int> ring = chain(100000);
  ring[0] = 100000;
  EXPECT_EQ(errorsOf(ring).size(), 100000u);
}

}  // namespace
}  // namespace ef
