#include "app/EngineSetup.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Paths.hpp"
#include "platform/scenefile/SceneFile.hpp"

namespace ef {

bool prepareEngine(Engine& engine) {
  // A scene of the build list that no code adds loads from scenes/NAME.tmj.
  engine.scenes().setFinder(sceneFileFinder(assetDir() / "scenes"));
  return engine.scenes().loadBuildList(assetDir() / "scenes" / "build.json");
}

}  // namespace ef
